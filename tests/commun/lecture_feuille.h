// Reading back the numbers a worksheet prints, as a student reads them: an angle's sign, degrees
// and minutes (to the tenth, or whole), its hemisphere letter; a time's hours, minutes and
// seconds; a table value's digits. For the tests that add up the lines of a solved sheet.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace lecture_feuille {

// An angle text: "  45° 30,7'", "-  2°   0,0'", "12° 20,7' S", "47° 32,7'N", "    47° 30' N",
// "+14,1'", "-   0,4'", "       +0,9'", "    +  5,7'", "  0° 0'". `dixiemes` is signed by a
// leading "-" (a leading "+" or nothing is positive); `lettre` is the hemisphere letter that
// ends the text ('N', 'S', 'E', 'W') or 0.
struct AngleLu {
  int64_t dixiemes = 0;
  char lettre = 0;
  bool signe = false;  // a "+" or "-" in front
  bool moins = false;  // a "-" in front (also before 0,0)
};

inline bool Chiffre(char c) { return c >= '0' && c <= '9'; }

inline AngleLu LitAngle(const std::string& texte) {
  AngleLu a;
  const std::string degre = "\xC2\xB0";
  size_t i = 0;
  auto blancs = [&] {
    while (i < texte.size() && texte[i] == ' ') ++i;
  };
  blancs();
  bool moins = false;
  if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) {
    moins = texte[i] == '-';
    a.signe = true;
    a.moins = moins;
    ++i;
  }
  int64_t degres = 0, dixiemes = 0;
  bool lu = false;
  for (;;) {
    blancs();
    if (i >= texte.size() || !Chiffre(texte[i])) break;
    int64_t entier = 0;
    while (i < texte.size() && Chiffre(texte[i])) entier = 10 * entier + (texte[i++] - '0');
    int64_t fraction = 0;
    bool virgule = false;
    if (i < texte.size() && texte[i] == ',') {
      virgule = true;
      ++i;
      if (i >= texte.size() || !Chiffre(texte[i]))
        throw std::runtime_error("no tenth after the comma: [" + texte + "]");
      fraction = texte[i++] - '0';
      if (i < texte.size() && Chiffre(texte[i]))
        throw std::runtime_error("more than a tenth: [" + texte + "]");
    }
    if (texte.compare(i, degre.size(), degre) == 0) {
      if (virgule) throw std::runtime_error("decimal degrees: [" + texte + "]");
      degres = entier;
      i += degre.size();
    } else if (i < texte.size() && texte[i] == '\'') {
      dixiemes = 10 * entier + fraction;
      ++i;
    } else {
      throw std::runtime_error("a number without its unit: [" + texte + "]");
    }
    lu = true;
  }
  blancs();
  if (i < texte.size()) {
    const char c = texte[i];
    if (c == 'N' || c == 'S' || c == 'E' || c == 'W') {
      a.lettre = c;
      ++i;
    }
  }
  blancs();
  if (!lu || i != texte.size()) throw std::runtime_error("not an angle: [" + texte + "]");
  a.dixiemes = (moins ? -1 : 1) * (600 * degres + dixiemes);
  return a;
}

// The tenths of an angle text, negative for a leading "-" or a letter S or E.
inline int64_t Dixiemes(const std::string& texte) {
  const AngleLu a = LitAngle(texte);
  return (a.lettre == 'S' || a.lettre == 'E') ? -a.dixiemes : a.dixiemes;
}

// A time text "11 h 56 min 00 s" (blanks anywhere; the letters after a unit's first are
// skipped): seconds.
inline int64_t LitSecondes(const std::string& texte) {
  int64_t total = 0, n = 0;
  int champs = 0;
  bool chiffres = false;
  for (char c : texte) {
    if (Chiffre(c)) {
      n = 10 * n + (c - '0');
      chiffres = true;
    } else if (c == 'h' || c == 'm' || c == 's') {
      if (!chiffres) throw std::runtime_error("no digits before " + std::string(1, c) + ": [" + texte + "]");
      total += n * (c == 'h' ? 3600 : c == 'm' ? 60 : 1);
      n = 0;
      chiffres = false;
      ++champs;
    }
  }
  if (champs == 0 || chiffres) throw std::runtime_error("not a time: [" + texte + "]");
  return total;
}

// A correction for the minutes and seconds past the whole hour, in tenths, is the hourly change
// printed (tenths an hour) times the time printed (seconds) rounded to the tenth: the product
// r s / 3600 lies within half a tenth of it, |3600 c - r s| <= 1800 (a half-way product rounds
// either way). Signs aside.
inline bool ProduitAuDixieme(int64_t correction, int64_t parHeure, int64_t secondes) {
  const int64_t c = correction < 0 ? -correction : correction;
  const int64_t r = parHeure < 0 ? -parHeure : parHeure;
  const int64_t ecart = 3600 * c - r * secondes;
  return ecart <= 1800 && ecart >= -1800;
}

// A table value with its decimals: "0,8730" 8730, " -0,61" -61, "+0,26" 26, "2,0003" 20003.
inline int64_t LitDecimales(const std::string& texte) {
  int64_t n = 0;
  bool moins = false, chiffres = false;
  for (char c : texte) {
    if (c == '-') moins = true;
    else if (Chiffre(c)) {
      n = 10 * n + (c - '0');
      chiffres = true;
    } else if (c != ' ' && c != ',' && c != '+') {
      throw std::runtime_error("not a table value: [" + texte + "]");
    }
  }
  if (!chiffres) throw std::runtime_error("no digits: [" + texte + "]");
  return moins ? -n : n;
}

// An angle in degrees and tenths: "  45,5°" 455, "359,3°" 3593, " 0,0°" 0, "-12,0°" -120.
inline int64_t LitDixiemesDeDegre(const std::string& texte) {
  const std::string degre = "\xC2\xB0";
  const size_t fin = texte.rfind(degre);
  if (fin == std::string::npos || fin + degre.size() != texte.size())
    throw std::runtime_error("not an angle in degrees: [" + texte + "]");
  const std::string nombre = texte.substr(0, fin);
  const size_t virgule = nombre.find(',');
  if (virgule == std::string::npos || virgule + 2 != nombre.size())
    throw std::runtime_error("not one decimal: [" + texte + "]");
  return LitDecimales(nombre);
}

// A whole number of miles: "2160 milles", "    37 milles".
inline int64_t LitEntier(const std::string& texte) {
  int64_t n = 0;
  bool chiffres = false;
  for (char c : texte) {
    if (Chiffre(c)) {
      n = 10 * n + (c - '0');
      chiffres = true;
    } else if (chiffres) {
      break;
    }
  }
  if (!chiffres) throw std::runtime_error("no digits: [" + texte + "]");
  return n;
}

}  // namespace lecture_feuille
