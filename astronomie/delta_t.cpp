#include "astronomie/delta_t.h"

#include <algorithm>
#include <array>

#include "astronomie/calendrier.h"
#include "astronomie/corrections_tt.h"
#include "plateforme/runtime.h"

namespace {

// Observed Delta T, seconds: every ten years from 1690 to 1990, then 1998, 1999, 2000.
struct LigneDeltaT {
  float annee;
  float secondes;
};
constexpr std::array<LigneDeltaT, 34> kTableDeltaT = {{
    {1690, -3},    {1700, -3},    {1710, -2},    {1720, 0},     {1730, 1},     {1740, 3},
    {1750, 5},     {1760, 8.01f}, {1770, 9.01f}, {1780, 11.01f}, {1790, 12.01f}, {1800, 9.01f},
    {1810, 8.01f}, {1820, 9.01f}, {1830, 5},     {1840, 3},     {1850, 5},     {1860, 6},
    {1870, 0},     {1880, -6},    {1890, -7},    {1900, -3},    {1910, 9.63f}, {1920, 20.19f},
    {1930, 23.2f}, {1940, 24.42f}, {1950, 28.96f}, {1960, 33.32f}, {1970, 39.64f},
    {1980, 51.18f}, {1990, 57.18f}, {1998, 63.18f}, {1999, 64.18f}, {2000, 65.18f},
}};

// TT - TAI, seconds.
constexpr double kTTMoinsTAI = 32.184;

void ChargeTableDeltaT(Définitions& d) {
  d.AnneesDeltaT.Efface();
  d.ValeursDeltaT.Efface();
  for (std::size_t k = 0; k < kTableDeltaT.size(); ++k) {
    const int ligne = static_cast<int>(k) + 1;
    d.AnneesDeltaT[ligne] = kTableDeltaT[k].annee;
    d.ValeursDeltaT[ligne] = kTableDeltaT[k].secondes;
  }
}

}  // namespace

void InterpoleTableDeltaT(Définitions& d) {
  const float x = d.AnneeDecimale;
  constexpr int bas = decltype(d.AnneesDeltaT)::bas;
  int i = bas;
  while (d.AnneesDeltaT[i] < x) ++i;  // out of range past the last row: x beyond the table
  // Two rows are needed below the interval: at x = 1710.0 (row 3) take the interval above,
  // where x is the lower end and the value that of the row itself.
  if (i < bas + 3) i = bas + 3;
  d.TravailEntier1 = static_cast<int16_t>(i);

  const float y1 = d.ValeursDeltaT[i - 3], y2 = d.ValeursDeltaT[i - 2], y3 = d.ValeursDeltaT[i - 1],
              y4 = d.ValeursDeltaT[i], y5 = d.ValeursDeltaT[i + 1];
  const float a = y2 - y1, b = y3 - y2, c = y4 - y3, dd = y5 - y4;  // first differences
  const float e = b - a, f = c - b, g = dd - c;                      // second
  const float h = f - e, j = g - f;                                  // third
  const float k = j - h;                                             // fourth
  const float n = (x - d.AnneesDeltaT[i - 1]) / (d.AnneesDeltaT[i] - d.AnneesDeltaT[i - 1]);

  float v = y3 + n * ((b + c) / 2 - (h + j) / 12);
  v = v + n * n * (f / 2 - k / 24);
  v = v + n * n * n * (h + j) / 12;
  v = v + n * n * n * n * k / 24;
  d.ValeurInterpolee = v;
}

void CalculeDeltaT(Définitions& d) {
  const double t = (d.JourJulien - 2415020.0) / 36525.0;
  d.SiecleJulien = t;

  if (t < -1.9) {
    d.DeltaT = 0.41 + 1.2053 * t + 0.4992 * t * t;
    return;
  }

  d.AnneeDecimale = static_cast<float>(100.0 * t + 1900.0);
  if (t < 0.77) {
    ChargeTableDeltaT(d);
    InterpoleTableDeltaT(d);
    d.DeltaT = d.ValeurInterpolee / 60;
    return;
  }

  // Read once and kept until the file changes; only its good records, and the installed
  // observations past them when the file stops at a damaged record or holds none. Without a
  // file, the installed observations: never the value another date left.
  const auto lu = LectureCorrectionsTTCourante();
  const auto& r = lu ? lu->lecture->employees : CorrectionsTTInstallees();
  // The last observation dated at or before the instant; before the first, the first. The
  // good records are in increasing order of date, so of date in single precision too.
  const float x = d.AnneeDecimale;
  const auto apres = std::upper_bound(
      r.begin(), r.end(), x,
      [](float a, const EnregistrementCorrectionTT& o) { return a < static_cast<float>(o.AnneeDecimale); });
  const EnregistrementCorrectionTT* retenue = apres == r.begin() ? &r.front() : &*(apres - 1);
  d.DeltaT = (retenue->TAIMoinsUTC + kTTMoinsTAI) / 60.0;
}

void VerifieCorrectionsTT(Définitions& d) {
  const auto lu = LectureCorrectionsTTCourante();
  VerifieCorrectionsTT(d, lu ? lu->lecture->observations : std::vector<EnregistrementCorrectionTT>{});
}

void VerifieCorrectionsTT(Définitions& d, const std::vector<EnregistrementCorrectionTT>& observations) {
  LitHeureSysteme(d);
  CalculeJourJulien(d);
  CalculeDateCalendrier(d);

  // 1 January or 1 July, 0 h UT, of the current year.
  JourJulienPremierDuMois(d, d.Annee, d.Mois < 7 ? 1 : 7);
  d.SiecleJulien = (d.JourJulien - 2415020.0) / 36525.0;
  const float x = static_cast<float>(100.0 * d.SiecleJulien + 1900.0);
  d.AnneeDecimale = static_cast<float>(rt::Int(2 * x) * 0.5);

  // The day of the last observation against the first day of the half-year: comparing the
  // decimal years in single precision would let a missing 1 July pass in half the years.
  d.CorrectionsTTAJour = FAUX;
  if (observations.empty()) return;
  if (JourJulienObservation(observations.back().AnneeDecimale) >= d.JourJulien)
    d.CorrectionsTTAJour = VRAI;
}
