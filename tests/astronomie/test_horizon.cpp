// Refraction, dip, observer's terms, apparent place and local coordinates.
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "tests/commun/bloc.h"
#include "astronomie/horizon.h"
#include "astronomie/soleil.h"
#include "astronomie/temps_sideral.h"

namespace {
constexpr double kPi = 3.14159265358979;
double Rad(double deg) { return deg * kPi / 180.0; }
}  // namespace

using Horizon = BlocNeuf;

// Refraction of a true altitude added by AjouteRefraction (degrees).
TEST_F(Horizon, RefractionAjoutee) {
  struct Cas { double h, refraction; const char* quoi; };
  const Cas cas[] = {
      {45.0, 0.016165, "high formula: 58.276 tan z - 0.0824 tan^3 z"},
      {0.0, 0.486825, "horizon: 29.2095'"},
      {4.0, 0.185498, "4 degrees exactly: first low row"},
      {4.0001, 0.190241, "just above 4: second low row"},
      {15.0, 0.058506, "15 exactly: low formula"},
      {15.0001, 0.059223, "just above 15: high formula"},
      {-2.6, 0.944061, "h + a = 0: b^2 = 7.5262^2 / 60"},
      {-5.0, 0.944061, "below the range: b^2"},
      {90.0, 0.0, "zenith"},
  };
  for (const Cas& c : cas) {
    d.HauteurObservee = c.h;
    AjouteRefraction(d);
    EXPECT_NEAR(d.TravailDouble1, c.refraction, 5e-7) << c.quoi;
    EXPECT_NEAR(d.HauteurObservee, c.h + c.refraction, 5e-7) << c.quoi;
  }
}

// Between h = -a and h = -a + 1 the logarithm is negative and the low formula would climb to
// about 2.66 degrees at -2.5 and without bound towards -2.6: the refraction is held at b^2 there,
// joining the values on both sides; at and above -a + 1 nothing changes.
TEST_F(Horizon, RefractionBorneeSousHorizon) {
  const double b2 = 7.5262 * 7.5262 / 60.0;
  for (double h = -2.6; h <= -1.6; h += 0.05) {
    d.HauteurObservee = h;
    AjouteRefraction(d);
    EXPECT_DOUBLE_EQ(d.TravailDouble1, b2) << h;
    EXPECT_DOUBLE_EQ(RefractionHauteurVraie(h), b2 * 60.0) << h;
  }
  // Continuous and decreasing upwards from the edge, but for the small steps up where the
  // formulas change (0.28' at 4 degrees, 0.04' at 15 degrees).
  double precedente = b2;
  for (double h = -1.6 + 1e-6; h < 20.0; h += 0.01) {
    d.HauteurObservee = h;
    AjouteRefraction(d);
    const bool changement = (h > 3.995 && h < 4.015) || (h > 14.995 && h < 15.015);
    if (!changement) {
      EXPECT_LE(d.TravailDouble1, precedente + 1e-9) << h;
    }
    EXPECT_NEAR(d.TravailDouble1, precedente, 0.006) << h;  // no jump: 0.6 degree a degree at most
    precedente = d.TravailDouble1;
  }
  // Observed altitudes: held at 6.6176^2 = 43.7926' between -1.4 and -0.4.
  const double hauteurs[] = {-3.0, -1.4, -1.39, -1.0, -0.5, -0.4};
  for (double h : hauteurs) {
    d.HauteurObservee = h;
    CalculeRefractionObservee(d);
    EXPECT_NEAR(d.Refraction, 43.7926f, 1e-4) << h;
  }
  d.HauteurObservee = -0.39;
  CalculeRefractionObservee(d);
  EXPECT_LT(d.Refraction, 43.7926f);
  EXPECT_GT(d.Refraction, 43.5f);
}

TEST_F(Horizon, RefractionObservee) {
  struct Cas { double h; float minutes; const char* quoi; };
  const Cas cas[] = {
      {45.0, 0.9705f, "58.294 - 0.0668 seconds"},
      {0.0, 35.7252f, "horizon"},
      {-1.4, 43.7926f, "h + a = 0"},
      {90.0, 0.0f, "zenith"},
  };
  for (const Cas& c : cas) {
    d.HauteurObservee = c.h;
    CalculeRefractionObservee(d);
    EXPECT_NEAR(d.Refraction, c.minutes, 5e-5) << c.quoi;
    EXPECT_NEAR(d.TravailDouble1, c.minutes / 60.0, 1e-6) << c.quoi;
    EXPECT_EQ(d.HauteurObservee, c.h) << c.quoi;  // left for the caller to correct
  }
}

