/*
 * Describes the great-circle exercise window. It holds two pages of the page engine, drawn for the
 * exercise member, plus the scrolling steps the two pages share. It also sets the work run at
 * activation: the route's refusal check comes first and decides whether the statement is filled,
 * and the route is solved only when the solution is asked for.
 */
#include "orthodromie/fenetres/orthodromie.h"

#include <optional>

#include "orthodromie/feuilles_route.h"
#include "orthodromie/route.h"

MembreExercice MembreOrthodromie() {
  MembreExercice m;
  m.fenetre.nom = "Orthodromie";
  m.fenetre.legende = " Calcul de route orthodromique";
  m.fenetre.document = "Calcul de route orthodromique";
  m.fenetre.contexteAide = 51;
  m.fenetre.boutons = BoutonsExercice();

  // Page 1 draws the preliminary-calculation sheet as the RouteExercice member; its lowest scroll
  // offset is -7380.
  VueExercice page1 = VuePage(PageFeuille::De(
      FeuilleCalculsPreliminaires(), RouteExercice, GeometrieCalculsPreliminaires, LargeurRoute,
      HauteurCalculsPreliminaires));
  page1.decalageMinimum = DecalageMinimumCalculsPreliminaires;
  // Page 1's button names page 2, and its tooltip stays the same in statement and solution.
  page1.legendeBouton = LegendeVersDistanceEtCap;
  page1.bulleEnonce = BulleVersDistanceEtCap;
  page1.bulleSolution = BulleVersDistanceEtCap;

  VueExercice page2 = VuePage(PageFeuille::De(
      FeuilleDistanceEtCap(), RouteExercice, GeometrieDistanceEtCapExercice, LargeurRoute,
      HauteurDistanceEtCap));
  page2.decalageMinimum = DecalageMinimumDistanceEtCap;
  page2.legendeBouton = LegendeVersCalculsPreliminaires;
  page2.bulleEnonce = BulleVersCalculsPreliminaires;
  page2.bulleSolution = BulleVersCalculsPreliminaires;
  m.vues = {page1, page2};

  m.pasBoutons = PasBoutonsRoute;
  m.pasTouches = PasTouchesRoute;
  // No plausibility test: the refusals before the statement decide alone, and the route is
  // worked only when the solution is asked for.
  m.prend = [](Définitions&) {
    TravailExercice t;
    // A refusal becomes the impossible-calculation message, while RefusRoute::Aucun lets the
    // statement go on.
    t.verifie = [](Définitions& d) -> std::optional<MessageDroite> {
      const RefusRoute refus = VerifieRouteOrthodromie(d);
      if (refus == RefusRoute::Aucun) return std::nullopt;
      return MessageCalculImpossible(refus);
    };
    t.remplitEnonce = PrepareEnonceOrthodromie;
    // The refusals leave a difference of longitude the tables can work.
    t.resout = [](Définitions& d, const AfficheMessageDroite& affiche) {
      CalculeSolutionOrthodromie(d, affiche);
    };
    return t;
  };
  return m;
}

Orthodromie::Orthodromie(Définitions& d, QWidget* proprietaire)
    : FormulaireExercice(d, proprietaire, MembreOrthodromie()) {}
