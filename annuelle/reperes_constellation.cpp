#include "annuelle/reperes_constellation.h"

#include <algorithm>
#include <cmath>

#include "astronomie/noms_etoiles.h"
#include "plateforme/enregistrements.h"

namespace {

constexpr double Pi = 3.14159265358979;

}  // namespace

bool RepereValide(const std::string& abreviation, double ascensionDroite, double declinaison) {
  if (!(ascensionDroite >= 0 && ascensionDroite <= 360)) return false;  // NaN too
  if (!(declinaison >= -90 && declinaison <= 90)) return false;
  for (const auto& a : AbreviationsConstellations)
    if (abreviation == a.abreviation) return true;
  return false;
}

std::optional<std::string> LitReperesConstellation(Définitions& d,
                                                   const std::filesystem::path& fichier) {
  auto lu = plateforme::FichierEnregistrements::Ouvre(fichier, LongueurRepere,
                                                      TailleMaximaleReperes);
  const auto vide = [&d] {
    d.NombreReperes = 0;
    for (auto* t : {&d.AscensionDroiteRepere, &d.DeclinaisonRepere, &d.AscensionDroiteRepereDate,
                    &d.DeclinaisonRepereDate})
      t->Redim(1, 0);
    d.AbreviationRepere.Redim(1, 0);
  };
  vide();
  if (!lu) return lu.Erreur().message;
  const auto nombre = static_cast<int32_t>(lu->Nombre());
  if (nombre == 0)
    return "Le fichier \"" + fichier.string() + "\" ne contient aucun repère de constellation.";
  const auto endommage = [&](const std::string& raison) {
    vide();
    return "Le fichier \"" + fichier.string() + "\" est endommagé (" + raison + ").";
  };
  d.NombreReperes = nombre;
  d.AbreviationRepere.Redim(1, nombre);
  d.AscensionDroiteRepere.Redim(1, nombre);
  d.DeclinaisonRepere.Redim(1, nombre);
  d.AscensionDroiteRepereDate.Redim(1, nombre);
  d.DeclinaisonRepereDate.Redim(1, nombre);
  for (int32_t i = 1; i <= nombre; ++i) {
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
  return 2 * std::asin(std::min(1.0, std::sqrt(h))) / r;
}

int32_t RepereLePlusProche(const Définitions& d, double ad, double dec) {
  // The arrays may have been shrunk since they were read: never look past their end.
  const int32_t dernier = std::min({d.NombreReperes, d.AscensionDroiteRepereDate.Haut(),
                                    d.DeclinaisonRepereDate.Haut()});
  double meilleure = 90;
  int32_t choisi = 0;
  for (int32_t i = std::max(1, d.AscensionDroiteRepereDate.Bas()); i <= dernier; ++i) {
    const double s =
        SeparationAngulaire(ad, dec, d.AscensionDroiteRepereDate[i], d.DeclinaisonRepereDate[i]);
    if (s < meilleure) {
      meilleure = s;
      choisi = i;
    }
  }
  return choisi;
}
