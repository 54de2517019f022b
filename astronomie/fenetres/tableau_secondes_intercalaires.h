// The list of the leap-second observations: one line per record of "\CorrectionsTT.dat", read
// again on every activation, and the commands that add, correct and delete one.
#pragma once

#include "astronomie/fenetres/fenetre_corrections_tt.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

class TableauSecondesIntercalaires : public FenetreCorrectionsTT {
 public:
  explicit TableauSecondesIntercalaires(Définitions& d);

  // The tooltips, then the list rebuilt from the file (ListeEditeurCorrectionsTT): the last line
  // selected; "&Ajouter" enabled only when the list can be changed, "&Modifier" and "&Supprimer"
  // only when it can and has a line; a list that is not the whole file or cannot be changed is
  // said (when the window opens, and again when that changes).
  void Activation() override;

  QGroupBox* Frame1;
  QLabel* Label1;
  QLabel* Label2;
  QListWidget* List1;
  QPushButton* Command1;  // &Ajouter
  QPushButton* Command2;  // &Modifier
  QPushButton* Command3;  // &Supprimer
  QPushButton* Command4;  // &Retour

 private:
  void Ajouter();
  void Modifier();
  void Supprimer();
  // Sets EnregistrementSelectionne to the selected line (from 1); false when none is selected.
  bool RetientSelection();
  std::string avisDonne_;  // the text of the last box about the list itself
};

// The main window's "&Secondes intercalaires": the list, modal, owned by `proprietaire`.
void OuvreEditeurCorrectionsTT(QWidget* proprietaire, Définitions& d);
