// Cells, grids and pages of the altitude-correction tables: where each text of the document
// lies in CellulesTexte, shared by the computation and the page drawings.
// Pure C++: no Qt.
#pragma once

namespace corrections_hauteurs {

// Grids. Height of eye i = 0 to 47: 0 to 11.5 m by 0.5 m, then 0 to 46 m by 2 m (0 m twice).
inline constexpr int NombreHauteursOeil = 48;
// Observed altitude j = 0 to 41: 7°00' to 10°40' by 20', 11°00' to 13°30' by 30', 14° to 19°,
// 20° to 38° by 2°, 40° to 55° by 5°, 60° to 90° by 10°.
inline constexpr int NombreHauteursObservees = 42;
// Planets: horizontal parallax n = 1 to 10 tenths of a minute; altitude index k = 1 to 4 for
// 0°, 30°, 60°, 90°.
inline constexpr int NombreParallaxesPlanetes = 10;
inline constexpr int NombreHauteursPlanetes = 4;
// Moon: horizontal parallax p = 1 to 15 (54.0' to 61.0' by 0.5'); altitudes h = 5 to 90°.
inline constexpr int NombreParallaxesLune = 15;
inline constexpr int HauteurLuneMin = 5;
inline constexpr int HauteurLuneMax = 90;

// The computation empties cells 0 to 5500; the Moon's cells above are rewritten in full.
inline constexpr int DerniereCelluleEffacee = 5500;

// Labels of the two grids.
constexpr int CelluleHauteurOeil(int i) { return i; }            // 0 to 47
constexpr int CelluleHauteurObservee(int j) { return 48 + j; }   // 48 to 89
// Table 1, stars and planets, first correction (- refraction - dip): 200 to 2215.
constexpr int CelluleEtoilesPlanetes(int i, int j) { return 200 + 42 * i + j; }
// Table 2, Sun lower limb, first correction: 2300 to 4315.
constexpr int CelluleSoleil(int i, int j) { return 2300 + 42 * i + j; }
// Sun, second correction by month m = 1 to 12: name, lower limb, upper limb.
constexpr int CelluleNomMois(int m) { return 4950 + m; }
constexpr int CelluleSoleilBordInferieur(int m) { return 4962 + m; }
constexpr int CelluleSoleilBordSuperieur(int m) { return 4974 + m; }
// Planets' second correction: label of parallax n, value for n and altitude index k. The
// page draws n = 0 too (cells 5000 to 5004), which stay empty.
constexpr int CelluleParallaxePlanete(int n) { return 5000 + 5 * n; }
constexpr int CelluleCorrectionPlanete(int n, int k) { return 5000 + 5 * n + k; }
// Moon: parallax label p, altitude label h, lower-limb second correction, diameter.
constexpr int CelluleParallaxeLune(int p) { return 5100 + p; }
constexpr int CelluleHauteurLune(int h) { return 5036 + 16 * h; }
constexpr int CelluleCorrectionLune(int h, int p) { return 5036 + 16 * h + p; }
constexpr int CelluleDiametreLune(int p) { return 6492 + p; }

// Pages 1 to 8 (screen and paper): the Sun (1 to 4) or the stars and planets (5 to 8), the
// heights of eye 12 q + c in the columns c = 0 to 11, q = (page - 1) mod 4.
constexpr bool PagePremiereCorrectionSoleil(int page) { return page <= 4; }
constexpr int HauteurOeilDeColonne(int page, int c) { return 12 * ((page - 1) % 4) + c; }
constexpr int CelluleEnTetePremiereCorrection(int page, int c) {
  return CelluleHauteurOeil(HauteurOeilDeColonne(page, c));
}
constexpr int CellulePremiereCorrection(int page, int c, int j) {
  return PagePremiereCorrectionSoleil(page) ? CelluleSoleil(HauteurOeilDeColonne(page, c), j)
                                            : CelluleEtoilesPlanetes(HauteurOeilDeColonne(page, c), j);
}
// Row position of altitude j on pages 1 to 8: groups of six with an empty row between.
constexpr int RangPremiereCorrection(int j) { return j + j / 6; }

// Page 10, the Moon's first correction (minus the dip): block b = 0 to 3, column c = 0 to 11,
// height of eye 12 b + c; the value is table 1 at 90°, where the refraction is 0.
constexpr int CelluleEnTeteDepression(int b, int c) { return CelluleHauteurOeil(12 * b + c); }
constexpr int CelluleDepression(int b, int c) { return CelluleEtoilesPlanetes(12 * b + c, 41); }

// Moon's second correction: altitude of row r (from 1) of screen page 11 to 14 (26 rows) and of
// printed page 11 or 12 (46 rows); consecutive pages share six altitudes.
constexpr int HauteurLuneEcran(int page, int r) { return r + 4 + 20 * (page - 11); }
constexpr int HauteurLuneImprimee(int page, int r) { return r + 4 + 40 * (page - 11); }
inline constexpr int LignesLuneEcran = 26;
inline constexpr int LignesLuneImprimee = 46;
// Row position of row r: the first six rows, then groups of five after an empty row
// (r + (r - 2) div 5, the division truncating towards zero).
constexpr int RangCorrectionLune(int r) { return r + (r - 2) / 5; }

}  // namespace corrections_hauteurs
