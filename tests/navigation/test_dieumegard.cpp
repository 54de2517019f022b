// The Dieumegard tables: cell texts against the tables' worked values, the page map and cells,
// and the whole document against a long-double evaluation without the single-precision steps.
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "tests/commun/bloc.h"
#include "navigation/dieumegard.h"
#include "tests/navigation/valeurs_tables.h"

using namespace dieumegard;

namespace {

// Pi in long double; each table function below turns D degrees M minutes into radians as (D +
// M/60) × kPi / 180.
constexpr long double kPi = 3.14159265358979L;

// The four tables in long double, straight from their definitions.
// Table 1 plus 2 in the barred columns, 180 to 269 (their last row is 270° exactly).
long double Table1(int D, int M) {
  // M / 60.0L keeps the minutes fractional in long double; for 300°0' the cosine is 0.5, so u is
  // 0.5.
  const long double u = 1 - std::cos((D + M / 60.0L) * kPi / 180);
  const long double f = -std::log10(u);
  // For 300°0', f is 0.30103 and D ≥ 270, so it stays "0,3010". For 180°0', u is 2 and f is
  // −0.30103, and adding 2 gives 1.69897, "1,6990". A negative f gets the 2 at any D.
  return f < 0 || D < 270 ? 2 + f : f;
}
// For 60°0', cos is 0.5, giving 0.30103 and "0,3010".
long double Table2(int D, int M) { return -std::log10(std::cos((D + M / 60.0L) * kPi / 180)); }
// For m = 1, d = 0 the result is 2. For m = 0, d = 2 it is 2 + 1.69897, "3,6990". At 0, 0 the
// logarithm of zero is undefined, so the document test handles that cell apart.
long double Table3(int m, int d) { return 2 - std::log10(m + d / 100.0L); }
long double TableA(int z, int M) { return 1 - std::cos((z + M / 60.0L) * kPi / 180); }

// The value is scaled to units of the fourth decimal, rounded by valeurs_tables::ArrondiPair and
// written with a comma: 0.30103 gives 3010.3, 3010, "0,3010".
std::string TexteExact(long double v) { return TexteQuatreDecimales(valeurs_tables::ArrondiPair(v * 10000)); }

}  // namespace

