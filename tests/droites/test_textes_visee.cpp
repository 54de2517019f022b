// Texts of the sight cells, character for character (the sheets cut some of them by position).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "commun/textes_nombres.h"
#include "droites/textes_visee.h"

namespace {
// The expected texts mark each blank with ␣, so that the blanks can be counted.
std::string B(std::string t) {
  const std::string marque = "␣";
  for (size_t i = t.find(marque); i != std::string::npos; i = t.find(marque, i))
    t.replace(i, marque.size(), " ");
  return t;
}
}  // namespace

TEST(TextesVisee, Positions) {
  struct Cas {
    float valeur;
    Coordonnee genre;
    const char* texte;
    const char* quoi;
  };
  const Cas cas[] = {
      {47.5f, Coordonnee::Latitude, "␣␣␣␣47°␣30'␣N", "two-digit latitude"},
      {-(5 + 6 / 60.0f), Coordonnee::Latitude, "␣␣␣␣␣␣5°␣␣␣6'␣S",
       "one-digit degrees and minutes, south"},
      {47.9999f, Coordonnee::Latitude, "␣␣␣␣48°␣␣␣0'␣N",
       "a rounding to 60 minutes carries into the degrees"},
      {-99.99999f, Coordonnee::Longitude, "␣␣100°␣␣␣0'␣E", "a carry that adds a digit"},
      {0.0f, Coordonnee::Latitude, "␣␣␣␣␣␣0°␣␣␣0'␣N", "the equator is north"},
      {69 + 59 / 60.0f, Coordonnee::Latitude, "␣␣␣␣69°␣59'␣N", "69° 59'"},
      {3.25f, Coordonnee::Longitude, "␣␣␣␣␣␣3°␣15'␣W", "one-digit longitude"},
      {145.5f, Coordonnee::Longitude, "␣␣145°␣30'␣W", "three-digit longitude"},
      {-12.0f, Coordonnee::Longitude, "␣␣␣␣12°␣␣␣0'␣E", "east is negative"},
      {180.0f, Coordonnee::Longitude, "␣␣180°␣␣␣0'␣W", "180° W"},
      {-0.5f, Coordonnee::Longitude, "␣␣␣␣␣␣0°␣30'␣E", "half a degree east"},
      {45 + 7 / 60.0f, Coordonnee::Longitude, "␣␣␣␣45°␣␣␣7'␣W", "45° 07' W"},
      {0.0f, Coordonnee::Longitude, "␣␣␣␣␣␣0°␣␣␣0'␣W", "Greenwich is west"},
  };
  for (const auto& c : cas) EXPECT_EQ(TextePosition(c.valeur, c.genre), B(c.texte)) << c.quoi;
  // The planet's sheets take no leading blanks.
  EXPECT_EQ(TextePosition(45.5f, Coordonnee::Latitude, 0), B("␣␣45°␣30'␣N"));
  EXPECT_EQ(TextePosition(145.5f, Coordonnee::Longitude, 0), B("145°␣30'␣W"));
}

