// The planet's preliminary worksheet "DROITE DE HAUTEUR : PLANÈTE. CALCULS PRÉLIMINAIRES." as a
// page of the page engine: the data of the sight, the local hour angle (AHag) with the
// correction for v, the declination, the true altitude with its two corrections, L ± D and the
// polar angle, every value in its box. One description serves the blank sheet (CanevasPlanete,
// the placeholders of RemplitCanevasViergePlanete) and the filled one (ExoPlanete, the statement
// or the solution), on screen and on paper; what differs between them is told by conditions on
// the member.
// Pure C++: the drawing is the engine's (commun/fenetres/dessin_page.h).
#pragma once

#include "commun/page.h"

// The members, in the order of the page's member table.
enum MembreFeuillePlanete : int {
  FeuillePlaneteVierge = 0,   // CanevasPlanete: the window's colours
  FeuillePlaneteRemplie = 1,  // ExoPlanete: black on white, reads LongitudeEstimee and
                              // AngleHoraireLocalExercice
};

inline constexpr const char* TitreFeuillePlanete =
    "DROITE DE HAUTEUR\u00A0: PLANÈTE. CALCULS PRÉLIMINAIRES.";

// The page. It reads the sight cells 2 to 7, 14 to 24, 101 to 108 and 500 to 502, and
// ModeSolution: in the solution the sign of v (cell 501) stands on line 21, otherwise an
// underlined "+". Blank and filled differ in the G lines (cell 105 on both, or in the solution
// the first 11 characters of the estimated longitude on the line of its side) and in the latitude
// of L ± D (cell 19, or cell 3 from its third character); the filled sheet's solution writes
// "359° 60'" and AHag on lines 51 and 54 only for an AHag above 180° (SoustractionAngleAuPole,
// droites/libelles_feuille.h).
const PageDessin& FeuilleCalculsPreliminairesPlanete();

// Screen: the picture box's twips, origin 400, column offsets 0, 2800, 3000, 1000, the title at
// 6432 - 73 n. Paper: the design page of 10378 x 13138 twips, origin -300, the gap between the
// halves 800, the title centred on the design width.
GeometriePage GeometrieFeuillePlanete(SupportPage support);
inline constexpr float LargeurFeuillePlanete = 10378;
inline constexpr float HauteurFeuillePlanete = 13138;
// The page's bottom shows in the picture box at this scroll offset.
inline constexpr int DecalageMinimumFeuillePlanete = -8200;
