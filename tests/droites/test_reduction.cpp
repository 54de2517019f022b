// Reduction by the Dieumegard and Bataille tables: the worked values, the special case, the
// culmination, the plausibility of the intercept, the rules that turn Z into Ze.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/commun/bloc.h"
#include "droites/cellules_visee.h"
#include "droites/messages_droite.h"
#include "droites/reduction.h"

namespace {

constexpr double kPi = 3.14159265358979;
double Rad(double x) { return x * kPi / 180.0; }

// Azimuth from the north through the east by spherical trigonometry, degrees 0 to 360.
double AzimutExact(double L, double D, double ah) {
  const double z = std::atan2(-std::sin(Rad(ah)) * std::cos(Rad(D)),
                              std::cos(Rad(L)) * std::sin(Rad(D)) -
                                  std::sin(Rad(L)) * std::cos(Rad(D)) * std::cos(Rad(ah)));
  return std::fmod(z * 180.0 / kPi + 360.0, 360.0);
}

// The sight cells of the reduction, plain numbers.
const std::vector<int> CellulesTables = {200, 201, 202, 203, 204, 205, 206,
                                         207, 208, 300, 301, 302, 303, 304};

class Reduction : public BlocNeuf {
 protected:
  std::vector<MessageDroite> messages;
  AfficheMessageDroite affiche = [this](const MessageDroite& m) { messages.push_back(m); };

  // A sight ready for the reduction, the flags as the exercise window sets them.
  void Visee(float L, double D, double ah, float hv, bool solution = false) {
    d.LatitudeEstimee = L;
    d.DeclinaisonExercice = D;
    d.AngleHoraireLocalExercice = ah;
    d.HauteurInstrumentaleExercice = hv;
    d.ModeSolution = solution ? VRAI : FAUX;
    d.PointAberrant = FAUX;
    d.AstreAuDessusHorizon = VRAI;
    d.PointVraisemblable = VRAI;
  }
  std::string Cellule(int c) const { return d.CellulesTexte[c]; }
};

}  // namespace

// L 45° N, D 20° 30' N, AHag 330° (P 30° east), worked by hand from the table formulas, each
// value read to the tables' decimals. Spherical trigonometry gives he 55° 12,5' and Ze 124,8°.
TEST_F(Reduction, ExempleTravaille) {
  Visee(45.0f, 20.5, 330.0, 55.3f, true);
  ReductionDieumegardBataille(d, affiche);
  EXPECT_TRUE(messages.empty());
  const std::pair<int, const char*> attendu[] = {
      {107, "24° 30,0'"}, {108, "  30° 00,0'"}, {200, "0,8730"},    {201, "0,1505"},
      {202, "0,0284"},    {203, "1,0519"},      {204, "0,0887"},    {205, "0,0900"},
      {206, "0,1787"},    {207, "55° 13'"},     {208, "  5,0'"},    {300, " -0,61"},
      {301, "+0,26"},     {302, " -0,35"},      {303, "    55,0°"}, {304, "125,0°"},
  };
  for (const auto& [c, t] : attendu) EXPECT_EQ(Cellule(c), t) << "cell " << c;
  EXPECT_FLOAT_EQ(d.LatitudeMoinsDeclinaison, 24.5f);
  EXPECT_EQ(d.LatitudeMoinsDeclinaisonMinutes, 300.0f);
  EXPECT_DOUBLE_EQ(d.AngleAuPole, 30.0);
  EXPECT_NEAR(d.Intercept, 5.0f, 1e-3);
  EXPECT_EQ(d.SigneIntercept, 1);
  EXPECT_EQ(d.QuadrantAzimut, 4);  // from the south, towards the east: 180° - Z
  EXPECT_FLOAT_EQ(d.AzimutVrai, 125.0f);
  EXPECT_EQ(d.CasParticulierDieumegard, FAUX);
  EXPECT_EQ(d.PointAberrant, FAUX);
  EXPECT_EQ(d.AstreAuDessusHorizon, VRAI);
  EXPECT_EQ(d.PointVraisemblable, VRAI);
}

