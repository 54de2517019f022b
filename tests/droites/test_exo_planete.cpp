// The planet exercise window and the blank planet worksheet window on their rows: load, the
// planet kept from the entry window (or taken from the record), the statement's cells, the
// sights turned away, the print run, a cancelled print and a printer failure with its test page,
// after which the exercise is the one entered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "annuelle/fenetres/ephemerides_quotidiennes.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "commun/fenetres/test_imprimante.h"
#include "droites/fenetres/canevas_planete.h"
#include "droites/fenetres/exo_planete.h"
#include "droites/feuille_planete.h"
#include "droites/messages_droite.h"
#include "droites/solution_planete.h"
#include "plateforme/dialogues.h"
#include "plateforme/horloge.h"
#include "plateforme/imprimantes.h"
#include "plateforme/twips.h"
#include "principal/fenetres/controle_imprimante.h"
#include "tests/commun/contextes_aide.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/commun/traces_page.h"
#include "tests/droites/fenetre_visee_essai.h"
#include "tests/droites/planete_essai.h"
#include "tests/droites/traces_feuille.h"
#include "tests/droites/chevauchements_exercice.h"
#include "tests/principal/outils_fenetres.h"

using essai_exercice::Ouvre;
using essai_exercice::Saisie;
using plateforme::RectTwips;

namespace {

// Venus on the morning of 10 February 2024 from 47° 30' N, some 12° high in the east; Jupiter
// on the evening of 15 December 2023 from 20° S, some 35° high in the west.
Saisie Venus() {
  Saisie s{2024, 2, 10, 7, 12, 41, 47.5f, 0, -3, 2.5f};
  s.planete = 0;
  return s;
}
Saisie Jupiter() {
  Saisie s{2023, 12, 15, 21, 40, 0, -20.0f, 0, 2, 4};
  s.planete = 2;
  return s;
}

class FenetrePlanete : public essai_exercice::FenetreVisee<ExoPlanete, CanevasPlanete> {
 protected:
  // The entry of `s` with the planet `hauteur` degrees high, applied with the random altitude
  // (no error) or with a typed one.
  Saisie Place(Saisie s, double hauteur, bool est) {
    EXPECT_TRUE(essai_planete::PlaceLaPlanete(d, s, hauteur, est));
    return s;
  }
  void OuvreExercice(const Saisie& s) {
    Saisit(s, AstreExercice::Planete);
    w = Ouvre<ExoPlanete>(d, QStringLiteral("ExoPlanete"));
    ASSERT_FALSE(w.isNull());
  }

