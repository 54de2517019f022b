// Latitude by the Sun at the meridian: the texts, the statement and the blank worksheet, the
// passage at Greenwich against ERFA, the day of the passage near 180° of longitude, and the
// latitude found from sights made at known positions.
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
#include "astronomie/soleil.h"
#include "droites/preliminaires_visee.h"
#include "droites/solution_soleil.h"
#include "droites/textes_visee.h"
#include "meridienne_polaire/solution_meridienne.h"
#include "plateforme/horloge.h"
#include "saisie/hauteur_aleatoire.h"
#include "saisie/passage_meridien.h"
#include "tests/annuelle/reference_passages.h"
#include "tests/commun/bloc.h"
#include "tests/commun/instant.h"

namespace {

std::string Blancs(int n) { return std::string(static_cast<size_t>(n), ' '); }

// "hh..mm..ss.." of cells 1, 13 and 17: the numbers in order.
std::vector<int> Nombres(const std::string& t) {
  std::vector<int> n;
  const std::regex chiffres(R"(\d+)");
  for (auto i = std::sregex_iterator(t.begin(), t.end(), chiffres); i != std::sregex_iterator(); ++i)
    n.push_back(std::stoi(i->str()));
  return n;
}

// "dd° mm,m' N" of cell 26, signed.
double LitLatitude(const std::string& t) {
  static const std::regex forme(R"(\s*(\d+)° +(\d+),(\d)' ([NS]))");
  std::smatch m;
  if (!std::regex_match(t, m, forme)) return std::nan("");
  const double v = std::stod(m[1]) + (std::stod(m[2]) + std::stod(m[3]) / 10.0) / 60.0;
  return m[4] == "S" ? -v : v;
}

class Meridienne : public BlocNeuf {
 protected:
  void Exercice(int annee, int mois, int jour, float latitude = 47.5f, float longitude = 3.25f) {
    // The entry window's date (with a time of day the meridian sight ignores) and its Delta T.
    d.DateHeureExercice = JourJulienDeLaDate(d, annee, mois, jour, 15, 20, 0);
    d.JourJulien = d.DateHeureExercice;
    CalculeDeltaT(d);
    d.LatitudeEstimee = latitude;
    d.LongitudeEstimee = longitude;
    d.HauteurOeil = 2.5f;
    d.Collimation = -2;
    d.BordObserve = 0;
    d.HauteurInstrumentaleInitiale = 40.0f;
    d.HauteurInstrumentaleExercice = 40.0f;
  }
  bool Resout() {
    if (!CalculeJourPassageMeridienne(d)) return false;
    CalculeSolutionMeridienne(d);
    return true;
  }
  void RemplitTout(const std::string& t) {
    for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = t;
  }
  const std::string& Cellule(int c) const { return d.CellulesTexte[c]; }
};

// The long reference sweeps (ctest label `lent`).
using MeridienneLent = Meridienne;

}  // namespace

