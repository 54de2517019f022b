// Corrections of passage, rising and setting: the planet cells whose tenths the single-precision
// step decides, the separator rows, the Moon rows, every cell against the exact correction, and
// the cells emptied around the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/commun/bloc.h"
#include "permanente/corrections_astres.h"

namespace {

class CorrectionsAstres : public BlocNeuf {
 protected:
  void SetUp() override { CalculeCorrectionsAstres(d); }
  const std::string& P(int r, int j) const { return d.CellulesTexte[CelluleCorrectionPlanetes(r, j)]; }
  const std::string& L(int r, int j) const { return d.CellulesTexte[CelluleCorrectionLune(r, j)]; }
};

// Row of the planet table holding v = n × 0,2 (every sixth row repeats and is blank).
int LignePlanete(int n) { return n + (n - 1) / 5; }
// Row of the Moon table holding v = n × 0,1 (n up to 30) or n / 10 whole minutes (40 to 100).
int LigneLune(int n) { return n <= 30 ? n + (n - 1) / 10 : n / 10 + 30; }

TEST_F(CorrectionsAstres, PremieresCellules) {
  EXPECT_EQ(d.CellulesTexte[0], "0,2");
  EXPECT_EQ(d.CellulesTexte[18], "0,1");  // v 0,2 at 180°
  // First row: 0,0 up to 80°; at 90° the single 0,2 lies above 0,2 and ten times c above 0,5.
  EXPECT_EQ(P(1, 0), "0,2");
  for (int j = 1; j <= 8; ++j) EXPECT_EQ(P(1, j), "0,0") << 10 * j << "°";
  for (int j = 9; j <= 18; ++j) EXPECT_EQ(P(1, j), "0,1") << 10 * j << "°";
  EXPECT_EQ(P(7, 0), "1,2");
}

TEST_F(CorrectionsAstres, CellulesDecideesParLaSimplePrecision) {
  struct Cas {
    const char* quoi;
    int n;         // v = n × 0,2 minutes in 24 hours
    int longitude;
    const char* texte;
  };
  const Cas cas[] = {
      {"exactly 2,5 tenths: to the even tenth", 3, 150, "0,2"},
      {"v 1,0 at 90°", 5, 90, "0,2"},
      {"v 3,0 at 150°", 15, 150, "1,2"},
      {"v 5,0 at 90°", 25, 90, "1,2"},
      {"v 5,4 at 150°", 27, 150, "2,2"},
      {"just below the half", 7, 90, "0,3"},
      {"just below the half", 9, 30, "0,1"},
      {"just above the half", 17, 90, "0,9"},
      {"just above the half", 27, 30, "0,5"},
      {"just above the half", 29, 90, "1,5"},
      {"ten tenths", 11, 160, "1,0"},
      {"ten tenths", 16, 110, "1,0"},
      {"ten tenths", 22, 80, "1,0"},
      {"ten tenths", 25, 70, "1,0"},
      {"ten tenths", 29, 60, "1,0"},
      {"the largest", 30, 180, "3,0"},
      {"the reading example, row 14", 12, 100, "0,7"},
  };
  for (const Cas& c : cas) {
    const int r = LignePlanete(c.n);
    EXPECT_EQ(P(r, 0), std::to_string(c.n / 5) + "," + std::to_string(2 * c.n % 10)) << c.quoi;
    EXPECT_EQ(P(r, c.longitude / 10), c.texte) << c.quoi << ": v " << c.n * 0.2 << " at "
                                                << c.longitude << "°";
  }
  EXPECT_EQ(LignePlanete(12), 14);
}

TEST_F(CorrectionsAstres, LignesSeparatrices) {
  // Planet rows 6, 12 … 36 and Moon rows 11, 22, 33, checked by their cell numbers.
  const int debuts[] = {95, 209, 323, 437, 551, 665, 1190, 1399, 1608};
  for (int debut : debuts)
    for (int i = debut; i < debut + 19; ++i)
      EXPECT_EQ(d.CellulesTexte[i], "") << "cell " << i;
  for (int r = 6; r <= 36; r += 6) EXPECT_EQ(CelluleCorrectionPlanetes(r, 0), debuts[r / 6 - 1]);
  EXPECT_EQ(CelluleCorrectionLune(33, 18), 1626);
}

TEST_F(CorrectionsAstres, LignesDeLaLune) {
  EXPECT_EQ(L(1, 0), "  0,1");
  EXPECT_EQ(L(1, 1), "    0,1");
  EXPECT_EQ(L(1, 9), "    0,9");
  EXPECT_EQ(L(1, 10), "    1,0");
  EXPECT_EQ(L(1, 18), "    1,8");
  EXPECT_EQ(L(40, 0), "10,0");
  EXPECT_EQ(L(40, 1), "  10,0");
  EXPECT_EQ(L(40, 2), "  20,0");
  EXPECT_EQ(L(40, 9), "  90,0");
  EXPECT_EQ(L(40, 10), "100,0");
  EXPECT_EQ(L(40, 18), "180,0");
  EXPECT_EQ(L(16, 15), "  22,5");  // the reading example: 1,5 for 10° at 150°
  EXPECT_EQ(L(34, 0), "  4,0");
  EXPECT_EQ(L(39, 0), "  9,0");
  EXPECT_EQ(d.CellulesTexte[1000], "  0,1");
  EXPECT_EQ(d.CellulesTexte[1759], "180,0");
}

// Planets: each correction within half a tenth of v × longitude / 360 (v exact); the Moon's are
// exact. The entries run through 0,2 … 6,0 and 0,1 … 3,0, 4,0 … 10,0.
TEST_F(CorrectionsAstres, ChaqueCelluleContreLaValeurExacte) {
  auto dixiemes = [](const std::string& t) {
    const size_t virgule = t.find(',');
    if (virgule == std::string::npos || virgule + 2 != t.size()) return -1;
    return std::stoi(t.substr(0, virgule)) * 10 + (t[virgule + 1] - '0');
  };
  for (int n = 1; n <= 30; ++n) {
    const int r = LignePlanete(n);
    SCOPED_TRACE("planet row " + std::to_string(r));
    EXPECT_EQ(dixiemes(P(r, 0)), 2 * n);
    EXPECT_EQ(P(r, 0).find(' '), std::string::npos);
    for (int j = 1; j <= 18; ++j) {
      const std::string& t = P(r, j);
      ASSERT_EQ(t.size(), 3u) << "«" << t << "»";
      EXPECT_NEAR(dixiemes(t), 2.0 * n * j / 36.0, 0.5 + 1e-5) << 10 * j << "°";
    }
  }
  const int variations[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                            18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 40, 50, 60, 70,
                            80, 90, 100};
  for (int n : variations) {
    const int r = LigneLune(n);
    SCOPED_TRACE("Moon row " + std::to_string(r));
    EXPECT_EQ(L(r, 0), std::string(n < 100 ? "  " : "") + std::to_string(n / 10) + "," +
                           std::to_string(n % 10));
    for (int j = 1; j <= 18; ++j) {
      const int c = j * n;
      const std::string pads = c < 100 ? "    " : (c < 1000 ? "  " : "");
      EXPECT_EQ(L(r, j), pads + std::to_string(c / 10) + "," + std::to_string(c % 10));
    }
  }
  EXPECT_EQ(LigneLune(100), 40);
  EXPECT_EQ(LigneLune(30), 32);
}

TEST(CorrectionsAstresCellules, VideesAutourDesTables) {
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  for (int i = 0; i <= 6510; ++i) d.CellulesTexte[i] = "x";
  CalculeCorrectionsAstres(d);
  // The drawings read the rows past each table (to 39 and 44): all empty.
  for (int i = CelluleCorrectionPlanetes(37, 0); i <= 999; ++i)
    ASSERT_EQ(d.CellulesTexte[i], "") << "cell " << i;
  for (int i = CelluleCorrectionLune(41, 0); i <= 2000; ++i)
    ASSERT_EQ(d.CellulesTexte[i], "") << "cell " << i;
  EXPECT_LE(CelluleCorrectionPlanetes(LignesPagePlanetes, 18), 999);
  EXPECT_LE(CelluleCorrectionLune(LignesPageLune, 18), 2000);
  EXPECT_EQ(d.CellulesTexte[2001], "x");
  EXPECT_EQ(CelluleCorrectionPlanetes(37, 0), 684);
  EXPECT_EQ(CelluleCorrectionLune(41, 0), 1760);
}

TEST(CorrectionsAstresTextes, EtiquettesDeLongitude) {
  EXPECT_EQ(EtiquetteLongitudeCorrections(1), " 10°");
  EXPECT_EQ(EtiquetteLongitudeCorrections(9), " 90°");
  EXPECT_EQ(EtiquetteLongitudeCorrections(10), "100°");
  EXPECT_EQ(EtiquetteLongitudeCorrections(18), "180°");
}

}  // namespace
