// What the printer set-up windows share besides the form kit: the refusal box and the settings
// file's two writers with their error box.
#pragma once

#include <string>
#include <vector>

#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"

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

}  // namespace reglages
