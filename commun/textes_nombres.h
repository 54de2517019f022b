// Number texts of the almanac pages: decimal comma, two blanks for each missing leading digit (a
// blank is half a digit wide in the page fonts), minutes of arc to a tenth. Never locale-dependent.
// Pure C++: no Qt.
#pragma once

#include <cstdint>
#include <string>

// The one carry of every sexagesimal text of the program (degrees and minutes, hours and
// minutes, minutes and seconds): `parties` are the rounded sub-units (tenths of a minute: 600 a
// unit; whole minutes or seconds: 60 a unit) beside `unites`. A rounding up to a whole unit
// carries into the unit (59,96' is 1° 00,0', never 60,0'; 5 h 59,7 min is 6 h 00), and parts
// below 0 borrow from it, so that the parts always read 0 to parUnite - 1.
struct Sexagesimal {
  int64_t unites = 0;
  int64_t parties = 0;
};
Sexagesimal Retenue(int64_t unites, int64_t parties, int64_t parUnite);

// The one sign rule of the printed numbers: the sign text of a value whose printed digits, read
// as a whole number, are `chiffres`. A value that prints as zero takes `zero` whatever the side
// it came from (never a lone "-0,0"); otherwise `moins` below 0 and `plus` above.
const char* SigneImprime(double valeur, int64_t chiffres, const char* plus, const char* moins,
                         const char* zero);

// Width of the degrees field of an angle text.
enum class ChampDegres : int {
  AngleHoraire = 3,  // 0 to 359: "345  12,3", "  45  07,9", "    5  02,0"
  Declinaison = 2,   // 0 to 90: "23  26,4", "  5  02,0"
};

// Degrees and tenths of a minute of an angle x >= 0. Tenths = 600 (x - degrees) rounded, halves
// to even; a rounding up to 600 tenths carries into the degrees (59,96' is 1° 00,0', never
// 60,0'), and an hour angle of 360° is 0°.
struct DegresDixiemes {
  int64_t degres = 0;
  int64_t dixiemes = 0;
};
DegresDixiemes DecoupeAngle(double x, ChampDegres champ);
// The same taken in single precision: degrees and tenths worked in float.
DegresDixiemes DecoupeAngle(float x, ChampDegres champ);

// Angle text: the degrees after two blanks per missing digit, two blanks, the minutes text.
std::string TexteAngle(double x, ChampDegres champ);
std::string TexteAngle(float x, ChampDegres champ);
// The minutes text alone: tenths on three digits with a comma before the last ("07,9").
std::string TexteMinutes(double x, ChampDegres champ);
std::string TexteMinutesDixiemes(int64_t dixiemes);

// Time text of an instant t seconds after 0 h: minutes rounded (halves to even), then
// "  6  05", "18  42", "24  00". Negative instants count as 0 h.
std::string TexteHeure(double t);

// Tenths text of a whole number n of tenths, in the width of two digits, a comma and one digit:
// "12,3", "  5,7", "  0,5". A negative value keeps its sign in the same width: " -5,7", "-12,3".
std::string TexteDixiemes(int64_t n);

// Semi-diameter text of n tenths of a minute: its digits but the last, a comma, the last
// (163 gives "16,3").
std::string TexteDeuxChiffres(int64_t n);

// One-decimal text of n tenths (n >= 0): "0,7", "2,5", "1,0" (more digits before the comma for
// n >= 100).
std::string TexteUneDecimale(int64_t n);

// Whole degrees of an azimuth (daily page), two blanks in front when below 100: "  95", "123",
// "  8".
std::string TexteAzimut(int64_t degres);

// A whole number on two digits with a leading zero ("07").
std::string DeuxChiffres(int64_t n);

// Declination letters of one body down an hourly table: the first row of each group of hours
// carries "N" or "S" (S when negative, N otherwise); on the other rows a change of sign from the
// row above (a zero is no change) marks this row with its letter and the row above with its
// own; otherwise the field is empty.
class LettresHemisphere {
 public:
  void Pose(std::string& champ, bool debutGroupe, double declinaison);

 private:
  int signePrecedent_ = 0;
  std::string* champPrecedent_ = nullptr;
};

// Lower case of a UTF-8 text (ASCII and the Latin-1 capitals with accents).
std::string EnMinuscules(const std::string& texte);

// Forms of the navigation tables.

// A whole number n >= 0 right-aligned in a field of `chiffres` digits: `blancsParChiffre` blanks
// for each digit it lacks (2 in the pages laid out for proportional fonts, 1 in the Dieumegard
// and Bataille labels): TexteEntierAligne(7, 3) is "    7", TexteEntierAligne(5, 2, 1) " 5".
std::string TexteEntierAligne(int64_t n, int chiffres, int blancsParChiffre = 2);

// Signed tenths of a minute, sign first: "+" when positive, two blanks for zero, "- " when
// negative, then TexteDixiemes of the magnitude: -74 "-   7,4", 0 "    0,0", 160 "+16,0".
std::string TexteDixiemesSignes(int64_t n);

// Ten-thousandths on five digits (leading zeros) with a comma after the first: 16990 "1,6990",
// 5 "0,0005". The cologarithms and versines of the sight-reduction tables; a negative value,
// never shown, is the text of its absolute value behind a "-".
std::string TexteQuatreDecimales(int64_t n);

// Hundredths n >= 0 on at least three digits (leading zeros) with a comma before the last two:
// 0 "0,00", 5 "0,05", 999 "9,99", 10000 "100,00".
std::string TexteDeuxDecimales(int64_t n);
