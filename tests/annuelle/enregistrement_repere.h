// A record of the landmark file written byte by byte, little-endian, as the file holds it: the
// three-letter abbreviation, then right ascension and declination as doubles.
#pragma once

#include <bit>
#include <cstdint>
#include <string>

inline std::string EnregistrementRepere(const std::string& abreviation, double ad, double dec) {
  std::string r = abreviation.substr(0, 3);
  for (double v : {ad, dec}) {
    const auto bits = std::bit_cast<uint64_t>(v);
    for (int k = 0; k < 8; ++k) r += static_cast<char>((bits >> (8 * k)) & 0xFF);
  }
  return r;
}
