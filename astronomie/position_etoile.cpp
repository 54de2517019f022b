#include "astronomie/position_etoile.h"

#include <erfa.h>

#include <cmath>

#include "astronomie/angles.h"
#include "astronomie/horizon.h"

using astro::Degres;
using astro::Radians;

namespace {

// JD of J2000.0, and the seconds of arc in a radian.
constexpr double kJ2000 = 2451545.0;
constexpr double kSecondesParRadian = 206264.80624709636;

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

void CalculeEtoile(Définitions& d) {
  // The mean place of the catalogue epoch back to the mean equator and equinox of J2000.0 (the
  // IAU 1976 precession the star file was made with), and back to the epoch J2000.0 along its
  // proper motion (radians a year).
  double epoque[3][3], p[3], q[3];
  eraPmat76(EpoqueCatalogueEtoiles, 0.0, epoque);
  eraS2c(Radians(d.AscensionDroite), Radians(d.Declinaison), p);
  eraTrxp(epoque, p, q);
  double alpha = 0, delta = 0;
  eraC2s(q, &alpha, &delta);
  const double mouvementAD = d.MouvementPropreAD / kSecondesParRadian;
  const double mouvementDec = d.MouvementPropreDec / kSecondesParRadian;
  d.TravailDouble1 = (EpoqueCatalogueEtoiles - kJ2000) / 365.25;  // years
  alpha -= mouvementAD * d.TravailDouble1;
  delta -= mouvementDec * d.TravailDouble1;

  // The apparent place of the instant (dynamical time): proper motion, light deflection by the
  // Sun, annual aberration, precession and nutation (IAU 2006/2000A), right ascension counted
  // from the true equinox.
  InstantEtoiles& instant = InstantPour(d.JourJulien + d.DeltaT / 1440.0);
  double ri = 0, di = 0;
  eraAtciq(alpha, delta, mouvementAD, mouvementDec, 0.0, 0.0, &instant.astrom, &ri, &di);
  d.AscensionDroite = Degres(eraAnp(ri - instant.eo));
  if (d.AscensionDroite >= 360.0) d.AscensionDroite -= 360.0;
  d.Declinaison = Degres(di);

  CalculeCoordonneesLocales(d, GenreAstre::Etoile);
}
