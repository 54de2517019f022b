// The Sun exercise window: load, scroll and keys, the views and the two modes, the sights it
// turns away, the plot it cannot draw, the print run and what a dialog of the print run brings
// back when it closes, the printer test page among them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "annuelle/fenetres/ephemerides_quotidiennes.h"
#include "astronomie/delta_t.h"
#include "astronomie/soleil.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "commun/fenetres/test_imprimante.h"
#include "droites/cellules_visee.h"
#include "droites/fenetres/canevas_soleil.h"
#include "droites/fenetres/exo_soleil.h"
#include "droites/feuille_soleil.h"
#include "droites/messages_droite.h"
#include "droites/solution_soleil.h"
#include "plateforme/dialogues.h"
#include "plateforme/horloge.h"
#include "plateforme/imprimantes.h"
#include "plateforme/twips.h"
#include "principal/fenetres/controle_imprimante.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/droites/exercice_essai.h"
#include "tests/droites/fenetre_visee_essai.h"
#include "tests/droites/chevauchements_exercice.h"
#include "tests/principal/outils_fenetres.h"

using essai_exercice::Ouvre;
using essai_exercice::Saisie;
using plateforme::RectTwips;

namespace {

// An afternoon sight of the summer solstice at 47° 30' N, 3° 15' W (the Sun some 55° high).
const Saisie ApresMidi{2024, 6, 21, 14, 35, 42, 47.5f, 3.25f, -3, 2.5f, 0};

class FenetreSoleil : public essai_exercice::FenetreVisee<ExoSoleil, CanevasSoleil> {
 protected:
  void OuvreApresMidi() {
    Saisit(ApresMidi, AstreExercice::Soleil);
    w = Ouvre<ExoSoleil>(d, QStringLiteral("ExoSoleil"));
    ASSERT_FALSE(w.isNull());
  }
};

TEST_F(FenetreSoleil, Chargement) {
  Saisit(ApresMidi, AstreExercice::Soleil);
  // The record is read at load: the variables come from the file.
  d.LatitudeEstimee = 10;
  d.Collimation = 7;
  const float hi = d.HauteurInstrumentaleExercice;
  w = Ouvre<ExoSoleil>(d, QStringLiteral("ExoSoleil"));
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(d.LatitudeEstimee, 47.5f);
  EXPECT_EQ(d.Collimation, -3);
  EXPECT_EQ(d.HauteurInstrumentaleInitiale, hi);
  EXPECT_EQ(d.MargeCarte, 100);
  EXPECT_EQ(d.EchelleLatitude, 200);
  EXPECT_EQ(d.ContexteAideCourant, 37);

  EXPECT_EQ(w->objectName(), "ExoSoleil");
  EXPECT_EQ(w->windowTitle(), " Droite de hauteur\u00A0: Soleil");
  EXPECT_EQ(plateforme::ContexteAideDe(w), 37);
  // Its design place on the screen, not centred.
  EXPECT_EQ(w->pos(), QPoint(plateforme::Pixels(45), plateforme::Pixels(285)));
  EXPECT_EQ(w->size(), QSize(plateforme::Pixels(11910), plateforme::Pixels(8265)));
  EXPECT_EQ(w->Picture1->geometry(), RectTwips(0, 0, 11895, 7915));
  EXPECT_FALSE(w->Picture1->isEnabled());
  // The buttons in tab order, their places and captions.
  ASSERT_NO_FATAL_FAILURE(essai_exercice::VerifieSixBoutons(*w, "Intercept et &azimut"));
  // View 1, the statement, from the top; a white page.
  EXPECT_EQ(w->Vue(), 1);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(d.CellulesTexte[21], GabaritVisee('b')) << "the statement's placeholder";
  EXPECT_EQ(w->Picture1->Image().pixelColor(1, 1), QColor(Qt::white));
  EXPECT_GT(essai_exercice::Encre(w->Picture1->Image()), 0.01);
  EXPECT_TRUE(w->Imprimer->isEnabled());
}

TEST_F(FenetreSoleil, SansImprimanteImprimerGrise) {
  Saisit(ApresMidi, AstreExercice::Soleil);
  d.ImprimanteConfiguree = FAUX;
  w = Ouvre<ExoSoleil>(d, QStringLiteral("ExoSoleil"));
  ASSERT_FALSE(w.isNull());
  EXPECT_FALSE(w->Imprimer->isEnabled());
  // Read at load only.
  d.ImprimanteConfiguree = VRAI;
  w->Activation();
  EXPECT_FALSE(w->Imprimer->isEnabled());
}

// Page Down and Page Up from whichever button has the focus, Shift aside; no other key scrolls;
// Escape closes.
TEST_F(FenetreSoleil, DefilementEtTouches) {
  OuvreApresMidi();
  std::vector<int> suite;
  QPushButton* const boutons[] = {w->Imprimer, w->PageHaut, w->BoutonVue,
                                  w->BoutonMode, w->PageBas, w->Retour};
  for (QPushButton* b : boutons) {
    suite.clear();
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(b, Qt::Key_PageDown, i == 1 ? Qt::ShiftModifier : Qt::NoModifier);
      suite.push_back(w->DecalagePage());
    }
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(b, Qt::Key_PageUp);
      suite.push_back(w->DecalagePage());
    }
    EXPECT_EQ(suite, (std::vector<int>{-4100, -8200, -8200, -4100, 0, 0}))
        << b->objectName().toStdString();
    EXPECT_EQ(w->Vue(), 1);
    EXPECT_EQ(d.ModeSolution, FAUX);
  }
  w->PageBas->click();
  EXPECT_EQ(w->DecalagePage(), -4100);
  for (Qt::Key k : {Qt::Key_Home, Qt::Key_End, Qt::Key_Down, Qt::Key_A, Qt::Key_F2})
    QTest::keyClick(w->BoutonMode, k);
  EXPECT_EQ(w->DecalagePage(), -4100);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(w->Vue(), 1);
  // The page drawn at -4100: the title 4100 twips above the picture, line 20 at its top.
  QTest::keyClick(w->BoutonVue, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
}

