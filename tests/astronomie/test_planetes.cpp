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
// Bounds: Skyfield puts the Sun at the solar system's barycentre, up to 0.0099 au from it, which
// moves r by that (5 log10(1 + 0.0099 / r): Venus 0.030, Mars 0.016, Jupiter 0.004, Saturn 0.002)
// and the phase angle by 0.0099 / r radian (at the formulas' steepest, Venus 0.79 degree at 0.040
// a degree, Mars 0.41 at 0.023, Jupiter 0.11 at 0.015, Saturn 0.06 at 0.026); Saturn's ring
// latitudes besides by that and by the ring pole of the date against the IAU's (0.1 degree,
// 0.003). The places themselves are within 1.2" of DE405: nothing here.
TEST_F(Planetes, MagnitudesContreDE405) {
  const double bornes[4] = {0.030 + 0.032, 0.016 + 0.009, 0.004 + 0.002, 0.002 + 0.002 + 0.005};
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
      EXPECT_LE(std::fabs(ecart), bornes[p]) << jours[i].texte << " " << NomsPlanetes[p];
    }
  }
  std::printf("Magnitudes against DE405 and Mallama-Hilton: Venus %.3f Mars %.3f Jupiter %.3f "
              "Saturn %.3f\n", pire[0], pire[1], pire[2], pire[3]);
}

// The formulas of each planet on their branches, against Skyfield's planetary_magnitude functions
// for the same distances, phase angle and ring latitudes (computed with Skyfield 1.45).
TEST(MagnitudesPlanetes, BranchesDesFormules) {
  struct Cas {
    int p;
    double r, delta, phase, latSoleil, latTerre, attendu;
    const char* quoi;
  };
  const Cas cas[] = {
      {0, 0.72, 0.3, 100.0, 0, 0, -6.049331244, "Venus, crescent"},
      {0, 0.72, 0.27, 170.0, 0, 0, -4.271212697, "Venus beyond 163.7 degrees"},
      {0, 0.723, 1.7, 2.5, 0, 0, -3.936413151, "Venus near superior conjunction"},
      {1, 1.5, 0.6, 40.0, 0, 0, -1.131307453, "Mars"},
      {1, 1.5, 0.5, 60.0, 0, 0, -1.295293683, "Mars beyond 50 degrees"},
      {2, 5.2, 4.2, 11.0, 0, 0, -2.628270830, "Jupiter"},
      {3, 9.5, 8.5, 6.0, 20.0, 25.0, 0.083417121, "Saturn, rings open"},
      {3, 9.5, 8.5, 0.3, 10.0, 12.0, 0.246137415, "Saturn at opposition"},
      {3, 9.5, 8.5, 5.0, 1.0, -2.0, 0.751712655, "Saturn, Sun and Earth on either side"},
  };
  for (const Cas& c : cas)
    EXPECT_NEAR(MagnitudePlanete(c.p, c.r, c.delta, c.phase, c.latSoleil, c.latTerre), c.attendu,
                1e-9)
        << c.quoi;
}