#include "plateforme/formats_papier.h"

#include <cmath>

namespace plateforme {

namespace {

struct Format {
  int16_t code;
  double largeur, hauteur;  // in the unit of the format's definition
  bool pouces;              // inches, else millimetres
};

// The formats' own definitions (ISO in millimetres, North American in inches).
constexpr Format Formats[] = {
    {1, 8.5, 11, true},       // Letter
    {2, 8.5, 11, true},       // Letter small
    {3, 11, 17, true},        // Tabloid
    {4, 17, 11, true},        // Ledger
    {5, 8.5, 14, true},       // Legal
    {6, 5.5, 8.5, true},      // Statement
    {7, 7.25, 10.5, true},    // Executive
    {8, 297, 420, false},     // A3
    {9, 210, 297, false},     // A4
    {10, 210, 297, false},    // A4 small
    {11, 148, 210, false},    // A5
    {12, 250, 353, false},    // B4 (ISO, as the format list names it)
    {13, 176, 250, false},    // B5 (ISO)
    {14, 8.5, 13, true},      // Folio
    {15, 215, 275, false},    // Quarto
    {16, 10, 14, true},       // 10 x 14 in
    {17, 11, 17, true},       // 11 x 17 in
    {18, 8.5, 11, true},      // Note
    {39, 14.875, 11, true},   // US standard fanfold
    {40, 8.5, 12, true},      // German standard fanfold
};

int32_t EnTwips(double valeur, bool pouces) {
  return static_cast<int32_t>(std::nearbyint(pouces ? valeur * 1440 : valeur * 1440 / 25.4));
}

}  // namespace

std::optional<TaillePapier> TailleFormatPapier(int16_t code) {
  for (const Format& f : Formats)
    if (f.code == code) return TaillePapier{EnTwips(f.largeur, f.pouces), EnTwips(f.hauteur, f.pouces)};
  return std::nullopt;
}

}  // namespace plateforme
