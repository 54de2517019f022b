// The altitude-correction tables window: every page text computed once when it loads, fourteen
// screen pages turned forwards and backwards with wrap-around (Page Up and Page Down on any
// button), twelve printed pages after a title page, single- or double-sided. Nothing is handed in
// or read back; the computation leaves its shared variables and the title-page lines set.
#pragma once

#include <QPushButton>

#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_document.h"

class CorrectionsHauteurs : public FenetreDocument {
 public:
  CorrectionsHauteurs(Définitions& d, QWidget* proprietaire);

  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"
  QPushButton* Command3 = nullptr;  // "Page &Suivante"
  QPushButton* Command4 = nullptr;  // "Page &Précédente"
};
