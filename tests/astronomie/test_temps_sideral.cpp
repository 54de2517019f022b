// Obliquity, nutation and apparent sidereal time, against ERFA (IAU 1980 nutation and
// obliquity, IAU 1982 mean and IAU 2006/2000A apparent sidereal time).
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tests/commun/bloc.h"
#include "astronomie/temps_sideral.h"
#include "astronomie/calendrier.h"

namespace {
constexpr double kPi = 3.14159265358979;
// Difference of two angles in degrees, brought into (-180, 180].
double EcartDegres(double a, double b) {
  double e = std::fmod(a - b, 360.0);
  if (e > 180.0) e -= 360.0;
  if (e <= -180.0) e += 360.0;
  return e;
}
}  // namespace

using TempsSideral = BlocNeuf;

// The 13- and 9-term series and the 1900 obliquity polynomial against the full IAU 1980
// nutation (106 terms) and obliquity of ERFA: a wrong coefficient of any of the larger terms
// moves the result by more than the tolerance.
TEST_F(TempsSideral, NutationEtObliquiteContreErfa) {
  double pireDpsi = 0, pireDeps = 0, pireEps = 0;
  for (int i = 0; i <= 400; ++i) {
    const double T = -0.05 + i * (2.1 / 400.0) + 0.000731 * (i % 7);  // 1895 .. 2105, TT
    d.SiecleJulien = T;
    CalculeObliquite(d);
    CalculeNutation(d);
    const double jd = 2415020.0 + T * 36525.0;
    double dpsi = 0, deps = 0;
    eraNut80(jd, 0.0, &dpsi, &deps);
    const double eps = eraObl80(jd, 0.0);
    pireDpsi = std::max(pireDpsi, std::fabs(d.NutationLongitude * 3600.0 - dpsi / ERFA_DAS2R));
    pireDeps = std::max(pireDeps, std::fabs(d.NutationObliquite * 3600.0 - deps / ERFA_DAS2R));
    pireEps = std::max(pireEps, std::fabs(d.Obliquite * 3600.0 - eps / ERFA_DAS2R));
  }
  std::printf("nutation 1895-2105, largest error: dpsi %.3f\", deps %.3f\", obliquity %.3f\"\n",
              pireDpsi, pireDeps, pireEps);
  EXPECT_LT(pireDpsi, 0.2);
  EXPECT_LT(pireDeps, 0.08);
  EXPECT_LT(pireEps, 0.1);
}

TEST_F(TempsSideral, ElementsMoyensNonReduits) {
  // Year 2900: the mean elements exceed a turn and are kept so (radians); the nutation stays a
  // nutation (under 20").
  d.SiecleJulien = 10.0;
  CalculeNutation(d);
  EXPECT_GT(d.LongitudeMoyenneSoleil, 2 * kPi * 1000);
  EXPECT_GT(d.LongitudeMoyenneLune, 2 * kPi * 10000);
  EXPECT_LT(d.NoeudLune, -2 * kPi * 50);
  EXPECT_NEAR(d.LongitudeMoyenneSoleil, (279.6967 + 360007.689 + 0.0303) * kPi / 180.0, 1e-9);
  EXPECT_LT(std::fabs(d.NutationLongitude * 3600.0), 20.0);
  EXPECT_LT(std::fabs(d.NutationObliquite * 3600.0), 11.0);
}

// The mean sidereal time at 0 h UT is IAU 1982's, a function of UT alone: the same whatever
// Delta T (which enters only the nutation of the equation of the equinoxes).
TEST_F(TempsSideral, ZeroHeureEtEquationDesEquinoxes) {
  const double jours[] = {2415020.5, 2433282.5, 2451544.5, 2461386.5, 2488069.5};
  for (double jj : jours) {
    for (double deltaT : {0.0, 1.2, -0.05}) {
      d.JourJulien = jj;
      d.DeltaT = deltaT;
      CalculeTempsSideral(d);
      EXPECT_EQ(d.TravailEntier4, 0);
      const double moyen = eraGmst82(jj, 0.0) * 180.0 / ERFA_DPI;
      EXPECT_NEAR(EcartDegres(d.TempsSideralZeroHeure * 15.0, moyen) * 3600.0, 0.0, 1e-4) << jj;
      // At 0 h exactly the elapsed term is zero: theta0 plus the equation of the equinoxes.
      EXPECT_NEAR(d.TempsSideralGreenwich,
                  d.TempsSideralZeroHeure * 15.0 +
                      d.NutationLongitude * std::cos(d.Obliquite * kPi / 180.0),
                  1e-9);
    }
  }
}

