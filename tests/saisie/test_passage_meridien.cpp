// The Sun's upper meridian passage at the estimated longitude, to the truncated second, against
// the program's own hour angle and against ERFA's apparent Sun.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/soleil.h"
#include "tests/commun/bloc.h"
#include "tests/commun/instant.h"
#include "saisie/passage_meridien.h"
#include "tests/annuelle/reference_passages.h"

namespace {

constexpr double Pi = 3.14159265358979;
constexpr double Seconde = 1.0 / 86400.0;

// Longitudes of the cases, degrees west +.
constexpr double MoinsDUneMinute = 180.0 - 1.0 / 60.0;  // 179° 59'

void PoseObservateur(Définitions& d, double longitude) {
  d.LatitudeObservateur = static_cast<float>(47.5 * Pi / 180.0);
  d.LongitudeObservateur = static_cast<float>(longitude * Pi / 180.0);
}

// Passage of the date at the longitude; returns JourJulienAffiche.
double Passage(Définitions& d, int annee, int mois, int jour) {
  d.Annee = static_cast<int16_t>(annee);
  d.Mois = static_cast<int16_t>(mois);
  d.Jour = static_cast<int16_t>(jour);
  CalculePassageMeridien(d);
  return d.JourJulienAffiche;
}

// Sine of the program's local hour angle of the Sun at a Julian day.
double SinusProgramme(Définitions& d, double jj) {
  d.JourJulien = jj;
  CalculeDeltaT(d);
  CalculeSiecleJulien(d);
  CalculeSoleil(d);
  return std::sin(d.AngleHoraireLocal * Pi / 180.0);
}

// ERFA's upper passage (local hour angle 0, west +) between a and b (Julian days, UTC), found by
// bisection on the sine; NaN when the sine does not go from negative to positive there.
double PassageErfa(double a, double b, double longitude) {
  auto f = [&](double t) {
    return std::sin((reference_passages::AngleHoraire(reference_passages::Corps::Soleil, t) -
                     longitude) * Pi / 180.0);
  };
  if (!(f(a) < 0 && f(b) > 0)) return std::nan("");
  while ((b - a) * 86400.0 > 1e-3) {
    const double m = (a + b) / 2;
    (f(m) < 0 ? a : b) = m;
  }
  return (a + b) / 2;
}

std::string Heure(const Définitions& d) {
  char t[64];
  std::snprintf(t, sizeof t, "%04d-%02d-%02d %g:%d:%d", d.Annee, d.Mois, d.Jour, d.Heure, d.Minute,
                d.Seconde);
  return t;
}

}  // namespace

TEST_F(BlocNeuf, PassagePresDeMidiSelonLEquationDuTemps) {
  struct Cas {
    double longitude;
    int annee, mois, jour;
    int minutes;  // expected passage, minutes after 0 h UT, within a minute
    const char* quoi;
  };
  const Cas cas[] = {
      {0, 2024, 11, 3, 11 * 60 + 44, "Greenwich, early November: the Sun 16 min early"},
      {0, 2024, 2, 12, 12 * 60 + 14, "Greenwich, mid-February: 14 min late"},
      {90, 2024, 11, 3, 17 * 60 + 44, "90° W: six hours later"},
      {-90, 2024, 2, 12, 6 * 60 + 14, "90° E: six hours earlier"},
  };
  for (const Cas& c : cas) {
    PoseObservateur(d, c.longitude);
    const double jj = Passage(d, c.annee, c.mois, c.jour);
    const double zero = JourJulienDeLaDate(d, c.annee, c.mois, c.jour);
    EXPECT_NEAR((jj - zero) * 1440.0, c.minutes, 1.0) << c.quoi;
  }
}

TEST_F(BlocNeuf, SecondeTronqueeEtDerniereSecondeDeLHeure) {
  // Longitudes chosen from the program's own Greenwich hour angle so that the passage falls at
  // a given instant; the fraction of a second is dropped.
  struct Cas {
    int heure, minute;
    double seconde;  // of the passage
    int h, m, s;     // expected fields
    const char* quoi;
  };
  const Cas cas[] = {
      {12, 59, 59.5, 12, 59, 59, "last second of the hour: through the sample at 60 s"},
      {12, 59, 58.5, 12, 59, 58, "last minute of the hour"},
      {13, 0, 0.5, 13, 0, 0, "first second of the hour"},
      {12, 30, 17.9, 12, 30, 17, "truncated, not rounded"},
  };
  for (const Cas& c : cas) {
    const double instant = JourJulienDeLaDate(d, 2024, 3, 20, 0, 0) +
                           (c.heure * 3600.0 + c.minute * 60.0 + c.seconde) * Seconde;
    PoseObservateur(d, 0);
    d.JourJulien = instant;
    CalculeDeltaT(d);
    CalculeSiecleJulien(d);
    CalculeSoleil(d);
    PoseObservateur(d, d.AngleHoraireGreenwich);
    Passage(d, 2024, 3, 20);
    EXPECT_EQ(d.Heure, c.h) << c.quoi;
    EXPECT_EQ(d.Minute, c.m) << c.quoi;
    EXPECT_EQ(d.Seconde, c.s) << c.quoi;
    EXPECT_EQ(d.JourJulien, d.JourJulienAffiche);
    EXPECT_NEAR((instant - d.JourJulienAffiche) * 86400.0, c.seconde - c.s, 0.01) << c.quoi;
  }
}

