// The perpetual calendar: the user picks the first day of the daily pages and the number of
// days, 1 to 31. A year box, a month list, a grid of 42 day buttons in six weeks starting on
// Monday, the chosen day's date text and the day-count bar. It opens on today (UTC) each time.
//
// Closed with OK:   CalendrierValide -1; JourJulienAffiche = JourDebutCalcul = 0 h UT of the
//                   chosen day; JourFinCalcul = JourDebutCalcul + days - 1; DeltaT of that day;
//                   the date fields on the chosen day at 0 h. OK refuses (and the dialog stays
//                   open) a run whose first or last day lies outside 1 January 1900 to
//                   31 December 2100.
// Closed otherwise: CalendrierValide stays 0; JourJulienAffiche on the day last shown, at the
//                   time of day of the opening.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QComboBox>

#include <array>

#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"
#include "plateforme/formulaire.h"

// 0 h UT of the first and of the last day of the almanac: 1 January 1900, 31 December 2100.
inline constexpr double PremierJourAlmanach = 2415020.5;
inline constexpr double DernierJourAlmanach = 2488433.5;

class CalendrierPerpetuel : public plateforme::Dialogue {
 public:
  CalendrierPerpetuel(Définitions& d, QWidget* proprietaire);

  // Every activation (in practice once an opening): today in the grid, in bold.
  void Activation() override;

  // The index of the day button that holds day 1 of the month shown (0 for Monday).
  int16_t PremierJourGrille() const { return premierJourGrille_; }
  int16_t NombreJoursCalcul() const { return nombreJoursCalcul_; }

  QLineEdit* Text2 = nullptr;
  QComboBox* Combo1 = nullptr;
  std::array<QLabel*, 8> Label1{};
  std::array<QPushButton*, 42> Command1{};
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QPushButton* Command2 = nullptr;  // "&Ok"
  QPushButton* Command3 = nullptr;  // "&Annuler": also Escape and the close box

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void RemplitCalendrier();
  void JourClique(int i);
  void MoisChoisi(int index);
  void AnneeModifiee(const QString& texte);
  void QuitteAnnee();
  void Valide();
  void Annule();
  void MontreMois();
  void MarqueJour(int i);

  Définitions& d_;
  int16_t premierJourGrille_ = 0;
  int16_t nombreJoursCalcul_ = 1;
  bool sortieBloquee_ = false;
};

// The year box's refusal: "L'année doit être comprise entre 1900 et 2100."
void MessageAnneeHorsLimites(QWidget* proprietaire);
// The run of pages would begin before 1 January 1900 or end after 31 December 2100.
void MessagePeriodeHorsLimites(QWidget* proprietaire);
