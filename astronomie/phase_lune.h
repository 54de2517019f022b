// Age of the Moon and the last principal phase passed, from the mean-phase series (lunation
// number k counted from the new moon of 1900 January) with the periodic corrections of the new
// and full moons and of the quarters.
#pragma once

#include "astronomie/definitions.h"

// Age of the Moon and last phase passed at the instant of JourJulien (phase times are compared
// with it as they are, without Delta T).
// Reads:  JourJulien.
// Writes: AgeLune (days since the last new moon, truncated to 0.1), Phase (0 new moon,
//         0.25 first quarter, 0.5 full moon, 0.75 last quarter); Annee, Mois, Jour, Heure,
//         Minute, Seconde (the date of JourJulien) and the scratch of CalculeDateCalendrier;
//         SiecleJulien (k / 1236.85 of the last phase computed), TravailSimple1 (k),
//         TravailDouble1 to TravailDouble4.
void CalculePhaseLune(Définitions& d);
