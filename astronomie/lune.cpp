#include "astronomie/lune.h"

#include <cmath>
#include <cstdint>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "astronomie/horizon.h"
#include "plateforme/runtime.h"
#include "astronomie/temps_sideral.h"

using astro::ArcSinus;
using astro::ArcTangenteQuotient;
using astro::Degres;
using astro::PI;
using astro::Radians;
using rt::ReduitTours;

namespace {

// One term of the lunar series: coefficient x E^puissanceE x sin (or cos) of
// nD D + nM M + nMp M' + nF F, where D is the Moon's mean elongation, M the Sun's mean anomaly,
// M' the Moon's mean anomaly, F the Moon's argument of latitude, and E the factor of the
// decreasing eccentricity of the Earth's orbit (applied to the terms in M).
struct TermeLune {
  double coef;
  int8_t nD, nM, nMp, nF;
  int8_t puissanceE;
};

// Longitude, degrees (sine terms).
constexpr TermeLune kTermesLongitude[] = {
    {6.28875, 0, 0, 1, 0, 0},
    {1.274018, 2, 0, -1, 0, 0},
    {0.658309, 2, 0, 0, 0, 0},
    {0.213616, 0, 0, 2, 0, 0},
    {-0.185596, 0, 1, 0, 0, 1},
    {-0.114336, 0, 0, 0, 2, 0},
    {0.058793, 2, 0, -2, 0, 0},
    {0.057212, 2, -1, -1, 0, 1},
    {0.05332, 2, 0, 1, 0, 0},
    {0.045874, 2, -1, 0, 0, 1},
    {0.041024, 0, -1, 1, 0, 1},
    {-0.034718, 1, 0, 0, 0, 0},
    {-0.030465, 0, 1, 1, 0, 1},
    {0.015326, 2, 0, 0, -2, 0},
    {-0.012528, 0, 0, 1, 2, 0},
    {-0.01098, 0, 0, -1, 2, 0},
    {0.010674, 4, 0, -1, 0, 0},
    {0.010034, 0, 0, 3, 0, 0},
    {0.008548, 4, 0, -2, 0, 0},
    {-0.00791, 2, 1, -1, 0, 1},
    {-0.006783, 2, 1, 0, 0, 1},
    {0.005162, -1, 0, 1, 0, 0},
    {0.005, 1, 1, 0, 0, 1},
    {0.004049, 2, -1, 1, 0, 1},
    {0.003996, 2, 0, 2, 0, 0},
    {0.003862, 4, 0, 0, 0, 0},
    {0.003665, 2, 0, -3, 0, 0},
    {0.002695, 0, -1, 2, 0, 1},
    {0.002602, -2, 0, 1, -2, 0},
    {0.002396, 2, -1, -2, 0, 1},
    {-0.002349, 1, 0, 1, 0, 0},
    {0.002249, 2, -2, 0, 0, 2},
    {-0.002125, 0, 1, 2, 0, 1},
    {-0.002079, 0, 2, 0, 0, 2},
    {0.002059, 2, -2, -1, 0, 2},
    {-0.001773, 2, 0, 1, -2, 0},
    {-0.001595, 2, 0, 0, 2, 0},
    {0.00122, 4, -1, -1, 0, 1},
    {-0.00111, 0, 0, 2, 2, 0},
    {0.000892, -3, 0, 1, 0, 0},
    {-0.000811, 2, 1, 1, 0, 1},
    {0.000761, 4, -1, -2, 0, 1},
    {0.000717, 0, -2, 1, 0, 2},
    {0.000704, -2, -2, 1, 0, 2},
    {0.000693, 2, 1, -2, 0, 1},
    {0.000598, 2, -1, 0, -2, 1},
    {0.00055, 4, 0, 1, 0, 0},
    {0.000538, 0, 0, 4, 0, 0},
    {0.000521, 4, -1, 0, 0, 1},
    {0.000486, -1, 0, 2, 0, 0},
};

// Latitude, degrees (sine terms). The term +0.000317 has the same argument as +0.002472;
// both belong to the theory and both are added.
constexpr TermeLune kTermesLatitude[] = {
    {5.128189, 0, 0, 0, 1, 0},
    {0.280606, 0, 0, 1, 1, 0},
    {0.277693, 0, 0, 1, -1, 0},
    {0.173238, 2, 0, 0, -1, 0},
    {0.055413, 2, 0, -1, 1, 0},
    {0.046272, 2, 0, -1, -1, 0},
    {0.032573, 2, 0, 0, 1, 0},
    {0.017198, 0, 0, 2, 1, 0},
    {0.009267, 2, 0, 1, -1, 0},
    {0.008823, 0, 0, 2, -1, 0},
    {0.008247, 2, -1, 0, -1, 1},
    {0.004323, 2, 0, -2, -1, 0},
    {0.0042, 2, 0, 1, 1, 0},
    {0.003372, -2, -1, 0, 1, 1},
    {0.002472, 2, -1, -1, 1, 1},
    {0.002222, 2, -1, 0, 1, 1},
    {0.002072, 2, -1, -1, -1, 1},
    {0.001877, 0, -1, 1, 1, 1},
    {0.001828, 4, 0, -1, -1, 0},
    {-0.001803, 0, 1, 0, 1, 1},
    {-0.00175, 0, 0, 0, 3, 0},
    {0.00157, 0, -1, 1, -1, 1},
    {-0.001487, 1, 0, 0, 1, 0},
    {-0.001481, 0, 1, 1, 1, 1},
    {0.001417, 0, -1, -1, 1, 1},
    {0.00135, 0, -1, 0, 1, 1},
    {0.00133, -1, 0, 0, 1, 0},
    {0.001106, 0, 0, 3, 1, 0},
    {0.00102, 4, 0, 0, -1, 0},
    {0.000833, 4, 0, -1, 1, 0},
    {0.000781, 0, 0, 1, -3, 0},
    {0.00067, 4, 0, -2, 1, 0},
    {0.000606, 2, 0, 0, -3, 0},
    {0.000597, 2, 0, 2, -1, 0},
    {0.000492, 2, -1, 1, -1, 1},
    {0.00045, -2, 0, 2, -1, 0},
    {0.000439, 0, 0, 3, -1, 0},
    {0.000423, 2, 0, 2, 1, 0},
    {0.000422, 2, 0, -3, -1, 0},
    {-0.000367, 2, 1, -1, 1, 1},
    {-0.000353, 2, 1, 0, 1, 1},
    {0.000331, 4, 0, 0, 1, 0},
    {0.000317, 2, -1, -1, 1, 1},
    {0.000306, 2, -2, 0, -1, 2},
    {-0.000283, 0, 0, 1, 3, 0},
};

// Equatorial horizontal parallax, degrees (cosine terms).
constexpr TermeLune kTermesParallaxe[] = {
    {0.051818, 0, 0, 1, 0, 0},
    {0.009531, 2, 0, -1, 0, 0},
    {0.007843, 2, 0, 0, 0, 0},
    {0.002824, 0, 0, 2, 0, 0},
    {0.000857, 2, 0, 1, 0, 0},
    {0.000533, 2, -1, 0, 0, 1},
    {0.000401, 2, -1, -1, 0, 1},
    {0.00032, 0, -1, 1, 0, 1},
    {-0.000271, 1, 0, 0, 0, 0},
    {-0.000264, 0, 1, 1, 0, 1},
    {-0.000198, 0, 0, -1, 2, 0},
    {0.000173, 0, 0, 3, 0, 0},
    {0.000167, 4, 0, -1, 0, 0},
    {-0.000111, 0, 1, 0, 0, 1},
    {0.000103, 4, 0, -2, 0, 0},
    {-0.000084, -2, 0, 2, 0, 0},
    {-0.000083, 2, 1, 0, 0, 1},
    {0.000079, 2, 0, 2, 0, 0},
    {0.000072, 4, 0, 0, 0, 0},
    {0.000064, 2, -1, 1, 0, 1},
    {-0.000063, 2, 1, -1, 0, 1},
    {0.000041, 1, 1, 0, 0, 1},
    {0.000035, 0, -1, 2, 0, 1},
    {-0.000033, -2, 0, 3, 0, 0},
    {-0.000030, 1, 0, 1, 0, 0},
    {-0.000029, -2, 0, 0, 2, 0},
    {-0.000029, 0, 1, 2, 0, 1},
    {0.000026, 2, -2, 0, 0, 2},
    {-0.000023, -2, 0, 1, 2, 0},
    {0.000019, 4, -1, -1, 0, 1},
};
// Sum of a series, term after term in the order of the table, onto a starting value.
template <size_t N>
double Somme(const TermeLune (&termes)[N], double depart, const Définitions& d, bool cosinus) {
  const double E = d.TravailDouble1;
  double somme = depart;
  for (const TermeLune& t : termes) {
    const double argument = d.ElongationMoyenneLune * t.nD + d.AnomalieMoyenneSoleil * t.nM +
                            d.AnomalieMoyenneLune * t.nMp + d.ArgumentLatitudeLune * t.nF;
    const double facteur = t.puissanceE == 0 ? 1.0 : (t.puissanceE == 1 ? E : E * E);
    somme += t.coef * facteur * (cosinus ? std::cos(argument) : std::sin(argument));
  }
  return somme;
}

}  // namespace

