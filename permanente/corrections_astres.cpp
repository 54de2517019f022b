#include "permanente/corrections_astres.h"

#include <string>

#include "commun/textes_nombres.h"
#include "plateforme/runtime.h"

namespace {

// Entry of column 0 from t, ten times the variation held in single precision: the whole part of
// t / 10, a comma, the last digit of t.
std::string TexteVariation(float t) {
  const std::string chiffres = rt::Str(t);
  return rt::TexteEntier(static_cast<int64_t>(rt::Int(t / 10.0))) + "," + chiffres.back();
}

// Tenths of a correction held in single precision, halves to even.
int64_t Dixiemes(float c) { return rt::EnEntier(10.0 * static_cast<double>(c)); }

void EffaceLigne(Définitions& d, int premiere) {
  for (int j = 0; j <= 18; ++j) d.CellulesTexte[premiere + j].clear();
}

}  // namespace

void CalculeCorrectionsAstres(Définitions& d) {
  auto& c = d.CellulesTexte;
  for (int i = 0; i <= 2000; ++i) c[i].clear();

  for (int r = 1; r <= DerniereLignePlanetes; ++r) {
    const float v = static_cast<float>((r - r / 6) * 0.2);
    c[CelluleCorrectionPlanetes(r, 0)] = TexteVariation(static_cast<float>(10.0 * v));
    for (int j = 1; j <= 18; ++j) {
      const float correction = static_cast<float>(v * (j / 36.0));
      c[CelluleCorrectionPlanetes(r, j)] = TexteUneDecimale(Dixiemes(correction));
    }
    // Every sixth row repeats the one above it and is left blank to part the groups of five.
    if (r % 6 == 0) EffaceLigne(d, CelluleCorrectionPlanetes(r, 0));
  }

  for (int r = 1; r <= DerniereLigneLune; ++r) {
    const float v = r >= 34 ? static_cast<float>(r - 30) : static_cast<float>((r - r / 11) * 0.1);
    c[CelluleCorrectionLune(r, 0)] =
        (v < 10 ? "  " : "") + TexteVariation(static_cast<float>(10.0 * v));
    for (int j = 1; j <= 18; ++j) {
      const float correction = static_cast<float>(j * static_cast<double>(v));
      const char* pads = correction < 10 ? "    " : (correction < 100 ? "  " : "");
      c[CelluleCorrectionLune(r, j)] = pads + TexteUneDecimale(Dixiemes(correction));
    }
    if (r % 11 == 0) EffaceLigne(d, CelluleCorrectionLune(r, 0));
  }
}

std::string EtiquetteLongitudeCorrections(int k) {
  const int degres = 10 * k;
  return (degres < 100 ? " " : "") + rt::TexteEntier(degres) + "°";
}
