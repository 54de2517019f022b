/*
 * Implements the whole-number division, remainder, turn reduction, number reading and number text
 * declared in runtime.h. DivEntiere and Mod first round both operands through EnEntier, then
 * return a value instead of trapping on divisors that would fault. ReduitTours builds on
 * DivEntiere. Val gathers the leading number into a string for strtod. Every floating Str shares
 * FormateStr, which reshapes printf's %G output.
 */
#include "plateforme/runtime.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

int64_t DivEntiere(double a, double b) {
  const int64_t na = EnEntier(a);
  const int64_t nb = EnEntier(b);
  if (nb == 0) return 0;  // the callers never divide by zero; never trap here
  // Negating INT64_MIN overflows, so that one quotient saturates to INT64_MAX.
  if (nb == -1) return na == INT64_MIN ? INT64_MAX : -na;
  return na / nb;         // C++ truncates toward zero
}

int64_t Mod(double a, double b) {
  const int64_t na = EnEntier(a);
  const int64_t nb = EnEntier(b);
  // Any x Mod -1 is 0; returning it here keeps INT64_MIN % -1, which overflows, from being
  // evaluated.
  if (nb == 0 || nb == -1) return 0;
  return na % nb;  // sign of the dividend
}

// Worked: 725 gives 725 - 360*2 = 5; -725 gives -725 + 720 = -5.
double ReduitTours(double x) { return x - 360.0 * static_cast<double>(DivEntiere(Arrondi(x), 360.0)); }

double Val(const std::string& texte) {
  std::string nombre;
  size_t i = 0;
  auto blanc = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  // Blanks are skipped before every character, not just the first, so "1 2" reads as 12.
  auto suivant = [&]() -> int {
    while (i < texte.size() && blanc(texte[i])) ++i;
    return i < texte.size() ? static_cast<unsigned char>(texte[i]) : -1;
  };
  int c = suivant();
  if (c == '+' || c == '-') { nombre += static_cast<char>(c); ++i; c = suivant(); }
  bool chiffres = false;
  while (c >= '0' && c <= '9') { nombre += static_cast<char>(c); ++i; chiffres = true; c = suivant(); }
  if (c == '.') {
    nombre += '.'; ++i; c = suivant();
    while (c >= '0' && c <= '9') { nombre += static_cast<char>(c); ++i; chiffres = true; c = suivant(); }
  }
  if (!chiffres) return 0.0;
  // D is rewritten as e for strtod: "2D3" gives 2000. An exponent letter without digits is left
  // out of the number.
  if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
    const size_t retour = i;
    std::string exposant = "e";
    ++i; c = suivant();
    if (c == '+' || c == '-') { exposant += static_cast<char>(c); ++i; c = suivant(); }
    bool chiffresExposant = false;
    while (c >= '0' && c <= '9') { exposant += static_cast<char>(c); ++i; chiffresExposant = true; c = suivant(); }
    if (chiffresExposant) nombre += exposant; else i = retour;
  }
  return std::strtod(nombre.c_str(), nullptr);
}

namespace {
std::string FormateStr(double x, int chiffres) {
  // Also catches -0.0, which prints as " 0" rather than "-0".
  if (x == 0.0) return " 0";
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.*G", chiffres, x);
  std::string s = tampon;
  // %G keeps trailing zeros out already; the mantissa of an exponent form loses them too.
  const auto e = s.find('E');
  if (e != std::string::npos) {
    std::string mantisse = s.substr(0, e), exposant = s.substr(e + 1);
    // exponent with at least two digits: E+20, E-05
    char signe = exposant[0];
    std::string valeur = exposant.substr(1);
    while (valeur.size() > 2 && valeur[0] == '0') valeur.erase(0, 1);
    if (valeur.size() < 2) valeur = "0" + valeur;
    s = mantisse + "E" + signe + valeur;
  }
  // "0.5" becomes ".5" and "-0.5" becomes "-.5".
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  if (s[0] != '-') s = " " + s;
  return s;
}
}  // namespace

std::string Str(double x) { return FormateStr(x, 15); }
std::string Str(float x) { return FormateStr(static_cast<double>(x), 7); }
std::string Str(int64_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }
std::string TexteEntier(int64_t n) { return std::to_string(n); }

}  // namespace rt
