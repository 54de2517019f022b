// French typography of the texts the program shows.
// Pure C++: no Qt.
#pragma once

#include <string>
#include <string_view>

namespace plateforme {

// A name or a path quoted as French texts quote it: « … », with a non-breaking space inside each
// mark so that neither mark is left alone at the end or the start of a line.
std::string Guillemets(std::string_view texte);

}  // namespace plateforme
