// The star's preliminary worksheet as page data: the blank sheet (worksheet cells) and the filled
// one (star slots) on screen, the scroll, where they differ, the G lines in solution mode, and the
// filled and blank prints on the recording printer at four scales.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "commun/fenetres/interface.h"
#include "droites/cellules_visee.h"
#include "droites/fenetres/canevas_etoile.h"
#include "droites/fenetres/fenetre_feuille.h"
#include "droites/feuille_etoile.h"
#include "droites/textes_visee.h"
#include "plateforme/surface.h"
#include "tests/commun/bloc.h"
#include "tests/commun/feuille_dessinee.h"
#include "tests/droites/traces_feuille.h"

using plateforme::Trace;
using namespace essai_feuille;
using traces_page::DeGenre;
using traces_page::TextesA;

namespace {

using Textes = std::vector<QString>;

const Trace* TexteA(const std::vector<Trace>& traces, const QString& texte, double x, double y) {
  for (const Trace& t : traces)
    if (t.genre == Trace::Genre::Texte && t.texte == texte && t.x1 == x && t.y1 == y) return &t;
  return nullptr;
}

// The cells the sheet reads.
constexpr int CellulesLues[] = {2,   3,   4,   5,   6,   7,   14,  17,  19,  20,  21,  22,  24,
                                101, 102, 103, 104, 105, 106, 107, 108, 500, 501, 502, 503};

class FeuilleEtoile : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    // Each worksheet cell named "c<n>", its star slot "s<n>": a page that reads the wrong one
    // shows it.
    for (int c : CellulesLues) {
      d.CellulesTexte[c] = "c" + std::to_string(c);
      d.CellulesTexte[CelluleEtoile(c)] = "s" + std::to_string(c);
    }
    d.CellulesTexte[CelluleEtoile(3)] = "  47° 30' N";
  }

  std::vector<Trace> Ecran(int membre, double decalage = 0) {
    return traces_page::SurEcran(d, FeuilleCalculsPreliminairesEtoile(),
                                 GeometrieFeuilleEtoile(SupportPage::Ecran), membre, decalage,
                                 CouleurSurface(d, CouleurTexte));
  }
};

