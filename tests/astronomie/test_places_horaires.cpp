// Places interpolated between whole hours (the daily page) against the theories computed at the
// same instants: the error must stay far below what the page prints (0.1', 6"), and the hours
// themselves must be the theory's places, to the last bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "astronomie/theories.h"

namespace {

constexpr double kSecondesParRadian = 206264.806;

double Ecart(const Vecteur& a, const Vecteur& b) {
  return Norme({a[0] - b[0], a[1] - b[1], a[2] - b[2]});
}

constexpr CorpsTheorie kCorps[] = {CorpsTheorie::Terre, CorpsTheorie::Venus, CorpsTheorie::Mars,
                                   CorpsTheorie::Jupiter, CorpsTheorie::Saturne};
constexpr const char* kNoms[] = {"Terre", "Vénus", "Mars", "Jupiter", "Saturne", "Lune"};

// A day drawn in 1900-2100 with its hours as the page takes them (0 h UT plus Delta T, here
// 70 s, -48 h to 72 h) and 25 instants where the page's searches ask for places (-2 h to 28 h).
struct JourTire {
  std::vector<double> heures, instants;
};
JourTire TireJour(std::mt19937& alea) {
  std::uniform_real_distribution<double> jour(2415020.5, 2488069.5);
  std::uniform_real_distribution<double> instant(-2.0 / 24, 28.0 / 24);
  const double origine = std::floor(jour(alea)) + 0.5 + 70.0 / 86400;
  JourTire j;
  for (int h = -48; h <= 72; ++h) j.heures.push_back(origine + h / 24.0);
  for (int k = 0; k < 25; ++k) j.instants.push_back(origine + instant(alea));
  return j;
}

}  // namespace

TEST(PlacesHoraires, InterpoleesContreLaTheorie) {
  std::mt19937 alea(44);
  // Largest error of each body, seconds of arc as seen from the Earth.
  double pire[5] = {};
  for (int j = 0; j < 40; ++j) {
    const auto [heures, instants] = TireJour(alea);
    std::vector<std::vector<Vecteur>> interpolees(5);
    std::vector<Vecteur> heuresInterpolees;
    {
      const PlacesHoraires portee(heures);
      for (double t : instants)
        for (int c = 0; c < 5; ++c) interpolees[c].push_back(PositionHeliocentrique(kCorps[c], t));
      for (double t : heures) {
        heuresInterpolees.push_back(PositionHeliocentrique(CorpsTheorie::Mars, t));
        heuresInterpolees.push_back(PositionLune(t - TempsLumiereLune));
      }
    }
    // The hours in use: the theory itself (every twelfth for Mars, every kPasLune-th for the
    // Moon); the Moon's other hours interpolated.
    for (size_t h = 0; h < heures.size(); ++h) {
      if (h % 12 == 0) {
        EXPECT_EQ(heuresInterpolees[2 * h], PositionHeliocentrique(CorpsTheorie::Mars, heures[h]));
      }
      const Vecteur lune = PositionLune(heures[h] - TempsLumiereLune);
      if (h % PlacesHoraires::kPasLune == 0) {
        EXPECT_EQ(heuresInterpolees[2 * h + 1], lune);
      } else if (h > 24 && h < 96) {
        EXPECT_NE(heuresInterpolees[2 * h + 1], lune);
      }
    }
    for (size_t k = 0; k < instants.size(); ++k) {
      const double t = instants[k];
      const Vecteur terre = PositionHeliocentrique(CorpsTheorie::Terre, t);
      for (int c = 0; c < 5; ++c) {
        const Vecteur p = PositionHeliocentrique(kCorps[c], t);
        // From the Earth: a planet's error over its distance; the Sun's, the Earth's.
        const Vecteur geo = c == 0 ? p : Vecteur{p[0] - terre[0], p[1] - terre[1], p[2] - terre[2]};
        pire[c] = std::max(pire[c], Ecart(interpolees[c][k], p) / Norme(geo) * kSecondesParRadian);
      }
    }
  }
  // The Moon: LuneContreLaTheorie.
  for (int c = 0; c < 5; ++c) {
    std::printf("%-8s %.2e\"\n", kNoms[c], pire[c]);
    // Measured: the Earth (the Sun) and Mars 1.4e-5", Venus 6e-6", Jupiter and Saturn 1e-7".
    EXPECT_LT(pire[c], 1e-4) << kNoms[c];
  }
}

