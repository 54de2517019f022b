// The meridian-latitude windows: the exercise ExoMeridienne (load, scroll, the switch to the
// solution reading the record again and keeping the offset, the altitude handed over kept through
// the switches, the Sun's own refusals, the print of its one page, the window closing after an
// abandoned print with no plausibility box) and the blank sheet CanevasLatitudeMeridienne (load,
// activation, print, closing after an abandoned print); both without "Flèche.bmp".
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "commun/fenetres/interface.h"
#include "droites/messages_droite.h"
#include "droites/textes_visee.h"
#include "meridienne_polaire/fenetres/canevas_meridienne.h"
#include "meridienne_polaire/fenetres/exo_meridienne.h"
#include "meridienne_polaire/feuille_meridienne.h"
#include "meridienne_polaire/solution_meridienne.h"
#include "plateforme/dialogues.h"
#include "plateforme/twips.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/droites/chevauchements_exercice.h"
#include "tests/commun/essai_fenetre_document.h"
#include "tests/commun/traces_page.h"
#include "tests/meridienne_polaire/fenetres_essai.h"
#include "tests/principal/outils_fenetres.h"

using essai_exercice::Ouvre;
using essai_exercice::Saisie;
using essai_meridienne_polaire::Abandon;
using plateforme::RectTwips;

namespace {

// Noon at 45° N, 3° 15' W on the summer solstice: the lower limb some 68° high, the zenith
// distance some 22° (worked as an altitude it would put the latitude 46° away).
const Saisie Solstice{2024, 6, 21, 12, 0, 0, 45.0f, 3.25f, -2, 2.5f, 0};

const std::string Heure = "    h     min     s";

// A latitude of cell 26 ("44° 59,9' N") in arc-minutes, negative when South.
double MinutesDeLatitude(const std::string& texte) {
  const size_t degre = texte.find("°");
  if (degre == std::string::npos) return 1e9;
  std::string minutes = texte.substr(degre + 2, texte.find('\'') - degre - 2);
  std::replace(minutes.begin(), minutes.end(), ',', '.');
  const double valeur = std::stod(texte.substr(0, degre)) * 60 + std::stod(minutes);
  return texte.back() == 'S' ? -valeur : valeur;
}

// Line n of the sheet's body on screen, under the title at T.
double Y(double ligne, double decalage) { return decalage + 615 + 205 * ligne; }

class FenetresMeridienne : public essai_meridienne_polaire::FenetresEssai {
 protected:
  void SetUp() override {
    FenetresEssai::SetUp();
    essai_meridienne_polaire::CopieInstalle(CheminFlecheMeridienne);
  }
  void TearDown() override {
    if (w) delete w.data();
    FenetresEssai::TearDown();
  }
  void OuvreSolstice() {
    Saisit(Solstice, AstreExercice::Meridienne);
    w = Ouvre<ExoMeridienne>(d, QStringLiteral("ExoMeridienne"));
    ASSERT_FALSE(w.isNull());
  }

