// The dead-reckoning tables: distances, values and course texts, and the paging of courses.
#include <cmath>
#include <string>

#include "tests/commun/bloc.h"
#include "navigation/tables_estime.h"
#include "tests/navigation/valeurs_tables.h"

using namespace tables_estime;

namespace {

// Converts the degrees of a course to radians for the sweep below: course 4 gives 4 × kPi / 180.
constexpr double kPi = 3.14159265358979;

class PagesEstime : public BlocNeuf {
 protected:
  // Row of a distance: 1 to 100, then 150 and 200.
  static int Ligne(int distance) { return distance == 150 ? 101 : (distance == 200 ? 102 : distance); }
  // Both readers turn a distance into its row through Ligne before asking for the cell, so NS(c,
  // 150) reads row 101 and EW(c, 200) reads row 102.
  const std::string& NS(int c, int distance) { return d.CellulesTexte[CelluleNordSud(c, Ligne(distance))]; }
  const std::string& EW(int c, int distance) { return d.CellulesTexte[CelluleEstOuest(c, Ligne(distance))]; }
};

}  // namespace

// The expected courses wrap modulo 90 in steps of a page: 87 + 3 gives 0, 84 + 12 = 96 gives 6, 3
// − 12 = −9 gives 81.
TEST(TablesEstime, Pagination) {
  struct Cas { int route, pas, suivante; };
  const Cas cas[] = {{87, 3, 0}, {0, -3, 87}, {84, 12, 6}, {3, -12, 81}, {6, -12, 84}, {0, 12, 12}};
  for (const Cas& c : cas) EXPECT_EQ(RouteDecalee(c.route, c.pas), c.suivante) << c.route << " " << c.pas;
}

TEST(TablesEstime, TextesDesRoutes) {
  // A course line shows R, 180 − R, 180 + R and 360 − R, so 85 gives 95, 265 and 275. Labels pad
  // each missing digit of three with two blanks: 7 gets four blanks.
  EXPECT_EQ(LigneRoute(0), "    0 - 180 - 180 - 360");
  EXPECT_EQ(LigneRoute(85), "  85 -   95 - 265 - 275");
  EXPECT_EQ(EnTeteRoute(5)[0], "    5 - 175");
  EXPECT_EQ(EnTeteRoute(5)[1], "185 - 355");
  EXPECT_EQ(EnTeteRoute(85)[0], "  85 -   95");
  EXPECT_EQ(EtiquetteDistance(7), "    7");
  EXPECT_EQ(EtiquetteDistance(42), "  42");
  EXPECT_EQ(EtiquetteDistance(100), "100");
  EXPECT_EQ(EtiquetteDistance(101), "150");
  EXPECT_EQ(EtiquetteDistance(102), "200");
  // TexteValeur takes tenths, so 99 reads 9,9 and 1000 reads 100,0. Each missing integer digit of
  // three is padded with two blanks.
  EXPECT_EQ(TexteValeur(0), "    0,0");
  EXPECT_EQ(TexteValeur(99), "    9,9");
  EXPECT_EQ(TexteValeur(100), "  10,0");
  EXPECT_EQ(TexteValeur(999), "  99,9");
  EXPECT_EQ(TexteValeur(1000), "100,0");
}

TEST_F(PagesEstime, Valeurs) {
  struct Cas { int route, distance; const char* ns; const char* ew; };
  const Cas cas[] = {
      {0, 1, "    1,0", "    0,0"},   {3, 150, "149,8", "    7,9"}, {37, 34, "  27,2", "  20,5"},
      {60, 1, "    0,5", "    0,9"},  {89, 200, "    3,5", "200,0"},
  };
  for (const Cas& c : cas) {
    // The screen course is the first of its page of three, and the column is the course within it:
    // course 37 sets 36 and reads column 1.
    d.RouteEcran = static_cast<int16_t>(c.route / 3 * 3);
    CalculePage(d);
    const int col = c.route % 3;
    EXPECT_EQ(NS(col, c.distance), c.ns) << c.route << ", " << c.distance;
    EXPECT_EQ(EW(col, c.distance), c.ew) << c.route << ", " << c.distance;
  }
  // The last case computed the page starting at 87, which ends at course 89.
  EXPECT_EQ(d.RouteCalculee, 89);
}

TEST_F(PagesEstime, CellulesDUnePage) {
  // Filling every cell with "x" shows which cells the print page writes or clears and which it
  // leaves alone.
  for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = "x";
  d.RouteEcran = 87;
  d.RouteImpression = 3;
  CalculePageImpression(d);
  EXPECT_EQ(d.RouteEcran, 87) << "printing leaves the screen's course";
  EXPECT_EQ(d.CellulesTexte[CelluleColonne(0, 101)], "149,8") << "course 3, distance 150";
  // The test expects cells 103 to 800 to be cleared, while cells 0 and 801 keep their "x".
  EXPECT_EQ(d.CellulesTexte[103], "") << "no row after 200";
  EXPECT_EQ(d.CellulesTexte[800], "");
  EXPECT_EQ(d.CellulesTexte[0], "x");
  EXPECT_EQ(d.CellulesTexte[801], "x");
  // Blocks of 34 rows: the third ends with 150 and 200; no row reads 250 or 300.
  EXPECT_EQ(d.CellulesTexte[CelluleDistance(LigneDeBloc(1, 0))], "  35");
  EXPECT_EQ(d.CellulesTexte[CelluleDistance(LigneDeBloc(2, 31))], "100");
  EXPECT_EQ(d.CellulesTexte[CelluleDistance(LigneDeBloc(2, 32))], "150");
  EXPECT_EQ(d.CellulesTexte[CelluleDistance(LigneDeBloc(2, 33))], "200");
  // Every value against |d cos R| and |d sin R| to a tenth.
  for (int n = 1; n <= NombreLignes; ++n) {
    const double distance = n <= 100 ? n : (n == 101 ? 150 : 200);
    for (int c = 0; c < 3; ++c) {
      // The print page starts at course 3, so column pair c holds course 3 + c: the even column is
      // the cosine, the odd one the sine.
      const double r = (3 + c) * kPi / 180;
      // Course 3 at distance 150 gives 1500 cos 3° ≈ 1497.9 tenths, which rounds to 1498 and reads
      // "149,8".
      EXPECT_EQ(valeurs_tables::Unites(d.CellulesTexte[CelluleColonne(2 * c, n)], 1),
                valeurs_tables::ArrondiPair(std::fabs(10.0L * distance * std::cos(r))));
      EXPECT_EQ(valeurs_tables::Unites(d.CellulesTexte[CelluleColonne(2 * c + 1, n)], 1),
                valeurs_tables::ArrondiPair(std::fabs(10.0L * distance * std::sin(r))));
    }
  }
}
