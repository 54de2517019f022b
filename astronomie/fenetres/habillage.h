// The program's look for the forms of plateforme/formulaire.h: the colour table and the tooltip
// flag of the shared block, read when a form uses them.
#pragma once

#include "astronomie/definitions.h"
#include "plateforme/formulaire.h"

inline plateforme::Habillage HabillageProgramme(const Définitions& d) {
  return {[&d](int role) { return d.CouleursInterface[role]; },
          [&d] { return d.BullesAideActives != FAUX; }};
}