  QPointer<ExoMeridienne> w;
};

std::vector<BoutonAttendu> BoutonsExo(const ExoMeridienne& w, bool solution) {
  return {{w.Imprimer, "&Imprimer", RectTwips(120, 7960, 1935, 255),
           solution ? "Imprimer la solution du problème" : "Imprimer l'énoncé du problème"},
          {w.PageHaut, "Pg &Up", RectTwips(2400, 7960, 1935, 255),
           "PgUp pour aller vers le haut de la page"},
          {w.BoutonMode, solution ? "&Énoncé" : "&Solution", RectTwips(4680, 7960, 2295, 255),
           solution ? "Afficher l'énoncé du problème" : "Afficher la solution du problème"},
          {w.PageBas, "Pg &Down", RectTwips(7320, 7960, 1935, 255),
           "PgDown pour aller vers le bas de la page"},
          {w.Retour, "&Retour", RectTwips(9600, 7960, 2055, 255), "Retour à l'écran principal"}};
}

TEST_F(FenetresMeridienne, ExerciceAuChargement) {
  Saisit(Solstice, AstreExercice::Meridienne);
  const float hi = d.HauteurInstrumentaleExercice;
  d.CellulesTexte[50] = "d'un autre document";
  d.CellulesTexte[101] = "gardée";
  d.LatitudeEstimee = 10;  // the record's is read
  w = Ouvre<ExoMeridienne>(d, QStringLiteral("ExoMeridienne"));
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(d.LatitudeEstimee, 45.0f);
  EXPECT_EQ(d.HauteurInstrumentaleInitiale, hi);
  EXPECT_EQ(d.CellulesTexte[50], "") << "cells 1 to 100 emptied at load";
  EXPECT_EQ(d.CellulesTexte[101], "gardée");
  EXPECT_EQ(d.ContexteAideCourant, 36);

  EXPECT_EQ(w->objectName(), "ExoMeridienne");
  EXPECT_EQ(w->windowTitle(), " Calcul de la latitude méridienne par l'observation du Soleil");
  EXPECT_EQ(plateforme::ContexteAideDe(w), 36);
  EXPECT_EQ(w->pos(), QPoint(plateforme::Pixels(60), plateforme::Pixels(300)));
  EXPECT_EQ(w->size(), QSize(plateforme::Pixels(11880), plateforme::Pixels(8235)));
  EXPECT_NE(w->minimumSize(), w->maximumSize()) << "a sizable border";
  EXPECT_EQ(w->Picture1->geometry(), RectTwips(0, 0, 11895, 7915));
  EXPECT_EQ(w->BoutonVue, nullptr) << "one page, no view";
  const std::vector<BoutonAttendu> boutons = BoutonsExo(*w, false);
  VerifieBoutons(boutons);
  VerifieBulles(boutons, true);
  const char* noms[] = {"Command2", "Command4", "Command1", "Command5", "Command3"};
  for (size_t i = 0; i < boutons.size(); ++i) {
    EXPECT_EQ(boutons[i].bouton->objectName(), noms[i]);
    if (i + 1 < boutons.size()) {
      EXPECT_EQ(boutons[i].bouton->nextInFocusChain(), boutons[i + 1].bouton) << noms[i];
    }
  }

  // The statement from the top, the page white under black ink.
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(d.CasLatitude, 0);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(d.CellulesTexte[13], Heure);
  EXPECT_EQ(d.CellulesTexte[7], TexteHauteurVisee(hi));
  EXPECT_EQ(d.HauteurInstrumentaleExercice, hi);
  EXPECT_EQ(w->Picture1->Image().pixelColor(1, 1), QColor(Qt::white));
  EXPECT_GT(essai_exercice::Encre(w->Picture1->Image()), 0.01);
  EXPECT_TRUE(w->Imprimer->isEnabled());
}

// Pg Down and Pg Up, from the buttons and the keys; the switch to the solution reads the record
// again, keeps the offset and leaves the altitude as it was handed over; back to the statement
// at the same offset; Escape closes.
TEST_F(FenetresMeridienne, BasculementEtDefilement) {
  OuvreSolstice();
  const float hi = d.HauteurInstrumentaleExercice;
  const std::vector<std::string> enonce = Cellules(1, 27);
  std::vector<int> suite;
  for (int i = 0; i < 3; ++i) {
    w->PageBas->click();
    suite.push_back(w->DecalagePage());
  }
  QTest::keyClick(w->Retour, Qt::Key_PageUp);
  suite.push_back(w->DecalagePage());
  QTest::keyClick(w->BoutonMode, Qt::Key_PageDown);
  suite.push_back(w->DecalagePage());
  EXPECT_EQ(suite, (std::vector<int>{-4100, -8200, -8200, -4100, -8200}));
  const QImage enonceEnBas = w->Picture1->Image();

  // The collimation changed in the file meanwhile: the solution works the record's.
  d.Collimation = 3;
  ASSERT_FALSE(EcritEnregistrementExercice(d).has_value());
  d.Collimation = -2;
  w->BoutonMode->click();
  EXPECT_EQ(d.Collimation, 3);
  EXPECT_EQ(d.CellulesTexte[20], "       +3'");
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->DecalagePage(), -8200) << "the switch keeps the offset";
  VerifieBoutons(BoutonsExo(*w, true));
  VerifieBulles(BoutonsExo(*w, true), true);
  EXPECT_FALSE(plateforme::PointeurEstSablier());
  EXPECT_EQ(d.CasLatitude, 2) << "45° N, 23° 26' N";
  // No random error: the latitude estimated, but for the collimation read, 5' more than the
  // one the altitude was made with.
  EXPECT_NEAR(MinutesDeLatitude(d.CellulesTexte[26]), 45 * 60 - 5, 0.5);
  EXPECT_NE(d.CellulesTexte[13], Heure);
  // The zenith distance is not left where the next solve reads the altitude.
  EXPECT_EQ(d.HauteurInstrumentaleExercice, hi);
  EXPECT_EQ(d.HauteurInstrumentaleInitiale, hi);
  EXPECT_NE(w->Picture1->Image(), enonceEnBas);

