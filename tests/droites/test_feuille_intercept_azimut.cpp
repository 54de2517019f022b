// The intercept-and-azimuth worksheet: the blank sheet on screen and on paper, the exercise
// members with their cells and flags set by hand, and the blank worksheet window with its scroll,
// keys, print and menu item.
#include <gtest/gtest.h>

#include <QTest>
#include <QAction>
#include <QPointer>
#include <QRegularExpression>

#include <memory>

#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/sortie_programme.h"
#include "tests/principal/outils_fenetres.h"
#include "commun/fenetres/dessin_page.h"
#include "commun/fenetres/interface.h"
#include "droites/feuille_intercept_azimut.h"
#include "droites/fenetres/canevas_azimut_intercept.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "plateforme/surface.h"
#include "principal/fenetres/principal_fenetre.h"

using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;

namespace {

double Y(double ligne) { return 1230 + 205 * ligne; }

std::vector<const Trace*> DeGenre(const SurfaceEnregistreuse& s, Trace::Genre genre) {
  std::vector<const Trace*> r;
  for (const Trace& t : s.traces)
    if (t.genre == genre) r.push_back(&t);
  return r;
}

// The texts drawn at (x, y).
std::vector<QString> TextesA(const SurfaceEnregistreuse& s, double x, double y) {
  std::vector<QString> r;
  for (const Trace* t : s.Textes())
    if (t->x1 == x && t->y1 == y) r.push_back(t->texte);
  return r;
}

SurfaceEnregistreuse Ecran(const Définitions& d, int membre, double decalage = 0) {
  SurfaceEnregistreuse s;
  ArgumentsPage a;
  a.membre = membre;
  a.decalageY = decalage;
  DessinePage(s, d, FeuilleInterceptAzimut(), GeometrieInterceptAzimut(SupportPage::Ecran), a);
  return s;
}

// The labels of the sheet, as a navigator reads them on the printed page.
const char* const Libelles[] = {
    "DROITE DE HAUTEUR\u00A0: INTERCEPT ET AZIMUT.", "Date\u00A0:", "Heure\u00A0:", "Astre observé\u00A0:",
    "Latitude estimée\u00A0:", "AHag\u00A0:", "Longitude estimée\u00A0:", "Angle au Pôle\u00A0:", "Déclinaison\u00A0:",
    "Hauteur vraie\u00A0:", "CALCUL DE he - TABLES DE DIEUMEGARD.", "Avec AHag\u00A0:",
    "(Degrés en haut et minutes à gauche ou", "degrés en bas et minutes à droite.)",
    "Avec Le\u00A0:", "Avec D\u00A0:", "Somme de ces trois nombres.", "S1\u00A0:", "Avec S1 dans la table\u00A0:",
    "(Lire, mille et centaines en haut,", "dizaines et unités à gauche.)",
    "Somme de ces deux nombres.", "S2\u00A0:", "Avec S2 dans la table he\u00A0:",
    "(Lire, degrés en bas et minutes à droite.)", "CALCUL DE L'INTERCEPT.", "hv\u00A0:", "he\u00A0:",
    "Intercept\u00A0:", "– Si hv > he, porter l'intercept vers l'astre",
    "– Si hv < he, porter l'intercept à l'opposé de l'astre",
    "CALCUL DE Ze - TABLES DE BATAILLE.", "Avec P et Le\u00A0:", "– Si P > 90° m positif.",
    "– Si P < 90° m négatif.", "Avec D et Le\u00A0:", "– Si D et Le de même pôle, n positif.",
    "– Si D et Le de pôle contraire, n négatif.", "m + n\u00A0:", "Lire Z\u00A0:",
    "(Avec (m + n) dans la table", "et P à droite, lire Z en bas.)", "Calcul de Ze\u00A0:",
    "– Si m + n > 0, Ze est compté du pôle élevé", "– Si m + n < 0, Ze est compté du pôle abaissé",
    "– Le pôle élevé est le Pôle Nord dans l'hémisphère Nord,",
    "et le Pôle Sud dans l'hémisphère Sud.",
    "– Le pôle abaissé est le Pôle Sud dans l'hémisphère Nord,",
    "et le Pôle Nord dans l'hémisphère Sud.", "– Porter Ze vers l'Est si AHag > 180°",
    "(L'astre n'est pas encore passé", "au méridien supérieur.)",
    "– Porter Ze vers l'Ouest si AHag < 180°", "(L'astre est déjà passé", "Ze = Z\u00A0:",
    "Ze = 360° - Z\u00A0:", "Ze = 180° + Z\u00A0:", "Ze = 180° - Z\u00A0:"};

class FeuilleVierge : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    // Flags an earlier exercise left: the blank sheet reads none of them.
    d.QuadrantAzimut = 3;
    d.SigneIntercept = -1;
    d.CasParticulierDieumegard = VRAI;
    d.ModeSolution = VRAI;
    d.CellulesTexte[4500] = "reste d'un autre document";
    RemplitCanevasViergeInterceptAzimut(d);
  }
};

