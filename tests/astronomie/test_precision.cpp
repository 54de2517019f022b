// Accuracy of the Sun, the Moon and the sidereal time over 1900-2100 against ERFA:
// GAST by eraGst06a; the Sun's apparent place from ERFA's Earth ephemeris (eraEpv00) with light
// time and aberration, rotated to the true equator and equinox of date by eraPnm06a; the Moon's
// from the whole series of ELP 2000-82B (libnova, every term) through the same ERFA chain. TT =
// UT + Delta T, the same Delta T being given to both. (The DE405 file checks the theories
// themselves over 1961-2059: test_positions_de405.cpp.)
#include <erfa.h>
#include <erfam.h>
#include <libnova/lunar.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tests/commun/bloc.h"
#include "tests/commun/delta_t_reference.h"
#include "astronomie/lune.h"
#include "astronomie/soleil.h"

namespace {

double Ecart(double a, double b) {  // radians, into (-pi, pi]
  return eraAnpm(a - b);
}

struct Place {
  double ad, dec;  // radians
};

// Ecliptic longitude and latitude of date (mean equinox, no nutation) of a GCRS direction.
Place Ecliptique(double p[3], double tt) {
  double rm[3][3], q[3];
  eraEcm06(tt, 0.0, rm);
  eraRxp(rm, p, q);
  Place r{};
  eraC2s(q, &r.ad, &r.dec);
  r.ad = eraAnp(r.ad);
  return r;
}

// Geometric ecliptic longitude of date of the Sun, and the Moon's geocentric ecliptic place
// corrected for light time: what the theories give before the apparent-place corrections.
Place SoleilGeometrique(double tt) {
  double pvh[2][3], pvb[2][3], p[3];
  eraEpv00(tt, 0.0, pvh, pvb);
  for (int i = 0; i < 3; ++i) p[i] = -pvh[0][i];
  return Ecliptique(p, tt);
}

// The whole of ELP 2000-82B: geocentric, mean equator and equinox of J2000 (the ecliptic of
// J2000 turned by its obliquity, 84381.406"), astronomical units.
void LuneElp(double tt, double p[3]) {
  ln_rect_posn m{};
  ln_get_lunar_geo_posn(tt, &m, 0.0);
  const double eps = 84381.406 * ERFA_DAS2R, km = ERFA_DAU / 1000.0;
  p[0] = m.X / km;
  p[1] = (std::cos(eps) * m.Y - std::sin(eps) * m.Z) / km;
  p[2] = (std::sin(eps) * m.Y + std::cos(eps) * m.Z) / km;
}
double TempsLumiereLune(double tt) {
  double p[3];
  LuneElp(tt, p);
  return eraPm(p) * ERFA_AULT / ERFA_DAYSEC;
}
Place LuneEcliptique(double tt) {
  double p[3];
  LuneElp(tt - TempsLumiereLune(tt), p);
  return Ecliptique(p, tt);
}

// Apparent geocentric place of date of a direction p (GCRS) at TT.
Place DeDate(double p[3], double tt) {
  double rbpn[3][3], q[3];
  eraPnm06a(tt, 0.0, rbpn);
  eraRxp(rbpn, p, q);
  Place r{};
  eraC2s(q, &r.ad, &r.dec);
  r.ad = eraAnp(r.ad);
  return r;
}

// Sun: heliocentric Earth reversed, back by the light time, with the aberration of the
// Earth's barycentric velocity.
Place SoleilErfa(double tt) {
  double pvh[2][3], pvb[2][3];
  eraEpv00(tt, 0.0, pvh, pvb);
  double p[3], vSoleil[3];
  for (int i = 0; i < 3; ++i) vSoleil[i] = pvb[1][i] - pvh[1][i];
  const double r = eraPm(pvh[0]);
  const double tau = r * ERFA_AULT / ERFA_DAYSEC;
  for (int i = 0; i < 3; ++i) p[i] = -pvh[0][i] - vSoleil[i] * tau;
  double u[3], v[3], ppr[3];
  double module = 0;
  eraPn(p, &module, u);
  for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] * ERFA_AULT / ERFA_DAYSEC;
  eraAb(u, v, module, std::sqrt(1.0 - eraPm(v) * eraPm(v)), ppr);
  return DeDate(ppr, tt);
}

// Moon: geocentric position at the retarded time, the Earth's displacement over the light
// time, and the aberration of the Earth's velocity (the two nearly cancel).
Place LuneErfa(double tt) {
  const double tau = TempsLumiereLune(tt);
  double lune[3];
  LuneElp(tt - tau, lune);
  double pvh[2][3], pvb[2][3];
  eraEpv00(tt, 0.0, pvh, pvb);
  double p[3], u[3], v[3], ppr[3];
  for (int i = 0; i < 3; ++i) p[i] = lune[i] - pvb[1][i] * tau;
  double module = 0;
  eraPn(p, &module, u);
  for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] * ERFA_AULT / ERFA_DAYSEC;
  eraAb(u, v, eraPm(pvh[0]), std::sqrt(1.0 - eraPm(v) * eraPm(v)), ppr);
  return DeDate(ppr, tt);
}

}  // namespace

