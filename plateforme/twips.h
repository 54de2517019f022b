// Windows and screen pages are designed in twips, 15 to a screen pixel (96 pixels an inch). One
// rule turns a design length into whole pixels for the whole program: to the nearest pixel.
#pragma once

#include <QRect>

#include <cmath>

namespace plateforme {

inline constexpr double TwipsParPixel = 15.0;

inline int Pixels(double twips) { return static_cast<int>(std::lround(twips / TwipsParPixel)); }

inline QRect RectTwips(double x, double y, double largeur, double hauteur) {
  return QRect(Pixels(x), Pixels(y), Pixels(largeur), Pixels(hauteur));
}

}  // namespace plateforme
