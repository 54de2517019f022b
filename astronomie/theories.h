// Geometric places of the Sun, Moon and planets from the full theories: VSOP87 for the Earth and
// the planets, ELP 2000-82B for the Moon (both as libnova gives them), and the precession that
// carries them from the mean equator and equinox of J2000.0 to those of the date.
// Pure C++: no Qt.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <unordered_map>
#include <vector>

#include "astronomie/definitions.h"

// Rectangular coordinates, x towards the equinox, z towards the north pole.
using Vecteur = std::array<double, 3>;

enum class CorpsTheorie { Terre, Venus, Mars, Jupiter, Saturne };

// Heliocentric position of the Earth or a planet at Julian day jde (dynamical time), mean
// equator and equinox of J2000.0, astronomical units (VSOP87; within 0.02" of ERFA's Earth).
Vecteur PositionHeliocentrique(CorpsTheorie corps, double jde);

// Geocentric position of the Moon at Julian day jde (dynamical time), mean equator and equinox
// of J2000.0, kilometres (ELP 2000-82B, terms below 2e-7 of the main ones left out: the
// truncation moves the Moon by at most 1.2" over 1900-2100).
Vecteur PositionLune(double jde);

// The same from the whole series, its longitude brought to that of JPL DE405: less
// 0.13" + 0.41" T + 0.92" T^2 (T Julian centuries from J2000.0), the drift measured against the
// 300 DE405 places of 1961-2059 (the T^2 term is the difference of the tidal accelerations the
// two take). What is left: under 0.17" over 1961-2059. Some 2 ms a call: for the few instants
// that need the Moon to a tenth of a second of arc (the phases).
Vecteur PositionLuneComplete(double jde);

// Light time of the Moon at its mean distance (384 400 km), days. Its changes with the distance
// (1.19 s to 1.36 s) move the Moon by under 0.06".
inline constexpr double TempsLumiereLune = 384400.0 / 299792.458 / 86400.0;

// A J2000.0 position carried to the mean equator and equinox of the date jde (dynamical time),
// by the IAU 2006 precession.
Vecteur VersEquateurMoyenDeDate(const Vecteur& p, double jde);

// Right ascension and declination of a position of the mean equator of date, and its ecliptic
// longitude and latitude on the mean ecliptic of date.
// Reads:  Obliquite (degrees, of the date).
// Writes: AscensionDroite (0 to 360), Declinaison (degrees); longitude (0 to 360) and latitude
//         (degrees) into the two last arguments.
void PlaceMoyenneDeDate(Définitions& d, const Vecteur& q, double& longitude, double& latitude);

// Length of a vector.
double Norme(const Vecteur& p);

// Hourly places (the daily page and its searches): while an object of this class lives, on its
// thread, the places at instants between the given whole hours are interpolated (Lagrange) from
// the theory's places at some of those hours: the Moon's from every 8th from the first, eight
// points, the Earth's and the planets' from four points (every 8th hour for the Earth, every 4th
// for Venus, every 12th for Mars, every 24th for Jupiter and Saturn); at the hours in use, and outside them,
// they are the theory's. The Moon's hours are taken as PositionLune is asked for them: less its
// light time. A page's Moon costs the theory 12 hours, and the next day's page 3 (the others are
// the day before's, kept, when Delta T has not changed).
// Interpolation error, seen from the Earth (tests): the Moon 1.2e-5" at most, the Sun and Mars
// 1.4e-5", the others under 1e-5".
class PlacesHoraires {
 public:
  // instants: Julian days (dynamical time) of consecutive whole hours, in order.
  explicit PlacesHoraires(std::vector<double> instants);
  ~PlacesHoraires();
  PlacesHoraires(const PlacesHoraires&) = delete;
  PlacesHoraires& operator=(const PlacesHoraires&) = delete;
  const std::vector<double>& Instants() const { return instants_; }

  // The Moon's hours in use: every kPasLune-th, kPointsLune of them around an instant (the
  // error grows as the spacing to the power of the points: 8 points every 8 hours err by
  // 1.2e-5", 6 by 1.2e-3", and 4 every hour by 8e-5").
  static constexpr std::size_t kPasLune = 8;
  static constexpr std::size_t kPointsLune = 8;

 private:
  std::vector<double> instants_;
  const PlacesHoraires* precedentes_;
};

class PlacesEspacees;

// While an object of this class lives, on its thread, the places are the theories' own: neither
// PlacesHoraires nor PlacesEspacees interpolates. For a result kept beyond the calculation that
// asks for it (the phase instants), which must not depend on that calculation.
class SansInterpolation {
 public:
  SansInterpolation();
  ~SansInterpolation();
  SansInterpolation(const SansInterpolation&) = delete;
  SansInterpolation& operator=(const SansInterpolation&) = delete;

 private:
  const PlacesHoraires* horaires_;
  const PlacesEspacees* espacees_;
};

// Spaced places (the year of meridian passages, which prints no hourly place): while an object
// of this class lives, on its thread, and no PlacesHoraires interpolates, the places are
// interpolated (sixteen points, Lagrange) from the theory's places at fixed instants, multiples
// of a step in Julian days: the Moon every day, the Earth (through its barycentre with the
// Moon) and Venus every 8th, Mars, Jupiter and Saturn every 16th. At those instants they are the
// theory's. Interpolation error, seen from the Earth (tests): under 2e-3" (the Moon 4e-4"), a
// ten-thousandth of a second of passage time.
class PlacesEspacees {
 public:
  PlacesEspacees();
  ~PlacesEspacees();
  PlacesEspacees(const PlacesEspacees&) = delete;
  PlacesEspacees& operator=(const PlacesEspacees&) = delete;
  // The place of a body (0 to 4: CorpsTheorie, 5: the Moon) at jde, interpolated from the
  // sixteen fixed instants around it; at one of them, the theory's place. False if jde is not a
  // number.
  bool Interpole(int corps, double jde, Vecteur& resultat) const;

  static constexpr int kPoints = 16;

 private:
  // The theory's place at a fixed instant, computed once while the object lives.
  const Vecteur& Place(int corps, double instant) const;

  const PlacesEspacees* precedentes_;
  mutable std::unordered_map<double, Vecteur> places_[6];
  // Each body's last sixteen instants (from the first, `premier`) and places.
  struct Fenetre {
    double premier = std::numeric_limits<double>::quiet_NaN();  // never equal: empty
    std::array<Vecteur, kPoints> places{};
  };
  mutable Fenetre fenetres_[7];  // 6: the Moon for the Earth
};
