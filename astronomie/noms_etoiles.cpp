/*
 * Turns coded star names into display text, in place on the Définitions block. A Bayer code in
 * TravailTexte1 becomes a written-out Greek letter, or a Symbol-font letter with its index. A
 * French constellation name in TravailTexte1 becomes its Latin genitive, and an abbreviation in
 * ConstellationEtoile becomes the French name. Each converter scans one of three constant tables
 * in order and stops at the first row whose key matches exactly. LettreDuCode serves both
 * Greek-letter converters, SansBlancs trims only the abbreviation, nothing is kept between calls,
 * and text that matches no key stays as it was.
 */
#include "astronomie/noms_etoiles.h"

#include <string_view>

// In the order of the tests: down the columns of the printed table, "Alp" to "The", "Iot" to
// "Pi", "Rho" to "Ome".
const LettreGrecque LettresGrecques[24] = {
    {"Alp", "Alpha", "a"},   {"Bet", "Bêta", "b"},     {"Gam", "Gamma", "g"},
    {"Del", "Delta", "d"},   {"Eps", "Epsilon", "e"},  {"Zet", "Zêta", "z"},
    {"Eta", "Êta", "h"},     {"The", "Thêta", "q"},    {"Iot", "Iota", "i"},
    {"Kap", "Kappa", "k"},   {"Lam", "Lambda", "l"},   {"Mu", "Mu", "m"},
    {"Nu", "Nu", "n"},       {"Xi", "Xi", "x"},        {"Omi", "Omicron", "o"},
    {"Pi", "Pi", "p"},       {"Rho", "Rho", "r"},      {"Sig", "Sigma", "s"},
    {"Tau", "Tau", "t"},     {"Ups", "Upsilon", "u"},  {"Phi", "Phi", "f"},
    {"Chi", "Chi", "c"},     {"Psi", "Psi", "y"},      {"Ome", "Omega", "w"},
};

// The 53 rows are keyed by the French name spelled exactly as in AbreviationsConstellations,
// abbreviated forms such as "Ois. de Paradis" included; a name absent here, such as "Cancer", is
// left in French.
const NomConstellation ConstellationsLatines[53] = {
    {"Andromède", "Andromedae"},
    {"Ois. de Paradis", "Apodis"},
    {"Verseau", "Aquarii"},
    {"Aigle", "Aquilae"},
    {"Autel", "Arae"},
    {"Bélier", "Arietis"},
    {"Cocher", "Aurigae"},
    {"Bouvier", "Bootis"},
    {"Ch. de Chasse", "Canum Venaticorum"},
    {"Grand Chien", "Canis Majoris"},
    {"Petit Chien", "Canis Minoris"},
    {"Capricorne", "Capricorni"},
    {"Carène", "Carinae"},
    {"Cassiopée", "Cassiopeiae"},
    {"Centaure", "Centauri"},
    {"Céphée", "Cephei"},
    {"Baleine", "Ceti"},
    {"Colombe", "Columbae"},
    {"Cour. Boréale", "Coronae Borealis"},
    {"Corbeau", "Corvi"},
    {"Croix du Sud", "Crucis"},
    {"Cygne", "Cygni"},
    {"Dragon", "Draconis"},
    {"Éridan", "Eridani"},
    {"Gémeaux", "Geminorum"},
    {"Grue", "Gruis"},
    {"Hercule", "Herculis"},
    {"Hydre Femelle", "Hydrae"},
    {"Hydre Mâle", "Hydri"},
    {"Lion", "Leonis"},
    {"Lièvre", "Leporis"},
    {"Balance", "Librae"},
    {"Loup", "Lupi"},
    {"Lyre", "Lyrae"},
    {"Mouche", "Muscae"},
    {"Ophiuchus", "Ophiuchi"},
    {"Orion", "Orionis"},
    {"Paon", "Pavonis"},
    {"Pégase", "Pegasi"},
    {"Persée", "Persei"},
    {"Phénix", "Phoenicis"},
    {"Poisson Austral", "Piscis Austrini"},
    {"Poupe", "Puppis"},
    {"Sagittaire", "Sagittarii"},
    {"Scorpion", "Scorpii"},
    {"Serpent", "Serpentis"},
    {"Taureau", "Tauri"},
    {"Tr. Austral", "Trianguli Australis"},
    {"Toucan", "Tucanae"},
    {"Grande Ourse", "Ursae Majoris"},
    {"Petite Ourse", "Ursae Minoris"},
    {"Voiles", "Velorum"},
    {"Vierge", "Virginis"},
};

