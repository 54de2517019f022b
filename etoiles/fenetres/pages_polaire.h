// The pole-star pages as data of the page engine, drawn from the cells of CalculeTablesPolaire
// (etoiles/cellules_polaire.h): five screen pages (Table A in two halves, Table B, Table C, the
// azimuth table) and four printed pages (Table A in two halves, Tables B and C on one sheet, the
// azimuth table). Each table is one description for the screen and the paper; the two supports
// differ by the named values of their geometry, and on paper the titles are centred.
#pragma once

#include "astronomie/definitions.h"
#include "commun/fenetres/impression.h"
#include "commun/page.h"
#include "plateforme/surface.h"

class QWidget;

// Table A: the half TableAMoitie (0: T = 0 to 190 degrees, 360: T = 180 to 370 degrees).
const PageDessin& PageTableAPolaire();
const PageDessin& PageTableBPolaire();
const PageDessin& PageTableCPolaire();
const PageDessin& PageAzimutPolaire();
// The printed page of Tables B and C: the title once, Table B and its rules, then Table C.
const PageDessin& PageTablesBCPolaire();

GeometriePage GeometrieTableAPolaire(SupportPage support);
GeometriePage GeometrieTableBPolaire(SupportPage support);
GeometriePage GeometrieTableCPolaire(SupportPage support);
GeometriePage GeometrieAzimutPolaire(SupportPage support);
GeometriePage GeometrieTablesBCPolaire();  // paper only

// The screen pages, 1 to 5, and the printed pages, 1 to 4.
inline constexpr int NombrePagesEcranPolaire = 5;
inline constexpr int NombrePagesImprimeesPolaire = 4;

// Draws screen page `page` on the surface (cleared first): 1 and 2 set TableAMoitie to 0 and
// 360 and draw Table A, 3 Table B, 4 Table C, 5 the azimuth table.
// Writes: TableAMoitie (pages 1 and 2).
void AffichePagePolaire(plateforme::Surface& s, Définitions& d, int page);

// The design of printed page `page` (portrait): Table A 11850 x 12450, Tables B and C
// 11830 x 14700, azimuth 11830 x 9555.
PageImprimee FormatPagePolaire(int page);
// Prints page `page` as one job of the print frame: 1 and 2 Table A with TableAMoitie 0 and 360,
// 3 Tables B and C, 4 the azimuth table. ImpressionAbandonnee tells on return whether to go on.
// Writes: TableAMoitie (pages 1 and 2), the print frame's state.
void ImprimePagePolaire(Définitions& d, QWidget* fenetre, int page);
