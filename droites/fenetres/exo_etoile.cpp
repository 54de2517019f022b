/*
 * Describes the star exercise window: its frame, three views and tests. prend reads the star's
 * data once and binds the solution and the statement to it. CreeExoEtoile wraps the window so that
 * the registry can open it.
 */
#include "droites/fenetres/exo_etoile.h"

#include "droites/feuille_etoile.h"
#include "droites/feuille_intercept_azimut.h"
#include "droites/solution_etoile.h"

MembreExercice MembreExoEtoile() {
  MembreExercice m;
  m.fenetre.nom = "ExoEtoile";
  m.fenetre.legende = " Droite de hauteur\u00A0: Étoile";
  m.fenetre.contexteAide = 42;
  // False selects HabillageSysteme in FenetreFeuille, giving the system palette and a white page.
  m.fenetre.couleursProgramme = false;
  m.fenetre.boutons = BoutonsExercice();
  m.fenetre.document = "Droite de hauteur Étoile";

  // Three views are built from one filled preliminary page, its minimum scroll and the star's
  // intercept-and-azimuth member.
  m.vues = VuesVisee(PageFeuille::De(FeuilleCalculsPreliminairesEtoile(), FeuilleEtoileRemplie,
                                     GeometrieFeuilleEtoile, LargeurFeuilleEtoile,
                                     HauteurFeuilleEtoile),
                     DecalageMinimumFeuilleEtoile, InterceptAzimutEtoile);
  // Later activations keep the current view, mode and scroll.
  m.premiereActivationSeulement = true;
  // The star passes its own wording to the last test.
  m.tests = TestsVisee(DeuxiemeParagraphePointInvraisemblableEtoile);
  m.prend = [](Définitions& d) {
    const DonneesEtoileExercice etoile = PrendDonneesEtoile(d);
    TravailExercice t;
    // An unreadable record sets refus but still returns the work, so the refusal is left to the
    // code that receives it.
    if (!etoile.lisible) t.refus = MessageEtoileIlisible();
    t.astre = etoile.designation;
    // Both lambdas capture the same data by value, so the solution and the statement always agree
    // even if the record changes afterwards.
    t.resout = [etoile](Définitions& d, const AfficheMessageDroite& affiche) {
      CalculeSolutionEtoile(d, etoile, affiche);
    };
    t.remplitEnonce = [etoile](Définitions& d) { RemplitEnonceEtoile(d, etoile); };
    return t;
  };
  return m;
}

ExoEtoile::ExoEtoile(Définitions& d, QWidget* proprietaire)
    : FormulaireExercice(d, proprietaire, MembreExoEtoile()) {}

std::unique_ptr<QDialog> CreeExoEtoile(Définitions& d, QWidget* proprietaire) {
  return CreeFenetreExercice(std::make_unique<ExoEtoile>(d, proprietaire), proprietaire);
}
