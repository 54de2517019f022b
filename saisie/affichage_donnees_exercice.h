// The value displays of the exercise entry windows: the texts of their value labels, built from
// the exercise's data. They only format: none changes exercise data or reads the record file.
//
// The labels use a proportional font in which a digit is about as wide as two blanks, so each
// missing leading digit is replaced by two blanks, which keeps the degree signs and commas of
// successive values under one another. Halves round to the even neighbour. Pure C++ (no Qt);
// texts in UTF-8.
#pragma once

#include <cstdint>
#include <string>

#include "astronomie/definitions.h"

// Estimated latitude (degrees, north +): «    47° 30' N», «      5°   6' S». Minutes rounded
// and carried into the degrees (45° 59,7' is «    46°   0' N»).
std::string AfficheLatitude(float latitude);

// Estimated longitude (degrees, west +): «  123° 30' W», «      4° 15' E»; 0 is «      0°   0' W».
std::string AfficheLongitude(float longitude);

// Collimation (arc-minutes), rounded: «+5'», «  0'», « -3'»; a value that rounds to 0 has no
// sign: «  0'».
std::string AfficheCollimation(float collimation);

// Height of eye (metres), to the tenth: «  2,5 mètres», «  0,0 mètres», «11,5 mètres».
std::string AfficheOeil(float hauteurOeil);

// Limb: "Bord inférieur" for 0, "Bord supérieur" for any other value.
std::string AfficheBord(int16_t bordObserve);

// Time of the sight, written as every time of the program (TexteHeureMinuteSeconde), two forms.
enum class FormeHeure {
  Horloge,     // HeureTexte of FormateDateHeure, «08 h 05 min 09 s U.T.C.» (Sun, star and Moon)
  HeureSeule,  // «08 h 05 min 09 s» (planet and pole-star windows)
};
// Reads:  DateHeureExercice.
// Writes: JourJulien := DateHeureExercice; the clock form the texts of FormateDateHeure
//         (DateTexte among them), the other the calendar fields of CalculeDateCalendrier
//         (seconds rounded).
std::string AfficheHeure(Définitions& d, FormeHeure forme);

// Date of the sight, as every entry window shows it: DateTexte of FormateDateHeure
// ("Lundi 5 janvier 2009"). The calendar dialog later takes DateTexte as left here.
// Reads: DateHeureExercice.   Writes: JourJulien := DateHeureExercice, the texts of FormateDateHeure.
std::string AfficheDate(Définitions& d);

// Instrumental altitude (degrees), minutes to the tenth: «  45° 12,0'», «    5°   5,7'»; a
// fraction that rounds to 600 tenths carries into the degrees (12° 59,96' is «  13°   0,0'»).
// Below 0 (and a value that is not a number) the text is "Astre sous l'horizon".
std::string AfficheAngle(float hauteur);

// The star of the star exercise, from the star table (cells 23 n + 2, + 4, + 5: code,
// French constellation, name): the Greek letter in full and the code's index, the Latin
// genitive of the constellation, then a non-breaking blank, "; " and the name when it has one:
// "Alpha Canis Majoris ; Sirius". A star with no code and no constellation in the table (no
// star file) shows an empty text.
// Reads:  EtoileExercice, NombreEtoiles, the star table in CellulesTexte.
// Writes: NumeroEtoile := NumeroEtoileExercice (below 1 → 1, above NombreEtoiles →
//         NombreEtoiles; EtoileExercice is left alone); TravailTexte1.
std::string AfficheEtoile(Définitions& d);

// The parts of a star's line, from the star table (cells 23 n + 2, + 4, + 5), for the star
// dialog's lists and the star label. The designation: the Greek letter in full and the code's
// fourth character (the index), then the Latin genitive of the constellation ("Alpha Canis
// Majoris", "Alpha 2 Centauri"); an empty text when the star has neither code nor constellation.
// Writes: TravailTexte1.
std::string DesignationEtoile(Définitions& d, int n);
// The proper name without surrounding blanks, or an empty text.
std::string NomPropreEtoile(const Définitions& d, int n);
// The line: "name ; designation" (nomDAbord) or "designation ; name" (a non-breaking blank before
// the semicolon); the designation alone for a star without a name. Writes: TravailTexte1.
std::string LigneEtoile(Définitions& d, int n, bool nomDAbord);
