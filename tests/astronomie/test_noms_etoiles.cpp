// The star name tables: Greek letters, Latin genitives, constellation abbreviations.
#include "astronomie/noms_etoiles.h"
#include "tests/commun/bloc.h"

using NomsEtoiles = BlocNeuf;

TEST_F(NomsEtoiles, LettresGrecques) {
  struct Cas { const char* code; const char* clair; const char* symbole; const char* quoi; };
  const Cas cas[] = {
      {"Alp1", "Alpha", "a1", "index digit carried by the symbol only"},
      {"Mu  ", "Mu", "m ", "two-letter key; the fourth character is a blank"},
      {"Bet ", "Bêta", "b ", "accented name"},
      {"Bet", "Bêta", "b", "trimmed code: no fourth character"},
      {"Phi ", "Phi", "f ", "Phi is not taken for Pi"},
      {"Psi2", "Psi", "y2", "Psi is not taken for Pi"},
      {"Pi  ", "Pi", "p ", "Pi itself"},
      {"Xi", "Xi", "x", "two letters alone"},
      {"Lam ", "Lamda", "l ", "spelled Lamda"},
      {"The1", "Thêta", "q1", "theta is q in the Symbol font"},
      {"Ome ", "Omega", "w ", "last key"},
      {"alp ", "alp ", "alp ", "case-sensitive: unchanged"},
      {"Zzz9", "Zzz9", "Zzz9", "unknown code: unchanged"},
      {"", "", "", "empty code"},
  };
  for (const auto& c : cas) {
    d.TravailTexte1 = c.code;
    LettreGrecqueEnClair(d);
    EXPECT_EQ(d.TravailTexte1, c.clair) << c.quoi;
    d.TravailTexte1 = c.code;
    LettreGrecqueSymbole(d);
    EXPECT_EQ(d.TravailTexte1, c.symbole) << c.quoi;
  }
}

TEST_F(NomsEtoiles, ConstellationsEnLatin) {
  struct Cas { const char* francais; const char* latin; };
  const Cas cas[] = {
      {"Andromède", "Andromedae"},   {"Grand Chien", "Canis Majoris"},
      {"Lièvre", "Leporis"},         {"Lion", "Leonis"},
      {"Sagittaire", "Sagitarii"},   {"Ch. de Chasse", "Canum Venaticorum"},
      {"Hydre Mâle", "Hydri"},       {"Hydre Femelle", "Hydrae"},
      {"Vierge", "Virginis"},        {"Voiles", "Velorum"},
      {"Petite Ourse", "Ursae Minoris"},
      // Exact comparison: trailing blanks, as the record leaves them, match nothing.
      {"Lion ", "Lion "},            {"lion", "lion"},
      // A constellation the exercises never meet keeps its French name.
      {"Triangle", "Triangle"},
  };
  for (const auto& c : cas) {
    d.TravailTexte1 = c.francais;
    ConstellationEnLatin(d);
    EXPECT_EQ(d.TravailTexte1, c.latin) << c.francais;
  }
  // Every French name of the table gives its own genitive (no earlier key shadows it).
  for (const auto& c : ConstellationsLatines) {
    d.TravailTexte1 = c.francais;
    ConstellationEnLatin(d);
    EXPECT_EQ(d.TravailTexte1, c.latin);
  }
}

TEST_F(NomsEtoiles, AbreviationsEnConstellation) {
  struct Cas { const char* abreviation; const char* nom; const char* quoi; };
  const Cas cas[] = {
      {"CMa", "Grand Chien", "mixed capitals"},
      {"  UMi  ", "Petite Ourse", "blanks at both ends ignored"},
      {"Vul", "Petit Renard", "last of the table"},
      {"And", "Andromède", "first of the table"},
      {"Del", "Dauphin", "a constellation, not the Greek letter"},
      {"CMA", "CMA", "other capitals: unchanged"},
      {"Xyz ", "Xyz ", "unknown: unchanged, blanks kept"},
  };
  for (const auto& c : cas) {
    d.ConstellationEtoile = c.abreviation;
    AbreviationEnConstellation(d);
    EXPECT_EQ(d.ConstellationEtoile, c.nom) << c.quoi;
  }
}
