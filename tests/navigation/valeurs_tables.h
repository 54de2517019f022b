// Reading the number texts of the table pages back as numbers, for the sweeps against an
// independent evaluation.
#pragma once

#include <cmath>
#include <string>

namespace valeurs_tables {

// The number of a text with blanks, a sign and a decimal comma: "-   7,4" is -7.4.
inline double Nombre(const std::string& texte) {
  std::string t;
  for (char c : texte) {
    if (c == ' ') continue;
    t += c == ',' ? '.' : c;
  }
  return std::stod(t);
}

// A value read in units of its last decimal: "-   7,4" with 1 decimal is -74.
inline long long Unites(const std::string& texte, int decimales) {
  return std::llround(Nombre(texte) * std::pow(10.0, decimales));
}

// Distance of x (in units of the last decimal) from the nearest rounding boundary (a half).
inline double DistanceDemi(double x) { return std::fabs(x - std::floor(x) - 0.5); }

// Rounding to the nearest whole number, halves to even, of an exact value.
inline long long ArrondiPair(long double x) { return std::llrint(x); }

}  // namespace valeurs_tables
