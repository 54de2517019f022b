// What the installed star files must be for the documents that read them: the star file, the
// list by name and the list by constellation. The generator (outils/genere_etoiles.cpp) builds
// them; the validator checks them, and a test runs it on the installed files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "astronomie/constellations_pages.h"
#include "plateforme/enregistrements.h"

// Key of the French alphabetical order: accents dropped, capitals made small, and only letters
// and digits kept ("Ch. de Chasse" -> "chdechasse", "Bélier" -> "belier").
std::string ClefAlphabetique(std::string_view texte);
// French alphabetical order: by key, then by the texts themselves.
bool AvantAlphabetiquement(std::string_view a, std::string_view b);

// The navigational stars (the 57 of the nautical almanac and the pole star), named as the star
// file names them.
extern const char* const EtoilesNavigation[58];

// Every constraint that the three files break, one French line each; empty when they are sound.
std::vector<std::string> ValideFichiersEtoiles(const plateforme::Octets& etoiles,
                                               const plateforme::Octets& parNom,
                                               const plateforme::Octets& parConstellation);
