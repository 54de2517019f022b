/*
 * Builds the set of per-body functions the Greenwich passage computation calls. Each one runs its
 * body's procedure on the block and returns the Greenwich hour angle, or the Greenwich sidereal
 * time for the vernal point; the two-argument entry point passes this set on.
 */
#include "annuelle/passages_greenwich.h"

#include "astronomie/lune.h"
#include "astronomie/planetes.h"
#include "astronomie/soleil.h"
#include "astronomie/temps_sideral.h"

CorpsPassages CorpsDuCiel() {
  CorpsPassages c;
  c.pointVernal = [](Définitions& d) {
    CalculeTempsSideral(d);
    return d.TempsSideralGreenwich;
  };
  c.soleil = [](Définitions& d) {
    CalculeSoleil(d);
    return d.AngleHoraireGreenwich;
  };
  c.lune = [](Définitions& d) {
    CalculeLune(d);
    return d.AngleHoraireGreenwich;
  };
  c.planete = [](Définitions& d) {
    CalculePlanete(d);
    return d.AngleHoraireGreenwich;
  };
  return c;
}

void CalculePassagesGreenwich(Définitions& d, const std::function<void(int)>& progression) {
  CalculePassagesGreenwich(d, CorpsDuCiel(), progression);
}