// The texts of the sheet, as its rules give them.
TEST(MeridienneTextes, Formats) {
  const std::pair<std::string, std::string> cas[] = {
      {TexteHauteurVisee(45.5f), "45° 30,0'"},                      // A
      {TexteHauteurVisee(40.1f), "40°   6,0'"},                     // A, minutes under 10
      {TexteHauteurVisee(5.0f), "  5°   0,0'"},                     // A, degrees under 10
      {TexteDeclinaisonVisee(-5.1), "05° 06,0' S"},                 // B
      {TexteDeclinaisonVisee(23.44), "23° 26,4' N"},                // B
      {TexteTempsDeLAngle(179.0), "11 h 56 min 00 s"},              // C
      {TexteTempsDeLAngle(0.25), "00 h 01 min 00 s"},               // C, a quarter degree
      {TexteTempsDeLAngle(3.0 + 59.0 / 60.0), "00 h 15 min 56 s"},  // C
      {TexteTempsDeLAngle(359.9999), "24 h 00 min 00 s"},           // C, to the second
      {TexteVariationHoraire(9, true, 6), Blancs(6) + "+0,9'"},      // D
      {TexteVariationHoraire(9, false, 6), Blancs(6) + " -0,9'"},    // D, negative
      {TextePremiereCorrection(8.5 / 60), "+  8,5'"},               // cell 22
      {TextePremiereCorrection(-0.4 / 60), "-   0,4'"},             // cell 22, negative
      {TextePremiereCorrection(12.3 / 60), "+12,3'"},               // cell 22
      {TexteLigneCollimation(0, 7), Blancs(7) + "+0'"},              // cell 20
      {TexteLigneCollimation(-3, 7), Blancs(7) + " -3'"},            // cell 20
      {TexteCollimation(0, 6), Blancs(8) + "0'"},                    // cell 6
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(texte, attendu);

  struct Mois {
    int mois;
    int16_t bord;
    float minutes;
    const char* texte;
  };
  const Mois mois[] = {{7, 1, -31.8f, "-31,8'"}, {4, 0, 0.0f, "+  0,0'"},   {1, 0, 0.3f, "+  0,3'"},
                       {5, 0, -0.2f, "-   0,2'"}, {9, 0, -0.1f, "-   0,1'"}, {12, 1, -32.3f, "-32,3'"},
                       {10, 7, -32.1f, "-32,1'"}};
  for (const Mois& m : mois) {
    const LigneSecondeCorrection c = SecondeCorrectionSoleil(m.mois, m.bord, 2);
    EXPECT_EQ(c.minutes, m.minutes) << m.mois;
    EXPECT_EQ(c.texte, m.texte) << m.mois;
  }
  // The values are the Sun's monthly table's.
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(SecondeCorrectionSoleil(k, 0, 2).minutes, CorrectionMensuelleSoleil[k - 1].inferieur);
    EXPECT_EQ(SecondeCorrectionSoleil(k, 1, 2).minutes, CorrectionMensuelleSoleil[k - 1].superieur);
  }
}

TEST(MeridienneTextes, CasDeLatitude) {
  struct Cas {
    float latitude;
    double declinaison;
    int16_t attendu;
    const char* quoi;
  };
  const Cas cas[] = {
      {-20.0f, 10.0, 1, "contrary names"},
      {0.0f, 10.0, 1, "an estimate on the equator, a declination: contrary"},
      {0.0f, 0.0, 2, "both on the equator"},
      {47.5f, 23.0, 2, "same name, |L| > |D|"},
      {-10.0f, -23.0, 3, "same name, |L| < |D|"},
      {23.0f, 23.0, 2, "equal: case 2"},
      {23.44f, 23.439999999, 2, "equal in single precision"},
  };
  for (const Cas& c : cas) EXPECT_EQ(CasLatitudeMeridienne(c.latitude, c.declinaison), c.attendu) << c.quoi;
}

TEST_F(Meridienne, Enonce) {
  Exercice(2009, 1, 5, 47.5f, 145.05f);
  RemplitTout("x");
  d.CasLatitude = 2;
  d.HauteurInstrumentaleInitiale = 40.05f;
  RemplitEnonceMeridienne(d);
  const std::string heure = Blancs(4) + "h" + Blancs(5) + "min" + Blancs(5) + "s";
  const std::string angle = Blancs(4) + "°" + Blancs(8) + "'";
  const std::pair<int, std::string> attendu[] = {
      {1, heure},
      {2, "Lundi 5 janvier 2009"},
      {3, "    47° 30' N"},
      {4, "  145°   3' W"},
      {5, "  2,5 mètres"},
      {6, Blancs(6) + " -2'"},
      {7, "40°   3,0'"},
      {8, "145°"},
      {9, "    3'"},
      {10, heure}, {11, heure}, {12, heure}, {13, heure},
      {14, Blancs(4) + "h"},
      {15, angle},
      {16, Blancs(13) + "'"},
      {17, Blancs(3) + "min" + Blancs(4) + "s"},
      {18, angle}, {19, angle},
      {20, Blancs(11) + "'"},
      {21, angle},
      {22, Blancs(9) + "'"},
      {23, Blancs(9) + "'"},
      {24, angle}, {25, angle},
      {26, "x"},  // the last solution's latitude stays; the page does not draw it
      {27, "(le" + Blancs(27) + ")"},
      {28, "(le" + Blancs(27) + ")"},
  };
  for (const auto& [c, t] : attendu) EXPECT_EQ(Cellule(c), t) << "cell " << c;
  EXPECT_EQ(Cellule(0), "x");
  EXPECT_EQ(Cellule(29), "x") << "the statement empties nothing";
  EXPECT_EQ(d.CasLatitude, 0);
  EXPECT_EQ(d.HauteurInstrumentaleExercice, 40.05f);

  // Degrees under 10 and minutes that round to 60: carried into the degrees.
  d.LatitudeEstimee = -5.0f;
  d.LongitudeEstimee = -(7.0f + 59.8f / 60.0f);
  d.Collimation = 0;
  RemplitEnonceMeridienne(d);
  EXPECT_EQ(Cellule(3), "      5°   0' S");
  EXPECT_EQ(Cellule(4), "      8°   0' E");
  EXPECT_EQ(Cellule(6), Blancs(8) + "0'");
  EXPECT_EQ(Cellule(8), "    8°");
  EXPECT_EQ(Cellule(9), "    0'");
}

