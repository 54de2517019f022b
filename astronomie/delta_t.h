// Delta T = TT - UT, and the start-up check of the leap-second file.
#pragma once

#include <vector>

#include "astronomie/corrections_tt.h"
#include "astronomie/definitions.h"

// Delta T for the instant of the block, in minutes, from the source of its date:
//   before the decimal year 1710 (T < -1.9): the parabola 0.41 + 1.2053 T + 0.4992 T^2 (minutes);
//   1710 to 1977 (-1.9 <= T < 0.77): the built-in table of observed values, interpolated;
//   from 1977 (T >= 0.77): the last observation of the leap-second file dated at or before the
//     instant, TAI - UTC + 32.184 s. Before the first record of the file the observations
//     installed with the program (CorrectionsTTInstallees, from 1972) dated before it serve.
//     Only the good records are used: a damaged record and those after it are left out, and
//     past the last good record the installed observations dated after it take over
//     (LectureCorrectionsTT::employees). An instant before every observation takes the first.
//     With no usable observation (file missing, unreadable, empty or damaged from its first
//     record) the installed observations stand in for it. The file is read once and again
//     only when it changes (LectureCorrectionsTTCourante).
// T = (JourJulien - 2415020) / 36525, Julian centuries of UT from 1900 January 0.5.
// Reads:  JourJulien; the leap-second file (from 1977).
// Writes: DeltaT (minutes), SiecleJulien (T, without Delta T), AnneeDecimale (from 1710);
//         from 1710 to 1977 also AnneesDeltaT, ValeursDeltaT (reloaded), ValeurInterpolee
//         (seconds), TravailEntier1.
void CalculeDeltaT(Définitions& d);

// Five-point interpolation (Meeus) of the Delta T table at the decimal year x, in single
// precision, for 1710 <= x < 1977. The interval [AnneesDeltaT(i - 1), AnneesDeltaT(i)] holds x
// and the five values are rows i - 3 to i + 1; at x = 1710.0 the interval above is taken
// (x at its lower end: the value of the 1710 row), as the one below has too few rows under it.
// Reads:  AnneeDecimale, AnneesDeltaT, ValeursDeltaT.
// Writes: ValeurInterpolee (seconds); TravailEntier1 (the row i).
void InterpoleTableDeltaT(Définitions& d);

// Whether the leap-second file covers the current half-year: its last observation must be dated
// on or after 1 January (from January to June) or 1 July (from July to December) of the current
// year, UTC. Dates are compared as days. A missing or empty file is not up to date.
// Reads:  the program clock, the last record of the leap-second file.
// Writes: CorrectionsTTAJour; AnneeDecimale (the decimal year of that 1 January or 1 July,
//         rounded down to a whole or half year); Annee, Mois, Jour, Heure, Minute, Seconde
//         (left at that 1 January or 1 July, 0 h), JourJulien, SiecleJulien (that instant) and
//         the scratch variables of the calendar procedures.
void VerifieCorrectionsTT(Définitions& d);
// The same against the good records of a reading already made (LectureCorrectionsTT::
// observations), for a caller that reads the file once for all it says.
void VerifieCorrectionsTT(Définitions& d, const std::vector<EnregistrementCorrectionTT>& observations);
