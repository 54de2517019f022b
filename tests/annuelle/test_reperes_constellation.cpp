// The landmark file and the nearest landmark.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/annuelle/enregistrement_repere.h"
#include "annuelle/reperes_constellation.h"

namespace {

// The nearest landmark among landmarks given by their apparent places (degrees), in order.
int32_t LePlusProche(const std::vector<std::pair<double, double>>& places, double ad, double dec) {
  return RepereLePlusProche(static_cast<int32_t>(places.size()), ad, dec,
                            [&](int32_t i, double& adRepere, double& decRepere) {
                              adRepere = places[static_cast<std::size_t>(i - 1)].first;
                              decRepere = places[static_cast<std::size_t>(i - 1)].second;
                              return true;
                            });
}

// With the landmarks the block holds, at an instant of 2026.
int32_t LePlusProcheDuBloc(const Définitions& d, double ad, double dec) {
  const ReperesPrepares reperes(d);
  return ReperesPrepares::Instant(reperes, 2461206.75, 1.15).LePlusProche(ad, dec);
}

}  // namespace

using ReperesConstellation = BlocNeuf;

TEST_F(ReperesConstellation, LitLesEnregistrementsEntiersDansLOrdreDuFichier) {
  DossierTemporaire dossier;
  // Two records, then five bytes of a record cut short: only whole records count.
  EcritContenu(dossier / "deux.dat", EnregistrementRepere("Psc", 359.75, -0.125) +
                                         EnregistrementRepere("CMa", 101.5, -16.71875) +
                                         std::string("Tau\x01\x02", 5));
  ASSERT_EQ(LitReperesConstellation(d, dossier / "deux.dat"), std::nullopt);
  EXPECT_EQ(d.NombreReperes, 2);
  EXPECT_EQ(d.AbreviationRepere[1], "Psc");
  EXPECT_EQ(d.AscensionDroiteRepere[1], 359.75);
  EXPECT_EQ(d.DeclinaisonRepere[1], -0.125);
  EXPECT_EQ(d.AbreviationRepere[2], "CMa");
  EXPECT_EQ(d.AscensionDroiteRepere[2], 101.5);
  EXPECT_EQ(d.DeclinaisonRepere[2], -16.71875);
}

TEST_F(ReperesConstellation, FichierAbsentOuSansEnregistrementEntierEstSignale) {
  DossierTemporaire dossier;
  // A file read before fills the arrays: a failed read must not leave them behind.
  EcritContenu(dossier / "un.dat", EnregistrementRepere("Leo", 150, 12));
  ASSERT_EQ(LitReperesConstellation(d, dossier / "un.dat"), std::nullopt);

  const auto absent = LitReperesConstellation(d, dossier / "absent.dat");
  ASSERT_TRUE(absent.has_value());
  EXPECT_NE(absent->find("introuvable"), std::string::npos) << *absent;
  EXPECT_EQ(d.NombreReperes, 0);
  EXPECT_FALSE(std::filesystem::exists(dossier / "absent.dat")) << "a read must not create it";
  EXPECT_EQ(LePlusProcheDuBloc(d, 150, 12), 0);

  for (const std::string& contenu : {std::string(), EnregistrementRepere("Leo", 150, 12).substr(0, 18)}) {
    EcritContenu(dossier / "court.dat", contenu);
    const auto message = LitReperesConstellation(d, dossier / "court.dat");
    ASSERT_TRUE(message.has_value()) << contenu.size() << " bytes";
    EXPECT_NE(message->find("aucun repère"), std::string::npos) << *message;
    EXPECT_EQ(d.NombreReperes, 0);
    // With no landmark, nothing is ever the nearest.
    EXPECT_EQ(LePlusProcheDuBloc(d, 150, 12), 0);
  }
}

TEST_F(ReperesConstellation, SeparationSurLaSphereCommeERFA) {
  struct Cas {
    double ad1, dec1, ad2, dec2;
    const char* quoi;
  } cas[] = {
      {359.5, 0, 0.5, 0, "across 0 h of right ascension on the equator"},
      {0.5, 20, 359.5, 20, "across 0 h at 20 degrees north"},
      {10, -23.4, 10.0001, -23.4, "a tenth of a thousandth of a degree"},
      {100, 5, 280, -5, "opposite directions"},
      {45, 89.9, 225, 89.9, "across the pole"},
      {200.123, -17.5, 197.9, -15.25, "a few degrees"},
  };
  const double r = 3.14159265358979 / 180;
  for (const auto& c : cas) {
    const double erfa = eraSeps(c.ad1 * r, c.dec1 * r, c.ad2 * r, c.dec2 * r) / r;
    EXPECT_NEAR(SeparationAngulaire(c.ad1, c.dec1, c.ad2, c.dec2), erfa, 1e-9) << c.quoi;
  }
}

TEST_F(ReperesConstellation, LePlusProcheSeMesureAtraversZeroHeure) {
  // A planet at 359.5 degrees: the landmark at 0.5 is 1 degree away, the one at 358 is 1.5
  // away. A plain difference of right ascensions would call the first 359 degrees away.
  EXPECT_EQ(LePlusProche({{358.0, 0}, {0.5, 0}}, 359.5, 0), 2);
  // And the other way round.
  EXPECT_EQ(LePlusProche({{1.8, 10}, {359.0, 10}}, 0.2, 10), 2);
}

TEST_F(ReperesConstellation, EgaliteLePremierDuFichierEtAuDelaDe90AucunRepere) {
  // Two landmarks 2 degrees either side of the planet: the earlier record wins.
  EXPECT_EQ(LePlusProche({{152, 10}, {148, 10}, {150, 25}}, 150, 10), 1);
  EXPECT_EQ(LePlusProche({{148, 10}, {152, 10}}, 150, 10), 1);
  // A landmark 90 degrees away or more is never chosen.
  EXPECT_EQ(LePlusProche({{80, 0}, {270, 0}}, 175, 0), 0);
  EXPECT_EQ(LePlusProche({{80, 0}, {270, 0}}, 169, 0), 1);
}
