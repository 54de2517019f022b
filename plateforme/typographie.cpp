/*
 * Quotes a text in guillemets, each bound to it by a non-breaking space.
 */
#include "plateforme/typographie.h"

namespace plateforme {

std::string Guillemets(std::string_view texte) {
  return "«\u00A0" + std::string(texte) + "\u00A0»";
}

}  // namespace plateforme
