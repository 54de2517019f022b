// The pole-star windows: the exercise ExoPolaire (load, scroll, the switch keeping the offset,
// the three refusals, the star file that cannot give the pole star, the print of its one page,
// the statement from the top after a dialog of an abandoned print, open whatever the print's
// outcome) and the blank sheet CanevasPolaire (load, ModeSolution False at every activation so
// that no longitude shows, open after any print).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "astronomie/etoiles.h"
#include "commun/fenetres/interface.h"
#include "droites/messages_droite.h"
#include "meridienne_polaire/fenetres/canevas_polaire.h"
#include "meridienne_polaire/fenetres/exo_polaire.h"
#include "meridienne_polaire/feuille_polaire.h"
#include "meridienne_polaire/solution_polaire.h"
#include "plateforme/dialogues.h"
#include "plateforme/horloge.h"
#include "plateforme/twips.h"
#include "principal/fenetres/documents.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/droites/chevauchements_exercice.h"
#include "tests/commun/essai_fenetre_document.h"
#include "tests/etoiles/fichiers_etoiles.h"
#include "tests/meridienne_polaire/fenetres_essai.h"
#include "tests/principal/outils_fenetres.h"

using essai_exercice::Ouvre;
using essai_exercice::Saisie;
using essai_meridienne_polaire::Abandon;
using plateforme::RectTwips;

namespace {

// Before dawn at 45° 30' N, 4° 30' W, 14 March 2026.
const Saisie Aube{2026, 3, 14, 5, 7, 9, 45.5f, 4.5f, 2, 5.5f, 0};

class FenetresPolaire : public essai_meridienne_polaire::FenetresEssai {
 protected:
  void SetUp() override {
    FenetresEssai::SetUp();
    essai_meridienne_polaire::CopieInstalle(CheminFichierEtoiles);
  }
  void TearDown() override {
    if (w) delete w.data();
    FenetresEssai::TearDown();
  }
  void OuvreAube() {
    Saisit(Aube, AstreExercice::Polaire);
    w = Ouvre<ExoPolaire>(d, QStringLiteral("ExoPolaire"));
    ASSERT_FALSE(w.isNull());
  }
  // The cells of the sheet: 300 to 304 and 3900 to 4400.
  std::vector<std::string> Cellules() const {
    std::vector<std::string> c;
    for (int i = 300; i <= 304; ++i) c.push_back(d.CellulesTexte[i]);
    for (int i = PremiereCellulePolaire; i <= DerniereCellulePolaire; ++i)
      c.push_back(d.CellulesTexte[i]);
    return c;
  }
  // The longitude as the solution's page writes it on its G line: cell 3904's first 11
  // characters.
  QString LongitudeDeLaLigneG() const {
    return QString::fromStdString(d.CellulesTexte[3904]).left(11);
  }

