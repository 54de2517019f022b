/*
 * Describes the blank planet preliminary worksheet window, which FormulaireCanevas is built from.
 * At every activation it clears ModeSolution and returns to the first page before writing the
 * blank cells.
 */
#include "droites/fenetres/canevas_planete.h"

#include "droites/feuille_planete.h"
#include "droites/solution_planete.h"

MembreCanevas MembreCanevasPlanete() {
  MembreCanevas m;
  m.fenetre.nom = "CanevasPlanete";
  m.fenetre.legende = " Droite de hauteur\u00A0: Planète";
  m.fenetre.document = "Canevas Planète - calculs préliminaires";
  m.fenetre.contexteAide = 44;
  m.fenetre.boutons = BoutonsCanevas(3600, 6720);
  // Set only for the planet among these worksheet members.
  m.contexteAideCourant = true;
  m.fauxALActivation = {&Définitions::ModeSolution};
  // Together with clearing ModeSolution, this makes each activation start from the blank sheet's
  // first page.
  m.premierePageALActivation = true;
  m.remplit = RemplitCanevasViergePlanete;
  m.hautAvantRemplissage = true;
  PageCanevas page;
  page.feuille = PageFeuille::De(FeuilleCalculsPreliminairesPlanete(), FeuillePlaneteVierge,
                                 GeometrieFeuillePlanete, LargeurFeuillePlanete,
                                 HauteurFeuillePlanete);
  page.decalageMinimum = DecalageMinimumFeuillePlanete;
  m.pages = {page};
  // fermeApresAbandon is left unset here, unlike the star and Moon sheets.
  return m;
}

CanevasPlanete::CanevasPlanete(Définitions& d, QWidget* proprietaire)
    : FormulaireCanevas(d, proprietaire, MembreCanevasPlanete()) {}