TEST_F(Meridienne, CanevasVierge) {
  RemplitTout("x");
  d.CasLatitude = 3;
  RemplitCanevasViergeMeridienne(d);
  const std::string heure = Blancs(4) + "h" + Blancs(5) + "min" + Blancs(5) + "s";
  const std::string angle = Blancs(4) + "°" + Blancs(8) + "'";
  const std::pair<int, std::string> attendu[] = {
      {1, heure}, {10, heure}, {11, heure}, {12, heure}, {13, heure},
      {3, angle}, {4, angle}, {7, angle}, {15, angle}, {18, angle}, {19, angle},
      {21, angle}, {24, angle}, {25, angle},
      {5, Blancs(13) + "m"},
      {6, Blancs(13) + "'"}, {16, Blancs(13) + "'"}, {20, Blancs(13) + "'"},
      {8, Blancs(6) + "°"},
      {9, Blancs(6) + "'"},
      {14, Blancs(4) + "h"},
      {17, Blancs(3) + "min" + Blancs(3) + "s"},
      {22, Blancs(9) + "'"},
      {23, Blancs(8) + "'"},
      {27, "(le" + Blancs(27) + ")"},
      {28, "(le" + Blancs(27) + ")"},
  };
  std::vector<bool> ecrite(4001, false);
  for (const auto& [c, t] : attendu) {
    EXPECT_EQ(Cellule(c), t) << "cell " << c;
    ecrite[static_cast<size_t>(c)] = true;
  }
  for (int c = 1; c <= 4000; ++c)
    if (!ecrite[static_cast<size_t>(c)]) {
      EXPECT_EQ(Cellule(c), "") << "cell " << c;
    }
  EXPECT_EQ(Cellule(0), "x");
  EXPECT_EQ(Cellule(4001), "x");
  EXPECT_EQ(d.CasLatitude, 0);
}

// The passage at Greenwich on every day of a year, against ERFA's transit of the apparent Sun:
// the last whole second before it, so within a second and the theory's error.
TEST_F(MeridienneLent, PassageAGreenwichContreErfa) {
  double pire = 0;
  auto jour = std::make_unique<Définitions>();
  const double debut = JourJulienDeLaDate(*jour, 2026, 1, 1);
  for (int k = 0; k < 365; ++k) {
    d.DateHeureExercice = debut + k + 0.6;
    d.JourJulien = d.DateHeureExercice;
    CalculeDeltaT(d);
    d.LongitudeEstimee = 0;
    ASSERT_TRUE(CalculeJourPassageMeridienne(d));
    const double erfa = reference_passages::Passage(reference_passages::Corps::Soleil, debut + k, 0.0, 24);
    const double nous = (d.JourJulienAffiche - (debut + k)) * 86400.0;
    const double ecart = nous - erfa;
    pire = std::max(pire, std::fabs(ecart));
    EXPECT_LT(std::fabs(ecart), 2.0) << "day " << k;
    EXPECT_NEAR(d.TempsPassageGreenwich * 240.0, nous, 0.01) << "day " << k;
    const std::vector<int> n = Nombres(Cellule(1));
    ASSERT_EQ(n.size(), 3u);
    EXPECT_NEAR(n[0] * 3600 + n[1] * 60 + n[2], nous, 0.01) << Cellule(1);
  }
  std::printf("  Greenwich passages of 2026 within %.2f s of ERFA\n", pire);
}

