// Corrects the value of the observation chosen in the list (EnregistrementSelectionne); its
// date is kept.
#pragma once

#include "astronomie/fenetres/fenetre_corrections_tt.h"

class QLabel;
class QLineEdit;
class QPushButton;

class EffectueCorrectionSecondesIntercalaire : public FenetreCorrectionsTT {
 public:
  explicit EffectueCorrectionSecondesIntercalaire(Définitions& d);

  // The tooltips; an observation that could not be read is said and the dialog closes.
  void Activation() override;

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label5;  // the stored value
  QLabel* Label4_0;
  QLabel* Label3;
  QLineEdit* Text2;  // the new value
  QLabel* Label4_1;
  QPushButton* Command1;  // &Corriger
  QPushButton* Command2;  // &Annuler

 private:
  void Corriger();
  CompteRenduEditionTT erreurLecture_;
  bool lue_ = false;
};
