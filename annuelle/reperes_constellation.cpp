/*
 * Loads the constellation landmarks into the Définitions arrays, checking each record, and finds
 * the landmark nearest to a direction. LitReperesConstellation fills NombreReperes and the three
 * arrays indexed from 1. ReperesPrepares then turns those once into J2000 mean places and unit
 * vectors. Each Instant computes apparent places only for the landmarks that could be the nearest,
 * and keeps them for later directions of the same instant.
 */
#include "annuelle/reperes_constellation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "astronomie/noms_etoiles.h"
#include "plateforme/enregistrements.h"
#include "plateforme/typographie.h"

namespace {

constexpr double Pi = 3.14159265358979;

}  // namespace

bool RepereValide(const std::string& abreviation, double ascensionDroite, double declinaison) {
  if (!(ascensionDroite >= 0 && ascensionDroite <= 360)) return false;  // NaN too
  if (!(declinaison >= -90 && declinaison <= 90)) return false;
  // The match is exact, so case and trailing spaces count.
  for (const auto& a : AbreviationsConstellations)
    if (abreviation == a.abreviation) return true;
  return false;
}

std::optional<std::string> LitReperesConstellation(Définitions& d,
                                                   const std::filesystem::path& fichier) {
  auto lu = plateforme::FichierEnregistrements::Ouvre(fichier, LongueurRepere,
                                                      TailleMaximaleReperes);
  // Leaves every array sized for no landmark and the count at 0. It runs before the file is
  // opened, so a failed read never leaves landmarks from an earlier one.
  const auto vide = [&d] {
    d.NombreReperes = 0;
    for (auto* t : {&d.AscensionDroiteRepere, &d.DeclinaisonRepere}) t->Redim(1, 0);
    d.AbreviationRepere.Redim(1, 0);
  };
  vide();
  if (!lu) return lu.Erreur().message;
  const auto nombre = static_cast<int32_t>(lu->Nombre());
  if (nombre == 0)
    return "Le fichier " + plateforme::Guillemets(fichier.string()) +
           " ne contient aucun repère de constellation.";
  // Clears what earlier records already filled, so a damaged file ends like a missing one.
  const auto endommage = [&](const std::string& raison) {
    vide();
    return "Le fichier " + plateforme::Guillemets(fichier.string()) + " est endommagé (" + raison +
           ").";
  };
  d.NombreReperes = nombre;
  d.AbreviationRepere.Redim(1, nombre);
  d.AscensionDroiteRepere.Redim(1, nombre);
  d.DeclinaisonRepere.Redim(1, nombre);
  for (int32_t i = 1; i <= nombre; ++i) {
    // Fields are taken in record order: a 3-character abbreviation, then two doubles, 3 + 8 + 8 =
    // 19 bytes, which is LongueurRepere.
    auto champs = *lu->Enregistrement(static_cast<size_t>(i));
    d.AbreviationRepere[i] = champs.Texte(3);
    d.AscensionDroiteRepere[i] = champs.Double();
    d.DeclinaisonRepere[i] = champs.Double();
    if (!RepereValide(d.AbreviationRepere[i], d.AscensionDroiteRepere[i], d.DeclinaisonRepere[i]))
      return endommage("l'enregistrement n° " + std::to_string(i) +
                       " n'est pas un repère de constellation");
  }
  return std::nullopt;
}

double SeparationAngulaire(double ad1, double dec1, double ad2, double dec2) {
  // Haversine form: exact for the small angles that decide the nearest landmark.
  const double r = Pi / 180;
  const double sd = std::sin((dec2 - dec1) * r / 2);
  const double sa = std::sin((ad2 - ad1) * r / 2);
  const double h = sd * sd + std::cos(dec1 * r) * std::cos(dec2 * r) * sa * sa;
  // The clamp keeps a value pushed just past 1 by rounding from giving NaN; opposite directions
  // give 180 degrees.
  return 2 * std::asin(std::min(1.0, std::sqrt(h))) / r;
}