TEST_F(FeuilleVierge, CellulesDuCanevas) {
  EXPECT_EQ(d.CellulesTexte[4500], "");
  EXPECT_EQ(d.CellulesTexte[101], "    h   min   s");
  for (int c : {3, 4, 19, 24, 106, 107, 108, 207}) EXPECT_EQ(d.CellulesTexte[c], "      °        '");
  EXPECT_EQ(d.CellulesTexte[208], "          '");
  EXPECT_EQ(d.CellulesTexte[303], "           °");
  for (int c : {2, 102, 200, 206, 300, 302, 304}) EXPECT_EQ(d.CellulesTexte[c], "") << c;
}

TEST_F(FeuilleVierge, EcranDuHaut) {
  SurfaceEnregistreuse s;
  s.ForeColor = CouleurSurface(d, CouleurTexte);
  ArgumentsPage a;
  DessinePage(s, d, FeuilleInterceptAzimut(), GeometrieInterceptAzimut(SupportPage::Ecran), a);
  const Trace* titre = s.Texte(TitreInterceptAzimut);
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->x1, 3512);
  EXPECT_EQ(titre->y1, 0);
  EXPECT_TRUE(titre->police.gras);
  EXPECT_EQ(titre->police.taille, 10);
  EXPECT_EQ(titre->police.nom, "MS Sans Serif");
  EXPECT_EQ(TextesA(s, 700, 1230), std::vector<QString>{"Date\u00A0:"});
  EXPECT_EQ(TextesA(s, 10000, 1230), std::vector<QString>{"    h   min   s"});
  // The Z line and the four Ze lines hold the azimuth placeholder; the intercept's box its
  // six blanks and its own.
  for (double ligne : {38, 65, 67, 69, 71})
    EXPECT_EQ(TextesA(s, 10000, Y(ligne)), std::vector<QString>{"           °"}) << ligne;
  EXPECT_EQ(TextesA(s, 3200, Y(66)), std::vector<QString>{"                '"});
  // No sign before the Table 1 value, no cross, the window's colours.
  EXPECT_TRUE(TextesA(s, 2800, Y(20)).empty());
  EXPECT_TRUE(DeGenre(s, Trace::Genre::Ligne).empty());
  for (const Trace* t : s.Textes()) EXPECT_EQ(t->couleur, CouleurSurface(d, CouleurTexte));
  // The boxes: 31, the lowest ending at 16008; the date's (3157, 1197) to (6718, 1453).
  const auto boites = DeGenre(s, Trace::Genre::Boite);
  ASSERT_EQ(boites.size(), 31u);
  double bas = 0;
  for (const Trace* b : boites) bas = std::max(bas, b->y2);
  EXPECT_EQ(bas, 16008);
  EXPECT_EQ(boites[0]->x1, 3157);
  EXPECT_EQ(boites[0]->y1, 1197);
  EXPECT_EQ(boites[0]->x2, 6718);
  EXPECT_EQ(boites[0]->y2, 1453);
  for (const Trace* b : boites) EXPECT_EQ(b->largeurTrait, 1);

  // At -8200 the last box runs from 7552 to 7808, inside the picture.
  const SurfaceEnregistreuse bas8200 = Ecran(d, InterceptAzimutVierge, -8200);
  EXPECT_EQ(DeGenre(bas8200, Trace::Genre::Boite).back()->y1, 7552);
  EXPECT_EQ(DeGenre(bas8200, Trace::Genre::Boite).back()->y2, 7808);
  EXPECT_EQ(bas8200.Texte(TitreInterceptAzimut)->y1, -8200);
}

