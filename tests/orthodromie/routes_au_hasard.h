// Random great-circle routes, solved as the exercise window solves them: positions to the whole
// minute as the dialogs give them, latitudes to 75°, longitudes to 180° 59' either way (one
// departure in four beyond 180°, half of those to an arrival beyond 180° on the other side, so
// that G2 - G1 passes a whole turn either way; half the other arrivals within 60° of the
// departure). The routes the window refuses (same meridian, over 90°) are not drawn.
#pragma once

#include <random>

#include "astronomie/definitions.h"
#include "orthodromie/route.h"

// Draws route number `essai` and writes its statement, as the window does before the solution
// is asked for (ModeSolution false); false for a route out of the dialogs' range or one the
// window refuses. One latitude in `equateur` (0: none) is the equator's.
inline bool EnonceAuHasard(Définitions& d, std::mt19937& hasard, int essai, int equateur = 0) {
  auto entre = [&hasard](int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); };
  auto latitude = [&] {
    return equateur > 0 && entre(1, equateur) == 1 ? 0 : entre(-75 * 60, 75 * 60);
  };
  d.LatitudeEstimee = static_cast<float>(latitude()) / 60.0f;
  d.LatitudeArrivee = static_cast<float>(latitude()) / 60.0f;
  const int cote = entre(0, 1) == 0 ? -1 : 1;
  const bool au180 = essai % 4 == 3;
  const int g1 = au180 ? cote * entre(180 * 60 + 1, 180 * 60 + 59) : entre(-180 * 60, 180 * 60);
  int g2 = essai % 2 == 0 ? entre(-181 * 60 + 1, 181 * 60 - 1) : g1 + entre(-60 * 60, 60 * 60);
  if (au180 && entre(0, 1) == 0) g2 = -cote * entre(180 * 60, 180 * 60 + 59);
  if (g2 < -181 * 60 + 1 || g2 > 181 * 60 - 1) return false;
  d.LongitudeEstimee = static_cast<float>(g1) / 60.0f;
  d.LongitudeArrivee = static_cast<float>(g2) / 60.0f;
  d.ModeSolution = FAUX;
  d.CasParticulierDieumegard = FAUX;
  if (VerifieRouteOrthodromie(d) != RefusRoute::Aucun) return false;
  PrepareEnonceOrthodromie(d);
  return true;
}

// The same route solved, as the window solves it when the solution is asked for.
inline bool RouteAuHasard(Définitions& d, std::mt19937& hasard, int essai, int equateur = 0) {
  if (!EnonceAuHasard(d, hasard, essai, equateur)) return false;
  d.ModeSolution = VRAI;
  return CalculeSolutionOrthodromie(d, {});
}
