// The values of the exercise dialogs: how a stored value becomes the positions of their bars and
// the texts of their labels, and how the positions give the value back. Texts in UTF-8, with two
// blanks for each missing leading digit (a digit is about as wide as two blanks in the labels'
// font). Halves round to the even neighbour. Pure C++ (no Qt).
#pragma once

#include <string>

// Degrees and whole minutes of |valeur|: the degrees truncated, the minutes rounded; 60 minutes
// stay 59 with the degrees unchanged (a value less than half a minute below d° opens at
// d - 1° 59'). Worked in double precision.
struct DegresMinutes {
  int degres = 0;
  int minutes = 0;
};
DegresMinutes DecomposeDegres(float valeur);

// degres + minutes / 60 in double precision, stored in single; negated when `negatif` (a zero
// stays +0).
float ComposeDegres(int degres, int minutes, bool negatif = false);

// The position dialogs' labels: degrees "  5° ", "45° " (latitude), "    5° ", "  45° ",
// "145° " (longitude); minutes "  5' ", "45' ".
std::string TexteDegresLatitude(int degres);
std::string TexteDegresLongitude(int degres);
std::string TexteMinutesPosition(int minutes);

// The instrumental-altitude labels: "  5°", "90°" and "  5'", "59'" (no blank after).
std::string TexteDegresHauteur(int degres);
std::string TexteMinutesHauteur(int minutes);

// Height of eye: positions 0 to 41, 0.5 m steps up to 11.5 m (position 23), then 2 m steps up to
// 46 m (position 41).
inline constexpr int PositionHauteurOeilMaximale = 41;
float HauteurOeilPosition(int position);
// The position of a stored height: 2 h up to 11.5 m, h / 2 + 18 above, rounded (13 m gives
// 24.5, position 24), kept within 0 to 41.
int PositionHauteurOeil(float hauteur);
// "   0,0 mètre ", "   0,5 mètre ", "  1,0 mètres", "  9,5 mètres", "12,0 mètres".
std::string TexteHauteurOeilPosition(int position);

// Collimation: positions 0 to 38 are -19' to +19'.
inline constexpr int PositionCollimationMaximale = 38;
inline int CollimationPosition(int position) { return position - 19; }
// The stored collimation rounded, plus 19 (2.5 gives position 21), kept within 0 to 38.
int PositionCollimation(float collimation);
// "+5'", " -3'", "  0'".
std::string TexteCollimationPosition(int position);

// A count and its unit, plural above 1: "14 heures", "1 minute", "0 heure", "12 secondes".
std::string TexteNombreUnite(int nombre, const char* unite);