// The views 1 -> 2 -> 3 -> 1, their captions and tooltips, the scroll they start at, and the
// mode switch keeping view and scroll.
TEST_F(FenetreSoleil, VuesEtModes) {
  OuvreApresMidi();
  const std::vector<std::string> enonce = Cellules(1, 400);
  auto bulleVue = [this] { return w->BoutonVue->toolTip().toStdString(); };
  EXPECT_EQ(bulleVue(),
            "Cliquez ici pour afficher le canevas pour les calculs de l'intercept et de l'azimut");
  EXPECT_EQ(w->Imprimer->toolTip(), "Imprimer l'énoncé du problème");
  EXPECT_EQ(w->BoutonMode->toolTip(), "Afficher la solution du problème");
  EXPECT_EQ(w->PageHaut->toolTip(), "PgUp pour aller vers le haut de la page");
  EXPECT_EQ(w->PageBas->toolTip(), "PgDown pour aller vers le bas de la page");
  EXPECT_EQ(w->Retour->toolTip(), "Retour à l'écran principal");

  // 1 -> 2 from -4100: view 2 from its top.
  w->PageBas->click();
  w->BoutonVue->click();
  EXPECT_EQ(w->Vue(), 2);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(w->BoutonVue->text(), "&Tracé de la droite");
  EXPECT_EQ(bulleVue(), "Cliquez ici pour afficher le canevas de Mercator");

  // The solution on view 2 at -4100: the same view and offset, the other mode.
  w->PageBas->click();
  w->BoutonMode->click();
  EXPECT_EQ(w->Vue(), 2);
  EXPECT_EQ(w->DecalagePage(), -4100);
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->BoutonMode->text(), "&Énoncé");
  EXPECT_EQ(w->BoutonMode->toolTip(), "Afficher l'énoncé du problème");
  EXPECT_EQ(w->Imprimer->toolTip(), "Imprimer la solution du problème");
  EXPECT_EQ(bulleVue(), "Cliquez ici pour afficher le tracé de la droite de hauteur");
  EXPECT_NE(d.CellulesTexte[207], GabaritVisee('c')) << "he worked";
  EXPECT_EQ(d.QuadrantAzimut, 3) << "an afternoon Sun in the south-west: Ze = 180 + Z";

  // 2 -> 3: the plot; the offset stays; the picture box the plot's.
  w->BoutonVue->click();
  EXPECT_EQ(w->Vue(), 3);
  EXPECT_EQ(w->DecalagePage(), -4100);
  EXPECT_EQ(w->BoutonVue->text(), "&Calculs préliminaires");
  EXPECT_EQ(bulleVue(), "Cliquez ici pour afficher le canevas pour les calculs préliminaires");
  EXPECT_EQ(w->Picture1->geometry(), RectTwips(600, 200, 10650, 7550));
  // Scrolling in the plot draws it again as it was.
  const QImage trace = w->Picture1->Image();
  w->PageHaut->click();
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(w->Picture1->Image(), trace);

  // Back to the statement in view 3, then 3 -> 1 at the top, the picture box back in place.
  w->BoutonMode->click();
  EXPECT_EQ(w->BoutonMode->text(), "&Solution");
  EXPECT_EQ(Cellules(1, 400), enonce);
  w->PageBas->click();
  w->BoutonVue->click();
  EXPECT_EQ(w->Vue(), 1);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(w->BoutonVue->text(), "Intercept et &azimut");
  EXPECT_EQ(w->Picture1->geometry(), RectTwips(0, 0, 11895, 7915));

  // With the tooltip switch off, no tooltip.
  d.BullesAideActives = FAUX;
  w->BoutonMode->click();
  for (QPushButton* b : {w->Imprimer, w->PageHaut, w->BoutonVue, w->BoutonMode, w->PageBas,
                         w->Retour})
    EXPECT_EQ(b->toolTip(), "") << b->objectName().toStdString();
}

