// Random great-circle routes, their positions bounded to what the exercise record gives (the
// dialogs' whole minutes, or any single the record's reader lets through: within 70° 59' of
// latitude and 180° 59' of longitude): the check, the statement and the solution. Nothing may be
// undefined (UBSan stops the suite) and every cell stays a short text of the sheet. A longer
// run: VELTARIS_FUZZ_ITERATIONS.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "astronomie/definitions.h"
#include "orthodromie/route.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/commun/fuzz.h"

namespace {

// A coordinate as a dialog gives it (whole minutes) or as a read record may hold it.
float CoordonneeAuHasard(OctetsFuzz& f, double maximum) {
  switch (f.Entier(0, 3)) {
    case 0: {
      const int minutes = f.Entier(-static_cast<int>(maximum * 60), static_cast<int>(maximum * 60));
      return static_cast<float>(minutes / 60.0);
    }
    case 1: {
      const double bouts[] = {0.0, -0.0, maximum, -maximum, 180.0, -180.0, 90.0, 1e-30};
      return static_cast<float>(std::clamp(bouts[f.Entier(0, 7)], -maximum, maximum));
    }
    default: return static_cast<float>(f.Reel(-maximum, maximum));
  }
}

}  // namespace

TEST(FuzzRoute, RoutesDesBornesDuProgramme) {
  OctetsFuzz f(4702);
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  const int iterations = IterationsFuzz(2000);
  int resolues = 0;
  for (int i = 0; i < iterations; ++i) {
    d.LatitudeEstimee = CoordonneeAuHasard(f, LatitudeMaximaleExercice);
    d.LongitudeEstimee = CoordonneeAuHasard(f, LongitudeMaximaleExercice);
    d.LatitudeArrivee = CoordonneeAuHasard(f, LatitudeMaximaleExercice);
    d.LongitudeArrivee = CoordonneeAuHasard(f, LongitudeMaximaleExercice);
    // Now and then a route along one meridian or to the antipodes.
    if (f.Entier(0, 9) == 0) d.LongitudeArrivee = d.LongitudeEstimee;
    if (f.Entier(0, 9) == 0) {
      d.LatitudeArrivee = -d.LatitudeEstimee;
      d.LongitudeArrivee = d.LongitudeEstimee > 0 ? d.LongitudeEstimee - 180 : d.LongitudeEstimee + 180;
    }
    const std::string cas = std::to_string(d.LatitudeEstimee) + " " +
                            std::to_string(d.LongitudeEstimee) + " to " +
                            std::to_string(d.LatitudeArrivee) + " " +
                            std::to_string(d.LongitudeArrivee);
    const RefusRoute refus = VerifieRouteOrthodromie(d);
    PrepareEnonceOrthodromie(d);
    if (refus != RefusRoute::Aucun) continue;
    d.ModeSolution = VRAI;
    if (!CalculeSolutionOrthodromie(d, nullptr)) continue;
    ++resolues;
    for (int c = 3; c <= 304; ++c)
      ASSERT_LE(d.CellulesTexte[c].size(), 20u) << cas << ", cell " << c << " \""
                                                << d.CellulesTexte[c] << "\"";
    ASSERT_TRUE(std::isfinite(d.AzimutVrai)) << cas;
    ASSERT_GE(d.AzimutVrai, 0.0f) << cas;
    ASSERT_LE(d.AzimutVrai, 360.0f) << cas;
  }
  EXPECT_GT(resolues, 0);
}
