// Random landmark files through the reader and the nearest-landmark search: a damaged file is
// never taken in part, and what is taken names one of the 88 constellations.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "annuelle/reperes_constellation.h"
#include "astronomie/noms_etoiles.h"
#include "tests/annuelle/enregistrement_repere.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/fuzz.h"

TEST(FuzzReperes, LecteurEtRepereLePlusProche) {
  DossierTemporaire dossier;
  const auto fichier = dossier / "Repères Constellation.dat";
  OctetsFuzz f(88);
  auto d = std::make_unique<Définitions>();
  const int iterations = IterationsFuzz(1000);
  int lus = 0, refuses = 0;
  for (int i = 0; i < iterations; ++i) {
    std::string contenu;
    const int n = f.Entier(0, 8);
    for (int k = 0; k < n; ++k) {
      // Draws from 0 to 3, so the default branch takes two of the four values and about half the
      // records are well-formed; case 0 is raw random bytes, and case 1 pairs a real abbreviation
      // with hostile coordinates.
      switch (f.Entier(0, 3)) {
        case 0: contenu += f.Octets(LongueurRepere); break;
        case 1:
          contenu += EnregistrementRepere(
              AbreviationsConstellations[f.Entier(0, 87)].abreviation, f.DoubleHostile(),
              f.DoubleHostile());
          break;
        default:
          contenu += EnregistrementRepere(AbreviationsConstellations[f.Entier(0, 87)].abreviation,
                                          f.Reel(0, 360), f.Reel(-90, 90));
      }
    }
    // About one file in six also gets a tail of 1 to 18 random bytes.
    if (f.Entier(0, 5) == 0) contenu += f.Octets(static_cast<std::size_t>(f.Entier(1, 18)));
    EcritContenu(fichier, contenu);

    // A non-empty message means the whole file was refused. The same block is reused across
    // iterations, so a refusal must leave it with zero landmarks.
    const auto message = LitReperesConstellation(*d, fichier);
    if (message) {
      ++refuses;
      ASSERT_EQ(d->NombreReperes, 0) << "a damaged file is not taken in part";
      ASSERT_NE(message->find("Repères Constellation.dat"), std::string::npos) << *message;
    } else {
      ++lus;
      // An accepted file yields one landmark per whole record.
      ASSERT_EQ(d->NombreReperes, static_cast<int32_t>(contenu.size() / LongueurRepere));
    }
    // Landmarks are numbered from 1 to NombreReperes.
    for (int32_t k = 1; k <= d->NombreReperes; ++k) {
      ASSERT_TRUE(RepereValide(d->AbreviationRepere[k], d->AscensionDroiteRepere[k],
                               d->DeclinaisonRepere[k]));
    }
    const ReperesPrepares reperes(*d);
    ReperesPrepares::Instant instant(reperes, 2461206.75, 1.15);
    // Result 0 means no landmark was chosen, which an empty set must give.
    const int32_t choisi = instant.LePlusProche(f.DoubleHostile(), f.DoubleHostile());
    ASSERT_TRUE(choisi >= 0 && choisi <= d->NombreReperes);
    if (choisi > 0) {
      d->ConstellationEtoile = d->AbreviationRepere[choisi];
      AbreviationEnConstellation(*d);
      // The abbreviation must be replaced by a name.
      ASSERT_NE(d->ConstellationEtoile, d->AbreviationRepere[choisi]) << "a French name";
    }
  }
  // Both outcomes must occur, or the generator is not reaching one branch of the reader.
  EXPECT_GT(lus, 0);
  EXPECT_GT(refuses, 0);
}
