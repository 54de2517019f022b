// The planets: elements, the procedure's contract, and the accuracy against ERFA.
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "tests/commun/bloc.h"
#include "tests/commun/delta_t_reference.h"
#include "astronomie/planetes.h"
#include "astronomie/soleil.h"
#include "tests/astronomie/reference_planetes.h"

using reference::PlaceErfa;
using reference::PlaneteErfa;

using Planetes = BlocNeuf;

// Jupiter at T = 0: the elements are the constant column, and the mean anomaly L - omega -
// Omega = 238.049257 - 273.277558 - 99.443414 reduces to -134.671715 before the perturbations.
TEST_F(Planetes, ElementsDeJupiterAT0) {
  const ElementsOrbitaux el = ElementsPlaneteA(2, 0.0, false);
  EXPECT_DOUBLE_EQ(el.L, 238.049257);
  EXPECT_DOUBLE_EQ(el.a, 5.202561);
  EXPECT_DOUBLE_EQ(el.e, 0.04833475);
  EXPECT_DOUBLE_EQ(el.i, 1.308736);
  EXPECT_DOUBLE_EQ(el.omega, 273.277558);
  EXPECT_DOUBLE_EQ(el.noeud, 99.443414);
  EXPECT_NEAR(el.M, -134.671715, 1e-9);
  // The perturbations move L, M, e and a of Jupiter and Saturn, never those of Venus or Mars.
  const ElementsOrbitaux pj = ElementsPlaneteA(2, 0.0, true);
  EXPECT_NE(pj.L, el.L);
  EXPECT_NE(pj.e, el.e);
  EXPECT_NE(pj.a, el.a);
  EXPECT_EQ(pj.i, el.i);
  for (int p : {0, 1}) {
    const ElementsOrbitaux sans = ElementsPlaneteA(p, 0.7, false), avec = ElementsPlaneteA(p, 0.7, true);
    EXPECT_EQ(sans.L, avec.L);
    EXPECT_EQ(sans.M, avec.M);
    EXPECT_EQ(sans.e, avec.e);
    EXPECT_EQ(sans.a, avec.a);
  }
  // Saturn's semi-major axis takes the large 0.0336 AU term of the great inequality.
  EXPECT_GT(std::abs(ElementsPlaneteA(3, 0.0, true).a - 9.554747), 0.001);
}

TEST_F(Planetes, EquationDeKepler) {
  // The planets' eccentricities: the root is found to the 1e-11 degree of the test.
  for (const double e : {0.0068, 0.0933, 0.0483, 0.0559}) {
    for (const double M : {-134.671715, 0.0, 3.5, 90.0, 179.9, 359.0}) {
      const double E = AnomalieExcentrique(M, e);
      EXPECT_NEAR(E - e * (180.0 / 3.14159265358979) * std::sin(E * 3.14159265358979 / 180.0), M, 1e-9)
          << e << " " << M;
    }
  }
  // An eccentricity the formula was never meant for: the iteration ends, on a number.
  for (const double e : {0.999, 1.0, 5.0}) {
    for (const double M : {0.001, 1.0, 120.0, -170.0}) EXPECT_TRUE(std::isfinite(AnomalieExcentrique(M, e))) << e;
  }
}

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
    EXPECT_EQ(d.ElementsPlanete.Bas(), 1);
    EXPECT_EQ(d.ElementsPlanete.Haut(), 21);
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

// 600 instants over 1900-2100 at all hours; ERFA's planetary theory (eraPlan94, a few
// arc-seconds) stands for the truth. The bounds are the largest errors of the 1900 mean
// elements over 20000 instants (VELTARIS_BALAYAGE=20000): Venus 58", Mars 6.4' (kept without
// perturbations; its heliocentric error is magnified near a close opposition), Jupiter 1.8',
// Saturn 3.7' (the short series of the great inequality), with a little room.
TEST_F(Planetes, PrecisionContreErfa) {
  const double debut = 2415020.5, fin = 2488069.5;
  const int n = std::getenv("VELTARIS_BALAYAGE") ? std::atoi(std::getenv("VELTARIS_BALAYAGE")) : 600;
  const int numeroErfa[4] = {2, 4, 5, 6};
  const double bornes[4] = {66.0, 420.0, 120.0, 240.0};  // seconds of arc
  // Magnitude formulas (m0, m1, m2, m3 of x = phase / 100; Saturn's m0 without its ring terms).
  const double m[4][4] = {{-4.14, 0.09, 2.39, -0.65}, {-1.36, 1.5, 0, 0}, {-8.99, 1.48, 0, 0},
                          {-8.68, 4.4, 0, 0}};
  double pire[4] = {0, 0, 0, 0}, pirePhase[4] = {0, 0, 0, 0}, pireMagnitude[4] = {0, 0, 0, 0};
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
      const double ecart = eraSeps(d.AscensionDroite * ERFA_DD2R, d.Declinaison * ERFA_DD2R, ref.ad, ref.dec);
      pire[p] = std::max(pire[p], ecart * ERFA_DR2AS);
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
  std::printf("Largest errors over %d instants 1900-2100 against ERFA (apparent place of date):\n", n);
  for (int p = 0; p < 4; ++p) {
    std::printf("  %-8s %6.1f\" (%.2f')   phase angle %.3f deg   magnitude %.3f\n", NomsPlanetes[p],
                pire[p], pire[p] / 60.0, pirePhase[p], pireMagnitude[p]);
    EXPECT_LT(pire[p], bornes[p]) << NomsPlanetes[p];
    EXPECT_LT(pirePhase[p], 0.5) << NomsPlanetes[p];
    EXPECT_LT(pireMagnitude[p], 0.02) << NomsPlanetes[p];
  }
}
