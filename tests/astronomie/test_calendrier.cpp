// Calendar dates, Julian days, the clock and the date texts.
#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "astronomie/calendrier.h"
#include "tests/commun/bloc.h"
#include "plateforme/horloge.h"

namespace {
void Date(Définitions& d, int a, int m, int j, float h = 0, int mi = 0, int s = 0) {
  d.Annee = static_cast<int16_t>(a);
  d.Mois = static_cast<int16_t>(m);
  d.Jour = static_cast<int16_t>(j);
  d.Heure = h;
  d.Minute = mi;
  d.Seconde = s;
}
}  // namespace

using Calendrier = BlocNeuf;

TEST_F(Calendrier, JourJulienDeDates) {
  struct Cas { int a, m, j; float h; int mi, s; double jj; const char* quoi; };
  const Cas cas[] = {
      {1582, 10, 4, 0, 0, 0, 2299159.5, "last Julian day"},
      {1582, 10, 15, 0, 0, 0, 2299160.5, "first Gregorian day"},
      {2000, 1, 1, 12, 0, 0, 2451545.0, "J2000"},
      {1899, 12, 31, 12, 0, 0, 2415020.0, "1900 January 0.5"},
      {2009, 2, 31, 0, 0, 0, 2454893.5, "31 February is 3 March"},
      {2009, 13, 1, 0, 0, 0, 2455197.5, "month 13 is January of the next year"},
      {1900, 3, 1, 0, 0, 0, 2415079.5, "1900 is not a leap year"},
      {1500, 3, 1, 0, 0, 0, 2268992.5, "1500 is a Julian leap year"},
      {-1000, 7, 12, 12, 0, 0, 1356001.0, "a year before 1 (Meeus)"},
  };
  for (const auto& c : cas) {
    Date(d, c.a, c.m, c.j, c.h, c.mi, c.s);
    CalculeJourJulien(d);
    EXPECT_DOUBLE_EQ(d.JourJulien, c.jj) << c.quoi;
  }
  // 28 February and 29 February 1500 are consecutive (Julian leap year), then 1 March.
  Date(d, 1500, 2, 29);
  CalculeJourJulien(d);
  EXPECT_DOUBLE_EQ(d.JourJulien, 2268991.5);
  Date(d, 1900, 2, 28);
  CalculeJourJulien(d);
  EXPECT_DOUBLE_EQ(d.JourJulien, 2415078.5);
}

TEST_F(Calendrier, HeureVingtQuatreDonneLeLendemain) {
  Date(d, 2010, 7, 31, 24);
  CalculeJourJulien(d);
  const double jj = d.JourJulien;
  Date(d, 2010, 8, 1, 0);
  CalculeJourJulien(d);
  EXPECT_DOUBLE_EQ(jj, d.JourJulien);
}

TEST_F(Calendrier, DateDeJourJulien) {
  struct Cas { double jj; int a, m, j, h, mi, s; const char* quoi; };
  const Cas cas[] = {
      {2299160.5, 1582, 10, 15, 0, 0, 0, "first Gregorian day"},
      {2299159.5, 1582, 10, 4, 0, 0, 0, "last Julian day"},
      {2451545.0, 2000, 1, 1, 12, 0, 0, "J2000"},
      {2454832.5 - 0.3 / 86400, 2009, 1, 1, 0, 0, 0, "23:59:59.7 goes to the next day"},
      {2455378.5 + (12 * 3600 + 34 * 60 + 59.6) / 86400, 2010, 7, 1, 12, 35, 0,
       "12:34:59.6 goes to 12:35:00"},
      {2455378.5 + (9 * 3600 + 5 * 60 + 7) / 86400.0, 2010, 7, 1, 9, 5, 7, "whole seconds exact"},
  };
  for (const auto& c : cas) {
    d.JourJulien = c.jj;
    CalculeDateCalendrier(d);
    EXPECT_EQ(d.JourJulien, c.jj) << c.quoi << ": JourJulien left unchanged";
    EXPECT_EQ(d.Annee, c.a) << c.quoi;
    EXPECT_EQ(d.Mois, c.m) << c.quoi;
    EXPECT_EQ(d.Jour, c.j) << c.quoi;
    EXPECT_EQ(d.Heure, static_cast<float>(c.h)) << c.quoi;
    EXPECT_EQ(d.Minute, c.mi) << c.quoi;
    EXPECT_EQ(d.Seconde, c.s) << c.quoi;
  }
}