// The blank and the filled sheet on screen, at the places where they differ and at some where
// they agree, in the statement (the G lines empty on the filled sheet).
TEST_F(FeuilleEtoile, ViergeEtRemplieALEcran) {
  d.ModeSolution = FAUX;
  const std::vector<Trace> vierge = Ecran(FeuilleEtoileVierge);
  const std::vector<Trace> remplie = Ecran(FeuilleEtoileRemplie);
  // One title for both, the body in capitals as on the other bodies' sheets.
  AttendTitreEcran(vierge, TitreFeuilleEtoile, 2782);
  AttendTitreEcran(remplie, TitreFeuilleEtoile, 2782);

  struct Cas {
    double x, ligne;
    Textes vierge, remplie;
  };
  const Cas cas[] = {
      {3200, 0, {"c2"}, {"s2"}},
      {10000, 0, {"c101"}, {"s101"}},
      {3200, 9, {"c102"}, {"s102"}},
      {2140, 15, {"c14\u00A0:"}, {"s14\u00A0:"}},
      {1700, 18, {"c17\u00A0:"}, {"s17\u00A0:"}},
      {3200, 24, {"c500"}, {"s500"}},
      {3200, 27, {"c501"}, {"s501"}},
      {3200, 30, {"360°"}, {"s502"}},
      {3200, 33, {"c503"}, {"s503"}},
      {3200, 36, {"c503"}, {}},
      {3200, 39, {"c503"}, {}},
      {3200, 42, {"c106"}, {"s106"}},
      {10000, 15, {"c19"}, {"s19"}},
      {10000, 21, {"c7"}, {"s7"}},
      {10000, 24, {"c20"}, {"s20"}},
      {10000, 30, {"    c22"}, {"    s22"}},
      {10000, 39, {"c19"}, {"47° 30' N"}},
      {10000, 42, {"c19"}, {"s19"}},
      {10000, 45, {"c107"}, {"s107"}},
      {10000, 51, {"359°     60'"}, {"359° 60'"}},
      {10000, 54, {"c106"}, {"s106"}},
      {10000, 57, {"c108"}, {"s108"}},
      {700, 48, {"Calcul de l'angle au pôle (P)\u00A0:"}, {}},
      {700, 51, {"– Si AHag < 180°, P = AHag."}, {"Calcul de l'angle au pôle (P)\u00A0:"}},
      {700, 57, {}, {"– Si AHag > 180°, P = 360° - AHag."}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TextesA(vierge, c.x, Y(c.ligne)), c.vierge) << c.x << " " << c.ligne;
    EXPECT_EQ(TextesA(remplie, c.x, Y(c.ligne)), c.remplie) << c.x << " " << c.ligne;
  }
  // Labels and their styles; the two notes 45 twips under their lines.
  const struct {
    const char* texte;
    double x, y;
    bool gras, souligne;
  } libelles[] = {
      {"Astre observé\u00A0:", 700, Y(9), true, false},
      {"Calcul de AHag", 700, Y(12), true, true},
      {"AHso pour", 700, Y(15), true, false},
      {"(heure ronde de T.U.)", 700, Y(16) + 45, false, false},
      {"(Tables d'interpolation, colonne point vernal)", 700, Y(19) + 45, false, false},
      {"AHso\u00A0:", 700, Y(21), true, false},
      {"(Catalogue d'étoiles)", 700, Y(25), false, false},
      {"Si AHao > 360°\u00A0:", 700, Y(30), true, false},
      {"-", 2800, Y(30), true, false},
      {"Recherche de la déclinaison\u00A0:", 7500, Y(12), true, true},
      {"(Catalogue d'étoiles)", 7500, Y(13), false, false},
      {"Calcul de la hauteur vraie\u00A0:", 7500, Y(18), true, true},
      {"(Tables de correction des hauteurs observées)", 7500, Y(19), false, false},
      {"Hauteur observée\u00A0:", 7500, Y(27), true, false},
      {"Première correction\u00A0:", 7500, Y(30), true, false},
      {"-", 9600, Y(30), true, false},
      {"+", 9600, Y(24), true, true},
      {"Calcul de L +/- D\u00A0:", 7500, Y(36), true, true},
  };
  for (const auto& l : libelles)
    for (const auto* s : {&vierge, &remplie}) {
      const Trace* t = TexteA(*s, l.texte, l.x, l.y);
      ASSERT_NE(t, nullptr) << l.texte << " " << l.y;
      EXPECT_EQ(t->police.gras, l.gras) << l.texte;
      EXPECT_EQ(t->police.souligne, l.souligne) << l.texte;
      EXPECT_EQ(t->police.taille, 8) << l.texte;
    }
  // 32 boxes; the filled sheet black on white, the blank one in the window's colours.
  EXPECT_EQ(DeGenre(vierge, Trace::Genre::Boite).size(), 32u);
  EXPECT_EQ(DeGenre(remplie, Trace::Genre::Boite).size(), 32u);
  for (const Trace* t : DeGenre(remplie, Trace::Genre::Texte)) EXPECT_EQ(t->couleur, plateforme::Noir);
  for (const Trace* t : DeGenre(vierge, Trace::Genre::Texte))
    EXPECT_EQ(t->couleur, CouleurSurface(d, CouleurTexte));
  // The time box reaches x 11318, inside the picture box.
  EXPECT_NE(traces_page::Boite(vierge, 9957, Y(0) - 33, 11318, Y(0) + 223), nullptr);
}

// The page moves whole: at -4100 row 20 stands at 1230, at -8200 the last box ends inside the
// picture box.
TEST_F(FeuilleEtoile, Defilement) {
  const std::vector<Trace> haut = Ecran(FeuilleEtoileVierge);
  for (double decalage : {-4100.0, -8200.0}) {
    const std::vector<Trace> s = Ecran(FeuilleEtoileVierge, decalage);
    ASSERT_EQ(s.size(), haut.size());
    for (size_t i = 0; i < s.size(); ++i) {
      EXPECT_EQ(s[i].x1, haut[i].x1) << i;
      EXPECT_EQ(s[i].y1, haut[i].y1 + decalage) << i;
    }
  }
  // Row 20 at 1230: the instrumental altitude of row 21 one line lower.
  EXPECT_NE(TexteA(Ecran(FeuilleEtoileVierge, -4100), "c7", 10000, 1230 + 205), nullptr);
  EXPECT_LE(traces_page::BasDesBoites(Ecran(FeuilleEtoileVierge, -8200)), HauteurImageFeuille);
}

