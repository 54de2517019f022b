/*
 * Describes the blank pole-star worksheet window as a MembreCanevas value for FormulaireCanevas,
 * in the same way as the meridian worksheet. Unlike that one, this code sets no size, no sizable
 * border, no cells to empty at load and no closing after an abandoned print. It lists ModeSolution
 * among the flags cleared at each activation. Its single page comes from the pole-star sheet's
 * blank layout.
 */
#include "meridienne_polaire/fenetres/canevas_polaire.h"

#include "meridienne_polaire/feuille_polaire.h"
#include "meridienne_polaire/solution_polaire.h"

MembreCanevas MembreCanevasPolaire() {
  MembreCanevas m;
  m.fenetre.nom = "CanevasPolaire";
  m.fenetre.legende =
      " Canevas pour le calcul de l'azimut de l'Étoile Polaire et latitude par l'observation "
      "de l'Étoile Polaire";
  m.fenetre.document = "Canevas Étoile Polaire";
  m.fenetre.contexteAide = 48;
  m.fenetre.boutons = {{RoleBouton::Imprimer, "Command2", 600, 1815},
                       {RoleBouton::PageHaut, "Command3", 3480, 1815},
                       {RoleBouton::PageBas, "Command6", 6480, 1815},
                       {RoleBouton::Retour, "Command1", 9480, 1815}};
  m.fauxALActivation = {&Définitions::ModeSolution};
  m.remplit = RemplitCanevasViergePolaire;
  PageCanevas page;
  page.feuille = PageFeuille::De(FeuillePolaire(), PolaireVierge, GeometriePolaire,
                                 LargeurPolaire, HauteurPolaire);
  page.decalageMinimum = DecalageMinimumPolaire;
  m.pages = {page};
  return m;
}

CanevasPolaire::CanevasPolaire(Définitions& d, QWidget* proprietaire)
    : FormulaireCanevas(d, proprietaire, MembreCanevasPolaire()) {}
