// Asks whether to delete the observation chosen in the list (EnregistrementSelectionne), and
// deletes it.
#pragma once

#include "astronomie/fenetres/fenetre_corrections_tt.h"

class QLabel;
class QPushButton;

class SupprimeCorrectionSecondesIntercalaire : public FenetreCorrectionsTT {
 public:
  explicit SupprimeCorrectionSecondesIntercalaire(Définitions& d);

  // The tooltips; an observation that could not be read is said and the dialog closes.
  void Activation() override;

  QLabel* Label1;
  QPushButton* Command1;  // &Supprimer
  QPushButton* Command2;  // &Annuler

 private:
  void Supprimer();
  CompteRenduEditionTT erreurLecture_;
  bool lue_ = false;
};
