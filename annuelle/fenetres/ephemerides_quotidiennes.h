// The daily pages window: shows one day of the almanac in two views (the Sun and the Moon; the
// first point of Aries and the planets), steps to the next or previous day within 1900 to 2100,
// and prints the run of days chosen in the perpetual calendar, one portrait page a day.
//
// Before: JourJulienAffiche = JourDebutCalcul (0 h UT of the first day), JourFinCalcul, Annee
//         (the year of the title page), as the calendar leaves them.
#pragma once

#include <QPushButton>

#include <functional>

#include "annuelle/fenetres/calendrier_perpetuel.h"
#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_document.h"
#include "annuelle/feuille_quotidienne.h"

// The computation of the day JourJulienAffiche into CellulesTexte, as the wait window runs it.
// The tests may put a quicker one in its place (nullptr: the real one again).
using CalculJourQuotidien = std::function<void(Définitions&, const SuiviFeuilleQuotidienne&)>;
void FixeCalculJourQuotidien(CalculJourQuotidien calcul);

// AttenteQuotidienne, modal over `proprietaire`, computes the day JourJulienAffiche.
void CalculeJourQuotidien(Définitions& d, QWidget* proprietaire);

// Prints the daily page of the cells as they stand, as one job through the print frame. An error
// opens the printer test panel unless `ouvreTestImprimante` is false (the test page is printed
// from that panel). On return ImpressionAbandonnee tells whether the job was abandoned.
void ImprimePageQuotidienne(Définitions& d, QWidget* fenetre, bool ouvreTestImprimante);

// The printer test page: today's daily page at 0 h UT (the clock read in UTC), computed again and
// printed without a title page, with the test panel as owner. Leaves JourJulienAffiche at today
// and the cells holding today's page.
void ImprimePageTestQuotidienne(Définitions& d, QWidget* panneau);

class Ephémérides_quotidiennes : public FenetreDocument {
 public:
  Ephémérides_quotidiennes(Définitions& d, QWidget* proprietaire);

  // First activation: computes the first day and draws the Sun and Moon view. Every
  // activation: tooltips and the print button.

  void AfficheFeuilleSoleilLune();
  void AfficheFeuillePointVernalPlanètes();
  void ImprimeFeuilleQuotidienne();
  // The print command: title page, then the days of the run (Command1).
  void ImprimeFeuillesQuotidiennes();

  // The Sun and Moon view is on show (the view button names the other one).
  bool VueSoleilLune() const;

  // The buttons' handlers.
  void CalculeEtDessine();
  void ChangeVue();
  void JourSuivant();
  void JourPrecedent();

  QPushButton* Command1 = nullptr;  // "&Imprimer"
  QPushButton* Command2 = nullptr;  // the view button
  QPushButton* Command3 = nullptr;  // "<<   Jour précédent"
  QPushButton* Command4 = nullptr;  // "Jour suivant  >>"
  QPushButton* Command5 = nullptr;  // "&Retour"

 private:
  void DessineVue();
  void ImprimeJour(double jour);

  Définitions& d_;
  double jourCalcule_ = -1;  // the day whose cells are computed and shown
};
