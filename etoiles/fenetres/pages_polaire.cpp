/*
 * Builds the pole-star tables as lists of page elements, one description per table for both screen
 * and paper, and picks them by page number to draw or print. Each table function appends to a
 * vector its title, its headings, the indexed cell texts and the rules of its Grille. Fait wraps
 * one table into a PageDessin, which each accessor builds once as a function-static. Positions are
 * either absolute or named values read from a GeometriePage, whose ValeursX tables give each name
 * a screen value and a paper value. Pages 1 and 2, on screen and in print, write TableAMoitie
 * before drawing, because the Table A texts read it as they are drawn.
 */
#include "etoiles/fenetres/pages_polaire.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "commun/textes_nombres.h"
#include "etoiles/cellules_polaire.h"
#include "plateforme/runtime.h"

using namespace polaire;

namespace {

// ---------------------------------------------------------------------------------------------
// Texts

constexpr const char* ArgumentAHsg = "Argument\u00A0: Angle horaire sidéral local\u00A0: AHsg";

// Titles are built from the year in the definitions at draw time, so the one stored page follows a
// change of year.
std::string TitreLatitude(const ContextePage& c) {
  return rt::TexteEntier(c.d.Annee) + ". - LATITUDE CALCULÉE PAR LA HAUTEUR DE LA POLAIRE";
}
std::string TitreAzimut(const ContextePage& c) {
  return rt::TexteEntier(c.d.Annee) + ". - AZIMUT DE LA POLAIRE";
}

// A column heading of N degrees: one blank for each digit it lacks of three ("  0°", " 45°",
// "135°").
std::string EnteteAngle(int n) { return TexteEntierAligne(n, 3, 1) + "°"; }

// Table A: rows r (level 0), columns c (level 1) of the half TableAMoitie, T = H + 10 c + r / 2.
int DemiTableA(const ContextePage& c) { return c.d.TableAMoitie / 2; }
// Column c is headed by half of TableAMoitie plus 10 c degrees: with TableAMoitie 360 and c = 1
// that is 180 + 10, shown as "190°".
std::string EnteteA(const ContextePage& c) { return EnteteAngle(DemiTableA(c) + 10 * c.Indice()); }
// The tenths of a degree 5 r: "  0,0", "  0,5" ... "  9,5", "10,0".
std::string EtiquetteA(const ContextePage& c) { return TexteDixiemes(5 * c.Indice(0)); }
// Cells run 20 per column from TableAMoitie: with TableAMoitie 0, column 3 and row 4 read cell 64;
// the second half starts at cell 360.
int CelluleA(const ContextePage& c) {
  return CelluleTableA(c.d.TableAMoitie + 20 * c.Indice(1) + c.Indice(0));
}

// Table B: dates m (level 0), T = 45 i (level 1).
constexpr const char* DatesB[NombreDatesB] = {
    "  1er janvier", "  1er février", "  1er mars",     "  1er avril",    "  1er mai",
    "  1er juin",    "  1er juillet", "  1er août",     "  1er septembre", "  1er octobre",
    "  1er novembre", "  1er décembre", "31 décembre"};
// Rows are numbered from 1, hence the shift: row 1 shows DatesB[0], the first of January.
std::string EtiquetteB(const ContextePage& c) { return DatesB[c.Indice(0) - 1]; }
// Column i is headed 45 i degrees: i = 3 gives "135°".
std::string EnteteB(const ContextePage& c) { return EnteteAngle(45 * c.Indice()); }
int CelluleB(const ContextePage& c) { return CelluleTableB(c.Indice(0), c.Indice(1)); }

// Table C: altitudes 10 j (level 0), columns k (level 1) for T = 30 k and 180 + 30 k.
std::string EtiquetteC(const ContextePage& c) { return rt::TexteEntier(10 * c.Indice(0)) + "°"; }
std::string EnteteC(const ContextePage& c) { return EnteteAngle(30 * c.Indice()); }
// The second heading of column k, 180 degrees further on: k = 2 gives " 60°" over "240°".
std::string EnteteCSuite(const ContextePage& c) {
  return rt::TexteEntier(180 + 30 * c.Indice()) + "°";
}
// The column index is scaled by PasIndiceC, so column k reads the cells of index PasIndiceC k.
int CelluleC(const ContextePage& c) {
  return CelluleTableC(c.Indice(0), PasIndiceC * c.Indice(1));
}

// Azimuth: T = 20 i (level 0), latitudes 10 j (level 1).
// Two blanks for each digit of three the hour angle lacks: "    0°", "  20°", "100°".
std::string EtiquetteAzimut(const ContextePage& c) {
  return TexteEntierAligne(20 * c.Indice(0), 3) + "°";
}
std::string EnteteAzimut(const ContextePage& c) { return EnteteAngle(10 * c.Indice()); }
// The row is the hour-angle step and the column the latitude step, both passed straight to
// CelluleAzimut.
int CelluleZ(const ContextePage& c) { return CelluleAzimut(c.Indice(0), c.Indice(1)); }

// ---------------------------------------------------------------------------------------------
// Items

ElementPage Style(ElementPage e, double taille, bool gras, bool souligne) {
  // Sets the three text attributes on a copy of the element and returns that copy.
  e.style.taille = taille;
  e.style.gras = gras;
  e.style.souligne = souligne;
  return e;
}

// A title line: at its own x on screen, centred on the design width on paper.
void TexteCentreSurPapier(std::vector<ElementPage>& e, TextePage texte, double xEcran,
                          NombrePage y, double taille, bool gras, bool souligne) {
  e.push_back(Style(Texte(std::move(texte), Abs(xEcran), y), taille, gras, souligne)
                  .CentreSurPapier());
}
// Titles are 10-point bold at the top of the page (y 0); subtitles below are 8-point underlined at
// a named y of the geometry.
void PageTitre(std::vector<ElementPage>& e, FonctionTexte titre, double xEcran) {
  TexteCentreSurPapier(e, Fonction(titre), xEcran, Abs(0), 10, true, false);
}
void SousTitre(std::vector<ElementPage>& e, const char* texte, double xEcran, const char* y) {
  TexteCentreSurPapier(e, Lit(texte), xEcran, Col(y), 8, false, true);
}

// Every rule of these tables is drawn with the Regle pen.
ElementPage Regle(NombrePage x1, NombrePage y1, NombrePage x2, NombrePage y2) {
  return Trait(x1, y1, x2, y2).Plume(PlumePage::Regle);
}
ElementPage Horizontale(NombrePage x1, NombrePage x2, const char* y) {
  return Regle(x1, Col(y), x2, Col(y));
}
ElementPage Verticale(NombrePage x, const char* haut, const char* bas) {
  return Regle(x, Col(haut), x, Col(bas));
}

// The grid of a table: four horizontals (top, above and under the column headings, bottom),
// the column separators x = premier + pas k, k = 1 .. n, from above the headings down, and the
// four verticals from the top down. `x` places an x of the design on the support.
struct Grille {
  double gauche, droite;                // the full-width horizontals
  double gaucheEntetes, droiteEntetes;  // the horizontal above the column headings
  double premier, pas;                  // the separators
  // The count of inner separators: n + 1 columns lie between premier and premier + pas (n + 1).
  int n;
  // Drawn full height, from haut down to bas.
  std::vector<double> verticales;
  // Names of geometry values giving the y of the four horizontals.
  const char* haut;
  const char* dessusEntetes;
  const char* dessousEntetes;
  const char* bas;
};
// In Table A, for example, n 18, pas 550 and premier 700 place separators at 1250 up to 10600, and
// its verticals at 700 and 11150 close 19 columns. The separators start only at dessusEntetes, so
// the label columns stay open beside the headings.
void Regles(std::vector<ElementPage>& e, const Grille& g, NombrePage (*x)(double)) {
  e.push_back(Horizontale(x(g.gauche), x(g.droite), g.haut));
  e.push_back(Horizontale(x(g.gaucheEntetes), x(g.droiteEntetes), g.dessusEntetes));
  e.push_back(Horizontale(x(g.gauche), x(g.droite), g.dessousEntetes));
  e.push_back(Horizontale(x(g.gauche), x(g.droite), g.bas));
  // One separator, repeated by the Colonnes block for k from 1 to n and shifted by pas each time.
  e.push_back(Bloc(Colonnes(1, g.n, g.pas),
                   {Verticale(x(g.premier + g.pas), g.dessusEntetes, g.bas)}));
  for (double v : g.verticales) e.push_back(Verticale(x(v), g.haut, g.bas));
}

// Used by the tables whose design x need no shift.
NombrePage X(double x) { return Abs(x); }
// The azimuth page: its x lie 10 twips more to the left on paper (the geometry's "dx").
NombrePage XAzimut(double x) { return Col("dx", x); }

// ---------------------------------------------------------------------------------------------
// The pages

void TableA(std::vector<ElementPage>& e) {
  PageTitre(e, TitreLatitude, 2500);
  SousTitre(e, "Table A. - Première correction à la hauteur", 4500, "A.ySousTitre");
  e.push_back(Texte(Lit(ArgumentAHsg), Abs(4430), Col("A.yArgument")));
  e.push_back(Reinitialise());
  // Headings at x = 790 + 550 k for k = 0 to 18, one over each of the grid's 19 columns.
  e.push_back(Bloc(Colonnes(0, 18, 550),
                   {Texte(Fonction(EnteteA), Abs(790), Col("A.yEntetes")).Gras()}));
  e.push_back(Reinitialise());
  e.push_back(Texte(Lit("°"), Abs(455), Col("A.yUnites")).Taille(12));
  e.push_back(Texte(Lit("°"), Col("A.xUniteDroite"), Col("A.yUnites")).Taille(12));
  e.push_back(Bloc(Colonnes(0, 18, 550),
                   {Texte(Lit("'"), Abs(1015), Col("A.yUnites")).Taille(12)}));
  e.push_back(Reinitialise());
  // Rows r = 0 to 20 spaced by the named A.pas. Each row carries its label on both sides and the
  // 19 cells between them.
  e.push_back(Bloc(Lignes(Borne(0), Borne(20), "A.pas", 5),
                   {Texte(Fonction(EtiquetteA), Abs(70), Col("A.y0")).Gras(),
                    Bloc(Colonnes(0, 18, 550),
                         {Texte(CelIndexee(CelluleA), Abs(750), Col("A.y0"))}),
                    Texte(Fonction(EtiquetteA), Abs(11290), Col("A.y0")).Gras()}));
  // The full width 0 to 11850 equals LargeurTableA; the cells span 700 to 11150 and the labels sit
  // outside them.
  Regles(e, {0, 11850, 0, 11850, 700, 550, 18, {0, 700, 11150, 11850},
             "A.yHaut", "A.yDessusEntetes", "A.yDessousEntetes", "A.yBas"},
         X);
}

void TableB(std::vector<ElementPage>& e) {
  PageTitre(e, TitreLatitude, 2510);
  SousTitre(e, "Table B. - Deuxième correction à la hauteur", 4475, "B.ySousTitre");
  e.push_back(Texte(Lit(ArgumentAHsg), Abs(4430), Col("B.yArgument")));
  e.push_back(Reinitialise());
  // A DATE heading over each of the two label columns.
  for (double x : {610, 10860}) e.push_back(Texte(Lit("DATE"), Abs(x), Col("B.yDate")));
  e.push_back(Bloc(Colonnes(0, DernierIndiceB, 950),
                   {Texte(Fonction(EnteteB), Abs(2010), Col("B.yEntetes")).Gras()}));
  e.push_back(Reinitialise());
  e.push_back(Bloc(Colonnes(0, DernierIndiceB, 950),
                   {Texte(Lit("'"), Abs(2195), Col("B.yUnites"))}));
  e.push_back(Reinitialise());
  e.push_back(Bloc(Lignes(Borne(1), Borne(NombreDatesB), "B.pas", 3),
                   {Texte(Fonction(EtiquetteB), Abs(255), Col("B.y0")).Gras(),
                    Bloc(Colonnes(0, DernierIndiceB, 950),
                         {Texte(CelIndexee(CelluleB), Abs(2010), Col("B.y0"))}),
                    Texte(Fonction(EtiquetteB), Abs(10460), Col("B.y0")).Gras()}));
  // The cells span 1710 to 1710 + 950 × 9 = 10260, so 8 separators close 9 columns. The horizontal
  // above the headings covers only that span.
  Regles(e, {10, 11830, 1710, 10260, 1710, 950, 8, {10, 1710, 10260, 11830},
             "B.yHaut", "B.yDessusEntetes", "B.yDessousEntetes", "B.yBas"},
         X);
}

void TableC(std::vector<ElementPage>& e) {
  // On paper the title of Table B heads the page. On screen, as the other titles, it stays whole
  // on the picture (the accent of its capital É).
  e.push_back(Style(Texte(Fonction(TitreLatitude), Abs(2500), Abs(0)), 10, true, false)
                  .CentreSurPapier()
                  .Si(SurEcran()));
  SousTitre(e, "Table C. - Troisième correction à la hauteur", 4485, "C.ySousTitre");
  e.push_back(Texte(Lit(ArgumentAHsg), Abs(4420), Col("C.yArgument")));
  e.push_back(Reinitialise());
  // The altitude headings stand over both label columns, with "vraie" under each.
  for (double x : {700, 10300}) e.push_back(Texte(Lit("HAUTEUR"), Abs(x), Col("C.yHauteur")));
  for (double x : {910, 10510}) e.push_back(Texte(Lit("vraie"), Abs(x), Col("C.yVraie")));
  // Number of the last column: the Colonnes blocks run from 0 to colonnes, and the grid draws
  // colonnes separators.
  const int colonnes = DernierIndiceC / PasIndiceC;
  e.push_back(Bloc(Colonnes(0, colonnes, 1200),
                   {Texte(Fonction(EnteteC), Abs(2100), Col("C.yEntetes")).Gras(),
                    Texte(Fonction(EnteteCSuite), Abs(2100), Col("C.yEntetesSuite")).Gras()}));
  e.push_back(Reinitialise());
  e.push_back(Bloc(Colonnes(0, colonnes, 1200),
                   {Texte(Lit("'"), Abs(2275), Col("C.yUnites"))}));
  e.push_back(Reinitialise());
  // Rows start at 1, so 10° is the first altitude shown.
  e.push_back(Bloc(Lignes(Borne(1), Borne(DernierIndiceHauteurC), "C.pas", 2),
                   {Texte(Fonction(EtiquetteC), Abs(940), Col("C.y0")).Gras(),
                    Bloc(Colonnes(0, colonnes, 1200),
                         {Texte(CelIndexee(CelluleC), Abs(2100), Col("C.y0"))}),
                    Texte(Fonction(EtiquetteC), Abs(10550), Col("C.y0")).Gras()}));
  Regles(e, {480, 11280, 1680, 10080, 1680, 1200, colonnes, {480, 1680, 10080, 11280},
             "C.yHaut", "C.yDessusEntetes", "C.yDessousEntetes", "C.yBas"},
         X);
}

void Azimut(std::vector<ElementPage>& e) {
  PageTitre(e, TitreAzimut, 4390);
  SousTitre(e, "Azimut de l'Étoile Polaire", 5145, "Z.ySousTitre");
  // Goes through XAzimut, so on paper it shifts with the rest of the azimuth page by dx.
  e.push_back(Texte(Lit("Argument\u00A0: Latitude Nord"), XAzimut(5110), Col("Z.yArgument")));
  e.push_back(Reinitialise());
  // The head of the row argument, AHsg: a bold italic A of 10 points standing 30 twips higher.
  for (double x : {200, 11230}) {
    e.push_back(Texte(Lit("A"), XAzimut(x), Col("Z.yAHsg", -30)).Gras().Italique().Taille(10));
    e.push_back(Texte(Lit("H"), XAzimut(x + 150), Col("Z.yAHsg")));
    // On screen the wider H leaves "sg" 20 twips further right; on paper "sg" starts no nearer
    // than where the H's cell ends, as in a word (at 255 the two inks met).
    e.push_back(
        Texte(Lit("sg"), XAzimut(x + 255), Col("Z.yAHsg")).ApresTextePrecedent().Si(SurPapier()));
    e.push_back(Texte(Lit("sg"), XAzimut(x + 275), Col("Z.yAHsg")).Si(SurEcran()));
  }
  // Latitude columns 0 to DernierIndiceLatitude, with headings at 1210 + 1130 k showing 10 k
  // degrees.
  e.push_back(Bloc(Colonnes(0, DernierIndiceLatitude, 1130),
                   {Texte(Fonction(EnteteAzimut), XAzimut(1210), Col("Z.yEntetes")).Gras()}));
  e.push_back(Reinitialise());
  // The degree marks over the latitudes stand 40 twips more to the left on paper.
  e.push_back(Bloc(Colonnes(0, DernierIndiceLatitude, 1130),
                   {Texte(Lit("°"), Col("dxUnites", 1410), Col("Z.yUnites")).Taille(12)}));
  e.push_back(Reinitialise());
  // Rows start at hour angle 0; row 5 is labelled "100°".
  e.push_back(Bloc(Lignes(Borne(0), Borne(DernierIndiceAzimut), "Z.pas", 3),
                   {Texte(Fonction(EtiquetteAzimut), XAzimut(230), Col("Z.y0")).Gras(),
                    Bloc(Colonnes(0, DernierIndiceLatitude, 1130),
                         {Texte(CelIndexee(CelluleZ), XAzimut(1140), Col("Z.y0"))}),
                    Texte(Fonction(EtiquetteAzimut), XAzimut(11245), Col("Z.y0")).Gras()}));
  // The grid also goes through XAzimut, so every rule moves with the texts by dx. The cells span
  // 840 to 840 + 1130 × 9 = 11010.
  Regles(e, {10, 11840, 840, 11010, 840, 1130, 8, {10, 840, 11010, 11840},
             "Z.yHaut", "Z.yDessusEntetes", "Z.yDessousEntetes", "Z.yBas"},
         XAzimut);
}

// Runs one table function into the empty element list of a new page.
PageDessin Fait(void (*table)(std::vector<ElementPage>&)) {
  PageDessin p;
  table(p.elements);
  return p;
}

// ---------------------------------------------------------------------------------------------
// Geometries: each named value of a table on screen and on paper.

constexpr ValeurParSupport ValeursA[] = {
    {"A.ySousTitre", 525, 1500},       {"A.yArgument", 1260, 3150},
    {"A.yEntetes", 1785, 3900},        {"A.yUnites", 2205, 4500},
    {"A.xUniteDroite", 11680, 11640},  {"A.y0", 2415, 4800},
    {"A.pas", 210, 300},               {"A.yHaut", 1050, 2850},
    {"A.yDessusEntetes", 1680, 3750},  {"A.yDessousEntetes", 2047.5, 4275},
    {"A.yBas", 7770, 12450},
};
// Each entry gives a name, its screen value and its paper value. Table B's paper rows keep the
// screen step of 210 and are only shifted down.
constexpr ValeurParSupport ValeursB[] = {
    {"B.ySousTitre", 525, 1680},       {"B.yArgument", 1260, 3045},
    {"B.yDate", 1470, 3255},           {"B.yEntetes", 1785, 3570},
    {"B.yUnites", 2205, 3990},         {"B.y0", 2415, 4200},
    {"B.pas", 210, 210},               {"B.yHaut", 1050, 2835},
    {"B.yDessusEntetes", 1680, 3465},  {"B.yDessousEntetes", 2047.5, 3832.5},
    {"B.yBas", 6090, 7875},
};
// C's paper values lie below Table B, whose bottom is at 7875, so GeometrieTablesBCPolaire can
// draw both tables on one sheet. C.yBas 14700 equals HauteurTablesBC.
constexpr ValeurParSupport ValeursC[] = {
    {"C.ySousTitre", 525, 9450},       {"C.yArgument", 1260, 10815},
    {"C.yHauteur", 1470, 11025},       {"C.yVraie", 1785, 11340},
    {"C.yEntetes", 1785, 11340},       {"C.yEntetesSuite", 2100, 11655},
    {"C.yUnites", 2520, 12075},        {"C.y0", 2730, 12285},
    {"C.pas", 210, 210},               {"C.yHaut", 1050, 10605},
    {"C.yDessusEntetes", 1680, 11235}, {"C.yDessousEntetes", 2362.5, 11917.5},
    {"C.yBas", 5145, 14700},
};
// dx and dxUnites are 0 on screen, so the azimuth x shifts apply on paper only.
constexpr ValeurParSupport ValeursZ[] = {
    {"dx", 0, -10},                    {"dxUnites", 0, -40},
    {"Z.ySousTitre", 525, 1470},       {"Z.yArgument", 1260, 3045},
    {"Z.yAHsg", 1470, 3255},           {"Z.yEntetes", 1785, 3570},
    {"Z.yUnites", 2205, 3990},         {"Z.y0", 2415, 4200},
    {"Z.pas", 210, 210},               {"Z.yHaut", 1050, 2835},
    {"Z.yDessusEntetes", 1680, 3465},  {"Z.yDessousEntetes", 2047.5, 3832.5},
    {"Z.yBas", 7770, 9555},
};

// Printed designs.
constexpr double LargeurTableA = 11850, HauteurTableA = 12450;
// One design serves the printed sheet that carries both Table B and Table C.
constexpr double LargeurTablesBC = 11830, HauteurTablesBC = 14700;
constexpr double LargeurAzimut = 11830, HauteurAzimut = 9555;

}  // namespace

