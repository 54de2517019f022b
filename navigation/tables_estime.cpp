/*
 * Fills CellulesTexte with one page of the traverse tables. It writes a distance label for each
 * row, then for three consecutive courses the north-south and east-west components in tenths,
 * formatted as text.
 */
#include "navigation/tables_estime.h"

#include <cmath>
#include <cstdlib>

#include "commun/textes_nombres.h"
#include "plateforme/runtime.h"

namespace tables_estime {

namespace {

constexpr double Pi = 3.14159265358979;

// L(n): two blanks per missing digit of three.
std::string L(int n) { return TexteEntierAligne(n, 3); }

}  // namespace

std::string EtiquetteDistance(int n) {
  // Rows 101 and 102 stand for 150 and 200. Because CalculeRoutes reads each distance back from
  // its label, these labels also set the values computed on those rows.
  if (n == 101) return "150";
  if (n == 102) return "200";
  return L(n);
}

std::string TexteValeur(int v) { return (v < 1000 ? "  " : "") + TexteDixiemes(v); }

int NordSud(int route, double distance) {
  // For example, NordSud(60, 7) gives 10 × 7 × cos 60° = 35 tenths. The absolute value keeps
  // courses past 90 positive.
  return static_cast<int>(std::llabs(rt::EnEntier(10.0 * distance * std::cos(route * Pi / 180.0))));
}

int EstOuest(int route, double distance) {
  return static_cast<int>(std::llabs(rt::EnEntier(10.0 * distance * std::sin(route * Pi / 180.0))));
}

std::string LigneRoute(int route) {
  return L(route) + " - " + L(180 - route) + " - " + L(180 + route) + " - " + L(360 - route);
}

std::array<std::string, 2> EnTeteRoute(int route) {
  return {L(route) + " - " + L(180 - route), L(180 + route) + " - " + L(360 - route)};
}

void CalculeRoutes(Définitions& d, int premiereRoute) {
  // The whole range is emptied first so that no text from an earlier page stays in a cell this
  // page does not write.
  for (int c = PremiereCelluleEffacee; c <= DerniereCelluleEffacee; ++c) d.CellulesTexte[c].clear();
  for (int n = 1; n <= NombreLignes; ++n) d.CellulesTexte[CelluleDistance(n)] = EtiquetteDistance(n);
  for (int n = 1; n <= NombreLignes; ++n) {
    for (int c = 0; c < NombreRoutesParPage; ++c) {
      d.RouteCalculee = static_cast<int16_t>(premiereRoute + c);
      // The distance comes from the label text through rt::Val, not from n itself.
      const double distance = rt::Val(d.CellulesTexte[CelluleDistance(n)]);
      d.CellulesTexte[CelluleNordSud(c, n)] = TexteValeur(NordSud(d.RouteCalculee, distance));
      d.CellulesTexte[CelluleEstOuest(c, n)] = TexteValeur(EstOuest(d.RouteCalculee, distance));
    }
  }
}

void CalculePage(Définitions& d) { CalculeRoutes(d, d.RouteEcran); }
void CalculePageImpression(Définitions& d) { CalculeRoutes(d, d.RouteImpression); }

}  // namespace tables_estime
