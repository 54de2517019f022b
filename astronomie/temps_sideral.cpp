#include "astronomie/temps_sideral.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "plateforme/runtime.h"

using astro::Radians;

namespace {

// One nutation term: (coef + coefT T) seconds of arc times the sine (longitude) or cosine
// (obliquity) of nL L + nLp L' + nM M + nMp M' + nOm Omega, where L and L' are the mean
// longitudes of the Sun and the Moon, M and M' their mean anomalies, Omega the longitude of the
// Moon's ascending node.
struct TermeNutation {
  double coef, coefT;
  int8_t nL, nLp, nM, nMp, nOm;
};

// Nutation in longitude, seconds of arc (sine terms), in the order they are summed.
constexpr TermeNutation kNutationLongitude[] = {
    {-17.2327, -0.01737, 0, 0, 0, 0, 1},  // Omega
    {-1.2729, -0.00013, 2, 0, 0, 0, 0},   // 2L
    {+0.2088, 0.0, 0, 0, 0, 0, 2},        // 2 Omega
    {-0.2037, 0.0, 0, 2, 0, 0, 0},        // 2L'
    {+0.1261, -0.00031, 0, 0, 1, 0, 0},   // M
    {+0.0675, 0.0, 0, 0, 0, 1, 0},        // M'
    {-0.0497, +0.00012, 2, 0, 1, 0, 0},   // 2L + M
    {-0.0342, 0.0, 0, 2, 0, 0, -1},       // 2L' - Omega
    {-0.0261, 0.0, 0, 2, 0, 1, 0},        // 2L' + M'
    {+0.0214, 0.0, 2, 0, -1, 0, 0},       // 2L - M
    {-0.0149, 0.0, 2, -2, 0, 1, 0},       // 2L - 2L' + M'
    {+0.0124, 0.0, 2, 0, 0, 0, -1},       // 2L - Omega
    {+0.0114, 0.0, 0, 2, 0, -1, 0},       // 2L' - M'
};

// Nutation in obliquity, seconds of arc (cosine terms).
constexpr TermeNutation kNutationObliquite[] = {
    {+9.2100, +0.00091, 0, 0, 0, 0, 1},  // Omega
    {+0.5522, -0.00029, 2, 0, 0, 0, 0},  // 2L
    {-0.0904, 0.0, 0, 0, 0, 0, 2},       // 2 Omega
    {+0.0884, 0.0, 0, 2, 0, 0, 0},       // 2L'
    {+0.0216, 0.0, 2, 0, 1, 0, 0},       // 2L + M
    {+0.0183, 0.0, 0, 2, 0, 0, -1},      // 2L' - Omega
    {+0.0113, 0.0, 0, 2, 0, 1, 0},       // 2L' + M'
    {-0.0093, 0.0, 2, 0, -1, 0, 0},      // 2L - M
    {-0.0066, 0.0, 2, 0, 0, 0, -1},      // 2L - Omega
};

template <size_t N, typename Fonction>
double SommeNutation(const TermeNutation (&termes)[N], const Définitions& d, double T, Fonction f) {
  double somme = 0.0;
  for (const TermeNutation& t : termes) {
    const double argument = t.nL * d.LongitudeMoyenneSoleil + t.nLp * d.LongitudeMoyenneLune +
                            t.nM * d.AnomalieMoyenneSoleil + t.nMp * d.AnomalieMoyenneLune +
                            t.nOm * d.NoeudLune;
    somme += (t.coef + t.coefT * T) * f(argument);
  }
  return somme;
}

}  // namespace

double ObliquiteMoyenne(double T) {
  return 23.452294 - 0.0130125 * T - 0.00000164 * T * T + 0.000000503 * T * T * T;
}

void CalculeObliquite(Définitions& d) { d.Obliquite = ObliquiteMoyenne(d.SiecleJulien); }

namespace {

// The nutation of the last few instants, kept per thread: the sidereal time's 0 h and every
// body of an instant ask for the same ones again and again.
struct NutationMemorisee {
  double T = std::numeric_limits<double>::quiet_NaN();  // never equal: empty
  double longitude = 0, obliquite = 0;
  double elements[5] = {};
};
thread_local NutationMemorisee nutationsMemorisees[4];
thread_local unsigned prochaineNutation = 0;

}  // namespace

