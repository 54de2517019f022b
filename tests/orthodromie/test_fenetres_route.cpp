// The great-circle windows: the exercise Orthodromie (load, the two refusals, the pages and their
// scroll, the modes, the special case of Table 1, the print run, its frames on A4 and a run
// abandoned on either page) and the blank worksheet CanevasOrthodromie (activation, pages,
// scroll, print).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "orthodromie/fenetres/canevas_orthodromie.h"
#include "orthodromie/fenetres/orthodromie.h"
#include "orthodromie/feuilles_route.h"
#include "orthodromie/route.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "plateforme/twips.h"
#include "principal/fenetres/controle_imprimante.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/droites/chevauchements_exercice.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/marges_etroites.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/droites/exercice_essai.h"
#include "tests/principal/outils_fenetres.h"

using essai_exercice::Ouvre;
using plateforme::RectTwips;

namespace {

// Degrees and minutes as the coordinate dialogs store them; negative: S or E.
float Dm(int degres, int minutes, int signe = 1) {
  return static_cast<float>((degres + minutes / 60.0) * signe);
}

// The page button names the sheet it shows next.
const QString DistanceEtCap = QStringLiteral("Distance et &cap");
const QString BulleDistanceEtCap =
    QStringLiteral("Cliquez ici pour afficher le canevas pour le calcul de la distance et du cap");
const QString Preliminaires = QString::fromUtf8(LegendeVersCalculsPreliminaires);

class FenetresRoute : public essai_exercice::FenetresExerciceEssai {
 protected:
  void TearDown() override {
    FenetresExerciceEssai::TearDown();
    if (w) delete w.data();
    if (c) delete c.data();
  }

  // The route as the entry window hands it over: the record written, SaisieValidee.
  void Route(float l1, float g1, float l2, float g2) {
    d.LatitudeEstimee = l1;
    d.LongitudeEstimee = g1;
    d.LatitudeArrivee = l2;
    d.LongitudeArrivee = g2;
    ASSERT_FALSE(EcritEnregistrementExercice(d).has_value());
    d.SaisieValidee = VRAI;
  }
  void OuvreRoute(float l1, float g1, float l2, float g2) {
    Route(l1, g1, l2, g2);
    w = Ouvre<Orthodromie>(d, QStringLiteral("Orthodromie"));
    ASSERT_FALSE(w.isNull());
  }
  // 45° N 10° W to 40° N 60° W.
  void OuvreExemple() { OuvreRoute(45, 10, 40, 60); }
  void OuvreCanevas() {
    c = Ouvre<CanevasOrthodromie>(d, QStringLiteral("CanevasOrthodromie"));
    ASSERT_FALSE(c.isNull());
  }

  void RemplitCellules(const std::string& t) {
    for (int i = 0; i <= 6510; ++i) d.CellulesTexte[i] = t;
  }

  QPointer<Orthodromie> w;
  QPointer<CanevasOrthodromie> c;
};

// The offsets that `n` presses of a button or a key leave, then `n` presses the other way.
std::vector<int> Suite(FenetreFeuille& f, QPushButton* bas, QPushButton* haut, int n,
                       QPushButton* touches = nullptr) {
  std::vector<int> s;
  for (int i = 0; i < n; ++i) {
    if (touches)
      QTest::keyClick(touches, Qt::Key_PageDown);
    else
      bas->click();
    s.push_back(f.DecalagePage());
  }
  for (int i = 0; i < n; ++i) {
    if (touches)
      QTest::keyClick(touches, Qt::Key_PageUp);
    else
      haut->click();
    s.push_back(f.DecalagePage());
  }
  return s;
}

// The lowest row of the picture box with ink, in twips.
double BasEncre(const QImage& image) {
  for (int y = image.height() - 1; y >= 0; --y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) return y * 15.0;
  return -1;
}

const plateforme::Trace* TexteDe(const plateforme::Feuille& f, const QString& texte) {
  for (const plateforme::Trace& t : f)
    if (t.genre == plateforme::Trace::Genre::Texte && t.texte == texte) return &t;
  return nullptr;
}

int Compte(const std::vector<QString>& textes, const QString& t) {
  return static_cast<int>(std::count(textes.begin(), textes.end(), t));
}

}  // namespace

