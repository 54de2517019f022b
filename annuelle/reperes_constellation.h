// Constellation landmarks of the visible-planets table: the landmark file, and the landmark
// nearest to a planet.
#pragma once

#include <cstdint>
#include <filesystem>

#include "definitions.h"

// Length of one landmark record: abbreviation (3 ASCII characters), right ascension and
// declination (little-endian doubles, degrees, mean place of the star catalogue's epoch).
inline constexpr int LongueurRepere = 19;

// The landmark file under the program folder.
std::filesystem::path CheminReperesConstellation(const std::filesystem::path& dossierProgramme);

// Reads the landmark file into AbreviationRepere, AscensionDroiteRepere and DeclinaisonRepere,
// indexed 1 to NombreReperes in file order, and sizes AscensionDroiteRepereDate and
// DeclinaisonRepereDate alike (zeros). NombreReperes is the number of whole records; a
// trailing part-record is left out. A missing file is read as no landmark and is not created.
// Returns false when there is no landmark (missing file, or no whole record).
bool LitReperesConstellation(Définitions& d, const std::filesystem::path& fichier);

// Angle between two directions given by right ascension and declination, degrees. Taken on the
// sphere: a right ascension of 359.5 and one of 0.5 on the equator are 1 degree apart.
double SeparationAngulaire(double ad1, double dec1, double ad2, double dec2);

// The landmark nearest to the direction (ad, dec), degrees, among the apparent places
// AscensionDroiteRepereDate, DeclinaisonRepereDate of landmarks 1 to NombreReperes: the
// earlier record on a tie, and only a landmark less than 90 degrees away.
// Returns its index, or 0 when there is none.
int32_t RepereLePlusProche(const Définitions& d, double ad, double dec);
