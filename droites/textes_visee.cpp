/*
 * Turns the values of a sight into the fixed-width texts of the worksheets. An angle is split into
 * degrees and tenths of a minute by DecoupeVisee, or into whole minutes by a local floor and
 * Retenue with base 60. The layout helpers then add blanks, a decimal comma and a sign. Each sign
 * comes from SigneImprime, which is given the count that will actually print, so a value that
 * prints as zero takes the zero text. A negative value is handled by calling the same function
 * again on its absolute value, with the minus written in front.
 */
#include "droites/textes_visee.h"

#include <cmath>
#include <string>

#include "astronomie/calendrier.h"
#include "commun/textes_nombres.h"
#include "plateforme/runtime.h"

namespace {

// A negative count gives the empty string, so blank arithmetic that falls below zero writes
// nothing.
std::string Blancs(int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

// Counts the decimal digits of |n|: 0 counts as one digit, 123 as three.
int NombreChiffres(int64_t n) {
  int c = 1;
  for (n = n < 0 ? -n : n; n >= 10; n /= 10) ++c;
  return c;
}

// "all the characters but the last `decimales`", a comma, the last ones.
std::string AvecVirgule(const std::string& s, size_t decimales) {
  // Callers pad s so that it is longer than `decimales`: "053" with 1 gives "05,3".
  return s.substr(0, s.size() - decimales) + "," + s.substr(s.size() - decimales);
}

// The digits of k, with leading zeros up to `largeur`.
std::string ChiffresZeros(int64_t k, size_t largeur) {
  std::string s = std::to_string(k);
  // A number already longer than the width is kept whole: 1234 at width 3 stays "1234".
  if (s.size() < largeur) s = std::string(largeur - s.size(), '0') + s;
  return s;
}

// Degrees to three blanks' worth of slot: two blanks before fewer than two digits, two more
// before fewer than three.
std::string DegresTroisChiffres(int64_t degres) {
  // 5 gives four blanks and "5", 45 gives two blanks and "45", 123 gives no blank, so the last
  // digits line up.
  return Blancs(2 * (3 - NombreChiffres(degres))) + std::to_string(degres);
}

}  // namespace

// The degrees through the checked conversion: a value past the 64-bit range (or not a number)
// never makes it undefined.
DegresDixiemesVisee DecoupeVisee(double x) {
  // x = 12.5 gives 12 degrees and 600 × 0.5 = 300 tenths, which is 12° 30,0'. Retenue with base
  // 600 moves a count of 600 tenths into the degrees.
  const double degres = std::floor(x);
  const Sexagesimal r =
      Retenue(rt::EnEntier(degres), rt::EnEntier(600.0 * (x - degres)), 600);
  return {r.unites, r.parties};
}

DegresDixiemesVisee DecoupeVisee(float x) {
  // Every step is held in float, so the product can round differently from the double overload for
  // the same angle. The tenths are rounded by Arrondi before the conversion.
  const float degres = std::floor(x);
  const float fraction = x - degres;
  const float dixiemes = 600.0f * fraction;
  const Sexagesimal r =
      Retenue(rt::EnEntier(degres), rt::EnEntier(rt::Arrondi(dixiemes)), 600);
  return {r.unites, r.parties};
}

namespace {
// Whether an angle prints as something other than 0° 00,0' (its tenths counted without
// multiplying: the degrees may be anything a checked conversion gives).
int64_t ChiffresImprimes(const DegresDixiemesVisee& a) { return a.degres != 0 ? 1 : a.dixiemes; }

// The minus of a negative angle |x| written to the tenth of a minute: none when it prints as 0.
template <class T>
std::string MoinsDevant(T x) {
  const DegresDixiemesVisee a = DecoupeVisee(x);
  // The side is fixed at -1 and the printed count is passed, so the result is "-" only when a
  // nonzero degree or tenth shows.
  return SigneImprime(-1, ChiffresImprimes(a), "", "-", "");
}
}  // namespace

std::string TextePosition(float valeur, Coordonnee genre, int blancsTete) {
  // The sign is carried by the hemisphere letters, so the digits come from |valeur|.
  const float a = std::fabs(valeur);
  const float degres = std::floor(a);
  const float fraction = a - degres;
  const float soixantiemes = 60.0f * fraction;
  // Minutes are rounded, then carried at 60: 12.9999° gives 59.994, which rounds to 60 and becomes
  // 13° 0'.
  const Sexagesimal dm = Retenue(static_cast<int64_t>(degres),
                                 rt::EnEntier(rt::Arrondi(soixantiemes)), 60);
  const std::string texteMinutes = (dm.parties < 10 ? "  " : "") + std::to_string(dm.parties) + "'";
  // This printed value in minutes is zero only when the text shows 0° 0'. So -0.004 (0.24 minutes,
  // rounded to 0) takes " N", not " S".
  const int64_t imprime = 60 * dm.unites + dm.parties;
  const char* hemisphere = genre == Coordonnee::Latitude
                               ? SigneImprime(valeur, imprime, " N", " S", " N")
                               : SigneImprime(valeur, imprime, " W", " E", " W");
  return Blancs(blancsTete) + DegresTroisChiffres(dm.unites) + "° " + texteMinutes + hemisphere;
}

std::string TexteHauteurOeil(float metres) {
  // A negative height is written as "-" in front of the text of its absolute value.
  if (metres < 0) return "-" + TexteHauteurOeil(-metres);
  // The heights are whole decimetres; the decimetres are counted rounded so that a stray
  // fraction cannot write a fourth digit.
  const float decimetres = 10.0f * metres;
  const int64_t k = rt::EnEntier(rt::Arrondi(decimetres));
  std::string s = std::to_string(k);
  if (k < 10) s = "0" + s;
  // Each missing integer digit costs two blanks, one inside s and one in front of the result: 2.0
  // m gives k = 20, then " 20", then " 2,0", then "  2,0 mètres".
  if (k < 100) s = " " + s;
  std::string texte = AvecVirgule(s, 1) + " mètres";
  if (k < 100) texte = " " + texte;
  return texte;
}

std::string TexteCollimation(float minutes, int blancs) {
  // n keeps the sign of the rounded value, but only the digits of |n| are written. SigneImprime
  // gives two blanks when n is 0, so -0.3 prints as "0'" behind the blanks.
  const int64_t n = rt::EnEntier(rt::Arrondi(minutes));
  return Blancs(blancs) + SigneImprime(minutes, n, "+", " -", "  ") +
         std::to_string(n < 0 ? -n : n) + "'";
}

std::string TexteLigneCollimation(float minutes, int blancs) {
  // n is rounded from |minutes|, so it is never negative. Unlike TexteCollimation, the zero case
  // here takes "+".
  const int64_t n = rt::EnEntier(rt::Arrondi(std::fabs(minutes)));
  return Blancs(blancs) + SigneImprime(minutes, n, "+", " -", "+") + std::to_string(n) + "'";
}

std::string TexteMinutesHauteur(int64_t dixiemes) {
  if (dixiemes < 0) return "-" + TexteMinutesHauteur(-dixiemes);
  std::string s = std::to_string(dixiemes);
  if (dixiemes < 10) s = "0" + s;
  // 1234 gives "123,4'". 74 gives " 74", then " 7,4'", then "  7,4'".
  if (dixiemes < 100) s = " " + s;
  std::string texte = AvecVirgule(s, 1) + "'";
  if (dixiemes < 100) texte = " " + texte;
  return texte;
}

std::string TexteMinutesHauteur(int64_t dixiemes, int blancs) {
  return Blancs(blancs) + TexteMinutesHauteur(dixiemes);
}

std::string TexteDixiemesDeMinute(int64_t dixiemes, int blancs) {
  return Blancs(blancs) + TexteDeuxChiffres(dixiemes) + "'";
}

std::string TexteHauteurVisee(float degres, int blancs) {
  // The minus is put before the leading blanks. An angle whose digits all print as zero, such as
  // -0.00001°, gets no minus.
  if (degres < 0) return MoinsDevant(-degres) + TexteHauteurVisee(-degres, blancs);
  const DegresDixiemesVisee a = DecoupeVisee(degres);
  // Two blanks stand in for a missing tens digit of the degrees.
  return Blancs(blancs) + (a.degres < 10 ? "  " : "") + std::to_string(a.degres) + "° " +
         TexteMinutesHauteur(a.dixiemes);
}

std::string TexteAngleHoraireVisee(double degres) {
  // Same pattern as the altitude, in double precision.
  if (degres < 0) return MoinsDevant(-degres) + TexteAngleHoraireVisee(-degres);
  const DegresDixiemesVisee a = DecoupeVisee(degres);
  return DegresTroisChiffres(a.degres) + "° " + TexteMinutesDixiemes(a.dixiemes) + "'";
}

std::string TexteIncrementVisee(float degres) { return "  " + TexteHauteurVisee(degres); }

std::string TexteDeclinaisonVisee(double degres) {
  // The angle is split from |degres|, but the letter follows the raw sign together with the
  // printed count. So a tiny negative value that prints as 00° 00,0' takes N.
  const DegresDixiemesVisee a = DecoupeVisee(std::fabs(degres));
  return DeuxChiffres(a.degres) + "° " + TexteMinutesDixiemes(a.dixiemes) + "'" +
         SigneImprime(degres, ChiffresImprimes(a), " N", " S", " N");
}

std::string TexteVariationHoraire(int64_t dixiemes, bool croissante, int blancs) {
  // The side comes from `croissante`; the tenths are written as given.
  return Blancs(blancs) + SigneImprime(croissante ? 1 : -1, dixiemes, "+", " -", "+") +
         TexteDeuxChiffres(dixiemes) + "'";
}

std::string TextePremiereCorrection(double degres, const char* plus, const char* moins) {
  // There are 600 tenths to a degree: 0.5° gives 300 tenths, written "+" then "30,0'". A negative
  // c1 takes `moins` unless its tenths are 0.
  const int64_t dixiemes = rt::EnEntier(600.0 * std::fabs(degres));
  return SigneImprime(degres, dixiemes, plus, moins, plus) + TexteMinutesHauteur(dixiemes);
}

std::string TexteSecondeCorrection(int64_t dixiemes, int blancs) {
  const int64_t v = dixiemes < 0 ? -dixiemes : dixiemes;
  // Blanks follow the sign only below 100 tenths, with one more after "-". With blancs = 1, -2
  // gives "-", two blanks, then the tenths; -323 gives no blank.
  const int apresSigne = v < 100 ? blancs + (dixiemes < 0 ? 1 : 0) : 0;
  return SigneImprime(dixiemes, v, "+", "-", "+") + Blancs(apresSigne) + TexteDeuxChiffres(v) + "'";
}

std::string TexteCorrectionRetranchee(int64_t dixiemes, int blancs) {
  // The sign is turned over so that the usual negative value prints without a minus: -53 gives "
  // 5,3'", while 53 gives "-  5,3'".
  return Blancs(blancs) + TexteMinutesHauteur(-dixiemes);
}

std::string TexteHauteurCalculee(float degres, int blancs) {
  if (degres < 0) {
    const float minutes = 60.0f * -degres;
    // The minus is given only when the angle rounds to a nonzero whole minute, the precision of
    // this text.
    return SigneImprime(-1, rt::EnEntier(rt::Arrondi(minutes)), "", "-", "") +
           TexteHauteurCalculee(-degres, blancs);
  }
  const float entiers = std::floor(degres);
  const float fraction = degres - entiers;
  const float soixantiemes = 60.0f * fraction;
  // 35.9999° gives 59.994 minutes, which round to 60 and carry into 36° 0', written "36°   0'".
  const Sexagesimal a =
      Retenue(static_cast<int64_t>(entiers), rt::EnEntier(rt::Arrondi(soixantiemes)), 60);
  return Blancs(blancs) + (a.unites < 10 ? "  " : "") + std::to_string(a.unites) + "° " +
         (a.parties < 10 ? "  " : "") + std::to_string(a.parties) + "'";
}

std::string TexteIntercept(int64_t dixiemes, int blancs) {
  return Blancs(blancs) + TexteMinutesHauteur(dixiemes);
}

std::string TexteCentiemes(int64_t centiemes, bool positif) {
  // A value that prints as 0,00 has no minus sign. The minus as the sheets' other signed values
  // write it, a blank before it: its digits stand where those of a "+" stand.
  return (positif || centiemes == 0 ? "+" : " -") +
         AvecVirgule(ChiffresZeros(centiemes < 0 ? -centiemes : centiemes, 3), 2);
}

std::string TexteAngleZ(int64_t dixiemes, int blancs) {
  if (dixiemes < 0) return "-" + TexteAngleZ(-dixiemes, blancs);
  std::string s = std::to_string(dixiemes);
  if (dixiemes < 10) s = "0" + s;
  // 75 tenths gives "75", then " 75", then " 7,5°", then "  7,5°", and finally the `blancs` blanks
  // in front.
  if (dixiemes < 100) s = " " + s;
  std::string texte = AvecVirgule(s, 1) + "°";
  if (dixiemes < 100) texte = " " + texte;
  return Blancs(blancs) + texte;
}

std::string TexteAzimutVrai(int64_t dixiemes) {
  if (dixiemes < 0) return "-" + TexteAzimutVrai(-dixiemes);
  std::string s = std::to_string(dixiemes);
  if (dixiemes < 10) s = "0" + s;
  if (dixiemes < 100) s = " " + s;
  // Each missing digit of the whole degrees costs two blanks: 75 gives "    7,5°", 455 gives "
  // 45,5°", 1235 gives "123,5°".
  if (dixiemes < 1000) s = " " + s;
  std::string texte = AvecVirgule(s, 1) + "°";
  if (dixiemes < 100) texte = " " + texte;
  if (dixiemes < 1000) texte = " " + texte;
  return texte;
}

int64_t DixiemesExcesHoraire(float v) {
  return rt::EnEntier(rt::Arrondi(10.0f * std::fabs(v)));
}

std::string TexteExcesHoraire(float v) {
  const int64_t n = DixiemesExcesHoraire(v);
  // The side comes from v, but the zero test uses the rounded tenths: v = -0.04 rounds to 0 tenths
  // and takes "+".
  return SigneImprime(v, n, "+", " -", "+") + TexteDeuxChiffres(n) + "'";
}

std::string TexteCorrectionExcesHoraire(int64_t dixiemes) {
  return Blancs(10) + TexteDeuxChiffres(dixiemes) + "'";
}

std::string TexteDeuxiemeCorrectionPlanete(float minutes) {
  const float dixiemes = 10.0f * minutes;
  // The tenths keep the sign of `minutes`; only 10 × minutes is rounded.
  return Blancs(5) + TexteDeuxChiffres(rt::EnEntier(rt::Arrondi(dixiemes))) + "'";
}

std::string TexteTempsDeLAngle(double degres) {
  // A degree is 240 seconds of time: 15.5° gives s = 3720, which is 1 h, 2 min and 0 s.
  const double s = degres * 3600.0 / 15.0;
  const int64_t h = rt::DivEntiere(s, 3600.0);
  const int64_t m = rt::DivEntiere(s - 3600.0 * static_cast<double>(h), 60.0);
  const int64_t sec = rt::EnEntier(s - 3600.0 * static_cast<double>(h) - 60.0 * static_cast<double>(m));
  return TexteHeureMinuteSeconde(h, m, sec);
}

DegresMinutesVisee DecoupeALaMinute(double x) {
  // |x| is first rounded to whole minutes, then split with base 60: 12.5 gives 750 minutes, which
  // is 12° 30'.
  const Sexagesimal a = Retenue(0, rt::EnEntier(60.0 * std::fabs(x)), 60);
  return {a.unites, a.parties};
}
