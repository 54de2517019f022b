// The window of the meridian passages at Greenwich: the year computed once, on the first
// activation, inside the wait window AttenteGreenWich; then one month a page, and the year
// printed as a title page and twelve month pages.
// Before: Annee (the chosen year). Nothing is read after it closes.
#pragma once

#include <QPushButton>

#include "annuelle/passages_greenwich.h"
#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_document.h"

class Greenwich : public FenetreDocument {
 public:
  // `corps`: the bodies searched (the astronomy procedures in the program).
  Greenwich(Définitions& d, QWidget* proprietaire, CorpsPassages corps = CorpsDuCiel());

  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"
  QPushButton* Command3 = nullptr;  // "Page &Précédente"
  QPushButton* Command4 = nullptr;  // "Page &Suivante"
};
