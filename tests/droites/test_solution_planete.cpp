// The planet sight: its texts, the hour angles of the worksheet, the statement and the blank
// worksheet, the planet the window keeps, and whole solutions of sights made from a known
// position, measured against ERFA from 1900 to 2100.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/horizon.h"
#include "astronomie/planetes.h"
#include "droites/reduction.h"
#include "droites/solution_planete.h"
#include "droites/solution_soleil.h"
#include "droites/textes_visee.h"
#include "plateforme/horloge.h"
#include "saisie/hauteur_aleatoire.h"
#include "tests/astronomie/reference_planetes.h"
#include "tests/commun/instant.h"
#include "tests/commun/lecture_feuille.h"
#include "tests/droites/visee_essai.h"

using namespace essai_visee;

namespace {

// [6 ° 8 ']: six blanks, a degree sign, eight blanks, a minute mark.
std::string Gabarit(int avant, const char* unite, int apres = -1, const char* fin = "") {
  return Blancs(avant) + unite + (apres < 0 ? "" : Blancs(apres) + fin);
}

class PlaneteVisee : public Visee {
 protected:
  void TearDown() override { plateforme::FixeHasard(nullptr); }

  // Jupiter on Monday 5 January 2009 at 9 h 05 min 07 s UT from 47° 30' N, 3° 15' W; Delta T
  // as the entry window leaves it.
  void Exercice(int annee = 2009, int mois = 1, int jour = 5, int h = 9, int m = 5, int s = 7) {
    d.DateHeureExercice = JourJulienDeLaDate(d, annee, mois, jour, static_cast<float>(h), m, s);
    d.JourJulien = d.DateHeureExercice;
    CalculeDeltaT(d);
    d.LatitudeEstimee = 47.5f;
    d.LongitudeEstimee = 3.25f;
    d.HauteurOeil = 2.5f;
    d.Collimation = 3;
    d.NomPlanete = "Jupiter";
    d.PlaneteExercice = 2;
    d.HauteurInstrumentaleInitiale = 35.1234f;
    d.HauteurInstrumentaleExercice = 0;
    Drapeaux();
  }

  std::vector<std::string> Cellules600() const {
    std::vector<std::string> v;
    for (int c = 1; c <= 600; ++c) v.push_back(Cellule(c));
    return v;
  }
};

}  // namespace

