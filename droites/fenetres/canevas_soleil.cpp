/*
 * Describes the blank Sun preliminary worksheet window, which FormulaireCanevas is built from. Its
 * frame, fill function and single page carry no flag to clear, so every activation only returns to
 * the top and writes the blank cells.
 */
#include "droites/fenetres/canevas_soleil.h"

#include "droites/feuille_soleil.h"
#include "droites/solution_soleil.h"

MembreCanevas MembreCanevasSoleil() {
  MembreCanevas m;
  m.fenetre.nom = "CanevasSoleil";
  m.fenetre.legende =
      " Canevas pour le calcul de la droite de hauteur. Soleil, calculs préliminaires";
  m.fenetre.document = "Canevas Soleil - calculs préliminaires";
  m.fenetre.contexteAide = 38;
  // Only one page button is placed.
  m.fenetre.boutons = BoutonsCanevas(3600);
  m.remplit = RemplitCanevasViergeSoleil;
  m.hautAvantRemplissage = true;
  PageCanevas page;
  page.feuille = PageFeuille::De(FeuilleCalculsPreliminairesSoleil(), FeuilleSoleilVierge,
                                 GeometrieFeuilleSoleil, LargeurFeuilleSoleil,
                                 HauteurFeuilleSoleil);
  page.decalageMinimum = DecalageMinimumFeuilleSoleil;
  m.pages = {page};
  return m;
}

CanevasSoleil::CanevasSoleil(Définitions& d, QWidget* proprietaire)
    : FormulaireCanevas(d, proprietaire, MembreCanevasSoleil()) {}
