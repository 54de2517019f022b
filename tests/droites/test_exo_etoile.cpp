// The star exercise window and the blank star worksheet window: load and the star number brought
// into the file, work at the first activation only (a dialog closing keeps view, mode and scroll),
// no star to read (no window, one message, nothing written), the print cancelled on sheet 1, a
// printer failure whose test page rewrites the star table and the date, the blank window closing
// after an abandoned print and staying after a completed one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "annuelle/fenetres/ephemerides_quotidiennes.h"
#include "astronomie/etoiles.h"
#include "astronomie/soleil.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "commun/fenetres/test_imprimante.h"
#include "droites/cellules_visee.h"
#include "droites/fenetres/canevas_etoile.h"
#include "droites/fenetres/exo_etoile.h"
#include "droites/messages_droite.h"
#include "etoiles/catalogue_etoiles.h"
#include "plateforme/enregistrements.h"
#include "astronomie/calendrier.h"
#include "astronomie/position_etoile.h"
#include "astronomie/delta_t.h"
#include "plateforme/dialogues.h"
#include "plateforme/horloge.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/controle_imprimante.h"
#include "tests/commun/chemins_essai.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/droites/astres_places.h"
#include "tests/droites/exercice_essai.h"
#include "tests/droites/fenetre_visee_essai.h"
#include "tests/droites/visee_essai.h"
#include "tests/droites/chevauchements_exercice.h"
#include "tests/principal/outils_fenetres.h"

using essai_exercice::LEtoileA;
using essai_exercice::Ouvre;
using essai_exercice::Saisie;

namespace {

class FenetreEtoile : public essai_exercice::FenetreVisee<ExoEtoile, CanevasEtoile> {
 protected:
  void SetUp() override {
    // The star file in the test's program folder, as installed.
    ASSERT_TRUE(essai_exercice::InstalleEtoilesEssai(d, Programme()));
    FenetresExerciceEssai::SetUp();
  }

  // Véga (star 144), an evening in June, 47° 30' N, some 40° high east of the meridian.
  Saisie Vega() { return LEtoileA(d, {2024, 6, 21, 21, 30, 0, 47.5f, 0, 0, 2.5f, 0, 144}, 40, true); }

  void OuvreVega() {
    Saisit(Vega(), AstreExercice::Etoile);
    FormateDateHeure(d);
    w = Ouvre<ExoEtoile>(d, QStringLiteral("ExoEtoile"));
    ASSERT_FALSE(w.isNull());
  }

};

TEST_F(FenetreEtoile, Chargement) {
  OuvreVega();
  EXPECT_EQ(w->windowTitle(), " Droite de hauteur\u00A0: Étoile");
  EXPECT_EQ(d.ContexteAideCourant, 42);
  EXPECT_EQ(w->Membre().fenetre.contexteAide, 42);
  EXPECT_EQ(w->Membre().fenetre.x, -1) << "centred on its owner";
  EXPECT_EQ(w->Vue(), 1);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(d.NumeroEtoile, 144);
  EXPECT_NE(d.CellulesTexte[CelluleEtoile(102)].find("; Véga"), std::string::npos)
      << d.CellulesTexte[CelluleEtoile(102)];
  EXPECT_EQ(d.CellulesTexte[CelluleEtoile(2)], d.DateTexte);
  EXPECT_EQ(d.CellulesTexte[CelluleEtoile(24)], "    °       '") << "the statement";
}

// The star of the record brought into the file: 0 and below are star 1, past the last the last.
TEST_F(FenetreEtoile, NumeroEtoile) {
  const int n = d.NombreEtoiles;
  const struct {
    int16_t lu, numero;
  } cas[] = {{0, 1}, {-3, 1}, {1, 1}, {static_cast<int16_t>(n), static_cast<int16_t>(n)},
             {static_cast<int16_t>(n + 7), static_cast<int16_t>(n)}};
  Saisit(Vega(), AstreExercice::Etoile);
  for (const auto& k : cas) {
    d.EtoileExercice = k.lu;
    ASSERT_FALSE(EcritEnregistrementExercice(d).has_value());
    d.NumeroEtoile = 99;
    plateforme::Scenario scenario;  // the sight may be refused for this star: its box answered
    scenario.RepondOK().RepondOK().RepondOK();
    QPointer<ExoEtoile> f = Ouvre<ExoEtoile>(d, QStringLiteral("ExoEtoile"));
    EXPECT_EQ(d.NumeroEtoile, k.numero) << k.lu;
    if (f) delete f.data();
  }
}

// Later activations (a dialog of a print closing) keep the view, the mode, the scroll and the
// cells.
TEST_F(FenetreEtoile, PremiereActivationSeulement) {
  OuvreVega();
  w->BoutonVue->click();
  w->BoutonMode->click();
  w->PageBas->click();
  const std::vector<std::string> solution = Cellules(1, 4400);
  ASSERT_EQ(d.ModeSolution, VRAI);
  w->Activation();
  EXPECT_EQ(w->Vue(), 2);
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->DecalagePage(), -4100);
  EXPECT_EQ(w->BoutonMode->text(), "&Énoncé");
  EXPECT_EQ(Cellules(1, 4400), solution);
}

