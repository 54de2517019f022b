// The Sun: its orbit at an epoch, semi-diameter and parallax, a page of the almanac, what the
// call leaves.
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "plateforme/runtime.h"
#include "astronomie/soleil.h"
#include "astronomie/temps_sideral.h"

namespace {
constexpr double kPi = 3.14159265358979;

// Degrees and minutes to a tenth, as the almanac prints them ("181°38.1'").
std::string DegresMinutes(double x) {
  const double dixiemes = rt::Arrondi(std::fabs(x) * 600.0);
  const int degres = static_cast<int>(dixiemes / 600.0);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%s%d°%04.1f'", x < 0 ? "-" : "", degres,
                (dixiemes - degres * 600.0) / 10.0);
  return texte;
}
}  // namespace

using Soleil = BlocNeuf;

// 1900 January 0.5 (T = 0): VSOP87's Sun on the elliptic orbit of Newcomb's elements of that
// epoch (mean longitude L = 279.69668, mean anomaly M = 358.47583, eccentricity 0.01675104,
// true longitude and anomaly L + C and M + C with the equation of the centre C of M), within the
// periodic terms the ellipse leaves out: a few thousandths of a degree, 6e-5 au.
TEST_F(Soleil, OrbiteElliptiqueAEpoque) {
  d.JourJulien = 2415020.0;
  d.DeltaT = 0.0;
  CalculeSoleil(d);
  EXPECT_EQ(d.SiecleJulien, 0.0);
  const double e = 0.01675104;
  const double m = 358.47583 * kPi / 180.0;
  const double C = 1.91946 * std::sin(m) + 0.020094 * std::sin(2 * m) + 0.000293 * std::sin(3 * m);
  const double v = (358.47583 + C) * kPi / 180.0;
  EXPECT_NEAR(d.RayonVecteurSoleil, 1.0000002 * (1 - e * e) / (1 + e * std::cos(v)), 6e-5);
  EXPECT_NEAR(d.LongitudeSoleil, rt::ReduitTours(279.69668 + C), 0.01);
}

TEST_F(Soleil, DemiDiametreEtParallaxe) {
  EXPECT_NEAR(DemiDiametreSoleil(1.0), 0.266568, 5e-7);   // 16.0'
  EXPECT_NEAR(ParallaxeSoleil(1.0), 0.0024428, 5e-8);     // 8.794"
  EXPECT_NEAR(DemiDiametreSoleil(0.98329), 0.271098, 5e-7);
  EXPECT_NEAR(ParallaxeSoleil(0.98329), 0.0024843, 5e-8);
  // Near perihelion (early January) and aphelion (early July).
  d.JourJulien = 2461410.5;  // 2027-01-05
  d.DeltaT = 1.153;
  CalculeSoleil(d);
  EXPECT_NEAR(d.RayonVecteurSoleil, 0.98330, 5e-5);
  EXPECT_EQ(d.DemiDiametre, DemiDiametreSoleil(d.RayonVecteurSoleil));
  EXPECT_EQ(d.Parallaxe, ParallaxeSoleil(d.RayonVecteurSoleil));
  d.JourJulien = 2461591.5;  // 2027-07-05
  CalculeSoleil(d);
  EXPECT_NEAR(d.RayonVecteurSoleil, 1.01670, 5e-5);
  EXPECT_NEAR(d.DemiDiametre * 60.0, 15.73, 0.01);
}

// 2026 December 12, 0 h UT, Delta T 69.2 s: the almanac's Greenwich hour angle of Aries
// 80°42.7', of the Sun 181°38.1', declination S 23°03.5'.
TEST_F(Soleil, PageAlmanach20261212) {
  d.Annee = 2026;
  d.Mois = 12;
  d.Jour = 12;
  CalculeJourJulien(d);
  d.DeltaT = 1.153;
  CalculeSoleil(d);
  EXPECT_EQ(DegresMinutes(d.TempsSideralGreenwich), "80°42.7'");
  EXPECT_EQ(DegresMinutes(d.AngleHoraireGreenwich), "181°38.1'");
  EXPECT_EQ(DegresMinutes(d.Declinaison), "-23°03.5'");
  // Longitude west 0: the local hour angle is the Greenwich one.
  EXPECT_EQ(d.AngleHoraireLocal, d.AngleHoraireGreenwich);
}

// What CalculeSoleil leaves besides its results: T of the instant, the obliquity and nutation
// of 0 h UT, the Julian day unchanged; the topocentric altitude below the geocentric one by the
// parallax in altitude, at most 8.8".
TEST_F(Soleil, EffetsDeBordEtParallaxe) {
  d.JourJulien = 2461386.5 + 14.4 / 24.0;
  d.DeltaT = 1.153;
  d.LatitudeObservateur = static_cast<float>(47.0 * kPi / 180.0);
  d.LongitudeObservateur = static_cast<float>(5.0 * kPi / 180.0);
  d.HauteurObservateur = 0.0f;
  CalculeSoleil(d);
  EXPECT_EQ(d.JourJulien, 2461386.5 + 14.4 / 24.0);
  EXPECT_DOUBLE_EQ(d.SiecleJulien, (d.JourJulien - 2415020.0) / 36525.0 + 1.153 / 52596000.0);
  auto zero = std::make_unique<Définitions>();
  zero->JourJulien = 2461386.5;
  zero->DeltaT = 1.153;
  CalculeSiecleJulien(*zero);
  CalculeObliquite(*zero);
  CalculeNutation(*zero);
  EXPECT_EQ(d.Obliquite, zero->Obliquite);
  EXPECT_EQ(d.NutationLongitude, zero->NutationLongitude);
  EXPECT_EQ(d.JourJulienMemorise, d.JourJulien);

  const double topocentrique = d.HauteurLeverCoucher - 34.0 / 60.0 - d.DemiDiametre;
  EXPECT_NEAR(d.HauteurCrepuscule - 6.0, topocentrique, 1e-5);
  const double ecart = (d.HauteurGeocentrique - topocentrique) * 3600.0;
  EXPECT_GT(ecart, 0.0);
  EXPECT_LT(ecart, 8.8);
  EXPECT_NEAR(ecart, 8.794 / d.RayonVecteurSoleil * std::cos(d.HauteurGeocentrique * kPi / 180.0),
              0.2);
}
