// The Bataille tables: arguments, labels, headings, values and their cells, and every value
// against an evaluation made apart.
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "tests/commun/bloc.h"
#include "navigation/bataille.h"
#include "tests/navigation/valeurs_tables.h"

using namespace bataille;

namespace {

constexpr double kPi = 3.14159265358979;
double Rad(double deg) { return deg * kPi / 180; }

// Fixture whose helpers read the text cells of d. Cellule returns a reference into
// d.CellulesTexte, so it shows whatever the last CalculePage wrote there.
class PagesBataille : public BlocNeuf {
 protected:
  const std::string& Cellule(int c) { return d.CellulesTexte[c]; }
  // Column of Table 2 holding a on the page from first argument A.
  const std::string& Valeur2(int a, int j) {
    // The page is chosen from a as 5 + a / 15 and the column as a % 15 + 1. For example, a = 86
    // gives page 10, which starts at 75, and column 12.
    CalculePage(d, 5 + a / 15);
    return Cellule(CelluleValeurTable2(a % 15 + 1, j));
  }
  // Linear search for the row whose Table 2 angle equals b. On a miss it records a non-fatal
  // failure and returns row 1, so the rest of the test still runs.
  int LigneDeB(int b) {
    for (int j = 1; j <= NombreLignes; ++j)
      if (AngleLigneTable2(j) == b) return j;
    ADD_FAILURE() << "no row " << b;
    return 1;
  }
};

}  // namespace

TEST(Bataille, Arguments) {
  // Page 1: 0 to 20 by 5, 24, 27, 30 to 44 by 2, 45; page 4: 78 to 87, then by halves to 90.
  const double page1[] = {0, 5, 10, 15, 20, 24, 27, 30, 32, 34, 36, 38, 40, 42, 44, 45};
  const double page4[] = {78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 87.5, 88, 88.5, 89, 89.5, 90};
  // Pages starting at 46 and 62 step one degree per column, so column i reads start - 1 + i. For
  // example, 46 + 1 - 1 = 46 at i = 1.
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(AnglePolaire(0, i), page1[i - 1]) << i;
    EXPECT_EQ(AnglePolaire(78, i), page4[i - 1]) << i;
    EXPECT_EQ(AnglePolaire(46, i), 45 + i);
    EXPECT_EQ(AnglePolaire(62, i), 61 + i);
  }
  const int pages[] = {0, 46, 62, 78, 0, 15, 30, 45, 60, 75};
  // Pages 1 to 4 hold Table 1, starting at 0, 46, 62 and 78. Pages 5 to 10 hold Table 2 in steps
  // of 15 from 0.
  for (int p = 1; p <= NombrePages; ++p) EXPECT_EQ(ArgumentDebutDePage(p), pages[p - 1]) << p;
  EXPECT_EQ(NombreColonnes(4), 16);
  EXPECT_EQ(NombreColonnes(5), 15);
  EXPECT_EQ(DecalageNormalise(1), 30);

  // Rows: L 0 to 46, 48 to 60 by 2, 63, 66, 70, 75, 80, 89.
  std::string l, b;
  // Each series is joined with a trailing space, so one comparison shows the whole list when it
  // fails.
  for (int j = 1; j <= NombreLignes; ++j) {
    l += std::to_string(LatitudeTable1(j)) + " ";
    b += std::to_string(AngleLigneTable2(j)) + " ";
  }
  EXPECT_EQ(l, "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 "
               "32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 48 50 52 54 56 58 60 63 66 70 75 80 89 ");
  EXPECT_EQ(b, "0 5 10 12 14 16 18 20 22 24 26 28 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 "
               "48 49 50 51 52 53 54 55 56 58 60 62 64 66 68 70 72 74 76 78 80 81 82 83 84 85 86 87 88 89 ");
}

TEST(Bataille, Textes) {
  struct Cas { std::string lu; const char* texte; };
  const Cas cas[] = {
      {EnTeteTable1(0), "   0°"},   {EnTeteTable1(45), "  45°"},  {EnTeteTable1(87.5), " 87°5"},
      {EnTeteTable1(90), "  90°"},  {EnTeteTable1(92.5), " 92°5"}, {EnTeteTable1(135), " 135°"},
      {EnTeteTable1(180), " 180°"}, {EnTeteTable1(5), "   5°"},
      {EnTeteTable2(5), "     5°"}, {EnTeteTable2(45), "    45°"}, {EnTeteTable2(90), "    90°"},
      {EtiquetteLigne(5), " 5"},    {EtiquetteLigne(46), "46"},     {EtiquetteLigne(0), " 0"},
      {EtiquetteSupplement(95), " 95"}, {EtiquetteSupplement(135), "135"},
      {TexteValeur(0.0f), "0,00"},  {TexteValeur(0.05f), "0,05"},   {TexteValeur(0.57f), "0,57"},
      {TexteValeur(1.0f), "1,00"},  {TexteValeur(9.99f), "9,99"},   {TexteValeur(10.0f), "10,0"},
      {TexteValeur(57.29f), "57,3"},
      // From 10 on the product is rounded once, to tenths: 13,747 is 13,7, not 13,75 then 13,8.
      {TexteValeur(13.747f), "13,7"}, {TexteValeur(12.853f), "12,9"},
  };
  // Values use a decimal comma, with two decimals below 10 and one from 10 on. Table 2 headings
  // are padded to seven characters, Table 1 headings to five.
  for (const Cas& c : cas) EXPECT_EQ(c.lu, c.texte);
}

