#include "droites/fenetres/exo_soleil.h"

#include "droites/feuille_intercept_azimut.h"
#include "droites/feuille_soleil.h"
#include "droites/solution_soleil.h"

MembreExercice MembreExoSoleil() {
  MembreExercice m;
  m.fenetre.nom = "ExoSoleil";
  m.fenetre.legende = " Droite de hauteur : Soleil";
  m.fenetre.contexteAide = 37;
  m.fenetre.x = 45;
  m.fenetre.y = 285;
  m.fenetre.couleursProgramme = false;
  m.fenetre.boutons = BoutonsExercice();

  VueExercice vue1 = VuePage(PageFeuille::De(
      FeuilleCalculsPreliminairesSoleil(), FeuilleSoleilRemplie, GeometrieFeuilleSoleil,
      LargeurFeuilleSoleil, HauteurFeuilleSoleil,
      "Droite de hauteur Soleil - calculs préliminaires"));
  vue1.decalageMinimum = DecalageMinimumFeuilleSoleil;
  vue1.legendeBouton = LegendeVersInterceptAzimut;
  vue1.bulleEnonce = BulleVersInterceptAzimut;
  vue1.bulleSolution = BulleVersInterceptAzimut;
  m.vues = {vue1,
            VueInterceptAzimut(InterceptAzimutSoleil,
                               "Droite de hauteur Soleil - intercept et azimut"),
            VueTraceDroite()};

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
