#include "astronomie/theories.h"

#include <erfa.h>
#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/saturn.h>
#include <libnova/venus.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <mutex>
#include <utility>

#include "astronomie/angles.h"
#include "astronomie/interpolation.h"

using astro::Degres;
using astro::Radians;

namespace {

// Relative size below which libnova leaves out the terms of ELP 2000-82B. Measured against the
// whole series over 1900-2100: 1e-6 leaves 4.3", 2e-7 1.15" and 1e-7 0.67", for 54, 65 and
// 78 microseconds a call (the whole series: 2.2 ms).
constexpr double kPrecisionLune = 2e-7;

// Obliquity of the ecliptic of J2000.0 (IAU 2006), the plane of ELP's coordinates, radians.
const double kObliquiteJ2000 = 84381.406 / 3600.0 * astro::PI / 180.0;

// The same instants come back again and again (the Sun inside each planet, a page's hours that
// the searches' nodes already hold): the places last computed are kept, per thread and per body,
// by instant. A place found here is the one the theory gives, to the last bit. A year of meridian
// passages asks each day for hours the day before already needed: 2048 places keep them.
struct MemoirePlaces {
  static constexpr std::size_t kCases = 2048;
  struct Case {
    double jde = std::numeric_limits<double>::quiet_NaN();  // never equal: empty
    Vecteur p{};
  };
  // On the heap: a large thread-local block would be taken from every thread's stack.
  std::vector<Case> cases = std::vector<Case>(kCases);
  Case& Pour(double jde) {
    std::uint64_t b = std::bit_cast<std::uint64_t>(jde);
    b ^= b >> 29;
    b *= 0xbf58476d1ce4e5b9ULL;
    b ^= b >> 32;
    return cases[b % kCases];
  }
};

// libnova keeps, without a lock, the last place of each theory and, for the Moon, the size
// below which the series' terms are left out, read while the terms are summed: a thread asking
// the whole series while another asks the truncated one would sum the other's terms. One call
// at a time, in any thread.
std::mutex& VerrouLibnova() {
  static std::mutex m;
  return m;
}

// The Moon, mean ecliptic and equinox of J2000.0, terms below `precision` left out.
ln_rect_posn LuneLibnova(double jde, double precision) {
  ln_rect_posn m{};
  const std::lock_guard<std::mutex> garde(VerrouLibnova());
  ln_get_lunar_geo_posn(jde, &m, precision);
  return m;
}

thread_local MemoirePlaces memoireCorps[5];
thread_local MemoirePlaces memoireLune;

Vecteur PositionHeliocentriqueCalculee(CorpsTheorie corps, double jde) {
  ln_rect_posn p{};
  const std::lock_guard<std::mutex> garde(VerrouLibnova());
  switch (corps) {
    case CorpsTheorie::Terre: ln_get_earth_rect_helio(jde, &p); break;
    case CorpsTheorie::Venus: ln_get_venus_rect_helio(jde, &p); break;
    case CorpsTheorie::Mars: ln_get_mars_rect_helio(jde, &p); break;
    case CorpsTheorie::Jupiter: ln_get_jupiter_rect_helio(jde, &p); break;
    case CorpsTheorie::Saturne: ln_get_saturn_rect_helio(jde, &p); break;
  }
  return {p.X, p.Y, p.Z};
}

Vecteur PositionHeliocentriqueMemorisee(CorpsTheorie corps, double jde) {
  auto& c = memoireCorps[static_cast<int>(corps)].Pour(jde);
  if (c.jde != jde) {
    c.p = PositionHeliocentriqueCalculee(corps, jde);
    c.jde = jde;
  }
  return c.p;
}

// ELP's ecliptic coordinates of J2000.0 to the equator of J2000.0.
Vecteur EquatorialJ2000(const ln_rect_posn& m) {
  const double co = std::cos(kObliquiteJ2000), si = std::sin(kObliquiteJ2000);
  return {m.X, co * m.Y - si * m.Z, si * m.Y + co * m.Z};
}

Vecteur PositionLuneMemorisee(double jde) {
  auto& c = memoireLune.Pour(jde);
  if (c.jde != jde) {
    c.p = EquatorialJ2000(LuneLibnova(jde, kPrecisionLune));
    c.jde = jde;
  }
  return c.p;
}

thread_local const PlacesHoraires* placesHoraires = nullptr;

// The place at jde interpolated (Lagrange, N points, N even) from every `pas`-th hour (from the
// first), shifted by `decalage`, when jde lies strictly between two of them with N / 2 on each
// side; otherwise false.
template <std::size_t N, class Place>
bool Interpole(double jde, double decalage, std::size_t pas, Place place, Vecteur& resultat) {
  static_assert(N % 2 == 0 && N >= 2);
  if (!placesHoraires) return false;
  const std::vector<double>& h = placesHoraires->Instants();
  const std::size_t n = (h.size() + pas - 1) / pas;  // hours in use
  if (n < N) return false;
  auto instant = [&](std::size_t m) { return h[m * pas] + decalage; };
  const double x = (jde - instant(0)) * 24.0 / static_cast<double>(pas);
  if (!(x >= 0.0 && x < static_cast<double>(n))) return false;
  std::size_t k = static_cast<std::size_t>(x);
  // The hours are not exactly evenly spaced in binary: place jde between k and k + 1.
  while (k > 0 && jde < instant(k)) --k;
  while (k + 1 < n && jde >= instant(k + 1)) ++k;
  if (jde == instant(k)) return false;  // one of the hours: the theory itself
  if (k + 1 < N / 2 || k + N / 2 >= n) return false;
  double a[N], poids[N];
  for (std::size_t j = 0; j < N; ++j) a[j] = instant(k + 1 - N / 2 + j);
  PoidsLagrange(jde, a, poids);
  resultat = {0.0, 0.0, 0.0};
  for (std::size_t j = 0; j < N; ++j) {
    const Vecteur p = place(a[j]);
    for (int i = 0; i < 3; ++i) resultat[i] += poids[j] * p[i];
  }
  return true;
}

// The Earth and the planets, slower and smoother than the Moon, from four points further apart
// (errors seen from the Earth: the Earth and Mars 1.4e-5" at most, as the Moon's; the others
// less).
constexpr std::size_t kPointsCorps = 4;
constexpr std::size_t kPasCorps[5] = {8, 4, 12, 24, 24};  // Earth, Venus, Mars, Jupiter, Saturn

thread_local const PlacesEspacees* placesEspacees = nullptr;

// Barycentric weights (-1)^j C(15, j) of sixteen evenly spaced points (their common factor
// cancels).
constexpr std::array<double, PlacesEspacees::kPoints> PoidsBarycentriques() {
  std::array<double, PlacesEspacees::kPoints> w{};
  double c = 1.0;
  for (int j = 0; j < PlacesEspacees::kPoints; ++j) {
    w[static_cast<std::size_t>(j)] = j % 2 ? -c : c;
    c = c * (PlacesEspacees::kPoints - 1 - j) / (j + 1);
  }
  return w;
}
constexpr std::array<double, PlacesEspacees::kPoints> kPoidsEspaces = PoidsBarycentriques();

// Steps of the spaced places, days (powers of two: the instants k x step are exact). Chosen from
// the error measured seen from the Earth over 1900-2100, as wide as keeps it near 1e-3": Saturn
// 1.5e-3", the Earth (the Sun) and Mars 1.4e-3", Jupiter 1e-3", the Moon 4e-4", Venus 8e-5".
constexpr double kPasEspaceLune = 1.0;
// Earth, Venus, Mars, Jupiter, Saturn.
constexpr double kPasEspaceCorps[5] = {8.0, 8.0, 16.0, 16.0, 16.0};

// The Moon's share of the Earth-Moon barycentre (mass ratio 81.30056), astronomical units per
// kilometre of its geocentric place.
constexpr double kPartLune = 1.0 / (1.0 + 81.30056) / 149597870.7;

}  // namespace