// In the solution the first 11 characters of the longitude go on the line of its side.
TEST_F(FeuilleEtoile, LignesGEnSolution) {
  const struct {
    float longitude;
    Textes ouest, est;
  } cas[] = {
      {45.5f, {"  45° 30' W"}, {}},                     // 11 characters: whole
      {45 + 5 / 60.0f, {"  45°   5' "}, {}},           // 12: the W lost
      {-(4 + 5 / 60.0f), {}, {"    4°   5'"}},         // 13: the blank and the E lost
      {0, {"    0°   0'"}, {}},                         // 0 is west
  };
  for (const auto& c : cas) {
    d.LongitudeEstimee = c.longitude;
    d.CellulesTexte[CelluleEtoile(4)] = TextePosition(c.longitude, Coordonnee::Longitude, 0);
    d.ModeSolution = VRAI;
    const std::vector<Trace> s = Ecran(FeuilleEtoileRemplie);
    EXPECT_EQ(TextesA(s, 3200, Y(36)), c.ouest) << c.longitude;
    EXPECT_EQ(TextesA(s, 3200, Y(39)), c.est) << c.longitude;
    // The statement shows neither; the blank sheet its AHao on both, whatever the mode.
    d.ModeSolution = FAUX;
    EXPECT_EQ(TextesA(Ecran(FeuilleEtoileRemplie), 3200, Y(36)), Textes{});
    EXPECT_EQ(TextesA(Ecran(FeuilleEtoileRemplie), 3200, Y(39)), Textes{});
    d.ModeSolution = VRAI;
    EXPECT_EQ(TextesA(Ecran(FeuilleEtoileVierge), 3200, Y(36)), Textes{"c503"});
    EXPECT_EQ(TextesA(Ecran(FeuilleEtoileVierge), 3200, Y(39)), Textes{"c503"});
  }
}

