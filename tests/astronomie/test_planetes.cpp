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
#include "tests/astronomie/reference_de405.h"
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
    EXPECT_EQ(d.TempsLumiere, 0.0) << nom;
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
      // The magnitude of the same formulas from ERFA's distances and phase angle, and for Saturn
      // the latitudes of the Sun and the Earth over its rings from ERFA's places and the IAU
      // pole of Saturn (fixed in J2000): the program's geometry is what is measured here.
      const double magnitude = MagnitudePlanete(p, ref.r, ref.delta, ref.phase * ERFA_DR2D,
                                                ref.latitudeSoleil, ref.latitudeTerre);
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

// The magnitudes against Mallama and Hilton's formulas on DE405 places, as Skyfield computes them
// (magnitudes.csv, 12 h TT), on the file's days but every fourth, kept out and measured apart.
TEST_F(Planetes, MagnitudesContreDE405) {
  const std::vector<reference::MagnitudesDE405> jours = reference::MagnitudesMallamaHilton();
  ASSERT_EQ(jours.size(), 120u);
  double pire[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < jours.size(); ++i) {
    if (i % 4 == 3) continue;
    for (int p = 0; p < 4; ++p) {
      d.NomPlanete = NomsPlanetes[p];
      d.DeltaT = 0;
      d.JourJulien = jours[i].jourTT;
      ASSERT_TRUE(CalculePlanete(d));
      const double ecart = d.Magnitude - jours[i].magnitude[p];
      pire[p] = std::max(pire[p], std::fabs(ecart));
      EXPECT_LE(std::fabs(ecart), 0.1) << jours[i].texte << " " << NomsPlanetes[p];
    }
  }
  std::printf("Magnitudes against DE405 and Mallama-Hilton: Venus %.3f Mars %.3f Jupiter %.3f "
              "Saturn %.3f\n", pire[0], pire[1], pire[2], pire[3]);
}