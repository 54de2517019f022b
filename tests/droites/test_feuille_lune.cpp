// The Moon's preliminary worksheet as page data: the blank and the filled sheet on screen at the
// three scroll offsets, π and its "=" raised, the 38 boxes, the places where blank and filled
// differ, and the printed sheets on the recording printer at three scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "commun/fenetres/interface.h"
#include "droites/fenetres/canevas_lune.h"
#include "droites/feuille_lune.h"
#include "droites/solution_lune.h"
#include "droites/textes_visee.h"
#include "plateforme/surface.h"
#include "tests/commun/bloc.h"
#include "tests/commun/feuille_dessinee.h"
#include "tests/droites/traces_feuille.h"

using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;
using namespace essai_feuille;
using traces_page::DeGenre;

namespace {

std::vector<const Trace*> Boites(const std::vector<Trace>& traces) {
  return DeGenre(traces, Trace::Genre::Boite);
}

std::vector<QString> TextesA(const std::vector<Trace>& traces, double x, double y) {
  return traces_page::TextesA(traces, x, y);
}

const Trace* TexteA(const std::vector<Trace>& traces, const QString& texte, double x, double y) {
  for (const Trace& t : traces)
    if (t.genre == Trace::Genre::Texte && t.texte == texte && t.x1 == x && t.y1 == y) return &t;
  return nullptr;
}

std::string Blancs(int n) { return std::string(static_cast<size_t>(n), ' '); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

class FeuilleLune : public BlocNeuf {
 protected:
  void SetUp() override { InitialiseCouleurs(d); }

  std::vector<Trace> Ecran(int membre, double decalage = 0) {
    return traces_page::SurEcran(d, FeuilleCalculsPreliminairesLune(),
                                 GeometrieFeuilleLune(SupportPage::Ecran), membre, decalage,
                                 CouleurSurface(d, CouleurTexte));
  }
  // Every cell the sheet reads named after its number; the estimated position as the Moon's
  // data block writes it.
  void CellulesNommees() {
    for (int c : {2, 5, 6, 7, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 101, 102, 103,
                  104, 105, 106, 107, 108, 500, 501, 502})
      d.CellulesTexte[c] = "c" + std::to_string(c);
    d.CellulesTexte[3] = TextePosition(47.5f, Coordonnee::Latitude, 0);       // "  47° 30' N"
    d.CellulesTexte[4] = TextePosition(-145.05f, Coordonnee::Longitude, 0);   // "145°   3' E"
  }
};

// The line of a text's top, the title (y = T) being -6.
int LigneDe(double y, double decalage) {
  return static_cast<int>(std::floor((y - decalage - 1230) / 205));
}

TEST_F(FeuilleLune, ViergeALEcran) {
  RemplitCanevasViergeLune(d);
  const std::vector<Trace> s = Ecran(FeuilleLuneVierge);
  AttendTitreEcran(s, TitreFeuilleLune, 2928);
  // The window's colours: every text in the text colour.
  for (const Trace* t : DeGenre(s, Trace::Genre::Texte))
    EXPECT_EQ(t->couleur, CouleurSurface(d, CouleurTexte));

  // The 38 boxes: the date first, P last; the time box to x 11318; the parallax box.
  const auto boites = Boites(s);
  ASSERT_EQ(boites.size(), 38u);
  EXPECT_EQ(std::vector<double>({boites.front()->x1, boites.front()->y1, boites.front()->x2,
                                 boites.front()->y2}),
            std::vector<double>({3157, 1197, 6718, 1453}));
  EXPECT_EQ(std::vector<double>({boites.back()->x1, boites.back()->y1, boites.back()->x2,
                                 boites.back()->y2}),
            std::vector<double>({9957, 12882, 11078, 13138}));
  EXPECT_NE(traces_page::Boite(s, 9957, 1197, 11318, 1453), nullptr) << "time";
  // The horizontal parallax's box stays inside its line, between "Deuxième correction :" above
  // and the refraction label under it: a box of the usual height ran along the first like an
  // underline. On screen 3 twips under its line's top to 8 over the next line's.
  EXPECT_NE(traces_page::Boite(s, 8307, Y(28) + 3, 8918, Y(29) - 8), nullptr)
      << "horizontal parallax";
  // The five hour boxes (15, 18, 21, 39, 45) at 1657 to 2718, 10 twips short.
  int heures = 0;
  for (const Trace* b : boites) {
    EXPECT_EQ(b->largeurTrait, 1);
    if (b->x1 == 1657) {
      ++heures;
      EXPECT_EQ(b->x2, 2718);
      EXPECT_EQ(b->y2 - b->y1, 246);
    }
  }
  EXPECT_EQ(heures, 5);

  // π: "p" in Symbol 10 bold, raised 20 twips; "=" bold raised 16; the parallax bold.
  const Trace* pi = TexteA(s, "p", 7950, 6950);
  ASSERT_NE(pi, nullptr);
  EXPECT_EQ(pi->police.nom, "Symbol");
  EXPECT_EQ(pi->police.taille, 10);
  EXPECT_TRUE(pi->police.gras);
  const Trace* egal = TexteA(s, "=", 8150, 6954);
  ASSERT_NE(egal, nullptr);
  EXPECT_TRUE(egal->police.gras);
  EXPECT_EQ(egal->police.taille, 8);
  const Trace* hp = TexteA(s, Q(Blancs(8) + "'"), 8300, 6970);
  ASSERT_NE(hp, nullptr);
  EXPECT_TRUE(hp->police.gras);

  // The placeholders where the page repeats them: cell 106's on lines 27, 30 and 33, cell 19's
  // on lines 39 and 42 on the right and 48 on the left; the third correction with five blanks.
  const QString angle = Q(Blancs(6) + "°" + Blancs(8) + "'");
  const QString declinaison = Q(Blancs(4) + "°" + Blancs(8) + "'");
  for (double l : {27, 30, 33}) EXPECT_EQ(TextesA(s, 3200, Y(l)), std::vector<QString>{angle}) << l;
  for (double l : {39, 42}) EXPECT_EQ(TextesA(s, 10000, Y(l)), std::vector<QString>{declinaison});
  EXPECT_EQ(TextesA(s, 3200, Y(48)), std::vector<QString>{declinaison});
  EXPECT_EQ(TextesA(s, 10000, Y(30)), std::vector<QString>{Q(Blancs(13) + "'")});
  EXPECT_EQ(TextesA(s, 10000, Y(24)), std::vector<QString>{Q(Blancs(13) + "'")});
  EXPECT_EQ(TextesA(s, 10000, Y(27)), std::vector<QString>{Q(Blancs(13) + "'")});
  // v inside its label (six blanks before it, as on the filled print, so that the screen font
  // puts v inside its box), its sign the underlined "+" (±).
  const Trace* v = TexteA(s, Q("Corr. pour      v = " + Blancs(6) + "'\u00A0:"), 700, Y(21));
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->police.gras);
  const auto signe = TextesA(s, 2800, Y(21));
  ASSERT_EQ(signe, std::vector<QString>{"+"});
  EXPECT_TRUE(TexteA(s, "+", 2800, Y(21))->police.souligne);
  // The empty date and body draw nothing; every other text of the tables is there, counted by
  // section: the title; the data (lines 0 to 9: 8 labels, 6 values); on the left AHag (12 to
  // 34: 18 labels and signs, 7 values), the declination (36 to 48: 11 labels, 4 values) and the
  // rules of the polar angle (51 to 57: 3); on the right the true altitude (12 to 34: 19 labels
  // and signs, 8 values), L ± D (36 to 48: 9 labels, 3 values) and the polar angle (51 to 57:
  // 4 labels, "359° 60'", AHag and P).
  EXPECT_EQ(TextesA(s, 3200, Y(0)), std::vector<QString>{});
  const auto textes = DeGenre(s, Trace::Genre::Texte);
  struct Groupe {
    const char* nom;
    int de, a;  // lines
    size_t gauche, droite;
  };
  const Groupe groupes[] = {
      {"title", -10, -1, 1, 0},         {"data", 0, 9, 4 + 2, 4 + 4},
      {"AHag, hv", 12, 34, 18 + 7, 19 + 8}, {"D, L ± D", 36, 48, 11 + 4, 9 + 3},
      {"P", 51, 57, 3, 4 + 3},
  };
  size_t total = 0;
  for (const Groupe& g : groupes) {
    size_t gauche = 0, droite = 0;
    for (const Trace* t : textes) {
      const int ligne = LigneDe(t->y1, 0);
      if (ligne < g.de || ligne > g.a) continue;
      ++(t->x1 < 7000 ? gauche : droite);
    }
    EXPECT_EQ(gauche, g.gauche) << g.nom << ", left";
    EXPECT_EQ(droite, g.droite) << g.nom << ", right";
    total += g.gauche + g.droite;
  }
  EXPECT_EQ(textes.size(), total);
}

// The styles of the Moon's own labels and notes.
TEST_F(FeuilleLune, LibellesEtStyles) {
  RemplitCanevasViergeLune(d);
  const std::vector<Trace> s = Ecran(FeuilleLuneVierge);
  struct Cas {
    const char* texte;
    double x, y;
    bool gras, souligne;
  };
  const Cas cas[] = {
      {"Calcul de AHag", 700, Y(12), true, true},
      {"AHao pour", 700, Y(15), true, false},
      {"(heure ronde de T.U.)", 700, Y(16) + 45, false, false},
      {"(Tables d'interpolation, colonne Lune)", 700, Y(19) + 45, false, false},
      {"(Tables d'interpolation, colonne v ou d)", 700, Y(22) + 45, false, false},
      {"AHao\u00A0:", 700, Y(24), true, false},
      {"- G si Ouest\u00A0:", 700, Y(27), true, false},
      {"+ G si Est\u00A0:", 700, Y(30), true, false},
      {"AHag\u00A0:", 700, Y(33), true, false},
      {"Calcul de la déclinaison\u00A0:", 700, Y(36), true, true},
      {"D pour", 700, Y(39), true, false},
      {"(heures rondes de T.U.)", 700, Y(40) + 45, false, false},
      {"d = ", 700, Y(42), false, false},
      {"Corr. pour ", 700, Y(45), true, false},
      {"(Tables d'interpolation ou", 700, Y(46) + 40, false, false},
      {"interpolation à vue)", 700, Y(47) + 20, false, false},
      {"Déclinaison\u00A0:", 700, Y(48), true, false},
      {"Calcul de la hauteur vraie\u00A0:", 7500, Y(12), true, true},
      {"(Corrections des hauteurs observées de la Lune)", 7500, Y(13), false, false},
      {"Hauteur observée\u00A0:", 7500, Y(21), true, false},
      {"Première correction\u00A0:", 7500, Y(24), true, false},
      {"-", 9600, Y(24), true, false},
      {"(Dépression)", 7500, Y(25), false, false},
      {"+", 9600, Y(27), true, false},
      {"Pour", 7500, Y(28), true, false},
      {"Troisième correction\u00A0:", 7500, Y(30), true, false},
      {"-", 9600, Y(30), true, false},
      {"(Si observation du bord supérieur)", 7500, Y(31) + 15, false, false},  // off the box over it
      {"Hauteur vraie\u00A0:", 7500, Y(33), true, false},
      {"+", 9600, Y(18), true, true},
      {"+", 9600, Y(42), true, true},
      {"+", 7800, Y(45), true, true},
      {"D\u00A0:", 8100, Y(45), true, false},
      {"Calcul de l'angle au pôle (P)\u00A0:", 700, Y(51), true, true},
      {"– Si AHag < 180°, P = AHag.", 700, Y(54), false, false},
      {"– Si AHag > 180°, P = 360° - AHag.", 700, Y(57), false, false},
      {"AHag\u00A0:", 7500, Y(54), true, false},
      {"Angle au Pôle\u00A0:", 7500, Y(57), true, false},
      {"359° 60'", 10000, Y(51), false, false},
      {"    h\u00A0:", 2140, Y(15), true, false},
      {"    h\u00A0:", 2140, Y(39), true, false},
      {"    min     s\u00A0:", 1700, Y(18), true, false},
      {"    min     s\u00A0:", 1700, Y(45), true, false},
  };
  for (const Cas& c : cas) {
    const Trace* t = TexteA(s, QString::fromUtf8(c.texte), c.x, c.y);
    ASSERT_NE(t, nullptr) << c.texte << " " << c.y;
    EXPECT_EQ(t->police.gras, c.gras) << c.texte;
    EXPECT_EQ(t->police.souligne, c.souligne) << c.texte;
    EXPECT_EQ(t->police.taille, 8) << c.texte;
    EXPECT_EQ(t->police.nom, "MS Sans Serif") << c.texte;
  }
  // Between the π box (its bottom 8 twips over line 29) and the value box of line 30 (its top
  // 33 twips over that line), 180 twips, its parentheses keep 20 twips from each rule on screen:
  // some 150 twips of ink at 8 points do not fit in the 140 left, so it is drawn smaller (by
  // quarters of a point, not below two thirds of 8) and put inside.
  const Trace* refraction = traces_page::Texte(s, "(Réfraction, parallaxe, demi-diamètre)");
  ASSERT_NE(refraction, nullptr);
  EXPECT_EQ(refraction->x1, 7500);
  EXPECT_LT(refraction->police.taille, 8);
  EXPECT_GE(refraction->police.taille, 8.0 * 2 / 3);
  EXPECT_FALSE(refraction->police.gras);
  SurfaceEnregistreuse mesure;
  mesure.FontName = refraction->police.nom;
  mesure.FontSize = refraction->police.taille;
  const QRectF encre = mesure.EncreTexte(refraction->texte).translated(refraction->x1, refraction->y1);
  EXPECT_GE(encre.top(), Y(29) - 8 + 20 - 1e-9);
  EXPECT_LE(encre.bottom(), Y(30) - 33 - 20 + 1e-9);
}

// At T = 0 the picture shows the title and lines 0 to 32, at -4100 lines 14 to 52, at -8200
// lines 34 to 57 and the last box ends at y 4938; the page moves whole, nothing else. A text
// stands in the picture exactly when its line is in that range (lines 14, 32, 34 and 35 have
// none of their own).
TEST_F(FeuilleLune, Defilement) {
  RemplitCanevasViergeLune(d);
  const std::vector<Trace> haut = Ecran(FeuilleLuneVierge);
  const struct {
    double decalage;
    int premiere, derniere;
  } cas[] = {{0, -6, 32}, {-4100, 14, 52}, {-8200, 34, 57}};
  for (const auto& c : cas) {
    const std::vector<Trace> s = Ecran(FeuilleLuneVierge, c.decalage);
    ASSERT_EQ(s.size(), haut.size());
    int vus = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      EXPECT_EQ(s[i].x1, haut[i].x1);
      EXPECT_EQ(s[i].y1, haut[i].y1 + c.decalage) << i;
      if (s[i].genre != Trace::Genre::Texte) continue;
      const int ligne = LigneDe(s[i].y1, c.decalage);
      const bool vu = s[i].y1 >= 0 && s[i].y1 < 7915;
      vus += vu;
      EXPECT_EQ(vu, ligne >= c.premiere && ligne <= c.derniere)
          << c.decalage << " line " << ligne << " " << s[i].texte.toStdString();
    }
    EXPECT_GT(vus, 0) << c.decalage;
  }
  EXPECT_EQ(traces_page::BasDesBoites(Ecran(FeuilleLuneVierge, -8200)), 4938);
}