TEST_F(FenetresRoute, Chargement) {
  Route(45, 10, 40, 60);
  // The record is read at load: the variables come from the file.
  d.LatitudeEstimee = 3;
  d.LongitudeArrivee = 7;
  d.QuadrantAzimut = 2;
  w = Ouvre<Orthodromie>(d, QStringLiteral("Orthodromie"));
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(d.LatitudeEstimee, 45.0f);
  EXPECT_EQ(d.LongitudeArrivee, 60.0f);
  EXPECT_EQ(d.ContexteAideCourant, 51);

  EXPECT_EQ(w->objectName(), "Orthodromie");
  EXPECT_EQ(w->windowTitle(), " Calcul de route orthodromique");
  EXPECT_EQ(plateforme::ContexteAideDe(w), 51);
  EXPECT_EQ(w->size(), QSize(plateforme::Pixels(11910), plateforme::Pixels(8265)));
  EXPECT_EQ(w->Picture1->geometry(), RectTwips(0, 0, 11895, 7915));
  EXPECT_FALSE(w->Picture1->isEnabled());
  ASSERT_NO_FATAL_FAILURE(essai_exercice::VerifieSixBoutons(*w, DistanceEtCap));
  // The statement of page 1, from the top, the difference of longitude in radians for it.
  EXPECT_EQ(w->Vue(), 1);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_DOUBLE_EQ(d.AngleHoraireLocal, 50 * 3.14159265358979 / 180);
  EXPECT_EQ(d.QuadrantAzimut, 5);
  EXPECT_EQ(d.CellulesTexte[3], "  45° 00' N");
  EXPECT_EQ(d.CellulesTexte[6], "  60° 00' W");
  EXPECT_EQ(d.CellulesTexte[207], "    °     '");
  EXPECT_EQ(d.CellulesTexte[9], "");
  EXPECT_EQ(w->Picture1->Image().pixelColor(1, 1), QColor(Qt::white));
  EXPECT_GT(essai_exercice::Encre(w->Picture1->Image()), 0.01);
  EXPECT_TRUE(w->Imprimer->isEnabled());
  EXPECT_EQ(w->Imprimer->toolTip(), "Imprimer l'énoncé du problème");
  EXPECT_EQ(w->BoutonVue->toolTip(), BulleDistanceEtCap);
}

// The routes the tables cannot work: the box (OK and Help, the exclamation icon), then the
// window closes; nothing is written, nothing printed, the cells left as they were.
TEST_F(FenetresRoute, RoutesRefusees) {
  struct Cas {
    const char* nom;
    float l1, g1, l2, g2;
    RefusRoute refus;
    int contexte;
  };
  const Cas cas[] = {
      {"G1 = G2", 45, 10, 40, 10, RefusRoute::MemeMeridien, 50},
      {"180° W et 180° E", 10, 180, 20, -180, RefusRoute::MemeMeridien, 50},
      {"0°, 0° à 0°, 100° W", 0, 0, 0, 100, RefusRoute::PlusDe90Degres, 27},
      {"antipodes", 30, 10, -30, -170, RefusRoute::PlusDe90Degres, 27},
      {"antipodes, x sous -1", Dm(56, 49), 10, Dm(56, 49, -1), -170,
       RefusRoute::PlusDe90Degres, 27},
      {"he négative des tables", 53, 10, 26, Dm(140, 20), RefusRoute::PlusDe90Degres, 27},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Route(k.l1, k.g1, k.l2, k.g2);
    RemplitCellules("x");
    const std::string record = ContenuFichier(*CheminEnregistrementExercice());
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w = Ouvre<Orthodromie>(d, QStringLiteral("Orthodromie"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    const auto boites = Boites(scenario);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].titre, "CALCUL IMPOSSIBLE AVEC LES TABLES DE DIEUMEGARD");
    EXPECT_EQ(boites[0].texte, TexteAffiche(MessageCalculImpossible(k.refus).texte));
    EXPECT_EQ(boites[0].icone, plateforme::Icone::Exclamation);
    EXPECT_EQ(boites[0].boutons, plateforme::Boutons::OK);
    EXPECT_TRUE(boites[0].boutonAide);
    EXPECT_EQ(boites[0].contexteAide, k.contexte);
    EXPECT_TRUE(FenetresOuvertes(scenario).empty());
    EXPECT_EQ(ContenuFichier(*CheminEnregistrementExercice()), record);
    EXPECT_EQ(d.CellulesTexte[3], "x") << "no statement";
    EXPECT_TRUE(imprimante->travaux.empty());
  }
}

