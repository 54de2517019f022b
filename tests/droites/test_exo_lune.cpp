// The Moon exercise window and the blank Moon worksheet window: load, views and modes, the sights
// turned away (nothing written), the cancelled print, a printer failure followed by a test page
// printed from the panel, a scale of 0; the blank window's scroll, its activation and its closing
// after an abandoned print.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "annuelle/fenetres/ephemerides_quotidiennes.h"
#include "astronomie/delta_t.h"
#include "astronomie/lune.h"
#include "astronomie/soleil.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "commun/fenetres/test_imprimante.h"
#include "droites/fenetres/canevas_lune.h"
#include "droites/fenetres/exo_lune.h"
#include "droites/feuille_lune.h"
#include "droites/messages_droite.h"
#include "droites/solution_lune.h"
#include "plateforme/dialogues.h"
#include "plateforme/horloge.h"
#include "plateforme/imprimantes.h"
#include "plateforme/twips.h"
#include "principal/fenetres/controle_imprimante.h"
#include "tests/commun/aide_f1.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/droites/astres_places.h"
#include "tests/droites/exercice_essai.h"
#include "tests/droites/fenetre_visee_essai.h"
#include "tests/droites/visee_essai.h"
#include "tests/droites/chevauchements_exercice.h"
#include "tests/principal/outils_fenetres.h"

using essai_exercice::LaLuneA;
using essai_exercice::LuneA;
using essai_exercice::LuneDe;
using essai_exercice::Ouvre;
using essai_exercice::Saisie;
using plateforme::RectTwips;

namespace {

// An evening sight of the Moon some 35° high, west of the meridian, 47° 30' N.
const Saisie& Soir() {
  static const Saisie s = LaLuneA({2024, 6, 14, 21, 17, 42, 47.5f, 0, 2, 2.5f, 0}, 35, false);
  return s;
}

class FenetreLune : public essai_exercice::FenetreVisee<ExoLune, CanevasLune> {
 protected:
  void OuvreSoir() {
    Saisit(Soir(), AstreExercice::Lune);
    w = Ouvre<ExoLune>(d, QStringLiteral("ExoLune"));
    ASSERT_FALSE(w.isNull());
  }
};

TEST_F(FenetreLune, Chargement) {
  Saisit(Soir(), AstreExercice::Lune);
  const float hi = d.HauteurInstrumentaleExercice;
  d.Collimation = 9;  // read again from the record
  w = Ouvre<ExoLune>(d, QStringLiteral("ExoLune"));
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(d.Collimation, 2);
  EXPECT_EQ(d.HauteurInstrumentaleInitiale, hi);
  EXPECT_EQ(d.ContexteAideCourant, 46);
  EXPECT_EQ(d.MargeCarte, 100);
  EXPECT_EQ(d.EchelleLatitude, 200);
  EXPECT_EQ(w->objectName(), "ExoLune");
  EXPECT_EQ(w->windowTitle(), " Droite de hauteur\u00A0: Lune");
  EXPECT_EQ(plateforme::ContexteAideDe(w), 46);
  EXPECT_EQ(w->pos(), QPoint(plateforme::Pixels(45), plateforme::Pixels(285)));
  EXPECT_EQ(w->size(), QSize(plateforme::Pixels(11910), plateforme::Pixels(8265)));
  EXPECT_EQ(w->Picture1->geometry(), RectTwips(0, 0, 11895, 7915));
  ASSERT_NO_FATAL_FAILURE(essai_exercice::VerifieSixBoutons(*w, "Intercept et &azimut"));
  // View 1, the statement from the top: the data, cell 17, the placeholders.
  EXPECT_EQ(w->Vue(), 1);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(d.CellulesTexte[101], "21 h 17 min 42 s");
  EXPECT_EQ(d.CellulesTexte[17], "17 min 42 s");
  EXPECT_EQ(d.CellulesTexte[102], "Lune, bord inférieur");
  EXPECT_EQ(d.CellulesTexte[24], "    °        '");
  EXPECT_EQ(d.SigneIntercept, 3);
  EXPECT_EQ(d.QuadrantAzimut, 5);
  EXPECT_GT(essai_exercice::Encre(w->Picture1->Image()), 0.01);
}

// The mode switch keeps the view and the scroll on views 2 and 3; the view button keeps the
// mode; back to the statement the placeholders return.
TEST_F(FenetreLune, VuesEtModes) {
  OuvreSoir();
  const std::vector<std::string> enonce = Cellules(1, 600);
  w->BoutonVue->click();
  EXPECT_EQ(w->Vue(), 2);
  EXPECT_EQ(w->BoutonVue->text(), "&Tracé de la droite");
  w->PageBas->click();
  w->BoutonMode->click();
  EXPECT_EQ(w->Vue(), 2);
  EXPECT_EQ(w->DecalagePage(), -4100);
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->BoutonMode->text(), "&Énoncé");
  EXPECT_NE(d.CellulesTexte[24], "    °        '") << "hv worked";
  EXPECT_TRUE(d.QuadrantAzimut == 2 || d.QuadrantAzimut == 3) << "a Moon west of the meridian";
  EXPECT_NE(d.SigneIntercept, 3);
  EXPECT_EQ(w->BoutonVue->toolTip(), "Cliquez ici pour afficher le tracé de la droite de hauteur");
  const std::vector<std::string> solution = Cellules(1, 600);

