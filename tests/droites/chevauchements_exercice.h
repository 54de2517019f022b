// The pages of an exercise window looked at whole, for overlapping texts: every view drawn from
// the top of its sheet on a picture box as tall as the sheet (the window shows it a part at a
// time, scrolled) and looked at where the window may put it on the screen, in the statement and
// in the solution, and the print command in each mode; then each view as the window shows it,
// scrolled.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <cstdlib>
#include <span>
#include <vector>

#include "droites/fenetres/formulaire_exercice.h"
#include "plateforme/boite_image.h"
#include "tests/commun/releve_pages.h"
#include "tests/droites/vues_feuille.h"

namespace essai_exercice {

// The faults found, each named by its mode, support and page; `pages` counts the pages looked at.
inline std::vector<QString> DefautsDesPages(Définitions& d, FormulaireExercice& w, int& pages) {
  std::vector<QString> defauts;
  // The scroll steps and lowest offsets, whence releve::DecalagesFeuille.
  EXPECT_EQ(w.Membre().pasBoutons % releve::MultipleDuDecalage, 0);
  EXPECT_EQ(w.Membre().pasTouches % releve::MultipleDuDecalage, 0);
  for (const VueExercice& vue : w.Membre().vues)
    EXPECT_EQ(vue.decalageMinimum % releve::MultipleDuDecalage, 0);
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
    // The views as the window shows them, each from the top of its sheet (the view button
    // cycles through them).
    std::vector<PageRelevee> defilees;
    for (size_t vue = 0; vue < w.Membre().vues.size(); ++vue) {
      if (vue > 0) {
        if (!w.BoutonVue) break;
        w.BoutonVue->click();
      }
      for (PageRelevee& p : vues_feuille::VuesDefilees(releve, w)) defilees.push_back(std::move(p));
    }
    if (w.BoutonVue) w.BoutonVue->click();  // back to the first view
    EXPECT_GE(defilees.size(), w.Membre().vues.size());
    int ecran = 0, papier = 0, fenetre = 0;
    const auto verifie = [&](const PageRelevee& p, int numero, const QString& ou,
                             std::span<const double> decalages) {
      ++pages;
      for (const QString& defaut : releve::Defauts(p, decalages))
        defauts.push_back(QStringLiteral("%1, %2 %3 : %4")
                              .arg(solution ? QStringLiteral("solution") : QStringLiteral("énoncé"),
                                   ou)
                              .arg(numero)
                              .arg(defaut));
    };
    for (const auto* liste : {&vues, &imprimees})
      for (const PageRelevee& p : *liste) {
        if (p.imprimee)
          verifie(p, ++papier, QStringLiteral("papier"), releve::DecalagesDocument);
        else
          verifie(p, ++ecran, QStringLiteral("écran"), releve::DecalagesFeuille);
      }
    for (const PageRelevee& p : defilees)
      verifie(p, ++fenetre, QStringLiteral("fenêtre"), releve::DecalagesDocument);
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
