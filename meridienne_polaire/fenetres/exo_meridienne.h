// The meridian-latitude exercise window, a one-page member of the exercise windows: caption
// " Calcul de la latitude méridienne par l'observation du Soleil", help context 36, at 60, 300
// twips on the screen, 11880 x 8235, a sizable border, the system's colours, five buttons
// (no view button). Its load empties cells 1 to 100; every activation finds the day of the
// passage, works the solution and tests it (the Sun's own boxes), then shows the statement. The
// switch to the solution reads the record again under the hourglass; a print that is abandoned
// closes it.
#pragma once

#include "droites/fenetres/formulaire_exercice.h"

MembreExercice MembreExoMeridienne();

class ExoMeridienne : public FormulaireExercice {
  Q_OBJECT

 public:
  ExoMeridienne(Définitions& d, QWidget* proprietaire);
};
