// The pole-star worksheet "LE POINT ASTRONOMIQUE PAR L'OBSERVATION DE L'ÉTOILE POLAIRE." as a
// page of the page engine: the data of the sight; on the left the local hour angle of Aries
// (AHsg) from its Greenwich hour angle (AHso) and the pole star's azimuth; on the right the
// true altitude and the latitude by Tables A, B and C. One description serves the blank sheet
// and the exercise (statement or solution) on screen and on paper; the members differ by their
// colours and by the longitude of the solution.
// Pure C++: the drawing is the engine's (commun/fenetres/dessin_page.h).
#pragma once

#include "commun/page.h"
#include "astronomie/definitions.h"

// The members, in the order of the page's member table.
enum MembrePolaire : int {
  PolaireVierge = 0,    // CanevasPolaire: the window's colours, placeholders, no longitude
  PolaireExercice = 1,  // ExoPolaire: black on white; in the solution the longitude (its first
                        // 11 characters) on the line of its side
};

inline constexpr const char* TitrePolaire =
    "LE POINT ASTRONOMIQUE PAR L'OBSERVATION DE L'ÉTOILE POLAIRE.";

// The page. It reads cells 300 to 304, 3901 to 3907, 3914, 3917, 3920, 3921, 3922, 3924, 4002
// to 4006, 4102 and 4103 and, in the exercise member, ModeSolution and LongitudeEstimee. Its
// cells are written by meridienne_polaire/solution_polaire.h: RemplitCanevasViergePolaire
// (blank), RemplitEnoncePolaire (statement), CalculeSolutionPolaire (solution).
const PageDessin& FeuillePolaire();

// Screen: the picture box's twips, origin 400, column offsets 0, 2800, 3000, 1000, line 0 six
// lines under the title (1230), the title at 6432 - 73 n. Paper: the design page of 10378 x
// 11908 twips, origin -300, offsets 0, 2800, 3000, 800, the title centred.
GeometriePage GeometriePolaire(SupportPage support);

// The printed page, both members: portrait, 10378 x 11908 design twips.
inline constexpr float LargeurPolaire = 10378;
inline constexpr float HauteurPolaire = 11908;
// The lowest scroll offset on screen (20 lines of 205 twips a step).
inline constexpr int DecalageMinimumPolaire = -8200;