// The sights that cannot be worked: only the first failing test speaks, the window closes, and
// nothing is written (the record stays as it was).
TEST_F(FenetreSoleil, ViseesRefusees) {
  // The Sun at the meridian of 3° 15' W at 12 h 13 min UT on 21 June 2024: a longitude on it.
  Définitions& b = d;
  b.JourJulien = JourJulienDeLaDate(b, 2024, 6, 21, 12, 13, 0);
  b.DeltaT = 69.2 / 60;
  b.LatitudeObservateur = 0;
  b.LongitudeObservateur = 0;
  CalculeSoleil(b);
  const float meridien = static_cast<float>(b.AngleHoraireLocal);

  struct Cas {
    const char* nom;
    Saisie saisie;
    float hauteurTapee;  // < -90: the random altitude
    std::vector<QString> textes;
  };
  const Cas cas[] = {
      {"culmination", {2024, 6, 21, 12, 13, 0, 47.5f, meridien, 0, 2.5f, 0}, -100,
       {TexteAffiche(MessageCulmination().texte)}},
      // At night the random altitude is negative: below the horizon, under 7° and far off.
      {"sous l'horizon", {2024, 6, 21, 1, 0, 0, 47.5f, 3.25f, 0, 2.5f, 0}, -100,
       {TexteAffiche(MessageAstreSousHorizon().texte)}},
      // 4° typed for a Sun some 55° high: under 7° and far off.
      {"moins de 7°", ApresMidi, 4,
       {TexteAffiche(MessageHauteurInsuffisante().texte)}},
      {"plus de 100 milles", ApresMidi, 58,
       {TexteAffiche(MessagePointInvraisemblable().texte)}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::vector<QString> textes =
        TextesDuRefus<ExoSoleil>(QStringLiteral("ExoSoleil"), AstreExercice::Soleil, c.saisie,
                                 c.hauteurTapee, "Exercice de droite de hauteur du Soleil");
    EXPECT_EQ(textes, c.textes) << (textes.empty() ? "" : textes[0].toStdString());
    EXPECT_TRUE(imprimante->travaux.empty());
  }
}

// An intercept too large for the plotting sheet, in statement mode: the view button from view 2
// shows the refusal once and passes over the plot to view 1, at the top of its sheet, with its
// caption and tooltip; the next press goes to view 2 with no box, the next shows the box once
// more and view 1 again (every exercise window: test_traces_refuses.cpp).
TEST_F(FenetreSoleil, TraceImpossible) {
  Saisit(ApresMidi, AstreExercice::Soleil);
  SaisitHauteur(ApresMidi, AstreExercice::Soleil, d.HauteurInstrumentaleAleatoire + 0.5f);
  w = Ouvre<ExoSoleil>(d, QStringLiteral("ExoSoleil"));
  ASSERT_FALSE(w.isNull());
  const QImage feuille1 = w->Picture1->Image();
  // View 1 scrolled down before it is left: it comes back at its top.
  w->PageBas->click();
  ASSERT_LT(w->DecalagePage(), 0);
  w->BoutonVue->click();
  ASSERT_EQ(w->Vue(), 2);
  const QImage feuille2 = w->Picture1->Image();
  for (int tour = 1; tour <= 2; ++tour) {
    SCOPED_TRACE(tour);
    {
      ScenarioVerifie scenario;
      scenario.RepondOK();
      w->BoutonVue->click();
      ASSERT_EQ(TitresBoites(scenario),
                std::vector<QString>{"TRACÉ DE LA DROITE DE HAUTEUR IMPOSSIBLE"});
      // Its help: the Sun exercise's page, which says how large an intercept the plot takes.
      EXPECT_EQ(TitrePageAide(Boites(scenario)[0].contexteAide),
                "Exercice de droite de hauteur du Soleil");
    }
    EXPECT_EQ(w->Vue(), 1);
    EXPECT_EQ(w->DecalagePage(), 0);
    EXPECT_EQ(w->BoutonVue->text(), "Intercept et &azimut");
    EXPECT_EQ(w->BoutonVue->toolTip(),
              "Cliquez ici pour afficher le canevas pour les calculs de l'intercept et de "
              "l'azimut");
    EXPECT_EQ(w->Picture1->geometry(), RectTwips(0, 0, 11895, 7915));
    EXPECT_EQ(w->Picture1->Image(), feuille1);
    {
      ScenarioVerifie rien;
      w->BoutonVue->click();
    }
    EXPECT_EQ(w->Vue(), 2);
    EXPECT_EQ(w->BoutonVue->text(), "&Tracé de la droite");
    EXPECT_EQ(w->Picture1->Image(), feuille2);
  }
  {
    ScenarioVerifie scenario;
    w->PageBas->click();
    w->PageHaut->click();
    w->BoutonMode->click();
    w->BoutonMode->click();
  }
  EXPECT_EQ(w->Vue(), 2);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(w->Picture1->Image(), feuille2);

  // Printed: sheets 1 and 2, then the box; nothing changes on screen, the run not abandoned.
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w->Imprimer->click();
    EXPECT_EQ(TitresBoites(scenario),
              std::vector<QString>{"TRACÉ DE LA DROITE DE HAUTEUR IMPOSSIBLE"});
  }
  EXPECT_EQ(imprimante->travaux.size(), 2u);
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  EXPECT_EQ(w->Vue(), 2);
}

