// Lagrange interpolation through a few nodes: the places between whole hours and the daily
// page's samples between them.
// Pure C++: no Qt.
#pragma once

#include <cstddef>

// Weights of the Lagrange polynomial through the distinct nodes x[0] to x[N-1] at x: the value
// at x is the sum of poids[j] times the value at noeuds[j]. Differences of nearby nodes (Julian
// days, hours) are exact, so the weights keep their full precision.
template <std::size_t N>
void PoidsLagrange(double x, const double (&noeuds)[N], double (&poids)[N]) {
  for (std::size_t j = 0; j < N; ++j) {
    double p = 1.0;
    for (std::size_t m = 0; m < N; ++m)
      if (m != j) p *= (x - noeuds[m]) / (noeuds[j] - noeuds[m]);
    poids[j] = p;
  }
}
