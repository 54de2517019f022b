// The Sun sight: statement, blank worksheet, preliminary calculation and the whole solution of a
// sight made from a known position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/commun/bloc.h"
#include "droites/cellules_visee.h"
#include "droites/preliminaires_visee.h"
#include "droites/reduction.h"
#include "droites/solution_soleil.h"
#include "droites/textes_visee.h"
#include "tests/commun/instant.h"
#include "tests/commun/lecture_feuille.h"
#include "tests/droites/visee_essai.h"
#include "astronomie/delta_t.h"
#include "astronomie/horizon.h"
#include "astronomie/soleil.h"

namespace {

constexpr double kPi = 3.14159265358979;
double Rad(double x) { return x * kPi / 180.0; }
double Deg(double x) { return x * 180.0 / kPi; }

class SoleilVisee : public BlocNeuf {
 protected:
  std::vector<MessageDroite> messages;
  AfficheMessageDroite affiche = [this](const MessageDroite& m) { messages.push_back(m); };

  // The exercise of the worksheet's example: Monday 5 January 2009, 9 h 05 min 07 s UT.
  void Exercice(int annee = 2009, int mois = 1, int jour = 5, int h = 9, int m = 5, int s = 7) {
    d.DateHeureExercice = JourJulienDeLaDate(d, annee, mois, jour, static_cast<float>(h), m, s);
    d.DeltaT = 66.0 / 60.0;
    d.LatitudeEstimee = 47.5f;
    d.LongitudeEstimee = 3.25f;
    d.HauteurOeil = 2.5f;
    d.Collimation = -12;
    d.BordObserve = 0;
    d.HauteurInstrumentaleInitiale = 35.1234f;
    d.HauteurInstrumentaleExercice = 0;
    Drapeaux();
  }
  // As the exercise window sets them before the solution.
  void Drapeaux() {
    d.PointAberrant = FAUX;
    d.AstreAuDessusHorizon = VRAI;
    d.PointVraisemblable = VRAI;
  }
  void RemplitTout(const std::string& t) {
    for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = t;
  }
  const std::string& Cellule(int c) const { return d.CellulesTexte[c]; }
};

}  // namespace

TEST_F(SoleilVisee, Enonce) {
  Exercice();
  RemplitTout("x");
  d.QuadrantAzimut = 2;
  d.SigneIntercept = -1;
  RemplitEnonceSoleil(d);

  const std::pair<int, const char*> attendu[] = {
      {2, "Lundi 5 janvier 2009"},
      {3, "    47° 30' N"},
      {4, "      3° 15' W"},
      {5, "  2,5 mètres"},
      {6, "       -12'"},
      {7, "35°   7,4'"},
      {14, "09 h"},
      {15, "    °        '"},
      {16, "              '"},
      {17, "05 min 07 s"},
      {18, "              '"},
      {19, "    °        '"},
      {20, "          '"},
      {21, "    °        '"},
      {22, "         '"},
      {23, "        '"},
      {24, "    °        '"},
      {101, "09 h 05 min 07 s"},
      {102, "Soleil, Bord inférieur"},
      {103, "      °        '"},
      {104, "      °        '"},
      {105, "      °        '"},
      {106, "      °        '"},
      {107, "    °        '"},
      {108, "      °        '"},
      {207, "    °       '"},
      {208, "       '"},
      {303, "           °"},
      {304, "           °"},
  };
  std::vector<bool> ecrite(401, false);
  for (const auto& [c, t] : attendu) {
    EXPECT_EQ(Cellule(c), t) << "cell " << c;
    ecrite[static_cast<size_t>(c)] = true;
  }
  for (int c = 1; c <= 400; ++c)
    if (!ecrite[static_cast<size_t>(c)]) {
      EXPECT_EQ(Cellule(c), "") << "cell " << c;
    }
  EXPECT_EQ(Cellule(0), "x");
  EXPECT_EQ(Cellule(401), "x") << "cells above 400 are not the Sun's";
  EXPECT_EQ(d.QuadrantAzimut, 5);
  EXPECT_EQ(d.SigneIntercept, 3);
  EXPECT_EQ(d.HauteurInstrumentaleExercice, 35.1234f);
  EXPECT_EQ(d.AstreAuDessusHorizon, VRAI);
  EXPECT_EQ(d.JourJulien, d.DateHeureExercice);
  EXPECT_EQ(d.Minute, 5);
  EXPECT_EQ(d.Seconde, 7);
}

