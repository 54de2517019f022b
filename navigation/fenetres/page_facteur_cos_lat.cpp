#include "navigation/fenetres/page_facteur_cos_lat.h"

#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "navigation/cellules_facteur_cos_lat.h"

namespace facteur_cos_lat {

namespace {

// Printed design.
constexpr double LargeurPapier = 11798;
constexpr double HauteurPapier = 8178;

constexpr const char* TitrePage = "TABLES DONNANT Cos(Latitude) ET 1/Cos(Latitude)";

// The cell of row k (the innermost block) of half `Moitie`.
template <int (*Cellule)(int), int Moitie>
int CelluleDeLigne(const ContextePage& c) {
  return Cellule(LatitudeDeLigne(Moitie, c.Indice()));
}

// A column of one half-table: its edges, its heading (a word and the Symbol phi), and the cell
// of its rows with their x. The phi columns have no word and a bold phi; the value columns a
// regular word and "(phi)".
struct ColonneTable {
  double gauche, droite;
  const char* mot;  // nullptr: none
  double xMot;
  bool latitude;    // the phi column: phi bold alone, rows bold
  double xPhi;
  IndexeurCellule cellule;
  double xLigne;
};

constexpr ColonneTable Colonnes[] = {
    {1400, 2250, nullptr, 0, true, 1785, CelluleDeLigne<CelluleLatitude, 0>, 1720},
    {2250, 3100, "Cos", 2400, false, 2700, CelluleDeLigne<CelluleCosinus, 0>, 2530},
    {3400, 4250, nullptr, 0, true, 3785, CelluleDeLigne<CelluleLatitude, 1>, 3720},
    {4250, 5100, "Cos", 4400, false, 4700, CelluleDeLigne<CelluleCosinus, 1>, 4530},
    {6600, 7450, nullptr, 0, true, 6985, CelluleDeLigne<CelluleLatitude, 0>, 6920},
    {7450, 8300, "1/Cos", 7530, false, 8000, CelluleDeLigne<CelluleInverseCosinus, 0>, 7730},
    {8600, 9450, nullptr, 0, true, 8985, CelluleDeLigne<CelluleLatitude, 1>, 8920},
    {9450, 10300, "1/Cos", 9530, false, 10000, CelluleDeLigne<CelluleInverseCosinus, 1>, 9730},
};
// The gaps between the two halves of each table.
constexpr double Intervalles[][2] = {{3100, 3400}, {8300, 8600}};
// The two tables' edges.
constexpr double Tables[][2] = {{1400, 5100}, {6600, 10300}};

// Boxes stand 18 twips inside their column; the frames 18 outside the table.
constexpr double Retrait = 18;

PageDessin Fait() {
  PageDessin p;
  auto& e = p.elements;
  e.push_back(Titre(Lit(TitrePage)));
  // Headings at H.
  e.push_back(Reinitialise());
  for (const ColonneTable& c : Colonnes)
    if (c.mot) e.push_back(Texte(Lit(c.mot), Abs(c.xMot), Col("H")));
  e.push_back(Reinitialise());
  for (const ColonneTable& c : Colonnes) {
    if (c.latitude)
      e.push_back(Texte(Lit("j"), Abs(c.xPhi), Col("H")).Police("Symbol", 10).Gras());
    else
      e.push_back(Texte(Lit("(j)"), Abs(c.xPhi), Col("H")).Police("Symbol", 10));
  }
  // Rows k = 0 .. 30 of each half at H + 340 + 170 (k + 1), one empty row after every five.
  RepetitionPage lignes;
  lignes.debut = Borne(0);
  lignes.fin = Borne(LignesParMoitie - 1);
  lignes.pasY = Abs(170);
  lignes.groupe = 5;
  std::vector<ElementPage> ligne = {Reinitialise()};
  for (const ColonneTable& c : Colonnes) {
    ElementPage t = Texte(CelIndexee(c.cellule), Abs(c.xLigne), Col("H", 510));
    ligne.push_back(c.latitude ? std::move(t).Gras() : std::move(t));
  }
  e.push_back(Bloc(lignes, std::move(ligne)));
  // Boxes: each column's heading and body, each gap, then the two outer frames.
  for (const ColonneTable& c : Colonnes) {
    e.push_back(Cadre(Abs(c.gauche + Retrait), Col("H", -152), Abs(c.droite - Retrait),
                      Col("H", 322)));
    e.push_back(Cadre(Abs(c.gauche + Retrait), Col("H", 358), Abs(c.droite - Retrait),
                      Col("L", 322)));
  }
  for (const auto& i : Intervalles)
    e.push_back(Cadre(Abs(i[0] + Retrait), Col("H", -152), Abs(i[1] - Retrait), Col("L", 322)));
  for (const auto& t : Tables)
    e.push_back(Cadre(Abs(t[0] - Retrait), Col("H", -188), Abs(t[1] + Retrait), Col("L", 358))
                    .Plume(PlumePage::Regle));
  return p;
}

}  // namespace

const PageDessin& PageFacteurCosLat() {
  static const PageDessin p = Fait();
  return p;
}

GeometriePage GeometrieFacteurCosLat(SupportPage support) {
  const bool papier = support == SupportPage::Papier;
  // The headings four row pitches below the title on screen, seven on paper; the last row
  // (k = 30) 6630 below them.
  const double H = papier ? 1190 : 680;
  GeometriePage g;
  g.support = support;
  g.Fixe("H", H).Fixe("L", H + 6630);
  PlaceTitre(g, 6232, LargeurPapier);
  return g;
}

PageImprimee FormatPageFacteurCosLat() {
  PageImprimee f;
  f.largeur = LargeurPapier;
  f.hauteur = HauteurPapier;
  return f;
}

void AfficheTable(plateforme::Surface& s, const Définitions& d) {
  DessinePage(s, d, PageFacteurCosLat(), GeometrieFacteurCosLat(SupportPage::Ecran));
}

void ImprimeTable(Définitions& d, QWidget* fenetre) {
  ImprimePage(d, fenetre, FormatPageFacteurCosLat(), PageFacteurCosLat(),
              GeometrieFacteurCosLat(SupportPage::Papier));
}

}  // namespace facteur_cos_lat
