// The page of the general interpolation tables as data of the page engine, drawn from the cells
// of CalculeInterpolation (permanente/interpolation.h): two blocks side by side, each with its
// minute title, its headings, its rows (an empty row after every five) and its boxes and rules.
// On screen both blocks show the minute Minute, rows 0 to 30 on the left and 30 to 60 on the
// right; on paper the left block shows Minute and the right one Minute + 1, rows 0 to 60, under
// the centred title. The supports differ by a few values (origin, widths, heights) only.
#pragma once

#include "astronomie/definitions.h"
#include "commun/fenetres/impression.h"
#include "commun/page.h"
#include "plateforme/surface.h"

class QWidget;

namespace interpolation {

const PageDessin& PageInterpolation();
GeometriePage GeometrieInterpolation(SupportPage support);

// The printed design: 12230 x 14762 twips, portrait.
PageImprimee FormatPageInterpolation();

// Draws the screen page of Minute from the cells.
void AfficheInterpolation(plateforme::Surface& s, const Définitions& d);
// Prints the page of minutes Minute and Minute + 1 from the cells, one job of the print frame;
// ImpressionAbandonnee tells on return whether the run must stop.
void ImprimeInterpolation(Définitions& d, QWidget* fenetre);

}  // namespace interpolation
