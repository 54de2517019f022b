// The Moon: parallax and semi-diameter, no aberration taken from the Sun, what the call leaves.
#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "astronomie/lune.h"
#include "astronomie/soleil.h"
#include "astronomie/temps_sideral.h"

namespace {
constexpr double kPi = 3.14159265358979;
}

using Lune = BlocNeuf;

// 1900 January 0.5: the obliquity, the nutation and its mean elements are left at their values
// for 0 h UT of the day (1899 December 31), as CalculeNutation gives them.
TEST_F(Lune, LaisseLaNutationDeZeroHeure) {
  d.JourJulien = 2415020.0;
  d.DeltaT = 0.0;
  CalculeSoleil(d);
  CalculeLune(d);
  auto zero = std::make_unique<Définitions>();
  zero->JourJulien = 2415019.5;
  CalculeSiecleJulien(*zero);
  CalculeObliquite(*zero);
  CalculeNutation(*zero);
  EXPECT_EQ(d.Obliquite, zero->Obliquite);
  EXPECT_EQ(d.NutationLongitude, zero->NutationLongitude);
  EXPECT_EQ(d.LongitudeMoyenneLune, zero->LongitudeMoyenneLune);
  EXPECT_EQ(d.NoeudLune, zero->NoeudLune);
  EXPECT_EQ(d.AnomalieMoyenneSoleil, zero->AnomalieMoyenneSoleil);
  EXPECT_EQ(d.AnomalieMoyenneLune, zero->AnomalieMoyenneLune);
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
