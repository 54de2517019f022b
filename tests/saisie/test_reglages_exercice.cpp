// The values of the exercise dialogs: stored values to bar positions and back, and the label
// texts (blanks included).
#include <gtest/gtest.h>

#include <cmath>

#include "saisie/reglages_exercice.h"

TEST(ReglagesExercice, DegresEtMinutesDUneValeurStockee) {
  struct Cas {
    float valeur;
    int degres, minutes;
    const char* quoi;
  };
  const Cas cas[] = {
      {45.995f, 45, 59, "45° 59,7' rounds to 60: kept at 59, no carry"},
      {47.5f, 47, 30, "a whole number of minutes"},
      {-5.1f, 5, 6, "the sign is the hemisphere's"},
      {12.125f, 12, 8, "7,5' (exact in single): halves go to the even neighbour"},
      {12.375f, 12, 22, "22,5': halves go to the even neighbour"},
      {static_cast<float>(30 - 0.2 / 60), 29, 59, "less than half a minute below 30°"},
      {static_cast<float>(70 + 59.0 / 60), 70, 59, "the top of the latitude bar"},
      {static_cast<float>(180 + 59.0 / 60), 180, 59, "the top of the longitude bar"},
      {static_cast<float>(90 + 59.0 / 60), 90, 59, "the top of the altitude bars"},
      {0.0f, 0, 0, "zero"},
  };
  for (const Cas& c : cas) {
    // The degrees and minutes come from the absolute value. For 45.995, 0.995 × 60 = 59.7, which
    // rounds to 60; it is held at 59 so the degrees stay at 45.
    const DegresMinutes dm = DecomposeDegres(c.valeur);
    EXPECT_EQ(dm.degres, c.degres) << c.quoi;
    EXPECT_EQ(dm.minutes, c.minutes) << c.quoi;
  }
}

TEST(ReglagesExercice, ChaqueValeurValideeSeRouvreALaMeme) {
  // Every value the bars can store opens again at its own degrees and minutes (the single
  // precision error stays far below half a minute), in its hemisphere.
  for (int degres = 0; degres <= 180; ++degres)
    for (int minutes = 0; minutes < 60; ++minutes)
      for (bool negatif : {false, true}) {
        // Covers 181 × 60 × 2 = 21 720 values. ASSERT stops the test at the first value that
        // fails.
        const float v = ComposeDegres(degres, minutes, negatif);
        const DegresMinutes dm = DecomposeDegres(v);
        ASSERT_EQ(dm.degres, degres) << degres << "° " << minutes << "'";
        ASSERT_EQ(dm.minutes, minutes) << degres << "° " << minutes << "'";
        // A value is negative only when it is marked south and is not zero.
        ASSERT_EQ(v < 0, negatif && (degres || minutes)) << degres << "° " << minutes << "'";
      }
  // ComposeDegres without a hemisphere argument gives the northern value.
  EXPECT_EQ(ComposeDegres(90, 59), static_cast<float>(90 + 59.0 / 60));
  // 0° 0' south is stored as a plain zero, which opens north.
  EXPECT_FALSE(std::signbit(ComposeDegres(0, 0, true)));
}

TEST(ReglagesExercice, TextesDesPositions) {
  // Each missing digit is made up with two leading spaces. For example, 5° of longitude lacks two
  // digits and gets four spaces. Altitude texts have no trailing space.
  EXPECT_EQ(TexteDegresLatitude(5), "  5° ");
  EXPECT_EQ(TexteDegresLatitude(45), "45° ");
  EXPECT_EQ(TexteDegresLongitude(5), "    5° ");
  EXPECT_EQ(TexteDegresLongitude(45), "  45° ");
  EXPECT_EQ(TexteDegresLongitude(145), "145° ");
  EXPECT_EQ(TexteMinutesPosition(7), "  7' ");
  EXPECT_EQ(TexteMinutesPosition(59), "59' ");
  EXPECT_EQ(TexteDegresHauteur(5), "  5°");
  EXPECT_EQ(TexteDegresHauteur(90), "90°");
  EXPECT_EQ(TexteMinutesHauteur(0), "  0'");
  EXPECT_EQ(TexteMinutesHauteur(59), "59'");
}

