// Random sights through the reduction by the tables, their values bounded to what the program
// can hand it: a latitude the exercise record gives (within 70° 59'), a declination of a body or
// of a star of a sound star file (never at a pole, but as near as a file may put it), any hour
// angle, an altitude typed or drawn. Nothing may be undefined (UBSan stops the suite) and every
// cell must stay a short text of the sheet. A longer run: VELTARIS_FUZZ_ITERATIONS.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "astronomie/definitions.h"
#include "droites/reduction.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/commun/fuzz.h"

namespace {

// The values a field may hold, the ends and the awkward points weighed more than the middle.
double Parmi(OctetsFuzz& f, double bas, double haut, std::initializer_list<double> speciaux) {
  if (f.Entier(0, 3) == 0) {
    const int k = f.Entier(0, static_cast<int>(speciaux.size()) - 1);
    return *(speciaux.begin() + k);
  }
  return f.Reel(bas, haut);
}

}  // namespace

TEST(FuzzReduction, ViseesDesBornesDuProgramme) {
  OctetsFuzz f(4701);
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  const double lat = LatitudeMaximaleExercice;
  const int iterations = IterationsFuzz(3000);
  int calculees = 0;
  for (int i = 0; i < iterations; ++i) {
    d.CellulesTexte.Efface();
    d.LatitudeEstimee = static_cast<float>(Parmi(f, -lat, lat, {0.0, -0.0, lat, -lat, 1e-30}));
    d.DeclinaisonExercice = Parmi(f, -89.9999999, 89.9999999,
                                  {0.0, 89.9999999, -89.9999999, 89.26, -89.0, 1e-300});
    d.AngleHoraireLocalExercice = Parmi(
        f, 0, 360, {0.0, 360.0, 1e-12, 359.9999999, 180.0, 90.0, 270.0, 1.0 / 60.0, -0.0});
    d.HauteurInstrumentaleExercice = static_cast<float>(
        Parmi(f, -1, HauteurSaisieMaximaleExercice, {-1.0, 0.0, 90.0, 7.0, 1e-7}));
    d.ModeSolution = f.Entier(0, 1) ? VRAI : FAUX;
    d.PointAberrant = FAUX;
    d.AstreAuDessusHorizon = VRAI;
    d.PointVraisemblable = VRAI;
    ReductionDieumegardBataille(d, nullptr, f.Entier(0, 1) ? ReductionSoleil : ReductionPlanete);

    const std::string cas = "L " + std::to_string(d.LatitudeEstimee) + ", D " +
                            std::to_string(d.DeclinaisonExercice) + ", AHag " +
                            std::to_string(d.AngleHoraireLocalExercice);
    ASSERT_TRUE(std::isfinite(d.Intercept)) << cas;
    for (const int c : {107, 108, 200, 201, 202, 203, 204, 205, 206, 207, 208, 300, 301, 302, 303,
                        304})
      ASSERT_LE(d.CellulesTexte[c].size(), 16u) << cas << ", cell " << c << " \""
                                                << d.CellulesTexte[c] << "\"";
    if (d.PointAberrant == FAUX && d.PointVraisemblable != FAUX) {
      ++calculees;
      ASSERT_GE(d.AzimutVrai, 0.0f) << cas;
      ASSERT_LE(d.AzimutVrai, 360.0f) << cas;
      ASSERT_TRUE(d.QuadrantAzimut >= 1 && d.QuadrantAzimut <= 4) << cas;
    }
  }
  EXPECT_GT(calculees, 0);
}
