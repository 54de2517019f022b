// The great-circle route from the main window's menu item to the paper: the four positions set
// through the four dialogs of EntreeOrtho, "&Appliquer", the exercise opened by the menu
// handler, both pages grabbed in both modes, both pages printed on the PDF printer and read back;
// and the blank worksheet from its own menu item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orthodromie/fenetres/canevas_orthodromie.h"
#include "orthodromie/fenetres/entree_ortho.h"
#include "orthodromie/fenetres/orthodromie.h"
#include "orthodromie/feuilles_route.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/principal_fenetre.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/droites/exercice_essai.h"
#include "tests/principal/outils_fenetres.h"

using essai_exercice::ContientSansBlancs;

namespace {

using RouteBoutEnBout = essai_exercice::BoutEnBoutEssai;

// A coordinate dialog set to degrees, minutes and side (1: N or W), then validated.
std::function<void(QWidget&)> Choisit(const char* nom, int degres, int minutes, int cote) {
  return [=](QWidget& f) {
    EXPECT_EQ(f.objectName(), nom);
    auto& dialogue = dynamic_cast<DialogueCoordonnee&>(f);
    dialogue.VScroll1->setValue(degres);
    dialogue.VScroll2->setValue(minutes);
    dialogue.VScroll3->setValue(cote);
    dialogue.Command1->click();
  };
}

// 45° N 10° W to 40° N 60° W, entered from another route through the four dialogs: both pages in
// both modes on screen, then printed in solution mode, one PDF file a page.
TEST_F(RouteBoutEnBout, DuMenuAuPapier) {
  d.LatitudeEstimee = -12.5f;
  d.LongitudeEstimee = -3;
  d.LatitudeArrivee = 0;
  d.LongitudeArrivee = 0;
  ASSERT_FALSE(EcritEnregistrementExercice(d).has_value());
  QAction* item = principal->Action(QStringLiteral("Ortho"));
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->text(), "&Calcul de route orthodromique");
  ASSERT_TRUE(item->isEnabled());

  std::vector<QImage> vues;
  std::vector<QString> etiquettes, enonce;
  {
    ScenarioVerifie scenario;
    scenario
        .Remplit([&](QWidget& f) {
          auto& entree = dynamic_cast<EntreeExercice&>(f);
          EXPECT_EQ(d.SaisieValidee, FAUX);
          EXPECT_EQ(d.ContexteAideCourant, 51);
          for (const char* bouton : {"Command3", "Command4", "Command5", "Command6"})
            entree.Bouton(QString::fromUtf8(bouton))->click();
          for (const char* etiquette : {"Label1", "Label2", "Label3", "Label4"})
            etiquettes.push_back(entree.Etiquette(QString::fromUtf8(etiquette))->text());
          entree.Command1->click();
        })
        .Remplit(Choisit("ChoixLatitudeExercice", 45, 0, 1))
        .Remplit(Choisit("ChoixLatitudeArrivee", 40, 0, 1))
        .Remplit(Choisit("ChoixLongitudeExercice", 10, 0, 1))
        .Remplit(Choisit("ChoixLongitudeArrivee", 60, 0, 1))
        .Remplit([&](QWidget& f) {
          auto& w = dynamic_cast<Orthodromie&>(f);
          EXPECT_EQ(w.windowTitle(), " Calcul de route orthodromique");
          // Page 1 at 0, -4510 and -7380, page 2 at 0, -4510, -9020 and -13530; both modes.
          vues = essai_exercice::CaptureVues(w, "orthodromie");
          // The statement printed: its polar-angle block offers 359° 60' as the blank form does.
          w.Imprimer->click();
          EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
          essai_exercice::GardePdf(impressions.Chemin());
          enonce = essai_exercice::PagesDuSeulPdf(impressions.Chemin(),
                                                  "Calcul de route orthodromique", {false, false});
          // Out of the way of the solution's file, read the same way below.
          for (const auto& f : FichiersPdf(impressions.Chemin())) std::filesystem::remove(f);
          w.BoutonMode->click();
          EXPECT_EQ(d.CellulesTexte[207], "53° 23'");
          w.Imprimer->click();
          EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
          w.Retour->click();
        });
    item->trigger();
    EXPECT_EQ(FenetresOuvertes(scenario),
              (std::vector<QString>{"EntreeOrtho", "ChoixLatitudeExercice",
                                    "ChoixLatitudeArrivee", "ChoixLongitudeExercice",
                                    "ChoixLongitudeArrivee", "Orthodromie"}));
    EXPECT_TRUE(Boites(scenario).empty());
  }
  EXPECT_EQ(etiquettes, (std::vector<QString>{"    45°   0' N", "    40°   0' N",
                                              "    10°   0' W", "    60°   0' W"}));
  ASSERT_EQ(enonce.size(), 2u);
  for (const char* t : {"Calcul de l'angle au pôle (P)\u00A0:", "359° 60'", "45° 00' N", "60° 00' W",
                        "– Si G2 - G1 > 180°, P = 360° - (G2 - G1)."})
    EXPECT_TRUE(ContientSansBlancs(enonce[0], QString::fromUtf8(t))) << t;
  EXPECT_FALSE(ContientSansBlancs(enonce[0], QStringLiteral("Angle au Pôle : 50° 00'")));
  ASSERT_EQ(vues.size(), 14u);
  for (size_t i = 0; i < vues.size(); ++i) EXPECT_GT(essai_exercice::Encre(vues[i]), 0.005) << i;
  // The statement and the solution differ at every place of both pages.
  for (size_t i : {0, 1, 2}) EXPECT_NE(vues[i], vues[i + 3]) << "page 1, " << i;
  for (size_t i : {6, 7, 8, 9}) EXPECT_NE(vues[i], vues[i + 4]) << "page 2, " << i;

