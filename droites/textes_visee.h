// Texts of the sight cells: the data of a sight, its preliminary calculation and its reduction,
// written as the worksheets show them. Every sight sheet (Sun, star, planet, Moon, meridian,
// pole star, route) draws these texts; what differs from one body to another (leading blanks,
// the blanks before Z) is a parameter, never a copy. Their times are written the one way of the
// program (TexteHeureMinuteSeconde, astronomie/calendrier.h): the time of the sight
// "09 h 05 min 07 s", its whole hour "09 h", the minutes and seconds past it "05 min 07 s".
//
// Common rules:
// - the degrees of an angle are its floor; its tenths of a minute are 600 x the rest, rounded
//   with halves to even; tenths that round up to 600 carry into the degrees (the number texts'
//   Retenue: 49° 59,96' reads 50° 00,0', never 49° 60,0'), on every sight sheet;
// - a value that prints as zero has no minus sign (the number texts' SigneImprime);
// - a missing digit is made up by blanks so that the columns line up in the sheets' fonts;
// - a negative value (never shown: the exercise refuses such a sight) is the text of its
//   absolute value behind a "-".
// Pure C++: no Qt.
#pragma once

#include <cstdint>
#include <string>

// Degrees and tenths of a minute (0 to 599, carried) of an angle x >= 0.
struct DegresDixiemesVisee {
  int64_t degres = 0;
  int64_t dixiemes = 0;
};
// Worked in double, or in single precision for the single-precision values (the fraction and
// 600 times it held in single).
DegresDixiemesVisee DecoupeVisee(double x);
DegresDixiemesVisee DecoupeVisee(float x);

// --- Data of the sight ------------------------------------------------------------------------

enum class Coordonnee { Latitude, Longitude };

// Estimated latitude (north +) or longitude (west +) in degrees (cells 3 and 4): the leading
// blanks, the degrees in a three-digit slot (two blanks a missing digit), "°", a blank, the whole
// minutes (carried) with two blanks before one digit, "'", then " N"/" S" or " W"/" E"
// (zero takes N or W). The Sun's sheets lead with two blanks: "    47° 30' N", "  145° 30' W".
std::string TextePosition(float valeur, Coordonnee genre, int blancsTete = 2);

// Height of eye in metres (cell 5): "  0,5 mètres", "11,5 mètres".
std::string TexteHauteurOeil(float metres);

// Collimation in arc-minutes, the line of the data (cell 6): the whole minutes after " -", two
// blanks (a value that rounds to zero) or "+", behind `blancs` blanks: "      +3'",
// "       -12'", "        0'".
std::string TexteCollimation(float minutes, int blancs = 6);
// Collimation as a correction of the altitude (cell 20): "+" (rounding to zero too) or " -", the whole
// minutes: "      +3'", "       -12'", "      +0'".
std::string TexteLigneCollimation(float minutes, int blancs = 6);

// --- Preliminary calculation ------------------------------------------------------------------

// Minutes of an altitude layout from its tenths t: "30,7'", "  7,4'", "  0,5'".
std::string TexteMinutesHauteur(int64_t dixiemes);
// The same behind `blancs` blanks: a correction without its sign (the Moon's dip, the pole
// star's first correction: "    5,7'", "  12,3'"), v and its correction.
std::string TexteMinutesHauteur(int64_t dixiemes, int blancs);

// Tenths of a minute as all their digits but the last, a comma, the last and "'", behind
// `blancs` blanks: the Moon's second correction (" 62,3'"), diameter and horizontal parallax
// ("  31,3'", "  57,4'").
std::string TexteDixiemesDeMinute(int64_t dixiemes, int blancs);

// Altitude (cells 7, 21, 24, and L ± D in 107): the degrees, "° " (two blanks before one
// digit), the minutes of the altitude layout; behind `blancs` blanks (0 for the Sun).
// "35°   7,4'", "  5°   0,0'".
std::string TexteHauteurVisee(float degres, int blancs = 0);

// Hour angle (cells 103, 105, 106, and P in 108): the degrees in a three-digit slot, "° ", the
// tenths on three digits with leading zeros: "  45° 30,7'", "    5° 00,7'", "123° 00,0'".
std::string TexteAngleHoraireVisee(double degres);

// Increment of the hour angle (cell 104): two blanks and the altitude layout:
// "    7° 30,0'", "  14° 59,8'".
std::string TexteIncrementVisee(float degres);

// Declination (cells 15, 19), of its absolute value: two-digit degrees, "° ", three-digit
// tenths, then " N" (a value that prints as zero too) or " S": "12° 20,7' S", "00° 00,0' N".
std::string TexteDeclinaisonVisee(double degres);

