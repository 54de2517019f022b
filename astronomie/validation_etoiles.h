// What the installed star files must be for the documents that read them: the star file, the
// list by name and the list by constellation. The generator (outils/genere_etoiles.cpp) builds
// them; the validator checks them, and a test runs it on the installed files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "enregistrements.h"

// Key of the French alphabetical order: accents dropped, capitals made small, and only letters
// and digits kept ("Ch. de Chasse" -> "chdechasse", "Bélier" -> "belier").
std::string ClefAlphabetique(std::string_view texte);
// French alphabetical order: by key, then by the texts themselves.
bool AvantAlphabetiquement(std::string_view a, std::string_view b);

// The pages of the constellation list: the groups (constellation texts) drawn on each page when
// the list is walked from its first group as the catalogue walks it, `lignes` rows a column, two
// columns a page, up to the end of the list. `constellations` holds the constellation text of
// each entry of the index file in order, "" for an entry of star number 0.
std::vector<std::vector<std::string>> PagesConstellations(const std::vector<std::string>& constellations,
                                                          int lignes);

// The navigational stars (the 57 of the nautical almanac and the pole star), named as the star
// file names them.
extern const char* const EtoilesNavigation[58];

// Number of rows of a column of the constellation list: on screen and in print.
inline constexpr int LignesColonneEcran = 36;
inline constexpr int LignesColonneImpression = 70;

// Every constraint that the three files break, one French line each; empty when they are sound.
std::vector<std::string> ValideFichiersEtoiles(const plateforme::Octets& etoiles,
                                               const plateforme::Octets& parNom,
                                               const plateforme::Octets& parConstellation);
