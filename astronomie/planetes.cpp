#include "astronomie/planetes.h"

#include <cmath>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "astronomie/horizon.h"
#include "plateforme/runtime.h"
#include "astronomie/soleil.h"
#include "astronomie/temps_sideral.h"

using astro::ArcSinus;
using astro::ArcTangenteQuotient;
using astro::Degres;
using astro::PI;
using astro::Radians;
using rt::ReduitTours;

const char* const NomsPlanetes[4] = {"Vénus", "Mars", "Jupiter", "Saturne"};

namespace {

// Mean elements of 1900 (Meeus, Astronomical Formulae for Calculators), one column per planet:
// L, a, e, i, omega (argument of perihelion), Omega (node), each as constant, T, T^2, T^3
// (a is the constant alone). Angles in degrees, a in astronomical units.
constexpr double kElements[4][21] = {
    // Vénus
    {342.767053, 58519.21191, 0.0003097, 0, 0.7233316, 0.00682069, -0.00004774, 0.000000091, 0,
     3.393631, 0.0010058, -0.000001, 0, 54.384186, 0.5081861, -0.0013864, 0, 75.779647, 0.89985,
     0.00041, 0},
    // Mars
    {293.737334, 19141.69551, 0.0003107, 0, 1.5236883, 0.0933129, 0.000092064, -0.000000077, 0,
     1.850333, -0.000675, 0.0000126, 0, 285.431761, 1.0697667, 0.0001313, 0.00000414, 48.786442,
     0.7709917, -0.0000014, -0.00000533},
    // Jupiter
    {238.049257, 3036.301986, 0.0003347, -0.00000165, 5.202561, 0.04833475, 0.00016418,
     -0.0000004676, -0.0000000017, 1.308736, -0.0056961, 0.0000039, 0, 273.277558, 0.5994317,
     0.00070405, 0.00000508, 99.443414, 1.01053, 0.00035222, -0.00000851},
    // Saturne
    {266.564377, 1223.509884, 0.0003245, -0.0000058, 9.554747, 0.05589232, -0.0003455,
     -0.000000728, 0.00000000074, 2.492519, -0.0039189, -0.00001549, 0.00000004, 338.3078,
     1.0852207, 0.00097854, 0.00000992, 112.790414, 0.8731951, -0.00015218, -0.00000531},
};

// Magnitude coefficients m0 (Saturn: its constant part), m1, m2, m3 of x = phase / 100.
constexpr double kMagnitude[4][4] = {
    {-4.14, 0.09, 2.39, -0.65},
    {-1.36, 1.5, 0, 0},
    {-8.99, 1.48, 0, 0},
    {-8.68, 4.4, 0, 0},
};

constexpr int kSaturne = 3;
constexpr int kJupiter = 2;

// Newton's iterations on Kepler's equation: they converge in a handful of steps for these
// eccentricities; the cap only guards against a value that would never settle.
constexpr int kIterationsKepler = 50;

double Sin(double degres) { return std::sin(Radians(degres)); }
double Cos(double degres) { return std::cos(Radians(degres)); }

struct Perturbations {
  double A1, de, B1, da;  // degrees, millionths, degrees, millionths
};

// Mutual perturbations of Jupiter and Saturn at T (Julian centuries from 1900).
Perturbations CalculePerturbations(int planete, double T) {
  const double v = T / 5.0 + 0.1;
  const double P = Radians(ReduitTours(237.475 + 3034.9061 * T));
  const double Q = Radians(ReduitTours(265.916 + 1222.1139 * T));
  const double V = Radians(ReduitTours(5.0 * Degres(Q) - 2.0 * Degres(P)));
  const double z = Radians(ReduitTours(Degres(Q) - Degres(P)));
  using std::cos;
  using std::sin;
  Perturbations p{};
  if (planete == kJupiter) {
    p.A1 = (0.3314 - 0.0103 * v - 0.0047 * v * v) * sin(V) +
           (0.0032 - 0.0644 * v + 0.0021 * v * v) * cos(V) + 0.0136 * sin(z) +
           0.0185 * sin(2 * z) + 0.0067 * sin(3 * z) +
           (0.0073 * sin(z) + 0.0064 * sin(2 * z) - 0.0338 * cos(z)) * sin(Q) -
           (0.0357 * sin(z) + 0.0063 * cos(z) + 0.0067 * cos(2 * z)) * cos(Q);
    p.de = (361 + 13 * v) * sin(V) + (129 - 58 * v) * cos(V) +
           (128 * cos(z) - 676 * sin(z) - 111 * sin(2 * z)) * sin(Q) +
           (146 * sin(z) - 82 + 607 * cos(z) + 99 * cos(2 * z) + 51 * cos(3 * z)) * cos(Q) -
           (96 * sin(z) + 100 * cos(z)) * sin(2 * Q) - (96 * sin(z) - 102 * cos(z)) * cos(2 * Q);
    p.B1 = (0.0072 - 0.0031 * v) * sin(V) - 0.0204 * cos(V) +
           (0.0073 * sin(z) + 0.034 * cos(z) + 0.0056 * cos(2 * z)) * sin(Q) +
           (0.0378 * sin(z) + 0.0062 * sin(2 * z) - 0.0066 * cos(z)) * cos(Q) -
           0.0054 * sin(z) * sin(2 * Q) + 0.0055 * cos(z) * cos(2 * Q);
    p.da = -263 * cos(V) + 205 * cos(z) + 693 * cos(2 * z) + 312 * cos(3 * z) +
           299 * sin(z) * sin(Q) + (204 * sin(2 * z) - 337 * cos(z)) * cos(Q);
  } else {
    p.A1 = (-0.8142 + 0.0181 * v + 0.0167 * v * v) * sin(V) +
           (-0.0105 + 0.1609 * v - 0.0041 * v * v) * cos(V) - 0.1488 * sin(z) -
           0.0408 * sin(2 * z) - 0.0152 * sin(3 * z) +
           (0.0089 * sin(z) - 0.0165 * sin(2 * z)) * sin(Q) +
           (0.0813 * cos(z) + 0.015 * cos(2 * z)) * sin(Q) +
           (0.0856 * sin(z) + 0.0253 * cos(z) + 0.0144 * cos(2 * z)) * cos(Q) +
           0.0092 * sin(2 * z) * sin(2 * Q);
    p.de = (-793 + 255 * v) * sin(V) + (1338 + 123 * v) * cos(V) + 1241 * sin(Q) +
           (39 - 62 * v) * sin(z) * sin(Q) +
           (2660 * cos(z) - 469 * cos(2 * z) - 187 * cos(3 * z) - 82 * cos(4 * z)) * sin(Q) -
           (1270 * sin(z) + 420 * sin(2 * z) + 150 * sin(3 * z)) * cos(Q) -
           62 * sin(4 * z) * cos(Q) +
           (221 * sin(z) - 221 * sin(2 * z) - 57 * sin(3 * z)) * sin(2 * Q) -
           (278 * cos(z) - 202 * cos(2 * z)) * sin(2 * Q) -
           (284 * sin(z) + 159 * cos(z)) * cos(2 * Q) +
           (216 * cos(2 * z) + 56 * cos(3 * z)) * cos(2 * Q);
    p.B1 = (0.0771 + 0.0072 * v) * sin(V) + (0.0458 - 0.0148 * v) * cos(V) -
           (0.0758 * sin(z) + 0.0248 * sin(2 * z) + 0.0086 * sin(3 * z)) * sin(Q) -
           (0.0726 + 0.1504 * cos(z) - 0.0269 * cos(2 * z) - 0.0101 * cos(3 * z)) * cos(Q) -
           (0.0136 * sin(z) - 0.0136 * cos(2 * z)) * sin(2 * Q) -
           (0.0137 * sin(z) - 0.012 * sin(2 * z)) * cos(2 * Q) +
           (0.0149 * cos(z) - 0.0131 * cos(2 * z)) * cos(2 * Q);
    p.da = 2933 * cos(V) + 33629 * cos(z) - 3081 * cos(2 * z) - 1423 * cos(3 * z) -
           671 * cos(4 * z) + (1098 - 2812 * sin(z) + 688 * sin(2 * z)) * sin(Q) +
           (2138 * cos(z) - 999 * cos(2 * z) - 642 * cos(3 * z)) * sin(Q) - 890 * sin(Q) +
           (2206 * sin(z) - 1590 * sin(2 * z) - 647 * sin(3 * z)) * cos(Q) +
           (2885 * cos(z) + 2172 * cos(2 * z)) * cos(Q) - 778 * cos(z) * sin(2 * Q) -
           856 * sin(z) * cos(2 * Q);
  }
  return p;
}

// Angle from the cosine c (degrees, 0 to 180) as atan(sqrt(1 - c^2) / c), plus 180 when c < 0.
double AngleDeCosinus(double c) {
  const double s = std::sqrt(std::max(0.0, 1.0 - c * c));
  double g = Degres(ArcTangenteQuotient(s, c));
  if (c < 0) g = g + 180.0;
  return g;
}

}  // namespace

