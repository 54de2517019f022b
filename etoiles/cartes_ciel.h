// The four sky charts of the permanent part, and where a place of the sky lies on their
// pictures (drawn by outils/genere_cartes_ciel.cpp; the window only shows them).
//
// The charts show the sky as seen from the ground, places being mean places of 2000 (the star
// file's): the charts are permanent.
//  - Polar charts: azimuthal equidistant projection centred on the pole, the distance from the
//    pole proportional to the polar distance, down to the equator. Sidereal hour angle
//    ("ascension verse", AV = 360° − right ascension) 0° at the top, growing counter-clockwise on
//    the north chart and clockwise on the south chart (seen from the ground, the right ascension
//    grows clockwise about the north pole).
//  - Mercator bands: 60° S to 60° N over 180° of AV (0° to 180°, 180° to 360°), AV growing to
//    the right (east on the left, as facing south), the same scale both ways.
// Each chart has a screen picture, at the pixel size of its rectangle in the picture box
// (15 twips a pixel), and a paper picture (portrait, 11907 × 17010 twips at 300 dots an inch),
// where the Mercator band is laid along the long side: drawn landscape, then turned a quarter
// to the left (north on the left edge of the sheet, AV 0° or 180° at its foot).
#pragma once

#include <string>

enum class CarteCiel { PolaireNord = 1, PolaireSud = 2, Mercator0 = 3, Mercator180 = 4 };
enum class SupportCarte { Ecran, Papier };

struct PointCarte {
  double x = 0, y = 0;  // y downwards
};

// AV of a right ascension, in [0, 360).
double AscensionVerse(double ascensionDroite);

// Polar projection: (0, 0) at the pole, distance 1 at the equator, x to the right, y down.
PointCarte ProjectionPolaire(bool nord, double ascensionVerse, double declinaison);

// Mercator projection: x in radians of AV from avDebut (0 to 2 pi), y = -ln tan(45° + dec / 2)
// (0 at the equator, negative to the north).
PointCarte ProjectionMercator(double avDebut, double ascensionVerse, double declinaison);

// Whether a place is on the chart: its hemisphere, equator included, for a polar chart;
// 60° S to 60° N and the chart's 180° of AV, both edges included, for a band.
bool SurLaCarte(CarteCiel carte, double ascensionVerse, double declinaison);

inline bool EstPolaire(CarteCiel carte) {
  return carte == CarteCiel::PolaireNord || carte == CarteCiel::PolaireSud;
}
inline constexpr double DeclinaisonMaxMercator = 60.0;

// How a picture is laid out.
struct GeometrieCarte {
  CarteCiel carte;
  SupportCarte support;
  double largeurDessin, hauteurDessin;  // twips of the drawing (landscape for a paper band)
  int largeur, hauteur;                 // pixels of the picture file
  double pixelsParTwip;
  bool tournee;  // the drawing is turned a quarter to the left into the picture
  // Polar: the pole and the radius of the equator, twips of the drawing.
  double centreX = 0, centreY = 0, rayon = 0;
  // Mercator: left edge (AV at the start of the band), the equator, twips per radian.
  double gauche = 0, equateur = 0, echelle = 0;
};
GeometrieCarte Geometrie(CarteCiel carte, SupportCarte support);

// The file name of a chart's picture in "Images et fichiers Pack 1".
std::string FichierCarte(CarteCiel carte, SupportCarte support);

// Where a place lies in the drawing (twips), and that point of the drawing in the picture
// (pixels, continuous: the centre of pixel (i, j) is (i + 0.5, j + 0.5)).
PointCarte PointDessin(const GeometrieCarte& g, double ascensionVerse, double declinaison);
PointCarte PointImage(const GeometrieCarte& g, PointCarte dessin);
inline PointCarte PointImage(const GeometrieCarte& g, double ascensionVerse, double declinaison) {
  return PointImage(g, PointDessin(g, ascensionVerse, declinaison));
}
