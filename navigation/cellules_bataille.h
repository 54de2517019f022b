// Pages, arguments and cells of the Bataille tables (10 pages: Table 1, cos P x sin L, on 1 to
// 4; Table 2, tan a x cos b, on 5 to 10), shared by the computation and the page drawings.
// Pure C++: no Qt.
#pragma once

namespace bataille {

inline constexpr int NombrePages = 10;
inline constexpr int NombreLignes = 60;  // rows j = 1 to 60 on every page
inline constexpr int LignesEcran = 30;   // rows DecalageVertical + 1 to + 30 on screen

constexpr bool PageTable1(int page) { return page <= 4; }
constexpr int NombreColonnes(int page) { return PageTable1(page) ? 16 : 15; }  // i = 1 to n

// ArgumentDebutPage of a page: 0, 46, 62, 78 (Table 1); 0, 15, 30, 45, 60, 75 (Table 2).
constexpr int ArgumentDebutDePage(int page) {
  constexpr int table1[] = {0, 46, 62, 78};
  return PageTable1(page) ? table1[page - 1] : 15 * (page - 5);
}

// The screen's first row: 0 stays 0; any other offset shows rows 31 to 60.
constexpr int DecalageNormalise(int decalageVertical) { return decalageVertical == 0 ? 0 : 30; }

// Column argument of column i (1 to 16), degrees: the polar angle P of Table 1 from the page's
// first argument (page 1: 0, 5 … 20, 24, 27, 30, 32 … 44, 45; page 4: 78 … 87, 87.5 … 90).
constexpr double AnglePolaire(int argumentDebut, int i) {
  if (argumentDebut == 0) {
    if (i <= 5) return 5.0 * (i - 1);
    if (i == 6) return 24;
    if (i == 7) return 27;
    if (i <= 15) return 30 + 2.0 * (i - 8);
    return 45;
  }
  if (argumentDebut == 78 && i > 10) return 87 + (i - 10) / 2.0;
  return argumentDebut + i - 1;
}
// The a of Table 2's column i (1 to 15).
constexpr int AngleTable2(int argumentDebut, int i) { return argumentDebut + i - 1; }

// Row arguments of row j (1 to 60), degrees: the latitude L of Table 1 (0 to 46, 48 to 60 by 2,
// 63, 66, 70, 75, 80, 89) and the b of Table 2 (0, 5, 10 to 28 by 2, 30 to 55, 56 to 78 by 2,
// 80 to 89).
constexpr int LatitudeTable1(int j) {
  constexpr int fin[] = {63, 66, 70, 75, 80, 89};
  return j <= 47 ? j - 1 : (j <= 54 ? 2 * j - 48 : fin[j - 55]);
}
constexpr int AngleLigneTable2(int j) {
  if (j == 1) return 0;
  if (j == 2) return 5;
  if (j <= 12) return 10 + 2 * (j - 3);
  if (j <= 38) return 30 + (j - 13);
  if (j <= 50) return 56 + 2 * (j - 39);
  return j + 29;
}

// Table 1 cells: labels L (j) and 90 - L (1054 + j); column i heading (62 i), value of row j
// (62 i + j), footing 180 - P (62 i + 61).
constexpr int CelluleLatitudeTable1(int j) { return j; }
constexpr int CelluleComplementTable1(int j) { return 1054 + j; }
constexpr int CelluleEnTeteTable1(int i) { return 62 * i; }
constexpr int CelluleValeurTable1(int i, int j) { return 62 * i + j; }
constexpr int CellulePiedTable1(int i) { return 62 * i + 61; }

// Table 2 cells: labels b (j), 90 - b (1008 + j), 90 + b (1071 + j); column i heading (63 i),
// value of row j (63 i + j), footing 90 - a (63 i + 62).
constexpr int CelluleAngleTable2(int j) { return j; }
constexpr int CelluleComplementTable2(int j) { return 1008 + j; }
constexpr int CelluleSupplementTable2(int j) { return 1071 + j; }
constexpr int CelluleEnTeteTable2(int i) { return 63 * i; }
constexpr int CelluleValeurTable2(int i, int j) { return 63 * i + j; }
constexpr int CellulePiedTable2(int i) { return 63 * i + 62; }

// Cells emptied before a page is computed.
inline constexpr int PremiereCelluleEffacee = 1;
inline constexpr int DerniereCelluleEffacee = 4000;

}  // namespace bataille