// The members with the cells and flags an exercise would leave, set by hand.
class FeuilleExercices : public BlocNeuf {
 protected:
  void SetUp() override {
    for (int c : {2, 3, 4, 19, 24, 101, 102, 106, 107, 108, 200, 201, 202, 203, 204, 205, 206,
                  207, 208, 300, 301, 302, 303, 304})
      d.CellulesTexte[c] = "c" + std::to_string(c);
    d.ModeSolution = FAUX;
    d.CasParticulierDieumegard = FAUX;
    d.SigneIntercept = 3;
    d.QuadrantAzimut = 5;
  }
};

TEST_F(FeuilleExercices, SigneDeLaTable1) {
  struct Cas {
    Drapeau casParticulier, solution;
    int membre;
    std::vector<QString> signe;
  };
  const Cas cas[] = {
      {FAUX, FAUX, InterceptAzimutSoleil, {"+"}},       // the Sun's statement
      {VRAI, FAUX, InterceptAzimutSoleil, {"+"}},       // special case left over, statement
      {VRAI, VRAI, InterceptAzimutSoleil, {"- "}},      // special case, solution: all members
      {VRAI, VRAI, InterceptAzimutPlanete, {"- "}},
      {VRAI, VRAI, InterceptAzimutEtoile, {"- "}},
      {VRAI, VRAI, InterceptAzimutLune, {"- "}},
      {FAUX, VRAI, InterceptAzimutPlanete, {}},         // the others write nothing
      {VRAI, FAUX, InterceptAzimutLune, {}},
      {VRAI, VRAI, InterceptAzimutVierge, {}},
  };
  for (int etoile = 3901; etoile <= 4304; ++etoile) d.CellulesTexte[etoile] = "e";
  for (const Cas& c : cas) {
    d.CasParticulierDieumegard = c.casParticulier;
    d.ModeSolution = c.solution;
    EXPECT_EQ(TextesA(Ecran(d, c.membre), 2800, Y(20)), c.signe) << c.membre;
  }
}

TEST_F(FeuilleExercices, CroixEtLigneDeZe) {
  struct Cas {
    int signe;
    double ligneCroix;  // 0: no cross
  };
  for (const Cas c : {Cas{1, 68}, Cas{0, 68}, Cas{-1, 70}, Cas{3, 0}, Cas{2, 0}}) {
    d.SigneIntercept = static_cast<int16_t>(c.signe);
    const SurfaceEnregistreuse s = Ecran(d, InterceptAzimutPlanete);
    const auto lignes = DeGenre(s, Trace::Genre::Ligne);
    if (c.ligneCroix == 0) {
      EXPECT_TRUE(lignes.empty()) << c.signe;
      continue;
    }
    ASSERT_EQ(lignes.size(), 2u) << c.signe;
    const double y = Y(c.ligneCroix);
    EXPECT_EQ(lignes[0]->x1, 4457);
    EXPECT_EQ(lignes[0]->y1, y - 33);
    EXPECT_EQ(lignes[0]->x2, 4718);
    EXPECT_EQ(lignes[0]->y2, y + 223);
    EXPECT_EQ(lignes[1]->x1, 4718);
    EXPECT_EQ(lignes[1]->y2, y + 223);
  }
  // Ze: on the row QuadrantAzimut names; any other value on the Z row, over cell 303.
  const struct {
    int quadrant;
    double ligne;
  } ze[] = {{1, 65}, {2, 67}, {3, 69}, {4, 71}, {5, 38}, {0, 38}};
  for (const auto& z : ze) {
    d.QuadrantAzimut = static_cast<int16_t>(z.quadrant);
    const SurfaceEnregistreuse s = Ecran(d, InterceptAzimutSoleil);
    int vus = 0;
    for (const Trace* t : s.Textes())
      if (t->texte == "c304") {
        ++vus;
        EXPECT_EQ(t->x1, 10000);
        EXPECT_EQ(t->y1, Y(z.ligne)) << z.quadrant;
      }
    EXPECT_EQ(vus, 1);
    EXPECT_EQ(s.Textes().back()->texte, "c304") << "Ze is the last text";
  }
}

