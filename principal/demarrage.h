// The start-up steps of the main window that touch files, and the date of the last leap-second
// observation for the update warning. Pure C++: the windows show what these return.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "astronomie/definitions.h"
#include "astronomie/editeur_corrections_tt.h"
#include "plateforme/enregistrements.h"

namespace demarrage {

// Paths of the files used here, under the program folder.
inline constexpr const char* kFichierTemp = "\\Temp.dat";
inline constexpr const char* kFichierEtoiles = "\\Images et fichiers Pack 1\\Etoiles.dat";

// Empties the scratch file of the leap-second editor, writing it empty directly (it is created
// when missing, in an installed copy with the user's data folder when that is missing too;
// nothing else is). std::nullopt when done.
std::optional<plateforme::ErreurFichier> VideFichierTemp();
// The same, with the error only when the user must hear of it: the scratch file serves the
// changes to the leap-second list, so its failure is not said while the list cannot be changed
// (ListeEditeurTT::Modifiable; the editor says why when it opens), nor when the file itself is
// protected by its owner (a choice the box would repeat at every start).
std::optional<plateforme::ErreurFichier> VideFichierTempASignaler();

// NombreEtoiles := the number of whole 84-byte records of the star file, at most the 282 stars
// the documents hold. A missing file is never created: NombreEtoiles := 0 and the error is
// returned; so is a file that cannot be read (not a regular file, too large). A file of more
// than 282 stars gives 282, an empty one 0, and damaged records (EnregistrementEtoileValide) among those are
// found here: the error (nature Lecture) then carries the French text of the message box.
std::optional<plateforme::ErreurFichier> CompteEtoiles(Définitions& d);

// The leap-second file as the start-up reads it, once, for all it says: the last good
// observation for the update warning, and whether the list can be changed.
struct DerniereObservation {
  // Absent: no file. Illisible: a file that cannot be read (permissions, not a regular file,
  // too large). Vide: read, without a good observation. Presente: at least one.
  enum class Etat { Absent, Illisible, Vide, Presente } etat = Etat::Absent;
  double anneeDecimale = 0;  // its date field when present
  std::string chemin;        // the file looked at
  std::string erreur;        // Illisible: the French text that says why
  // The file as read (Vide, Presente): tells whether it is damaged.
  std::shared_ptr<const LectureCorrectionsTT> lecture;
  // The same reading as the editor takes it: whether a change would be kept, and why not.
  ListeEditeurTT liste;
  bool Endommage() const;
};
DerniereObservation LitDerniereObservation();

// The date text of the day an observation stands for: its single-precision date can fall some
// minutes before that day's 0 h, so the nearest 0 h is taken (JourJulienObservation), never the
// evening before ("Vendredi 1er janvier 2027"), through FormateDateHeure.
// Leaves JourJulien at that day; overwrites the scratch variables FormateDateHeure uses.
std::string DateObservation(Définitions& d, double anneeDecimale);

}  // namespace demarrage
