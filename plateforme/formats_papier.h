// Paper sizes by the printer's paper-size code (the DMPAPER values the print settings store).
// Pure C++: no Qt.
#pragma once

#include <cstdint>
#include <optional>

namespace plateforme {

// Width and height of a sheet in twips, portrait.
struct TaillePapier {
  int32_t largeur = 0;
  int32_t hauteur = 0;
  bool operator==(const TaillePapier&) const = default;
};

// The real size of each format (A4 is 210 x 297 mm: 11906 x 16838 twips), rounded to the nearest
// twip; std::nullopt for a code that names no format we print on.
std::optional<TaillePapier> TailleFormatPapier(int16_t code);

}  // namespace plateforme
