// The Sun's preliminary worksheet "DROITE DE HAUTEUR : SOLEIL. CALCULS PRÉLIMINAIRES." as a page
// of the page engine: the data of the sight, the local hour angle (AHvg), the declination, the
// true altitude, L ± D and the polar angle, every value in its box. One description serves the
// blank sheet (CanevasSoleil, the placeholders of RemplitCanevasViergeSoleil) and the filled one
// (ExoSoleil, the statement or the solution), on screen and on paper; what differs between them
// is told by conditions on the member.
// Pure C++: the drawing is the engine's (commun/fenetres/dessin_page.h).
#pragma once

#include "commun/page.h"

// The members, in the order of the page's member table.
enum MembreFeuilleSoleil : int {
  FeuilleSoleilVierge = 0,  // CanevasSoleil: the window's colours
  FeuilleSoleilRemplie = 1,  // ExoSoleil: black on white, reads ModeSolution, LongitudeEstimee
                             // and AngleHoraireLocalExercice
};

inline constexpr const char* TitreFeuilleSoleil =
    "DROITE DE HAUTEUR\u00A0: SOLEIL. CALCULS PRÉLIMINAIRES.";

// The page. It reads the sight cells 2 to 7, 14 to 24 and 101 to 108 and, filled, ModeSolution
// and LongitudeEstimee. Blank and filled differ in the date box (3500 or 2500 wide), the
// collimation of lines 6 and 18 (four blanks and cell 22, or cells 6 and 20), the G lines
// (cell 105 on both, or the estimated longitude on one of them in the solution), the latitude of
// L ± D (cell 19, or cell 3 from its fifth character) and the place of the polar angle's heading
// and rules (lines 48 to 54, or 51 to 57); the filled sheet's solution writes "359° 60'" and
// AHvg on lines 51 and 54 only for an AHvg above 180° (SoustractionAngleAuPole).
const PageDessin& FeuilleCalculsPreliminairesSoleil();

// Screen: the picture box's twips, origin 400, column offsets 0, 2800, 3000, 1000, the title at
// 6432 - 73 n. Paper: the design page of 10378 x 13138 twips, origin -300, the gap between the
// halves 800, the title centred on the design width.
GeometriePage GeometrieFeuilleSoleil(SupportPage support);
inline constexpr float LargeurFeuilleSoleil = 10378;
inline constexpr float HauteurFeuilleSoleil = 13138;
// The page's bottom shows in the picture box at this scroll offset.
inline constexpr int DecalageMinimumFeuilleSoleil = -8200;
