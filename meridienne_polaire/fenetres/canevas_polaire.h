// The blank pole-star worksheet window, a member of the worksheet windows: caption " Canevas
// pour le calcul de l'azimut de l'Étoile Polaire et latitude par l'observation de l'Étoile
// Polaire", help context 48, centred on its owner, four buttons 1815 wide. Every activation sets
// ModeSolution False, writes the blank cells and draws the page from its top; it stays open
// after any print.
#pragma once

#include "droites/fenetres/formulaire_canevas.h"

MembreCanevas MembreCanevasPolaire();

class CanevasPolaire : public FormulaireCanevas {
  Q_OBJECT

 public:
  CanevasPolaire(Définitions& d, QWidget* proprietaire);
};