using Precision = BlocNeuf;

// 600 instants spread over 1900-2100 at all hours of the day. The bounds are those the theories
// meet and break for a wrong term, frame or time scale. Measured: GAST 0.44" (IAU 1982 mean
// sidereal time, the 13-term nutation), Sun 0.51" in right ascension and 0.11" in declination
// (VSOP87; the aberration's constant taken for a circular orbit), its geometric longitude 0.03"
// from ERFA's Earth; Moon 1.0" in right ascension (also times cos Dec) and 0.8" in declination,
// of which the terms of ELP left out give 1.0" in longitude and 0.6" in latitude.
TEST_F(Precision, SoleilLuneTempsSideralContreErfa) {
  const double debut = 2415020.5, fin = 2488069.5;  // 1900-01-01 .. 2100-01-01
  const int n = 600;
  double pireTsg = 0, pireSoleilAd = 0, pireSoleilDec = 0, pireLuneAd = 0, pireLuneDec = 0;
  double pireLuneAdCos = 0, pireSoleilLongitude = 0, pireLuneLongitude = 0;
  double pireLuneLatitude = 0;
  for (int i = 0; i < n; ++i) {
    const double jj = debut + (fin - debut) * (i + 0.5) / n + 0.137 * (i % 7);
    const double annee = 1900.0 + (jj - 2415020.5) / 365.25;
    const double deltaT = DeltaTSecondes(annee);
    const double tt = jj + deltaT / ERFA_DAYSEC;

    d.JourJulien = jj;
    d.DeltaT = deltaT / 60.0;
    CalculeSoleil(d);
    const double tsg = eraGst06a(jj, 0.0, tt, 0.0);
    pireTsg = std::max(pireTsg, std::fabs(Ecart(d.TempsSideralGreenwich * ERFA_DD2R, tsg)));
    const Place soleil = SoleilErfa(tt);
    pireSoleilAd = std::max(pireSoleilAd, std::fabs(Ecart(d.AscensionDroite * ERFA_DD2R, soleil.ad)));
    pireSoleilDec = std::max(pireSoleilDec, std::fabs(d.Declinaison * ERFA_DD2R - soleil.dec));
    pireSoleilLongitude = std::max(
        pireSoleilLongitude, std::fabs(Ecart(d.LongitudeSoleil * ERFA_DD2R, SoleilGeometrique(tt).ad)));

    CalculeLune(d);
    const Place lune = LuneErfa(tt);
    const double ecartAd = std::fabs(Ecart(d.AscensionDroite * ERFA_DD2R, lune.ad));
    pireLuneAd = std::max(pireLuneAd, ecartAd);
    pireLuneAdCos = std::max(pireLuneAdCos, ecartAd * std::cos(lune.dec));
    pireLuneDec = std::max(pireLuneDec, std::fabs(d.Declinaison * ERFA_DD2R - lune.dec));
    const Place ecliptique = LuneEcliptique(tt);
    pireLuneLongitude = std::max(
        pireLuneLongitude, std::fabs(Ecart(d.LongitudeEcliptique * ERFA_DD2R, ecliptique.ad)));
    pireLuneLatitude = std::max(pireLuneLatitude,
                                std::fabs(d.LatitudeEcliptique * ERFA_DD2R - ecliptique.dec));
  }
  const double s = ERFA_DR2AS;
  std::printf("Largest errors over %d instants 1900-2100 against ERFA:\n", n);
  std::printf("  GAST %.2f\"\n", pireTsg * s);
  std::printf("  Sun  RA %.2f\"  Dec %.2f\"\n", pireSoleilAd * s, pireSoleilDec * s);
  std::printf("  Moon RA %.2f\" (x cos Dec %.2f\")  Dec %.2f\"\n", pireLuneAd * s,
              pireLuneAdCos * s, pireLuneDec * s);
  std::printf("  theories alone: Sun longitude %.2f\", Moon longitude %.2f\" latitude %.2f\"\n",
              pireSoleilLongitude * s, pireLuneLongitude * s, pireLuneLatitude * s);
  EXPECT_LT(pireTsg * s, 0.6);
  EXPECT_LT(pireSoleilAd * s, 0.8);
  EXPECT_LT(pireSoleilDec * s, 0.3);
  EXPECT_LT(pireLuneAd * s, 1.6);
  EXPECT_LT(pireLuneAdCos * s, 1.5);
  EXPECT_LT(pireLuneDec * s, 1.2);
  // The theories alone, before the apparent-place corrections: VSOP87's Earth against ERFA's,
  // and the Moon's truncation of ELP.
  EXPECT_LT(pireSoleilLongitude * s, 0.1);
  EXPECT_LT(pireLuneLongitude * s, 1.5);
  EXPECT_LT(pireLuneLatitude * s, 1.0);
}
