// The random instrumental altitude of each entry window, with the draw fixed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "astronomie/horizon.h"
#include "astronomie/lune.h"
#include "astronomie/planetes.h"
#include "astronomie/position_etoile.h"
#include "astronomie/soleil.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/instant.h"
#include "plateforme/horloge.h"
#include "saisie/hauteur_aleatoire.h"
#include "saisie/passage_meridien.h"

namespace {

constexpr double Pi = 3.14159265358979;
constexpr double Minute = 1.0 / 60.0;

class HauteurAleatoire : public BlocNeuf {
 protected:
  void SetUp() override {
    Tirage(0.5);
    d.NombreEtoiles = static_cast<int16_t>(
        std::filesystem::file_size(plateforme::CheminInstalle(CheminFichierEtoiles)) / 84);
    // A morning at 47° 30' N, 3° W, sea level, collimation +2', 2,5 m of eye, lower limb.
    d.LatitudeEstimee = 47.5f;
    d.LongitudeEstimee = 3.0f;
    d.Collimation = 2.0f;
    d.HauteurOeil = 2.5f;
    d.BordObserve = 0;
    d.EtoileExercice = 144;  // Véga
    d.NomPlanete = "Vénus";
    d.DateHeureExercice = JourJulienDeLaDate(d, 2024, 6, 21, 9, 30, 0);
  }
  void TearDown() override { plateforme::FixeHasard(nullptr); }
  static void Tirage(double r) {
    plateforme::FixeHasard([r] { return r; });
  }
  float Hauteur(AstreExercice astre) {
    CalculeHauteurAléatoire(d, astre);
    return d.HauteurInstrumentaleAleatoire;
  }
};

// The body computed directly: {base altitude, semi-diameter} at the block's instant and place.
struct Astre {
  double base;
  double demiDiametre;
};
Astre Calcule(Définitions& d, AstreExercice astre) {
  d.LatitudeObservateur = static_cast<float>(d.LatitudeEstimee * Pi / 180.0);
  d.LongitudeObservateur = static_cast<float>(d.LongitudeEstimee * Pi / 180.0);
  d.JourJulien = d.DateHeureExercice;
  CalculeDeltaT(d);
  CalculeSiecleJulien(d);
  CalculeSoleil(d);
  switch (astre) {
    case AstreExercice::Soleil:
      break;
    case AstreExercice::Etoile:
    case AstreExercice::Polaire:
      d.NumeroEtoile = astre == AstreExercice::Polaire ? 11 : d.EtoileExercice;
      EXPECT_TRUE(LitEtoile(d));
      CalculeEtoile(d);
      break;
    case AstreExercice::Planete:
      EXPECT_TRUE(CalculePlanete(d));
      break;
    case AstreExercice::Lune:
      d.HauteurObservateur = 0;
      CalculeLune(d);
      return {d.HauteurObservee, d.DemiDiametre};
    case AstreExercice::Meridienne:
      CalculeDateCalendrier(d);
      CalculePassageMeridien(d);
      d.JourJulien = d.JourJulienAffiche;
      CalculeDeltaT(d);
      CalculeSoleil(d);
      break;
  }
  return {d.HauteurGeocentrique, d.DemiDiametre};
}

}  // namespace

// With the draw at 0.5 (no error) each window's altitude is its own sum of terms, each held in
// single precision: base + R + D - C + S.
TEST_F(HauteurAleatoire, ChaqueVarianteEgaleSaSomme) {
  struct Cas {
    AstreExercice astre;
    int heure;  // UT, 21 June 2024
    bool refraction, demiDiametre;
    const char* quoi;
  };
  const Cas cas[] = {
      {AstreExercice::Soleil, 9, true, true, "Sun"},
      {AstreExercice::Etoile, 23, true, false, "star"},
      {AstreExercice::Planete, 9, true, false, "planet"},
      {AstreExercice::Lune, 23, false, true, "Moon: refraction already in its altitude"},
      {AstreExercice::Meridienne, 9, true, true, "Sun at the meridian"},
      {AstreExercice::Polaire, 23, true, false, "pole star"},
  };
  for (const Cas& c : cas) {
    d.DateHeureExercice = JourJulienDeLaDate(d, 2024, 6, 21, static_cast<float>(c.heure), 30, 0);
    const float h = Hauteur(c.astre);
    EXPECT_EQ(d.JourJulienMemorise, c.astre == AstreExercice::Meridienne ? d.JourJulienAffiche
                                                                         : d.DateHeureExercice)
        << c.quoi << ": the time dialog starts from the instant computed";
    const Astre a = Calcule(d, c.astre);
    const float R = c.refraction ? static_cast<float>(RefractionHauteurVraie(a.base) / 60.0) : 0.0f;
    const float D = static_cast<float>(0.0295 * std::sqrt(2.5));
    const float C = static_cast<float>(2.0 / 60.0);
    const float S = c.demiDiametre ? static_cast<float>(-a.demiDiametre) : 0.0f;
    EXPECT_EQ(h, static_cast<float>(a.base + R + D - C + S)) << c.quoi;
    EXPECT_GT(a.base, 0.0) << c.quoi << ": a body above the horizon";
  }
}

