// Interpolation tables: the telling rows and halves of the page texts, every page of the hour
// against the exact increments and corrections, the cells a page leaves alone, the page buttons'
// minutes and the printed blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "tests/commun/bloc.h"
#include "permanente/interpolation.h"

namespace {

class Interpolation : public BlocNeuf {
 protected:
  void Page(int minute) {
    d.Minute = minute;
    CalculeInterpolation(d);
  }
  // Returns a reference into d.CellulesTexte, so the next Page call changes what it reads; tests
  // that compare two pages copy the texts out first.
  const std::string& C(int r, int k) const { return d.CellulesTexte[CelluleInterpolation(r, k)]; }
};

TEST_F(Interpolation, LignesRemarquables) {
  struct Cas {
    int m, r;
    // v is nullptr for rows above 60, where the page does not write the hourly variation; the test
    // then expects the seeded text to survive.
    const char *libelle, *soleil, *vernal, *lune, *v, *correction;  // v nullptr: not written
  };
  const Cas cas[] = {
      {0, 0, "00", "  0   00,0", "  0   00,0", "  0   00,0", "  0,0", "  0,0"},
      {0, 1, "01", "  0   00,2", "  0   00,3", "  0   00,2", "  0,3", "  0,0"},
      {0, 3, "03", "  0   00,8", "  0   00,8", "  0   00,7", "  0,9", "  0,0"},
      {0, 60, "60", "  0   15,0", "  0   15,0", "  0   14,3", "18,0", "  0,2"},
      {3, 58, "58", "  0   59,5", "  0   59,7", "  0   56,8", "17,4", "  1,0"},
      {3, 60, "60", "  1   00,0", "  1   00,2", "  0   57,3", "18,0", "  1,0"},
      {10, 119, "119", "  2   59,8", "  3   00,2", "  2   51,6", nullptr, "  3,4"},
      {59, 57, "57", "14   59,2", "15   01,7", "14   18,3", "17,1", "17,0"},
      {59, 120, "120", "15   15,0", "15   17,5", "14   33,3", nullptr, "18,2"},
  };
  for (const Cas& c : cas) {
    d.CellulesTexte[CelluleInterpolation(c.r, VariationHoraire)] = "ancien";
    Page(c.m);
    SCOPED_TRACE("minute " + std::to_string(c.m) + ", row " + std::to_string(c.r));
    EXPECT_EQ(C(c.r, LibelleSeconde), c.libelle);
    EXPECT_EQ(C(c.r, IncrementSoleil), c.soleil);
    EXPECT_EQ(C(c.r, IncrementPointVernal), c.vernal);
    EXPECT_EQ(C(c.r, IncrementLune), c.lune);
    EXPECT_EQ(C(c.r, VariationHoraire), c.v ? c.v : "ancien");
    EXPECT_EQ(C(c.r, CorrectionMoyenne), c.correction);
  }
}

TEST_F(Interpolation, DemisEtOrdreDuCalcul) {
  struct Cas {
    const char* quoi;
    int m, r, k;
    const char* texte;
  };
  const Cas cas[] = {
      {"0,25' goes to the even tenth", 0, 1, IncrementSoleil, "  0   00,2"},
      {"0,75'", 0, 3, IncrementSoleil, "  0   00,8"},
      {"1,25'", 0, 5, IncrementSoleil, "  0   01,2"},
      {"28,75' held in single precision (28,7 in double)", 1, 55, IncrementSoleil, "  0   28,8"},
      {"v 6,0 in minute 0: 0,5 tenth", 0, 20, CorrectionMoyenne, "  0,0"},
      {"v 18,0 in minute 0: 1,5 tenths", 0, 60, CorrectionMoyenne, "  0,2"},
      {"v 18,0 in minute 10: just below 31,5 tenths", 10, 60, CorrectionMoyenne, "  3,1"},
      {"minute 10 as the following minute of page 9", 9, 120, CorrectionMoyenne, "  3,1"},
  };
  for (const Cas& c : cas) {
    Page(c.m);
    EXPECT_EQ(C(c.r, c.k), c.texte) << c.quoi;
  }
}

// Every page of the hour against the exact values: an increment or a correction may differ from
// the exact value by half a tenth (the single-precision step and the halves at most), never more.
TEST_F(Interpolation, ToutesLesPagesContreLesValeursExactes) {
  // An increment is a two-character first field (a digit padded with two spaces, or two digits),
  // three spaces, a field from 00 to 59, a comma and one tenth digit, as in "  1   00,2".
  const std::regex increment(R"(( {2}\d|\d{2})   ([0-5]\d),(\d))");
  const std::regex dixiemes(R"(( {2}\d|\d{2}),(\d))");
  // Expected rate per minute for the sun, vernal point and Moon columns in that order; an
  // increment is rate × (m + r/60), e.g. the sun at minute 3, row 60: 15 × 4 = 60, shown "  1
  // 00,0".
  const double taux[] = {15.0, 15.0 + 2.5 / 60.0, 14.0 + 19.0 / 60.0};
  // Reads a match in base 60 for the first entiers groups, then adds the last group as tenths: "
  // 1   00,2" with entiers 2 gives 60 × 1 + 0 + 0,2 = 60,2.
  auto valeur = [](const std::smatch& s, int entiers) {
    double x = std::stod(s[1].str());
    for (int i = 2; i <= entiers; ++i) x = 60 * x + std::stod(s[i].str());
    return x + std::stod(s[entiers + 1].str()) / 10.0;
  };
  for (int m = 0; m < 60; ++m) {
    Page(m);
    for (int r = 0; r <= 120; ++r) {
      SCOPED_TRACE("minute " + std::to_string(m) + ", row " + std::to_string(r));
      ASSERT_EQ(C(r, LibelleSeconde), (r < 10 ? "0" : "") + std::to_string(r));
      for (int k = 0; k < 3; ++k) {
        std::smatch s;
        const std::string& t = C(r, IncrementSoleil + k);
        ASSERT_TRUE(std::regex_match(t, s, increment)) << "«" << t << "»";
        // The extra 1e-6 lets an error of exactly half a tenth pass despite floating-point error
        // in the expected value.
        EXPECT_NEAR(valeur(s, 2), taux[k] * (m + r / 60.0), 0.05 + 1e-6) << "body " << k;
      }
      // Rows above 60 restart the variation: row 119 gives 3 × 59 = 177 tenths, the same as row
      // 59.
      const int v = 3 * (r <= 60 ? r : r - 60);  // tenths
      // The correction is taken at the middle of the minute the row belongs to; rows above 60
      // belong to the following minute.
      const double milieu = r <= 60 ? m + 0.5 : m + 1.5;
      std::smatch s;
      const std::string& t = C(r, CorrectionMoyenne);
      ASSERT_TRUE(std::regex_match(t, s, dixiemes)) << "«" << t << "»";
      // Since v is in tenths, milieu × v / 600 is in whole units: minute 10, row 60 gives 10,5 ×
      // 180 / 600 = 3,15, printed "  3,1".
      EXPECT_NEAR(valeur(s, 1), milieu * v / 600.0, 0.05 + 1e-9);
      // The hourly variation is only checked up to row 60 because the page does not write it for
      // later rows.
      if (r <= 60) {
        ASSERT_TRUE(std::regex_match(C(r, VariationHoraire), s, dixiemes));
        EXPECT_NEAR(valeur(s, 1), v / 10.0, 1e-9);
      }
    }
  }
}

// Row 60 + s of minute m is second s of minute m + 1: its correction is the one of the next page.
TEST_F(Interpolation, LaMinuteSuivanteEstCelleDeLaPageSuivante) {
  // Stops at 58 so that page m + 1 is still a minute of the hour.
  for (int m = 0; m < 59; ++m) {
    Page(m + 1);
    // Copies are needed because Page(m) below overwrites the same cells that C refers to.
    std::vector<std::string> suivante;
    for (int r = 0; r <= 60; ++r) suivante.push_back(C(r, CorrectionMoyenne));
    // Row 0 of the next page must read like row 60 of this one, which the check after the loop
    // compares.
    std::string sixtieth = C(0, IncrementSoleil);
    Page(m);
    // Starts at 1 because row 60 + 0 is row 60, which still belongs to minute m.
    for (int r = 1; r <= 60; ++r)
      EXPECT_EQ(C(r + 60, CorrectionMoyenne), suivante[r]) << "minute " << m << ", row " << r;
    EXPECT_EQ(C(60, IncrementSoleil), sixtieth) << "minute " << m;
  }
}

TEST_F(Interpolation, CellulesEcritesEtLaissees) {
  // Marks cells 0 to 6510 so the checks below can tell which ones the computation touched.
  for (int i = 0; i <= 6510; ++i) d.CellulesTexte[i] = "x";
  Page(7);
  EXPECT_EQ(d.Minute, 7);  // the window keeps its page there
  // After a page is computed, cells 2000 to 4000 are left empty.
  for (int i = 2000; i <= 4000; ++i) ASSERT_EQ(d.CellulesTexte[i], "") << "cell " << i;
  for (int r = 0; r <= 120; ++r)
    for (int k = 0; k <= 5; ++k) {
      // Every cell of rows 0–120 and columns 0–5 is written, except the hourly variation above row
      // 60.
      const bool ecrite = !(k == VariationHoraire && r > 60);
      EXPECT_EQ(C(r, k) != "x", ecrite) << "row " << r << ", column " << k;
    }
  // Cells on either side of the table keep their mark.
  for (int i : {726, 1999, 4001, 6510}) EXPECT_EQ(d.CellulesTexte[i], "x") << "cell " << i;
}

// The buttons wrap the minute within the hour: 55 + 10 gives 5 and 4 − 10 gives 54, while 49 + 10
// stays 59 and 10 − 10 stays 0.
TEST(PagesInterpolation, BoutonsDePage) {
  struct Cas {
    int minute, pas, attendue;
  };
  const Cas cas[] = {
      {59, 1, 0},  {0, -1, 59},  {30, 1, 31},   {30, -1, 29},
      {55, 10, 5}, {4, -10, 54}, {49, 10, 59},  {50, 10, 0},
      {10, -10, 0}, {9, -10, 59}, {0, 10, 10},  {59, -10, 49},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(MinutePageInterpolation(c.minute, c.pas), c.attendue)
        << c.minute << " " << (c.pas > 0 ? "+" : "") << c.pas;
}

// Printed page n starts at an even minute: page 1 at 0, page 2 at 2 and the last page at 58. A
// one-digit minute is padded with a space in its title.
TEST(PagesInterpolation, PagesImpriméesEtTitres) {
  EXPECT_EQ(MinutePageImpressionInterpolation(1), 0);
  EXPECT_EQ(MinutePageImpressionInterpolation(2), 2);
  EXPECT_EQ(MinutePageImpressionInterpolation(NombrePagesInterpolation), 58);
  EXPECT_EQ(TitreMinuteInterpolation(0), " 0 m");
  EXPECT_EQ(TitreMinuteInterpolation(5), " 5 m");
  EXPECT_EQ(TitreMinuteInterpolation(12), "12 m");
  EXPECT_EQ(TitreMinuteInterpolation(59), "59 m");
}

TEST_F(Interpolation, BlocsDeLEcranEtDuPapier) {
  Page(58);
  // Screen: the right block at the height of row 0 is row 30; row 30 shows in both blocks.
  EXPECT_EQ(CelluleEcranInterpolation(0, 30, IncrementSoleil),
            CelluleEcranInterpolation(1, 0, IncrementSoleil));
  EXPECT_EQ(CelluleEcranInterpolation(1, 30, CorrectionMoyenne),
            CelluleInterpolation(60, CorrectionMoyenne));
  // Paper: the right block is minute 59.
  EXPECT_EQ(TexteImpressionInterpolation(d, 1, 0, LibelleSeconde), "00");
  EXPECT_EQ(TexteImpressionInterpolation(d, 1, 0, IncrementSoleil), "14   45,0");
  EXPECT_EQ(TexteImpressionInterpolation(d, 1, 0, VariationHoraire), "  0,0");
  EXPECT_EQ(TexteImpressionInterpolation(d, 1, 0, CorrectionMoyenne), "  0,0");
  // At minute 58, row 60 gives 58,5 × 180 / 600 = 17,55, printed "17,6"; row 0 of the right block
  // must show its own "  0,0" instead.
  EXPECT_EQ(C(60, CorrectionMoyenne), "17,6");  // what row 0 would read without its own text
  for (int r = 1; r <= 60; ++r) {
    // Right-block rows 1–60 take the variation from row r, which repeats every 60 rows, and the
    // increments and corrections from row r + 60.
    EXPECT_EQ(TexteImpressionInterpolation(d, 1, r, VariationHoraire), C(r, VariationHoraire));
    EXPECT_EQ(TexteImpressionInterpolation(d, 1, r, IncrementLune), C(r + 60, IncrementLune));
    EXPECT_EQ(TexteImpressionInterpolation(d, 1, r, CorrectionMoyenne),
              C(r + 60, CorrectionMoyenne));
    EXPECT_EQ(TexteImpressionInterpolation(d, 0, r, CorrectionMoyenne), C(r, CorrectionMoyenne));
  }
  // Row 60 of the right block is row 120 of minute 58: 15 × (58 + 2) = 900, printed "15   00,0".
  EXPECT_EQ(TexteImpressionInterpolation(d, 1, 60, IncrementSoleil), "15   00,0");
}

}  // namespace
