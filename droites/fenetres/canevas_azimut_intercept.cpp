/*
 * Describes the blank intercept-and-azimuth worksheet window as a MembreCanevas: frame, fill
 * function and one page. FormulaireCanevas is then built from that description.
 */
#include "droites/fenetres/canevas_azimut_intercept.h"

#include "droites/feuille_intercept_azimut.h"

MembreCanevas MembreAzimutIntercept() {
  MembreCanevas m;
  m.fenetre.nom = "CanevasAzimutIntercept";
  m.fenetre.legende = " Droite de hauteur\u00A0: Calcul de l'azimut et de l'intercept";
  m.fenetre.contexteAide = 39;
  m.fenetre.boutons = BoutonsCanevas(3480);
  m.fenetre.document = "Canevas intercept et azimut";
  m.remplit = RemplitCanevasViergeInterceptAzimut;
  // Unlike the four preliminary worksheets, this member leaves hautAvantRemplissage false.
  m.hautAvantRemplissage = false;
  PageCanevas page;
  page.feuille = PageFeuille::De(FeuilleInterceptAzimut(), InterceptAzimutVierge,
                                 GeometrieInterceptAzimut, LargeurInterceptAzimut,
                                 HauteurInterceptAzimut);
  page.decalageMinimum = DecalageMinimumInterceptAzimut;
  // A single page, so the sheet is printed in one piece.
  m.pages = {page};
  // With this false, ImprimeFeuilles never closes the window after an abandoned print.
  m.fermeApresAbandon = false;
  return m;
}

CanevasAzimutIntercept::CanevasAzimutIntercept(Définitions& d, QWidget* proprietaire)
    : FormulaireCanevas(d, proprietaire, MembreAzimutIntercept()) {}