ReperesPrepares::ReperesPrepares(const Définitions& d) {
  // A negative count gives no landmarks.
  const int32_t n = std::max(0, d.NombreReperes);
  etoiles_.reserve(static_cast<std::size_t>(n));
  for (int32_t i = 1; i <= n; ++i)
    etoiles_.push_back(EtoileVersJ2000(d.AscensionDroiteRepere[i], d.DeclinaisonRepere[i], 0, 0));
  for (auto* v : {&x_, &y_, &z_}) v->resize(etoiles_.size());
  for (std::size_t k = 0; k < etoiles_.size(); ++k) {
    const double ca = std::cos(etoiles_[k].alpha), sa = std::sin(etoiles_[k].alpha);
    const double cd = std::cos(etoiles_[k].delta), sd = std::sin(etoiles_[k].delta);
    // Unit vectors, so the dot product of two of them is the cosine of their separation.
    x_[k] = cd * ca;
    y_[k] = cd * sa;
    z_[k] = sd;
  }
}

ReperesPrepares::Instant::Instant(const ReperesPrepares& reperes, double jourJulien,
                                  double deltaT)
    : reperes_(reperes),
      jourJulien_(jourJulien),
      deltaT_(deltaT),
      ecart_(EcartMaximalPlaceApparente(jourJulien, deltaT)),
      ad_(reperes.etoiles_.size(), std::numeric_limits<double>::quiet_NaN()),
      dec_(reperes.etoiles_.size(), std::numeric_limits<double>::quiet_NaN()) {}

int32_t ReperesPrepares::Instant::LePlusProche(double ad, double dec) {
  // A direction that is none is 90 degrees or more from every landmark (NaN separations).
  if (!std::isfinite(ad) || !std::isfinite(dec)) return 0;
  const double r = Pi / 180;
  const double x = std::cos(dec * r) * std::cos(ad * r), y = std::cos(dec * r) * std::sin(ad * r),
               z = std::sin(dec * r);
  const std::vector<double>& X = reperes_.x_;
  const std::vector<double>& Y = reperes_.y_;
  const std::vector<double>& Z = reperes_.z_;
  const std::size_t n = X.size();
  // Starts below any possible cosine. With no landmark it stays -1, acos gives Pi, and the loop
  // below has nothing to visit.
  double plusGrand = -1;
  for (std::size_t k = 0; k < n; ++k)
    plusGrand = std::max(plusGrand, x * X[k] + y * Y[k] + z * Z[k]);
  // Each apparent place lies within ecart_ of its mean direction: a landmark whose direction is
  // more than twice that further away than the nearest direction cannot be nearer than that
  // landmark once both are apparent (1e-9 covers the rounding of the products and angles).
  const double limite = std::acos(std::min(1.0, plusGrand)) + 2 * ecart_ + 1e-9;
  // limite is in radians. For example, a nearest mean direction 0.02 rad away and ecart_ of 0.001
  // rad give a limite of about 0.022 rad, and only landmarks within it are kept. From Pi on, a
  // threshold of -2 keeps every landmark, since a cosine is never below -1.
  const double seuil = limite >= Pi ? -2.0 : std::cos(limite);
  return RepereLePlusProche(static_cast<int32_t>(n), ad, dec,
                            [&](int32_t i, double& adRepere, double& decRepere) {
                              const auto k = static_cast<std::size_t>(i - 1);
                              if (x * X[k] + y * Y[k] + z * Z[k] < seuil) return false;
                              // NaN marks an apparent place not yet computed for this instant.
                              // Each one is computed once, then reused for every later direction.
                              if (std::isnan(ad_[k]))
                                PlaceApparenteEtoile(reperes_.etoiles_[k], jourJulien_, deltaT_,
                                                     ad_[k], dec_[k]);
                              adRepere = ad_[k];
                              decRepere = dec_[k];
                              return true;
                            });
}
