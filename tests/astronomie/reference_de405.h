// Independent reference for the Sun, Moon, planets and sidereal time: apparent geocentric places
// from JPL DE405 at 300 instants of 1961-2059 (tests/astronomie/donnees/positions-de405.csv, its
// README beside it), each with the Delta T to run the program at.
#pragma once

#include <erfa.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/commun/chemins_essai.h"

namespace reference {

struct InstantDE405 {
  std::string texte;   // the instant as the file gives it, UT
  double jourJulien;   // UT
  double deltaT;       // TT - UT, seconds
  std::map<std::string, double> valeurs;  // by column name: "gast", "Mars_ra", "Moon_hp" ...
  double operator[](const std::string& colonne) const { return valeurs.at(colonne); }
};

inline std::vector<InstantDE405> InstantsDE405() {
  std::ifstream flux(std::filesystem::path(VELTARIS_SOURCES) / "tests" / "astronomie" / "donnees" /
                     "positions-de405.csv");
  std::vector<InstantDE405> instants;
  std::vector<std::string> colonnes;
  std::string ligne;
  while (std::getline(flux, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::vector<std::string> champs;
    std::stringstream s(ligne);
    std::string champ;
    while (std::getline(s, champ, ',')) champs.push_back(champ);
    if (colonnes.empty()) {
      colonnes = champs;
      continue;
    }
    InstantDE405 i{champs[0], 0, std::stod(champs[1]), {}};
    int an = 0, mois = 0, jour = 0, h = 0, m = 0, sec = 0;
    std::sscanf(champs[0].c_str(), "%d-%d-%dT%d:%d:%d", &an, &mois, &jour, &h, &m, &sec);
    double jj0 = 0, jj1 = 0;
    eraCal2jd(an, mois, jour, &jj0, &jj1);
    i.jourJulien = jj0 + jj1 + (h + m / 60.0 + sec / 3600.0) / 24.0;
    for (std::size_t k = 2; k < champs.size() && k < colonnes.size(); ++k)
      i.valeurs[colonnes[k]] = std::stod(champs[k]);
    instants.push_back(i);
  }
  return instants;
}

}  // namespace reference
