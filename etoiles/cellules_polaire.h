// Cell numbers of the pole-star tables in CellulesTexte: one numbering, shared by the
// computation that writes the cells and by the pages that draw them.
//   Table A   cells    0 to  740: T = k / 2 degrees, k = 0 to 740 (0 and 720 both T = 0).
//   Table B   cells 1009 to 1125: date m = 1 to 13, T = 45 i degrees, i = 0 to 8.
//   Table C   cells 2010 to 2098: altitude h = 10 j degrees, j = 1 to 8; T = 10 i degrees,
//                                 i = 0, 3, ..., 18 (C has a period of 180 degrees in T).
//   Azimuth   cells 3000 to 3170: T = 20 i degrees, i = 0 to 18; latitude 10 j degrees N,
//                                 j = 0 to 8.
// Cells 741 to 1008 and 1126 to 2000 belong to the document and stay empty.
#pragma once

namespace polaire {

// Table A: k = 0 to 740, T = k / 2 degrees.
inline constexpr int PremierIndiceA = 0;
inline constexpr int DernierIndiceA = 740;
inline constexpr int CelluleTableA(int k) { return k; }

// Table B: m = 1 to 12 the 1st of month m, m = 13 the 31st of December; i = 0 to 8.
inline constexpr int NombreDatesB = 13;
inline constexpr int DernierIndiceB = 8;
inline constexpr int CelluleTableB(int m, int i) { return 1000 + 9 * m + i; }

// Table C: j = 1 to 8 (h = 10 j degrees), i = 0 to 18 by 3 (T = 10 i degrees).
inline constexpr int DernierIndiceHauteurC = 8;
inline constexpr int DernierIndiceC = 18;
inline constexpr int PasIndiceC = 3;
inline constexpr int CelluleTableC(int j, int i) { return 2000 + 10 * j + i; }

// Azimuth: i = 0 to 18 (T = 20 i degrees), j = 0 to 8 (latitude 10 j degrees north).
inline constexpr int DernierIndiceAzimut = 18;
inline constexpr int DernierIndiceLatitude = 8;
inline constexpr int CelluleAzimut(int i, int j) { return 3000 + 9 * i + j; }

// The range the computation empties before it writes (cell 0 is Table A's, written anyway).
inline constexpr int PremiereCelluleVidee = 1;
inline constexpr int DerniereCelluleVidee = 2000;

// Day and month of date m of Table B and of the means (m = 1 to 13).
inline constexpr int MoisDate(int m) { return m <= 12 ? m : 12; }
inline constexpr int JourDate(int m) { return m <= 12 ? 1 : 31; }

}  // namespace polaire
