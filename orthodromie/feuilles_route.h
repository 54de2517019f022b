// The two pages of the great-circle worksheet as pages of the page engine:
//   page 1 "CALCUL DE ROUTE ORTHODROMIQUE. CALCULS PRÉLIMINAIRES.": the positions, G2 - G1 (the
//     hour angle of the route), L1 +/- L2 and the angle at the pole P;
//   page 2 "ROUTE ORTHODROMIQUE : DISTANCE ET CAP.": the distance by the Dieumegard tables, in
//     degrees and in miles, and the initial course by the Bataille tables, on the line of its
//     rule.
// Each serves the blank worksheet and the exercise (statement or solution) on screen and on
// paper; the members differ by conditions, and on paper page 2 by its geometry.
// Pure C++: the drawing is the engine's (commun/fenetres/dessin_page.h).
#pragma once

#include "commun/page.h"
#include "astronomie/definitions.h"

// The members of both pages, in the order of their member tables. Both draw in the window's
// colours.
enum MembreRoute : int {
  RouteVierge = 0,    // CanevasOrthodromie: placeholders, the statement's signs, every rule
                      // line and the polar-angle rows filled whatever the flags
  RouteExercice = 1,  // Orthodromie: the signs and values of the statement or the solution
};

inline constexpr const char* TitreCalculsPreliminaires =
    "CALCUL DE ROUTE ORTHODROMIQUE. CALCULS PRÉLIMINAIRES.";
inline constexpr const char* TitreDistanceEtCap = "ROUTE ORTHODROMIQUE\u00A0: DISTANCE ET CAP.";

// The cells of both pages are written by orthodromie/route.h: RemplitCanevasViergeOrthodromie
// (blank), PrepareEnonceOrthodromie (statement), CalculeSolutionOrthodromie (solution); the
// exercise's statement reads the difference of longitude in radians that
// VerifieRouteOrthodromie leaves in AngleHoraireLocal.
// Page 1. It reads cells 3 to 13 and 108 and, in the exercise member,
// ModeSolution, LongitudeEstimee, LongitudeArrivee and AngleHoraireLocal (the rows of 360° and
// G2 - G1 of the polar angle are filled when it is above 180).
const PageDessin& FeuilleCalculsPreliminaires();
// Page 2. It reads cells 3, 4, 5, 10, 13, 108, 200 to 213 and 300 to 304 and, in the exercise
// member, ModeSolution, CasParticulierDieumegard and QuadrantAzimut.
const PageDessin& FeuilleDistanceEtCap();

// Screen: the picture box's twips, origin 400, column offsets 0, 2800, 3000, 1000, the title at
// 6432 - 73 n; the body's row 0 eight lines under the title (1640) on page 1, six (1230) on
// page 2. Paper: origin -300, the same offsets; row 0 at 1640 on page 1, 615 on page 2; the
// title centred on the design width, but on the blank page 2 placed by its characters from the
// paper's origin (5732 - 73 n, 2958).
GeometriePage GeometrieCalculsPreliminaires(SupportPage support);
GeometriePage GeometrieDistanceEtCap(SupportPage support, int membre);
GeometriePage GeometrieDistanceEtCapVierge(SupportPage support);
GeometriePage GeometrieDistanceEtCapExercice(SupportPage support);

// The printed pages, portrait, design twips. The blank page 2 is given to the print frame
// 11000 wide (its drawing the exercise's, 311 twips left of the centre).
inline constexpr float LargeurRoute = 10378;
inline constexpr float HauteurCalculsPreliminaires = 10063;
inline constexpr float HauteurDistanceEtCap = 16623;
inline constexpr float LargeurDistanceEtCapVierge = 11000;

// Scrolling on screen: the buttons move 22 lines, the Page Up and Page Down keys 20 lines of
// 205 twips; the lowest offsets, the exercise's and the blank worksheet's.
inline constexpr int PasBoutonsRoute = 22 * 205;
inline constexpr int PasTouchesRoute = 20 * 205;
inline constexpr int DecalageMinimumCalculsPreliminaires = -7380;
inline constexpr int DecalageMinimumDistanceEtCap = -13530;
inline constexpr int DecalageMinimumCalculsPreliminairesVierge = -4510;
inline constexpr int DecalageMinimumDistanceEtCapVierge = -9020;