  w->BoutonVue->click();
  EXPECT_EQ(w->Vue(), 3);
  EXPECT_EQ(w->DecalagePage(), -4100);
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->BoutonVue->text(), "&Calculs préliminaires");
  w->BoutonMode->click();
  EXPECT_EQ(w->Vue(), 3);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(Cellules(1, 600), enonce);
  w->BoutonMode->click();
  EXPECT_EQ(w->Vue(), 3);
  EXPECT_EQ(Cellules(1, 600), solution) << "each switch to the solution works it again, the same";
  w->BoutonVue->click();
  EXPECT_EQ(w->Vue(), 1);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(w->BoutonVue->text(), "Intercept et &azimut");
  EXPECT_EQ(w->Picture1->geometry(), RectTwips(0, 0, 11895, 7915));
  // Three Page Downs reach -8200, and no further.
  for (int i = 0; i < 3; ++i) QTest::keyClick(w->BoutonMode, Qt::Key_PageDown);
  EXPECT_EQ(w->DecalagePage(), -8200);
}

// The sights that cannot be worked: only the first failing test speaks, the window closes, and
// nothing is written (the record stays as it was, nothing printed).
TEST_F(FenetreLune, ViseesRefusees) {
  // The Moon at a whole hour on the meridian of the estimated longitude: its culmination.
  Saisie culmination{2024, 6, 14, 21, 0, 0, 30.0f, 0, 0, 2.5f, 0};
  const LuneA l = LuneDe(culmination);
  culmination.longitude = static_cast<float>(std::remainder(l.gha, 360.0));
  culmination.latitude = static_cast<float>(l.dec + 30);
  struct Cas {
    const char* nom;
    Saisie saisie;
    float hauteurTapee;  // < -90: the random altitude
    std::vector<QString> textes;
  };
  const Cas cas[] = {
      {"culmination", culmination, -100, {TexteAffiche(MessageCulmination().texte)}},
      // The Moon 10° below the horizon: the random altitude is negative.
      {"sous l'horizon", LaLuneA(Soir(), -10, true), -100,
       {TexteAffiche(MessageAstreSousHorizon().texte)}},
      // 4° typed for a Moon some 35° high: hv under 7° and far off; the first box only.
      {"moins de 7°", Soir(), 4, {TexteAffiche(MessageHauteurInsuffisante().texte)}},
      {"plus de 100 milles", Soir(), 38, {TexteAffiche(MessagePointInvraisemblable().texte)}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const std::vector<QString> textes =
        TextesDuRefus<ExoLune>(QStringLiteral("ExoLune"), AstreExercice::Lune, k.saisie,
                               k.hauteurTapee, "Exercice de droite de hauteur de Lune");
    EXPECT_EQ(textes, k.textes) << (textes.empty() ? "" : textes[0].toStdString());
    EXPECT_TRUE(imprimante->travaux.empty());
  }
}

// F1 in the box of a Moon below the horizon opens the Moon exercise's page, which says why a sight
// is refused (the meridian latitude's page did before).
TEST_F(FenetreLune, F1DansUnRefusOuvreLaPageDeLExercice) {
  AideDesSources aide;
  Saisit(LaLuneA(Soir(), -10, true), AstreExercice::Lune);
  std::vector<AideDesSources::Page> pages;
  ScenarioVerifie scenario;
  scenario.RepondAvec([&](const plateforme::Message& m) {
    EXPECT_EQ(m.titre, "POINT ASTRO ABERRANT");
    pages.push_back(AideDesSources::F1DansLaBoite(m));
    return plateforme::Reponse::OK;
  });
  w = Ouvre<ExoLune>(d, QStringLiteral("ExoLune"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].fichier, "exo_lune.html");
  EXPECT_EQ(pages[0].titre, "Exercice de droite de hauteur de Lune");
  EXPECT_TRUE(pages[0].texte.contains(QStringLiteral("Les observations refusées")));
}

// The print run: the three sheets in the mode shown, whatever the view; the screen as it was.
TEST_F(FenetreLune, ImpressionDesTroisFeuilles) {
  OuvreSoir();
  w->BoutonVue->click();
  w->BoutonMode->click();
  const QImage ecran = w->Picture1->Image();
  w->Imprimer->click();
  ASSERT_EQ(imprimante->travaux.size(), 3u);
  const std::vector<QString> feuille1 = imprimante->travaux[0].Textes();
  const std::vector<QString> feuille2 = imprimante->travaux[1].Textes();
  EXPECT_EQ(feuille1.front(), TitreFeuilleLune);
  EXPECT_EQ(feuille2.front(), "DROITE DE HAUTEUR\u00A0: INTERCEPT ET AZIMUT.");
  // The solution: the Moon's member of sheet 2 puts two blanks before hv.
  EXPECT_NE(std::find(feuille2.begin(), feuille2.end(),
                      QString::fromStdString("  " + d.CellulesTexte[24])),
            feuille2.end());
  EXPECT_NE(std::find(feuille1.begin(), feuille1.end(),
                      QString::fromStdString("     " + d.CellulesTexte[23])),
            feuille1.end());
  EXPECT_EQ(imprimante->travaux[2].orientation, 2) << "the plot in landscape";
  EXPECT_EQ(w->Vue(), 2);
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->Picture1->Image(), ecran);
}

