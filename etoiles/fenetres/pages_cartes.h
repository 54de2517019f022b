// The sky charts as pages of the engine: the chart's picture stretched over its rectangle, and
// nothing else (whatever a chart shows is in its picture). On screen the rectangle is the
// chart's place in the picture box; on paper it is the whole design page, 11907 × 17010 twips
// portrait, printed with the charts' thick pen and "Times New Roman" 24, though no text or line
// is drawn. The picture is the one CheminImage names: the window sets it before each load.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "astronomie/definitions.h"
#include "commun/fenetres/impression.h"
#include "commun/page.h"
#include "etoiles/cartes_ciel.h"
#include "plateforme/surface.h"

class QWidget;

// A chart's place in Picture1, twips: the polar charts square, 2000 twips from the left; the
// Mercator bands 11850 wide, 25 twips past the box's right edge, where they are clipped. Both
// as high as the box less 100.
struct PlaceCarte {
  double x, y, largeur, hauteur;
};
PlaceCarte PlaceEcran(CarteCiel carte);

// The full path of a chart's picture: program folder, "Images et fichiers Pack 1", file.
std::filesystem::path CheminCarte(CarteCiel carte, SupportCarte support);

// The chart a print name stands for ("Carte1" to "Carte4"); nothing for any other text.
std::optional<CarteCiel> CarteImprimee(const std::string& nom);

// The page: the picture of CheminImage over the rectangle of the support's geometry.
const PageDessin& PageCarte();
GeometriePage GeometrieEcranCarte(CarteCiel carte);
GeometriePage GeometriePapierCarte();
// The print frame's page of a chart.
PageImprimee FormatCarte();

// Draws chart NumeroCarte in the picture box from CheminImage; a picture that cannot be read
// leaves its rectangle framed, naming the file.
void AfficheCarte(plateforme::Surface& s, const Définitions& d);
// Prints the chart of CheminImage as one job of the print frame; a picture that cannot be read
// takes the frame's error path.
void ImprimePageCarte(Définitions& d, QWidget* fenetre);
