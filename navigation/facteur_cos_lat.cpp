/*
 * Computes the cos(latitude) and 1/cos(latitude) table into text cells: CalculeTable empties the
 * cell range, then writes each whole latitude's label and its two values as formatted by
 * TexteCosinus and TexteInverseCosinus.
 */
#include "navigation/facteur_cos_lat.h"

#include <cmath>

#include "commun/textes_nombres.h"
#include "plateforme/runtime.h"

namespace facteur_cos_lat {

namespace {
constexpr double Pi = 3.14159265358979;
double Cosinus(int phi) { return std::cos(phi * Pi / 180.0); }
}  // namespace

// Over 10° to 70° the cosine stays below 1, so only its hundredths, as two digits, follow "0,".
std::string TexteCosinus(int phi) { return "0," + DeuxChiffres(rt::EnEntier(100.0 * Cosinus(phi))); }

std::string TexteInverseCosinus(int phi) {
  return TexteDeuxDecimales(rt::EnEntier(100.0 / Cosinus(phi)));
}

void CalculeTable(Définitions& d) {
  for (int c = PremiereCelluleEffacee; c <= DerniereCelluleEffacee; ++c) d.CellulesTexte[c].clear();
  for (int phi = LatitudeMin; phi <= LatitudeMax; ++phi) {
    d.CellulesTexte[CelluleLatitude(phi)] = std::to_string(phi) + "°";
    d.CellulesTexte[CelluleCosinus(phi)] = TexteCosinus(phi);
    d.CellulesTexte[CelluleInverseCosinus(phi)] = TexteInverseCosinus(phi);
  }
}

}  // namespace facteur_cos_lat