// The apparent sidereal time over 1900-2100 at all hours against IAU 2006/2000A: the 13-term
// nutation of 0 h UT leaves at most a few tenths of a second of arc (measured 0.44").
TEST_F(TempsSideral, ApparentContreErfa) {
  double pire = 0;
  for (int i = 0; i <= 2000; ++i) {
    const double jj = 2415020.5 + i * 36.5247 + (i % 24) / 24.0 + 0.0137 * (i % 11);
    d.JourJulien = jj;
    d.DeltaT = 1.0;
    CalculeTempsSideral(d);
    const double gst = eraGst06a(jj, 0.0, jj + 1.0 / 1440.0, 0.0) * 180.0 / ERFA_DPI;
    pire = std::max(pire, std::fabs(EcartDegres(d.TempsSideralGreenwich, gst)) * 3600.0);
  }
  std::printf("apparent sidereal time 1900-2100, largest error %.3f\"\n", pire);
  EXPECT_LT(pire, 0.6);
}

// What the call leaves: T and the Julian day restored, the obliquity and nutation of 0 h UT.
TEST_F(TempsSideral, EffetsDeBord) {
  d.JourJulien = 2461386.5 + 17.25 / 24.0;  // 2026-12-12 17 h 15 UT
  d.DeltaT = 69.2 / 60.0;
  CalculeSiecleJulien(d);
  const double T = d.SiecleJulien;
  d.JourJulienMemorise = 1.0;
  CalculeTempsSideral(d);
  EXPECT_EQ(d.JourJulien, 2461386.5 + 17.25 / 24.0);
  EXPECT_EQ(d.SiecleJulien, T);
  EXPECT_EQ(d.JourJulienMemorise, d.JourJulien);
  EXPECT_EQ(d.SiecleJulienMemorise, T);

  auto zero = std::make_unique<Définitions>();
  zero->JourJulien = 2461386.5;
  zero->DeltaT = d.DeltaT;
  CalculeSiecleJulien(*zero);
  CalculeObliquite(*zero);
  CalculeNutation(*zero);
  EXPECT_EQ(d.Obliquite, zero->Obliquite);
  EXPECT_EQ(d.NutationLongitude, zero->NutationLongitude);
  EXPECT_EQ(d.NutationObliquite, zero->NutationObliquite);
  EXPECT_EQ(d.NoeudLune, zero->NoeudLune);
  EXPECT_EQ(d.LongitudeMoyenneLune, zero->LongitudeMoyenneLune);
}

// Less than half a second before midnight the next day's 0 h is the origin; the result agrees
// with the one from the same day's 0 h, to the daily step of the equation of the equinoxes
// (its 13.7-day term moves it by up to 0.09" from one 0 h to the next).
TEST_F(TempsSideral, DemiSecondeAvantMinuit) {
  const double minuit = 2461387.5;
  d.DeltaT = 69.2 / 60.0;
  d.JourJulien = minuit - 0.4 / 86400.0;  // 23 h 59 min 59.6 s
  CalculeTempsSideral(d);
  EXPECT_EQ(d.TravailEntier4, 1);
  const double apres = d.TempsSideralGreenwich;
  d.JourJulien = minuit - 0.6 / 86400.0;  // 23 h 59 min 59.4 s, same day's origin
  CalculeTempsSideral(d);
  EXPECT_EQ(d.TravailEntier4, 0);
  const double avant = d.TempsSideralGreenwich;
  // 0.2 s of UT is 0.2 x 1.00273791 x 15" of sidereal angle.
  EXPECT_NEAR(EcartDegres(apres, avant) * 3600.0, 0.2 * 1.002737908 * 15.0, 0.12);
}

// A sidereal time just under 360 degrees stays there (not -0.3 nor 360).
TEST_F(TempsSideral, JusteSous360) {
  d.DeltaT = 1.0;
  d.JourJulien = 2461386.5;
  CalculeTempsSideral(d);
  const double cibles[] = {359.7, 359.999, 0.0001, 180.0};
  for (double cible : cibles) {
    double ecart = std::fmod(cible - d.TempsSideralGreenwich + 720.0, 360.0);
    auto b = std::make_unique<Définitions>();
    b->DeltaT = 1.0;
    b->JourJulien = 2461386.5 + ecart / 360.98564736629;
    CalculeTempsSideral(*b);
    EXPECT_GE(b->TempsSideralGreenwich, 0.0);
    EXPECT_LT(b->TempsSideralGreenwich, 360.0);
    EXPECT_NEAR(EcartDegres(b->TempsSideralGreenwich, cible), 0.0, 1e-4) << cible;
  }
}
