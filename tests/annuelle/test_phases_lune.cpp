// Moon phases of a year: the texts of the cells, the rounding to the minute and the month it
// decides, two whole years against the phases found with ERFA and three against JPL DE405.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/commun/instant.h"
#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "annuelle/phases_lune.h"
#include "tests/annuelle/reference_passages.h"
#include "tests/astronomie/reference_de405.h"

namespace {

TEST(TextesPhases, HeuresEtMinutes) {
  struct Cas {
    int h, m;
    const char* texte;
  };
  const Cas cas[] = {
      {5, 32, "05 h 32 min"},  // hours below 10: a leading zero
      {14, 7, "14 h 07 min"},  // minutes below 10: a leading zero
      {0, 0, "00 h 00 min"},
      {23, 59, "23 h 59 min"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteHeurePhase(c.h, c.m), c.texte);
}

TEST(TextesPhases, TitreEtMois) {
  EXPECT_EQ(TitrePhasesLune(2010), "2010. - PHASES DE LA LUNE");
  EXPECT_STREQ(NomMoisPhases(2), "Février");
  EXPECT_STREQ(NomMoisPhases(8), "Août");
  EXPECT_STREQ(NomMoisPhases(12), "Décembre");
}

TEST(TextesPhases, GenreParLaFractionDuNumero) {
  EXPECT_EQ(GenreDePhase(1234.0f), GenrePhase::NouvelleLune);
  EXPECT_EQ(GenreDePhase(1234.25f), GenrePhase::PremierQuartier);
  EXPECT_EQ(GenreDePhase(1234.5f), GenrePhase::PleineLune);
  EXPECT_EQ(GenreDePhase(1234.75f), GenrePhase::DernierQuartier);
  // Before 1900 the numbers are negative: -0.75 is a first quarter, -0.25 a last quarter.
  EXPECT_EQ(GenreDePhase(-0.75f), GenrePhase::PremierQuartier);
  EXPECT_EQ(GenreDePhase(-0.25f), GenrePhase::DernierQuartier);
  EXPECT_EQ(GenreDePhase(-1.0f), GenrePhase::NouvelleLune);
}

// One phase filed from a UT instant.
class InscriptionPhase : public BlocNeuf {
 protected:
  void SetUp() override {
    d.CellulesTexte.Efface();
    d.AnnéePhases = 2010;
    d.MoisAffiche = 3;
    d.TravailEntier5 = 2;  // two phases of March already filed
  }
  void Instant(int annee, int mois, int jour, int h, int m, int s) {
    JourJulienDeLaDate(d, annee, mois, jour, static_cast<float>(h), m, s);
  }
};

TEST_F(InscriptionPhase, ArrondiALaMinuteMoitieAuPair) {
  struct Cas {
    int h, m, s;
    const char* temps;
    const char* quoi;
  };
  // A half-minute is a half only where the Julian day holds it exactly: 22.5 min is 1/64 of a
  // day, so 10 h 7 min 30 s (27/64) and 10 h 52 min 30 s (29/64) are exact; other half-minutes
  // made from whole seconds lie some microseconds to one side, and round to that side.
  const Cas cas[] = {
      {10, 7, 30, "10 h 08 min", "7 min 30 s: the half goes to the even 8"},
      {10, 52, 30, "10 h 52 min", "52 min 30 s: the half goes to the even 52"},
      {5, 32, 29, "05 h 32 min", ""},
      {14, 7, 31, "14 h 08 min", ""},
      {8, 59, 31, "09 h 00 min", "59 min 31 s: the next whole hour"},
  };
  for (const Cas& c : cas) {
    SetUp();
    Instant(2010, 3, 15, c.h, c.m, c.s);  // Monday 15 March 2010
    ASSERT_TRUE(InscritPhase(d, GenrePhase::PleineLune));
    EXPECT_EQ(d.CellulesTexte[6 * 3 + 3], "P.L. Lundi    15") << c.quoi;
    EXPECT_EQ(d.CellulesTexte[6 * 3 + 3 + 72], c.temps) << c.quoi;
  }
  // Within a second of a half-minute the fraction of the second decides, not the whole second.
  const struct {
    int m, s;
    double fraction;
    const char* temps;
  } fractions[] = {{33, 29, 0.6, "10 h 33 min"}, {32, 30, 0.4, "10 h 33 min"},
                   // Half a millisecond past an exact half is past it: no snap to the half.
                   {52, 30, 0.0005, "10 h 53 min"}};
  for (const auto& c : fractions) {
    SetUp();
    Instant(2010, 3, 15, 10, c.m, c.s);
    d.JourJulien = d.JourJulien + c.fraction / 86400.0;
    ASSERT_TRUE(InscritPhase(d, GenrePhase::PleineLune));
    EXPECT_EQ(d.CellulesTexte[6 * 3 + 3 + 72], c.temps) << c.m << " min " << c.s + c.fraction;
  }
}

TEST_F(InscriptionPhase, DerniereDemiMinuteDuJourEtDuMois) {
  // 23 h 59 min 31 s on Monday 15 March: listed at 0 h 0 min on Tuesday the 16th.
  Instant(2010, 3, 15, 23, 59, 31);
  ASSERT_TRUE(InscritPhase(d, GenrePhase::PremierQuartier));
  EXPECT_EQ(d.CellulesTexte[6 * 3 + 3], "P.Q. Mardi    16");
  EXPECT_EQ(d.CellulesTexte[6 * 3 + 3 + 72], "00 h 00 min");

  // 23 h 59 min 40 s on 31 March: filed under April as its first phase, with April's date.
  SetUp();
  Instant(2010, 3, 31, 23, 59, 40);
  ASSERT_TRUE(InscritPhase(d, GenrePhase::DernierQuartier));
  EXPECT_EQ(d.CellulesTexte[6 * 4 + 1], "D.Q. Jeudi    1er");
  EXPECT_EQ(d.CellulesTexte[6 * 4 + 1 + 72], "00 h 00 min");
  EXPECT_EQ(d.CellulesTexte[6 * 3 + 3], "");
  EXPECT_EQ(d.CellulesTexte[6 * 3 + 3 + 72], "");
  EXPECT_EQ(d.MoisAffiche, 4);
  EXPECT_EQ(d.TravailEntier5, 1);

  // In the last half-minute of the year: it belongs to the next year, nothing is written.
  SetUp();
  d.MoisAffiche = 12;
  Instant(2010, 12, 31, 23, 59, 45);
  EXPECT_FALSE(InscritPhase(d, GenrePhase::NouvelleLune));
  for (int i = 0; i <= 150; ++i) EXPECT_EQ(d.CellulesTexte[i], "") << i;
}

// A phase read back from the cells.
struct PhaseLue {
  int genre;      // 0 new moon, 1 first quarter, 2 full moon, 3 last quarter
  double jourUT;  // Julian day of the listed minute
};

std::vector<PhaseLue> LitPhases(Définitions& d, int annee, std::array<int, 13>& parMois) {
  static const char* const libelles[] = {"N.L.", "P.Q.", "P.L.", "D.Q."};
  std::vector<PhaseLue> phases;
  for (int m = 1; m <= 12; ++m) {
    parMois[m] = 0;
    for (int n = 1; n <= 5; ++n) {
      const std::string libelle = d.CellulesTexte[6 * m + n];
      const std::string temps = d.CellulesTexte[6 * m + n + 72];
      if (libelle.empty()) {
        EXPECT_EQ(temps, "");
        for (int n2 = n; n2 <= 5; ++n2) EXPECT_EQ(d.CellulesTexte[6 * m + n2], "");
        break;
      }
      ++parMois[m];
      PhaseLue p{-1, 0};
      for (int g = 0; g < 4; ++g)
        if (libelle.substr(0, 4) == libelles[g]) p.genre = g;
      EXPECT_GE(p.genre, 0) << libelle;
      const size_t h_ = temps.find(" h ");
      EXPECT_NE(h_, std::string::npos) << temps;
      if (h_ == std::string::npos) continue;
      EXPECT_EQ(temps.substr(temps.size() - 4), " min") << temps;
      // The day after the last blank: "7", "15", "1er".
      const int jour = std::stoi(libelle.substr(libelle.find_last_of(' ') + 1));
      const int h = std::stoi(temps.substr(0, h_)), mn = std::stoi(temps.substr(h_ + 3));
      double jd1, jd2;
      eraCal2jd(annee, m, jour, &jd1, &jd2);
      p.jourUT = jd1 + jd2 + (h + mn / 60.0) / 24.0;
      phases.push_back(p);
    }
  }
  return phases;
}

// The phases of a year by ERFA: the instants (UT) at which the elongation of the Moon from the
// Sun in longitude passes a multiple of 90 degrees.
std::vector<PhaseLue> PhasesReference(int annee) {
  std::vector<PhaseLue> phases;
  double jd1, jd2;
  eraCal2jd(annee, 1, 1, &jd1, &jd2);
  const double debut = jd1 + jd2, fin = debut + (annee % 4 == 0 ? 366 : 365);
  auto quadrant = [](double tt) {
    double e = reference_passages::LongitudeApparente(reference_passages::Corps::Lune, tt) -
               reference_passages::LongitudeApparente(reference_passages::Corps::Soleil, tt);
    e = std::fmod(e + 720.0, 360.0);
    return static_cast<int>(e / 90.0);
  };
  int avant = quadrant(debut - 2);
  for (double j = debut - 1; j <= fin + 1; j += 1.0) {
    const int q = quadrant(j);
    if (q != avant) {
      const double tt = reference_passages::InstantPhase(q, j - 0.5);
      const double ut = tt - reference_passages::TTmoinsUTC(tt) / 86400.0;
      if (ut >= debut && ut < fin) phases.push_back({q, ut});
    }
    avant = q;
  }
  return phases;
}

class PhasesAnnee : public BlocNeuf, public ::testing::WithParamInterface<int> {};

TEST_P(PhasesAnnee, ToutesLesPhasesProchesDErfa) {
  const int annee = GetParam();
  d.AnnéePhases = static_cast<int16_t>(annee);
  CalculePhasesLune(d);
  EXPECT_EQ(d.Annee, annee + 1);
  for (int i = 150; i <= 4000; ++i) ASSERT_EQ(d.CellulesTexte[i], "") << i;

  std::array<int, 13> parMois{};
  const std::vector<PhaseLue> lues = LitPhases(d, annee, parMois);
  const std::vector<PhaseLue> attendues = PhasesReference(annee);
  ASSERT_EQ(lues.size(), attendues.size());
  // Reference: ERFA (IAU 2006/2000A, MOON98, EPV00), checked against PyEphem within 5 s.
  // The phases are within a second of DE405 and the listing rounds to the minute: every phase is
  // asked within 0.5 min and 6 s. The mean error over the year, where the series' errors cancel, must stay within
  // 0.4 min: a listing left in dynamical time would be late by Delta T (over 1 min since 2000).
  double ecartMax = 0, somme = 0;
  for (size_t i = 0; i < lues.size(); ++i) {
    EXPECT_EQ(lues[i].genre, attendues[i].genre) << i;
    const double ecart = (lues[i].jourUT - attendues[i].jourUT) * 1440.0;
    ecartMax = std::max(ecartMax, std::fabs(ecart));
    somme += ecart;
    EXPECT_LE(std::fabs(ecart), 0.6) << "phase " << i << " of " << annee << ": " << ecart
                                     << " min";
  }
  EXPECT_LT(std::fabs(somme / static_cast<double>(lues.size())), 0.4) << somme / lues.size();
  RecordProperty("ecart_max_minutes", std::to_string(ecartMax));
  // Months of three and of five phases (ERFA: February 2014 has three; January, March and
  // October 2014 and October 2010 have five).
  if (annee == 2014) {
    EXPECT_EQ(parMois[2], 3);
    EXPECT_EQ(parMois[1], 5);
    EXPECT_EQ(parMois[3], 5);
    EXPECT_EQ(parMois[10], 5);
  }
  if (annee == 2010) {
    EXPECT_EQ(parMois[10], 5);
  }
  for (int m = 1; m <= 12; ++m) {
    EXPECT_GE(parMois[m], m == 2 ? 3 : 4) << m;
    EXPECT_LE(parMois[m], 5) << m;
  }
}

INSTANTIATE_TEST_SUITE_P(DeuxAnnees, PhasesAnnee, ::testing::Values(2010, 2014));

// The printed minutes against the DE405 phases rounded to the nearest minute, over 1970, 2000 and
// 2026 (the file's 2052 is kept out, measured apart as a year no choice was made on). The phase
// lies within 0.48 s of DE405 (astronomie/test_phase_lune.cpp): a printed minute can differ only
// for a phase within that of a half-minute, and then by one minute. The lists are asked to print
// at least 99 % of the minutes as DE405 rounds them (the phase series alone prints 40 %), none
// off by more than one. A phase the file puts within its 0.05 s of a half-minute rounds either
// way. Before 1972 the file's UTC is Skyfield's, TAI - 10 s, some 2 s from UT: that year is
// read in UT from the file's TT with the program's Delta T, so it checks the instants alone.
TEST_F(BlocNeuf, MinutesImpriméesContreDE405) {
  const std::vector<reference::PhaseDE405> de405 = reference::PhasesDE405();
  int egales = 0, total = 0;
  for (const int annee : {1970, 2000, 2026}) {
    d.CellulesTexte.Efface();
    d.AnnéePhases = static_cast<int16_t>(annee);
    CalculePhasesLune(d);
    std::array<int, 13> parMois{};
    const std::vector<PhaseLue> lues = LitPhases(d, annee, parMois);
    std::vector<reference::PhaseDE405> attendues;
    for (const reference::PhaseDE405& p : de405)
      if (p.annee == annee) attendues.push_back(p);
    ASSERT_EQ(lues.size(), attendues.size()) << annee;
    for (size_t i = 0; i < lues.size(); ++i) {
      EXPECT_EQ(lues[i].genre, attendues[i].genre) << annee << " " << i;
      double ut = attendues[i].jourUTC;
      if (annee < 1972) {
        d.JourJulien = attendues[i].jourTT;
        CalculeDeltaT(d);
        ut = attendues[i].jourTT - d.DeltaT / 1440.0;
      }
      const double minutes = ut * 1440.0;
      const double lue = std::nearbyint(lues[i].jourUT * 1440.0);
      const bool moitie = std::fabs(minutes - std::floor(minutes) - 0.5) < 0.05 / 60.0;
      const double ecart = lue - std::nearbyint(minutes);
      EXPECT_LE(std::fabs(ecart), 1.0) << annee << " phase " << i;
      if (ecart == 0.0 || (moitie && (lue == std::floor(minutes) || lue == std::ceil(minutes))))
        ++egales;
      ++total;
    }
  }
  std::printf("Minutes equal to DE405's: %d of %d\n", egales, total);
  EXPECT_EQ(total, 148);
  EXPECT_GE(egales, 0.99 * total);
}

TEST_F(BlocNeuf, PhasesDe1900NumerosNegatifs) {
  // The lunation numbers of December 1899 are negative; the kinds still follow each other.
  d.AnnéePhases = 1900;
  CalculePhasesLune(d);
  EXPECT_EQ(d.Annee, 1901);
  static const char* const ordre[] = {"N.L.", "P.Q.", "P.L.", "D.Q."};
  int precedent = -1, total = 0;
  for (int m = 1; m <= 12; ++m) {
    for (int n = 1; n <= 5 && !d.CellulesTexte[6 * m + n].empty(); ++n, ++total) {
      int g = -1;
      for (int i = 0; i < 4; ++i)
        if (d.CellulesTexte[6 * m + n].substr(0, 4) == ordre[i]) g = i;
      ASSERT_GE(g, 0);
      if (precedent >= 0) {
        EXPECT_EQ(g, (precedent + 1) % 4) << m << " " << n;
      }
      precedent = g;
    }
  }
  EXPECT_GE(total, 48);
  EXPECT_LE(total, 51);
}

}  // namespace
