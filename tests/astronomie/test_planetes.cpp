// The planets: the procedure's contract, the phase angle and the magnitude.
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "tests/commun/bloc.h"
#include "tests/commun/delta_t_reference.h"
#include "astronomie/calendrier.h"
#include "astronomie/planetes.h"
#include "astronomie/soleil.h"
#include "tests/astronomie/reference_planetes.h"

using reference::PlaceErfa;
using reference::PlaneteErfa;

using Planetes = BlocNeuf;

TEST_F(Planetes, ContratDeLAppel) {
  d.JourJulien = 2455197.5;  // 2010 January 1
  d.DeltaT = 66.07 / 60.0;
  d.LatitudeObservateur = 0.8f;
  d.HauteurObservateur = 10.0f;
  for (const char* nom : NomsPlanetes) {
    d.NomPlanete = nom;
    ASSERT_TRUE(CalculePlanete(d)) << nom;
    EXPECT_EQ(d.DemiDiametre, 0.0f) << nom;
    EXPECT_GE(d.Phase, 0.0f);
    EXPECT_LE(d.Phase, 180.0f);
    EXPECT_GE(d.LongitudeEcliptique, 0.0);
    EXPECT_LT(d.LongitudeEcliptique, 360.0);
    EXPECT_GE(d.AscensionDroite, 0.0);
    EXPECT_LT(d.AscensionDroite, 360.0);
    // The Sun's values for the instant are left, as a CalculeSoleil of its own gives them.
    auto soleil = std::make_unique<Définitions>(d);
    CalculeSoleil(*soleil);
    EXPECT_EQ(d.LongitudeSoleil, soleil->LongitudeSoleil) << nom;
    EXPECT_EQ(d.RayonVecteurSoleil, soleil->RayonVecteurSoleil) << nom;
    EXPECT_EQ(d.HauteurLeverCoucher, soleil->HauteurLeverCoucher) << nom;
    EXPECT_EQ(d.HauteurCrepuscule, soleil->HauteurCrepuscule) << nom;
  }
}

// An unknown name is refused: nothing is computed, nothing changed, no endless iteration.
TEST_F(Planetes, NomInconnuRefuse) {
  d.JourJulien = 2455197.5;
  d.AscensionDroite = 12.5;
  d.Magnitude = 1.5f;
  for (const char* nom : {"Venus", "mars", "Mercure", "", "Jupiter "}) {
    d.NomPlanete = nom;
    EXPECT_FALSE(CalculePlanete(d)) << nom;
    EXPECT_EQ(d.AscensionDroite, 12.5) << nom;
    EXPECT_EQ(d.Magnitude, 1.5f) << nom;
    EXPECT_EQ(d.SiecleJulien, 0.0) << nom;
  }
}

// 600 instants over 1900-2100 at all hours: the phase angle and the magnitude against those that
// ERFA's planetary theory (eraPlan94, good to a few minutes of arc in place, far better than the
// 0.5 degree and 0.02 magnitude asked here) gives. The place itself is measured against DE405
// (test_positions_de405.cpp).
TEST_F(Planetes, PhaseEtMagnitudeContreErfa) {
  const double debut = 2415020.5, fin = 2488069.5;
  const int n = std::getenv("VELTARIS_BALAYAGE") ? std::atoi(std::getenv("VELTARIS_BALAYAGE")) : 600;
  const int numeroErfa[4] = {2, 4, 5, 6};
  // Magnitude formulas (m0, m1, m2, m3 of x = phase / 100; Saturn's m0 without its ring terms).
  const double m[4][4] = {{-4.14, 0.09, 2.39, -0.65}, {-1.36, 1.5, 0, 0}, {-8.99, 1.48, 0, 0},
                          {-8.68, 4.4, 0, 0}};
  double pirePhase[4] = {0, 0, 0, 0}, pireMagnitude[4] = {0, 0, 0, 0};
  for (int i = 0; i < n; ++i) {
    const double jj = debut + (fin - debut) * (i + 0.5) / n + 0.137 * (i % 7);
    const double deltaT = DeltaTSecondes(1900.0 + (jj - 2415020.5) / 365.25);
    const double tt = jj + deltaT / ERFA_DAYSEC;
    for (int p = 0; p < 4; ++p) {
      d.JourJulien = jj;
      d.DeltaT = deltaT / 60.0;
      d.NomPlanete = NomsPlanetes[p];
      ASSERT_TRUE(CalculePlanete(d));
      const PlaceErfa ref = PlaneteErfa(numeroErfa[p], tt);
      pirePhase[p] = std::max(pirePhase[p], std::abs(d.Phase - ref.phase * ERFA_DR2D));
      // The magnitude from ERFA's distances and phase angle; Saturn's ring tilt from ERFA's
      // place and the ring pole of the formula.
      double m0 = m[p][0];
      if (p == 3) {
        const double t = (jj - 2433282.5) / 365.242199;
        const double ap = (38.4165 + 0.0423 * t + 0.00002341 * t * t) * ERFA_DD2R;
        const double dp = (83.3104 + 0.004362 * t - 0.00000129 * t * t) * ERFA_DD2R;
        const double sinB = -std::sin(ref.dec) * std::sin(dp) - std::cos(ref.dec) * std::cos(dp) * std::cos(ap - ref.ad);
        m0 += -2.6 * std::abs(sinB) + 1.25 * sinB * sinB;
      }
      const double x = ref.phase * ERFA_DR2D / 100.0;
      const double magnitude = m0 + 5.0 * std::log10(ref.r * ref.delta) + m[p][1] * x + m[p][2] * x * x + m[p][3] * x * x * x;
      pireMagnitude[p] = std::max(pireMagnitude[p], std::abs(d.Magnitude - magnitude));
    }
  }
  std::printf("Largest differences over %d instants 1900-2100 from ERFA:\n", n);
  for (int p = 0; p < 4; ++p) {
    std::printf("  %-8s phase angle %.3f deg   magnitude %.3f\n", NomsPlanetes[p], pirePhase[p],
                pireMagnitude[p]);
    EXPECT_LT(pirePhase[p], 0.5) << NomsPlanetes[p];
    EXPECT_LT(pireMagnitude[p], 0.02) << NomsPlanetes[p];
  }
}
