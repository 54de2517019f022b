// The Moon sight: statement, blank worksheet, the interpolation of the daily pages' hourly values
// and the corrections of the altitude, and the whole solution of sights made from known
// positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "annuelle/feuille_quotidienne.h"
#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/lune.h"
#include "astronomie/soleil.h"
#include "droites/solution_lune.h"
#include "droites/textes_visee.h"
#include "plateforme/horloge.h"
#include "saisie/hauteur_aleatoire.h"
#include "tests/commun/bloc.h"
#include "tests/commun/instant.h"
#include "tests/droites/visee_essai.h"

namespace {

constexpr double kPi = 3.14159265358979;
double Rad(double x) { return x * kPi / 180.0; }
double Deg(double x) { return x * 180.0 / kPi; }

// "ddd° mm,m'" or "dd° mm,m' N" (and the daily pages' "ddd  mm,m"): degrees and minutes.
double LitAngle(const std::string& t) {
  static const std::regex forme(R"(\s*(\d+)(?:°)?\s+(\d+),(\d)'?\s*([NS])?)");
  std::smatch m;
  if (!std::regex_match(t, m, forme)) return std::nan("");
  const double v = std::stod(m[1]) + (std::stod(m[2]) + std::stod(m[3]) / 10.0) / 60.0;
  return m[4] == "S" ? -v : v;
}

class LuneVisee : public BlocNeuf {
 protected:
  std::vector<MessageDroite> messages;
  AfficheMessageDroite affiche = [this](const MessageDroite& m) { messages.push_back(m); };

  void Exercice(int annee = 2009, int mois = 1, int jour = 5, int h = 9, int m = 5, int s = 7) {
    d.DateHeureExercice = JourJulienDeLaDate(d, annee, mois, jour, static_cast<float>(h), m, s);
    d.JourJulien = d.DateHeureExercice;
    CalculeDeltaT(d);
    d.LatitudeEstimee = 47.5f;
    d.LongitudeEstimee = static_cast<float>(-(145.0 + 3.0 / 60.0));
    d.HauteurOeil = 2.5f;
    d.Collimation = 3;
    d.BordObserve = 0;
    d.HauteurInstrumentaleInitiale = 35.1234f;
    d.HauteurInstrumentaleExercice = 0;
    Drapeaux();
  }
  void Drapeaux() {
    d.PointAberrant = FAUX;
    d.AstreAuDessusHorizon = VRAI;
    d.HauteurSuffisante = VRAI;
    d.PointVraisemblable = VRAI;
  }
  void RemplitTout(const std::string& t) {
    for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = t;
  }
  const std::string& Cellule(int c) const { return d.CellulesTexte[c]; }

  // The Moon's Greenwich hour angle and declination at a Julian day, after the Sun of the same
  // instant, as the daily pages take them.
  void LuneA(double jj, double& gha, double& dec) {
    const essai_visee::PlaceGreenwich p = essai_visee::PlaceAGreenwich(d, jj, [](Définitions& b) {
      CalculeSoleil(b);
      CalculeLune(b);
    });
    gha = p.gha;
    dec = p.dec;
  }
};

std::string Blancs(int n) { return std::string(static_cast<size_t>(n), ' '); }

}  // namespace

