// The yearly star table: every record of the star file turned into the 23 text cells of its
// star (cellules_catalogue.h): number, right ascension, Bayer letter, constellation, name,
// magnitude, and the sidereal hour angle and declination on seven dates of the year. The star
// catalogue's pages and lists draw from these cells only; the star-sight exercise reads the
// identification cells, which the reduced fill rebuilds on their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "astronomie/definitions.h"
#include "commun/textes_nombres.h"

// ---------------------------------------------------------------------------------------------
// Texts of the cells.

// Star number: two blanks for each missing digit of three ("    7", "  42", "123").
std::string TexteNumeroEtoile(int n);

// Right ascension (degrees): hours H = integer part of RA / 15 taken in single precision,
// minutes = its fraction x 60 rounded (halves to even), carried into H, 24 h being 0 h
// ("  5 07", "23 14"; 5 h 59,7 min is "  6 00").
std::string TexteAscensionDroiteEtoile(double ascensionDroite);

// Magnitude: tenths of its absolute value rounded (halves to even), one digit, a comma, the
// tenths; "+" before a positive, " -" before a negative, two blanks when it rounds to 0
// ("+1,2" for 1.25, " -1,5" for -1.46, "  0,0" for 0.03).
std::string TexteMagnitude(float magnitude);

// Every value of a date reads as a valid angle: its whole degrees and its tenths of a minute
// (0,0 to 59,9), rounded halves to even and carried by the number texts' one rule
// (DecoupeAngle: 313° 59,97' is 314° 00,0'; a sidereal hour angle of 360° is 0°).

// Sidereal hour angle 360 - RA of a date, and the absolute value of a declination.
DegresDixiemes AngleHoraireSideral(double ascensionDroite);
DegresDixiemes DeclinaisonAbsolue(double declinaison);

// The degree cell of the sidereal hour angle (date 1): two blanks for each missing digit of
// three ("    5", "  45", "313").
std::string TexteDegresAngleHoraire(int64_t degres);

// The degree cell of the declination (date 1): "N" when it prints above 0, else "S" (a value that
// prints as 0° 00,0' is north); two blanks; two more below 10 degrees; the whole degrees of its
// absolute value ("N  45", "S    5").
std::string TexteDegresDeclinaison(double declinaison);

// The minutes cell of a date, for the degree printed on 1 January: the minutes "45,3", "00,5"
// when the date's value lies in that degree; otherwise the date's own degree, a blank and its
// minutes ("314 00,8", "0 12,4"), so that a star whose degree changes in the year reads right
// on every date.
std::string TexteMinutesCatalogue(DegresDixiemes valeur, int64_t degresPremierJanvier);
// The declination's minutes cell: "+" when that date's declination is 0 or more (or prints as
// 0), "-" when negative, then TexteMinutesCatalogue of its absolute value ("+45,3", "-30,0",
// "+10 00,3").
std::string TexteMinutesDeclinaison(double declinaison, int64_t degresPremierJanvier);

// Cell 1: "ÉTOILES " and the year ("ÉTOILES 2026").
std::string TitreCatalogueEtoiles(int annee);

// ---------------------------------------------------------------------------------------------
// The star file the catalogue can take.

enum class EtatFichierEtoiles { Correct, AbsentOuVide, TropDEtoiles };

// Reads the installed star file's length: no whole record (or no file) is AbsentOuVide, more
// than the 282 stars the cells hold is TropDEtoiles.
EtatFichierEtoiles VerifieFichierEtoiles();

// The French message that the catalogue window shows before it closes ("" when Correct).
std::string MessageFichierEtoiles(EtatFichierEtoiles etat);

// ---------------------------------------------------------------------------------------------
// The fills.

// The whole table of the year Annee: every cell 0 to 6510 emptied, the title written, then the
// identification pass (cells +0, +2 to +6 of every star), then for each of the seven dates at
// 12 h UT one Julian day, Delta T, Sun, and for every star its apparent place, writing +1, +7,
// +8, +15, +16 on date 1 and +(7 + k), +(15 + k) on date k. progression(Mois) is called after
// each date (1, 3, 5, 7, 9, 11, 12: the bar is Mois / 12). Stars past the 282 the cells hold are
// left out. Returns false when a record could not be read (its cells stay empty).
// Reads:  Annee, NombreEtoiles, HauteurObservateur, the star file.
// Writes: the cells; Mois 12, Jour 31, Heure 12, Minute 0, Seconde 0, JourJulien, DeltaT,
//         SiecleJulien of 31 December 12 h UT, the Sun's and the last star's results,
//         NumeroEtoile, TravailTexte1.
bool CalculeCatalogueEtoiles(Définitions& d, const std::function<void(int)>& progression = {});

// The reduced fill, for the star-sight exercise: for every star only +0 (number), +2 (the code
// as stored, blanks removed at both ends: "Alp1", "Bet"), +4 and +5; no other cell changes.
// progression(n) is called after star n (the bar is NumeroEtoile / NombreEtoiles). Returns false
// when a record could not be read (its cells are left as they were).
// Reads:  NombreEtoiles, the star file.   Writes: the cells above, NumeroEtoile, star variables.
bool CalculeListesEtoiles(Définitions& d, const std::function<void(int)>& progression = {});