  QPointer<ExoPolaire> w;
};

bool Contient(const std::vector<QString>& textes, const QString& t) {
  return std::find(textes.begin(), textes.end(), t) != textes.end();
}

std::vector<BoutonAttendu> BoutonsExo(const ExoPolaire& w, bool solution) {
  return {{w.Imprimer, "&Imprimer", RectTwips(240, 7960, 1815, 255),
           solution ? "Imprimer la solution du problème" : "Imprimer l'énoncé du problème"},
          {w.PageHaut, "Pg &Up", RectTwips(2640, 7960, 1815, 255),
           "PgUp pour aller vers le haut de la page"},
          {w.BoutonMode, solution ? "&Énoncé" : "&Solution", RectTwips(5040, 7960, 1815, 255),
           solution ? "Afficher l'énoncé du problème" : "Afficher la solution du problème"},
          {w.PageBas, "Pg &Down", RectTwips(7440, 7960, 1815, 255),
           "PgDown pour aller vers le bas de la page"},
          {w.Retour, "&Retour", RectTwips(9840, 7960, 1815, 255), "Retour à l'écran principal"}};
}

TEST_F(FenetresPolaire, ExerciceAuChargement) {
  Saisit(Aube, AstreExercice::Polaire);
  const float hi = d.HauteurInstrumentaleExercice;
  d.CellulesTexte[50] = "gardée";
  w = Ouvre<ExoPolaire>(d, QStringLiteral("ExoPolaire"));
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(d.HauteurInstrumentaleInitiale, hi);
  EXPECT_EQ(d.CellulesTexte[50], "gardée") << "no cell emptied at load";
  EXPECT_EQ(d.ContexteAideCourant, 47);
  EXPECT_EQ(w->objectName(), "ExoPolaire");
  EXPECT_EQ(w->windowTitle(),
            " Azimut de l'Étoile Polaire et latitude par l'observation de l'Étoile Polaire");
  EXPECT_EQ(plateforme::ContexteAideDe(w), 47);
  EXPECT_EQ(w->pos(), QPoint(plateforme::Pixels(45), plateforme::Pixels(285)));
  EXPECT_EQ(w->size(), QSize(plateforme::Pixels(11910), plateforme::Pixels(8265)));
  EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "a fixed border";
  EXPECT_EQ(w->BoutonVue, nullptr);
  const std::vector<BoutonAttendu> boutons = BoutonsExo(*w, false);
  VerifieBoutons(boutons);
  VerifieBulles(boutons, true);
  const char* noms[] = {"Command2", "Command3", "Command5", "Command6", "Command1"};
  for (size_t i = 0; i < boutons.size(); ++i) {
    EXPECT_EQ(boutons[i].bouton->objectName(), noms[i]);
    if (i + 1 < boutons.size()) {
      EXPECT_EQ(boutons[i].bouton->nextInFocusChain(), boutons[i + 1].bouton) << noms[i];
    }
  }
  // The statement: the data written, the results' placeholders.
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(d.CellulesTexte[3914], "05 h");
  EXPECT_EQ(d.CellulesTexte[303], "    °        '");
  EXPECT_EQ(d.HauteurInstrumentaleExercice, hi);
  EXPECT_EQ(w->Picture1->Image().pixelColor(1, 1), QColor(Qt::white));
  EXPECT_GT(essai_exercice::Encre(w->Picture1->Image()), 0.01);
}

// The switch keeps the offset and gives the same solution each time; the print is one page in
// the mode shown (the longitude on its G line in the solution only) and the window stays as it
// was.
TEST_F(FenetresPolaire, BasculementEtImpression) {
  OuvreAube();
  const std::vector<std::string> enonce = Cellules();
  std::vector<int> suite;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(w->Imprimer, Qt::Key_PageDown);
    suite.push_back(w->DecalagePage());
  }
  w->PageHaut->click();
  suite.push_back(w->DecalagePage());
  EXPECT_EQ(suite, (std::vector<int>{-4100, -8200, -8200, -4100}));

  w->BoutonMode->click();
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->DecalagePage(), -4100);
  VerifieBoutons(BoutonsExo(*w, true));
  VerifieBulles(BoutonsExo(*w, true), true);
  const std::vector<std::string> solution = Cellules();
  EXPECT_EQ(d.CellulesTexte[303].substr(0, 5), "45° ");
  EXPECT_NE(solution, enonce);
  w->BoutonMode->click();
  EXPECT_EQ(Cellules(), enonce);
  EXPECT_EQ(w->DecalagePage(), -4100);
  w->Imprimer->click();
  w->BoutonMode->click();
  EXPECT_EQ(Cellules(), solution) << "the same solution every time";
  w->Imprimer->click();

  ASSERT_EQ(imprimante->travaux.size(), 2u);
  for (const auto& t : imprimante->travaux) EXPECT_EQ(t.feuilles.size(), 1u);
  const std::vector<QString> textesEnonce = imprimante->travaux[0].Textes();
  const std::vector<QString> textesSolution = imprimante->travaux[1].Textes();
  EXPECT_TRUE(Contient(textesEnonce, TitrePolaire));
  for (int c = 300; c <= 304; ++c)
    EXPECT_TRUE(Contient(textesSolution, QString::fromStdString(d.CellulesTexte[c]))) << c;
  EXPECT_TRUE(Contient(textesSolution, LongitudeDeLaLigneG()));
  EXPECT_FALSE(Contient(textesEnonce, LongitudeDeLaLigneG()));
  EXPECT_FALSE(w.isNull());
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->DecalagePage(), -4100);
}

// A print abandoned from the solution, at the overflow question or by a printer failure: the
// window stays open and, the dialog closed, shows the statement from the top with "&Solution".
TEST_F(FenetresPolaire, ApresUneImpressionAbandonnee) {
  OuvreAube();
  const std::vector<std::string> enonce = Cellules();
  for (const Abandon abandon : {Abandon::Debordement, Abandon::Panne}) {
    SCOPED_TRACE(abandon == Abandon::Debordement ? "overflow" : "printer failure");
    w->BoutonMode->click();
    w->PageBas->click();
    w->PageBas->click();
    {
      ScenarioVerifie scenario;
      ImprimeEtAbandonne(*w, abandon, scenario);
      EXPECT_EQ(TitresBoites(scenario).size(), 1u);
      EXPECT_EQ(FenetresOuvertes(scenario).size(), 1u);
    }
    EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
    QApplication::processEvents();
    ASSERT_FALSE(w.isNull()) << "open whatever the print's outcome";
    EXPECT_EQ(d.ModeSolution, FAUX);
    EXPECT_EQ(w->DecalagePage(), 0);
    VerifieBoutons(BoutonsExo(*w, false));
    VerifieBulles(BoutonsExo(*w, false), true);
    EXPECT_EQ(Cellules(), enonce);
  }
  EXPECT_TRUE(imprimante->travaux.empty());
}