// Longitudes one minute apart, or half a degree: the statement, without a box.
TEST_F(FenetresRoute, UneMinuteDEcartAcceptee) {
  const struct {
    float g1, g2;
  } cas[] = {{Dm(128, 0), Dm(128, 1)}, {10, Dm(10, 30)}, {0, Dm(0, 1, -1)},
             {Dm(179, 59), -180},      {Dm(180, 59), Dm(180, 58)}};
  for (const auto& k : cas) {
    SCOPED_TRACE(testing::Message() << k.g1 << " " << k.g2);
    ScenarioVerifie scenario;
    OuvreRoute(20, k.g1, 21, k.g2);
    EXPECT_EQ(w->Vue(), 1);
    EXPECT_FALSE(d.CellulesTexte[6].empty());
    delete w.data();
  }
}

// The buttons move 22 lines, the keys 20, from whichever button has the focus, down to -7380 on
// page 1 and -13530 on page 2; the page button shows the other page from its top, the mode
// button keeps the page and the offset.
TEST_F(FenetresRoute, PagesEtDefilement) {
  OuvreExemple();
  EXPECT_EQ(Suite(*w, w->PageBas, w->PageHaut, 3),
            (std::vector<int>{-4510, -7380, -7380, -2870, 0, 0}));
  for (QPushButton* b :
       {w->Imprimer, w->PageHaut, w->BoutonVue, w->BoutonMode, w->PageBas, w->Retour})
    EXPECT_EQ(Suite(*w, nullptr, nullptr, 3, b),
              (std::vector<int>{-4100, -7380, -7380, -3280, 0, 0}))
        << b->objectName().toStdString();
  // At the lowest offset the box of row 40 ends 2683 twips down the picture.
  w->PageBas->click();
  w->PageBas->click();
  EXPECT_NEAR(BasEncre(w->Picture1->Image()), 2683, 30);

  w->BoutonVue->click();
  EXPECT_EQ(w->Vue(), 2);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(w->BoutonVue->text(), Preliminaires);
  EXPECT_EQ(w->BoutonVue->toolTip(), BulleVersCalculsPreliminaires);
  EXPECT_EQ(Suite(*w, w->PageBas, w->PageHaut, 4),
            (std::vector<int>{-4510, -9020, -13530, -13530, -9020, -4510, 0, 0}));
  EXPECT_EQ(Suite(*w, nullptr, nullptr, 4, w->BoutonMode),
            (std::vector<int>{-4100, -8200, -12300, -13530, -9430, -5330, -1230, 0}));
  for (int i = 0; i < 3; ++i) w->PageBas->click();
  EXPECT_NEAR(BasEncre(w->Picture1->Image()), 3093, 30);

  // The solution at -13530 on page 2: the same page and offset.
  w->BoutonMode->click();
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->Vue(), 2);
  EXPECT_EQ(w->DecalagePage(), -13530);
  EXPECT_EQ(w->BoutonMode->text(), "&Énoncé");
  EXPECT_EQ(w->BoutonVue->toolTip(), BulleVersCalculsPreliminaires);
  EXPECT_EQ(w->BoutonMode->toolTip(), "Afficher l'énoncé du problème");
  EXPECT_EQ(w->Imprimer->toolTip(), "Imprimer la solution du problème");
  // Back to page 1, from its top, in the solution.
  w->BoutonVue->click();
  EXPECT_EQ(w->Vue(), 1);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->BoutonVue->text(), DistanceEtCap);
  EXPECT_EQ(w->BoutonVue->toolTip(), BulleDistanceEtCap);

  d.BullesAideActives = FAUX;
  w->BoutonMode->click();
  for (QPushButton* b :
       {w->Imprimer, w->PageHaut, w->BoutonVue, w->BoutonMode, w->PageBas, w->Retour})
    EXPECT_EQ(b->toolTip(), "") << b->objectName().toStdString();
}