TEST_F(Reduction, LatitudePlusOuMoinsDeclinaison) {
  struct Cas {
    float L;
    double D;
    float attendu;
    const char* quoi;
  };
  const Cas cas[] = {
      {40, 10, 30, "same names: difference"}, {40, -10, 50, "contrary names: sum"},
      {-40, -10, 30, "south, same names"},    {-40, 10, 50, "south, contrary names"},
      {0, 12, 12, "L = 0 gives |D|"},         {0, -12, 12, "L = 0 gives |D|, south"},
      {10, 40, 30, "never negative"},
  };
  for (const auto& c : cas) {
    EXPECT_FLOAT_EQ(ReduitParLesTables(c.L, c.D, 30).latitudeMoinsDeclinaison, c.attendu) << c.quoi;
  }
}

TEST_F(Reduction, AngleAuPoleEtCote) {
  struct Cas {
    double ah;
    double p;
    bool est;
    const char* quoi;
  };
  const Cas cas[] = {
      {200, 160, true, "AHag 200°: P 160°, towards the east"},
      {160, 160, false, "AHag 160°: P 160°, towards the west"},
      {180, 180, true, "AHag 180° counts as east"},
      {30, 30, false, "west"},
      {330, 30, true, "east"},
      {360, 0, true, "360 folds to 0"},
  };
  for (const auto& c : cas) {
    EXPECT_DOUBLE_EQ(AngleAuPoleDe(c.ah), c.p) << c.quoi;
    if (c.ah == 360) continue;  // culmination: no azimuth
    const ReductionTables r = ReduitParLesTables(40, 10, c.ah);
    const bool est = r.quadrant == 1 || r.quadrant == 4;
    EXPECT_EQ(est, c.est) << c.quoi;
  }
}

// AHag 100°: Table 1 is negative. In statement mode nothing is shown; in solution mode the
// special-case message, the flag and the absolute value in cell 200; S1 takes the signed value
// either way, so he and the intercept agree.
TEST_F(Reduction, CasParticulierDeLaTable1) {
  Visee(40, 20, 100, 5.5f, false);
  ReductionDieumegardBataille(d, affiche);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(d.CasParticulierDieumegard, FAUX);
  const std::string s1 = Cellule(203), he = Cellule(207), intercept = Cellule(208);
  const float interceptEnonce = d.Intercept;
  EXPECT_EQ(s1, "0,0732");  // 1157 + 270 - 695
  EXPECT_EQ(he, "  5° 26'");

  Visee(40, 20, 100, 5.5f, true);
  d.CasParticulierDieumegard = VRAI;  // a run starts by clearing it
  ReductionDieumegardBataille(d, [&](const MessageDroite& m) {
    // The flag is set when the box is shown.
    EXPECT_EQ(d.CasParticulierDieumegard, VRAI);
    messages.push_back(m);
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].titre, "CAS PARTICULIER D'UTILISATION DES TABLES DE DIEUMEGARD");
  EXPECT_EQ(messages[0].style, 16448);
  EXPECT_EQ(messages[0].contexteAide, 49);
  EXPECT_TRUE(messages[0].BoutonAide());
  EXPECT_TRUE(messages[0].IconeInformation());
  EXPECT_EQ(d.CasParticulierDieumegard, VRAI);
  EXPECT_EQ(Cellule(200), "0,0695");
  EXPECT_EQ(Cellule(203), s1);
  EXPECT_EQ(Cellule(207), he);
  EXPECT_EQ(Cellule(208), intercept);
  EXPECT_EQ(d.Intercept, interceptEnonce);

  // A run outside the special case clears the flag again.
  Visee(40, 20, 330, 55, true);
  ReductionDieumegardBataille(d, affiche);
  EXPECT_EQ(d.CasParticulierDieumegard, FAUX);
}

