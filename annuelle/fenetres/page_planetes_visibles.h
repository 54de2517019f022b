// The page of the visible planets: one design for the screen's half-year and the printed year,
// drawn from the cells of the table on any surface.
#pragma once

#include "commun/page.h"
#include "astronomie/definitions.h"
#include "plateforme/surface.h"

// The quantities that set one page apart from the other, in twips.
struct MiseEnPagePlanetes {
  double x0;               // origin of the columns
  double pas;              // line pitch
  double marge;            // left margin
  double colonneLibelles;  // width of the label column
  double colonneInstant;   // width of one instant column
  int nombreMois;          // months drawn (6 on screen, 12 on paper)
  bool imprimee;           // the printed page (Arial, centred title, black rules)
};

// The screen page: six months from PremierMoisAffiché.
inline constexpr MiseEnPagePlanetes PageEcranPlanetes{0, 175, 1400, 1625, 2000, 6, false};
// The printed page: the whole year, on a design of 9600 x 15900 twips.
inline constexpr MiseEnPagePlanetes PageImpriméePlanetes{-1150, 200, 1400, 1625, 2000, 12, true};
inline constexpr double LargeurPageImpriméePlanetes = 9600;
inline constexpr double HauteurPageImpriméePlanetes = 15900;

// The page (argument 0: the first month drawn) and its geometry on a support.
const PageDessin& PagePlanetesVisibles();
GeometriePage GeometriePlanetesVisibles(const MiseEnPagePlanetes& m);

// Draws the page: the title (the year Annee and ". - PLANÈTES VISIBLES"), the subtitle, the
// four column headings, the months from `premierMois` with their sixteen planet labels and
// entries (an entry "non visible" and its label in CouleurNonVisible, the others in
// CouleurTexte), and the grid. The screen page clears the surface first.
// Reads:  Annee, CellulesTexte (the cells of the visible planets), CouleursInterface,
//         EchelleImpression (the printed rules' width).
void DessinePlanètesVisibles(const Définitions& d, plateforme::Surface& s,
                             const MiseEnPagePlanetes& m, int premierMois);
