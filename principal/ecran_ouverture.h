// The geometry of the opening screen: the picture scaled to cover the screen, and the place and
// size of the typed name, all in twips of the screen.
#pragma once

namespace ecran_ouverture {

inline constexpr const char* kNomProduit = "Veltaris";

// Factor that makes a picture of Iw x Ih cover a screen of Sw x Sh, proportions kept: scaled
// to the screen's height when the picture is wider in proportion (its right side is cut),
// otherwise to the screen's width (its bottom is cut).
double FacteurCouverture(double Iw, double Ih, double Sw, double Sh);

// Where the picture is painted on the screen, twips: scaled by FacteurCouverture and centred, so
// that what spills past the screen is cut equally from both sides (the boat and the sun in the
// middle of the picture stay in view on a screen narrower or wider than the picture).
struct PlaceImage {
  double x = 0, y = 0, largeur = 0, hauteur = 0;
};
PlaceImage PlaceCouverture(double Iw, double Ih, double Sw, double Sh);

struct Frappe {
  double x = 0, y = 0;  // top-left of the text, twips
  int taillePolice = 0; // points
};
// Place and size of the name on a picture box of W x H twips: X = 200 W / 12000,
// Y = 1250 H / 8580, size round(36 W / 12000) with halves to even.
Frappe PositionFrappe(double W, double H);

// The animation's timing, milliseconds.
inline constexpr int kIntervalleDepart = 1;
inline constexpr int kIntervalleFrappe = 50;
inline constexpr int kIntervallePause = 30;
inline constexpr int kIntervalleAttente = 2000;
inline constexpr int kDebutPause = 30;  // the step when the pause starts
inline constexpr int kFinPause = 100;   // ... and when it ends (70 ticks)

}  // namespace ecran_ouverture