TEST_F(FeuilleExercices, LuneEtEtoile) {
  // The Moon's sheet puts two blanks before L ± D and hv (not before hv on row 62).
  const SurfaceEnregistreuse lune = Ecran(d, InterceptAzimutLune);
  EXPECT_EQ(TextesA(lune, 10000, Y(3)), std::vector<QString>{"  c107"});
  EXPECT_EQ(TextesA(lune, 10000, Y(12)), std::vector<QString>{"  c24"});
  EXPECT_EQ(TextesA(lune, 3200, Y(62)), std::vector<QString>{"c24"});
  const SurfaceEnregistreuse soleil = Ecran(d, InterceptAzimutSoleil);
  EXPECT_EQ(TextesA(soleil, 10000, Y(3)), std::vector<QString>{"c107"});
  // Black on white.
  EXPECT_EQ(soleil.BackColor, plateforme::Blanc);
  for (const Trace* t : soleil.Textes()) EXPECT_EQ(t->couleur, plateforme::Noir);

  // The star's sheet reads only its slots: a value left in a plain cell does not show.
  for (int c = 3901; c <= 4304; ++c) d.CellulesTexte[c] = "e" + std::to_string(c);
  const SurfaceEnregistreuse etoile = Ecran(d, InterceptAzimutEtoile);
  for (const Trace* t : etoile.Textes())
    EXPECT_FALSE(t->texte.contains(QRegularExpression("c\\d"))) << t->texte.toStdString();
  EXPECT_EQ(TextesA(etoile, 3200, Y(0)), std::vector<QString>{"e3902"});
  EXPECT_EQ(TextesA(etoile, 10000, Y(0)), std::vector<QString>{"e3901"});
  EXPECT_EQ(TextesA(etoile, 3200, Y(3)), std::vector<QString>{"e4002"});
  EXPECT_EQ(TextesA(etoile, 3200, Y(66)), std::vector<QString>{"      e4208"});
  EXPECT_EQ(TextesA(etoile, 10000, Y(38)), (std::vector<QString>{"e4303", "e4304"}));
}