// The Moon's texts of the worksheet, as its rules give them.
TEST(LuneTextes, Formats) {
  const std::pair<std::string, std::string> cas[] = {
      {TextePosition(47.5f, Coordonnee::Latitude, 0), "  47° 30' N"},           // LATITUDE
      {TextePosition(-(145.0f + 3.0f / 60.0f), Coordonnee::Longitude, 0), "145°   3' E"},
      {TexteHauteurOeil(2.5f), "  2,5 mètres"},                                 // EYE
      {TexteHauteurOeil(0.5f), "  0,5 mètres"},
      {TexteCollimation(3, 7), Blancs(7) + "+3'"},                               // cell 6
      {TexteLigneCollimation(3, 6), Blancs(6) + "+3'"},                          // cell 20
      {TexteDixiemesDeMinute(623, 1), " 62,3'"},                                 // cell 23
      {TexteDixiemesDeMinute(313, 2), "  31,3'"},                                // cell 25
      {TexteDixiemesDeMinute(574, 2), "  57,4'"},                                // cell 26
      {TexteMinutesHauteur(28, 2), "    2,8'"},                                  // cell 22
      {TexteMinutesHauteur(120, 2), "  12,0'"},
      {TexteMinutesHauteur(95), "  9,5'"},                                       // cell 500
      {TexteMinutesHauteur(125), "12,5'"},
      {TexteMinutesHauteur(73, 8), Blancs(10) + "7,3'"},                         // cell 502
      {TexteMinutesHauteur(120, 8), Blancs(8) + "12,0'"},
      {TexteVariationHoraire(131, true), Blancs(7) + "+13,1'"},                  // cells 16, 18
      {TexteVariationHoraire(8, false), Blancs(8) + "-0,8'"},
      {TexteHauteurVisee(35.5f), "35° 30,0'"},                                   // ALTITUDE
      {TexteHauteurVisee(5.05f), "  5°   3,0'"},
      {TexteAngleHoraireVisee(45.075), "  45° 04,5'"},                           // ANGLE
      {TexteAngleHoraireVisee(245.005), "245° 00,3'"},
      {TexteDeclinaisonVisee(5.075), "05° 04,5' N"},                             // DECLINATION
      {TexteIncrementVisee(5.0f + 30.2f / 60.0f), "    5° 30,2'"},               // cell 104
      {TexteAngleZ(455, 2), "  45,5°"},                                          // cell 303
      {TexteAngleZ(55, 2), "    5,5°"},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(texte, attendu);
}

TEST_F(LuneVisee, Enonce) {
  Exercice();
  RemplitTout("x");
  d.QuadrantAzimut = 2;
  d.SigneIntercept = -1;
  RemplitEnonceLune(d);
  const std::pair<int, std::string> attendu[] = {
      {2, "Lundi 5 janvier 2009"},
      {3, "  47° 30' N"},
      {4, "145°   3' E"},
      {5, "  2,5 mètres"},
      {6, Blancs(7) + "+3'"},
      {7, "35°   7,4'"},
      {14, "09 h"},
      {15, Blancs(4) + "°" + Blancs(8) + "'"},
      {16, Blancs(14) + "'"},
      {17, "05 min 07 s"},
      {18, Blancs(14) + "'"},
      {19, Blancs(4) + "°" + Blancs(8) + "'"},
      {20, Blancs(6) + "+3'"},
      {21, Blancs(4) + "°" + Blancs(8) + "'"},
      {22, Blancs(9) + "'"},
      {23, Blancs(8) + "'"},
      {24, Blancs(4) + "°" + Blancs(8) + "'"},
      {25, Blancs(9) + "'"},
      {26, Blancs(8) + "'"},
      {101, "09 h 05 min 07 s"},
      {102, "Lune, bord inférieur"},
      {103, Blancs(6) + "°" + Blancs(8) + "'"},
      {104, Blancs(6) + "°" + Blancs(8) + "'"},
      {105, Blancs(6) + "°" + Blancs(8) + "'"},
      {106, Blancs(6) + "°" + Blancs(8) + "'"},
      {107, Blancs(4) + "°" + Blancs(8) + "'"},
      {108, Blancs(6) + "°" + Blancs(8) + "'"},
      {207, Blancs(4) + "°" + Blancs(7) + "'"},
      {208, Blancs(7) + "'"},
      {303, Blancs(11) + "°"},
      {304, Blancs(11) + "°"},
      {500, Blancs(6) + "'"},
      {502, Blancs(15) + "'"},
  };
  std::vector<bool> ecrite(601, false);
  for (const auto& [c, t] : attendu) {
    EXPECT_EQ(Cellule(c), t) << "cell " << c;
    ecrite[static_cast<size_t>(c)] = true;
  }
  for (int c = 1; c <= 600; ++c)
    if (!ecrite[static_cast<size_t>(c)]) {
      EXPECT_EQ(Cellule(c), "") << "cell " << c;
    }
  EXPECT_EQ(Cellule(0), "x");
  EXPECT_EQ(Cellule(601), "x") << "cells above 600 are not the Moon's";
  EXPECT_EQ(d.QuadrantAzimut, 5);
  EXPECT_EQ(d.SigneIntercept, 3);
  EXPECT_EQ(d.HauteurInstrumentaleExercice, 35.1234f);
  EXPECT_EQ(d.JourJulien, d.DateHeureExercice);

  // The upper limb (1), a collimation of 0, a latitude whose minutes round to 60,
  // a height of eye of 12 m, a negative instrumental altitude.
  d.BordObserve = 1;
  d.Collimation = 0;
  d.LatitudeEstimee = 47.0f + 59.7f / 60.0f;
  d.LongitudeEstimee = 5.5f;
  d.HauteurOeil = 12.0f;
  d.HauteurInstrumentaleInitiale = -0.5f;
  RemplitEnonceLune(d);
  EXPECT_EQ(Cellule(102), "Lune, bord supérieur");
  EXPECT_EQ(Cellule(6), Blancs(9) + "0'");
  EXPECT_EQ(Cellule(20), Blancs(6) + "+0'");
  EXPECT_EQ(Cellule(3), "  48°   0' N") << "47° 59,7' carried into the degrees";
  EXPECT_EQ(Cellule(4), "    5° 30' W");
  EXPECT_EQ(Cellule(5), "12,0 mètres");
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
}

TEST_F(LuneVisee, CanevasVierge) {
  RemplitTout("x");
  d.QuadrantAzimut = 2;
  d.SigneIntercept = 1;
  RemplitCanevasViergeLune(d);
  const std::pair<int, std::string> attendu[] = {
      {101, Blancs(5) + "h " + Blancs(5) + "min " + Blancs(5) + "s"},
      {3, Blancs(8) + "°" + Blancs(5) + "'"},
      {4, Blancs(8) + "°" + Blancs(5) + "'"},
      {5, Blancs(8) + "mètres"},
      {6, Blancs(12) + "'"},
      {7, Blancs(4) + "°" + Blancs(7) + "'"},
      {14, Blancs(4) + "h"},
      {17, Blancs(4) + "min" + Blancs(5) + "s"},
      {15, Blancs(4) + "°" + Blancs(8) + "'"},
      {19, Blancs(4) + "°" + Blancs(8) + "'"},
      {21, Blancs(4) + "°" + Blancs(8) + "'"},
      {24, Blancs(4) + "°" + Blancs(8) + "'"},
      {107, Blancs(4) + "°" + Blancs(8) + "'"},
      {16, Blancs(14) + "'"},
      {18, Blancs(14) + "'"},
      {20, Blancs(13) + "'"},
      {22, Blancs(9) + "'"},
      {23, Blancs(8) + "'"},
      {25, Blancs(8) + "'"},
      {26, Blancs(8) + "'"},
      {103, Blancs(6) + "°" + Blancs(8) + "'"},
      {104, Blancs(6) + "°" + Blancs(8) + "'"},
      {105, Blancs(6) + "°" + Blancs(8) + "'"},
      {106, Blancs(6) + "°" + Blancs(8) + "'"},
      {108, Blancs(6) + "°" + Blancs(8) + "'"},
      {500, Blancs(6) + "'"},
      {502, Blancs(15) + "'"},
      {207, Blancs(4) + "°" + Blancs(7) + "'"},
      {208, Blancs(7) + "'"},
      {303, Blancs(11) + "°"},
      {304, Blancs(11) + "°"},
  };
  std::vector<bool> ecrite(601, false);
  for (const auto& [c, t] : attendu) {
    EXPECT_EQ(Cellule(c), t) << "cell " << c;
    ecrite[static_cast<size_t>(c)] = true;
  }
  for (int c = 1; c <= 600; ++c)
    if (!ecrite[static_cast<size_t>(c)]) {
      EXPECT_EQ(Cellule(c), "") << "cell " << c;
    }
  EXPECT_EQ(Cellule(601), "x");
  EXPECT_EQ(d.QuadrantAzimut, 5);
  EXPECT_EQ(d.SigneIntercept, 3);
}

// The interpolation of the daily pages' values, each against the program's Moon at the whole
// hours: GHA and declination at h, v from GHA(h + 1), d from Dec(h + 1), the increment at
// 14°19' an hour, and AHao and AHag from them.
TEST_F(LuneVisee, InterpolationDesValeursHoraires) {
  struct Cas {
    int an, mois, jour, h, m, s;
    float G;
    const char* quoi;
  };
  const Cas cas[] = {
      {2009, 1, 5, 9, 5, 7, -145.05f, "an ordinary sight, east longitude"},
      {2024, 12, 31, 23, 40, 10, 60.0f, "the hour after 23 h: h + 1 is 0 h of the next year"},
      {2025, 3, 14, 0, 0, 0, 10.0f, "a whole hour"},
      {2031, 7, 2, 16, 59, 59, -179.5f, "the last second of an hour, far east"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Exercice(c.an, c.mois, c.jour, c.h, c.m, c.s);
    d.LongitudeEstimee = c.G;
    d.HauteurInstrumentaleInitiale = 30.0f;
    CalculeSolutionLune(d, affiche);

    const double f = c.m / 60.0 + c.s / 3600.0;
    const double h0 = JourJulienDeLaDate(*std::make_unique<Définitions>(), c.an, c.mois, c.jour,
                                         static_cast<float>(c.h));
    double gha0, dec0, gha1, dec1;
    LuneA(h0, gha0, dec0);
    LuneA(h0 + 1.0 / 24.0, gha1, dec1);
    EXPECT_EQ(Cellule(103), TexteAngleHoraireVisee(gha0));
    EXPECT_EQ(Cellule(15), TexteDeclinaisonVisee(dec0));
    EXPECT_EQ(Cellule(104), TexteIncrementVisee(static_cast<float>(IncrementHoraireLune * f)));

    double v = gha1 - IncrementHoraireLune - gha0;
    if (v < -180) v += 360;
    EXPECT_GE(v, 0) << "the Moon's hour angle gains at least 14°19' an hour";
    const int64_t dixiemesV = std::llround(std::fabs(v) * 600);
    EXPECT_EQ(Cellule(500), TexteMinutesHauteur(dixiemesV));
    const double correctionV = dixiemesV / 10.0 * f;
    EXPECT_EQ(Cellule(502), TexteMinutesHauteur(std::llround(10 * correctionV), 8));

    const double ahao = gha0 + IncrementHoraireLune * f + correctionV / 60;
    EXPECT_NEAR(LitAngle(Cellule(105)), ahao, 0.11 / 60);
    double ahag = std::fmod(ahao - c.G + 720.0, 360.0);
    // The sum of three printed lines, each to the tenth.
    EXPECT_NEAR(d.AngleHoraireLocalExercice, ahag, 0.16 / 60);

    const int64_t dd = std::llabs(std::llround(600 * (dec1 - dec0)));
    const bool croissante = std::fabs(dec1) >= std::fabs(dec0);
    EXPECT_EQ(Cellule(16), TexteVariationHoraire(dd, croissante));
    // The printed d times the minutes and seconds, to the tenth (halves to even).
    const int64_t correctionD =
        static_cast<int64_t>(std::nearbyint(static_cast<double>(dd) * (60.0 * c.m + c.s) / 3600.0));
    EXPECT_EQ(Cellule(18), TexteVariationHoraire(correctionD, croissante));
    // D at the whole hour as printed, plus or minus the correction.
    EXPECT_NEAR(d.DeclinaisonExercice, dec0 + (dec1 > dec0 ? 1 : -1) * correctionD / 600.0,
                0.05 / 60 + 1e-12);
    // And the interpolated values are the Moon's at the sight.
    double ghaVisee, decVisee;
    LuneA(d.DateHeureExercice, ghaVisee, decVisee);
    EXPECT_NEAR(std::remainder(ahao - ghaVisee, 360.0), 0, 0.2 / 60);
    EXPECT_NEAR(d.DeclinaisonExercice, decVisee, 0.2 / 60);
  }
}

TEST_F(LuneVisee, HeureRonde) {
  Exercice(2025, 3, 14, 0, 0, 0);
  d.HauteurInstrumentaleInitiale = 30.0f;
  CalculeSolutionLune(d, affiche);
  EXPECT_EQ(Cellule(104), "    0°   0,0'");
  EXPECT_EQ(Cellule(502), Blancs(10) + "0,0'");
  EXPECT_EQ(Cellule(105), Cellule(103));
  EXPECT_EQ(Cellule(19), Cellule(15));
  EXPECT_EQ(Cellule(14), "00 h");
}

// The hour in which the hour angle passes 360°: v stays small and positive, AHao may read more
// than 360° while AHag stays within one turn.
TEST_F(LuneVisee, PassageDe360Degres) {
  // Find, in March 2025, an hour whose GHA lies within the last 14° of the turn.
  auto b = std::make_unique<Définitions>();
  double h0 = 0, gha0 = 0, dec0 = 0;
  for (int k = 0; k < 48; ++k) {
    h0 = JourJulienDeLaDate(*b, 2025, 3, 14, static_cast<float>(k % 24)) + (k / 24);
    LuneA(h0, gha0, dec0);
    if (gha0 > 350.0) break;
  }
  ASSERT_GT(gha0, 350.0);
  double gha1, dec1;
  LuneA(h0 + 1.0 / 24, gha1, dec1);
  ASSERT_LT(gha1, 10.0) << "the next hour is past 0°";

  Exercice(2025, 3, 14);
  d.DateHeureExercice = h0 + 59.0 / 1440.0;  // 59 minutes past the hour
  d.LongitudeEstimee = -20.0f;
  d.HauteurInstrumentaleInitiale = 30.0f;
  CalculeSolutionLune(d, affiche);
  const double vMinutes = LitAngle("0° " + Cellule(500));
  EXPECT_GT(vMinutes * 60, 0.0);
  EXPECT_LT(vMinutes * 60, 20.0) << Cellule(500);
  EXPECT_GT(LitAngle(Cellule(105)), 360.0) << Cellule(105);
  EXPECT_GE(d.AngleHoraireLocalExercice, 0.0);
  EXPECT_LE(d.AngleHoraireLocalExercice, 360.0);
  EXPECT_NEAR(LitAngle(Cellule(106)), LitAngle(Cellule(105)) + 20.0 - 360.0, 0.11 / 60);
}

// d of 10' an hour or more keeps its digits, under 1' a leading zero: an hour of each in 2026.
TEST_F(LuneVisee, TextesDeD) {
  bool grand = false, petit = false;
  auto b = std::make_unique<Définitions>();
  for (int k = 0; k < 24 * 30 && !(grand && petit); k += 7) {
    const double h0 = JourJulienDeLaDate(*b, 2026, 5, 1, 0) + k / 24.0;
    double g0, d0, g1, d1;
    LuneA(h0, g0, d0);
    LuneA(h0 + 1.0 / 24, g1, d1);
    const int64_t dd = std::llabs(std::llround(600 * (d1 - d0)));
    if ((dd >= 100 && !grand) || (dd < 10 && !petit)) {
      Exercice(2026, 5, 1);
      d.DateHeureExercice = h0 + 30.0 / 1440.0;
      d.HauteurInstrumentaleInitiale = 30.0f;
      CalculeSolutionLune(d, affiche);
      const std::regex forme(dd >= 100 ? R"( {7}(\+| -)\d\d,\d')" : R"( {7}(\+| -)0,\d')");
      EXPECT_TRUE(std::regex_match(Cellule(16), forme)) << "'" << Cellule(16) << "'";
      (dd >= 100 ? grand : petit) = true;
    }
  }
  EXPECT_TRUE(grand && petit);
}

// The corrections of the altitude: the texts of the dip, the second correction, the diameter
// and the horizontal parallax, and the limbs.
TEST_F(LuneVisee, CorrectionsDeLaHauteur) {
  Exercice(2024, 6, 21, 14, 35, 42);
  d.HauteurInstrumentaleInitiale = 30.0f;
  d.Collimation = 3;
  CalculeSolutionLune(d, affiche);
  EXPECT_EQ(Cellule(21), "30°   3,0'");
  EXPECT_EQ(Cellule(22), "    2,8'") << "1.77' x sqrt(2.5)";
  EXPECT_TRUE(std::regex_match(Cellule(23), std::regex(R"( \d\d,\d')"))) << Cellule(23);
  EXPECT_TRUE(std::regex_match(Cellule(25), std::regex(R"(  \d\d,\d')"))) << Cellule(25);
  EXPECT_TRUE(std::regex_match(Cellule(26), std::regex(R"(  \d\d,\d')"))) << Cellule(26);
  const double hp = std::stod(Cellule(26).substr(2, 2)) + std::stod(Cellule(26).substr(5, 1)) / 10;
  const double diametre =
      std::stod(Cellule(25).substr(2, 2)) + std::stod(Cellule(25).substr(5, 1)) / 10;
  EXPECT_NEAR(diametre, hp * 30 / 55, 0.06);
  EXPECT_GT(hp, 53.0);
  EXPECT_LT(hp, 62.0);
  const float inferieur = d.HauteurInstrumentaleExercice;
  // hv = ha + the second correction, in the cells too.
  const double seconde =
      std::stod(Cellule(23).substr(1, 2)) + std::stod(Cellule(23).substr(4, 1)) / 10;
  EXPECT_NEAR(LitAngle(Cellule(24)), 30.0 + 3.0 / 60 - 2.8 / 60 + seconde / 60, 0.11 / 60);
  // The parallax in altitude with cos ha, the semi-diameter half the diameter, less refraction.
  EXPECT_NEAR(d.SecondeCorrectionLune,
              60 * (d.ParallaxeEnHauteur + d.DiametreLune / 2) - 1.6, 0.15)
      << "refraction at 30°: 1.6'";

  // The upper limb: lower by the whole diameter.
  d.BordObserve = 1;
  Drapeaux();
  CalculeSolutionLune(d, affiche);
  // The diameter as printed, to the tenth.
  EXPECT_NEAR(inferieur - d.HauteurInstrumentaleExercice, d.DiametreLune, 0.05 / 60 + 2e-6);
  EXPECT_EQ(Cellule(102), "Lune, bord supérieur");
  // Only 1 is the upper limb: any other value of a damaged record is worked as the lower limb,
  // in the statement as in the solution.
  for (int16_t bord : {int16_t{2}, int16_t{-1}}) {
    d.BordObserve = bord;
    Drapeaux();
    CalculeSolutionLune(d, affiche);
    EXPECT_EQ(d.HauteurInstrumentaleExercice, inferieur) << bord;
    EXPECT_EQ(Cellule(102), "Lune, bord inférieur") << bord;
    RemplitEnonceLune(d);
    EXPECT_EQ(Cellule(102), "Lune, bord inférieur") << bord;
  }

  // ho under 7° with hv above: the test is made on hv.
  d.BordObserve = 0;
  d.Collimation = 0;
  d.HauteurInstrumentaleInitiale = 6.9f;
  Drapeaux();
  CalculeSolutionLune(d, affiche);
  EXPECT_LT(LitAngle(Cellule(21)), 7.0);
  EXPECT_GE(d.HauteurInstrumentaleExercice, 7.0f);
  EXPECT_EQ(d.HauteurSuffisante, VRAI);
  // And the reverse: an hv under 7°.
  d.HauteurInstrumentaleInitiale = 5.5f;
  Drapeaux();
  CalculeSolutionLune(d, affiche);
  EXPECT_EQ(d.HauteurSuffisante, FAUX);

  // A negative instrumental altitude clears the below-horizon flag; everything is still worked.
  d.HauteurInstrumentaleInitiale = -1.0f;
  Drapeaux();
  CalculeSolutionLune(d, affiche);
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
  EXPECT_EQ(d.HauteurSuffisante, FAUX);
  EXPECT_EQ(Cellule(7), "-  1°   0,0'");
  EXPECT_FALSE(Cellule(24).empty());
  EXPECT_FALSE(std::isnan(d.HauteurInstrumentaleExercice));
}

// The Moon's values at the whole hour are those of the daily page for that hour, whatever Sun
// was computed last.
TEST_F(LuneVisee, ValeursDeLaPageQuotidienne) {
  struct Cas {
    int an, mois, jour, h;
  };
  for (const Cas c : {Cas{2009, 1, 5, 9}, Cas{2026, 8, 17, 21}}) {
    auto page = std::make_unique<Définitions>();
    page->JourJulienAffiche = JourJulienDeLaDate(*page, c.an, c.mois, c.jour);
    CalculeFeuilleQuotidienneSoleilLune(*page);
    const int r = c.h + c.h / 6 + 1;  // the row of hour h
    const double ghaPage = LitAngle(page->CellulesTexte[24 * r + 7]);
    const double decPage = LitAngle(page->CellulesTexte[24 * r + 10]);

    Exercice(c.an, c.mois, c.jour, c.h, 20, 0);
    d.HauteurInstrumentaleInitiale = 30.0f;
    // Some other window computed the Sun of another season last.
    d.JourJulien = d.DateHeureExercice + 150;
    CalculeSoleil(d);
    CalculeSolutionLune(d, affiche);
    EXPECT_NEAR(LitAngle(Cellule(103)), ghaPage, 0.11 / 60) << Cellule(103);
    EXPECT_NEAR(std::fabs(LitAngle(Cellule(15))), decPage, 0.11 / 60) << Cellule(15);
  }
}

// A statement-mode run shows no special-case box; the solution mode shows it at every run. Two
// runs give the same cells.
TEST_F(LuneVisee, ModesEtRepetition) {
  Exercice(2026, 8, 17, 21, 20, 0);
  d.HauteurInstrumentaleInitiale = 30.0f;
  // A local hour angle near 120°.
  double gha, dec;
  LuneA(d.DateHeureExercice, gha, dec);
  d.LongitudeEstimee = static_cast<float>(std::remainder(gha - 120.0, 360.0));
  d.ModeSolution = FAUX;
  CalculeSolutionLune(d, affiche);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(d.CasParticulierDieumegard, FAUX);
  std::vector<std::string> avant;
  for (int c = 1; c <= 600; ++c) avant.push_back(Cellule(c));
  d.ModeSolution = VRAI;
  CalculeSolutionLune(d, affiche);
  CalculeSolutionLune(d, affiche);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].contexteAide, 49);
  EXPECT_EQ(d.CasParticulierDieumegard, VRAI);
  for (int c = 1; c <= 600; ++c)
    if (c != 200) {
      EXPECT_EQ(Cellule(c), avant[static_cast<size_t>(c - 1)]) << c;
    }

  // The statement after the solution shows hi again.
  RemplitEnonceLune(d);
  EXPECT_EQ(Cellule(7), "30°   0,0'");
  EXPECT_EQ(d.HauteurInstrumentaleExercice, 30.0f);
}

