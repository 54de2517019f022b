#include "astronomie/position_etoile.h"

#include <cmath>

#include "astronomie/angles.h"
#include "astronomie/horizon.h"
#include "plateforme/runtime.h"

using astro::ArcSinus;
using astro::ArcTangenteQuotient;
using astro::Degres;
using astro::PI;
using astro::Radians;

void CalculeEtoile(Définitions& d) {
  // Proper motion over the years since the catalogue epoch.
  d.TravailDouble1 = (d.JourJulien - EpoqueCatalogueEtoiles) / 365.25;
  d.TravailDouble2 = d.MouvementPropreAD / 3600.0 * d.TravailDouble1;
  d.TravailDouble3 = d.MouvementPropreDec / 3600.0 * d.TravailDouble1;
  d.AscensionDroite = d.AscensionDroite + d.TravailDouble2;
  d.Declinaison = d.Declinaison + d.TravailDouble3;

  // Precession angles (seconds of arc) from the mean equinox of the catalogue epoch, T0 tropical
  // centuries after 1900, to the date, t tropical centuries after the epoch.
  const double T0 = (EpoqueCatalogueEtoiles - 2415020.5) / 36524.2199;
  const double t = (d.JourJulien - EpoqueCatalogueEtoiles) / 36524.2199;
  const double zetaSecondes = (2304.25 + 1.396 * T0) * t + 0.302 * t * t + 0.018 * t * t * t;
  const double zSecondes = zetaSecondes + 0.791 * t * t + 0.001 * t * t * t;
  const double thetaSecondes = (2004.682 - 0.853 * T0) * t - 0.426 * t * t - 0.042 * t * t * t;
  const double zeta = Radians(zetaSecondes / 3600.0);
  const double z = zSecondes / 3600.0;  // degrees
  const double theta = Radians(thetaSecondes / 3600.0);

  const double alpha0 = Radians(d.AscensionDroite) + zeta;
  const double delta = Radians(d.Declinaison);
  d.TravailDouble1 = std::cos(delta) * std::sin(alpha0);
  d.TravailDouble2 = std::cos(theta) * std::cos(delta) * std::cos(alpha0) - std::sin(theta) * std::sin(delta);
  d.TravailDouble3 = std::sin(theta) * std::cos(delta) * std::cos(alpha0) + std::cos(theta) * std::sin(delta);

  double alpha = ArcTangenteQuotient(d.TravailDouble1, d.TravailDouble2);
  if (d.TravailDouble2 < 0) alpha = alpha + PI;
  alpha = rt::ReduitTours(Degres(alpha) + z);
  if (alpha < 0) alpha = alpha + 360.0;
  d.AscensionDroite = alpha;
  // The arcsine's argument is held within [-1, 1] (a pole star pushed just past it by rounding).
  d.Declinaison = Degres(ArcSinus(d.TravailDouble3));

  CorrigePositionApparente(d, GenreAstre::Etoile);
  CalculeCoordonneesLocales(d, GenreAstre::Etoile);
}
