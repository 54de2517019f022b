// The two pages of the great-circle worksheet: page 1's signs and values by the mode, the sides
// of the longitudes and the difference of longitude; page 2's Table 1 sign and course line;
// the blank worksheet's differences; and their printed frames on A4.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "orthodromie/feuilles_route.h"
#include "orthodromie/route.h"
#include "commun/fenetres/interface.h"
#include "tests/commun/bloc.h"
#include "tests/commun/lecture_feuille.h"
#include "tests/commun/traces_page.h"
#include "tests/orthodromie/routes_au_hasard.h"

using namespace traces_page;

namespace {

// Row r of page 1 (eight lines under the title) and of page 2 (six on screen, three on paper).
double Y1(double rang, double decalage = 0) { return decalage + 1640 + 205 * rang; }
double Y2(double rang, double decalage = 0) { return decalage + 1230 + 205 * rang; }
double P2(double rang) { return 615 + 205 * rang; }

const QString Placeholder = "      °     '";

class FeuillesRoute : public BlocNeuf {
 protected:
  void SetUp() override { InitialiseCouleurs(d); }
  std::vector<Trace> Page1(int membre, double decalage = 0) const {
    return SurEcran(d, FeuilleCalculsPreliminaires(), GeometrieCalculsPreliminaires(SupportPage::Ecran),
                    membre, decalage, CouleurSurface(d, CouleurTexte));
  }
  std::vector<Trace> Page2(int membre, double decalage = 0) const {
    return SurEcran(d, FeuilleDistanceEtCap(), GeometrieDistanceEtCap(SupportPage::Ecran, membre),
                    membre, decalage, CouleurSurface(d, CouleurTexte));
  }
  // The cells of an exercise by hand; G1 and G2 raw.
  void Exercice(bool solution, float g1, float g2, double ahl) {
    for (int c = 1; c <= 400; ++c) d.CellulesTexte[c] = "c" + std::to_string(c);
    d.ModeSolution = solution ? VRAI : FAUX;
    d.LongitudeEstimee = g1;
    d.LongitudeArrivee = g2;
    d.AngleHoraireLocal = ahl;
    d.CasParticulierDieumegard = FAUX;
    d.QuadrantAzimut = 5;
  }
  // The texts at x of page 1's rows 12, 16, 20 (the signs) and their underlining.
  std::vector<std::pair<QString, bool>> Signes(const std::vector<Trace>& t, double x) const {
    std::vector<std::pair<QString, bool>> r;
    for (double rang : {12, 16, 20})
      for (const Trace& s : t)
        if (s.genre == Trace::Genre::Texte && s.x1 == x && s.y1 == Y1(rang) && s.texte != "  \u00A0:")
          r.emplace_back(s.texte, s.police.souligne);
    return r;
  }
};

// A value of page 1 read back, in whole minutes: its sign at XS (a blank or "+" is plus) when
// `signe`, its degrees and minutes at XV.
int64_t LitRang(const std::vector<Trace>& t, double rang, bool signe) {
  const std::vector<QString> valeur = TextesA(t, 3200, Y1(rang));
  EXPECT_EQ(valeur.size(), 1u) << rang;
  if (valeur.empty()) return 0;
  const std::string texte = valeur[0].toStdString();
  const std::string::size_type degre = texte.find("°");
  const int64_t minutes =
      60 * std::stoll(texte.substr(0, degre)) + std::stoll(texte.substr(degre + 2));
  if (!signe) return minutes;
  int64_t s = 1;
  for (const QString& x : TextesA(t, 2800, Y1(rang)))
    if (x.trimmed() == "-") s = -1;
  return s * minutes;
}

using Signe = std::pair<QString, bool>;

}  // namespace

