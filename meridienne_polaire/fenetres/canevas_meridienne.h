// The blank meridian-latitude worksheet window, a member of the worksheet windows: caption
// " Canevas pour le calcul de la latitude méridienne par l'observation du Soleil", help context
// 34, 11880 x 8235 centred on its owner, a sizable border, four buttons 1935 wide ("&Retour"
// 2055). Its load empties cells 1 to 100; every activation writes the blank cells and draws the
// page from its top; a print that is abandoned closes it.
#pragma once

#include "droites/fenetres/formulaire_canevas.h"

MembreCanevas MembreCanevasLatitudeMeridienne();

class CanevasLatitudeMeridienne : public FormulaireCanevas {
  Q_OBJECT

 public:
  CanevasLatitudeMeridienne(Définitions& d, QWidget* proprietaire);
};
