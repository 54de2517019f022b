// The exercise record "Pratique.dat": the data of a practice sight (apart from its date and
// time), one record of 38 bytes, little-endian, mirrored field by field in the block.
//
// Offset  Bytes  Type    Field
//      0      4  single  LatitudeEstimee             degrees, north +
//      4      4  single  LongitudeEstimee            degrees, west +
//      8      4  single  LatitudeArrivee             degrees, north + (great-circle exercise)
//     12      4  single  LongitudeArrivee            degrees, west +
//     16      4  single  Collimation                 arc-minutes, added to the reading
//     20      4  single  HauteurOeil                 metres
//     24      2  int16   BordObserve                 0 lower limb, anything else upper limb
//     26      2  int16   EtoileExercice              star record number, from 1
//     28      2  int16   ModeHauteur                 0 typed, 1 random
//     30      4  single  HauteurInstrumentaleSaisie  degrees
//     34      2  int16   ClassementEtoiles           1 name, 2 constellation, 3 right ascension
//     36      2  int16   PlaneteExercice             0 Vénus, 1 Mars, 2 Jupiter, 3 Saturne
//
// Pure C++ (no Qt).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "astronomie/definitions.h"
#include "plateforme/enregistrements.h"

inline constexpr std::string_view CheminFichierExercice =
    "\\Images et fichiers Pack 3\\Pratique.dat";
inline constexpr std::size_t TailleEnregistrementExercice = 38;

// The ranges the value dialogs can store. A record read from the file is brought into them, so
// that no reader meets a latitude of 90° (the Mercator grid never ends there) or a NaN (turned
// into an integer it is undefined).
inline constexpr float LatitudeMaximaleExercice = static_cast<float>(70.0 + 59.0 / 60.0);
inline constexpr float LongitudeMaximaleExercice = static_cast<float>(180.0 + 59.0 / 60.0);
inline constexpr float CollimationMaximaleExercice = 19.0f;
inline constexpr float HauteurOeilMaximaleExercice = 46.0f;
inline constexpr float HauteurSaisieMaximaleExercice = static_cast<float>(90.0 + 59.0 / 60.0);

// Where the file is: the program folder, or the user's data folder for an installed copy; the
// error when it has no place where it could be written (no user's data folder).
plateforme::Resultat<std::filesystem::path> CheminEnregistrementExercice();

// The 38 bytes of the record, from the twelve variables as they stand.
plateforme::Octets CodeEnregistrementExercice(const Définitions& d);

// The twelve variables from the first 38 bytes of a buffer; bytes it does not hold read as
// zeros. A single that is not a finite number reads 0, and each single is brought into its
// dialog's range (the latitudes within ±(70 + 59/60), the longitudes within ±(180 + 59/60),
// Collimation -19 to 19, HauteurOeil 0 to 46, HauteurInstrumentaleSaisie 0 to 90 + 59/60).
// A planet outside 0 to 3 reads 0 (Vénus). The other integers are kept as stored: their
// readers take them by their own rules (BordSuperieur, NumeroEtoileExercice).
void DecodeEnregistrementExercice(std::span<const std::uint8_t> octets, Définitions& d);

// Reads record 1 of the file into the twelve variables: the first 38 bytes, whatever the
// file's length. A missing or short file reads as zeros (as far as it is short); the read never
// creates the file. A file that is there but cannot be read (no permission, a folder, not a
// regular file) leaves the twelve variables as they were and gives the error, whose message
// says so: "     Impossible de lire les données de l'exercice : ", the path and the cause.
// In an installed copy the user's record is made from the installed one, copied whole; when
// that one cannot be read the error is the same, with its path, and nothing is written. When the
// copy cannot be written (the user's data folder cannot be made), the installed record is read
// into the variables and the error (nature Ecriture) says so and why: "     Les données de
// l'exercice sont lues dans le fichier installé avec le programme : ", its path, then that the
// data typed cannot be written to the user's path, with the cause.
// Writes: LatitudeEstimee, LongitudeEstimee, LatitudeArrivee, LongitudeArrivee, Collimation,
//         HauteurOeil, BordObserve, EtoileExercice, ModeHauteur, HauteurInstrumentaleSaisie,
//         ClassementEtoiles, PlaneteExercice.
std::optional<plateforme::ErreurFichier> LitEnregistrementExercice(Définitions& d);

// Writes record 1 whole from the twelve variables: the file is replaced at once (never half
// written), its folder created when missing, and every byte after the 38th kept, whatever the
// file's length. A file that cannot be read is never written over. On failure the file is left
// as it was, the variables keep their values, and the error carries the message to show:
// "     Impossible d'enregistrer les données de l'exercice : ", the path and the cause, and, as
// every failed write says, " L'ancien fichier est conservé." when there was one (a protected
// file, a write cut short).
[[nodiscard]] std::optional<plateforme::ErreurFichier> EcritEnregistrementExercice(
    const Définitions& d);

// The values as their readers take them.
// The limb: any stored value but 0 is the upper limb.
inline bool BordSuperieur(int16_t bordObserve) { return bordObserve != 0; }
// The star of the exercise: EtoileExercice, a number below 1 taken as 1 and one above
// NombreEtoiles as NombreEtoiles. EtoileExercice itself is left as stored.
int16_t NumeroEtoileExercice(const Définitions& d);
// The planet's name ("Vénus" ... "Saturne"); a number outside 0 to 3 gives "Vénus".
const char* NomPlaneteExercice(int16_t planeteExercice);