TEST(TextesVisee, DonneesDeLaVisee) {
  struct Cas {
    std::string texte;
    const char* attendu;
    const char* quoi;
  };
  const Cas cas[] = {
      {TexteHauteurOeil(0.0f), "␣␣0,0␣mètres", "no height of eye"},
      {TexteHauteurOeil(0.5f), "␣␣0,5␣mètres", "half a metre"},
      {TexteHauteurOeil(2.5f), "␣␣2,5␣mètres", "one digit before the comma"},
      {TexteHauteurOeil(9.5f), "␣␣9,5␣mètres", "just under 10 m"},
      {TexteHauteurOeil(10.0f), "10,0␣mètres", "10 m"},
      {TexteHauteurOeil(11.5f), "11,5␣mètres", "two digits before the comma"},
      {TexteHauteurOeil(46.0f), "46,0␣mètres", "the highest height of eye"},
      {TexteCollimation(3.0f), "␣␣␣␣␣␣+3'", "positive collimation"},
      {TexteCollimation(-12.0f), "␣␣␣␣␣␣␣-12'", "negative collimation"},
      {TexteCollimation(0.0f), "␣␣␣␣␣␣␣␣0'", "no collimation"},
      {TexteCollimation(-1.0f), "␣␣␣␣␣␣␣-1'", "-1'"},
      {TexteCollimation(19.0f), "␣␣␣␣␣␣+19'", "+19'"},
      {TexteLigneCollimation(3.0f), "␣␣␣␣␣␣+3'", "collimation line, positive"},
      {TexteLigneCollimation(-12.0f), "␣␣␣␣␣␣␣-12'", "collimation line, negative"},
      {TexteLigneCollimation(0.0f), "␣␣␣␣␣␣+0'", "collimation line, zero takes +"},
      {TexteLigneCollimation(-0.4f), "␣␣␣␣␣␣+0'", "a collimation that rounds to 0: no minus"},
      {TexteCollimation(-0.4f), "␣␣␣␣␣␣␣␣0'", "a collimation that rounds to 0: no sign"},
      {TexteCollimation(3.0f, 9), "␣␣␣␣␣␣␣␣␣+3'", "the planet's nine blanks"},
  };
  for (const auto& c : cas) EXPECT_EQ(c.texte, B(c.attendu)) << c.quoi;
}

TEST(TextesVisee, Hauteurs) {
  struct Cas {
    float h;
    const char* texte;
    const char* quoi;
  };
  const Cas cas[] = {
      {35.5f, "35°␣30,0'", "half a degree"},
      {35.1234f, "35°␣␣␣7,4'", "tenths below 100: blanks in front"},
      {5.0f, "␣␣5°␣␣␣0,0'", "one-digit degrees, no minutes"},
      {35.99f, "35°␣59,4'", "35.99°"},
      {5.001f, "␣␣5°␣␣␣0,1'", "5.001°"},
      {35 + 30.7f / 60, "35°␣30,7'", "35° 30,7'"},
      {5 + 7.4f / 60, "␣␣5°␣␣␣7,4'", "5° 7,4'"},
      {35 + 0.5f / 60, "35°␣␣␣0,5'", "one tenth digit"},
      // Tenths that round up to 600 carry into the degrees.
      {35.9999f, "36°␣␣␣0,0'", "a carry into the degrees"},
      {9.9999f, "10°␣␣␣0,0'", "a carry that adds a digit"},
      {-0.0001f, "␣␣0°␣␣␣0,0'", "a negative value that prints as 0 has no sign"},
      {-(5 + 7.4f / 60), "-␣␣5°␣␣␣7,4'", "a negative altitude, never shown"},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteHauteurVisee(c.h), B(c.texte)) << c.quoi;
  EXPECT_EQ(TexteHauteurVisee(35.5f, 2), B("␣␣35°␣30,0'")) << "the planet's two blanks";
  EXPECT_EQ(TexteIncrementVisee(7.5f), B("␣␣␣␣7°␣30,0'"));
  EXPECT_EQ(TexteIncrementVisee(14 + 59.8f / 60), B("␣␣14°␣59,8'"));
  EXPECT_EQ(TexteIncrementVisee(0.2f / 60), B("␣␣␣␣0°␣␣␣0,2'"));
  EXPECT_EQ(TexteIncrementVisee(0.0f), B("␣␣␣␣0°␣␣␣0,0'"));
}

