// The month calendar: a year box, a month list and a grid of 42 day buttons, six weeks that
// start on Monday, the days of the neighbouring months greyed. Two windows are built on it: the
// daily pages' perpetual calendar (annuelle/) and the exercise calendar (saisie/). Each gives its
// rows (the common ones come from RangeesMois and RangeesGrille, "&OK" is Command2 and
// "&Annuler" Command3), the label where the chosen date shows, where it starts and what OK does.
//
// Behaviour shared by both:
// - a day click selects that day (bold) and shows its date text; the month list moves to the
//   month shown; a day beyond the end of a new month carries into the next one (31 January,
//   then February: 3 March); October 1582 goes from the 4th to the 15th;
// - the year box takes the almanac's years, whole numbers from 1900 to 2100 (a letter or a minus
//   sign is not taken and the box says what it takes); read keystroke by keystroke, it moves the
//   calendar only when it holds such a year, and leaves the date shown as it was otherwise
//   (empty, a sign alone, a fraction, 2, 20 and 200 on the way to 2009); a number beyond 2100
//   brings MessageAnneeHorsLimites and the year in force back, wholly selected; leaving the box,
//   or OK, while it holds no such year brings the message and the focus back to the box;
// - "&Annuler" (and Escape, the close box) moves the focus to OK first, so that the year box's
//   leaving check runs; a mouse press on "&Annuler" straight from the year box closes the window
//   without that check.
// The date fields, JourJulien, JourJulienAffiche, DateTexte, AnneeValidee and
// PremiereActivation of the block are the calendar's working variables.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <string>
#include <vector>

#include "astronomie/definitions.h"
#include "plateforme/formulaire.h"

// The year box's refusal: "L'année doit être comprise entre 1900 et 2100." (help context 5).
void MessageAnneeHorsLimites(QWidget* proprietaire);

class CalendrierMensuel : public plateforme::Dialogue {
 public:
  // The index of the day button that holds day 1 of the month shown (0 for Monday).
  int16_t PremierJourGrille() const { return premierJourGrille_; }

  QLineEdit* Text2 = nullptr;  // the year
  QComboBox* Combo1 = nullptr;  // the month
  std::array<QPushButton*, 42> Command1{};  // the days
  QPushButton* Command2 = nullptr;  // "&OK"
  QPushButton* Command3 = nullptr;  // "&Annuler": also Escape and the close box

  // The rows of the members' forms. The year box and the month list, at their places.
  static std::vector<plateforme::Controle> RangeesMois();
  // The seven day names and the 42 day buttons (Enter on a day presses "&OK").
  static std::vector<plateforme::Controle> RangeesGrille();
  // "&OK" (the default button: Enter in the year box or the month list presses it) and
  // "&Annuler" (the cancel button, which a click does not give the focus, so that a press right
  // after typing a year is seen before the year box is left), at `haut` twips.
  static std::vector<plateforme::Controle> RangeesBoutons(double haut);

 protected:
  // `dateChoisie`: the object name of the label that shows the chosen day's date text.
  // `fermeture`: the flag that the mouse press on "&Annuler" raises so that the year box's
  // leaving check does nothing (the daily calendar's is SaisieValidee).
  CalendrierMensuel(const plateforme::Formulaire& formulaire, Définitions& d,
                    const char* dateChoisie, Drapeau& fermeture, QWidget* proprietaire);

  // Shows the month of JourJulienAffiche with the day of the date fields in bold: the title
  // "Date actuelle : " and `texteDate`, the month list and the year box (their handlers idle),
  // the grid, the focus on "&OK", the date label showing `texteDate`. Under the hourglass.
  void Montre(const std::string& texteDate);

  // OK refused: the message, the focus back in the year box, its text selected; the window stays.
  void RefuseAnnee();

  // What OK does (Command2) when the year box holds a year the calendar takes.
  virtual void Valide() = 0;

  bool eventFilter(QObject* objet, QEvent* evenement) override;

  Définitions& d_;

 private:
  void RemplitCalendrier();
  void JourClique(int i);
  void MoisChoisi(int index);
  void AnneeModifiee(const QString& texte);
  void QuitteAnnee();
  void Annule();
  void MontreMois();
  void MontreAnnee();
  void MarqueJour(int i);

  QLabel* dateChoisie_ = nullptr;
  Drapeau& fermeture_;
  int16_t premierJourGrille_ = 0;
  bool sortieBloquee_ = false;
};