ElementsOrbitaux ElementsPlaneteA(int planete, double T, bool perturbes) {
  const auto c = [planete](int k) { return kElements[planete][k - 1]; };  // c1 to c21
  const double T2 = std::pow(T, 2), T3 = std::pow(T, 3);
  ElementsOrbitaux el{};
  el.L = ReduitTours(c(1) + c(2) * T + c(3) * T2 + c(4) * T3);
  el.a = c(5);
  el.e = c(6) + c(7) * T + c(8) * T2 + c(9) * T3;
  el.i = ReduitTours(c(10) + c(11) * T + c(12) * T2 + c(13) * T3);
  el.omega = ReduitTours(c(14) + c(15) * T + c(16) * T2 + c(17) * T3);
  el.noeud = ReduitTours(c(18) + c(19) * T + c(20) * T2 + c(21) * T3);
  el.M = ReduitTours(el.L - el.omega - el.noeud);
  // Mars keeps its unperturbed elements, as the almanac's method has it.
  if (perturbes && (planete == kJupiter || planete == kSaturne)) {
    const Perturbations p = CalculePerturbations(planete, T);
    el.L = el.L + p.A1;
    el.M = el.M + p.A1 - p.B1 / el.e;  // with e before its change
    el.e = el.e + p.de / 1000000.0;
    el.a = el.a + p.da / 1000000.0;
    el.L = ReduitTours(el.L);
    el.M = ReduitTours(el.M);
  }
  return el;
}

