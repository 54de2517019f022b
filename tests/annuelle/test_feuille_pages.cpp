// Golden daily pages: every cell of three days, character for character. The pages in
// tests/annuelle/pages/ were checked number by number against PyEphem, an independent
// ephemeris, and field by field against the layout of each text, by pages/verifie_pages.py:
// hour angles and declinations within the series' bounds, v, d, HP, semi-diameters, age within
// 0.15', rising, setting and twilight within the 30 s of a minute rounded to the nearest
// (and PyEphem's half second), azimuths within 0.6°, the variation for 10°
// W within 0.1', the labels of events that do not occur where PyEphem finds none, the phase and
// the declination letters as PyEphem's declinations give them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "tests/annuelle/commun_feuille.h"
#include "tests/commun/chemins_essai.h"

namespace {

std::map<int, std::string> LitPage(const std::string& chemin) {
  std::map<int, std::string> cellules;
  std::ifstream f(chemin);
  std::string ligne;
  while (std::getline(f, ligne)) {
    const auto a = ligne.find('|');
    cellules[std::stoi(ligne.substr(0, a))] = ligne.substr(a + 1, ligne.size() - a - 2);
  }
  return cellules;
}

std::string Nom(const JourDeTest& j) {
  char t[16];
  std::snprintf(t, sizeof t, "%04d-%02d-%02d", j.annee, j.mois, j.jour);
  return t;
}

}  // namespace

// With VELTARIS_REECRIT_PAGES=folder the pages are written there instead (to renew them after
// a change of the positions, then to check them with verifie_pages.py before they replace
// these).
TEST(FeuilleQuotidiennePages, ToutesLesCellules) {
  if (const char* dossier = std::getenv("VELTARIS_REECRIT_PAGES")) {
    for (const auto& j : kJoursDeTest) {
      auto page = PageDuJour(j);
      std::ofstream f(std::string(dossier) + "/" + Nom(j) + ".txt");
      for (int i = 1; i <= 2000; ++i)
        if (!page->CellulesTexte[i].empty()) f << i << '|' << page->CellulesTexte[i] << "|\n";
    }
    GTEST_SKIP() << "pages written to " << dossier;
  }
  for (const auto& j : kJoursDeTest) {
    const auto attendu = LitPage(std::string(VELTARIS_SOURCES) + "/tests/annuelle/pages/" + Nom(j) + ".txt");
    ASSERT_GT(attendu.size(), 800u) << j.quoi;
    auto page = PageDuJour(j);
    for (int i = 1; i <= 2000; ++i) {
      const auto it = attendu.find(i);
      EXPECT_EQ(page->CellulesTexte[i], it == attendu.end() ? "" : it->second) << j.quoi << ", cell " << i;
    }
  }
}

// What the golden pages show of the cases a navigator must be able to trust.
TEST(FeuilleQuotidiennePages, CasRemarquables) {
  auto juin = PageDuJour(kJoursDeTest[0]);
  auto decembre = PageDuJour(kJoursDeTest[1]);
  auto janvier = PageDuJour(kJoursDeTest[2]);
  auto c = [](const std::unique_ptr<Définitions>& p, int r, int k) { return p->CellulesTexte[24 * r + k]; };
  struct Cas { const Définitions* page; int r, k; const char* texte; const char* quoi; };
  const Cas cas[] = {
      // Midnight sun at 70° N in June: no rising, no setting, no twilight.
      {juin.get(), 1, 15, "S.A.H.", "midnight sun: no sunrise"},
      {juin.get(), 1, 18, "S.A.H.", "midnight sun: no sunset"},
      {juin.get(), 1, 16, "  -  ", "no azimuth without a rising"},
      {juin.get(), 1, 14, "A.T.N.", "no morning twilight"},
      {juin.get(), 1, 19, "C.T.N.", "no evening twilight"},
      {juin.get(), 5, 14, "A.T.N.", "62° N: the Sun never 6° below"},
      // Polar night at 70° N in December, with twilight.
      {decembre.get(), 1, 15, "S.S.H.", "polar night: no sunrise"},
      {decembre.get(), 1, 18, "S.S.H.", "polar night: no sunset"},
      {decembre.get(), 1, 17, "  -  ", "no azimuth without a setting"},
      // The Moon below the horizon all day at 70° N in June (declination 27° S).
      {juin.get(), 1, 21, " L.S.H.", "Moon below all day: no moonrise"},
      {juin.get(), 1, 22, "    -   ", "no variation without a moonrise"},
      {juin.get(), 1, 23, " P.D.C.", "no moonset"},
      // 3 January 2024: moonrise after midnight at 40°, 35° and 30° N.
      {janvier.get(), 15, 21, "24  05", "moonrise at 24 h 05 (40° N)"},
      {janvier.get(), 16, 21, "24  02", "moonrise at 24 h 02 (35° N)"},
      {janvier.get(), 17, 21, "24  00", "moonrise at 24 h 00 (30° N)"},
  };
  for (const auto& k : cas) EXPECT_EQ(k.page->CellulesTexte[24 * k.r + k.k], k.texte) << k.quoi;
  // And no moonrise at all on that day at twelve latitudes.
  int sansLever = 0;
  for (int r = 1; r <= 33; ++r) sansLever += (c(janvier, r, 21) == " L.S.H." || c(janvier, r, 21) == " L.A.H.");
  EXPECT_EQ(sansLever, 12);
  // No angle text of the pages shows 60 minutes (the hour-angle and declination fields).
  auto minutes = [](const std::string& t) { return std::stoi(t.substr(t.size() - 4, 2)); };
  for (const auto* p : {juin.get(), decembre.get(), janvier.get()}) {
    for (int r = 1; r <= 29; ++r) {
      if (r % 7 == 0) continue;
      for (int k : {2, 5, 6, 7, 8, 10, 11}) EXPECT_LT(minutes(p->CellulesTexte[24 * r + k]), 60) << r;
    }
    for (int q = 0; q <= 28; ++q) {
      if (q % 7 == 6) continue;
      for (int k : {1, 2, 4, 5, 7, 8, 10, 11, 13})
        EXPECT_LT(minutes(p->CellulesTexte[1000 + 15 * q + k]), 60) << q;
    }
  }
}