TEST_F(SoleilVisee, EnonceCasLimites) {
  // 0 h 00 min 00 s.
  Exercice(2009, 1, 5, 0, 0, 0);
  RemplitEnonceSoleil(d);
  EXPECT_EQ(Cellule(101), "00 h 00 min 00 s");
  EXPECT_EQ(Cellule(14), "00 h");
  EXPECT_EQ(Cellule(17), "00 min 00 s");

  // 59.6 s past a whole minute shows the next minute.
  Exercice(2009, 1, 5, 9, 5, 0);
  d.DateHeureExercice += 59.6 / 86400.0;
  RemplitEnonceSoleil(d);
  EXPECT_EQ(Cellule(101), "09 h 06 min 00 s");
  EXPECT_EQ(Cellule(17), "06 min 00 s");

  // Any limb but 0 is the upper limb.
  for (int16_t bord : {1, 7, -1}) {
    Exercice();
    d.BordObserve = bord;
    RemplitEnonceSoleil(d);
    EXPECT_EQ(Cellule(102), "Soleil, Bord supérieur") << bord;
  }

  // A negative instrumental altitude clears the below-horizon flag, never sets it.
  Exercice();
  d.HauteurInstrumentaleInitiale = -0.5f;
  RemplitEnonceSoleil(d);
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
  EXPECT_EQ(Cellule(7), "-  0° 30,0'");
  d.HauteurInstrumentaleInitiale = 20.0f;
  RemplitEnonceSoleil(d);
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
}

TEST_F(SoleilVisee, CanevasVierge) {
  RemplitTout("x");
  d.QuadrantAzimut = 2;
  d.SigneIntercept = -1;
  d.PointAberrant = VRAI;
  RemplitCanevasViergeSoleil(d);
  const std::pair<int, const char*> attendu[] = {
      {101, "      h     min     s"},
      {3, "      °        '"},
      {4, "      °        '"},
      {5, "         mètres"},
      {6, "         '"},
      {7, "    °       '"},
      {103, "      °        '"},
      {104, "      °        '"},
      {105, "      °        '"},
      {106, "      °        '"},
      {14, "   h"},
      {15, "    °        '"},
      {16, "              '"},
      {17, "     min   s"},
      {18, "              '"},
      {19, "    °        '"},
      {21, "    °       '"},
      {22, "         '"},
      {23, "        '"},
      {24, "    °       '"},
      {107, "    °        '"},
      {108, "      °        '"},
  };
  std::vector<bool> ecrite(401, false);
  for (const auto& [c, t] : attendu) {
    EXPECT_EQ(Cellule(c), t) << "cell " << c;
    ecrite[static_cast<size_t>(c)] = true;
  }
  for (int c = 1; c <= 400; ++c)
    if (!ecrite[static_cast<size_t>(c)]) {
      EXPECT_EQ(Cellule(c), "") << "cell " << c;
    }
  EXPECT_EQ(Cellule(401), "x");
  EXPECT_EQ(d.QuadrantAzimut, 2);
  EXPECT_EQ(d.SigneIntercept, -1);
  EXPECT_EQ(d.PointAberrant, VRAI);
}

