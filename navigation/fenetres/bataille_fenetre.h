// The window of the Bataille tables: ten pages (Table 1, cos P x sin L, on pages 1 to 4;
// Table 2, tan a x cos b, on 5 to 10), shown by halves of 30 rows and printed after a title
// page, single- or double-sided. Nothing is handed in or read back.
#pragma once

#include "astronomie/definitions.h"
#include "navigation/fenetres/tables_demi_pages.h"

class Bataille : public FenetreTableDemiPages {
 public:
  Bataille(Définitions& d, QWidget* proprietaire);
};
