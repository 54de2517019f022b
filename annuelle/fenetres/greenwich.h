// The window of the meridian passages at Greenwich: the year computed once, on the first
// activation, inside the wait window AttenteGreenWich; then one month a page, and the year
// printed as a title page and twelve month pages.
// Before: Annee (the chosen year). Nothing is read after it closes.
#pragma once

#include <QDialog>
#include <QPushButton>

#include "plateforme/boite_image.h"
#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"
#include "annuelle/passages_greenwich.h"

class Greenwich : public QDialog, public plateforme::Activable {
 public:
  // `corps`: the bodies searched (the astronomy procedures in the program).
  Greenwich(Définitions& d, QWidget* proprietaire, CorpsPassages corps = CorpsDuCiel());

  // Every activation sets the tooltips; the first one also computes the year and shows January.
  void Activation() override;

  void AffichePassagesGreenwich();  // the month MoisEcranPassages on Picture1
  void ImprimePassagesGreenwich();  // the month MoisImprimé, one print job
  void AfficheBullesAide();
  void Imprime();                   // "&Impression"

  plateforme::BoiteImage* Picture1 = nullptr;
  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"
  QPushButton* Command3 = nullptr;  // "Page &Précédente"
  QPushButton* Command4 = nullptr;  // "Page &Suivante"

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  void PageSuivante();
  void PagePrecedente();

  Définitions& d_;
  CorpsPassages corps_;
};