TEST_F(FenetresRoute, EchapSurChaqueBoutonFerme) {
  for (const char* nom : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}) {
    OuvreExemple();
    QTest::keyClick(w->findChild<QPushButton*>(nom), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull() || !w->isVisible(); })) << nom;
    if (w) delete w.data();
  }
}

// The solution of the worked example, and the statement again as it was; the difference of
// longitude stays in degrees for page 1 once the route is worked.
TEST_F(FenetresRoute, SolutionEtEnonce) {
  OuvreExemple();
  const std::vector<std::string> enonce = Cellules(1, 400);
  w->BoutonMode->click();
  EXPECT_EQ(d.CellulesTexte[207], "53° 23'");
  EXPECT_EQ(d.CellulesTexte[213], "2197 milles");
  EXPECT_EQ(d.CellulesTexte[304], "280,5°");
  EXPECT_EQ(d.QuadrantAzimut, 2);
  EXPECT_EQ(d.CasParticulierDieumegard, FAUX);
  const QImage solution = w->Picture1->Image();
  w->BoutonMode->click();
  EXPECT_EQ(w->BoutonMode->text(), "&Solution");
  EXPECT_EQ(Cellules(1, 400), enonce);
  EXPECT_DOUBLE_EQ(d.AngleHoraireLocal, 50);
  EXPECT_NE(w->Picture1->Image(), solution);
}

// The special case of Table 1 (G2 - G1 of 120°): its box in solution mode only, each time; the
// "- " before the Table 1 value on the printed page 2 of the solution only; the next activation
// clears the flag.
TEST_F(FenetresRoute, CasParticulierDeLaTable1) {
  OuvreRoute(60, 10, 60, 130);
  {
    ScenarioVerifie scenario;
    scenario.RepondOK().RepondOK();
    w->BoutonMode->click();
    w->BoutonMode->click();
    w->BoutonMode->click();
    const auto boites = Boites(scenario);
    ASSERT_EQ(boites.size(), 2u);
    for (const auto& b : boites) {
      EXPECT_EQ(b.titre, "CAS PARTICULIER D'UTILISATION DES TABLES DE DIEUMEGARD");
      EXPECT_EQ(b.icone, plateforme::Icone::Information);
      EXPECT_TRUE(b.boutonAide);
      EXPECT_EQ(b.contexteAide, 49);
    }
  }
  EXPECT_EQ(d.CasParticulierDieumegard, VRAI);
  EXPECT_EQ(d.CellulesTexte[207], "38° 40'");
  EXPECT_EQ(d.CellulesTexte[304], "326,5°");
  w->Imprimer->click();
  w->BoutonMode->click();
  w->Imprimer->click();
  ASSERT_EQ(imprimante->travaux.size(), 4u);
  EXPECT_EQ(Compte(imprimante->travaux[1].Textes(), "- "), 1) << "solution";
  EXPECT_EQ(Compte(imprimante->travaux[3].Textes(), "- "), 0) << "statement";
  w->Activation();
  EXPECT_EQ(d.CasParticulierDieumegard, FAUX);
  EXPECT_EQ(d.ModeSolution, FAUX);
}

