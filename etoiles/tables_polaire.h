// Pole-star tables of a year: Tables A, B and C, with which the latitude is the true altitude of
// the pole star plus A + B + C, and the table of its true azimuth, all entered with T, the local
// hour angle of the first point of Aries. Classical series of the pole star, with p0 the mean
// polar distance and alpha0 the mean right ascension of the year (radians), t = T - alpha0:
//   A = -p0 cos t
//   B = -(p - p0) cos t + p0 sin t (alpha0 - alpha)    p, alpha: apparent place of the date
//   C = (p0^2 / 2) sin^2 t tan h                       h: true altitude
//   Z = -p0 sin t / cos phi                            phi: north latitude; Z east of north +
// Cell numbers: cellules_polaire.h.
#pragma once

#include <cstdint>
#include <string>

#include "astronomie/definitions.h"

// The pole star is this record of the star file.
inline constexpr int16_t NumeroEtoilePolaire = 11;

// Texts of the cells, from a whole number of tenths (n):
//   Table A (tenths of a minute): sign "+" (n >= 0) or " -", then two digits, a comma and the
//           tenths, two blanks standing for a missing tens digit: 5 "+  0,5", -57 " -  5,7",
//           412 "+41,2", 0 "+  0,0".
//   Tables B and C (tenths of a minute): sign, then units, comma, tenths: 3 "+0,3", -4 " -0,4".
//   Azimuth (tenths of a degree, 0 to 3600): three digits, a comma and the tenths, two blanks
//           for each missing digit: 12 "    1,2", 3588 "358,8", 3600 "360,0".
std::string TexteTableAPolaire(int64_t n);
std::string TexteTableBPolaire(int64_t n);
std::string TexteTableCPolaire(int64_t n);
std::string TexteAzimutPolaire(int64_t n);

// Whether the installed star file holds the pole star: at least 11 records, record 11 within 2
// degrees of the north pole (its mean place). Reads the file, not the block.
bool EtoilePolaireDisponible();

// What the window shows when it does not (OK, exclamation, Help at this context), and closes.
inline constexpr const char* MessageEtoilePolaireAbsente =
    "     Le fichier des étoiles ne contient pas l'Étoile Polaire.";
inline constexpr int16_t ContexteAideEtoilePolaireAbsente = 20;

// The four tables of the year Annee into their cells, cells 1 to 2000 emptied first (cell 0 is
// Table A's). The means are taken over 13 dates at Heure:Minute:Seconde UT (the window sets 0 h):
// the 1st of each month and 31 December; only the last of them recomputes Delta T, the others
// use the DeltaT in force on entry. Table B recomputes Delta T for each of its 13 dates. T, the
// corrections and the azimuth before rounding are held in single precision, as the printed
// last digits rely on; cells are rounded to tenths, halves to even.
// Returns false, touching nothing, when the pole star is not in the star file
// (EtoilePolaireDisponible).
// Reads:  Annee, Heure, Minute, Seconde, DeltaT, HauteurObservateur; the star file.
// Writes: the cells (cellules_polaire.h), DistancePolaireMoyenne, AscensionDroiteMoyenne
//         (radians); leaves Mois 12, Jour 31, JourJulien, DeltaT, SiecleJulien and the Sun's and
//         pole star's results of 31 December, NumeroEtoile 11, LatitudeObservateur and
//         LongitudeObservateur 0.
bool CalculeTablesPolaire(Définitions& d);
