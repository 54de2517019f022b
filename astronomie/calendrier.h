// Calendar dates, Julian day, the system clock and the time argument of the series.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "astronomie/definitions.h"

// Julian day (UT) of a calendar date and time: Julian calendar before 15 October 1582,
// Gregorian from then on. An hour of 24 reaches the next day; impossible dates go through.
// Reads:  Annee, Mois, Jour, Heure, Minute, Seconde.
// Writes: JourJulien; overwrites TravailDouble1, TravailEntier1, TravailEntier2, TravailSimple1.
void CalculeJourJulien(Définitions& d);

// Calendar date and time of a Julian day, seconds rounded (halves to even) and never 60.
// A day outside -2 000 000 to 6 000 000 (about the years -10 000 to 11 700), an infinity or a
// NaN is taken at the nearest end of that range (a NaN at its start): never undefined.
// Reads:  JourJulien (left unchanged).
// Writes: Annee, Mois, Jour, Heure (whole), Minute, Seconde;
//         overwrites TravailDouble1 to 3, TravailSimple1 to 6.
void CalculeDateCalendrier(Définitions& d);

// Current date and time in UTC from the program clock, milliseconds dropped.
// Writes: Annee, Mois, Jour, Heure (whole), Minute, Seconde.
void LitHeureSysteme(Définitions& d);

// Time argument of the series: Julian centuries from JD 2415020, shifted by Delta T.
// Reads:  JourJulien, DeltaT (minutes).   Writes: SiecleJulien.
void CalculeSiecleJulien(Définitions& d);

// Date and time texts of JourJulien in French: DateTexte "Lundi 5 janvier 2009", "Jeudi 1er
// janvier 2009" (the date standing alone, in a title, a field or a list: DateDansUnePhrase gives
// it to a sentence), JourTexte "Lundi    5", "Jeudi    1er" (the day name on 8 characters, a
// blank, the day of the month), HeureTexte "09 h 05 min 07 s U.T.C.". The date fields are left
// as they were. Any double is taken, as by CalculeDateCalendrier.
// Reads:  JourJulien.   Writes: DateTexte, JourTexte, HeureTexte; overwrites scratch variables.
void FormateDateHeure(Définitions& d);

// A day as JourTexte names it, its two parts apart: the name of the week day and the day of the
// month, for a page that sets them in columns of their own.
struct JourNomme {
  const char* nom;  // "Jeudi"
  int jour;         // 1 to 31
};

// The day of a calendar date (the calendar of CalculeJourJulien: Julian before 15 October 1582)
// as FormateDateHeure names it at 0 h that day. Reads nothing of the block.
JourNomme JourDeLaDate(int annee, int mois, int jour);

// The day of the month as the dates write it: "1er" for the first, "14".
std::string TexteJourDuMois(int jour);

// The one way the program writes a time, on its pages, sheets and windows: each number on two
// digits and followed by its unit, "21 h 56 min 55 s", "09 h 05 min 07 s". A part given as
// nullopt is left out: the whole hour "09 h", minutes and seconds "05 min 07 s", hours and
// minutes "14 h 07 min".
std::string TexteHeureMinuteSeconde(std::optional<int64_t> heures, std::optional<int64_t> minutes,
                                    std::optional<int64_t> secondes);

// A DateTexte as a sentence writes it, the day name in lower case: "date du " +
// DateDansUnePhrase("Jeudi 1er janvier 2009") reads "date du jeudi 1er janvier 2009". Any other
// text is returned as it is.
std::string DateDansUnePhrase(const std::string& date);

// Day and month names, for the other texts of the program.
const char* NomJourSemaine(int w);  // 0 = Dimanche
const char* NomMois(int m);         // 1 = janvier
