// The sight cells: where each item of an altitude sight sits in CellulesTexte, for the
// preliminary worksheets, the intercept-and-azimuth worksheet, the statements and the solutions.
// The Sun's layout is the model; the planet and the Moon keep its numbers, the star keeps its
// items in slots of its own (CelluleEtoile).
// Pure C++: no Qt.
#pragma once

#include <array>
#include <string>

// Placeholders of the blank sheets and of the statements: blanks with the unit signs and no
// digit, so that an empty box keeps the width of a value. Marked by a letter, 'a' to 'm'.
//   a "      °        '"   b "    °        '"   c "    °       '"   d "              '"
//   e "          '"        f "         '"       g "        '"       h "       '"
//   i "           °"       j "         mètres"
//   k "      h.     m.     s."   l "   h."   m "     m.   s."
const char* GabaritVisee(char marque);

// What a filler writes in one cell: a placeholder letter, EcritDonnee (the statement's own text
// of the data of the sight), or EcritRien (the cell stays empty once the range is cleared).
inline constexpr char EcritRien = 0;
inline constexpr char EcritDonnee = '=';

// One row of the Sun's cell map.
struct CelluleSoleil {
  int cellule;
  char vierge;    // the blank Sun worksheet (CanevasSoleil)
  char enonce;    // the statement of the exercise
  bool solution;  // written by the solution (cell 17 keeps the statement's text)
};

// The Sun's sight cells. Every other cell from 1 to 400 stays empty after either filler.
extern const std::array<CelluleSoleil, 39> CellulesSoleil;

// The cells that the Sun's fillers clear first.
inline constexpr int PremiereCelluleSoleil = 1;
inline constexpr int DerniereCelluleSoleil = 400;

// The star exercise's slot of a sight cell c: 2 to 24 and 102 to 108 at c + 3900, 101 at 3901,
// 200 to 208 and 300 to 304 at c + 4000, 500 to 503 at c + 3600. A cell that has no slot is a
// fault of the caller: std::out_of_range.
int CelluleEtoile(int cellule);

// A sight cell taken as it is (the Sun, the planet, the Moon).
inline int CelluleSimple(int cellule) { return cellule; }