  // View 1 as the window draws it, on the recording surface.
  std::vector<plateforme::Trace> Vue1() const {
    return traces_page::SurEcran(d, FeuilleCalculsPreliminairesPlanete(),
                                 GeometrieFeuillePlanete(SupportPage::Ecran),
                                 FeuillePlaneteRemplie);
  }
};

TEST_F(FenetrePlanete, Chargement) {
  const Saisie s = Place(Jupiter(), 35, false);
  Saisit(s, AstreExercice::Planete);
  const float hi = d.HauteurInstrumentaleExercice;
  d.LatitudeEstimee = 10;  // the record is read at load
  w = Ouvre<ExoPlanete>(d, QStringLiteral("ExoPlanete"));
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(d.LatitudeEstimee, -20.0f);
  EXPECT_EQ(d.HauteurInstrumentaleInitiale, hi);
  EXPECT_EQ(d.MargeCarte, 100);
  EXPECT_EQ(d.EchelleLatitude, 200);
  EXPECT_EQ(d.ContexteAideCourant, 43);
  EXPECT_EQ(w->objectName(), "ExoPlanete");
  EXPECT_EQ(w->windowTitle(), " Droite de hauteur\u00A0: Planète");
  EXPECT_EQ(plateforme::ContexteAideDe(w), 43);
  EXPECT_EQ(w->pos(), QPoint(plateforme::Pixels(45), plateforme::Pixels(285)));
  EXPECT_EQ(w->size(), QSize(plateforme::Pixels(11910), plateforme::Pixels(8265)));
  ASSERT_NO_FATAL_FAILURE(essai_exercice::VerifieSixBoutons(*w, "Intercept et &azimut"));
  EXPECT_TRUE(w->Imprimer->isEnabled());

  // View 1, the statement: no table value, no sign of v; row 21 shows an underlined "+".
  EXPECT_EQ(w->Vue(), 1);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(d.CellulesTexte[102], "Jupiter");
  for (int k : {200, 201, 202, 203, 204, 205, 206, 300, 301, 302, 501})
    EXPECT_EQ(d.CellulesTexte[k], "") << "cell " << k;
  const auto vue1 = Vue1();
  const plateforme::Trace* plus = nullptr;
  for (const plateforme::Trace* t : traces_page::DeGenre(vue1, plateforme::Trace::Genre::Texte))
    if (t->x1 == 2800 && t->y1 == essai_feuille::Y(21)) plus = t;
  ASSERT_NE(plus, nullptr);
  EXPECT_EQ(plus->texte, "+");
  EXPECT_TRUE(plus->police.souligne);
  EXPECT_EQ(w->Picture1->Image().pixelColor(1, 1), QColor(Qt::white));
  EXPECT_GT(essai_exercice::Encre(w->Picture1->Image()), 0.01);

  // The solution, then the statement again: no text of the solution stays in cells 1 to 600.
  const std::vector<std::string> enonce = Cellules(1, 600);
  w->BoutonMode->click();
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_NE(Cellules(1, 600), enonce);
  EXPECT_TRUE(d.CellulesTexte[501] == "+" || d.CellulesTexte[501] == "-");
  EXPECT_LE(std::fabs(d.Intercept), 2.0f);
  w->BoutonMode->click();
  EXPECT_EQ(Cellules(1, 600), enonce);
}

TEST_F(FenetrePlanete, SansImprimanteImprimerGrise) {
  Saisit(Place(Jupiter(), 35, false), AstreExercice::Planete);
  d.ImprimanteConfiguree = FAUX;
  w = Ouvre<ExoPlanete>(d, QStringLiteral("ExoPlanete"));
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->Imprimer->isEnabled());
}

// A NomPlanete that names none of the four planets at load: the planet of the record, which
// the solution then works.
TEST_F(FenetrePlanete, NomDePlaneteInconnu) {
  Saisie s = Place(Jupiter(), 35, false);
  s.planete = 2;
  Saisit(s, AstreExercice::Planete);
  std::vector<std::string> solution;
  {
    w = Ouvre<ExoPlanete>(d, QStringLiteral("ExoPlanete"));
    ASSERT_FALSE(w.isNull());
    w->BoutonMode->click();
    solution = Cellules(1, 600);
    delete w.data();
  }
  for (const char* nom : {"Pluton", "", "jupiter", "Saturne "}) {
    SCOPED_TRACE(nom);
    d.NomPlanete = nom;
    d.HauteurInstrumentaleExercice = d.HauteurInstrumentaleInitiale;
    w = Ouvre<ExoPlanete>(d, QStringLiteral("ExoPlanete"));
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(d.CellulesTexte[102], "Jupiter");
    EXPECT_EQ(d.NomPlanete, "Jupiter");
    w->BoutonMode->click();
    EXPECT_EQ(Cellules(1, 600), solution);
    delete w.data();
  }
}

