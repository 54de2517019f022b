// The pole-star sight: its texts, statement and blank worksheet, the hour angle of Aries and the
// altitude's corrections, the star file it needs, and the latitude and azimuth of sights made at
// known positions against ERFA.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/horizon.h"
#include "astronomie/temps_sideral.h"
#include "droites/textes_visee.h"
#include "meridienne_polaire/solution_polaire.h"
#include "plateforme/horloge.h"
#include "saisie/hauteur_aleatoire.h"
#include "tests/commun/bloc.h"
#include "tests/commun/instant.h"
#include "tests/commun/lecture_feuille.h"
#include "tests/etoiles/fichiers_etoiles.h"

namespace {

// Returns n spaces. The sheet's texts pad their fields to fixed widths with runs of blanks, so the
// expected texts below are assembled from it.
std::string Blancs(int n) { return std::string(static_cast<size_t>(n), ' '); }

// "48° 12,0'N" of cell 303, "    5° 00,6'" and the like: degrees.
double LitAngle(const std::string& t) {
  // Degrees, blanks, minutes, a comma and one tenth digit, then an optional N. The same pattern
  // reads cell 303's latitude and the unsigned angle lines. A text that does not match gives NaN,
  // which fails any EXPECT_NEAR it reaches.
  static const std::regex forme(R"(\s*(\d+)° +(\d+),(\d)'N?)");
  std::smatch m;
  if (!std::regex_match(t, m, forme)) return std::nan("");
  // For example, "48° 12,0'N" gives 48 + (12 + 0/10)/60 = 48.2°.
  return std::stod(m[1]) + (std::stod(m[2]) + std::stod(m[3]) / 10.0) / 60.0;
}

// Exercice sets the instant (2026-03-14 05:07:09 by default), the estimated position, the eye, the
// collimation and the instrumental altitude. Drapeaux sets the three flags back to VRAI, because
// the solution can turn them to FAUX and later cases compare them.
class Polaire : public BlocNeuf {
 protected:
  void Exercice(int annee = 2026, int mois = 3, int jour = 14, int h = 5, int m = 7, int s = 9) {
    d.DateHeureExercice = JourJulienDeLaDate(d, annee, mois, jour, static_cast<float>(h), m, s);
    d.JourJulien = d.DateHeureExercice;
    CalculeDeltaT(d);
    d.LatitudeEstimee = 45.5f;
    d.LongitudeEstimee = 4.5f;
    d.HauteurOeil = 5.5f;
    d.Collimation = 2;
    d.HauteurInstrumentaleInitiale = 45.0f;
    // The flags start at VRAI, so a test sees only what the run turns to FAUX.
    Drapeaux();
  }
  void Drapeaux() {
    d.AstreAuDessusHorizon = VRAI;
    d.HauteurSuffisante = VRAI;
    d.PointVraisemblable = VRAI;
  }
  void RemplitTout(const std::string& t) {
    // Cells 0 to 6510 are all marked. The tests then find which cells a routine overwrote or
    // emptied, and which it left alone.
    for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = t;
  }
  const std::string& Cellule(int c) const { return d.CellulesTexte[c]; }
};

// Polaris, Hipparcos (2007) J2000 place, proper motion, parallax and radial velocity (SIMBAD):
// ERFA's apparent place of date (true equator and equinox), radians.
void PlacePolaireErfa(double tt, double& ad, double& dec) {
  // The J2000 declination is used twice: as the position, and to turn the catalogue's proper
  // motion in right ascension into a rate of right ascension.
  const double dec0 = 89.26410897;
  double ri = 0, di = 0, eo = 0;
  // eraAtci13 wants dRA/dt in radians a year. The 0.044480" a year is μα·cos δ, so it is divided
  // by cos δ0 and scaled by ERFA_DAS2R. The parallax is in arcseconds, the radial velocity in
  // km/s, and TT is passed whole as the first part of the date.
  eraAtci13(37.95456067 * ERFA_DD2R, dec0 * ERFA_DD2R,
            0.044480 / std::cos(dec0 * ERFA_DD2R) * ERFA_DAS2R, -0.011850 * ERFA_DAS2R, 0.00754,
            -17.4, tt, 0.0, &ri, &di, &eo);
  // ri is referred to the CIO. Subtracting the equation of the origins refers it to the true
  // equinox, and eraAnp brings it into 0..2π.
  ad = eraAnp(ri - eo);
  dec = di;
}

}  // namespace

