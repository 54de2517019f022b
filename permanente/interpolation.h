// General interpolation tables: for each second of a minute of time, the increase of the
// Greenwich hour angle of the Sun and planets, of the first point of Aries and of the Moon since
// the whole hour, and the mean correction for an hourly variation v (or d) over that minute.
// One page is computed for the minute in Minute, each time a page is shown or printed.
// Pure C++: no Qt.
#pragma once

#include <string>

#include "astronomie/definitions.h"

// Columns of a row.
enum ColonneInterpolation : int {
  LibelleSeconde = 0,   // the row number r: "00" … "09", "10" … "120"
  IncrementSoleil = 1,  // Sun and planets, degrees and minutes: «  0   00,2», «14   47,5»
  IncrementPointVernal = 2,
  IncrementLune = 3,
  VariationHoraire = 4,  // v (or d), 0,0' to 18,0' by 0,3': «  0,3», «18,0»; rows 0 to 60 only
  CorrectionMoyenne = 5, // the correction for v: «  0,0», «18,2»
};

// Rows r = 0 to 120 of a page: row r is m minutes r seconds (rows 60 to 120 belong to minute
// m + 1). The corrections of rows 61 to 120 are those of minute m + 1 for the v of row r - 60.
inline constexpr int DerniereLigneInterpolation = 120;
// Cell of row r, column k (cells 0 to 725).
inline constexpr int CelluleInterpolation(int r, int k) { return 6 * r + k; }

// Rates of the hour angles in arc-minutes per minute of time, in double precision as written.
inline constexpr double TauxSoleil = 900.0 / 60.0;            // 15° an hour
inline constexpr double TauxPointVernal = (900.0 + 2.5) / 60.0;  // 15° 02,5' an hour
inline constexpr double TauxLune = 859.0 / 60.0;              // 14° 19' an hour

// The page of minute Minute into the cells. Each increment is formed in double precision, held
// in single precision, then turned into tenths of arc-minute (halves to even); each correction
// is (m + 0,5) / 60 × v (m + 1,5 for the following minute) in that order, in tenths, halves to
// even. Cells 2000 to 4000 are emptied first. The v cells of rows 61 to 120 are not written.
// Reads:  Minute (0 to 59).
// Writes: the cells 0 to 725 (but the v cells of rows 61 to 120), 2000 to 4000; Seconde, its
//         row counter (121 at the end). Minute is left as it was.
void CalculeInterpolation(Définitions& d);

// Increment text of n tenths of arc-minute: degrees, three blanks, minutes «00,2»; two blanks
// in front below 10 degrees.
std::string TexteIncrementInterpolation(int64_t dixiemes);

// Minute of the page after a page button: pas = +1 or -1 (59 goes to 0, 0 to 59) and +10 or -10
// (a result past 59 is m - 50, one below 0 is m + 50): the minutes turn round the hour.
inline constexpr int MinutePageInterpolation(int minute, int pas) {
  return ((minute + pas) % 60 + 60) % 60;
}

// The printed document: 30 pages of two minutes each; page p (from 1) holds minutes
// 2 (p - 1) and 2 (p - 1) + 1.
inline constexpr int NombrePagesInterpolation = 30;
inline constexpr int MinutePageImpressionInterpolation(int page) { return 2 * (page - 1); }

// Title of a block: the minute, a blank in front below 10, then " m": « 5 m», «12 m».
std::string TitreMinuteInterpolation(int minute);

// Cell shown on screen in block b (0 left, 1 right) at the height of row r = 0 to 30: the left
// block shows rows 0 to 30 of minute m, the right block rows 30 to 60.
inline constexpr int CelluleEcranInterpolation(int bloc, int r, int k) {
  return CelluleInterpolation(r + 30 * bloc, k);
}

// Text printed in block b (0: minute m, 1: minute m + 1) at row r = 0 to 60, column k. The right
// block takes its increments and corrections from rows r + 60, its label and v from row r, and
// prints «  0,0» as the correction of its row 0 (v = 0 in minute m + 1).
const std::string& TexteImpressionInterpolation(const Définitions& d, int bloc, int r, int k);
