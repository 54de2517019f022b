// The great-circle route: its texts, statement and blank worksheet, the worked examples, the
// two refusals, and distances and courses against exact spherical trigonometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "droites/textes_visee.h"
#include "orthodromie/route.h"
#include "tests/commun/bloc.h"

namespace {

// Fourteen decimals of pi: Rad(50) differs from the exact value by about 1e-15, far inside the
// 1e-12 tolerance it is checked with.
constexpr double kPi = 3.14159265358979;
double Rad(double x) { return x * kPi / 180.0; }
double Deg(double x) { return x * 180.0 / kPi; }
std::string Blancs(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Degrees and whole minutes, as the dialogs store them (south and east negative).
float Dm(int degres, int minutes) {
  // The sign comes from the degrees alone and the minutes always add to the magnitude, so Dm(-5,
  // 30) gives -5.5 and Dm(5, 30) gives 5.5.
  const float v = static_cast<float>(std::abs(degres)) + static_cast<float>(minutes) / 60.0f;
  return degres < 0 ? -v : v;
}

// "1,6990" of a table cell, in 10^-4.
int64_t LitTable(const std::string& t) {
  // Reads one digit before the comma and the four after it, so "1,6990" gives 1 * 10000 + 6990 =
  // 16990; integers let the sums of table values compare exactly.
  return std::stoll(t.substr(0, 1)) * 10000 + std::stoll(t.substr(2));
}

// Runs the route functions on the worksheet d of BlocNeuf; each message the solution shows is
// appended to messages, in the order it comes.
class Route : public BlocNeuf {
 protected:
  std::vector<MessageDroite> messages;
  AfficheMessageDroite affiche = [this](const MessageDroite& m) { messages.push_back(m); };

  void Positions(float l1, float g1, float l2, float g2) {
    d.LatitudeEstimee = l1;
    d.LongitudeEstimee = g1;
    d.LatitudeArrivee = l2;
    d.LongitudeArrivee = g2;
  }
  // The window's road: the refusals, the statement, then the solution.
  bool Resout(float l1, float g1, float l2, float g2) {
    Positions(l1, g1, l2, g2);
    // CasParticulierDieumegard is cleared on each run so that a special case met by an earlier
    // route of the same test cannot leave the flag set.
    d.ModeSolution = FAUX;
    d.CasParticulierDieumegard = FAUX;
    if (VerifieRouteOrthodromie(d) != RefusRoute::Aucun) return false;
    PrepareEnonceOrthodromie(d);
    d.ModeSolution = VRAI;
    return CalculeSolutionOrthodromie(d, affiche);
  }
  void RemplitTout(const std::string& t) {
    // Marks every cell with "x", so a test can tell a cell that was blanked or rewritten from one
    // left alone.
    for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = t;
  }
  const std::string& Cellule(int c) const { return d.CellulesTexte[c]; }
};

}  // namespace

// Angles are right-aligned by their whole degrees: four blanks for one digit, two for two and none
// for three, as the 9°, 50° and 100° cases show.
TEST(RouteTextes, Formats) {
  const std::pair<std::string, std::string> cas[] = {
      {TexteAngleRoute(50.0), "  50° 00'"},
      {TexteAngleRoute(9.0 + 59.0 / 60), "    9° 59'"},
      {TexteAngleRoute(10.5), "  10° 30'"},
      {TexteAngleRoute(99.0 + 9.0 / 60), "  99° 09'"},
      {TexteAngleRoute(100.0), "100° 00'"},
      {TexteAngleRoute(3.9999997615814209), "    4° 00'"},  // 5° 14' - 1° 14' in single
      {TextePositionRoute(45.0f, Coordonnee::Latitude), "  45° 00' N"},
      {TextePositionRoute(Dm(-5, 30), Coordonnee::Latitude), "    5° 30' S"},
      {TextePositionRoute(0.0f, Coordonnee::Latitude), "    0° 00' N"},
      {TextePositionRoute(Dm(-123, 7), Coordonnee::Longitude), "123° 07' E"},
      {TextePositionRoute(0.0f, Coordonnee::Longitude), "    0° 00' W"},
      {TexteLatitudeRoute(45.0f), "  45° 00' N"},
      {TexteLatitudeRoute(Dm(-5, 30)), "  05° 30' S"},
      {TexteDifferenceLatitudeRoute(5.0), "    5° 00'"},
      {TexteDifferenceLatitudeRoute(12.5), "  12° 30'"},
      {TexteDifferenceLatitudeRoute(Dm(1, 2) - Dm(0, 2)), "    1° 00'"},  // not 0° 60'
      {TexteAltitudeRoute(53.0 + 23.0 / 60), "53° 23'"},
      {TexteAltitudeRoute(0.0), "  0° 00'"},
      {TexteAltitudeRoute(36.9999995), "37° 00'"},  // 90° less an he a hair above 53°
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(texte, attendu);

  // Heights around zero: a minus only before a height that reads 1' or more (0.5' and below
  // round to 0', halves to even; 0.504' rounds to 1').
  const std::pair<double, std::string> autourDeZero[] = {
      {-0.004, "  0° 00'"},         {0.004, "  0° 00'"},
      {-0.5 / 60, "  0° 00'"},      {-0.504 / 60, "-  0° 01'"},
      {-1.0 / 60, "-  0° 01'"},     {1.0 / 60, "  0° 01'"},
      {-(1 + 59.6 / 60), "-  2° 00'"}, {-0.0, "  0° 00'"},
  };
  // The minus appears only when the rounded minutes are not zero: -0.5' rounds to 0' and shows no
  // sign, -0.504' rounds to 1' and shows "-  0° 01'"; -0.0 shows no sign either.
  for (const auto& [hauteur, attendu] : autourDeZero)
    EXPECT_EQ(TexteAltitudeRoute(hauteur), attendu) << hauteur;

  // 36° 37' splits into 36 × 60 = 2160 miles plus 37 miles, for 2197; the degree text ends with a
  // no-break space before the colon.
  const TextesMilles m = TextesDistanceEnMilles(36.0 + 37.0 / 60);
  EXPECT_EQ(m.degres, "36°   × 60\u00A0:");
  EXPECT_EQ(m.degresMilles, "2160 milles");
  EXPECT_EQ(m.minutes, "37'");
  EXPECT_EQ(m.minutesMilles, "    37 milles");
  EXPECT_EQ(m.milles, "2197 milles");
  // A zero distance pads to the same width as larger ones, six blanks before "0 milles".
  const TextesMilles zero = TextesDistanceEnMilles(0.0);
  EXPECT_EQ(zero.degres, "  0°   × 60\u00A0:");
  EXPECT_EQ(zero.degresMilles, Blancs(6) + "0 milles");
  EXPECT_EQ(zero.minutes, "00'");
  EXPECT_EQ(zero.milles, Blancs(6) + "0 milles");
  // 5° 9' gives 5 × 60 = 300 miles for the degree part, padded with two blanks.
  EXPECT_EQ(TextesDistanceEnMilles(5.0 + 9.0 / 60).degresMilles, "  300 milles");
}

TEST_F(Route, EnonceEtCanevasVierge) {
  RemplitTout("x");
  // Set to 2 so the checks below show that both the statement and the blank worksheet reset the
  // quadrant to 5.
  d.QuadrantAzimut = 2;
  Positions(45.0f, 10.0f, 40.0f, 60.0f);
  PrepareEnonceOrthodromie(d);
  // Blank fields: six blanks, a degree sign, five blanks and a minute sign for angles; four blanks
  // before the degree sign for heights.
  const std::string angle = Blancs(6) + "°" + Blancs(5) + "'";
  const std::string altitude = Blancs(4) + "°" + Blancs(5) + "'";
  const std::string milles = Blancs(9) + "milles";
  const std::pair<int, std::string> enonce[] = {
      {3, "  45° 00' N"}, {4, "  10° 00' W"}, {5, "  40° 00' N"}, {6, "  60° 00' W"},
      {7, angle}, {8, angle}, {10, angle}, {13, angle}, {108, angle},
      {207, altitude}, {208, altitude}, {209, "    °   × 60\u00A0:"}, {210, milles},
      {211, "    '"}, {212, milles}, {213, milles},
      {303, Blancs(11) + "°"}, {304, Blancs(11) + "°"},
  };
  // Every cell from 1 to 400 that the statement does not write must end empty, while cell 401
  // keeps its "x", so the statement touches no cell past 400.
  std::vector<bool> ecrite(401, false);
  for (const auto& [c, t] : enonce) {
    EXPECT_EQ(Cellule(c), t) << "cell " << c;
    ecrite[static_cast<size_t>(c)] = true;
  }
  for (int c = 1; c <= 400; ++c)
    if (!ecrite[static_cast<size_t>(c)]) {
      EXPECT_EQ(Cellule(c), "") << "cell " << c;
    }
  EXPECT_EQ(Cellule(401), "x");
  EXPECT_EQ(d.QuadrantAzimut, 5);

  // The blank worksheet also blanks the four position cells 3 to 6 with the angle field; the other
  // statement cells match the statement, and the computed cells stay empty.
  RemplitTout("x");
  d.QuadrantAzimut = 2;
  RemplitCanevasViergeOrthodromie(d);
  for (const int c : {3, 4, 5, 6}) EXPECT_EQ(Cellule(c), angle) << "cell " << c;
  for (const auto& [c, t] : enonce)
    if (c > 6) {
      EXPECT_EQ(Cellule(c), t) << "cell " << c;
    }
  for (const int c : {9, 11, 12, 200, 206, 300, 302}) EXPECT_EQ(Cellule(c), "") << "cell " << c;
  EXPECT_EQ(Cellule(401), "x");
  EXPECT_EQ(d.QuadrantAzimut, 5);
}

// The worked examples: 45° N 10° W to 40° N 60° W.
TEST_F(Route, ExempleOrdinaire) {
  // Worked through: G2 - G1 = 60° - 10° = 50°, L1 - L2 = 5°, he = 53° 23', distance 90° - 53° 23'
  // = 36° 37' or 2197 miles, m + n = -0,45 + 0,59 = +0,14, and with quadrant 2 the course is 360°
  // - 79,5° = 280,5°.
  ASSERT_TRUE(Resout(45.0f, 10.0f, 40.0f, 60.0f));
  const std::pair<int, std::string> attendu[] = {
      {3, "  45° 00' N"}, {4, "  10° 00' W"}, {5, "  40° 00' N"}, {6, "  60° 00' W"},
      {7, "  60° 00'"}, {8, "  10° 00'"}, {9, "  50° 00'"}, {10, "  50° 00'"},
      {11, "  45° 00' N"}, {12, "  40° 00' N"}, {13, "    5° 00'"}, {108, "  50° 00'"},
      {207, "53° 23'"}, {208, "36° 37'"},
      {209, "36°   × 60\u00A0:"}, {210, "2160 milles"}, {211, "37'"}, {212, "    37 milles"},
      {213, "2197 milles"},
      {300, " -0,45"}, {301, "+0,59"}, {302, "+0,14"}, {303, "  79,5°"}, {304, "280,5°"},
  };
  for (const auto& [c, t] : attendu) EXPECT_EQ(Cellule(c), t) << "cell " << c;
  EXPECT_EQ(d.QuadrantAzimut, 2);
  EXPECT_FLOAT_EQ(d.AzimutVrai, 280.5f);
  // After the solution the local hour angle holds 50 in degrees; after the check alone it holds
  // the same angle in radians, as the refusal test shows.
  EXPECT_DOUBLE_EQ(d.AngleHoraireLocal, 50.0);
  EXPECT_NEAR(d.AngleAuPole, Rad(50.0), 1e-12);
  EXPECT_FLOAT_EQ(d.LatitudeMoinsDeclinaison, 5.0f);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(d.CasParticulierDieumegard, FAUX);
  // S1 is the sum of the three table values, S2 that of Table 3 and Table A.
  EXPECT_EQ(LitTable(Cellule(203)), LitTable(Cellule(200)) + LitTable(Cellule(201)) + LitTable(Cellule(202)));
  EXPECT_EQ(LitTable(Cellule(206)), LitTable(Cellule(204)) + LitTable(Cellule(205)));
}

TEST_F(Route, ExemplesParticuliers) {
  struct Cas {
    float l1, g1, l2, g2;
    const char* m;
    const char* n;
    const char* mn;
    const char* z;
    const char* route;
    int16_t regle;
    const char* quoi;
  };
  // The three quadrant rules seen here: 2 gives 360° - Z (306,0 = 360 - 54), 3 gives 180° + Z
  // (234,0), 4 gives 180° - Z (134,5 = 180 - 45,5); longitudes are west positive.
  const Cas cas[] = {
      {0, 0, 20, 30, "+0,00", "+0,36", "+0,36", "  54,0°", "306,0°", 2, "from the equator, north"},
      {0, 0, -20, 30, "+0,00", " -0,36", " -0,36", "  54,0°", "234,0°", 3,
       "from the equator, south: n counts towards the north pole, not mirrored"},
      {-20, 0, -40, -30, " -0,30", "+0,79", "+0,49", "  45,5°", "134,5°", 4,
       "south, east: counted from the south pole"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    ASSERT_TRUE(Resout(c.l1, c.g1, c.l2, c.g2));
    EXPECT_EQ(Cellule(300), c.m);
    EXPECT_EQ(Cellule(301), c.n);
    EXPECT_EQ(Cellule(302), c.mn);
    EXPECT_EQ(Cellule(303), c.z);
    EXPECT_EQ(Cellule(304), c.route);
    EXPECT_EQ(d.QuadrantAzimut, c.regle);
  }

  // 60° N 10° W to 60° N 130° W: G2 - G1 of 120°, the special case of Table 1.
  ASSERT_TRUE(Resout(60, 10, 60, 130));
  // The special case is shown as exactly one message with help context 49 and leaves
  // CasParticulierDieumegard at VRAI.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].contexteAide, 49);
  EXPECT_EQ(messages[0].titre, "CAS PARTICULIER D'UTILISATION DES TABLES DE DIEUMEGARD");
  EXPECT_EQ(d.CasParticulierDieumegard, VRAI);
  EXPECT_EQ(Cellule(207), "38° 40'");
  EXPECT_EQ(Cellule(304), "326,5°");
  // Here S1 = T2 + T3 - T1 rather than the plain sum of the ordinary example.
  EXPECT_EQ(LitTable(Cellule(203)), LitTable(Cellule(201)) + LitTable(Cellule(202)) - LitTable(Cellule(200)))
      << "S1 takes Table 1 with its sign, the cell shows its absolute value";

  // A difference of longitude of exactly 180°: P = 180°, Z = 0 and the course runs over the
  // elevated pole, 0,0° (north) or 180,0° (south).
  for (const auto& [l1, l2, route] : {std::tuple{60.0f, 50.0f, 0.0f}, {-60.0f, -50.0f, 180.0f}}) {
    // Cleared so that the message count of the 180° routes does not include the earlier special
    // case.
    messages.clear();
    ASSERT_TRUE(Resout(l1, 0, l2, 180)) << l1;
    EXPECT_DOUBLE_EQ(d.AngleHoraireLocal, 180.0);
    EXPECT_EQ(Cellule(108), "180° 00'");
    EXPECT_EQ(Cellule(303), "    0,0°") << l1;
    EXPECT_EQ(d.AzimutVrai, route) << l1;
  }

  // 70° N 10° W to 70° N 11° W: S2 of 0, he of 90°, no distance.
  messages.clear();
  ASSERT_TRUE(Resout(70, 10, 70, 11));
  EXPECT_EQ(Cellule(206), "0,0000");
  EXPECT_EQ(Cellule(207), "90° 00'");
  EXPECT_EQ(Cellule(208), "  0° 00'");
  EXPECT_EQ(Cellule(213), Blancs(6) + "0 milles");
  EXPECT_EQ(Cellule(302), "+0,00");
  EXPECT_EQ(Cellule(303), "  90,0°");
  EXPECT_EQ(Cellule(304), "270,0°");
  EXPECT_TRUE(messages.empty());
}

// Differences a hair below a whole degree, and longitudes beyond 180°.
TEST_F(Route, DifferencesALaMinute) {
  // Dm(5, 14) - Dm(1, 14) in single precision is 3.9999997, which must read 4° 00' in each of the
  // three cells, never 3° 60'.
  ASSERT_TRUE(Resout(40, Dm(1, 14), 42, Dm(5, 14)));
  EXPECT_EQ(Cellule(9), "    4° 00'");
  EXPECT_EQ(Cellule(10), "    4° 00'");
  EXPECT_EQ(Cellule(108), "    4° 00'");
  ASSERT_TRUE(Resout(Dm(1, 2), 10, Dm(0, 2), 40));
  EXPECT_EQ(Cellule(13), "    1° 00'");

  // 180° 30' E to 180° 30' W: one degree to the west, as 179° 30' E would be.
  ASSERT_TRUE(Resout(40, -Dm(180, 30), 41, Dm(180, 30)));
  EXPECT_EQ(Cellule(10), "    1° 00'");
  EXPECT_DOUBLE_EQ(d.AngleHoraireLocal, 1.0);
  const std::string route = Cellule(304);
  ASSERT_TRUE(Resout(40, Dm(179, 30), 41, Dm(180, 30)));
  EXPECT_EQ(Cellule(304), route);
  EXPECT_GT(d.AzimutVrai, 180.0f) << "towards the west";
  // And 180° 59' W to 180° 59' E: 2° 2' to the east.
  ASSERT_TRUE(Resout(40, Dm(180, 59), 40, -Dm(180, 59)));
  EXPECT_EQ(Cellule(10), "358° 02'");
  EXPECT_LT(d.AzimutVrai, 180.0f) << "towards the east";
}

TEST_F(Route, Refus) {
  struct Cas {
    float l1, g1, l2, g2;
    RefusRoute attendu;
    const char* quoi;
  };
  // Same meridian is refused, also at 180° W against 180° E; a minute or half a degree apart is
  // accepted; distances past 90°, and one just under 90° where the tables give he = -0° 1', are
  // refused.
  const Cas cas[] = {
      {40, 10, 50, 10, RefusRoute::MemeMeridien, "one meridian"},
      {40, 180, 50, -180, RefusRoute::MemeMeridien, "180° W and 180° E"},
      {40, Dm(128, 0), 41, Dm(128, 1), RefusRoute::Aucun, "one minute apart, far from Greenwich"},
      {40, 10, 41, Dm(10, 30), RefusRoute::Aucun, "half a degree"},
      {0, 0, 0, 100, RefusRoute::PlusDe90Degres, "100° along the equator"},
      {Dm(56, 49), 10, -Dm(56, 49), -170, RefusRoute::PlusDe90Degres, "antipodes"},
      {40, 10, -40, -170, RefusRoute::PlusDe90Degres, "antipodes"},
      {53, 10, 26, Dm(140, 20), RefusRoute::PlusDe90Degres, "just under 90°: the tables' he -0° 1'"},
      {50, 0, 40, 60, RefusRoute::Aucun, "an ordinary route"},
  };
  for (const Cas& c : cas) {
    Positions(c.l1, c.g1, c.l2, c.g2);
    EXPECT_EQ(VerifieRouteOrthodromie(d), c.attendu) << c.quoi;
  }
  // The window's value of page 1 until the solution: |G2 - G1| in radians.
  Positions(45, 10, 40, 60);
  // Called only for its side effect on the hour angle, which it leaves in radians.
  VerifieRouteOrthodromie(d);
  EXPECT_NEAR(d.AngleHoraireLocal, Rad(50), 1e-9);

  // Each refusal maps to its own message: help context 50 for the same meridian, 27 for more than
  // 90°; both offer the help button.
  const MessageDroite meme = MessageCalculImpossible(RefusRoute::MemeMeridien);
  EXPECT_EQ(meme.titre, "CALCUL IMPOSSIBLE AVEC LES TABLES DE DIEUMEGARD");
  EXPECT_EQ(meme.contexteAide, 50);
  EXPECT_TRUE(meme.BoutonAide());
  EXPECT_TRUE(meme.IconeExclamation());
  EXPECT_EQ(meme.texte,
            "     Le point de départ et le point d'arrivée sont sur le même méridien\u00A0!\r\n\n"
            "     Les Tables de Dieumegard ne peuvent être utilisées dans ce cas. En effet la Table 1 "
            "ne donne pas de solution pour AHao = 0°.\r\n\n"
            "     La route orthodromique se confond avec le méridien qui est un arc de grand cercle.");
  const MessageDroite loin = MessageCalculImpossible(RefusRoute::PlusDe90Degres);
  EXPECT_EQ(loin.contexteAide, 27);
  EXPECT_TRUE(loin.BoutonAide());
  EXPECT_EQ(loin.texte,
            "     La distance orthodromique est supérieure à 90° (5400 milles)\u00A0!\r\n\n     Ce logiciel "
            "ne prend pas en compte cette utilisation particulière des tables de navigation.");
}

// Every pair of longitudes one minute apart is a route the tables work.
TEST_F(Route, UneMinuteDEcart) {
  int refusees = 0;
  // minutes / 60 truncates toward zero and minutes % 60 keeps the sign, so -61 gives -1 - 1/60;
  // the loop spans 180° 59' E to 180° 59' W.
  for (int minutes = -(180 * 60 + 59); minutes < 180 * 60 + 59; ++minutes) {
    const float g1 = static_cast<float>(minutes / 60) + static_cast<float>(minutes % 60) / 60.0f;
    const float g2 = static_cast<float>((minutes + 1) / 60) + static_cast<float>((minutes + 1) % 60) / 60.0f;
    Positions(40, g1, 41, g2);
    if (VerifieRouteOrthodromie(d) != RefusRoute::Aucun) ++refusees;
  }
  EXPECT_EQ(refusees, 0);
  // A one-minute difference of longitude must still read 0° 01' and give a Table 1 value of
  // 7,3736.
  ASSERT_TRUE(Resout(40, Dm(128, 0), 40, Dm(128, 1)));
  EXPECT_EQ(Cellule(10), "    0° 01'");
  EXPECT_EQ(Cellule(200), "7,3736");
}

// Routes of 20° to 90° between 70° S and 70° N against exact spherical trigonometry: the
// distance within 2 miles, the initial course within 1.5°.
TEST_F(Route, ContreLaTrigonometrieSpherique) {
  // A fixed seed makes the linear congruential sequence, and so the 3000 routes, the same on every
  // run.
  uint32_t graine = 2024;
  auto hasard = [&graine] {
    graine = graine * 1664525u + 1013904223u;
    // The top 24 bits over 2^24 give a value in [0, 1).
    return (graine >> 8) / 16777216.0;
  };
  int n = 0;
  double pireDistance = 0, pireRoute = 0;
  while (n < 3000) {
    // Positions are rounded to whole minutes, as the dialogs store them.
    const float l1 = static_cast<float>(std::round((hasard() * 140 - 70) * 60) / 60);
    const float l2 = static_cast<float>(std::round((hasard() * 140 - 70) * 60) / 60);
    const float g1 = static_cast<float>(std::round((hasard() * 360 - 180) * 60) / 60);
    const float g2 = static_cast<float>(std::round((hasard() * 360 - 180) * 60) / 60);
    const double dl = Rad(g2 - g1), p1 = Rad(l1), p2 = Rad(l2);
    // Longitudes west +: the arrival is west of the departure for a positive G2 - G1.
    const double distance = Deg(std::acos(std::clamp(
        std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos(dl), -1.0, 1.0)));
    // The clamp keeps rounding from pushing the cosine past ±1 into a NaN; routes outside 20° to
    // 90° are drawn again without counting.
    if (distance < 20 || distance > 90) continue;
    // The sine of the longitude difference is negated because west is positive; adding 720 before
    // fmod brings the atan2 result into [0, 360).
    const double route = std::fmod(
        Deg(std::atan2(-std::sin(dl) * std::cos(p2),
                       std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl))) + 720.0,
        360.0);
    messages.clear();
    // Routes the check refuses are skipped and not counted, so the loop always ends with 3000
    // solved routes.
    if (!Resout(l1, g1, l2, g2)) continue;  // refused just under 90°
    ++n;
    SCOPED_TRACE(testing::Message() << l1 << " " << g1 << " -> " << l2 << " " << g2);
    // stod skips the leading blanks of the miles cell and stops at " milles".
    const double milles = std::stod(Cellule(213));
    EXPECT_NEAR(milles, distance * 60, 2.0);
    double ecart = std::fabs(d.AzimutVrai - route);
    // Takes the shorter way round, so 359.5° against 0.5° counts as 1°.
    ecart = std::min(ecart, 360 - ecart);
    EXPECT_LE(ecart, 1.5) << Cellule(300) << " " << Cellule(301) << " " << Cellule(303);
    pireDistance = std::max(pireDistance, std::fabs(milles - distance * 60));
    pireRoute = std::max(pireRoute, ecart);
  }
  // Prints the worst distance and course errors as a record; the bounds themselves are enforced
  // above.
  std::printf("  %d routes: distance within %.1f miles, course within %.2f deg\n", n, pireDistance,
              pireRoute);
}

// The route's texts of values no dialog gives: each is written, through checked conversions
// (UBSan stops the suite on an undefined one); a value that is not a number reads as 0.
TEST(RouteTextes, ValeursHorsDeTouteMesure) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The values range from past the float range, through infinities, to NaN; each text must simply
  // come out non-empty.
  for (const double x : {1e300, -1e300, 9.3e18, 3.4e38, inf, -inf, nan}) {
    const TextesMilles m = TextesDistanceEnMilles(x);
    EXPECT_FALSE(m.milles.empty()) << x;
    for (const Coordonnee c : {Coordonnee::Latitude, Coordonnee::Longitude})
      EXPECT_FALSE(TextePositionRoute(static_cast<float>(x), c).empty()) << x;
    EXPECT_FALSE(TexteAngleRoute(x).empty()) << x;
  }
  // A NaN distance or position must read exactly as zero does.
  EXPECT_EQ(TextesDistanceEnMilles(nan).milles, TextesDistanceEnMilles(0).milles);
  EXPECT_EQ(TextePositionRoute(std::nanf(""), Coordonnee::Latitude),
            TextePositionRoute(0.0f, Coordonnee::Latitude));
}
