// The lines of the solved meridian-latitude and pole-star sheets add up: each total the sheet
// prints is the sum of the terms printed above it, read back from the cells as a student reads
// them. Sights are made by the program itself (the random instrumental altitude at the
// estimated position), for random dates, positions, heights of eye, collimations and limbs.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "droites/cellules_visee.h"
#include "meridienne_polaire/solution_meridienne.h"
#include "meridienne_polaire/solution_polaire.h"
#include "plateforme/horloge.h"
#include "saisie/hauteur_aleatoire.h"
#include "tests/commun/bloc.h"
#include "tests/commun/instant.h"
#include "tests/commun/lecture_feuille.h"

using namespace lecture_feuille;

namespace {

constexpr int64_t Tour = 216000;  // tenths of a minute in 360°
constexpr int64_t Jour = 86400;   // seconds

class Feuilles : public BlocNeuf {
 protected:
  std::mt19937 hasard{45};

  void TearDown() override { plateforme::FixeHasard(nullptr); }

  int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); }

  // A date from 1990 to 2039, a position to the whole minute within `latitudes`, a height of
  // eye, a collimation, a limb and the program's own random altitude error.
  void VueAuHasard(int latitudeMin, int latitudeMax) {
    d.DateHeureExercice = JourJulienDeLaDate(d, Entre(1990, 2039), Entre(1, 12), Entre(1, 28),
                                             static_cast<float>(Entre(0, 23)), Entre(0, 59),
                                             Entre(0, 59));
    d.JourJulien = d.DateHeureExercice;
    CalculeDeltaT(d);
    FormateDateHeure(d);
    d.LatitudeEstimee = static_cast<float>(Entre(latitudeMin * 60, latitudeMax * 60)) / 60.0f;
    d.LongitudeEstimee = static_cast<float>(Entre(-180 * 60, 180 * 60)) / 60.0f;
    d.HauteurOeil = static_cast<float>(Entre(0, 250)) / 10.0f;
    d.Collimation = static_cast<float>(Entre(-12, 12));
    d.BordObserve = static_cast<int16_t>(Entre(0, 1));
    std::uniform_real_distribution<double> r(0.0, 1.0);
    const double erreur = r(hasard);
    plateforme::FixeHasard([erreur] { return erreur; });
  }
  bool Hauteur(AstreExercice astre) {
    CalculeHauteurAléatoire(d, astre);
    const float hi = d.HauteurInstrumentaleAleatoire;
    if (!(hi > 8 && hi < 85)) return false;
    d.HauteurInstrumentaleInitiale = hi;
    d.HauteurInstrumentaleExercice = hi;
    d.AstreAuDessusHorizon = VRAI;
    d.HauteurSuffisante = VRAI;
    d.PointVraisemblable = VRAI;
    return true;
  }
  const std::string& Cellule(int c) const { return d.CellulesTexte[c]; }
  std::string Visee() const {
    return d.DateTexte + " L " + std::to_string(d.LatitudeEstimee) + " G " +
           std::to_string(d.LongitudeEstimee) + " oeil " + std::to_string(d.HauteurOeil) +
           " coll " + std::to_string(d.Collimation) + " bord " + std::to_string(d.BordObserve) +
           " hi " + std::to_string(d.HauteurInstrumentaleInitiale);
  }
};

constexpr int Visees = 300;

}  // namespace

