// The page of the dead-reckoning (traverse) tables as data of the page engine, drawn from the
// cells of tables_estime::CalculeRoutes (navigation/cellules_tables_estime.h): the title, the
// three course lines beside their brace, three blocks of 34 distances with the N.S. and E.W.
// columns of the three courses, and their boxes. One description for the screen and the paper;
// the supports differ by five values (x0 the left edge, B the base line, P the row pitch, e the
// inset of the boxes, N the bottom of the columns in pitches) and, on paper, by the centred
// title and the rows grouped by five.
#pragma once

#include "astronomie/definitions.h"
#include "commun/fenetres/impression.h"
#include "commun/page.h"
#include "plateforme/surface.h"

class QWidget;

namespace tables_estime {

// The page's one argument: its first course R (0, 3 … 87).
const PageDessin& PageTablesEstime();
GeometriePage GeometrieTablesEstime(SupportPage support);

// The printed design: 11666 x 11723 twips, portrait (the outer frame ends on it).
PageImprimee FormatPageTablesEstime();

// Draws the screen page of first course RouteEcran from the cells.
void AffichePage(plateforme::Surface& s, const Définitions& d);
// Prints the page of first course RouteImpression from the cells, as one job of the print
// frame. ImpressionAbandonnee tells on return whether to go on.
void ImprimePage(Définitions& d, QWidget* fenetre);

}  // namespace tables_estime
