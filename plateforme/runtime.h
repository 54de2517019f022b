// The whole-number, rounding and number-text arithmetic that the computations and their printed
// results rely on.
// Pure C++: no Qt.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace rt {

// Int: the largest whole number not above x.
inline double Int(double x) { return std::floor(x); }
inline float Int(float x) { return std::floor(x); }

// Fix: the fraction dropped, toward zero.
inline double Fix(double x) { return std::trunc(x); }
inline float Fix(float x) { return std::trunc(x); }

// Rounding to a whole number, a half to the even neighbour (the default rounding mode).
inline double Arrondi(double x) { return std::nearbyint(x); }
inline float Arrondi(float x) { return std::nearbyint(x); }

// Whole-number conversion with halves to even, as when a value is stored to an integer. A value
// beyond the 64-bit range gives the nearest end of it and a NaN gives 0: a damaged number read
// from a file never makes the conversion undefined.
inline int64_t EnEntier(double x) {
  const double r = std::nearbyint(x);
  if (r >= 9223372036854775807.0) return INT64_MAX;
  if (r < -9223372036854775807.0) return INT64_MIN;
  if (r != r) return 0;
  return static_cast<int64_t>(r);
}

// a \ b: both operands rounded (halves to even) first, then the quotient truncated.
int64_t DivEntiere(double a, double b);

// a Mod b: operands rounded first; the remainder takes the sign of a.
int64_t Mod(double a, double b);

// Reduction by whole turns: x - 360 * (round(x) \ 360). The result lies in (-360, 360).
double ReduitTours(double x);

// Val: the leading number of a text. Blanks are skipped, "." is the only decimal sign, an
// exponent E or D is taken; reading stops at the first character that is not part of a number.
double Val(const std::string& texte);

// Str of a double (15 significant digits) and of a single (7): a leading blank for a value that
// is not negative, no leading zero before the decimal point (" .5"), exponent as "1E+20".
std::string Str(double x);
std::string Str(float x);
// Str of a whole number: " 5", "-5".
std::string Str(int64_t n);
inline std::string Str(int32_t n) { return Str(static_cast<int64_t>(n)); }
inline std::string Str(int16_t n) { return Str(static_cast<int64_t>(n)); }

// Text of a whole number without a sign or leading blank for positives (Str, trimmed).
std::string TexteEntier(int64_t n);

}  // namespace rt
