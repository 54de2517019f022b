// What the printer set-up windows share besides the form kit: the refusal box, the settings
// file's two writers with their error box, and a printer's name in a box.
#pragma once

#include <string>
#include <vector>

#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"

class QLabel;
class QLineEdit;
class QString;
class QWidget;

namespace reglages {

// The refusal box of the printer, format and quality dialogs: OK (choose again) or "Annuler"
// (give up).
plateforme::Reponse MessageParametreRefuse(const char* titre, int contexte,
                                           const std::vector<std::string>& paragraphes,
                                           QWidget* proprietaire);

// The settings file's writers. A file that cannot be written is reported in French; the
// variables keep their values.
void Enregistre(const Définitions& d, QWidget* proprietaire);
void Efface(QWidget* proprietaire);

// A printer's name in a box of the printer windows: whole when it fits; otherwise shortened in
// its middle, after the head that a colon ends, so that the PDF printer's "PDF : <folder>" keeps
// "PDF : " and both ends of the folder ("PDF : ~/Documents/…/Impressions").
void AfficheNomImprimante(QLabel* boite, const QString& nom);
void AfficheNomImprimante(QLineEdit* boite, const QString& nom);

}  // namespace reglages