TEST(TextesVisee, AnglesHorairesEtDeclinaisons) {
  struct Cas {
    std::string texte;
    const char* attendu;
    const char* quoi;
  };
  const Cas cas[] = {
      {TexteAngleHoraireVisee(45 + 30.7 / 60), "␣␣45°␣30,7'", "two-digit hour angle"},
      {TexteAngleHoraireVisee(5 + 0.7 / 60), "␣␣␣␣5°␣00,7'", "leading zeros in the tenths"},
      {TexteAngleHoraireVisee(123.0), "123°␣00,0'", "three digits"},
      {TexteAngleHoraireVisee(360.0), "360°␣00,0'", "360 stays 360"},
      {TexteAngleHoraireVisee(44 + 59.97 / 60), "␣␣45°␣00,0'", "a carry into the degrees"},
      {TexteAngleHoraireVisee(99 + 59.97 / 60), "100°␣00,0'", "a carry that adds a digit"},
      {TexteDeclinaisonVisee(9 + 59.96 / 60), "10°␣00,0'␣N", "a carried declination"},
      {TexteDeclinaisonVisee(-0.01 / 60), "00°␣00,0'␣N", "a declination that prints as 0 is north"},
      {TexteVariationHoraire(0, false), "␣␣␣␣␣␣␣+0,0'", "a falling change that rounds to 0: no minus"},
      {TextePremiereCorrection(-0.04 / 60), "+␣␣0,0'", "a first correction that rounds to 0"},
      {TexteDeclinaisonVisee(-(12 + 20.7 / 60)), "12°␣20,7'␣S", "south"},
      {TexteDeclinaisonVisee(5 + 0.7 / 60), "05°␣00,7'␣N", "one-digit degrees with a zero"},
      {TexteDeclinaisonVisee(0.0), "00°␣00,0'␣N", "zero is north"},
      {TexteVariationHoraire(9, true), "␣␣␣␣␣␣␣+0,9'", "hourly change, growing"},
      {TexteVariationHoraire(12, false), "␣␣␣␣␣␣␣␣-1,2'", "hourly change, falling"},
      {TexteVariationHoraire(0, true), "␣␣␣␣␣␣␣+0,0'", "nothing to correct"},
      {TextePremiereCorrection(14.1 / 60), "+14,1'", "first correction, two digits"},
      {TextePremiereCorrection(5.3 / 60), "+␣␣5,3'", "first correction, one digit"},
      {TextePremiereCorrection(-0.4 / 60), "-␣␣␣0,4'", "negative first correction"},
      {TextePremiereCorrection(-5.3 / 60, "+  ", "-   "), "-␣␣␣␣␣5,3'", "the planet's sign texts"},
  };
  for (const auto& c : cas) EXPECT_EQ(c.texte, B(c.attendu)) << c.quoi;
}

TEST(TextesVisee, Reduction) {
  struct Cas {
    std::string texte;
    const char* attendu;
    const char* quoi;
  };
  const Cas cas[] = {
      {TexteQuatreDecimales(3010), "0,3010", "four decimals"},
      {TexteQuatreDecimales(73736), "7,3736", "the largest Table 1 value"},
      {TexteQuatreDecimales(5), "0,0005", "leading zeros"},
      {TexteQuatreDecimales(0), "0,0000", "zero"},
      {TexteQuatreDecimales(-3010), "-0,3010", "a signed Table 1 value, never shown"},
      {TexteHauteurCalculee(35 + 7 / 60.0f), "35°␣␣␣7'", "he, one-digit minutes"},
      {TexteHauteurCalculee(5.5f), "␣␣5°␣30'", "he, one-digit degrees"},
      {TexteHauteurCalculee(90.0f), "90°␣␣␣0'", "he at the zenith"},
      {TexteHauteurCalculee(35 + 59.7f / 60), "36°␣␣␣0'", "he carried into the degrees"},
      {TexteHauteurCalculee(-0.001f), "␣␣0°␣␣␣0'", "he that prints as 0 has no sign"},
      {TexteHauteurCalculee(5.5f, 2), "␣␣␣␣5°␣30'", "the planet's two blanks"},
      {TexteIntercept(123), "12,3'", "intercept"},
      {TexteIntercept(56), "␣␣5,6'", "intercept under 10'"},
      {TexteIntercept(4), "␣␣0,4'", "intercept under 1'"},
      {TexteIntercept(45, 2), "␣␣␣␣4,5'", "the planet's intercept"},
      {TexteCentiemes(45, true), "+0,45", "hundredths"},
      {TexteCentiemes(-7, false), "␣-0,07", "negative hundredths: the digits where a + leaves them"},
      {TexteCentiemes(0, false), "+0,00", "a negative m that prints as 0: no minus"},
      {TexteCentiemes(143, true), "+1,43", "one before the comma"},
      {TexteAngleZ(455), "␣␣␣␣45,5°", "Z"},
      {TexteAngleZ(75), "␣␣␣␣␣␣7,5°", "Z under 10°"},
      {TexteAngleZ(900), "␣␣␣␣90,0°", "Z of 90°"},
      {TexteAngleZ(0), "␣␣␣␣␣␣0,0°", "Z of 0"},
      {TexteAngleZ(455, 2), "␣␣45,5°", "the star's, planet's and Moon's two blanks"},
      {TexteAzimutVrai(1235), "123,5°", "three-digit azimuth"},
      {TexteAzimutVrai(455), "␣␣45,5°", "two-digit azimuth"},
      {TexteAzimutVrai(75), "␣␣␣␣7,5°", "one-digit azimuth"},
      {TexteAzimutVrai(3600), "360,0°", "north from the west"},
      {TexteAzimutVrai(0), "␣␣␣␣0,0°", "north from the east"},
  };
  for (const auto& c : cas) EXPECT_EQ(c.texte, B(c.attendu)) << c.quoi;
}