TEST_F(Horizon, RefractionHauteurVraieEnMinutes) {
  d.TravailDouble4 = 7.0;
  const double h = 45.0;
  EXPECT_NEAR(RefractionHauteurVraie(h), 0.9705, 5e-5);  // high constants of the observed form
  EXPECT_EQ(h, 45.0);
  EXPECT_NEAR(RefractionHauteurVraie(0.0), 29.2095, 5e-5);  // low constants of the true form
  EXPECT_EQ(RefractionHauteurVraie(90.0), 0.0);
  EXPECT_NEAR(RefractionHauteurVraie(10.0), 5.2980, 5e-4);  // (4.401 - 0.9603 ln 8.9)^2
  EXPECT_EQ(d.TravailDouble4, 7.0);
}

// Against the refraction of ERFA's observed-place model (eraRefco, 10 degC, 1013.25 hPa, dry,
// 0.55 um) above 15 degrees: the two models agree to within a second of arc there.
TEST_F(Horizon, RefractionContreErfa) {
  double refa = 0, refb = 0;
  eraRefco(1013.25, 10.0, 0.0, 0.55, &refa, &refb);
  for (double h = 16.0; h <= 89.0; h += 1.0) {
    const double z = Rad(90.0 - h);
    const double erfa = (refa * std::tan(z) + refb * std::pow(std::tan(z), 3)) / ERFA_DAS2R;
    d.HauteurObservee = h;
    AjouteRefraction(d);
    EXPECT_NEAR(d.TravailDouble1 * 3600.0, erfa, 1.0) << h;
  }
}

TEST_F(Horizon, Depression) {
  struct Cas { float hauteur; double degres; float minutes; };
  const Cas cas[] = {{0.0f, 0.0, 0.0f}, {4.0f, 0.059, 3.54f}, {25.0f, 0.1475, 8.85f},
                     {-1.0f, 0.0, 0.0f}};  // a negative height counts as the sea surface
  for (const Cas& c : cas) {
    d.HauteurObservateur = c.hauteur;
    d.HauteurObservee = 10.0;
    AjouteDepression(d);
    EXPECT_NEAR(d.TravailDouble1, c.degres, 1e-9);
    EXPECT_NEAR(d.Depression, c.minutes, 1e-5);
    EXPECT_NEAR(d.HauteurObservee, 10.0 + c.degres, 1e-9);
  }
}

// rho sin phi' and rho cos phi' against ERFA's geodetic-to-geocentric conversion on the
// ellipsoid of the terms (equatorial radius 6378140 m, flattening 1 - 0.99664719).
TEST_F(Horizon, TermesParallaxeContreErfa) {
  d.LatitudeObservateur = 0.0f;
  d.HauteurObservateur = 0.0f;
  CalculeTermesParallaxe(d);
  EXPECT_EQ(d.RhoSinPhi, 0.0f);
  EXPECT_EQ(d.RhoCosPhi, 1.0f);
  const double a = 6378140.0, f = 1.0 - 0.99664719;
  struct Cas { double latitude; float hauteur; };
  const Cas cas[] = {{45.0, 0.0f}, {-33.9, 20.0f}, {60.0, 3000.0f}, {89.9, 0.0f},
                     {90.0, 0.0f}, {-90.0, 10.0f}};
  for (const Cas& c : cas) {
    d.LatitudeObservateur = static_cast<float>(Rad(c.latitude));
    d.HauteurObservateur = c.hauteur;
    CalculeTermesParallaxe(d);
    double xyz[3];
    ASSERT_EQ(eraGd2gce(a, f, 0.0, d.LatitudeObservateur, c.hauteur, xyz), 0);
    EXPECT_NEAR(d.RhoSinPhi, xyz[2] / a, 2e-7) << c.latitude;
    EXPECT_NEAR(d.RhoCosPhi, std::hypot(xyz[0], xyz[1]) / a, 2e-7) << c.latitude;
  }
}

