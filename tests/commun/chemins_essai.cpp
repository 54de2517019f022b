#include "tests/commun/chemins_essai.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace essai {

const std::string& DossierProgrammes() {
  // Namespace-scope constants of the tests ask for it before main runs: no QApplication yet.
  static const std::string dossier =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  return dossier;
}

const std::string& DossierSources() {
  static const std::string dossier = [] {
    std::ifstream flux(std::filesystem::path(DossierProgrammes()) / "sources.txt");
    std::string ligne;
    if (!std::getline(flux, ligne) || ligne.empty()) {
      std::fprintf(stderr, "sources.txt illisible dans %s\n", DossierProgrammes().c_str());
      std::abort();
    }
    return ligne;
  }();
  return dossier;
}

}  // namespace essai
