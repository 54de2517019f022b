// What the sight tests of the star and the planet share: blanks marked ␣ in the expected texts,
// the exact azimuth, a fresh block with the messages shown kept.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "droites/messages_droite.h"
#include "tests/commun/bloc.h"

namespace essai_visee {

// The expected texts mark each blank with ␣, so that the blanks can be counted.
inline std::string B(std::string t) {
  const std::string marque = "␣";
  for (size_t i = t.find(marque); i != std::string::npos; i = t.find(marque, i))
    t.replace(i, marque.size(), " ");
  return t;
}

// n blanks.
inline std::string Blancs(int n) { return std::string(static_cast<size_t>(n), ' '); }

constexpr double Pi = 3.14159265358979;
inline double Rad(double x) { return x * Pi / 180.0; }
inline double Deg(double x) { return x * 180.0 / Pi; }

// Altitude and azimuth (from the north through the east, 0 to 360) of a body of declination D
// at local hour angle ah (west +), for latitude L, by spherical trigonometry; degrees.
inline double HauteurExacte(double L, double D, double ah) {
  return Deg(std::asin(std::sin(Rad(L)) * std::sin(Rad(D)) +
                       std::cos(Rad(L)) * std::cos(Rad(D)) * std::cos(Rad(ah))));
}
inline double AzimutExact(double L, double D, double ah) {
  const double z = std::atan2(-std::sin(Rad(ah)) * std::cos(Rad(D)),
                              std::cos(Rad(L)) * std::sin(Rad(D)) -
                                  std::sin(Rad(L)) * std::cos(Rad(D)) * std::cos(Rad(ah)));
  return std::fmod(Deg(z) + 360.0, 360.0);
}
// The difference of two azimuths, 0 to 180.
inline double EcartAzimuts(double a, double b) {
  const double e = std::fmod(std::fabs(a - b), 360.0);
  return std::min(e, 360.0 - e);
}

// The local hour angle (0 to 360) at which a body of declination D stands at altitude h for
// latitude L, east of the meridian (ah > 180) or west; a negative value when it never does.
inline double AngleHorairePourHauteur(double L, double D, double h, bool est) {
  const double c = (std::sin(Rad(h)) - std::sin(Rad(L)) * std::sin(Rad(D))) /
                   (std::cos(Rad(L)) * std::cos(Rad(D)));
  if (c < -1 || c > 1) return -1;
  const double ah = Deg(std::acos(c));
  return est ? 360.0 - ah : ah;
}

// A body's Greenwich hour angle and declination, degrees, as the astronomy procedures give them:
// `calcule` run on a copy of the block (its Delta T kept) at Julian day jj (UT), the observer at
// Greenwich. The reference the sheets' whole-hour values are held to.
struct PlaceGreenwich {
  double gha, dec;
};
template <class Calcul>
PlaceGreenwich PlaceAGreenwich(const Définitions& d, double jj, Calcul calcule) {
  auto b = std::make_unique<Définitions>(d);
  b->JourJulien = jj;
  b->LatitudeObservateur = 0;
  b->LongitudeObservateur = 0;
  calcule(*b);
  return {b->AngleHoraireLocal, b->Declinaison};
}

// A fresh block; the messages the computations show are kept.
class Visee : public BlocNeuf {
 protected:
  std::vector<MessageDroite> messages;
  AfficheMessageDroite affiche = [this](const MessageDroite& m) { messages.push_back(m); };

  // As the exercise window sets them before a solution.
  void Drapeaux() {
    d.PointAberrant = FAUX;
    d.AstreAuDessusHorizon = VRAI;
    d.HauteurSuffisante = VRAI;
    d.PointVraisemblable = VRAI;
  }
  void RemplitTout(const std::string& t) {
    for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = t;
  }
  const std::string& Cellule(int c) const { return d.CellulesTexte[c]; }
};

}  // namespace essai_visee