// At the highest latitudes the moonset at 10° W can come earlier in local time than at
// Greenwich: the variation is negative and is written with its sign in the column's width.
// PyEphem (same horizon, 10° W counted 40 min earlier) gives on 1 January 2024 -0.79', -0.56',
// -0.39', -0.24', -0.12' at 70°, 68°, 66°, 64°, 62° N.
TEST(FeuilleQuotidiennePages, VariationNegative) {
  auto page = PageDuJour({2024, 1, 1, "1er janvier 2024"});
  const char* attendu[6] = {"", " -0,8", " -0,6", " -0,4", " -0,2", " -0,1"};
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(page->CellulesTexte[24 * r + 24], attendu[r]) << r;
}

// A moonset at 10° W more than 209 s earlier in local time than at Greenwich: the search that
// starts 40 min after the Greenwich event would see it at its first second and print -3,5 for
// any such variation; it steps back to find it. PyEphem gives -5.37' (20 March 2025, 64° N)
// and -7.13' (7 September 2026, 68° N). -7.13' lies 0.02' from the rounding between -7,1 and
// -7,2, closer than a second of the searched events moves it: the test reads the value within
// its tolerance, not the digit.
TEST(FeuilleQuotidiennePages, VariationNegativeAuDelaDeLEtapeFine) {
  // Within 0.1' of the reference: the tenth of the text (0.05') and one second of each of the
  // two searched events (0.033').
  struct Cas { JourDeTest jour; int rangee; double reference; };
  for (const Cas& c : {Cas{{2025, 3, 20, "20 mars 2025"}, 4, -5.37},
                       Cas{{2026, 9, 7, "7 septembre 2026"}, 2, -7.13}}) {
    const std::string t = PageDuJour(c.jour)->CellulesTexte[24 * c.rangee + 24];
    // A negative variation keeps its sign in the column's width: " -7,1".
    ASSERT_EQ(t.size(), 5u) << c.jour.quoi << ": " << t;
    ASSERT_EQ(t.substr(0, 2), " -") << c.jour.quoi << ": " << t;
    EXPECT_NEAR(-(t[2] - '0' + (t[4] - '0') / 10.0), c.reference, 0.1) << c.jour.quoi << ": " << t;
  }
}

// An azimuth below 10°: two blanks in front, as for any azimuth below 100 (the column of whole
// degrees). PyEphem gives the sunrise of 15 May 2024 at 70° N at 0 h 32.7 min, azimuth 8.6°.
TEST(FeuilleQuotidiennePages, AzimutDUnChiffre) {
  auto mai = PageDuJour({2024, 5, 15, "15 mai 2024"});
  EXPECT_EQ(mai->CellulesTexte[24 * 1 + 15], "  0  33");
  EXPECT_EQ(mai->CellulesTexte[24 * 1 + 16], "  9");
}
