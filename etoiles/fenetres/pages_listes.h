// The pages of the two star lists: the named stars in name order (two columns of 37 rows) and
// every star grouped by constellation (two columns of groups, each in its box). The order comes
// from the index files (etoiles/listes_etoiles.h), which the caller reads and walks just before
// the drawing; each row is drawn from its star's cells. Pages as data on the page engine.
#pragma once

#include <array>

#include "astronomie/definitions.h"
#include "commun/page.h"
#include "etoiles/listes_etoiles.h"

namespace plateforme {
class Surface;
}

// Printed design sizes, portrait.
inline constexpr float LargeurPageListeNom = 9850;
inline constexpr float LargeurPageListeConstellation = 9995;
inline constexpr float HauteurPageListe = 16980;

// The titles, drawn in capitals.
inline constexpr const char* TitreListeNom =
    "Classement par nom des étoiles dénommées figurant dans le fichier";
inline constexpr const char* TitreListeConstellation =
    "Classement par constellation des étoiles figurant dans le fichier";

// The stars of a name page's 74 rows (0: a blank row), from listes::EtoilesPageNom.
using EtoilesPageNom = std::array<int, listes::EntreesPageNom>;

const PageDessin& PageListeNom();
GeometriePage GeometrieListeNom(SupportPage support);
const PageDessin& PageListeConstellation();
GeometriePage GeometrieListeConstellation(SupportPage support);

// Draws a name page with these rows; `echelle` is the print scale for the pens (below 0:
// EchelleImpression). Reads the cells +0, +2 to +5 of the stars listed.
void DessinePageListeNom(plateforme::Surface& s, const Définitions& d,
                         const EtoilesPageNom& rangees, SupportPage support, double echelle = -1);
// Draws a constellation page as the walk laid it out.
void DessinePageListeConstellation(plateforme::Surface& s, const Définitions& d,
                                   const listes::PageConstellations& page, SupportPage support,
                                   double echelle = -1);
