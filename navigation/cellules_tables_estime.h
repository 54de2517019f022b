// Cells and pages of the dead-reckoning (traverse) tables: a page holds the first course R (a
// multiple of 3, 0 to 87) and R + 1, R + 2, for 102 distances (1 to 100, 150, 200). Shared by
// the computation and the page drawings.
// Pure C++: no Qt.
#pragma once

namespace tables_estime {

inline constexpr int NombreRoutesParPage = 3;
inline constexpr int NombreLignes = 102;        // rows n = 1 to 102
inline constexpr int NombreBlocs = 3;           // blocks k = 0 to 2 of a page
inline constexpr int LignesParBloc = 34;        // rows r = 0 to 33 of a block
inline constexpr int NombrePages = 30;          // first courses 0, 3 … 87

// Cells: the distance label of row n (n), the N.S. and E.W. values of course R + c (c = 0 to 2).
constexpr int CelluleDistance(int n) { return n; }
constexpr int CelluleNordSud(int c, int n) { return 104 + 208 * c + n; }
constexpr int CelluleEstOuest(int c, int n) { return 208 + 208 * c + n; }
// Value column m = 0 to 5 of a block, in the order N.S. and E.W. of R, of R + 1, of R + 2.
constexpr int CelluleColonne(int m, int n) {
  return m % 2 == 0 ? CelluleNordSud(m / 2, n) : CelluleEstOuest(m / 2, n);
}
// Row r of block k: distances 1 to 34, 35 to 68, then 69 to 100, 150 and 200.
constexpr int LigneDeBloc(int k, int r) { return LignesParBloc * k + r + 1; }

// Cells emptied before a page is computed.
inline constexpr int PremiereCelluleEffacee = 1;
inline constexpr int DerniereCelluleEffacee = 800;

// The first course after a step of ±3 or ±12, modulo 90 (87 + 3 gives 0, 3 - 12 gives 81).
constexpr int RouteDecalee(int route, int pas) { return ((route + pas) % 90 + 90) % 90; }

}  // namespace tables_estime
