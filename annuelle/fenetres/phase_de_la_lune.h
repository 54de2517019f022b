// The Moon-phase window: the phases of the chosen year on one page, computed and drawn on every
// activation, and printed as a title page and that page.
// Before: Annee (the chosen year). Nothing is read after it closes.
#pragma once

#include <QDialog>
#include <QPushButton>

#include "plateforme/boite_image.h"
#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"

class PhaseDeLaLune : public QDialog, public plateforme::Activable {
 public:
  PhaseDeLaLune(Définitions& d, QWidget* proprietaire);

  // Every activation: tooltips, the print button, the phases computed again and drawn.
  void Activation() override;

  void AffichePhasesLune();
  void ImprimePhasesLune();
  void Imprime();  // "&Impression"

  plateforme::BoiteImage* Picture1 = nullptr;
  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  Définitions& d_;
};