// Built on the first call and kept from then on; the same PageDessin serves both screen and paper.
const PageDessin& PageTableAPolaire() {
  static const PageDessin p = Fait(TableA);
  return p;
}
const PageDessin& PageTableBPolaire() {
  static const PageDessin p = Fait(TableB);
  return p;
}
const PageDessin& PageTableCPolaire() {
  static const PageDessin p = Fait(TableC);
  return p;
}
const PageDessin& PageAzimutPolaire() {
  static const PageDessin p = Fait(Azimut);
  return p;
}
const PageDessin& PageTablesBCPolaire() {
  // Table B, then Table C, in one element list. TableC's own title is drawn on screen only, so the
  // sheet shows B's title alone.
  static const PageDessin p = Fait([](std::vector<ElementPage>& e) {
    TableB(e);
    TableC(e);
  });
  return p;
}

// The support decides which column of ValeursA becomes the named values; the width is the printed
// design width.
GeometriePage GeometrieTableAPolaire(SupportPage support) {
  return GeometrieParSupport(support, ValeursA, LargeurTableA);
}
GeometriePage GeometrieTableBPolaire(SupportPage support) {
  return GeometrieParSupport(support, ValeursB, LargeurTablesBC);
}
GeometriePage GeometrieTableCPolaire(SupportPage support) {
  return GeometrieParSupport(support, ValeursC, LargeurTablesBC);
}
GeometriePage GeometrieAzimutPolaire(SupportPage support) {
  return GeometrieParSupport(support, ValeursZ, LargeurAzimut);
}
GeometriePage GeometrieTablesBCPolaire() {
  // Starts from B's paper geometry and adds each name of C at its paper value. The prefixes B. and
  // C. keep the two sets of names apart.
  GeometriePage g = GeometrieParSupport(SupportPage::Papier, ValeursB, LargeurTablesBC);
  for (const ValeurParSupport& v : ValeursC) g.Fixe(v.nom, v.papier);
  return g;
}

