// Random exercise records and sights: "Pratique.dat" of random bytes, of hostile singles and
// integers, of any length, read as the windows read it; then, with what was read and a date the
// calendar dialog gives (1900 to 2100, any time), the value displays, the random altitude of
// each body and the Sun's meridian passage. Nothing may be undefined (UBSan stops the suite),
// what is read lies within the dialogs' ranges, and every result is a number or the refusal.
// A longer run: VELTARIS_FUZZ_ITERATIONS.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "astronomie/calendrier.h"
#include "plateforme/enregistrements.h"
#include "saisie/affichage_donnees_exercice.h"
#include "saisie/enregistrement_exercice.h"
#include "saisie/hauteur_aleatoire.h"
#include "saisie/passage_meridien.h"
#include "tests/commun/fuzz.h"
#include "tests/commun/instant.h"
#include "tests/saisie/exercice_essai.h"

namespace {

class FuzzSaisie : public ExerciceEssai {
 protected:
  // A record of hostile fields, or random bytes of any length (a short file, a long one).
  std::string Enregistrement(OctetsFuzz& f) {
    if (f.Entier(0, 2) == 0) {
      const int longueur = f.Entier(0, 4) == 0 ? f.Entier(39, 5000) : f.Entier(0, 38);
      return f.Octets(static_cast<std::size_t>(longueur));
    }
    plateforme::EcrivainChamps e;
    for (int k = 0; k < 6; ++k) e.Simple(static_cast<float>(f.DoubleHostile()));
    for (int k = 0; k < 3; ++k) e.Entier16(static_cast<int16_t>(f.Entier(-32768, 32767)));
    e.Simple(static_cast<float>(f.DoubleHostile()));
    for (int k = 0; k < 2; ++k) e.Entier16(static_cast<int16_t>(f.Entier(-32768, 32767)));
    return std::string(e.Resultat().begin(), e.Resultat().end());
  }
};

}  // namespace

TEST_F(FuzzSaisie, EnregistrementsEtViseesDesBornesDuProgramme) {
  InstalleEtoiles();
  std::filesystem::create_directories(Fichier().parent_path());
  OctetsFuzz f(4704);
  const double debut = JourJulienDeLaDate(d, 1900, 1, 1);
  const double fin = JourJulienDeLaDate(d, 2100, 12, 31, 23, 59, 59);
  const int iterations = IterationsFuzz(150);
  int hauteurs = 0;
  for (int i = 0; i < iterations; ++i) {
    EcritContenu(Fichier(), Enregistrement(f));
    ASSERT_FALSE(LitEnregistrementExercice(d));
    for (const float v : {d.LatitudeEstimee, d.LongitudeEstimee, d.LatitudeArrivee,
                          d.LongitudeArrivee, d.Collimation, d.HauteurOeil,
                          d.HauteurInstrumentaleSaisie})
      ASSERT_TRUE(std::isfinite(v));
    ASSERT_LE(std::fabs(d.LatitudeEstimee), LatitudeMaximaleExercice);
    ASSERT_LE(std::fabs(d.LongitudeEstimee), LongitudeMaximaleExercice);
    ASSERT_TRUE(d.PlaneteExercice >= 0 && d.PlaneteExercice <= 3);

    d.DateHeureExercice = f.Entier(0, 9) == 0 ? (f.Entier(0, 1) ? debut : fin) : f.Reel(debut, fin);
    const std::string cas = "record " + std::to_string(i) + ", JD " +
                            std::to_string(d.DateHeureExercice);
    for (const std::string& t :
         {AfficheLatitude(d.LatitudeEstimee), AfficheLongitude(d.LongitudeEstimee),
          AfficheCollimation(d.Collimation), AfficheOeil(d.HauteurOeil),
          AfficheBord(d.BordObserve), AfficheAngle(d.HauteurInstrumentaleSaisie),
          AfficheDate(d), AfficheEtoile(d)})
      ASSERT_LE(t.size(), 60u) << cas << " \"" << t << "\"";

    d.NomPlanete = NomPlaneteExercice(d.PlaneteExercice);
    const auto astre = static_cast<AstreExercice>(f.Entier(0, 5));
    CalculeHauteurAléatoire(d, astre);
    ASSERT_TRUE(std::isfinite(d.HauteurInstrumentaleAleatoire)) << cas;
    ASSERT_LE(std::fabs(d.HauteurInstrumentaleAleatoire), 95.0f) << cas;
    if (d.HauteurInstrumentaleAleatoire != -1.0f) ++hauteurs;
    ASSERT_LE(AfficheAngle(d.HauteurInstrumentaleAleatoire).size(), 60u) << cas;

    // The meridian passage of the sight's date at the record's longitude.
    d.JourJulien = d.DateHeureExercice;
    CalculeDateCalendrier(d);
    d.LatitudeObservateur = static_cast<float>(d.LatitudeEstimee * 3.14159265358979 / 180.0);
    d.LongitudeObservateur = static_cast<float>(d.LongitudeEstimee * 3.14159265358979 / 180.0);
    d.HauteurObservateur = 0;
    CalculePassageMeridien(d);
    ASSERT_TRUE(d.Heure >= 0 && d.Heure <= 23) << cas;
    ASSERT_TRUE(d.Minute >= -1 && d.Minute <= 59) << cas;
    ASSERT_TRUE(d.Seconde >= 0 && d.Seconde <= 59) << cas;
    ASSERT_TRUE(std::isfinite(d.JourJulien)) << cas;
  }
  EXPECT_GT(hauteurs, 0);
}