TEST_F(FeuillesRoute, Page1EnonceEtSolution) {
  // The statement: underlined "+" (±) on the three rows, "359° 60'" offered on row 24, and the
  // polar rows 32 and 36 as the blank sheet offers them, whatever side of 180° G2 - G1 lies (the
  // window leaves it in radians until the solution), with their boxes.
  Exercice(false, 10, 60, 50 * 3.14159265358979 / 180);
  auto t = Page1(RouteExercice);
  const Trace* titre = Texte(t, TitreCalculsPreliminaires);
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->x1, 2563);
  EXPECT_EQ(titre->y1, 0);
  EXPECT_EQ(Signes(t, 2800), (std::vector<Signe>{{"+", true}, {"+", true}, {"+", true}}));
  EXPECT_EQ(TextesA(t, 2800, Y1(12)).size(), 2u) << "the sign, then \"   :\"";
  EXPECT_EQ(TextesA(t, 3200, Y1(24)), std::vector<QString>{"359° 60'"});
  EXPECT_EQ(TextesA(t, 10000, Y1(32)), std::vector<QString>{"359° 60'"});
  EXPECT_EQ(TextesA(t, 10000, Y1(36)), std::vector<QString>{"c10"});
  EXPECT_EQ(TextesA(t, 3200, Y1(20)), std::vector<QString>{"c9"});
  EXPECT_EQ(TextesA(t, 10000, Y1(12)), std::vector<QString>{"c11"});
  EXPECT_EQ(TextesA(t, 10000, Y1(16)), std::vector<QString>{"c12"});
  EXPECT_EQ(TextesA(t, 10000, Y1(40)), std::vector<QString>{"c108"});
  EXPECT_EQ(TextesA(t, 700, Y1(0)), std::vector<QString>{"Latitude de départ (L1)\u00A0:"});
  EXPECT_EQ(TextesA(t, 8100, Y1(20)), std::vector<QString>{"L2\u00A0:"});
  EXPECT_TRUE(Texte(t, "Si  G2 - G1 < 0°\u00A0:")->police.gras);
  const auto boites = DeGenre(t, Trace::Genre::Boite);
  EXPECT_EQ(boites.size(), 15u);
  EXPECT_NE(Boite(t, 9957, Y1(32) - 33, 11078, Y1(32) + 223), nullptr);
  EXPECT_NE(Boite(t, 9957, Y1(36) - 33, 11078, Y1(36) + 223), nullptr);
  EXPECT_EQ(BasDesBoites(t), 10063);

  // The solution's signs, bold without underline, and row 24.
  struct Cas {
    float g1, g2;
    double ahl;
    std::vector<Signe> signes;
    const char* rang24;
    bool poleRempli;
    const char* quoi;
  };
  const Signe plus{"+", false}, moins{" -", false};
  const Cas cas[] = {
      {-5, 10, 15, {plus, plus, plus}, "    0° 00'", false, "G2 10° W, G1 5° E"},
      {5, -10, 345, {moins, moins, moins}, "359° 60'", true, "G2 10° E, G1 5° W"},
      {0, 0.5f, 0.5, {plus, moins, plus}, "    0° 00'", false, "a longitude of 0 is west"},
      {10, 190, 180, {plus, moins, plus}, "    0° 00'", false, "exactly 180: no polar rows"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Exercice(true, c.g1, c.g2, c.ahl);
    t = Page1(RouteExercice);
    EXPECT_EQ(Signes(t, 2800), c.signes);
    EXPECT_EQ(TextesA(t, 3200, Y1(24)), std::vector<QString>{c.rang24});
    EXPECT_EQ(TextesA(t, 10000, Y1(32)), c.poleRempli ? std::vector<QString>{"359° 60'"} : std::vector<QString>{});
    EXPECT_EQ(TextesA(t, 10000, Y1(36)), c.poleRempli ? std::vector<QString>{"c10"} : std::vector<QString>{});
  }
  // A difference of exactly 0 counts as positive.
  Exercice(true, 20, 20, 0);
  EXPECT_EQ(Signes(Page1(RouteExercice), 2800)[2], plus);

  // The statement shown again after a solution towards the east: the polar rows as the
  // solution left AngleHoraireLocal.
  Exercice(false, 5, -10, 345);
  t = Page1(RouteExercice);
  EXPECT_EQ(TextesA(t, 10000, Y1(32)), std::vector<QString>{"359° 60'"});
  EXPECT_EQ(Signes(t, 2800)[0], Signe("+", true));

  // Scrolled to -7380: the title above the picture, the box of row 40 ending at 2683.
  t = Page1(RouteExercice, -7380);
  EXPECT_EQ(Texte(t, TitreCalculsPreliminaires)->y1, -7380);
  EXPECT_NE(Boite(t, 9957, Y1(40, -7380) - 33, 11078, 2683), nullptr);
}