// The text forms of the planet's worksheet, with the examples a navigator checks.
TEST(PlaneteTextes, Formes) {
  struct Cas {
    std::string texte;
    std::string attendu;
    const char* quoi;
  };
  const Cas cas[] = {
      {TexteAngleHoraireVisee(245 + 45.5 / 60), "245°␣45,5'", "hour angle"},
      {TexteAngleHoraireVisee(45.0), "␣␣45°␣00,0'", "hour angle, two digits"},
      {TexteAngleHoraireVisee(5 + 0.5 / 60), "␣␣␣␣5°␣00,5'", "hour angle, one digit"},
      {TexteAngleHoraireVisee(361 + 2.3 / 60), "361°␣02,3'", "AHao past 360°"},
      {TexteHauteurVisee(35.5f, 2), "␣␣35°␣30,0'", "altitude"},
      {TexteHauteurVisee(35.1f, 2), "␣␣35°␣␣␣6,0'", "altitude, one-digit minutes"},
      {TexteHauteurVisee(5 + 0.5f / 60, 2), "␣␣␣␣5°␣␣␣0,5'", "altitude, one-digit degrees"},
      {TexteHauteurVisee(0.0f, 2), "␣␣␣␣0°␣␣␣0,0'", "nothing"},
      {TexteHauteurVisee(12 + 20.7f / 60, 2), "␣␣12°␣20,7'", "altitude 12° 20,7'"},
      {TexteDeclinaisonVisee(5 + 4.5 / 60), "05°␣04,5'␣N", "declination north"},
      {TexteDeclinaisonVisee(-(23 + 26.4 / 60)), "23°␣26,4'␣S", "declination south"},
      {TexteDeclinaisonVisee(0.1 / 60), "00°␣00,1'␣N", "declination near 0"},
      {TextePosition(45.5f, Coordonnee::Latitude, EnoncePlanete.blancsPosition), "␣␣45°␣30'␣N",
       "latitude"},
      {TextePosition(-(5 + 3.0f / 60), Coordonnee::Latitude, EnoncePlanete.blancsPosition),
       "␣␣␣␣5°␣␣␣3'␣S", "latitude south"},
      {TextePosition(45 + 59.0f / 60 + 59.0f / 3600, Coordonnee::Latitude,
                     EnoncePlanete.blancsPosition),
       "␣␣46°␣␣␣0'␣N", "45° 59' 59\" N is 46° 0', never 45° 60'"},
      {TextePosition(145.5f, Coordonnee::Longitude, EnoncePlanete.blancsPosition), "145°␣30'␣W",
       "longitude"},
      {TextePosition(45.25f, Coordonnee::Longitude, EnoncePlanete.blancsPosition), "␣␣45°␣15'␣W",
       "longitude, two digits"},
      {TextePosition(-5.25f, Coordonnee::Longitude, EnoncePlanete.blancsPosition), "␣␣␣␣5°␣15'␣E",
       "longitude east"},
      {TextePosition(5.0f, Coordonnee::Longitude, EnoncePlanete.blancsPosition), "␣␣␣␣5°␣␣␣0'␣W",
       "whole degrees"},
      {TexteHauteurOeil(0.0f), "␣␣0,0␣mètres", "no height of eye"},
      {TexteHauteurOeil(12.0f), "12,0␣mètres", "12 m"},
      {TexteCollimation(3, EnoncePlanete.blancsCollimation), Blancs(9) + "+3'", "collimation +3'"},
      {TexteCollimation(-3, EnoncePlanete.blancsCollimation), Blancs(10) + "-3'", "-3'"},
      {TexteCollimation(0, EnoncePlanete.blancsCollimation), Blancs(11) + "0'", "0'"},
      {TexteLigneCollimation(3, EnoncePlanete.blancsCollimation), Blancs(9) + "+3'",
       "second collimation +3'"},
      {TexteLigneCollimation(-3, EnoncePlanete.blancsCollimation), Blancs(10) + "-3'", "-3'"},
      {TexteLigneCollimation(0, EnoncePlanete.blancsCollimation), Blancs(9) + "+0'", "+0'"},
      {TexteVariationHoraire(3, true), Blancs(7) + "+0,3'", "d growing"},
      {TexteVariationHoraire(12, false), Blancs(8) + "-1,2'", "d falling"},
      {TexteExcesHoraire(2.3f), "+2,3'", "v"},
      {TexteExcesHoraire(-0.83f), "␣-0,8'", "v negative"},
      {TexteExcesHoraire(0.0f), "+0,0'", "v of 0"},
      {TexteExcesHoraire(-0.04f), "+0,0'", "a negative v that rounds to 0: no minus"},
      {TexteExcesHoraire(12.34f), "+12,3'", "every whole digit before the comma"},
      {TexteCorrectionExcesHoraire(9), Blancs(10) + "0,9'", "v correction"},
      {TexteCorrectionExcesHoraire(13), Blancs(10) + "1,3'", "v correction 1,3'"},
      {TextePremiereCorrection(-5.3 / 60, "+  ", "-   "), "-␣␣␣␣␣5,3'", "first correction"},
      {TextePremiereCorrection(-12.4 / 60, "+  ", "-   "), "-␣␣␣12,4'", "two digits"},
      {TextePremiereCorrection(0.2 / 60, "+  ", "-   "), "+␣␣␣␣0,2'", "positive"},
      {TexteDeuxiemeCorrectionPlanete(0.4f), Blancs(5) + "0,4'", "second correction"},
      {TexteDeuxiemeCorrectionPlanete(0.04f), Blancs(5) + "0,0'", "second correction under 0,05'"},
      {TexteIntercept(45, ReductionPlanete.blancsIntercept), "␣␣␣␣4,5'", "intercept"},
      {TexteAngleZ(455, ReductionPlanete.blancsZ), "␣␣45,5°", "Z"},
      {TexteHauteurCalculee(35.5f, ReductionPlanete.blancsHauteurCalculee), "␣␣35°␣30'", "he"},
      {TexteHauteurCalculee(5.1f, ReductionPlanete.blancsHauteurCalculee), "␣␣␣␣5°␣␣␣6'",
       "he, one digit"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.texte, B(c.attendu)) << c.quoi;
}

// v from the hour angles at 0 h and 24 h: the difference is brought within half a turn.
TEST(PlaneteTextes, ExcesHoraire) {
  struct Cas {
    double gha0, gha24;
    float v;
    const char* texte;
    const char* quoi;
  };
  const Cas cas[] = {
      {359 + 50 / 60.0, 26 / 60.0, 1.5f, "+1,5'", "the hour angle passed 360° during the day"},
      {10 / 60.0, 359 + 50 / 60.0, -0.8333f, "␣-0,8'", "it went back across 0°"},
      {100.0, 100.8, 2.0f, "+2,0'", "no turn"},
      {200.0, 200.0, 0.0f, "+0,0'", "exactly 15° an hour"},
  };
  for (const Cas& c : cas) {
    const float v = ExcesHoraire(c.gha0, c.gha24);
    EXPECT_NEAR(v, c.v, 1e-4) << c.quoi;
    EXPECT_EQ(TexteExcesHoraire(v), B(c.texte)) << c.quoi;
  }
}

// The hour angles of the worksheet from given values.
TEST_F(PlaneteVisee, AnglesHoraires) {
  struct Cas {
    double ghaHeure, gha0, gha24;
    int minute, seconde;
    float longitude;
    // cells 104, 500, 501, 502, 105, 106
    std::string textes[6];
    const char* quoi;
  };
  const Cas cas[] = {
      {355.5,
       100.0,
       100.8,
       40,
       0,
       10.0f,
       {"␣␣10°␣␣␣0,0'", "+2,0'", "+", Blancs(10) + "1,3'", "365°␣31,3'", "355°␣31,3'"},
       "14 h 40 min, GHA(14 h) 355° 30,0', v +2,0', G 10° W"},
      {355.5,
       100.0,
       100.8,
       40,
       0,
       -10.0f,
       {"␣␣10°␣␣␣0,0'", "+2,0'", "+", Blancs(10) + "1,3'", "365°␣31,3'", "␣␣15°␣31,3'"},
       "the same with G 10° E"},
      {200.0,
       10 / 60.0,
       359 + 50 / 60.0,
       30,
       0,
       0.0f,
       {"␣␣␣␣7°␣30,0'", "␣-0,8'", "-", Blancs(10) + "0,4'", "207°␣29,6'", "207°␣29,6'"},
       "v negative: its correction is taken off"},
      {100.0,
       100.0,
       100.784,
       16,
       34,
       0.0f,
       {"␣␣␣␣4°␣␣␣8,5'", "+2,0'", "+", Blancs(10) + "0,6'", "104°␣09,1'", "104°␣09,1'"},
       "v of 1,96' printed +2,0': 16 min 34 s take 2,0' x 994 s / 3600 s = 0,55', printed 0,6' "
       "(1,96' would give 0,5')"},
      {123.25,
       100.0,
       100.8,
       0,
       0,
       0.0f,
       {"␣␣␣␣0°␣␣␣0,0'", "+2,0'", "+", Blancs(10) + "0,0'", "123°␣15,0'", "123°␣15,0'"},
       "a whole hour: no increment, no v correction"},
      {10.0,
       0.0,
       0.0,
       0,
       0,
       -20.0f,
       {"␣␣␣␣0°␣␣␣0,0'", "+0,0'", "+", Blancs(10) + "0,0'", "␣␣10°␣00,0'", "␣␣30°␣00,0'"},
       "AHao 10° and G 20° E: AHag 30°"},
      {10.0,
       0.0,
       0.0,
       0,
       0,
       20.0f,
       {"␣␣␣␣0°␣␣␣0,0'", "+0,0'", "+", Blancs(10) + "0,0'", "␣␣10°␣00,0'", "350°␣00,0'"},
       "AHao 10° and G 20° W: AHag 350°"},
  };
  const int cellules[6] = {104, 500, 501, 502, 105, 106};
  for (const Cas& c : cas) {
    const AnglesHorairesPlanete a =
        CalculeAnglesHorairesPlanete(c.ghaHeure, c.gha0, c.gha24, c.minute, c.seconde, c.longitude);
    RemplitTout("x");
    EcritAnglesHorairesPlanete(d, a);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Cellule(cellules[k]), B(c.textes[k])) << c.quoi;
    int ecrites = 0;
    for (int k = 0; k <= 6510; ++k) ecrites += Cellule(k) != "x";
    EXPECT_EQ(ecrites, 6) << c.quoi;
  }
  // The v correction carries the sign of v: 30 minutes at -0.8333' an hour, printed -0,8', take
  // 0,4', and AHao is the sum of the printed lines, 200° + 7° 30,0' - 0,4'.
  const AnglesHorairesPlanete a =
      CalculeAnglesHorairesPlanete(200.0, 10 / 60.0, 359 + 50 / 60.0, 30, 0, 0.0f);
  EXPECT_EQ(a.correctionV, 4);
  EXPECT_EQ(a.ahao, 207 * 600 + 300 - 4);
}

