/*
 * Describes the Sun exercise window: a standard sight frame, three views built from the filled Sun
 * worksheet, and the four tests. The window is then built on FormulaireExercice.
 */
#include "droites/fenetres/exo_soleil.h"

#include "droites/feuille_intercept_azimut.h"
#include "droites/feuille_soleil.h"
#include "droites/solution_soleil.h"

MembreExercice MembreExoSoleil() {
  MembreExercice m;
  m.fenetre = CadreExerciceVisee("ExoSoleil", " Droite de hauteur\u00A0: Soleil", 37,
                                "Droite de hauteur Soleil");

  // The intercept-and-azimuth view uses the Sun's member of that sheet.
  m.vues = VuesVisee(PageFeuille::De(FeuilleCalculsPreliminairesSoleil(), FeuilleSoleilRemplie,
                                     GeometrieFeuilleSoleil, LargeurFeuilleSoleil,
                                     HauteurFeuilleSoleil),
                     DecalageMinimumFeuilleSoleil, InterceptAzimutSoleil);

  m.tests = TestsVisee();
  // Unlike the star, no record is captured at load; the two functions are handed over directly.
  m.prend = TravailSansDonnees(CalculeSolutionSoleil, RemplitEnonceSoleil);
  return m;
}

ExoSoleil::ExoSoleil(Définitions& d, QWidget* proprietaire)
    : FormulaireExercice(d, proprietaire, MembreExoSoleil()) {}
