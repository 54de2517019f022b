// What the planet's window tests share: a sight of a planet made where it stands at a chosen
// true altitude, the estimated longitude found from the planet's own hour angle.
#pragma once

#include <cmath>

#include "astronomie/definitions.h"
#include "astronomie/delta_t.h"
#include "astronomie/planetes.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/commun/instant.h"
#include "tests/droites/exercice_essai.h"
#include "tests/droites/visee_essai.h"

namespace essai_planete {

// The entry of `s` (its date, time, latitude, planet) with the longitude at which the planet
// stands `hauteur` degrees high, east of the meridian (`est`) or west; false when it never does
// at that latitude. Uses the block for the computation.
inline bool PlaceLaPlanete(Définitions& d, essai_exercice::Saisie& s, double hauteur, bool est) {
  d.JourJulien = JourJulienDeLaDate(d, s.an, s.mois, s.jour, static_cast<float>(s.heure),
                                    s.minute, s.seconde);
  CalculeDeltaT(d);
  d.NomPlanete = NomPlaneteExercice(s.planete);
  d.LatitudeObservateur = 0;
  d.LongitudeObservateur = 0;
  if (!CalculePlanete(d)) return false;
  const double ah =
      essai_visee::AngleHorairePourHauteur(s.latitude, d.Declinaison, hauteur, est);
  if (ah < 0) return false;
  s.longitude =
      static_cast<float>(std::fmod(d.AngleHoraireGreenwich - ah + 540.0, 360.0) - 180.0);
  return true;
}

}  // namespace essai_planete
