// Printed numbers as a navigator writes them, on pages and sheets whose inputs put a value on a
// whole degree, a whole hour or zero, where a text made from a value a hair away would read "60"
// minutes or "-0,0". Every value must read as a valid angle (minutes 0,0 to 59,9, carried into
// the degree or the hour) and a value that prints as zero has no minus sign. The checks hold
// whatever the last digit of a body's place: they read the form of the text and the value within
// a tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>

#include "annuelle/feuille_quotidienne.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "droites/solution_planete.h"
#include "etoiles/catalogue_etoiles.h"
#include "etoiles/cellules_catalogue.h"
#include "meridienne_polaire/solution_meridienne.h"
#include "meridienne_polaire/solution_polaire.h"
#include "plateforme/enregistrements.h"
#include "plateforme/horloge.h"
#include "saisie/affichage_donnees_exercice.h"
#include "saisie/hauteur_aleatoire.h"
#include "tests/commun/bloc.h"
#include "tests/commun/instant.h"

namespace {

// "  69° 59,9'", "49° 59,9'N", "  5°   0,4'": degrees and minutes, or NaN when the minutes are
// not 0,0 to 59,9.
double AngleValide(const std::string& t) {
  static const std::regex forme(R"(\s*(\d+)° +([0-5]?\d),(\d)'\s*[NS]?)");
  std::smatch m;
  if (!std::regex_match(t, m, forme)) return std::nan("");
  return std::stod(m[1]) + (std::stod(m[2]) + std::stod(m[3]) / 10.0) / 60.0;
}

class FautesNombres : public BlocNeuf {
 protected:
  void TearDown() override { plateforme::FixeHasard(nullptr); }
  // The exercise's sight as the entry window leaves it, with the random altitude drawn without
  // error (a random number of 0.5).
  void Visee(int an, int mois, int jour, int h, int m, int s, float latitude, float longitude) {
    d.DateHeureExercice = JourJulienDeLaDate(d, an, mois, jour, static_cast<float>(h), m, s);
    d.JourJulien = d.DateHeureExercice;
    CalculeDeltaT(d);
    d.LatitudeEstimee = latitude;
    d.LongitudeEstimee = longitude;
    d.AstreAuDessusHorizon = VRAI;
    d.HauteurSuffisante = VRAI;
    d.PointVraisemblable = VRAI;
    d.PointAberrant = FAUX;
  }
  void HauteurSansErreur(AstreExercice astre) {
    plateforme::FixeHasard([] { return 0.5; });
    CalculeHauteurAléatoire(d, astre);
    d.HauteurInstrumentaleInitiale = d.HauteurInstrumentaleAleatoire;
    d.HauteurInstrumentaleExercice = d.HauteurInstrumentaleAleatoire;
    d.JourJulien = d.DateHeureExercice;
    CalculeDeltaT(d);
  }
};

}  // namespace

// The pole star on 21 June 2026 at 23:59:30 UT from 70° N 150° E (eye 3 m, collimation -3',
// the random altitude without error): the four lines add up to 70° 00,0', to be read so, not
// "69° 60,0'N".
TEST_F(FautesNombres, LatitudeParLaPolaire) {
  Visee(2026, 6, 21, 23, 59, 30, 70.0f, -150.0f);
  d.HauteurOeil = 3.0f;
  d.Collimation = -3;
  HauteurSansErreur(AstreExercice::Polaire);
  ASSERT_TRUE(CalculeSolutionPolaire(d));
  const double latitude = AngleValide(d.CellulesTexte[303]);
  ASSERT_FALSE(std::isnan(latitude)) << d.CellulesTexte[303];
  EXPECT_NEAR(latitude, 70.0, 2.0 / 60) << d.CellulesTexte[303];
}

// Venus on 3 June 2020 at 12:00 UT from 32° 59' N 49° 54' E: AHag (cell 106) and P (cell 108)
// come to 50° 00,0', to be read so, not "49° 60,0'".
TEST_F(FautesNombres, AnglesHorairesDeLaPlanete) {
  Visee(2020, 6, 3, 12, 0, 0, 32 + 59 / 60.0f, -(49 + 54 / 60.0f));
  d.HauteurOeil = 2.5f;
  d.Collimation = 0;
  d.NomPlanete = "Vénus";
  d.PlaneteExercice = 0;
  HauteurSansErreur(AstreExercice::Planete);
  const DonneesPlaneteExercice planete = PrendDonneesPlanete(d);
  CalculeSolutionPlanete(d, planete, [](const MessageDroite&) {});
  for (const int c : {103, 105, 106, 108}) {
    const double a = AngleValide(d.CellulesTexte[c]);
    EXPECT_FALSE(std::isnan(a)) << "cell " << c << ": " << d.CellulesTexte[c];
  }
  // The sight is made about 50° west of the planet's meridian (AHag = P).
  EXPECT_NEAR(AngleValide(d.CellulesTexte[106]), 50.0, 0.5) << d.CellulesTexte[106];
  EXPECT_EQ(d.CellulesTexte[108], d.CellulesTexte[106]);
}

