// The daily page: its texts, cells and rules kept as tables of data, one row a text or a rule,
// and the one routine that draws them on any surface: the window's picture box (one table at a
// time, at its screen places) or a printer page (both tables, at the printed places).
//
// The drawing computes nothing and changes no cell: it draws whatever the last computation of a
// day left in CellulesTexte. Coordinates are design twips; a text is placed by the top-left of
// its cell. π is the letter "p" in the Symbol font.
#pragma once

#include <vector>

#include "astronomie/definitions.h"
#include "plateforme/surface.h"

enum class SupportFeuille { Papier, Ecran };
enum class TableFeuille { SoleilLune, PointVernalPlanetes };

struct PoliceFeuille {
  const char* nom;
  float taille;
  bool gras = false;
  bool italique = false;
};

// Where a text goes on one support: its font, its places across (one text each) and its line.
struct PlaceFeuille {
  PoliceFeuille police;
  std::vector<double> x;
  double y;
};

// A fixed text, a cell, or a fixed text followed by a cell ("mag.=" and cell 1453). When the
// row has several places, the j-th place draws cell `cellule` + `pasCellule` x j.
struct TexteFeuille {
  const char* texte;
  int cellule;  // 0: the fixed text alone
  int pasCellule;
  PlaceFeuille papier;
  PlaceFeuille ecran;
};

// One column of the rows of a table: cell premiere + pas x row + k.
struct ColonneFeuille {
  int k;
  double xPapier;
  double xEcran;
  bool gras;
};

struct LignesFeuille {
  int premiere, derniere;  // rows
  int base, pas;           // cell of field k of row r: base + pas r + k
  double yPapier, pasPapier;  // line of the first row, and from row to row
  double yEcran, pasEcran;
  std::vector<ColonneFeuille> colonnes;
};

struct RegleFeuille {
  double x1, y1, x2, y2;
};

// One table of the page: its fixed texts, its rows of cells, the texts under the rows, its rules.
struct TableDessin {
  std::vector<TexteFeuille> entete;
  LignesFeuille lignes;
  std::vector<TexteFeuille> pied;
  std::vector<RegleFeuille> reglesPapier;
  std::vector<RegleFeuille> reglesEcran;
};

const TableDessin& TableSoleilLune();
const TableDessin& TablePointVernalPlanetes();

// Design size of the printed page (portrait).
inline constexpr float LargeurFeuilleQuotidienne = 12000;
inline constexpr float HauteurFeuilleQuotidienne = 17150;
// The picture box of the window.
inline constexpr double LargeurBoiteQuotidienne = 12000;
inline constexpr double HauteurBoiteQuotidienne = 7915;

// The reset of a picture box's font and pen before drawing and between groups of texts:
// "MS Sans Serif" 8, no bold, italic, strike-through or underline, transparent text, solid pen
// of width 1, transparent fill.
void ReinitialisePolice(plateforme::Surface& s);

// One table on the screen: the box is cleared and gets the title (cell 1 in capitals, placed by
// its number of characters) and the table at its screen places. Texts take the box's ForeColor;
// rules are black.
void DessineFeuilleEcran(plateforme::Surface& s, const Définitions& d, TableFeuille table);

// The whole printed page on a printer surface already set to the frame's origin and scale: the
// title centred, the Sun and Moon table, then the Aries and planets table, each table's rules
// after its texts, black and round(3 x EchelleImpression) printer pixels wide (at least 1).
void DessineFeuilleImprimee(plateforme::Surface& s, const Définitions& d);
