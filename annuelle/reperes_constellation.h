// Constellation landmarks of the visible-planets table: the landmark file, and the landmark
// nearest to a planet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "astronomie/definitions.h"
#include "astronomie/position_etoile.h"

// Length of one landmark record: abbreviation (3 ASCII characters), right ascension and
// declination (little-endian doubles, degrees, mean place of the star catalogue's epoch).
inline constexpr int LongueurRepere = 19;

// The landmark file, under the program folder.
inline constexpr const char* FichierReperesConstellation =
    "\\Images et fichiers Pack 1\\Repères Constellation.dat";

// The landmark file is read only when it is a regular file of at most this size (the installed
// one holds some 20 000 landmarks, 378 271 bytes).
inline constexpr std::size_t TailleMaximaleReperes = 4 * 1024 * 1024;

// Whether a landmark can be used: one of the 88 IAU abbreviations, exactly (AbreviationsConstellations),
// a right ascension from 0 to 360 degrees and a declination within +/-90 degrees.
bool RepereValide(const std::string& abreviation, double ascensionDroite, double declinaison);

// Reads the landmark file into AbreviationRepere, AscensionDroiteRepere and DeclinaisonRepere,
// indexed 1 to NombreReperes in file order. NombreReperes is the number of whole records; a
// trailing part-record is left out. A missing file is not created.
// Returns std::nullopt when at least one landmark was read; otherwise (file missing or
// unreadable, or without one whole record) NombreReperes is 0 and the French text that says so.
// A damaged file (a whole record that is no landmark, RepereValide) is taken as a missing one:
// no landmark, and the text names the file and the record.
std::optional<std::string> LitReperesConstellation(Définitions& d,
                                                   const std::filesystem::path& fichier);

// Angle between two directions given by right ascension and declination, degrees. Taken on the
// sphere: a right ascension of 359.5 and one of 0.5 on the equator are 1 degree apart.
double SeparationAngulaire(double ad1, double dec1, double ad2, double dec2);

// The landmark nearest to the direction (ad, dec), degrees, among landmarks 1 to n whose
// apparent place `place(i, adRepere, decRepere)` gives (degrees): the earlier record on a tie,
// and only a landmark less than 90 degrees away. `place` returns false for a landmark that
// cannot be the nearest, which is then passed over.
// Returns its index, or 0 when there is none.
template <class Place>
int32_t RepereLePlusProche(int32_t n, double ad, double dec, Place place) {
  double meilleure = 90;
  int32_t choisi = 0;
  for (int32_t i = 1; i <= n; ++i) {
    double adRepere = 0, decRepere = 0;
    if (!place(i, adRepere, decRepere)) continue;
    const double s = SeparationAngulaire(ad, dec, adRepere, decRepere);
    if (s < meilleure) {
      meilleure = s;
      choisi = i;
    }
  }
  return choisi;
}

// The landmarks of the table made ready once for all its instants: their mean places brought to
// J2000.0 (without proper motion) and the directions of those.
class ReperesPrepares {
 public:
  // From AscensionDroiteRepere and DeclinaisonRepere of landmarks 1 to NombreReperes.
  explicit ReperesPrepares(const Définitions& d);

  // The nearest landmark to the direction (ad, dec), degrees, at one instant (UT, Delta T in
  // minutes): the index RepereLePlusProche returns from every landmark's apparent place of that
  // instant (PlaceApparenteEtoile, those CalculeEtoile gives, to the bit), but only the
  // landmarks that could be the nearest get their apparent place computed (kept for the next
  // direction of the same instant).
  class Instant {
   public:
    Instant(const ReperesPrepares& reperes, double jourJulien, double deltaT);
    int32_t LePlusProche(double ad, double dec);

   private:
    const ReperesPrepares& reperes_;
    double jourJulien_, deltaT_, ecart_;
    std::vector<double> ad_, dec_;  // apparent places computed, NaN when not yet
  };

 private:
  std::vector<PlaceMoyenneJ2000> etoiles_;  // landmark k + 1 at k
  std::vector<double> x_, y_, z_;           // directions alpha, delta of those
};
