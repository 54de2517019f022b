// The arithmetic of the worksheets: every total a sheet prints is the sum of the terms printed
// above it, each taken as printed, so that a student who adds the printed values finds the
// printed result. Angles are worked in whole tenths of a minute of arc, signed; positions are
// printed to the whole minute; the value a sheet carries to its next step is the printed one.
// Every sight sheet (Sun, star, planet, Moon, meridian, pole star, route) works through these.
// Pure C++: no Qt.
#pragma once

#include <cstdint>
#include <type_traits>

#include "droites/textes_visee.h"

// Tenths of a minute of arc in a degree and in a whole turn.
inline constexpr int64_t DixiemesParDegre = 600;
inline constexpr int64_t DixiemesParTour = 360 * DixiemesParDegre;

// The tenths of a minute of an angle as the sight texts print it (textes_visee.h): its degrees
// times 600 plus the tenths of its minutes, worked in double (hour angles, declinations) or in
// single precision (altitudes, increments); a negative value is the text of its absolute value
// behind a "-", so it gives the opposite of the tenths of its absolute value.
template <class Reel>
  requires std::is_floating_point_v<Reel>
int64_t DixiemesVisee(Reel degres) {
  if (degres < 0) return -DixiemesVisee(-degres);
  const DegresDixiemesVisee a = DecoupeVisee(degres);
  return a.degres * DixiemesParDegre + a.dixiemes;
}

// Whole degrees and minutes of |x| as a position printed to the whole minute shows them:
// minutes rounded, carried into the degree.
struct DegresMinutesPosition {
  int64_t degres;
  int64_t minutes;
};
DegresMinutesPosition DecoupePosition(float degres);

// The tenths of a position printed to the whole minute (the estimated latitude and longitude),
// signed as the value: 10 x its minutes rounded.
int64_t DixiemesPosition(float degres);

// The tenths of the collimation's line (whole minutes, signed).
int64_t DixiemesCollimation(float minutes);

// The angle of a number of tenths, in double and in single precision. Its sight text prints
// exactly those tenths.
double DegresVisee(int64_t dixiemes);
float DegresViseeSimple(int64_t dixiemes);

// The local hour angle from the hour angle at Greenwich and the longitude (west +), both in
// tenths: AHag = AHao - G, a turn added below 0, then a turn taken off above 360° (360° itself
// stays), as the sheets' rule AngleHoraireLocalVisee does.
int64_t AngleHoraireLocalDixiemes(int64_t angleHoraireGreenwich, int64_t longitude);

// The polar angle from the local hour angle (0 to 360°) in tenths: AHag up to 180°, else
// 360° - AHag, the subtraction the sheets print under "359° 60'".
int64_t AngleAuPoleDixiemes(int64_t angleHoraireLocal);
