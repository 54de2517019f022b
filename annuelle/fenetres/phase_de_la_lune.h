// The Moon-phase window: the phases of the chosen year on one page, computed and drawn on every
// activation, and printed as a title page and that page.
// Before: Annee (the chosen year). Nothing is read after it closes.
#pragma once

#include <QPushButton>

#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_document.h"

class PhaseDeLaLune : public FenetreDocument {
 public:
  PhaseDeLaLune(Définitions& d, QWidget* proprietaire);

  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"
};