// The sign between L1 and L2, at its four places (page 1 rows 16 and 20, page 2 its data row and
// Table A's): in the statement and on the blank sheet an underlined "+" (±); in the solution the
// sign of its |L1 - L2| where it reads true, "+" for latitudes of contrary letters, " -" for one
// letter and L1 the larger, bold; the ± for one letter and L2 the larger, where " -" would take
// the larger from the smaller. The heading names the difference in that order.
TEST_F(FeuillesRoute, SigneDesLatitudes) {
  const auto signes = [this](int membre) {
    std::vector<Signe> r;
    const auto lit = [&r](const std::vector<Trace>& t, double x, double y) {
      for (const Trace& s : t)
        if (s.genre == Trace::Genre::Texte && s.x1 == x && s.y1 == y)
          r.emplace_back(s.texte, s.police.souligne);
    };
    const std::vector<Trace> p1 = Page1(membre), p2 = Page2(membre);
    lit(p1, 9600, Y1(16));
    lit(p1, 7800, Y1(20));
    lit(p2, 7800, Y2(3));
    lit(p2, 1450, Y2(46));
    return r;
  };
  const Signe pm{"+", true}, plus{"+", false}, moins{" -", false};
  struct Cas {
    float l1, l2;
    bool solution;
    int membre;
    Signe signe;
    const char* quoi;
  };
  const Cas cas[] = {
      {45, 40, false, RouteExercice, pm, "the statement"},
      {45, 40, true, RouteExercice, moins, "both north: 45° - 40°"},
      {-30, -10, true, RouteExercice, moins, "both south: 30° - 10°"},
      {20.5f, 20.5f, true, RouteExercice, moins, "one latitude twice: 20° 30' - 20° 30'"},
      {36 + 5 / 60.0f, 68 + 6 / 60.0f, true, RouteExercice, pm, "both north, L2 the larger"},
      {-(9 + 45 / 60.0f), -(43 + 46 / 60.0f), true, RouteExercice, pm, "both south, L2 the larger"},
      {40, 40 + 1 / 60.0f, true, RouteExercice, pm, "L2 a minute the larger"},
      {45, -40, true, RouteExercice, plus, "north to south: 45° + 40°"},
      {-5, 12, true, RouteExercice, plus, "south to north, L2 the larger"},
      {0, 12, true, RouteExercice, pm, "from the equator (N) to the north: L2 the larger"},
      {0, -12, true, RouteExercice, plus, "from the equator (N) to the south: 0° + 12°"},
      {-12, 0, true, RouteExercice, plus, "to the equator (N) from the south: 12° + 0°"},
      {12, 0, true, RouteExercice, moins, "to the equator from the north: 12° - 0°"},
      {45, -40, true, RouteVierge, pm, "the blank sheet, whatever the block says"},
      {36, 68, true, RouteVierge, pm, "the blank sheet, L2 the larger"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Exercice(c.solution, 10, 60, 50);
    d.LatitudeEstimee = c.l1;
    d.LatitudeArrivee = c.l2;
    EXPECT_EQ(signes(c.membre), std::vector<Signe>(4, c.signe));
    const std::vector<Trace> p1 = Page1(c.membre);
    const Trace* titre = Texte(p1, "Calcul de L1 +/- L2\u00A0:");
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(titre->x1, 7500);
  }
}

// The blank worksheet: whatever flags an exercise left, the statement's underlined signs and
// "359° 60'", cell 8 on row 20, cell 13 on the three rows of L1 +/- L2, the polar rows filled.
TEST_F(FeuillesRoute, Page1Vierge) {
  d.ModeSolution = VRAI;
  d.AngleHoraireLocal = 10;
  d.LongitudeEstimee = 5;
  d.LongitudeArrivee = -10;
  RemplitCanevasViergeOrthodromie(d);
  const auto t = Page1(RouteVierge);
  EXPECT_EQ(Signes(t, 2800), (std::vector<Signe>{{"+", true}, {"+", true}, {"+", true}}));
  EXPECT_EQ(TextesA(t, 3200, Y1(24)), std::vector<QString>{"359° 60'"});
  EXPECT_EQ(TextesA(t, 3200, Y1(20)), std::vector<QString>{Placeholder});
  for (double rang : {12, 16, 20}) EXPECT_EQ(TextesA(t, 10000, Y1(rang)), std::vector<QString>{Placeholder});
  EXPECT_EQ(TextesA(t, 10000, Y1(32)), std::vector<QString>{"359° 60'"});
  EXPECT_EQ(TextesA(t, 10000, Y1(36)), std::vector<QString>{Placeholder});
  for (const Trace& s : t) EXPECT_EQ(s.couleur, CouleurSurface(d, CouleurTexte));
  EXPECT_EQ(DeGenre(t, Trace::Genre::Boite).size(), 15u);
}

TEST_F(FeuillesRoute, Page2) {
  Exercice(false, 10, 60, 50);
  d.CasParticulierDieumegard = VRAI;  // left over: no "- " in the statement
  auto t = Page2(RouteExercice);
  const Trace* titre = Texte(t, TitreDistanceEtCap);
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->x1, 3658);
  EXPECT_EQ(TextesA(t, 700, Y2(3)), std::vector<QString>{"Latitude de départ (L1)\u00A0:"});
  EXPECT_EQ(TextesA(t, 3200, Y2(3)), std::vector<QString>{"c3"});
  EXPECT_EQ(TextesA(t, 10000, Y2(6)), std::vector<QString>{"c10"});
  EXPECT_TRUE(TextesA(t, 2800, Y2(20)).empty());
  EXPECT_EQ(TextesA(t, 1450, Y2(46)), std::vector<QString>{"+"});
  EXPECT_TRUE(Texte(t, "CALCUL DE he - TABLES DE DIEUMEGARD.")->police.souligne);
  EXPECT_EQ(TextesA(t, 700, Y2(70)), std::vector<QString>{"c209"});
  EXPECT_TRUE(TextesA(t, 700, Y2(70)).size() == 1 && Texte(t, "c209")->police.gras);
  EXPECT_EQ(TextesA(t, 3200, Y2(62)), std::vector<QString>{"89° 60'"});
  EXPECT_EQ(TextesA(t, 3200, Y2(64)), std::vector<QString>{"c207"});
  // No rule: the course over Z on row 38; no course on the rule rows, their boxes drawn.
  EXPECT_EQ(TextesA(t, 10000, Y2(38)), (std::vector<QString>{"c303", "c304"}));
  const auto boites = DeGenre(t, Trace::Genre::Boite);
  EXPECT_EQ(boites.size(), 30u);
  // Round the degrees and the minutes alone, short of the "× 60 :" after them.
  EXPECT_NE(Boite(t, 657, Y2(70) - 33, 1018, Y2(70) + 223), nullptr);
  EXPECT_NE(Boite(t, 657, Y2(72) - 33, 1018, Y2(72) + 223), nullptr);
  EXPECT_EQ(BasDesBoites(t), 16623);

  // The solution: "- " before Table 1 in the special case only; the course on its rule's row.
  d.ModeSolution = VRAI;
  EXPECT_EQ(TextesA(Page2(RouteExercice), 2800, Y2(20)), std::vector<QString>{"- "});
  d.CasParticulierDieumegard = FAUX;
  EXPECT_TRUE(TextesA(Page2(RouteExercice), 2800, Y2(20)).empty());
  const double ecran[] = {14555, 14965, 15375, 15785};
  for (int q = 1; q <= 4; ++q) {
    d.QuadrantAzimut = static_cast<int16_t>(q);
    t = Page2(RouteExercice);
    int vus = 0;
    for (const Trace& s : t)
      if (s.genre == Trace::Genre::Texte && s.texte == "c304") {
        ++vus;
        EXPECT_EQ(s.x1, 10000);
        EXPECT_EQ(s.y1, ecran[q - 1]) << q;
      }
    EXPECT_EQ(vus, 1) << q;
  }
  // Scrolled to -13530: the box of row 74 ends at 3093.
  t = Page2(RouteExercice, -13530);
  EXPECT_NE(Boite(t, 3157, Y2(74, -13530) - 33, 4278, 3093), nullptr);

  // The blank sheet: the course's placeholder on the four rule rows, no sign before Table 1.
  RemplitCanevasViergeOrthodromie(d);
  d.ModeSolution = VRAI;
  d.CasParticulierDieumegard = VRAI;
  d.QuadrantAzimut = 2;
  t = Page2(RouteVierge);
  for (double rang : {65, 67, 69, 71}) EXPECT_EQ(TextesA(t, 10000, Y2(rang)), std::vector<QString>{"           °"});
  EXPECT_EQ(TextesA(t, 10000, Y2(38)), std::vector<QString>{"           °"});
  EXPECT_TRUE(TextesA(t, 2800, Y2(20)).empty());
  EXPECT_EQ(TextesA(t, 700, Y2(70)), std::vector<QString>{"    °   × 60\u00A0:"});
}

