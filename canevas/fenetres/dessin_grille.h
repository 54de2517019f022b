// The Mercator grid drawn on a surface (the sheet's picture box, an exercise's picture box, a
// printed page), in the surface's pen colour, from the strokes of canevas/grille_mercator.h.
// Also the printed landscape page that the sheet and the plots share.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

#include "astronomie/definitions.h"
#include "canevas/grille_mercator.h"
#include "plateforme/imprimantes.h"
#include "plateforme/surface.h"

// F of the grid's room tests: the surface's font size in points; on paper the size it prints
// at, round(size x scale).
double TaillePoliceGrille(const plateforme::Surface& s, const SupportGrille& support);

// The grid computed for the surface: its font's size and its labels measured in that font as the
// surface draws them (the block's grid variables written).
GrilleMercator GrilleSurSurface(Définitions& d, plateforme::Surface& s,
                                const SupportGrille& support, int k, double latitude,
                                double longitude);

// Borders, tenths and ruled lines.
void DessineTrame(plateforme::Surface& s, const GrilleMercator& grille);
// The labels, each on a box of `fond` that hides what lies beneath it.
void DessineEtiquettes(plateforme::Surface& s, const GrilleMercator& grille, int32_t fond);

// The whole grid: computed (the block's grid variables written) and drawn, labels last.
GrilleMercator DessineGrilleMercator(Définitions& d, plateforme::Surface& s,
                                     const SupportGrille& support, int k, double latitude,
                                     double longitude, int32_t fond);

// One landscape page through the print frame: design 8485 x 12200 twips printed turned (the
// drawing's x along the paper's length), Arial of round(8 x scale) points, pen round(3 x scale)
// + 1, black. `dessin` draws it with the paper's grid parameters; `document` names the print
// (the PDF printer's file).
using DessinMercator =
    std::function<void(plateforme::SurfaceImprimante& s, const SupportGrille& support)>;
void ImprimePageMercator(Définitions& d, QWidget* fenetre, const std::string& document,
                         const DessinMercator& dessin);
