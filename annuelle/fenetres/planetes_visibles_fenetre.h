// The window of the visible planets: the table of the chosen year, six months a screen page,
// printed whole on one page after the text title page.
#pragma once

#include <QDialog>
#include <QPushButton>

#include "plateforme/boite_image.h"
#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"

class PlanètesVisibles : public QDialog, public plateforme::Activable {
 public:
  PlanètesVisibles(Définitions& d, QWidget* proprietaire);
  ~PlanètesVisibles() override;

  // Tooltips every time; the first time also the computation behind the wait window
  // AttentePlanète and the first half-year.
  void Activation() override;

  // The screen page: six months from PremierMoisAffiché, from the cells.
  void AffichePlanètesVisibles();
  // The printed page: the whole year, one job through the print frame.
  void ImprimePlanètesVisibles();

  plateforme::BoiteImage* Picture1 = nullptr;
  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"
  QPushButton* Command3 = nullptr;  // "<< Page &Précédente"
  QPushButton* Command4 = nullptr;  // "Page &Suivante >>"

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void ChangePage();
  void Imprime();
  void AfficheBullesAide();

  Définitions& d_;
};
