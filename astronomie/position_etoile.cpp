#include "astronomie/position_etoile.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>

#include "astronomie/angles.h"
#include "astronomie/horizon.h"

using astro::Degres;
using astro::Radians;

namespace {

// JD of J2000.0, and the seconds of arc in a radian.
constexpr double kJ2000 = 2451545.0;
constexpr double kSecondesParRadian = 206264.80624709636;

// Years from J2000.0 to the catalogue epoch.
constexpr double kAnneesDepuisJ2000 = (EpoqueCatalogueEtoiles - kJ2000) / 365.25;

struct Matrice {
  double r[3][3];
};

// ERFA's quantities of an instant that do not depend on the star (the Earth's position and
// velocity, the precession-nutation matrix, the equation of the origins), kept for the next
// star of the same instant: a catalogue or a set of landmarks computes them once.
struct InstantEtoiles {
  double tt = -1.0;
  eraASTROM astrom{};
  double eo = 0.0;  // equation of the origins: from the CIO back to the true equinox
};

InstantEtoiles& InstantPour(double tt) {
  thread_local InstantEtoiles instant;
  if (instant.tt != tt) {
    eraApci13(tt, 0.0, &instant.astrom, &instant.eo);
    instant.tt = tt;
  }
  return instant;
}

}  // namespace

PlaceMoyenneJ2000 EtoileVersJ2000(double ascensionDroite, double declinaison,
                                  double mouvementAD, double mouvementDec) {
  // The mean place of the catalogue epoch back to the mean equator and equinox of J2000.0 (the
  // IAU 1976 precession the star file was made with), and back to the epoch J2000.0 along its
  // proper motion (radians a year).
  static Matrice epoque = [] {  // only read: ERFA takes it by a non-const pointer
    Matrice m;
    eraPmat76(EpoqueCatalogueEtoiles, 0.0, m.r);
    return m;
  }();
  double p[3], q[3];
  eraS2c(Radians(ascensionDroite), Radians(declinaison), p);
  eraTrxp(epoque.r, p, q);
  PlaceMoyenneJ2000 e;
  eraC2s(q, &e.alpha, &e.delta);
  e.mouvementAD = mouvementAD / kSecondesParRadian;
  e.mouvementDec = mouvementDec / kSecondesParRadian;
  e.alpha -= e.mouvementAD * kAnneesDepuisJ2000;
  e.delta -= e.mouvementDec * kAnneesDepuisJ2000;
  return e;
}

void PlaceApparenteEtoile(const PlaceMoyenneJ2000& e, double jourJulien, double deltaT,
                          double& ascensionDroite, double& declinaison) {
  // The apparent place of the instant (dynamical time): proper motion, light deflection by the
  // Sun, annual aberration, precession and nutation (IAU 2006/2000A), right ascension counted
  // from the true equinox.
  InstantEtoiles& instant = InstantPour(jourJulien + deltaT / 1440.0);
  double ri = 0, di = 0;
  eraAtciq(e.alpha, e.delta, e.mouvementAD, e.mouvementDec, 0.0, 0.0, &instant.astrom, &ri, &di);
  ascensionDroite = Degres(eraAnp(ri - instant.eo));
  if (ascensionDroite >= 360.0) ascensionDroite -= 360.0;
  declinaison = Degres(di);
}

double EcartMaximalPlaceApparente(double jourJulien, double deltaT) {
  InstantEtoiles& instant = InstantPour(jourJulien + deltaT / 1440.0);
  // The precession-nutation, then the right ascension counted from the equinox: one rotation,
  // which turns no direction by more than its angle, read from its trace.
  double r[3][3];
  eraCr(instant.astrom.bpn, r);
  eraRz(instant.eo, r);
  const double cosinus = std::clamp((r[0][0] + r[1][1] + r[2][2] - 1.0) / 2.0, -1.0, 1.0);
  const double* v = instant.astrom.v;
  const double vitesse = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);  // in c
  // The aberration moves a star by at most the velocity (and its square); the Sun's deflection,
  // bounded in ERFA behind the Sun, stays under 3e-5.
  return std::acos(cosinus) + 1.01 * vitesse + 1e-4;
}

void CalculeEtoile(Définitions& d) {
  const PlaceMoyenneJ2000 e =
      EtoileVersJ2000(d.AscensionDroite, d.Declinaison, d.MouvementPropreAD, d.MouvementPropreDec);
  d.TravailDouble1 = kAnneesDepuisJ2000;
  PlaceApparenteEtoile(e, d.JourJulien, d.DeltaT, d.AscensionDroite, d.Declinaison);
  CalculeCoordonneesLocales(d, GenreAstre::Etoile);
}