// Gregorian dates 1900-2100 against ERFA, both ways, at 0 h and at a whole second of the day.
// Within the last half second of a minute the seconds never read 60: the instant reads the next
// minute with 0 seconds, or 59 where the single-precision day cannot tell it from 59.5 s or so.
// The missing fraction of a second added once often lands short of the minute again.
TEST_F(Calendrier, JamaisSoixanteSecondes) {
  int soixante = 0, depasse = 0;
  for (long m = 0; m < 105190000L; m += 99991) {  // minutes from 1900 to 2100
    const double minute = 2415020.5 + m / 1440.0;
    for (int k = 0; k < 40; ++k) {
      d.JourJulien = minute + (59.5 + k * 0.0125) / 86400.0;
      CalculeDateCalendrier(d);
      const long lue = std::lround(d.Heure) * 60 + d.Minute;
      soixante += d.Seconde == 60;
      const bool suivante = d.Seconde == 0 && lue == (m + 1) % 1440;
      const bool meme = d.Seconde == 59 && lue == m % 1440 && k * 0.0125 < 0.2;
      depasse += !(suivante || meme);
    }
  }
  EXPECT_EQ(soixante, 0);
  EXPECT_EQ(depasse, 0);
}

// The last half second of each month, 1900 to 2100: the instant reads 0 h of the first of the
// next month, or 23:59:59 of the month's last day where the single-precision day cannot tell it
// from 59.5 s or so; never a day past the month's end (a 32 December at 0 h). The instants
// nearest midnight are those whose fraction of a day rounds to a whole day in single precision
// (2^-25 of a day, 2.6 ms), and those to which the missing fraction of a second carries.
TEST_F(Calendrier, FinDeMoisAMinuit) {
  const double avant[] = {0.5, 0.4, 0.3, 0.2, 0.1, 0.05, 0.01, 2.6e-3, 1e-3, 1e-4, 1e-5};
  int controles = 0, fautes = 0;
  for (int an = 1900; an < 2100; ++an) {
    for (int mois = 1; mois <= 12; ++mois) {
      Date(d, an, mois + 1, 1);  // month 13 is January of the next year
      CalculeJourJulien(d);
      const double minuit = d.JourJulien;
      int an1, mois1, jour1, an0, mois0, jour0;
      double fraction;
      ASSERT_EQ(eraJd2cal(minuit, 0.0, &an1, &mois1, &jour1, &fraction), 0);
      ASSERT_EQ(eraJd2cal(minuit - 0.5, 0.0, &an0, &mois0, &jour0, &fraction), 0);
      for (const double secondes : avant) {
        d.JourJulien = minuit - secondes / 86400.0;
        CalculeDateCalendrier(d);
        const bool suivant = d.Annee == an1 && d.Mois == mois1 && d.Jour == jour1 &&
                             d.Heure == 0.0f && d.Minute == 0 && d.Seconde == 0;
        const bool dernier = d.Annee == an0 && d.Mois == mois0 && d.Jour == jour0 &&
                             d.Heure == 23.0f && d.Minute == 59 && d.Seconde == 59 &&
                             secondes > 0.3;
        if (!suivant && !dernier && ++fautes <= 5)
          ADD_FAILURE() << an << "-" << mois << ", " << secondes << " s before midnight: "
                        << d.Annee << "-" << d.Mois << "-" << d.Jour << " " << d.Heure << ":"
                        << d.Minute << ":" << d.Seconde;
        ++controles;
      }
    }
  }
  EXPECT_EQ(fautes, 0) << "of " << controles;
}

