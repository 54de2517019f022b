// The window of the tables of cos(latitude) and 1/cos(latitude): one page, computed and drawn
// once when the window loads, printed after a title page (no double-sided order). Nothing is
// handed in; only the title-page lines are left set.
#pragma once

#include <QPushButton>

#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_document.h"

class FacteurCosLat : public FenetreDocument {
 public:
  FacteurCosLat(Définitions& d, QWidget* proprietaire);

  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"
};
