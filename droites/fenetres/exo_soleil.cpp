#include "droites/fenetres/exo_soleil.h"

#include "droites/feuille_intercept_azimut.h"
#include "droites/feuille_soleil.h"
#include "droites/solution_soleil.h"

MembreExercice MembreExoSoleil() {
  MembreExercice m;
  m.fenetre = CadreExerciceVisee("ExoSoleil", " Droite de hauteur : Soleil", 37);
  m.vues = VuesVisee(PageFeuille::De(FeuilleCalculsPreliminairesSoleil(), FeuilleSoleilRemplie,
                                     GeometrieFeuilleSoleil, LargeurFeuilleSoleil,
                                     HauteurFeuilleSoleil),
                     DecalageMinimumFeuilleSoleil, InterceptAzimutSoleil, "Soleil");
  m.tests = TestsVisee();
  // The Sun keeps no input of its own: its statement formats the date again, and the shell
  // keeps Delta T.
  m.prend = [](Définitions&) {
    TravailExercice t;
    t.resout = [](Définitions& d, const AfficheMessageDroite& affiche) {
      CalculeSolutionSoleil(d, affiche);
    };
    t.remplitEnonce = RemplitEnonceSoleil;
    return t;
  };
  return m;
}

ExoSoleil::ExoSoleil(Définitions& d, QWidget* proprietaire)
    : FormulaireExercice(d, proprietaire, MembreExoSoleil()) {}
