// The Moon-phase page, on screen and on paper: twelve month rows, each phase with its picture,
// its label and day, and its time.
#pragma once

#include "annuelle/phases_lune.h"
#include "commun/page.h"
#include "astronomie/definitions.h"
#include "plateforme/surface.h"

struct MisePagePhases {
  double x0;            // origin of the month column
  double p;             // line pitch
  double y0;            // table top, under the title
  double droite;        // right edge of the bands and of the box
  double gaucheTrame;   // left edge of the bands and of the box
  double hautLignes;    // top of the vertical rules
  double decalageImage; // picture top above the row's middle line, in pitches
  double largeurTitre;  // width the printed title is centred on (0: screen placement)
  bool imprimee;
};
inline constexpr MisePagePhases PhasesEcran{250, 200, 300, 11670, 150, 400, 0.5, 0, false};
inline constexpr MisePagePhases PhasesPapier{125, 250, 1375, 11650, 0, 1500, 0.6, 11650, true};

// The page as a page of the page engine, and its geometry on a support.
const PageDessin& PagePhases();
GeometriePage GeometriePhases(const MisePagePhases& m);

// Draws the page from the cells of the phases (computed beforehand; `Annee` is then the year
// after the chosen one), each phase with the picture of its code (CodeImagePhaseDe). On screen
// a picture that cannot be read is left out; on paper it throws plateforme::ErreurImage, for
// the print frame's error path. `echelle` sets the printed rules' width. Reads the block only.
void DessinePagePhases(plateforme::Surface& s, const Définitions& d, const MisePagePhases& m,
                       double echelle);
