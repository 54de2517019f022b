// The meridian-latitude worksheet "LATITUDE PAR L'OBSERVATION DE LA HAUTEUR MÉRIDIENNE DU
// SOLEIL" as a page of the page engine: the data of the sight; on the left the longitude in
// time, the time of the passage, the declination at that time and the three rules of the
// latitude; on the right the true altitude, the zenith distance and the latitude by each rule,
// three arrows leading from each rule to its block. One description serves the blank sheet and
// the exercise (statement or solution) on screen and on paper; the members differ by conditions
// and by their geometry (the filled title's rule, the printed right half 200 twips further
// right).
// Pure C++: the drawing is the engine's (commun/fenetres/dessin_page.h).
#pragma once

#include "commun/page.h"
#include "astronomie/definitions.h"

// The members, in the order of the page's member table.
enum MembreMeridienne : int {
  MeridienneVierge = 0,    // CanevasLatitudeMeridienne: the window's colours, placeholders
  MeridienneExercice = 1,  // ExoMeridienne: black on white, the limb in the title, the
                           // longitude in time of the solution, the values of one case
};

inline constexpr const char* TitreMeridienne =
    "LATITUDE PAR L'OBSERVATION DE LA HAUTEUR MÉRIDIENNE DU SOLEIL";
// The arrowhead at the end of each arrow, stretched to half a line by a line; a file that cannot
// be read is drawn as a filled arrowhead of that size instead.
inline constexpr const char* CheminFlecheMeridienne = "\\Images et fichiers Pack 3\\Flèche.bmp";

// The page. It reads cells 1 to 25 and 27 (the blank sheet's placeholders, the statement or
// the solution) and, in the exercise member, cell 26, BordObserve, ModeSolution,
// LongitudeEstimee and CasLatitude. Its cells are written by meridienne_polaire/
// solution_meridienne.h: RemplitCanevasViergeMeridienne (blank), RemplitEnonceMeridienne
// (statement), CalculeJourPassageMeridienne then CalculeSolutionMeridienne (solution).
const PageDessin& FeuilleMeridienne();

// Screen: the picture box's twips, origin 400, column offsets 0, 2800, 3000, 1000, the body's
// line 0 three lines under the title (615), the title at 6432 - 73 n (blank) or 6943 - 73 n
// (exercise). Paper: the design page of 10378 x 15000 twips, origin -300, offsets 0, 2800,
// 3000 and 800 (blank) or 1000 (exercise), line 0 at 1230, the title centred.
GeometriePage GeometrieMeridienne(SupportPage support, int membre);
GeometriePage GeometrieMeridienneVierge(SupportPage support);
GeometriePage GeometrieMeridienneExercice(SupportPage support);

// The printed page, both members: portrait, 10378 x 15000 design twips.
inline constexpr float LargeurMeridienne = 10378;
inline constexpr float HauteurMeridienne = 15000;
// The lowest scroll offset on screen (20 lines of 205 twips a step): the page ends with line 65
// at 5740 in the picture.
inline constexpr int DecalageMinimumMeridienne = -8200;