TEST(SoleilPreliminaire, VariationDeLaDeclinaison) {
  // 25 (D24 - D0) = 8.7: d shows 0,9', and the correction is that printed d times the time, as
  // a student checks it: 0.75 h x 9 = 6.75, 7 tenths (the change truncated to 8 tenths would
  // give 6, and 0,9' x 45 min printed beside 0,6' reads false).
  VariationDeclinaison v = VariationDeclinaisonSoleil(10.0, 10.0 + 8.7 / 25, 45, 0, 6003);
  EXPECT_EQ(v.d, 9);
  EXPECT_EQ(v.correction, 7);
  EXPECT_TRUE(v.croissante);
  EXPECT_EQ(v.sens, 1);
  EXPECT_EQ(v.aLaVisee, 6010);  // the declination at the whole hour plus the correction
  EXPECT_EQ(TexteVariationHoraire(v.d, v.croissante), "       +0,9'");

  // A southern declination growing southwards: the absolute value grows, the signed one falls.
  v = VariationDeclinaisonSoleil(-10.0, -10.0 - 12.4 / 25, 30, 0, -6005);
  EXPECT_EQ(v.d, 12);
  EXPECT_TRUE(v.croissante);
  EXPECT_EQ(v.sens, -1);
  EXPECT_EQ(v.correction, 6);
  EXPECT_EQ(v.aLaVisee, -6011);

  // The day the declination changes name (0° 12' S at 0 h, 0° 06' N at 24 h): |D| falls until
  // the change and grows after it, whatever |D24| - |D0| says. The sign is taken at the whole
  // hour worked; d 7.5 tenths prints 0,8', and 0.5 h x 8 = 4 tenths.
  struct Cas {
    int64_t aLHeure;
    bool croissante;
    const char* texte;
    int64_t aLaVisee;
    const char* quoi;
  };
  const Cas cas[] = {
      {-12, false, "        -0,4'", -8, "south, before the change: |D| falls"},
      {-3, false, "        -0,4'", 1, "south, the change within the half hour: 0,3' - 0,4' is 0,1' N"},
      {0, true, "       +0,4'", 4, "at the change: |D| grows"},
      {5, true, "       +0,4'", 9, "north, after the change: |D| grows"},
  };
  for (const Cas& c : cas) {
    v = VariationDeclinaisonSoleil(-0.2, 0.1, 30, 0, c.aLHeure);
    EXPECT_EQ(v.sens, 1) << c.quoi;
    EXPECT_EQ(v.croissante, c.croissante) << c.quoi;
    EXPECT_EQ(TexteVariationHoraire(v.correction, v.croissante), c.texte) << c.quoi;
    EXPECT_EQ(v.aLaVisee, c.aLaVisee) << c.quoi;
  }

  // A whole hour: nothing to correct.
  v = VariationDeclinaisonSoleil(10.0, 10.3, 0, 0, 6000);
  EXPECT_EQ(v.correction, 0);
  EXPECT_EQ(v.aLaVisee, 6000);
}

// The Sun sight of 20 March 2012, the day of the equinox (about 05 h 14 min UT): at 04 h and
// 05 h the declination is south and moving north, so |D| falls and d and its correction read
// " -"; at 06 h it is north and |D| grows. The sign is taken at the hour worked: a "+" before
// the crossing would carry the declination away from the equator the Sun is crossing. Each line
// adds up: |D| at the hour, less or plus the correction, a result below 0 changing the name.
TEST_F(SoleilVisee, SigneDeDLeJourDuChangementDeNom) {
  struct Cas {
    int h, m;
    char lettre;  // of D at the whole hour
    bool moins;
  };
  const Cas cas[] = {{4, 50, 'S', true}, {5, 30, 'S', true}, {6, 10, 'N', false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.h << " h " << c.m);
    Exercice(2012, 3, 20, c.h, c.m, 0);
    d.LatitudeEstimee = 10.0f;
    d.LongitudeEstimee = -90.0f;  // the Sun high in the late morning
    d.HauteurInstrumentaleInitiale = 60.0f;
    d.ModeSolution = VRAI;
    CalculeSolutionSoleil(d, affiche);
    const lecture_feuille::AngleLu heure = lecture_feuille::LitAngle(Cellule(15));
    const lecture_feuille::AngleLu dd = lecture_feuille::LitAngle(Cellule(16));
    const lecture_feuille::AngleLu correction = lecture_feuille::LitAngle(Cellule(18));
    const lecture_feuille::AngleLu visee = lecture_feuille::LitAngle(Cellule(19));
    ASSERT_EQ(heure.lettre, c.lettre) << Cellule(15);
    ASSERT_GT(heure.dixiemes, 0) << Cellule(15);
    EXPECT_EQ(dd.moins, c.moins) << Cellule(16);
    EXPECT_EQ(correction.moins, c.moins) << Cellule(18);
    EXPECT_NE(correction.dixiemes, 0) << Cellule(18);
    const int64_t somme = heure.dixiemes + correction.dixiemes;  // the correction signed
    EXPECT_EQ(visee.dixiemes, somme < 0 ? -somme : somme) << Cellule(19);
    EXPECT_EQ(visee.lettre, somme < 0 ? 'N' : c.lettre) << Cellule(19);
  }
}