// The error: the draw r gives (r - 0.5) x 10', so the Sun's reading, with no collimation, no
// height of eye and the upper limb, lies within 5' of geocentric altitude + refraction +
// semi-diameter for any draw.
TEST_F(HauteurAleatoire, ErreurDeCinqMinutesAuPlus) {
  d.Collimation = 0;
  d.HauteurOeil = 0;
  d.BordObserve = 1;
  const Astre a = Calcule(d, AstreExercice::Soleil);
  const double vraie = a.base + RefractionHauteurVraie(a.base) / 60.0 + a.demiDiametre;
  struct Cas { double r, erreur; };
  for (const Cas c : {Cas{0.0, -5}, Cas{0.25, -2.5}, Cas{0.5, 0}, Cas{0.9, 4}, Cas{0.999999, 5}}) {
    Tirage(c.r);
    const float h = Hauteur(AstreExercice::Soleil);
    EXPECT_NEAR((h - vraie) / Minute, c.erreur, 0.01) << "draw " << c.r;
    EXPECT_LE(std::fabs(h - vraie), 5 * Minute + 1e-5) << "draw " << c.r;
  }
}

TEST_F(HauteurAleatoire, OeilEtBordDeplacentLaHauteur) {
  d.HauteurOeil = 0;
  const float zero = Hauteur(AstreExercice::Soleil);
  d.HauteurOeil = 4;
  EXPECT_NEAR(Hauteur(AstreExercice::Soleil) - zero, 0.059, 1e-5) << "4 m of eye add 3,54'";

  d.BordObserve = 0;
  const float inferieur = Hauteur(AstreExercice::Soleil);
  d.BordObserve = 2;  // any value but 0 is the upper limb
  const float superieur = Hauteur(AstreExercice::Soleil);
  EXPECT_NEAR((superieur - inferieur) / Minute, 2 * d.DemiDiametre / Minute, 1e-3);
  EXPECT_NEAR((superieur - inferieur) / Minute, 31.5, 0.5) << "two semi-diameters in June";

  d.BordObserve = 0;
  const float luneInferieur = Hauteur(AstreExercice::Lune);
  d.BordObserve = 1;
  EXPECT_NEAR((Hauteur(AstreExercice::Lune) - luneInferieur) / Minute, 2 * d.DemiDiametre / Minute,
              1e-3)
      << "the Moon's own semi-diameter";
}

// The correction tables leave HauteurObservateur at 46 m; the Moon's reading does not take that
// dip, only the exercise's own. Nor does it depend on the Sun computed last for another instant.
TEST_F(HauteurAleatoire, LuneSansLaHauteurDesTablesNiLeSoleilDUnAutreJour) {
  const float avant = Hauteur(AstreExercice::Lune);
  d.HauteurObservateur = 46;
  EXPECT_EQ(Hauteur(AstreExercice::Lune), avant);
  EXPECT_EQ(d.HauteurObservateur, 0.0f);

  d.JourJulien = d.DateHeureExercice + 90;
  CalculeDeltaT(d);
  CalculeSoleil(d);
  EXPECT_EQ(Hauteur(AstreExercice::Lune), avant);
}

TEST_F(HauteurAleatoire, PolairePresDeLaLatitude) {
  for (const float latitude : {47.5f, 10.0f, 65.0f}) {
    d.LatitudeEstimee = latitude;
    EXPECT_NEAR(Hauteur(AstreExercice::Polaire), latitude, 1.0) << latitude;
  }
}

// The meridian sight is taken at the passage whatever the time of day of the exercise: the
// altitude is the Sun's highest of the date, 90° - |latitude - declination|.
TEST_F(HauteurAleatoire, MeridienneALaHauteurDuPassage) {
  d.Collimation = 0;
  d.HauteurOeil = 0;
  const float matin = Hauteur(AstreExercice::Meridienne);
  const double declinaison = d.Declinaison;
  d.DateHeureExercice = JourJulienDeLaDate(d, 2024, 6, 21, 17, 45, 0);
  EXPECT_EQ(Hauteur(AstreExercice::Meridienne), matin);
  EXPECT_NEAR(d.HauteurGeocentrique, 90.0 - std::fabs(47.5 - declinaison), 0.01);
  EXPECT_NEAR(declinaison, 23.44, 0.01) << "the solstice";
  d.DateHeureExercice = JourJulienDeLaDate(d, 2024, 12, 21, 12, 0, 0);
  EXPECT_LT(Hauteur(AstreExercice::Meridienne), matin - 46.0) << "six months later";
}

// No star file: the star variants give -1 ("Astre sous l'horizon"), never the altitude of an
// empty record; nor does a planet name that names no planet.
TEST_F(HauteurAleatoire, AstreIntrouvable) {
  {
    DossierProgrammeEssai vide;
    EXPECT_EQ(Hauteur(AstreExercice::Etoile), -1.0f);
    EXPECT_EQ(Hauteur(AstreExercice::Polaire), -1.0f);
  }
  d.NomPlanete = "Pluton";
  EXPECT_EQ(Hauteur(AstreExercice::Planete), -1.0f);
  d.NomPlanete = "Mars";
  EXPECT_NE(Hauteur(AstreExercice::Planete), -1.0f);
}