// The frames on A4 (11907 x 17010 twips): page 1 at 1.125 from (115.875, 2844.5625) without
// margins, at 1 from (764.5, 3473.5) with 567; page 2 at 1 from (764.5, 193.5) without margins,
// at 0.875 from (1413.125, 1232.4375) with 567; the blank page 2 on 11000 twips, its title at
// design x 2958.
TEST_F(FeuillesRoute, ImpressionSurA4) {
  struct Cas {
    int page, membre;
    float marge;
    float echelle;
    double ox, oy;
    double texte, titre;
  };
  const Cas cas[] = {
      {1, RouteExercice, 0, 1.125f, 115.875, 2844.5625, 9, 11},
      {1, RouteExercice, 567, 1, 764.5, 3473.5, 8, 10},
      {2, RouteExercice, 0, 1, 764.5, 193.5, 8, 10},
      {2, RouteExercice, 567, 0.875f, 1413.125, 1232.4375, 7, 9},
      {2, RouteVierge, 0, 1, 453.5, 193.5, 8, 10},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " member " << c.membre << " margins " << c.marge);
    Exercice(true, 10, 60, 50);
    d.QuadrantAzimut = 2;
    PageImprimee f;
    f.largeur = c.page == 2 && c.membre == RouteVierge ? LargeurDistanceEtCapVierge : LargeurRoute;
    f.hauteur = c.page == 1 ? HauteurCalculsPreliminaires : HauteurDistanceEtCap;
    const PageImprimeeEssai p =
        c.page == 1 ? Imprime(d, f, FeuilleCalculsPreliminaires(),
                              GeometrieCalculsPreliminaires(SupportPage::Papier), c.membre, 11907,
                              17010, c.marge)
                    : Imprime(d, f, FeuilleDistanceEtCap(),
                              GeometrieDistanceEtCap(SupportPage::Papier, c.membre), c.membre, 11907,
                              17010, c.marge);
    EXPECT_EQ(p.travaux, 1u);
    EXPECT_TRUE(p.demandes.empty());
    EXPECT_EQ(d.EchelleImpression, c.echelle);
    EXPECT_EQ(d.OrigineDessinX, c.ox);
    EXPECT_EQ(d.OrigineDessinY, c.oy);
    const auto& t = p.traces;
    const double s = c.echelle;
    auto X = [&](double x) { return c.ox + s * x; };
    auto Yp = [&](double y) { return c.oy + s * y; };
    const QString texteTitre = c.page == 1 ? TitreCalculsPreliminaires : TitreDistanceEtCap;
    const Trace* titre = Texte(t, texteTitre);
    ASSERT_NE(titre, nullptr);
    EXPECT_EQ(titre->police.taille, c.titre);
    EXPECT_EQ(titre->police.nom, "Arial");
    EXPECT_EQ(titre->y1, c.oy);
    if (c.membre == RouteVierge) {
      EXPECT_EQ(titre->x1, X(2958)) << "by its characters from the paper's origin";
    } else {
      EXPECT_NEAR(titre->x1 + titre->x2 / 2, c.ox + s * LargeurRoute / 2, 1) << "centred";
    }
    const Trace* premier = Texte(t, "Latitude de départ (L1)\u00A0:");
    ASSERT_NE(premier, nullptr);
    EXPECT_EQ(premier->police.taille, c.texte);
    EXPECT_EQ(premier->x1, X(0));
    EXPECT_EQ(premier->y1, Yp(c.page == 1 ? 1640 : P2(3)));
    double droite = 0, bas = 0;
    for (const Trace* b : DeGenre(t, Trace::Genre::Boite)) {
      EXPECT_EQ(b->largeurTrait, 4);
      droite = std::max(droite, b->x2);
      bas = std::max(bas, b->y2);
    }
    EXPECT_EQ(droite, X(10378));
    EXPECT_EQ(bas, Yp(c.page == 1 ? 10063 : 16008));
    if (c.page == 2 && c.membre == RouteExercice) {
      // The course on its rule's row (2: row 67, paper y 14350).
      EXPECT_EQ(TextesA(t, X(9300), Yp(14350)), std::vector<QString>{"c304"});
    }
    if (c.page == 2 && c.membre == RouteVierge) {
      for (double y : {13940, 14350, 14760, 15170}) EXPECT_EQ(TextesA(t, X(9300), Yp(y)).size(), 1u) << y;
    }
  }
}

