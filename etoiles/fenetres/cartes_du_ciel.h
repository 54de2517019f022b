// The sky-charts window: the four charts of the permanent part (north and south circumpolar
// skies, the Mercator bands 0° to 180° and 180° to 360°) shown one at a time, stepped both ways
// with wrap-around, and printed after a title page, single- or double-sided. The window computes
// nothing and draws nothing of its own: each chart is a picture, one for the screen and one for
// paper, whose path it sets in CheminImage before each load.
// Before: nothing but the colours, the tooltip switch and the print settings. Leaves set
// NumeroCarte, CheminImage and the title-page lines.
#pragma once

#include <QPushButton>

#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_document.h"

class CartesDuCiel : public FenetreDocument {
 public:
  CartesDuCiel(Définitions& d, QWidget* proprietaire);

  // Prints the chart whose print name ("Carte1" to "Carte4") stands in TravailTexte1, as one job
  // of the print frame; any other text prints nothing.
  void ImprimeCarte();

  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"
  QPushButton* Command4 = nullptr;  // "Carte &Suivante"
  QPushButton* Command5 = nullptr;  // "Carte &Précédente"
};
