// The Moon exercise window, a member of the exercise windows: caption " Droite de hauteur :
// Lune", help context 46, at 45, 285 twips on the screen, the system's colours; its work at
// every activation; three views, the Moon's preliminary worksheet, the intercept-and-azimuth
// worksheet (its Moon member) and the plot of the line of position, printed in that order; the
// four tests of the altitude sights (the 7° test on the true altitude); it stays open after any
// print.
#pragma once

#include "droites/fenetres/formulaire_exercice.h"

MembreExercice MembreExoLune();

class ExoLune : public FormulaireExercice {
  Q_OBJECT

 public:
  ExoLune(Définitions& d, QWidget* proprietaire);
};
