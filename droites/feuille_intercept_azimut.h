// The intercept-and-azimuth worksheet "DROITE DE HAUTEUR : INTERCEPT ET AZIMUT." as a page of
// the page engine: the data of the sight, the computed altitude by the Dieumegard tables, the
// intercept, and the azimuth by the Bataille tables, every value in its box. One description
// serves the family's members (the blank sheet and the Sun, planet, star and Moon exercises) on
// screen and on paper; the members differ by conditions and by the star's cell map.
// Pure C++: the drawing is the engine's (commun/fenetres/dessin_page.h).
#pragma once

#include "commun/page.h"
#include "astronomie/definitions.h"

// The members, in the order of the page's member table.
enum MembreInterceptAzimut : int {
  InterceptAzimutVierge = 0,   // CanevasAzimutIntercept: placeholders, no solution marks
  InterceptAzimutSoleil = 1,   // "+" before the Table 1 value outside the special case
  InterceptAzimutPlanete = 2,
  InterceptAzimutEtoile = 3,   // reads the star slots (CelluleEtoile)
  InterceptAzimutLune = 4,     // two blanks before cells 107 and 24
};

inline constexpr const char* TitreInterceptAzimut = "DROITE DE HAUTEUR\u00A0: INTERCEPT ET AZIMUT.";

// The page. It reads the sight cells 2, 3, 4, 19, 24, 101, 102, 106 to 108, 200 to 208 and 300
// to 304 (or their star slots) and, in the exercise members, ModeSolution,
// CasParticulierDieumegard, SigneIntercept and QuadrantAzimut.
const PageDessin& FeuilleInterceptAzimut();

// Screen: the picture box's twips, origin 400, column offsets 0, 2800, 3000, 1000, the title at
// 6432 - 73 n. Paper: the design page of 11000 x 16008 twips, origin -300, the title centred.
GeometriePage GeometrieInterceptAzimut(SupportPage support);
inline constexpr float LargeurInterceptAzimut = 11000;
inline constexpr float HauteurInterceptAzimut = 16008;
// The picture box of the worksheet windows and the page's scroll: 20 lines of 205 twips, down to
// -8200, where the bottom of the page shows.
inline constexpr double LargeurBoiteFeuille = 11895;
inline constexpr double HauteurBoiteFeuille = 7915;
inline constexpr int PasDefilementFeuille = 20 * 205;
inline constexpr int DecalageMinimumInterceptAzimut = -8200;

// The placeholders of the blank sheet.
inline constexpr const char* GabaritHeureInterceptAzimut = "    h   min   s";
inline constexpr const char* GabaritAngleInterceptAzimut = "      °        '";
inline constexpr const char* GabaritInterceptInterceptAzimut = "          '";
inline constexpr const char* GabaritAzimutInterceptAzimut = "           °";

// The blank sheet's cells: every cell from 1 to 6510 emptied (cell 0 kept), then cell 101 the
// time placeholder; 3, 4, 19, 24, 106, 107, 108 and 207 the angle's; 208 the intercept's; 303
// the azimuth's. The other cells the sheet reads stay empty.
// Writes: CellulesTexte.
void RemplitCanevasViergeInterceptAzimut(Définitions& d);