TEST(SoleilPreliminaire, SecondeCorrection) {
  struct Cas {
    int mois;
    int16_t bord;
    float valeur;
    const char* texte;
  };
  const Cas cas[] = {
      {1, 0, 0.3f, "+ 0,3'"},    {1, 1, -32.3f, "-32,3'"}, {4, 0, 0.0f, "+ 0,0'"},
      {4, 1, -32.0f, "-32,0'"},  {5, 0, -0.2f, "-  0,2'"}, {6, 1, -31.8f, "-31,8'"},
      {9, 0, -0.1f, "-  0,1'"},  {9, 1, -31.9f, "-31,9'"}, {12, 0, 0.3f, "+ 0,3'"},
      {12, 5, -32.3f, "-32,3'"},
  };
  for (const auto& c : cas) {
    const LigneSecondeCorrection l = SecondeCorrectionSoleil(c.mois, c.bord, 1);
    EXPECT_FLOAT_EQ(l.minutes, c.valeur) << c.mois << " " << c.bord;
    EXPECT_EQ(l.texte, c.texte) << c.mois << " " << c.bord;
  }
  // Each row turns the mean 16' into the month's semi-diameter S: S - 16' and -S - 16'.
  for (const auto& m : CorrectionMensuelleSoleil)
    EXPECT_NEAR(m.inferieur + 16.0f, -(m.superieur + 16.0f), 1e-5);
}

// The first correction from the refraction formula of the observed altitude, the dip and the
// parallax, to the tenth: 30° and 0 m +14,4'; 10° and 4 m +7,3'; 50° and 11.5 m +9,3'; 3° and
// 2 m -0,8'.
TEST_F(SoleilVisee, PremiereCorrection) {
  struct Cas {
    float ho, oeil;
    int64_t dixiemes;
    const char* texte;
  };
  const Cas cas[] = {{30, 0, 144, "+14,4'"},
                     {10, 4, 73, "+  7,3'"},
                     {50, 11.5f, 93, "+  9,3'"},
                     {3, 2, -8, "-   0,8'"},
                     {30, -1, 144, "+14,4'"}};
  for (const auto& c : cas) {
    d.HauteurOeil = c.oeil;
    const double c1 = PremiereCorrectionSoleil(d, c.ho);
    EXPECT_EQ(std::llround(c1 * 600), c.dixiemes) << c.ho;
    EXPECT_EQ(TextePremiereCorrection(c1), c.texte) << c.ho;
    EXPECT_EQ(d.HauteurObservee, c.ho);
  }
}

TEST_F(SoleilVisee, HauteurSuffisante) {
  struct Cas {
    float hi, collimation;
    Drapeau suffisante;
    const char* quoi;
  };
  const Cas cas[] = {
      {7.0f, 0, VRAI, "ho of exactly 7° is enough"},
      {7.0f - 0.1f / 60, 0, FAUX, "a tenth of a minute lower is not"},
      {6.9f, 6, VRAI, "the collimation brings ho to 7°"},
      {7.05f, -4, FAUX, "the collimation takes it under"},
  };
  for (const auto& c : cas) {
    Exercice();
    d.HauteurInstrumentaleInitiale = c.hi;
    d.Collimation = c.collimation;
    d.HauteurSuffisante = c.suffisante == VRAI ? FAUX : VRAI;
    CalculeSolutionSoleil(d, affiche);
    EXPECT_EQ(d.HauteurSuffisante, c.suffisante) << c.quoi;
  }
}

