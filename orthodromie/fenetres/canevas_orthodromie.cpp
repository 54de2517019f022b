/*
 * Describes the blank great-circle route canvas: its window, five buttons by role, the fields
 * cleared on activation, the fill routine, and its two sheet pages. The constructor hands this
 * description to FormulaireCanevas.
 */
#include "orthodromie/fenetres/canevas_orthodromie.h"

#include "orthodromie/fenetres/orthodromie.h"
#include "orthodromie/feuilles_route.h"
#include "orthodromie/route.h"

MembreCanevas MembreCanevasOrthodromie() {
  MembreCanevas m;
  m.fenetre.nom = "CanevasOrthodromie";
  m.fenetre.legende = " Canevas pour le calcul de route orthodromique";
  m.fenetre.document = "Canevas de route orthodromique";
  m.fenetre.contexteAide = 52;
  m.fenetre.boutons = {{RoleBouton::Imprimer, "Command2", 600},
                       {RoleBouton::PageHaut, "Command3", 2880},
                       {RoleBouton::Vue, "Command4", 5160},
                       {RoleBouton::PageBas, "Command6", 7440},
                       {RoleBouton::Retour, "Command1", 9720}};

  // Both of these fields are reset to false each time the canvas is activated.
  m.fauxALActivation = {&Définitions::ModeSolution, &Définitions::CasParticulierDieumegard};
  m.premierePageALActivation = true;
  m.remplit = RemplitCanevasViergeOrthodromie;
  m.hautAvantRemplissage = true;

  PageCanevas page1;
  // Both pages are built from RouteVierge. Each page's legend and tooltip name the other page, so
  // the page button always offers the sheet not shown.
  page1.feuille = PageFeuille::De(FeuilleCalculsPreliminaires(), RouteVierge,
                                  GeometrieCalculsPreliminaires, LargeurRoute,
                                  HauteurCalculsPreliminaires);
  page1.decalageMinimum = DecalageMinimumCalculsPreliminairesVierge;
  page1.legendePage = LegendeVersDistanceEtCap;
  page1.bullePage = "Afficher le canevas pour le calcul de la distance et du cap";

  // Page 2 is given to the print frame 11000 twips wide: its drawing stands left of the centre.
  PageCanevas page2;
  page2.feuille = PageFeuille::De(FeuilleDistanceEtCap(), RouteVierge,
                                  GeometrieDistanceEtCapVierge, LargeurDistanceEtCapVierge,
                                  HauteurDistanceEtCap);
  page2.decalageMinimum = DecalageMinimumDistanceEtCapVierge;
  page2.legendePage = LegendeVersCalculsPreliminaires;
  page2.bullePage = "Afficher le canevas pour les calculs préliminaires";
  m.pages = {page1, page2};

  // The scroll step is the one shared with the route form's buttons.
  m.pasDefilement = PasBoutonsRoute;
  return m;
}

CanevasOrthodromie::CanevasOrthodromie(Définitions& d, QWidget* proprietaire)
    : FormulaireCanevas(d, proprietaire, MembreCanevasOrthodromie()) {}
