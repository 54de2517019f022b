#include "astronomie/soleil.h"

#include <cmath>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "astronomie/horizon.h"
#include "plateforme/runtime.h"
#include "astronomie/temps_sideral.h"
#include "astronomie/theories.h"

using astro::ArcSinus;
using astro::Degres;
using astro::Radians;
using rt::ReduitTours;

float DemiDiametreSoleil(double rayonVecteur) {
  const double w = 0.0046524726 / rayonVecteur;
  return static_cast<float>(std::fabs(Degres(ArcSinus(w))));
}

float ParallaxeSoleil(double rayonVecteur) {
  return static_cast<float>(8.794 / rayonVecteur / 3600.0);
}

void CalculeSoleil(Définitions& d) {
  CalculeSiecleJulien(d);
  const double T = d.SiecleJulien;

  // Mean elements of the Earth's orbit, kept in the block: mean longitude and anomaly, the
  // eccentricity, the equation of the centre, the true longitude and anomaly.
  const double L = ReduitTours(279.69668 + 36000.76892 * T + 0.0003025 * T * T);
  const double M =
      ReduitTours(358.47583 + 35999.04975 * T - 0.00015 * T * T - 0.0000033 * T * T * T);
  d.ExcentriciteOrbiteTerre = 0.01675104 - 0.0000418 * T - 0.000000126 * T * T;
  const double m = Radians(M);
  const double C = ReduitTours((1.91946 - 0.004789 * T - 0.000014 * T * T) * std::sin(m) +
                               (0.020094 - 0.0001 * T) * std::sin(2.0 * m) +
                               0.000293 * std::sin(3.0 * m));
  d.LongitudeVraieSoleil = ReduitTours(L + C);
  d.AnomalieVraieSoleil = ReduitTours(M + C);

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
