// The table of cos(latitude) and 1/cos(latitude).
#include <string>

#include "tests/commun/bloc.h"
#include "navigation/facteur_cos_lat.h"

using namespace facteur_cos_lat;

using TableCosLatitude = BlocNeuf;

TEST_F(TableCosLatitude, Valeurs) {
  // The "x" marks show which cells CalculeTable writes or empties (9, 71, 1000) and which it
  // leaves alone (0, 1001).
  for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = "x";
  CalculeTable(d);
  struct Cas { int phi; const char* cos; const char* inverse; const char* quoi; };
  const Cas cas[] = {
      {10, "0,98", "1,02", "first row"},
      {40, "0,77", "1,31", "in both halves"},
      {41, "0,75", "1,33", "132,501: just above the half"},
      {45, "0,71", "1,41", ""},
      {60, "0,50", "2,00", ""},
      {70, "0,34", "2,92", "last row"},
  };
  for (const Cas& c : cas) {
    // A latitude cell reads as the number followed by a degree sign, for example "45°".
    EXPECT_EQ(d.CellulesTexte[CelluleLatitude(c.phi)], std::to_string(c.phi) + "°");
    EXPECT_EQ(d.CellulesTexte[CelluleCosinus(c.phi)], c.cos) << c.quoi;
    EXPECT_EQ(d.CellulesTexte[CelluleInverseCosinus(c.phi)], c.inverse) << c.quoi;
  }
  for (int phi = LatitudeMin; phi <= LatitudeMax; ++phi) {
    // Every cosine and inverse is four characters long, one digit, a comma and two decimals, from
    // 10° to 70°.
    EXPECT_EQ(d.CellulesTexte[CelluleCosinus(phi)].size(), 4u);
    EXPECT_EQ(d.CellulesTexte[CelluleInverseCosinus(phi)].size(), 4u);
  }
  EXPECT_EQ(d.CellulesTexte[9], "");
  EXPECT_EQ(d.CellulesTexte[71], "");
  EXPECT_EQ(d.CellulesTexte[1000], "");
  EXPECT_EQ(d.CellulesTexte[0], "x");
  EXPECT_EQ(d.CellulesTexte[1001], "x");
}

TEST(PageCosLatitude, Lignes) {
  // Two halves of 31 rows, 40° in both; groups of five, 40 alone in the last group.
  EXPECT_EQ(LatitudeDeLigne(0, 0), 10);
  EXPECT_EQ(LatitudeDeLigne(0, 30), 40);
  EXPECT_EQ(LatitudeDeLigne(1, 0), 40);
  EXPECT_EQ(LatitudeDeLigne(1, 30), 70);
  // Positions skip one after each group of five rows, so row 4 sits at 5 and row 5 at 7.
  EXPECT_EQ(RangLigne(4), 5);
  EXPECT_EQ(RangLigne(5), 7);
  // The last row at L = H + 6630: 340 + 170 x its position.
  EXPECT_EQ(340 + 170 * RangLigne(30), 6630);
}
