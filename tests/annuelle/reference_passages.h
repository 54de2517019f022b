// Independent reference for the almanac tests: apparent places from ERFA (IAU 2006/2000A
// precession-nutation, Earth by EPV00, planets by the Simon et al. 1994 series PLAN94, the Moon
// by MOON98), meridian passages found by bisection and Moon phases by the Sun-Moon elongation.
// UT is taken as UTC (as the program does), TT = UTC + (TAI - UTC) + 32.184 s from ERFA's own
// leap-second table.
#pragma once

#include <erfa.h>

#include <cmath>
#include <limits>

namespace reference_passages {

inline constexpr double Pi = 3.14159265358979323846;

enum class Corps { PointVernal, Soleil, Lune, Venus, Mars, Jupiter, Saturne };

// TT - UTC in seconds at a UTC Julian day (from 1972 on, where the table is exact).
inline double TTmoinsUTC(double jdUtc) {
  int a, m, j;
  double f, tai;
  eraJd2cal(jdUtc, 0.0, &a, &m, &j, &f);
  eraDat(a, m, j, f, &tai);
  return tai + 32.184;
}

inline double Norme(const double v[3]) {
  return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// Geocentric apparent direction (GCRS axes, au) of a body at TT, light time and aberration
// taken to first order by the positions at the instant the light left.
inline void Direction(Corps c, double tt, double r[3]) {
  double terreH[2][3], terreB[2][3];
  if (c == Corps::Lune) {
    double pv[2][3];
    eraMoon98(tt, 0.0, pv);
    for (int i = 0; i < 3; ++i) r[i] = pv[0][i];
    return;
  }
  const double jourLumiere = 0.0057755183;  // days per au
  eraEpv00(tt, 0.0, terreH, terreB);
  double tau = 0;
  for (int n = 0; n < 3; ++n) {
    double p[3] = {0, 0, 0};
    if (c != Corps::Soleil) {
      const int np = c == Corps::Venus ? 2 : c == Corps::Mars ? 4 : c == Corps::Jupiter ? 5 : 6;
      double pv[2][3];
      eraPlan94(tt - tau, 0.0, np, pv);
      for (int i = 0; i < 3; ++i) p[i] = pv[0][i];
    }
    double eH[2][3], eB[2][3];
    eraEpv00(tt - tau, 0.0, eH, eB);
    double geo[3];
    for (int i = 0; i < 3; ++i) geo[i] = p[i] - terreH[0][i];
    tau = Norme(geo) * jourLumiere;
    for (int i = 0; i < 3; ++i) r[i] = p[i] - eH[0][i];
  }
}

// Greenwich hour angle in degrees (0 to 360) at a UTC Julian day.
inline double AngleHoraire(Corps c, double jdUtc) {
  const double tt = jdUtc + TTmoinsUTC(jdUtc) / 86400.0;
  const double gast = eraGst06a(jdUtc, 0.0, tt, 0.0);
  double ah = gast;
  if (c != Corps::PointVernal) {
    double r[3], rnpb[3][3], v[3];
    Direction(c, tt, r);
    eraPnm06a(tt, 0.0, rnpb);
    eraRxp(rnpb, r, v);
    ah = gast - std::atan2(v[1], v[0]);
  }
  ah = std::fmod(ah * 180.0 / Pi, 360.0);
  return ah < 0 ? ah + 360.0 : ah;
}

// First upper passage at the longitude lambda (degrees, west +) after 0 h UTC of the day jd0,
// within heuresMax hours, in seconds after that 0 h; NaN when there is none.
inline double Passage(Corps c, double jd0, double lambda, double heuresMax) {
  auto x = [&](double s) {
    return (AngleHoraire(c, jd0 + s / 86400.0) - lambda) * Pi / 180.0;
  };
  double avant = std::sin(x(0));
  for (int h = 1; h <= heuresMax; ++h) {
    const double xh = x(3600.0 * h);
    if (std::signbit(std::sin(xh)) != std::signbit(avant) && std::cos(xh) > 0) {
      double a = 3600.0 * (h - 1), b = 3600.0 * h;
      while (b - a > 1e-4) {
        const double milieu = (a + b) / 2;
        if (std::signbit(std::sin(x(milieu))) == std::signbit(avant)) a = milieu; else b = milieu;
      }
      return (a + b) / 2;
    }
    avant = std::sin(xh);
  }
  return std::numeric_limits<double>::quiet_NaN();
}

// Apparent geocentric ecliptic longitude (of date) of the Sun or the Moon, degrees.
inline double LongitudeApparente(Corps c, double tt) {
  double r[3], rnpb[3][3], v[3], ecl[3][3], e[3];
  Direction(c, tt, r);
  eraPnm06a(tt, 0.0, rnpb);
  eraRxp(rnpb, r, v);
  // True equator of date to the ecliptic of date: a rotation by the true obliquity about x.
  double dpsi, deps;
  eraNut06a(tt, 0.0, &dpsi, &deps);
  const double eps = eraObl06(tt, 0.0) + deps;
  eraIr(ecl);
  eraRx(eps, ecl);
  eraRxp(ecl, v, e);
  const double l = std::atan2(e[1], e[0]) * 180.0 / Pi;
  return l < 0 ? l + 360.0 : l;
}

// TT instant at which the Moon's elongation in longitude from the Sun reaches 90 q degrees
// (q = 0 new moon, 1 first quarter, 2 full moon, 3 last quarter), nearest to the TT instant tt0
// (within a few days), by the secant method.
inline double InstantPhase(int q, double tt0) {
  auto ecart = [&](double tt) {
    double e =
        LongitudeApparente(Corps::Lune, tt) - LongitudeApparente(Corps::Soleil, tt) - 90.0 * q;
    e = std::fmod(e, 360.0);
    if (e > 180) e -= 360;
    if (e < -180) e += 360;
    return e;
  };
  double t = tt0;
  for (int n = 0; n < 20; ++n) {
    const double e = ecart(t);
    t -= e / 12.19;  // mean daily motion of the elongation, degrees per day
    if (std::fabs(e) < 1e-7) break;
  }
  return t;
}

}  // namespace reference_passages
