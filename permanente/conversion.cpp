/*
 * Fills the text cells of the four conversion blocks in four passes, one for each block. The
 * passes use the Heure, Minute and Seconde fields of the shared Définitions as their loop
 * counters. A second function builds the degree column headings. All the arithmetic is on whole
 * numbers.
 */
#include "permanente/conversion.h"

#include <string>

#include "plateforme/runtime.h"

namespace {

// Two blanks stand for one missing digit.
constexpr const char* Pas = "  ";

std::string Texte(int64_t n) { return rt::TexteEntier(n); }

}  // namespace

void CalculeConversion(Définitions& d) {
  auto& c = d.CellulesTexte;

  for (d.Heure = 0; d.Heure <= 24; d.Heure += 1) {
    const int h = static_cast<int>(d.Heure);
    c[CelluleConversionHeure(h, 0)] = (h < 10 ? Pas : "") + Texte(h);
    std::string degres = Texte(15 * h);
    // Hour 0 gets one pad more than hours 1 to 6, so "0" lines up as one digit under three-digit
    // degrees ("    0"). Hours 1 to 6 give 15 to 90, two digits, so they get one pad; hour 7 gives
    // 105 and gets none.
    if (h == 0) degres = Pas + degres;
    if (h < 7) degres = Pas + degres;
    c[CelluleConversionHeure(h, 1)] = degres;
  }

  for (d.Minute = 0; d.Minute <= 60; ++d.Minute) {
    const int m = d.Minute;
    c[CelluleConversionMinuteTemps(m, 0)] = (m < 10 ? Pas : "") + Texte(m);
    // m < 40 is the same test as m / 4 < 10, a one-digit count: m = 39 gives "  9".
    c[CelluleConversionMinuteTemps(m, 1)] = (m < 40 ? Pas : "") + Texte(m / 4);
    // 15 × (m % 4) is 0, 15, 30 or 45; only 0 takes the leading "0", which gives "00".
    c[CelluleConversionMinuteTemps(m, 2)] = (m % 4 == 0 ? "0" : "") + Texte(15 * (m % 4));
  }

  for (d.Minute = 0; d.Minute <= 360; ++d.Minute) {
    const int deg = d.Minute;
    c[CelluleConversionDegre(deg, 0)] = (deg < 10 ? Pas : "") + Texte(deg);
    c[CelluleConversionDegre(deg, 1)] = (deg < 150 ? Pas : "") + Texte(deg / 15);
    // s is 4 deg minutes of time modulo 60: deg = 20 gives 80 − 60 = 20.
    const int s = 4 * deg - 60 * ((4 * deg) / 60);
    c[CelluleConversionDegre(deg, 2)] = (s < 10 ? "0" : "") + Texte(s);
  }

  for (d.Minute = 0; d.Minute <= 60; ++d.Minute) {
    const int m = d.Minute;
    c[CelluleConversionMinuteArc(m, 0)] = (m < 10 ? Pas : "") + Texte(m);
    c[CelluleConversionMinuteArc(m, 1)] = Texte(m / 15);
    // s is 4 m seconds of time modulo 60, at most 56. Each quarter q of a minute of arc adds one
    // second: m = 2 and q = 3 give 8 + 3 = 11.
    const int s = 4 * m - 60 * ((4 * m) / 60);
    for (d.Seconde = 0; d.Seconde <= 3; ++d.Seconde) {
      const int q = d.Seconde;
      c[CelluleConversionMinuteArc(m, 2 + q)] = (s + q < 10 ? "0" : "") + Texte(s + q);
    }
  }
}

std::string EnTeteColonneDegres(int debut) {
  const std::string pads = debut < 10 ? "    " : (debut < 100 ? Pas : "");
  return pads + Texte(debut) + "° à " + Texte(debut + 36) + "°";
}
