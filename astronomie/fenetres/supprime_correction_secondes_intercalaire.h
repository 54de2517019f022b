// Asks whether to delete the observation chosen in the list (EnregistrementSelectionne), and
// deletes it ("&Supprimer", Command1).
#pragma once

#include "astronomie/fenetres/fenetre_corrections_tt.h"

class SupprimeCorrectionSecondesIntercalaire : public FenetreObservationTT {
 public:
  explicit SupprimeCorrectionSecondesIntercalaire(Définitions& d);

 private:
  void Supprimer();
};
