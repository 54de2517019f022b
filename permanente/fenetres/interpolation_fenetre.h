// The window of the general interpolation tables: one minute of time a page, computed and drawn
// at every activation and after every page button (±1 and ±10 minutes, turning round the hour);
// printed after a title page as 30 pages of two minutes, single- or double-sided, after which
// the minute shown before the run is shown again. The window keeps its minute in Minute and
// opens on minute 0. Only Escape is handled among the keys.
#pragma once

#include <QPushButton>

#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_document.h"

class Interpolation : public FenetreDocument {
 public:
  Interpolation(Définitions& d, QWidget* proprietaire);

  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"
  QPushButton* Command3 = nullptr;  // "<<  R&etour Rapide"
  QPushButton* Command4 = nullptr;  // "< Page &Précédente"
  QPushButton* Command5 = nullptr;  // "Page &Suivante >"
  QPushButton* Command6 = nullptr;  // "&Avance Rapide >>"
};
