/*
 * Builds the page of the visible planets once, as a PageDessin, and turns a MiseEnPagePlanetes
 * into its geometry. DessinePlanètesVisibles joins the two and passes the first month as argument
 * 0 to DessinePage. The page refers to named quantities ("p", "H", "colonnes", "yMois"…), and
 * GeometriePlanetesVisibles fixes each of them, so a name used in FaitPage must also be fixed
 * there. Screen and paper share one design and differ only by these numbers.
 */
#include "annuelle/fenetres/page_planetes_visibles.h"

#include <iterator>
#include <string>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "annuelle/planetes_visibles.h"
#include "plateforme/runtime.h"

namespace {

constexpr const char* Sous_titre =
    "Visibilité des planètes pour un observateur situé sur l'équateur, au méridien de "
    "Greenwich (temps universel).";
constexpr const char* Entetes[4] = {"18 heures", "22 heures", " 2 heures", " 6 heures"};
constexpr const char* Libelles[4] = {"Vénus\u00A0:", "Mars\u00A0:", "Jupiter\u00A0:", "Saturne\u00A0:"};
constexpr const char* NonVisible = "non visible";

std::string TitreAnnee(const ContextePage& c) {
  return rt::TexteEntier(c.d.Annee) + ". - PLANÈTES VISIBLES";
}
// Inside the nested blocks, index 0 is the month, index 1 the instant (0 to 3) and index 2 the
// planet (1 to 4).
int Mois(const ContextePage& c) { return CelluleMoisPlanetes(c.Indice(0)); }
int Planete(const ContextePage& c) {
  return CellulePlaneteVisible(c.Indice(0), c.Indice(1), c.Indice(2));
}
// Planet 1 to 4 maps to Libelles[0] to Libelles[3].
std::string Libelle(const ContextePage& c) { return Libelles[c.Indice(2) - 1]; }

PageDessin FaitPage() {
  PageDessin p;
  auto& e = p.elements;
  e.push_back(Titre(Fonction(TitreAnnee)));
  e.push_back(Reinitialise());
  e.push_back(Texte(Lit(Sous_titre), Col("xSousTitre"), Col("ySousTitre")).Gras());
  e.push_back(Reinitialise());
  // Heading j sits at colonnes + j H + 300: with H = 2000, heading 2 is 4300 twips past the first
  // instant column.
  for (int j = 0; j < 4; ++j)
    e.push_back(
        Texte(Lit(Entetes[j]), Somme("colonnes", 1, "H", j, 300), Col("yEntetes")).Gras());
  e.push_back(Reinitialise());

  // Months from argument 0; in each, the instants j across and the planets r down, the label
  // and the entry in the grey of CouleurNonVisible beside "non visible".
  const ConditionPage nonVisible = SiCelluleEgale(CelIndexee(Planete), NonVisible);
  const CouleurDessin gris = CouleurRole(CouleurNonVisible);
  // The first planet one pitch under its month's label, each next one pitch lower.
  const NombrePage yPlanete = Somme("yMois", 1, "p", 1);
  // The entries a word space past the widest label, as the surface draws it.
  const std::vector<std::string> libelles(std::begin(Libelles), std::end(Libelles));
  RepetitionPage planetes;
  planetes.debut = Borne(1);
  planetes.fin = Borne(4);
  planetes.pasY = Col("p");
  std::vector<ElementPage> planete = {
      Texte(Fonction(Libelle), Col("colonnes"), yPlanete).Souligne().Si(Non(nonVisible)),
      Texte(Fonction(Libelle), Col("colonnes"), yPlanete).Souligne().Couleur(gris).Si(nonVisible),
      Texte(CelIndexee(Planete), Col("colonnes", 700), yPlanete)
          .ApresLibelles(libelles)
          .Si(Non(nonVisible)),
      Texte(CelIndexee(Planete), Col("colonnes", 700), yPlanete)
          .ApresLibelles(libelles)
          .Couleur(gris)
          .Si(nonVisible),
  };
  RepetitionPage instants;
  instants.debut = Borne(0);
  instants.fin = Borne(3);
  instants.pasX = Col("H");
  RepetitionPage mois;
  mois.debut = BorneArgument(0);
  mois.fin = BorneArgument(0, -1, "nombreMois");
  // Each month takes six pitches: its label line, four planets and one blank line.
  mois.pasY = Fois(6, "p");
  e.push_back(Bloc(mois, {Texte(CelIndexee(Mois), Col("gauche"), Col("yMois")).Gras(),
                          Bloc(instants, {Bloc(planetes, std::move(planete))})}));

  // The grid.
  e.push_back(Reinitialise());
  const NombrePage g = Col("xGauche"), dr = Col("xDroite");
  e.push_back(Trait(g, Col("yHaut"), dr, Col("yHaut")).Plume(PlumePage::Regle));
  e.push_back(Trait(g, Somme("yEntetes", 1, "p", 1.5), dr, Somme("yEntetes", 1, "p", 1.5))
                  .Plume(PlumePage::Regle));
  // The rule under a month lies at yEntetes + 7.5 p and moves six pitches lower for each later
  // month. The label lies at +2 p and the planets at +3 p to +6 p, so the rule falls between the
  // last planet and the next label at +8 p.
  RepetitionPage sousMois;
  sousMois.debut = Borne(1);
  sousMois.fin = BorneArgument(-1, 0, "nombreMois");
  sousMois.pasY = Fois(6, "p");
  e.push_back(Bloc(sousMois, {Trait(g, Somme("yEntetes", 1, "p", 7.5), dr,
                                    Somme("yEntetes", 1, "p", 7.5))
                                  .Plume(PlumePage::Regle)}));
  e.push_back(Trait(g, Col("yHaut"), g, Col("yBas")).Plume(PlumePage::Regle));
  // Five verticals for four instant columns; the fifth, at j = 4, lies on xDroite.
  for (int j = 0; j <= 4; ++j) {
    const NombrePage x = Somme("colonnes", 1, "H", j, -275);
    e.push_back(Trait(x, Col("yHaut"), x, Col("yBas")).Plume(PlumePage::Regle));
  }
  return p;
}

}  // namespace

