/*
 * Describes the blank meridian-latitude worksheet window as a MembreCanevas value for
 * FormulaireCanevas, which does all the work. The value holds the window settings, four buttons by
 * role, the cells emptied at load, the function that writes the blank cells, and one page cut from
 * the meridian sheet's blank layout, scrolled no higher than DecalageMinimumMeridienne. The
 * constructor only passes this description on.
 */
#include "meridienne_polaire/fenetres/canevas_meridienne.h"

#include "meridienne_polaire/feuille_meridienne.h"
#include "meridienne_polaire/solution_meridienne.h"

MembreCanevas MembreCanevasLatitudeMeridienne() {
  MembreCanevas m;
  m.fenetre.nom = "CanevasLatitudeMeridienne";
  m.fenetre.legende =
      " Canevas pour le calcul de la latitude méridienne par l'observation du Soleil";
  m.fenetre.document = "Canevas latitude méridienne";
  m.fenetre.contexteAide = 34;
  m.fenetre.largeur = 11880;
  m.fenetre.hauteur = 8235;
  m.fenetre.redimensionnable = true;
  // Each button gives its role, its object name, its left position and its width.
  m.fenetre.boutons = {{RoleBouton::Imprimer, "Command2", 240, 1935},
                       {RoleBouton::PageHaut, "Command4", 3360, 1935},
                       {RoleBouton::PageBas, "Command5", 6480, 1935},
                       {RoleBouton::Retour, "Command3", 9600, 2055}};
  m.premiereCelluleVideeAuChargement = 1;
  m.derniereCelluleVideeAuChargement = 100;
  m.remplit = RemplitCanevasViergeMeridienne;
  PageCanevas page;
  page.feuille = PageFeuille::De(FeuilleMeridienne(), MeridienneVierge, GeometrieMeridienneVierge,
                                 LargeurMeridienne, HauteurMeridienne);
  page.decalageMinimum = DecalageMinimumMeridienne;
  m.pages = {page};
  m.fermeApresAbandon = true;
  return m;
}

CanevasLatitudeMeridienne::CanevasLatitudeMeridienne(Définitions& d, QWidget* proprietaire)
    : FormulaireCanevas(d, proprietaire, MembreCanevasLatitudeMeridienne()) {}
