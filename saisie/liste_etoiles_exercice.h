// The star list of the star dialog in its three orders: by name and by constellation in the
// order of their index files ("Etoiles par nom.dat", "Etoiles par constellation.dat"), by right
// ascension every star of the star file in its order. The lines come from the star table that
// the star entry window fills (CalculeListesEtoiles). Pure C++ (no Qt).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "astronomie/definitions.h"

// The orders of ClassementEtoiles.
inline constexpr int16_t ClassementParNom = 1;
inline constexpr int16_t ClassementParConstellation = 2;
inline constexpr int16_t ClassementParAscensionDroite = 3;

// The order a stored value opens in: 1 and 2 as they are, any other value by right ascension.
int16_t ClassementOuvert(int16_t classement);

struct ListeEtoilesExercice {
  std::vector<std::string> lignes;
  std::vector<int16_t> etoiles;  // the star of each line
  int selection = -1;            // the line shown first; -1 when the list is empty
};

// The list of an order. By name or by constellation: the records 1 to N - 1 of the index
// (N records; the last one, an end mark in the installed files, is not listed), a record whose
// star is not a star of the table (outside 1 to NombreEtoiles) giving no line; the selection is
// the line of EtoileExercice (its last one), or the first line. By right ascension: the stars 1
// to NombreEtoiles; the selection is line EtoileExercice, or the first one when it lies outside.
// Lines: "name; designation" by name (the designation alone without a name), "designation; name"
// otherwise (LigneEtoile).
// Reads:  NombreEtoiles, EtoileExercice, the star table.   Writes: TravailTexte1.
ListeEtoilesExercice ListeEtoiles(Définitions& d, int16_t classement,
                                  const std::vector<int16_t>& index);

// The same, reading the order's index file (nothing for a missing file).
// Writes also: NombreEtoilesParNom or NombreEtoilesParConstellation (the file's record count).
ListeEtoilesExercice ListeEtoiles(Définitions& d, int16_t classement);