namespace {

// Tenths of a minute of an angle text ("365° 31,3'", "    0°   0,0'", "          1,3'").
int64_t DixiemesDuTexte(const std::string& texte) {
  const auto degre = texte.find("°");
  int64_t degres = 0;
  std::string minutes = texte;
  if (degre != std::string::npos) {
    degres = std::stoll(texte.substr(0, degre));
    minutes = texte.substr(degre + std::string("°").size());
  }
  std::string chiffres;
  for (const char c : minutes)
    if (c >= '0' && c <= '9') chiffres += c;
  return 600 * degres + std::stoll(chiffres);
}

}  // namespace

// Small v of both signs, at the whole hour and through the hour: the sign of cell 501 stands
// beside the printed correction (cell 502), so a correction that reads 0,0' has no minus, and
// AHao is the sum of the printed lines taken with the printed sign.
TEST_F(PlaneteVisee, SigneDeLaCorrectionDeV) {
  const float vs[] = {-0.04f, 0.04f, -0.06f, 0.06f, -0.1f, 0.1f, -0.3f, 0.3f, -0.8333f, 2.0f};
  const std::pair<int, int> instants[] = {{0, 0}, {0, 30}, {7, 0}, {30, 0}, {59, 59}};
  int sansSigne = 0, moins = 0;
  for (const float v : vs)
    for (const auto& [minute, seconde] : instants) {
      const std::string quoi = "v " + std::to_string(v) + "' à " + std::to_string(minute) +
                               " min " + std::to_string(seconde) + " s";
      const AnglesHorairesPlanete a = CalculeAnglesHorairesPlanete(
          200.0, 100.0, 100.0 + 24.0 * v / 60.0, minute, seconde, 0.0f);
      EcritAnglesHorairesPlanete(d, a);
      const int64_t correction = DixiemesDuTexte(Cellule(502));
      const std::string& signe = Cellule(501);
      if (correction == 0) {
        EXPECT_EQ(signe, "+") << quoi << " : no minus beside 0,0'";
        ++sansSigne;
      } else {
        EXPECT_EQ(signe, v < 0 ? "-" : "+") << quoi;
        moins += signe == "-";
      }
      EXPECT_EQ(DixiemesDuTexte(Cellule(105)),
                a.angleHoraireHeure + DixiemesDuTexte(Cellule(104)) +
                    (signe == "-" ? -correction : correction))
          << quoi << " : AHao, the printed lines with the printed sign";
      // The v text: a minus only before digits that are not all zero.
      if (Cellule(500).find('-') != std::string::npos) {
        EXPECT_NE(DixiemesDuTexte(Cellule(500)), 0) << quoi;
      }
    }
  // Both sides met: corrections that read zero, and minuses beside a correction.
  EXPECT_GE(sansSigne, 10);
  EXPECT_GE(moins, 5);
}

// The declination falling in absolute value over the day (5° 10' N to 4° 50' N): d 8 tenths,
// its sign " -", and the correction taken off the declination; the planet takes the Sun's rule.
TEST(PlaneteTextes, VariationDeLaDeclinaison) {
  const VariationDeclinaison v = VariationDeclinaisonSoleil(5 + 10 / 60.0, 4 + 50 / 60.0, 30, 0, 3000);
  EXPECT_EQ(v.d, 8);
  EXPECT_FALSE(v.croissante);
  EXPECT_EQ(v.sens, -1);
  EXPECT_EQ(TexteVariationHoraire(v.d, v.croissante), B("␣␣␣␣␣␣␣␣-0,8'"));
  EXPECT_EQ(v.correction, 4);  // 0.5 h x the printed 8 tenths
}

