// The dead-reckoning (traverse) tables: for a course R and a distance d, the north-south and
// east-west components |d cos R| and |d sin R| to a tenth, shared by the courses R, 180 - R,
// 180 + R and 360 - R. One page (three courses) at a time into CellulesTexte (cells in
// cellules_estime.h).
// Pure C++: no Qt.
#pragma once

#include <array>
#include <string>

#include "astronomie/definitions.h"
#include "navigation/cellules_tables_estime.h"

namespace tables_estime {

// Text of a distance label of row n (1 to 102): "    7", "  42", "100", "150", "200".
std::string EtiquetteDistance(int n);

// Text of v tenths (v >= 0): four blanks below 10,0, two below 100,0, none from there:
// "    1,0", "  27,2", "149,8".
std::string TexteValeur(int v);

// The tenths of the N.S. and E.W. components, double precision, halves to even.
int NordSud(int route, double distance);
int EstOuest(int route, double distance);

// The course line "    0 - 180 - 180 - 360" (two blanks per missing digit of each course) and
// the two lines of the course heading ("    5 - 175", "185 - 355").
std::string LigneRoute(int route);
std::array<std::string, 2> EnTeteRoute(int route);

// One page from its first course: empties cells 1 to 800, writes the distance labels and the
// values of the three courses.
// Writes: the cells, RouteCalculee (the last course worked, premiereRoute + 2).
void CalculeRoutes(Définitions& d, int premiereRoute);
// The window shows the arrow with hourglass around a page's computation.
// The page on screen (from RouteEcran) and the page being printed (from RouteImpression).
void CalculePage(Définitions& d);
void CalculePageImpression(Définitions& d);

}  // namespace tables_estime
