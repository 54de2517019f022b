// Independent reference for the star table: ERFA's apparent place (ICRS to true equator and
// equinox of date) of every star of the installed file, from the J2000 table the file was
// generated from (outils/sources/etoiles-navigation.csv: places, proper motions as rates of
// right ascension and declination in seconds of arc a year; no parallax, as in the file).
#pragma once

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/commun/chemins_essai.h"

namespace reference {

struct EtoileJ2000 {
  double ad, dec;        // degrees
  double mpAD, mpDec;    // seconds of arc a year (dalpha/dt, ddelta/dt)
};

inline std::vector<EtoileJ2000> TableJ2000() {
  std::ifstream flux(std::filesystem::path(VELTARIS_SOURCES) / "outils" / "sources" /
                     "etoiles-navigation.csv");
  std::vector<EtoileJ2000> table;
  std::string ligne;
  std::getline(flux, ligne);  // the column names
  while (std::getline(flux, ligne)) {
    std::vector<std::string> c;
    std::stringstream s(ligne);
    std::string champ;
    while (std::getline(s, champ, ',')) c.push_back(champ);
    if (c.size() < 9) continue;
    table.push_back({std::stod(c[3]), std::stod(c[4]), std::stod(c[7]), std::stod(c[8])});
  }
  return table;
}

// The file keeps no catalogue number: a record is the nearest J2000 place to its mean place.
inline EtoileJ2000 PlusProche(const std::vector<EtoileJ2000>& table, double ad, double dec) {
  return *std::min_element(table.begin(), table.end(), [&](const auto& a, const auto& b) {
    return eraSeps(a.ad * ERFA_DD2R, a.dec * ERFA_DD2R, ad * ERFA_DD2R, dec * ERFA_DD2R) <
           eraSeps(b.ad * ERFA_DD2R, b.dec * ERFA_DD2R, ad * ERFA_DD2R, dec * ERFA_DD2R);
  });
}

// The star-independent quantities of an instant (TT Julian day tt), computed once for all stars.
struct Instant {
  eraASTROM astrom;
  double eo;  // equation of the origins: from CIRS back to the true equinox
};
inline Instant InstantTT(double tt) {
  Instant i;
  eraApci13(tt, 0.0, &i.astrom, &i.eo);
  return i;
}

// Apparent right ascension and declination (radians) at that instant (ERFA's signature takes the
// quantities as modifiable; they are not changed).
inline void PlaceApparente(const EtoileJ2000& e, Instant& instant, double& ad, double& dec) {
  double ri = 0, di = 0;
  eraAtciq(e.ad * ERFA_DD2R, e.dec * ERFA_DD2R, e.mpAD * ERFA_DAS2R, e.mpDec * ERFA_DAS2R, 0.0, 0.0,
           &instant.astrom, &ri, &di);
  ad = eraAnp(ri - instant.eo);
  dec = di;
}

}  // namespace reference