TEST_F(PlaneteVisee, Enonce) {
  Exercice();
  RemplitTout("x");
  d.QuadrantAzimut = 2;
  d.SigneIntercept = -1;
  RemplitEnoncePlanete(d, PrendDonneesPlanete(d));

  const std::pair<int, std::string> attendu[] = {
      {2, "Lundi 5 janvier 2009"},
      {3, B("␣␣47°␣30'␣N")},
      {4, B("␣␣␣␣3°␣15'␣W")},
      {5, B("␣␣2,5␣mètres")},
      {6, Blancs(9) + "+3'"},
      {7, B("␣␣35°␣␣␣7,4'")},
      {14, "09 h"},
      {15, Gabarit(4, "°", 8, "'")},
      {16, Gabarit(14, "'")},
      {17, "05 min 07 s"},
      {18, Gabarit(14, "'")},
      {19, Gabarit(4, "°", 8, "'")},
      {20, Blancs(9) + "+3'"},
      {21, Gabarit(6, "°", 7, "'")},
      {22, Gabarit(11, "'")},
      {23, Gabarit(10, "'")},
      {24, Gabarit(6, "°", 7, "'")},
      {101, B("09 h 05 min 07 s")},
      {102, "Jupiter"},
      {103, Gabarit(6, "°", 8, "'")},
      {104, Gabarit(6, "°", 8, "'")},
      {105, Gabarit(6, "°", 8, "'")},
      {106, Gabarit(6, "°", 8, "'")},
      {107, Gabarit(6, "°", 8, "'")},
      {108, Gabarit(6, "°", 8, "'")},
      {207, Gabarit(6, "°", 7, "'")},
      {208, Gabarit(9, "'")},
      {303, Gabarit(11, "°")},
      {304, Gabarit(11, "°")},
      {500, Gabarit(6, "'")},
      {502, Gabarit(15, "'")},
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
  EXPECT_EQ(Cellule(601), "x");
  EXPECT_EQ(d.QuadrantAzimut, 5);
  EXPECT_EQ(d.SigneIntercept, 3);
  EXPECT_EQ(d.HauteurInstrumentaleExercice, 35.1234f);
  EXPECT_EQ(d.AstreAuDessusHorizon, VRAI);
  EXPECT_EQ(d.JourJulien, d.DateHeureExercice);
  EXPECT_EQ(d.Minute, 5);
  EXPECT_EQ(d.Seconde, 7);

  // A negative instrumental altitude clears the above-horizon flag, never sets it.
  d.HauteurInstrumentaleInitiale = -0.5f;
  RemplitEnoncePlanete(d, PrendDonneesPlanete(d));
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
  d.HauteurInstrumentaleInitiale = 20.0f;
  RemplitEnoncePlanete(d, PrendDonneesPlanete(d));
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
}

TEST_F(PlaneteVisee, CanevasVierge) {
  RemplitTout("x");
  d.QuadrantAzimut = 2;
  d.SigneIntercept = -1;
  d.ModeSolution = VRAI;
  RemplitCanevasViergePlanete(d);
  const std::pair<int, std::string> attendu[] = {
      {101, Blancs(5) + "h" + Blancs(6) + "min" + Blancs(6) + "s"},
      {3, Gabarit(8, "°", 5, "'")},
      {4, Gabarit(8, "°", 5, "'")},
      {5, Blancs(8) + "mètres"},
      {6, Gabarit(12, "'")},
      {7, Gabarit(4, "°", 7, "'")},
      {21, Gabarit(4, "°", 7, "'")},
      {24, Gabarit(4, "°", 7, "'")},
      {103, Gabarit(6, "°", 8, "'")},
      {104, Gabarit(6, "°", 8, "'")},
      {105, Gabarit(6, "°", 8, "'")},
      {106, Gabarit(6, "°", 8, "'")},
      {108, Gabarit(6, "°", 8, "'")},
      {500, Gabarit(6, "'")},
      {502, Gabarit(15, "'")},
      {14, Blancs(4) + "h"},
      {15, Gabarit(4, "°", 8, "'")},
      {19, Gabarit(4, "°", 8, "'")},
      {107, Gabarit(4, "°", 8, "'")},
      {16, Gabarit(14, "'")},
      {18, Gabarit(14, "'")},
      {17, Blancs(4) + "min" + Blancs(5) + "s"},
      {20, Gabarit(13, "'")},
      {22, Gabarit(9, "'")},
      {23, Gabarit(8, "'")},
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
  EXPECT_EQ(d.QuadrantAzimut, 2) << "the blank page sets no sight result";
  EXPECT_EQ(d.SigneIntercept, -1);
  EXPECT_EQ(d.ModeSolution, VRAI);
}

// The planet at load: NomPlanete when it names one of the four, else the record's planet.
TEST_F(PlaneteVisee, PlaneteAuChargement) {
  struct Cas {
    const char* nom;
    int16_t planeteExercice;
    const char* planete;
  };
  const Cas cas[] = {
      {"Mars", 3, "Mars"},      {"Saturne", 0, "Saturne"}, {"", 1, "Mars"},
      {"Pluton", 2, "Jupiter"}, {"vénus", 3, "Saturne"},   {"Venus", 9, "Vénus"},
  };
  for (const Cas& c : cas) {
    d.NomPlanete = c.nom;
    d.PlaneteExercice = c.planeteExercice;
    d.DeltaT = 1.25;
    const DonneesPlaneteExercice p = PrendDonneesPlanete(d);
    EXPECT_EQ(p.planete, c.planete) << c.nom;
    EXPECT_EQ(p.deltaT, 1.25);
  }
}

// A printer test page printed between two activations computes today's planets and leaves
// NomPlanete at "Saturne" and today's DeltaT: the window's planet and Delta T come back.
TEST_F(PlaneteVisee, PlaneteGardeeApresUnePageTest) {
  Exercice(2024, 6, 21, 9, 30, 0);
  d.NomPlanete = "Vénus";
  d.PlaneteExercice = 0;
  d.HauteurInstrumentaleInitiale = 30.0f;
  const DonneesPlaneteExercice p = PrendDonneesPlanete(d);
  // An activation: the solution in statement mode, then the statement; then the solution.
  auto Activation = [&] {
    Drapeaux();
    d.ModeSolution = FAUX;
    CalculeSolutionPlanete(d, p, affiche);
    RemplitEnoncePlanete(d, p);
  };
  Activation();
  const std::vector<std::string> enonce = Cellules600();
  d.ModeSolution = VRAI;
  CalculeSolutionPlanete(d, p, affiche);
  const std::vector<std::string> solution = Cellules600();

  d.NomPlanete = "Saturne";
  d.DeltaT = 1.0e6;  // absurd on purpose, so that any use of it shows
  for (int c = 1; c <= 6510; ++c) d.CellulesTexte[c] = "page test";

  Activation();
  EXPECT_EQ(Cellules600(), enonce);
  EXPECT_EQ(d.NomPlanete, "Vénus");
  d.ModeSolution = VRAI;
  CalculeSolutionPlanete(d, p, affiche);
  EXPECT_EQ(Cellules600(), solution);
  EXPECT_EQ(Cellule(102), "Vénus");

  // A name that CalculePlanete would refuse never reaches it.
  Drapeaux();
  d.PlaneteExercice = 1;
  CalculeSolutionPlanete(d, {"Pluton", p.deltaT}, affiche);
  EXPECT_EQ(Cellule(102), "Mars");
  EXPECT_EQ(d.NomPlanete, "Mars");
}

TEST_F(PlaneteVisee, HauteurSuffisante) {
  struct Cas {
    float hi, collimation;
    Drapeau suffisante;
    const char* quoi;
  };
  const Cas cas[] = {
      {7.0f, 0, VRAI, "ho of exactly 7° is enough"},
      {7.0f - 0.1f / 60, 0, FAUX, "a tenth of a minute lower is not"},
      {6.95f, 3, VRAI, "the collimation brings ho to 7°"},
      {7.02f, -2, FAUX, "the collimation takes it under"},
  };
  Exercice();
  const DonneesPlaneteExercice p = PrendDonneesPlanete(d);
  for (const Cas& c : cas) {
    Drapeaux();
    d.HauteurInstrumentaleInitiale = c.hi;
    d.Collimation = c.collimation;
    d.HauteurSuffisante = c.suffisante == VRAI ? FAUX : VRAI;
    CalculeSolutionPlanete(d, p, affiche);
    EXPECT_EQ(d.HauteurSuffisante, c.suffisante) << c.quoi;
  }
}

// A negative instrumental altitude clears the above-horizon flag and the rest still runs; a
// height of eye of 0 leaves the refraction alone in the first correction.
// The day a planet's declination changes name, found with the program's own positions (Venus,
// from 2020 on): at the whole hour before the change |D| falls and d and its correction read
// " -"; at the whole hour after it |D| grows and they read "+". The rule takes the sign at the
// hour worked, not from |D24| - |D0|, which gives one sign for the whole day.
TEST_F(PlaneteVisee, SigneDeDLeJourDuChangementDeNom) {
  Exercice();
  d.NomPlanete = "Vénus";
  d.PlaneteExercice = 0;
  auto declinaison = [this](double jj) {
    auto b = std::make_unique<Définitions>(d);
    b->JourJulien = jj;
    b->LatitudeObservateur = 0;
    b->LongitudeObservateur = 0;
    EXPECT_TRUE(CalculePlanete(*b));
    return b->Declinaison;
  };
  const double debut = JourJulienDeLaDate(d, 2020, 1, 1);
  double jour = 0;
  for (int k = 0; k < 2000 && jour == 0; ++k)
    if (declinaison(debut + k) * declinaison(debut + k + 1) < 0) jour = debut + k;
  ASSERT_NE(jour, 0) << "Venus crosses the equator within five years";
  int heure = 0;
  while (heure < 23 && declinaison(jour + (heure + 1) / 24.0) * declinaison(jour) > 0) ++heure;
  ASSERT_LT(heure, 23) << "a change within the day, not at its last hour";
  // The whole hour before the change and the one after it, at half past.
  for (const int h : {heure, heure + 1}) {
    SCOPED_TRACE(testing::Message() << "hour " << h);
    d.DateHeureExercice = jour + (h + 0.5) / 24.0;
    Drapeaux();
    d.ModeSolution = VRAI;
    CalculeSolutionPlanete(d, PrendDonneesPlanete(d), affiche);
    // (A declination printed 00° 00,0' at the hour grows whichever way it goes.)
    const bool baisse = h == heure && lecture_feuille::LitAngle(Cellule(15)).dixiemes != 0;
    EXPECT_EQ(lecture_feuille::LitAngle(Cellule(16)).moins, baisse) << Cellule(15) << Cellule(16);
    EXPECT_EQ(lecture_feuille::LitAngle(Cellule(18)).moins, baisse) << Cellule(15) << Cellule(18);
  }
}

TEST_F(PlaneteVisee, HauteurNegativeEtOeilNul) {
  Exercice();
  d.HauteurOeil = 0;
  d.Collimation = 0;
  d.HauteurInstrumentaleInitiale = -2.0f;
  const DonneesPlaneteExercice p = PrendDonneesPlanete(d);
  CalculeSolutionPlanete(d, p, affiche);
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
  EXPECT_EQ(d.HauteurSuffisante, FAUX);
  EXPECT_EQ(Cellule(7), B("-␣␣␣␣2°␣␣␣0,0'"));
  EXPECT_FALSE(Cellule(207).empty());
  EXPECT_FALSE(std::isnan(d.HauteurInstrumentaleExercice));

  Drapeaux();
  d.HauteurInstrumentaleInitiale = 30.0f;
  CalculeSolutionPlanete(d, p, affiche);
  EXPECT_EQ(Cellule(5), B("␣␣0,0␣mètres"));
  EXPECT_EQ(Cellule(22), B("␣␣␣␣␣␣1,7'")) << "the refraction of 30° alone, its sign before the line";
}

// Statement mode shows no special-case message; each switch to the solution shows it again.
// A statement after a solution leaves none of its values.
TEST_F(PlaneteVisee, CasParticulierEtRetourALEnonce) {
  Exercice();
  const DonneesPlaneteExercice p = PrendDonneesPlanete(d);
  RemplitEnoncePlanete(d, p);
  const std::vector<std::string> enonce = Cellules600();
  CalculeSolutionPlanete(d, p, affiche);
  double g = d.AngleHoraireLocalExercice + d.LongitudeEstimee - 100.0;
  g = std::fmod(g + 540.0, 360.0) - 180.0;
  d.LongitudeEstimee = static_cast<float>(g);
  messages.clear();
  d.ModeSolution = FAUX;
  CalculeSolutionPlanete(d, p, affiche);
  // From the longitude printed to the whole minute.
  EXPECT_NEAR(d.AngleHoraireLocalExercice, 100.0, 0.6 / 60);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(d.CasParticulierDieumegard, FAUX);
  d.ModeSolution = VRAI;
  CalculeSolutionPlanete(d, p, affiche);
  CalculeSolutionPlanete(d, p, affiche);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].contexteAide, 49);
  EXPECT_EQ(d.CasParticulierDieumegard, VRAI);

  d.LongitudeEstimee = 3.25f;
  Drapeaux();
  d.ModeSolution = VRAI;
  CalculeSolutionPlanete(d, p, affiche);
  d.ModeSolution = FAUX;
  RemplitEnoncePlanete(d, p);
  EXPECT_EQ(Cellules600(), enonce);
  for (int c : {200, 201, 202, 203, 204, 205, 206, 300, 301, 302, 501})
    EXPECT_EQ(Cellule(c), "") << "cell " << c;
}