// The printed sheets through the frame, filled (ExoEtoile) and blank (CanevasEtoile, its star
// slots), at the scales the paper gives.
TEST_F(FeuilleEtoile, Imprimees) {
  struct Cas {
    float largeur, hauteur, marge;
    float echelle, x, y;
    int texte, titre, plume;
  };
  const Cas cas[] = {
      {11907, 17010, 0, 1.125f, (11907 - 10378 * 1.125f) / 2, (17010 - 13138 * 1.125f) / 2, 9,
       11, 4},
      {10378, 13138, 0, 1, 0, 0, 8, 10, 4},
      {11907, 17010, 567, 1, (11907 - 1134 - 10378) / 2.0f, (17010 - 1134 - 13138) / 2.0f, 8,
       10, 4},
      {7784, 13138, 0, 0.75f, (7784 - 10378 * 0.75f) / 2, (13138 - 13138 * 0.75f) / 2, 6, 8, 3},
  };
  d.ModeSolution = FAUX;
  d.CellulesTexte[CelluleEtoile(502)] = "360°";
  const PageFeuille exo =
      PageFeuille::De(FeuilleCalculsPreliminairesEtoile(), FeuilleEtoileRemplie,
                      GeometrieFeuilleEtoile, LargeurFeuilleEtoile, HauteurFeuilleEtoile);
  const PageFeuille canevas = MembreCanevasEtoile().pages.at(0).feuille;
  for (const bool remplie : {true, false}) {
    const PageFeuille& f = remplie ? exo : canevas;
    const int membre = f.membrePapier >= 0 ? f.membrePapier : f.membre;
    for (const Cas& c : cas) {
      SCOPED_TRACE(testing::Message() << (remplie ? "filled " : "blank ") << c.largeur << " "
                                      << c.marge);
      const traces_page::PageImprimeeEssai imprimee =
          traces_page::Imprime(d, f.format, *f.page, f.geometrie(SupportPage::Papier), membre,
                               c.largeur, c.hauteur, c.marge);
      EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
      EXPECT_EQ(d.EchelleImpression, c.echelle);
      EXPECT_FLOAT_EQ(d.OrigineDessinX, c.x + c.marge);
      EXPECT_FLOAT_EQ(d.OrigineDessinY, c.y + c.marge);
      ASSERT_EQ(imprimee.travaux, 1u);
      const std::vector<Trace> page =
          feuille_dessinee::RameneAuDessin(imprimee.traces, d.OrigineDessinX, d.OrigineDessinY, c.echelle);
      for (const Trace* t : DeGenre(page, Trace::Genre::Texte)) {
        EXPECT_EQ(t->couleur, plateforme::Noir);
        EXPECT_EQ(t->police.nom, "Arial");
        EXPECT_EQ(t->police.taille, t->texte == TitreFeuilleEtoile ? c.titre : c.texte)
            << t->texte.toStdString();
      }
      // Both prints read the star slots and differ from the screen alike.
      const Trace* titre = traces_page::Texte(page, TitreFeuilleEtoile);
      ASSERT_NE(titre, nullptr);
      EXPECT_TRUE(titre->police.gras);
      EXPECT_EQ(titre->y1, 0);
      EXPECT_NEAR(titre->x1 + titre->x2 / c.echelle / 2, LargeurFeuilleEtoile / 2, 1);
      EXPECT_EQ(titre->texte, QStringLiteral("DROITE DE HAUTEUR\u00A0: ÉTOILE. CALCULS PRÉLIMINAIRES."));
      EXPECT_NE(TexteA(page, "Date\u00A0:", 0, Y(0)), nullptr);
      EXPECT_NE(TexteA(page, "s2", 2500, Y(0)), nullptr);
      EXPECT_NE(TexteA(page, "Heure\u00A0:", 6600, Y(0)), nullptr);
      EXPECT_NE(TexteA(page, "s101", 9100, Y(0)), nullptr);
      EXPECT_NE(TexteA(page, "s14\u00A0:", 1440, Y(15)), nullptr);
      EXPECT_NE(TexteA(page, "s17\u00A0:", 1000, Y(18)), nullptr);
      EXPECT_EQ(TextesA(page, 2500, Y(30)), Textes{"360°"});
      EXPECT_EQ(TextesA(page, 9100, Y(39)), Textes{"47° 30' N"});
      EXPECT_EQ(TextesA(page, 9100, Y(51)), Textes{"359°    60'"});
      EXPECT_NE(TexteA(page, "L", 6600, Y(45)), nullptr);
      EXPECT_NE(TexteA(page, "D\u00A0:", 7200, Y(45)), nullptr);
      EXPECT_NE(TexteA(page, "Calcul de l'angle au pôle (P)\u00A0:", 0, Y(51)), nullptr);
      EXPECT_NE(TexteA(page, "– Si AHag > 180°, P = 360° - AHag.", 0, Y(57)), nullptr);
      // The G lines: AHao on the blank print, nothing in the statement on the filled one.
      const Textes g = remplie ? Textes{} : Textes{"s503"};
      EXPECT_EQ(TextesA(page, 2500, Y(36)), g);
      EXPECT_EQ(TextesA(page, 2500, Y(39)), g);
      // 32 boxes with the pen CInt(3 s) + 1; the time box 40 twips past the design width.
      const auto boites = DeGenre(page, Trace::Genre::Boite);
      ASSERT_EQ(boites.size(), 32u);
      for (const Trace* b : boites) EXPECT_EQ(b->largeurTrait, c.plume);
      EXPECT_NE(traces_page::Boite(page, 9057, Y(0) - 33, 10418, Y(0) + 223), nullptr);
      EXPECT_NE(traces_page::Boite(page, 957, Y(15) - 33, 2018, Y(15) + 213), nullptr);
      EXPECT_NE(traces_page::Boite(page, 9057, Y(57) - 33, 10178, Y(57) + 223), nullptr);
    }
  }
}

}  // namespace