PlacesEspacees::PlacesEspacees() : precedentes_(placesEspacees) { placesEspacees = this; }

PlacesEspacees::~PlacesEspacees() { placesEspacees = precedentes_; }

const Vecteur& PlacesEspacees::Place(int corps, double instant) const {
  auto [it, nouvelle] = places_[corps].try_emplace(instant);
  if (nouvelle && corps == 5) it->second = PositionLuneMemorisee(instant);
  if (nouvelle && corps != 5)
    it->second = PositionHeliocentriqueMemorisee(static_cast<CorpsTheorie>(corps), instant);
  return it->second;
}

bool PlacesEspacees::Interpole(int corps, double jde, Vecteur& resultat) const {
  if (!std::isfinite(jde)) return false;
  // Interpolates window `fenetre` at jde from the instants k x pas, the values at an instant
  // given by `valeur`; false when jde is one of the instants.
  auto interpole = [&](int fenetre, double pas, auto valeur, Vecteur& r) {
    const double premier = (std::floor(jde / pas) - (kPoints / 2 - 1)) * pas;
    Fenetre& f = fenetres_[fenetre];
    if (f.premier != premier) {
      for (int j = 0; j < kPoints; ++j)
        f.places[static_cast<std::size_t>(j)] = valeur(premier + j * pas);
      f.premier = premier;
    }
    Vecteur somme{0.0, 0.0, 0.0};
    double total = 0.0;
    for (int j = 0; j < kPoints; ++j) {
      const double ecart = jde - (premier + j * pas);  // exact: nearby Julian days
      if (ecart == 0.0) return false;
      const double poids = kPoidsEspaces[static_cast<std::size_t>(j)] / ecart;
      const Vecteur& p = f.places[static_cast<std::size_t>(j)];
      for (int i = 0; i < 3; ++i) somme[i] += poids * p[i];
      total += poids;
    }
    for (int i = 0; i < 3; ++i) r[i] = somme[i] / total;
    return true;
  };
  auto theorie = [this](int c) { return [this, c](double instant) { return Place(c, instant); }; };
  if (corps != 0) {
    const double pas = corps == 5 ? kPasEspaceLune : kPasEspaceCorps[corps];
    if (!interpole(corps, pas, theorie(corps), resultat)) resultat = Place(corps, jde);
    return true;
  }
  // The Earth: its barycentre with the Moon, smooth, less the Moon's share, interpolated on the
  // Moon's own steps (the theory's Earth swings 4 700 km a month about the barycentre).
  Vecteur barycentre, lune;
  const auto barycentreAuxInstants = [this](double instant) {
    const Vecteur& t = Place(0, instant);
    const Vecteur& l = Place(5, instant);
    return Vecteur{t[0] + kPartLune * l[0], t[1] + kPartLune * l[1], t[2] + kPartLune * l[2]};
  };
  if (!interpole(0, kPasEspaceCorps[0], barycentreAuxInstants, barycentre)) {
    resultat = Place(0, jde);
    return true;
  }
  if (!interpole(6, kPasEspaceLune, theorie(5), lune)) lune = Place(5, jde);
  for (int i = 0; i < 3; ++i) resultat[i] = barycentre[i] - kPartLune * lune[i];
  return true;
}