// Near 180° of longitude: the Greenwich passage of the day before or after, and still one
// instant for the declination, the minutes and seconds, the month and the culmination, on the
// first and last days of months.
TEST_F(Meridienne, JourDuPassagePres180Degres) {
  struct Cas {
    int annee, mois, jour;
  };
  const Cas dates[] = {{2026, 1, 1}, {2026, 1, 31}, {2026, 2, 1}, {2026, 2, 28}, {2026, 11, 1},
                       {2026, 11, 30}, {2026, 12, 31}, {2027, 7, 1}};
  int decales = 0;
  for (const Cas& c : dates) {
    for (const float longitude : {179.5f, -179.5f}) {
      SCOPED_TRACE(testing::Message() << c.annee << "-" << c.mois << "-" << c.jour << " G "
                                      << longitude);
      Exercice(c.annee, c.mois, c.jour, 40.0f, longitude);
      for (int bord = 0; bord <= 1; ++bord) {
        d.BordObserve = static_cast<int16_t>(bord);
        ASSERT_TRUE(Resout());
        const std::vector<int> h13 = Nombres(Cellule(13)), h17 = Nombres(Cellule(17));
        ASSERT_EQ(h13.size(), 3u);
        ASSERT_EQ(h17.size(), 2u);
        EXPECT_EQ(h13[1], h17[0]) << Cellule(13) << " / " << Cellule(17);
        EXPECT_EQ(h13[2], h17[1]) << Cellule(13) << " / " << Cellule(17);
        EXPECT_EQ(Cellule(23), SecondeCorrectionSoleil(c.mois, d.BordObserve, 2).texte);
        // The declination is the Sun's at that instant of the exercise date.
        auto b = std::make_unique<Définitions>(d);
        b->JourJulien = JourJulienDeLaDate(*b, c.annee, c.mois, c.jour) + d.HeureMeridienne / 360.0;
        CalculeSoleil(*b);
        EXPECT_NEAR(d.Declinaison, b->Declinaison, 0.15 / 60);
      }
      if (Cellule(27) != "(le " + Cellule(2) + ")") ++decales;
    }
  }
  EXPECT_GT(decales, 4) << "the search moved to the day before or after";
}