TEST(ReglagesExercice, HauteurDeLOeil) {
  struct Cas {
    int position;
    float hauteur;
    const char* texte;
  };
  const Cas cas[] = {
      {0, 0.0f, "   0,0 mètre "},  {1, 0.5f, "   0,5 mètre "},  {2, 1.0f, "  1,0 mètres"},
      {5, 2.5f, "  2,5 mètres"},   {19, 9.5f, "  9,5 mètres"},  {20, 10.0f, "10,0 mètres"},
      {23, 11.5f, "11,5 mètres"},  {24, 12.0f, "12,0 mètres"},  {25, 14.0f, "14,0 mètres"},
      {41, 46.0f, "46,0 mètres"},
  };
  for (const Cas& c : cas) {
    // Positions 0 to 24 go up by 0,5 m, and each later position adds 2 m: position 41 is 12 + 17 ×
    // 2 = 46 m. Below 1 m the singular "mètre" gets one extra leading space and one trailing
    // space.
    EXPECT_EQ(HauteurOeilPosition(c.position), c.hauteur) << c.position;
    EXPECT_EQ(TexteHauteurOeilPosition(c.position), c.texte) << c.position;
  }
  // Every height stored opens again at its own position.
  for (int p = 0; p <= PositionHauteurOeilMaximale; ++p)
    EXPECT_EQ(PositionHauteurOeil(HauteurOeilPosition(p)), p) << p;
  // Between two positions: the nearest, halves to the even one.
  EXPECT_EQ(PositionHauteurOeil(13.0f), 24);   // 24.5
  EXPECT_EQ(PositionHauteurOeil(15.0f), 26);   // 25.5
  EXPECT_EQ(PositionHauteurOeil(0.25f), 0);    // 0.5
  EXPECT_EQ(PositionHauteurOeil(0.75f), 2);    // 1.5
  EXPECT_EQ(PositionHauteurOeil(11.6f), 24);   // 23.8
}

TEST(ReglagesExercice, Collimation) {
  // The position is the rounded collimation plus 19, so positions 0 to 38 cover -19' to +19'.
  // Halves round to even: 2,5 gives 2, which is position 21.
  EXPECT_EQ(PositionCollimation(2.5f), 21);  // 2.5 rounds to 2
  EXPECT_EQ(PositionCollimation(3.5f), 23);
  EXPECT_EQ(PositionCollimation(-19.0f), 0);
  EXPECT_EQ(PositionCollimation(19.0f), 38);
  EXPECT_EQ(CollimationPosition(21), 2);
  // Positive values carry a '+'. Zero and negative values are padded with leading spaces instead.
  EXPECT_EQ(TexteCollimationPosition(24), "+5'");
  EXPECT_EQ(TexteCollimationPosition(16), " -3'");
  EXPECT_EQ(TexteCollimationPosition(19), "  0'");
  EXPECT_EQ(TexteCollimationPosition(0), " -19'");
  EXPECT_EQ(TexteCollimationPosition(38), "+19'");
}

TEST(ReglagesExercice, NombreEtUnite) {
  // The unit takes an "s" only above 1; both 0 and 1 stay singular.
  EXPECT_EQ(TexteNombreUnite(14, "heure"), "14 heures");
  EXPECT_EQ(TexteNombreUnite(0, "heure"), "0 heure");
  EXPECT_EQ(TexteNombreUnite(1, "minute"), "1 minute");
  EXPECT_EQ(TexteNombreUnite(2, "minute"), "2 minutes");
  EXPECT_EQ(TexteNombreUnite(12, "seconde"), "12 secondes");
}