// Sights made from known positions, the random draw fixed to zero error: the instrumental
// altitude is the one an observer at the estimated position reads. The solution must find the
// estimated position on its line (intercept within 2') and the Moon's azimuth, for both limbs,
// from 1900 to 2100 at true altitudes of 7° to 60°.
TEST_F(LuneVisee, SolutionDeViseesConnues) {
  plateforme::FixeHasard([] { return 0.5; });
  uint32_t graine = 12345;
  auto hasard = [&graine] {
    graine = graine * 1664525u + 1013904223u;
    return (graine >> 8) / 16777216.0;
  };
  int faites = 0;
  double pireIntercept = 0, pireAzimut = 0;
  for (int k = 0; k < 160; ++k) {
    const int an = 1900 + static_cast<int>(hasard() * 200);
    const int mois = 1 + static_cast<int>(hasard() * 12);
    const int jour = 1 + static_cast<int>(hasard() * 28);
    const int h = static_cast<int>(hasard() * 24), m = static_cast<int>(hasard() * 60),
              s = static_cast<int>(hasard() * 60);
    Exercice(an, mois, jour, h, m, s);
    d.BordObserve = static_cast<int16_t>(k % 2);
    d.Collimation = static_cast<float>(static_cast<int>(hasard() * 39) - 19);
    d.HauteurOeil = static_cast<float>(static_cast<int>(hasard() * 200)) / 10.0f;

    // An observer who sees the Moon at the altitude aimed at, on a bearing drawn at random.
    double gha, dec;
    LuneA(d.DateHeureExercice, gha, dec);
    const double vise = 7.5 + hasard() * 52.0, latitude = -65.0 + hasard() * 130.0;
    const double cosT = (std::sin(Rad(vise)) - std::sin(Rad(latitude)) * std::sin(Rad(dec))) /
                        (std::cos(Rad(latitude)) * std::cos(Rad(dec)));
    if (std::fabs(cosT) > 0.999) continue;
    const double t = Deg(std::acos(cosT)) * (hasard() < 0.5 ? 1 : -1);
    const double longitude = std::remainder(gha - t, 360.0);
    d.LatitudeEstimee = static_cast<float>(std::round(latitude * 60) / 60);
    d.LongitudeEstimee = static_cast<float>(std::round(longitude * 60) / 60);
    SCOPED_TRACE(testing::Message() << an << "-" << mois << "-" << jour << " " << h << ":" << m
                                    << ":" << s << " L " << d.LatitudeEstimee << " G "
                                    << d.LongitudeEstimee << " limb " << d.BordObserve);

    CalculeHauteurAléatoire(d, AstreExercice::Lune);
    d.HauteurInstrumentaleInitiale = d.HauteurInstrumentaleAleatoire;
    d.ModeSolution = VRAI;
    Drapeaux();
    CalculeSolutionLune(d, affiche);

    // The exact place: altitude and azimuth of the geocentric Moon by spherical trigonometry.
    const double lha = Rad(gha - d.LongitudeEstimee), L = Rad(d.LatitudeEstimee);
    const double hvExacte = Deg(std::asin(std::sin(L) * std::sin(Rad(dec)) +
                                          std::cos(L) * std::cos(Rad(dec)) * std::cos(lha)));
    const double az = std::fmod(
        Deg(std::atan2(-std::sin(lha) * std::cos(Rad(dec)),
                       std::cos(L) * std::sin(Rad(dec)) - std::sin(L) * std::cos(Rad(dec)) * std::cos(lha))) +
            720.0,
        360.0);
    if (d.HauteurInstrumentaleExercice < 7.0f || d.HauteurInstrumentaleExercice > 60.0f) continue;
    if (d.PointAberrant != FAUX) continue;  // at the culmination, refused
    ++faites;
    EXPECT_EQ(d.AstreAuDessusHorizon, VRAI);
    EXPECT_EQ(d.PointVraisemblable, VRAI);
    EXPECT_NEAR(d.HauteurInstrumentaleExercice, hvExacte, 1.0 / 60) << "hv, geocentric";
    EXPECT_LE(std::fabs(d.Intercept), 2.0f);
    double ecartZe = std::fabs(d.AzimutVrai - az);
    ecartZe = std::min(ecartZe, 360.0 - ecartZe);
    EXPECT_LE(ecartZe, 1.5);
    pireIntercept = std::max(pireIntercept, static_cast<double>(std::fabs(d.Intercept)));
    pireAzimut = std::max(pireAzimut, ecartZe);

    // The run leaves the block as its callers rely on.
    EXPECT_EQ(d.JourJulien, d.DateHeureExercice);
    EXPECT_FLOAT_EQ(d.LatitudeObservateur, static_cast<float>(d.LatitudeEstimee * kPi / 180));
  }
  plateforme::FixeHasard(nullptr);
  EXPECT_GE(faites, 100);
  std::printf("  %d sights: intercept within %.2f', azimuth within %.2f deg\n", faites,
              pireIntercept, pireAzimut);
}