TEST_F(PagesBataille, Table1) {
  CalculePage(d, 1);
  EXPECT_EQ(d.ArgumentDebutPage, 0);
  const char* entetes[] = {"   0°", "   5°", "  10°", "  15°", "  20°", "  24°", "  27°", "  30°",
                           "  32°", "  34°", "  36°", "  38°", "  40°", "  42°", "  44°", "  45°"};
  // Each foot is 180 minus its heading, for example 180 - 24 = 156.
  const char* pieds[] = {" 180°", " 175°", " 170°", " 165°", " 160°", " 156°", " 153°", " 150°",
                         " 148°", " 146°", " 144°", " 142°", " 140°", " 138°", " 136°", " 135°"};
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(Cellule(CelluleEnTeteTable1(i)), entetes[i - 1]);
    EXPECT_EQ(Cellule(CellulePiedTable1(i)), pieds[i - 1]);
  }
  // cos 0 × sin 89 ≈ 0.99985, which reads 1,00 to hundredths.
  EXPECT_EQ(Cellule(CelluleValeurTable1(1, 60)), "1,00") << "P 0, L 89";
  EXPECT_EQ(Cellule(CelluleLatitudeTable1(60)), "89");
  // The complement is 90 - 89 = 1, padded to two characters.
  EXPECT_EQ(Cellule(CelluleComplementTable1(60)), " 1");
  EXPECT_EQ(Cellule(CelluleLatitudeTable1(1)), " 0");
  EXPECT_EQ(Cellule(CelluleComplementTable1(1)), "90");
  EXPECT_EQ(Cellule(1), " 0");

  CalculePage(d, 2);
  // Page 2 starts at 46 and steps one degree, so column 15 is 60. cos 60 × sin 30 = 0.25.
  EXPECT_EQ(Cellule(CelluleValeurTable1(15, 31)), "0,25") << "P 60, L 30";

  CalculePage(d, 4);
  // Column 11 of page 4 is the half degree 87.5, whose foot is 180 - 87.5. At 90 the heading and
  // the foot are equal.
  EXPECT_EQ(Cellule(CelluleEnTeteTable1(11)), " 87°5");
  EXPECT_EQ(Cellule(CellulePiedTable1(11)), " 92°5");
  EXPECT_EQ(Cellule(CelluleEnTeteTable1(16)), "  90°");
  EXPECT_EQ(Cellule(CellulePiedTable1(16)), "  90°");
  // The cosine of 90° taken with this kPi is far below half a hundredth, so every row reads 0,00.
  for (int j = 1; j <= NombreLignes; ++j) EXPECT_EQ(Cellule(CelluleValeurTable1(16, j)), "0,00") << j;
}

TEST_F(PagesBataille, Table2) {
  // a = 0 gives tan 0 = 0 on every row.
  for (int j = 1; j <= NombreLignes; ++j) EXPECT_EQ(Valeur2(0, j), "0,00") << j;
  struct Cas { int a, b; const char* texte; };
  // tan 45 = 1 and 84° stays below 10, so both show two decimals. The others reach 10 or more and
  // show tenths.
  const Cas cas[] = {{45, 0, "1,00"},  {84, 0, "9,51"},  {85, 0, "11,4"}, {89, 0, "57,3"},
                     {89, 5, "57,1"}, {86, 16, "13,7"}, {86, 26, "12,9"}};
  for (const Cas& c : cas) EXPECT_EQ(Valeur2(c.a, LigneDeB(c.b)), c.texte) << c.a << ", " << c.b;

  CalculePage(d, 10);
  // Page 10 starts at 75. The foot of column 1 is 90 - 75 = 15, and column 15 (89°) has a foot of
  // 1.
  EXPECT_EQ(d.ArgumentDebutPage, 75);
  EXPECT_EQ(Cellule(CelluleEnTeteTable2(1)), "    75°");
  EXPECT_EQ(Cellule(CellulePiedTable2(1)), "    15°");
  EXPECT_EQ(Cellule(CellulePiedTable2(15)), "     1°");
  // The supplement is 90 + b and the complement is 90 - b. Row 1 (b = 0) gives 90 and 90; row 60
  // (b = 89) gives 179 and 1.
  EXPECT_EQ(Cellule(CelluleSupplementTable2(1)), " 90");
  EXPECT_EQ(Cellule(CelluleSupplementTable2(60)), "179");
  EXPECT_EQ(Cellule(CelluleComplementTable2(1)), "90");
  EXPECT_EQ(Cellule(CelluleComplementTable2(60)), " 1");
  EXPECT_EQ(Cellule(CelluleAngleTable2(2)), " 5");
}