// The print run: page 1, then page 2, each a job, both one document named after the exercise,
// in the mode shown whatever the page; the screen left as it was, the window open.
TEST_F(FenetresRoute, ImpressionDesDeuxPages) {
  OuvreExemple();
  w->Imprimer->click();
  w->BoutonVue->click();
  w->BoutonMode->click();
  w->PageBas->click();
  const QImage ecran = w->Picture1->Image();
  w->Imprimer->click();
  ASSERT_EQ(imprimante->travaux.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const auto& t = imprimante->travaux[i];
    EXPECT_EQ(t.orientation, 1) << i;
    EXPECT_EQ(t.feuilles.size(), 1u) << i;
    EXPECT_EQ(t.document, "Calcul de route orthodromique") << i;
    EXPECT_EQ(t.Textes().front(), i % 2 ? TitreDistanceEtCap : TitreCalculsPreliminaires);
  }
  // The statement, then the solution.
  EXPECT_EQ(Compte(imprimante->travaux[1].Textes(), "    °     '"), 3) << "he twice, D";
  EXPECT_EQ(Compte(imprimante->travaux[3].Textes(), "53° 23'"), 2);
  EXPECT_EQ(Compte(imprimante->travaux[3].Textes(), "2197 milles"), 1);
  EXPECT_EQ(Compte(imprimante->travaux[3].Textes(), "280,5°"), 1);
  EXPECT_EQ(Compte(imprimante->travaux[2].Textes(), "  50° 00'"), 3) << "G2 - G1 twice, P";
  EXPECT_EQ(w->Vue(), 2);
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->DecalagePage(), -4510);
  EXPECT_EQ(w->Picture1->Image(), ecran);
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  EXPECT_FALSE(w.isNull());
}

// The frames on A4 (11907 x 17010 twips), margins 0 and 567: the scale and the origin read from
// the printed sheet (the first label at design x 0, the right edge of the boxes at 10378, or
// 11000 for the blank page 2's title rule), the fonts and the pen.
TEST_F(FenetresRoute, CadresSurA4) {
  struct Cas {
    bool canevas;
    int page;
    float marge;
    double echelle, ox, oy;
    double texte, titre;
  };
  const Cas cas[] = {
      {false, 1, 0, 1.125, 115.875, 2844.5625, 9, 11},
      {false, 2, 0, 1, 764.5, 193.5, 8, 10},
      {false, 1, 567, 1, 764.5, 3473.5, 8, 10},
      {false, 2, 567, 0.875, 1413.125, 1232.4375, 7, 9},
      {true, 1, 0, 1.125, 115.875, 2844.5625, 9, 11},
      {true, 2, 0, 1, 453.5, 193.5, 8, 10},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(testing::Message() << (k.canevas ? "canevas" : "exercice") << " page "
                                    << k.page << " margins " << k.marge);
    imprimante->travaux.clear();
    d.LargeurPage = 11907;
    d.HauteurPage = 17010;
    d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = k.marge;
    if (k.canevas) {
      OuvreCanevas();
      c->Imprimer->click();
    } else {
      OuvreExemple();
      w->BoutonMode->click();
      w->Imprimer->click();
    }
    ASSERT_EQ(imprimante->travaux.size(), 2u);
    const plateforme::Feuille& f = imprimante->travaux[static_cast<size_t>(k.page - 1)].feuilles.at(0);
    const plateforme::Trace* premier = TexteDe(f, "Latitude de départ (L1)\u00A0:");
    ASSERT_NE(premier, nullptr);
    EXPECT_DOUBLE_EQ(premier->x1, k.ox);
    EXPECT_DOUBLE_EQ(premier->y1, k.oy + k.echelle * (k.page == 1 ? 1640 : 1230));
    EXPECT_EQ(premier->police.taille, k.texte);
    double droite = 0;
    for (const plateforme::Trace& t : f)
      if (t.genre == plateforme::Trace::Genre::Boite) {
        droite = std::max(droite, t.x2);
        EXPECT_EQ(t.largeurTrait, 4);
      }
    EXPECT_DOUBLE_EQ(droite, k.ox + k.echelle * 10378);
    const plateforme::Trace* titre =
        TexteDe(f, k.page == 1 ? TitreCalculsPreliminaires : TitreDistanceEtCap);
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(titre->police.taille, k.titre);
    EXPECT_DOUBLE_EQ(titre->y1, k.oy);
    if (k.canevas && k.page == 2) {
      EXPECT_DOUBLE_EQ(titre->x1, k.ox + 2958) << "by its characters";
    }
    if (k.page == 2) {
      EXPECT_DOUBLE_EQ(d.EchelleImpression, k.echelle);
      EXPECT_DOUBLE_EQ(d.OrigineDessinX, k.ox);
      EXPECT_DOUBLE_EQ(d.OrigineDessinY, k.oy);
    }
    if (w) delete w.data();
    if (c) delete c.data();
  }
}