void CalculeNutation(Définitions& d) {
  const double T = d.SiecleJulien;
  for (const NutationMemorisee& m : nutationsMemorisees)
    if (m.T == T) {
      d.LongitudeMoyenneSoleil = m.elements[0];
      d.LongitudeMoyenneLune = m.elements[1];
      d.AnomalieMoyenneSoleil = m.elements[2];
      d.AnomalieMoyenneLune = m.elements[3];
      d.NoeudLune = m.elements[4];
      d.NutationLongitude = m.longitude;
      d.NutationObliquite = m.obliquite;
      return;
    }
  // Mean elements of the epoch 1900 theory, degrees, then radians (never reduced: only their
  // sines and cosines are used).
  d.LongitudeMoyenneSoleil = Radians(279.6967 + 36000.7689 * T + 0.000303 * T * T);
  d.LongitudeMoyenneLune = Radians(270.4342 + 481267.8831 * T - 0.001133 * T * T);
  d.AnomalieMoyenneSoleil = Radians(358.4758 + 35999.0498 * T - 0.000150 * T * T);
  d.AnomalieMoyenneLune = Radians(296.1046 + 477198.8491 * T + 0.009192 * T * T);
  d.NoeudLune = Radians(259.1833 - 1934.1420 * T + 0.002078 * T * T);

  const auto sinus = [](double x) { return std::sin(x); };
  const auto cosinus = [](double x) { return std::cos(x); };
  d.NutationLongitude = SommeNutation(kNutationLongitude, d, T, sinus) / 3600.0;
  d.NutationObliquite = SommeNutation(kNutationObliquite, d, T, cosinus) / 3600.0;

  NutationMemorisee& m = nutationsMemorisees[prochaineNutation++ % 4];
  m = {T, d.NutationLongitude, d.NutationObliquite,
       {d.LongitudeMoyenneSoleil, d.LongitudeMoyenneLune, d.AnomalieMoyenneSoleil,
        d.AnomalieMoyenneLune, d.NoeudLune}};
}

void CalculeTempsSideral(Définitions& d) {
  d.JourJulienMemorise = d.JourJulien;
  d.SiecleJulienMemorise = d.SiecleJulien;

  // Fraction of the UT day; within half a second of midnight the date fields would read 24 h,
  // so the next day's 0 h is taken as origin.
  d.TravailDouble2 = (d.JourJulien + 0.5) - rt::Int(d.JourJulien + 0.5);
  d.TravailEntier4 = d.TravailDouble2 > 86399.5 / 86400.0 ? 1 : 0;
  d.JourJulien = rt::Int(d.JourJulien + 0.5) - 0.5 + d.TravailEntier4;

  CalculeSiecleJulien(d);
  CalculeObliquite(d);
  CalculeNutation(d);

  // Greenwich mean sidereal time at 0 h UT (IAU 1982: a function of UT, Julian centuries from
  // J2000.0), seconds of time, then hours.
  const double Tu = (d.JourJulien - 2451545.0) / 36525.0;
  double theta0 = 24110.54841 + 8640184.812866 * Tu + 0.093104 * Tu * Tu - 0.0000062 * Tu * Tu * Tu;
  theta0 = theta0 / 86400.0;
  theta0 = (theta0 - rt::Int(theta0)) * 24.0;
  d.TempsSideralZeroHeure = theta0;

  // UT hours since that 0 h in sidereal hours, then degrees with the equation of the equinoxes
  // (the nutation of that 0 h: it moves by under 0.1" in a day).
  double theta = theta0 + (d.JourJulienMemorise - d.JourJulien) * 24.0 * 1.002737908;
  theta = theta * 360.0 / 24.0 + d.NutationLongitude * std::cos(Radians(d.Obliquite));
  theta = rt::ReduitTours(theta);
  if (theta < 0.0) theta += 360.0;
  d.TempsSideralGreenwich = theta;

  d.JourJulien = d.JourJulienMemorise;
  d.SiecleJulien = d.SiecleJulienMemorise;
}