double AnomalieExcentrique(double M, double e) {
  const double eDegres = e * (180.0 / 3.14159265358979);
  double E1 = M, E2 = M;
  for (int n = 0; n < kIterationsKepler; ++n) {
    E2 = E1 + (M + eDegres * Sin(E1) - E1) / (1.0 - e * Cos(E1));
    if (std::abs(E2 - E1) < 0.00000000001) break;
    E1 = E2;
  }
  return E2;
}

bool CalculePlanete(Définitions& d) {
  int planete = -1;
  for (int k = 0; k < 4; ++k)
    if (d.NomPlanete == NomsPlanetes[k]) planete = k;
  if (planete < 0) return false;

  CalculeSiecleJulien(d);
  const double T0 = d.SiecleJulien;
  d.TempsLumiere = 0;
  double r = 0, l = 0, b = 0, lambda = 0, beta = 0, delta = 0, soleil = 0;
  for (;;) {
    const double T = T0 - d.TempsLumiere;
    d.ElementsPlanete.Redim(1, 21);
    for (int k = 1; k <= 21; ++k) d.ElementsPlanete[k] = kElements[planete][k - 1];
    const ElementsOrbitaux el = ElementsPlaneteA(planete, T, true);
    const double L = el.L, e = el.e, M = el.M, noeud = el.noeud, i = el.i;
    const double a = el.a;

    const double E = AnomalieExcentrique(M, e);

    const double nu = Degres(2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(Radians(E / 2.0))));
    r = a * (1.0 - e * Cos(E));
    const double u = L + nu - M - noeud;
    l = Degres(std::atan(Cos(i) * std::tan(Radians(u))));
    if (Cos(u) < 0) l = l + 180.0;
    l = ReduitTours(l + noeud);
    if (l < 0) l = l + 360.0;
    b = Degres(ArcSinus(Sin(u) * Sin(i)));

    d.SiecleJulien = T0;
    CalculeSoleil(d);
    soleil = d.LongitudeSoleil;
    const double R = d.RayonVecteurSoleil;
    const double N = r * Cos(b) * Sin(l - soleil);
    const double Dn = r * Cos(b) * Cos(l - soleil) + R;
    lambda = Degres(ArcTangenteQuotient(N, Dn));
    if (Dn < 0) lambda = lambda + 180.0;
    lambda = lambda + soleil;
    if (lambda < 0) lambda = lambda + 360.0;
    if (lambda > 360) lambda = lambda - 360.0;
    d.LongitudeEcliptique = lambda;
    delta = std::sqrt(N * N + Dn * Dn + std::pow(r * Sin(b), 2));
    d.Parallaxe = static_cast<float>(8.794 / delta / 3600.0);
    beta = Degres(ArcSinus(r * Sin(b) / delta));
    d.LatitudeEcliptique = beta;

    if (d.TempsLumiere == 0) {
      d.TempsLumiere = 0.0057756 * delta / 36525.0;
    } else {
      d.TempsLumiere = 0;
      break;
    }
  }

  d.SiecleJulien = T0;
  CalculeObliquite(d);
  const double eps = d.Obliquite;
  d.Declinaison = Degres(ArcSinus(Sin(beta) * Cos(eps) + Cos(beta) * Sin(eps) * Sin(lambda)));
  double alpha = Degres(ArcTangenteQuotient(Cos(eps) * Sin(lambda) - Sin(eps) * std::tan(Radians(beta)),
                                            Cos(lambda)));
  if (Cos(lambda) < 0) alpha = alpha + 180.0;
  d.AscensionDroite = alpha;
  d.DemiDiametre = 0;
  CalculeNutation(d);
  CorrigePositionApparente(d);
  CalculeCoordonneesLocales(d, GenreAstre::Planete);

  // Phase angle (Sun-planet-Earth).
  const double g1 = AngleDeCosinus(Cos(b) * Cos(soleil - l));
  const double g2 = AngleDeCosinus(-Cos(beta) * Cos(soleil - lambda));
  d.Phase = static_cast<float>(std::abs(180.0 - (g1 + g2)));

  // Magnitude; Saturn's depends on the tilt of its rings towards the Earth.
  d.TravailSimple1 = static_cast<float>(kMagnitude[planete][0]);
  d.TravailSimple2 = static_cast<float>(kMagnitude[planete][1]);
  d.TravailSimple3 = static_cast<float>(kMagnitude[planete][2]);
  d.TravailSimple4 = static_cast<float>(kMagnitude[planete][3]);
  if (planete == kSaturne) {
    const double t = (d.JourJulien - 2433282.5) / 365.242199;
    const double alphaPole = 38.4165 + 0.0423 * t + 0.00002341 * t * t;
    const double deltaPole = 83.3104 + 0.004362 * t - 0.00000129 * t * t;
    const double s = -Sin(d.Declinaison) * Sin(deltaPole) -
                     Cos(d.Declinaison) * Cos(deltaPole) * Cos(alphaPole - d.AscensionDroite);
    const double sinB = std::sin(ArcSinus(s));
    d.TravailSimple1 = static_cast<float>(-8.68 - 2.6 * std::abs(sinB) + 1.25 * sinB * sinB);
  }
  const float x = d.Phase / 100;
  d.Magnitude = static_cast<float>(d.TravailSimple1 + 5.0 * std::log(r * delta) / std::log(10.0) +
                                   d.TravailSimple2 * x + d.TravailSimple3 * x * x +
                                   d.TravailSimple4 * x * x * x);
  return true;
}
