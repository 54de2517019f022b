// The program's one rule from design twips to screen pixels: 15 twips a pixel, to the nearest
// pixel (a window designed 23 twips wide is 2 pixels, not 1).
#include <gtest/gtest.h>

#include "plateforme/twips.h"

using plateforme::Pixels;

TEST(Twips, PixelLePlusProche) {
  const struct {
    double twips;
    int pixels;
    const char* cas;
  } cas[] = {
      {0, 0, "nothing"},
      {7, 0, "under half a pixel"},
      {8, 1, "over half a pixel: one, not zero"},
      {15, 1, "one pixel exactly"},
      {22, 1, "under a pixel and a half"},
      {23, 2, "over a pixel and a half: two, not one"},
      {200, 13, "a title-page label's top"},
      {4485, 299, "the text title page's window"},
      {11910, 794, "a year table's window"},
      {-8, -1, "left of the origin, rounded the same way"},
  };
  for (const auto& c : cas) EXPECT_EQ(Pixels(c.twips), c.pixels) << c.cas;
}

TEST(Twips, RectangleDeConception) {
  EXPECT_EQ(plateforme::RectTwips(360, 240, 3735, 495), QRect(24, 16, 249, 33));
  EXPECT_EQ(plateforme::RectTwips(8, 23, 22, 7), QRect(1, 2, 1, 0));
}
