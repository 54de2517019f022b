// The plot of the line of position, view 3 and third printed page of the exercise windows
// ExoSoleil, ExoEtoile, ExoPlanete and ExoLune: one pair of routines that each window calls
// with its own picture box and font reset.
//
// Both read Intercept, AzimutVrai, ModeSolution, LatitudeEstimee, LongitudeEstimee, MargeCarte
// (100, set by the window when loaded) and ContexteAideCourant (the help of their refusal, the
// window's), and write the grid's variables (EchelleLatitude, EchelleLongitude, IndiceLigne…,
// Graduation…, PasGraduation). While the statement is shown (ModeSolution false) the plot is the
// bare sheet.
#pragma once

#include <functional>

#include "astronomie/definitions.h"
#include "canevas/grille_mercator.h"
#include "plateforme/boite_image.h"

class QWidget;

// Draws the plot in the window's Picture1, which it moves to 600, 200 and sizes 10650 x 7550
// twips (the window's view dispatcher puts it back for the other views), white, black pen.
// `reinitialisePolice` is the window's font reset (by default the common one: "MS Sans Serif"
// 8, pen 1, transparent fill and text). When the intercept is too large for the sheet, the
// refusal message is shown over the window, the picture keeps what it showed, and it returns
// false, so that the window passes over the plot.
bool AfficheTraceDroite(Définitions& d, plateforme::BoiteImage& picture1,
                        const std::function<void()>& reinitialisePolice = {});

// Prints the plot as one landscape page through the print frame, `fenetre` owning the frame's
// boxes and dialogs; ImpressionAbandonnee as the frame leaves it. A refused plot shows the
// message and opens no job (ImpressionAbandonnee stays false).
void ImprimeTraceDroite(Définitions& d, QWidget* fenetre);

// The plot itself on a surface already set up and cleared, for k minutes of latitude
// (ExtensionTrace): the grid, the marks when ModeSolution is true, the labels last (opaque on
// white). On screen the marks use the surface's pen, the dot is 40 circles of 1 … 40 twips and
// the oblique line of position a pen of 2; on paper (`support.papier`) the dot's circles step by
// a printer twip up to round(40 x scale) and the oblique line takes round(5 x scale) + 1.
void DessineTraceDroite(Définitions& d, plateforme::Surface& s, const SupportGrille& support,
                        int k);

// "TRACÉ DE LA DROITE DE HAUTEUR IMPOSSIBLE", its help at ContexteAideCourant: the page of the
// exercise whose plot it refuses (each says how large an intercept its plot takes).
void MessageTraceImpossible(const Définitions& d, QWidget* proprietaire);
