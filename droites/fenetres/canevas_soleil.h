// The blank Sun worksheet window, a member of the worksheet windows: caption " Canevas pour le
// calcul de la droite de hauteur. Soleil, calculs préliminaires", help context 38, "Pg &Up" at
// 3600; on every activation the scroll goes back to the top, the blank cells are written and the
// page drawn; it stays open after any print.
#pragma once

#include "droites/fenetres/formulaire_canevas.h"

MembreCanevas MembreCanevasSoleil();

class CanevasSoleil : public FormulaireCanevas {
  Q_OBJECT

 public:
  CanevasSoleil(Définitions& d, QWidget* proprietaire);
};
