// The map of help context ids to the topics of our help: one line "id<TAB>file" per context,
// lines starting with '#' are comments.
#pragma once

#include <map>
#include <string>

namespace aide {

// Reads the map; a missing or unreadable file gives an empty map. Damaged lines are skipped.
std::map<int, std::string> LitCarteAide(const std::string& chemin);

// Topic of a context, or an empty text when the map has none.
std::string SujetDuContexte(const std::map<int, std::string>& carte, int contexte);

}  // namespace aide
