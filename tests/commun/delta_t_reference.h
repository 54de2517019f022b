// Delta T (seconds) given to both sides of the comparisons with ERFA: published values every ten
// years (Astronomical Almanac), interpolated, held at 69.2 s after 2020 as the program does with
// the leap-second file. Any plausible value serves: both sides receive it.
#pragma once

inline double DeltaTSecondes(double annee) {
  static const double valeurs[] = {-2.7, 10.4, 21.2, 24.0, 24.3, 29.1, 33.2,
                                   40.2, 50.5, 56.9, 63.8, 66.1, 69.2};
  if (annee >= 2020.0) return 69.2;
  if (annee <= 1900.0) return valeurs[0];
  const double x = (annee - 1900.0) / 10.0;
  const int i = static_cast<int>(x);
  return valeurs[i] + (x - i) * (valeurs[i + 1] - valeurs[i]);
}
