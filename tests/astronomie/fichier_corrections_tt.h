// The leap-second file of the editor's tests: dates as the program stores them, and a fixture
// that writes the file in a test program folder and reads its bytes back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/commun/bloc.h"
#include "astronomie/corrections_tt.h"
#include "tests/commun/dossier_temporaire.h"
#include "plateforme/horloge.h"

// Dates of 0 h UT as the program stores them (single precision widened to double).
inline constexpr double k1erJanvier2005 = 2005.000732421875;
inline constexpr double k1erJanvier2006 = 2006.0;
inline constexpr double k1erJanvier2007 = 2006.999267578125;
inline constexpr double k1erJanvier2009 = 2009.000732421875;
inline constexpr double k1erJuillet2009 = 2009.4962158203125;

using Observations = std::vector<EnregistrementCorrectionTT>;

class AvecFichierCorrectionsTT : public BlocNeuf {
 protected:
  void TearDown() override {
    plateforme::FixeControleAvantRenommage(nullptr);
    plateforme::FixeHeureSysteme(std::nullopt);
  }
  void Fichier(const Observations& r) {
    const auto o = CodeCorrectionsTT(r);
    EcritContenu(programme / "CorrectionsTT.dat", std::string(o.begin(), o.end()));
  }
  std::string Octets() const { return ContenuFichier(programme / "CorrectionsTT.dat"); }
  std::string OctetsDe(const Observations& r) const {
    const auto o = CodeCorrectionsTT(r);
    return std::string(o.begin(), o.end());
  }
  DossierProgrammeEssai programme;
};