// A sight made from a known position: the true altitude is the exact one of the Sun's place for
// the instant, taken back through the corrections to an instrumental altitude. The solution must
// find the estimated position on its line (intercept within the tables' 2') and the Sun's
// azimuth.
TEST_F(SoleilVisee, SolutionDUneViseeConnue) {
  struct Cas {
    int an, mois, jour, h, m, s;
    float L, G;
    int16_t bord;
    float collimation, oeil;
  };
  const Cas cas[] = {
      {2024, 6, 21, 14, 35, 42, 47.5f, 3.25f, 0, -3, 2.5f},  // afternoon, west longitude
      {2024, 6, 21, 8, 12, 5, 47.5f, -12.75f, 1, 4, 11.5f},  // morning, east, upper limb
      {2009, 1, 5, 9, 5, 7, -33.0f, -110.0f, 0, 0, 0},       // southern summer, far east
      {2027, 4, 30, 23, 30, 0, 10.0f, -150.0f, 0, 2, 6},     // last hour of the UT day
      {2025, 9, 23, 12, 0, 0, 0.0f, 60.0f, 0, -1, 3},        // whole hour, equator, equinox
      // The last second of an hour in late December, when the Sun's hour angle falls furthest
      // behind 15° an hour: the sheet's AHvo is as far from the Sun's as a valid sight makes it.
      // Here 0.409': the drift's 0.311' and both roundings near their 0.05'.
      {2024, 12, 23, 18, 59, 59, 20.0f, 120.0f, 0, 1, 4},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.an << "-" << c.mois << "-" << c.jour << " " << c.h << ":"
                                    << c.m << ":" << c.s);
    Exercice(c.an, c.mois, c.jour, c.h, c.m, c.s);
    d.LatitudeEstimee = c.L;
    d.LongitudeEstimee = c.G;
    d.BordObserve = c.bord;
    d.Collimation = c.collimation;
    d.HauteurOeil = c.oeil;

    // The Sun for the instant, observer at Greenwich.
    d.JourJulien = d.DateHeureExercice;
    d.LatitudeObservateur = 0;
    d.LongitudeObservateur = 0;
    CalculeSoleil(d);
    const double gha = d.AngleHoraireLocal, dec = d.Declinaison;
    const double lha = gha - c.G;
    const double sinh = std::sin(Rad(c.L)) * std::sin(Rad(dec)) +
                        std::cos(Rad(c.L)) * std::cos(Rad(dec)) * std::cos(Rad(lha));
    const double hv = Deg(std::asin(sinh));
    const double az = std::fmod(
        Deg(std::atan2(-std::sin(Rad(lha)) * std::cos(Rad(dec)),
                       std::cos(Rad(c.L)) * std::sin(Rad(dec)) -
                           std::sin(Rad(c.L)) * std::cos(Rad(dec)) * std::cos(Rad(lha)))) +
            720.0,
        360.0);
    ASSERT_GT(hv, 10.0) << "a sight above the horizon";

    // Back through the second and first corrections and the collimation.
    const double c2 = SecondeCorrectionSoleil(c.mois, c.bord, 1).minutes / 60.0;
    double ho = hv;
    for (int i = 0; i < 5; ++i) ho = hv - c2 - PremiereCorrectionSoleil(d, static_cast<float>(ho));
    d.HauteurInstrumentaleInitiale = static_cast<float>(ho - c.collimation / 60.0);

    d.ModeSolution = VRAI;
    RemplitTout("x");
    CalculeSolutionSoleil(d, affiche);

    EXPECT_EQ(d.PointAberrant, FAUX);
    EXPECT_EQ(d.AstreAuDessusHorizon, VRAI);
    EXPECT_EQ(d.HauteurSuffisante, VRAI);
    EXPECT_EQ(d.PointVraisemblable, VRAI);
    EXPECT_NEAR(d.HauteurInstrumentaleExercice, hv, 0.1 / 60) << "hv";
    EXPECT_LE(std::fabs(d.Intercept), 2.0f);
    double ecartZe = std::fabs(d.AzimutVrai - az);
    ecartZe = std::min(ecartZe, 360.0 - ecartZe);
    EXPECT_LE(ecartZe, 1.0);
    EXPECT_NEAR(d.DeclinaisonExercice, dec, 0.15 / 60) << "declination at the sight";
    // The sheet adds 15° an hour to the whole hour's AHvo. Within the hour the Sun's hour angle
    // strays from that by its rate's difference from 15° an hour, at most 0.314' an hour (late
    // December, when the equation of time falls by 30 s a day; the largest hourly step from 1900
    // to 2100 by PyEphem is 0.3134'), and the two lines added are each rounded to the tenth
    // (0.05' each). The estimated longitudes are whole tenths: AHag adds no rounding.
    constexpr double kBorneAHvo = (0.314 + 0.05 + 0.05) / 60;
    double ahvg = std::fmod(lha + 720.0, 360.0);
    EXPECT_NEAR(d.AngleHoraireLocalExercice, ahvg, kBorneAHvo);
    EXPECT_NEAR(lecture_feuille::Dixiemes(Cellule(105)) / 600.0, gha, kBorneAHvo);
    // 15° an hour is a quarter of a minute of arc a second.
    EXPECT_EQ(Cellule(104),
              TexteIncrementVisee(static_cast<float>((c.m * 60 + c.s) * 0.25 / 60.0)));
    EXPECT_EQ(Cellule(23), SecondeCorrectionSoleil(c.mois, c.bord, 1).texte) << "the UT month";
    EXPECT_EQ(Cellule(14), TexteHeureMinuteSeconde(c.h, {}, {}));

    // The run leaves the block as its callers rely on.
    EXPECT_EQ(d.JourJulien, d.DateHeureExercice);
    EXPECT_EQ(d.LatitudeObservateur, 0.0f);
    EXPECT_EQ(d.LongitudeObservateur, 0.0f);
    EXPECT_EQ(d.Minute, c.m);
    EXPECT_EQ(d.Seconde, c.s);
    EXPECT_NEAR(static_cast<float>(d.HauteurObservee),
                d.HauteurInstrumentaleInitiale + c.collimation / 60.0f, 0.05 / 60)
        << "ho as printed, to the tenth";

    // Exactly the solution's cells are written; cell 17 keeps the statement's text.
    for (const CelluleSoleil& cs : CellulesSoleil) {
      if (cs.solution) {
        EXPECT_NE(Cellule(cs.cellule), "x") << "cell " << cs.cellule;
      } else {
        EXPECT_EQ(Cellule(cs.cellule), "x") << "cell " << cs.cellule;
      }
    }
    int autres = 0;
    for (int k = 0; k <= 6510; ++k)
      if (Cellule(k) != "x") ++autres;
    EXPECT_EQ(autres, 38);

    // The statement's data texts are the solution's.
    const std::vector<std::string> solution = {Cellule(2), Cellule(3), Cellule(4),   Cellule(5),
                                               Cellule(6), Cellule(7), Cellule(101), Cellule(102)};
    RemplitEnonceSoleil(d);
    const std::vector<std::string> enonce = {Cellule(2), Cellule(3), Cellule(4),   Cellule(5),
                                             Cellule(6), Cellule(7), Cellule(101), Cellule(102)};
    EXPECT_EQ(solution, enonce);
  }
}

