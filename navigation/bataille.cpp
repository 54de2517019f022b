/*
 * Fills one page of the Bataille tables into CellulesTexte. CalculePage stores the page's first
 * argument in ArgumentDebutPage, then CalculeTable1 or CalculeTable2 empties cells 1 to 4000 and,
 * column by column, writes the heading, each row's labels and product text, and the footing.
 * ProduitTable1 and ProduitTable2 compute the products in single precision, and TexteValeur turns
 * them into text. Both table functions read ArgumentDebutPage, so it must be set before they run.
 */
#include "navigation/bataille.h"

#include <cmath>

#include "commun/textes_nombres.h"
#include "plateforme/runtime.h"

namespace bataille {

namespace {

constexpr double Pi = 3.14159265358979;

double Radians(double degres) { return degres * Pi / 180.0; }

void Efface(Définitions& d) {
  for (int c = PremiereCelluleEffacee; c <= DerniereCelluleEffacee; ++c) d.CellulesTexte[c].clear();
}

}  // namespace

float ProduitTable1(double P, int L) {
  return static_cast<float>(std::cos(Radians(P)) * std::sin(Radians(L)));
}

float ProduitTable2(int a, int b) {
  return static_cast<float>(std::tan(Radians(a)) * std::cos(Radians(b)));
}

std::string TexteValeur(float produit) {
  const double p = produit;
  const int64_t n = rt::EnEntier(100.0 * p);
  // Below 10 the product prints in hundredths: 0.5736 gives n = 57, so "0,57". A Table 1 product
  // never exceeds 1 in size, so only Table 2 reaches the tenths.
  if (n < 1000) return TexteDeuxDecimales(n);
  // Rounded once, from the product: going through the hundredths first would round twice
  // (13,747 would read 13,8).
  return TexteDeuxChiffres(rt::EnEntier(10.0 * p));
}

std::string EtiquetteLigne(int n) { return TexteEntierAligne(n, 2, 1); }
std::string EtiquetteSupplement(int n) { return TexteEntierAligne(n, 3, 1); }

std::string EnTeteTable1(double x) {
  const int degres = static_cast<int>(x);
  std::string t = std::to_string(degres) + "°";
  // A whole degree takes a leading blank in place of the half's trailing 5. So 0 becomes "   0°",
  // and 87.5 becomes "87°5" and then " 87°5".
  if (x == degres)
    t = " " + t;
  else
    t += "5";
  if (x < 10) t = " " + t;
  if (x < 100) t = " " + t;
  return t;
}

std::string EnTeteTable2(int x) {
  std::string t = "   " + std::to_string(x) + "°";
  if (x < 10) t = " " + t;
  if (x < 100) t = " " + t;
  return t;
}

void CalculeTable1(Définitions& d) {
  Efface(d);
  const int A = d.ArgumentDebutPage;
  for (int i = 1; i <= 16; ++i) {
    const double P = AnglePolaire(A, i);
    d.CellulesTexte[CelluleEnTeteTable1(i)] = EnTeteTable1(P);
    for (int j = 1; j <= NombreLignes; ++j) {
      const int L = LatitudeTable1(j);
      d.CellulesTexte[CelluleLatitudeTable1(j)] = EtiquetteLigne(L);
      d.CellulesTexte[CelluleComplementTable1(j)] = EtiquetteLigne(90 - L);
      d.CellulesTexte[CelluleValeurTable1(i, j)] = TexteValeur(ProduitTable1(P, L));
    }
    // The footing is the supplement. For P = 87.5 it is 92.5, which prints " 92°5".
    d.CellulesTexte[CellulePiedTable1(i)] = EnTeteTable1(180 - P);
  }
}

void CalculeTable2(Définitions& d) {
  Efface(d);
  const int A = d.ArgumentDebutPage;
  for (int i = 1; i <= 15; ++i) {
    const int a = AngleTable2(A, i);
    d.CellulesTexte[CelluleEnTeteTable2(i)] = EnTeteTable2(a);
    for (int j = 1; j <= NombreLignes; ++j) {
      const int b = AngleLigneTable2(j);
      d.CellulesTexte[CelluleAngleTable2(j)] = EtiquetteLigne(b);
      d.CellulesTexte[CelluleComplementTable2(j)] = EtiquetteLigne(90 - b);
      // The supplement needs three characters: b = 45 gives "135".
      d.CellulesTexte[CelluleSupplementTable2(j)] = EtiquetteSupplement(90 + b);
      d.CellulesTexte[CelluleValeurTable2(i, j)] = TexteValeur(ProduitTable2(a, b));
    }
    // The footing is the complement 90 - a. For a = 45 that is 45, which prints "    45°".
    d.CellulesTexte[CellulePiedTable2(i)] = EnTeteTable2(90 - a);
  }
}

void CalculePage(Définitions& d, int page) {
  // The page map's arguments, 0 to 78, fit the 16-bit field.
  d.ArgumentDebutPage = static_cast<int16_t>(ArgumentDebutDePage(page));
  if (PageTable1(page))
    CalculeTable1(d);
  else
    CalculeTable2(d);
}

}  // namespace bataille
