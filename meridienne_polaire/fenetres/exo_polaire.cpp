/*
 * Describes the pole-star exercise window as a MembreExercice value for FormulaireExercice, and
 * also builds its entry dialog. The window has five buttons, one view of the pole-star sheet's
 * exercise layout and three flag tests with their messages. Its prend function empties no cells:
 * its solving step only calls CalculeSolutionPolaire, and a false result turns into the
 * missing-star message. CreeEntreePolaire checks the star file before building an EntreeExercice
 * from MembreEntreePolaire. When record 11 is not the pole star, it shows the message under the
 * window's help context and returns nullptr, so the caller gets no dialog.
 */
#include "meridienne_polaire/fenetres/exo_polaire.h"

#include "droites/messages_droite.h"
#include "etoiles/tables_polaire.h"
#include "meridienne_polaire/feuille_polaire.h"
#include "meridienne_polaire/solution_polaire.h"
#include "saisie/fenetres/entree_exercice.h"

namespace {
// Shared by the window and the refusal message of CreeEntreePolaire, so both lead to the same help
// topic.
constexpr int ContexteExoPolaire = 47;
}  // namespace

MembreExercice MembreExoPolaire() {
  MembreExercice m;
  m.fenetre.nom = "ExoPolaire";
  m.fenetre.legende =
      " Azimut de l'Étoile Polaire et latitude par l'observation de l'Étoile Polaire";
  m.fenetre.document = "Latitude par l'Étoile Polaire";
  m.fenetre.contexteAide = ContexteExoPolaire;
  m.fenetre.x = 45;
  m.fenetre.y = 285;
  m.fenetre.couleursProgramme = false;
  m.fenetre.boutons = {{RoleBouton::Imprimer, "Command2", 240, 1815},
                       {RoleBouton::PageHaut, "Command3", 2640, 1815},
                       {RoleBouton::Mode, "Command5", 5040, 1815},
                       {RoleBouton::PageBas, "Command6", 7440, 1815},
                       {RoleBouton::Retour, "Command1", 9840, 1815}};

  VueExercice page = VuePage(PageFeuille::De(FeuillePolaire(), PolaireExercice, GeometriePolaire,
                                             LargeurPolaire, HauteurPolaire));
  page.decalageMinimum = DecalageMinimumPolaire;
  m.vues = {page};

  // No culmination test: the tables of the pole star have no such case.
  m.tests = {{&Définitions::AstreAuDessusHorizon, false, MessageAstreSousHorizon()},
             {&Définitions::HauteurSuffisante, false, MessageHauteurInsuffisante()},
             {&Définitions::PointVraisemblable, false, MessagePointInvraisemblable()}};
  m.prend = [](Définitions&) {
    TravailExercice t;
    // The star file is looked at before anything is written.
    t.resoutOuRefuse = [](Définitions& d,
                          const AfficheMessageDroite&) -> std::optional<MessageDroite> {
      // A false result means the star file lacks the pole star, and the message then replaces the
      // solution.
      if (!CalculeSolutionPolaire(d)) return MessageEtoilePolaireIntrouvable();
      return std::nullopt;
    };
    t.remplitEnonce = RemplitEnoncePolaire;
    return t;
  };
  return m;
}

ExoPolaire::ExoPolaire(Définitions& d, QWidget* proprietaire)
    : FormulaireExercice(d, proprietaire, MembreExoPolaire()) {}

// The caller must handle the nullptr returned when the star file lacks the pole star.
std::unique_ptr<QDialog> CreeEntreePolaire(Définitions& d, QWidget* proprietaire) {
  // Another star as record 11 would be drawn an altitude, then refused by the solution.
  if (!EtoilePolaireDisponible()) {
    MontreMessageDroite(MessageEtoilePolaireIntrouvable(), ContexteExoPolaire, proprietaire);
    return nullptr;
  }
  return std::make_unique<EntreeExercice>(MembreEntreePolaire(), d, proprietaire);
}
