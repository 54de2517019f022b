// The blank great-circle worksheet window CanevasOrthodromie, a member of the worksheet windows:
// caption " Canevas pour le calcul de route orthodromique", help context 52, its five buttons at
// 600, 2880, 5160, 7440 and 9720. At every activation: ModeSolution and CasParticulierDieumegard
// False (the pages draw as blank), page 1, the placeholders written, the page drawn from its top.
// The page button turns to the other page from its top; the buttons and the keys move 22 lines,
// down to -4510 on page 1 and -9020 on page 2. "&Imprimer" prints page 1, then page 2 (on 11000
// design twips) unless page 1 was abandoned; the window stays open.
#pragma once

#include "droites/fenetres/formulaire_canevas.h"

MembreCanevas MembreCanevasOrthodromie();

class CanevasOrthodromie : public FormulaireCanevas {
  Q_OBJECT

 public:
  CanevasOrthodromie(Définitions& d, QWidget* proprietaire);
};