// The Greenwich passage of the sight's own day near 180°: at 179° 30' W the sight's passage on
// the exercise date is 11 h 58 min after the previous day's Greenwich passage. The next day's
// would work the sight a day's drift of the passage away (up to half a minute, when the equation
// of time changes fastest), and the two times fall on different dates, so the sheet dates both
// (cell 27 the Greenwich passage's, cell 28 the sight's). A student adding cell 1 and the
// longitude in time lands on the time of cell 13 on the date of cell 28: the passage at the
// estimated longitude within the drift of the Greenwich passage over half a day.
TEST_F(Meridienne, PassageDuJourDeLaVisee) {
  struct Cas {
    int annee, mois, jour;
    float latitude;
    const char* greenwich;
    const char* meridienne;
  };
  const Cas cas[] = {
      {2041, 1, 9, 40.0f, "(le mardi 8 janvier 2041)", "(le mercredi 9 janvier 2041)"},
      {2041, 3, 20, 40.0f, "(le mardi 19 mars 2041)", "(le mercredi 20 mars 2041)"},
      {2026, 1, 31, 20.0f, "(le vendredi 30 janvier 2026)", "(le samedi 31 janvier 2026)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.annee << "-" << c.mois << "-" << c.jour);
    Exercice(c.annee, c.mois, c.jour, c.latitude, 179.5f);
    auto entree = std::make_unique<Définitions>(d);
    entree->LatitudeObservateur = static_cast<float>(c.latitude * 3.14159265358979 / 180);
    entree->LongitudeObservateur = static_cast<float>(179.5 * 3.14159265358979 / 180);
    entree->JourJulien = d.DateHeureExercice;
    CalculeDateCalendrier(*entree);
    CalculePassageMeridien(*entree, false);
    ASSERT_TRUE(Resout());
    EXPECT_EQ(Cellule(27), c.greenwich);
    EXPECT_EQ(Cellule(28), c.meridienne);
    // The Greenwich passage plus 11 h 58 min passes midnight into the date of cell 28.
    const std::vector<int> h1 = Nombres(Cellule(1)), h12 = Nombres(Cellule(12)),
                           h13 = Nombres(Cellule(13));
    ASSERT_EQ(h1.size(), 3u);
    ASSERT_EQ(h12.size(), 3u);
    ASSERT_EQ(h13.size(), 3u);
    const int secondes13 = h13[0] * 3600 + h13[1] * 60 + h13[2];
    EXPECT_EQ(h1[0] * 3600 + h1[1] * 60 + h1[2] + h12[0] * 3600 + h12[1] * 60 + h12[2],
              86400 + secondes13);
    const double instant = JourJulienDeLaDate(*std::make_unique<Définitions>(), c.annee, c.mois,
                                              c.jour) + secondes13 / 86400.0;
    EXPECT_NEAR((instant - entree->JourJulienAffiche) * 86400.0, 0.0, 16.0)
        << Cellule(13) << " " << Cellule(28);
    EXPECT_NEAR(d.JourJulien, instant, 1e-6) << "the instant worked is the one the sheet shows";
  }
}

// Every day of a year, near 180° both ways: the instant worked is the passage at the estimated
// longitude that the entry window's search finds on the date (the sight's), within the drift of
// the Greenwich passage over half a day.
TEST_F(MeridienneLent, PassageDeLaViseePres180Degres) {
  auto jour = std::make_unique<Définitions>();
  const double debut = JourJulienDeLaDate(*jour, 2026, 1, 1);
  double pire = 0;
  for (int k = 0; k < 365; ++k) {
    for (const float longitude : {179.5f, -179.5f, 179.9f, -179.9f}) {
      Exercice(2026, 1, 1, 40.0f, longitude);
      d.DateHeureExercice = debut + k + 0.3;
      auto entree = std::make_unique<Définitions>(d);
      entree->LatitudeObservateur = static_cast<float>(40.0 * 3.14159265358979 / 180);
      entree->LongitudeObservateur = static_cast<float>(longitude * 3.14159265358979 / 180);
      entree->JourJulien = d.DateHeureExercice;
      CalculeDateCalendrier(*entree);
      CalculePassageMeridien(*entree);
      ASSERT_TRUE(Resout());
      // The instant worked (the solution leaves it in JourJulien), and the sheet's time of day.
      const double instant = d.JourJulien;
      EXPECT_NEAR(std::remainder((instant - (debut + k)) * 360.0 - d.HeureMeridienne, 360.0), 0, 1e-6);
      const double ecart = (instant - entree->JourJulienAffiche) * 86400.0;

      pire = std::max(pire, std::fabs(ecart));
      EXPECT_LT(std::fabs(ecart), 16.0) << "day " << k << " G " << longitude << ": " << Cellule(13)
                                        << " " << Cellule(27);
    }
  }
  std::printf("  the sight's passage near 180 degrees within %.0f s\n", pire);
}

// The whole hour of cell 14 and the minutes and seconds of cell 17 are those of the time of
// the passage in cell 13, to the second: minutes and seconds converted afresh from the instant
// of a passage next to a whole minute could read "33m.60s." beside "34m. 00s.". The dates below
// include passages next to a whole minute and sample the year.
TEST_F(Meridienne, HeureMinutesEtSecondesDuPassage) {
  auto jour = std::make_unique<Définitions>();
  const double debut = JourJulienDeLaDate(*jour, 2026, 1, 1);
  struct Cas {
    int jour;
    float longitude;
  };
  std::vector<Cas> cas = {{25, 95.37f}, {148, -47.1f}, {171, 179.99f}, {195, 0.0f}, {238, 95.37f}};
  for (int k = 0; k < 365; k += 17)
    for (const float g : {3.25f, -120.9f, 150.55f}) cas.push_back({k, g});
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "day " << c.jour << " G " << c.longitude);
    Exercice(2026, 1, 1, 40.0f, c.longitude);
    d.DateHeureExercice = debut + c.jour + 0.4;
    d.JourJulien = d.DateHeureExercice;
    CalculeDeltaT(d);
    ASSERT_TRUE(Resout());
    const std::vector<int> h13 = Nombres(Cellule(13)), h14 = Nombres(Cellule(14)),
                           h17 = Nombres(Cellule(17));
    ASSERT_EQ(h13.size(), 3u);
    ASSERT_EQ(h14.size(), 1u);
    ASSERT_EQ(h17.size(), 2u);
    EXPECT_EQ(h14[0], h13[0]) << Cellule(13) << " / " << Cellule(14);
    EXPECT_EQ(h17[0], h13[1]) << Cellule(13) << " / " << Cellule(17);
    EXPECT_EQ(h17[1], h13[2]) << Cellule(13) << " / " << Cellule(17);
    EXPECT_LT(h17[1], 60);
  }
}

