// Conversion tables: the telling rows as exact texts, then every cell of the four blocks against
// the arithmetic of 15° an hour and the width its column lines up to.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/commun/bloc.h"
#include "permanente/conversion.h"

namespace {

// Fixture whose SetUp fills `d` with the conversion tables before each test, so every test reads
// finished cells; C(n) returns a reference to the cell text, not a copy.
class Conversion : public BlocNeuf {
 protected:
  void SetUp() override { CalculeConversion(d); }
  const std::string& C(int n) const { return d.CellulesTexte[n]; }
};

// Each case names the first cell of a row and the exact texts of its consecutive cells, pads
// included, so alignment is checked along with value.
TEST_F(Conversion, LignesRemarquables) {
  struct Cas {
    const char* quoi;
    int premiere;  // first cell of the row
    std::vector<const char*> textes;
  };
  const Cas cas[] = {
      {"0 h: two pads before the zero degrees", 0, {"  0", "    0"}},
      {"5 h", 10, {"  5", "  75"}},
      {"7 h: the degrees have three digits", 14, {"  7", "105"}},
      {"24 h", 48, {"24", "360"}},
      {"0 min of time", 100, {"  0", "  0", "00"}},
      {"1 min", 103, {"  1", "  0", "15"}},
      {"39 min: the last padded degree", 217, {"39", "  9", "45"}},
      {"40 min", 220, {"40", "10", "00"}},
      {"60 min", 280, {"60", "15", "00"}},
      {"1°", 1003, {"  1", "  0", "04"}},
      {"99°", 1297, {"99", "  6", "36"}},
      {"100°: no pad from three digits on", 1300, {"100", "  6", "40"}},
      {"149°: the last padded hour", 1447, {"149", "  9", "56"}},
      {"150°", 1450, {"150", "10", "00"}},
      {"360°", 2080, {"360", "24", "00"}},
      {"14' of arc: seconds up to 59", 3084, {"14", "0", "56", "57", "58", "59"}},
      {"15' of arc: the seconds start again", 3090, {"15", "1", "00", "01", "02", "03"}},
      {"60' of arc", 3360, {"60", "4", "00", "01", "02", "03"}},
  };
  // Field k of a case is cell premiere + k; for example, the 14' of arc row runs from cell 3084 to
  // 3089.
  for (const Cas& c : cas)
    for (size_t k = 0; k < c.textes.size(); ++k)
      EXPECT_EQ(C(c.premiere + static_cast<int>(k)), c.textes[k]) << c.quoi << ", field " << k;
}

// A cell read back: the number of pads of two blanks before it and its digits.
struct Lu {
  // Stays -1 when the cell cannot be read: empty, all blanks, an odd number of leading blanks, or
  // any non-digit after them.
  int pads = -1;
  std::string chiffres;
};
// Counts leading blanks two at a time: "  75" gives one pad and "75", and "    0" gives two pads
// and "0". An empty string finds no non-blank and is rejected.
Lu Lis(const std::string& t) {
  Lu l;
  size_t blancs = t.find_first_not_of(' ');
  if (blancs == std::string::npos || blancs % 2 != 0) return l;
  l.pads = static_cast<int>(blancs / 2);
  l.chiffres = t.substr(blancs);
  for (char c : l.chiffres)
    if (c < '0' || c > '9') l.pads = -1;
  return l;
}

// Checks every value from 0 to fin inclusive in each column against its formula. The width is pads
// plus digits, so the column's right edge lines up: 39 minutes of time gives (15*39)/60 = 9,
// written "  9", one pad plus one digit, width 2.
TEST_F(Conversion, ChaqueCelluleEstExacteEtAlignee) {
  struct Colonne {
    const char* quoi;
    int fin;                              // loop value 0 to fin
    std::function<int(int)> cellule;
    std::function<int(int)> valeur;       // the number the cell must hold
    std::function<int(int)> largeur;      // digits plus pads
    // When set, the value is written with a leading zero instead of a pad, so it must show no pads
    // at all. One degree gives (4*1)%60 = 4, written "04".
    bool deuxChiffres;                    // written on two digits ("04")
  };
  const auto deux = [](int) { return 2; };
  const std::vector<Colonne> colonnes = {
      {"hours", 24, [](int h) { return CelluleConversionHeure(h, 0); }, [](int h) { return h; },
       deux, false},
      {"degrees of the hours", 24, [](int h) { return CelluleConversionHeure(h, 1); },
       [](int h) { return 15 * h; }, [](int) { return 3; }, false},
      {"minutes of time", 60, [](int m) { return CelluleConversionMinuteTemps(m, 0); },
       [](int m) { return m; }, deux, false},
      {"degrees of the minutes", 60, [](int m) { return CelluleConversionMinuteTemps(m, 1); },
       [](int m) { return (15 * m) / 60; }, deux, false},
      {"minutes of arc of the minutes", 60,
       [](int m) { return CelluleConversionMinuteTemps(m, 2); }, [](int m) { return (15 * m) % 60; },
       deux, true},
      {"degrees of arc", 360, [](int g) { return CelluleConversionDegre(g, 0); },
       [](int g) { return g; }, [](int g) { return g < 100 ? 2 : 3; }, false},
      {"hours of the degrees", 360, [](int g) { return CelluleConversionDegre(g, 1); },
       [](int g) { return (4 * g) / 60; }, deux, false},
      {"minutes of the degrees", 360, [](int g) { return CelluleConversionDegre(g, 2); },
       [](int g) { return (4 * g) % 60; }, deux, true},
      {"minutes of arc", 60, [](int m) { return CelluleConversionMinuteArc(m, 0); },
       [](int m) { return m; }, deux, false},
      {"minutes of time of the arc", 60, [](int m) { return CelluleConversionMinuteArc(m, 1); },
       [](int m) { return (4 * m) / 60; }, [](int) { return 1; }, false},
  };
  for (const Colonne& col : colonnes) {
    for (int v = 0; v <= col.fin; ++v) {
      const std::string& t = C(col.cellule(v));
      const Lu l = Lis(t);
      // Asserted rather than expected, because std::stoi below needs a non-empty run of digits.
      ASSERT_GE(l.pads, 0) << col.quoi << " " << v << ": «" << t << "»";
      EXPECT_EQ(std::stoi(l.chiffres), col.valeur(v)) << col.quoi << " " << v;
      EXPECT_EQ(l.pads + static_cast<int>(l.chiffres.size()), col.largeur(v))
          << col.quoi << " " << v << ": «" << t << "»";
      if (col.deuxChiffres) {
        EXPECT_EQ(l.pads, 0) << col.quoi << " " << v;
      }
    }
  }
  // The quarters of a minute of arc: 4 (m + q/4) seconds of time, the minutes apart.
  for (int m = 0; m <= 60; ++m)
    for (int q = 0; q <= 3; ++q) {
      // Each arc minute has four quarter cells, 2 to 5, holding only the seconds on two
      // characters. Adding back 60 times the whole minutes must give 4m + q. At m = 14, q = 3 that
      // is 59, written "59". At m = 15, q = 0 it is 60, one minute and "00".
      const std::string& t = C(CelluleConversionMinuteArc(m, 2 + q));
      ASSERT_EQ(t.size(), 2u) << m << " " << q;
      EXPECT_EQ(60 * ((4 * m) / 60) + std::stoi(t), 4 * m + q) << m << " " << q;
    }
}

// A separate record pre-filled with "x" shows that the sampled cells stay untouched. These lie
// just past or before the blocks: 50 after the 24 h row, 283 after the 60 min row, 2083 after the
// 360° row, and 3366 after the 60' row.
TEST_F(Conversion, RienHorsDesQuatreBlocs) {
  auto d2 = std::make_unique<Définitions>();
  for (int i = 0; i <= 6510; ++i) d2->CellulesTexte[i] = "x";
  CalculeConversion(*d2);
  for (int i : {50, 99, 283, 999, 2083, 2999, 3366, 4000})
    EXPECT_EQ(d2->CellulesTexte[i], "x") << "cell " << i;
}

// Pages run in a cycle from 1 to 4, wrapping both ways; page 2 starts at 0° and page 3 at 180°.
TEST(PagesConversion, CycleEtPremierDegre) {
  EXPECT_EQ(PageConversionSuivante(1), 2);
  EXPECT_EQ(PageConversionSuivante(4), 1);
  EXPECT_EQ(PageConversionPrecedente(1), 4);
  EXPECT_EQ(PageConversionPrecedente(3), 2);
  EXPECT_EQ(DegreDebutPageConversion(2), 0);
  EXPECT_EQ(DegreDebutPageConversion(3), 180);
}

// The starting degree is padded to three places in units of two blanks: no pad from three digits
// on, one pad for 36, and two pads for 0.
TEST(PagesConversion, EnTetesDesColonnesDeDegres) {
  EXPECT_EQ(EnTeteColonneDegres(0), "    0° à 36°");
  EXPECT_EQ(EnTeteColonneDegres(36), "  36° à 72°");
  EXPECT_EQ(EnTeteColonneDegres(72), "  72° à 108°");
  EXPECT_EQ(EnTeteColonneDegres(144), "144° à 180°");
  EXPECT_EQ(EnTeteColonneDegres(324), "324° à 360°");
}

}  // namespace
