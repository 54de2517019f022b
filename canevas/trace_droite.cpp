/*
 * Works out how many minutes of latitude the plot spans, from the intercept. It also places the
 * solution's marks, in design twips, on the grid already computed.
 */
#include "canevas/trace_droite.h"

#include <cmath>

#include "plateforme/runtime.h"

namespace {
constexpr double Pi = 3.14159265358979;
}  // namespace

int ExtensionTrace(float intercept, float azimut) {
  if (!std::isfinite(intercept) || !std::isfinite(azimut)) return 0;
  // An intercept of 5' gives round(13.3) = 13. An intercept of 2' gives round(5.32) = 5, which is
  // raised to 10. An intercept of 23' gives 61 and is refused.
  const double k = rt::Arrondi(std::fabs(static_cast<double>(intercept)) * 2 * 1.33);
  if (k > ExtensionTraceMaximale) return 0;
  return k < 10 ? 10 : static_cast<int>(k);
}

MarquesSolution CalculeMarquesSolution(const Définitions& d, const SupportGrille& support,
                                       double largeurTrait) {
  const double M = d.MargeCarte, W = support.largeur, H = support.hauteur;
  const double eLat = d.EchelleLatitude, eLon = d.EchelleLongitude;
  MarquesSolution m;
  // Longitude is west positive and GraduationLongitude is the left edge, so the difference times
  // 60 counts minutes east of that edge. At the mean position this is n / 2, and E falls on that
  // column.
  m.xE = M + 60 * (static_cast<double>(d.GraduationLongitude) - d.LongitudeEstimee) * eLon;
  m.yE = M + 60 * (static_cast<double>(d.GraduationLatitude) - d.LatitudeEstimee) * eLat;
  // A mile is a minute of latitude in every direction; north up, east to the right.
  const double ze = d.AzimutVrai * Pi / 180;
  m.xI = m.xE + eLat * d.Intercept * std::sin(ze);
  m.yI = m.yE - eLat * d.Intercept * std::cos(ze);

  // With y growing south, the line perpendicular to the azimuth direction (sin Ze, -cos Ze) has
  // slope tan Ze.
  const double t = std::tan(ze);
  if (std::fabs(t) > 1e9) {
    m.verticale = true;
    m.x1 = m.x2 = m.xI;
    m.y1 = M;
    m.y2 = H - M;
    return m;
  }
  // y = c + t x, cut at the sides and, when it leaves the area first, at the top or bottom.
  const double c = m.yI - t * m.xI;
  const double haut = M + 4 * largeurTrait, bas = H - M - 4 * largeurTrait;
  // From a side x, the end slides along the line to the top or bottom limit when it crosses that
  // limit first. With t = 1 and y = haut - 50 at the left, y becomes haut and x moves 50 right.
  auto bout = [&](double x, double& xb, double& yb) {
    double y = c + t * x;
    if (y < haut) {
      y = haut;
      x = (y - c) / t;
    } else if (y > bas) {
      y = bas;
      x = (y - c) / t;
    }
    xb = x;
    yb = y;
  };
  bout(M + 4 * largeurTrait, m.x1, m.y1);
  bout(W - M - 4 * largeurTrait, m.x2, m.y2);
  return m;
}

std::string TexteTraceImpossible() {
  return "     L'intercept est supérieur à 22 milles.\r\n\n"
         "     Le tracé de la droite de hauteur sur un canevas de Mercator ne peut donc pas "
         "être affiché ou imprimé, car il n'est pas possible d'afficher un canevas de Mercator "
         "à cette échelle.";
}
