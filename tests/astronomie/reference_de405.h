// Independent reference for the Sun, Moon, planets and sidereal time: apparent geocentric places
// from JPL DE405 at 300 instants of 1961-2059 (tests/astronomie/donnees/positions-de405.csv, its
// README beside it), each with the Delta T to run the program at; the principal phases of the
// Moon of four years from the same ephemeris (phases-de405.csv) and the planets' magnitudes of
// Mallama and Hilton on 120 days (magnitudes.csv).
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

// The rows of a file of tests/astronomie/donnees, split at the commas, without the header.
inline std::vector<std::vector<std::string>> LignesDonnees(const char* nom) {
  std::ifstream flux(std::filesystem::path(VELTARIS_SOURCES) / "tests" / "astronomie" / "donnees" /
                     nom);
  std::vector<std::vector<std::string>> lignes;
  std::string ligne;
  bool entete = true;
  while (std::getline(flux, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    if (entete) {
      entete = false;
      continue;
    }
    std::vector<std::string> champs;
    std::stringstream s(ligne);
    std::string champ;
    while (std::getline(s, champ, ',')) champs.push_back(champ);
    lignes.push_back(champs);
  }
  return lignes;
}

// Julian day of an ISO instant "2026-01-03T10:02:44.5Z" (seconds may have a fraction).
inline double JourJulienIso(const std::string& texte) {
  int an = 0, mois = 0, jour = 0, h = 0, m = 0;
  double sec = 0;
  std::sscanf(texte.c_str(), "%d-%d-%dT%d:%d:%lf", &an, &mois, &jour, &h, &m, &sec);
  double jj0 = 0, jj1 = 0;
  eraCal2jd(an, mois, jour, &jj0, &jj1);
  return jj0 + jj1 + (h + m / 60.0 + sec / 3600.0) / 24.0;
}

struct PhaseDE405 {
  int genre;       // 0 new moon, 1 first quarter, 2 full moon, 3 last quarter
  int annee;       // of the UTC instant
  double jourTT;   // Julian day, TT
  double jourUTC;  // Julian day, UTC
};

inline std::vector<PhaseDE405> PhasesDE405() {
  static const char* const libelles[] = {"N.L.", "P.Q.", "P.L.", "D.Q."};
  std::vector<PhaseDE405> phases;
  for (const auto& champs : LignesDonnees("phases-de405.csv")) {
    PhaseDE405 p{-1, std::stoi(champs[2].substr(0, 4)), std::stod(champs[1]),
                 JourJulienIso(champs[2])};
    for (int g = 0; g < 4; ++g)
      if (champs[0] == libelles[g]) p.genre = g;
    phases.push_back(p);
  }
  return phases;
}

struct MagnitudesDE405 {
  std::string texte;  // the instant, TT
  double jourTT;
  double magnitude[4];  // Venus, Mars, Jupiter, Saturn
};

inline std::vector<MagnitudesDE405> MagnitudesMallamaHilton() {
  std::vector<MagnitudesDE405> jours;
  for (const auto& champs : LignesDonnees("magnitudes.csv")) {
    MagnitudesDE405 j{champs[0], JourJulienIso(champs[0]), {}};
    for (int p = 0; p < 4; ++p) j.magnitude[p] = std::stod(champs[1 + p]);
    jours.push_back(j);
  }
  return jours;
}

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
