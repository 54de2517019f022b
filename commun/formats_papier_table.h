// The nineteen paper formats of the format dialogs and of the test panel: label, the printer's
// paper-size code, and the sheet's real size in twips (A4 is 11906 x 16838, not whole
// centimetres: a page scaled to rounded sizes would not fit the real sheet).
// Pure C++.
#pragma once

#include <array>
#include <cstdint>

struct FormatFeuille {
  const char* libelle;
  int16_t code;
  int32_t largeur;  // twips
  int32_t hauteur;
};

const std::array<FormatFeuille, 19>& TableFormatsPapier();
// The row of a paper-size code, from 0; -1 when no row has it.
int LigneFormatPapier(int16_t code);