TEST_F(Reduction, Culmination) {
  // Within 0°01' of the meridian Table 1 has no value; 0°01' itself is 7,3736.
  for (double ah : {0.5 / 60, 359 + 59.5 / 60, 0.0, 360.0}) {
    Visee(40, 10, ah, 60, true);
    messages.clear();
    for (int c : CellulesTables) d.CellulesTexte[c] = "avant";
    d.SigneIntercept = 7;
    d.QuadrantAzimut = 7;
    d.AzimutVrai = 7;
    ReductionDieumegardBataille(d, affiche);
    ASSERT_EQ(messages.size(), 1u) << ah;
    EXPECT_EQ(messages[0].titre, "POINT ASTRO ABERRANT");
    EXPECT_EQ(messages[0].style, 48);
    // Its help is the page of the exercise that shows it (the exercise window names it).
    EXPECT_EQ(messages[0].contexteAide, ContexteAideExercice);
    EXPECT_FALSE(messages[0].BoutonAide());
    EXPECT_TRUE(messages[0].IconeExclamation());
    EXPECT_EQ(d.PointAberrant, VRAI) << ah;
    for (int c : CellulesTables) EXPECT_EQ(Cellule(c), "avant") << "cell " << c << " at " << ah;
    EXPECT_EQ(d.SigneIntercept, 7);
    EXPECT_EQ(d.QuadrantAzimut, 7);
    EXPECT_EQ(d.AzimutVrai, 7);
    EXPECT_EQ(Cellule(107), "30°   0,0'") << "L ± D is written before the test";
  }
  // The message is shown in statement mode too.
  Visee(40, 10, 0.0, 60, false);
  messages.clear();
  ReductionDieumegardBataille(d, affiche);
  EXPECT_EQ(messages.size(), 1u);

  Visee(40, 10, 1.0 / 60, 60, true);
  messages.clear();
  ReductionDieumegardBataille(d, affiche);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(d.PointAberrant, FAUX);
  EXPECT_EQ(Cellule(200), "7,3736");
}

// The intercept is judged on the tenths the sheet shows: 99,9' is written, 99,96' would read
// 100,0' and is refused with 100,0'.
TEST_F(Reduction, VraisemblanceDeLIntercept) {
  const float he = ReduitParLesTables(45, 20.5, 330).hauteurCalculee;
  struct Cas {
    float minutes;
    bool vraisemblable;
    const char* texte;
  };
  const Cas cas[] = {
      {99.9f, true, "99,9'"},   {-99.9f, true, "99,9'"},  {99.94f, true, "99,9'"},
      {99.96f, false, nullptr}, {100.0f, false, nullptr}, {-100.0f, false, nullptr},
      {250.0f, false, nullptr},
  };
  for (const auto& c : cas) {
    Visee(45, 20.5, 330, he + c.minutes / 60.0f);
    for (int cell : CellulesTables) d.CellulesTexte[cell] = "avant";
    d.SigneIntercept = 7;
    d.QuadrantAzimut = 7;
    d.AzimutVrai = 7;
    ReductionDieumegardBataille(d, affiche);
    EXPECT_EQ(d.PointVraisemblable, c.vraisemblable ? VRAI : FAUX) << c.minutes;
    EXPECT_EQ(Cellule(207), "55° 13'") << "he is written before the test";
    if (c.vraisemblable) {
      EXPECT_EQ(Cellule(208), c.texte);
      EXPECT_EQ(d.SigneIntercept, c.minutes > 0 ? 1 : -1);
      EXPECT_EQ(Cellule(304), "125,0°");
    } else {
      for (int cell : {208, 300, 301, 302, 303, 304}) EXPECT_EQ(Cellule(cell), "avant") << cell;
      EXPECT_EQ(d.SigneIntercept, 7);
      EXPECT_EQ(d.QuadrantAzimut, 7);
      EXPECT_EQ(d.AzimutVrai, 7);
    }
  }
  // hv equal to he: no direction.
  Visee(45, 20.5, 330, he);
  ReductionDieumegardBataille(d, affiche);
  EXPECT_EQ(d.SigneIntercept, 0);
  EXPECT_EQ(Cellule(208), "  0,0'");
}

// The four rules, for a northern and a southern latitude, against spherical trigonometry.
TEST_F(Reduction, ReglesDeLAzimut) {
  struct Cas {
    float L;
    double D, ah;
    int16_t regle;
    int64_t ze;
    const char* quoi;
  };
  const Cas cas[] = {
      {40, 10, 260, 1, 760, "north, m + n >= 0, east: Ze = Z"},
      {40, 10, 100, 2, 2840, "north, m + n >= 0, west: Ze = 360° - Z"},
      {40, 20, 60, 3, 2675, "north, m + n < 0, west: Ze = 180° + Z"},
      {40, 20, 300, 4, 925, "north, m + n < 0, east: Ze = 180° - Z"},
      {-40, -20, 300, 1, 875, "south, m + n < 0 (north pole), east"},
      {-40, 20, 60, 2, 3045, "south, m + n < 0 (north pole), west"},
      {-40, -10, 100, 3, 2560, "south, m + n >= 0 (south pole), west"},
      {-40, -10, 260, 4, 1040, "south, m + n >= 0 (south pole), east"},
  };
  for (const auto& c : cas) {
    const ReductionTables r = ReduitParLesTables(c.L, c.D, c.ah);
    EXPECT_EQ(r.quadrant, c.regle) << c.quoi;
    EXPECT_EQ(r.azimutVrai, c.ze) << c.quoi;
    EXPECT_NEAR(r.azimutVrai / 10.0, AzimutExact(c.L, c.D, c.ah), 0.5) << c.quoi;
  }
}