TEST_F(Feuilles, MeridienneLesLignesSAdditionnent) {
  int resolues = 0;
  for (int essai = 0; essai < 20 * Visees && resolues < Visees; ++essai) {
    VueAuHasard(-60, 60);
    if (!Hauteur(AstreExercice::Meridienne)) continue;
    ASSERT_TRUE(CalculeJourPassageMeridienne(d));
    CalculeSolutionMeridienne(d);
    if (d.PointVraisemblable != VRAI) continue;
    ++resolues;
    SCOPED_TRACE(Visee());
    // The longitude in time: its degrees and its minutes; the time of the passage at the
    // estimated longitude: the Greenwich passage plus it (west) or minus it (east), within the day.
    const int64_t g = LitSecondes(Cellule(12));
    EXPECT_EQ(g, LitSecondes(Cellule(10)) + LitSecondes(Cellule(11)))
        << Cellule(10) << " + " << Cellule(11) << " = " << Cellule(12);
    const int64_t ouest = LitAngle(Cellule(4)).lettre == 'W' ? 1 : -1;
    EXPECT_EQ(((LitSecondes(Cellule(1)) + ouest * g - LitSecondes(Cellule(13))) % Jour + Jour) % Jour, 0)
        << Cellule(1) << (ouest > 0 ? " + " : " - ") << Cellule(12) << " = " << Cellule(13);
    // The declination: D at the whole hour, signed (north +), plus the signed correction.
    EXPECT_EQ(Dixiemes(Cellule(19)), Dixiemes(Cellule(15)) + Dixiemes(Cellule(18)))
        << Cellule(15) << " + " << Cellule(18) << " = " << Cellule(19);
    // The true altitude, the zenith distance and the latitude of the case.
    EXPECT_EQ(Dixiemes(Cellule(21)), Dixiemes(Cellule(7)) + Dixiemes(Cellule(20)))
        << Cellule(7) << " + " << Cellule(20) << " = " << Cellule(21);
    EXPECT_EQ(Dixiemes(Cellule(24)),
              Dixiemes(Cellule(21)) + Dixiemes(Cellule(22)) + Dixiemes(Cellule(23)))
        << Cellule(21) << " + " << Cellule(22) << " + " << Cellule(23) << " = " << Cellule(24);
    const int64_t z = Dixiemes(Cellule(25)), dd = LitAngle(Cellule(19)).dixiemes;
    EXPECT_EQ(z, 90 * 600 - Dixiemes(Cellule(24))) << "89° 60,0' - " << Cellule(24);
    const int64_t latitude = LitAngle(Cellule(26)).dixiemes;
    switch (d.CasLatitude) {
      case 1: EXPECT_EQ(latitude, z - dd) << Cellule(25) << " - " << Cellule(19); break;
      case 2: EXPECT_EQ(latitude, z + dd) << Cellule(25) << " + " << Cellule(19); break;
      case 3: EXPECT_EQ(latitude, dd - z) << Cellule(19) << " - " << Cellule(25); break;
      default: ADD_FAILURE() << "case " << d.CasLatitude;
    }
  }
  EXPECT_EQ(resolues, Visees);
}

TEST_F(Feuilles, PolaireLesLignesSAdditionnent) {
  int resolues = 0;
  for (int essai = 0; essai < 20 * Visees && resolues < Visees; ++essai) {
    VueAuHasard(10, 70);
    if (!Hauteur(AstreExercice::Polaire)) continue;
    ASSERT_TRUE(CalculeSolutionPolaire(d));
    if (d.PointVraisemblable != VRAI) continue;
    ++resolues;
    SCOPED_TRACE(Visee());
    EXPECT_EQ(Dixiemes(Cellule(4005)), Dixiemes(Cellule(4003)) + Dixiemes(Cellule(4004)))
        << Cellule(4003) << " + " << Cellule(4004) << " = " << Cellule(4005);
    const int64_t tour = Cellule(4102).empty() ? 0 : Dixiemes(Cellule(4102));
    EXPECT_EQ(Dixiemes(Cellule(4103)), Dixiemes(Cellule(4005)) - tour)
        << Cellule(4005) << " - " << Cellule(4102) << " = " << Cellule(4103);
    const int64_t g = Dixiemes(Cellule(3904)), ahsg = Dixiemes(Cellule(4006));
    EXPECT_GE(ahsg, 0);
    EXPECT_LE(ahsg, Tour);
    EXPECT_EQ(((Dixiemes(Cellule(4103)) - g - ahsg) % Tour + Tour) % Tour, 0)
        << Cellule(4103) << " - G " << Cellule(3904) << " = " << Cellule(4006);
    EXPECT_EQ(Dixiemes(Cellule(3921)), Dixiemes(Cellule(3907)) + Dixiemes(Cellule(3920)))
        << Cellule(3907) << " + " << Cellule(3920) << " = " << Cellule(3921);
    EXPECT_EQ(Dixiemes(Cellule(3924)), Dixiemes(Cellule(3921)) - Dixiemes(Cellule(3922)))
        << Cellule(3921) << " - " << Cellule(3922) << " = " << Cellule(3924);
    EXPECT_EQ(Dixiemes(Cellule(303)), Dixiemes(Cellule(3924)) + Dixiemes(Cellule(300)) +
                                          Dixiemes(Cellule(301)) + Dixiemes(Cellule(302)))
        << Cellule(3924) << " " << Cellule(300) << " " << Cellule(301) << " " << Cellule(302)
        << " = " << Cellule(303);
  }
  EXPECT_EQ(resolues, Visees);
}