// Nutation and aberration of a star: with no nutation, the aberration alone against ERFA's
// first-order stellar aberration (eraAb) for an Earth on a circular orbit of 20.49" constant.
TEST_F(Horizon, PositionApparenteAberration) {
  const double soleils[] = {0.0, 80.0, 200.0, 300.0};
  const double places[][2] = {{10.0, 20.0}, {100.0, -50.0}, {250.0, 70.0}, {359.0, 0.0}};
  for (double soleil : soleils) {
    for (const auto& place : places) {
      d.AscensionDroite = place[0];
      d.Declinaison = place[1];
      d.Obliquite = 23.44;
      d.NutationLongitude = 0.0;
      d.NutationObliquite = 0.0;
      d.LongitudeSoleil = soleil;
      CorrigePositionApparente(d, GenreAstre::Etoile);
      // Earth's velocity: 20.49" (in units of c) perpendicular to the Sun's direction, in the
      // ecliptic, towards ecliptic longitude sun - 90 degrees.
      const double eps = Rad(23.44), lv = Rad(soleil - 90.0), v = 20.49 * ERFA_DAS2R;
      double vel[3] = {v * std::cos(lv), v * std::sin(lv) * std::cos(eps),
                       v * std::sin(lv) * std::sin(eps)};
      double p[3], ppr[3];
      eraS2c(Rad(place[0]), Rad(place[1]), p);
      const double bm1 = std::sqrt(1.0 - v * v);
      eraAb(p, vel, 1e9, bm1, ppr);
      double ra = 0, dec = 0;
      eraC2s(ppr, &ra, &dec);
      double dra = eraAnpm(eraAnp(ra) - Rad(d.AscensionDroite));
      EXPECT_NEAR(dra / ERFA_DAS2R * std::cos(Rad(place[1])), 0.0, 0.01) << soleil << " " << place[0];
      EXPECT_NEAR((dec - Rad(d.Declinaison)) / ERFA_DAS2R, 0.0, 0.01) << soleil << " " << place[0];
    }
  }
}

// Nutation alone: against the rotation of ERFA's nutation matrix for the same dpsi, deps.
TEST_F(Horizon, PositionApparenteNutation) {
  const double places[][2] = {{10.0, 20.0}, {100.0, -50.0}, {250.0, 70.0}, {180.0, 0.0}};
  for (const auto& place : places) {
    d.AscensionDroite = place[0];
    d.Declinaison = place[1];
    d.Obliquite = 23.44;
    d.NutationLongitude = -17.0 / 3600.0;
    d.NutationObliquite = 9.0 / 3600.0;
    d.LongitudeSoleil = place[0] + 90.0;  // aberration of a star on the equator: none
    const double avant[2] = {place[0], place[1]};
    CorrigePositionApparente(d, GenreAstre::Etoile);
    const double ab = d.TravailDouble3, abd = d.TravailDouble4;
    double rn[3][3], p[3], q[3];
    eraNumat(Rad(23.44), -17.0 * ERFA_DAS2R, 9.0 * ERFA_DAS2R, rn);
    eraS2c(Rad(avant[0]), Rad(avant[1]), p);
    eraRxp(rn, p, q);
    double ra = 0, dec = 0;
    eraC2s(q, &ra, &dec);
    const double dra = eraAnpm(ra - Rad(avant[0])) / ERFA_DAS2R;
    const double ddec = (dec - Rad(avant[1])) / ERFA_DAS2R;
    EXPECT_NEAR((d.AscensionDroite - avant[0] - ab) * 3600.0, dra, 0.002) << place[0];
    EXPECT_NEAR((d.Declinaison - avant[1] - abd) * 3600.0, ddec, 0.002) << place[0];
    // The Moon takes the nutation alone, whatever the Sun.
    d.AscensionDroite = avant[0];
    d.Declinaison = avant[1];
    d.LongitudeSoleil = place[0];
    CorrigePositionApparente(d, GenreAstre::Lune);
    EXPECT_EQ(d.TravailDouble3, 0.0);
    EXPECT_EQ(d.TravailDouble4, 0.0);
    EXPECT_NEAR(eraAnpm(Rad(d.AscensionDroite) - ra) / ERFA_DAS2R, 0.0, 0.002) << place[0];
    EXPECT_NEAR((Rad(d.Declinaison) - dec) / ERFA_DAS2R, 0.0, 0.002) << place[0];
  }
}