// "Annuler" at the overflow question of page 1: page 2 is not printed; when the margins dialog
// closes the window shows the statement of page 1 from its top, whatever it showed.
TEST_F(FenetresRoute, AnnulationPage1) {
  InstalleReglagesImpression();
  OuvreExemple();
  w->BoutonVue->click();
  w->BoutonMode->click();
  w->PageBas->click();
  imprimante->bordBas = 4000;  // page 1 runs onto a second sheet
  bool pendant = false;
  {
    ScenarioVerifie scenario;
    scenario.RepondAnnuler().Remplit([&](QWidget& marges) {
      pendant = true;
      FermeMargesEtroites(marges);
    });
    w->Imprimer->click();
    EXPECT_EQ(FenetresOuvertes(scenario), std::vector<QString>{"MiseEnPage"});
    EXPECT_EQ(TitresBoites(scenario).size(), 1u);
  }
  EXPECT_TRUE(pendant);
  EXPECT_TRUE(imprimante->travaux.empty());
  EXPECT_EQ(imprimante->annulations, 1);
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->Vue(), 1);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(w->BoutonMode->text(), "&Solution");
  EXPECT_EQ(w->BoutonVue->text(), DistanceEtCap);
  EXPECT_EQ(d.CellulesTexte[207], "    °     '");
}

// "Annuler" at page 2: page 1 is printed, and the window comes back the same way.
TEST_F(FenetresRoute, AnnulationPage2) {
  InstalleReglagesImpression();
  OuvreExemple();
  w->BoutonMode->click();
  imprimante->bordBas = 2000;  // page 1 fits, page 2 does not
  {
    ScenarioVerifie scenario;
    scenario.RepondAnnuler().Remplit(FermeMargesEtroites);
    w->Imprimer->click();
    EXPECT_EQ(FenetresOuvertes(scenario), std::vector<QString>{"MiseEnPage"});
  }
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  EXPECT_EQ(imprimante->travaux[0].Textes().front(), TitreCalculsPreliminaires);
  EXPECT_EQ(imprimante->annulations, 1);
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(w->Vue(), 1);
}

// Margins that leave no room (a scale of 0): the printer-error path once, and no page 2.
TEST_F(FenetresRoute, EchelleNulle) {
  OuvreExemple();
  essai_exercice::VerifieEchelleNulle(d, *w, *imprimante);
}

