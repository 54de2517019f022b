/*
 * Describes the meridian-latitude exercise window as a MembreExercice value for
 * FormulaireExercice. The value holds the window settings, five buttons including the mode switch,
 * one view of the meridian sheet's exercise layout, and the three block flags whose tests can
 * refuse the result, each with its message. The prend function runs the work: it empties cells 1
 * to 100, then returns a TravailExercice whose solving step finds the day of the passage before
 * working the solution. Its statement step is RemplitEnonceMeridienne. The constructor only passes
 * this description on.
 */
#include "meridienne_polaire/fenetres/exo_meridienne.h"

#include "droites/messages_droite.h"
#include "droites/preliminaires_visee.h"
#include "meridienne_polaire/feuille_meridienne.h"
#include "meridienne_polaire/solution_meridienne.h"

MembreExercice MembreExoMeridienne() {
  MembreExercice m;
  m.fenetre.nom = "ExoMeridienne";
  m.fenetre.legende = " Calcul de la latitude méridienne par l'observation du Soleil";
  m.fenetre.document = "Latitude méridienne";
  m.fenetre.contexteAide = 36;
  m.fenetre.largeur = 11880;
  m.fenetre.hauteur = 8235;
  m.fenetre.x = 60;
  m.fenetre.y = 300;
  m.fenetre.redimensionnable = true;
  m.fenetre.couleursProgramme = false;
  m.fenetre.boutons = {{RoleBouton::Imprimer, "Command2", 120, 1935},
                       {RoleBouton::PageHaut, "Command4", 2400, 1935},
                       {RoleBouton::Mode, "Command1", 4680, 2295},
                       {RoleBouton::PageBas, "Command5", 7320, 1935},
                       {RoleBouton::Retour, "Command3", 9600, 2055}};

  VueExercice page = VuePage(PageFeuille::De(FeuilleMeridienne(), MeridienneExercice,
                                             GeometrieMeridienneExercice, LargeurMeridienne,
                                             HauteurMeridienne));
  page.decalageMinimum = DecalageMinimumMeridienne;
  m.vues = {page};

  // No culmination test: the sight is made at the culmination.
  m.tests = {{&Définitions::AstreAuDessusHorizon, false, MessageSoleilSousHorizonToutLeJour()},
             {&Définitions::HauteurSuffisante, false, MessageSoleilCulmineTropBas()},
             {&Définitions::PointVraisemblable, false, MessagePointInvraisemblable()}};
  m.fermeApresAbandon = true;
  m.relitEnregistrementAuBasculement = true;
  m.prend = [](Définitions& d) {
    VideCellulesVisee(d, 1, 100);
    TravailExercice t;
    // The passage and the solution start again from the record and the altitude kept at load,
    // and leave HauteurInstrumentaleExercice as it was handed over.
    t.resoutOuRefuse = [](Définitions& d,
                          const AfficheMessageDroite&) -> std::optional<MessageDroite> {
      // Without a day of passage no solution is worked, and the message goes back in its place.
      if (!CalculeJourPassageMeridienne(d)) return MessagePassageIntrouvable();
      CalculeSolutionMeridienne(d);
      return std::nullopt;
    };
    t.remplitEnonce = RemplitEnonceMeridienne;
    return t;
  };
  return m;
}

ExoMeridienne::ExoMeridienne(Définitions& d, QWidget* proprietaire)
    : FormulaireExercice(d, proprietaire, MembreExoMeridienne()) {}
