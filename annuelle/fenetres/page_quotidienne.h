// The daily page: its texts, cells and rules kept as tables of data, one row a text or a rule,
// turned into a page of the page engine and drawn on any surface: the window's picture box (one
// table at a time, at its screen places) or a printer page (both tables, at the printed places).
//
// The drawing computes nothing and changes no cell: it draws whatever the last computation of a
// day left in CellulesTexte. Coordinates are design twips; a text is placed by the top-left of
// its cell. π is the letter "p" in the Symbol font.
#pragma once

#include "commun/page.h"
#include "astronomie/definitions.h"
#include "plateforme/surface.h"

enum class SupportFeuille { Papier, Ecran };
enum class TableFeuille { SoleilLune, PointVernalPlanetes };

// Design size of the printed page (portrait).
inline constexpr float LargeurFeuilleQuotidienne = 12000;
inline constexpr float HauteurFeuilleQuotidienne = 17150;
// The picture box of the window.
inline constexpr double LargeurBoiteQuotidienne = 12000;
inline constexpr double HauteurBoiteQuotidienne = 7915;

// The page (argument 0: the table shown on screen) and its geometry on each support.
const PageDessin& PageQuotidienne();
GeometriePage GeometrieQuotidienne(SupportFeuille support);

// The reset of a picture box's font and pen before drawing and between groups of texts:
// "MS Sans Serif" 8, no bold, italic, strike-through or underline, transparent text, solid pen
// of width 1, transparent fill.
void ReinitialisePolice(plateforme::Surface& s);

// One table on the screen: the box is cleared and gets the title (cell 1 in capitals, placed by
// its number of characters) and the table at its screen places. Texts take the box's ForeColor;
// rules are black.
void DessineFeuilleEcran(plateforme::Surface& s, const Définitions& d, TableFeuille table);

// The whole printed page on a printer surface already set to the frame's origin and scale: the
// title centred, the Sun and Moon table, then the Aries and planets table, each table's rules
// after its texts, black and round(3 x EchelleImpression) printer pixels wide (at least 1).
void DessineFeuilleImprimee(plateforme::Surface& s, const Définitions& d);
