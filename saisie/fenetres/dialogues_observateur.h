// The observer's and the sextant's dialogs of the exercise entry, members of the small-dialog
// pattern (dialogue_exercice.h): each reads the record at load, "&Valider" stores its value and
// rewrites the record. Fixed help contexts: collimation 3000, height of eye 3001, instrumental
// altitude 3002, limb 3003.
//
// Opening: OuvreModal(new ChoixOeilExercice(d, proprietaire), proprietaire), no arguments; the
// caller then shows the twelve record variables again, whichever button closed the dialog.
//
//   ChoixOeilExercice                  HauteurOeil: positions 0 to 41, 0 to 11.5 m by 0.5 m, then
//                                      12 to 46 m by 2 m ("  2,5 mètres").
//   ChoixCollimationExercice           Collimation: -19' to +19' ("+2'", " -3'", "  0'").
//   ChoixBordExercice                  BordObserve: 1 upper limb (Option1), 0 lower (Option2);
//                                      any stored value but 1 opens on the lower limb.
//   ChoixHauteurInstrumentaleExercice  HauteurInstrumentaleSaisie: 0° 0' to 90° 59'; changes
//                                      neither ModeHauteur nor HauteurInstrumentaleExercice.
#pragma once

#include <QRadioButton>

#include "saisie/fenetres/dialogue_exercice.h"

class ChoixOeilExercice : public DialogueBarres {
 public:
  ChoixOeilExercice(Définitions& d, QWidget* proprietaire);
  QScrollBar* VScroll1 = nullptr;
  QLabel* Label1 = nullptr;
};

class ChoixCollimationExercice : public DialogueBarres {
 public:
  ChoixCollimationExercice(Définitions& d, QWidget* proprietaire);
  QScrollBar* VScroll1 = nullptr;
  QLabel* Label1 = nullptr;
};

class ChoixHauteurInstrumentaleExercice : public DialogueBarres {
 public:
  ChoixHauteurInstrumentaleExercice(Définitions& d, QWidget* proprietaire);
  QScrollBar* VScroll1 = nullptr;  // degrees
  QScrollBar* VScroll2 = nullptr;  // minutes
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
};

class ChoixBordExercice : public DialogueExercice {
 public:
  ChoixBordExercice(Définitions& d, QWidget* proprietaire);
  QRadioButton* Option1 = nullptr;  // "Bord &supérieur"
  QRadioButton* Option2 = nullptr;  // "Bord &inférieur"

 protected:
  void PrendValeur() override;
};
