// The window of the conversion tables (time into arc, arc into time): the cells computed once
// when it loads, four pages turned in a cycle (Page Up and Page Down on any button turn them
// too), printed after a title page single- or double-sided. Printing leaves the page on show as
// it was. Nothing is handed in; only the title-page lines are left set.
#pragma once

#include <QPushButton>
#include <cstdint>
#include <memory>

#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_document.h"

// The first degree of the degrees' page, on screen and on paper apart: printing page 2 or 3
// never changes the one on show.
struct DegresConversion {
  int16_t DegreDebutEcran = 0;
  int16_t DegreDebutImpression = 0;
};

class Conversion : public FenetreDocument {
 public:
  Conversion(Définitions& d, QWidget* proprietaire);

  const DegresConversion& Degres() const { return *degres_; }

  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"
  QPushButton* Command3 = nullptr;  // "Page &Précédente"
  QPushButton* Command4 = nullptr;  // "Page &Suivante"

 private:
  Conversion(Définitions& d, QWidget* proprietaire, std::shared_ptr<DegresConversion> degres);

  std::shared_ptr<DegresConversion> degres_;
};
