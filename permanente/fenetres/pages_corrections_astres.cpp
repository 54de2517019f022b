/*
 * Builds the planet and Moon correction pages as page-engine data from one shared layout, Fait,
 * fed by a Disposition that holds only what the two pages do not share. The elements name their
 * positions through "x0", "y0", "h", "yb" and "ytSeparation", and GeometrieCorrections fixes those
 * values per support. Affiche and Imprime pair the cached description with the screen or paper
 * geometry and hand both to DessinePage or ImprimePage. Both printed pages share one format.
 */
#include "permanente/fenetres/pages_corrections_astres.h"

#include <string>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "plateforme/runtime.h"

namespace corrections_astres {

namespace {

// Printed design.
constexpr double LargeurPapier = 11695;
constexpr double HauteurPapier = 11110;
// A longitude column.
constexpr double Colonne = 600;

// What the two pages do not share.
struct Disposition {
  const char* titre;                                                      // on screen
  const char* titrePapier;                                                // in capitals on paper
  double xTitre;                                                          // on screen, from x0
  std::vector<std::pair<const char*, std::pair<double, double>>> entete;  // x, y in rows
  double xUnite, decalageUnite;  // the unit of column 0, and what columns 1 on add
  double xCellule;               // the cell of column 0; columns 1 on add 200
  int lignes;                    // the rows of the loop
  // Cell indexers for the bold entry column and for each longitude column, built from the
  // templates below on the page's cell function.
  IndexeurCellule celluleEntree, celluleColonne;
};

// The outer repetition's index is the row; the entry column is asked as column 0 of that row.
template <int (*Cellule)(int, int)>
int CelluleEntree(const ContextePage& c) {
  return Cellule(c.Indice(0), 0);
}
// Indice(1) is the longitude column k of the inner repetition nested in the row loop.
template <int (*Cellule)(int, int)>
int CelluleLongitude(const ContextePage& c) {
  return Cellule(c.Indice(0), c.Indice(1));
}

// The label of the current longitude column, taken from the innermost repetition index.
std::string Etiquette(const ContextePage& c) { return EtiquetteLongitudeCorrections(c.Indice()); }

// Each pass of the repetition moves its elements by pasX and pasY; the bounds are wrapped by
// Borne.
RepetitionPage Repete(int debut, int fin, NombrePage pasX, NombrePage pasY) {
  RepetitionPage r;
  r.debut = Borne(debut);
  r.fin = Borne(fin);
  r.pasX = pasX;
  r.pasY = pasY;
  return r;
}
// The longitude columns k = debut to 18.
RepetitionPage Longitudes(int debut) { return Repete(debut, 18, Abs(Colonne), Abs(0)); }

// Positions are offsets from the support's references, so one description serves screen and paper:
// X(dx) is x0 + dx.
NombrePage X(double dx) { return Col("x0", dx); }
// Y is y0 plus a count of rows of height h: on paper Y(6) is 880 + 6 × 220 = 2200.
NombrePage Y(double lignes) { return Somme("y0", 1, "h", lignes); }

ElementPage Regle(NombrePage x1, NombrePage y1, NombrePage x2, NombrePage y2) {
  return Trait(x1, y1, x2, y2).Plume(PlumePage::Regle);
}

PageDessin Fait(const Disposition& p) {
  PageDessin page;
  auto& e = page.elements;
  e.push_back(Texte(Lit(p.titre), X(p.xTitre), Abs(0)).Si(SurEcran()));
  TextePage titre = Lit(p.titrePapier);
  titre.majuscules = true;
  e.push_back(Titre(titre).Si(SurPapier()));
  e.push_back(Texte(Lit("Variation"), X(0), Col("y0")));
  for (const auto& [texte, place] : p.entete)
    e.push_back(Texte(Lit(texte), X(place.first), Y(place.second)));
  // The longitude labels 1 to 18 sit on row 3, one column (600) apart.
  e.push_back(Bloc(Longitudes(1), {Texte(Fonction(Etiquette), X(Colonne + 300), Y(3))}));
  e.push_back(Texte(Lit("LONGITUDE"), X(5400), Y(0.5)));
  e.push_back(Texte(Lit("m"), X(p.xUnite), Y(4.75)).Taille(7).Gras());
  // Column 0's unit is bold; the units of columns 1 on sit decalageUnite further right than column
  // 0's unit within their column.
  e.push_back(Bloc(Longitudes(1),
                   {Texte(Lit("m"), X(Colonne + p.xUnite + p.decalageUnite), Y(4.75)).Taille(7)}));
  // The data rows 1 to lignes step down by h from row 6; each holds the entry cell, then the 18
  // longitude cells 200 further right than the entry cell's place within their columns.
  e.push_back(Bloc(Repete(1, p.lignes, Abs(0), Col("h")),
                   {Texte(CelIndexee(p.celluleEntree), X(p.xCellule), Y(6)).Gras(),
                    Bloc(Longitudes(1), {Texte(CelIndexee(p.celluleColonne),
                                               X(Colonne + p.xCellule + 200), Y(6))})}));

  // The rules: x0 - 140 the left edge, x0 + 755 the edge after column 0, x0 + 11555 the right
  // edge; the top half a row above y0, the bottom yb (rounded) 2,5 rows below the last row.
  const NombrePage gauche = X(-140), separation = X(755), droite = X(11555);
  const NombrePage haut = Y(-0.5), bas = Col("yb");
  e.push_back(Regle(gauche, haut, droite, haut));
  e.push_back(Regle(separation, Y(2.5), droite, Y(2.5)));
  e.push_back(Regle(gauche, Y(4.5), droite, Y(4.5)));
  e.push_back(Regle(gauche, bas, droite, bas));
  e.push_back(Regle(gauche, haut, gauche, bas));
  e.push_back(Trait(separation, Col("ytSeparation"), separation, bas).Plume(PlumePage::Double));
  // The thin vertical rules start at column 2 and run from the heading rule at row 2,5 down to yb.
  e.push_back(
      Bloc(Longitudes(2), {Regle(X(2 * Colonne + 155), Y(2.5), X(2 * Colonne + 155), bas)}));
  e.push_back(Regle(droite, haut, droite, bas));
  return page;
}

Disposition Planetes() {
  return {"Correction à l'heure du passage pour les astres errants",
          "Correction à l'heure du passage pour les astres errants",
          4000,
          {{"par", {190, 1.5}}, {"24 heures", {-40, 3}}},
          215,
          195,
          150,
          LignesPagePlanetes,
          CelluleEntree<CelluleCorrectionPlanetes>,
          CelluleLongitude<CelluleCorrectionPlanetes>};
}

Disposition Lune() {
  return {
      "Correction à l'heure du passage et aux heures de levers et couchers de la Lune pour "
      "la longitude",
      "Correction à l'heure du passage et aux heures de levers et couchers de la Lune",
      2200,
      {{"pour 10°", {20, 1}}, {"    de", {30, 2}}, {"longitude", {-20, 3}}},
      180,
      260,
      0,
      LignesPageLune,
      CelluleEntree<CelluleCorrectionLune>,
      CelluleLongitude<CelluleCorrectionLune>};
}

}  // namespace

const PageDessin& PageCorrections(PageCorrectionsAstres page) {
  // Both pages are built once, on the first call; any value other than PageLune gives the planet
  // page.
  static const PageDessin planetes = Fait(Planetes()), lune = Fait(Lune());
  return page == PageLune ? lune : planetes;
}

GeometriePage GeometrieCorrections(PageCorrectionsAstres page, SupportPage support) {
  const bool papier = support == SupportPage::Papier;
  // Twips: paper rows are 220 high from y0 880; screen rows are 157 high from y0 314.
  const double x0 = papier ? 140 : 200, y0 = papier ? 880 : 314, h = papier ? 220 : 157;
  const int lignes = page == PageLune ? LignesPageLune : LignesPagePlanetes;
  GeometriePage g;
  g.support = support;
  g.arrondiYTextes = true;
  g.Fixe("x0", x0).Fixe("y0", y0).Fixe("h", h);
  // On screen the product can leave a half (157 × 2,5 = 392,5), so the bottom rule is put on a
  // whole twip.
  g.Fixe("yb", rt::Arrondi(y0 + h * (lignes + 2.5)));
  // The thick rule starts 20 twips under the top rule on screen, at it on paper.
  g.Fixe("ytSeparation", y0 - h / 2 + (papier ? 0 : 20));
  // The screen's title is a text of the page; the paper's is centred.
  PlaceTitre(g, 0, LargeurPapier);
  return g;
}

// One format serves both pages, so the two printed pages share one size.
PageImprimee FormatPageCorrections() {
  PageImprimee f;
  f.largeur = static_cast<float>(LargeurPapier);
  f.hauteur = static_cast<float>(HauteurPapier);
  f.document = "Corrections des astres";
  return f;
}

namespace {

void Affiche(plateforme::Surface& s, const Définitions& d, PageCorrectionsAstres page) {
  DessinePage(s, d, PageCorrections(page), GeometrieCorrections(page, SupportPage::Ecran));
}
// The paper geometry is used here; the engine runs the print job.
void Imprime(Définitions& d, QWidget* fenetre, PageCorrectionsAstres page) {
  ImprimePage(d, fenetre, FormatPageCorrections(), PageCorrections(page),
              GeometrieCorrections(page, SupportPage::Papier));
}

}  // namespace

void AfficheCorrectionsLune(plateforme::Surface& s, const Définitions& d) {
  Affiche(s, d, PageLune);
}
void AfficheCorrectionsAstresErrants(plateforme::Surface& s, const Définitions& d) {
  Affiche(s, d, PageAstresErrants);
}
// Each public entry only chooses the page; drawing and printing go through the shared helpers
// above.
void ImprimeCorrectionsLune(Définitions& d, QWidget* fenetre) { Imprime(d, fenetre, PageLune); }
void ImprimeCorrectionsAstresErrants(Définitions& d, QWidget* fenetre) {
  Imprime(d, fenetre, PageAstresErrants);
}

}  // namespace corrections_astres
