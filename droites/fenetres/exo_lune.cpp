/*
 * Describes the Moon exercise window: a standard sight frame, three views and the four tests. The
 * window is then built on FormulaireExercice.
 */
#include "droites/fenetres/exo_lune.h"

#include "droites/feuille_intercept_azimut.h"
#include "droites/feuille_lune.h"
#include "droites/solution_lune.h"

MembreExercice MembreExoLune() {
  MembreExercice m;
  // CadreExerciceVisee replaces the star's field-by-field frame setup.
  m.fenetre = CadreExerciceVisee("ExoLune", " Droite de hauteur\u00A0: Lune", 46, "Droite de hauteur Lune");
  m.vues = VuesVisee(PageFeuille::De(FeuilleCalculsPreliminairesLune(), FeuilleLuneRemplie,
                                     GeometrieFeuilleLune, LargeurFeuilleLune, HauteurFeuilleLune),
                     DecalageMinimumFeuilleLune, InterceptAzimutLune);
  m.tests = TestsVisee();
  // No record is read at load; the solve and statement functions are handed over as they are.
  m.prend = TravailSansDonnees(CalculeSolutionLune, RemplitEnonceLune);
  return m;
}

ExoLune::ExoLune(Définitions& d, QWidget* proprietaire)
    : FormulaireExercice(d, proprietaire, MembreExoLune()) {}