// The Moon from every kPasLune-th hour, kPointsLune (n) of them around an instant, against the
// theory at the same instants. Lagrange's remainder bounds the error: |f^(n)| h^n / n! times the
// largest |(u + n/2 - 1) ... (u - n/2)| over the middle interval (u from 0 to 1, in steps h),
// where h^n f^(n) is the n-th difference of the theory's places at n + 1 hours in use around the
// instant. Doubled: the derivative changes across the points, and the theory's own rounding
// scatters its places by some 4e-7" (measured: eight points on hourly places, whose remainder
// is 1e-12", err by 3.5e-7").
TEST(PlacesHoraires, LuneContreLaTheorie) {
  constexpr int n = static_cast<int>(PlacesHoraires::kPointsLune);
  constexpr int pas = static_cast<int>(PlacesHoraires::kPasLune);
  double facteur = 0;
  for (int i = 0; i <= 1000; ++i) {
    double produit = 1;
    for (int j = 1 - n / 2; j <= n / 2; ++j) produit *= i / 1000.0 - j;
    facteur = std::max(facteur, std::fabs(produit));
  }
  for (int k = 2; k <= n; ++k) facteur /= k;
  std::mt19937 alea(54);
  double pire = 0, reste = 0;  // seconds of arc seen from the Earth
  for (int j = 0; j < 60; ++j) {
    const auto [heures, instants] = TireJour(alea);
    std::vector<Vecteur> interpolees;
    {
      const PlacesHoraires portee(heures);
      for (double t : instants) interpolees.push_back(PositionLune(t));
    }
    for (size_t k = 0; k < instants.size(); ++k) {
      const double t = instants[k];
      const Vecteur lune = PositionLune(t);
      pire = std::max(pire, Ecart(interpolees[k], lune) / Norme(lune) * kSecondesParRadian);
      // The hours in use from the one n/2 before the instant's interval.
      auto heureEnUsage = [&](int m) {
        return heures[static_cast<size_t>(m * pas)] - TempsLumiereLune;
      };
      int premiere = 0;
      while (heureEnUsage(premiere + n / 2) <= t) ++premiere;
      ASSERT_LT(static_cast<size_t>((premiere + n) * pas), heures.size());
      Vecteur difference{0, 0, 0};
      double binome = 1;
      for (int i = 0; i <= n; ++i) {
        const Vecteur p = PositionLune(heureEnUsage(premiere + i));
        const double w = (n - i) % 2 ? -binome : binome;
        for (int c = 0; c < 3; ++c) difference[c] += w * p[c];
        binome = binome * (n - i) / (i + 1);
      }
      reste = std::max(reste, facteur * Norme(difference) / Norme(lune) * kSecondesParRadian);
    }
  }
  std::printf("Lune %.2e\", reste de Lagrange %.2e\" (%d points, toutes les %d h)\n", pire, reste,
              n, pas);
  EXPECT_GT(pire, 0.0) << "interpolated, not the theory";
  EXPECT_LT(pire, 2 * reste);
  // A printed tenth is 6": a cell moves only where its value lay within the error of a rounding
  // boundary, at 1e-4" one Moon cell in 30 000.
  EXPECT_LT(2 * reste, 1e-4);
}

TEST(PlacesHoraires, HorsDePorteeLaTheorie) {
  const double origine = 2461000.5;
  const double t = origine + 0.3;
  const Vecteur direct = PositionLune(t);
  const Vecteur avant = PositionLune(origine - 3.0);
  {
    std::vector<double> heures;
    for (int h = -48; h <= 72; ++h) heures.push_back(origine + h / 24.0);
    const PlacesHoraires portee(heures);
    // Before the first hours and after the last: the theory.
    EXPECT_EQ(PositionLune(origine - 3.0), avant);
    const Vecteur interpolee = PositionLune(t);
    EXPECT_NE(interpolee, direct) << "between the hours: interpolated";
    EXPECT_LT(Ecart(interpolee, direct), 1e-3);  // kilometres
  }
  EXPECT_EQ(PositionLune(t), direct) << "once the hours are gone: the theory again";
}

// Spaced places (the year of meridian passages): interpolated from places days apart, against
// the theories at the same instants, seen from the Earth. A second of passage time is 15" of
// hour angle: the error must stay thousands of times below it. At the fixed instants themselves
// (multiples of the steps) the places are the theory's, to the last bit.
TEST(PlacesEspacees, InterpoleesContreLaTheorie) {
  std::mt19937 alea(4444);
  std::uniform_real_distribution<double> jour(2415020.5, 2488069.5);  // 1900-2100
  std::uniform_real_distribution<double> decalage(0.0, 40.0);
  double pire[6] = {};
  for (int j = 0; j < 30; ++j) {
    // Instants spread over some forty days, as a year's searches ask for them.
    const double origine = jour(alea);
    std::vector<double> instants;
    for (int k = 0; k < 12; ++k) instants.push_back(origine + decalage(alea));
    // A multiple of every step (16 days): the theory's places there.
    instants.push_back(16.0 * std::floor(origine / 16.0));
    std::vector<std::vector<Vecteur>> interpolees(6);
    {
      const PlacesEspacees portee;
      for (double t : instants) {
        for (int c = 0; c < 5; ++c) interpolees[c].push_back(PositionHeliocentrique(kCorps[c], t));
        interpolees[5].push_back(PositionLune(t));
      }
    }
    for (size_t k = 0; k < instants.size(); ++k) {
      const double t = instants[k];
      const Vecteur terre = PositionHeliocentrique(CorpsTheorie::Terre, t);
      const bool fixe = k + 1 == instants.size();
      for (int c = 0; c < 6; ++c) {
        const Vecteur p = c == 5 ? PositionLune(t) : PositionHeliocentrique(kCorps[c], t);
        if (fixe) {
          EXPECT_EQ(interpolees[c][k], p) << kNoms[c] << " at a fixed instant";
          continue;
        }
        const Vecteur geo =
            c == 0 || c == 5 ? p : Vecteur{p[0] - terre[0], p[1] - terre[1], p[2] - terre[2]};
        pire[c] = std::max(pire[c], Ecart(interpolees[c][k], p) / Norme(geo) * kSecondesParRadian);
      }
    }
  }
  for (int c = 0; c < 6; ++c) {
    std::printf("%-8s %.2e\"\n", kNoms[c], pire[c]);
    // Measured: the Earth (the Sun), Mars, Jupiter, Saturn 1e-3" to 1.5e-3", the Moon 4e-4",
    // Venus 8e-5".
    EXPECT_LT(pire[c], 5e-3) << kNoms[c];
    EXPECT_GT(pire[c], 0.0) << kNoms[c] << ": interpolated, not the theory";
  }
  // Once the object is gone: the theory again.
  const double t = 2461000.3;
  const Vecteur lune = PositionLune(t);
  {
    const PlacesEspacees portee;
    EXPECT_NE(PositionLune(t), lune);
  }
  EXPECT_EQ(PositionLune(t), lune);
}
