// The planet's preliminary worksheet as page data: the blank and the filled sheet on screen at the
// top and scrolled, all their differences, the sign of v and the G lines by mode and side, the
// styles, and the printed pages on the recording printer at several scales.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "commun/fenetres/interface.h"
#include "droites/fenetres/canevas_planete.h"
#include "droites/feuille_planete.h"
#include "droites/solution_planete.h"
#include "droites/textes_visee.h"
#include "plateforme/surface.h"
#include "tests/commun/bloc.h"
#include "tests/commun/instant.h"
#include "tests/droites/traces_feuille.h"
#include "tests/droites/visee_essai.h"

using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;
using namespace essai_feuille;
using essai_visee::B;
using traces_page::DeGenre;

namespace {

std::vector<const Trace*> Boites(const std::vector<Trace>& traces) {
  return DeGenre(traces, Trace::Genre::Boite);
}

std::vector<QString> TextesA(const SurfaceEnregistreuse& s, double x, double y) {
  return traces_page::TextesA(s.traces, x, y);
}

const Trace* TexteA(const std::vector<Trace>& traces, const QString& texte, double x, double y) {
  for (const Trace& t : traces)
    if (t.genre == Trace::Genre::Texte && t.texte == texte && t.x1 == x && t.y1 == y) return &t;
  return nullptr;
}

// The texts of a drawing, each with its place, as a set (the order of drawing aside).
using TexteEnPlace = std::tuple<double, double, QString>;
std::multiset<TexteEnPlace> TextesEnPlace(const SurfaceEnregistreuse& s) {
  std::multiset<TexteEnPlace> r;
  for (const Trace* t : s.Textes()) r.insert({t->x1, t->y1, t->texte});
  return r;
}

class FeuillePlanete : public BlocNeuf {
 protected:
  void SetUp() override { InitialiseCouleurs(d); }

