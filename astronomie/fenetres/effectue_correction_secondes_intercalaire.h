// Corrects the value of the observation chosen in the list (EnregistrementSelectionne), by
// "&Corriger" (Command1); its date is kept.
#pragma once

#include "astronomie/fenetres/fenetre_corrections_tt.h"

class QLineEdit;

class EffectueCorrectionSecondesIntercalaire : public FenetreObservationTT {
 public:
  explicit EffectueCorrectionSecondesIntercalaire(Définitions& d);

  QLabel* Label2;
  QLabel* Label5;  // the stored value
  QLabel* Label4_0;
  QLabel* Label3;
  QLineEdit* Text2;  // the new value
  QLabel* Label4_1;

 private:
  void Corriger();
};
