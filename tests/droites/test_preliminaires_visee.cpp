// The whole hour at Greenwich that every sight sheet (Sun, star, planet, Moon, pole star) starts
// from: the time of the sight split into its whole hour of UT, where the tabulated values are
// taken, and the minutes and seconds past it, which interpolate them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "droites/preliminaires_visee.h"
#include "droites/textes_visee.h"
#include "tests/commun/bloc.h"
#include "tests/commun/instant.h"

namespace {

using HeureRonde = BlocNeuf;

// The Julian day of a calendar date and time, on a block of its own.
double JourJulien(int annee, int mois, int jour, int heure, int minute = 0, int seconde = 0) {
  auto b = std::make_unique<Définitions>();
  return JourJulienDeLaDate(*b, annee, mois, jour, static_cast<float>(heure), minute, seconde);
}

}  // namespace

// At the edges of the hour, the day and the year, and at times of the sight that are not whole
// seconds: the sheets' times are whole seconds, so the split is that of the time rounded to the
// second, and a time that rounds up to the next hour is that hour with no minutes (never 59 min
// 60 s, never the hour before). The statement writes the same split.
TEST_F(HeureRonde, DecoupeAuxBords) {
  struct Cas {
    int an, mois, jour, h, m, s;
    double fraction;                     // of a second, added to the time of the sight
    int anRond, moisRond, jourRond, hRond, minute, seconde;  // the split expected
    const char* quoi;
  };
  const Cas cas[] = {
      {2024, 2, 28, 0, 0, 0, 0.0, 2024, 2, 28, 0, 0, 0, "0 h"},
      {2024, 2, 28, 23, 59, 59, 0.0, 2024, 2, 28, 23, 59, 59, "23 h 59 min 59 s"},
      {2024, 2, 28, 9, 30, 29, 0.3, 2024, 2, 28, 9, 30, 29, "a time that rounds down"},
      {2024, 2, 28, 9, 59, 59, 0.7, 2024, 2, 28, 10, 0, 0, "rounds up to the next hour"},
      {2024, 2, 28, 23, 59, 59, 0.7, 2024, 2, 29, 0, 0, 0, "to the next day, 29 February"},
      {2023, 12, 31, 23, 59, 59, 0.8, 2024, 1, 1, 0, 0, 0, "to the next year"},
      {2024, 3, 1, 0, 0, 0, -0.3, 2024, 3, 1, 0, 0, 0, "just before 0 h, rounds up to it"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    d.DateHeureExercice = JourJulien(c.an, c.mois, c.jour, c.h, c.m, c.s) + c.fraction / 86400.0;
    d.LatitudeObservateur = 0.8f;
    d.LongitudeObservateur = -1.2f;

    InstantDeLaVisee(d);
    EcritHeureRondeEnonce(d, EnonceSoleil);
    EXPECT_EQ(d.CellulesTexte[14], TexteHeureMinuteSeconde(c.hRond, {}, {}));
    EXPECT_EQ(d.CellulesTexte[17], TexteHeureMinuteSeconde({}, c.minute, c.seconde));

    const HeureRondeVisee heure = PlaceALHeureRondeGreenwich(d);
    EXPECT_EQ(heure.minute, c.minute);
    EXPECT_EQ(heure.seconde, c.seconde);
    EXPECT_EQ(d.Annee, c.anRond);
    EXPECT_EQ(d.Mois, c.moisRond);
    EXPECT_EQ(d.Jour, c.jourRond);
    EXPECT_EQ(d.Heure, static_cast<float>(c.hRond));
    EXPECT_EQ(d.Minute, 0);
    EXPECT_EQ(d.Seconde, 0);
    EXPECT_EQ(d.JourJulien, JourJulien(c.anRond, c.moisRond, c.jourRond, c.hRond));
    EXPECT_EQ(d.LatitudeObservateur, 0.0f) << "the observer at Greenwich";
    EXPECT_EQ(d.LongitudeObservateur, 0.0f);
  }
}

// Any time of the sight: the whole hour and the minutes and seconds add up to the time of the
// sight to its rounding to the second, the minutes and seconds within 0 to 59, and the whole
// hour is one (its Julian day that of its own calendar hour).
TEST_F(HeureRonde, LaDecoupeRefaitLInstant) {
  std::mt19937 hasard(20240228);
  std::uniform_real_distribution<double> jour(JourJulien(1990, 1, 1, 0), JourJulien(2040, 1, 1, 0));
  // Half a second, plus what the calendar's single-precision day of the month holds the seconds
  // to (0.16 s at most, CalculeDateCalendrier).
  constexpr double kDemiSeconde = 0.5 + 0.16;
  for (int essai = 0; essai < 2000; ++essai) {
    d.DateHeureExercice = jour(hasard);
    const HeureRondeVisee heure = PlaceALHeureRondeGreenwich(d);
    ASSERT_GE(heure.minute, 0);
    ASSERT_LE(heure.minute, 59);
    ASSERT_GE(heure.seconde, 0);
    ASSERT_LE(heure.seconde, 59);
    ASSERT_EQ(d.JourJulien, JourJulien(d.Annee, d.Mois, d.Jour, static_cast<int>(d.Heure)));
    const double secondes = (d.DateHeureExercice - d.JourJulien) * 86400.0;
    ASSERT_NEAR(secondes, 60.0 * heure.minute + heure.seconde, kDemiSeconde)
        << "essai " << essai << ", jour julien " << d.DateHeureExercice;
  }
}
