// The date of the sight: the month calendar (commun/fenetres/calendrier_mensuel.h) started on
// the exercise's day; its time of day is kept.
//
// Opening: OuvreModal(new CalendrierPerpetuelExercice(d, proprietaire), proprietaire), no
// arguments. DateTexte must hold the text of the exercise date (the entry windows format it
// whenever they show the date or the time): the title ("Date actuelle : " and DateTexte) and the
// label under the grid show it as the caller left it.
// Reads:  DateHeureExercice, DateTexte, ContexteAideCourant (the help context).
// Writes: "&OK" (or Enter in the year box, the month list, on a day): the chosen day at the
//         exercise's time of day (seconds rounded) into DateHeureExercice and JourJulienMemorise,
//         DeltaT for that instant, CalendrierValide True. OK refuses a year outside 1900 to
//         2100: MessageAnneeHorsLimites, and the dialog stays open. "&Annuler", Escape, the
//         close box: DateHeureExercice and JourJulienMemorise unchanged.
//         Either way JourJulienAffiche holds the day last selected (0 h), and HeureConservee,
//         MinuteConservee, SecondeConservee the exercise's time of day.
#pragma once

#include <QLabel>

#include <array>

#include "astronomie/definitions.h"
#include "commun/fenetres/calendrier_mensuel.h"

class CalendrierPerpetuelExercice : public CalendrierMensuel {
 public:
  CalendrierPerpetuelExercice(Définitions& d, QWidget* proprietaire);

  // Every activation (in practice once an opening): the exercise's day in the grid, in bold.
  void Activation() override;

  std::array<QLabel*, 7> Label1{};  // the day names
  QLabel* Label2 = nullptr;         // the chosen day

 protected:
  void Valide() override;

 private:
  Drapeau fermetureEnCours_ = FAUX;
};
