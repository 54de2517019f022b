// The add dialog of the leap-second editor: 1 January or 1 July of a year from 1977 to 2100 and
// the value of TAI - UTC from that date on. It proposes the present half-year and the value in
// force now.
#pragma once

#include "astronomie/fenetres/fenetre_corrections_tt.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class AjouteDateSecondeIntercalaire : public FenetreCorrectionsTT {
 public:
  explicit AjouteDateSecondeIntercalaire(Définitions& d);

  QGroupBox* Frame1;
  QLabel* Label3;
  QLabel* Label1;
  QLabel* Label2;
  QComboBox* Combo1;  // month: "Janvier", "Juillet"
  QComboBox* Combo2;  // year: 1977 to 2100
  QGroupBox* Frame2;
  QLabel* Label4;
  QLineEdit* Text1;   // TAI - UTC, seconds
  QLabel* Label5;
  QGroupBox* Frame3;
  QPushButton* Command1;  // &Valider
  QPushButton* Command2;  // &Annuler

 private:
  void Valider();
};
