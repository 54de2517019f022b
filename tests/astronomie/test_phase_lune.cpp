// Age of the Moon and last phase passed.
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

#include "tests/astronomie/reference_de405.h"
#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "tests/commun/instant.h"
#include "astronomie/phase_lune.h"


using PhaseLune = BlocNeuf;

// 0 h UT of these days, with the age (truncated to a tenth) and the last phase from the new moon,
// quarter and full moon times of PyEphem (VSOP87 and ELP theories).
TEST_F(PhaseLune, AgesEtPhasesPublies) {
  struct Cas { int a, m, j; float age, phase; const char* quoi; };
  const Cas cas[] = {
      {2021, 2, 12, 0.2f, 0.0f, "new moon 11 Feb 19:06, the estimate falls a lunation short"},
      {2021, 2, 11, 28.7f, 0.75f, "the day before that new moon"},
      {2021, 2, 13, 1.2f, 0.0f, "two days after"},
      {2024, 4, 9, 0.2f, 0.0f, "new moon 8 Apr 18:21"},
      {2024, 4, 8, 28.6f, 0.75f, "last quarter to new moon"},
      {2024, 4, 20, 11.2f, 0.25f, "first quarter to full moon"},
      {2024, 4, 27, 18.2f, 0.5f, "full moon to last quarter"},
      {2024, 5, 5, 26.2f, 0.75f, "last quarter to new moon"},
      {2026, 12, 12, 2.9f, 0.0f, "age 2.96 truncated, not rounded"},
      {2000, 1, 1, 24.0f, 0.75f, "J2000 day"},
      {1900, 1, 1, 28.9f, 0.75f, "new moon later that day: one lunation back"},
      {2099, 12, 31, 19.0f, 0.5f, "end of the range"},
      {1950, 3, 18, 29.0f, 0.75f, "a long lunation"},
      {2050, 7, 7, 17.6f, 0.5f, ""},
  };
  for (const Cas& c : cas) {
    JourJulienDeLaDate(d, c.a, c.m, c.j);
    const double jj = d.JourJulien;
    d.Annee = 0;
    CalculePhaseLune(d);
    EXPECT_FLOAT_EQ(d.AgeLune, c.age) << c.a << "-" << c.m << "-" << c.j << " " << c.quoi;
    EXPECT_EQ(d.Phase, c.phase) << c.a << "-" << c.m << "-" << c.j << " " << c.quoi;
    // The date fields are left at the date of the day.
    EXPECT_EQ(d.Annee, c.a);
    EXPECT_EQ(d.Mois, c.m);
    EXPECT_EQ(d.Jour, c.j);
    EXPECT_EQ(d.JourJulien, jj);
    // T and k are those of the last phase computed: the first one not yet passed, or the last
    // quarter.
    const float k = d.TravailSimple1;
    EXPECT_EQ(k - std::floor(k), std::min(c.phase + 0.25f, 0.75f));
    EXPECT_DOUBLE_EQ(d.SiecleJulien, k / 1236.85);
  }
}

// At the computed instant of a new moon the age is 0 and the phase 0: the new moon counts as
// passed. The instant is found by halving on the procedure itself.
TEST_F(PhaseLune, InstantDeLaNouvelleLune) {
  double avant = 2459256.5, apres = 2459257.5;  // 11 and 12 February 2021, 0 h
  for (int i = 0; i < 60; ++i) {
    const double milieu = (avant + apres) / 2.0;
    d.JourJulien = milieu;
    CalculePhaseLune(d);
    (d.Phase == 0.0f ? apres : avant) = milieu;
  }
  d.JourJulien = apres;
  CalculePhaseLune(d);
  EXPECT_EQ(d.AgeLune, 0.0f);
  EXPECT_EQ(d.Phase, 0.0f);
  EXPECT_NEAR(apres, 2459257.2956, 0.002);  // 2021-02-11 19:06 UT (PyEphem 19:05:40 UT)
  d.JourJulien = avant;
  CalculePhaseLune(d);
  EXPECT_EQ(d.Phase, 0.75f);
  EXPECT_GT(d.AgeLune, 29.0f);
}

// Every fifth day of 1900-2100 against the elongation of the Moon from ERFA (eraMoon98,
// eraEpv00, ecliptic of date): the phase is the quarter the elongation is in, away from its
// limits (0.3 degree, about 35 minutes), and the age is the elongation at 12.19 degrees a day to
// within a day. No age reaches a lunation.
TEST_F(PhaseLune, BalayageContreErfa) {
  int comptes = 0;
  for (double jj = 2415020.5; jj < 2488069.5; jj += 5.0) {
    d.JourJulien = jj;
    CalculePhaseLune(d);
    const double tt = jj + 60.0 / 86400.0;
    double pv[2][3], pvh[2][3], pvb[2][3], rm[3][3], lune[3], soleil[3];
    eraMoon98(tt, 0.0, pv);
    eraEpv00(tt, 0.0, pvh, pvb);
    eraEcm06(tt, 0.0, rm);
    eraRxp(rm, pv[0], lune);
    for (double& x : pvh[0]) x = -x;
    eraRxp(rm, pvh[0], soleil);
    double ll = 0, bl = 0, ls = 0, bs = 0;
    eraC2s(lune, &ll, &bl);
    eraC2s(soleil, &ls, &bs);
    const double elongation = eraAnp(ll - ls) * ERFA_DR2D;
    ASSERT_GE(d.AgeLune, 0.0f) << jj;
    ASSERT_LT(d.AgeLune, 29.9f) << jj;
    const double quart = elongation / 90.0;
    if (std::fabs(quart - std::nearbyint(quart)) * 90.0 > 0.3) {
      EXPECT_NEAR(d.AgeLune, elongation / 12.1907, 1.0) << jj;
      EXPECT_EQ(d.Phase, static_cast<float>(std::floor(quart) / 4.0)) << jj;
      ++comptes;
    }
  }
  EXPECT_GT(comptes, 14000);
}

