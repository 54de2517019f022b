// Pages and cells of the Dieumegard tables (29 pages: Table 1 on 1 to 12, Table 2 on 13 to 17,
// Table 3 on 18 to 23, Table A on 24 to 29), shared by the computation and the page drawings.
// Pure C++: no Qt.
#pragma once

#include <string>

#include "commun/textes_nombres.h"

namespace dieumegard {

enum class TableDieumegard { Table1, Table2, Table3, TableA };

inline constexpr int NombrePages = 29;

// The table of a page (1 to 29).
constexpr TableDieumegard TableDePage(int page) {
  return page <= 12 ? TableDieumegard::Table1
                    : (page <= 17 ? TableDieumegard::Table2
                                  : (page <= 23 ? TableDieumegard::Table3 : TableDieumegard::TableA));
}

// The first argument of a page, ArgumentDebutPage: the first hour angle of Table 1 (180, 195 …
// 345), the first degree of Table 2 (0, 15 … 60), the first milles of Table 3 (0, 15 … 75), the
// first zenith distance of Table A (0, 15 … 75).
constexpr int ArgumentDebutDePage(int page) {
  return page <= 12 ? 180 + 15 * (page - 1)
                    : (page <= 17 ? 15 * (page - 13) : (page <= 23 ? 15 * (page - 18) : 15 * (page - 24)));
}

// Columns of a page: 15 degrees (Tables 1 and A) or 16 (Table 2, Table 3's milles).
constexpr int NombreColonnes(TableDieumegard t) {
  return t == TableDieumegard::Table1 || t == TableDieumegard::TableA ? 15 : 16;
}
// Rows: 61 minutes (0' to 60'), or 50 dizaines (0, 2 … 98) in Table 3.
constexpr int NombreLignes(TableDieumegard t) { return t == TableDieumegard::Table3 ? 50 : 61; }
// Rows shown on screen at a time: 31, or 25 in Table 3.
constexpr int LignesEcran(TableDieumegard t) { return t == TableDieumegard::Table3 ? 25 : 31; }

// The screen's first row: 0 stays 0; any other offset becomes 30, or 25 in Table 3.
constexpr int DecalageNormalise(TableDieumegard t, int decalageVertical) {
  return decalageVertical == 0 ? 0 : (t == TableDieumegard::Table3 ? 25 : 30);
}

// Cell of column i (0-based from the page's first argument) and row: the minute m (0 to 60) in
// Tables 1, 2 and A, the dizaines d (0, 2 … 98) in Table 3.
constexpr int CelluleTable(TableDieumegard t, int i, int ligne) {
  return t == TableDieumegard::Table3 ? 100 * i + ligne : 61 * i + ligne;
}
// Row argument of the r-th row (from 0): m = r, or d = 2 r in Table 3.
constexpr int ArgumentLigne(TableDieumegard t, int r) { return t == TableDieumegard::Table3 ? 2 * r : r; }

// Cells emptied before a page is computed (cell 0 is always written).
inline constexpr int PremiereCelluleEffacee = 1;
inline constexpr int DerniereCelluleEffacee = 4000;

// Labels of the pages: degrees right-aligned on three characters, minutes and dizaines on two,
// one blank for each missing digit ("  5", " 45", "180"; " 5", "30").
inline std::string EtiquetteDegres(int n) { return TexteEntierAligne(n, 3, 1); }
inline std::string EtiquetteMinutes(int n) { return TexteEntierAligne(n, 2, 1); }

// Table 1 read from the bottom and the right: column i is the hour angle 359 - A - i, row m the
// minutes 60 - m. Table A likewise for the altitude he: 89 - A - i, 60 - m.
constexpr int DegreBasTable1(int argumentDebut, int i) { return 359 - argumentDebut - i; }
constexpr int DegreBasTableA(int argumentDebut, int i) { return 89 - argumentDebut - i; }
constexpr int MinuteDroite(int m) { return 60 - m; }
// Table 1 pages below 270° hold the logarithm plus 2: a bar over every column.
constexpr bool BarresTable1(int argumentDebut) { return argumentDebut < 270; }

}  // namespace dieumegard
