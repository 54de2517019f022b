// A fresh folder for one test, removed with its contents at the end; and a program folder
// pointed at it for the duration.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "plateforme/enregistrements.h"

class DossierTemporaire {
 public:
  DossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "veltaris-essai-XXXXXX").string();
    if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
    chemin_ = modele;
  }
  ~DossierTemporaire() {
    std::error_code e;
    std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, e);
    std::filesystem::remove_all(chemin_, e);
  }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  const std::filesystem::path& Chemin() const { return chemin_; }
  std::filesystem::path operator/(const std::string& nom) const { return chemin_ / nom; }

 private:
  std::filesystem::path chemin_;
};

// A copy of the folder `source` in a fresh folder that every account may read and cross: what
// a test gives to read to its child run as another account, since the checkout may lie where that
// account cannot go (a home in 700, a folder of mktemp -d).
class CopieLisibleParTous {
 public:
  explicit CopieLisibleParTous(const std::filesystem::path& source) {
    namespace fs = std::filesystem;
    fs::copy(source, dossier_.Chemin(), fs::copy_options::recursive);
    const auto lisible =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    const auto traversable = lisible | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(dossier_.Chemin(), traversable);
    for (const auto& e : fs::recursive_directory_iterator(dossier_.Chemin()))
      fs::permissions(e.path(), e.is_directory() ? traversable : lisible);
  }
  const std::filesystem::path& Chemin() const { return dossier_.Chemin(); }

 private:
  DossierTemporaire dossier_;
};

// The program folder is a fresh folder (writable) for the life of this object.
class DossierProgrammeEssai {
 public:
  DossierProgrammeEssai() {
    plateforme::FixeDossierProgramme(dossier_.Chemin());
    plateforme::FixeDossierProgrammeInscriptible(true);
  }
  ~DossierProgrammeEssai() {
    plateforme::FixeDossierProgramme(std::nullopt);
    plateforme::FixeDossierProgrammeInscriptible(std::nullopt);
  }
  const std::filesystem::path& Chemin() const { return dossier_.Chemin(); }
  std::filesystem::path operator/(const std::string& nom) const { return dossier_ / nom; }

 private:
  DossierTemporaire dossier_;
};

// An environment variable set (std::nullopt: unset) for the life of this object, then as it was.
class VariableEssai {
 public:
  VariableEssai(const char* nom, const std::optional<std::string>& valeur) : nom_(nom) {
    if (const char* v = std::getenv(nom)) ancienne_ = v;
    Pose(valeur);
  }
  ~VariableEssai() { Pose(ancienne_); }
  VariableEssai(const VariableEssai&) = delete;
  VariableEssai& operator=(const VariableEssai&) = delete;

  void Pose(const std::optional<std::string>& valeur) {
    if (valeur) ::setenv(nom_, valeur->c_str(), 1);
    else ::unsetenv(nom_);
  }

 private:
  const char* nom_;
  std::optional<std::string> ancienne_;
};

// The user's data folder (XDG_DATA_HOME) is a fresh folder for the life of this object.
class DossierUtilisateurEssai {
 public:
  const std::filesystem::path& Chemin() const { return dossier_.Chemin(); }
  std::filesystem::path operator/(const std::string& nom) const { return dossier_ / nom; }

 private:
  DossierTemporaire dossier_;
  VariableEssai variable_{"XDG_DATA_HOME", dossier_.Chemin().string()};
};

// The process's umask for the life of this object.
class UmaskEssai {
 public:
  explicit UmaskEssai(mode_t masque) : ancien_(::umask(masque)) {}
  ~UmaskEssai() { ::umask(ancien_); }
  UmaskEssai(const UmaskEssai&) = delete;
  UmaskEssai& operator=(const UmaskEssai&) = delete;

 private:
  mode_t ancien_;
};

// Bytes of a file, or an empty string when it cannot be read.
inline std::string ContenuFichier(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void EcritContenu(const std::filesystem::path& chemin, const std::string& octets) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}
