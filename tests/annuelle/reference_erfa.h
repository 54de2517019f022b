// Independent reference for the daily page: apparent places from ERFA (IAU 2006/2000A
// precession-nutation, VSOP87-based Earth, the simplified ELP Moon of Meeus as ERFA gives it, and
// ERFA's planetary theory) and rising, setting and twilight found by bisection on the altitude of
// a topocentric body over the WGS84 ellipsoid, with the page's horizon definitions.
#pragma once

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <optional>

namespace reference {

// Instant: ut1 = the page's UT Julian day, tt = ut1 + Delta T (the page's own Delta T).
struct Instant {
  double ut1;
  double tt;
};

enum class Corps { Soleil, Lune, Venus, Mars, Jupiter, Saturne };

// Apparent geocentric place, true equator and equinox of date: unit vector, distance (au).
struct Place {
  double u[3];
  double distance;
};

inline void Tourne(double tt, double p[3], double q[3]) {
  // The precession-nutation matrix moves by less than 0.01" in a minute: kept for that long.
  static double instant = 0, rbpn[3][3];
  if (std::fabs(tt - instant) > 60 / ERFA_DAYSEC) {
    eraPnm06a(ERFA_DJ00, tt - ERFA_DJ00, rbpn);
    instant = tt;
  }
  eraRxp(rbpn, p, q);
}

inline Place PlaceApparente(Corps corps, double tt) {
  double pvh[2][3], pvb[2][3];
  eraEpv00(ERFA_DJ00, tt - ERFA_DJ00, pvh, pvb);
  double p[3];
  if (corps == Corps::Lune) {
    double pv[2][3];
    eraMoon98(ERFA_DJ00, tt - 1.3 / ERFA_DAYSEC - ERFA_DJ00, pv);  // light time ~1.3 s
    eraCp(pv[0], p);
    Place r;
    double q[3];
    Tourne(tt, p, q);
    eraPn(q, &r.distance, r.u);
    return r;
  }
  if (corps == Corps::Soleil) {
    for (int i = 0; i < 3; ++i) p[i] = -pvh[0][i];
  } else {
    const int np = corps == Corps::Venus ? 2 : corps == Corps::Mars ? 4 : corps == Corps::Jupiter ? 5 : 6;
    double tau = 0;
    for (int k = 0; k < 3; ++k) {
      double pv[2][3];
      eraPlan94(ERFA_DJ00, tt - tau - ERFA_DJ00, np, pv);
      for (int i = 0; i < 3; ++i) p[i] = pv[0][i] - pvh[0][i];
      tau = eraPm(p) * ERFA_AULT / ERFA_DAYSEC;
    }
  }
  double distance, u[3];
  eraPn(p, &distance, u);
  double v[3];
  for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] * ERFA_AULT / ERFA_DAYSEC;
  const double bm1 = std::sqrt(1 - eraPm(v) * eraPm(v));
  double ab[3];
  eraAb(u, v, eraPm(pvh[0]), bm1, ab);
  Place r;
  double q[3];
  Tourne(tt, ab, q);
  eraPn(q, &r.distance, r.u);
  r.distance = distance;
  return r;
}

// Greenwich hour angle and declination, degrees.
struct AngleHoraireDeclinaison {
  double gha;
  double dec;
};
inline AngleHoraireDeclinaison Equatoriales(Corps corps, Instant t) {
  Place p = PlaceApparente(corps, t.tt);
  double ra, dec;
  eraC2s(p.u, &ra, &dec);
  const double gast = eraGst06a(t.ut1, 0, t.tt, 0);
  return {eraAnp(gast - ra) / ERFA_DD2R, dec / ERFA_DD2R};
}
inline double AngleHorairePointVernal(Instant t) {
  return eraAnp(eraGst06a(t.ut1, 0, t.tt, 0)) / ERFA_DD2R;
}

// Altitude (degrees) of the body's centre seen from latitude phi (degrees, geodetic, sea level,
// Greenwich meridian), topocentric, without refraction; and its semi-diameter (degrees).
struct Hauteur {
  double centre;
  double demiDiametre;
};
inline Hauteur HauteurTopocentrique(Corps corps, Instant t, double phi) {
  Place p = PlaceApparente(corps, t.tt);
  const double gast = eraGst06a(t.ut1, 0, t.tt, 0);
  // Observer in the true-equinox frame: the terrestrial position turned by the sidereal time.
  double xyz[3];
  eraGd2gc(1, 0.0, phi * ERFA_DD2R, 0.0, xyz);
  const double c = std::cos(gast), s = std::sin(gast);
  double obs[3] = {(c * xyz[0] - s * xyz[1]) / ERFA_DAU, (s * xyz[0] + c * xyz[1]) / ERFA_DAU,
                         xyz[2] / ERFA_DAU};
  const double cp = std::cos(phi * ERFA_DD2R), sp = std::sin(phi * ERFA_DD2R);
  double zenith[3] = {cp * c, cp * s, sp};
  double topo[3];
  for (int i = 0; i < 3; ++i) topo[i] = p.u[i] * p.distance - obs[i];
  const double r = eraPm(topo);
  const double rayon = corps == Corps::Lune ? 1737.4e3 : 696000e3;  // metres
  return {std::asin(eraPdp(topo, zenith) / r) / ERFA_DD2R,
          std::asin(rayon / (r * ERFA_DAU)) / ERFA_DD2R};
}

// First crossing of the given direction of f(t) = 0 for t in [0, fin] seconds after jj0 (UT),
// scanned every 4 minutes (no body of the page crosses twice so fast but at a grazing touch) and
// refined by bisection to `precision` seconds.
template <typename F>
std::optional<double> PremierPassage(F f, double fin, bool montant, double precision = 0.1) {
  double t0 = 0, f0 = f(0.0);
  for (double t1 = 240; t0 < fin; t1 += 240) {
    const double f1 = f(t1);
    if (montant ? (f0 < 0 && f1 >= 0) : (f0 > 0 && f1 <= 0)) {
      double a = t0, b = t1;
      while (b - a > precision) {
        const double m = (a + b) / 2;
        const double fm = f(m);
        if (montant ? fm >= 0 : fm <= 0) b = m; else a = m;
      }
      const double t = (a + b) / 2;
      return t <= fin ? std::optional<double>(t) : std::nullopt;
    }
    t0 = t1;
    f0 = f1;
  }
  return std::nullopt;
}

}  // namespace reference
