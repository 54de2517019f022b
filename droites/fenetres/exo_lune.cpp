#include "droites/fenetres/exo_lune.h"

#include "droites/feuille_intercept_azimut.h"
#include "droites/feuille_lune.h"
#include "droites/solution_lune.h"

MembreExercice MembreExoLune() {
  MembreExercice m;
  m.fenetre.nom = "ExoLune";
  m.fenetre.legende = " Droite de hauteur : Lune";
  m.fenetre.contexteAide = 46;
  m.fenetre.x = 45;
  m.fenetre.y = 285;
  m.fenetre.couleursProgramme = false;
  m.fenetre.boutons = BoutonsExercice();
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
