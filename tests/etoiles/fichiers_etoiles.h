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

// The 84 bytes of a record whose three texts (code, constellation, name) are padded with NUL
// bytes instead of blanks, as some writers pad them.
inline plateforme::Octets OctetsBourresDeNul(const EnregistrementEtoile& e) {
  plateforme::Octets o = CodeEnregistrementEtoile(e);
  struct Champ {
    std::size_t debut, longueur;
  };
  for (const Champ c : {Champ{0, 4}, Champ{6, 25}, Champ{51, 25}})
    for (std::size_t i = c.debut + c.longueur; i-- > c.debut && o[i] == ' ';) o[i] = 0;
  return o;
}

// Writes records given as bytes as "Etoiles.dat" under the program folder of the test.
inline void EcritOctetsEtoiles(const DossierProgrammeEssai& dossier,
                               const std::vector<plateforme::Octets>& enregistrements) {
  const auto chemin = plateforme::JointCheminDonnees(dossier.Chemin(), CheminFichierEtoiles);
  std::filesystem::create_directories(chemin.parent_path());
  std::string octets;
  for (const auto& o : enregistrements) octets.append(o.begin(), o.end());
  EcritContenu(chemin, octets);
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