// The print cancelled at the overflow question: once the margins dialog closes, the activation
// shows view 1, the statement, from the top.
TEST_F(FenetreLune, ImpressionAnnulee) {
  InstalleReglagesImpression();
  OuvreSoir();
  VerifieImpressionAnnulee(*w, 2, {1, false, 0, "Intercept et &azimut"}, 1, 600);
  EXPECT_EQ(d.CellulesTexte[24], "    °        '");
}

// A printer failure on sheet 1 opens the test panel, whose test page computes today's daily
// page (Delta T, the date, the cells). Once the panel closes the exercise is the one entered:
// the statement as before, and the solution as before, worked with the sight's Delta T.
TEST_F(FenetreLune, LaPageTestNeChangePasLExercice) {
  VerifiePageTestSansEffet(
      QStringLiteral("ExoLune"), LaLuneA({1950, 3, 14, 10, 20, 0, 10.0f, 0, 0, 2.5f, 0}, 30, true),
      AstreExercice::Lune, RemplitEnonceLune,
      [](Définitions& b) { CalculeSolutionLune(b, {}); }, 1, 600);
}

// The blank window: its row, its buttons, its activation (ModeSolution cleared, the top, the
// placeholders) and its scroll.
TEST_F(FenetreLune, CanevasVierge) {
  d.ModeSolution = VRAI;  // left by an exercise
  d.CellulesTexte[24] = "reste d'un exercice";
  c = Ouvre<CanevasLune>(d, QStringLiteral("CanevasLune"));
  ASSERT_FALSE(c.isNull());
  EXPECT_EQ(c->windowTitle(),
            " Canevas pour le calcul de la droite de hauteur. Lune, calculs préliminaires");
  EXPECT_EQ(plateforme::ContexteAideDe(c), 45);
  const struct {
    QPushButton* bouton;
    const char* nom;
    const char* legende;
    double x;
    const char* bulle;
  } boutons[] = {{c->Imprimer, "Command2", "&Imprimer", 360, "Imprimer le canevas"},
                 {c->PageHaut, "Command3", "Pg &Up", 3480, "Aller vers le haut de la page"},
                 {c->PageBas, "Command6", "Pg &Down", 6720, "Aller vers le bas de la page"},
                 {c->Retour, "Command1", "&Retour", 9960, "Retour à l'écran principal"}};
  for (const auto& b : boutons) {
    ASSERT_NE(b.bouton, nullptr) << b.nom;
    EXPECT_EQ(b.bouton->objectName(), b.nom);
    EXPECT_EQ(b.bouton->text(), QString::fromUtf8(b.legende));
    EXPECT_EQ(b.bouton->geometry(), RectTwips(b.x, 7960, 1575, 255)) << b.nom;
    EXPECT_EQ(b.bouton->toolTip(), QString::fromUtf8(b.bulle)) << b.nom;
  }
  EXPECT_EQ(c->BoutonVue, nullptr);
  EXPECT_EQ(c->BoutonMode, nullptr);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(d.CellulesTexte[24], "    °        '");
  EXPECT_EQ(d.CellulesTexte[500], "      '");
  std::vector<int> suite;
  for (int i = 0; i < 3; ++i) {
    c->PageBas->click();
    suite.push_back(c->DecalagePage());
  }
  c->PageHaut->click();
  suite.push_back(c->DecalagePage());
  EXPECT_EQ(suite, (std::vector<int>{-4100, -8200, -8200, -4100}));
  // Another activation: the top again, the placeholders written again.
  d.ModeSolution = VRAI;
  d.CellulesTexte[24].clear();
  c->Activation();
  EXPECT_EQ(c->DecalagePage(), 0);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(d.CellulesTexte[24], "    °        '");
  // A complete print leaves it open where it was.
  c->PageBas->click();
  c->Imprimer->click();
  EXPECT_EQ(imprimante->travaux.size(), 1u);
  EXPECT_FALSE(c.isNull());
  EXPECT_EQ(c->DecalagePage(), -4100);
}

