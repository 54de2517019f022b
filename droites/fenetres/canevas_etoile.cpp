/*
 * Describes the blank star preliminary worksheet window, which FormulaireCanevas is built from.
 * Its fill runs only at the first activation, and ModeSolution is forced false when the window
 * loads rather than at each activation.
 */
#include "droites/fenetres/canevas_etoile.h"

#include "droites/feuille_etoile.h"
#include "droites/solution_etoile.h"

MembreCanevas MembreCanevasEtoile() {
  MembreCanevas m;
  m.fenetre.nom = "CanevasEtoile";
  m.fenetre.legende =
      " Canevas pour le calcul de la droite de hauteur. Étoile, calculs préliminaires";
  m.fenetre.document = "Canevas Étoile - calculs préliminaires";
  m.fenetre.contexteAide = 41;
  m.fenetre.boutons = BoutonsCanevas(3600);
  m.fauxAuChargement = {&Définitions::ModeSolution};
  // Later activations skip the fill, so the page keeps its scroll position.
  m.premiereActivationSeulement = true;
  m.remplit = RemplitCanevasViergeEtoile;
  m.hautAvantRemplissage = true;
  PageCanevas page;
  page.feuille = PageFeuille::De(FeuilleCalculsPreliminairesEtoile(), FeuilleEtoileVierge,
                                 GeometrieFeuilleEtoile, LargeurFeuilleEtoile,
                                 HauteurFeuilleEtoile);
  // PageFeuille::Imprime prints this member instead of the screen member whenever membrePapier is
  // not negative.
  page.feuille.membrePapier = FeuilleEtoileViergeImprimee;
  page.decalageMinimum = DecalageMinimumFeuilleEtoile;
  m.pages = {page};
  // Lets ImprimeFeuilles close the window, deferred, when the document could not be completed and
  // FermeApresAbandon agrees.
  m.fermeApresAbandon = true;
  return m;
}

CanevasEtoile::CanevasEtoile(Définitions& d, QWidget* proprietaire)
    : FormulaireCanevas(d, proprietaire, MembreCanevasEtoile()) {}
