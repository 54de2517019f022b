#include "droites/fenetres/exo_lune.h"

#include "droites/feuille_intercept_azimut.h"
#include "droites/feuille_lune.h"
#include "droites/solution_lune.h"

MembreExercice MembreExoLune() {
  MembreExercice m;
  m.fenetre = CadreExerciceVisee("ExoLune", " Droite de hauteur : Lune", 46);
  m.vues = VuesVisee(PageFeuille::De(FeuilleCalculsPreliminairesLune(), FeuilleLuneRemplie,
                                     GeometrieFeuilleLune, LargeurFeuilleLune, HauteurFeuilleLune,
                                     "Droite de hauteur Lune - calculs préliminaires"),
                     DecalageMinimumFeuilleLune, InterceptAzimutLune,
                     "Droite de hauteur Lune - intercept et azimut");
  m.tests = TestsVisee();
  m.prend = TravailSansDonnees(CalculeSolutionLune, RemplitEnonceLune);
  return m;
}

ExoLune::ExoLune(Définitions& d, QWidget* proprietaire)
    : FormulaireExercice(d, proprietaire, MembreExoLune()) {}
