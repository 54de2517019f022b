// The blank planet worksheet window, a member of the worksheet windows: caption " Droite de
// hauteur : Planète", help context 44 (also ContexteAideCourant), "Pg &Up" at 3600 and
// "Pg &Down" at 6720; every activation clears ModeSolution and sets PageAffichee to 1 (the sign of
// v then shows as an underlined "+"), sends the scroll back to the top, writes the blank cells and
// draws the page; it stays open after any print.
#pragma once

#include "droites/fenetres/formulaire_canevas.h"

MembreCanevas MembreCanevasPlanete();

class CanevasPlanete : public FormulaireCanevas {
  Q_OBJECT

 public:
  CanevasPlanete(Définitions& d, QWidget* proprietaire);
};
