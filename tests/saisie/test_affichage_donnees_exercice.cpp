// The texts of the entry windows' value labels, blanks included.
#include <gtest/gtest.h>

#include <string>

#include "tests/commun/bloc.h"
#include "tests/commun/instant.h"
#include "saisie/affichage_donnees_exercice.h"

// The expected texts right-align the degrees behind blanks, pad the minutes to three characters,
// and print N for zero or positive values and S for negative ones. For example, -5.1 gives 0.1 ×
// 60 = 6 minutes and prints "5°   6' S". For 47.9999, 0.9999 × 60 = 59.994 minutes, which rounds
// to 60, so the result becomes 48° 0'.
TEST(AffichageDonneesExercice, Latitude) {
  // The `quoi` text is streamed into each failure message, so a failing row names itself.
  struct Cas { float valeur; const char* texte; const char* quoi; };
  const Cas cas[] = {
      {47.5f, "    47° 30' N", "two digits"},
      {-5.1f, "      5°   6' S", "one digit of degrees and of minutes, south"},
      {47.9999f, "    48°   0' N", "a rounding to 60 minutes carries into the degrees"},
      {9.9999f, "    10°   0' N", "and takes the width of its new degrees"},
      {0.0f, "      0°   0' N", "zero is north"},
      {static_cast<float>(70.0 + 59.0 / 60.0), "    70° 59' N", "the dialog's top value"},
      {-0.25f, "      0° 15' S", "south below one degree"},
      {12.375f, "    12° 22' N", "22,5 minutes to the even minute"},
  };
  for (const Cas& c : cas) EXPECT_EQ(AfficheLatitude(c.valeur), c.texte) << c.quoi;
}

// Here W covers zero and positive values and E covers negative ones. For -99.99999, the minutes
// are 59.9994, which round to 60, so the text shows 100° 0' E. For -0.001, the minutes are 0.06,
// which round to 0, and the text prints W like a plain zero.
TEST(AffichageDonneesExercice, Longitude) {
  struct Cas { float valeur; const char* texte; const char* quoi; };
  const Cas cas[] = {
      {123.5f, "  123° 30' W", "three digits"},
      {47.5f, "    47° 30' W", "two digits"},
      {-4.25f, "      4° 15' E", "one digit, east"},
      {0.0f, "      0°   0' W", "zero is west"},
      {static_cast<float>(180.0 + 59.0 / 60.0), "  180° 59' W", "the dialog's top value"},
      {-99.99999f, "  100°   0' E", "a rounding to 60 minutes carries into the degrees"},
      {-0.001f, "      0°   0' W", "a value that prints as 0 takes the sign of zero"},
  };
  for (const Cas& c : cas) EXPECT_EQ(AfficheLongitude(c.valeur), c.texte) << c.quoi;
}

// Collimation takes a plus sign only when positive. Zero and negatives get a leading blank
// instead. The eye height drops its two leading blanks from 10 metres up. The limb is lower only
// for 0.
TEST(AffichageDonneesExercice, CollimationOeilBord) {
  EXPECT_EQ(AfficheCollimation(5), "+5'");
  EXPECT_EQ(AfficheCollimation(0), "  0'");
  EXPECT_EQ(AfficheCollimation(-3), " -3'");
  EXPECT_EQ(AfficheCollimation(-19), " -19'");
  EXPECT_EQ(AfficheCollimation(-0.4f), "  0'") << "rounds to 0: no sign";
  EXPECT_EQ(AfficheCollimation(2.5f), "+2'") << "half to the even minute";

  struct Cas { float metres; const char* texte; };
  for (const Cas c : {Cas{2.5f, "  2,5 mètres"}, Cas{0.0f, "  0,0 mètres"}, Cas{0.5f, "  0,5 mètres"},
                      Cas{9.5f, "  9,5 mètres"}, Cas{10.0f, "10,0 mètres"}, Cas{11.5f, "11,5 mètres"},
                      Cas{46.0f, "46,0 mètres"}})
    EXPECT_EQ(AfficheOeil(c.metres), c.texte) << c.metres;

  EXPECT_EQ(AfficheBord(0), "Bord inférieur");
  EXPECT_EQ(AfficheBord(1), "Bord supérieur");
  EXPECT_EQ(AfficheBord(2), "Bord supérieur") << "any value but 0";
  EXPECT_EQ(AfficheBord(-1), "Bord supérieur");
}