SansInterpolation::SansInterpolation() : horaires_(placesHoraires), espacees_(placesEspacees) {
  placesHoraires = nullptr;
  placesEspacees = nullptr;
}

SansInterpolation::~SansInterpolation() {
  placesHoraires = horaires_;
  placesEspacees = espacees_;
}

PlacesHoraires::PlacesHoraires(std::vector<double> instants)
    : instants_(std::move(instants)), precedentes_(placesHoraires) {
  placesHoraires = this;
}

PlacesHoraires::~PlacesHoraires() { placesHoraires = precedentes_; }

Vecteur PositionHeliocentrique(CorpsTheorie corps, double jde) {
  Vecteur p;
  if (Interpole<kPointsCorps>(jde, 0.0, kPasCorps[static_cast<int>(corps)],
                [corps](double j) { return PositionHeliocentriqueMemorisee(corps, j); }, p))
    return p;
  if (placesEspacees && placesEspacees->Interpole(static_cast<int>(corps), jde, p)) return p;
  return PositionHeliocentriqueMemorisee(corps, jde);
}

Vecteur PositionLune(double jde) {
  Vecteur p;
  if (Interpole<PlacesHoraires::kPointsLune>(jde, -TempsLumiereLune, PlacesHoraires::kPasLune,
                                           PositionLuneMemorisee, p))
    return p;
  if (placesEspacees && placesEspacees->Interpole(5, jde, p)) return p;
  return PositionLuneMemorisee(jde);
}

Vecteur PositionLuneComplete(double jde) {
  ln_rect_posn m = LuneLibnova(jde, 0.0);
  const double T = (jde - 2451545.0) / 36525.0;
  const double derive = Radians((0.13 + 0.41 * T + 0.92 * T * T) / 3600.0);
  const double co = std::cos(derive), si = std::sin(derive);
  const double x = m.X, y = m.Y;
  m.X = co * x + si * y;
  m.Y = -si * x + co * y;
  return EquatorialJ2000(m);
}

Vecteur VersEquateurMoyenDeDate(const Vecteur& p, double jde) {
  // The matrix of the last instant is kept: a planet's place and the Sun's share it.
  thread_local double instant = std::numeric_limits<double>::quiet_NaN();
  thread_local double r[3][3];
  if (instant != jde) {
    eraPmat06(jde, 0.0, r);
    instant = jde;
  }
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
