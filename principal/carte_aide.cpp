#include "principal/carte_aide.h"

#include <charconv>
#include <fstream>

namespace aide {

std::map<int, std::string> LitCarteAide(const std::string& chemin) {
  std::map<int, std::string> carte;
  std::ifstream fichier(chemin);
  std::string ligne;
  while (std::getline(fichier, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty() || ligne[0] == '#') continue;
    const auto tab = ligne.find('\t');
    if (tab == std::string::npos || tab + 1 >= ligne.size()) continue;
    int id = 0;
    const auto [fin, err] = std::from_chars(ligne.data(), ligne.data() + tab, id);
    if (err != std::errc() || fin != ligne.data() + tab) continue;
    carte[id] = ligne.substr(tab + 1);
  }
  return carte;
}

std::string SujetDuContexte(const std::map<int, std::string>& carte, int contexte) {
  const auto it = carte.find(contexte);
  return it == carte.end() ? std::string() : it->second;
}

}  // namespace aide