// The printed blank sheet on A4 as the set-up stores it (11907 x 17010 twips).
TEST_F(FeuilleVierge, ImprimeeSurA4) {
  const struct {
    float marge;
    float echelle;
    double texte, titre;
    int plume;
    float x, y;
  } cas[] = {{0, 1, 8, 10, 4, 453.5f, 501},
             {567, 0.875f, 7, 9, 4, 1141, 1501.5f},
             {1417.5f, 0.75f, 6, 8, 3, 1828.5f, 2502}};
  for (const auto& c : cas) {
    auto imprimante = std::make_shared<plateforme::ImprimanteEnregistreuse>();
    plateforme::InstalleImprimantes({imprimante});
    PapierA4MargesDixMillimetres(d);
    d.LargeurPage = 11907;
    d.HauteurPage = 17010;
    d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = c.marge;
    MembreAzimutIntercept().pages.at(0).feuille.Imprime(d, nullptr);
    plateforme::RetablitImprimantes();
    EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
    EXPECT_EQ(d.EchelleImpression, c.echelle);
    EXPECT_EQ(d.OrigineDessinX, c.x);
    EXPECT_EQ(d.OrigineDessinY, c.y);
    ASSERT_EQ(imprimante->travaux.size(), 1u);
    const auto& feuilles = imprimante->travaux[0].feuilles;
    ASSERT_EQ(feuilles.size(), 1u);
    int boites = 0;
    for (const Trace& t : feuilles[0]) {
      if (t.genre == Trace::Genre::Texte) {
        EXPECT_EQ(t.police.nom, "Arial");
        EXPECT_EQ(t.police.taille, t.texte == TitreInterceptAzimut ? c.titre : c.texte)
            << t.texte.toStdString();
        EXPECT_EQ(t.couleur, plateforme::Noir);
      }
      if (t.genre == Trace::Genre::Boite) {
        ++boites;
        EXPECT_EQ(t.largeurTrait, c.plume);
      }
      EXPECT_NE(t.genre, Trace::Genre::Ligne) << "no cross on the blank sheet";
    }
    EXPECT_EQ(boites, 31);
    // "Date :" at design (0, 1230), the placeholder of Z on the last Ze row at (9300, line 71).
    for (const Trace& t : feuilles[0]) {
      if (t.texte == "Date\u00A0:") {
        EXPECT_EQ(t.x1, c.x);
        EXPECT_EQ(t.y1, c.y + c.echelle * 1230);
      }
    }
  }
}

// The window: scroll by buttons and keys, Escape, tooltips, print from the cells as they
// stand, and the menu item of the main window.
class FenetreCanevas : public FeuilleVierge {
 protected:
  void SetUp() override {
    FeuilleVierge::SetUp();
    d.ImprimanteConfiguree = VRAI;
    d.BullesAideActives = VRAI;
  }
};

TEST_F(FenetreCanevas, DefilementEtTouches) {
  auto* w = new CanevasAzimutIntercept(d, nullptr);
  QPointer<CanevasAzimutIntercept> garde(w);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->show();
  w->Activation();
  EXPECT_EQ(w->objectName(), "CanevasAzimutIntercept");
  EXPECT_EQ(w->windowTitle(), " Droite de hauteur\u00A0: Calcul de l'azimut et de l'intercept");
  EXPECT_EQ(ContexteAideDe(w), 39);
  EXPECT_EQ(w->PageHaut->toolTip(), "Aller vers le haut de la page");
  EXPECT_EQ(w->Imprimer->toolTip(), "Imprimer le canevas");
  EXPECT_EQ(w->PageHaut->text(), "Pg &Up");
  EXPECT_EQ(w->PageHaut->geometry(), RectTwips(3480, 7960, 1575, 255));
  EXPECT_EQ(w->DecalagePage(), 0);
  std::vector<int> suite;
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(w->Imprimer, Qt::Key_PageDown);  // from "&Imprimer": scrolls, prints nothing
    suite.push_back(w->DecalagePage());
  }
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(w->Retour, Qt::Key_PageUp);
    suite.push_back(w->DecalagePage());
  }
  EXPECT_EQ(suite, (std::vector<int>{-4100, -8200, -8200, -4100, 0, 0}));
  w->PageBas->click();
  EXPECT_EQ(w->DecalagePage(), -4100);
  QTest::keyClick(w->PageBas, Qt::Key_Home);  // no other key scrolls
  EXPECT_EQ(w->DecalagePage(), -4100);
  // Activation writes the blank cells again and draws from the top.
  d.CellulesTexte[303] = "effacé";
  w->Activation();
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(d.CellulesTexte[303], "           °");
  // Tooltips off.
  d.BullesAideActives = FAUX;
  w->Activation();
  EXPECT_EQ(w->Retour->toolTip(), "");
  QTest::keyClick(w->PageHaut, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return garde.isNull(); }));
}

