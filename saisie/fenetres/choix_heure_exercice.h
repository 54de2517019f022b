// The time of the sight: a drawn 12-hour clock and three bars for the hours, the minutes and the
// seconds (UT); every move of a bar moves the hands. The date is kept.
//
// Opening: OuvreModal(new ChoixHeureExercice(d, proprietaire), proprietaire), no arguments.
// Reads:  JourJulienMemorise (the instant shown: the entry window's last computation, or the
//         calendar's OK), ContexteAideCourant (the help context).
// Writes: "&Valider" (or Enter on a bar): DateHeureExercice := the loaded date at the chosen
//         time to the whole second (the loaded instant itself when the time loaded as
//         0 h 0 min 0 s and no bar moved). "&Annuler", Escape, the close box: DateHeureExercice
//         unchanged. Either way JourJulien and Annee ... Seconde hold what the last bar change
//         left. No file, no message.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <array>

#include "astronomie/definitions.h"
#include "plateforme/boite_image.h"
#include "plateforme/formulaire.h"
#include "plateforme/surface.h"

// The clock's colours.
inline constexpr int32_t CouleurOmbre = plateforme::RGB(0, 0, 20);
inline constexpr int32_t CouleurCadran = plateforme::RGB(0, 0, 180);
inline constexpr int32_t CouleurTrait = plateforme::RGB(255, 255, 0);

// The dial of a clock `cote` twips square: shadow pass (30 twips right and down) then face pass
// of the 12 dots, the 60 ticks and the numerals (Tahoma 11 bold at their places).
void DessineCadran(plateforme::Surface& s, double cote);
// The hands for that time: the disc that erases the old ones, then the shadow and the face of
// the hour (pen 3), minute (2) and second (1) hands. The hour hand creeps with the minutes and
// seconds, the minute hand with the seconds.
void DessineAiguilles(plateforme::Surface& s, double cote, double heure, int minute,
                      int seconde);

class ChoixHeureExercice : public plateforme::Dialogue {
 public:
  ChoixHeureExercice(Définitions& d, QWidget* proprietaire);

  plateforme::BoiteImage* Picture1 = nullptr;
  std::array<QLabel*, 3> Label1{};  // hours, minutes, seconds
  QScrollBar* HScroll2 = nullptr;   // hours 0 to 23
  QScrollBar* HScroll3 = nullptr;   // minutes 0 to 59
  QScrollBar* HScroll4 = nullptr;   // seconds 0 to 59
  QPushButton* Command1 = nullptr;  // "&Valider"
  QPushButton* Command2 = nullptr;  // "&Annuler": also Escape and the close box

 private:
  void BarreChangee();
  void Aiguilles();

  Définitions& d_;
};
