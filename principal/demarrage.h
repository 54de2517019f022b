// The start-up steps of the main window that touch files, and the date of the last leap-second
// observation for the update warning. Pure C++: the windows show what these return.
#pragma once

#include <optional>
#include <string>

#include "astronomie/definitions.h"
#include "plateforme/enregistrements.h"

namespace demarrage {

// Old-form paths of the files used here.
inline constexpr const char* kFichierTemp = "\\Temp.dat";
inline constexpr const char* kFichierEtoiles = "\\Images et fichiers Pack 1\\Etoiles.dat";

// Empties the scratch file of the leap-second editor, writing it empty directly (it is created
// when missing; nothing else is). std::nullopt when done.
std::optional<plateforme::ErreurFichier> VideFichierTemp();

// NombreEtoiles := the number of whole 84-byte records of the star file. A missing file is
// never created: NombreEtoiles := 0 and the error is returned.
std::optional<plateforme::ErreurFichier> CompteEtoiles(Définitions& d);

// The last observation of the leap-second file, for the update warning.
struct DerniereObservation {
  enum class Etat { Absent, Vide, Presente } etat = Etat::Absent;
  double anneeDecimale = 0;  // its date field when present
  std::string chemin;        // the file looked at
};
DerniereObservation LitDerniereObservation();

// The date text of the day an observation stands for: its single-precision date can fall some
// minutes before that day's 0 h, so the nearest 0 h is taken (JourJulienObservation), never the
// evening before ("Vendredi, 1 janvier 2027"), through FormateDateHeure.
// Leaves JourJulien at that day; overwrites the scratch variables FormateDateHeure uses.
std::string DateObservation(Définitions& d, double anneeDecimale);

}  // namespace demarrage
