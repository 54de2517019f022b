// Geometry of the opening screen.
#include <gtest/gtest.h>

#include "principal/ecran_ouverture.h"

using namespace ecran_ouverture;

TEST(EcranOuverture, FacteurCouverture) {
  const double Iw = 13785, Ih = 6735;  // the picture's design size, twips
  // Each case: screen in pixels, which dimension the picture is fitted to.
  const struct {
    double largeur, hauteur;
    bool surHauteur;
  } cas[] = {
      {1280, 1024, true},   // narrower than the picture (2.05): fitted to the height
      {1920, 1080, true},
      {3840, 1080, false},  // wider (3.56): fitted to the width, bottom cut
      {2000, 977, false},   // a hair wider than the picture
  };
  for (const auto& c : cas) {
    const double Sw = c.largeur * 15, Sh = c.hauteur * 15;
    const double f = FacteurCouverture(Iw, Ih, Sw, Sh);
    if (c.surHauteur) {
      EXPECT_DOUBLE_EQ(Ih * f, Sh);
      EXPECT_GE(Iw * f, Sw);
    } else {
      EXPECT_DOUBLE_EQ(Iw * f, Sw);
      EXPECT_GE(Ih * f, Sh);
    }
  }
}

TEST(EcranOuverture, PositionEtTailleDuNom) {
  const Frappe f = PositionFrappe(19200, 15360);  // 1280 x 1024 pixels
  EXPECT_DOUBLE_EQ(f.x, 320);
  EXPECT_DOUBLE_EQ(f.y, 1250.0 * 15360 / 8580);
  EXPECT_EQ(f.taillePolice, 58);                  // 57.6
  EXPECT_EQ(PositionFrappe(12500, 1).taillePolice, 38);  // 37.5: half to even
  EXPECT_EQ(PositionFrappe(11500, 1).taillePolice, 34);  // 34.5: half to even
}