// The right ascension is brought into 0 to 360 (no correction: obliquity and nutation 0, the
// Sun 90 degrees ahead of a body on the equator).
TEST_F(Horizon, AscensionDroiteRamenee) {
  struct Cas { double avant, apres; };
  const Cas cas[] = {{359.99, 359.99}, {-0.01, 359.99}, {360.01, 0.01}, {180.0, 180.0}};
  for (const Cas& c : cas) {
    d.AscensionDroite = c.avant;
    d.Declinaison = 0.0;
    d.Obliquite = 0.0;
    d.NutationLongitude = 0.0;
    d.NutationObliquite = 0.0;
    d.LongitudeSoleil = c.avant + 90.0;
    CorrigePositionApparente(d, GenreAstre::Etoile);
    EXPECT_NEAR(d.AscensionDroite, c.apres, 1e-9) << c.avant;
  }
}

namespace {
// Sets the right ascension that gives a Greenwich hour angle at the block's instant.
void PlaceAngleHoraire(Définitions& d, double angleHoraire, double declinaison) {
  const double jj = d.JourJulien, siecle = d.SiecleJulien;
  CalculeTempsSideral(d);
  d.JourJulien = jj;
  d.SiecleJulien = siecle;
  d.AscensionDroite = d.TempsSideralGreenwich - angleHoraire;
  d.Declinaison = declinaison;
}
// True altitude plus its refraction (AjouteRefraction on a scratch block).
double AvecRefraction(Définitions& b, double hauteur) {
  b.HauteurObservee = hauteur;
  AjouteRefraction(b);
  return b.HauteurObservee;
}
}  // namespace

// Altitude and azimuth of a star (no parallax) against ERFA's eraHd2ae over a grid of latitudes,
// hour angles and declinations, with refraction and dip on top.
TEST_F(Horizon, CoordonneesLocalesEtoileContreErfa) {
  d.JourJulien = 2461386.5 + 0.3;
  d.DeltaT = 1.15;
  d.HauteurObservateur = 9.0f;
  auto r = std::make_unique<Définitions>();
  const double latitudes[] = {-56.0, -10.0, 0.0, 33.0, 47.5, 70.0};
  const double longitudes[] = {0.0, 4.5, -120.0};
  for (double latitude : latitudes) {
    for (double longitude : longitudes) {
      for (double ahg = 5.0; ahg < 360.0; ahg += 37.0) {
        for (double dec = -75.0; dec <= 75.0; dec += 25.0) {
          d.LatitudeObservateur = static_cast<float>(Rad(latitude));
          d.LongitudeObservateur = static_cast<float>(Rad(longitude));
          PlaceAngleHoraire(d, ahg, dec);
          d.RhoSinPhi = 9.0f;
          CalculeCoordonneesLocales(d, GenreAstre::Etoile);
          const double lambda = d.LongitudeObservateur * 180.0 / kPi;
          double ahl = ahg - lambda;
          EXPECT_NEAR(d.AngleHoraireGreenwich, ahg, 1e-9);
          EXPECT_NEAR(std::fmod(d.AngleHoraireLocal - ahl + 720.0, 360.0), 0.0, 1e-9);
          EXPECT_GE(d.AngleHoraireLocal, 0.0);
          EXPECT_LE(d.AngleHoraireLocal, 360.0);
          double az = 0, el = 0;
          eraHd2ae(Rad(ahl), Rad(dec), d.LatitudeObservateur, &az, &el);
          EXPECT_NEAR(d.HauteurGeocentrique, el * 180.0 / kPi, 1e-9);
          EXPECT_NEAR(d.AzimutGeocentrique, az * 180.0 / kPi, 1e-8) << latitude << " " << ahg;
          EXPECT_EQ(d.Azimut, d.AzimutGeocentrique);
          // Observed altitude: the geocentric one plus its refraction plus the dip.
          EXPECT_NEAR(d.HauteurObservee, AvecRefraction(*r, d.HauteurGeocentrique) + 0.0295 * 3.0,
                      1e-12);
          EXPECT_NEAR(d.TravailDouble1, 0.0885, 1e-12);  // the dip, degrees
          EXPECT_EQ(d.TravailDouble4, dec);
          EXPECT_EQ(d.Declinaison, dec);
          EXPECT_EQ(d.RhoSinPhi, 9.0f);  // a star has no parallax terms
        }
      }
    }
  }
}