// The culmination is tested with the exercise's height of eye, whatever another window left in
// HauteurObservateur; the run gives back the instrumental altitude; two runs write the same.
TEST_F(Meridienne, EtatLaisse) {
  Exercice(2026, 12, 21, 59.0f, 10.0f);  // a low winter Sun: about 7° 30'
  d.HauteurInstrumentaleInitiale = 7.5f;
  d.HauteurObservateur = 0;
  ASSERT_TRUE(Resout());
  const double culmination = d.HauteurObservee;
  const Drapeau suffisante = d.HauteurSuffisante;
  std::vector<std::string> avant;
  for (int c = 1; c <= 27; ++c) avant.push_back(Cellule(c));
  d.HauteurObservateur = 46;  // the altitude-correction tables' last height
  ASSERT_TRUE(Resout());
  EXPECT_EQ(d.HauteurObservee, culmination);
  EXPECT_EQ(d.HauteurSuffisante, suffisante);
  EXPECT_EQ(d.HauteurObservateur, 46.0f);
  for (int c = 1; c <= 27; ++c) EXPECT_EQ(Cellule(c), avant[static_cast<size_t>(c - 1)]) << c;
  EXPECT_EQ(d.HauteurInstrumentaleExercice, 7.5f) << "not the zenith distance";
  // The dip of the exercise is in it: a higher eye sees the Sun higher above its horizon.
  d.HauteurOeil = 20;
  ASSERT_TRUE(Resout());
  EXPECT_GT(d.HauteurObservee, culmination + 5.0 / 60);
}