// An abandoned print closes the blank window: "Annuler" at the page-count question, and a scale
// of 0 (margins that leave no room), which takes the printer-error path and opens the panel.
TEST_F(FenetreLune, CanevasFermeApresAbandon) {
  InstalleReglagesImpression();
  c = Ouvre<CanevasLune>(d, QStringLiteral("CanevasLune"));
  ASSERT_FALSE(c.isNull());
  AnnuleAuDebordement(*c->Imprimer);
  EXPECT_TRUE(QTest::qWaitFor([&] { return c.isNull(); }));
  EXPECT_TRUE(imprimante->travaux.empty());

  imprimante->bordBas = 0;
  int panneaux = 0;
  InstalleTestImprimante([&](Définitions&, QWidget*) { ++panneaux; });
  c = Ouvre<CanevasLune>(d, QStringLiteral("CanevasLune"));
  ASSERT_FALSE(c.isNull());
  const std::vector<std::string> avant = Cellules(1, 600);
  d.MargeGauche = d.MargeDroite = 5900;
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    c->Imprimer->click();
    EXPECT_EQ(TitresBoites(scenario),
              std::vector<QString>{"Paramètres d'impression incompatibles avec le système"});
  }
  EXPECT_EQ(panneaux, 1);
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_EQ(Cellules(1, 600), avant);
  EXPECT_TRUE(QTest::qWaitFor([&] { return c.isNull(); }));
  EXPECT_TRUE(imprimante->travaux.empty());
}

// The exercise window stays open after a scale of 0, back on its statement: the printer-error
// path and the panel, no sheet printed.
TEST_F(FenetreLune, EchelleNulle) {
  OuvreSoir();
  essai_exercice::VerifieEchelleNulle(d, *w, *imprimante);
}

}  // namespace

// Every view, statement and solution, on screen and on paper: no text on another, none out of
// its page or its box, none under a rule.
TEST_F(FenetreLune, PagesSansTexteChevauche) {
  d.ImprimanteConfiguree = VRAI;
  OuvreSoir();
  ASSERT_FALSE(w.isNull());
  essai_exercice::VerifieSansChevauchement(d, *w);
}
