// Meridian passages of a whole year by the program's astronomy, against ERFA (see
// reference_erfa.h): the passage times, the days without a Moon passage and the Moon's
// variation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "annuelle/passages_greenwich.h"
#include "tests/annuelle/reference_passages.h"
#include "astronomie/temps_sideral.h"

namespace {

// Seconds after 0 h of a passage text "hh   mm   ss".
int SecondesDuTexte(const std::string& t) {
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
    const double ref = reference_passages::Passage(reference_passages::Corps::PointVernal, jd1 + jd2 + n, 0, 24);
    ecartMax = std::max(ecartMax, std::fabs(ref - (t + 0.5)));
    EXPECT_LE(std::fabs(ref - (t + 0.5)), 0.5 + 0.25) << "day " << n << ": " << ref << " " << t;
  }
  RecordProperty("ecart_max_secondes", std::to_string(ecartMax));
}

}  // namespace


namespace {

// A year of passages computed once, with the program's own bodies, for the tests below.
class AnneePassages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bloc_ = std::make_unique<Définitions>();
    bloc_->Annee = 2010;
    bloc_->HauteurObservateur = 0;
    CalculePassagesGreenwich(*bloc_);
  }
  static void TearDownTestSuite() { bloc_.reset(); }
  static std::unique_ptr<Définitions> bloc_;

  // Julian day of 0 h UTC of day j of month m, 2010.
  static double JourZero(int m, int j) {
    double jd1, jd2;
    eraCal2jd(2010, m, j, &jd1, &jd2);
    return jd1 + jd2;
  }
  // Compares a field with the reference passage (seconds after 0 h, NaN when none): a time is
  // the whole second cut before the passage, so the reference should lie in [t, t + 1), within
  // `tolerance` of it. A passage within `tolerance` of 24 h may fall on either side of it.
  static void Compare(const std::string& texte, double ref, double tolerance, const char* corps,
                      int m, int j, double& ecartMax) {
    const bool limite = !std::isnan(ref) && ref > 86400 - tolerance;
    if (std::isnan(ref) || texte == PassageAbsent) {
      EXPECT_TRUE((std::isnan(ref) && texte == PassageAbsent) || limite)
          << corps << " " << m << "/" << j << ": \"" << texte << "\" reference " << ref;
      return;
    }
    const double t = SecondesDuTexte(texte);
    const double ecart = ref < t ? ref - t : std::max(0.0, ref - (t + 1));
    ecartMax = std::max(ecartMax, std::fabs(ecart));
    EXPECT_LE(std::fabs(ecart), tolerance)
        << corps << " " << m << "/" << j << ": " << texte << " reference " << ref;
  }
  // Every passage of the year of the body in field `champ` against the reference.
  static void CompareCorps(int champ, reference_passages::Corps corps, const char* nom,
                           double tolerance) {
    const Définitions& d = *bloc_;
    double ecartMax = 0;
    for (int m = 1; m <= 12; ++m) {
      for (int j = 1; j <= 31; ++j) {
        if (d.CellulesTexte[CellulePassage(m, j, 0)].empty()) continue;
        const double ref = reference_passages::Passage(corps, JourZero(m, j), 0, 24);
        Compare(d.CellulesTexte[CellulePassage(m, j, champ)], ref, tolerance, nom, m, j,
                ecartMax);
      }
    }
    RecordProperty(std::string("ecart_max_") + nom, std::to_string(ecartMax));
  }
};
std::unique_ptr<Définitions> AnneePassages::bloc_;

// The Sun within 2 s. The planets as far as the program's series place them (the accuracy it
// announces at start-up): Jupiter to about half a minute of arc, 2 s of passage time; Mars and
// Saturn to about a minute of arc, 4 s; Venus well under a minute, but near its inferior
// conjunction (October 2010, 0.27 au away) its error of position grows to about 40", 3 s.
// Largest differences measured in 2010: Sun 0.7 s, Venus 2.7 s, Mars 3.1 s, Jupiter 1.9 s,
// Saturn 1.4 s. One test a body, so that they run side by side.
TEST_F(AnneePassages, SoleilContreErfa) {
  CompareCorps(2, reference_passages::Corps::Soleil, "Soleil", 2);
}
TEST_F(AnneePassages, VenusContreErfa) {
  CompareCorps(5, reference_passages::Corps::Venus, "Vénus", 3);
}
TEST_F(AnneePassages, MarsContreErfa) {
  CompareCorps(6, reference_passages::Corps::Mars, "Mars", 4);
}
TEST_F(AnneePassages, JupiterContreErfa) {
  CompareCorps(7, reference_passages::Corps::Jupiter, "Jupiter", 2);
}
TEST_F(AnneePassages, SaturneContreErfa) {
  CompareCorps(8, reference_passages::Corps::Saturne, "Saturne", 4);
}

TEST_F(AnneePassages, LuneSaVariationEtSesJoursSansPassage) {
  // The Moon's series is good to about half a minute of arc, 2 s of passage time: each passage
  // within 3 s (2.1 s measured in 2010). The variation is asked to the tenth of a minute it is
  // written in.
  const Définitions& d = *bloc_;
  double ecartMax = 0;
  int sansPassage = 0;
  for (int m = 1; m <= 12; ++m) {
    for (int j = 1; j <= 31; ++j) {
      if (d.CellulesTexte[CellulePassage(m, j, 0)].empty()) continue;
      const std::string passage = d.CellulesTexte[CellulePassage(m, j, 3)];
      const std::string variation = d.CellulesTexte[CellulePassage(m, j, 4)];
      const double ref = reference_passages::Passage(reference_passages::Corps::Lune, JourZero(m, j), 0, 24);
      Compare(passage, ref, 3, "Lune", m, j, ecartMax);
      if (passage == PassageAbsent) {
        ++sansPassage;
        EXPECT_EQ(variation, VariationAbsente) << m << "/" << j;
        continue;
      }
      const double ref10 = reference_passages::Passage(reference_passages::Corps::Lune, JourZero(m, j), 10, 26);
      const double vRef = (ref10 - ref - 2400) / 6;
      ASSERT_EQ(variation.size(), 5u) << variation;
      ASSERT_EQ(variation[3], ',') << variation;
      const int v = (variation[2] == ' ' ? 0 : (variation[2] - '0')) * 10 + (variation[4] - '0');
      EXPECT_LE(std::fabs(v - vRef), 1.0) << m << "/" << j << ": " << variation << " " << vRef;
    }
  }
  // 2010 has twelve days without an upper passage of the Moon at Greenwich (ERFA), from
  // 30 January to 21 December.
  EXPECT_EQ(sansPassage, 12);
  EXPECT_EQ(d.CellulesTexte[CellulePassage(1, 30, 3)], "         -");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(1, 30, 4)], "    -");
  RecordProperty("ecart_max_Lune", std::to_string(ecartMax));
}

TEST_F(AnneePassages, JoursDeLAnnee) {
  const Définitions& d = *bloc_;
  EXPECT_EQ(d.CellulesTexte[CellulePassage(7, 1, 0)], "Jeudi    1er");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(7, 31, 0)], "Samedi   31");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(2, 28, 0)], "Dimanche 28");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(2, 29, 0)], "");  // 2010 is a common year
  EXPECT_EQ(d.CellulesTexte[CellulePassage(4, 31, 0)], "");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(12, 31, 0)], "Vendredi 31");
}

}  // namespace
