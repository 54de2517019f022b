/*
 * Reads a help map of lines holding a context number, a tab and a topic; looks a context's topic
 * up in it; and splits a topic into its parts before and after the first '#'.
 */
#include "principal/carte_aide.h"

#include <charconv>
#include <sstream>

#include "plateforme/enregistrements.h"

namespace aide {

std::map<int, std::string> LitCarteAide(const std::string& chemin) {
  std::map<int, std::string> carte;
  // A file that cannot be read gives an empty map.
  const auto octets = plateforme::LitFichier(chemin, TailleMaximaleCarteAide);
  if (!octets) return carte;
  std::istringstream fichier(std::string(octets->begin(), octets->end()));
  std::string ligne;
  while (std::getline(fichier, ligne)) {
    // Drops the carriage return of a CRLF line, so no topic ends with one.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.empty() || ligne[0] == '#') continue;
    const auto tab = ligne.find('\t');
    if (tab == std::string::npos || tab + 1 >= ligne.size()) continue;
    int id = 0;
    const auto [fin, err] = std::from_chars(ligne.data(), ligne.data() + tab, id);
    // The number must fill everything before the tab, so "12x\tsujet" is skipped.
    if (err != std::errc() || fin != ligne.data() + tab) continue;
    // A repeated number keeps its last topic.
    carte[id] = ligne.substr(tab + 1);
  }
  return carte;
}

std::string SujetDuContexte(const std::map<int, std::string>& carte, int contexte) {
  const auto it = carte.find(contexte);
  // An unknown context gives an empty topic.
  return it == carte.end() ? std::string() : it->second;
}

PageAide PageDuSujet(const std::string& sujet) {
  const auto diese = sujet.find('#');
  if (diese == std::string::npos) return {sujet, {}};
  return {sujet.substr(0, diese), sujet.substr(diese + 1)};
}

}  // namespace aide