TEST_F(BlocNeuf, PassageDansLaSecondeAvantMinuit) {
  // The reference sample is one second before 0 h: a passage there is the previous day's
  // 23 h 59 min 59 s, reached through minute -1.
  const double zero = JourJulienDeLaDate(d, 2024, 3, 20, 0, 0);
  PoseObservateur(d, 0);
  d.JourJulien = zero - 0.5 * Seconde;
  CalculeDeltaT(d);
  CalculeSiecleJulien(d);
  CalculeSoleil(d);
  PoseObservateur(d, d.AngleHoraireGreenwich);
  const double jj = Passage(d, 2024, 3, 20);
  EXPECT_EQ(d.Heure, 0);
  EXPECT_EQ(d.Minute, -1);
  EXPECT_EQ(d.Seconde, 59);
  EXPECT_NEAR((zero - jj) * 86400.0, 1.0, 1e-3);
}

namespace {

// One date at one longitude: the result is the last whole second before the program's own
// passage, within 2 s of ERFA's, and on its date unless that date holds none, when it is the
// nearer of its neighbours' passages. Counts the dates without a passage of their own.
struct Bilan {
  int horsDate = 0;
  double ecartMax = 0;
};
void VerifieDate(Définitions& d, double longitude, double zero, Bilan& bilan) {
  PoseObservateur(d, longitude);
  d.JourJulien = zero;
  CalculeDateCalendrier(d);
  const double jj = Passage(d, d.Annee, d.Mois, d.Jour);
  const std::string quoi = Heure(d) + " at " + std::to_string(longitude);

  ASSERT_LT(SinusProgramme(d, jj), 0) << quoi;
  ASSERT_GT(SinusProgramme(d, jj + Seconde), 0) << quoi;

  const double erfa = PassageErfa(jj - 10 * Seconde, jj + 10 * Seconde, longitude);
  ASSERT_FALSE(std::isnan(erfa)) << quoi;
  bilan.ecartMax = std::max(bilan.ecartMax, std::fabs(erfa - jj) * 86400.0);
  EXPECT_NEAR((erfa - jj) * 86400.0, 0.0, 2.0) << quoi;

  const double debut = zero - Seconde, fin = zero + 1;
  if (jj >= debut && jj <= fin) return;
  // Off the date: ERFA's passage on the other side is off it too, and not nearer.
  ++bilan.horsDate;
  const double suivant = jj < debut ? 1.0 : -1.0;
  const double autre =
      PassageErfa(erfa + suivant - 120 * Seconde, erfa + suivant + 120 * Seconde, longitude);
  ASSERT_FALSE(std::isnan(autre)) << quoi;
  if (jj < debut) {
    EXPECT_GT(autre, fin) << quoi;
    EXPECT_LE(debut - jj, autre - fin + 2 * Seconde) << quoi;
  } else {
    EXPECT_LT(autre, debut) << quoi;
    EXPECT_LE(jj - fin, debut - autre + 2 * Seconde) << quoi;
  }
}

constexpr double Longitudes[] = {0.0, 90.0, MoinsDUneMinute, -MoinsDUneMinute};

}  // namespace

// Every fifteenth day of a year at four longitudes, and the four dates of that year that hold no
// passage of their own at 179° 59' W or E, where the passage falls near 0 h UT.
TEST_F(BlocNeuf, PassagesContreErfa) {
  Bilan bilan;
  const double premier = JourJulienDeLaDate(d, 2024, 1, 1);
  for (const double longitude : Longitudes)
    for (int n = 0; n < 366; n += 15) VerifieDate(d, longitude, premier + n, bilan);
  struct Date { double longitude; int mois, jour; };
  for (const Date& j : {Date{MoinsDUneMinute, 6, 12}, Date{MoinsDUneMinute, 12, 25},
                        Date{-MoinsDUneMinute, 6, 12}, Date{-MoinsDUneMinute, 12, 24}})
    VerifieDate(d, j.longitude, JourJulienDeLaDate(d, 2024, j.mois, j.jour), bilan);
  EXPECT_EQ(bilan.horsDate, 4) << "the four dates near 180° without a passage of their own";
}

// The whole year at the four longitudes.
class PassageMeridienLent : public BlocNeuf {};
TEST_F(PassageMeridienLent, UneAnneeContreErfa) {
  Bilan bilan;
  const double premier = JourJulienDeLaDate(d, 2024, 1, 1);
  for (const double longitude : Longitudes)
    for (int n = 0; n < 366; ++n) VerifieDate(d, longitude, premier + n, bilan);
  std::printf("largest gap from ERFA %.2f s; %d dates without a passage of their own\n",
              bilan.ecartMax, bilan.horsDate);
  EXPECT_GT(bilan.horsDate, 0);
}
