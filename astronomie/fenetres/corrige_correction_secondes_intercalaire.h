// Asks whether to correct the observation chosen in the list (EnregistrementSelectionne);
// "&Corriger" opens the correction dialog and this one closes with it.
#pragma once

#include "astronomie/fenetres/fenetre_corrections_tt.h"

class QLabel;
class QPushButton;

class CorrigeCorrectionSecondesIntercalaire : public FenetreCorrectionsTT {
 public:
  explicit CorrigeCorrectionSecondesIntercalaire(Définitions& d);

  // The tooltips; an observation that could not be read is said and the dialog closes.
  void Activation() override;

  QLabel* Label1;
  QPushButton* Command1;  // &Corriger
  QPushButton* Command2;  // &Annuler

 private:
  CompteRenduEditionTT erreurLecture_;
  bool lue_ = false;
};
