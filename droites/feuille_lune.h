// The Moon's preliminary worksheet "DROITE DE HAUTEUR : LUNE. CALCULS PRÉLIMINAIRES." as a page of
// the page engine: the data of the sight, the local hour angle (AHag, with the excess v over
// 14°19' an hour), the declination, the true altitude in three corrections (the dip; refraction,
// parallax and semi-diameter for the horizontal parallax π; the diameter for the upper limb),
// L ± D and the polar angle, every value in its box. One description serves the blank sheet
// (CanevasLune, the placeholders of RemplitCanevasViergeLune) and the filled one (ExoLune, the
// statement or the solution), on screen and on paper; what differs between them is told by
// conditions on the member and the support.
// Pure C++: the drawing is the engine's (commun/fenetres/dessin_page.h).
#pragma once

#include "commun/page.h"

// The members, in the order of the page's member table.
enum MembreFeuilleLune : int {
  FeuilleLuneVierge = 0,   // CanevasLune: the window's colours
  FeuilleLuneRemplie = 1,  // ExoLune: black on white, reads ModeSolution, LongitudeEstimee,
                           // BordObserve and AngleHoraireLocalExercice
};

inline constexpr const char* TitreFeuilleLune = "DROITE DE HAUTEUR\u00A0: LUNE. CALCULS PRÉLIMINAIRES.";

// The page. It reads the sight cells 2 to 7, 14 to 26, 101 to 108, 500 and 502 (and, filled, 501)
// and, filled, ModeSolution, LongitudeEstimee and BordObserve. Blank and filled differ in the
// sign of v (an underlined "+", or a plain "+" and cell 501 in the solution), the G lines (the
// placeholder of cell 106 on both, or the estimated longitude on one of them in the solution),
// the third correction (the placeholder, or cell 25 for the upper limb only) and the latitude of
// L ± D (cell 19, or cell 3 from its third character); the filled sheet's solution writes
// "359° 60'" and AHag on lines 51 and 54 only for an AHag above 180° (SoustractionAngleAuPole,
// droites/libelles_feuille.h). On paper the filled sheet's v line has six
// blanks before v and its sign printed before and after it, the notes of the correction for d
// are 20 and 40 twips under their lines (40 and 20 elsewhere), and the blank sheet's v box is
// narrow. π ("p" in Symbol) and its "=" stand above their line by twice the size they are drawn
// at.
const PageDessin& FeuilleCalculsPreliminairesLune();

// Screen: the picture box's twips, origin 400, column offsets 0, 2800, 3000, 1000, the title at
// 6432 - 73 n. Paper: the design page of 10378 x 13138 twips, origin -300, the gap between the
// halves 800, the title centred on the design width.
GeometriePage GeometrieFeuilleLune(SupportPage support);
inline constexpr float LargeurFeuilleLune = 10378;
inline constexpr float HauteurFeuilleLune = 13138;
// The page's bottom shows in the picture box at this scroll offset.
inline constexpr int DecalageMinimumFeuilleLune = -8200;