// Minutes are shown to the tenth. For 5.095, 0.095 × 60 = 5.7'. For 0.0015, 0.09' rounds up to
// 0,1'. For 12.99996, 59.9976' makes 600 tenths, which carry into the degrees. Every negative
// value prints the below-horizon text instead of an angle.
TEST(AffichageDonneesExercice, Angle) {
  struct Cas { float valeur; const char* texte; const char* quoi; };
  const Cas cas[] = {
      {45.2f, "  45° 12,0'", "two digits"},
      {5.095f, "    5°   5,7'", "one digit, minutes below 10"},
      {30.0f, "  30°   0,0'", "whole degrees"},
      {1.0f, "    1°   0,0'", "the Moon window's lowest typed altitude"},
      {0.0f, "    0°   0,0'", "a typed altitude of 0"},
      // «12° 60,0'» about once in 1200 random altitudes: 600 tenths carry into the degrees.
      {12.99996f, "  13°   0,0'", "a rounding to 600 tenths carries into the degrees"},
      {9.99996f, "  10°   0,0'", "and takes the width of its new degrees"},
      {99.99996f, "100°   0,0'", "three digits"},
      {0.0015f, "    0°   0,1'", "under one minute"},
      {static_cast<float>(90.0 + 59.0 / 60.0), "  90° 59,0'", "the dialog's top value"},
      {-0.01f, "Astre sous l'horizon", "below the horizon"},
      {-1.0f, "Astre sous l'horizon", "the altitude of a body that could not be computed"},
  };
  for (const Cas& c : cas) EXPECT_EQ(AfficheAngle(c.valeur), c.texte) << c.quoi;
}

TEST_F(BlocNeuf, AfficheHeureEtDate) {
  d.DateHeureExercice = JourJulienDeLaDate(d, 2009, 1, 5, 8, 5, 9);
  // JourJulien is zeroed so that the next check proves AfficheHeure copies DateHeureExercice into
  // it.
  d.JourJulien = 0;
  EXPECT_EQ(AfficheHeure(d, FormeHeure::HeureSeule), "08 h 05 min 09 s");
  EXPECT_EQ(d.JourJulien, d.DateHeureExercice);
  EXPECT_EQ(AfficheHeure(d, FormeHeure::Horloge), "08 h 05 min 09 s U.T.C.");
  EXPECT_EQ(AfficheDate(d), "Lundi 5 janvier 2009");
  EXPECT_EQ(d.DateTexte, "Lundi 5 janvier 2009") << "left for the calendar dialog's title";

  // The last seconds of a day and an exact noon check the two-digit zero padding of each field.
  d.DateHeureExercice = JourJulienDeLaDate(d, 2024, 12, 31, 23, 59, 50);
  EXPECT_EQ(AfficheHeure(d, FormeHeure::HeureSeule), "23 h 59 min 50 s");
  d.DateHeureExercice = JourJulienDeLaDate(d, 2024, 7, 14, 12, 0, 0);
  EXPECT_EQ(AfficheHeure(d, FormeHeure::HeureSeule), "12 h 00 min 00 s");
}

namespace {

// Each star n takes 23 cells starting at 23 × n. Cell +2 holds the letter code, cell +4 the
// constellation and cell +5 the proper name.
class AfficheEtoileTable : public BlocNeuf {
 protected:
  void SetUp() override {
    // Three stars set the bounds that the out-of-range cases below are clamped to.
    d.NombreEtoiles = 3;
    Etoile(1, "Alp", "Grand Chien", "Sirius");
    Etoile(2, "Alp2", "Balance", "");
    // The trailing blanks in "Nom  " must disappear from the displayed text.
    Etoile(3, "Mu", "Inconnue", "Nom  ");
  }
  void Etoile(int n, const char* code, const char* constellation, const char* nom) {
    d.CellulesTexte[23 * n + 2] = code;
    d.CellulesTexte[23 * n + 4] = constellation;
    d.CellulesTexte[23 * n + 5] = nom;
  }
};

}  // namespace

// NumeroEtoile receives the clamped star, while EtoileExercice keeps the stored value, even 0, -5
// or 9.
TEST_F(AfficheEtoileTable, DesignationEtNom) {
  struct Cas { int16_t stockee; int16_t numero; const char* texte; const char* quoi; };
  const Cas cas[] = {
      {1, 1, "Alpha Canis Majoris\u00A0; Sirius", "letter, Latin genitive, name"},
      {2, 2, "Alpha 2 Librae", "the index after the letter; no name, no \"; \""},
      {3, 3, "Mu Inconnue\u00A0; Nom", "two-letter code; a constellation off the table passes as is"},
      {0, 1, "Alpha Canis Majoris\u00A0; Sirius", "star 0 is star 1"},
      {-5, 1, "Alpha Canis Majoris\u00A0; Sirius", "a star below 1 is star 1"},
      {9, 3, "Mu Inconnue\u00A0; Nom", "beyond the last star: the last star"},
  };
  for (const Cas& c : cas) {
    d.EtoileExercice = c.stockee;
    EXPECT_EQ(AfficheEtoile(d), c.texte) << c.quoi;
    EXPECT_EQ(d.NumeroEtoile, c.numero) << c.quoi;
    EXPECT_EQ(d.EtoileExercice, c.stockee) << c.quoi << ": the stored star is left alone";
  }
}

// With no star table, the text is empty and the number still falls back to 1.
TEST_F(BlocNeuf, AfficheEtoileSansTableDEtoiles) {
  d.NombreEtoiles = 0;  // no star file
  d.EtoileExercice = 4;
  EXPECT_EQ(AfficheEtoile(d), "");
  EXPECT_EQ(d.NumeroEtoile, 1);
}
