// The installed landmark file: its layout, abbreviations the name table knows, its cover of the
// planets' band, and that the generator gives it again byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "tests/commun/bloc.h"
#include "plateforme/enregistrements.h"
#include "astronomie/noms_etoiles.h"
#include "astronomie/position_etoile.h"
#include "annuelle/reperes_constellation.h"
#include "tests/commun/chemins_essai.h"

namespace {

const std::filesystem::path Sources = VELTARIS_SOURCES;

std::filesystem::path Installe() {
  return plateforme::JointCheminDonnees(Sources / "donnees", FichierReperesConstellation);
}

std::string Octets(const std::filesystem::path& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

// Equatorial place (degrees) of a point of ecliptic longitude l and latitude b (degrees), for
// the obliquity of 2000.
void Equatoriales(double l, double b, double& ad, double& dec) {
  const double r = 3.14159265358979 / 180, e = 23.4392911 * r;
  const double x = std::cos(b * r) * std::cos(l * r);
  const double y = std::cos(b * r) * std::sin(l * r) * std::cos(e) - std::sin(b * r) * std::sin(e);
  const double z = std::cos(b * r) * std::sin(l * r) * std::sin(e) + std::sin(b * r) * std::cos(e);
  ad = std::atan2(y, x) / r;
  if (ad < 0) ad += 360;
  dec = std::asin(z) / r;
}

// Every landmark's apparent place at an instant (UT, Delta T in minutes), as the table computes
// them, and the nearest among all of them.
struct PlacesDeTousLesReperes {
  std::vector<double> ad, dec;
  PlacesDeTousLesReperes(const Définitions& d, double jourJulien, double deltaT) {
    for (int32_t i = 1; i <= d.NombreReperes; ++i) {
      const PlaceMoyenneJ2000 moyenne =
          EtoileVersJ2000(d.AscensionDroiteRepere[i], d.DeclinaisonRepere[i], 0, 0);
      double a = 0, b = 0;
      PlaceApparenteEtoile(moyenne, jourJulien, deltaT, a, b);
      ad.push_back(a);
      dec.push_back(b);
    }
  }
  int32_t LePlusProche(double a, double b) const {
    return RepereLePlusProche(static_cast<int32_t>(ad.size()), a, b,
                              [this](int32_t i, double& adRepere, double& decRepere) {
                                adRepere = ad[static_cast<std::size_t>(i - 1)];
                                decRepere = dec[static_cast<std::size_t>(i - 1)];
                                return true;
                              });
  }
};

}  // namespace

using FichierReperes = BlocNeuf;

TEST_F(FichierReperes, EnregistrementsDe19OctetsEnOrdreDAscensionDroite) {
  const auto chemin = Installe();
  const auto taille = std::filesystem::file_size(chemin);
  EXPECT_EQ(taille % LongueurRepere, 0u) << "no part-record at the end";
  ASSERT_EQ(LitReperesConstellation(d, chemin), std::nullopt);
  EXPECT_EQ(static_cast<uintmax_t>(d.NombreReperes) * LongueurRepere, taille);
  // The index of the loops over the landmarks is a 16-bit integer.
  EXPECT_LE(d.NombreReperes, 32767);
  for (int i = 1; i <= d.NombreReperes; ++i) {
    const auto& a = d.AbreviationRepere[i];
    ASSERT_EQ(a.size(), 3u);
    for (char c : a) ASSERT_TRUE(std::isalpha(static_cast<unsigned char>(c))) << "record " << i;
    // Spelled as the name table spells it: the table turns it into a French name.
    d.ConstellationEtoile = a;
    AbreviationEnConstellation(d);
    ASSERT_NE(d.ConstellationEtoile, a) << "record " << i << ": unknown abbreviation " << a;
    ASSERT_GE(d.AscensionDroiteRepere[i], 0.0) << "record " << i;
    ASSERT_LT(d.AscensionDroiteRepere[i], 360.0) << "record " << i;
    // The band of ecliptic latitude within 11 degrees reaches 34.5 degrees of declination.
    ASSERT_LE(std::fabs(d.DeclinaisonRepere[i]), 35.0) << "record " << i;
    if (i > 1) {
      ASSERT_LE(d.AscensionDroiteRepere[i - 1], d.AscensionDroiteRepere[i]) << "record " << i;
    }
  }
}

TEST_F(FichierReperes, CouvreLaBandeDesPlanetes) {
  // Every point within 10 degrees of the ecliptic has a landmark within three quarters of a
  // degree (in the middle of a constellation the landmarks lie a degree apart), and the twelve
  // constellations of the zodiac, Ophiuchus and the Whale all have landmarks.
  ASSERT_EQ(LitReperesConstellation(d, Installe()), std::nullopt);
  const auto moyenne = [&](int32_t i, double& ad, double& dec) {
    ad = d.AscensionDroiteRepere[i];
    dec = d.DeclinaisonRepere[i];
    return true;
  };
  std::set<std::string> presentes;
  for (int i = 1; i <= d.NombreReperes; ++i) presentes.insert(d.AbreviationRepere[i]);
  for (const char* a : {"Ari", "Tau", "Gem", "Cnc", "Leo", "Vir", "Lib", "Sco", "Oph", "Sgr",
                        "Cap", "Aqr", "Psc", "Cet"})
    EXPECT_TRUE(presentes.count(a)) << a;
  double pire = 0;
  for (double l = 0.3; l < 360; l += 3.7) {
    for (double b = -10; b <= 10; b += 2.5) {
      double ad, dec;
      Equatoriales(l, b, ad, dec);
      const int32_t i = RepereLePlusProche(d.NombreReperes, ad, dec, moyenne);
      ASSERT_GT(i, 0);
      pire = std::max(pire, SeparationAngulaire(ad, dec, d.AscensionDroiteRepere[i],
                                                d.DeclinaisonRepere[i]));
    }
  }
  EXPECT_LT(pire, 0.75);
}

TEST_F(FichierReperes, LeGenerateurLeRefaitOctetPourOctet) {
  const auto sortie = std::filesystem::temp_directory_path() /
                      ("veltaris-reperes-" + std::to_string(::getpid()) + ".dat");
  const std::string commande = "/usr/bin/python3 '" +
                               (Sources / "outils" / "reperes_constellation.py").string() +
                               "' '" + sortie.string() + "' > /dev/null";
  ASSERT_EQ(std::system(commande.c_str()), 0) << commande;
  const std::string refait = Octets(sortie);
  std::filesystem::remove(sortie);
  EXPECT_TRUE(refait == Octets(Installe()))
      << "the committed file is not what the generator writes";
}

TEST_F(FichierReperes, LeRepereLePlusProcheNommeLaConstellationDesFrontieresIAU) {
  // The generator's check on 20,000 random points of the band: the nearest landmark names the
  // constellation that PyEphem's IAU boundaries give, but within 0.2 degree of a boundary,
  // where it may name the constellation across it (the script fails otherwise).
  const std::string commande = "/usr/bin/python3 '" +
                               (Sources / "outils" / "reperes_constellation.py").string() +
                               "' --verifie 20000 '" + Installe().string() + "'";
  EXPECT_EQ(std::system(commande.c_str()), 0) << commande;
}

// The table computes a landmark's apparent place only when it can be the nearest to a planet:
// the landmark it names must be the one a search among every landmark's apparent place names,
// and the places it computes those of the star procedure, to the bit. Real landmarks, three
// months a century apart, directions all over the sky: at random, on landmarks (a tie with
// itself), half-way between two landmarks, on a landmark given twice.
TEST_F(FichierReperes, LeRepereDUnePlaneteEstCeluiDeTousLesReperes) {
  ASSERT_EQ(LitReperesConstellation(d, Installe()), std::nullopt);
  // One landmark given twice: on a tie the earlier record is named.
  const int32_t double1 = 5000, double2 = 5001;
  d.AscensionDroiteRepere[double2] = d.AscensionDroiteRepere[double1];
  d.DeclinaisonRepere[double2] = d.DeclinaisonRepere[double1];
  const ReperesPrepares reperes(d);
  std::srand(44);
  const auto hasard = [](double bas, double haut) {
    return bas + (haut - bas) * std::rand() / static_cast<double>(RAND_MAX);
  };
  struct Moment { double jourJulien, deltaT; };
  auto etoile = std::make_unique<Définitions>();
  for (const Moment t : {Moment{2415034.25, -0.05}, Moment{2461206.75, 1.15},
                         Moment{2488427.25, 3.5}}) {
    const PlacesDeTousLesReperes tous(d, t.jourJulien, t.deltaT);
    const auto adDe = [&](int32_t i) { return tous.ad[static_cast<std::size_t>(i - 1)]; };
    const auto decDe = [&](int32_t i) { return tous.dec[static_cast<std::size_t>(i - 1)]; };
    // The places of every landmark, as the star procedure gives them.
    for (int32_t i = 1; i <= d.NombreReperes; i += 7) {
      etoile->JourJulien = t.jourJulien;
      etoile->DeltaT = t.deltaT;
      etoile->AscensionDroite = d.AscensionDroiteRepere[i];
      etoile->Declinaison = d.DeclinaisonRepere[i];
      CalculeEtoile(*etoile);
      ASSERT_EQ(adDe(i), etoile->AscensionDroite) << i;
      ASSERT_EQ(decDe(i), etoile->Declinaison) << i;
    }
    std::vector<std::pair<double, double>> directions;
    for (int k = 0; k < 60; ++k)  // over the whole sky
      directions.emplace_back(hasard(0, 360), std::asin(hasard(-1, 1)) * 180 / 3.14159265358979);
    for (int k = 0; k < 40; ++k) {  // the planets' band
      double ad, dec;
      Equatoriales(hasard(0, 360), hasard(-8, 8), ad, dec);
      directions.emplace_back(ad, dec);
    }
    for (int k = 0; k < 30; ++k) {
      const int32_t i = 1 + std::rand() % (d.NombreReperes - 1);
      directions.emplace_back(adDe(i), decDe(i));
      directions.emplace_back((adDe(i) + adDe(i + 1)) / 2, (decDe(i) + decDe(i + 1)) / 2);
    }
    directions.emplace_back(adDe(double2), decDe(double2));
    directions.emplace_back(0, 90);
    directions.emplace_back(359.9999999, -89.9);
    ReperesPrepares::Instant instant(reperes, t.jourJulien, t.deltaT);
    for (const auto& [ad, dec] : directions)
      ASSERT_EQ(instant.LePlusProche(ad, dec), tous.LePlusProche(ad, dec))
          << t.jourJulien << " " << ad << " " << dec;
    EXPECT_EQ(instant.LePlusProche(adDe(double2), decDe(double2)), double1);
    EXPECT_EQ(instant.LePlusProche(NAN, 10), 0);
  }
}