TEST_F(Calendrier, AllerRetourContreErfa) {
  int controles = 0;
  for (double jj0 = 2415020.5; jj0 < 2488070.5; jj0 += 37.0) {
    int ey, em, ed;
    double fraction;
    ASSERT_EQ(eraJd2cal(jj0, 0.0, &ey, &em, &ed, &fraction), 0);
    double djm0, djm;
    ASSERT_EQ(eraCal2jd(ey, em, ed, &djm0, &djm), 0);
    Date(d, ey, em, ed, 17, 23, 41);
    CalculeJourJulien(d);
    EXPECT_NEAR(d.JourJulien, djm0 + djm + (17 * 3600 + 23 * 60 + 41) / 86400.0, 1e-8) << jj0;
    CalculeDateCalendrier(d);
    EXPECT_EQ(d.Annee, ey);
    EXPECT_EQ(d.Mois, em);
    EXPECT_EQ(d.Jour, ed);
    EXPECT_EQ(d.Heure, 17.0f);
    EXPECT_EQ(d.Minute, 23);
    EXPECT_EQ(d.Seconde, 41) << jj0;
    ++controles;
  }
  EXPECT_GT(controles, 1900);
}

TEST_F(Calendrier, SiecleJulienAvecDeltaT) {
  d.JourJulien = 2451545.0;
  d.DeltaT = 0;
  CalculeSiecleJulien(d);
  EXPECT_DOUBLE_EQ(d.SiecleJulien, (2451545.0 - 2415020.0) / 36525.0);
  d.DeltaT = 1.0;  // one minute
  CalculeSiecleJulien(d);
  EXPECT_DOUBLE_EQ(d.SiecleJulien, (2451545.0 - 2415020.0) / 36525.0 + 1.0 / 52596000.0);
}

TEST_F(Calendrier, HorlogeFixeeEnUTC) {
  plateforme::FixeHeureSysteme(HeureUTC{2026, 12, 12, 0, 0, 59, 999});
  LitHeureSysteme(d);
  plateforme::FixeHeureSysteme(std::nullopt);
  EXPECT_EQ(d.Annee, 2026);
  EXPECT_EQ(d.Mois, 12);
  EXPECT_EQ(d.Jour, 12);
  EXPECT_EQ(d.Heure, 0.0f);
  EXPECT_EQ(d.Minute, 0);
  EXPECT_EQ(d.Seconde, 59);  // milliseconds dropped
}

TEST_F(Calendrier, TextesDeDateEtHeure) {
  // The date standing alone (no comma after the day), then as a sentence writes it.
  struct Cas {
    int a, m, j, h, mi;
    double s;
    const char *date, *phrase, *jour, *heure;
  };
  const Cas cas[] = {
      {2009, 1, 5, 9, 5, 7, "Lundi 5 janvier 2009", "lundi 5 janvier 2009", "Lundi    5",
       "09 h 05 min 07 s U.T.C."},
      {2000, 1, 1, 18, 0, 0, "Samedi 1er janvier 2000", "samedi 1er janvier 2000", "Samedi   1er",
       "18 h 00 min 00 s U.T.C."},
      {2008, 12, 31, 23, 59, 59.7, "Jeudi 1er janvier 2009", "jeudi 1er janvier 2009",
       "Jeudi    1er", "00 h 00 min 00 s U.T.C."},
      // The day changes at 0 h, not at noon.
      {2010, 7, 14, 23, 30, 0, "Mercredi 14 juillet 2010", "mercredi 14 juillet 2010",
       "Mercredi 14", "23 h 30 min 00 s U.T.C."},
      {2010, 8, 15, 0, 0, 0, "Dimanche 15 août 2010", "dimanche 15 août 2010", "Dimanche 15",
       "00 h 00 min 00 s U.T.C."},
      {2026, 12, 1, 12, 0, 0, "Mardi 1er décembre 2026", "mardi 1er décembre 2026",
       "Mardi    1er", "12 h 00 min 00 s U.T.C."},
      {2026, 12, 4, 12, 0, 0, "Vendredi 4 décembre 2026", "vendredi 4 décembre 2026",
       "Vendredi 4", "12 h 00 min 00 s U.T.C."},
  };
  for (const auto& c : cas) {
    Date(d, c.a, c.m, c.j);
    CalculeJourJulien(d);
    d.JourJulien += (c.h * 3600 + c.mi * 60 + c.s) / 86400.0;
    Date(d, 1111, 11, 11, 11, 11, 11);
    FormateDateHeure(d);
    EXPECT_EQ(d.DateTexte, c.date);
    EXPECT_EQ(DateDansUnePhrase(d.DateTexte), c.phrase);
    EXPECT_EQ(d.JourTexte, c.jour);
    EXPECT_EQ(d.HeureTexte, c.heure);
    EXPECT_EQ(d.Annee, 1111) << "date fields untouched";
    EXPECT_EQ(d.Seconde, 11);
  }
  // Years before 1: year 0 reads 1, year -1 reads 2.
  Date(d, 0, 6, 1);
  CalculeJourJulien(d);
  FormateDateHeure(d);
  EXPECT_EQ(d.DateTexte.substr(d.DateTexte.size() - 7), " juin 1");
  Date(d, -1, 6, 1);
  CalculeJourJulien(d);
  FormateDateHeure(d);
  EXPECT_EQ(d.DateTexte.substr(d.DateTexte.size() - 7), " juin 2");
}

