// The page arguments of the tables shown by halves (Dieumegard, Bataille): the first argument of
// the page computed, the first and last rows drawn, and the window's CheminImage kept up to date
// with each picture read.
#pragma once

#include "astronomie/definitions.h"
#include "commun/fenetres/dessin_page.h"

inline ArgumentsPage ArgumentsDemiPage(Définitions& d, int premiere, int derniere) {
  ArgumentsPage a;
  a.arguments = {d.ArgumentDebutPage, premiere, derniere};
  a.cheminImage = &d.CheminImage;
  return a;
}