// Rows 12 to 28 of page 1 add up, with the turn the sheet adds or takes off on row 24, for
// departures and arrivals on either side of 180° (the dialogs accept longitudes to 180° 59'):
// 180° 30' E to 180° 30' W is "+ 361° 00'", " - 359° 60'", "1° 00'"; the swapped route is
// " - 361° 00'", "+ 719° 60'", "359° 00'". The solution worked whole, read back from the page.
TEST_F(FeuillesRoute, DifferenceDeLongitudeQuiSAdditionne) {
  struct Cas {
    float g1, g2;  // west +
    const char* rang20;
    const char* rang24;
    const char* rang28;
  };
  const float ouest = 180.5f, est = -180.5f;
  const Cas cas[] = {
      {est, ouest, "361° 00'", "359° 60'", "    1° 00'"},
      {ouest, est, "361° 00'", "719° 60'", "359° 00'"},
      {-5, 10, "  15° 00'", "    0° 00'", "  15° 00'"},
      {5, -10, "  15° 00'", "359° 60'", "345° 00'"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.g1) + " to " + std::to_string(c.g2));
    d.LatitudeEstimee = 10;
    d.LatitudeArrivee = 10;
    d.LongitudeEstimee = c.g1;
    d.LongitudeArrivee = c.g2;
    d.ModeSolution = VRAI;
    PrepareEnonceOrthodromie(d);
    ASSERT_TRUE(CalculeSolutionOrthodromie(d, {}));
    const std::vector<Trace> t = Page1(RouteExercice);
    EXPECT_EQ(TextesA(t, 3200, Y1(20)), std::vector<QString>{c.rang20});
    EXPECT_EQ(TextesA(t, 3200, Y1(24)), std::vector<QString>{c.rang24});
    EXPECT_EQ(TextesA(t, 3200, Y1(28)), std::vector<QString>{c.rang28});
    // G2 (row 12) - G1 (row 16) = row 20; row 20 + row 24 = row 28, within 0° to 360°.
    EXPECT_EQ(LitRang(t, 12, true) + LitRang(t, 16, true), LitRang(t, 20, true));
    EXPECT_EQ(LitRang(t, 20, true) + LitRang(t, 24, true), LitRang(t, 28, false));
    EXPECT_GE(LitRang(t, 28, false), 0);
    EXPECT_LT(LitRang(t, 28, false), 360 * 60);
  }
}

