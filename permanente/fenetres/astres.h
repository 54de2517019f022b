// The window of the corrections of passage, rising and setting: the two tables computed once
// when it loads, the Moon page shown first; Command3 switches to the other page and names it
// ("&Astres errants" over the Moon page, "&Lune" over the planet page: the caption is the
// window's only record of the page on show). Printed after a title page, single- or
// double-sided. Only Escape is handled among the keys.
#pragma once

#include <QPushButton>

#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_document.h"

class Astres : public FenetreDocument {
 public:
  Astres(Définitions& d, QWidget* proprietaire);

  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"
  QPushButton* Command3 = nullptr;  // "&Astres errants" or "&Lune"
};