// The cases follow the names of the estimate and the declination, and the latitude is named as
// the estimate, but for a latitude found across the equator from the estimate: case 1's Dz - D
// or case 3's D - Dz would then take the larger from the smaller, and the other of the two cases
// is worked, the latitude named by it. The declination is 23° 26' N (21 June); the true altitude
// about 12' above the sextant's reading.
TEST_F(Meridienne, LettreEtCas) {
  struct Cas {
    float latitude, hi;
    int16_t cas;
    const char* lettre;
    const char* quoi;
  };
  const Cas cas[] = {
      {3.0f, 69.5f, 3, " N", "3° N: same name, |L| < |D|, Dz about 20° 18'"},
      {30.0f, 83.5f, 2, " N", "30° N: same name, |L| > |D|"},
      {-3.0f, 63.3f, 1, " S", "3° S: contrary names, Dz about 26° 30'"},
      {0.0f, 83.5f, 3, " N", "0°: contrary names, but Dz about 6° 18' is less than D: case 3"},
      {0.0f, 66.3f, 1, " S", "0°: Dz about 23° 30', more than D: across from D"},
      {0.05f, 66.3f, 1, " S", "0° 03' N: same name and |L| < |D|, but Dz more than D: across"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Exercice(2026, 6, 21, c.latitude, 0.0f);
    d.HauteurInstrumentaleInitiale = c.hi;
    ASSERT_TRUE(Resout());
    EXPECT_EQ(d.CasLatitude, c.cas);
    EXPECT_EQ(Cellule(26).substr(Cellule(26).size() - 2), c.lettre);
  }
}

// Sights made at known positions, the random draw fixed to zero error: the latitude found is
// the estimated one, within a minute, on dates all through a year and from 60° S to 70° N.
TEST_F(MeridienneLent, LatitudeDeViseesConnues) {
  plateforme::FixeHasard([] { return 0.5; });
  const float latitudes[] = {-60.0f, -35.5f, -12.0f, 0.0f, 8.25f, 21.0f, 40.75f, 55.0f, 70.0f};
  const float longitudes[] = {0.0f, 73.5f, -120.25f, 179.5f, -179.5f};
  int cas[4] = {0, 0, 0, 0};
  double pire = 0;
  auto jour = std::make_unique<Définitions>();
  const double debut = JourJulienDeLaDate(*jour, 2026, 1, 1);
  int n = 0;
  for (int k = 0; k < 365; k += 3) {
    for (const float latitude : latitudes) {
      const float longitude = longitudes[(k + n++) % 5];
      d.DateHeureExercice = debut + k + 0.5;
      d.LatitudeEstimee = latitude;
      d.LongitudeEstimee = longitude;
      d.HauteurOeil = static_cast<float>((k % 7) * 3);
      d.Collimation = static_cast<float>(k % 11 - 5);
      d.BordObserve = static_cast<int16_t>(k % 2);
      CalculeHauteurAléatoire(d, AstreExercice::Meridienne);
      d.HauteurInstrumentaleExercice = d.HauteurInstrumentaleAleatoire;
      d.HauteurInstrumentaleInitiale = d.HauteurInstrumentaleExercice;
      ASSERT_TRUE(Resout());
      if (d.HauteurSuffisante == FAUX || d.AstreAuDessusHorizon == FAUX) continue;
      SCOPED_TRACE(testing::Message() << "day " << k << " L " << latitude << " G " << longitude);
      const double trouvee = LitLatitude(Cellule(26));
      EXPECT_NEAR(trouvee, latitude, 1.0 / 60) << Cellule(26);
      EXPECT_EQ(d.PointVraisemblable, VRAI);
      pire = std::max(pire, std::fabs(trouvee - latitude) * 60);
      ++cas[d.CasLatitude];
    }
  }
  plateforme::FixeHasard(nullptr);
  EXPECT_GT(cas[1], 0);
  EXPECT_GT(cas[2], 0);
  EXPECT_GT(cas[3], 0);
  std::printf("  cases 1, 2, 3: %d, %d, %d sights; latitude within %.2f'\n", cas[1], cas[2], cas[3],
              pire);
}

// The refusals: a Sun below the horizon all day, one culminating under 7°, an estimate more than
// 100' from the latitude found; and the boxes' texts.
TEST_F(Meridienne, Refus) {
  struct Cas {
    float latitude;
    int mois;
    float hi;
    Drapeau dessus, suffisante, vraisemblable;
    const char* quoi;
  };
  const Cas cas[] = {
      {70.0f, 12, 10.0f, FAUX, FAUX, FAUX, "polar night"},
      {62.0f, 12, 4.5f, VRAI, FAUX, VRAI, "a winter Sun 4° 30' high"},
      {40.0f, 6, 73.4f, VRAI, VRAI, VRAI, "an ordinary sight"},
      {40.0f, 6, 71.5f, VRAI, VRAI, FAUX, "two degrees off"},
  };
  for (const Cas& c : cas) {
    Exercice(2026, c.mois, 21, c.latitude, 0.0f);
    d.HauteurInstrumentaleInitiale = c.hi;
    ASSERT_TRUE(Resout());
    EXPECT_EQ(d.AstreAuDessusHorizon, c.dessus) << c.quoi;
    EXPECT_EQ(d.HauteurSuffisante, c.suffisante) << c.quoi;
    EXPECT_EQ(d.PointVraisemblable, c.vraisemblable) << c.quoi;
  }
  const MessageDroite sous = MessageSoleilSousHorizonToutLeJour();
  EXPECT_EQ(sous.titre, "POINT ASTRO ABERRANT");
  EXPECT_EQ(sous.texte,
            "     Le Soleil est sous l'horizon tout le jour\u00A0!\r\n\n     Ce qui rend votre observation "
            "impossible.\r\n\n     Veuillez reprendre les données du point.");
  EXPECT_EQ(sous.style, 48);
  EXPECT_EQ(sous.contexteAide, ContexteAideExercice);  // the meridian exercise's page
  EXPECT_EQ(MessageSoleilCulmineTropBas().texte,
            "     Le Soleil culmine à moins de 7° au-dessus de l'horizon\u00A0!\r\n\n     Ce qui rend votre "
            "observation imprécise.\r\n\n     Veuillez reprendre les données du point.");
  EXPECT_FALSE(MessagePassageIntrouvable().BoutonAide());
}
