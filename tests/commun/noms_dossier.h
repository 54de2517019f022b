// What a folder holds, for a test to compare before and after a write: the names in it, or the
// whole tree below it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

enum class Parcours { Dossier, Arbre };

// The names in `dossier`, hidden ones included, sorted. Parcours::Arbre: every path below it,
// relative to it, a folder followed by "/" and a symbolic link by " -> " and what it leads to, so
// that a link turned elsewhere or a file made into a folder shows. A folder that is not there, or
// cannot be read, gives what could be read.
inline std::vector<std::string> NomsDans(const std::filesystem::path& dossier,
                                         Parcours parcours = Parcours::Dossier) {
  namespace fs = std::filesystem;
  std::vector<std::string> noms;
  std::error_code e;
  for (auto it = fs::recursive_directory_iterator(dossier, e); !e && it != fs::end(it);
       it.increment(e)) {
    if (parcours == Parcours::Dossier) {
      it.disable_recursion_pending();
      noms.push_back(it->path().filename().string());
      continue;
    }
    std::string ligne = it->path().lexically_relative(dossier).string();
    std::error_code l;
    if (it->is_symlink(l)) ligne += " -> " + fs::read_symlink(it->path(), l).string();
    else if (it->is_directory(l)) ligne += "/";
    noms.push_back(ligne);
  }
  std::sort(noms.begin(), noms.end());
  return noms;
}
