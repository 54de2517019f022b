// The planet exercise window, a member of the exercise windows: caption " Droite de hauteur :
// Planète", help context 43, at 45, 285 twips on the screen, the system's colours; its work at
// every activation; three views, the planet's preliminary worksheet, the intercept-and-azimuth
// worksheet and the plot of the line of position, printed in that order; the four tests of the
// altitude sights; it stays open after any print.
#pragma once

#include "droites/fenetres/formulaire_exercice.h"

MembreExercice MembreExoPlanete();

class ExoPlanete : public FormulaireExercice {
  Q_OBJECT

 public:
  ExoPlanete(Définitions& d, QWidget* proprietaire);
};