// Hourly change d of the declination or its correction, in tenths (cells 16, 18): seven blanks
// (`blancs`), "+" when the declination grows in absolute value (or keeps it) and for a change
// that rounds to zero, " -" otherwise, the tenths on two digits: "       +0,9'",
// "        -1,2'", "       +13,1'", "       +0,0'".
std::string TexteVariationHoraire(int64_t dixiemes, bool croissante, int blancs = 7);

// First correction c1 in degrees (cell 22): the sign text (`plus` for a value that rounds to
// zero), then the minutes of the altitude layout for the tenths of |c1|: "+14,1'", "+  5,3'",
// "-   0,4'", "+  0,0'".
std::string TextePremiereCorrection(double degres, const char* plus = "+",
                                    const char* moins = "- ");

// The Sun's second correction from its tenths of a minute (cell 23): below 10' the sign ("+"
// for zero), `blancs` blanks (one more after "-") and the tenths with a comma; from 10' on the
// sign and the digits alone. The sight sheet's "+ 0,3'", "-  0,2'" (one blank), the meridian's
// "+  0,3'", "-   0,2'" (two); both "-32,3'".
std::string TexteSecondeCorrection(int64_t dixiemes, int blancs);

// A correction that the sheet always takes off, its "-" printed before the line (the star's and
// the planet's first correction): the tenths of the value taken off, behind `blancs` blanks,
// without a sign: -53 "  5,3'" behind the blanks. A value that is not negative (never: refraction
// and dip lower an altitude) keeps its "-" so that the line still adds up.
std::string TexteCorrectionRetranchee(int64_t dixiemes, int blancs);

// --- Reduction by the tables ------------------------------------------------------------------

// A table value in units of 10^-4 (cells 200 to 206): TexteQuatreDecimales of the number texts.

// Computed altitude he to the whole minute (cell 207): the degrees, "° " (two blanks before one
// digit), the minutes (carried; two blanks before one digit), "'": "35°   7'", "  5° 30'".
std::string TexteHauteurCalculee(float degres, int blancs = 0);

// Intercept from its tenths of a minute (cell 208): the minutes of the altitude layout:
// "12,3'", "  5,6'".
std::string TexteIntercept(int64_t dixiemes, int blancs = 0);

// m, n or m + n in hundredths (cells 300 to 302): "+" or " -", then three digits:
// "+0,45", " -0,07"; a value that prints as 0,00 takes "+" whatever its side.
std::string TexteCentiemes(int64_t centiemes, bool positif);

// Z in tenths of a degree (cell 303), behind `blancs` blanks (four for the Sun, two for the
// star, the planet, the Moon and the route): "    45,5°", "      7,5°".
std::string TexteAngleZ(int64_t dixiemes, int blancs = 4);

// True azimuth Ze in tenths of a degree (cell 304): "123,5°", "  45,5°", "    7,5°", "360,0°".
std::string TexteAzimutVrai(int64_t dixiemes);

// --- The planet's own lines -------------------------------------------------------------------

// v, the excess of the planet's hourly change of hour angle over 15°, arc-minutes an hour
// (cell 500): "+" (rounding to zero too) or " -", then the tenths of |v| (single) with a comma before the
// last digit: "+2,3'", " -0,8'", "+0,0'".
std::string TexteExcesHoraire(float v);
// The tenths of |v| that text prints: rounded from 10 |v| in single precision.
int64_t DixiemesExcesHoraire(float v);

// The correction for v, from its tenths (cell 502): ten blanks, then "0,9'", "1,3'".
std::string TexteCorrectionExcesHoraire(int64_t dixiemes);

// The planet's second correction, its parallax in altitude in arc-minutes (cell 23): five
// blanks, then the tenths (single) with a comma before the last digit: "     0,4'".
std::string TexteDeuxiemeCorrectionPlanete(float minutes);

// --- Times of the meridian sight ----------------------------------------------------------

// A time from an angle in degrees, 15° an hour (the longitude in time, the time of the
// passage): seconds of time s = 240 x degrees; hours = rounded(s) \ 3600, minutes =
// rounded(s - 3600 h) \ 60, seconds rounded: "11 h 56 min 00 s".
std::string TexteTempsDeLAngle(double degres);

// --- Whole minutes -----------------------------------------------------------------------

// Degrees and whole minutes of |x|, rounded to the whole minute first (halves to even), then
// split (the number texts' Retenue): 3,9999998° is 4° 0', never 3° 60' nor 3° 59'. The
// route's texts are built on it.
struct DegresMinutesVisee {
  int64_t degres = 0;
  int64_t minutes = 0;
};
DegresMinutesVisee DecoupeALaMinute(double x);
