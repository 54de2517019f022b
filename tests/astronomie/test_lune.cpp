// The Moon: elements, parallax and semi-diameter, no aberration taken from the Sun, what the
// call leaves.
#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "astronomie/lune.h"
#include "plateforme/runtime.h"
#include "astronomie/soleil.h"
#include "astronomie/temps_sideral.h"

namespace {
constexpr double kPi = 3.14159265358979;
}

using Lune = BlocNeuf;

// 1900 January 0.5 (T = 0): D and F are the epoch values with their additive terms (s, g and
// the node terms of T = 0).
TEST_F(Lune, ElementsAEpoque) {
  d.JourJulien = 2415020.0;
  d.DeltaT = 0.0;
  CalculeSoleil(d);
  CalculeLune(d);
  const double r = kPi / 180.0;
  const double s = std::sin(51.2 * r), g = 0.003964 * std::sin(346.56 * r);
  const double noeud = std::sin(259.183275 * r);
  EXPECT_NEAR(d.ElongationMoyenneLune, 350.737486 + 0.002011 * s + g + 0.001964 * noeud, 1e-9);
  EXPECT_NEAR(d.ArgumentLatitudeLune,
              11.250889 + g - 0.024691 * noeud - 0.004328 * std::sin((259.183275 + 275.05) * r),
              1e-9);
  // The four others are CalculeNutation's values for 0 h UT of the day (1899 December 31), in
  // degrees and reduced.
  auto zero = std::make_unique<Définitions>();
  zero->JourJulien = 2415019.5;
  CalculeSiecleJulien(*zero);
  CalculeNutation(*zero);
  EXPECT_NEAR(d.LongitudeMoyenneLune, rt::ReduitTours(zero->LongitudeMoyenneLune * 180.0 / kPi), 1e-9);
  EXPECT_NEAR(d.NoeudLune, rt::ReduitTours(zero->NoeudLune * 180.0 / kPi), 1e-9);
  EXPECT_NEAR(d.AnomalieMoyenneSoleil, rt::ReduitTours(zero->AnomalieMoyenneSoleil * 180.0 / kPi), 1e-9);
  EXPECT_NEAR(d.AnomalieMoyenneLune, rt::ReduitTours(zero->AnomalieMoyenneLune * 180.0 / kPi), 1e-9);
  EXPECT_EQ(d.Obliquite, [&] { CalculeObliquite(*zero); return zero->Obliquite; }());
}

// Over two lunations: the parallax stays between about 0.90 and 1.02 degrees (53.9' to 61.5'
// at the extreme perigees and apogees) and agrees with the
// distance of ERFA's lunar theory (eraMoon98, equatorial radius 6378.14 km) to 1.5"; the
// semi-diameter is 0.2725 times it.
TEST_F(Lune, ParallaxeEtDemiDiametre) {
  for (double jj = 2461386.5; jj < 2461446.5; jj += 0.37) {
    d.JourJulien = jj;
    d.DeltaT = 1.153;
    CalculeSoleil(d);
    CalculeLune(d);
    EXPECT_GT(d.Parallaxe, 0.897f);
    EXPECT_LT(d.Parallaxe, 1.026f);
    EXPECT_FLOAT_EQ(d.DemiDiametre, static_cast<float>(0.2725 * d.Parallaxe));
    double pv[2][3];
    eraMoon98(jj + 69.2 / 86400.0, 0.0, pv);
    const double distance = eraPm(pv[0]) * ERFA_DAU / 1000.0;  // km
    EXPECT_NEAR(d.Parallaxe, std::asin(6378.14 / distance) * 180.0 / kPi, 1.5 / 3600.0) << jj;
  }
}

// Same instant twice: the same Moon. The Moon takes no annual aberration (it goes round the Sun
// with the Earth): a Sun of another instant computed before changes nothing.
TEST_F(Lune, IndependanteDuSoleil) {
  d.JourJulien = 2461386.5 + 0.3;
  d.DeltaT = 1.153;
  d.LatitudeObservateur = static_cast<float>(48.0 * kPi / 180.0);
  d.HauteurLeverCoucher = 0.0f;
  CalculeSoleil(d);
  const float crepuscule = d.HauteurCrepuscule;
  CalculeLune(d);
  const double ad = d.AscensionDroite, dec = d.Declinaison, lambda = d.LongitudeEcliptique;
  const double hauteur = d.HauteurObservee;
  EXPECT_EQ(d.HauteurCrepuscule, crepuscule);  // not written by the Moon
  CalculeLune(d);
  EXPECT_EQ(d.AscensionDroite, ad);
  EXPECT_EQ(d.Declinaison, dec);
  EXPECT_EQ(d.HauteurObservee, hauteur);

  d.JourJulien = 2461386.5 + 180.0;  // the Sun half a year away
  CalculeSoleil(d);
  d.JourJulien = 2461386.5 + 0.3;
  CalculeLune(d);
  EXPECT_EQ(d.LongitudeEcliptique, lambda);
  EXPECT_EQ(d.AscensionDroite, ad);
  EXPECT_EQ(d.Declinaison, dec);
}

// Rising and setting altitude: topocentric altitude + 34' + semi-diameter, the topocentric
// altitude being below the geocentric one by about the parallax times cos(altitude).
TEST_F(Lune, HauteurLeverCoucher) {
  d.JourJulien = 2461386.5 + 0.55;
  d.DeltaT = 1.153;
  d.LatitudeObservateur = static_cast<float>(43.3 * kPi / 180.0);
  d.LongitudeObservateur = static_cast<float>(-5.4 * kPi / 180.0);
  CalculeSoleil(d);
  for (int i = 0; i < 24; ++i) {
    d.JourJulien = 2461386.5 + i / 24.0;
    CalculeLune(d);
    const double topocentrique = d.HauteurLeverCoucher - 34.0 / 60.0 - d.DemiDiametre;
    const double attendu =
        d.HauteurGeocentrique - d.Parallaxe * std::cos(d.HauteurGeocentrique * kPi / 180.0);
    EXPECT_NEAR(topocentrique, attendu, 0.02) << i;
    EXPECT_GE(d.Azimut, 0.0);
    EXPECT_LE(d.Azimut, 360.0);
  }
}