// There is one row for each of the 88 abbreviations; keys are case-sensitive, so "CMA" or "cma"
// matches nothing.
const AbreviationConstellation AbreviationsConstellations[88] = {
    {"And", "Andromède"},       {"Ant", "Mach. Pneumatique"}, {"Aps", "Ois. de Paradis"},
    {"Aql", "Aigle"},           {"Aqr", "Verseau"},           {"Ara", "Autel"},
    {"Ari", "Bélier"},          {"Aur", "Cocher"},            {"Boo", "Bouvier"},
    {"Cae", "Burin"},           {"Cam", "Girafe"},            {"Cnc", "Cancer"},
    {"Cap", "Capricorne"},      {"Car", "Carène"},            {"Cas", "Cassiopée"},
    {"Cen", "Centaure"},        {"Cep", "Céphée"},            {"Cet", "Baleine"},
    {"Cha", "Caméléon"},        {"Cir", "Compas"},            {"CMa", "Grand Chien"},
    {"CMi", "Petit Chien"},     {"Col", "Colombe"},           {"Com", "Ch. de Bérénice"},
    {"CrA", "Cour. Australe"},  {"CrB", "Cour. Boréale"},     {"Crt", "Coupe"},
    {"Cru", "Croix du Sud"},    {"Crv", "Corbeau"},           {"CVn", "Ch. de Chasse"},
    {"Cyg", "Cygne"},           {"Del", "Dauphin"},           {"Dor", "Dorade"},
    {"Dra", "Dragon"},          {"Equ", "Petit Cheval"},      {"Eri", "Éridan"},
    {"For", "Fourneau"},        {"Gem", "Gémeaux"},           {"Gru", "Grue"},
    {"Her", "Hercule"},         {"Hor", "Horloge"},           {"Hya", "Hydre Femelle"},
    {"Hyi", "Hydre Mâle"},      {"Ind", "Indien"},            {"Lac", "Lézard"},
    {"Leo", "Lion"},            {"LMi", "Petit Lion"},        {"Lep", "Lièvre"},
    {"Lib", "Balance"},         {"Lup", "Loup"},              {"Lyn", "Lynx"},
    {"Lyr", "Lyre"},            {"Men", "Table"},             {"Mic", "Microscope"},
    {"Mon", "Licorne"},         {"Mus", "Mouche"},            {"Nor", "Règle"},
    {"Oct", "Octant"},          {"Oph", "Ophiuchus"},         {"Ori", "Orion"},
    {"Pav", "Paon"},            {"Peg", "Pégase"},            {"Per", "Persée"},
    {"Phe", "Phénix"},          {"Pic", "Peintre"},           {"PsA", "Poisson Austral"},
    {"Psc", "Poissons"},        {"Pup", "Poupe"},             {"Pyx", "Boussole"},
    {"Ret", "Réticule"},        {"Scl", "Sculpteur"},         {"Sct", "Seau"},
    {"Sge", "Flèche"},          {"Sgr", "Sagittaire"},        {"Sco", "Scorpion"},
    {"Ser", "Serpent"},         {"Sex", "Sextant"},           {"Tau", "Taureau"},
    {"Tel", "Télescope"},       {"Tri", "Triangle"},          {"TrA", "Tr. Austral"},
    {"Tuc", "Toucan"},          {"UMa", "Grande Ourse"},      {"UMi", "Petite Ourse"},
    {"Vel", "Voiles"},          {"Vir", "Vierge"},            {"Vol", "Poiss. Volant"},
    {"Vul", "Petit Renard"},
};

namespace {

// The table row of a Bayer code: its first three characters against the three-letter keys,
// its first two against the two-letter ones. The codes are plain ASCII, so bytes are characters.
const LettreGrecque* LettreDuCode(std::string_view code) {
  for (const auto& l : LettresGrecques) {
    const std::string_view cle = l.cle;
    // A code shorter than the key comes back whole from substr and so fails, as "M" does; "Mu"
    // alone, with no index, still matches "Mu".
    if (code.substr(0, cle.size()) == cle) return &l;
  }
  // An empty or unknown code ends here, and both callers then leave TravailTexte1 unchanged.
  return nullptr;
}

// Trim$: blanks only, at both ends.
std::string_view SansBlancs(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  // Only blanks are trimmed, not tabs or other whitespace; an all-blank text becomes empty and
  // matches no abbreviation.
  return t;
}

}  // namespace

void LettreGrecqueEnClair(Définitions& d) {
  // For "Pi2 " the key "Pi" matches and the text becomes "Pi"; the index character is dropped,
  // unlike in LettreGrecqueSymbole.
  if (const LettreGrecque* l = LettreDuCode(d.TravailTexte1)) d.TravailTexte1 = l->nom;
}

void LettreGrecqueSymbole(Définitions& d) {
  if (const LettreGrecque* l = LettreDuCode(d.TravailTexte1)) {
    // The code's fourth character, or nothing for a shorter code.
    const std::string quatrieme = d.TravailTexte1.size() >= 4 ? d.TravailTexte1.substr(3, 1) : "";
    // The fourth character is taken by position, not after the key: for the two-letter key of "Mu
    // ", index 3 is still the fourth column, giving "m ", while "Alp" with no fourth character
    // gives just "a".
    d.TravailTexte1 = std::string(l->symbole) + quatrieme;
  }
}

void ConstellationEnLatin(Définitions& d) {
  for (const auto& c : ConstellationsLatines) {
    // The comparison is exact, with no trimming, so "Grand Chien" with a trailing blank is left
    // unchanged.
    if (d.TravailTexte1 == c.francais) {
      d.TravailTexte1 = c.latin;
      return;
    }
  }
}

void AbreviationEnConstellation(Définitions& d) {
  const std::string_view abreviation = SansBlancs(d.ConstellationEtoile);
  for (const auto& a : AbreviationsConstellations) {
    if (abreviation == a.abreviation) {
      // abreviation views the old text of ConstellationEtoile, so the return right after this
      // assignment keeps that view from being read once the text is replaced.
      d.ConstellationEtoile = a.francais;
      return;
    }
  }
}
