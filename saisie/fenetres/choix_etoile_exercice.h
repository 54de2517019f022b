// The star of the star-sight exercise: three orders of the star list (by name, by constellation,
// by right ascension) and the list itself, a drop-down list of lines "name; designation" or
// "designation; name" (liste_etoiles_exercice.h). Choosing an order fills the list on the star of
// the exercise and writes the order into the record at once, so that the dialog reopens in the
// last order used; "&Valider" (or Enter in the list) makes the star of the line the exercise star
// and rewrites the record. Frame of dialogue_exercice.h, but the focus opens on the list.
//
// Opening: OuvreModal(new ChoixEtoileExercice(d, proprietaire), proprietaire), no arguments.
// Expects the star table (cells 23 n + 2, + 4, + 5 of CellulesTexte) filled for n = 1 to
// NombreEtoiles: the star entry window has it filled by its wait window (CalculeListesEtoiles)
// each time it loads. The dialog computes nothing.
// Reads:  the exercise record, NombreEtoiles, the star table, the two index files,
//         ContexteAideCourant (the help context).
// Writes: ClassementEtoiles (and the record) at each order chosen; "&Valider": EtoileExercice
//         and NumeroEtoile, and the record. An empty list (index file missing, no star)
//         disables "&Valider"; "&Annuler" still closes.
#pragma once

#include <QComboBox>
#include <QRadioButton>

#include "saisie/fenetres/dialogue_exercice.h"
#include "saisie/liste_etoiles_exercice.h"

class ChoixEtoileExercice : public DialogueExercice {
 public:
  ChoixEtoileExercice(Définitions& d, QWidget* proprietaire);

  QRadioButton* Option1 = nullptr;  // by name
  QRadioButton* Option2 = nullptr;  // by constellation
  QRadioButton* Option3 = nullptr;  // by right ascension
  QComboBox* Combo1 = nullptr;      // the list

  // The stars of the lines, in list order.
  const std::vector<int16_t>& EtoilesDeLaListe() const { return liste_.etoiles; }

 protected:
  void PrendValeur() override;

 private:
  void Classe(int16_t classement);

  ListeEtoilesExercice liste_;
};
