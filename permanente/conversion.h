// Arc-to-time and time-to-arc conversion tables (15° of arc for one hour of time): every text of
// their four pages, computed once when the document opens and only read by the page drawings.
// All values are whole numbers, so the tables are exact. Pure C++: no Qt.
#pragma once

#include "astronomie/definitions.h"

// Cell numbers of the four blocks, shared by the computation and the page drawings.
// Hours of time to arc, h = 0 to 24: k = 0 the hours, 1 the degrees of arc (cells 0 to 49).
inline constexpr int CelluleConversionHeure(int h, int k) { return 2 * h + k; }
// Minutes (or seconds) of time to arc, m = 0 to 60: k = 0 the minutes, 1 the whole degrees (or
// minutes) of arc, 2 the minutes (or seconds) of arc (cells 100 to 282).
inline constexpr int CelluleConversionMinuteTemps(int m, int k) { return 3 * m + 100 + k; }
// Degrees of arc to time, d = 0 to 360: k = 0 the degrees, 1 the hours, 2 the minutes of time
// (cells 1000 to 2082).
inline constexpr int CelluleConversionDegre(int d, int k) { return 3 * d + 1000 + k; }
// Minutes of arc to time, m = 0 to 60: k = 0 the minutes of arc, 1 the minutes of time, 2 + q
// the seconds of time of m + q/4 minutes of arc, q = 0 to 3 (cells 3000 to 3365).
inline constexpr int CelluleConversionMinuteArc(int m, int k) { return 6 * m + 3000 + k; }

// Texts of the four blocks into the cells above. A pad of two blanks stands for each missing
// leading digit where a column lines up under wider numbers; "0" makes the two-digit fields
// (00, 04). Zero hours give the degrees "    0".
// Reads:  nothing.
// Writes: the cells 0 to 49, 100 to 282, 1000 to 2082 and 3000 to 3365; Heure, Minute and
//         Seconde, its loop counters (Heure 25, Minute 61, Seconde 4 at the end).
void CalculeConversion(Définitions& d);

// The four pages: 1 time into arc, 2 longitude 0° to 180°, 3 longitude 180° to 360°, 4 minutes
// of longitude into time. The page buttons turn them in a cycle.
inline constexpr int NombrePagesConversion = 4;
inline constexpr int PageConversionSuivante(int page) { return page >= 4 ? 1 : page + 1; }
inline constexpr int PageConversionPrecedente(int page) { return page <= 1 ? 4 : page - 1; }
// The first degree of pages 2 and 3 (0 and 180), on screen and on paper alike.
inline constexpr int16_t DegreDebutPageConversion(int page) { return page == 3 ? 180 : 0; }

// Heading of the column of 36 degrees that begins at `debut`: "    0° à 36°", "  36° à 72°",
// "144° à 180°" (two blanks for each missing digit of three).
std::string EnTeteColonneDegres(int debut);
