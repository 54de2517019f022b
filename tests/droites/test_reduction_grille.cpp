// The reduction by the tables against exact spherical trigonometry, over the sights a navigator
// works: latitudes 70° S to 70° N by whole degrees, declinations of the Sun (28° S to 28° N),
// local hour angles every 2°. The tables' rounding (four decimals, hundredths, Z to the half
// degree, he to the minute) keeps he within 2' (2.1' above 79°) and Ze within 1.5° of the exact
// values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "droites/reduction.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double x) { return x * kPi / 180.0; }
double Deg(double x) { return x * 180.0 / kPi; }

struct Exact {
  double hauteur, azimut;
};

// Altitude and azimuth (from the north through the east) of a body of declination D at local
// hour angle ah for an observer at latitude L, in degrees.
Exact Trigonometrie(double L, double D, double ah) {
  const double sinh =
      std::sin(Rad(L)) * std::sin(Rad(D)) + std::cos(Rad(L)) * std::cos(Rad(D)) * std::cos(Rad(ah));
  const double az = std::atan2(-std::sin(Rad(ah)) * std::cos(Rad(D)),
                               std::cos(Rad(L)) * std::sin(Rad(D)) -
                                   std::sin(Rad(L)) * std::cos(Rad(D)) * std::cos(Rad(ah)));
  return {Deg(std::asin(std::clamp(sinh, -1.0, 1.0))), std::fmod(Deg(az) + 360.0, 360.0)};
}

double EcartAzimut(double a, double b) {
  const double e = std::fabs(a - b);
  return std::min(e, 360.0 - e);
}

}  // namespace

TEST(ReductionGrille, ContreLaTrigonometrieSpherique) {
  double pireHauteur = 0, pireAzimut = 0;
  int nombreHauteur = 0, nombreAzimut = 0, nombreEquateur = 0;
  for (int L = -70; L <= 70; ++L) {
    for (int D = -28; D <= 28; ++D) {
      for (int ah = 2; ah < 360; ah += 2) {
        const ReductionTables r = ReduitParLesTables(static_cast<float>(L), D, ah);
        ASSERT_FALSE(r.culmination) << L << " " << D << " " << ah;
        ASSERT_FALSE(std::isnan(r.hauteurCalculee) || std::isnan(r.mPlusN))
            << L << " " << D << " " << ah;
        ASSERT_GE(r.azimutVrai, 0);
        ASSERT_LE(r.azimutVrai, 3600);
        ASSERT_GE(r.hauteurCalculee, -90.0f);
        ASSERT_LE(r.hauteurCalculee, 90.0f);

        const Exact e = Trigonometrie(L, D, ah);
        if (std::fabs(e.hauteur) > 0.1) {
          ASSERT_EQ(r.sousHorizon, e.hauteur < 0) << L << " " << D << " " << ah;
        }
        if (e.hauteur >= 7 && e.hauteur <= 80) {
          // Near the zenith a rounding of S2 moves he the most: the worst sights, L 0° with
          // D 7° or L 7° with D 0° at AHag 8° (he 79.4°), are 2.09' off.
          const double ecart = 60.0 * std::fabs(r.hauteurCalculee - e.hauteur);
          EXPECT_LE(ecart, e.hauteur < 79 ? 2.0 : 2.1)
              << "he at L " << L << ", D " << D << ", AHag " << ah;
          pireHauteur = std::max(pireHauteur, ecart);
          ++nombreHauteur;
        }
        if (e.hauteur >= 7 && e.hauteur <= 60) {
          const double ecart = EcartAzimut(r.azimutVrai / 10.0, e.azimut);
          EXPECT_LE(ecart, 1.5) << "Ze at L " << L << ", D " << D << ", AHag " << ah;
          pireAzimut = std::max(pireAzimut, ecart);
          ++nombreAzimut;
          if (L == 0) ++nombreEquateur;
        }
      }
    }
  }
  std::printf("he: %d sights, worst %.2f'; Ze: %d sights (%d on the equator), worst %.2f°\n",
              nombreHauteur, pireHauteur, nombreAzimut, nombreEquateur, pireAzimut);
  EXPECT_GT(nombreEquateur, 1000);
}
