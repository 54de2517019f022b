// The pages of the Dieumegard tables as data of the page engine, drawn from the cells of
// dieumegard::CalculePage (navigation/cellules_dieumegard.h). Each table has a page a support,
// made by one routine from the table of its places (headings, row labels, values, frames,
// diagonals, arrows, the Greek letters, the Table 3 pictures):
//   - on screen, 31 rows from the half shown (25 in Table 3), the title by its characters, every
//     line thin;
//   - on paper, every row, the title centred, the outer frame and the arrows thick.
// The page's arguments: {ArgumentDebutPage, first row, last row} (rows counted from 0).
#pragma once

#include <string>

#include "astronomie/definitions.h"
#include "commun/fenetres/impression.h"
#include "commun/page.h"
#include "navigation/cellules_dieumegard.h"
#include "plateforme/surface.h"

class QWidget;

namespace dieumegard {

// The pictures of Table 3, under the program folder.
inline constexpr const char* ImageDizaines = "\\Images et fichiers Pack 2\\Dizaines.bmp";
inline constexpr const char* ImageMilles = "\\Images et fichiers Pack 2\\Milles.bmp";

const PageDessin& PageDieumegard(TableDieumegard t, SupportPage support);
GeometriePage GeometrieDieumegard(TableDieumegard t, SupportPage support);

// The printed design of a table: 11565 x 17011 twips (Tables 1 and A), 11790 x 17010 (Table 2),
// 11964 x 17010 (Table 3), portrait.
PageImprimee FormatDieumegard(TableDieumegard t);

// Draws the page PageAffichee from the cells, in the half DecalageVertical names (normalised to
// 0, 30 or 25 as the table asks, and kept so). CheminImage names each picture as it is read; a
// picture that cannot be read is left out.
void AffichePage(plateforme::Surface& s, Définitions& d);
// Prints the page PageImprimee from the cells as one job of the print frame; a picture that
// cannot be read takes the frame's error path. ImpressionAbandonnee tells whether to go on.
void ImprimePage(Définitions& d, QWidget* fenetre);

}  // namespace dieumegard