// A declination at a pole (or a hair from it): n, whose tan D has no bound there, is held at
// 9999,99 and the azimuth is that of the pole, so that cell 301 keeps its width (unbounded, n
// of L 5° 39,8' N, D 90° S, AHag 324,735° has sixteen digits).
TEST_F(Reduction, DeclinaisonAuPole) {
  struct Cas {
    float L;
    double D, ah;
    int64_t ze;
    const char* quoi;
  };
  const Cas cas[] = {
      {5.664f, -90, 324.735, 1800, "south pole from the north, east: due south"},
      {47.5f, 90, 100, 3600, "north pole, west: due north"},
      {-30.0f, 90, 250, 0, "north pole from the south, east"},
      {-30.0f, -89.99999999, 30, 1800, "a hair from the south pole, from the south"},
      {0.0f, 90, 300, 0, "north pole from the equator"},
  };
  for (const Cas& c : cas) {
    const ReductionTables r = ReduitParLesTables(c.L, c.D, c.ah);
    EXPECT_EQ(std::abs(r.n), NMaximumCentiemes) << c.quoi;
    EXPECT_EQ(r.z, 0) << c.quoi;
    EXPECT_EQ(r.azimutVrai, c.ze) << c.quoi;
    EXPECT_TRUE(std::isfinite(r.mPlusN)) << c.quoi;
  }
  // The sheet: the body is 5° 40' below the horizon.
  Visee(5.664f, -90, 324.735, -5.6f);
  ReductionDieumegardBataille(d, affiche);
  EXPECT_EQ(Cellule(301), " -9999,99");
  EXPECT_EQ(Cellule(302), " -10000,07");
  EXPECT_EQ(Cellule(304), "180,0°");
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
}

TEST_F(Reduction, ZAuDemiDegre) {
  // Halves to even on the doubled value.
  struct Cas {
    double z;
    int64_t dixiemes;
  };
  const Cas cas[] = {{45.25, 450}, {45.75, 460}, {45.3, 455},  {0.2, 0},
                     {0.25, 0},    {0.26, 5},    {89.75, 900}, {7.4, 75}};
  for (const auto& c : cas) EXPECT_EQ(ZEnDixiemes(c.z), c.dixiemes) << c.z;

  // m + n = 0: Z = 90°.
  ReductionTables r = ReduitParLesTables(0, 0, 300);
  EXPECT_EQ(r.mPlusNValeur, 0);
  EXPECT_EQ(r.z, 900);
  EXPECT_EQ(r.azimutVrai, 900);
  // P = 180°: sin P is nothing, Z = 0; on the lower meridian the body is due north.
  r = ReduitParLesTables(40, 10, 180);
  EXPECT_EQ(r.z, 0);
  EXPECT_EQ(r.azimutVrai, 0);
  EXPECT_EQ(r.quadrant, 1);
  // P = 180° with m + n = 0 still gives 90°.
  r = ReduitParLesTables(28, -28, 180);
  EXPECT_EQ(r.mPlusNValeur, 0);
  EXPECT_EQ(r.z, 900);
  // Z = 0 towards the west, from the north: 360,0°.
  Visee(40, 10, 179.9, -40);
  ReductionDieumegardBataille(d, affiche);
  EXPECT_EQ(Cellule(303), "      0,0°");
  EXPECT_EQ(Cellule(304), "360,0°");
  EXPECT_EQ(d.QuadrantAzimut, 2);
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
}

