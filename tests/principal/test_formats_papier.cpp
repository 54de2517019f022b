// The paper formats of the dialogs: their codes in list order and the sheets' real sizes.
#include <gtest/gtest.h>

#include "commun/formats_papier_table.h"

TEST(FormatsPapier, LignesEtTaillesReelles) {
  const auto& table = TableFormatsPapier();
  const int16_t codes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 39, 40};
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].code, codes[i]) << i;
    EXPECT_EQ(LigneFormatPapier(codes[i]), static_cast<int>(i));
  }
  // Real sizes (ISO 216 in mm, inch formats; 1440 twips an inch), not whole centimetres.
  struct Cas { const char* libelle; int32_t largeur, hauteur; };
  const Cas cas[] = {
      {"A4 (21 × 29,7 cm)", 11906, 16838},
      {"Quarto US (21,5 × 27,5 cm)", 12189, 15591},
      {"Fanfold US (37,78 × 27,94 cm)", 21420, 15840},
      {"Fanfold German (21,59 × 30,48 cm)", 12240, 17280},
      {"Lettre US (21,59 × 27,94 cm)", 12240, 15840},
  };
  for (const Cas& c : cas) {
    bool trouve = false;
    for (const FormatFeuille& f : table)
      if (std::string(f.libelle) == c.libelle) {
        trouve = true;
        EXPECT_EQ(f.largeur, c.largeur) << c.libelle;
        EXPECT_EQ(f.hauteur, c.hauteur) << c.libelle;
      }
    EXPECT_TRUE(trouve) << c.libelle;
  }
  for (int16_t code : {0, 10, 19, 38, 41}) EXPECT_EQ(LigneFormatPapier(code), -1) << code;
}
