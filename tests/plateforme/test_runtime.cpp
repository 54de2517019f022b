// The platform's arithmetic: whole numbers, rounding, Val and Str.
#include <gtest/gtest.h>

#include "plateforme/runtime.h"

TEST(Runtime, IntFixArrondi) {
  struct Cas { double x, entier, fix, arrondi; const char* quoi; };
  const Cas cas[] = {
      {2.5, 2, 2, 2, "half goes to even (down)"},
      {3.5, 3, 3, 4, "half goes to even (up)"},
      {-2.5, -3, -2, -2, "negative half"},
      {-0.5, -1, -0, -0, "minus a half"},
      {-1.2, -2, -1, -1, "negative fraction"},
      {1e10 + 0.5, 1e10, 1e10, 1e10, "big value"},
      {2451545.4999, 2451545, 2451545, 2451545, "Julian day"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(rt::Int(c.x), c.entier) << c.quoi;
    EXPECT_EQ(rt::Fix(c.x), c.fix) << c.quoi;
    EXPECT_EQ(rt::Arrondi(c.x), c.arrondi) << c.quoi;
  }
  // The single-precision overload also rounds halves to even: 0.5f goes down to 0, 1.5f up to 2.
  EXPECT_EQ(rt::Arrondi(0.5f), 0.0f);
  EXPECT_EQ(rt::Arrondi(1.5f), 2.0f);
}

// Both operands are rounded to even before dividing: 6.5 and 2.5 become 6 and 2, so the quotient
// is 3 and the remainder 0.
TEST(Runtime, DivisionEntiereEtMod) {
  struct Cas { double a, b; int64_t quotient, reste; const char* quoi; };
  const Cas cas[] = {
      {7, 2, 3, 1, "plain"},
      {-7, 2, -3, -1, "truncated toward zero, remainder takes the dividend's sign"},
      {7.5, 2, 4, 0, "operand rounded first: 7.5 -> 8"},
      {6.5, 2.5, 3, 0, "both rounded to even: 6 \\ 2"},
      {725, 360, 2, 5, "two turns"},
      {-725, 360, -2, -5, "negative turns"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(rt::DivEntiere(c.a, c.b), c.quotient) << c.quoi;
    EXPECT_EQ(rt::Mod(c.a, c.b), c.reste) << c.quoi;
  }
}

// Whole turns of 360 are taken off, the count of turns rounded: 359.6 / 360 rounds to 1, leaving
// -0.4, while 359.4 keeps 0 turns.
TEST(Runtime, ReductionParToursComplets) {
  struct Cas { double x, reduit; };
  const Cas cas[] = {{725.25, 5.25}, {359.6, -0.4}, {359.4, 359.4}, {-370.0, -10.0}, {10.0, 10.0},
                     {-359.6, 0.4}};
  for (const auto& c : cas) EXPECT_NEAR(rt::ReduitTours(c.x), c.reduit, 1e-9) << c.x;
}

// Blanks are skipped even inside the number ("3 4" is 34), a comma ends it, D marks an exponent
// like E, and text with no digits reads as 0.
TEST(Runtime, Val) {
  struct Cas { const char* texte; double valeur; };
  const Cas cas[] = {
      {"34", 34}, {" 34 ", 34}, {"-1", -1}, {"12,5", 12}, {"12.5", 12.5}, {"", 0},
      {"abc", 0}, {"1e1", 10}, {"2D2", 200}, {"3 4", 34}, {"+7x", 7}, {".5", 0.5},
      {"1e", 1}, {"-", 0},
  };
  for (const auto& c : cas) EXPECT_DOUBLE_EQ(rt::Val(c.texte), c.valeur) << c.texte;
}

// A positive value gets a blank where the minus sign would go, no zero before the point, and large
// values switch to E notation.
TEST(Runtime, Str) {
  EXPECT_EQ(rt::Str(5.0), " 5");
  EXPECT_EQ(rt::Str(-5.0), "-5");
  EXPECT_EQ(rt::Str(0.5), " .5");
  EXPECT_EQ(rt::Str(-0.25), "-.25");
  EXPECT_EQ(rt::Str(12.5), " 12.5");
  EXPECT_EQ(rt::Str(0.0), " 0");
  EXPECT_EQ(rt::Str(1e20), " 1E+20");
  EXPECT_EQ(rt::Str(0.1f), " .1");  // single: 7 digits, not 0.100000001
  EXPECT_EQ(rt::Str(int64_t{42}), " 42");
  EXPECT_EQ(rt::Str(int64_t{-42}), "-42");
}