// Lunation number of a phase near the TT instant jd: whole for a new moon, quarters after it.
float NumeroLunaison(double jd) {
  return static_cast<float>(std::nearbyint((jd - 2415020.75933) / 29.53058868 * 4.0) / 4.0);
}

// The phase instants against DE405 (phases-de405.csv, in TT: free of any Delta T), over 1970,
// 2000 and 2026 (2052 is kept out, measured apart). Bound: the last step's Moon is within 0.17"
// of DE405 in longitude (theories.h) and the Sun within 0.05" (VSOP87, the aberration by light
// time); 0.22" at the slowest elongation rate, 0.46" a second (11 degrees a day, the Moon at
// apogee), is 0.48 s.
TEST_F(PhaseLune, InstantsContreDE405) {
  double pire = 0, somme = 0;
  int n = 0;
  for (const reference::PhaseDE405& p : reference::PhasesDE405()) {
    if (p.annee == 2052) continue;
    const float k = NumeroLunaison(p.jourTT);
    ASSERT_EQ(static_cast<int>((k - std::floor(k)) * 4.0f), p.genre) << p.jourTT;
    const double ecart = (InstantPhaseTT(d, k) - p.jourTT) * 86400.0;
    EXPECT_LE(std::fabs(ecart), 0.48) << "phase of " << p.jourTT;
    pire = std::max(pire, std::fabs(ecart));
    somme += std::fabs(ecart);
    ++n;
  }
  std::printf("Phase instants against DE405: %d, mean %.2f s, largest %.2f s\n", n, somme / n,
              pire);
  EXPECT_EQ(n, 148);
}

// The daily page asks the theories only for a phase the series puts within kEcartSerieTheories
// of the instant: that bound must hold for every phase of 1900-2100 (every other lunation).
TEST_F(PhaseLune, SerieProcheDesTheories) {
  double pire = 0;
  for (int n = 0; n < 2474; n += 2) {
    for (const float quart : {0.0f, 0.25f, 0.5f, 0.75f}) {
      const float k = static_cast<float>(n) + quart;
      const double serie = InstantPhaseSerieTT(d, k);
      const double ecart = std::fabs(InstantPhaseTT(d, k) - serie);
      EXPECT_LT(ecart, kEcartSerieTheories) << "lunation " << k;
      pire = std::max(pire, ecart);
    }
  }
  std::printf("Series against theories 1900-2100: largest %.1f min\n", pire * 1440.0);
}

// The daily page's phase and age change at the phase instants in UT (the file's, with its Delta
// T): a second before (twice the bound above) the phase before it is shown, a second after it
// this one, and a new moon begins the age at 0.
TEST_F(PhaseLune, ChangeAuxInstantsDE405) {
  for (const reference::PhaseDE405& p : reference::PhasesDE405()) {
    if (p.annee == 2052) continue;
    d.DeltaT = (p.jourTT - p.jourUTC) * 1440.0;
    d.JourJulien = p.jourUTC - 1.0 / 86400.0;
    CalculePhaseLune(d);
    EXPECT_EQ(d.Phase, static_cast<float>((p.genre + 3) % 4) / 4.0f) << p.jourUTC;
    if (p.genre == 0) {
      EXPECT_GE(d.AgeLune, 29.2f) << p.jourUTC;
    }
    d.JourJulien = p.jourUTC + 1.0 / 86400.0;
    CalculePhaseLune(d);
    EXPECT_EQ(d.Phase, static_cast<float>(p.genre) / 4.0f) << p.jourUTC;
    if (p.genre == 0) {
      EXPECT_EQ(d.AgeLune, 0.0f) << p.jourUTC;
      // The age's first tenth of a day ends a tenth after the new moon.
      d.JourJulien = p.jourUTC + 0.1 - 1.0 / 86400.0;
      CalculePhaseLune(d);
      EXPECT_EQ(d.AgeLune, 0.0f) << p.jourUTC;
      d.JourJulien = p.jourUTC + 0.1 + 1.0 / 86400.0;
      CalculePhaseLune(d);
      EXPECT_EQ(d.AgeLune, 0.1f) << p.jourUTC;
    }
  }
}
