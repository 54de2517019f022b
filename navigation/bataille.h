// The Bataille tables, one page at a time into CellulesTexte (pages, arguments and cells in
// cellules_bataille.h): Table 1 gives cos P x sin L, Table 2 tan a x cos b, each product held in
// single precision, then written in hundredths ("0,57"); Table 2 from 10 on in tenths ("11,4").
// The sight reductions of the exercises compute the same products on their own.
// Pure C++: no Qt.
#pragma once

#include <string>

#include "astronomie/definitions.h"
#include "navigation/cellules_bataille.h"

namespace bataille {

// The products, single precision (angles in degrees, turned into radians with 3.14159265358979).
float ProduitTable1(double P, int L);
float ProduitTable2(int a, int b);

// Value text of a product: hundredths below 10 ("0,05", "9,99"); Table 2 from 10 on, the
// product rounded once to tenths ("13,7"). Halves to even.
std::string TexteValeur(float produit);

// Texts of the labels: L, b, 90 - L, 90 - b on two characters (" 5", "46"); 90 + b on three
// (" 95", "135"); Table 1 headings and footings on five ("   0°", " 87°5", " 180°"); Table 2
// headings and footings on seven ("     5°", "    45°").
std::string EtiquetteLigne(int n);
std::string EtiquetteSupplement(int n);
std::string EnTeteTable1(double x);
std::string EnTeteTable2(int x);

// One page: empties cells 1 to 4000, then writes the page's labels, headings, values and
// footings (16 x 60 products in Table 1, 15 x 60 in Table 2).
// Reads:  ArgumentDebutPage.   Writes: the cells.
void CalculeTable1(Définitions& d);
void CalculeTable2(Définitions& d);

// A page (1 to 10): ArgumentDebutPage from the page map, then the table's computation. The
// window passes PageAffichee, or PageImprimee while printing (and then the page shown again).
// Writes: ArgumentDebutPage, the cells.
// The window shows the arrow with hourglass around the call.
void CalculePage(Définitions& d, int page);

}  // namespace bataille