  w->BoutonMode->click();
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(w->DecalagePage(), -8200);
  EXPECT_EQ(d.CasLatitude, 0);
  VerifieBoutons(BoutonsExo(*w, false));
  std::vector<std::string> apres = Cellules(1, 27);
  EXPECT_NE(apres[5].find("+3'"), std::string::npos) << "the collimation of the record";
  apres[5] = enonce[5];
  apres[25] = enonce[25];  // cell 26, the latitude, is left by the statement
  EXPECT_EQ(apres, enonce);

  // A new activation: the statement from the top.
  w->BoutonMode->click();
  w->Activation();
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(w->BoutonMode->text(), "&Solution");

  QTest::keyClick(w->PageBas, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
}

// The sights that cannot be worked: the first failing test alone speaks, in the Sun's own words
// for the first two, and the window closes; nothing is written, nothing printed.
TEST_F(FenetresMeridienne, ViseesRefusees) {
  const CasRefus cas[] = {
      {"polar night", {2024, 12, 21, 12, 0, 0, 75.0f, 3.25f}, -100,
       MessageSoleilSousHorizonToutLeJour()},
      {"a winter Sun 4° 30' high", {2024, 12, 21, 12, 0, 0, 62.0f, 3.25f}, -100,
       MessageSoleilCulmineTropBas()},
      {"four degrees off", Solstice, 64.0f, MessagePointInvraisemblable()},
  };
  VerifieRefus<ExoMeridienne>(QStringLiteral("ExoMeridienne"), AstreExercice::Meridienne,
                              "Exercice de latitude méridienne", cas);
}

// The page printed as shown, one job of one sheet: the statement without the latitude, the
// solution with its passage, declination and latitude and the limb in the title; the window
// stays as it was.
TEST_F(FenetresMeridienne, ImpressionDeLaPage) {
  OuvreSolstice();
  w->Imprimer->click();
  w->BoutonMode->click();
  w->PageBas->click();
  const std::string latitude = d.CellulesTexte[26];
  w->Imprimer->click();
  ASSERT_EQ(imprimante->travaux.size(), 2u);
  for (const auto& t : imprimante->travaux) {
    EXPECT_EQ(t.feuilles.size(), 1u);
    EXPECT_EQ(t.orientation, 1);
  }
  const std::vector<QString> enonce = imprimante->travaux[0].Textes();
  const std::vector<QString> solution = imprimante->travaux[1].Textes();
  auto contient = [](const std::vector<QString>& textes, const std::string& t) {
    return std::find(textes.begin(), textes.end(), QString::fromStdString(t)) != textes.end();
  };
  EXPECT_TRUE(contient(enonce, std::string(TitreMeridienne) + " (bord inférieur)."));
  EXPECT_TRUE(contient(enonce, Heure));
  EXPECT_FALSE(contient(enonce, latitude));
  for (int c : {13, 19, 26})
    EXPECT_TRUE(contient(solution, d.CellulesTexte[c])) << c << " " << d.CellulesTexte[c];
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  EXPECT_FALSE(w.isNull());
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->DecalagePage(), -4100);
}