// No star to read, the file missing, short, or no star at all: one message naming the file, the
// window never shown, nothing written.
TEST_F(FenetreEtoile, EtoileIlisible) {
  Saisit(Vega(), AstreExercice::Etoile);
  const std::filesystem::path fichier = Programme() / "Images et fichiers Pack 1" / "Etoiles.dat";
  const int16_t n = d.NombreEtoiles;
  const std::function<void()> cas[] = {
      [&] { d.NombreEtoiles = 0; },
      [&] { std::filesystem::remove(fichier); },
      [&] { std::filesystem::resize_file(fichier, 84 * 100 + 10); },
  };
  for (const auto& prepare : cas) {
    std::filesystem::remove(fichier);
    std::filesystem::copy_file(essai_exercice::EtoilesInstallees(), fichier);
    d.NombreEtoiles = n;
    d.EtoileExercice = 144;
    ASSERT_FALSE(EcritEnregistrementExercice(d).has_value());
    prepare();
    const std::vector<std::string> avant = Cellules(1, 6510);
    ScenarioVerifie scenario;
    scenario.RepondOK();
    const FabriqueFenetre fabrique = FabriqueDe(QStringLiteral("ExoEtoile"));
    ASSERT_TRUE(fabrique);
    EXPECT_EQ(fabrique(d, nullptr), nullptr);
    const auto boites = Boites(scenario);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_TRUE(boites[0].texte.contains("«\u00A0Etoiles.dat\u00A0»")) << boites[0].texte.toStdString();
    EXPECT_EQ(Cellules(1, 6510), avant);
  }
}

// The sights that cannot be worked: the first failing test speaks, its help the star exercise's
// page; the window closes and nothing is written.
TEST_F(FenetreEtoile, ViseesRefusees) {
  const CasRefus cas[] = {
      // Véga 3° below the horizon (at 47° 30' N it goes down to 3° 42' below): the random
      // altitude is negative.
      {"sous l'horizon", LEtoileA(d, {2024, 6, 21, 21, 30, 0, 47.5f, 0, 0, 2.5f, 0, 144}, -3, true),
       -100, MessageAstreSousHorizon()},
      // 4° typed for a Véga some 40° high: under 7° and far off; the first box only.
      {"moins de 7°", Vega(), 4, MessageHauteurInsuffisante()},
      {"plus de 100 milles", Vega(), 42.5f,
       MessagePointInvraisemblable(DeuxiemeParagraphePointInvraisemblableEtoile)},
  };
  VerifieRefus<ExoEtoile>(QStringLiteral("ExoEtoile"), AstreExercice::Etoile,
                          "Exercice de droite de hauteur d'étoile", cas);
}