// Exactly the solution's cells are written; cell 17 keeps the statement's text.
TEST_F(LuneVisee, CellulesDeLaSolution) {
  Exercice(2024, 6, 21, 14, 35, 42);
  d.HauteurInstrumentaleInitiale = 30.0f;
  d.ModeSolution = VRAI;
  double gha, dec;
  LuneA(d.DateHeureExercice, gha, dec);
  // An observer where the Moon stands 30° high, west of the meridian.
  d.LatitudeEstimee = static_cast<float>(dec);
  const double cosT = (std::sin(Rad(30)) - std::sin(Rad(dec)) * std::sin(Rad(dec))) /
                      (std::cos(Rad(dec)) * std::cos(Rad(dec)));
  d.LongitudeEstimee = static_cast<float>(std::remainder(gha - Deg(std::acos(cosT)), 360.0));
  RemplitTout("x");
  CalculeSolutionLune(d, affiche);
  ASSERT_EQ(d.PointVraisemblable, VRAI);
  for (const LigneCellulesVisee& c : CellulesLune) {
    if (c.solution) {
      EXPECT_NE(Cellule(c.cellule), "x") << "cell " << c.cellule;
    } else {
      EXPECT_EQ(Cellule(c.cellule), "x") << "cell " << c.cellule;
    }
  }
  int autres = 0;
  for (int k = 0; k <= 6510; ++k)
    if (Cellule(k) != "x") ++autres;
  EXPECT_EQ(autres, 42);
  EXPECT_EQ(Cellule(501), "x");
}