void AffichePagePolaire(plateforme::Surface& s, Définitions& d, int page) {
  switch (page) {
    case 1:
    case 2:
      // Set before drawing, because EnteteA and CelluleA read it while the page is drawn.
      d.TableAMoitie = page == 1 ? 0 : 360;
      DessinePage(s, d, PageTableAPolaire(), GeometrieTableAPolaire(SupportPage::Ecran));
      return;
    case 3: DessinePage(s, d, PageTableBPolaire(), GeometrieTableBPolaire(SupportPage::Ecran)); return;
    case 4: DessinePage(s, d, PageTableCPolaire(), GeometrieTableCPolaire(SupportPage::Ecran)); return;
    case 5: DessinePage(s, d, PageAzimutPolaire(), GeometrieAzimutPolaire(SupportPage::Ecran)); return;
  }
  // Any other page number throws.
  throw std::logic_error("page " + std::to_string(page) + " absente des tables de la Polaire");
}

// Printed numbering differs from the screen's: page 3 carries Tables B and C, page 4 the azimuth
// table.
PageImprimee FormatPagePolaire(int page) {
  PageImprimee f;
  switch (page) {
    case 1:
    case 2:
      f.largeur = LargeurTableA;
      f.hauteur = HauteurTableA;
      return f;
    case 3:
      f.largeur = LargeurTablesBC;
      f.hauteur = HauteurTablesBC;
      return f;
    case 4:
      f.largeur = LargeurAzimut;
      f.hauteur = HauteurAzimut;
      return f;
  }
  throw std::logic_error("page imprimée " + std::to_string(page) +
                         " absente des tables de la Polaire");
}

void ImprimePagePolaire(Définitions& d, QWidget* fenetre, int page) {
  // Computed first, so a page outside 1 to 4 throws before TableAMoitie changes or a job starts.
  const PageImprimee format = FormatPagePolaire(page);
  switch (page) {
    case 1:
    case 2:
      d.TableAMoitie = page == 1 ? 0 : 360;
      ImprimePage(d, fenetre, format, PageTableAPolaire(),
                  GeometrieTableAPolaire(SupportPage::Papier));
      return;
    case 3:
      ImprimePage(d, fenetre, format, PageTablesBCPolaire(), GeometrieTablesBCPolaire());
      return;
    case 4:
      ImprimePage(d, fenetre, format, PageAzimutPolaire(),
                  GeometrieAzimutPolaire(SupportPage::Papier));
      return;
  }
}