// The sights the window turns away: the first failing test alone speaks, the window closes,
// nothing is written and nothing printed.
TEST_F(FenetresPolaire, ViseesRefusees) {
  Saisie tropBas = Aube;
  tropBas.latitude = 3;
  const CasRefus cas[] = {
      {"a negative altitude", Aube, -0.5f, MessageAstreSousHorizon()},
      {"the pole star 3° high", tropBas, -100, MessageHauteurInsuffisante()},
      {"more than 100' off", Aube, 48.0f, MessagePointInvraisemblable()},
  };
  VerifieRefus<ExoPolaire>(QStringLiteral("ExoPolaire"), AstreExercice::Polaire,
                           "Exercice de la Polaire", cas);
}

// Another star as record 11 (Alpheratz): the entry window does not open; the solution's box is
// shown instead, before any random altitude is drawn or the exercise record written. With the
// pole star back, it opens.
TEST_F(FenetresPolaire, EntreeRefuseUneAutreEtoileEnOnzieme) {
  Saisit(Aube, AstreExercice::Polaire);
  const auto etoiles = plateforme::CheminInstalle(CheminFichierEtoiles);
  std::vector<EnregistrementEtoile> fichier(10, EtoileFaite("Bet ", "Baleine", 10.0, -18.0));
  fichier.push_back(EtoileFaite("Alp ", "Andromède", 2.1, 29.1));
  std::filesystem::remove(etoiles);
  EcritFichierEtoiles(Programme(), fichier);
  const std::filesystem::path pratique = *plateforme::CheminModifiable(CheminFichierExercice);
  std::filesystem::remove(pratique);

  int tirages = 0;
  plateforme::FixeHasard([&] {
    ++tirages;
    return 0.5;
  });
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    const auto entree = FabriqueDe(QStringLiteral("EntreePolaire"))(d, nullptr);
    EXPECT_EQ(entree, nullptr);
    const auto boites = Boites(scenario);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].titre, QString::fromStdString(MessageEtoilePolaireIntrouvable().titre));
    EXPECT_EQ(boites[0].texte, TexteAffiche(MessageEtoilePolaireIntrouvable().texte));
    EXPECT_EQ(boites[0].contexteAide, MessageEtoilePolaireIntrouvable().contexteAide);
  }
  EXPECT_EQ(tirages, 0) << "no random altitude drawn";
  EXPECT_FALSE(std::filesystem::exists(pratique)) << "no record written";

  essai_meridienne_polaire::CopieInstalle(CheminFichierEtoiles);
  const auto entree = FabriqueDe(QStringLiteral("EntreePolaire"))(d, nullptr);
  EXPECT_NE(entree, nullptr);
  EXPECT_GT(tirages, 0);
  plateforme::FixeHasard(nullptr);
}

