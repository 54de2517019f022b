#include "navigation/dieumegard.h"

#include <cmath>

#include "commun/textes_nombres.h"
#include "plateforme/runtime.h"

namespace dieumegard {

namespace {

constexpr double Pi = 3.14159265358979;

// The angle of degrees and minutes in radians, held in single precision.
float Angle(int degres, int minutes) {
  return static_cast<float>((degres + minutes / 60.0) * Pi / 180.0);
}

// -log10(x), worked in double, held in single precision.
float Cologarithme(double x) { return static_cast<float>(-std::log(x) / std::log(10.0)); }

// Four-decimal text of a single-precision value: the product by 10000 in double, half to even.
std::string Texte(float f) { return TexteQuatreDecimales(rt::EnEntier(static_cast<double>(f) * 10000.0)); }

void Efface(Définitions& d) {
  for (int c = PremiereCelluleEffacee; c <= DerniereCelluleEffacee; ++c) d.CellulesTexte[c].clear();
}

template <typename TexteCellule>
void CalculeTable(Définitions& d, TableDieumegard t, TexteCellule texte) {
  Efface(d);
  const int A = d.ArgumentDebutPage;
  for (int i = 0; i < NombreColonnes(t); ++i)
    for (int r = 0; r < NombreLignes(t); ++r) {
      const int ligne = ArgumentLigne(t, r);
      d.CellulesTexte[CelluleTable(t, i, ligne)] = texte(A + i, ligne);
    }
}

}  // namespace

std::string TexteTable1(int degres, int minutes) {
  const float a = Angle(degres, minutes);
  // 360° exactly: the logarithm of 0 is undefined.
  if (a == static_cast<float>(2.0 * Pi)) return "#####";
  const float u = static_cast<float>(1.0 - std::cos(static_cast<double>(a)));
  float f = Cologarithme(u);
  // The barred columns, 180 to 269, print every value plus 2: also their last row, 270° exactly,
  // whose value 0 reads 2,0000 there, so that "less 2" gives it back (page 7 prints 0,0000).
  if (f < 0 || degres < 270) f = static_cast<float>(2.0 + f);
  return Texte(f);
}

std::string TexteTable2(int degres, int minutes) {
  const float c = static_cast<float>(std::cos(static_cast<double>(Angle(degres, minutes))));
  return Texte(Cologarithme(c));
}

std::string TexteTable3(int milles, int dizaines) {
  const float N = static_cast<float>(milles + dizaines / 100.0);
  if (N == 0) return "";
  const float q = static_cast<float>(N / 10000.0);
  const float c = static_cast<float>(-std::log(static_cast<double>(q)) / std::log(10.0) - 2.0);
  return Texte(c);
}

std::string TexteTableA(int degres, int minutes) {
  const float w = static_cast<float>(1.0 - std::cos(static_cast<double>(Angle(degres, minutes))));
  return Texte(w);
}

void CalculeTable1(Définitions& d) { CalculeTable(d, TableDieumegard::Table1, TexteTable1); }
void CalculeTable2(Définitions& d) { CalculeTable(d, TableDieumegard::Table2, TexteTable2); }
void CalculeTable3(Définitions& d) { CalculeTable(d, TableDieumegard::Table3, TexteTable3); }
void CalculeTableA(Définitions& d) { CalculeTable(d, TableDieumegard::TableA, TexteTableA); }

void CalculePage(Définitions& d, int page) {
  d.ArgumentDebutPage = static_cast<int16_t>(ArgumentDebutDePage(page));
  switch (TableDePage(page)) {
    case TableDieumegard::Table1: CalculeTable1(d); break;
    case TableDieumegard::Table2: CalculeTable2(d); break;
    case TableDieumegard::Table3: CalculeTable3(d); break;
    case TableDieumegard::TableA: CalculeTableA(d); break;
  }
}

}  // namespace dieumegard
