#include "astronomie/soleil.h"

#include <cmath>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "astronomie/horizon.h"
#include "plateforme/runtime.h"
#include "astronomie/temps_sideral.h"

using astro::ArcSinus;
using astro::Degres;
using astro::Radians;
using rt::ReduitTours;

namespace {

// Arguments of the periodic terms, degrees: c0 + c1 T + c2 T^2.
struct ArgumentPeriodique {
  double c0, c1, c2;
};
constexpr ArgumentPeriodique kArguments[] = {
    {153.23, 22518.7541, 0.0},        // A: perturbation by Venus
    {216.57, 45037.5082, 0.0},        // B: Venus
    {312.69, 32964.3577, 0.0},        // C: Jupiter
    {350.74, 445267.1142, -0.00144},  // D: the Moon (mean elongation)
    {231.19, 20.2, 0.0},              // E: long-period inequality
    {353.4, 65928.7155, 0.0},         // H: radius vector only
};

enum Argument { ArgA, ArgB, ArgC, ArgD, ArgE, ArgH };

// One periodic term: coefficient times the sine or cosine of an argument.
struct TermePeriodique {
  double coef;
  Argument argument;
  bool cosinus;
};

// Longitude, degrees.
constexpr TermePeriodique kTermesLongitude[] = {
    {0.00134, ArgA, true}, {0.00154, ArgB, true}, {0.002, ArgC, true}, {0.00179, ArgD, false},
    {0.00178, ArgE, false},
};
// Radius vector, astronomical units.
constexpr TermePeriodique kTermesRayon[] = {
    {0.00000543, ArgA, false}, {0.00001575, ArgB, false}, {0.00001627, ArgC, false},
    {0.00003076, ArgD, true},  {0.00000927, ArgH, false},
};

double Terme(const TermePeriodique& t, const double (&arguments)[6]) {
  const double x = Radians(arguments[t.argument]);
  return t.coef * (t.cosinus ? std::cos(x) : std::sin(x));
}

}  // namespace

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

  // Mean longitude and mean anomaly, eccentricity of the Earth's orbit.
  const double L = ReduitTours(279.69668 + 36000.76892 * T + 0.0003025 * T * T);
  const double M =
      ReduitTours(358.47583 + 35999.04975 * T - 0.00015 * T * T - 0.0000033 * T * T * T);
  d.ExcentriciteOrbiteTerre = 0.01675104 - 0.0000418 * T - 0.000000126 * T * T;
  const double e = d.ExcentriciteOrbiteTerre;

  // Equation of the centre, true longitude and true anomaly.
  const double m = Radians(M);
  const double C = ReduitTours((1.91946 - 0.004789 * T - 0.000014 * T * T) * std::sin(m) +
                               (0.020094 - 0.0001 * T) * std::sin(2.0 * m) +
                               0.000293 * std::sin(3.0 * m));
  d.LongitudeVraieSoleil = ReduitTours(L + C);
  d.AnomalieVraieSoleil = ReduitTours(M + C);
  const double R = 1.0000002 * (1.0 - e * e) / (1.0 + e * std::cos(Radians(d.AnomalieVraieSoleil)));

  // Periodic terms.
  double arguments[6];
  for (int i = 0; i < 6; ++i) {
    const ArgumentPeriodique& a = kArguments[i];
    arguments[i] = a.c0 + a.c1 * T + a.c2 * T * T;
  }
  d.TravailDouble1 = arguments[ArgA];
  d.TravailDouble2 = arguments[ArgB];
  d.TravailDouble3 = arguments[ArgC];
  d.TravailDouble4 = arguments[ArgD];
  d.TravailDouble5 = arguments[ArgE];
  d.TravailDouble6 = arguments[ArgH];
  d.LongitudeSoleil = d.LongitudeVraieSoleil;
  for (const TermePeriodique& t : kTermesLongitude) d.LongitudeSoleil += Terme(t, arguments);
  d.RayonVecteurSoleil = R;
  for (const TermePeriodique& t : kTermesRayon) d.RayonVecteurSoleil += Terme(t, arguments);

  // Equatorial place, ecliptic latitude taken as 0.
  CalculeObliquite(d);
  const double eps = Radians(d.Obliquite);
  const double soleil = Radians(d.LongitudeSoleil);
  double alpha = Degres(std::atan(std::cos(eps) * std::tan(soleil)));
  if (std::cos(soleil) < 0.0) alpha = alpha + 180.0;
  alpha = ReduitTours(alpha);
  if (alpha < 0.0) alpha = alpha + 360.0;
  d.AscensionDroite = alpha;
  d.TravailDouble1 = std::sin(eps) * std::sin(soleil);
  d.Declinaison = Degres(ArcSinus(d.TravailDouble1));

  d.DemiDiametre = DemiDiametreSoleil(R);
  d.Parallaxe = ParallaxeSoleil(R);

  CalculeNutation(d);
  CorrigePositionApparente(d);
  CalculeCoordonneesLocales(d, GenreAstre::Soleil);
}
