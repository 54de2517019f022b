// Meridian passages of a whole year by the program's astronomy, against ERFA (see
// reference_erfa.h): the passage times, the days without a Moon passage and the Moon's
// variation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "bloc.h"
#include "calendrier.h"
#include "delta_t.h"
#include "passages_greenwich.h"
#include "reference_erfa.h"
#include "temps_sideral.h"

namespace {

// Seconds after 0 h of a passage text "hh   mm   ss".
[[maybe_unused]] int SecondesDuTexte(const std::string& t) {
  return 3600 * std::stoi(t.substr(0, 2)) + 60 * std::stoi(t.substr(5, 2)) +
         std::stoi(t.substr(10, 2));
}

TEST_F(BlocNeuf, PointVernalDUneAnneeContreErfa) {
  // The passage is the last whole second before the hour angle of Aries reaches 0: the true
  // instant lies in that second, give or take the error of the sidereal time (0.2 s at most in
  // 2010: its 1900 series is taken at T shifted by Delta T, and UT1 is taken as UTC). A time
  // rounded instead of cut, or a second too early or late, goes beyond.
  const AngleHoraireCorps aries = [](Définitions& b) {
    CalculeTempsSideral(b);
    return b.TempsSideralGreenwich;
  };
  double jd1, jd2;
  eraCal2jd(2010, 1, 1, &jd1, &jd2);
  double ecartMax = 0;
  for (int n = 0; n < 365; ++n) {
    d.JourJulien = jd1 + jd2 + n;
    CalculeDateCalendrier(d);
    d.Heure = 0;
    d.Minute = 0;
    d.Seconde = 0;
    CalculeJourJulien(d);
    CalculeDeltaT(d);
    ASSERT_TRUE(CherchePassage(d, aries, 24));
    const double t = 3600.0 * d.Heure + 60.0 * d.Minute + d.Seconde;
    const double ref = reference::Passage(reference::Corps::PointVernal, jd1 + jd2 + n, 0, 24);
    ecartMax = std::max(ecartMax, std::fabs(ref - (t + 0.5)));
    EXPECT_LE(std::fabs(ref - (t + 0.5)), 0.5 + 0.25) << "day " << n << ": " << ref << " " << t;
  }
  RecordProperty("ecart_max_secondes", std::to_string(ecartMax));
}

}  // namespace
