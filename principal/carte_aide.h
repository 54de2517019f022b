// The map of help context ids to the topics of our help: one line "id<TAB>topic" per context,
// lines starting with '#' are comments. A topic is a page ("exercices.html"), or a section of a
// page: the page and the name of an anchor in it ("exercices.html#fichier").
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace aide {

// The map is read only when it is a regular file of at most this size (it is some 1.5 KB).
inline constexpr std::size_t TailleMaximaleCarteAide = 1024 * 1024;

// Reads the map; a missing or unreadable file (not a regular file, larger than
// TailleMaximaleCarteAide) gives an empty map. Damaged lines are skipped.
std::map<int, std::string> LitCarteAide(const std::string& chemin);

// Topic of a context, or an empty text when the map has none.
std::string SujetDuContexte(const std::map<int, std::string>& carte, int contexte);

// A topic cut into its page and its anchor (empty for the page's top).
struct PageAide {
  std::string page;
  std::string ancre;
};
PageAide PageDuSujet(const std::string& sujet);

}  // namespace aide