// The print run: the three sheets in the mode shown, whatever the view, and the screen left as
// it was.
TEST_F(FenetreSoleil, ImpressionDesTroisFeuilles) {
  OuvreApresMidi();
  w->BoutonVue->click();
  w->BoutonMode->click();
  w->PageBas->click();
  const QImage ecran = w->Picture1->Image();
  const std::string he = d.CellulesTexte[207];
  w->Imprimer->click();
  ASSERT_EQ(imprimante->travaux.size(), 3u);
  EXPECT_EQ(imprimante->travaux[0].orientation, 1);
  EXPECT_EQ(imprimante->travaux[1].orientation, 1);
  EXPECT_EQ(imprimante->travaux[2].orientation, 2) << "the plot in landscape";
  const std::vector<QString> feuille1 = imprimante->travaux[0].Textes();
  const std::vector<QString> feuille2 = imprimante->travaux[1].Textes();
  EXPECT_EQ(feuille1.front(), TitreFeuilleSoleil);
  EXPECT_EQ(feuille2.front(), "DROITE DE HAUTEUR\u00A0: INTERCEPT ET AZIMUT.");
  // The solution: he on sheet 2, the longitude on its G line of sheet 1.
  EXPECT_NE(std::find(feuille2.begin(), feuille2.end(), QString::fromStdString(he)),
            feuille2.end());
  EXPECT_NE(std::find(feuille1.begin(), feuille1.end(), QString::fromUtf8("      3° 15'")),
            feuille1.end());
  EXPECT_EQ(w->Vue(), 2);
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->DecalagePage(), -4100);
  EXPECT_EQ(w->Picture1->Image(), ecran);
  EXPECT_FALSE(w.isNull());
}

// The print cancelled at the overflow question: once the margins dialog closes, the activation
// shows view 1, the statement, from the top.
TEST_F(FenetreSoleil, ImpressionAnnulee) {
  InstalleReglagesImpression();
  OuvreApresMidi();
  VerifieImpressionAnnulee(*w, 2, {1, false, 0, "Intercept et &azimut"}, 1, 600);
  EXPECT_EQ(d.CellulesTexte[207], GabaritVisee('c'));
}