// Azimuth conventions and the points where a denominator vanishes: a body on the meridian to
// the south is at 180, one in the west between 180 and 360; at the zenith, on the pole and on
// the prime vertical the results are numbers.
TEST_F(Horizon, AzimutsParticuliers) {
  d.JourJulien = 2461386.5;
  struct Cas { double latitude, ahg, dec, hauteur, azimut; const char* quoi; };
  const Cas cas[] = {
      {45.0, 0.0, 0.0, 45.0, 180.0, "meridian, south"},
      {45.0, 0.0, 60.0, 75.0, 0.0, "meridian, north of the zenith"},
      {45.0, 90.0, 0.0, 0.0, 270.0, "setting due west"},
      {45.0, 270.0, 0.0, 0.0, 90.0, "rising due east"},
      {45.0, 0.0, 45.0, 90.0, 180.0, "zenith"},
      {0.0, 90.0, 0.0, 0.0, 270.0, "equator, west point"},
      {30.0, 120.0, 90.0, 30.0, 0.0, "declination 90: the pole"},
      {90.0, 40.0, 20.0, 20.0, 220.0, "observer at the pole"},
  };
  for (const Cas& c : cas) {
    d.LatitudeObservateur = static_cast<float>(Rad(c.latitude));
    PlaceAngleHoraire(d, c.ahg, c.dec);
    CalculeCoordonneesLocales(d, GenreAstre::Etoile);
    EXPECT_FALSE(std::isnan(d.HauteurGeocentrique)) << c.quoi;
    EXPECT_FALSE(std::isnan(d.AzimutGeocentrique)) << c.quoi;
    EXPECT_NEAR(d.HauteurGeocentrique, c.hauteur, 1e-5) << c.quoi;
    if (c.hauteur < 89.9) {
      EXPECT_NEAR(std::fmod(d.Azimut - c.azimut + 540.0, 360.0) - 180.0, 0.0, 1e-4) << c.quoi;
    }
    EXPECT_GE(d.Azimut, 0.0);
    EXPECT_LE(d.Azimut, 360.0);
  }
}

// The parallax shift against the geometry itself: the body at 1 / sin p Earth radii, seen from
// the observer's point (rho cos phi', rho sin phi'); topocentric altitude and azimuth from that
// vector. HauteurLeverCoucher and HauteurCrepuscule follow the body.
TEST_F(Horizon, ParallaxeContreGeometrie) {
  d.JourJulien = 2461386.5 + 0.61;
  d.DeltaT = 1.15;
  auto r = std::make_unique<Définitions>();
  const GenreAstre genres[] = {GenreAstre::Soleil, GenreAstre::Lune, GenreAstre::Planete};
  const double latitudes[] = {-40.0, 0.0, 52.0};
  for (GenreAstre genre : genres) {
    for (double latitude : latitudes) {
      for (double ahg = 10.0; ahg < 360.0; ahg += 50.0) {
        for (double dec = -25.0; dec <= 25.0; dec += 12.5) {
          d.LatitudeObservateur = static_cast<float>(Rad(latitude));
          d.LongitudeObservateur = static_cast<float>(Rad(-3.0));
          d.HauteurObservateur = 16.0f;
          d.Parallaxe = genre == GenreAstre::Lune ? 0.95f : 0.0024f;
          d.DemiDiametre = genre == GenreAstre::Lune ? 0.26f : 0.27f;
          d.HauteurLeverCoucher = -99.0f;
          d.HauteurCrepuscule = -99.0f;
          PlaceAngleHoraire(d, ahg, dec);
          CalculeCoordonneesLocales(d, genre);
          EXPECT_NEAR(d.TravailDouble1, 0.0295 * 4.0, 1e-12);  // the dip, degrees

          const double ahl = ahg - d.LongitudeObservateur * 180.0 / kPi;
          r->LatitudeObservateur = d.LatitudeObservateur;
          r->HauteurObservateur = d.HauteurObservateur;
          CalculeTermesParallaxe(*r);
          EXPECT_EQ(d.RhoCosPhi, r->RhoCosPhi);
          EXPECT_EQ(d.RhoSinPhi, r->RhoSinPhi);
          const double distance = 1.0 / std::sin(Rad(d.Parallaxe));
          const double H = Rad(ahl), dr = Rad(dec);
          // Hour-angle frame: x to the meridian, y to the west... eraHd2ae takes (ha, dec).
          const double x = distance * std::cos(dr) * std::cos(H) - d.RhoCosPhi;
          const double y = distance * std::cos(dr) * std::sin(H);
          const double z = distance * std::sin(dr) - d.RhoSinPhi;
          const double haTopo = std::atan2(y, x);
          const double decTopo = std::atan2(z, std::hypot(x, y));
          double az = 0, el = 0;
          eraHd2ae(haTopo, decTopo, d.LatitudeObservateur, &az, &el);
          const double depression = 0.0295 * 4.0;
          EXPECT_NEAR(d.HauteurObservee, AvecRefraction(*r, el * 180.0 / kPi) + depression, 1e-7)
              << latitude;
          EXPECT_NEAR(std::fmod(d.Azimut - az * 180.0 / kPi + 540.0, 360.0) - 180.0, 0.0, 1e-7);
          const float topo = static_cast<float>(el * 180.0 / kPi);
          if (genre == GenreAstre::Planete) {
            EXPECT_EQ(d.HauteurLeverCoucher, -99.0f);
          } else {
            EXPECT_NEAR(d.HauteurLeverCoucher, topo + 34.0 / 60.0 + d.DemiDiametre, 1e-5);
          }
          if (genre == GenreAstre::Soleil) {
            EXPECT_NEAR(d.HauteurCrepuscule, topo + 6.0, 1e-5);
          } else {
            EXPECT_EQ(d.HauteurCrepuscule, -99.0f);
          }
          // The geocentric results stay geocentric.
          EXPECT_EQ(d.Declinaison, dec);
          EXPECT_NEAR(d.AngleHoraireLocal, ahl, 1e-9);
          EXPECT_NEAR(d.Depression, 60.0 * depression, 1e-5);
        }
      }
    }
  }
}

