#include "droites/fenetres/canevas_azimut_intercept.h"

#include "droites/feuille_intercept_azimut.h"

MembreCanevas MembreAzimutIntercept() {
  MembreCanevas m;
  m.nom = "CanevasAzimutIntercept";
  m.legende = " Droite de hauteur : Calcul de l'azimut et de l'intercept";
  m.contexteAide = 39;
  m.xPageHaut = 3480;
  m.remplit = RemplitCanevasViergeInterceptAzimut;
  m.hautAvantRemplissage = false;
  m.page = &FeuilleInterceptAzimut();
  m.membre = InterceptAzimutVierge;
  m.geometrie = GeometrieInterceptAzimut;
  m.format.largeur = LargeurInterceptAzimut;
  m.format.hauteur = HauteurInterceptAzimut;
  m.decalageMinimum = DecalageMinimumInterceptAzimut;
  m.fermeApresAbandon = false;
  return m;
}

CanevasAzimutIntercept::CanevasAzimutIntercept(Définitions& d, QWidget* proprietaire)
    : FormulaireCanevas(d, proprietaire, MembreAzimutIntercept()) {}