TEST_F(PagesBataille, CellulesEffacees) {
  // Every cell is filled with "x" first, so a cell the page computation empties shows up as "".
  for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = "x";
  CalculePage(d, 1);
  // On page 1, cells 1 to 4000 are emptied, while cell 0 and cells from 4001 keep their old text.
  EXPECT_EQ(Cellule(0), "x") << "below the range";
  EXPECT_EQ(Cellule(61), "") << "no row 61";
  EXPECT_EQ(Cellule(1115), "");
  EXPECT_EQ(Cellule(4000), "");
  EXPECT_EQ(Cellule(4001), "x");
  CalculePage(d, 5);
  // Computing a Table 2 page empties the Table 1 complement cells.
  EXPECT_EQ(Cellule(CelluleComplementTable1(15)), "") << "a label of Table 1, not of Table 2";
  EXPECT_EQ(Cellule(CelluleSupplementTable2(60)), "179");
}

// Every value against an evaluation made apart: Table 1 the single-precision product rounded to
// hundredths; Table 2 the product rounded once, to hundredths below 10 and to tenths from 10.
TEST_F(PagesBataille, BalayageDesValeurs) {
  for (int page = 1; page <= 4; ++page) {
    CalculePage(d, page);
    for (int i = 1; i <= 16; ++i)
      for (int j = 1; j <= NombreLignes; ++j) {
        // The product is taken in double and then cast to float, so the expected value uses the
        // same single-precision product the cells are checked against.
        const float p = static_cast<float>(std::cos(Rad(AnglePolaire(d.ArgumentDebutPage, i))) *
                                           std::sin(Rad(LatitudeTable1(j))));
        EXPECT_EQ(valeurs_tables::Unites(Cellule(CelluleValeurTable1(i, j)), 2),
                  valeurs_tables::ArrondiPair(100.0L * p))
            << page << ", " << i << ", " << j;
      }
  }
  // Cells where rounding to hundredths and then to tenths would turn the last digit.
  std::set<std::pair<int, int>> doubleArrondi;
  for (int page = 5; page <= 10; ++page) {
    CalculePage(d, page);
    for (int i = 1; i <= 15; ++i)
      for (int j = 1; j <= NombreLignes; ++j) {
        const int a = AngleTable2(d.ArgumentDebutPage, i), b = AngleLigneTable2(j);
        const double p = std::tan(Rad(a)) * std::cos(Rad(b));
        const std::string& lu = Cellule(CelluleValeurTable2(i, j));
        // A product below 9.995 still reads under 10 at two decimals. At or above it, the value
        // reads 10,0 or more and shows one decimal.
        const int decimales = p < 9.995 ? 2 : 1;
        const long double echelle = decimales == 2 ? 100.0L : 10.0L;
        // A cell may differ from the double evaluation only when 100 or 10 times the product lies
        // within 1e-4 of a half unit.
        if (valeurs_tables::Unites(lu, decimales) != valeurs_tables::ArrondiPair(echelle * p)) {
          // Only where the single-precision product falls on the other side of a boundary.
          EXPECT_LT(valeurs_tables::DistanceDemi(static_cast<double>(echelle * p)), 1e-4)
              << a << ", " << b << ": " << lu << " for " << p;
        }
        // The product is redone in float and rounded to hundredths. From 1000 hundredths (10,00)
        // on, rounding those hundredths to tenths is compared with rounding the float straight to
        // tenths. For example, 13.747 gives 1375 hundredths and then 138 tenths, while rounding
        // directly gives 137.
        const float ps = ProduitTable2(a, b);
        const long long n = valeurs_tables::ArrondiPair(100.0L * ps);
        if (n >= 1000 && valeurs_tables::ArrondiPair(n / 10.0L) != valeurs_tables::ArrondiPair(10.0L * ps))
          doubleArrondi.insert({a, b});
      }
  }
  const std::set<std::pair<int, int>> dix = {{86, 16}, {86, 26}, {87, 18}, {87, 46}, {87, 52},
                                             {88, 31}, {88, 39}, {89, 36}, {89, 38}, {89, 51}};
  // Set equality fails on any extra cell as well as on any missing one.
  EXPECT_EQ(doubleArrondi, dix);
}
