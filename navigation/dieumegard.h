// The Dieumegard sight-reduction tables, one page at a time into CellulesTexte (pages and cells
// in cellules_dieumegard.h):
//   Table 1: -log10(1 - cos AH), plus 2 where negative (AH 180° to 270°), AH 180° to 360°;
//   Table 2: -log10(cos x), x 0° to 76°;
//   Table 3: 2 - log10(N), N = milles + dizaines / 100, 0,02 to 90,98;
//   Table A: the versine 1 - cos z, z 0° to 90°.
// Each value is written to four decimals, "1,6990". Single-precision steps where the tables
// keep them (they decide the last digit of a few cells); the product by 10000 in double;
// rounding half to even.
// Pure C++: no Qt.
#pragma once

#include <string>

#include "astronomie/definitions.h"
#include "navigation/cellules_dieumegard.h"

namespace dieumegard {

// Cell text of one argument.
std::string TexteTable1(int degres, int minutes);  // "#####" for 359° 60' (360°)
std::string TexteTable2(int degres, int minutes);
std::string TexteTable3(int milles, int dizaines);  // empty for 0, 0
std::string TexteTableA(int degres, int minutes);

// One page of a table from its first argument. Each empties cells 1 to 4000, then writes
// cells 0 to 914 (Tables 1 and A), 0 to 975 (Table 2) or the even offsets of 0 to 1598
// (Table 3).
// Reads:  ArgumentDebutPage.   Writes: the cells.
void CalculeTable1(Définitions& d);
void CalculeTable2(Définitions& d);
void CalculeTable3(Définitions& d);
void CalculeTableA(Définitions& d);

// A page (1 to 29): ArgumentDebutPage from the page map, then that table's computation. The
// window passes PageAffichee, or PageImprimee while printing (and then the page shown again).
// Writes: ArgumentDebutPage, the cells.
// The window shows the arrow with hourglass around the call.
void CalculePage(Définitions& d, int page);

}  // namespace dieumegard
