// The Mercator grid of the plotting sheet and of the line-of-position plots: its scales, its
// border of one-minute boxes with their tenths, the ruled rows and columns every 5, 10, 25 …
// minutes, and their labels. Pure C++: the grid comes out as a list of strokes and texts in
// design twips, which fenetres/dessin_grille.h draws on a surface.
//
// The sheet: a frame W x H; a border band M deep on every side holds the minutes of latitude
// (left and right) and of longitude (top and bottom), alternately outlined and solid; the
// plotting area inside spans k minutes of latitude from top to bottom. Row r of the grid lies r
// minutes south of the top edge (row 0), column c lies c minutes east of the left edge
// (column 0); the mean position is the grid point of row ⌊k / 2⌋ and column ⌊n / 2⌋, n being
// the whole minutes of longitude across. x grows east, y south.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "astronomie/definitions.h"

// One stroke or text of the sheet, in design twips.
struct ElementCanevas {
  enum class Genre {
    Ligne,       // from x1, y1 to x2, y2
    Case,        // box outlined in the pen colour, corners x1, y1 and x2, y2
    CasePleine,  // box filled with the pen colour
    Texte,       // label: top-left of its text at x1, y1, written opaque
  };
  Genre genre = Genre::Ligne;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string texte;
};

// Where the grid is drawn: the sheet on screen or on paper.
struct SupportGrille {
  double largeur = 10607, hauteur = 7500;  // frame W x H
  // A minute of longitude longer than this gets its tenths, on both borders.
  double seuilDixiemes = 400;
  // The tick at the fifth tenth is 1.5 M long (it reaches M / 2 into the plotting area).
  bool cinquiemeDixiemeLong = false;
  double decalageEtiquetteLatitude = 20;   // latitude label x: M + this
  double ecartEtiquetteLatitude = 40;      // latitude label above its line by 20 F + this
  double decalageEtiquetteLongitude = 20;  // longitude label y: M + this
  // On paper: the scale of the print job; the label positions are rounded to whole design
  // twips and the room of a longitude label is measured in printer twips.
  bool papier = false;
  double echelle = 1;
};

// The picture box of the sheet and of the plots (10607 x 7500).
SupportGrille SupportEcran();
// The landscape page (12000 x 8485) printed at `echelle`.
SupportGrille SupportPapier(double echelle);

struct GrilleMercator {
  // False when the grid cannot be drawn (no whole minute, a position that is not a number or
  // beyond 89° of latitude or a turn of longitude, a minute of longitude shorter than a twip):
  // only the frame and the edge of the plotting area are drawn.
  bool complete = false;
  int minutesLongitude = 0;   // n_lon: whole minutes of longitude across the plotting area
  int minutesLatitude = 0;    // n_lat = k
  int pasLatitude = 0;        // minutes between ruled rows
  int pasLongitude = 0;       // minutes between ruled columns
  std::vector<int> rangees;   // ruled rows r
  std::vector<int> colonnes;  // ruled columns c
  // Borders, ticks and ruled lines, in drawing order.
  std::vector<ElementCanevas> trame;
  // The latitude labels, then the longitude labels; drawn last, over everything.
  std::vector<ElementCanevas> etiquettes;
};

// A label's cell as the surface will draw it, in design twips: its width for a text, and the
// height of a line of the font.
struct MesureEtiquettes {
  std::function<double(const std::string&)> largeur;
  double hauteur = 0;
};

// The white a longitude label keeps from a latitude label's cell and from the right border, in
// design twips: the 20 each label stands off its own ruled line.
inline constexpr double BlancEtiquettes = 20;
// The white at least between a latitude label's cell and the line under it: a pixel of the
// screen, where the 8-point cell (184 twips) stands 16 under the 200 of the room test.
inline constexpr double BlancSurLigne = 15;

// The grid for k minutes of latitude around the mean position (degrees, latitude north
// positive, longitude west positive), the labels sized for a font of `taillePolice` points
// (on paper, the printed size). Writes EchelleLatitude, EchelleLongitude, IndiceLigneLongitude,
// IndiceLigneLatitude, GraduationLatitude, GraduationLongitude and PasGraduation (the longitude
// step, the last one worked out); reads MargeCarte.
// With `mesure`, the cells of the labels keep clear of one another and of the border bands: a
// latitude label's cell stands at least BlancSurLigne above its line (or goes below it), and a
// longitude label is written only where its cell keeps BlancEtiquettes clear of every latitude
// label's cell and of the right border, besides the room tests by the font size: those count a
// latitude label shorter than it is and leave out the one moved below the top line.
GrilleMercator CalculeGrilleMercator(Définitions& d, const SupportGrille& support, int k,
                                     double latitudeMoyenne, double longitudeMoyenne,
                                     double taillePolice, const MesureEtiquettes& mesure = {});

// The step between ruled columns: the smallest multiple of 5 minutes at least 100 F + 40 twips
// long, at most a whole turn (21600 minutes): the step of any scale (0 or not a number included)
// and of any font size.
inline constexpr int PasGraduationLongitudeMaximum = 21600;
int PasGraduationLongitude(double echelleLongitude, double taillePolice);
// The first ruled row (or column) from the top (left) edge lying at `graduation` degrees: the
// smallest r >= 0 whose minutes are a multiple of `pas` counted from the degree below.
int PremiereGraduation(float graduation, int pas);

// Label texts of a whole number of minutes (north and west positive): "45°30' N",
// "  7°  5' S", "  0°  0'  "; "123°45' W", " 12°30' E", "  5° 5' W", "180° 0' W".
std::string TexteEtiquetteLatitude(int64_t minutes);
std::string TexteEtiquetteLongitude(int64_t minutes);
