// The dead-reckoning (traverse) tables window: one page of three courses at a time, computed
// each time it is shown or printed, stepped by 3 or 12 degrees with wrap-around, printed after a
// title page as 30 pages single- or double-sided. Printing leaves the page on show as it was.
// Nothing is handed in or read back.
#pragma once

#include <QPushButton>

#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_document.h"

class TablesDestime : public FenetreDocument {
 public:
  TablesDestime(Définitions& d, QWidget* proprietaire);

  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"
  QPushButton* Command3 = nullptr;  // "<<  R&etour rapide"
  QPushButton* Command4 = nullptr;  // "< Page &Précédente"
  QPushButton* Command5 = nullptr;  // "Page &Suivante >"
  QPushButton* Command6 = nullptr;  // "&Avance Rapide >>"
};