// A printer failure on sheet 1 opens the test panel, whose test page computes today's daily
// page (Delta T, the date, cells 1 to 1466). Once the panel closes, the exercise is the one
// entered: the statement as before, and the solution as before, worked with the sight's Delta T.
TEST_F(FenetreSoleil, LaPageTestNeChangePasLExercice) {
  // A sight of 1950 (Delta T some 29 s) at a second where today's Delta T changes a figure.
  VerifiePageTestSansEffet(
      QStringLiteral("ExoSoleil"), {1950, 3, 14, 10, 20, 0, 40.0f, -20.0f, 0, 2.5f, 0},
      AstreExercice::Soleil, RemplitEnonceSoleil,
      [](Définitions& b) { CalculeSolutionSoleil(b, {}); }, 1, 400);
}

// The special case of the Dieumegard tables: its box in solution mode only, each time.
TEST_F(FenetreSoleil, CasParticulierEnSolutionSeulement) {
  // At 62° N on 21 June 2024 the Sun stands some 15° high at a local hour angle near 100°.
  Saisit({2024, 6, 21, 18, 50, 0, 62.0f, 0.5f, 0, 2.5f, 0}, AstreExercice::Soleil);
  w = Ouvre<ExoSoleil>(d, QStringLiteral("ExoSoleil"));
  ASSERT_FALSE(w.isNull());
  ASSERT_GT(d.AngleHoraireLocalExercice, 90);
  ASSERT_LT(d.AngleHoraireLocalExercice, 270);
  ScenarioVerifie scenario;
  scenario.RepondOK().RepondOK();
  w->BoutonMode->click();  // the solution: the box
  w->BoutonMode->click();  // the statement: none
  w->BoutonMode->click();  // the solution again: the box
  const auto boites = Boites(scenario);
  ASSERT_EQ(boites.size(), 2u);
  EXPECT_EQ(boites[0].titre, "CAS PARTICULIER D'UTILISATION DES TABLES DE DIEUMEGARD");
  EXPECT_EQ(boites[0].icone, plateforme::Icone::Information);
  EXPECT_TRUE(boites[0].boutonAide);
  EXPECT_EQ(boites[0].contexteAide, 49);
  EXPECT_EQ(d.CasParticulierDieumegard, VRAI);
}

}  // namespace

namespace {

// Margins that leave no room for the page (a scale of 0): the frame's printer-error path, the
// test panel, and no further sheet.
TEST_F(FenetreSoleil, EchelleNulle) {
  OuvreApresMidi();
  essai_exercice::VerifieEchelleNulle(d, *w, *imprimante);
}

// A damaged record: what cannot be read reads 0 (a latitude that is not a number, a file cut
// short); the window works on that.
TEST_F(FenetreSoleil, EnregistrementAbime) {
  SaisitHauteur(ApresMidi, AstreExercice::Soleil, 40);
  std::string octets = ContenuFichier(*CheminEnregistrementExercice());
  ASSERT_EQ(octets.size(), 38u);
  const unsigned char nan[4] = {0x00, 0x00, 0xC0, 0x7F};
  octets.replace(0, 4, reinterpret_cast<const char*>(nan), 4);
  octets.resize(10);  // LongitudeEstimee whole, nothing after
  EcritContenu(*CheminEnregistrementExercice(), octets);
  ScenarioVerifie scenario;
  scenario.RepondOK();  // at 0° N 3° 15' W the Sun is not where 40° says: more than 100 miles
  w = Ouvre<ExoSoleil>(d, QStringLiteral("ExoSoleil"));
  EXPECT_EQ(d.LatitudeEstimee, 0);
  EXPECT_EQ(d.LongitudeEstimee, 3.25f);
  EXPECT_EQ(d.Collimation, 0);
  EXPECT_EQ(d.HauteurOeil, 0);
  EXPECT_EQ(TitresBoites(scenario), std::vector<QString>{"POINT ASTRO ABERRANT"});
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
}

}  // namespace

// Every view, statement and solution, on screen and on paper: no text on another, none out of
// its page or its box, none under a rule.
TEST_F(FenetreSoleil, PagesSansTexteChevauche) {
  d.ImprimanteConfiguree = VRAI;
  OuvreApresMidi();
  ASSERT_FALSE(w.isNull());
  essai_exercice::VerifieSansChevauchement(d, *w);
}
