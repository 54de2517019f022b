/*
 * Builds the models of the two wait windows and runs each star-table fill inside
 * FenetreAttente::Execute. The hourglass pointer is shown during the computation, and each fill's
 * progress callback is passed on to the window's bar. Each function returns the fill's result once
 * the window has closed.
 */
#include "etoiles/fenetres/attente_etoiles.h"

#include <algorithm>

#include "etoiles/catalogue_etoiles.h"
#include "etoiles/cellules_catalogue.h"
#include "plateforme/dialogues.h"

FenetreAttente::Modele ModeleAttenteEtoiles(const Définitions& d) {
  FenetreAttente::Modele modele = FenetreAttente::AttenteEtoiles(d.Annee);
  modele.etapes = 12;  // the bar by the month of the date just computed
  return modele;
}

FenetreAttente::Modele ModeleAttenteListesEtoiles(const Définitions& d) {
  FenetreAttente::Modele modele = FenetreAttente::AttenteListesEtoiles();
  // The bar has one step per star, clamped to 0 to 282 (the stars the cells hold), so a negative
  // or oversized NombreEtoiles cannot give the bar more steps than the fill reports.
  modele.etapes = std::clamp<int>(d.NombreEtoiles, 0, catalogue::CapaciteEtoiles);
  return modele;
}

bool AttenteEtoiles(Définitions& d, QWidget* proprietaire) {
  // The lambda sets complet by reference, and it is read only after Execute has returned.
  bool complet = false;
  FenetreAttente::Execute(d, proprietaire, ModeleAttenteEtoiles(d),
                          [&d, &complet](FenetreAttente& attente) {
                            plateforme::PointeurSablier();
                            complet = CalculeCatalogueEtoiles(
                                d, [&attente](int mois) { attente.ActualiseProgression(mois); });
                            plateforme::PointeurNormal();
                          });
  return complet;
}

bool AttenteListesEtoiles(Définitions& d, QWidget* proprietaire) {
  bool complet = false;
  FenetreAttente::Execute(
      d, proprietaire, ModeleAttenteListesEtoiles(d), [&d, &complet](FenetreAttente& attente) {
        plateforme::PointeurSablier();
        complet = CalculeListesEtoiles(d, [&attente](int n) { attente.ActualiseProgression(n); });
        plateforme::PointeurNormal();
      });
  return complet;
}
