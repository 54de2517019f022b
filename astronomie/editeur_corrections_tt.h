// What the leap-second editor does to the file "\CorrectionsTT.dat" and the texts it shows,
// apart from its windows: add, correct and delete an observation. Every change writes the whole
// new file beside the old one and renames it over it; on any error the old file stays as it was
// and the report says so.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "astronomie/corrections_tt.h"
#include "astronomie/definitions.h"

enum class IssueEditionTT {
  Enregistree,          // the file holds the change
  DateDejaEnregistree,  // an observation already has that date: nothing written
  ValeurNonEntiere,     // the value is not a whole number (or not within +/-1000 s): nothing written
  ObservationAbsente,   // the chosen observation is no longer in the file: nothing written
  ErreurFichier,        // the file could not be read or written, or is damaged and is not
                        // rewritten: the old file is kept
};

// The outcome, with the message box to show when it is not Enregistree (French title and text).
struct CompteRenduEditionTT {
  IssueEditionTT issue = IssueEditionTT::Enregistree;
  std::string titre;
  std::string message;
  bool Reussi() const { return issue == IssueEditionTT::Enregistree; }
};

// The value check of the add and correction dialogs: the text, without its blanks around it,
// must be the text of a whole number as the program writes it ("34", "-1"; not "034", "34.0",
// "+34", "1e1", "3,5", "34 s" nor an empty text). The value is left in `valeur` when accepted.
bool ValeurTAIMoinsUTCValide(const std::string& texte, float& valeur);

// Adds the observation of 1 January (mois 1) or 1 July (mois 7) of `annee` (1977 to 2100) with
// the value typed in `texteValeur`, in date order. Refused when an observation lies less than a
// day from that date (checked first) or when the value is not whole, or beyond +/-1000 s (the
// file would then be damaged for its reader). None of the three changes rewrites a damaged
// file (LectureCorrectionsTT::Endommage): it would lose the records after the damaged one.
// Writes: JourJulienMemorise (Julian day of the new date), SaisieValidee (value check: VRAI when
//         accepted; left alone when the date is refused), AnneeDecimale (date of the new record);
//         overwrites the date fields, JourJulien and the scratch variables of the calendar.
CompteRenduEditionTT AjouteObservationTT(Définitions& d, int annee, int mois,
                                         const std::string& texteValeur);

// Replaces the value of observation `numero` (from 1, as EnregistrementSelectionne) by the one
// typed in `texteValeur`; its date is kept.
// Writes: SaisieValidee (value check).
CompteRenduEditionTT CorrigeObservationTT(Définitions& d, int numero, const std::string& texteValeur);

// Removes observation `numero` (from 1). Removing the only one leaves an empty file.
CompteRenduEditionTT SupprimeObservationTT(int numero);

// The list as the editor shows it (read again at each activation of its window): the
// observations, whether the three changes can be made, and what to say when the list is not the
// whole file or cannot be changed, in the message box of an edit:
// - a missing file: no observation, "introuvable" (title kTitreLectureTT); the first
//   observation added begins it;
// - a file that cannot be read: no observation, the cause, and that nothing can be changed
//   (kTitreLectureTT);
// - a damaged file: its good records, which record is damaged, and that the editor does not
//   change the file (kTitreFichierEndommageTT);
// - in a read-only installation whose user's copy cannot be written: the installed list, and
//   that it cannot be changed, with why (kTitreEnregistrementTT);
// - a list, or a missing one, that a change could not be written to (a file its owner
//   protected, no folder where a new one could be kept: EcritureCorrectionsTTRefusee): that it
//   cannot be changed, with why (kTitreEnregistrementTT).
// The file is read once (LectureCorrectionsTTCourante); its texts name the path of that read.
// `obstacle` says what keeps the list from being changed, Aucun when nothing does: no offer to
// change the list otherwise, here nor anywhere else in the program.
enum class ObstacleListeTT {
  Aucun,
  Illisible,   // the file cannot be read
  Endommagee,  // the file stops at a damaged record
  // The installed file read in place: the program folder cannot be written, nor the user's
  // copy made (a full disk…).
  InstallationEnLectureSeule,
  // The same, the user's data folder not there and impossible to make (a home folder the user
  // may not write in).
  DossierPersonnelNonCree,
  // No folder of the user's to keep a copy in (plateforme::DossierDonneesUtilisateur refuses):
  // no home folder…
  SansDossierPersonnel,
  // … or none that only the user can change the way to.
  DossierPeuSur,
  // The file, or where it would be written, refuses the change (a file its owner protected).
  EcritureRefusee,
  // The same for a file of the user's own that they protected from writing (chmod 444).
  ProtegeeParLUtilisateur,
};
struct ListeEditeurTT {
  std::vector<EnregistrementCorrectionTT> observations;
  ObstacleListeTT obstacle = ObstacleListeTT::Aucun;
  bool Modifiable() const { return obstacle == ObstacleListeTT::Aucun; }
  std::filesystem::path chemin;   // the file read, or looked at
  std::filesystem::path installe;  // the list installed with the program
  // When not modifiable, why, as a clause whose subject is that file (« il est endommagé (…) »),
  // for the texts that must say it without the editor's box.
  std::string pourquoi;
  std::optional<CompteRenduEditionTT> avis;
};
ListeEditeurTT ListeEditeurCorrectionsTT();
// The same from a reading already made, for a caller that reads the file once for all it says.
ListeEditeurTT ListeEditeurCorrectionsTT(const plateforme::Resultat<CorrectionsTTLues>& lu);