TEST(TextesVisee, DixiemesEnSimpleEtEnDouble) {
  // 10.3258333f: in single precision 600 x 0.3258333 is 195.5 exactly and goes to the even 196;
  // worked in double it gives 195.
  const float x = 10.3258333f;
  EXPECT_EQ(DecoupeVisee(x).dixiemes, 196);
  EXPECT_EQ(DecoupeVisee(static_cast<double>(x)).dixiemes, 195);
  // The degrees are the floor; tenths that round to 600 carry into them (an hour angle of the
  // sheets may read 360°: AHao before a turn is taken off).
  EXPECT_EQ(DecoupeVisee(359.99999).degres, 360);
  EXPECT_EQ(DecoupeVisee(359.99999).dixiemes, 0);
  EXPECT_EQ(DecoupeVisee(49.99999f).degres, 50);
  EXPECT_EQ(DecoupeVisee(49.99999f).dixiemes, 0);
}

// Values no sight gives, as a caller that forgot its bounds could pass them: the degrees go
// through the checked conversion (past the 64-bit range: its end; not a number: 0), never an
// undefined one.
TEST(TextesVisee, DecoupeTotale) {
  constexpr int64_t max = std::numeric_limits<int64_t>::max();
  constexpr int64_t min = std::numeric_limits<int64_t>::min();
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Cas {
    double x;
    int64_t degres, dixiemes;
  };
  for (const Cas& c : {Cas{1e300, max, 0}, Cas{-1e300, min, 0}, Cas{9.3e18, max, 0},
                       Cas{inf, max, 0}, Cas{-inf, min, 0}, Cas{nan, 0, 0}}) {
    EXPECT_EQ(DecoupeVisee(c.x).degres, c.degres) << c.x;
    EXPECT_EQ(DecoupeVisee(c.x).dixiemes, c.dixiemes) << c.x;
    const auto f = DecoupeVisee(static_cast<float>(c.x));
    EXPECT_EQ(f.degres, c.degres) << c.x << " in single precision";
    EXPECT_EQ(f.dixiemes, c.dixiemes) << c.x << " in single precision";
    // The texts built on it.
    EXPECT_FALSE(TexteHauteurVisee(static_cast<float>(c.x)).empty());
    EXPECT_FALSE(TexteAngleHoraireVisee(c.x).empty());
    EXPECT_FALSE(TexteDeclinaisonVisee(c.x).empty());
  }
}
