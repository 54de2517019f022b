// The star's preliminary worksheet "DROITE DE HAUTEUR : ÉTOILE. CALCULS PRÉLIMINAIRES." as a page
// of the page engine: the data of the sight, the star's local hour angle built from the first
// point of Aries (AHso at the whole hour, its increment, AV from the star catalogue, AHao, the
// estimated longitude, AHag), the declination from the catalogue, the true altitude by the one
// correction, L ± D and the polar angle, every value in its box. One description serves the
// blank sheet (CanevasEtoile) and the filled one (ExoEtoile), on screen and on paper; what
// differs between them is told by conditions on the member.
// Pure C++: the drawing is the engine's (commun/fenetres/dessin_page.h).
#pragma once

#include "commun/page.h"

// The members, in the order of the page's member table.
enum MembreFeuilleEtoile : int {
  // CanevasEtoile on screen: the worksheet cells, the window's colours.
  FeuilleEtoileVierge = 0,
  // ExoEtoile, on screen and on paper: the star slots (CelluleEtoile), black on white; reads
  // ModeSolution, LongitudeEstimee and AngleHoraireLocalExercice.
  FeuilleEtoileRemplie = 1,
  // CanevasEtoile on paper: the star slots, which hold the blank sheet's placeholders.
  FeuilleEtoileViergeImprimee = 2,
};

// The title of every member, on screen and on paper: the body in capitals, as on the other
// bodies' sheets.
inline constexpr const char* TitreFeuilleEtoile =
    "DROITE DE HAUTEUR\u00A0: ÉTOILE. CALCULS PRÉLIMINAIRES.";

// The page. It reads the sight cells 2 to 7, 14, 17, 19 to 22, 24, 101 to 108 and 500 to 503
// (or their star slots) and, filled, ModeSolution and LongitudeEstimee. The blank screen sheet
// differs from the others in the fixed "360°" of line 30 (slot 4102 elsewhere), the
// latitude of L ± D (cell 19's placeholder, or slot 3903 from its third character), the polar
// angle's heading and rules (lines 48 to 54, or 51 to 57) and "359°     60'". The G lines show
// AHao (cell 503) on both blank sheets; the filled sheet shows the first 11 characters of the
// estimated longitude on one of them in the solution, nothing in the statement. On the filled
// sheet "359° 60'" on screen, "359°    60'" on paper; in the solution it and AHag (line 54)
// only for an AHag above 180° (SoustractionAngleAuPole, droites/libelles_feuille.h).
const PageDessin& FeuilleCalculsPreliminairesEtoile();

// Screen: the picture box's twips, origin 400, column offsets 0, 2800, 3000, 1000, the title at
// 6432 - 73 n. Paper: the design page of 10378 x 13138 twips, origin -300, the gap between the
// halves 800, the title centred on the design width.
GeometriePage GeometrieFeuilleEtoile(SupportPage support);
inline constexpr float LargeurFeuilleEtoile = 10378;
inline constexpr float HauteurFeuilleEtoile = 13138;
// The page's bottom shows in the picture box at this scroll offset.
inline constexpr int DecalageMinimumFeuilleEtoile = -8200;
