// Asks whether to correct the observation chosen in the list (EnregistrementSelectionne);
// "&Corriger" (Command1) opens the correction dialog and this one closes with it.
#pragma once

#include "astronomie/fenetres/fenetre_corrections_tt.h"

class CorrigeCorrectionSecondesIntercalaire : public FenetreObservationTT {
 public:
  explicit CorrigeCorrectionSecondesIntercalaire(Définitions& d);
};