const PageDessin& PagePlanetesVisibles() {
  // Built on the first call and shared by every later one.
  static const PageDessin p = FaitPage();
  return p;
}

GeometriePage GeometriePlanetesVisibles(const MiseEnPagePlanetes& m) {
  GeometriePage g;
  g.support = m.imprimee ? SupportPage::Papier : SupportPage::Ecran;
  const double gauche = m.x0 + m.marge;
  // Screen: 3 × 175 + 50 = 575, so yEntetes = 1100 and yMois = 1450; paper: 600, 1200 and 1600.
  const double ySousTitre = 3 * m.pas + (m.imprimee ? 0 : 50);
  const double yEntetes = ySousTitre + 3 * m.pas;
  // Paper: 1200 + 400 + 1200 × 11 + 800 = 15600, and yBas = 15900, the printed design height;
  // screen: 7400 and 7662.5.
  const double yDerniere = yEntetes + 2 * m.pas + 6 * m.pas * (m.nombreMois - 1) + 4 * m.pas;
  g.Fixe("p", m.pas)
      .Fixe("H", m.colonneInstant)
      .Fixe("gauche", gauche)
      .Fixe("colonnes", gauche + m.colonneLibelles)  // the first instant column
      .Fixe("xSousTitre", gauche + (m.imprimee ? 400 : 0))
      .Fixe("ySousTitre", ySousTitre)
      .Fixe("yEntetes", yEntetes)
      .Fixe("yMois", yEntetes + 2 * m.pas)
      .Fixe("nombreMois", m.nombreMois)
      .Fixe("xGauche", gauche - 250)
      .Fixe("xDroite", gauche + m.colonneLibelles + 4 * m.colonneInstant - 275)
      .Fixe("yHaut", yEntetes - m.pas / 2)
      .Fixe("yBas", yDerniere + 1.5 * m.pas);
  g.regleTitre = m.imprimee ? RegleTitre::Centre : RegleTitre::ParCaracteres;
  // The title width on paper is that of the printed design; on screen it is 6132, used with the
  // placement by characters.
  g.titre = m.imprimee ? LargeurPageImpriméePlanetes : 6132;
  g.texte = CouleurRole(CouleurTexte);
  g.trait = m.imprimee ? CouleurFixe(plateforme::Noir) : CouleurRole(CouleurTexte);
  return g;
}

void DessinePlanètesVisibles(const Définitions& d, plateforme::Surface& s,
                             const MiseEnPagePlanetes& m, int premierMois) {
  ArgumentsPage a;
  a.arguments[0] = premierMois;
  DessinePage(s, d, PagePlanetesVisibles(), GeometriePlanetesVisibles(m), a);
}