namespace {

// A sight of a planet made from a known position: its true altitude there is `hauteur`, the
// instrumental altitude is the entry window's with no random error. The reference azimuth is
// ERFA's apparent place of the planet with ERFA's sidereal time.
class PlaneteViseeConnue : public PlaneteVisee {
 protected:
  struct Resultat {
    bool faite = false;
    float intercept = 0;
    double ecartZe = 0;
  };

  Resultat Vise(int planete, double jj, float latitude, double hauteur, bool est, float collimation,
                float oeil) {
    static const int numeroErfa[4] = {2, 4, 5, 6};
    d.DateHeureExercice = jj;
    d.JourJulien = jj;
    CalculeDeltaT(d);
    const double deltaT = d.DeltaT;
    d.NomPlanete = NomsPlanetes[planete];
    d.PlaneteExercice = static_cast<int16_t>(planete);

    // The planet where the program puts it at the second of the sight, seen from Greenwich.
    d.LatitudeObservateur = 0;
    d.LongitudeObservateur = 0;
    EXPECT_TRUE(CalculePlanete(d));
    const double ahg = d.AngleHoraireGreenwich, dec = d.Declinaison;
    const double ah = AngleHorairePourHauteur(latitude, dec, hauteur, est);
    if (ah < 0 || std::fabs(ah - 180) > 179.5) return {};
    // A longitude to the whole minute, as the dialogs give it and the sheet prints it.
    const float longitude =
        static_cast<float>(std::round((std::fmod(ahg - ah + 540.0, 360.0) - 180.0) * 60) / 60);

    d.LatitudeEstimee = latitude;
    d.LongitudeEstimee = longitude;
    d.Collimation = collimation;
    d.HauteurOeil = oeil;
    plateforme::FixeHasard([] { return 0.5; });
    CalculeHauteurAléatoire(d, AstreExercice::Planete);
    d.HauteurInstrumentaleInitiale = d.HauteurInstrumentaleAleatoire;

    Drapeaux();
    d.ModeSolution = VRAI;
    CalculeSolutionPlanete(d, PrendDonneesPlanete(d), affiche);
    EXPECT_EQ(d.PointAberrant, FAUX);
    EXPECT_EQ(d.AstreAuDessusHorizon, VRAI);
    EXPECT_EQ(d.HauteurSuffisante, VRAI);
    EXPECT_EQ(d.PointVraisemblable, VRAI);
    // The worksheet's hour angle and declination, interpolated from the whole hour and summed
    // from lines printed to the tenth, agree with the planet's at the second of the sight to a
    // few tenths of a minute.
    EXPECT_NEAR(d.DeclinaisonExercice, dec, 0.3 / 60);
    EXPECT_NEAR(std::remainder(d.AngleHoraireLocalExercice - (ahg - longitude), 360.0), 0,
                0.4 / 60);

    const double tt = jj + deltaT / 1440.0;
    const reference::PlaceErfa place = reference::PlaneteErfa(numeroErfa[planete], tt);
    // The second correction: the parallax in altitude, 8.794" over the distance.
    const double c2 = std::cos(Rad(hauteur)) * 8.794 / place.delta / 60.0;
    EXPECT_NEAR(std::stod(Cellule(23).substr(5, 1) + "." + Cellule(23).substr(7, 1)), c2, 0.06)
        << Cellule(23);
    const double tsv = eraGst06a(jj, 0.0, tt, 0.0);
    const double azimut = AzimutExact(latitude, Deg(place.dec), Deg(tsv - place.ad) - longitude);
    return {true, d.Intercept, EcartAzimuts(d.AzimutVrai, azimut)};
  }
};

}  // namespace

