// Cells and rows of the table of cos(latitude) and 1/cos(latitude), latitudes 10° to 70°, shared
// by the computation and the page drawing.
// Pure C++: no Qt.
#pragma once

namespace facteur_cos_lat {

inline constexpr int LatitudeMin = 10;
inline constexpr int LatitudeMax = 70;

// Cells of latitude phi: its label "10°", cos phi "0,98", 1/cos phi "1,02".
constexpr int CelluleLatitude(int phi) { return phi; }
constexpr int CelluleCosinus(int phi) { return 100 + phi; }
constexpr int CelluleInverseCosinus(int phi) { return 200 + phi; }

// Each table is printed in two halves of 31 rows k = 0 to 30: phi = 10 + k, then 40 + k (40°
// in both).
inline constexpr int LignesParMoitie = 31;
constexpr int LatitudeDeLigne(int moitie, int k) { return LatitudeMin + 30 * moitie + k; }
// Row position of row k: groups of five with an empty row between.
constexpr int RangLigne(int k) { return k + 1 + k / 5; }

// Cells emptied before the table is computed.
inline constexpr int PremiereCelluleEffacee = 1;
inline constexpr int DerniereCelluleEffacee = 1000;

}  // namespace facteur_cos_lat
