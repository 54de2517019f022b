/*
 * Checks the three star files against what the pages that read them depend on: the star records,
 * decoded and numbered from 1, then the list by name and the list by constellation, both lists of
 * 16-bit star numbers ending with 0, checked against those records. Each broken rule adds one
 * French line and checking goes on, so one run reports them all. The alphabetical key and order
 * defined here serve both lists. The constellation groups are also split into pages with the
 * screen's and the printer's column lengths, to check where each page ends.
 */
#include "astronomie/validation_etoiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include "astronomie/constellations_pages.h"
#include "astronomie/etoiles.h"
#include "astronomie/noms_etoiles.h"
#include "plateforme/typographie.h"

using plateforme::Octets;

// Each of these names must be found among the star file's trimmed names, spelt exactly as here,
// accents included; each one missing gives its own error line.
const char* const EtoilesNavigation[58] = {
    "Alpheratz",  "Ankaa",      "Schedar",        "Diphda",     "Achernar",    "Hamal",
    "Polaris",    "Acamar",     "Menkar",         "Mirfak",     "Aldébaran",   "Rigel",
    "Capella",    "Bellatrix",  "Elnath",         "Alnilam",    "Bételgeuse",  "Canopus",
    "Sirius",     "Adhara",     "Procyon",        "Pollux",     "Avior",       "Suhail",
    "Miaplacidus", "Alphard",   "Régulus",        "Dubhe",      "Denebola",    "Gienah",
    "Acrux",      "Gacrux",     "Alioth",         "Spica",      "Alkaid",      "Hadar",
    "Menkent",    "Arcturus",   "Rigil Kentaurus", "Zubenelgenubi", "Kochab",  "Alphecca",
    "Antarès",    "Atria",      "Sabik",          "Shaula",     "Rasalhague",  "Eltanin",
    "Kaus Australis", "Véga",   "Nunki",          "Altaïr",     "Peacock",     "Deneb",
    "Enif",       "Al Na'ir",   "Fomalhaut",      "Markab",
};

namespace {

// The next code point of a UTF-8 text (a malformed byte stands for itself).
char32_t CaractereSuivant(std::string_view t, std::size_t& i) {
  // Worked example: "é" is C3 A9; 0xC3 announces one more byte and keeps 0xC3 & 0x1F = 3, then (3
  // << 6) | (0xA9 & 0x3F) = 0xE9. A sequence cut short by the end of the text keeps the bits read
  // so far.
  const auto o = static_cast<unsigned char>(t[i++]);
  if (o < 0x80) return o;
  int suite = o >= 0xF0 ? 3 : o >= 0xE0 ? 2 : o >= 0xC0 ? 1 : 0;
  char32_t c = o & (0x3F >> suite);
  while (suite-- > 0 && i < t.size()) c = (c << 6) | (static_cast<unsigned char>(t[i++]) & 0x3F);
  return c;
}

// The base letter(s) of a Latin-1 letter, small.
std::string_view Base(char32_t c) {
  // Only the letters listed have a base; every other code point, blanks and punctuation included,
  // maps to an empty view and so adds nothing to a key.
  static const std::map<char32_t, std::string_view> table = {
      {U'à', "a"}, {U'â', "a"}, {U'ä', "a"}, {U'á', "a"}, {U'ã', "a"}, {U'å', "a"},
      {U'À', "a"}, {U'Â', "a"}, {U'Ä', "a"}, {U'Á', "a"}, {U'æ', "ae"}, {U'Æ', "ae"},
      {U'ç', "c"}, {U'Ç', "c"}, {U'é', "e"}, {U'è', "e"}, {U'ê', "e"}, {U'ë', "e"},
      {U'É', "e"}, {U'È', "e"}, {U'Ê', "e"}, {U'Ë', "e"}, {U'î', "i"}, {U'ï', "i"},
      {U'í', "i"}, {U'Î', "i"}, {U'Ï', "i"}, {U'ñ', "n"}, {U'Ñ', "n"}, {U'ô', "o"},
      {U'ö', "o"}, {U'ó', "o"}, {U'Ô', "o"}, {U'Ö', "o"}, {U'œ', "oe"}, {U'Œ', "oe"},
      {U'ù', "u"}, {U'û', "u"}, {U'ü', "u"}, {U'ú', "u"}, {U'Ù', "u"}, {U'Û', "u"},
      {U'Ü', "u"}, {U'ÿ', "y"}, {U'Ÿ', "y"},
  };
  const auto p = table.find(c);
  return p == table.end() ? std::string_view{} : p->second;
}

// Trims spaces only at the two ends; inner blanks stay, so "Petite Ourse" keeps its inner space.
std::string SansBlancs(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return std::string(t);
}

// One entry for every two bytes, read through the field reader; an odd last byte is left out here,
// and the caller reports the odd length itself.
std::vector<int16_t> NumerosIndex(const Octets& o) {
  std::vector<int16_t> n;
  plateforme::LecteurChamps f(o);
  for (std::size_t k = 0; k + 2 <= o.size(); k += 2) n.push_back(f.Entier16());
  return n;
}

// Rank of a Greek letter in the table order, -1 for none.
int RangLettre(std::string_view code) {
  // Tries the 24 keys in table order and returns the first one that is a prefix of the code, so
  // the table's order decides between two keys when one is a prefix of the other.
  for (int k = 0; k < 24; ++k) {
    const std::string_view cle = LettresGrecques[k].cle;
    if (code.substr(0, cle.size()) == cle) return k;
  }
  return -1;
}

// "Alp " / "Alp1" / "Mu  " / "Mu 1": a key of the Greek table, then an index digit or a blank in
// the fourth character (two-letter keys: a blank in the third).
bool CodeValide(std::string_view code) {
  // Example: "Mu 1" matches the two-letter key "Mu", has its blank in the third place and the
  // digit 1 in the fourth, so it passes; "Mu1 " fails on its third character and "Alp0" on its 0
  // index.
  if (code.size() != 4) return false;
  const int k = RangLettre(code);
  if (k < 0) return false;
  const std::string_view cle = LettresGrecques[k].cle;
  if (cle.size() == 2 && code[2] != ' ') return false;
  return code[3] == ' ' || (code[3] >= '1' && code[3] <= '9');
}

// Exact comparison, accents and capitals included, with the French names of the Latin
// constellation table, so the star file must spell them as that table does.
bool EstConstellationConnue(std::string_view nom) {
  for (const auto& c : ConstellationsLatines)
    if (nom == c.francais) return true;
  return false;
}

}  // namespace

