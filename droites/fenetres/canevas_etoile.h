// The blank star worksheet window, a member of the worksheet windows: caption " Canevas pour le
// calcul de la droite de hauteur. Étoile, calculs préliminaires", help context 41, "Pg &Up" at
// 3600; ModeSolution cleared at load; the blank cells written and the page drawn from its top at
// the first activation only, so that it keeps its scroll when a dialog of a print closes; the
// sheet shows the worksheet cells and prints their star slots; it closes after an abandoned
// print.
#pragma once

#include "droites/fenetres/formulaire_canevas.h"

MembreCanevas MembreCanevasEtoile();

class CanevasEtoile : public FormulaireCanevas {
  Q_OBJECT

 public:
  CanevasEtoile(Définitions& d, QWidget* proprietaire);
};
