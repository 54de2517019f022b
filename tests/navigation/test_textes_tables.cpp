// Number texts of the navigation tables, character for character.
#include <gtest/gtest.h>

#include "commun/textes_nombres.h"

// Each cell is padded with `blancs` blanks for each digit it lacks of `chiffres`: 7 with three
// digits and two blanks gets four blanks. Zero counts as one digit, and a wider number gets no
// blank and keeps all its digits.
TEST(TextesTables, EntiersAlignes) {
  struct Cas { int64_t n; int chiffres, blancs; const char* texte; const char* quoi; };
  const Cas cas[] = {
      {7, 3, 2, "    7", "one digit of three: four blanks"},
      {42, 3, 2, "  42", "two digits of three: two blanks"},
      {100, 3, 2, "100", "full width"},
      {0, 2, 2, "  0", "zero counts as one digit"},
      {5, 2, 1, " 5", "one blank per digit"},
      {95, 3, 1, " 95", "Bataille's 90 + b"},
      {135, 3, 1, "135", "full width, one blank per digit"},
      {1000, 3, 2, "1000", "wider than the field: no blank, nothing cut"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteEntierAligne(c.n, c.chiffres, c.blancs), c.texte) << c.quoi;
}

// The values are in tenths. Zero gets blanks in place of a sign, while ±5 keeps its sign and reads
// 0,5.
TEST(TextesTables, DixiemesSignes) {
  struct Cas { int64_t n; const char* texte; };
  // The examples of the first-correction tables.
  const Cas cas[] = {{-74, "-   7,4"}, {0, "    0,0"}, {88, "+  8,8"},
                     {160, "+16,0"},   {-134, "- 13,4"}, {5, "+  0,5"}, {-5, "-   0,5"}};
  for (const Cas& c : cas) EXPECT_EQ(TexteDixiemesSignes(c.n), c.texte) << c.n;
}

TEST(TextesTables, QuatreEtDeuxDecimales) {
  // Ten-thousandths and hundredths keep their leading zeros: 5 reads 0,0005 and 0,05.
  EXPECT_EQ(TexteQuatreDecimales(16990), "1,6990");
  EXPECT_EQ(TexteQuatreDecimales(5), "0,0005");
  EXPECT_EQ(TexteQuatreDecimales(0), "0,0000");
  EXPECT_EQ(TexteQuatreDecimales(73742), "7,3742");
  EXPECT_EQ(TexteQuatreDecimales(10000), "1,0000");
  EXPECT_EQ(TexteDeuxDecimales(0), "0,00");
  EXPECT_EQ(TexteDeuxDecimales(5), "0,05");
  EXPECT_EQ(TexteDeuxDecimales(57), "0,57");
  EXPECT_EQ(TexteDeuxDecimales(999), "9,99");
  EXPECT_EQ(TexteDeuxDecimales(292), "2,92");
}