// The sights that cannot be worked: only the first failing test speaks, the window closes.
TEST_F(FenetrePlanete, ViseesRefusees) {
  const Saisie s = Place(Jupiter(), 35, false);
  // At the planet's meridian: the worksheet's AHag of a first run, as the longitude.
  Saisie meridien = s;
  {
    Saisit(s, AstreExercice::Planete);
    d.HauteurInstrumentaleInitiale = 40;
    d.ModeSolution = FAUX;
    d.PointAberrant = FAUX;
    d.AstreAuDessusHorizon = d.HauteurSuffisante = d.PointVraisemblable = VRAI;
    CalculeSolutionPlanete(d, PrendDonneesPlanete(d), {});
    const double g = s.longitude + d.AngleHoraireLocalExercice;
    meridien.longitude = static_cast<float>(std::fmod(g + 540.0, 360.0) - 180.0);
  }
  struct Cas {
    const char* nom;
    Saisie saisie;
    float hauteurTapee;  // < -90: the random altitude
    QString texte;
  };
  const Cas cas[] = {
      {"culmination", meridien, -100, TexteAffiche(MessageCulmination().texte)},
      {"sous l'horizon", s, -2, TexteAffiche(MessageAstreSousHorizon().texte)},
      {"moins de 7°", s, 5, TexteAffiche(MessageHauteurInsuffisante().texte)},
      {"plus de 100 milles", s, 37.5f, TexteAffiche(MessagePointInvraisemblable().texte)},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    if (k.hauteurTapee < -90)
      Saisit(k.saisie, AstreExercice::Planete);
    else
      SaisitHauteur(k.saisie, AstreExercice::Planete, k.hauteurTapee);
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w = Ouvre<ExoPlanete>(d, QStringLiteral("ExoPlanete"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    const auto boites = Boites(scenario);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].texte, k.texte);
    EXPECT_EQ(boites[0].titre, "POINT ASTRO ABERRANT");
    EXPECT_EQ(TitrePageAide(boites[0].contexteAide), "Exercice de droite de hauteur de planète");
    EXPECT_TRUE(imprimante->travaux.empty());
  }
}

// The print run: the three sheets in the mode shown, the first the planet's.
TEST_F(FenetrePlanete, ImpressionDesTroisFeuilles) {
  OuvreExercice(Place(Jupiter(), 35, false));
  w->BoutonMode->click();
  w->Imprimer->click();
  ASSERT_EQ(imprimante->travaux.size(), 3u);
  const std::vector<QString> feuille1 = imprimante->travaux[0].Textes();
  EXPECT_EQ(feuille1.front(), TitreFeuillePlanete);
  EXPECT_EQ(imprimante->travaux[1].Textes().front(), "DROITE DE HAUTEUR\u00A0: INTERCEPT ET AZIMUT.");
  EXPECT_EQ(imprimante->travaux[2].orientation, 2) << "the plot in landscape";
  const QString signe = QString::fromStdString(d.CellulesTexte[501]);
  EXPECT_NE(std::find(feuille1.begin(), feuille1.end(), signe), feuille1.end());
  EXPECT_FALSE(w.isNull());
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
}

// The print cancelled at the overflow question while view 3 (the plot, which moves the picture
// box) shows the solution: once the margins dialog closes, view 1, the statement, the top, the
// picture box and the captions put back.
TEST_F(FenetrePlanete, ImpressionAnnuleeSurLaVue3) {
  InstalleReglagesImpression();
  OuvreExercice(Place(Jupiter(), 35, false));
  VerifieImpressionAnnulee(*w, 3, {1, false, 0, "Intercept et &azimut"}, 1, 600);
  EXPECT_EQ(w->Picture1->geometry(), RectTwips(0, 0, 11895, 7915));
}

// A printer failure on sheet 1 opens the test panel, whose test page computes today's daily
// page and leaves NomPlanete at "Saturne". Once the panel closes, the window shows Venus, the
// statement as before, and the solution as before.
TEST_F(FenetrePlanete, LaPageTestNeChangePasLaPlanete) {
  InstalleReglagesImpression();
  InstallePageTest(ImprimePageTestQuotidienne);
  plateforme::FixeHeureSysteme(HeureUTC{2026, 12, 12, 10, 0, 0});
  OuvreExercice(Place(Venus(), 12, true));
  const std::vector<std::string> enonce = Cellules(1, 600);
  w->BoutonMode->click();
  const std::vector<std::string> solution = Cellules(1, 600);
  w->BoutonMode->click();
  ASSERT_EQ(d.CellulesTexte[102], "Vénus");

  std::string planeteDeLaPageTest;
  ASSERT_NO_FATAL_FAILURE(ImprimeEnPanneAvecPageTest(
      *w->Imprimer, [&] { planeteDeLaPageTest = d.NomPlanete; }));
  EXPECT_EQ(planeteDeLaPageTest, "Saturne");
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->Vue(), 1);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(Cellules(1, 600), enonce);
  EXPECT_EQ(d.CellulesTexte[102], "Vénus");
  w->BoutonMode->click();
  EXPECT_EQ(Cellules(1, 600), solution);
}