// Integer arguments are tenths. 3593 is 359,3°, -352 is -35,2', 3 is 0,3' and 57 is 5,7'. The
// second integer argument sets the width the text is padded to.
TEST(PolaireTextes, Formats) {
  const std::pair<std::string, std::string> cas[] = {
      {TextePosition(45.5f, Coordonnee::Latitude, 0), "  45° 30' N"},             // LAT
      {TextePosition(5.05f, Coordonnee::Latitude, 0), "    5°   3' N"},
      {TextePosition(4.5f, Coordonnee::Longitude, 0), "    4° 30' W"},            // LON
      {TextePosition(-(123.25f), Coordonnee::Longitude, 0), "123° 15' E"},
      {TexteHauteurOeil(5.5f), "  5,5 mètres"},                                   // EYE
      {TexteHauteurOeil(12.0f), "12,0 mètres"},
      {TexteCollimation(2, 7), Blancs(7) + "+2'"},                                 // COLL1
      {TexteCollimation(-3, 7), Blancs(8) + "-3'"},
      {TexteCollimation(0, 7), Blancs(9) + "0'"},
      {TexteLigneCollimation(0, 7), Blancs(7) + "+0'"},                            // COLL2
      {TexteLigneCollimation(-3, 7), Blancs(8) + "-3'"},
      {TexteHauteurVisee(48.2f), "48° 12,0'"},                                    // DM1
      {TexteHauteurVisee(5.01f), "  5°   0,6'"},
      {TexteAngleHoraireVisee(123.0 + 27.4 / 60), "123° 27,4'"},                   // DM2
      {TexteAngleHoraireVisee(5.01), "    5° 00,6'"},
      {TexteIncrementVisee(1.7f), "    1° 42,0'"},                                 // INC
      {TexteIncrementVisee(12.3f), "  12° 18,0'"},
      {TexteIncrementVisee(0.0f), "    0°   0,0'"},
      {TexteMinutesHauteur(57, 2), "    5,7'"},                                    // CORR
      {TexteMinutesHauteur(123, 2), "  12,3'"},
      {TexteTableAExercicePolaire(-352), Blancs(5) + "-35,2'"},                    // TABA
      {TexteTableAExercicePolaire(180), Blancs(4) + "+18,0'"},
      {TexteTableAExercicePolaire(5), Blancs(4) + "+  0,5'"},
      {TexteTableBExercicePolaire(3), Blancs(5) + "+ 0,3'"},                       // TABB
      {TexteTableBExercicePolaire(-3), Blancs(6) + "- 0,3'"},
      {TexteTableBExercicePolaire(0), Blancs(5) + "+ 0,0'"},
      {TexteTableCExercicePolaire(4), Blancs(5) + "+ 0,4'"},                       // TABC
      {TexteTableCExercicePolaire(12), Blancs(5) + "+1,2'"},
      {TexteAzimutVrai(3593), "359,3°"},                                           // AZ
      {TexteAzimutVrai(8), "    0,8°"},
      {TexteAzimutVrai(123), "  12,3°"},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(texte, attendu);
  // A value beyond the room of its text keeps its digits.
  EXPECT_EQ(TexteTableAExercicePolaire(1234), Blancs(4) + "+123,4'");
  EXPECT_EQ(TexteTableBExercicePolaire(-15), Blancs(5) + " -1,5'");
}

TEST(PolaireTextes, TourEtVraisemblance) {
  // RetireUnTourAHso takes 360° off only above 360°, and returns whether it did. Exactly 360 stays
  // and prints as 360° 00,0'.
  double a = 360.0;
  EXPECT_FALSE(RetireUnTourAHso(a)) << "exactly 360° stays";
  EXPECT_EQ(a, 360.0);
  EXPECT_EQ(TexteAngleHoraireVisee(a), "360° 00,0'");
  a = 360.0001;
  EXPECT_TRUE(RetireUnTourAHso(a));
  EXPECT_NEAR(a, 0.0001, 1e-12);
  a = 359.9;
  EXPECT_FALSE(RetireUnTourAHso(a));
  // 100' is the limit: within it plausible, beyond it not.
  EXPECT_TRUE(LatitudePolaireVraisemblable(40.0f + 99.99f / 60.0f, 40.0f));
  EXPECT_TRUE(LatitudePolaireVraisemblable(40.0f - 99.99f / 60.0f, 40.0f));
  EXPECT_FALSE(LatitudePolaireVraisemblable(40.0f + 100.01f / 60.0f, 40.0f));
  // Exactly 100' in single precision, either side: plausible; the next latitude out: not.
  for (const float vers : {90.0f, -90.0f}) {
    const float estimee = 0.25f;
    // 1.66666° is just under 100'. The loop then steps one float at a time toward the pole, until
    // the distance worked in float as |L − Le|·60 first reaches 100. The ASSERT checks that it
    // landed on exactly 100 and did not skip past it.
    float exacte = estimee + (vers > 0 ? 1.66666f : -1.66666f);
    while (std::fabs(exacte - estimee) * 60.0f < 100.0f) exacte = std::nextafter(exacte, vers);
    ASSERT_EQ(std::fabs(exacte - estimee) * 60.0f, 100.0f);
    EXPECT_TRUE(LatitudePolaireVraisemblable(exacte, estimee)) << exacte;
    EXPECT_FALSE(LatitudePolaireVraisemblable(std::nextafter(exacte, vers), estimee)) << exacte;
  }
}

// The statement writes its cells in 3900..4400 and in 300..304, and empties every other cell of
// 3900..4400. Cells 299, 305, 3899 and 4401, just outside, keep their "x".
TEST_F(Polaire, Enonce) {
  Exercice();
  RemplitTout("x");
  RemplitEnoncePolaire(d);
  // These are the blank angle fields of two widths: blanks, the degree sign, blanks, the minute
  // mark.
  const std::string p16 = Blancs(6) + "°" + Blancs(8) + "'";
  const std::string p14 = Blancs(4) + "°" + Blancs(8) + "'";
  const std::pair<int, std::string> attendu[] = {
      {3901, "05 h 07 min 09 s"},
      {3902, "Samedi 14 mars 2026"},
      {3903, "  45° 30' N"},
      {3904, "    4° 30' W"},
      {3905, "  5,5 mètres"},
      {3906, Blancs(7) + "+2'"},
      {3907, "45°   0,0'"},
      {3914, "05 h"},
      {3917, "07 min 09 s"},
      {3920, Blancs(7) + "+2'"},
      {3921, p14},
      {3922, Blancs(9) + "'"},
      {3924, p14},
      {4002, "ÉTOILE POLAIRE"},
      {4003, p16}, {4004, p16}, {4005, p16}, {4102, p16}, {4103, p16}, {4006, p16},
      {300, Blancs(13) + "'"}, {301, Blancs(13) + "'"}, {302, Blancs(13) + "'"},
      {303, p14},
      {304, Blancs(9) + "°" + Blancs(5)},
  };
  // The vector is indexed by cell number up to 4400. Cells 300–304 are marked too, but the
  // emptiness check only scans 3900..4400.
  std::vector<bool> ecrite(4401, false);
  for (const auto& [c, t] : attendu) {
    EXPECT_EQ(Cellule(c), t) << "cell " << c;
    ecrite[static_cast<size_t>(c)] = true;
  }
  for (int c = 3900; c <= 4400; ++c)
    if (!ecrite[static_cast<size_t>(c)]) {
      EXPECT_EQ(Cellule(c), "") << "cell " << c;
    }
  EXPECT_EQ(Cellule(3899), "x");
  EXPECT_EQ(Cellule(4401), "x");
  EXPECT_EQ(Cellule(299), "x");
  EXPECT_EQ(Cellule(305), "x");
  // The statement leaves the 45° instrumental altitude in HauteurInstrumentaleExercice.
  EXPECT_EQ(d.HauteurInstrumentaleExercice, 45.0f);
  EXPECT_EQ(d.AstreAuDessusHorizon, VRAI);

  // A negative instrumental altitude alone turns AstreAuDessusHorizon to FAUX in the statement.
  d.HauteurInstrumentaleInitiale = -1.0f;
  RemplitEnoncePolaire(d);
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
}

// This is the same emptiness check as the statement's. Cell 4002 carries the star's full name
// here, against the statement's short one.
TEST_F(Polaire, CanevasVierge) {
  RemplitTout("x");
  RemplitCanevasViergePolaire(d);
  const std::string p16 = Blancs(6) + "°" + Blancs(8) + "'";
  const std::pair<int, std::string> attendu[] = {
      {3901, Blancs(5) + "h" + Blancs(6) + "min" + Blancs(6) + "s"},
      {3903, Blancs(8) + "°" + Blancs(5) + "'"},
      {3904, Blancs(8) + "°" + Blancs(5) + "'"},
      {3905, Blancs(8) + "mètres"},
      {3906, Blancs(12) + "'"}, {3920, Blancs(12) + "'"},
      {300, Blancs(12) + "'"}, {301, Blancs(12) + "'"}, {302, Blancs(12) + "'"},
      {3907, Blancs(4) + "°" + Blancs(7) + "'"}, {3921, Blancs(4) + "°" + Blancs(7) + "'"},
      {3924, Blancs(4) + "°" + Blancs(7) + "'"}, {303, Blancs(4) + "°" + Blancs(7) + "'"},
      {4002, "Alpha Ursae Minoris\u00A0; Étoile Polaire"},
      {4003, p16}, {4004, p16}, {4005, p16}, {4006, p16}, {4102, p16}, {4103, p16},
      {3914, Blancs(4) + "h"},
      {3917, Blancs(4) + "min" + Blancs(5) + "s"},
      {3922, Blancs(9) + "'"},
      {304, Blancs(8) + "°" + Blancs(5)},
  };
  std::vector<bool> ecrite(4401, false);
  for (const auto& [c, t] : attendu) {
    EXPECT_EQ(Cellule(c), t) << "cell " << c;
    ecrite[static_cast<size_t>(c)] = true;
  }
  for (int c = 3900; c <= 4400; ++c)
    if (!ecrite[static_cast<size_t>(c)]) {
      EXPECT_EQ(Cellule(c), "") << "cell " << c;
    }
  EXPECT_EQ(Cellule(4401), "x");
  EXPECT_EQ(Cellule(305), "x");
}

// Aries' hour angle: the whole hour's sidereal time, the increment at 15,0417° an hour, one
// turn taken off above 360°, then the longitude (west taken off, east added).
TEST_F(Polaire, AngleHoraireDuPointVernal) {
  // An hour whose sidereal time lies within the last 10° of the turn.
  auto b = std::make_unique<Définitions>();
  // The test looks for the first whole hour of 14 March 2026 whose sidereal time passes 350°. From
  // there, an increment of a little over 10° carries the total past a turn.
  int heure = 0;
  for (; heure < 24; ++heure) {
    b->JourJulien = JourJulienDeLaDate(*b, 2026, 3, 14, static_cast<float>(heure));
    // DeltaT is held in minutes (69.2 s here), as the ERFA check below also treats it when it
    // divides by 1440.
    b->DeltaT = 69.2 / 60;
    CalculeTempsSideral(*b);
    if (b->TempsSideralGreenwich > 350.0) break;
  }
  // Without such an hour the turn cases below would test nothing.
  ASSERT_LT(heure, 24);
  const double ahsoHeure = b->TempsSideralGreenwich;

  struct Cas {
    int m, s;
    float longitude;
    bool tour;
    const char* quoi;
  };
  const Cas cas[] = {
      {0, 0, 4.5f, false, "a whole hour"},
      {50, 0, 4.5f, true, "past 360° within the hour"},
      {45, 59, 4.5f, true, "minutes and seconds: 11,5° past the whole hour, past 360°"},
      {50, 0, -30.0f, true, "past 360°, then an east longitude"},
      {0, 0, 355.0f - 360.0f, false, "an east longitude taking AHsg past 360°"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    // Exercice recomputes Delta T, so it is overwritten with the search's value. The whole-hour
    // line must then equal ahsoHeure exactly.
    Exercice(2026, 3, 14, heure, c.m, c.s);
    d.DeltaT = 69.2 / 60;
    d.LongitudeEstimee = c.longitude;
    ASSERT_TRUE(CalculeSolutionPolaire(d));
    EXPECT_EQ(Cellule(4003), TexteAngleHoraireVisee(ahsoHeure));
    // The increment is worked in float, as TexteIncrementVisee takes it. For example, 50 min is
    // 15.0417 × 0.8333 ≈ 12.53°, and 45 min 59 s is 15.0417 × 0.7664 ≈ 11.53°.
    const float increment = static_cast<float>(IncrementHorairePointVernal * (c.m / 60.0 + c.s / 3600.0));
    EXPECT_EQ(Cellule(4004), TexteIncrementVisee(increment));
    // The sheet adds its printed lines: each total within the two tenths' rounding of its value.
    const double dixieme = 0.1 / 60;
    // Dixiemes reads a text in tenths of a minute, and 600 tenths make a degree.
    EXPECT_NEAR(lecture_feuille::Dixiemes(Cellule(4005)) / 600.0, ahsoHeure + increment, dixieme);
    EXPECT_EQ(Cellule(4102), c.tour ? "360°" : "");
    const double ahso = ahsoHeure + increment - (c.tour ? 360 : 0);
    EXPECT_NEAR(lecture_feuille::Dixiemes(Cellule(4103)) / 600.0, ahso, dixieme);
    // West longitudes are positive, so they are taken off. The result is then brought back into
    // 0..360.
    double ahsg = ahso - c.longitude;
    if (ahsg < 0) ahsg += 360;
    if (ahsg > 360) ahsg -= 360;
    EXPECT_NEAR(d.AngleHoraireLocalExercice, ahsg, dixieme);
    // The comparison is exact. The stored hour angle equals the printed cell to the tenth, so
    // later steps work the value the student sees.
    EXPECT_EQ(lecture_feuille::Dixiemes(Cellule(4006)) / 600.0, d.AngleHoraireLocalExercice);
    // At a whole hour the increment is zero, and the total repeats the hour's line.
    if (c.m == 0 && c.s == 0) {
      EXPECT_EQ(Cellule(4004), "    0°   0,0'");
      EXPECT_EQ(Cellule(4005), Cellule(4003));
    }
  }
}

// The true altitude: the collimation, then refraction and dip together; the 7° limit.
TEST_F(Polaire, HauteurVraie) {
  Exercice();
  d.HauteurInstrumentaleInitiale = 30.0f;
  d.Collimation = -3;
  d.HauteurOeil = 4.0f;
  ASSERT_TRUE(CalculeSolutionPolaire(d));
  // 30° with the -3' collimation gives 29° 57,0'. Taking off 1,7' of refraction and 3,5' of dip
  // (5,2' together) leaves 29° 51,8'.
  EXPECT_EQ(Cellule(3920), Blancs(7) + " -3'");
  EXPECT_EQ(Cellule(3921), "29° 57,0'");
  // Refraction at 29° 57': 1,7'; dip for 4 m: 3,5'.
  EXPECT_EQ(Cellule(3922), "    5,2'");
  EXPECT_EQ(Cellule(3924), "29° 51,8'");

  // hv printed 7° 00,0' is enough, 6° 59,9' is not: the test is made on the printed hv.
  d.Collimation = 0;
  // The lambda resets the flags, solves again and returns the printed true altitude.
  auto hv = [this](float hi) {
    d.HauteurInstrumentaleInitiale = hi;
    Drapeaux();
    EXPECT_TRUE(CalculeSolutionPolaire(d));
    return Cellule(3924);
  };
  float hi = 7.0f;
  int essais = 0;
  // The loop steps hi by a tenth of a minute: up while the print is under 7° (4200 tenths), down
  // otherwise. It stops when cell 3924 reads exactly 7° 0,0', or after 1000 tries.
  while (hv(hi) != "  7°   0,0'" && essais++ < 1000)
    hi += static_cast<float>((lecture_feuille::Dixiemes(Cellule(3924)) < 4200 ? 0.1 : -0.1) / 60);
  ASSERT_EQ(Cellule(3924), "  7°   0,0'");
  // hi exceeds 7° by the corrections, yet this reads exactly 7.0. The field here carries the
  // printed true altitude, the one the 7° limit is tested on.
  EXPECT_EQ(d.HauteurInstrumentaleExercice, 7.0f);
  EXPECT_EQ(d.HauteurSuffisante, VRAI);
  // One tenth of a minute lower prints 6° 59,9', and the flag falls to FAUX.
  EXPECT_EQ(hv(hi - static_cast<float>(0.1 / 60)), "  6° 59,9'");
  EXPECT_LT(d.HauteurInstrumentaleExercice, 7.0f);
  EXPECT_EQ(d.HauteurSuffisante, FAUX);

  // A negative instrumental altitude: the flag, and every cell still written.
  d.HauteurInstrumentaleInitiale = -0.5f;
  Drapeaux();
  RemplitTout("x");
  ASSERT_TRUE(CalculeSolutionPolaire(d));
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
  for (const LigneCellulesVisee& c : CellulesPolaire) {
    if (c.solution) {
      EXPECT_NE(Cellule(c.cellule), "x") << c.cellule;
    } else {
      EXPECT_EQ(Cellule(c.cellule), "x") << c.cellule;
    }
  }
}

// Two runs write the same cells; the statement's hour cells stay.
TEST_F(Polaire, Repetition) {
  // The statement goes first, so the hour cells 3914 and 3917 hold its texts. Both runs must leave
  // cells 300..4400 identical.
  Exercice();
  RemplitEnoncePolaire(d);
  ASSERT_TRUE(CalculeSolutionPolaire(d));
  std::vector<std::string> premiere;
  for (int c = 300; c <= 4400; ++c) premiere.push_back(Cellule(c));
  ASSERT_TRUE(CalculeSolutionPolaire(d));
  for (int c = 300; c <= 4400; ++c) EXPECT_EQ(Cellule(c), premiere[static_cast<size_t>(c - 300)]) << c;
  EXPECT_EQ(Cellule(3914), "05 h");
  EXPECT_EQ(Cellule(3917), "07 min 09 s");
  EXPECT_EQ(Cellule(303).back(), 'N');
}

// The star file must give the pole star as record 11: otherwise nothing is written.
TEST(PolaireFichier, EtoilePolaireAbsente) {
  // The name stays "Polaris" in every case. Only the declination tells the pole star from another
  // star.
  const auto polaire = [](double dec) {
    return EtoileFaite("Alp ", "Petite Ourse", 37.95, dec, 2.0f, "Polaris");
  };
  // Ten filler records put the candidate at record 11.
  std::vector<EnregistrementEtoile> dix(10, EtoileFaite("Bet ", "Baleine", 10.0, -18.0));
  auto onze = [&](double dec) {
    auto e = dix;
    e.push_back(polaire(dec));
    return e;
  };
  struct Cas {
    const char* quoi;
    std::vector<EnregistrementEtoile> etoiles;
    bool ecrit;
    bool attendu;
  };
  // Of the four cases, only the last solves. The "another star" case differs from it by
  // declination alone.
  const Cas cas[] = {
      {"no star file", {}, false, false},
      {"ten records", dix, true, false},
      {"another star as record 11", onze(-16.7), true, false},
      {"the pole star as record 11", onze(89.26), true, true},
  };
  for (const Cas& c : cas) {
    // Each case gets its own DossierProgrammeEssai. The star file is written only when c.ecrit is
    // set.
    DossierProgrammeEssai dossier;
    if (c.ecrit) EcritFichierEtoiles(dossier, c.etoiles);
    auto d = std::make_unique<Définitions>();
    for (int k = 0; k <= 6510; ++k) d->CellulesTexte[k] = "x";
    d->DateHeureExercice = JourJulienDeLaDate(*d, 2026, 3, 14, 5, 7, 9);
    // A JourJulien of 0 shows, after a refusal, that the run stopped before setting the instant.
    d->JourJulien = 0;
    d->LatitudeEstimee = 45;
    d->HauteurInstrumentaleInitiale = 45;
    d->PointVraisemblable = VRAI;
    EXPECT_EQ(CalculeSolutionPolaire(*d), c.attendu) << c.quoi;
    if (!c.attendu) {
      // On refusal nothing is touched: no cell, no instant and no instrumental altitude.
      for (int k = 0; k <= 6510; ++k) ASSERT_EQ(d->CellulesTexte[k], "x") << c.quoi << " " << k;
      EXPECT_EQ(d->JourJulien, 0) << c.quoi;
      EXPECT_EQ(d->HauteurInstrumentaleExercice, 0) << c.quoi;
    }
  }
  // The message names Etoiles.dat, opens help context 47 and shows the exclamation icon.
  const MessageDroite m = MessageEtoilePolaireIntrouvable();
  EXPECT_NE(m.texte.find("Etoiles.dat"), std::string::npos);
  EXPECT_EQ(m.contexteAide, 47);
  EXPECT_TRUE(m.IconeExclamation());
}

// Sights made at known positions, the random draw fixed to zero error: the latitude found is
// the estimated one within 0.5', and the azimuth that of ERFA's apparent pole star within 0.1°,
// for three years, latitudes 10° to 70° N and times spread over a sidereal day.
TEST_F(Polaire, ViseesConnuesContreErfa) {
  // The draw is set back to nullptr at the end, so later tests get the usual draw.
  plateforme::FixeHasard([] { return 0.5; });
  double pireLatitude = 0, pireAzimut = 0;
  int n = 0;
  for (const int annee : {1950, 2026, 2090}) {
    for (int k = 0; k < 12; ++k) {
      // Since 5 and 12 share no factor, k = 0..11 gives each month once. Days 3..14 exist in every
      // month.
      const int mois = 1 + (k * 5) % 12;
      // Twelve instants are spread over 23.934 h, truncated to whole seconds. For example, k = 5
      // gives 9.9727 h, which is 9 h 58 min 21 s.
      const double heures = k * 23.9344696 / 12.0;  // over one sidereal day
      const int h = static_cast<int>(heures), m = static_cast<int>((heures - h) * 60),
                s = static_cast<int>(((heures - h) * 60 - m) * 60);
      for (int latitude = 10; latitude <= 70; latitude += 15) {
        Exercice(annee, mois, 3 + k, h, m, s);
        // Adding k minutes keeps the latitudes off whole degrees. The longitude (37k mod 360) −
        // 180 + 0.25 runs from −179.75 (k = 0) through 5.25 (k = 5).
        d.LatitudeEstimee = static_cast<float>(latitude) + static_cast<float>(k) / 60.0f;
        d.LongitudeEstimee = static_cast<float>((k * 37) % 360 - 180) + 0.25f;
        d.HauteurOeil = static_cast<float>(k % 5) * 2.5f;
        d.Collimation = static_cast<float>(k % 7 - 3);
        // The drawn altitude, fixed to zero error, becomes the sight's instrumental altitude.
        CalculeHauteurAléatoire(d, AstreExercice::Polaire);
        d.HauteurInstrumentaleInitiale = d.HauteurInstrumentaleAleatoire;
        Drapeaux();
        ASSERT_TRUE(CalculeSolutionPolaire(d));
        SCOPED_TRACE(testing::Message() << annee << "-" << mois << " " << h << ":" << m << ":" << s
                                        << " L " << d.LatitudeEstimee << " G " << d.LongitudeEstimee);
        EXPECT_EQ(d.PointVraisemblable, VRAI);
        EXPECT_EQ(d.HauteurSuffisante, VRAI);
        const double latitudeTrouvee = LitAngle(Cellule(303));
        EXPECT_NEAR(latitudeTrouvee, d.LatitudeEstimee, 0.5 / 60) << Cellule(303);

        // ERFA: the apparent pole star and the apparent sidereal time of the instant.
        const double ut = d.DateHeureExercice;
        // TT is UT plus ΔT, converted from minutes to days.
        const double tt = ut + d.DeltaT / 1440.0;
        double alpha = 0, delta = 0;
        PlacePolaireErfa(tt, alpha, delta);
        // The local hour angle of the star is GAST, less the west-positive longitude, less the
        // apparent right ascension. ut serves as UT1 in eraGst06a.
        const double t = eraGst06a(ut, 0.0, tt, 0.0) - d.LongitudeEstimee * ERFA_DD2R - alpha;
        const double phi = d.LatitudeEstimee * ERFA_DD2R;
        // This is the azimuth from north through east: atan2(−cos δ sin t, cos φ sin δ − sin φ cos
        // δ cos t). eraAnp then brings it into 0..2π.
        const double z = std::atan2(-std::cos(delta) * std::sin(t),
                                    std::cos(phi) * std::sin(delta) -
                                        std::sin(phi) * std::cos(delta) * std::cos(t));
        const double azimut = eraAnp(z) / ERFA_DD2R;
        const std::string texte = Cellule(304);
        // The text is read as the degrees before the comma plus the single tenth digit after it.
        // For example, "359,3°" gives 359.3.
        const double lu = std::stod(texte.substr(0, texte.find(','))) +
                          std::stod(texte.substr(texte.find(',') + 1, 1)) / 10.0;
        double ecart = std::fabs(lu - azimut);
        // The gap is taken around the circle, so 359.95° against 0.02° counts as 0.07°.
        ecart = std::min(ecart, 360 - ecart);
        EXPECT_LE(ecart, 0.1) << texte << " against " << azimut;
        pireLatitude = std::max(pireLatitude, std::fabs(latitudeTrouvee - d.LatitudeEstimee) * 60);
        pireAzimut = std::max(pireAzimut, ecart);
        ++n;
      }
    }
  }
  plateforme::FixeHasard(nullptr);
  std::printf("  %d sights: latitude within %.2f' (to the tenth shown), azimuth within %.3f deg of ERFA\n", n,
              pireLatitude, pireAzimut);
}
