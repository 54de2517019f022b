#include "droites/fenetres/exo_planete.h"

#include "droites/feuille_intercept_azimut.h"
#include "droites/feuille_planete.h"
#include "droites/solution_planete.h"

MembreExercice MembreExoPlanete() {
  MembreExercice m;
  m.fenetre = CadreExerciceVisee("ExoPlanete", " Droite de hauteur\u00A0: Planète", 43,
                                "Droite de hauteur Planète");
  m.vues = VuesVisee(PageFeuille::De(FeuilleCalculsPreliminairesPlanete(), FeuillePlaneteRemplie,
                                     GeometrieFeuillePlanete, LargeurFeuillePlanete,
                                     HauteurFeuillePlanete),
                     DecalageMinimumFeuillePlanete, InterceptAzimutPlanete);
  m.tests = TestsVisee();
  // The planet as the entry window left it, kept at load: a printer test page printed from the
  // panel of a failed print computes today's four planets and leaves NomPlanete at "Saturne".
  // A name that is none of the four is the record's planet.
  m.prend = [](Définitions& d) {
    const DonneesPlaneteExercice planete = PrendDonneesPlanete(d);
    TravailExercice t;
    t.astre = planete.planete;
    t.resout = [planete](Définitions& b, const AfficheMessageDroite& affiche) {
      CalculeSolutionPlanete(b, planete, affiche);
    };
    t.remplitEnonce = [planete](Définitions& b) { RemplitEnoncePlanete(b, planete); };
    return t;
  };
  return m;
}

ExoPlanete::ExoPlanete(Définitions& d, QWidget* proprietaire)
    : FormulaireExercice(d, proprietaire, MembreExoPlanete()) {}
