#include "astronomie/phase_lune.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "astronomie/temps_sideral.h"
#include "astronomie/theories.h"
#include "plateforme/runtime.h"

using astro::Degres;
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

// Light time for one astronomical unit, days.
constexpr double kJoursParUnite = 0.0057755183;

// Mean rate of the Moon's elongation, degrees a day (360 / 29.530589).
constexpr double kElongationParJour = 12.190749;

// Ecliptic longitude (degrees) of a position of the mean equator of date, for the obliquity eps
// (radians).
double LongitudeEcliptique(const Vecteur& q, double eps) {
  return Degres(std::atan2(std::cos(eps) * q[1] + std::sin(eps) * q[2], q[0]));
}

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

// The kind of phase of lunation number k: its fraction, 0, 0.25, 0.5 or 0.75.
double FractionLunaison(float k) {
  return static_cast<double>(k) - std::floor(static_cast<double>(k));
}

// Instant (TT) of the phase of lunation number k from its instant by the series.
double InstantDepuisSerie(float k, double serie) {
  return InstantElongation(360.0 * FractionLunaison(k), serie);
}

}  // namespace

double InstantPhaseSerieTT(Définitions& d, float k) {
  PhaseMoyenne(d, k);
  const double phi = FractionLunaison(k);
  if (phi == 0.0 || phi == 0.5) {
    d.TravailDouble1 = d.TravailDouble1 + Corrections(kCorrectionsSyzygies, d);
  } else {
    const double signe = phi == 0.25 ? +1.0 : -1.0;
    const double M = Radians(d.TravailDouble2), Mp = Radians(d.TravailDouble3);
    d.TravailDouble1 = d.TravailDouble1 + Corrections(kCorrectionsQuartiers, d) +
                       signe * (0.0028 - 0.0004 * std::cos(M) + 0.0003 * std::cos(Mp));
  }
  return d.TravailDouble1;
}

namespace {

// The elongation with the Moon at `lune` (mean equator of J2000.0) for the instant jde.
double Elongation(const Vecteur& lune, double jde) {
  // The Sun where the light now reaching the Earth left it, seen from the Earth of the instant:
  // in the Sun's frame this is the aberration (within 0.01" of the barycentric one).
  const Vecteur terre = PositionHeliocentrique(CorpsTheorie::Terre, jde);
  const double tempsLumiere = kJoursParUnite * Norme(terre);
  const Vecteur terreEmission = PositionHeliocentrique(CorpsTheorie::Terre, jde - tempsLumiere);
  const Vecteur soleil = {-terreEmission[0], -terreEmission[1], -terreEmission[2]};
  const double eps = Radians(ObliquiteMoyenne((jde - 2415020.0) / 36525.0));
  return Positif(LongitudeEcliptique(VersEquateurMoyenDeDate(lune, jde), eps) -
                 LongitudeEcliptique(VersEquateurMoyenDeDate(soleil, jde), eps));
}

}  // namespace

double ElongationLune(double jde) {
  return Elongation(PositionLune(jde - TempsLumiereLune), jde);
}

