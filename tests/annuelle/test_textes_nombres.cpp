// Number texts of the almanac pages, character for character.
#include <gtest/gtest.h>

#include "annuelle/feuille_quotidienne.h"
#include "commun/textes_nombres.h"

// Each case gives the exact text TexteAngle must write, so the layouts follow from them: an hour
// angle of one degree digit has four blanks before it, a declination two, and two blanks separate
// the degrees from the minutes, which carry one tenth after a decimal comma.
TEST(TextesNombres, AnglesEnDouble) {
  struct Cas { double x; ChampDegres champ; const char* texte; const char* quoi; };
  const Cas cas[] = {
      {345 + 12.3 / 60, ChampDegres::AngleHoraire, "345  12,3", "three-digit hour angle"},
      {45 + 7.9 / 60, ChampDegres::AngleHoraire, "  45  07,9", "two blanks for one missing digit"},
      {5 + 2.0 / 60, ChampDegres::AngleHoraire, "    5  02,0", "four blanks before one digit"},
      {5 + 2.0 / 60, ChampDegres::Declinaison, "  5  02,0", "declination of one digit"},
      {23 + 26.44 / 60, ChampDegres::Declinaison, "23  26,4", "declination of two digits"},
      {0.0, ChampDegres::AngleHoraire, "    0  00,0", "zero"},
      {12 + 0.25 / 600, ChampDegres::AngleHoraire, "  12  00,0", "0.025': a quarter tenth goes down"},
      // Within 0.05' below a whole degree the tenths round up to 600: carried into the degrees.
      {359 + 59.97 / 60, ChampDegres::AngleHoraire, "    0  00,0", "359° 59,97' is 0° 00,0'"},
      {44 + 59.96 / 60, ChampDegres::AngleHoraire, "  45  00,0", "44° 59,96' is 45° 00,0'"},
      {9 + 59.99 / 60, ChampDegres::Declinaison, "10  00,0", "the carry adds a digit"},
      {360.0, ChampDegres::AngleHoraire, "    0  00,0", "an hour angle of exactly 360°"},
      {359 + 59.94 / 60, ChampDegres::AngleHoraire, "359  59,9", "just under the carry"},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteAngle(c.x, c.champ), c.texte) << c.quoi;
  EXPECT_EQ(TexteMinutes(345 + 12.3 / 60, ChampDegres::AngleHoraire), "12,3");
  // TexteMinutes carries in the same way as TexteAngle: 59,97' makes 600 tenths, so the minutes
  // read 00,0 and never 60,0.
  EXPECT_EQ(TexteMinutes(359 + 59.97 / 60, ChampDegres::AngleHoraire), "00,0");
}

// The one carry of every sexagesimal text, and the one sign rule of the printed numbers.
TEST(TextesNombres, RetenueEtSigne) {
  // Retenue brings the parts into 0 to parUnite - 1 by moving whole units in either direction; for
  // example, 0 units and 21660 parts at 60 per unit give 361 units and 0 parts, and 5 units and -3
  // parts at 600 give 4 and 597.
  struct Cas { int64_t unites, parties, parUnite, attenduUnites, attenduParties; const char* quoi; };
  const Cas cas[] = {
      {49, 600, 600, 50, 0, "49° 60,0' is 50° 00,0'"},
      {49, 599, 600, 49, 599, "49° 59,9' stays"},
      {1, 60, 60, 2, 0, "1 h 60 min is 2 h 00"},
      {69, 60, 60, 70, 0, "69° 60' is 70° 0'"},
      {0, 21660, 60, 361, 0, "a count of minutes split into degrees"},
      {5, -3, 600, 4, 597, "parts below 0 borrow from the unit"},
      {5, -600, 600, 4, 0, "a whole unit borrowed"},
      {0, 0, 60, 0, 0, "nothing"},
  };
  for (const Cas& c : cas) {
    const Sexagesimal r = Retenue(c.unites, c.parties, c.parUnite);
    EXPECT_EQ(r.unites, c.attenduUnites) << c.quoi;
    EXPECT_EQ(r.parties, c.attenduParties) << c.quoi;
  }
  // The last argument is the text written when the value prints as zero. Here that text is a
  // blank, so a small value of either sign gets no sign at all.
  EXPECT_STREQ(SigneImprime(-0.04, 0, "+", "-", " "), " ") << "-0,04 prints as 0: no minus";
  EXPECT_STREQ(SigneImprime(0.04, 0, "+", "-", " "), " ") << "+0,04 prints as 0 too";
  EXPECT_STREQ(SigneImprime(-0.06, 1, "+", "-", " "), "-");
  EXPECT_STREQ(SigneImprime(0.06, 1, "+", "-", " "), "+");
  // -0.0 compares equal to 0, so it takes the zero text, here "+", and not the minus.
  EXPECT_STREQ(SigneImprime(-0.0, 0, "+", "-", "+"), "+") << "a negative zero";
}

