#include "principal/demarrage.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "astronomie/calendrier.h"
#include "astronomie/corrections_tt.h"

namespace demarrage {

std::optional<plateforme::ErreurFichier> VideFichierTemp() {
  const auto chemin = plateforme::CheminModifiable(kFichierTemp);
  return plateforme::EcritFichierEntier(chemin, {});
}

std::optional<plateforme::ErreurFichier> CompteEtoiles(Définitions& d) {
  const auto chemin = plateforme::CheminInstalle(kFichierEtoiles);
  std::error_code e;
  const auto taille = std::filesystem::file_size(chemin, e);
  if (e) {
    d.NombreEtoiles = 0;
    return plateforme::ErreurFichier{plateforme::ErreurFichier::Nature::Absent, chemin,
                                     "Le fichier des étoiles est introuvable : " +
                                         chemin.string()};
  }
  d.NombreEtoiles = static_cast<int16_t>(taille / 84);
  return std::nullopt;
}

DerniereObservation LitDerniereObservation() {
  DerniereObservation r;
  const auto chemin = CheminCorrectionsTT();
  r.chemin = chemin.string();
  std::error_code e;
  if (!std::filesystem::exists(chemin, e)) return r;
  auto fichier = plateforme::FichierEnregistrements::Ouvre(chemin, 16);
  if (!fichier) return r;
  if (fichier->Nombre() == 0) {
    r.etat = DerniereObservation::Etat::Vide;
    return r;
  }
  auto champs = fichier->Enregistrement(fichier->Nombre());
  r.etat = DerniereObservation::Etat::Presente;
  r.anneeDecimale = champs->Double();
  return r;
}

std::string DateObservation(Définitions& d, double anneeDecimale) {
  d.JourJulien = ::JourJulienObservation(anneeDecimale);
  FormateDateHeure(d);
  return d.DateTexte;
}

}  // namespace demarrage
