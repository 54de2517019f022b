// Geometry of the opening screen.
#include <gtest/gtest.h>

#include <QImage>
#include <QRectF>

#include "plateforme/enregistrements.h"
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

// The boat of the installed picture (its black silhouette above the horizon, as a fraction of
// the picture) stays whole on the screen, and the picture still covers the whole screen, on
// screens narrower and wider in proportion than the picture.
TEST(EcranOuverture, LeBateauResteALEcran) {
  const QImage image(QString::fromStdString(
      plateforme::CheminInstalle("\\Images et fichiers Pack 1\\Page de garde.png").string()));
  ASSERT_FALSE(image.isNull());
  QRectF bateau;
  for (int y = 0; y < image.height() * 72 / 100; ++y)  // the sea below is dark too
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() + c.green() + c.blue() < 60) bateau |= QRectF(x, y, 1, 1);
    }
  ASSERT_GT(bateau.width(), image.width() / 20) << "the boat is found";
  ASSERT_GT(bateau.left(), image.width() / 3);
  const double Iw = 13785, Ih = 6735;  // the picture's design size, twips
  const struct {
    int largeur, hauteur;
  } ecrans[] = {{1280, 1024}, {1024, 768}, {800, 600}, {1920, 1080},
                {1920, 1200}, {3840, 1080}, {2560, 1080}};
  for (const auto& e : ecrans) {
    const double Sw = e.largeur * 15.0, Sh = e.hauteur * 15.0;
    const PlaceImage p = PlaceCouverture(Iw, Ih, Sw, Sh);
    const std::string ecran = std::to_string(e.largeur) + " x " + std::to_string(e.hauteur);
    // Covers the screen, proportions kept.
    EXPECT_LE(p.x, 0) << ecran;
    EXPECT_LE(p.y, 0) << ecran;
    EXPECT_GE(p.x + p.largeur, Sw - 1e-6) << ecran;
    EXPECT_GE(p.y + p.hauteur, Sh - 1e-6) << ecran;
    EXPECT_NEAR(p.largeur / p.hauteur, Iw / Ih, 1e-9) << ecran;
    // The boat within it.
    const double ex = p.largeur / image.width(), ey = p.hauteur / image.height();
    EXPECT_GE(p.x + bateau.left() * ex, 0) << ecran;
    EXPECT_LE(p.x + bateau.right() * ex, Sw) << ecran;
    EXPECT_GE(p.y + bateau.top() * ey, 0) << ecran;
    EXPECT_LE(p.y + bateau.bottom() * ey, Sh) << ecran;
  }
}