// Margins that leave no room for the page (a scale of 0): the frame's printer-error path, the
// test panel, no sheet printed, the window open.
TEST_F(FenetrePlanete, EchelleNulle) {
  int panneaux = 0;
  InstalleTestImprimante([&](Définitions&, QWidget*) { ++panneaux; });
  OuvreExercice(Place(Jupiter(), 35, false));
  d.MargeGauche = d.MargeDroite = 5900;
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w->Imprimer->click();
    EXPECT_EQ(TitresBoites(scenario),
              std::vector<QString>{"Paramètres d'impression incompatibles avec le système"});
  }
  EXPECT_EQ(panneaux, 1);
  EXPECT_TRUE(imprimante->travaux.empty());
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_FALSE(w.isNull());
}

// The blank planet window: whatever ModeSolution and PageAffichee another window left, the
// activation clears them and the sign of v shows as an underlined "+"; scrolled, printed,
// cancelled at the page-count question, it stays open and comes back to the top.
TEST_F(FenetrePlanete, CanevasVierge) {
  InstalleReglagesImpression();
  d.ModeSolution = VRAI;
  d.PageAffichee = 3;
  d.ContexteAideCourant = 0;
  c = Ouvre<CanevasPlanete>(d, QStringLiteral("CanevasPlanete"));
  ASSERT_FALSE(c.isNull());
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(d.PageAffichee, 1);
  EXPECT_EQ(d.ContexteAideCourant, 44);
  EXPECT_EQ(plateforme::ContexteAideDe(c), 44);
  EXPECT_EQ(c->windowTitle(), " Droite de hauteur\u00A0: Planète");
  EXPECT_FALSE(c->testAttribute(Qt::WA_Moved)) << "centred on its owner";
  // The planet's buttons: "Pg &Up" at 3600, "Pg &Down" at 6720.
  EXPECT_EQ(c->Imprimer->geometry(), RectTwips(360, 7960, 1575, 255));
  EXPECT_EQ(c->PageHaut->geometry(), RectTwips(3600, 7960, 1575, 255));
  EXPECT_EQ(c->PageBas->geometry(), RectTwips(6720, 7960, 1575, 255));
  EXPECT_EQ(c->Retour->geometry(), RectTwips(9960, 7960, 1575, 255));
  EXPECT_EQ(d.CellulesTexte[501], "");
  EXPECT_EQ(d.CellulesTexte[500], "      '");
  const auto page = traces_page::SurEcran(d, FeuilleCalculsPreliminairesPlanete(),
                                          GeometrieFeuillePlanete(SupportPage::Ecran),
                                          FeuillePlaneteVierge);
  EXPECT_EQ(traces_page::TextesA(page, 2800, essai_feuille::Y(21)), std::vector<QString>{"+"});

  c->PageHaut->click();
  std::vector<int> suite{c->DecalagePage()};
  for (int i = 0; i < 3; ++i) {
    c->PageBas->click();
    suite.push_back(c->DecalagePage());
  }
  EXPECT_EQ(suite, (std::vector<int>{0, -4100, -8200, -8200}));
  c->Imprimer->click();
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  EXPECT_EQ(imprimante->travaux[0].Textes().front(), TitreFeuillePlanete);
  EXPECT_EQ(c->DecalagePage(), -8200) << "a print changes nothing on screen";

  d.ModeSolution = VRAI;
  AnnuleAuDebordement(*c->Imprimer);
  EXPECT_EQ(imprimante->travaux.size(), 1u);
  ASSERT_FALSE(c.isNull());
  EXPECT_EQ(c->DecalagePage(), 0);
  EXPECT_EQ(d.ModeSolution, FAUX);
}

}  // namespace

// Every view, statement and solution, on screen and on paper: no text on another, none out of
// its page or its box, none under a rule.
TEST_F(FenetrePlanete, PagesSansTexteChevauche) {
  d.ImprimanteConfiguree = VRAI;
  OuvreExercice(Place(Jupiter(), 35, false));
  ASSERT_FALSE(w.isNull());
  essai_exercice::VerifieSansChevauchement(d, *w);
}