// An estimated latitude of 0: the north is the elevated pole for n as for Z, so a northern body
// stays to the north (L 0°, D 28° N, AHag 359°: 1,9° by spherical trigonometry, not 178°).
TEST_F(Reduction, LatitudeNulle) {
  Visee(0, 28, 359, 62);
  ReductionDieumegardBataille(d, affiche);
  EXPECT_EQ(Cellule(300), "+0,00") << "m of 0 prints without a minus sign";
  EXPECT_EQ(Cellule(301), "+0,53");
  EXPECT_EQ(Cellule(302), "+0,53");
  EXPECT_EQ(Cellule(304), "    2,0°");
  EXPECT_EQ(d.QuadrantAzimut, 1);
  EXPECT_NEAR(d.AzimutVrai, AzimutExact(0, 28, 359), 0.5);

  Visee(0, -28, 359, 62);
  ReductionDieumegardBataille(d, affiche);
  EXPECT_EQ(Cellule(301), " -0,53") << "a southern body: n negative, and its text says so";
  EXPECT_EQ(Cellule(302), " -0,53");
  EXPECT_EQ(Cellule(304), "178,0°");
  EXPECT_EQ(d.QuadrantAzimut, 4);
  EXPECT_NEAR(d.AzimutVrai, AzimutExact(0, -28, 359), 0.5);

  // A declination of 0: n is 0 with "+".
  const ReductionTables r = ReduitParLesTables(30, 0, 300);
  EXPECT_EQ(r.n, 0);
  EXPECT_TRUE(r.nPositif);
}

// Near the nadir the rounded table values add up past 2: the sine is held at -1, he is -90°,
// the body below the horizon; no NaN reaches a text.
TEST_F(Reduction, PresDuNadir) {
  const ReductionTables r = ReduitParLesTables(10, -10, 180);
  EXPECT_EQ(r.s2Valeur, 20003);
  EXPECT_TRUE(r.sousHorizon);
  EXPECT_EQ(r.hauteurCalculee, -90.0f);
  Visee(10, -10, 180, -89.5f);
  ReductionDieumegardBataille(d, affiche);
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
  EXPECT_EQ(Cellule(206), "2,0003");
  EXPECT_EQ(Cellule(207), "-90°   0'");
  EXPECT_EQ(Cellule(208), "30,0'");
  EXPECT_FALSE(std::isnan(d.Intercept));
  EXPECT_FALSE(std::isnan(d.AzimutVrai));
}

// The star writes its slots, with two blanks before Z; the planet two more blanks before L ± D,
// he and the intercept.
TEST_F(Reduction, MembresDeLaFamille) {
  Visee(45, 20.5, 330, 55.3f);
  ReductionDieumegardBataille(d, affiche, ReductionEtoile);
  EXPECT_EQ(Cellule(4007), "24° 30,0'");
  EXPECT_EQ(Cellule(4008), "  30° 00,0'");
  EXPECT_EQ(Cellule(4200), "0,8730");
  EXPECT_EQ(Cellule(4208), "  5,0'");
  EXPECT_EQ(Cellule(4303), "  55,0°");
  EXPECT_EQ(Cellule(4304), "125,0°");
  for (int c : CellulesTables) EXPECT_EQ(Cellule(c), "") << "plain cell " << c;
  EXPECT_EQ(Cellule(107), "");

  Visee(45, 20.5, 330, 55.3f);
  ReductionDieumegardBataille(d, affiche, ReductionPlanete);
  EXPECT_EQ(Cellule(107), "  24° 30,0'");
  EXPECT_EQ(Cellule(207), "  55° 13'");
  EXPECT_EQ(Cellule(208), "    5,0'");
  EXPECT_EQ(Cellule(303), "  55,0°");
  ReductionDieumegardBataille(d, affiche, ReductionLune);
  EXPECT_EQ(Cellule(107), "24° 30,0'");
  EXPECT_EQ(Cellule(303), "  55,0°");
}

TEST(CellulesVisee, PlacesDeLEtoile) {
  struct Cas {
    int cellule, place;
  };
  const Cas cas[] = {{2, 3902},   {24, 3924},  {101, 3901}, {102, 4002}, {108, 4008}, {200, 4200},
                     {208, 4208}, {300, 4300}, {304, 4304}, {500, 4100}, {503, 4103}};
  for (const auto& c : cas) EXPECT_EQ(CelluleEtoile(c.cellule), c.place) << c.cellule;
  for (int sans : {1, 25, 100, 109, 209, 305, 504})
    EXPECT_THROW(CelluleEtoile(sans), std::out_of_range) << sans;
}
