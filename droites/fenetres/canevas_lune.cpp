/*
 * Describes the blank Moon preliminary worksheet window, which FormulaireCanevas is built from.
 * ModeSolution is set false at every activation, before the blank cells are written.
 */
#include "droites/fenetres/canevas_lune.h"

#include "droites/feuille_lune.h"
#include "droites/solution_lune.h"

MembreCanevas MembreCanevasLune() {
  MembreCanevas m;
  m.fenetre.nom = "CanevasLune";
  m.fenetre.legende =
      " Canevas pour le calcul de la droite de hauteur. Lune, calculs préliminaires";
  m.fenetre.document = "Canevas Lune - calculs préliminaires";
  m.fenetre.contexteAide = 45;
  // Unlike the Sun and star sheets, this page has both page buttons.
  m.fenetre.boutons = BoutonsCanevas(3480, 6720);
  // This is cleared at every activation, whereas the star sheet clears the flag only at load.
  m.fauxALActivation = {&Définitions::ModeSolution};
  m.remplit = RemplitCanevasViergeLune;
  m.hautAvantRemplissage = true;
  PageCanevas page;
  page.feuille = PageFeuille::De(FeuilleCalculsPreliminairesLune(), FeuilleLuneVierge,
                                 GeometrieFeuilleLune, LargeurFeuilleLune, HauteurFeuilleLune);
  page.decalageMinimum = DecalageMinimumFeuilleLune;
  m.pages = {page};
  // Lets an abandoned print close the window.
  m.fermeApresAbandon = true;
  return m;
}

CanevasLune::CanevasLune(Définitions& d, QWidget* proprietaire)
    : FormulaireCanevas(d, proprietaire, MembreCanevasLune()) {}
