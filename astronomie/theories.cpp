#include "astronomie/theories.h"

#include <erfa.h>
#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/saturn.h>
#include <libnova/venus.h>

#include <cmath>

#include "astronomie/angles.h"

using astro::Degres;
using astro::Radians;

namespace {

// Relative size below which libnova leaves out the terms of ELP 2000-82B. Measured against the
// whole series over 1900-2100: 1e-6 leaves 4.3", 2e-7 1.15" and 1e-7 0.67", for 54, 65 and
// 78 microseconds a call (the whole series: 2.2 ms).
constexpr double kPrecisionLune = 2e-7;

// Obliquity of the ecliptic of J2000.0 (IAU 2006), the plane of ELP's coordinates, radians.
const double kObliquiteJ2000 = 84381.406 / 3600.0 * astro::PI / 180.0;

}  // namespace

Vecteur PositionHeliocentrique(CorpsTheorie corps, double jde) {
  ln_rect_posn p{};
  switch (corps) {
    case CorpsTheorie::Terre: ln_get_earth_rect_helio(jde, &p); break;
    case CorpsTheorie::Venus: ln_get_venus_rect_helio(jde, &p); break;
    case CorpsTheorie::Mars: ln_get_mars_rect_helio(jde, &p); break;
    case CorpsTheorie::Jupiter: ln_get_jupiter_rect_helio(jde, &p); break;
    case CorpsTheorie::Saturne: ln_get_saturn_rect_helio(jde, &p); break;
  }
  return {p.X, p.Y, p.Z};
}

Vecteur PositionLune(double jde) {
  ln_rect_posn m{};  // mean ecliptic and equinox of J2000.0
  ln_get_lunar_geo_posn(jde, &m, kPrecisionLune);
  const double c = std::cos(kObliquiteJ2000), s = std::sin(kObliquiteJ2000);
  return {m.X, c * m.Y - s * m.Z, s * m.Y + c * m.Z};
}

Vecteur VersEquateurMoyenDeDate(const Vecteur& p, double jde) {
  double r[3][3];
  eraPmat06(jde, 0.0, r);
  Vecteur q{};
  for (int i = 0; i < 3; ++i) q[i] = r[i][0] * p[0] + r[i][1] * p[1] + r[i][2] * p[2];
  return q;
}

double Norme(const Vecteur& p) { return std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]); }

void PlaceMoyenneDeDate(Définitions& d, const Vecteur& q, double& longitude, double& latitude) {
  const double horizontale = std::hypot(q[0], q[1]);
  double alpha = Degres(std::atan2(q[1], q[0]));
  if (alpha < 0.0) alpha += 360.0;
  if (alpha >= 360.0) alpha -= 360.0;
  d.AscensionDroite = alpha;
  d.Declinaison = Degres(std::atan2(q[2], horizontale));

  const double eps = Radians(d.Obliquite);
  const double y = std::cos(eps) * q[1] + std::sin(eps) * q[2];
  const double z = -std::sin(eps) * q[1] + std::cos(eps) * q[2];
  longitude = Degres(std::atan2(y, q[0]));
  if (longitude < 0.0) longitude += 360.0;
  if (longitude >= 360.0) longitude -= 360.0;
  latitude = Degres(std::atan2(z, std::hypot(q[0], y)));
}