// Example: "Bélier" decodes to B, é, l, i, e, r; B becomes b and é goes through Base to e, giving
// "belier". In "Ch. de Chasse" the dot and the blanks give nothing, so the key is "chdechasse". Æ
// and Œ give two letters each.
std::string ClefAlphabetique(std::string_view texte) {
  std::string clef;
  for (std::size_t i = 0; i < texte.size();) {
    const char32_t c = CaractereSuivant(texte, i);
    if (c >= U'a' && c <= U'z') clef += static_cast<char>(c);
    else if (c >= U'A' && c <= U'Z') clef += static_cast<char>(c - U'A' + U'a');
    else if (c >= U'0' && c <= U'9') clef += static_cast<char>(c);
    else clef += Base(c);  // punctuation and blanks give nothing
  }
  return clef;
}

// Different keys decide. Equal keys, as for two names that differ only in accents or capitals,
// fall back to byte order, which keeps the order strict: a text is never before itself.
bool AvantAlphabetiquement(std::string_view a, std::string_view b) {
  const std::string ca = ClefAlphabetique(a), cb = ClefAlphabetique(b);
  if (ca != cb) return ca < cb;
  return a < b;
}

std::vector<std::string> ValideFichiersEtoiles(const Octets& octetsEtoiles, const Octets& octetsNom,
                                               const Octets& octetsConstellation) {
  std::vector<std::string> erreurs;
  auto erreur = [&](std::string e) { erreurs.push_back(std::move(e)); };

  // --- The star file.
  if (octetsEtoiles.size() % TailleEnregistrementEtoile != 0)
    erreur("Etoiles.dat\u00A0: longueur qui n'est pas un multiple de 84 octets");
  const plateforme::FichierEnregistrements fichier(octetsEtoiles, TailleEnregistrementEtoile);
  const int N = static_cast<int>(fichier.Nombre());
  // 148 to 169 stars: exactly 148 of them must be named (checked below), which leaves room for at
  // most 21 unnamed ones.
  if (N < 148 || N > 169)
    erreur("Etoiles.dat\u00A0: " + std::to_string(N) + " étoiles, hors de 148 à 169");
  // Slot 0 stays a default record so that star k sits at index k, the numbering the two index
  // files use.
  std::vector<EnregistrementEtoile> etoiles(static_cast<std::size_t>(N) + 1);  // from 1
  for (int k = 1; k <= N; ++k) {
    auto lecteur = fichier.Enregistrement(static_cast<std::size_t>(k));
    etoiles[static_cast<std::size_t>(k)] = DecodeEnregistrementEtoile(*lecteur);
  }
  std::set<std::string> nomsVus;
  int nommees = 0;
  for (int k = 1; k <= N; ++k) {
    const auto& e = etoiles[static_cast<std::size_t>(k)];
    const std::string quoi = "Etoiles.dat, étoile " + std::to_string(k) + "\u00A0: ";
    if (!CodeValide(e.Code))
      erreur(quoi + "code de Bayer invalide " + plateforme::Guillemets(e.Code));
    const std::string constellation = SansBlancs(e.Constellation);
    // The raw field must not start with a blank, so a name padded on the left is refused even when
    // its trimmed form is known.
    if (!EstConstellationConnue(constellation) || e.Constellation.front() == ' ')
      erreur(quoi + "constellation inconnue " + plateforme::Guillemets(constellation));
    // The tests are negated comparisons so that a NaN, which fails every comparison, is refused
    // too; the same holds for the right ascension, declination and order tests below.
    if (!(std::abs(e.Magnitude) < 9.95f)) erreur(quoi + "magnitude hors de -9,9 à +9,9");
    if (!(e.AscensionDroite >= 0 && e.AscensionDroite < 360))
      erreur(quoi + "ascension droite hors de 0 à 360°");
    if (!(e.Declinaison > -90 && e.Declinaison < 90))
      erreur(quoi + "déclinaison hors de ±90° ou au pôle");
    if (!std::isfinite(e.MouvementPropreAD) || !std::isfinite(e.MouvementPropreDec))
      erreur(quoi + "mouvement propre invalide");
    // Right ascensions must not decrease from one record to the next; equal ones pass.
    if (k > 1 && !(e.AscensionDroite >= etoiles[static_cast<std::size_t>(k) - 1].AscensionDroite))
      erreur(quoi + "pas dans l'ordre des ascensions droites");
    const std::string nom = SansBlancs(e.Nom);
    // A blank name marks an unnamed star. nommees counts every named record, duplicates included,
    // for the 148 test below.
    if (!nom.empty()) {
      ++nommees;
      if (!nomsVus.insert(nom).second)
        erreur(quoi + "nom en double " + plateforme::Guillemets(nom));
    }
    // Tested on the untrimmed field, so every byte, blanks included, must be representable in
    // Windows-1252.
    if (!plateforme::RepresentableEnWindows1252(e.Nom)) erreur(quoi + "nom illisible");
  }
  // Any number outside 1..N, 0 included, reads as an unnamed star; the name list's checks rely on
  // this.
  auto nomDe = [&](int k) {
    return k >= 1 && k <= N ? SansBlancs(etoiles[static_cast<std::size_t>(k)].Nom) : std::string();
  };
  // When N < 11, nomDe(11) is already empty and the first test succeeds, so etoiles[11] is read
  // only once star 11 exists.
  if (nomDe(11) != "Polaris" || N < 11 || SansBlancs(etoiles[11].Constellation) != "Petite Ourse")
    erreur("Etoiles.dat\u00A0: l'étoile 11 n'est pas Polaris (Alpha Petite Ourse)");
  else if (!(etoiles[11].MouvementPropreAD > 3.0f && etoiles[11].MouvementPropreAD < 4.0f))
    // Polaris moves 0.044" a year on the sky, which is 3.46" of right ascension a year so
    // close to the pole: a value near 0.04 is a motion on the sky, not a rate of right ascension.
    erreur(
        "Etoiles.dat\u00A0: le mouvement propre en AD de Polaris n'est pas un taux d'ascension "
        "droite");
  // With N = 0, nomDe(0) is empty, so this error is reported as well.
  if (nomDe(N) != "Markab") erreur("Etoiles.dat\u00A0: la dernière étoile n'est pas Markab");
  for (const char* n : EtoilesNavigation)
    if (!nomsVus.count(n))
      erreur(std::string("Etoiles.dat\u00A0: étoile de navigation absente\u00A0: ") + n);

  // --- The list by name: the named stars, in French alphabetical order, then 0.
  const std::vector<int16_t> parNom = NumerosIndex(octetsNom);
  if (octetsNom.size() % 2 != 0) erreur("Etoiles par nom.dat\u00A0: longueur impaire");
  // The 0 record ends the list; an empty or unterminated list is reported, and its entries are
  // still checked.
  if (parNom.empty() || parNom.back() != 0)
    erreur("Etoiles par nom.dat\u00A0: ne finit pas par un enregistrement 0");
  // Two pages of 74 make 148, so the count of named stars must be exactly that.
  if (nommees != 148)
    erreur("Etoiles.dat\u00A0: " + std::to_string(nommees) +
           " étoiles nommées\u00A0; la liste par nom en montre deux pages de 74");
  {
    std::set<int> vus;
    std::string precedent;
    // Stops before the last entry, the terminating 0; when that last entry is not 0 it is left out
    // of these checks, its absence having been reported already.
    for (std::size_t k = 0; k + 1 < parNom.size(); ++k) {
      const int n = parNom[k];
      const std::string nom = nomDe(n);
      // An entry that names no star, a 0 before the end among them, is reported and kept out of
      // the duplicate and order checks; precedent stays on the last good name.
      if (nom.empty()) {
        erreur("Etoiles par nom.dat\u00A0: entrée " + std::to_string(k + 1) + " (" +
               std::to_string(n) + ") n'est pas une étoile nommée");
        continue;
      }
      if (!vus.insert(n).second)
        erreur("Etoiles par nom.dat\u00A0: étoile " + std::to_string(n) + " en double");
      // Strict order: as no name comes before itself, two equal names would fail here as well as
      // in the duplicate check.
      if (!precedent.empty() && !AvantAlphabetiquement(precedent, nom))
        erreur("Etoiles par nom.dat\u00A0: " + plateforme::Guillemets(nom) +
               " hors de l'ordre alphabétique");
      precedent = nom;
    }
    // vus holds only named stars, so with the duplicate check this proves that each named star
    // appears exactly once.
    if (static_cast<int>(vus.size()) != nommees)
      erreur("Etoiles par nom.dat\u00A0: ne contient pas chaque étoile nommée une fois");
  }

  // --- The list by constellation: every star once, in groups, then 0.
  const std::vector<int16_t> parConstellation = NumerosIndex(octetsConstellation);
  if (octetsConstellation.size() % 2 != 0)
    erreur("Etoiles par constellation.dat\u00A0: longueur impaire");
  if (parConstellation.empty() || parConstellation.back() != 0)
    erreur("Etoiles par constellation.dat\u00A0: ne finit pas par un enregistrement 0");
  std::vector<std::string> groupes;  // constellation of each entry, "" for 0
  {
    std::set<int> vus;
    for (std::size_t k = 0; k < parConstellation.size(); ++k) {
      const int n = parConstellation[k];
      const bool fin = k + 1 == parConstellation.size();
      // Only a 0 in the last place ends the list; it adds an empty group so that groupes has one
      // item for each entry read.
      if (fin && n == 0) {
        groupes.emplace_back();
        break;
      }
      // A 0 or any other number outside the file before the end is reported, and still takes an
      // empty group so that the entries' positions stay in step for the page checks.
      if (n < 1 || n > N) {
        erreur("Etoiles par constellation.dat\u00A0: entrée " + std::to_string(k + 1) +
               " hors du fichier d'étoiles");
        groupes.emplace_back();
        continue;
      }
      if (!vus.insert(n).second)
        erreur("Etoiles par constellation.dat\u00A0: étoile " + std::to_string(n) + " en double");
      groupes.push_back(SansBlancs(etoiles[static_cast<std::size_t>(n)].Constellation));
    }
    if (static_cast<int>(vus.size()) != N)
      erreur("Etoiles par constellation.dat\u00A0: ne contient pas chaque étoile une fois");
    // ordre lists each group once, in order of first appearance. A run of the same constellation
    // continues the group; a name already in ordre, but not its last, means the group was cut in
    // two; any other new group must come after the previous one in French alphabetical order.
    std::vector<std::string> ordre;
    for (const auto& g : groupes) {
      if (g.empty()) continue;
      if (!ordre.empty() && ordre.back() == g) continue;
      if (std::find(ordre.begin(), ordre.end(), g) != ordre.end())
        erreur("Etoiles par constellation.dat\u00A0: le groupe " + plateforme::Guillemets(g) +
               " est coupé");
      else if (!ordre.empty() && !AvantAlphabetiquement(ordre.back(), g))
        erreur("Etoiles par constellation.dat\u00A0: " + plateforme::Guillemets(g) +
               " hors de l'ordre alphabétique");
      ordre.push_back(g);
    }
  }
  // Page boundaries that the catalogue window names.
  auto dernieres = [](const std::vector<std::vector<std::string>>& pages) {
    std::vector<std::string> d;
    for (const auto& p : pages) d.push_back(p.empty() ? std::string() : p.back());
    return d;
  };
  // The expected last group of each page: five pages on screen, two printed, as
  // PagesConstellations splits groupes with each medium's column length.
  const std::vector<std::string> ecran = {"Ch. de Chasse", "Hercule", "Persée", "Vierge", "Voiles"};
  const std::vector<std::string> impression = {"Hydre Femelle", "Voiles"};
  if (dernieres(PagesConstellations(groupes, LignesColonneEcran)) != ecran)
    erreur(
        "Etoiles par constellation.dat\u00A0: les pages d'écran ne finissent pas par Ch. de "
        "Chasse, Hercule, Persée, Vierge et Voiles");
  if (dernieres(PagesConstellations(groupes, LignesColonneImpression)) != impression)
    erreur(
        "Etoiles par constellation.dat\u00A0: les pages imprimées ne finissent pas par Hydre "
        "Femelle et Voiles");
  // Empty only when every check passed.
  return erreurs;
}
