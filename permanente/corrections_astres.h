// Corrections of the times of passage, rising and setting for the longitude: the planet table
// (variation of the passage time in 24 hours, 0,2 to 6,0 minutes) and the Moon table (variation
// for 10° of longitude, 0,1 to 10,0 minutes), for the longitudes 10° to 180°, in minutes of
// time to a tenth. Computed once when the document opens; pure arithmetic. Pure C++: no Qt.
#pragma once

#include <string>

#include "astronomie/definitions.h"

// Both tables have 19 columns: column 0 the variation, column j = 1 to 18 the longitude 10 j°.
// Planet table, rows 1 to 36 (cells 0 to 683; rows 6, 12 … 36 empty separators).
inline constexpr int CelluleCorrectionPlanetes(int r, int j) { return 19 * (r - 1) + j; }
// Moon table, rows 1 to 40 (cells 1000 to 1759; rows 11, 22, 33 empty separators).
inline constexpr int CelluleCorrectionLune(int r, int j) { return 1000 + 19 * (r - 1) + j; }
inline constexpr int DerniereLignePlanetes = 36;
inline constexpr int DerniereLigneLune = 40;
// The page drawings run their rows this far; the rows past the tables read empty cells (cells
// 684 to 999 and 1760 to 2000 are emptied) and the last one places the bottom rule.
inline constexpr int LignesPagePlanetes = 39;
inline constexpr int LignesPageLune = 44;

// Both tables into the cells, after emptying cells 0 to 2000. The variation v and each
// correction c are held in single precision (every product formed in double precision, then
// stored); the tenths are ten times the stored value, rounded, halves to even.
// Planets: row r holds v = (r - r \ 6) × 0,2 and c = v × (j / 36): «0,2», «0,0» … «3,0».
// Moon: row r holds v = (r - r \ 11) × 0,1 up to row 33, r - 30 from row 34, and c = j × v:
// «  0,1» … «10,0» in column 0, «    0,1», «  22,5», «180,0» in the others.
// Reads:  nothing.
// Writes: the cells 0 to 2000.
void CalculeCorrectionsAstres(Définitions& d);

// The two printed pages, in the order of the single-sided run.
enum PageCorrectionsAstres : int {
  PageAstresErrants = 1,
  PageLune = 2,
};

// Longitude label of column k = 1 to 18: " 10°" … " 90°", "100°" … "180°".
std::string EtiquetteLongitudeCorrections(int k);
