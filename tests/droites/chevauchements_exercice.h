// The pages of an exercise window looked at whole, for overlapping texts: every view drawn from
// the top of its sheet on a picture box as tall as the sheet (the window shows it a part at a
// time, scrolled), in the statement and in the solution, and the print command in each mode.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>
#include <vector>

#include "droites/fenetres/formulaire_exercice.h"
#include "plateforme/boite_image.h"
#include "tests/commun/releve_pages.h"

namespace essai_exercice {

// The faults found, each named by its mode, support and page; `pages` counts the pages looked at.
inline std::vector<QString> DefautsDesPages(Définitions& d, FormulaireExercice& w, int& pages) {
  std::vector<QString> defauts;
  for (const bool solution : {false, true}) {
    if ((d.ModeSolution != FAUX) != solution) {
      if (!w.BoutonMode) break;
      w.BoutonMode->click();
    }
    RelevePages releve;
    std::vector<PageRelevee> vues;
    for (const VueExercice& vue : w.Membre().vues) {
      // The part of the view the window shows, drawn when the mode changed, is not looked at.
      releve.Prend();
      plateforme::BoiteImage entiere;
      entiere.BackColor = w.Picture1->BackColor;
      entiere.ForeColor = w.Picture1->ForeColor;
      entiere.FixeTaille(LargeurImageFeuille, HauteurImageFeuille - vue.decalageMinimum);
      vue.affiche(d, entiere, 0);
      // VELTARIS_CAPTURES names a folder to look at the views in.
      if (const char* captures = std::getenv("VELTARIS_CAPTURES"))
        entiere.Image().save(QStringLiteral("%1/%2-%3-%4.png")
                                 .arg(QString::fromUtf8(captures), w.objectName(),
                                      solution ? QStringLiteral("solution") : QStringLiteral("enonce"))
                                 .arg(vues.size() + 1));
      for (PageRelevee& p : releve.Prend()) vues.push_back(std::move(p));
    }
    EXPECT_EQ(vues.size(), w.Membre().vues.size());
    w.Imprimer->click();
    std::vector<PageRelevee> imprimees = releve.Prend();
    EXPECT_EQ(imprimees.size(), w.Membre().vues.size());
    int ecran = 0, papier = 0;
    for (const auto* liste : {&vues, &imprimees})
      for (const PageRelevee& p : *liste) {
        const int numero = p.imprimee ? ++papier : ++ecran;
        ++pages;
        for (const QString& defaut : releve::Defauts(p))
          defauts.push_back(QStringLiteral("%1, %2 %3 : %4")
                                .arg(solution ? QStringLiteral("solution") : QStringLiteral("énoncé"),
                                     p.imprimee ? QStringLiteral("papier") : QStringLiteral("écran"))
                                .arg(numero)
                                .arg(defaut));
      }
  }
  return defauts;
}

// The same as a check: no fault.
inline void VerifieSansChevauchement(Définitions& d, FormulaireExercice& w) {
  int pages = 0;
  const std::vector<QString> defauts = DefautsDesPages(d, w, pages);
  EXPECT_GE(pages, 2 * static_cast<int>(w.Membre().vues.size()));
  QString tout;
  for (const QString& defaut : defauts) tout += defaut + u'\n';
  EXPECT_TRUE(defauts.empty()) << defauts.size() << " défauts :\n" << tout.toStdString();
}

}  // namespace essai_exercice