// The blank worksheet: its frame and buttons; every activation draws it blank on page 1 from
// its top, whatever an exercise left.
TEST_F(FenetresRoute, CanevasChargementEtActivation) {
  d.ModeSolution = VRAI;
  d.CasParticulierDieumegard = VRAI;
  d.PageAffichee = 2;
  d.QuadrantAzimut = 2;
  RemplitCellules("x");
  OuvreCanevas();
  EXPECT_EQ(c->objectName(), "CanevasOrthodromie");
  EXPECT_EQ(c->windowTitle(), " Canevas pour le calcul de route orthodromique");
  EXPECT_EQ(plateforme::ContexteAideDe(c), 52);
  EXPECT_EQ(c->size(), QSize(plateforme::Pixels(11910), plateforme::Pixels(8265)));
  EXPECT_EQ(c->Picture1->geometry(), RectTwips(0, 0, 11895, 7915));
  EXPECT_EQ(c->BoutonMode, nullptr);
  const struct {
    QPushButton* bouton;
    const char* nom;
    QString legende, bulle;
    double x;
  } boutons[] = {
      {c->Imprimer, "Command2", "&Imprimer", "Imprimer le canevas", 600},
      {c->PageHaut, "Command3", "Pg &Up", "Aller vers le haut de la page", 2880},
      {c->BoutonVue, "Command4", DistanceEtCap,
       "Afficher le canevas pour le calcul de la distance et du cap", 5160},
      {c->PageBas, "Command6", "Pg &Down", "Aller vers le bas de la page", 7440},
      {c->Retour, "Command1", "&Retour", "Retour à l'écran principal", 9720}};
  for (size_t i = 0; i < std::size(boutons); ++i) {
    const auto& b = boutons[i];
    ASSERT_NE(b.bouton, nullptr) << b.nom;
    EXPECT_EQ(b.bouton->objectName(), b.nom);
    EXPECT_EQ(b.bouton->text(), b.legende);
    EXPECT_EQ(b.bouton->toolTip(), b.bulle);
    EXPECT_EQ(b.bouton->geometry(), RectTwips(b.x, 7960, 1575, 255)) << b.nom;
    if (i + 1 < std::size(boutons)) {
      EXPECT_EQ(b.bouton->nextInFocusChain(), boutons[i + 1].bouton) << b.nom;
    }
  }
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(d.CasParticulierDieumegard, FAUX);
  EXPECT_EQ(d.PageAffichee, 1);
  EXPECT_EQ(c->PageCourante(), 0);
  EXPECT_EQ(c->DecalagePage(), 0);
  EXPECT_EQ(d.QuadrantAzimut, 5);
  EXPECT_EQ(d.CellulesTexte[3], "      °     '");
  EXPECT_EQ(d.CellulesTexte[207], "    °     '");
  EXPECT_EQ(d.CellulesTexte[9], "");
  EXPECT_EQ(d.CellulesTexte[401], "x");
  EXPECT_GT(essai_exercice::Encre(c->Picture1->Image()), 0.01);

  // Page 2 scrolled, then an activation (a dialog of the print closing): page 1 from the top.
  c->BoutonVue->click();
  c->PageBas->click();
  d.ModeSolution = VRAI;
  c->Activation();
  EXPECT_EQ(c->PageCourante(), 0);
  EXPECT_EQ(d.PageAffichee, 1);
  EXPECT_EQ(c->DecalagePage(), 0);
  EXPECT_EQ(c->BoutonVue->text(), DistanceEtCap);
  EXPECT_EQ(d.ModeSolution, FAUX);

  d.BullesAideActives = FAUX;
  c->Activation();
  for (const auto& b : boutons) EXPECT_EQ(b.bouton->toolTip(), "") << b.nom;
}