// The float and double forms each round in their own precision, so the same decimal angle may give
// different tenths depending on the type passed.
TEST(TextesNombres, AnglesEnSimplePrecision) {
  // Worked in float: 100.99999f - 100 is 0.99999237, 600 times that rounds to 600: carried.
  EXPECT_EQ(TexteAngle(100.99999f, ChampDegres::AngleHoraire), "101  00,0");
  // 359.9999f is about 0.006' under 360°, which rounds up to 60,0'. That carries to 360, which is
  // written as 0, like an hour angle of exactly 360°.
  EXPECT_EQ(TexteAngle(359.9999f, ChampDegres::AngleHoraire), "    0  00,0");
  EXPECT_EQ(TexteAngle(345.205f, ChampDegres::AngleHoraire), "345  12,3");
  EXPECT_EQ(TexteAngle(5.0333333f, ChampDegres::Declinaison), "  5  02,0");
  // 10.3258333f: in single precision 600 * 0.3258333 comes to 195.5 exactly and goes to the even
  // 196; worked in double it is 195.49999 and gives 195.
  const float x = 10.3258333f;
  EXPECT_EQ(DecoupeAngle(x, ChampDegres::Declinaison).dixiemes, 196);
  EXPECT_EQ(DecoupeAngle(static_cast<double>(x), ChampDegres::Declinaison).dixiemes, 195);
}

// TexteHeure takes seconds of the day and rounds them to a whole minute, with halves going to the
// even minute. The hour may reach 24 and go past it: 86737 s is 24 h 05 min 37 s and reads 24 06.
// A negative time that rounds to 0 min reads 0 h 00.
TEST(TextesNombres, Heures) {
  struct Cas { double t; const char* texte; const char* quoi; };
  const Cas cas[] = {
      {6 * 3600 + 5 * 60, "  6  05", "one-digit hour"},
      {18 * 3600 + 42 * 60, "18  42", "two-digit hour"},
      {86400, "24  00", "midnight at the end of the day"},
      {86370, "24  00", "23:59:30: a half minute goes to the even 1440"},
      {86340 + 29, "23  59", "23:59:29"},
      {3600 * 10 + 60 * 7 + 30, "10  08", "10:07:30 takes the even minute 08"},
      {3600 * 10 + 60 * 8 + 30, "10  08", "10:08:30 takes the even minute 08"},
      {3599.9, "  1  00", "59 min 59.9 s carries into the hour"},
      {86737, "24  06", "the latest Moon event"},
      {0, "  0  00", "0 h"},
      {-1, "  0  00", "a second before 0 h"},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteHeure(c.t), c.texte) << c.quoi;
}

// TexteDixiemes writes a count of tenths right-aligned in five characters, with the minus counted
// in the width. -209 fills all five characters, and 1234 runs to six rather than dropping a digit.
TEST(TextesNombres, DixiemesEtDecimales) {
  struct Cas { int64_t n; const char* dixiemes; const char* quoi; };
  const Cas cas[] = {
      {123, "12,3", "three digits"},
      {57, "  5,7", "two digits: two blanks in front"},
      {5, "  0,5", "one digit: a zero and two blanks"},
      {0, "  0,0", "zero"},
      {100, "10,0", "one hundred"},
      {1234, "123,4", "no digit is lost"},
      {-7, " -0,7", "negative variation keeps its sign in the width"},
      {-57, " -5,7", "negative, two digits"},
      {-209, "-20,9", "the earliest variation the search can see (-209 s)"},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteDixiemes(c.n), c.dixiemes) << c.quoi;

  // These write tenths with no leading blanks, unlike TexteDixiemes.
  EXPECT_EQ(TexteUneDecimale(7), "0,7");
  EXPECT_EQ(TexteUneDecimale(25), "2,5");
  EXPECT_EQ(TexteUneDecimale(10), "1,0");
  EXPECT_EQ(TexteUneDecimale(0), "0,0");
  EXPECT_EQ(TexteDeuxChiffres(163), "16,3");
  EXPECT_EQ(TexteDeuxChiffres(543), "54,3");
}

TEST(TextesNombres, AzimutsEtEtiquettes) {
  // Two blanks in front when below 100, one digit or two.
  EXPECT_EQ(TexteAzimut(95), "  95");
  EXPECT_EQ(TexteAzimut(123), "123");
  EXPECT_EQ(TexteAzimut(100), "100");
  EXPECT_EQ(TexteAzimut(8), "  8");
  EXPECT_EQ(TexteAzimut(0), "  0");
  EXPECT_EQ(DeuxChiffres(7), "07");
  EXPECT_EQ(DeuxChiffres(24), "24");
  // The accented capitals are lowered as well (É to é), not only ASCII letters.
  EXPECT_EQ(EnMinuscules("Lundi 5 janvier 2009"), "lundi 5 janvier 2009");
  EXPECT_EQ(EnMinuscules("ÉTÉ Août"), "été août");
}

