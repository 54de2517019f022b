// The page of the tables of cos(latitude) and 1/cos(latitude) as data of the page engine, drawn
// from the cells of facteur_cos_lat::CalculeTable (navigation/cellules_facteur_cos_lat.h): two
// tables side by side, each in two halves of latitudes (10° to 40°, 40° to 70°) with their
// boxes. One description for the screen and the paper; they differ by the heading row H (680 on
// screen, 1190 on paper), the centred title and the thick outer frames on paper.
#pragma once

#include "astronomie/definitions.h"
#include "commun/fenetres/impression.h"
#include "commun/page.h"
#include "plateforme/surface.h"

class QWidget;

namespace facteur_cos_lat {

const PageDessin& PageFacteurCosLat();
GeometriePage GeometrieFacteurCosLat(SupportPage support);

// The printed design: 11798 x 8178 twips, portrait although wider than high.
PageImprimee FormatPageFacteurCosLat();

// Draws the screen page from the cells.
void AfficheTable(plateforme::Surface& s, const Définitions& d);
// Prints the page from the cells as one job of the print frame. ImpressionAbandonnee tells on
// return whether the run was abandoned.
void ImprimeTable(Définitions& d, QWidget* fenetre);

}  // namespace facteur_cos_lat
