// The star name tables: Greek letters, Latin genitives, constellation abbreviations.
#include <iterator>

#include "astronomie/noms_etoiles.h"
#include "tests/commun/bloc.h"

using NomsEtoiles = BlocNeuf;

// Each code goes through both functions, which read and write TravailTexte1 in place. The expected
// results show that the digit after a three-letter key survives only in the symbol: "Alp1" becomes
// "Alpha" in clear but "a1" as a symbol.
TEST_F(NomsEtoiles, LettresGrecques) {
  // Fields: the input code, the expected plain name, the expected symbol form, and a note streamed
  // on failure to tell which case broke.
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
      {"Lam ", "Lambda", "l ", "the French name"},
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
    // The field must be reset here, because the plain-name call has just overwritten it. Without
    // this line, LettreGrecqueSymbole would receive "Alpha" instead of "Alp1" and every symbol
    // check would test the wrong input.
    d.TravailTexte1 = c.code;
    LettreGrecqueSymbole(d);
    EXPECT_EQ(d.TravailTexte1, c.symbole) << c.quoi;
  }
}

// The first table samples the edge cases of ConstellationEnLatin. The second table lists every
// name, so a wrong row anywhere in the program's table shows up.
TEST_F(NomsEtoiles, ConstellationsEnLatin) {
  struct Cas { const char* francais; const char* latin; };
  // Each pair gives the French name fed in and the Latin genitive expected back. Where the two are
  // equal, the input must come back untouched.
  const Cas cas[] = {
      {"Andromède", "Andromedae"},   {"Grand Chien", "Canis Majoris"},
      {"Lièvre", "Leporis"},         {"Lion", "Leonis"},
      {"Sagittaire", "Sagittarii"},   {"Ch. de Chasse", "Canum Venaticorum"},
      {"Hydre Mâle", "Hydri"},       {"Hydre Femelle", "Hydrae"},
      {"Vierge", "Virginis"},        {"Voiles", "Velorum"},
      {"Petite Ourse", "Ursae Minoris"},
      // Exact comparison: trailing blanks, as the record leaves them, match nothing.
      {"Lion ", "Lion "},            {"lion", "lion"},
      // A constellation the exercises never meet keeps its French name.
      {"Triangle", "Triangle"},
  };
  // The lookup is an exact match: "Lion " with its trailing blank, or "lion" in lower case, is
  // left as it was rather than turned into "Leonis".
  for (const auto& c : cas) {
    d.TravailTexte1 = c.francais;
    ConstellationEnLatin(d);
    EXPECT_EQ(d.TravailTexte1, c.latin) << c.francais;
  }
  // The 53 names and their genitives, written out here on their own: a wrong or missing row of
  // the program's table, or an earlier key shadowing a later one, shows as a difference.
  const Cas toutes[] = {
      {"Andromède", "Andromedae"},          {"Ois. de Paradis", "Apodis"},
      {"Verseau", "Aquarii"},               {"Aigle", "Aquilae"},
      {"Autel", "Arae"},                    {"Bélier", "Arietis"},
      {"Cocher", "Aurigae"},                {"Bouvier", "Bootis"},
      {"Ch. de Chasse", "Canum Venaticorum"}, {"Grand Chien", "Canis Majoris"},
      {"Petit Chien", "Canis Minoris"},     {"Capricorne", "Capricorni"},
      {"Carène", "Carinae"},                {"Cassiopée", "Cassiopeiae"},
      {"Centaure", "Centauri"},             {"Céphée", "Cephei"},
      {"Baleine", "Ceti"},                  {"Colombe", "Columbae"},
      {"Cour. Boréale", "Coronae Borealis"}, {"Corbeau", "Corvi"},
      {"Croix du Sud", "Crucis"},           {"Cygne", "Cygni"},
      {"Dragon", "Draconis"},               {"Éridan", "Eridani"},
      {"Gémeaux", "Geminorum"},             {"Grue", "Gruis"},
      {"Hercule", "Herculis"},              {"Hydre Femelle", "Hydrae"},
      {"Hydre Mâle", "Hydri"},              {"Lion", "Leonis"},
      {"Lièvre", "Leporis"},                {"Balance", "Librae"},
      {"Loup", "Lupi"},                     {"Lyre", "Lyrae"},
      {"Mouche", "Muscae"},                 {"Ophiuchus", "Ophiuchi"},
      {"Orion", "Orionis"},                 {"Paon", "Pavonis"},
      {"Pégase", "Pegasi"},                 {"Persée", "Persei"},
      {"Phénix", "Phoenicis"},              {"Poisson Austral", "Piscis Austrini"},
      {"Poupe", "Puppis"},                  {"Sagittaire", "Sagittarii"},
      {"Scorpion", "Scorpii"},              {"Serpent", "Serpentis"},
      {"Taureau", "Tauri"},                 {"Tr. Austral", "Trianguli Australis"},
      {"Toucan", "Tucanae"},                {"Grande Ourse", "Ursae Majoris"},
      {"Petite Ourse", "Ursae Minoris"},    {"Voiles", "Velorum"},
      {"Vierge", "Virginis"},
  };
  // The count is checked at compile time, so dropping or duplicating a row here breaks the build
  // instead of quietly shrinking the coverage.
  static_assert(std::size(toutes) == 53);
  // Each name is translated in place through TravailTexte1, and the French name is streamed on
  // failure to identify the row.
  for (const auto& c : toutes) {
    d.TravailTexte1 = c.francais;
    ConstellationEnLatin(d);
    EXPECT_EQ(d.TravailTexte1, c.latin) << c.francais;
  }
}

// AbreviationEnConstellation reads and writes ConstellationEtoile. Blanks at both ends are ignored
// for the lookup, but the match is case-sensitive: "CMa" gives "Grand Chien" while "CMA" is left
// alone.
TEST_F(NomsEtoiles, AbreviationsEnConstellation) {
  struct Cas { const char* abreviation; const char* nom; const char* quoi; };
  // The first and last entries of the table are included, along with "Del", which must resolve to
  // a constellation and not to a Greek-letter key.
  const Cas cas[] = {
      {"CMa", "Grand Chien", "mixed capitals"},
      {"  UMi  ", "Petite Ourse", "blanks at both ends ignored"},
      {"Vul", "Petit Renard", "last of the table"},
      {"And", "Andromède", "first of the table"},
      {"Del", "Dauphin", "a constellation, not the Greek letter"},
      {"CMA", "CMA", "other capitals: unchanged"},
      {"Xyz ", "Xyz ", "unknown: unchanged, blanks kept"},
  };
  // Every case assigns a fresh abbreviation, so no result from the previous call reaches the next
  // one. An unknown input such as "Xyz " must come back with its blank still in place.
  for (const auto& c : cas) {
    d.ConstellationEtoile = c.abreviation;
    AbreviationEnConstellation(d);
    EXPECT_EQ(d.ConstellationEtoile, c.nom) << c.quoi;
  }
}
