// The window of the visible planets: the table of the chosen year, six months a screen page,
// printed whole on one page after the text title page.
#pragma once

#include <QPushButton>

#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_document.h"

class PlanètesVisibles : public FenetreDocument {
 public:
  PlanètesVisibles(Définitions& d, QWidget* proprietaire);
  // Unload: the landmark arrays are freed.
  ~PlanètesVisibles() override;

  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"
  QPushButton* Command3 = nullptr;  // "<< Page &Précédente"
  QPushButton* Command4 = nullptr;  // "Page &Suivante >>"
};
