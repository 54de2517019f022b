// The pages of the Bataille tables as data of the page engine, drawn from the cells of
// bataille::CalculePage (navigation/cellules_bataille.h). One description a table for both
// supports; the supports differ by the quantities of the grid (row pitch p, left origin X0, gap
// d between the two frame lines, and what follows from them), which the geometry holds under
// their names, and by the rectangles of the pictures:
//   - on screen, 30 rows from the half shown, the title by its characters, every line thin;
//   - on paper, the 60 rows, the title centred and its banner picture, the outer frame and the
//     four rules thick.
// The page's arguments: {ArgumentDebutPage, first row j, last row j} (rows from 1).
#pragma once

#include <vector>

#include "astronomie/definitions.h"
#include "commun/fenetres/impression.h"
#include "commun/page.h"
#include "navigation/cellules_bataille.h"
#include "plateforme/surface.h"

class QWidget;

namespace bataille {

enum class TableBataille { Table1, Table2 };
constexpr TableBataille TableDePage(int page) {
  return PageTable1(page) ? TableBataille::Table1 : TableBataille::Table2;
}

// The quantities of a drawing, twips of the design page.
struct GrilleBataille {
  double p;       // row pitch
  double h;       // p / 2, rounded half to even
  double X0;      // left origin
  double d;       // gap between the two frame lines
  int n;          // value columns
  double A;       // left of the inner frame, X0 + h
  double B;       // left of the value columns, A + 400
  double E;       // right end of the value columns, B + 630 n
  double R;       // right of the inner frame, E + 400 (Table 1) or E + 900 (Table 2)
  double T;       // top of the inner frame, 4 p (screen) or 11 p (paper)
  double Yh;      // headings, T + 3 p
  int lignes;     // rows shown
  double yPremiere, yDerniere;  // the first and last rows shown
  double Yf;      // footings, last row + 2 p
  double V;       // bottom of the inner frame, Yf + 4 p
};
GrilleBataille Grille(TableBataille t, SupportPage support);

// A picture of the page, in drawing order: its file in "Images et fichiers Pack 2" under the
// program folder, and its rectangle.
struct ImageBataille {
  const char* fichier;
  double x, y, largeur, hauteur;
  bool papierSeul;  // the banner under the printed title
};
std::vector<ImageBataille> Images(TableBataille t, SupportPage support);

const PageDessin& PageBataille(TableBataille t);
GeometriePage GeometrieBataille(TableBataille t, SupportPage support);
// The printed design: 11135 x 16650 twips (Table 1), 11051 x 16695 (Table 2), portrait.
PageImprimee FormatBataille(TableBataille t);

// Draws the page PageAffichee from the cells, rows DecalageVertical + 1 to + 30; CheminImage
// names each picture as it is read, and a picture that cannot be read is left out.
void AffichePage(plateforme::Surface& s, Définitions& d);
// Prints the page PageImprimee from the cells as one job of the print frame; a picture that
// cannot be read takes the frame's error path. ImpressionAbandonnee tells whether to go on.
void ImprimePage(Définitions& d, QWidget* fenetre);

}  // namespace bataille