// The four planets, each worked whole; the texts that differ from the Sun's carry their blanks;
// the cells written are exactly the solution's.
TEST_F(PlaneteViseeConnue, QuatrePlanetes) {
  struct Cas {
    int planete;
    int an, mois, jour, h, m, s;
    float latitude;
    double hauteur;
    bool est;
    float collimation, oeil;
  };
  const Cas cas[] = {
      {0, 2024, 2, 10, 7, 12, 41, 47.5f, 12, true, -3, 2.5f},  // Venus in the morning
      {0, 2023, 8, 20, 10, 40, 0, 20.0f, 40, false, 0, 4},     // Venus close: parallax 0,5'
      {1, 2025, 1, 16, 2, 59, 59, 40.0f, 55, false, 0, 0},     // Mars at opposition
      {2, 1901, 7, 4, 23, 30, 0, -33.0f, 30, true, 4, 11.5f},  // Jupiter, 1901
      {3, 2099, 10, 20, 0, 0, 0, 10.0f, 8, false, -1, 6},      // Saturn, low, 2099
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << NomsPlanetes[c.planete]);
    RemplitTout("x");
    const Resultat r = Vise(
        c.planete, JourJulienDeLaDate(d, c.an, c.mois, c.jour, static_cast<float>(c.h), c.m, c.s),
        c.latitude, c.hauteur, c.est, c.collimation, c.oeil);
    ASSERT_TRUE(r.faite);
    EXPECT_LE(std::fabs(r.intercept), 2.0f);
    EXPECT_LE(r.ecartZe, 1.5);

    const ReductionTables t =
        ReduitParLesTables(d.LatitudeEstimee, d.DeclinaisonExercice, d.AngleHoraireLocalExercice);
    const float ho = d.HauteurInstrumentaleInitiale + static_cast<float>(c.collimation / 60.0);
    EXPECT_EQ(Cellule(21), TexteHauteurVisee(ho, 2));
    d.HauteurObservee = ho;
    CalculeRefractionObservee(d);
    // The correction taken off, its sign before the line.
    EXPECT_FALSE(lecture_feuille::LitAngle(Cellule(22)).signe) << Cellule(22);
    EXPECT_NEAR(lecture_feuille::Dixiemes(Cellule(22)) / 10.0,
                60 * (d.TravailDouble1 + 0.0295 * std::sqrt(c.oeil)), 0.051);
    EXPECT_EQ(Cellule(24), TexteHauteurVisee(d.HauteurInstrumentaleExercice, 2));
    EXPECT_EQ(Cellule(107), TexteHauteurVisee(t.latitudeMoinsDeclinaison, 2));
    EXPECT_EQ(Cellule(207), TexteHauteurCalculee(t.hauteurCalculee, 2));
    EXPECT_EQ(Cellule(208), TexteIntercept(std::llround(10 * std::fabs(d.Intercept)), 2));
    EXPECT_EQ(Cellule(303), TexteAngleZ(t.z, 2));
    EXPECT_EQ(Cellule(102), NomsPlanetes[c.planete]);
    EXPECT_EQ(Cellule(17), TexteHeureMinuteSeconde({}, c.m, c.s));
    EXPECT_EQ(Cellule(14), TexteHeureMinuteSeconde(c.h, {}, {}));
    EXPECT_EQ(Cellule(501), Cellule(500)[0] == '+' ? "+" : "-");

    for (const LigneCellulesVisee& l : CellulesPlaneteVisee)
      EXPECT_NE(Cellule(l.cellule), "x") << "cell " << l.cellule;
    int autres = 0;
    for (int k = 0; k <= 6510; ++k) autres += Cellule(k) != "x";
    EXPECT_EQ(autres, 42) << "nothing but the solution's cells";

    // The run leaves the block as its callers rely on.
    EXPECT_EQ(d.JourJulien, d.DateHeureExercice);
    EXPECT_EQ(d.Minute, c.m);
    EXPECT_EQ(d.Seconde, c.s);
    EXPECT_EQ(d.LatitudeObservateur, 0.0f);
    EXPECT_EQ(d.LongitudeObservateur, 0.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(d.HauteurObservee),
                    d.HauteurInstrumentaleInitiale + c.collimation / 60.0f);
  }
}

