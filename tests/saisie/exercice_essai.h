// The exercise record of a test: the program folder is a fresh folder, the record is written
// from a block and read back from the file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "plateforme/enregistrements.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"

class ExerciceEssai : public BlocNeuf {
 protected:
  std::filesystem::path Fichier() const {
    return programme / "Images et fichiers Pack 3" / "Pratique.dat";
  }

  // Writes the record of a fresh block that read the stored one and was changed by `change`.
  void Stocke(const std::function<void(Définitions&)>& change) {
    auto r = std::make_unique<Définitions>();
    LitEnregistrementExercice(*r);
    change(*r);
    ASSERT_FALSE(EcritEnregistrementExercice(*r));
  }
  // The record as the file holds it.
  std::unique_ptr<Définitions> Lu() {
    auto r = std::make_unique<Définitions>();
    LitEnregistrementExercice(*r);
    return r;
  }
  // The bytes the record should hold: the stored record with `change` made.
  std::string Attendu(const std::function<void(Définitions&)>& change) {
    auto r = Lu();
    change(*r);
    const auto octets = CodeEnregistrementExercice(*r);
    return std::string(octets.begin(), octets.end());
  }

  // The installed star file, its two lists and the leap seconds, copied into the program folder;
  // NombreEtoiles as the start-up counts it.
  void InstalleEtoiles() {
    namespace fs = std::filesystem;
    const fs::path essai = plateforme::DossierProgramme();
    plateforme::FixeDossierProgramme(std::nullopt);
    const fs::path installe = plateforme::DossierProgramme();
    plateforme::FixeDossierProgramme(essai);
    fs::create_directories(programme / "Images et fichiers Pack 1");
    for (const char* nom : {"Etoiles.dat", "Etoiles par nom.dat", "Etoiles par constellation.dat"})
      fs::copy_file(installe / "Images et fichiers Pack 1" / nom,
                    programme / "Images et fichiers Pack 1" / nom);
    fs::copy_file(installe / "CorrectionsTT.dat", programme / "CorrectionsTT.dat");
    d.NombreEtoiles = static_cast<int16_t>(
        fs::file_size(programme / "Images et fichiers Pack 1" / "Etoiles.dat") / 84);
  }

  DossierProgrammeEssai programme;
};