// The meridian-latitude sheet, a latitude of a whole degree: worked in tenths of a minute from
// the printed lines, it must read 23° 00,0' N, not "22° 60,0' N". The sextant reading is set so
// that the latitude comes to 23° N whatever the Sun's place (each run moves it by the
// difference).
TEST_F(FautesNombres, LatitudeMeridienne) {
  Visee(2026, 3, 14, 15, 20, 0, 23.0f, 3.25f);
  d.HauteurOeil = 2.5f;
  d.Collimation = 0;
  d.BordObserve = 0;
  d.HauteurInstrumentaleInitiale = 60.0f;
  const double cible = 23.0;
  for (int essai = 0; essai < 4; ++essai) {
    d.HauteurInstrumentaleExercice = d.HauteurInstrumentaleInitiale;
    ASSERT_TRUE(CalculeJourPassageMeridienne(d));
    CalculeSolutionMeridienne(d);
    // The Sun to the south (a declination south, case 1): the latitude z - D falls as the
    // altitude rises.
    ASSERT_NE(d.CasLatitude, 3);
    d.HauteurInstrumentaleInitiale =
        static_cast<float>(d.HauteurInstrumentaleInitiale + (d.TravailSimple7 - cible));
  }
  EXPECT_NEAR(d.TravailSimple7, cible, 0.01 / 60);
  const double latitude = AngleValide(d.CellulesTexte[26]);
  ASSERT_FALSE(std::isnan(latitude)) << d.CellulesTexte[26];
  EXPECT_NEAR(latitude, 23.0, 0.01 / 60) << d.CellulesTexte[26];
}

// The meridian sheet of 1 August 2026 from 45° N 1° 30' E: the passage about 20 s after noon
// UT, the declination falling by 0,6' an hour: its correction, negative, rounds to 0 and must
// read "+0,0'", never "-0,0'".
TEST_F(FautesNombres, CorrectionNulleDeLaMeridienne) {
  Visee(2026, 8, 1, 15, 20, 0, 45.0f, -1.5f);
  d.HauteurOeil = 2.5f;
  d.Collimation = 0;
  d.BordObserve = 0;
  HauteurSansErreur(AstreExercice::Meridienne);
  ASSERT_TRUE(CalculeJourPassageMeridienne(d));
  CalculeSolutionMeridienne(d);
  EXPECT_EQ(d.CellulesTexte[14], "12 h");
  static const std::regex zero(R"( *\+0,0')");
  EXPECT_TRUE(std::regex_match(d.CellulesTexte[18], zero)) << d.CellulesTexte[18];
  // And the latitude found is the one of the sight.
  EXPECT_NEAR(AngleValide(d.CellulesTexte[26]), 45.0, 1.0 / 60) << d.CellulesTexte[26];
}

// The value displays of the exercise windows: an altitude a hair below 13° reads 13° 00,0', not
// «12° 60,0'» (about one random altitude in 1200 falls there).
TEST_F(FautesNombres, AffichageDeLaHauteur) {
  EXPECT_EQ(AfficheAngle(12.99996f), "  13°   0,0'");
}

// The printed catalogue of 2026: three right ascensions within half a minute below a whole hour
// (Alpha Hydri, Epsilon Persei, Adhara) read the next hour, "2 00", not "1 60".
TEST_F(FautesNombres, AscensionsDroitesDuCatalogue) {
  d.NombreEtoiles = static_cast<int16_t>(
      std::filesystem::file_size(plateforme::CheminInstalle(CheminFichierEtoiles)) / 84);
  d.Annee = 2026;
  ASSERT_TRUE(CalculeCatalogueEtoiles(d));
  static const std::regex forme(R"(( {2}\d|[12]\d) [0-5]\d)");
  int vues = 0;
  for (int n = 1; n <= d.NombreEtoiles; ++n) {
    const std::string& ad = d.CellulesTexte[catalogue::Cellule(n, catalogue::AscensionDroite)];
    EXPECT_TRUE(std::regex_match(ad, forme)) << "star " << n << ": \"" << ad << "\"";
    const std::string& nom = d.CellulesTexte[catalogue::Cellule(n, catalogue::Nom)];
    const std::string& constellation = d.CellulesTexte[catalogue::Cellule(n, catalogue::Constellation)];
    const std::string& lettre = d.CellulesTexte[catalogue::Cellule(n, catalogue::Lettre)];
    // The three stars whose right ascension lies within half a minute below a whole hour.
    struct Etoile { const char *nom, *constellation, *lettre; int heure; };
    for (const Etoile& e : {Etoile{"", "Hydre Mâle", "a", 2}, Etoile{"", "Persée", "e", 4},
                            Etoile{"Adhara", "Grand Chien", "e", 7}}) {
      if (nom != e.nom || constellation != e.constellation || lettre != e.lettre) continue;
      ++vues;
      const double heures =
          std::stoi(ad.substr(0, ad.size() - 3)) + std::stoi(ad.substr(ad.size() - 2)) / 60.0;
      EXPECT_NEAR(heures, e.heure, 1.5 / 60) << ad;
    }
  }
  EXPECT_EQ(vues, 3);
}

// The planets of the daily page of 15 April 2027: Mars's magnitude, -0.03, prints as zero and
// so without its minus sign, never "mag.= -0,0".
TEST_F(FautesNombres, MagnitudeDeMars) {
  d.JourJulienAffiche = JourJulienDeLaDate(d, 2027, 4, 15);
  CalculeFeuilleQuotidiennePointVernalPlanètes(d);
  EXPECT_EQ(d.CellulesTexte[1453 + 4], "  0,0");
  for (int p = 0; p < 4; ++p) {
    const std::string& m = d.CellulesTexte[1453 + 4 * p];
    EXPECT_EQ(m.find("-0,0"), std::string::npos) << "planet " << p << ": " << m;
  }
}
