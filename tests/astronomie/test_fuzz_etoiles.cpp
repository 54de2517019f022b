// Random star files read as the program reads them: records of random bytes, of hostile doubles
// and singles (NaN, infinities, the poles, huge values), files cut in a record. A record that
// LitEtoile takes is a star the documents can use (never at a pole), and its apparent place for
// any date of 1900 to 2100 is a finite place; a refused one leaves the star variables empty.
// Nothing may be undefined (UBSan stops the suite). A longer run: VELTARIS_FUZZ_ITERATIONS.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "astronomie/position_etoile.h"
#include "astronomie/soleil.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/fuzz.h"
#include "tests/commun/instant.h"

TEST(FuzzEtoiles, FichiersEtoilesEndommages) {
  DossierProgrammeEssai programme;
  const std::filesystem::path chemin = plateforme::CheminInstalle(CheminFichierEtoiles);
  std::filesystem::create_directories(chemin.parent_path());
  OctetsFuzz f(4705);
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  const double debut = JourJulienDeLaDate(d, 1900, 1, 1);
  const double fin = JourJulienDeLaDate(d, 2100, 12, 31);
  const int iterations = IterationsFuzz(300);
  int lues = 0, refusees = 0;
  for (int i = 0; i < iterations; ++i) {
    std::string contenu;
    const int n = f.Entier(0, 4);
    for (int k = 0; k < n; ++k) {
      if (f.Entier(0, 3) == 0) {
        contenu += f.Octets(TailleEnregistrementEtoile);
        continue;
      }
      EnregistrementEtoile e;
      e.Code = "Alp1";
      e.Constellation = "Orion";
      e.Nom = "Rigel";
      const bool hostile = f.Entier(0, 1) == 1;
      e.AscensionDroite = hostile ? f.DoubleHostile() : f.Reel(0, 360);
      const double poles[] = {90.0, -90.0, 89.9999999, -89.9999999, 90.0000001};
      e.Declinaison = hostile ? (f.Entier(0, 2) == 0 ? poles[f.Entier(0, 4)] : f.DoubleHostile())
                              : f.Reel(-89.99, 89.99);
      e.Magnitude = static_cast<float>(hostile ? f.DoubleHostile() : f.Reel(-2, 10));
      e.MouvementPropreAD = static_cast<float>(hostile ? f.DoubleHostile() : f.Reel(-10, 10));
      e.MouvementPropreDec = static_cast<float>(hostile ? f.DoubleHostile() : f.Reel(-10, 10));
      const auto octets = CodeEnregistrementEtoile(e);
      contenu.append(octets.begin(), octets.end());
    }
    if (f.Entier(0, 4) == 0) contenu += f.Octets(static_cast<std::size_t>(f.Entier(1, 83)));
    EcritContenu(chemin, contenu);

    d.NumeroEtoile = static_cast<int16_t>(f.Entier(-1, n + 1));
    if (!LitEtoile(d)) {
      ++refusees;
      ASSERT_EQ(d.Declinaison, 0.0);
      ASSERT_EQ(d.NomEtoile, std::string(25, ' '));
      continue;
    }
    ++lues;
    ASSERT_TRUE(d.Declinaison > -90 && d.Declinaison < 90) << d.Declinaison;
    ASSERT_TRUE(d.AscensionDroite >= 0 && d.AscensionDroite <= 360) << d.AscensionDroite;
    d.JourJulien = f.Reel(debut, fin);
    d.LatitudeObservateur = static_cast<float>(f.Reel(-1.24, 1.24));
    d.LongitudeObservateur = static_cast<float>(f.Reel(-3.16, 3.16));
    d.HauteurObservateur = 0;
    CalculeDeltaT(d);
    CalculeSiecleJulien(d);
    CalculeSoleil(d);
    CalculeEtoile(d);
    for (const double v : {d.AscensionDroite, d.Declinaison, d.AngleHoraireLocal,
                           d.HauteurGeocentrique, d.Azimut})
      ASSERT_TRUE(std::isfinite(v)) << "record " << d.NumeroEtoile << " of case " << i;
  }
  EXPECT_GT(lues, 0);
  EXPECT_GT(refusees, 0);
}
