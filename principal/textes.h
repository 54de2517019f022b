// The texts of the main window's and the opening screen's message boxes, exactly as the program
// shows them (UTF-8). Paragraphs are joined by the separators each box uses.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "astronomie/editeur_corrections_tt.h"

namespace textes {

// "ATTENTION MISE À JOUR RECOMMANDÉE !": the update warning of the leap-second file. Without a
// date (the file holds no observation) the third paragraph says so instead of naming a day.
// The last paragraph sends the user to the editor only when `liste` (the same reading) can be
// changed; otherwise it names the file, says why the program cannot change it, and what the
// user can do for that cause (ListeEditeurTT::obstacle).
std::string AvertissementMiseAJourSecondes(const std::optional<std::string>& dateDerniere,
                                           const ListeEditeurTT& liste);
inline const char* kTitreMiseAJourSecondes = "ATTENTION MISE À JOUR RECOMMANDÉE\u00A0!";

// "AVERTISSEMENT IMPORTANT": the accuracy warning shown at every start, with the figures of the
// measured precision (astronomie/precision_de405.h).
std::string AvertissementPrecision();
inline const char* kTitreAvertissement = "AVERTISSEMENT IMPORTANT";

// The notice shown before the guide, naming its two files by their full paths in the program
// folder (joined as this system joins paths).
std::string NoticeModeEmploi(const std::string& dossierProgramme);
inline const char* kTitreNoticeModeEmploi = "Veltaris 5.00";

// The question of the leap-second command when the file is up to date.
std::string QuestionSecondesAJour();
inline const char* kTitreSecondesAJour = "VOTRE PROGRAMME EST À JOUR\u00A0!";

inline const char* kTexteAPropos = "Veltaris, version 5.00";
inline const char* kTitreAPropos = "À propos de Veltaris";

// The legal notice: its six paragraphs, as the label shows them.
std::string MentionsLegales();

// A missing installed file, named by its path. The leap-second list's box sends the user to the
// editor only when the editor could begin a new list (`liste`), and otherwise says why not.
std::string FichierEtoilesAbsent(const std::string& chemin);
std::string FichierSecondesAbsent(const std::string& chemin, const ListeEditeurTT& liste);
inline const char* kTitreFichierAbsent = "Fichier introuvable";

// An installed or written file that is there but cannot be used (unreadable, not a regular
// file, too large, damaged): the text says which file and why.
inline const char* kTitreFichierInutilisable = "Fichier inutilisable";
// The star file holds no whole record.
std::string FichierEtoilesVide(const std::string& chemin);
// The star file holds more stars than the documents (282): only the first are used.
std::string FichierEtoilesTropDEtoiles(const std::string& chemin, std::size_t nombre);
// Damaged star records: the first one's number and how many.
std::string FichierEtoilesEndommage(const std::string& chemin, std::size_t premier,
                                    std::size_t nombre);
// The leap-second file cannot be read: `erreur` says which and why.
std::string FichierSecondesIllisible(const std::string& erreur);

}  // namespace textes
