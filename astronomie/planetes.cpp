#include "astronomie/planetes.h"

#include <algorithm>
#include <cmath>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "astronomie/horizon.h"
#include "astronomie/soleil.h"
#include "astronomie/temps_sideral.h"
#include "astronomie/theories.h"

using astro::ArcSinus;
using astro::ArcTangenteQuotient;
using astro::Degres;
using astro::Radians;

const char* const NomsPlanetes[4] = {"Vénus", "Mars", "Jupiter", "Saturne"};

namespace {

constexpr CorpsTheorie kTheories[4] = {CorpsTheorie::Venus, CorpsTheorie::Mars,
                                       CorpsTheorie::Jupiter, CorpsTheorie::Saturne};

constexpr int kSaturne = 3;

// Light time for one astronomical unit, days.
constexpr double kJoursParUnite = 0.0057756;

double Sin(double degres) { return std::sin(Radians(degres)); }
double Cos(double degres) { return std::cos(Radians(degres)); }

// Angle from the cosine c (degrees, 0 to 180) as atan(sqrt(1 - c^2) / c), plus 180 when c < 0.
double AngleDeCosinus(double c) {
  const double s = std::sqrt(std::max(0.0, 1.0 - c * c));
  double g = Degres(ArcTangenteQuotient(s, c));
  if (c < 0) g = g + 180.0;
  return g;
}

}  // namespace

double MagnitudePlanete(int p, double r, double delta, double phase, double latitudeSoleil,
                        double latitudeTerre) {
  const double distances = 5.0 * std::log10(r * delta);
  const double a = phase;
  switch (p) {
    case 0:  // Venus: two curves, the second for the thin crescent
      if (a < 163.7)
        return -4.384 + distances + (((8.938e-9 * a - 2.814e-6) * a + 3.687e-4) * a - 1.044e-3) * a;
      return 236.05828 + distances + (8.39034e-3 * a - 2.81914) * a;
    case 1:  // Mars
      if (a <= 50.0) return -1.601 + distances + (-1.302e-4 * a + 2.267e-2) * a;
      return -0.367 + distances + (3.445e-4 * a - 0.02573) * a;
    case 2:  // Jupiter (its phase angle never passes 12 degrees)
      return -9.395 + distances + (6.16e-4 * a - 3.7e-4) * a;
    default: {  // Saturn
      const double produit = latitudeSoleil * latitudeTerre;
      const double sinB = std::sin(Radians(produit > 0.0 ? std::sqrt(produit) : 0.0));
      return -8.914 + distances - 1.825 * sinB + 0.026 * a - 0.378 * sinB * std::exp(-2.25 * a);
    }
  }
}

bool CalculePlanete(Définitions& d) {
  int planete = -1;
  for (int k = 0; k < 4; ++k)
    if (d.NomPlanete == NomsPlanetes[k]) planete = k;
  if (planete < 0) return false;

  // The Sun of the instant, once: the Earth's place, the Sun's longitude for the aberration.
  CalculeSoleil(d);
  const double jde = d.JourJulien + d.DeltaT / 1440.0;
  const Vecteur terre = PositionHeliocentrique(CorpsTheorie::Terre, jde);

  // Light time: the planet where it was when its light left it, seen from the Earth of the
  // instant; the place at the instant gives the distance, the place light time earlier is the
  // one seen.
  const auto depuisLaTerre = [&terre](const Vecteur& p) {
    return Vecteur{p[0] - terre[0], p[1] - terre[1], p[2] - terre[2]};
  };
  const Vecteur planeteInstant = PositionHeliocentrique(kTheories[planete], jde);
  const double tempsLumiere = kJoursParUnite * Norme(depuisLaTerre(planeteInstant));
  const Vecteur planete0 = PositionHeliocentrique(kTheories[planete], jde - tempsLumiere);
  const Vecteur geocentrique = depuisLaTerre(planete0);
  const double r = Norme(planete0);
  const double delta = Norme(geocentrique);

  // Heliocentric ecliptic longitude l and latitude b of date, for the phase angle.
  CalculeObliquite(d);
  double l = 0, b = 0;
  PlaceMoyenneDeDate(d, VersEquateurMoyenDeDate(planete0, jde), l, b);
  // The geocentric place, mean equator and ecliptic of date.
  double lambda = 0, beta = 0;
  PlaceMoyenneDeDate(d, VersEquateurMoyenDeDate(geocentrique, jde), lambda, beta);
  d.LongitudeEcliptique = lambda;
  d.LatitudeEcliptique = beta;
  d.Parallaxe = static_cast<float>(8.794 / delta / 3600.0);
  d.DemiDiametre = 0;

  CalculeNutation(d);
  CorrigePositionApparente(d, GenreAstre::Planete);
  CalculeCoordonneesLocales(d, GenreAstre::Planete);

  // Phase angle (Sun-planet-Earth).
  const double soleil = d.LongitudeSoleil;
  const double g1 = AngleDeCosinus(Cos(b) * Cos(soleil - l));
  const double g2 = AngleDeCosinus(-Cos(beta) * Cos(soleil - lambda));
  d.Phase = static_cast<float>(std::abs(180.0 - (g1 + g2)));

  // Magnitude; Saturn's depends on the tilt of its rings towards the Earth and the Sun: the
  // Saturnicentric latitudes of both over the ring plane, from the ring pole of the date.
  double latitudeTerre = 0, latitudeSoleil = 0;
  if (planete == kSaturne) {
    const double t = (d.JourJulien - 2433282.5) / 365.242199;
    const double alphaPole = 38.4165 + 0.0423 * t + 0.00002341 * t * t;
    const double deltaPole = 83.3104 + 0.004362 * t - 0.00000129 * t * t;
    const double s = -Sin(d.Declinaison) * Sin(deltaPole) -
                     Cos(d.Declinaison) * Cos(deltaPole) * Cos(alphaPole - d.AscensionDroite);
    latitudeTerre = Degres(ArcSinus(s));
    const Vecteur u = VersEquateurMoyenDeDate(planete0, jde);
    const Vecteur pole = {Cos(deltaPole) * Cos(alphaPole), Cos(deltaPole) * Sin(alphaPole),
                          Sin(deltaPole)};
    latitudeSoleil =
        Degres(ArcSinus(-(pole[0] * u[0] + pole[1] * u[1] + pole[2] * u[2]) / r));
  }
  d.Magnitude = static_cast<float>(
      MagnitudePlanete(planete, r, delta, d.Phase, latitudeSoleil, latitudeTerre));
  return true;
}