TEST_F(FenetreCanevas, ImpressionSansImprimanteEtMenu) {
  d.ImprimanteConfiguree = FAUX;
  {
    CanevasAzimutIntercept w(d, nullptr);
    EXPECT_FALSE(w.Imprimer->isEnabled());
  }
  // From the main window's menu item: the window opens modally, blank, from its top.
  d.ImprimanteConfiguree = VRAI;
  Principal p(d);
  QAction* item = p.Action(QStringLiteral("Canevasfinal"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "Droite de hauteur, &Calcul de l'azimut et de l'intercept");
  ASSERT_TRUE(item->isEnabled());
  plateforme::Scenario scenario;
  bool vu = false;
  scenario.Remplit([&](QWidget& f) {
    auto& w = dynamic_cast<CanevasAzimutIntercept&>(f);
    vu = w.DecalagePage() == 0 && d.CellulesTexte[208] == "          '" &&
         w.Picture1->Image().pixelColor(5, 5).rgb() == CouleurInterface(d, CouleurPage).rgb();
    w.Retour->click();
  });
  item->trigger();
  EXPECT_EQ(scenario.Manque(), "");
  EXPECT_TRUE(vu);
}

// A printer failure: the frame's error box, nothing printed, and the window stays open.
TEST_F(FenetreCanevas, ImpressionEnPanneFenetreOuverte) {
  auto imprimante = std::make_shared<plateforme::ImprimanteEnregistreuse>();
  imprimante->travauxAvantPanne = 0;
  plateforme::InstalleImprimantes({imprimante});
  PapierA4MargesDixMillimetres(d);
  auto* w = new CanevasAzimutIntercept(d, nullptr);
  QPointer<CanevasAzimutIntercept> garde(w);
  w->show();
  w->Activation();
  {
    plateforme::Scenario scenario;
    scenario.RepondOK();
    w->Imprimer->click();
    EXPECT_EQ(scenario.Manque(), "");
    EXPECT_EQ(TitresBoites(scenario),
              std::vector<QString>{"Paramètres d'impression incompatibles avec le système"});
  }
  plateforme::RetablitImprimantes();
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_TRUE(imprimante->travaux.empty());
  QApplication::processEvents();
  EXPECT_FALSE(garde.isNull());
  delete w;
}

// Printed to PDF and read back: every label of the sheet, and the window stays open.
TEST_F(FenetreCanevas, PdfRelu) {
  DossierTemporaire dossier;
  auto pdf = std::make_shared<plateforme::ImprimantePDF>(dossier.Chemin());
  plateforme::InstalleImprimantes({pdf});
  PapierA4MargesDixMillimetres(d);
  auto* w = new CanevasAzimutIntercept(d, nullptr);
  QPointer<CanevasAzimutIntercept> garde(w);
  w->show();
  w->Activation();
  w->PageBas->click();
  w->Imprimer->click();
  plateforme::RetablitImprimantes();
  EXPECT_FALSE(garde.isNull());
  EXPECT_EQ(w->DecalagePage(), -4100) << "a print that completes leaves the scroll";
  ASSERT_FALSE(pdf->DernierFichier().empty());
  const QString texte =
      SortieDe("pdftotext", {"-layout", QString::fromStdString(pdf->DernierFichier().string()), "-"})
          .simplified();
  // pdftotext may drop a narrow blank ("m+n:"): compared without blanks, non-breaking ones
  // included.
  const auto blanc = [](QChar c) { return c.isSpace(); };
  QString sansBlancs = texte;
  sansBlancs.removeIf(blanc);
  for (const char* libelle : Libelles)
    EXPECT_TRUE(sansBlancs.contains(QString::fromUtf8(libelle).removeIf(blanc))) << libelle;
  EXPECT_TRUE(sansBlancs.contains("hmins"));
  delete w;
}

}  // namespace
