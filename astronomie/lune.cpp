#include "astronomie/lune.h"

#include <cmath>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "astronomie/horizon.h"
#include "astronomie/temps_sideral.h"
#include "astronomie/theories.h"

using astro::Degres;

void CalculeLune(Définitions& d) {
  CalculeSiecleJulien(d);

  // The place: ELP 2000-82B where the Moon was when its light left it, carried to the mean
  // equator and equinox of date.
  const double jde = d.JourJulien + d.DeltaT / 1440.0;
  const Vecteur lune = PositionLune(jde - TempsLumiereLune);
  CalculeObliquite(d);
  double longitude = 0, latitude = 0;
  PlaceMoyenneDeDate(d, VersEquateurMoyenDeDate(lune, jde), longitude, latitude);
  d.LongitudeEcliptique = longitude;
  d.LatitudeEcliptique = latitude;
  // Horizontal parallax for the Earth's equatorial radius, 6378.14 km.
  d.Parallaxe = static_cast<float>(Degres(std::asin(6378.14 / Norme(lune))));
  d.DemiDiametre = static_cast<float>(std::fabs(0.2725 * d.Parallaxe));

  CalculeNutation(d);
  CorrigePositionApparente(d, GenreAstre::Lune);
  CalculeCoordonneesLocales(d, GenreAstre::Lune);
}
