#include "astronomie/lune.h"

#include <cmath>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "astronomie/horizon.h"
#include "plateforme/runtime.h"
#include "astronomie/temps_sideral.h"
#include "astronomie/theories.h"

using astro::Degres;
using astro::Radians;
using rt::ReduitTours;

void CalculeLune(Définitions& d) {
  CalculeSiecleJulien(d);
  const double T = d.SiecleJulien;
  const double T2 = T * T, T3 = T * T * T;

  // The Moon's mean elongation D and argument of latitude F, degrees, with their additive terms;
  // kept in the block.
  double D = 350.737486 + 445267.1142 * T - 0.001436 * T2 + 0.0000019 * T3;
  double F = 11.250889 + 483202.0251 * T - 0.003211 * T2 - 0.0000003 * T3;
  const double Om = 259.183275 - 1934.142 * T + 0.002078 * T2 + 0.0000022 * T3;  // node
  D += 0.002011 * std::sin(Radians(51.2 + 20.2 * T));
  const double g = 0.003964 * std::sin(Radians(346.56 + 132.87 * T - 0.0091731 * T2));
  D += g;
  F += g;
  const double sinNoeud = std::sin(Radians(Om));
  D += 0.001964 * sinNoeud;
  F -= 0.024691 * sinNoeud;
  F -= 0.004328 * std::sin(Radians(Om + 275.05 - 2.3 * T));
  d.ElongationMoyenneLune = ReduitTours(D);
  d.ArgumentLatitudeLune = ReduitTours(F);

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

  // The four other mean elements as the nutation of 0 h UT left them (radians), in degrees.
  d.LongitudeMoyenneLune = ReduitTours(Degres(d.LongitudeMoyenneLune));
  d.AnomalieMoyenneSoleil = ReduitTours(Degres(d.AnomalieMoyenneSoleil));
  d.AnomalieMoyenneLune = ReduitTours(Degres(d.AnomalieMoyenneLune));
  d.NoeudLune = ReduitTours(Degres(d.NoeudLune));
}
