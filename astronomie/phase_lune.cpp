#include "astronomie/phase_lune.h"

#include <cmath>
#include <cstdint>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "plateforme/runtime.h"

using astro::Radians;
using rt::ReduitTours;

namespace {

// One correction of a phase time, days: (coef + coefT T) sin(nM M + nMp M' + nF F), where M
// is the Sun's mean anomaly, M' the Moon's and F the Moon's argument of latitude.
struct CorrectionPhase {
  double coef, coefT;
  int8_t nM, nMp, nF;
};

// New and full moon.
constexpr CorrectionPhase kCorrectionsSyzygies[] = {
    {+0.1734, -0.000393, 1, 0, 0},  // M
    {+0.0021, 0.0, 2, 0, 0},        // 2M
    {-0.4068, 0.0, 0, 1, 0},        // M'
    {+0.0161, 0.0, 0, 2, 0},        // 2M'
    {-0.0004, 0.0, 0, 3, 0},        // 3M'
    {+0.0104, 0.0, 0, 0, 2},        // 2F
    {-0.0051, 0.0, 1, 1, 0},        // M + M'
    {-0.0074, 0.0, 1, -1, 0},       // M - M'
    {+0.0004, 0.0, 1, 0, 2},        // 2F + M
    {-0.0004, 0.0, -1, 0, 2},       // 2F - M
    {-0.0006, 0.0, 0, 1, 2},        // 2F + M'
    {+0.001, 0.0, 0, -1, 2},        // 2F - M'
    {+0.0005, 0.0, 1, 2, 0},        // M + 2M'
};

// First and last quarters.
constexpr CorrectionPhase kCorrectionsQuartiers[] = {
    {+0.1721, -0.0004, 1, 0, 0},  // M
    {+0.0021, 0.0, 2, 0, 0},      // 2M
    {-0.628, 0.0, 0, 1, 0},       // M'
    {+0.0089, 0.0, 0, 2, 0},      // 2M'
    {-0.0004, 0.0, 0, 3, 0},      // 3M'
    {+0.0079, 0.0, 0, 0, 2},      // 2F
    {-0.0119, 0.0, 1, 1, 0},      // M + M'
    {-0.0047, 0.0, 1, -1, 0},     // M - M'
    {+0.0003, 0.0, 1, 0, 2},      // 2F + M
    {-0.0004, 0.0, -1, 0, 2},     // 2F - M
    {-0.0006, 0.0, 0, 1, 2},      // 2F + M'
    {+0.0021, 0.0, 0, -1, 2},     // 2F - M'
    {+0.0003, 0.0, 1, 2, 0},      // M + 2M'
    {+0.0004, 0.0, 1, -2, 0},     // M - 2M'
    {-0.0003, 0.0, 2, 1, 0},      // 2M + M'
};

double Positif(double angle) {
  angle = ReduitTours(angle);
  return angle < 0.0 ? angle + 360.0 : angle;
}

// Mean phase of lunation k (k + 0.25, + 0.5, + 0.75 for the quarters and the full moon):
// T into SiecleJulien, the time into TravailDouble1, M, M', F into TravailDouble2 to 4.
void PhaseMoyenne(Définitions& d, float k) {
  d.TravailSimple1 = k;
  d.SiecleJulien = k / 1236.85;
  const double T = d.SiecleJulien;
  d.TravailDouble1 = 2415020.75933 + 29.53058868 * k + 0.0001178 * T * T -
                     0.000000155 * T * T * T +
                     0.00033 * std::sin(Radians(166.56 + 132.87 * T - 0.009173 * T * T));
  d.TravailDouble2 =
      Positif(359.2242 + 29.10535608 * k - 0.0000333 * T * T - 0.00000347 * T * T * T);
  d.TravailDouble3 =
      Positif(306.0253 + 385.81691806 * k + 0.0107306 * T * T + 0.00001236 * T * T * T);
  d.TravailDouble4 =
      Positif(21.2964 + 390.67050646 * k - 0.0016528 * T * T - 0.00000239 * T * T * T);
}

template <size_t N>
double Corrections(const CorrectionPhase (&termes)[N], const Définitions& d) {
  const double T = d.SiecleJulien;
  double somme = 0.0;
  for (const CorrectionPhase& c : termes) {
    const double argument =
        c.nM * d.TravailDouble2 + c.nMp * d.TravailDouble3 + c.nF * d.TravailDouble4;
    somme += (c.coef + c.coefT * T) * std::sin(Radians(argument));
  }
  return somme;
}

// Time of the new moon (or full moon) of lunation k.
double Syzygie(Définitions& d, float k) {
  PhaseMoyenne(d, k);
  d.TravailDouble1 = d.TravailDouble1 + Corrections(kCorrectionsSyzygies, d);
  return d.TravailDouble1;
}

// Time of the first (signe +1) or last (signe -1) quarter of lunation k (k with its quarter).
double Quartier(Définitions& d, float k, double signe) {
  PhaseMoyenne(d, k);
  const double M = Radians(d.TravailDouble2), Mp = Radians(d.TravailDouble3);
  d.TravailDouble1 = d.TravailDouble1 + Corrections(kCorrectionsQuartiers, d) +
                     signe * (0.0028 - 0.0004 * std::cos(M) + 0.0003 * std::cos(Mp));
  return d.TravailDouble1;
}

}  // namespace

void CalculePhaseLune(Définitions& d) {
  CalculeDateCalendrier(d);
  const double jj = d.JourJulien;

  // Lunation of the date, then the last new moon at or before it. The estimate can fall one
  // lunation short just after a new moon, so the search steps forward as well as backward; it
  // is bounded, the estimate being never off by more than a lunation.
  float k = static_cast<float>(
      12.3685 * (d.Annee + (d.Mois - 1) / 12.0 + (d.Jour - 1) / 365.25 - 1900.0));
  k = rt::Int(k);
  for (int pas = 0; pas < 8; ++pas) {
    d.AgeLune = static_cast<float>(jj - Syzygie(d, k));
    if (d.AgeLune < 0.0f) {
      k = k - 1.0f;
      continue;
    }
    const float ageSuivante = static_cast<float>(jj - Syzygie(d, k + 1.0f));
    if (ageSuivante >= 0.0f) {
      k = k + 1.0f;
      continue;
    }
    break;
  }
  d.AgeLune = rt::Fix(d.AgeLune * 10.0f) / 10.0f;

  d.Phase = 0.0f;
  k = k + 0.25f;
  if (Quartier(d, k, +1.0) > jj) return;
  d.Phase = 0.25f;
  k = k + 0.25f;
  if (Syzygie(d, k) > jj) return;
  d.Phase = 0.5f;
  k = k + 0.25f;
  if (Quartier(d, k, -1.0) > jj) return;
  d.Phase = 0.75f;
}
