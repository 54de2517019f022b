// The year dialog: the user chooses the year of a yearly document (1900 to 2100).
// Before: ContexteAideCourant (the dialog's help context).
// After:  SaisieValidee True when validated; then Annee, JourJulien (that year's date with
//         today's month and day, 0 h UT) and DeltaT for that day. The time-of-day fields keep
//         the values read when the dialog loaded.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "astronomie/definitions.h"
#include "plateforme/formulaire.h"

class ChoixAnnée : public plateforme::Dialogue {
 public:
  ChoixAnnée(Définitions& d, QWidget* proprietaire);

  // Opens the dialog modally; returns SaisieValidee as a bool.
  static bool Demande(Définitions& d, QWidget* proprietaire);

  QScrollBar* HScroll4 = nullptr;   // Enter on it validates
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* Command1 = nullptr;  // "&Valider"
  QPushButton* Command2 = nullptr;  // "&Retour au menu": also Escape and the close box

 private:
  void AnneeChangee(int valeur);
  void Valide();
  void Retour();

  Définitions& d_;
};
