// The table of cos(latitude) and 1/cos(latitude), to two decimals, for every whole latitude from
// 10° to 70° (cells in cellules_cos_latitude.h).
// Pure C++: no Qt.
#pragma once

#include <string>

#include "astronomie/definitions.h"
#include "navigation/cellules_facteur_cos_lat.h"

namespace facteur_cos_lat {

std::string TexteCosinus(int phi);         // "0,98"
std::string TexteInverseCosinus(int phi);  // "1,02"

// Empties cells 1 to 1000, then writes the three cells of each latitude.
// Writes: the cells.
void CalculeTable(Définitions& d);

}  // namespace facteur_cos_lat