// Each planet on 201 dates from 1900 to 2100, at true altitudes from 8° to 58° and latitudes
// from 55° S to 60° N: the intercept within 2' of 0, Ze within 1.5° of the azimuth.
TEST_F(PlaneteViseeConnue, QuatrePlanetesDe1900A2100) {
  const float latitudes[] = {-55, -30, -5, 20, 40, 60};
  const double hauteurs[] = {8, 15, 25, 35, 45, 58};
  int faites = 0;
  float pireIntercept = 0;
  double pireZe = 0;
  for (int p = 0; p < 4; ++p) {
    for (int k = 0; k <= 200; ++k) {
      const double jj = JourJulienDeLaDate(d, 1900 + k, 1 + (5 * k + p) % 12, 1 + (7 * k) % 28,
                                           static_cast<float>((5 * k + 3 * p) % 24), (11 * k) % 60,
                                           (17 * k + p) % 60);
      for (int essai = 0; essai < 6; ++essai) {
        const float L = latitudes[(k + p + essai) % 6];
        const double h = hauteurs[(k * 5 + p + essai) % 6];
        const Resultat r = Vise(p, jj, L, h, (k + p) % 2 == 0, static_cast<float>(k % 9 - 4),
                                static_cast<float>(k % 5));
        if (!r.faite) continue;
        ++faites;
        EXPECT_LE(std::fabs(r.intercept), 2.0f) << NomsPlanetes[p] << " " << 1900 + k;
        EXPECT_LE(r.ecartZe, 1.5) << NomsPlanetes[p] << " " << 1900 + k;
        pireIntercept = std::max(pireIntercept, std::fabs(r.intercept));
        pireZe = std::max(pireZe, r.ecartZe);
        break;
      }
    }
  }
  EXPECT_EQ(faites, 4 * 201);
  RecordProperty("pire_intercept", std::to_string(pireIntercept));
  RecordProperty("pire_ze", std::to_string(pireZe));
}

