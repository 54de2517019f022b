// Angle conversions and the guarded inverse functions shared by the astronomy procedures.
// Pure C++: no Qt.
#pragma once

#include <cmath>

namespace astro {

// The value of pi used in every conversion between degrees and radians.
inline constexpr double PI = 3.14159265358979;

inline double Radians(double degres) { return degres * PI / 180.0; }
inline double Degres(double radians) { return radians * 180.0 / PI; }

// Arcsine as atan(x / sqrt(1 - x^2)), radians. The argument is held in [-1, 1] so that a value
// pushed just past 1 by rounding gives +-90 degrees, never NaN.
inline double ArcSinus(double x) {
  if (!(x > -1.0)) return -PI / 2.0;  // also catches x <= -1
  if (x >= 1.0) return PI / 2.0;
  return std::atan(x / std::sqrt(1.0 - x * x));
}

// Arctangent of a quotient num / den, radians, with a zero denominator giving +-90 degrees
// (after the sign of the numerator) instead of a division by zero.
inline double ArcTangenteQuotient(double num, double den) {
  if (den != 0.0) return std::atan(num / den);
  if (num > 0.0) return PI / 2.0;
  if (num < 0.0) return -PI / 2.0;
  return 0.0;
}

}  // namespace astro
