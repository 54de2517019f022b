// Principal phases of the Moon for one year: new moons, quarters and full moons, month by
// month, with their day and their time in UT to the minute.
#pragma once

#include <filesystem>
#include <string>

#include "astronomie/definitions.h"

// The cells of the page: label and day of the n-th phase (1 to 5) of month `mois` (1 to 12), and
// its time. The computation fills them, the page reads them, through these two.
inline int CellulePhase(int mois, int n) { return 6 * mois + n; }
inline int CelluleHeurePhase(int mois, int n) { return 6 * mois + n + 72; }

// Kinds of phase by the fraction of the lunation number.
enum class GenrePhase { NouvelleLune, PremierQuartier, PleineLune, DernierQuartier };

// The kind of phase of lunation number k: its fraction k - Int(k) is 0, 0.25, 0.5 or 0.75
// (for k = -0.75 the fraction is 0.25, a first quarter).
GenrePhase GenreDePhase(float k);

// Label of a phase in the lists: "N.L.", "P.Q.", "P.L.", "D.Q.".
const char* LibellePhase(GenrePhase g);

// The instant of the phase of lunation number k in UT: the mean-phase series' estimate moved to
// where the Moon's elongation of the full theories is the phase's angle (InstantPhaseTT), less
// the Delta T of the instant.
// Writes: JourJulien, SiecleJulien, DeltaT (and what CalculeDeltaT overwrites), TravailDouble1
//         to 4.
void CalculeInstantPhase(Définitions& d, float k);

// Time text of a phase, as every time of the program (TexteHeureMinuteSeconde): "05 h 32 min",
// "14 h 07 min".
std::string TexteHeurePhase(int heures, int minutes);

// Title of the page: the year, then ". - PHASES DE LA LUNE" ("2010. - PHASES DE LA LUNE").
std::string TitrePhasesLune(int annee);

// Month name of a row of the page, "Janvier" to "Décembre".
const char* NomMoisPhases(int mois);

// Files the phase whose UT instant is in JourJulien: the instant is first rounded to the
// nearest minute (an instant exactly on a half-minute to the even minute), then its date is
// computed, its month and rank n are chosen and its label cell 6 Mois + n and time cell
// 6 Mois + n + 72 are written.
// Returns false, writing nothing, when the rounded instant lies after the year AnnéePhases.
// Reads:  JourJulien, AnnéePhases, MoisAffiche, TravailEntier5 (n of the last phase filed).
// Writes: JourJulien (the instant rounded to the minute), Annee, Mois, Jour, Heure, Minute,
//         Seconde, MoisAffiche, TravailEntier5, JourTexte, the two cells.
bool InscritPhase(Définitions& d, GenrePhase g);

// The phases of the year AnnéePhases, from the first new moon of December of the year before,
// into the cells 6 m + n (label and day) and 6 m + n + 72 (time), month m 1 to 12, n 1 to 5.
// Cells 0 to 4000 are emptied first. Leaves Annee at AnnéePhases + 1.
// Reads:  AnnéePhases.
// Writes: the cells, Annee, Mois, Jour, Heure, Minute, Seconde, JourJulien, SiecleJulien,
//         DeltaT, NumeroLunaison, MoisAffiche, TravailEntier5, JourTexte, scratch variables.
void CalculePhasesLune(Définitions& d);

// Code of the picture of a phase label ("N.L." 00, "P.Q." 07, "P.L." 14, "D.Q." 21); an
// unknown label gives `precedent`.
std::string CodeImagePhase(const std::string& libelle, const std::string& precedent);

// The picture code of phase n of month `mois` as the page draws the phases in order: the code of
// its label, or for an unknown label the code of the phase drawn before it ("" before the
// first). Reads the cells only.
std::string CodeImagePhaseDe(const Définitions& d, int mois, int n);

// Picture file of a code: the program folder, "Images et fichiers Pack 1", "Lune" + code +
// ".bmp".
std::filesystem::path CheminImagePhase(const std::string& code);