// Worked sights against an independent reference, each planet at least once (Mars and Saturn
// where mean elements put the line 2.2' to 3.3' off, Venus and Jupiter at their closest): the
// planet's Greenwich hour angle, declination and distance at the second of the sight from
// PyEphem's full VSOP87 (tests/droites/donnees/visees_planetes_pyephem.py, within 3" of DE405
// for these planets). The observer stands where
// the reference puts the planet at a true altitude of `hauteur`; the instrumental altitude is
// what a perfect sextant reads there (the parallax in altitude taken off, the refraction and dip
// added, the collimation taken off). The worksheet's hour angle and declination agree with the
// reference to 0.1', and the intercept is no more than the tables' own rounding, as in a Sun
// sight.
TEST_F(PlaneteVisee, VisesContreLaReference) {
  struct Cas {
    int planete;
    int an, mois, jour, h, m, s;
    double ahg, dec, distance;  // reference: degrees, astronomical units
    float latitude;
    double hauteur;
    bool est;
    const char* quoi;
  };
  const Cas cas[] = {
      {1, 2003, 8, 28, 2, 15, 40, 30.271494, -15.767651, 0.372750, 35.0f, 30.0, false,
       "Mars at its closest, 28 August 2003"},
      {1, 2018, 7, 27, 23, 10, 20, 345.208877, -25.566220, 0.385759, -20.0f, 50.0, true,
       "Mars at opposition, 27 July 2018"},
      {3, 1980, 1, 1, 5, 40, 0, 6.946690, 3.181096, 9.149824, 45.0f, 40.0, false,
       "Saturn, 1 January 1980"},
      {0, 2020, 4, 28, 19, 30, 0, 73.105172, 27.698607, 0.444424, 50.0f, 20.0, false,
       "Venus near its greatest brilliancy, 28 April 2020"},
      {2, 2022, 9, 26, 23, 45, 30, 358.118821, -0.028475, 3.952686, 10.0f, 60.0, true,
       "Jupiter at its closest, 26 September 2022"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Exercice(c.an, c.mois, c.jour, c.h, c.m, c.s);
    d.NomPlanete = NomsPlanetes[c.planete];
    d.PlaneteExercice = static_cast<int16_t>(c.planete);
    d.LatitudeEstimee = c.latitude;
    const double ah = AngleHorairePourHauteur(c.latitude, c.dec, c.hauteur, c.est);
    ASSERT_GE(ah, 0.0);
    // To the whole minute, as the entry dialogs give it and the sheet prints and works it.
    d.LongitudeEstimee = static_cast<float>(
        std::round((std::fmod(c.ahg - ah + 540.0, 360.0) - 180.0) * 60.0) / 60.0);
    // The true altitude where the estimated position lies, then the reading.
    const double vraie = HauteurExacte(c.latitude, c.dec, c.ahg - d.LongitudeEstimee);
    const double topocentrique = vraie - 8.794 / c.distance / 3600.0 * std::cos(Rad(vraie));
    d.Collimation = 2;
    d.HauteurOeil = 4.0f;
    d.HauteurInstrumentaleInitiale = static_cast<float>(
        topocentrique + RefractionHauteurVraie(topocentrique) / 60.0 + 0.0295 * std::sqrt(4.0) -
        2.0 / 60.0);

    Drapeaux();
    d.ModeSolution = VRAI;
    CalculeSolutionPlanete(d, PrendDonneesPlanete(d), affiche);
    EXPECT_EQ(d.PointVraisemblable, VRAI);
    const double ahg = d.AngleHoraireLocalExercice + d.LongitudeEstimee;
    std::printf("%s: hour angle %+.3f', declination %+.3f', intercept %+.2f'\n", c.quoi,
                std::remainder(ahg - c.ahg, 360.0) * 60.0, (d.DeclinaisonExercice - c.dec) * 60.0,
                d.Intercept);
    EXPECT_NEAR(std::remainder(ahg - c.ahg, 360.0) * 60.0, 0.0, 0.1);
    EXPECT_NEAR((d.DeclinaisonExercice - c.dec) * 60.0, 0.0, 0.1);
    EXPECT_LE(std::fabs(d.Intercept), 0.8f);
  }
}
