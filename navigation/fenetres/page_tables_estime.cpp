#include "navigation/fenetres/page_tables_estime.h"

#include <string>
#include <utility>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "navigation/cellules_tables_estime.h"
#include "navigation/tables_estime.h"

namespace tables_estime {

namespace {

// Across: a block is the distance column and six value columns of 525 twips; blocks stand 3975
// twips apart (300 of gap after each); the three span 11625.
constexpr double Colonne = 525;
constexpr double PasBloc = 3975;
constexpr double LargeurBloc = 3675;
constexpr double LargeurTableau = 11625;

// Printed design.
constexpr double LargeurPapier = 11666;
constexpr double HauteurPapier = 11723;

constexpr const char* TitrePage = "TABLES DE POINT ESTIMÉ";
constexpr const char* Parenthese = "\\Images et fichiers Pack 3\\Parenthèse.bmp";
constexpr const char* Distances = "\\Images et fichiers Pack 3\\Veltaris.bmp";

// ---------------------------------------------------------------------------------------------
// Texts and cells. The page's argument 0 is its first course R.

int Route(const ContextePage& c) { return c.arguments[0] + c.Indice(); }
std::string LigneDeRoute(const ContextePage& c) { return LigneRoute(Route(c)); }
std::string EnTete1(const ContextePage& c) { return EnTeteRoute(Route(c))[0]; }
std::string EnTete2(const ContextePage& c) { return EnTeteRoute(Route(c))[1]; }

// Rows: block k (level 0), row r (level 1), value column m (level 2).
int CelluleEtiquette(const ContextePage& c) {
  return CelluleDistance(LigneDeBloc(c.Indice(0), c.Indice(1)));
}
int CelluleValeur(const ContextePage& c) {
  return CelluleColonne(c.Indice(2), LigneDeBloc(c.Indice(0), c.Indice(1)));
}

// ---------------------------------------------------------------------------------------------
// Places

// B + n P.
NombrePage Y(double n) { return Somme("B", 1, "P", n); }
// x0 + dx (moved across by the blocks around).
NombrePage X(double dx) { return Col("x0", dx); }

// The three blocks k = 0 .. 2, each 3975 twips right of the one before.
ElementPage ParBloc(std::vector<ElementPage> enfants) {
  return Bloc(Colonnes(0, NombreBlocs - 1, PasBloc), std::move(enfants));
}
// The three courses c = 0 .. 2 of a block, 1050 twips apart.
ElementPage ParRoute(std::vector<ElementPage> enfants) {
  return Bloc(Colonnes(0, NombreRoutesParPage - 1, 2 * Colonne), std::move(enfants));
}
// The six value columns m = 0 .. 5 of a block.
ElementPage ParColonne(std::vector<ElementPage> enfants) {
  return Bloc(Colonnes(0, 2 * NombreRoutesParPage - 1, Colonne), std::move(enfants));
}

// The box inset by e inside the cell from x0 + gauche to x0 + droite across and between two of
// the table's lines down (named in the geometry).
ElementPage Case(double gauche, const char* haut, double droite, const char* bas) {
  return Cadre(Somme("x0", 1, "e", 1, gauche), Somme(haut, 1, "e", 1),
               Somme("x0", 1, "e", -1, droite), Somme(bas, 1, "e", -1));
}

// The rows of a block: row r at B + 11 P + r P, an empty pitch after every five on paper.
ElementPage Lignes(ConditionPage support, int groupe, std::vector<ElementPage> enfants) {
  RepetitionPage r;
  r.debut = Borne(0);
  r.fin = Borne(LignesParBloc - 1);
  r.pasY = Col("P");
  r.groupe = groupe;
  return Bloc(r, std::move(enfants)).Si(std::move(support));
}

PageDessin Fait() {
  PageDessin p;
  auto& e = p.elements;
  e.push_back(Titre(Lit(TitrePage)));
  e.push_back(Reinitialise());
  // The three course lines and, beside them, the brace that groups them.
  e.push_back(Image(Parenthese, X(5445), Col("B"), Abs(Colonne / 2.2), Fois(3.25, "P")));
  e.push_back(Texte(Lit("ROUTES"), X(4500), Y(1)).Gras());
  e.push_back(Reinitialise());
  RepetitionPage routes;
  routes.debut = Borne(0);
  routes.fin = Borne(NombreRoutesParPage - 1);
  routes.pasY = Col("P");
  e.push_back(Bloc(routes, {Texte(Fonction(LigneDeRoute), X(5550), Col("B")).Gras()}));
  e.push_back(Reinitialise());
  // The heads of the blocks: "ROUTES", the word DISTANCES upwards, the course headings, the
  // column headings.
  e.push_back(ParBloc({Texte(Lit("ROUTES"), X(1575), Y(4)).Gras()}));
  e.push_back(ParBloc({Image(Distances, X(180), Y(4.25), Abs(Colonne / 4), Fois(5.75, "P"))}));
  e.push_back(Reinitialise());
  e.push_back(ParBloc({ParRoute({Texte(Fonction(EnTete1), X(695), Y(6)),
                                 Texte(Fonction(EnTete2), X(695), Y(7))})}));
  e.push_back(ParBloc({ParRoute({Texte(Lit("  N.S."), X(525), Y(9)),
                                 Texte(Lit("  E.W."), X(1050), Y(9))})}));
  // The rows: the distance in bold (50 twips further right in the third block, where it has
  // three digits), then the six values.
  const std::vector<ElementPage> ligne = {
      Reinitialise(),
      Texte(CelIndexee(CelluleEtiquette), X(45), Y(11)).Gras().Si(SiIndice(0, {0, 1})),
      Texte(CelIndexee(CelluleEtiquette), X(95), Y(11)).Gras().Si(SiIndice(0, {2})),
      Reinitialise(),
      ParColonne({Texte(CelIndexee(CelluleValeur), X(570), Y(11)), Reinitialise()}),
  };
  e.push_back(ParBloc({Lignes(SurEcran(), 0, ligne), Lignes(SurPapier(), 5, ligne)}));
  // The boxes, thin but for the gaps between blocks and the outer frame.
  e.push_back(Case(0, "yHaut", LargeurTableau, "yRoutes"));
  e.push_back(ParBloc({Case(0, "yRoutes", Colonne, "yCorps")}));
  e.push_back(ParBloc({Case(Colonne, "yRoutes", LargeurBloc, "yEnTetes")}));
  e.push_back(ParBloc({Case(0, "yCorps", Colonne, "yBas")}));
  e.push_back(ParBloc({ParRoute({Case(Colonne, "yEnTetes", 3 * Colonne, "yColonnes")})}));
  e.push_back(ParBloc({ParColonne({Case(Colonne, "yColonnes", 2 * Colonne, "yCorps")})}));
  e.push_back(ParBloc({ParColonne({Case(Colonne, "yCorps", 2 * Colonne, "yBas")})}));
  e.push_back(Bloc(Colonnes(1, NombreBlocs - 1, PasBloc),
                   {Case(PasBloc - 300, "yRoutes", PasBloc, "yBas").Plume(PlumePage::Epaisse)}));
  e.push_back(Cadre(Somme("x0", 1, "e", -1), Somme("yHaut", 1, "e", -1),
                    Somme("x0", 1, "e", 1, LargeurTableau), Somme("yBas", 1, "e", 1))
                  .Plume(PlumePage::Epaisse));
  return p;
}

}  // namespace

const PageDessin& PageTablesEstime() {
  static const PageDessin p = Fait();
  return p;
}

GeometriePage GeometrieTablesEstime(SupportPage support) {
  const bool papier = support == SupportPage::Papier;
  const double x0 = papier ? 18 : 100;
  const double B = papier ? 1400 : 480;
  const double P = papier ? 200 : 160;
  const double N = papier ? 51.5 : 45.5;
  GeometriePage g;
  g.support = support;
  g.Fixe("x0", x0).Fixe("B", B).Fixe("P", P).Fixe("e", papier ? 23 : 18);
  // The lines that the boxes run between.
  g.Fixe("yHaut", B - 0.5 * P)
      .Fixe("yRoutes", B + 3.5 * P)
      .Fixe("yEnTetes", B + 5.5 * P)
      .Fixe("yColonnes", B + 8.5 * P)
      .Fixe("yCorps", B + 10.5 * P)
      .Fixe("yBas", B + N * P);
  PlaceTitre(g, x0 + 6232, LargeurPapier);
  return g;
}

PageImprimee FormatPageTablesEstime() {
  PageImprimee f;
  f.largeur = LargeurPapier;
  f.hauteur = HauteurPapier;
  return f;
}

void AffichePage(plateforme::Surface& s, const Définitions& d) {
  ArgumentsPage a;
  a.arguments = {d.RouteEcran, 0, 0};
  DessinePage(s, d, PageTablesEstime(), GeometrieTablesEstime(SupportPage::Ecran), a);
}

void ImprimePage(Définitions& d, QWidget* fenetre) {
  ArgumentsPage a;
  a.arguments = {d.RouteImpression, 0, 0};
  ::ImprimePage(d, fenetre, FormatPageTablesEstime(), PageTablesEstime(),
                GeometrieTablesEstime(SupportPage::Papier), a);
}

}  // namespace tables_estime