// The sheet's AHvo at the whole hour (cell 103) is the Sun's Greenwich hour angle at that hour,
// printed to the tenth of a minute: within half a tenth (0.05', the rounding to the nearest
// tenth) of the hour angle the astronomy procedures give for the same instant and the same
// Delta T, from 1900 to 2100, in each season and at hours from 0 h to 23 h.
TEST_F(SoleilVisee, AngleHoraireALHeureRonde) {
  struct Cas {
    int an, mois, jour, h, m, s;
    const char* quoi;
  };
  const Cas cas[] = {
      {1903, 2, 11, 0, 41, 17, "0 h, the equation of time near its least"},
      {1938, 5, 14, 6, 5, 0, "a May morning"},
      {1969, 7, 20, 20, 17, 40, "a summer evening"},
      {1987, 11, 3, 11, 59, 59, "the last second before noon, the equation near its most"},
      {2009, 1, 5, 9, 5, 7, "the worksheet's example"},
      {2024, 12, 23, 18, 59, 59, "the hour angle furthest behind 15 degrees an hour"},
      {2031, 3, 20, 12, 30, 0, "the March equinox"},
      {2048, 9, 22, 23, 10, 45, "23 h at the September equinox"},
      {2066, 6, 21, 15, 0, 0, "a whole hour, the June solstice"},
      {2083, 4, 15, 3, 33, 33, "an early hour"},
      {2099, 10, 31, 17, 45, 12, "the end of the span"},
  };
  // The printed tenth is the value rounded to the nearest tenth of a minute: half a tenth off at
  // most, in minutes of arc.
  constexpr double kDemiDixieme = 0.05;
  double pire = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.an << "-" << c.mois << "-" << c.jour << " " << c.h << ":"
                                    << c.m << ":" << c.s << ", " << c.quoi);
    Exercice(c.an, c.mois, c.jour, c.h, c.m, c.s);
    d.JourJulien = d.DateHeureExercice;
    CalculeDeltaT(d);
    d.HauteurInstrumentaleInitiale = 30.0f;
    CalculeSolutionSoleil(d, affiche);

    auto heure = std::make_unique<Définitions>();
    const double jj = JourJulienDeLaDate(*heure, c.an, c.mois, c.jour, static_cast<float>(c.h));
    const double gha = essai_visee::PlaceAGreenwich(d, jj, CalculeSoleil).gha;
    const double imprime = lecture_feuille::Dixiemes(Cellule(103)) / 600.0;
    const double ecart = 60 * std::fabs(std::remainder(imprime - gha, 360.0));
    EXPECT_LE(ecart, kDemiDixieme + 1e-9) << Cellule(103) << " for " << gha << "°";
    pire = std::max(pire, ecart);
  }
  std::printf("  whole-hour AHvo within %.4f' of the Sun's hour angle\n", pire);
}

