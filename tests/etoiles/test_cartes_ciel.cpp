// The sky charts' projections and the layout of their pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "etoiles/cartes_ciel.h"

namespace {

constexpr double Pi = std::numbers::pi;

TEST(CartesCiel, AscensionVerse) {
  EXPECT_DOUBLE_EQ(AscensionVerse(0), 0);
  EXPECT_DOUBLE_EQ(AscensionVerse(101.287), 360 - 101.287);  // Sirius: AV 258° 43'
  EXPECT_DOUBLE_EQ(AscensionVerse(360), 0);
  EXPECT_DOUBLE_EQ(AscensionVerse(-10), 10);
}

// Polar charts, seen from the ground: AV 0° at the top; about the north pole AV grows
// counter-clockwise (90° on the left), about the south pole clockwise (90° on the right).
TEST(CartesCiel, ProjectionPolaire) {
  struct Cas {
    bool nord;
    double av, dec, x, y;
    const char* quoi;
  };
  const Cas cas[] = {
      {true, 123, 90, 0, 0, "north pole at the centre"},
      {false, 123, -90, 0, 0, "south pole at the centre"},
      {true, 0, 0, 0, -1, "AV 0 on the equator, at the top"},
      {true, 90, 0, -1, 0, "north: AV 90 on the left"},
      {true, 270, 0, 1, 0, "north: AV 270 on the right"},
      {false, 90, 0, 1, 0, "south: AV 90 on the right"},
      {true, 180, 45, 0, 0.5, "north: halfway to the pole, AV 180 below"},
      {false, 180, -45, 0, 0.5, "south: halfway, AV 180 below"},
      {true, 30, 60, -std::sin(Pi / 6) / 3, -std::cos(Pi / 6) / 3, "distance in proportion to the polar distance"},
  };
  for (const Cas& c : cas) {
    const PointCarte p = ProjectionPolaire(c.nord, c.av, c.dec);
    EXPECT_NEAR(p.x, c.x, 1e-12) << c.quoi;
    EXPECT_NEAR(p.y, c.y, 1e-12) << c.quoi;
  }
}

// Mercator: the same scale both ways, so that a small figure keeps its shape.
TEST(CartesCiel, ProjectionMercator) {
  EXPECT_NEAR(ProjectionMercator(0, 0, 0).y, 0, 1e-15);
  EXPECT_NEAR(ProjectionMercator(0, 0, 60).y, -std::log(std::tan(75 * Pi / 180)), 1e-12);
  EXPECT_NEAR(ProjectionMercator(0, 0, -60).y, std::log(std::tan(75 * Pi / 180)), 1e-12);
  EXPECT_NEAR(ProjectionMercator(0, 90, 0).x, Pi / 2, 1e-12);
  EXPECT_NEAR(ProjectionMercator(180, 0, 0).x, Pi, 1e-12);        // AV 360 closes the second band
  EXPECT_NEAR(ProjectionMercator(180, 190, 0).x, Pi / 18, 1e-12);
  // Conformal: at 40° a degree of declination is as long as a degree of AV there.
  const double dy = ProjectionMercator(0, 0, 40.0005).y - ProjectionMercator(0, 0, 39.9995).y;
  const double dx = ProjectionMercator(0, 10.0005, 40).x - ProjectionMercator(0, 9.9995, 40).x;
  EXPECT_NEAR(-dy, dx / std::cos(40 * Pi / 180), 1e-9);
}

TEST(CartesCiel, SurLaCarte) {
  struct Cas {
    CarteCiel carte;
    double av, dec;
    bool sur;
  };
  const Cas cas[] = {
      {CarteCiel::PolaireNord, 10, 0, true},     {CarteCiel::PolaireNord, 10, -0.1, false},
      {CarteCiel::PolaireSud, 10, 0, true},      {CarteCiel::PolaireSud, 10, 0.1, false},
      {CarteCiel::Mercator0, 0, 0, true},        {CarteCiel::Mercator0, 180, 0, true},
      {CarteCiel::Mercator0, 180.1, 0, false},   {CarteCiel::Mercator0, 359.9, 0, false},
      {CarteCiel::Mercator180, 0, 0, true},      {CarteCiel::Mercator180, 180, 0, true},
      {CarteCiel::Mercator180, 179.9, 0, false}, {CarteCiel::Mercator0, 90, 60, true},
      {CarteCiel::Mercator0, 90, 60.1, false},   {CarteCiel::Mercator180, 200, -60.1, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(SurLaCarte(c.carte, c.av, c.dec), c.sur)
        << static_cast<int>(c.carte) << " AV " << c.av << " dec " << c.dec;
}

// Screen pictures at least the pixel size of their rectangle of the picture box (15 twips a
// pixel); paper pictures portrait at the sheet's aspect, about 300 dots an inch.
TEST(CartesCiel, TaillesDesImages) {
  for (CarteCiel carte : {CarteCiel::PolaireNord, CarteCiel::PolaireSud, CarteCiel::Mercator0,
                          CarteCiel::Mercator180}) {
    const GeometrieCarte e = Geometrie(carte, SupportCarte::Ecran);
    const double largeurBoite = EstPolaire(carte) ? 7835 : 11850;
    EXPECT_GE(e.largeur, std::floor(largeurBoite / 15));
    EXPECT_GE(e.hauteur, std::floor(7835.0 / 15));
    EXPECT_NEAR(double(e.largeur) / e.hauteur, largeurBoite / 7835, 0.005);
    EXPECT_FALSE(e.tournee);
    const GeometrieCarte p = Geometrie(carte, SupportCarte::Papier);
    EXPECT_NEAR(double(p.largeur) / p.hauteur, 11907.0 / 17010.0, 0.001);
    EXPECT_NEAR(p.largeur / (11907.0 / 1440), 300, 3);
    // The band is laid along the long side.
    EXPECT_EQ(p.tournee, !EstPolaire(carte));
  }
  EXPECT_EQ(FichierCarte(CarteCiel::Mercator0, SupportCarte::Ecran), "Mercator 0° à 180°.bmp");
  EXPECT_EQ(FichierCarte(CarteCiel::Mercator180, SupportCarte::Papier), "Mercator 180.bmp");
}

// The whole chart lies within its picture, and the turned band runs up the sheet.
TEST(CartesCiel, LaCarteTientDansSonImage) {
  for (SupportCarte support : {SupportCarte::Ecran, SupportCarte::Papier}) {
    for (CarteCiel carte : {CarteCiel::PolaireNord, CarteCiel::PolaireSud, CarteCiel::Mercator0,
                            CarteCiel::Mercator180}) {
      const GeometrieCarte g = Geometrie(carte, support);
      const double debut = carte == CarteCiel::Mercator180 ? 180 : 0;
      const double dec = EstPolaire(carte) ? 0 : 60;
      for (double av = 0; av <= 180; av += 7.5) {
        for (double d : {-dec, dec}) {
          if (!SurLaCarte(carte, debut + av, d)) continue;
          const PointCarte p = PointImage(g, debut + av, d);
          EXPECT_GT(p.x, 10);
          EXPECT_LT(p.x, g.largeur - 10);
          EXPECT_GT(p.y, 10);
          EXPECT_LT(p.y, g.hauteur - 10);
        }
      }
    }
  }
  const GeometrieCarte g = Geometrie(CarteCiel::Mercator0, SupportCarte::Papier);
  const PointCarte debut = PointImage(g, 0, 0), fin = PointImage(g, 180, 0);
  const PointCarte nord = PointImage(g, 90, 60), sud = PointImage(g, 90, -60);
  EXPECT_NEAR(debut.x, fin.x, 1e-9);
  EXPECT_GT(debut.y, fin.y);  // AV 0 at the foot of the sheet
  EXPECT_LT(nord.x, sud.x);   // north on the left edge
}

}  // namespace