// A star file missing, short, or with another star as record 11: one box naming "Etoiles.dat",
// the window closes, no cell written. The same when the file goes between the statement and the
// solution.
TEST_F(FenetresPolaire, FichierDesEtoilesSansLaPolaire) {
  Saisit(Aube, AstreExercice::Polaire);
  const auto etoiles = plateforme::CheminInstalle(CheminFichierEtoiles);
  std::vector<EnregistrementEtoile> dix(10, EtoileFaite("Bet ", "Baleine", 10.0, -18.0));
  std::vector<EnregistrementEtoile> autre = dix;
  autre.push_back(EtoileFaite("Alp ", "Baleine", 45.57, -16.7));
  struct Cas {
    const char* quoi;
    std::vector<EnregistrementEtoile> etoiles;
    bool fichier;
  };
  const Cas cas[] = {{"no star file", {}, false},
                     {"ten records", dix, true},
                     {"another star as record 11", autre, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    std::filesystem::remove(etoiles);
    if (c.fichier) EcritFichierEtoiles(Programme(), c.etoiles);
    for (int i = 300; i <= 304; ++i) d.CellulesTexte[i] = "avant";
    for (int i = PremiereCellulePolaire; i <= DerniereCellulePolaire; ++i)
      d.CellulesTexte[i] = "avant";
    const std::vector<std::string> avant = Cellules();
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w = Ouvre<ExoPolaire>(d, QStringLiteral("ExoPolaire"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    const auto boites = Boites(scenario);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].texte, TexteAffiche(MessageEtoilePolaireIntrouvable().texte));
    EXPECT_TRUE(boites[0].texte.contains("Etoiles.dat"));
    EXPECT_EQ(boites[0].icone, plateforme::Icone::Exclamation);
    EXPECT_EQ(Cellules(), avant);
  }

  // The file taken away while the statement is shown: the solution is refused the same way.
  essai_meridienne_polaire::CopieInstalle(CheminFichierEtoiles);
  OuvreAube();
  std::filesystem::remove(etoiles);
  const std::vector<std::string> enonce = Cellules();
  ScenarioVerifie scenario;
  scenario.RepondOK();
  w->BoutonMode->click();
  EXPECT_EQ(TitresBoites(scenario), std::vector<QString>{"FICHIER DES ÉTOILES INCOMPLET"});
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
  EXPECT_EQ(Cellules(), enonce);
}

TEST_F(FenetresPolaire, CanevasVierge) {
  // What an exercise left: the solution mode and a longitude.
  d.ModeSolution = VRAI;
  d.LongitudeEstimee = 4.5f;
  QPointer<FenetreFeuille> c = Ouvre<FenetreFeuille>(d, QStringLiteral("CanevasPolaire"));
  ASSERT_FALSE(c.isNull());
  EXPECT_NE(dynamic_cast<CanevasPolaire*>(c.data()), nullptr);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(c->windowTitle(),
            " Canevas pour le calcul de l'azimut de l'Étoile Polaire et latitude par "
            "l'observation de l'Étoile Polaire");
  EXPECT_EQ(plateforme::ContexteAideDe(c), 48);
  EXPECT_FALSE(c->testAttribute(Qt::WA_Moved)) << "centred on its owner";
  EXPECT_EQ(c->size(), QSize(plateforme::Pixels(11910), plateforme::Pixels(8265)));
  EXPECT_EQ(c->minimumSize(), c->maximumSize()) << "a fixed border";
  EXPECT_EQ(c->Imprimer->palette().color(QPalette::Button), CouleurInterface(d, CouleurFond));
  const std::vector<BoutonAttendu> boutons = {
      {c->Imprimer, "&Imprimer", RectTwips(600, 7960, 1815, 255), "Imprimer le canevas"},
      {c->PageHaut, "Pg &Up", RectTwips(3480, 7960, 1815, 255), "Aller vers le haut de la page"},
      {c->PageBas, "Pg &Down", RectTwips(6480, 7960, 1815, 255), "Aller vers le bas de la page"},
      {c->Retour, "&Retour", RectTwips(9480, 7960, 1815, 255), "Retour à l'écran principal"}};
  VerifieBoutons(boutons);
  VerifieBulles(boutons, true);
  const char* noms[] = {"Command2", "Command3", "Command6", "Command1"};
  for (size_t i = 0; i < boutons.size(); ++i) EXPECT_EQ(boutons[i].bouton->objectName(), noms[i]);
  EXPECT_EQ(d.CellulesTexte[4002], "Alpha Ursae Minoris\u00A0; Étoile Polaire");

  // Printed, the window open where it was; the page carries no longitude on its G lines, also
  // when the mode is the solution's again before the print.
  c->PageBas->click();
  d.ModeSolution = VRAI;
  c->Imprimer->click();
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  EXPECT_FALSE(Contient(imprimante->travaux[0].Textes(), LongitudeDeLaLigneG()));
  EXPECT_TRUE(Contient(imprimante->travaux[0].Textes(), "- G si Ouest\u00A0:"));
  EXPECT_EQ(c->DecalagePage(), -4100);
  // An abandoned print: open, and the dialog closed, the page from its top, ModeSolution False.
  for (const Abandon abandon : {Abandon::Debordement, Abandon::Panne}) {
    SCOPED_TRACE(abandon == Abandon::Debordement ? "overflow" : "printer failure");
    c->PageBas->click();
    d.ModeSolution = VRAI;
    {
      ScenarioVerifie scenario;
      ImprimeEtAbandonne(*c, abandon, scenario);
    }
    EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
    QApplication::processEvents();
    ASSERT_FALSE(c.isNull());
    EXPECT_EQ(c->DecalagePage(), 0);
    EXPECT_EQ(d.ModeSolution, FAUX);
  }
  QTest::keyClick(c->PageHaut, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return c.isNull(); }));
}

}  // namespace

TEST_F(FenetresPolaire, PagesSansTexteChevauche) {
  d.ImprimanteConfiguree = VRAI;
  OuvreAube();
  essai_exercice::VerifieSansChevauchement(d, *w);
}