// A day set in two columns (the passages page) is the day that JourTexte names, date by date:
// every day of 2027, of a leap February, and of October 1582, whose 5th to 14th are Julian days
// that fall on the 15th to the 24th.
TEST_F(Calendrier, JourDeLaDateCommeJourTexte) {
  std::vector<std::pair<int, int>> mois = {{2000, 2}, {1582, 10}};
  for (int m = 1; m <= 12; ++m) mois.emplace_back(2027, m);
  for (const auto& [a, m] : mois) {
    for (int j = 1; j <= 31; ++j) {
      Date(d, a, m, j);
      CalculeJourJulien(d);
      FormateDateHeure(d);
      const JourNomme jour = JourDeLaDate(a, m, j);
      std::string nom = jour.nom;
      nom.resize(std::max<std::size_t>(nom.size(), 8), ' ');
      EXPECT_EQ(nom + " " + TexteJourDuMois(jour.jour), d.JourTexte) << a << "-" << m << "-" << j;
    }
  }
  EXPECT_STREQ(JourDeLaDate(2027, 1, 1).nom, "Vendredi");
  EXPECT_EQ(JourDeLaDate(1582, 10, 5).jour, 15);
  EXPECT_EQ(TexteJourDuMois(1), "1er");
  EXPECT_EQ(TexteJourDuMois(9), "9");
  EXPECT_EQ(TexteJourDuMois(31), "31");
}

// One way for every time the program writes, whatever parts it gives: each number on two digits
// before its unit; a part left out is not written, nor its blank.
TEST(TextesHeure, UneSeuleFacon) {
  struct Cas {
    std::optional<int64_t> h, m, s;
    const char *texte, *quoi;
  };
  const Cas cas[] = {
      {21, 56, 55, "21 h 56 min 55 s", "a time of the sight"},
      {9, 5, 7, "09 h 05 min 07 s", "one digit each: leading zeros"},
      {0, 0, 0, "00 h 00 min 00 s", "0 h"},
      {24, 0, 0, "24 h 00 min 00 s", "the end of the day from an angle of 360°"},
      {9, {}, {}, "09 h", "the whole hour of the tables"},
      {{}, 5, 7, "05 min 07 s", "minutes and seconds past the whole hour"},
      {14, 7, {}, "14 h 07 min", "hours and minutes: a phase of the Moon"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteHeureMinuteSeconde(c.h, c.m, c.s), c.texte) << c.quoi;
  // A text that is no date is left alone.
  EXPECT_EQ(DateDansUnePhrase("Date inconnue"), "Date inconnue");
  EXPECT_EQ(DateDansUnePhrase(""), "");
}
