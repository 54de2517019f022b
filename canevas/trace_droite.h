// The plot of a line of position (the family TraceDroiteHauteur): the Mercator grid centred on
// the estimated position at a scale chosen from the intercept and, with the solution, the
// estimated position, the azimuth line out to the intercept point and the line of position
// through it. Pure C++: the scale and the marks' geometry; fenetres/trace_droite.h draws them.
#pragma once

#include <string>

#include "astronomie/definitions.h"
#include "canevas/grille_mercator.h"

// The largest sheet: 60 minutes of latitude from top to bottom.
inline constexpr int ExtensionTraceMaximale = 60;

// k, the minutes of latitude the plot shows: nearest(|intercept| x 2 x 1.33), at least 10 (an
// intercept of 3.9' or less), so that the intercept point lies well inside the sheet. 0 when
// the plot is refused: k above 60 (an intercept of 22.8' or more), or an intercept or azimuth
// that is not a number.
int ExtensionTrace(float intercept, float azimut);

// The solution's marks on the grid just computed, in design twips.
struct MarquesSolution {
  double xE = 0, yE = 0;  // estimated position
  double xI = 0, yI = 0;  // intercept point, the intercept's length towards the azimuth
  // The line of position, perpendicular to the azimuth through I: vertical (for an azimuth of
  // 90° or 270°, |tan Ze| > 1e9) over the whole height of the plotting area, otherwise cut
  // 4 pen widths inside it.
  bool verticale = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Reads Intercept, AzimutVrai (degrees), LatitudeEstimee, LongitudeEstimee, MargeCarte and the
// grid's EchelleLatitude, EchelleLongitude, GraduationLatitude, GraduationLongitude.
// `largeurTrait`: the pen of the oblique line of position (its ends stay 4 widths inside).
MarquesSolution CalculeMarquesSolution(const Définitions& d, const SupportGrille& support,
                                       double largeurTrait);

// The refusal of a plot too large for the sheet (OK, exclamation, no Help button).
inline constexpr const char* TitreTraceImpossible = "TRACÉ DE LA DROITE DE HAUTEUR IMPOSSIBLE";
std::string TexteTraceImpossible();
