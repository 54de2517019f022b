/*
 * Builds the fixed-width number texts of the almanac pages: decimal comma, blanks for missing
 * leading digits, and sexagesimal carries. DecoupeAngle splits an angle into degrees and tenths of
 * a minute. It carries through Reporte and Retenue, so TexteAngle and TexteMinutes show the
 * carried value. The decimal forms share the pattern of padding with zeros, then inserting the
 * comma before the last digits. LettresHemisphere is the only holder of state: it keeps the
 * previous row's sign and field, so its calls must come in row order.
 */
#include "commun/textes_nombres.h"

#include <cmath>
#include <string>

#include "plateforme/runtime.h"

namespace {

// A zero or negative count gives an empty string, so a number wider than its field gets no blanks.
std::string Blancs(int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

DegresDixiemes Reporte(int64_t degres, int64_t dixiemes, ChampDegres champ) {
  const Sexagesimal r = Retenue(degres, dixiemes, 600);
  // 600 tenths make one degree. For an hour angle, 359.9999° gives 599.94 tenths, rounded to 600.
  // That carries to 360°, which wraps to 0° 00,0.
  if (champ == ChampDegres::AngleHoraire && r.unites >= 360) return {r.unites - 360, r.parties};
  return {r.unites, r.parties};
}

int Chiffres(int64_t n) {
  int c = 1;
  // Counts the digits of the magnitude: 0 has 1 digit, and -123 has 3.
  for (n = n < 0 ? -n : n; n >= 10; n /= 10) ++c;
  return c;
}

}  // namespace

Sexagesimal Retenue(int64_t unites, int64_t parties, int64_t parUnite) {
  if (parUnite <= 0) return {unites, parties};
  int64_t retenue = parties / parUnite;
  // C++ division truncates toward zero, so a negative remainder is pulled back one unit. Example:
  // parts -5 at 60 a unit gives {unites - 1, 55}. A `parUnite` of 0 or less returns the input
  // unchanged.
  if (parties % parUnite < 0) --retenue;  // floor division: parts below 0 borrow
  return {unites + retenue, parties - retenue * parUnite};
}

const char* SigneImprime(double valeur, int64_t chiffres, const char* plus, const char* moins,
                         const char* zero) {
  // Tests the printed digits, not `valeur`, so -0.04 shown as 0 takes the zero text.
  if (chiffres == 0) return zero;
  return valeur < 0 ? moins : plus;
}

DegresDixiemes DecoupeAngle(double x, ChampDegres champ) {
  const double degres = std::trunc(x);
  // The fraction is worked in double precision, then turned into a whole number of tenths by
  // rt::EnEntier.
  const int64_t dixiemes = rt::EnEntier(600.0 * (x - degres));
  return Reporte(static_cast<int64_t>(degres), dixiemes, champ);
}

DegresDixiemes DecoupeAngle(float x, ChampDegres champ) {
  // Every step is in float. For a near-half fraction, the tenths can therefore differ from the
  // double overload's.
  const float degres = std::trunc(x);
  const float fraction = x - degres;
  const float dixiemes = 600.0f * fraction;
  return Reporte(static_cast<int64_t>(degres), rt::EnEntier(rt::Arrondi(dixiemes)), champ);
}

std::string TexteMinutesDixiemes(int64_t dixiemes) {
  std::string t = std::to_string(dixiemes);
  // Padded to three digits before the comma goes in: 79 gives "07,9", and 5 gives "00,5".
  if (t.size() < 3) t = std::string(3 - t.size(), '0') + t;
  return t.substr(0, t.size() - 1) + "," + t.substr(t.size() - 1);
}

namespace {
std::string Assemble(DegresDixiemes a, ChampDegres champ) {
  // Two blanks per missing degree digit: an hour angle of 45 gets 2 blanks, and one of 5 gets 4.
  const int manquants = static_cast<int>(champ) - Chiffres(a.degres);
  return Blancs(2 * manquants) + std::to_string(a.degres) + "  " + TexteMinutesDixiemes(a.dixiemes);
}
}  // namespace

std::string TexteAngle(double x, ChampDegres champ) { return Assemble(DecoupeAngle(x, champ), champ); }
std::string TexteAngle(float x, ChampDegres champ) { return Assemble(DecoupeAngle(x, champ), champ); }

std::string TexteMinutes(double x, ChampDegres champ) {
  // Uses the carried tenths, so the minutes match what TexteAngle prints for the same angle.
  return TexteMinutesDixiemes(DecoupeAngle(x, champ).dixiemes);
}

std::string TexteHeure(double t) {
  // Seconds are converted to rounded minutes. Example: 21900 s is 365 min, which prints as "  6
  // 05". 86400 s prints as "24  00".
  int64_t m = rt::EnEntier(t / 60.0);
  if (m < 0) m = 0;
  const int64_t heures = m / 60, minutes = m % 60;
  return (heures < 10 ? "  " : "") + std::to_string(heures) + "  " + DeuxChiffres(minutes);
}

std::string TexteDixiemes(int64_t n) {
  if (n < 0) {
    // A minus sign is about as wide as a blank and a half: " -5,7" fills the width of "  5,7".
    const std::string t = TexteUneDecimale(-n);
    // Examples: -57 gives " -5,7", -123 gives "-12,3", 57 gives "  5,7" and 123 gives "12,3".
    return (-n < 100 ? " -" : "-") + t;
  }
  const std::string t = TexteUneDecimale(n);
  return (n < 100 ? "  " : "") + t;
}

std::string TexteDeuxChiffres(int64_t n) {
  // The sign is dropped. A single digit gets a leading zero, so 7 gives "0,7".
  std::string t = std::to_string(n < 0 ? -n : n);
  if (t.size() < 2) t = "0" + t;
  return t.substr(0, t.size() - 1) + "," + t.substr(t.size() - 1);
}

std::string TexteUneDecimale(int64_t n) { return TexteDeuxChiffres(n); }

std::string TexteAzimut(int64_t degres) {
  // Two blanks in front below 100, whatever the number of digits: the column is read as a
  // whole number of degrees, "  95", "  8".
  return (degres < 100 ? "  " : "") + std::to_string(degres);
}

std::string DeuxChiffres(int64_t n) {
  std::string t = std::to_string(n);
  return t.size() < 2 ? "0" + t : t;
}

void LettresHemisphere::Pose(std::string& champ, bool debutGroupe, double declinaison) {
  const int signe = declinaison > 0 ? 1 : (declinaison < 0 ? -1 : 0);
  if (debutGroupe) {
    champ = declinaison < 0 ? "S" : "N";
  } else if (signe * signePrecedent_ < 0 && champPrecedent_) {
    champ = signe < 0 ? "S" : "N";
    *champPrecedent_ = signePrecedent_ < 0 ? "S" : "N";
  } else {
    champ.clear();
  }
  // The state is updated on every call, including the first row of a group.
  signePrecedent_ = signe;
  champPrecedent_ = &champ;
}

std::string EnMinuscules(const std::string& texte) {
  std::string r = texte;
  for (size_t i = 0; i < r.size(); ++i) {
    const auto c = static_cast<unsigned char>(r[i]);
    // ASCII capitals are lowered by adding 32.
    if (c >= 'A' && c <= 'Z') {
      r[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < r.size()) {
      const auto s = static_cast<unsigned char>(r[i + 1]);
      // After a 0xC3 lead byte, the UTF-8 capitals À to Þ are lowered by adding 0x20. 0x97, the
      // multiplication sign, has no lower case and is skipped. The ++i steps over the continuation
      // byte.
      if (s >= 0x80 && s <= 0x9E && s != 0x97) r[i + 1] = static_cast<char>(s + 0x20);
      ++i;
    }
  }
  return r;
}

std::string TexteEntierAligne(int64_t n, int chiffres, int blancsParChiffre) {
  // Example: a field of 3 digits with 2 blanks per digit puts 4 blanks before 7.
  return Blancs(blancsParChiffre * (chiffres - Chiffres(n))) + std::to_string(n);
}

std::string TexteDixiemesSignes(int64_t n) {
  // The magnitude's text follows the sign: -74 gives "- " + "  7,4".
  const char* signe = n > 0 ? "+" : (n == 0 ? "  " : "- ");
  return signe + TexteDixiemes(n < 0 ? -n : n);
}

std::string TexteQuatreDecimales(int64_t n) {
  if (n < 0) return "-" + TexteQuatreDecimales(-n);
  std::string t = std::to_string(n);
  // Padded to five digits: 5 gives "00005", which prints as "0,0005".
  if (t.size() < 5) t = std::string(5 - t.size(), '0') + t;
  return t.substr(0, t.size() - 4) + "," + t.substr(t.size() - 4);
}

std::string TexteDeuxDecimales(int64_t n) {
  std::string t = std::to_string(n < 0 ? -n : n);
  // Padded to three digits: 5 gives "005", which prints as "0,05". A negative value loses its
  // sign.
  if (t.size() < 3) t = std::string(3 - t.size(), '0') + t;
  return t.substr(0, t.size() - 2) + "," + t.substr(t.size() - 2);
}