void CalculeLune(Définitions& d) {
  CalculeSiecleJulien(d);
  const double T = d.SiecleJulien;
  const double T2 = T * T, T3 = T * T * T;

  // Mean elements, degrees.
  double Lp = 270.434164 + 481267.8831 * T - 0.001133 * T2 + 0.0000019 * T3;  // mean longitude
  double M = 358.475833 + 35999.0498 * T - 0.00015 * T2 - 0.0000033 * T3;     // Sun's anomaly
  double Mp = 296.104608 + 477198.8491 * T + 0.009192 * T2 + 0.0000144 * T3;  // Moon's anomaly
  double D = 350.737486 + 445267.1142 * T - 0.001436 * T2 + 0.0000019 * T3;   // elongation
  double F = 11.250889 + 483202.0251 * T - 0.003211 * T2 - 0.0000003 * T3;    // arg. of latitude
  const double Om = 259.183275 - 1934.142 * T + 0.002078 * T2 + 0.0000022 * T3;  // node

  // Additive terms.
  const double s = std::sin(Radians(51.2 + 20.2 * T));
  Lp += 0.000233 * s;
  M -= 0.001778 * s;
  Mp += 0.000817 * s;
  D += 0.002011 * s;
  const double g = 0.003964 * std::sin(Radians(346.56 + 132.87 * T - 0.0091731 * T2));
  Lp += g;
  Mp += g;
  D += g;
  F += g;
  const double sinNoeud = std::sin(Radians(Om));
  Lp += 0.001964 * sinNoeud;
  Mp += 0.002541 * sinNoeud;
  D += 0.001964 * sinNoeud;
  F -= 0.024691 * sinNoeud;
  F -= 0.004328 * std::sin(Radians(Om + 275.05 - 2.3 * T));

  // Eccentricity factor.
  d.TravailDouble1 = 1.0 - 0.002495 * T - 0.00000752 * T2;

  // The elements in radians, not reduced.
  d.LongitudeMoyenneLune = Radians(Lp);
  d.AnomalieMoyenneSoleil = Radians(M);
  d.AnomalieMoyenneLune = Radians(Mp);
  d.ElongationMoyenneLune = Radians(D);
  d.ArgumentLatitudeLune = Radians(F);
  d.NoeudLune = Radians(Om);

  // Ecliptic longitude, latitude and horizontal parallax.
  d.LongitudeEcliptique =
      ReduitTours(Somme(kTermesLongitude, Degres(d.LongitudeMoyenneLune), d, false));
  d.LatitudeEcliptique = ReduitTours(Somme(kTermesLatitude, 0.0, d, false));
  double p = ReduitTours(Somme(kTermesParallaxe, 0.950724, d, true));
  if (p < 0.0) p = p + 360.0;
  d.Parallaxe = static_cast<float>(p);
  d.DemiDiametre = static_cast<float>(std::fabs(0.2725 * d.Parallaxe));

  // Equatorial place.
  CalculeObliquite(d);
  const double eps = Radians(d.Obliquite);
  const double lambda = Radians(d.LongitudeEcliptique);
  const double beta = Radians(d.LatitudeEcliptique);
  d.TravailDouble1 =
      std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda);
  d.Declinaison = Degres(ArcSinus(d.TravailDouble1));
  double alpha = ArcTangenteQuotient(std::cos(eps) * std::sin(lambda) - std::sin(eps) * std::tan(beta),
                                     std::cos(lambda));
  if (std::cos(lambda) < 0.0) alpha = alpha + PI;
  d.AscensionDroite = Degres(alpha);  // brought into 0 to 360 by the finish

  CalculeNutation(d);
  CorrigePositionApparente(d);
  CalculeCoordonneesLocales(d, GenreAstre::Lune);

  // The six mean-element variables back in degrees, reduced.
  d.LongitudeMoyenneLune = ReduitTours(Degres(d.LongitudeMoyenneLune));
  d.AnomalieMoyenneSoleil = ReduitTours(Degres(d.AnomalieMoyenneSoleil));
  d.AnomalieMoyenneLune = ReduitTours(Degres(d.AnomalieMoyenneLune));
  d.ElongationMoyenneLune = ReduitTours(Degres(d.ElongationMoyenneLune));
  d.ArgumentLatitudeLune = ReduitTours(Degres(d.ArgumentLatitudeLune));
  d.NoeudLune = ReduitTours(Degres(d.NoeudLune));
}