  essai_exercice::GardePdf(impressions.Chemin());
  // One file named after the exercise, its two pages in the order printed.
  const std::vector<QString> textes = essai_exercice::PagesDuSeulPdf(
      impressions.Chemin(), "Calcul de route orthodromique", {false, false});
  ASSERT_EQ(textes.size(), 2u);
  const QString& page1 = textes[0];
  const QString& page2 = textes[1];
  EXPECT_TRUE(ContientSansBlancs(page1, TitreCalculsPreliminaires));
  for (const char* t : {"Latitude de départ (L1)\u00A0:", "45° 00' N", "10° 00' W", "40° 00' N",
                        "60° 00' W", "Calcul de G2 - G1\u00A0:", "G2 - G1 : 50° 00'",
                        "Calcul de L1 +/- L2\u00A0:", "L1 - L2 : 5° 00'",
                        "Calcul de l'angle au pôle (P)\u00A0:", "Angle au Pôle : 50° 00'"})
    EXPECT_TRUE(ContientSansBlancs(page1, QString::fromUtf8(t))) << t;
  EXPECT_TRUE(ContientSansBlancs(page2, TitreDistanceEtCap));
  // The signs the solution used: L1 and L2 of one pole, m negative.
  for (const char* t : {"53° 23'", "2197 milles", "280,5°", "36° 37'", "Route = 360° - Z : 280,5°",
                        "Distance orthodromique : 2197 milles", "79,5°", "L1 - L2 : 5° 00'",
                        "Avec L1 - L2 :", "Avec P et L1 : -0,45", "+0,59", "m + n : +0,14"})
    EXPECT_TRUE(ContientSansBlancs(page2, QString::fromUtf8(t))) << t;
}

// The blank worksheet from "&Route orthodromique": both pages grabbed, printed, read back.
TEST_F(RouteBoutEnBout, CanevasVierge) {
  QAction* item = principal->Action(QStringLiteral("Orthodrome"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "&Route orthodromique");
  ASSERT_TRUE(item->isEnabled());
  {
    ScenarioVerifie scenario;
    scenario.Remplit([&](QWidget& f) {
      auto& c = dynamic_cast<CanevasOrthodromie&>(f);
      const char* dossier = std::getenv("VELTARIS_CAPTURES");
      for (int page = 1; page <= 2; ++page) {
        for (int k = 0;; ++k) {
          QApplication::processEvents();
          const QImage image = c.grab().toImage();
          EXPECT_GT(essai_exercice::Encre(image), 0.005) << page << " " << k;
          if (dossier)
            image.save(QStringLiteral("%1/canevas-ortho-p%2-%3.png").arg(dossier).arg(page).arg(k));
          const int avant = c.DecalagePage();
          c.PageBas->click();
          if (c.DecalagePage() == avant) break;
        }
        c.BoutonVue->click();
      }
      c.Imprimer->click();
      EXPECT_TRUE(c.isVisible());
      c.Retour->click();
    });
    item->trigger();
    EXPECT_EQ(FenetresOuvertes(scenario), std::vector<QString>{"CanevasOrthodromie"});
  }
  essai_exercice::GardePdf(impressions.Chemin());
  const std::vector<QString> textes = essai_exercice::PagesDuSeulPdf(
      impressions.Chemin(), "Canevas de route orthodromique", {false, false});
  ASSERT_EQ(textes.size(), 2u);
  for (const char* t : {TitreCalculsPreliminaires, "Calcul de L1 +/- L2\u00A0:", "359° 60'",
                        "– Si G2 - G1 > 180°, P = 360° - (G2 - G1)."})
    EXPECT_TRUE(ContientSansBlancs(textes[0], QString::fromUtf8(t))) << t;
  for (const char* t : {TitreDistanceEtCap, "CALCUL DE he - TABLES DE DIEUMEGARD.",
                        "CALCUL DE LA ROUTE - TABLES DE BATAILLE.", "89° 60'",
                        "Route = 180° - Z\u00A0:", "× 60\u00A0:", "milles"})
    EXPECT_TRUE(ContientSansBlancs(textes[1], QString::fromUtf8(t))) << t;
}

}  // namespace
