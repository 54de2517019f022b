// The blank intercept-and-azimuth worksheet window, the model member of the worksheet windows:
// caption " Droite de hauteur : Calcul de l'azimut et de l'intercept", help context 39; on every
// activation the blank cells are written, then the page drawn from its top; it stays open after
// any print.
#pragma once

#include "droites/fenetres/formulaire_canevas.h"

MembreCanevas MembreAzimutIntercept();

class CanevasAzimutIntercept : public FormulaireCanevas {
  Q_OBJECT

 public:
  CanevasAzimutIntercept(Définitions& d, QWidget* proprietaire);
};
