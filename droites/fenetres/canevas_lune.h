// The blank Moon worksheet window, a member of the worksheet windows: caption " Canevas pour le
// calcul de la droite de hauteur. Lune, calculs préliminaires", help context 45, "Pg &Up" at
// 3480 and "Pg &Down" at 6720; on every activation ModeSolution is cleared (the sign of v is the
// blank sheet's ±), the scroll goes back to the top, the blank cells are written and the page
// drawn; it closes after an abandoned print.
#pragma once

#include "droites/fenetres/formulaire_canevas.h"

MembreCanevas MembreCanevasLune();

class CanevasLune : public FormulaireCanevas {
  Q_OBJECT

 public:
  CanevasLune(Définitions& d, QWidget* proprietaire);
};
