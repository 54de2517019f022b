/*
 * Works out the opening screen's geometry: the picture scaled to cover the screen and centred, and
 * the name's place and font size scaled in proportion to the picture box.
 */
#include "principal/ecran_ouverture.h"

#include <cmath>

namespace ecran_ouverture {

double FacteurCouverture(double Iw, double Ih, double Sw, double Sh) {
  // Example: a 1600x900 picture on a 1200x900 screen gives 1.78 ≥ 1.33, so f = 900/900 = 1, and x
  // = -200 cuts 200 twips from each side.
  return Iw / Ih >= Sw / Sh ? Sh / Ih : Sw / Iw;
}

PlaceImage PlaceCouverture(double Iw, double Ih, double Sw, double Sh) {
  const double f = FacteurCouverture(Iw, Ih, Sw, Sh);
  PlaceImage p;
  p.largeur = Iw * f;
  p.hauteur = Ih * f;
  p.x = (Sw - p.largeur) / 2;
  p.y = (Sh - p.hauteur) / 2;
  return p;
}

Frappe PositionFrappe(double W, double H) {
  Frappe f;
  f.x = 200 * W / 12000;
  f.y = 1250 * H / 8580;
  f.taillePolice = static_cast<int>(std::nearbyint(36 * W / 12000));
  return f;
}

}  // namespace ecran_ouverture
