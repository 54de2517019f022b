#include "astronomie/soleil.h"

#include <cmath>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "astronomie/horizon.h"
#include "astronomie/temps_sideral.h"
#include "astronomie/theories.h"

using astro::ArcSinus;
using astro::Degres;

float DemiDiametreSoleil(double rayonVecteur) {
  const double w = 0.0046524726 / rayonVecteur;
  return static_cast<float>(std::fabs(Degres(ArcSinus(w))));
}

float ParallaxeSoleil(double rayonVecteur) {
  return static_cast<float>(8.794 / rayonVecteur / 3600.0);
}

void CalculeSoleil(Définitions& d) {
  CalculeSiecleJulien(d);

  // The place: the Earth of VSOP87 seen from the Sun, reversed. In the Sun's frame its light
  // time changes nothing; the aberration of the finish brings it to the apparent place.
  const double jde = d.JourJulien + d.DeltaT / 1440.0;
  const Vecteur terre = PositionHeliocentrique(CorpsTheorie::Terre, jde);
  const Vecteur soleil = {-terre[0], -terre[1], -terre[2]};
  CalculeObliquite(d);
  double longitude = 0, latitude = 0;
  PlaceMoyenneDeDate(d, VersEquateurMoyenDeDate(soleil, jde), longitude, latitude);
  d.LongitudeSoleil = longitude;
  d.RayonVecteurSoleil = Norme(soleil);

  d.DemiDiametre = DemiDiametreSoleil(d.RayonVecteurSoleil);
  d.Parallaxe = ParallaxeSoleil(d.RayonVecteurSoleil);

  CalculeNutation(d);
  CorrigePositionApparente(d, GenreAstre::Soleil);
  CalculeCoordonneesLocales(d, GenreAstre::Soleil);
}