// Where the blank and the filled sheet differ, in both modes and for both limbs.
TEST_F(FeuilleLune, ViergeEtRemplie) {
  CellulesNommees();
  d.LongitudeEstimee = -145.05f;  // east
  struct Cas {
    Drapeau mode;
    int16_t bord;
    std::vector<QString> signeV, ouest, est, troisieme;
  };
  const std::vector<QString> rien;
  const Cas cas[] = {
      {FAUX, 0, {"+"}, rien, rien, rien},
      {VRAI, 0, {"+", "c501"}, rien, {"145°   3'"}, rien},
      {VRAI, 1, {"+", "c501"}, rien, {"145°   3'"}, {"    c25"}},
      {FAUX, 2, {"+"}, rien, rien, rien},  // a limb other than 1 is the lower limb
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " limb " << c.bord);
    d.ModeSolution = c.mode;
    d.BordObserve = c.bord;
    const std::vector<Trace> s = Ecran(FeuilleLuneRemplie);
    EXPECT_EQ(TextesA(s, 2800, Y(21)), c.signeV);
    for (const Trace& t : s)
      if (t.genre == Trace::Genre::Texte && t.texte == "+" && t.x1 == 2800 && t.y1 == Y(21)) {
        EXPECT_TRUE(t.police.gras);
        EXPECT_FALSE(t.police.souligne);
      }
    EXPECT_EQ(TextesA(s, 3200, Y(27)), c.ouest);
    EXPECT_EQ(TextesA(s, 3200, Y(30)), c.est);
    EXPECT_EQ(TextesA(s, 10000, Y(30)), c.troisieme);
    // The latitude of L ± D: cell 3 from its third character, in both modes.
    EXPECT_EQ(TextesA(s, 10000, Y(39)), std::vector<QString>{"47° 30' N"});
    // The labels, the third correction's sign and note and every box whatever the values.
    EXPECT_NE(TexteA(s, "Troisième correction\u00A0:", 7500, Y(30)), nullptr);
    EXPECT_NE(TexteA(s, "-", 9600, Y(30)), nullptr);
    EXPECT_EQ(Boites(s).size(), 38u);
    // Black on white whatever the window's colours.
    for (const Trace* t : DeGenre(s, Trace::Genre::Texte)) EXPECT_EQ(t->couleur, plateforme::Noir);
  }
  // A west longitude and one of exactly 0 go on "- G si Ouest :".
  d.ModeSolution = VRAI;
  for (float g : {3.1f, 0.0f}) {
    d.LongitudeEstimee = g;
    d.CellulesTexte[4] = TextePosition(g, Coordonnee::Longitude, 0);
    const std::vector<Trace> s = Ecran(FeuilleLuneRemplie);
    EXPECT_EQ(TextesA(s, 3200, Y(27)).size(), 1u) << g;
    EXPECT_EQ(TextesA(s, 3200, Y(30)).size(), 0u) << g;
  }
  // The blank sheet shows the placeholders whatever the mode left by an exercise.
  d.ModeSolution = VRAI;
  d.BordObserve = 0;
  const std::vector<Trace> vierge = Ecran(FeuilleLuneVierge);
  EXPECT_EQ(TextesA(vierge, 3200, Y(27)), std::vector<QString>{"c106"});
  EXPECT_EQ(TextesA(vierge, 3200, Y(30)), std::vector<QString>{"c106"});
  EXPECT_EQ(TextesA(vierge, 10000, Y(30)), std::vector<QString>{"     c25"});
  EXPECT_EQ(TextesA(vierge, 10000, Y(39)), std::vector<QString>{"c19"});
  EXPECT_EQ(TextesA(vierge, 2800, Y(21)), std::vector<QString>{"+"});
}

