// Loops of random inputs: a few thousand in the suite, so that it stays quick; a longer run
// sets VELTARIS_FUZZ_ITERATIONS (for example 100000) in the environment.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>
#include <string>

inline int IterationsFuzz(int parDefaut) {
  const char* v = std::getenv("VELTARIS_FUZZ_ITERATIONS");
  if (!v || !*v) return parDefaut;
  const long n = std::strtol(v, nullptr, 10);
  return n > 0 ? static_cast<int>(n) : parDefaut;
}

// Bytes that stress a reader of numbers: random bits, and the values that break conversions
// (NaN, infinities, the largest and smallest doubles, denormals, zeros of both signs).
class OctetsFuzz {
 public:
  explicit OctetsFuzz(std::uint32_t graine) : hasard_(graine) {}
  std::mt19937_64& Hasard() { return hasard_; }
  int Entier(int bas, int haut) { return std::uniform_int_distribution<int>(bas, haut)(hasard_); }
  double Reel(double bas, double haut) {
    return std::uniform_real_distribution<double>(bas, haut)(hasard_);
  }
  double DoubleHostile() {
    static constexpr double speciaux[] = {
        0.0, -0.0, 1e308, -1e308, 1.7976931348623157e308, -1.7976931348623157e308,
        4.9e-324, -3.6e72, 2147483648.0, -2147483649.0, 9.3e18, -9.3e18, 1e20,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN()};
    switch (Entier(0, 3)) {
      case 0: return speciaux[Entier(0, std::size(speciaux) - 1)];
      case 1: return std::bit_cast<double>(static_cast<std::uint64_t>(hasard_()));
      default: return Reel(-1e4, 1e4);
    }
  }
  std::string Octets(std::size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(hasard_());
    return s;
  }

 private:
  std::mt19937_64 hasard_;
};
