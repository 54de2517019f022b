// A date and time of the tests turned into a Julian day by the program's own conversion.
#pragma once

#include "astronomie/calendrier.h"
#include "astronomie/definitions.h"

inline double JourJulienDeLaDate(Définitions& d, int annee, int mois, int jour, float heure = 0,
                                 int minute = 0, int seconde = 0) {
  d.Annee = static_cast<int16_t>(annee);
  d.Mois = static_cast<int16_t>(mois);
  d.Jour = static_cast<int16_t>(jour);
  d.Heure = heure;
  d.Minute = minute;
  d.Seconde = seconde;
  CalculeJourJulien(d);
  return d.JourJulien;
}
