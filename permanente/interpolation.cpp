#include "permanente/interpolation.h"

#include <string>

#include "commun/textes_nombres.h"
#include "plateforme/runtime.h"

namespace {

// The increment of one body at m minutes r seconds, in tenths of arc-minute: formed in double,
// held in single precision (which decides some halves: 28,75' at 1 min 55 s gives 28,8'), then
// rounded, halves to even. Ten times a single is exact in double.
int64_t IncrementDixiemes(double taux, int m, int r) {
  const float increment = static_cast<float>(taux * (m + r / 60.0));
  return rt::EnEntier(10.0 * static_cast<double>(increment));
}

// Mean correction over the minute, in tenths, for v in tenths: the time from the whole hour to
// the middle of the minute, divided by 60, times v, in that order (the order decides halves).
int64_t CorrectionDixiemes(double milieu, int vDixiemes) {
  return rt::EnEntier(milieu / 60.0 * vDixiemes);
}

}  // namespace

std::string TexteIncrementInterpolation(int64_t dixiemes) {
  const int64_t degres = dixiemes / 600;
  return (degres < 10 ? "  " : "") + rt::TexteEntier(degres) + "   " +
         TexteMinutesDixiemes(dixiemes % 600);
}

void CalculeInterpolation(Définitions& d) {
  auto& c = d.CellulesTexte;
  for (int i = 2000; i <= 4000; ++i) c[i].clear();
  const int m = d.Minute;

  constexpr double taux[] = {TauxSoleil, TauxPointVernal, TauxLune};
  for (d.Seconde = 0; d.Seconde <= DerniereLigneInterpolation; ++d.Seconde) {
    const int r = d.Seconde;
    c[CelluleInterpolation(r, LibelleSeconde)] = (r < 10 ? "0" : "") + rt::TexteEntier(r);
    for (int k = 0; k < 3; ++k)
      c[CelluleInterpolation(r, IncrementSoleil + k)] =
          TexteIncrementInterpolation(IncrementDixiemes(taux[k], m, r));
  }

  for (d.Seconde = 0; d.Seconde <= 60; ++d.Seconde) {
    const int r = d.Seconde, v = 3 * r;
    c[CelluleInterpolation(r, VariationHoraire)] = TexteDixiemes(v);
    c[CelluleInterpolation(r, CorrectionMoyenne)] = TexteDixiemes(CorrectionDixiemes(m + 0.5, v));
  }
  for (d.Seconde = 61; d.Seconde <= DerniereLigneInterpolation; ++d.Seconde) {
    const int r = d.Seconde, v = 3 * (r - 60);
    c[CelluleInterpolation(r, CorrectionMoyenne)] = TexteDixiemes(CorrectionDixiemes(m + 1.5, v));
  }
}

std::string TitreMinuteInterpolation(int minute) {
  return (minute < 10 ? " " : "") + rt::TexteEntier(minute) + " m";
}

const std::string& TexteImpressionInterpolation(const Définitions& d, int bloc, int r, int k) {
  static const std::string correctionNulle = "  0,0";
  if (bloc == 0 || k == LibelleSeconde || k == VariationHoraire)
    return d.CellulesTexte[CelluleInterpolation(r, k)];
  if (r == 0 && k == CorrectionMoyenne) return correctionNulle;
  return d.CellulesTexte[CelluleInterpolation(r + 60, k)];
}
