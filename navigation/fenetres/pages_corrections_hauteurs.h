// The pages of the altitude-correction tables as data of the page engine, drawn from the cells of
// corrections_hauteurs::CalculeTablesCorrections (navigation/cellules_corrections_hauteurs.h):
// - pages 1 to 8, the first corrections (the Sun's lower limb on 1 to 4, the stars and planets on
//   5 to 8), 42 observed altitudes by 12 heights of eye;
// - page 9, the Sun's second correction by month for both limbs and the planets' parallax;
// - page 10, the Moon's first correction (minus the dip) for the 48 heights of eye;
// - the Moon's second correction with its diameter: screen pages 11 to 14 (26 altitudes each),
//   printed pages 11 and 12 (46 altitudes each).
// Each kind of page is one description for the screen and the paper; the supports differ by the
// named values of their geometry (on screen every x lies a fixed distance to the right), the
// titles centred on paper, and what the conditions on the support tell (the screen's shaded bands,
// its bold labels, the marks' spacing).
#pragma once

#include "astronomie/definitions.h"
#include "commun/fenetres/dessin_page.h"
#include "commun/fenetres/impression.h"
#include "commun/page.h"
#include "plateforme/surface.h"

class QWidget;

namespace corrections_hauteurs {

inline constexpr int NombrePagesEcran = 14;
inline constexpr int NombrePagesImprimees = 12;

// Every printed page takes its scale from the largest design, that of printed pages 11 and 12,
// and is centred by its own drawn area.
inline constexpr float LargeurEchelle = 11636;
inline constexpr float HauteurEchelle = 13338;

// A page ready to be drawn: its description, the support's geometry and the page's arguments
// (the page number on pages 1 to 8, the first altitude on the Moon's second-correction pages).
struct PageCorrections {
  const PageDessin* page = nullptr;
  GeometriePage geometrie;
  ArgumentsPage arguments;
};
// Screen page 1 to 14; printed page 1 to 12.
PageCorrections PageEcran(int page);
PageCorrections PagePapier(int page);

// The design of printed page `page`, portrait: its drawn area (11476 x 11538 for pages 1 to 8,
// 10632 x 9468 for page 9, 10596 x 10458 for page 10, 11636 x 13338 for pages 11 and 12), the
// scale from 11636 x 13338.
PageImprimee FormatPagePapier(int page);

// Draws screen page `page` (1 to 14) from the cells; the surface is cleared first.
void AffichePage(plateforme::Surface& s, const Définitions& d, int page);
// Prints page `page` (1 to 12) from the cells as one job of the print frame.
// ImpressionAbandonnee tells on return whether the run must stop.
void ImprimePageCorrections(Définitions& d, QWidget* fenetre, int page);

}  // namespace corrections_hauteurs