// The print cancelled at the overflow question: the window works at its first activation only,
// so it keeps its view, mode and scroll.
TEST_F(FenetreEtoile, ImpressionAnnulee) {
  InstalleReglagesImpression();
  OuvreVega();
  VerifieImpressionAnnulee(*w, 2, {2, true, -4100, "&Tracé de la droite"}, 3900, 4400);
}

// A scale of 0: the printer-error path and the panel, no sheet printed, the window open.
TEST_F(FenetreEtoile, EchelleNulle) {
  InstalleReglagesImpression();
  OuvreVega();
  essai_exercice::VerifieEchelleNulle(d, *w, *imprimante);
}

// A printer failure on sheet 1, then a test page printed from the panel: that page rewrites the
// star table and the date text; the statement and the solution are those of the sight entered.
TEST_F(FenetreEtoile, LaPageTestNeChangePasLExercice) {
  InstalleReglagesImpression();
  InstallePageTest(ImprimePageTestQuotidienne);
  plateforme::FixeHeureSysteme(HeureUTC{2026, 12, 12, 10, 0, 0});
  OuvreVega();
  const std::vector<std::string> enonce = Cellules(3900, 4400);
  w->BoutonMode->click();
  const std::vector<std::string> solution = Cellules(3900, 4400);
  w->BoutonMode->click();
  const std::string designation = d.CellulesTexte[CelluleEtoile(102)];
  const std::string date = d.DateTexte;

  ASSERT_NO_FATAL_FAILURE(ImprimeEnPanneAvecPageTest(*w->Imprimer));
  ASSERT_NE(d.DateTexte, date) << "the test page wrote today's date";
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(Cellules(3900, 4400), enonce);
  w->BoutonMode->click();
  EXPECT_EQ(Cellules(3900, 4400), solution);
  EXPECT_EQ(d.CellulesTexte[CelluleEtoile(102)], designation);
  EXPECT_EQ(d.CellulesTexte[CelluleEtoile(2)], date);
  w->BoutonMode->click();
  EXPECT_EQ(Cellules(3900, 4400), enonce);
}

// The blank window: ModeSolution cleared at load, filled once, closed after an abandoned print,
// open after a completed one.
TEST_F(FenetreEtoile, CanevasVierge) {
  d.ModeSolution = VRAI;
  InstalleReglagesImpression();
  c = Ouvre<CanevasEtoile>(d, QStringLiteral("CanevasEtoile"));
  ASSERT_FALSE(c.isNull());
  EXPECT_EQ(c->windowTitle(),
            " Canevas pour le calcul de la droite de hauteur. Étoile, calculs préliminaires");
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(d.CellulesTexte[502], "360°        '");
  EXPECT_EQ(d.CellulesTexte[CelluleEtoile(502)], "360°        '");
  c->PageBas->click();
  d.CellulesTexte[2] = "touchée";
  c->Activation();
  EXPECT_EQ(c->DecalagePage(), -4100) << "filled at the first activation only";
  EXPECT_EQ(d.CellulesTexte[2], "touchée");

  // Completed: the window stays, at its scroll.
  c->Imprimer->click();
  EXPECT_EQ(imprimante->travaux.size(), 1u);
  QApplication::processEvents();
  ASSERT_FALSE(c.isNull());
  EXPECT_EQ(c->DecalagePage(), -4100);

  // Abandoned: it closes.
  AnnuleAuDebordement(*c->Imprimer);
  EXPECT_TRUE(QTest::qWaitFor([&] { return c.isNull(); }));
  EXPECT_EQ(imprimante->travaux.size(), 1u);
}

}  // namespace

// Every view, statement and solution, on screen and on paper: no text on another, none out of
// its page or its box, none under a rule.
TEST_F(FenetreEtoile, PagesSansTexteChevauche) {
  d.ImprimanteConfiguree = VRAI;
  OuvreVega();
  ASSERT_FALSE(w.isNull());
  essai_exercice::VerifieSansChevauchement(d, *w);
}