// A print abandoned from the solution, at the overflow question or by a printer failure: the
// dialog it opens brings an activation (the statement worked again from the altitude handed
// over, with no plausibility box), then the window closes. Worked from the zenith distance that
// the solution leaves, the sight would be 46° off.
TEST_F(FenetresMeridienne, ImpressionAbandonneeFermeLExercice) {
  for (const Abandon abandon : {Abandon::Debordement, Abandon::Panne}) {
    SCOPED_TRACE(abandon == Abandon::Debordement ? "overflow" : "printer failure");
    OuvreSolstice();
    const float hi = d.HauteurInstrumentaleExercice;
    w->BoutonMode->click();
    w->PageBas->click();
    {
      ScenarioVerifie scenario;
      ImprimeEtAbandonne(*w, abandon, scenario);
      const std::vector<QString> titres = TitresBoites(scenario);
      EXPECT_EQ(titres.size(), 1u) << "the overflow question or the printer's error";
      EXPECT_EQ(std::count(titres.begin(), titres.end(), "POINT ASTRO ABERRANT"), 0);
      EXPECT_EQ(FenetresOuvertes(scenario).size(), 1u);
    }
    EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
    EXPECT_EQ(d.ModeSolution, FAUX) << "the activation ran";
    EXPECT_EQ(d.HauteurInstrumentaleInitiale, hi);
    EXPECT_EQ(d.HauteurInstrumentaleExercice, hi);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    EXPECT_TRUE(imprimante->travaux.empty());
  }
}

TEST_F(FenetresMeridienne, CanevasVierge) {
  d.CellulesTexte[50] = "d'un autre document";
  d.CellulesTexte[3000] = "jusqu'à l'activation";
  d.CellulesTexte[4001] = "gardée";
  d.ModeSolution = VRAI;
  auto* fenetre = new CanevasLatitudeMeridienne(d, nullptr);
  QPointer<CanevasLatitudeMeridienne> c(fenetre);
  EXPECT_EQ(d.CellulesTexte[50], "") << "cells 1 to 100 emptied at load";
  EXPECT_EQ(d.CellulesTexte[3000], "jusqu'à l'activation");
  fenetre->setAttribute(Qt::WA_DeleteOnClose);
  fenetre->show();
  fenetre->Activation();
  EXPECT_EQ(d.CellulesTexte[3000], "") << "the blank filler's 1 to 4000";
  EXPECT_EQ(d.CellulesTexte[4001], "gardée");
  EXPECT_EQ(d.CellulesTexte[13], Heure);

  EXPECT_EQ(c->objectName(), "CanevasLatitudeMeridienne");
  EXPECT_EQ(c->windowTitle(),
            " Canevas pour le calcul de la latitude méridienne par l'observation du Soleil");
  EXPECT_EQ(plateforme::ContexteAideDe(c), 34);
  EXPECT_FALSE(c->testAttribute(Qt::WA_Moved)) << "centred on its owner";
  EXPECT_EQ(c->size(), QSize(plateforme::Pixels(11880), plateforme::Pixels(8235)));
  EXPECT_NE(c->minimumSize(), c->maximumSize()) << "a sizable border";
  EXPECT_EQ(c->Imprimer->palette().color(QPalette::Button), CouleurInterface(d, CouleurFond));
  EXPECT_EQ(c->BoutonVue, nullptr);
  EXPECT_EQ(c->BoutonMode, nullptr);
  const std::vector<BoutonAttendu> boutons = {
      {c->Imprimer, "&Imprimer", RectTwips(240, 7960, 1935, 255), "Imprimer le canevas"},
      {c->PageHaut, "Pg &Up", RectTwips(3360, 7960, 1935, 255), "Aller vers le haut de la page"},
      {c->PageBas, "Pg &Down", RectTwips(6480, 7960, 1935, 255), "Aller vers le bas de la page"},
      {c->Retour, "&Retour", RectTwips(9600, 7960, 2055, 255), "Retour à l'écran principal"}};
  VerifieBoutons(boutons);
  VerifieBulles(boutons, true);
  const char* noms[] = {"Command2", "Command4", "Command5", "Command3"};
  for (size_t i = 0; i < boutons.size(); ++i) EXPECT_EQ(boutons[i].bouton->objectName(), noms[i]);

  std::vector<int> suite;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(c->Retour, Qt::Key_PageDown);
    suite.push_back(c->DecalagePage());
  }
  EXPECT_EQ(suite, (std::vector<int>{-4100, -8200, -8200}));
  // Printed whole; the window stays where it was.
  c->Imprimer->click();
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  const std::vector<QString> textes = imprimante->travaux[0].Textes();
  EXPECT_NE(std::find(textes.begin(), textes.end(), TitreMeridienne), textes.end())
      << "the title without a limb";
  EXPECT_EQ(c->DecalagePage(), -8200);
  // A later activation: the page from its top, the blank cells written again.
  d.CellulesTexte[13] = "autre";
  c->Activation();
  EXPECT_EQ(c->DecalagePage(), 0);
  EXPECT_EQ(d.CellulesTexte[13], Heure);
  QTest::keyClick(c->PageBas, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return c.isNull(); }));
}

