// The month page of the meridian passages at Greenwich, on screen and on paper: one design in
// twips that the two pages share but for their origin, line height and table top.
#pragma once

#include "commun/page.h"
#include "astronomie/definitions.h"
#include "plateforme/surface.h"

struct MisePagePassages {
  double x0;        // left origin, added to every x of the table
  double L;         // line height
  double T;         // table top
  double largeur;   // width the title is centred on
  bool imprimee;    // "Arial" and printed rules instead of the screen's fonts
};
inline constexpr MisePagePassages PassagesEcran{0, 165, 495, 12000, false};
inline constexpr MisePagePassages PassagesPapier{-20, 230, 1380, 11810, true};

// Resets the font and pens of a page between groups of texts: "MS Sans Serif" 8 on screen,
// "Arial" 8 on paper (the printer page prints it at 8 x scale, rounded); solid pen 1 wide,
// transparent fill, no bold, italic, underline or strike-through, transparent text.
void ReinitialisePolicePassages(plateforme::Surface& s, const MisePagePassages& m);

// The page of a month (argument 0) as a page of the page engine, and its geometry on a support.
const PageDessin& PagePassages();
GeometriePage GeometriePassages(const MisePagePassages& m);

// Draws the page of month `mois` from the cells of the passages (computed beforehand), one row
// for each day of the month (the computation's day count), its day named in two columns as the
// computation names it (JourDeLaDate, astronomie/calendrier.h): the name of the week day, and
// the day of the month, one digit or two, its units in line. `couleur` is the colour of texts and
// rules; `echelle` the print scale (1 on screen), which sets the width of the printed rules:
// 3 x scale, rounded, at least 1. Reads the block only.
void DessinePagePassages(plateforme::Surface& s, const Définitions& d, int mois,
                         const MisePagePassages& m, int32_t couleur, double echelle);
// The same for the window, which keeps the page's month and its number of days.
// Writes: MoisAffiche, NombreJoursMois.
void DessinePagePassages(plateforme::Surface& s, Définitions& d, int mois,
                         const MisePagePassages& m, int32_t couleur, double echelle);
