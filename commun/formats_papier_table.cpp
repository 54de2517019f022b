/*
 * Builds, on its first call, the fixed table of nineteen paper formats, taking each sheet's size
 * from the platform for the row's code, and finds a code's row by linear search.
 */
#include "commun/formats_papier_table.h"

#include "plateforme/formats_papier.h"

namespace {

FormatFeuille Ligne(const char* libelle, int16_t code) {
  // value() throws std::bad_optional_access when the platform has no size for a code, so each code
  // listed must have one. The failure would surface on the first call to TableFormatsPapier.
  const plateforme::TaillePapier t = plateforme::TailleFormatPapier(code).value();
  return FormatFeuille{libelle, code, t.largeur, t.hauteur};
}

}  // namespace

const std::array<FormatFeuille, 19>& TableFormatsPapier() {
  static const std::array<FormatFeuille, 19> table = {
      Ligne("Lettre US (21,59 × 27,94 cm)", 1),
      Ligne("Petite lettre US (21,59 × 27,94 cm)", 2),
      Ligne("Tabloïd US (27,94 × 43,18 cm)", 3),
      Ligne("Ledger US (43,18 × 27,94 cm)", 4),
      Ligne("Légal US (21,59 × 35,56 cm)", 5),
      Ligne("Statement US (13,97 × 21,59 cm)", 6),
      Ligne("Executive US (19,05 × 25,04 cm)", 7),
      Ligne("A3 (29,7 × 42 cm)", 8),
      Ligne("A4 (21 × 29,7 cm)", 9),
      Ligne("A5 (14,8 × 21 cm)", 11),
      Ligne("B4 (25 × 35,3 cm)", 12),
      Ligne("B5 (17,65 × 25 cm)", 13),
      Ligne("Folio US (21,59 × 33,02 cm)", 14),
      Ligne("Quarto US (21,5 × 27,5 cm)", 15),
      Ligne("25,4 × 35,56 cm", 16),
      Ligne("27,94 × 43,18 cm", 17),
      Ligne("Note US (21,59 × 27,94 cm)", 18),
      Ligne("Fanfold US (37,78 × 27,94 cm)", 39),
      Ligne("Fanfold German (21,59 × 30,48 cm)", 40),
  };
  return table;
}

int LigneFormatPapier(int16_t code) {
  const auto& table = TableFormatsPapier();
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].code == code) return static_cast<int>(i);
  return -1;
}