// Texts of the editor's windows.

// The date of an observation, as "Jeudi 1er janvier 2009": the stored decimal year may fall a few
// hours before the midnight it dates; a date in June or December is moved one day on.
// Writes: DateTexte; overwrites the date fields, JourJulien and the scratch variables.
std::string TexteDateObservationTT(Définitions& d, double anneeDecimale);
// The value without a leading blank: "34", "-1".
std::string TexteValeurTT(double taiMoinsUtc);
// A line of the list: the date, dots up to 34 characters, the value (one more dot before a
// single character), " secondes". "Jeudi 1er janvier 2009............34 secondes".
std::string LigneObservationTT(Définitions& d, const EnregistrementCorrectionTT& observation);
// The questions and title of the correction and delete dialogs: sentences, the day name of the
// date in lower case ("… pour le jeudi 1er janvier 2009 (34 secondes) ?").
std::string QuestionCorrectionTT(Définitions& d, const EnregistrementCorrectionTT& observation);
std::string TitreCorrectionTT(Définitions& d, const EnregistrementCorrectionTT& observation);
std::string QuestionSuppressionTT(Définitions& d, const EnregistrementCorrectionTT& observation);

// What the add dialog proposes for the present instant (program clock): the year (1977 when the
// current year is before 1978), the month (1 before July, else 7) and the value of the last
// observation dated at or before the present, "0" when there is none.
// Overwrites the date fields, JourJulien, SiecleJulien, AnneeDecimale and scratch variables.
struct PropositionAjoutTT {
  int annee = 1977;
  int mois = 1;
  std::string valeur = "0";
};
PropositionAjoutTT PropositionAjoutObservationTT(Définitions& d);

// The message boxes of the editor.
inline constexpr const char* kTitreLectureTT = "Erreur de lecture de T.A.I. - U.T.C.\u00A0!";
inline constexpr const char* kTitreEnregistrementTT = "Erreur d'enregistrement de T.A.I. - U.T.C.\u00A0!";
inline constexpr const char* kTitreDateDejaEnregistree = "Erreur dans la sélection de la date\u00A0!";
inline constexpr const char* kTexteDateDejaEnregistree =
    "     Une observation de T.A.I. - U.T.C. est déjà enregistrée pour cette date\u00A0!";
inline constexpr const char* kTitreValeurNonEntiere = "Erreur dans la définition de T.A.I. - U.T.C.\u00A0!";
inline constexpr const char* kTexteValeurNonEntiere =
    "     Le nombre de secondes intercalaires doit être un nombre entier\u00A0!";
inline constexpr const char* kTexteValeurHorsLimites =
    "     Le nombre de secondes intercalaires doit être compris entre -1000 et 1000\u00A0!";
inline constexpr const char* kTitreFichierEndommageTT = "Fichier de T.A.I. - U.T.C. endommagé\u00A0!";
// After the cause, when the file is there but cannot be read.
inline constexpr const char* kTexteFichierIllisibleTT =
    "Ce fichier est laissé tel quel\u00A0: les observations ne pourront pas être modifiées tant "
    "qu'il ne pourra pas être lu.";
inline constexpr const char* kTitreObservationAbsente = "Erreur dans la sélection de l'observation\u00A0!";
inline constexpr const char* kTexteObservationAbsente =
    "     Cette observation de T.A.I. - U.T.C. n'est plus enregistrée dans le fichier\u00A0!";
