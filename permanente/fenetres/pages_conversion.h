// The four pages of the conversion tables as data of the page engine, drawn from the cells of
// CalculeConversion (permanente/conversion.h): 1 time into arc, 2 and 3 degrees of longitude
// into time (from the first degree 0 or 180, the pages' argument), 4 minutes of longitude into
// time. One description a page for the screen and the paper; the supports differ by the left
// reference X, the row height H and the base lines (and on page 1 by the texts standing lower
// in their boxes on paper). Every printed page takes the scale of page 1 and is centred by its
// own size.
#pragma once

#include "astronomie/definitions.h"
#include "commun/fenetres/impression.h"
#include "commun/page.h"
#include "plateforme/surface.h"

class QWidget;

namespace conversion {

// Page 1 to 4 (pages 2 and 3 are one description).
const PageDessin& PageConversion(int page);
GeometriePage GeometrieConversion(int page, SupportPage support);

// The printed design of page 1 to 4: its own size for the centring, page 1's for the scale.
PageImprimee FormatPageConversion(int page);

// Screen pages, from the cells; the degrees' page starts at `degreDebut` (0 or 180).
void AfficheConversionTemps(plateforme::Surface& s, const Définitions& d);
void AfficheConversionDegreLongitude(plateforme::Surface& s, const Définitions& d, int degreDebut);
void AfficheConversionMinuteLongitude(plateforme::Surface& s, const Définitions& d);

// Printed pages, one job each through the print frame; ImpressionAbandonnee tells on return
// whether the run must stop.
void ImprimeConversionTemps(Définitions& d, QWidget* fenetre);
void ImprimeConversionDegreLongitude(Définitions& d, QWidget* fenetre, int degreDebut);
void ImprimeConversionMinuteLongitude(Définitions& d, QWidget* fenetre);

}  // namespace conversion
