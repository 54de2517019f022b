// Independent reference for the planets: ERFA's apparent geocentric place of date.
#pragma once

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace reference {

struct PlaceErfa {
  double ad, dec;   // apparent, true equator and equinox of date, radians
  double phase;     // Sun-planet-Earth angle, radians
  double r, delta;  // Sun-planet and Earth-planet distances, astronomical units
  // Saturnicentric latitudes of the Sun and the Earth over the plane of Saturn's equator and
  // rings (its IAU pole, RA 40.589 and Dec 83.537 degrees of J2000), degrees; for any planet.
  double latitudeSoleil, latitudeTerre;
};

// Apparent geocentric place of date of a planet (ERFA's eraPlan94 for the planet, eraEpv00 for
// the Earth): light time iterated, aberration of the Earth's barycentric velocity, then the
// bias-precession-nutation matrix of date (eraPnm06a).
inline PlaceErfa PlaneteErfa(int numeroErfa, double tt) {
  double pvh[2][3], pvb[2][3];
  eraEpv00(tt, 0.0, pvh, pvb);
  double pv[2][3], g[3];
  double tau = 0;
  for (int k = 0; k < 3; ++k) {
    eraPlan94(tt - tau, 0.0, numeroErfa, pv);
    eraPmp(pv[0], pvh[0], g);
    tau = eraPm(g) * ERFA_AULT / ERFA_DAYSEC;
  }
  double u[3], v[3], ppr[3], module = 0;
  eraPn(g, &module, u);
  for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] * ERFA_AULT / ERFA_DAYSEC;
  eraAb(u, v, eraPm(pvh[0]), std::sqrt(1.0 - eraPm(v) * eraPm(v)), ppr);
  double rbpn[3][3], q[3];
  eraPnm06a(tt, 0.0, rbpn);
  eraRxp(rbpn, ppr, q);
  PlaceErfa r{};
  eraC2s(q, &r.ad, &r.dec);
  r.ad = eraAnp(r.ad);
  // Phase angle: between the planet-to-Sun and the planet-to-Earth directions.
  double versSoleil[3], versTerre[3];
  eraSxp(-1.0, pv[0], versSoleil);
  eraSxp(-1.0, g, versTerre);
  r.phase = eraSepp(versSoleil, versTerre);
  r.r = eraPm(pv[0]);
  r.delta = eraPm(g);
  double pole[3];
  eraS2c(40.589 * ERFA_DD2R, 83.537 * ERFA_DD2R, pole);
  r.latitudeSoleil = -std::asin(eraPdp(pole, pv[0]) / r.r) * ERFA_DR2D;
  r.latitudeTerre = -std::asin(eraPdp(pole, g) / r.delta) * ERFA_DR2D;
  return r;
}

}  // namespace reference