// The Sun's second correction by month against its source, the Sun's semi-diameter: each row
// gives the month one semi-diameter S, the lower limb's S - 16' and the upper limb's -S - 16', and
// S is what the semi-diameter of the Sun (DemiDiametreSoleil of the theory's radius vector) is
// during that month, printed to the tenth: within the month's least and greatest values, widened
// by half a tenth (0.05') for the rounding, and by 1e-5' for the single-precision table. The
// semi-diameter runs from 15.73' (early July) to 16.27' (early January); a month moves it by at
// most 0.14' (April, October).
TEST_F(Horizon, SecondeCorrectionSoleilParMois) {
  constexpr double kDemiDixieme = 0.05;
  const int jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int mois = 1; mois <= 12; ++mois) {
    SCOPED_TRACE(testing::Message() << "month " << mois);
    double plusPetit = 99, plusGrand = 0;
    for (int jour = 1; jour <= jours[mois - 1]; ++jour) {
      for (const float heure : {0.0f, 12.0f}) {
        d.Annee = 2026;
        d.Mois = static_cast<int16_t>(mois);
        d.Jour = static_cast<int16_t>(jour);
        d.Heure = heure;
        d.Minute = 0;
        d.Seconde = 0;
        CalculeJourJulien(d);
        d.DeltaT = 1.15;
        CalculeSoleil(d);
        const double s = 60.0 * DemiDiametreSoleil(d.RayonVecteurSoleil);
        plusPetit = std::min(plusPetit, s);
        plusGrand = std::max(plusGrand, s);
      }
    }
    const SecondeCorrection& c = CorrectionMensuelleSoleil[static_cast<size_t>(mois - 1)];
    for (const double s : {c.inferieur + 16.0, -(c.superieur + 16.0)}) {
      EXPECT_GE(s, plusPetit - kDemiDixieme - 1e-5) << plusPetit << "' to " << plusGrand << "'";
      EXPECT_LE(s, plusGrand + kDemiDixieme + 1e-5) << plusPetit << "' to " << plusGrand << "'";
    }
  }
}

// Guarded inverse functions: an argument pushed past 1 by rounding, or a zero denominator, gives
// the limiting angle instead of NaN or a division by zero.
TEST(AnglesGardes, ArcSinusEtArcTangente) {
  EXPECT_EQ(astro::ArcSinus(1.0), astro::PI / 2.0);
  EXPECT_EQ(astro::ArcSinus(1.0 + 1e-15), astro::PI / 2.0);
  EXPECT_EQ(astro::ArcSinus(-1.0 - 1e-15), -astro::PI / 2.0);
  EXPECT_NEAR(astro::ArcSinus(0.5), std::asin(0.5), 1e-15);
  EXPECT_EQ(astro::ArcTangenteQuotient(2.0, 0.0), astro::PI / 2.0);
  EXPECT_EQ(astro::ArcTangenteQuotient(-2.0, -0.0), -astro::PI / 2.0);
  EXPECT_EQ(astro::ArcTangenteQuotient(0.0, 0.0), 0.0);
  EXPECT_NEAR(astro::ArcTangenteQuotient(1.0, 2.0), std::atan(0.5), 1e-15);
}
