// The sight cells: where each item of an altitude sight sits in CellulesTexte, for the
// preliminary worksheets, the intercept-and-azimuth worksheet, the statements and the solutions.
// The Sun's layout is the model; the planet and the Moon keep its numbers, the star keeps its
// items in slots of its own (CelluleEtoile).
// Pure C++: no Qt.
#pragma once

#include <array>
#include <span>
#include <string>

#include "astronomie/definitions.h"

// Placeholders of the blank sheets and of the statements: blanks with the unit signs and no
// digit, so that an empty box keeps the width of a value. Marked by a letter, 'a' to 'm'.
//   a "      °        '"   b "    °        '"   c "    °       '"   d "              '"
//   e "          '"        f "         '"       g "        '"       h "       '"
//   i "           °"       j "         mètres"
//   k "      h.     m.     s."   l "   h."   m "     m.   s."
// The Moon's, the pole star's, the meridian's and the route's sheets add capitals, 'A' to 'X':
//   A "     h.      m.      s."   B "        °     '"   C "        mètres"   D 12 blanks, "'"
//   E "    h."                    F "    m.     s."     G 13 blanks, "'"    H 6 blanks, "'"
//   I 15 blanks, "'"              J "        °     "    K "         °     "
//   M "      °     '"             N "    °     '"       O "    °   x 60 :"
//   P "         miles"            Q "    '"             R "    h.     m.     s."
//   S "    m.    s."              T "    m.   s."       U 11 blanks, "'"    V 13 blanks, "m"
//   W "      °"                   X "(le", 27 blanks, ")"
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

// A row of any sheet's cell map: the Moon, the meridian, the pole star and the route keep theirs
// in the same shape.
using CelluleVisee = CelluleSoleil;

// The cells that the Sun's fillers clear first.
inline constexpr int PremiereCelluleSoleil = 1;
inline constexpr int DerniereCelluleSoleil = 400;

// The star exercise's slot of a sight cell c: 2 to 24 and 102 to 108 at c + 3900, 101 at 3901,
// 200 to 208 and 300 to 304 at c + 4000, 500 to 503 at c + 3600. A cell that has no slot is a
// fault of the caller: std::out_of_range.
int CelluleEtoile(int cellule);

// A sight cell taken as it is (the Sun, the planet, the Moon).
inline int CelluleSimple(int cellule) { return cellule; }

// The Moon's sight cells (its own placeholders on the blank sheet; cell 17 written by the
// statement only, cell 501 by nobody). Every other cell from 1 to 600 stays empty after either
// filler.
extern const std::array<CelluleVisee, 43> CellulesLune;
inline constexpr int PremiereCelluleLune = 1;
inline constexpr int DerniereCelluleLune = 600;

// The fillers' two steps: a range of cells emptied, then one column of a cell map written
// (the blank sheet's or the statement's placeholders; EcritRien and EcritDonnee leave the cell
// as it is).
void VideCellulesVisee(Définitions& d, int premiere, int derniere);
enum class ColonneGabarit { Vierge, Enonce };
void EcritGabaritsVisee(Définitions& d, std::span<const CelluleVisee> cellules,
                        ColonneGabarit colonne);
