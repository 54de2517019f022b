// The altitude-correction tables: every text of the document's fourteen screen pages and twelve
// printed pages, computed once into CellulesTexte when the window opens (cells in
// cellules_corrections_hauteurs.h). All values are minutes of arc to a tenth.
// Pure C++: no Qt.
#pragma once

#include <string>

#include "astronomie/definitions.h"
#include "navigation/cellules_corrections_hauteurs.h"

namespace corrections_hauteurs {

// Grid values, single precision as the loop variables of the computation.
float HauteurOeil(int i);      // metres
float HauteurObservee(int j);  // degrees
float ParallaxeLune(int p);    // 53.5 + 0.5 p minutes

// Value texts from a number of tenths N (rounded by the caller, halves to even).
std::string TextePremiereCorrection(int N);    // "-   7,4", "    0,0", "+16,0"
std::string TexteCorrectionPlanete(int N);     // "+ 0,5"
std::string TexteCorrectionLune(int N);        // "+58,7"
std::string TexteDiametreLune(int N);          // " 29,5"

// The seven tables: stars and planets (table 1) and Sun lower limb (table 2) first corrections
// for 48 heights of eye and 42 observed altitudes; the Sun's fixed second correction by month;
// the planets' parallax in altitude; the Moon's lower-limb second correction and diameter.
// Single precision where the block's variables are single (dip, refraction, values built from
// them, loop values); cosines, the Sun's parallax and the constants in double.
// Empties cells 0 to 5500 and writes the document's cells; cells 5501 to 6510 are rewritten
// where the pages read them and left as they are elsewhere.
// Writes: the cells, and leaves HauteurObservateur 46 (m), Depression (its dip, 12.0'),
//         HauteurObservee 90, Refraction 0, DiametreLune 61 x 30 / 55, ParallaxeEnHauteur and
//         SecondeCorrectionLune of HP 61.0' at 90°, TravailSimple1 61; TravailDouble1 to
//         TravailDouble3 as the refraction left them.
// The window shows the arrow with hourglass around the call.
void CalculeTablesCorrections(Définitions& d);

}  // namespace corrections_hauteurs