// Each expected text is what TexteTable1 must print. Where the note says "without", TexteExact
// differs from it in the last digit.
TEST(Dieumegard, Table1) {
  struct Cas { int D, M; const char* texte; const char* quoi; };
  const Cas cas[] = {
      {180, 0, "1,6990", "first cell of page 1"},
      {200, 0, "1,7123", ""},
      {240, 0, "1,8239", ""},
      {269, 59, "1,9999", "last value plus 2"},
      {269, 60, "2,0000", "page 6's last row, 270°: barred like its column, 0 plus 2"},
      {270, 0, "0,0000", "page 7's first cell"},
      {270, 1, "0,0001", ""},
      {285, 0, "0,1301", ""},
      {300, 0, "0,3010", ""},
      {312, 52, "0,4953", "0,4952 without the single-precision steps"},
      {330, 0, "0,8730", ""},
      {345, 0, "1,4676", ""},
      {359, 0, "3,8173", ""},
      {359, 30, "4,4194", "4,4193 without"},
      {359, 58, "6,7718", "6,7715 without"},
      {359, 59, "7,3742", "the largest value; 7,3736 without"},
      {359, 60, "#####", "360°: no logarithm"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteTable1(c.D, c.M), c.texte) << c.D << "° " << c.M << "' " << c.quoi;
}

TEST(Dieumegard, Table2) {
  struct Cas { int D, M; const char* texte; };
  const Cas cas[] = {{0, 0, "0,0000"},  {10, 0, "0,0066"}, {24, 33, "0,0411"}, {30, 0, "0,0625"},
                     {45, 0, "0,1505"}, {60, 0, "0,3010"}, {75, 0, "0,5870"}, {75, 60, "0,6163"}};
  for (const Cas& c : cas) EXPECT_EQ(TexteTable2(c.D, c.M), c.texte) << c.D << "° " << c.M << "'";
  // Here TexteTable2 prints "0,0411" but the long-double evaluation gives "0,0412".
  EXPECT_EQ(TexteExact(Table2(24, 33)), "0,0412") << "the one cell the single steps change";
}

// Each case gives the value 2 − log10(milles + dizaines / 100); the pair 0, 0 prints empty.
TEST(Dieumegard, Table3) {
  struct Cas { int milles, dizaines; const char* texte; const char* quoi; };
  const Cas cas[] = {
      {0, 0, "", "the number zero: empty"},
      {0, 2, "3,6990", "the largest value"},
      {0, 32, "2,4948", "2,4949 without the single steps"},
      {3, 56, "1,4485", "1,4486 without"},
      {3, 20, "1,4949", "the product by 10000 is not held in single"},
      {1, 0, "2,0000", ""},
      {10, 0, "1,0000", ""},
      {15, 0, "0,8239", ""},
      {50, 0, "0,3010", ""},
      {75, 0, "0,1249", ""},
      {90, 98, "0,0411", "last cell of page 23"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteTable3(c.milles, c.dizaines), c.texte) << c.quoi;
}

// At 0°35' (0.010181 rad), 1 − cos is about 5.18e-5, which is 0.518 unit and rounds to 1. At 0°34'
// it is 4.89e-5, which rounds to 0.
TEST(Dieumegard, TableA) {
  struct Cas { int z, M; const char* texte; const char* quoi; };
  const Cas cas[] = {
      {0, 0, "0,0000", ""},
      {0, 1, "0,0000", ""},
      {0, 34, "0,0000", "last zero"},
      {0, 35, "0,0001", "first non-zero"},
      {10, 0, "0,0152", ""},
      {30, 30, "0,1384", ""},
      {33, 55, "0,1701", "the product by 10000 is not held in single"},
      {45, 0, "0,2929", ""},
      {60, 0, "0,5000", ""},
      {89, 0, "0,9825", ""},
      {89, 60, "1,0000", "z = 90°"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteTableA(c.z, c.M), c.texte) << c.z << "° " << c.M << "' " << c.quoi;
}

// The cases give the first and last page of each of the four tables, with the argument of their
// first column.
TEST(Dieumegard, PlanDesPages) {
  struct Cas { int page; TableDieumegard table; int argument; };
  const Cas cas[] = {
      {1, TableDieumegard::Table1, 180},  {6, TableDieumegard::Table1, 255},
      {7, TableDieumegard::Table1, 270},  {12, TableDieumegard::Table1, 345},
      {13, TableDieumegard::Table2, 0},   {17, TableDieumegard::Table2, 60},
      {18, TableDieumegard::Table3, 0},   {23, TableDieumegard::Table3, 75},
      {24, TableDieumegard::TableA, 0},   {29, TableDieumegard::TableA, 75},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TableDePage(c.page), c.table) << c.page;
    EXPECT_EQ(ArgumentDebutDePage(c.page), c.argument) << c.page;
  }
  // The half shown: 0 stays 0, anything else is 30, or 25 in Table 3 (a toggle on a Table 1
  // page then a turn to Table 3 shows Table 3 from row 25).
  EXPECT_EQ(DecalageNormalise(TableDieumegard::Table1, 0), 0);
  // Any non-zero offset becomes 30, except in Table 3, where 30 becomes 25.
  EXPECT_EQ(DecalageNormalise(TableDieumegard::Table1, 1), 30);
  EXPECT_EQ(DecalageNormalise(TableDieumegard::Table3, 30), 25);
  // In Table 2 an offset of 25 goes back to 30.
  EXPECT_EQ(DecalageNormalise(TableDieumegard::Table2, 25), 30);
  // Bars over pages 1 to 6 only; bottom labels of page 29 run 14 down to 0; right labels 60 - m.
  for (int page = 1; page <= 12; ++page) EXPECT_EQ(BarresTable1(ArgumentDebutDePage(page)), page <= 6);
  // Page 29 starts at 75; its bottom labels count down, from 14 at offset 0 to 0 at offset 14.
  EXPECT_EQ(DegreBasTableA(ArgumentDebutDePage(29), 0), 14);
  EXPECT_EQ(DegreBasTableA(ArgumentDebutDePage(29), 14), 0);
  EXPECT_EQ(DegreBasTable1(180, 0), 179);
  EXPECT_EQ(MinuteDroite(0), 60);
  // Degree labels are right-aligned in three characters and minute labels in two.
  EXPECT_EQ(EtiquetteDegres(5), "  5");
  EXPECT_EQ(EtiquetteDegres(45), " 45");
  EXPECT_EQ(EtiquetteDegres(180), "180");
  EXPECT_EQ(EtiquetteMinutes(5), " 5");
  EXPECT_EQ(EtiquetteMinutes(30), "30");
}

using PagesDieumegard = BlocNeuf;

TEST_F(PagesDieumegard, CellulesDUnePage) {
  // Every cell is filled with "x" so that cells written or emptied by CalculePage stand apart from
  // cells it leaves alone.
  for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = "x";
  // Page 12 is Table 1 from 345°: cell 0 holds 345°0', and column 14 holds 359°.
  CalculePage(d, 12);
  EXPECT_EQ(d.ArgumentDebutPage, 345);
  EXPECT_EQ(d.CellulesTexte[0], "1,4676");
  EXPECT_EQ(d.CellulesTexte[CelluleTable(TableDieumegard::Table1, 14, 59)], "7,3742");
  EXPECT_EQ(d.CellulesTexte[CelluleTable(TableDieumegard::Table1, 14, 60)], "#####");
  EXPECT_EQ(d.CellulesTexte[915], "") << "emptied";
  EXPECT_EQ(d.CellulesTexte[4000], "");
  // Emptying stops at cell 4000, and cell 4001 keeps its mark.
  EXPECT_EQ(d.CellulesTexte[4001], "x") << "outside the range";

  CalculePage(d, 18);  // Table 3 from 0 milles: cell 0 written empty, odd offsets empty
  EXPECT_EQ(d.CellulesTexte[0], "");
  // Cell 2 holds 0 milles 2 dizaines; the odd cells between the values stay empty.
  EXPECT_EQ(d.CellulesTexte[2], "3,6990");
  EXPECT_EQ(d.CellulesTexte[1], "");
  EXPECT_EQ(d.CellulesTexte[CelluleTable(TableDieumegard::Table3, 15, 98)], TexteTable3(15, 98));
  EXPECT_EQ(d.CellulesTexte[1599], "");

  CalculePage(d, 14);  // Table 2 from 15°: 16 columns, the last one repeated on page 15
  // On a page starting at 15°, column 9 is 24°, and 33 is the row.
  EXPECT_EQ(d.CellulesTexte[CelluleTable(TableDieumegard::Table2, 9, 33)], "0,0411");
  EXPECT_EQ(d.CellulesTexte[CelluleTable(TableDieumegard::Table2, 15, 0)], TexteTable2(30, 0));
  // Cell 975 holds 30°60', the bottom of the repeated last column.
  EXPECT_EQ(d.CellulesTexte[975], TexteTable2(30, 60));

  CalculePage(d, 29);
  // Page 29 starts at 75°, so column 14 is 89°, and its 60' row is 90°, giving 1 − cos = 1.
  EXPECT_EQ(d.CellulesTexte[CelluleTable(TableDieumegard::TableA, 14, 60)], "1,0000");
  EXPECT_EQ(d.CellulesTexte[CelluleTable(TableDieumegard::TableA, 14, 0)], "0,9825");
}

// The whole document, page by page, against the long-double tables: the single-precision steps
// change 29 cells of Table 1, one of Table 2 and two of Table 3.
TEST_F(PagesDieumegard, DocumentContreDoubleLong) {
  // One set per table, indexed by the enum's integer value and keyed by (argument, row), so each
  // differing cell counts once.
  std::set<std::pair<int, int>> ecarts[4];
  // Index 0 is unused; pages run from 1 to NombrePages.
  int ecartsParPage[NombrePages + 1] = {};
  for (int page = 1; page <= NombrePages; ++page) {
    CalculePage(d, page);
    const TableDieumegard t = TableDePage(page);
    // Column i shows argument A + i, and ArgumentLigne gives the minute or hundredth of each row.
    const int A = d.ArgumentDebutPage;
    for (int i = 0; i < NombreColonnes(t); ++i)
      for (int r = 0; r < NombreLignes(t); ++r) {
        const int ligne = ArgumentLigne(t, r);
        const std::string& lu = d.CellulesTexte[CelluleTable(t, i, ligne)];
        std::string exact;
        switch (t) {
          case TableDieumegard::Table1:
            // 359°60' is 360°, where the logarithm is infinite; TexteTable1 prints "#####" there.
            exact = A + i == 359 && ligne == 60 ? "#####" : TexteExact(Table1(A + i, ligne));
            break;
          case TableDieumegard::Table2: exact = TexteExact(Table2(A + i, ligne)); break;
          case TableDieumegard::Table3:
            // The number zero has no logarithm and is printed empty.
            exact = A + i == 0 && ligne == 0 ? "" : TexteExact(Table3(A + i, ligne));
            break;
          case TableDieumegard::TableA: exact = TexteExact(TableA(A + i, ligne)); break;
        }
        if (lu == exact) continue;
        ++ecartsParPage[page];
        ecarts[static_cast<int>(t)].insert({A + i, ligne});
        // In the last digit only (near 360° by up to 6), but 270° at the head of page 7.
        if (!(t == TableDieumegard::Table1 && lu == "0,0000")) {
          EXPECT_LE(std::llabs(valeurs_tables::Unites(lu, 4) - valeurs_tables::Unites(exact, 4)), 6)
              << page << ": " << A + i << ", " << ligne << " " << lu << " / " << exact;
        }
      }
  }
  // Table 1 has 28 distinct cells that differ.
  EXPECT_EQ(ecarts[0].size(), 28u);
  EXPECT_EQ(ecarts[1], (std::set<std::pair<int, int>>{{24, 33}}));
  EXPECT_EQ(ecarts[2], (std::set<std::pair<int, int>>{{0, 32}, {3, 56}}));
  EXPECT_TRUE(ecarts[3].empty());
  for (auto cellule : {std::pair{270, 0}, {312, 52}, {359, 30}, {359, 58}, {359, 59}})
    EXPECT_TRUE(ecarts[0].count(cellule)) << cellule.first << "° " << cellule.second << "'";
  int total = 0;
  for (int page = 1; page <= 12; ++page) total += ecartsParPage[page];
  // The per-page total equals the number of distinct cells, so no Table 1 cell differs on two
  // pages.
  EXPECT_EQ(total, 28);
  // Page 14 has the single Table 2 cell (24°33'), and page 18 has the two Table 3 cells. The Table
  // A pages have none.
  for (int page = 13; page <= NombrePages; ++page)
    EXPECT_EQ(ecartsParPage[page], page == 14 || page == 18 ? (page == 18 ? 2 : 1) : 0) << page;
}
