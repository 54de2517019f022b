// The margins dialog: the four margins in whole millimetres from 0 to 50, with a preview of the
// sheet and its printable area. The test panel draws the same preview and updates its margin
// boxes the same way. A box takes a number only: a letter or a minus sign is not taken, and a box
// left empty is refused where it is, with what it takes, before "&Appliquer" goes on; "&Retour",
// which keeps nothing, puts back in such a box the value the dialog holds.
#pragma once

#include <array>

#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"
#include "plateforme/formulaire.h"
#include "commun/reglages_impression.h"

class QLineEdit;
class QPushButton;

namespace plateforme {
class BoiteImage;
class Surface;
}  // namespace plateforme

// Size of the preview picture, twips.
inline constexpr double LargeurApercu = 5535;
inline constexpr double HauteurApercu = 4575;

// The sheet with its shadow and its hatched printable area, in picture twips; `pixel` is the
// size of a screen pixel in twips. The hatching stays the picture's fill style afterwards.
void DessineFeuille(plateforme::Surface& image, const Définitions& d, const ApercuFeuille& apercu,
                    const MargesMm& marges, double pixel = 15);

// A margin box after its update: its text and its millimetre value.
float MetAJourCase(QLineEdit* boite);

class MiseEnPage : public plateforme::Dialogue {
  Q_OBJECT

 public:
  // `premiereConfiguration`: opened by the first-run configuration, which writes the record
  // itself when it ends; from anywhere else "&Appliquer" writes it.
  explicit MiseEnPage(Définitions& d, bool premiereConfiguration = false);

  const MargesMm& Marges() const { return marges_; }
  const ApercuFeuille& Apercu() const { return apercu_; }
  plateforme::BoiteImage* Image() const { return image_; }

  void reject() override;  // Escape acts as "&Retour"

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  float& Marge(int i);  // the millimetre value of box i
  // The box update; false when the box holds no number and is refused where it is.
  bool MetAJour(int i);
  bool MetAJourTout();
  void Dessine();
  void Appliquer();
  void Retour();
  plateforme::Reponse MessageMargeNulle(int contexte);
  // The zero-margin question, or else the question on a margin narrower than what the current
  // printer cannot mark; false when the user goes back to the margins.
  bool MargesAcceptees(int contexte);
  void Ferme();

  Définitions& d_;
  bool premiereConfiguration_;
  bool fermeture_ = false;
  MargesMm marges_;
  ApercuFeuille apercu_;
  plateforme::BoiteImage* image_ = nullptr;
  std::array<QLineEdit*, 4> cases_{};
  QPushButton* appliquer_ = nullptr;
  QPushButton* retour_ = nullptr;
};