// Pages and scroll of the blank worksheet: 22 lines for the buttons and the keys alike, down to
// -4510 on page 1 and -9020 on page 2; the page button shows the other page from its top.
TEST_F(FenetresRoute, CanevasPagesEtDefilement) {
  OuvreCanevas();
  EXPECT_EQ(Suite(*c, c->PageBas, c->PageHaut, 2), (std::vector<int>{-4510, -4510, 0, 0}));
  for (QPushButton* b : {c->Imprimer, c->PageHaut, c->BoutonVue, c->PageBas, c->Retour})
    EXPECT_EQ(Suite(*c, nullptr, nullptr, 2, b), (std::vector<int>{-4510, -4510, 0, 0}))
        << b->objectName().toStdString();
  c->PageBas->click();
  c->BoutonVue->click();
  EXPECT_EQ(c->PageCourante(), 1);
  EXPECT_EQ(d.PageAffichee, 2);
  EXPECT_EQ(c->DecalagePage(), 0);
  EXPECT_EQ(c->BoutonVue->text(), Preliminaires);
  EXPECT_EQ(c->BoutonVue->toolTip(), "Afficher le canevas pour les calculs préliminaires");
  EXPECT_EQ(Suite(*c, c->PageBas, c->PageHaut, 3),
            (std::vector<int>{-4510, -9020, -9020, -4510, 0, 0}));
  EXPECT_EQ(Suite(*c, nullptr, nullptr, 3, c->PageBas),
            (std::vector<int>{-4510, -9020, -9020, -4510, 0, 0}));
  c->PageBas->click();
  c->BoutonVue->click();
  EXPECT_EQ(c->PageCourante(), 0);
  EXPECT_EQ(d.PageAffichee, 1);
  EXPECT_EQ(c->DecalagePage(), 0);
  EXPECT_EQ(c->BoutonVue->text(), DistanceEtCap);
  QTest::keyClick(c->BoutonVue, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return c.isNull() || !c->isVisible(); }));
}

// The blank pages printed: page 1, then page 2 on 11000 twips, the course's four rule lines
// filled; a run abandoned on page 1 prints no page 2 and comes back to page 1 from its top.
TEST_F(FenetresRoute, CanevasImpression) {
  InstalleReglagesImpression();
  OuvreCanevas();
  c->BoutonVue->click();
  c->Imprimer->click();
  ASSERT_EQ(imprimante->travaux.size(), 2u);
  EXPECT_EQ(imprimante->travaux[0].document, "Canevas de route orthodromique");
  EXPECT_EQ(imprimante->travaux[1].document, "Canevas de route orthodromique");
  EXPECT_EQ(imprimante->documentsTermines,
            std::vector<QString>{QStringLiteral("Canevas de route orthodromique")});
  EXPECT_EQ(imprimante->travaux[0].Textes().front(), TitreCalculsPreliminaires);
  EXPECT_EQ(Compte(imprimante->travaux[1].Textes(), "           °"), 5) << "Z and four courses";
  EXPECT_EQ(Compte(imprimante->travaux[0].Textes(), "359° 60'"), 2);
  EXPECT_EQ(c->PageCourante(), 1);

  imprimante->travaux.clear();
  imprimante->bordBas = 4000;
  c->PageBas->click();
  {
    ScenarioVerifie scenario;
    scenario.RepondAnnuler().Remplit(FermeMargesEtroites);
    c->Imprimer->click();
    EXPECT_EQ(FenetresOuvertes(scenario), std::vector<QString>{"MiseEnPage"});
  }
  EXPECT_TRUE(imprimante->travaux.empty());
  EXPECT_EQ(imprimante->annulations, 1);
  ASSERT_FALSE(c.isNull());
  EXPECT_EQ(c->PageCourante(), 0);
  EXPECT_EQ(c->DecalagePage(), 0);
  EXPECT_EQ(c->BoutonVue->text(), DistanceEtCap);
}

TEST_F(FenetresRoute, PagesSansTexteChevauche) {
  d.ImprimanteConfiguree = VRAI;
  OuvreExemple();
  essai_exercice::VerifieSansChevauchement(d, *w);
}
