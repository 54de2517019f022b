// The print settings: the shared variables of the printer set-up and their file, one record of
// 36 bytes, little-endian, in "Images et fichiers Pack 1/Paramètres d'impression.dat".
//
// Offset  Bytes  Field
//      0      2  configured flag (-1 or 0)        ImprimanteConfiguree (read and not used)
//      2      4  paper height, twips              HauteurPage
//      6      4  paper width, twips               LargeurPage
//     10      2  paper-size code                  CodeFormatPapier
//     12      2  orientation                      always written 1
//     14      2  print-quality code               CodeQualiteImpression
//     16      2  double-sided flag (-1 or 0)      RectoVerso
//     18      2  printer position                 NumeroImprimante
//     20      4  left margin, twips (single)      MargeGauche
//     24      4  right margin                     MargeDroite
//     28      4  top margin                       MargeEnTete
//     32      4  bottom margin                    MargePiedDePage
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "astronomie/definitions.h"
#include "plateforme/enregistrements.h"

inline constexpr std::size_t TailleParametresImpression = 36;
// The file is read only when it is a regular file of at most this size; otherwise it holds no
// record for the program.
inline constexpr std::size_t TailleMaximaleParametresImpression = 64 * 1024;
inline constexpr const char* FichierParametresImpression =
    "\\Images et fichiers Pack 1\\Paramètres d'impression.dat";

// Where the file is (the program folder, or the user's data folder for an installed copy); the
// error when it has no place where it could be written (no user's data folder).
plateforme::Resultat<std::filesystem::path> CheminParametresImpression();

// The record of the variables (the orientation field always 1).
plateforme::Octets EncodeParametresImpression(const Définitions& d);
// The variables of a record; ImprimanteConfiguree keeps its value.
void DecodeParametresImpression(plateforme::LecteurChamps& champs, Définitions& d);

// Reads record 1 into the variables and returns true; with no whole record (no file, or fewer
// than 36 bytes) gives every variable its default (ImprimanteConfiguree False, printer -1,
// orientation 1, the rest 0) and returns false. An absent file is created empty.
bool LitParametresImpression(Définitions& d);

// Writes record 1 from the variables, the whole file at once (never half written). Returns the
// error, with its French text, when the file cannot be written.
[[nodiscard]] std::optional<plateforme::ErreurFichier> EnregistreParametresImpression(
    const Définitions& d);

// Empties the file: afterwards it holds no record. The variables are not touched.
[[nodiscard]] std::optional<plateforme::ErreurFichier> EffaceParametresImpression();
