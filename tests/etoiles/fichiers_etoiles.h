// Star files made for a test, in a program folder of its own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "astronomie/etoiles.h"
#include "tests/commun/dossier_temporaire.h"
#include "plateforme/enregistrements.h"

// A plain star record: code, constellation, mean place (degrees), magnitude, name.
inline EnregistrementEtoile EtoileFaite(const std::string& code, const std::string& constellation,
                                        double ad, double dec, float magnitude = 2.0f,
                                        const std::string& nom = "") {
  EnregistrementEtoile e;
  e.Code = code;
  e.Constellation = constellation;
  e.AscensionDroite = ad;
  e.Declinaison = dec;
  e.Magnitude = magnitude;
  e.Nom = nom;
  return e;
}

// Writes the records as "Etoiles.dat" (folder "Images et fichiers Pack 1") under the program
// folder of the test.
inline void EcritFichierEtoiles(const std::filesystem::path& dossier,
                                const std::vector<EnregistrementEtoile>& etoiles) {
  const auto chemin = plateforme::JointCheminDonnees(dossier, CheminFichierEtoiles);
  std::filesystem::create_directories(chemin.parent_path());
  std::string octets;
  for (const auto& e : etoiles) {
    const plateforme::Octets o = CodeEnregistrementEtoile(e);
    octets.append(o.begin(), o.end());
  }
  EcritContenu(chemin, octets);
}
inline void EcritFichierEtoiles(const DossierProgrammeEssai& dossier,
                                const std::vector<EnregistrementEtoile>& etoiles) {
  EcritFichierEtoiles(dossier.Chemin(), etoiles);
}

// Writes an index file of star numbers (2 bytes each, little-endian).
inline void EcritIndex(const DossierProgrammeEssai& dossier, std::string_view cheminAncien,
                       const std::vector<int16_t>& numeros) {
  const auto chemin = plateforme::JointCheminDonnees(dossier.Chemin(), cheminAncien);
  std::filesystem::create_directories(chemin.parent_path());
  plateforme::EcrivainChamps f;
  for (const int16_t n : numeros) f.Entier16(n);
  const plateforme::Octets& o = f.Resultat();
  EcritContenu(chemin, std::string(o.begin(), o.end()));
}