TEST(TextesNombres, LettresHemisphere) {
  // Hours 0 to 11 of a body crossing the equator northward between hours 2 and 3, southward
  // between 8 and 9, and northward between 5 and 6 (rows 5 and 6 of separate groups).
  struct Ligne { bool debutGroupe; double declinaison; const char* attendu; };
  const Ligne lignes[] = {
      {true, -0.5, "S"},  {false, -0.3, ""},  {false, -0.1, "S"}, {false, 0.1, "N"},
      {false, 0.0, ""},   {false, -0.2, ""},  // zero is no change, and then no change from zero
      {true, 0.1, "N"},   {false, 0.2, ""},   {false, 0.3, "N"},  {false, -0.1, "S"},
      {false, -0.2, ""},  {false, -0.3, ""},
  };
  std::string champs[12];
  // A letter is written at the start of each group and in both rows on either side of a sign
  // change. Row 2 gets its "S" only once row 3 turns north, so Pose writes into an earlier row's
  // field. The fields must therefore stay in place until every row is posed, and they are checked
  // in a separate loop afterwards.
  LettresHemisphere lettres;
  for (int i = 0; i < 12; ++i) lettres.Pose(champs[i], lignes[i].debutGroupe, lignes[i].declinaison);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(champs[i], lignes[i].attendu) << "row " << i;
}

// The footers of the daily page: the Moon's age (cell 820), the planets' v and magnitude
// (cells 1451 to 1466), character for character.
TEST(TextesNombres, PiedsDePageQuotidiens) {
  struct Age { float age; const char* texte; const char* quoi; };
  const Age ages[] = {
      {12.3f, "12,3 j        ", "two digits before the comma"},
      {5.3f, "  5,3 j        ", "under 10 days: two blanks in front"},
      {0.4f, "  0,4 j        ", "under 1 day: a zero, two blanks in front"},
      {9.9f, "  9,9 j        ", "the last tenth under 10 days (the age is truncated to a tenth)"},
      {29.5f, "29,5 j        ", "the end of the lunation"},
  };
  // The age is always written in the same width: a two-digit integer part, or two blanks before a
  // single digit, then " j" and trailing blanks.
  for (const Age& a : ages) EXPECT_EQ(TexteAgeLune(a.age), a.texte) << a.quoi;

  struct V { int planete; float v; const char* texte; const char* quoi; };
  const V vs[] = {
      {0, -0.7f, " -0,7", "Venus: a blank before the minus"},
      {1, -0.7f, "-0,7", "Mars: the minus alone"},
      {2, -1.25f, "-1,2", "Jupiter, rounded half to even"},
      {3, -0.04f, "+0,0", "Saturn, negative below a twentieth: prints as 0, no minus"},
      {1, 0.0f, "+0,0", "zero is written +0,0"},
      {0, 0.0f, "+0,0", "zero for Venus too"},
      {2, 2.36f, "+2,4", "positive"},
  };
  // The layout depends on the planet index: index 0 has a five-character field with a blank before
  // the minus, and the other indexes have four. A zero value reads +0,0 for every planet.
  for (const V& c : vs) EXPECT_EQ(TexteVPlanete(c.planete, c.v), c.texte) << c.quoi;

  struct Magnitude { float m; const char* texte; };
  // A magnitude that rounds to 0 has no sign either way (Mars on 1 January 2027: -0.02).
  const Magnitude magnitudes[] = {{0.0f, "  0,0"},  {-4.36f, " -4,4"}, {1.25f, "+1,2"},
                                  {0.04f, "  0,0"}, {-0.04f, "  0,0"}, {-0.05f, "  0,0"},
                                  {-0.051f, " -0,1"}};
  // A nonzero result takes "+", a negative one " -", and a value that rounds to 0,0 takes two
  // blanks and no sign.
  for (const Magnitude& m : magnitudes) EXPECT_EQ(TexteMagnitudePlanete(m.m), m.texte) << m.m;

  // v from the hour angles at 0 h and 24 h, through 360° between the two.
  struct Passage { float a0, a24; float v; const char* quoi; };
  const Passage passages[] = {
      {359.5f, 0.3f, 0.8f * 60 / 24, "just below 360° at 0 h, just above 0° at 24 h"},
      {0.3f, 359.5f, -0.8f * 60 / 24, "the reverse: negative"},
      {120.0f, 121.0f, 2.5f, "no crossing"},
  };
  // VPlanete takes the hour angle's change over the day, unwrapped across 360°, in minutes of arc
  // per hour. From 359.5 to 0.3 the change is +0.8°, and 0.8 × 60 / 24 = 2.0.
  for (const Passage& p : passages) EXPECT_NEAR(VPlanete(p.a0, p.a24), p.v, 1e-3) << p.quoi;
  // That 2.0 is then written as +2,0 in Saturn's four-character field.
  EXPECT_EQ(TexteVPlanete(3, VPlanete(359.5f, 0.3f)), "+2,0");
  EXPECT_EQ(TexteVPlanete(3, VPlanete(0.3f, 359.5f)), "-2,0");
}
