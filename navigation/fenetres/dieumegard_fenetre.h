// The window of the Dieumegard tables: 29 pages (Table 1 from 180° on pages 1 to 12, Table 2 on
// 13 to 17, Table 3 on 18 to 23, Table A on 24 to 29), shown by halves and printed after a
// title page, single- or double-sided. Nothing is handed in or read back.
#pragma once

#include "astronomie/definitions.h"
#include "navigation/fenetres/tables_demi_pages.h"

class Dieumegard : public FenetreTableDemiPages {
 public:
  Dieumegard(Définitions& d, QWidget* proprietaire);
};