  // The sheet drawn on a surface in the window's colours.
  SurfaceEnregistreuse Ecran(int membre, double decalage = 0) {
    return traces_page::SurfaceSurEcran(d, FeuilleCalculsPreliminairesPlanete(), GeometrieFeuillePlanete(SupportPage::Ecran),
                                        membre, decalage, CouleurSurface(d, CouleurTexte),
                                        CouleurSurface(d, CouleurPage));
  }
  // Every cell the sheet reads named after its number.
  void CellulesNommees() {
    for (int c : {2, 3, 4, 5, 6, 7, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 101, 102, 103,
                  104, 105, 106, 107, 108, 500, 501, 502})
      d.CellulesTexte[c] = "c" + std::to_string(c);
    // A latitude: its first two characters are the blanks that L ± D leaves out.
    d.CellulesTexte[3] = "  c3 N";
  }
};

// The blank sheet at the top of the picture: the title, row 0 at 1230, row 57 at 12915, the 36
// boxes down to 13138, the wide boxes of the date and the planet empty, the window's colours.
TEST_F(FeuillePlanete, ViergeALEcran) {
  RemplitCanevasViergePlanete(d);
  const SurfaceEnregistreuse s = Ecran(FeuillePlaneteVierge);
  AttendTitreEcran(s.traces, TitreFeuillePlanete, 400 - 73 * 51 + 6032);
  EXPECT_NE(TexteA(s.traces, "Date\u00A0:", 700, Y(0)), nullptr);
  EXPECT_EQ(Y(0), 1230);
  EXPECT_EQ(TextesA(s, 10000, 12915), std::vector<QString>{"      °        '"});
  EXPECT_TRUE(TextesA(s, 3200, Y(0)).empty()) << "cell 2 is empty";
  EXPECT_TRUE(TextesA(s, 3200, Y(9)).empty()) << "cell 102 is empty";
  // Every placeholder in its box: the G lines repeat AHao, L ± D reads the declination.
  const struct {
    double x, ligne;
    std::string texte;
  } cas[] = {
      {10000, 0, "     h      min      s"},
      {3200, 3, "        °     '"},
      {10000, 3, "        mètres"},
      {10000, 6, "            '"},
      {3200, 21, "               '"},
      {700, 21, "Corr. pour      v =       '\u00A0:"},
      {3200, 24, "      °        '"},
      {3200, 27, "      °        '"},
      {3200, 30, "      °        '"},
      {10000, 36, "    °        '"},
      {10000, 18, "             '"},
      {10000, 24, "             '"},
      {10000, 27, "             '"},
      {2140, 15, "    h\u00A0:"},
      {1700, 45, "    min     s\u00A0:"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TextesA(s, c.x, Y(c.ligne)), std::vector<QString>{QString::fromStdString(c.texte)})
        << c.x << " line " << c.ligne;
  for (const Trace* t : s.Textes()) EXPECT_EQ(t->couleur, CouleurSurface(d, CouleurTexte));

  const auto boites = Boites(s.traces);
  ASSERT_EQ(boites.size(), 36u);
  // The date box (3157, 1197) to (6718, 1453); the last (9957, 12882) to (11078, 13138); the
  // time box to 11318.
  EXPECT_NE(traces_page::Boite(s.traces, 3157, 1197, 6718, 1453), nullptr);
  EXPECT_NE(traces_page::Boite(s.traces, 3157, Y(9) - 33, 6718, Y(9) + 223), nullptr);
  EXPECT_NE(traces_page::Boite(s.traces, 9957, 1197, 11318, 1453), nullptr);
  EXPECT_EQ(boites.back()->x1, 9957);
  EXPECT_EQ(boites.back()->y1, 12882);
  EXPECT_EQ(boites.back()->x2, 11078);
  EXPECT_EQ(boites.back()->y2, 13138);
  // The five hour boxes at x 1700, 10 twips short, the v label's among them.
  std::vector<double> heures;
  for (const Trace* b : boites)
    if (b->x1 == 1657) {
      heures.push_back((b->y1 + 33 - 1230) / 205);
      EXPECT_EQ(b->x2, 2718);
      EXPECT_EQ(b->y2 - b->y1, 246);
    }
  EXPECT_EQ(heures, (std::vector<double>{15, 18, 21, 39, 45}));
  for (const Trace* b : boites) EXPECT_EQ(b->largeurTrait, 1);
}

// Scrolled to -8200: the title and rows 0 to 33 above the picture, row 34 at its top, row 40 at
// 1230 (its note 45 lower), row 57 at 4715.
TEST_F(FeuillePlanete, Defilement) {
  RemplitCanevasViergePlanete(d);
  const SurfaceEnregistreuse haut = Ecran(FeuillePlaneteVierge);
  const SurfaceEnregistreuse bas = Ecran(FeuillePlaneteVierge, -8200);
  ASSERT_EQ(bas.traces.size(), haut.traces.size());
  for (size_t i = 0; i < bas.traces.size(); ++i) {
    EXPECT_EQ(bas.traces[i].x1, haut.traces[i].x1);
    EXPECT_EQ(bas.traces[i].y1, haut.traces[i].y1 - 8200) << i;
  }
  EXPECT_EQ(traces_page::Texte(bas.traces, TitreFeuillePlanete)->y1, -8200);
  EXPECT_NE(TexteA(bas.traces, "Calcul de la déclinaison\u00A0:", 700, 410), nullptr) << "row 36";
  EXPECT_NE(TexteA(bas.traces, "(heures rondes de T.U.)", 700, 1230 + 45), nullptr) << "row 40";
  EXPECT_EQ(TextesA(bas, 10000, 4715), std::vector<QString>{"      °        '"}) << "row 57";
  EXPECT_NE(TexteA(bas.traces, "Angle au Pôle\u00A0:", 7500, 4715), nullptr);
  EXPECT_EQ(Y(34) - 8200, 0);
  EXPECT_EQ(traces_page::BasDesBoites(bas.traces), 4938);
}

// Blank and filled differ in nothing but the colours, the G lines and the latitude of L ± D;
// the sign of v follows the same rule in both. (An hour angle above 180°: below it, the
// solution leaves the polar block's 360° rows empty, test_operations_feuilles.cpp.)
TEST_F(FeuillePlanete, ToutesLesDifferences) {
  CellulesNommees();
  d.LongitudeEstimee = 3;
  d.AngleHoraireLocalExercice = 200;
  for (Drapeau mode : {FAUX, VRAI}) {
    SCOPED_TRACE(mode == VRAI ? "solution" : "statement");
    d.ModeSolution = mode;
    const SurfaceEnregistreuse vierge = Ecran(FeuillePlaneteVierge);
    const SurfaceEnregistreuse remplie = Ecran(FeuillePlaneteRemplie);
    auto sansDifferences = [](const SurfaceEnregistreuse& s) {
      std::multiset<TexteEnPlace> r = TextesEnPlace(s);
      std::erase_if(r, [](const TexteEnPlace& t) {
        const auto& [x, y, texte] = t;
        return (x == 3200 && (y == Y(27) || y == Y(30))) || (x == 10000 && y == Y(36));
      });
      return r;
    };
    EXPECT_EQ(sansDifferences(vierge), sansDifferences(remplie));
    EXPECT_EQ(TextesA(vierge, 3200, Y(27)), std::vector<QString>{"c105"});
    EXPECT_EQ(TextesA(vierge, 3200, Y(30)), std::vector<QString>{"c105"});
    EXPECT_EQ(TextesA(vierge, 10000, Y(36)), std::vector<QString>{"c19"});
    EXPECT_EQ(TextesA(remplie, 10000, Y(36)), std::vector<QString>{"c3 N"});
    EXPECT_EQ(TextesA(remplie, 3200, Y(27)),
              mode == VRAI ? std::vector<QString>{"c4"} : std::vector<QString>{});
    EXPECT_TRUE(TextesA(remplie, 3200, Y(30)).empty());
    // The sign of v: the solution's cell, bold, or an underlined "+".
    for (const SurfaceEnregistreuse* s : {&vierge, &remplie}) {
      const std::vector<QString> signe = TextesA(*s, 2800, Y(21));
      ASSERT_EQ(signe.size(), 1u);
      const Trace* t = TexteA(s->traces, signe[0], 2800, Y(21));
      EXPECT_EQ(signe[0], mode == VRAI ? "c501" : "+");
      EXPECT_TRUE(t->police.gras);
      EXPECT_EQ(t->police.souligne, mode != VRAI);
    }
    // The same boxes.
    const auto b1 = Boites(vierge.traces), b2 = Boites(remplie.traces);
    ASSERT_EQ(b1.size(), b2.size());
    for (size_t i = 0; i < b1.size(); ++i) {
      EXPECT_EQ(b1[i]->x1, b2[i]->x1);
      EXPECT_EQ(b1[i]->y1, b2[i]->y1);
      EXPECT_EQ(b1[i]->x2, b2[i]->x2);
      EXPECT_EQ(b1[i]->y2, b2[i]->y2);
    }
    // The filled sheet draws black on white whatever the window's colours.
    EXPECT_EQ(remplie.BackColor, plateforme::Blanc);
    for (const Trace* t : remplie.Textes()) EXPECT_EQ(t->couleur, plateforme::Noir);
  }
}

// The filled sheet of a statement and of a solution: the G lines by the side of the longitude,
// the first 11 characters of its text; the latitude of L ± D from its third character.
TEST_F(FeuillePlanete, EnonceEtSolution) {
  d.DateHeureExercice = JourJulienDeLaDate(d, 2009, 1, 5, 9, 5, 7);
  d.LatitudeEstimee = 47.5f;
  d.HauteurOeil = 2.5f;
  d.HauteurInstrumentaleInitiale = 35;
  d.NomPlanete = "Jupiter";
  d.PlaneteExercice = 2;
  struct Cas {
    float longitude;
    Drapeau mode;
    double ligne;  // 0: neither G line
    const char* attendue;
  };
  const Cas cas[] = {
      {-5.25f, VRAI, 30, "␣␣␣␣5°␣15'␣"},   // east, one-digit degrees: the letter cut off
      {5.25f, VRAI, 27, "␣␣␣␣5°␣15'␣"},    // west
      {0.0f, VRAI, 27, "␣␣␣␣0°␣␣␣0'"},     // 0 counts as west
      {145.5f, VRAI, 27, "145°␣30'␣W"},    // ten characters: whole, its letter with it
      {-45.25f, VRAI, 30, "␣␣45°␣15'␣E"},  // eleven: whole
      {45.05f, VRAI, 27, "␣␣45°␣␣␣3'␣"},   // minutes under 10: the letter cut off
      {-45.25f, FAUX, 0, ""},             // the statement shows neither
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.longitude << (c.mode == VRAI ? " solution" : ""));
    d.LongitudeEstimee = c.longitude;
    RemplitEnoncePlanete(d, PrendDonneesPlanete(d));
    if (c.mode == VRAI) d.CellulesTexte[501] = "-";
    d.ModeSolution = c.mode;
    const SurfaceEnregistreuse s = Ecran(FeuillePlaneteRemplie);
    for (double l : {27.0, 30.0}) {
      const std::vector<QString> attendu =
          l == c.ligne ? std::vector<QString>{QString::fromStdString(B(c.attendue))}
                       : std::vector<QString>{};
      EXPECT_EQ(TextesA(s, 3200, Y(l)), attendu) << "line " << l;
    }
    EXPECT_EQ(TextesA(s, 10000, Y(36)), std::vector<QString>{QString::fromStdString(B("47°␣30'␣N"))});
    EXPECT_EQ(TextesA(s, 3200, Y(6)),
              std::vector<QString>{QString::fromStdString(d.CellulesTexte[4])})
        << "the whole text on row 6";
    EXPECT_EQ(TextesA(s, 2800, Y(21)), std::vector<QString>{c.mode == VRAI ? "-" : "+"});
    EXPECT_EQ(TextesA(s, 3200, Y(9)), std::vector<QString>{"Jupiter"});
  }
}

// The styles of the signs, the notes and their places, the hour texts.
TEST_F(FeuillePlanete, Styles) {
  RemplitCanevasViergePlanete(d);
  const SurfaceEnregistreuse s = Ecran(FeuillePlaneteVierge);
  struct Cas {
    const char* texte;
    double x, y;
    bool gras, souligne;
  };
  const Cas cas[] = {
      {"Calcul de AHag", 700, Y(12), true, true},
      {"(Éphémérides quotidiennes)", 700, Y(13), false, false},
      {"AHao pour", 700, Y(15), true, false},
      {"(heure ronde de T.U.)", 700, Y(16) + 45, false, false},
      {"+", 2800, Y(18), true, false},
      {"(Tables d'interpolation, colonne Soleil, planètes)", 700, Y(19) + 45, false, false},
      {"+", 2800, Y(21), true, true},
      {"(Tables d'interpolation, colonne v ou d)", 700, Y(22) + 45, false, false},
      {"AHao\u00A0:", 700, Y(24), true, false},
      {"- G si Ouest\u00A0:", 700, Y(27), true, false},
      {"-", 2800, Y(27), true, false},
      {"+ G si Est\u00A0:", 700, Y(30), true, false},
      {"+", 2800, Y(30), true, false},
      {"AHag\u00A0:", 700, Y(33), true, false},
      {"Calcul de la déclinaison\u00A0:", 700, Y(36), true, true},
      {"D pour", 700, Y(39), true, false},
      {"(heures rondes de T.U.)", 700, Y(40) + 45, false, false},
      {"d = ", 700, Y(42), false, false},
      {"Corr. pour ", 700, Y(45), true, false},
      {"(Tables d'interpolation ou", 700, Y(46) + 40, false, false},
      {"interpolation à vue)", 700, Y(47) + 20, false, false},
      {"Déclinaison\u00A0:", 700, Y(48), true, false},
      {"Calcul de l'angle au pôle (P)\u00A0:", 700, Y(51), true, true},
      {"– Si AHag < 180°, P = AHag.", 700, Y(54), false, false},
      {"– Si AHag > 180°, P = 360° - AHag.", 700, Y(57), false, false},
      {"Planète observée\u00A0:", 700, Y(9), true, false},
      {"Calcul de la hauteur vraie\u00A0:", 7500, Y(12), true, true},
      {"+", 9600, Y(18), true, true},
      {"Première correction\u00A0:", 7500, Y(24), true, false},
      {"-", 9600, Y(24), true, false},
      {"(dépression, réfraction)", 7500, Y(25), false, false},
      {"+", 9600, Y(27), true, false},
      {"(parallaxe, facultative)", 7500, Y(28), false, false},
      {"Calcul de L +/- D\u00A0:", 7500, Y(33), true, true},
      {"+", 9600, Y(39), true, true},
      {"L", 7500, Y(42), true, false},
      {"+", 7800, Y(42), true, true},
      {"D\u00A0:", 8100, Y(42), true, false},
      {"– Additionner si L et D sont de pôles contraires.", 7500, Y(44), false, false},
      {"– Retrancher si L et D sont de même pôle.", 7500, Y(45), false, false},
      {"360°\u00A0:", 7500, Y(51), true, false},
      {"359° 60'", 10000, Y(51), false, false},
      {"AHag\u00A0:", 7500, Y(54), true, false},
      {"-", 9600, Y(54), true, false},
      {"Angle au Pôle\u00A0:", 7500, Y(57), true, false},
      {"    h\u00A0:", 2140, Y(39), true, false},
      {"    min     s\u00A0:", 1700, Y(18), true, false},
  };
  for (const Cas& c : cas) {
    const Trace* t = TexteA(s.traces, QString::fromUtf8(c.texte), c.x, c.y);
    ASSERT_NE(t, nullptr) << c.texte << " at " << c.x << ", " << c.y;
    EXPECT_EQ(t->police.gras, c.gras) << c.texte << " " << c.y;
    EXPECT_EQ(t->police.souligne, c.souligne) << c.texte << " " << c.y;
    EXPECT_EQ(t->police.taille, 8);
  }
  // Values are regular.
  for (const QString& v : TextesA(s, 3200, Y(33))) {
    EXPECT_FALSE(TexteA(s.traces, v, 3200, Y(33))->police.gras);
  }
}

// Printed through the frame, blank and filled: the scale, the centring, the sizes of texts,
// title and pens; row 21 with six blanks before "v"; the rows that differ.
TEST_F(FeuillePlanete, Imprimee) {
  struct Cas {
    float largeur, hauteur, marge;
    float echelle;
    int texte, titre, plume;
    const char* quoi;
  };
  const Cas cas[] = {
      {11907, 17010, 0, 1.125f, 9, 11, 4, "A4, margins 0"},
      {11907, 17010, 567, 1, 8, 10, 4, "A4, margins of 1 cm"},
      {11907, 17010, 816, 0.875f, 7, 9, 4, "a width ratio of 0.99"},
      {16838, 23811, 0, 1.5f, 12, 15, 5, "A3, margins 0: 4.5 goes to the even 4, plus 1"},
  };
  CellulesNommees();
  d.LongitudeEstimee = -2;
  for (const bool remplie : {false, true}) {
    for (const Drapeau mode : {FAUX, VRAI}) {
      d.ModeSolution = mode;
      for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << (remplie ? "filled " : "blank ")
                                        << (mode == VRAI ? "solution " : "") << c.quoi);
        const PageFeuille f = MembreCanevasPlanete().pages.at(0).feuille;
        const traces_page::PageImprimeeEssai imprimee = traces_page::Imprime(
            d, f.format, *f.page, f.geometrie(SupportPage::Papier),
            remplie ? FeuillePlaneteRemplie : FeuillePlaneteVierge, c.largeur, c.hauteur,
            c.marge);
        EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
        EXPECT_EQ(d.EchelleImpression, c.echelle);
        const double x0 = (c.largeur - 2 * c.marge - c.echelle * LargeurFeuillePlanete) / 2 +
                          c.marge;
        const double y0 = (c.hauteur - 2 * c.marge - c.echelle * HauteurFeuillePlanete) / 2 +
                          c.marge;
        EXPECT_EQ(d.OrigineDessinX, static_cast<float>(x0));
        EXPECT_EQ(d.OrigineDessinY, static_cast<float>(y0));
        ASSERT_EQ(imprimee.travaux, 1u);
        EXPECT_TRUE(imprimee.demandes.empty());
        const std::vector<Trace>& page = imprimee.traces;
        auto X = [&](double design) { return x0 + design * c.echelle; };
        auto Yp = [&](double design) { return y0 + design * c.echelle; };
        auto texteA = [&](double x, double ligne, double bas = 0) {
          return traces_page::TextesA(page, X(x), Yp(Y(ligne) + bas));
        };
        for (const Trace* t : DeGenre(page, Trace::Genre::Texte)) {
          EXPECT_EQ(t->police.nom, "Arial");
          EXPECT_EQ(t->couleur, plateforme::Noir);
          if (t->texte == TitreFeuillePlanete) {
            EXPECT_EQ(t->police.taille, c.titre);
            EXPECT_TRUE(t->police.gras);
            EXPECT_EQ(t->y1, y0);
            EXPECT_NEAR(t->x1 + t->x2 / 2, x0 + c.echelle * LargeurFeuillePlanete / 2, 1);
          } else {
            EXPECT_EQ(t->police.taille, c.texte) << t->texte.toStdString();
          }
        }
        // The grid: left labels at 0, hours at 1000 and 1440, signs at 2100, values at 2500;
        // right labels at 6600, "+" at 6900, "D :" at 7200, signs at 8700, values at 9100.
        EXPECT_EQ(texteA(0, 0), std::vector<QString>{"Date\u00A0:"});
        EXPECT_EQ(texteA(0, 21), std::vector<QString>{"Corr. pour      v = c500\u00A0:"});
        EXPECT_EQ(texteA(1440, 15), std::vector<QString>{"c14\u00A0:"});
        EXPECT_EQ(texteA(1000, 45), std::vector<QString>{"c17\u00A0:"});
        EXPECT_EQ(texteA(2100, 21), std::vector<QString>{mode == VRAI ? "c501" : "+"});
        EXPECT_EQ(texteA(2500, 21), std::vector<QString>{"c502"});
        EXPECT_EQ(texteA(0, 46, 40), std::vector<QString>{"(Tables d'interpolation ou"});
        EXPECT_EQ(texteA(6600, 0), std::vector<QString>{"Heure\u00A0:"});
        EXPECT_EQ(texteA(6900, 42), std::vector<QString>{"+"});
        EXPECT_EQ(texteA(7200, 42), std::vector<QString>{"D\u00A0:"});
        EXPECT_EQ(texteA(8700, 24), std::vector<QString>{"-"});
        EXPECT_EQ(texteA(9100, 24), std::vector<QString>{"    c22"});
        EXPECT_EQ(texteA(9100, 57), std::vector<QString>{"c108"});
        const Trace* signe = traces_page::Texte(page, mode == VRAI ? "c501" : "+");
        ASSERT_NE(signe, nullptr);
        // The G lines and the latitude of L ± D, blank or filled; the east longitude on row 30.
        EXPECT_EQ(texteA(2500, 27), remplie ? std::vector<QString>{}
                                            : std::vector<QString>{"c105"});
        EXPECT_EQ(texteA(2500, 30), !remplie            ? std::vector<QString>{"c105"}
                                    : mode == VRAI ? std::vector<QString>{"c4"}
                                                   : std::vector<QString>{});
        EXPECT_EQ(texteA(9100, 36), std::vector<QString>{remplie ? "c3 N" : "c19"});

        const auto boites = DeGenre(page, Trace::Genre::Boite);
        ASSERT_EQ(boites.size(), 36u);
        double droite = 0, bas = 0;
        for (const Trace* b : boites) {
          EXPECT_EQ(b->largeurTrait, c.plume);
          droite = std::max(droite, b->x2);
          bas = std::max(bas, b->y2);
        }
        // The time box reaches 40 twips past the design width; the last box ends the page.
        EXPECT_EQ(droite, X(10418));
        EXPECT_EQ(bas, Yp(13138));
        // The boxes of the G lines stand in both modes, empty or not.
        EXPECT_NE(traces_page::Boite(page, X(2457), Yp(Y(27) - 33), X(3578), Yp(Y(27) + 223)),
                  nullptr);
        EXPECT_NE(traces_page::Boite(page, X(2457), Yp(Y(30) - 33), X(3578), Yp(Y(30) + 223)),
                  nullptr);
      }
    }
  }
}

}  // namespace