// The printed sheet through the frame on A4, blank and filled, at the three scales of the
// margins 0, 10 mm and 20 mm.
TEST_F(FeuilleLune, ImpriméeSurA4) {
  struct Cas {
    float marge;
    float echelle, x, y;
    int texte, titre, plume;
  };
  const Cas cas[] = {{567, 1, 764.5f, 1936, 8, 10, 4},
                     {0, 1.125f, 115.875f, 1114.875f, 9, 11, 4},
                     {1134, 0.875f, 1413.125f, 2757.125f, 7, 9, 4}};
  CellulesNommees();
  d.LongitudeEstimee = -145.05f;
  d.BordObserve = 1;
  d.ModeSolution = FAUX;
  for (const bool remplie : {false, true}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(testing::Message() << (remplie ? "filled " : "blank ") << c.marge);
      const PageFeuille f = MembreCanevasLune().pages.at(0).feuille;
      const traces_page::PageImprimeeEssai imprimee = traces_page::Imprime(
          d, f.format, *f.page, f.geometrie(SupportPage::Papier),
          remplie ? FeuilleLuneRemplie : FeuilleLuneVierge, 11907, 17010, c.marge);
      EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
      EXPECT_EQ(d.EchelleImpression, c.echelle);
      EXPECT_EQ(d.OrigineDessinX, c.x);
      EXPECT_EQ(d.OrigineDessinY, c.y);
      ASSERT_EQ(imprimee.travaux, 1u);
      EXPECT_TRUE(imprimee.demandes.empty());
      // Back to the design page's twips.
      const std::vector<Trace> page =
          feuille_dessinee::RameneAuDessin(imprimee.traces, c.x, c.y, c.echelle);
      for (const Trace* t : DeGenre(page, Trace::Genre::Texte)) {
        EXPECT_EQ(t->couleur, plateforme::Noir);
        if (t->texte == "p") {
          EXPECT_EQ(t->police.nom, "Symbol");
          EXPECT_EQ(t->police.taille, c.titre);
          continue;
        }
        EXPECT_EQ(t->police.nom, "Arial") << t->texte.toStdString();
        if (t->texte == TitreFeuilleLune) {
          EXPECT_EQ(t->police.taille, c.titre);
          EXPECT_EQ(t->y1, 0);
          EXPECT_NEAR(t->x1 + t->x2 / c.echelle / 2, LargeurFeuilleLune / 2, 1);
        } else {
          EXPECT_EQ(t->police.taille, c.texte) << t->texte.toStdString();
        }
      }
      // π and "=" raised by twice the size they print at.
      EXPECT_NE(TexteA(page, "p", 7050, 6970 - 2 * c.titre), nullptr);
      EXPECT_NE(TexteA(page, "=", 7250, 6970 - 2 * c.texte), nullptr);
      EXPECT_NE(TexteA(page, "c26", 7400, Y(28)), nullptr);
      EXPECT_NE(TexteA(page, "Date\u00A0:", 0, Y(0)), nullptr);
      EXPECT_NE(TexteA(page, "Heure\u00A0:", 6600, Y(0)), nullptr);
      EXPECT_NE(TexteA(page, "c108", 9100, Y(57)), nullptr);

      // Boxes: 38, the pen round(3 s) + 1, the first and the last, the time box 40 twips past
      // the design width, the parallax box, and box 7 narrow on the blank print only.
      const auto boites = Boites(page);
      ASSERT_EQ(boites.size(), 38u);
      for (const Trace* b : boites) EXPECT_EQ(b->largeurTrait, c.plume);
      EXPECT_EQ(boites.front()->y1, 1197);
      EXPECT_EQ(boites.front()->y2, 1453);
      EXPECT_EQ(boites.front()->x1, 2457);
      EXPECT_EQ(boites.front()->x2, 6018);
      EXPECT_EQ(boites.back()->y1, 12882);
      EXPECT_EQ(boites.back()->y2, 13138);
      EXPECT_NE(traces_page::Boite(page, 9057, 1197, 10418, 1453), nullptr);
      EXPECT_NE(traces_page::Boite(page, 7407, Y(28) + 7, 8018, Y(28) + 193), nullptr);
      EXPECT_EQ(traces_page::Boite(page, 1177, 5502, 1718, 5748) != nullptr, !remplie);
      EXPECT_EQ(traces_page::Boite(page, 957, 5502, 2018, 5748) != nullptr, remplie);

      // Where the prints differ: the v line and its sign, the G lines (the statement's empty),
      // the third correction, the latitude, the notes of the correction for d.
      if (remplie) {
        EXPECT_NE(TexteA(page, "Corr. pour      v = c500\u00A0:", 0, Y(21)), nullptr);
        EXPECT_EQ(TextesA(page, 2100, Y(21)), (std::vector<QString>{"+", "+"}));
        EXPECT_EQ(TextesA(page, 2500, Y(27)), std::vector<QString>{});
        EXPECT_EQ(TextesA(page, 2500, Y(30)), std::vector<QString>{});
        EXPECT_EQ(TextesA(page, 9100, Y(30)), std::vector<QString>{"    c25"});
        EXPECT_EQ(TextesA(page, 9100, Y(39)), std::vector<QString>{"47° 30' N"});
        EXPECT_NE(TexteA(page, "(Tables d'interpolation ou", 0, 10680), nullptr);
        EXPECT_NE(TexteA(page, "interpolation à vue)", 0, 10905), nullptr);
      } else {
        EXPECT_NE(TexteA(page, "Corr. pour   v = c500\u00A0:", 0, Y(21)), nullptr);
        EXPECT_EQ(TextesA(page, 2100, Y(21)), std::vector<QString>{"+"});
        EXPECT_TRUE(TexteA(page, "+", 2100, Y(21))->police.souligne);
        EXPECT_EQ(TextesA(page, 2500, Y(27)), std::vector<QString>{"c106"});
        EXPECT_EQ(TextesA(page, 2500, Y(30)), std::vector<QString>{"c106"});
        EXPECT_EQ(TextesA(page, 9100, Y(30)), std::vector<QString>{"     c25"});
        EXPECT_EQ(TextesA(page, 9100, Y(39)), std::vector<QString>{"c19"});
        EXPECT_NE(TexteA(page, "(Tables d'interpolation ou", 0, 10700), nullptr);
        EXPECT_NE(TexteA(page, "interpolation à vue)", 0, 10885), nullptr);
      }
    }
  }
  // The filled print in solution mode: cell 501 after the line in place of the second "+", the
  // longitude on its line.
  d.ModeSolution = VRAI;
  const PageFeuille f = MembreCanevasLune().pages.at(0).feuille;
  const traces_page::PageImprimeeEssai imprimee = traces_page::Imprime(
      d, f.format, *f.page, f.geometrie(SupportPage::Papier), FeuilleLuneRemplie, 11907, 17010,
      567);
  std::vector<QString> signe, est;
  for (const Trace& t : imprimee.traces) {
    if (t.genre != Trace::Genre::Texte) continue;
    if (t.x1 == 764.5 + 2100 && t.y1 == 1936 + Y(21)) signe.push_back(t.texte);
    if (t.x1 == 764.5 + 2500 && t.y1 == 1936 + Y(30)) est.push_back(t.texte);
  }
  EXPECT_EQ(signe, (std::vector<QString>{"+", "c501"}));
  EXPECT_EQ(est, std::vector<QString>{"145°   3'"});
}

}  // namespace