// An abandoned print closes the blank sheet too, with no other box than the run's own.
TEST_F(FenetresMeridienne, ImpressionAbandonneeFermeLeCanevas) {
  for (const Abandon abandon : {Abandon::Debordement, Abandon::Panne}) {
    SCOPED_TRACE(abandon == Abandon::Debordement ? "overflow" : "printer failure");
    QPointer<FenetreFeuille> c =
        Ouvre<FenetreFeuille>(d, QStringLiteral("CanevasLatitudeMeridienne"));
    ASSERT_FALSE(c.isNull());
    c->PageBas->click();
    {
      ScenarioVerifie scenario;
      ImprimeEtAbandonne(*c, abandon, scenario);
      EXPECT_EQ(TitresBoites(scenario).size(), 1u);
    }
    EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.isNull(); }));
  }
}

// Without "Flèche.bmp" both windows show and print their arrows with a drawn arrowhead of the
// picture's size, and the print is no printer error; with it, the picture.
TEST_F(FenetresMeridienne, SansImageDeFleche) {
  Saisit(Solstice, AstreExercice::Meridienne);
  for (const bool image : {true, false}) {
    if (!image) std::filesystem::remove(plateforme::CheminInstalle(CheminFlecheMeridienne));
    for (const char* nom : {"ExoMeridienne", "CanevasLatitudeMeridienne"}) {
      SCOPED_TRACE(std::string(nom) + (image ? " with the picture" : " without the picture"));
      imprimante->travaux.clear();
      QPointer<FenetreFeuille> f = Ouvre<FenetreFeuille>(d, QString::fromUtf8(nom));
      ASSERT_FALSE(f.isNull());
      f->PageBas->click();
      f->PageBas->click();
      ASSERT_EQ(f->DecalagePage(), -8200);
      const QImage ecran = f->Picture1->Image();
      const char* dossier = std::getenv("VELTARIS_CAPTURES");
      if (dossier)
        ecran.save(QString::fromUtf8(dossier) + "/" + nom + (image ? "-fleche" : "-pointe") +
                   ".png");
      // Each arrowhead, half a line by a line, is mostly ink.
      for (const double ligne : {50, 57, 64})
        EXPECT_GT(essai_meridienne_polaire::EncreDans(ecran, 7200, Y(ligne, -8200) - 102.5, 102.5,
                                                      205),
                  0.35)
            << ligne;
      {
        ScenarioVerifie scenario;
        f->Imprimer->click();
      }
      EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
      ASSERT_EQ(imprimante->travaux.size(), 1u);
      const plateforme::Feuille& feuille = imprimante->travaux[0].feuilles.at(0);
      EXPECT_EQ(traces_page::DeGenre(feuille, plateforme::Trace::Genre::Image).size(),
                image ? 3u : 0u);
      if (!image) {
        EXPECT_GE(traces_page::DeGenre(feuille, plateforme::Trace::Genre::BoitePleine).size(), 3u);
      }
      ASSERT_FALSE(f.isNull());
      f->Retour->click();
      EXPECT_TRUE(QTest::qWaitFor([&] { return f.isNull(); }));
    }
  }
}

}  // namespace

TEST_F(FenetresMeridienne, PagesSansTexteChevauche) {
  d.ImprimanteConfiguree = VRAI;
  OuvreSolstice();
  essai_exercice::VerifieSansChevauchement(d, *w);
}