// Random routes, read back as a student reads the solved sheet: every total is the sum of the
// terms printed above it. Positions to the whole minute as the dialogs give them, longitudes to
// 180° 59' either way; the routes the window refuses (same meridian, over 90°) are skipped.
TEST_F(FeuillesRoute, LesLignesSAdditionnent) {
  using namespace lecture_feuille;
  std::mt19937 hasard(45);
  auto c = [this](int n) -> const std::string& { return d.CellulesTexte[n]; };
  constexpr int Routes = 500;
  int faites = 0, autourDe180 = 0, plusDUnTour = 0;
  for (int essai = 0; essai < 20 * Routes && faites < Routes; ++essai) {
    if (!RouteAuHasard(d, hasard, essai)) continue;
    ++faites;
    SCOPED_TRACE(c(3) + c(4) + " to " + c(5) + c(6));
    if (std::fabs(d.LongitudeEstimee) > 180 || std::fabs(d.LongitudeArrivee) > 180) ++autourDe180;
    if (std::fabs(d.LongitudeArrivee - d.LongitudeEstimee) >= 360) ++plusDUnTour;

    // Page 1: G2 - G1, the turns of row 24, L1 +/- L2, P.
    const std::vector<Trace> t = Page1(RouteExercice);
    const int64_t difference = LitRang(t, 20, true), ahl = LitRang(t, 28, false);
    EXPECT_EQ(LitRang(t, 12, true) + LitRang(t, 16, true), difference) << c(7) << " " << c(8);
    EXPECT_EQ(difference + LitRang(t, 24, true), ahl) << c(9) << " " << c(10);
    EXPECT_GT(ahl, 0);
    EXPECT_LT(ahl, 360 * 60);
    const int64_t l1 = Dixiemes(c(11)), l2 = Dixiemes(c(12));
    const bool contraires = (l1 < 0) != (l2 < 0) && l1 != 0 && l2 != 0;
    const int64_t a1 = std::llabs(l1), a2 = std::llabs(l2);
    EXPECT_EQ(Dixiemes(c(13)), contraires ? a1 + a2 : std::llabs(a1 - a2))
        << c(11) << (contraires ? " + " : " - ") << c(12) << " = " << c(13);
    EXPECT_EQ(Dixiemes(c(108)), 10 * (ahl <= 180 * 60 ? ahl : 360 * 60 - ahl))
        << c(10) << " gives P " << c(108);

    // Page 2: S1 and S2 (Table 1's absolute value after a "- " in the special case), the
    // distance 90° - he and its miles, m + n.
    const int64_t t1 = (d.CasParticulierDieumegard == VRAI ? -1 : 1) * LitDecimales(c(200));
    EXPECT_EQ(LitDecimales(c(203)), t1 + LitDecimales(c(201)) + LitDecimales(c(202)))
        << c(200) << " + " << c(201) << " + " << c(202) << " = " << c(203);
    EXPECT_EQ(LitDecimales(c(206)), LitDecimales(c(204)) + LitDecimales(c(205)))
        << c(204) << " + " << c(205) << " = " << c(206);
    const int64_t distance = Dixiemes(c(208));
    EXPECT_EQ(distance, 90 * 600 - Dixiemes(c(207))) << "90° - " << c(207) << " = " << c(208);
    EXPECT_EQ(60 * LitEntier(c(209)), LitEntier(c(210))) << c(209) << c(210);
    EXPECT_EQ(10 * LitEntier(c(210)) + Dixiemes(c(211)), distance) << c(210) << " " << c(211);
    EXPECT_EQ(LitEntier(c(212)) * 10, Dixiemes(c(211))) << c(211) << c(212);
    EXPECT_EQ(LitEntier(c(213)), LitEntier(c(210)) + LitEntier(c(212)))
        << c(210) << " + " << c(212) << " = " << c(213);
    EXPECT_EQ(LitDecimales(c(302)), LitDecimales(c(300)) + LitDecimales(c(301)))
        << c(300) << " + " << c(301) << " = " << c(302);
  }
  EXPECT_EQ(faites, Routes);
  EXPECT_GT(autourDe180, Routes / 10) << "routes from or to longitudes beyond 180°";
  EXPECT_GT(plusDUnTour, Routes / 20) << "G2 - G1 past a whole turn";
}
