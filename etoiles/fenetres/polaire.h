// The pole-star window: the tables A, B, C and the azimuth table of the year chosen in the year
// dialog, computed again at every activation, shown on five pages that wrap both ways (Table A
// in two halves, B, C, azimuth) and printed after a title page on four pages, single- or
// double-sided. A star file without the pole star is said once and the window closes without
// computing.
// Before: Annee (the chosen year), DeltaT (the year dialog's). Nothing is read after it closes.
#pragma once

#include <QPushButton>

#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_document.h"

class Polaire : public FenetreDocument {
 public:
  Polaire(Définitions& d, QWidget* proprietaire);

  void Activation() override;

  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"
  QPushButton* Command4 = nullptr;  // "Page &Précédente"
  QPushButton* Command5 = nullptr;  // "Page &Suivante"

 private:
  bool fermeture_ = false;
};