namespace {

double CalculeInstantElongation(double angle, double estimation) {
  // The theories' own places: the instant is kept, and reused by a later calculation.
  const SansInterpolation theories;
  // The difference from the angle, -180 to 180 degrees.
  auto ecart = [angle](double jde) {
    return std::remainder(ElongationLune(jde) - angle, 360.0);
  };
  // Secant steps. The elongation's rate changes by under a fifth in the minutes of the
  // estimate's error: each step gains more than a factor of ten, and 1e-7 day (0.01 s) comes in
  // three or four.
  double taux = kElongationParJour;
  double t = estimation, e = ecart(t);
  for (int pas = 0; pas < 8; ++pas) {
    const double suivant = t - e / taux;
    const double eSuivant = ecart(suivant);
    if (suivant != t && eSuivant != e) taux = (eSuivant - e) / (suivant - t);
    const bool fini = std::fabs(suivant - t) <= 1e-7;
    t = suivant;
    e = eSuivant;
    if (fini) break;
  }
  // One last step on the whole lunar series, which moves the root by a second or two at most:
  // at the rate of the last steps it lands within a thousandth of a second.
  const double complet =
      std::remainder(Elongation(PositionLuneComplete(t - TempsLumiereLune), t) - angle, 360.0);
  return t - complet / taux;
}

// The instants already found on this thread: the pages of a month ask for the same few phases
// again and again, and each costs some 2 ms of the whole lunar series.
struct InstantMemorise {
  double angle = std::numeric_limits<double>::quiet_NaN();  // never equal: empty
  double estimation = 0.0;
  double instant = 0.0;
};
thread_local std::array<InstantMemorise, 16> instantsMemorises;
thread_local std::size_t prochainInstant = 0;

}  // namespace

double InstantElongation(double angle, double estimation) {
  for (const InstantMemorise& m : instantsMemorises)
    if (m.angle == angle && m.estimation == estimation) return m.instant;
  const double instant = CalculeInstantElongation(angle, estimation);
  instantsMemorises[prochainInstant] = {angle, estimation, instant};
  prochainInstant = (prochainInstant + 1) % instantsMemorises.size();
  return instant;
}

double InstantPhaseTT(Définitions& d, float k) {
  return InstantDepuisSerie(k, InstantPhaseSerieTT(d, k));
}

void CalculePhaseLune(Définitions& d) {
  CalculeDateCalendrier(d);
  const double jj = d.JourJulien;
  // The phases in UT, as the Moon-phase list prints them.
  const double deltaT = d.DeltaT / 1440.0;
  // Whether the phase of lunation k, whose instant by the series is `serie` (TT), has come at
  // jj by its instant of the theories. Those cost the whole lunar series: farther from jj than
  // the series can be from them, the series answers alike.
  auto passee = [jj, deltaT](float k, double serie) {
    const double avance = jj - (serie - deltaT);
    if (std::fabs(avance) > kEcartSerieTheories) return avance > 0.0;
    return !(InstantDepuisSerie(k, serie) - deltaT > jj);
  };

  // Lunation of the date, then the last new moon at or before it. The estimate can fall one
  // lunation short just after a new moon, so the search steps forward as well as backward; it
  // is bounded, the estimate being never off by more than a lunation.
  float k = static_cast<float>(
      12.3685 * (d.Annee + (d.Mois - 1) / 12.0 + (d.Jour - 1) / 365.25 - 1900.0));
  k = rt::Int(k);
  double serieK = 0.0;
  for (int pas = 0; pas < 8; ++pas) {
    serieK = InstantPhaseSerieTT(d, k);
    if (!passee(k, serieK)) {
      k = k - 1.0f;
      continue;
    }
    if (passee(k + 1.0f, InstantPhaseSerieTT(d, k + 1.0f))) {
      k = k + 1.0f;
      continue;
    }
    break;
  }
  // The age is printed in tenths of a day, truncated: the series' new moon gives the same tenth
  // unless a tenth's edge lies within kEcartSerieTheories of it.
  const double dixiemes = (jj - (serieK - deltaT)) * 10.0;
  const bool loinDUnBord =
      std::fabs(dixiemes - std::nearbyint(dixiemes)) > 10.0 * kEcartSerieTheories;
  const double nouvelleLune = loinDUnBord ? serieK : InstantDepuisSerie(k, serieK);
  d.AgeLune = static_cast<float>(jj - (nouvelleLune - deltaT));
  d.AgeLune = rt::Fix(d.AgeLune * 10.0f) / 10.0f;

  d.Phase = 0.0f;
  for (const float phase : {0.25f, 0.5f, 0.75f}) {
    k = k + 0.25f;
    if (!passee(k, InstantPhaseSerieTT(d, k))) return;
    d.Phase = phase;
  }
}
