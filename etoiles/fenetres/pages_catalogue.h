// The pages of the star catalogue proper: the stars in the order of the star file, 28 a screen
// page and 45 a printed page in groups of five, each row giving the star's number, right
// ascension, Bayer letter, constellation, name and magnitude, then its sidereal hour angle
// ("ascension verse") or its declination on the seven dates of the year. Pages as data on the
// page engine, drawn from the star table's cells (etoiles/cellules_catalogue.h).
#pragma once

#include "astronomie/definitions.h"
#include "commun/page.h"

namespace plateforme {
class Surface;
}

enum class VueCatalogue { AscensionsVerses, Declinaisons };

// The printed page's design size, portrait.
inline constexpr float LargeurPageCatalogue = 11890;
inline constexpr float HauteurPageCatalogue = 16980;

// The column widths of the catalogue (LargeurColonne1 to LargeurColonne8): number, right
// ascension, letter, constellation, name, magnitude, degrees, one date's minutes. Every x of the
// pages is a sum of them and a fixed offset; the window keeps them in the block.
inline constexpr float LargeursColonnesCatalogue[8] = {500, 850, 220, 1450, 2000, 2000, 700, 600};
void FixeLargeursColonnes(Définitions& d);

// A date whose value lies in another degree than that of 1 January shows that degree before its
// minutes ("314 00,8"): in a smaller size (points), from 20 twips after the column's rule (80 to
// the left of the minutes), so that it stays within the date's 600-twip column at every print
// scale, its size rounded to whole points.
inline constexpr double TailleDegreEtMinutes = 6.5;
inline constexpr double DecalageDegreEtMinutes = 80;

const PageDessin& PageCatalogue(VueCatalogue vue);
// The geometry of a page whose rows hold the stars premiere to derniere (none when derniere <
// premiere): the printed page's bottom rule follows its last row.
GeometriePage GeometrieCatalogue(VueCatalogue vue, SupportPage support, int premiere, int derniere);

// Draws catalogue page `page` (from 1; 28 stars a page on screen, 45 on paper) of the view.
// `echelle` is the print scale for the pens (below 0: EchelleImpression).
// Reads: NombreEtoiles, the cells of the star table.
void DessinePageCatalogue(plateforme::Surface& s, const Définitions& d, VueCatalogue vue,
                          SupportPage support, int page, double echelle = -1);
