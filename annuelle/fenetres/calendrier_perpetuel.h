// The perpetual calendar: the user picks the first day of the daily pages and the number of
// days, 1 to 31. The month calendar (year box, month list, 42 day buttons), the chosen day's
// date text and the day-count bar. It opens on today (UTC) each time.
//
// Closed with OK:   CalendrierValide -1; JourJulienAffiche = JourDebutCalcul = 0 h UT of the
//                   chosen day; JourFinCalcul = JourDebutCalcul + days - 1; DeltaT of that day;
//                   the date fields on the chosen day at 0 h. OK refuses (and the dialog stays
//                   open) a run whose first or last day lies outside 1 January 1900 to
//                   31 December 2100.
// Closed otherwise: CalendrierValide stays 0; JourJulienAffiche on the day last shown, at the
//                   time of day of the opening.
// The mouse press on "&Annuler" straight from the year box sets SaisieValidee.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include <array>

#include "astronomie/definitions.h"
#include "commun/fenetres/calendrier_mensuel.h"

// 0 h UT of the first and of the last day of the almanac: 1 January 1900, 31 December 2100.
inline constexpr double PremierJourAlmanach = 2415020.5;
inline constexpr double DernierJourAlmanach = 2488433.5;

class CalendrierPerpetuel : public CalendrierMensuel {
 public:
  CalendrierPerpetuel(Définitions& d, QWidget* proprietaire);

  // Every activation (in practice once an opening): today in the grid, in bold.
  void Activation() override;

  int16_t NombreJoursCalcul() const { return nombreJoursCalcul_; }

  std::array<QLabel*, 8> Label1{};  // the day names, then "Durée du calcul"
  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;  // the chosen day
  QLabel* Label4 = nullptr;  // the number of days
  QScrollBar* HScroll1 = nullptr;

 protected:
  void Valide() override;

 private:
  int16_t nombreJoursCalcul_ = 1;
};

// The run of pages would begin before 1 January 1900 or end after 31 December 2100.
void MessagePeriodeHorsLimites(QWidget* proprietaire);