TEST_F(SoleilVisee, HeureRondeEtRepetition) {
  Exercice(2025, 9, 23, 12, 0, 0);
  d.HauteurInstrumentaleInitiale = 40.0f;
  CalculeSolutionSoleil(d, affiche);
  EXPECT_EQ(Cellule(104), "    0°   0,0'");
  EXPECT_EQ(Cellule(105), Cellule(103));
  // At the whole hour nothing is added to the declination: a correction of 0 reads "+0,0'",
  // never "-0,0'", whether the declination rises or falls (it falls on 23 September).
  EXPECT_EQ(Cellule(18), "       +0,0'");
  EXPECT_EQ(Cellule(19), Cellule(15));

  // The run restores hi first: a second run gives the same values and texts.
  std::vector<std::string> avant;
  for (int c = 1; c <= 400; ++c) avant.push_back(Cellule(c));
  const float hv = d.HauteurInstrumentaleExercice, intercept = d.Intercept;
  CalculeSolutionSoleil(d, affiche);
  for (int c = 1; c <= 400; ++c) EXPECT_EQ(Cellule(c), avant[static_cast<size_t>(c - 1)]) << c;
  EXPECT_EQ(d.HauteurInstrumentaleExercice, hv);
  EXPECT_EQ(d.Intercept, intercept);

  // The statement after the solution shows hi again, not hv.
  RemplitEnonceSoleil(d);
  EXPECT_EQ(Cellule(7), "40°   0,0'");
  EXPECT_EQ(d.HauteurInstrumentaleExercice, 40.0f);
}

// Statement mode shows no special-case message; the solution mode does, each time.
TEST_F(SoleilVisee, CasParticulierSelonLeMode) {
  Exercice();
  // The local hour angle near 100°: the Sun has set at the estimated position, the run goes on.
  d.LongitudeEstimee = -60.0f;
  d.JourJulien = d.DateHeureExercice;
  CalculeSoleil(d);
  double g = d.AngleHoraireLocal - 100.0;
  if (g > 180) g -= 360;
  d.LongitudeEstimee = static_cast<float>(g);
  d.ModeSolution = FAUX;
  CalculeSolutionSoleil(d, affiche);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(d.CasParticulierDieumegard, FAUX);
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
  d.ModeSolution = VRAI;
  CalculeSolutionSoleil(d, affiche);
  CalculeSolutionSoleil(d, affiche);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].contexteAide, 49);
  EXPECT_EQ(d.CasParticulierDieumegard, VRAI);
}

// A negative instrumental altitude clears the below-horizon flag and everything is still
// computed and written.
TEST_F(SoleilVisee, HauteurInstrumentaleNegative) {
  Exercice();
  d.HauteurInstrumentaleInitiale = -2.0f;
  CalculeSolutionSoleil(d, affiche);
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
  EXPECT_EQ(d.HauteurSuffisante, FAUX);
  EXPECT_EQ(Cellule(7), "-  2°   0,0'");
  EXPECT_FALSE(Cellule(24).empty());
  EXPECT_FALSE(Cellule(207).empty());
  EXPECT_FALSE(std::isnan(d.HauteurInstrumentaleExercice));
}
