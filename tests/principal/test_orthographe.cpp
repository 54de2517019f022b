// Spelling and typography faults once found in the texts the program shows, prints and installs:
// none of them comes back. Each entry is the exact faulty form, specific enough that no correct
// text or name of code can contain it; the comment gives the corrected form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tests/commun/chemins_essai.h"

namespace fs = std::filesystem;

namespace {

struct Faute {
  const char* texte;
  const char* correction;
};

// The faulty forms, as they stood in the sources, the help and the data.
constexpr Faute kFautes[] = {
    {"nn'est pas", "n'est pas"},
    {"cete qualité", "cette qualité"},
    {"feuille , ou", "feuille, ou"},
    {"ne prends pas en compte", "ne prend pas en compte"},
    {"faculative", "facultative"},
    {"Précedent", "Précédent (Page &Précédente)"},
    {"aout\"", "août (\"août\", \"  1 août\")"},
    {"des azimut de", "des azimuts de"},
    {"84,85 et 86", "84, 85 et 86"},
    {"la lune puis", "la Lune, puis"},
    {"des transformation des", "des transformations des"},
    {"degrés de longitudes", "degrés de longitude"},
    {"{\"Eta\", \"Eta\"", "Êta, as Bêta, Zêta, Thêta"},
    {"\"Lamda\"", "Lambda"},
    {"Sagitarii", "Sagittarii"},
    {"bord inférieur\\\"", "bord inférieur (no stray quote)"},
    {"\"heures \"", "\" h \" (09 h 05 min 07 s U.T.C.)"},
    {"Greenwich.(temps", "Greenwich (temps universel)."},
    {"ARGUMENT:", "ARGUMENT : "},
    {"en-têtes, et", "en-têtes et"},
    {"l'oeil", "l'œil"},
    {"l'&oeil", "l'œ&il"},
    {"pied de pages", "pied de page"},
    {"pieds de pages", "pieds de page"},
    {"afficher la canevas", "afficher le canevas"},
    {"Page& &Suivante", "Page &Suivante"},
    {"x - 2, ou x", "x - 2, où x"},
    {"Latitude moyenne (minutes\"", "Latitude moyenne (minutes)"},
    // The help and the guide (their blanks are held by BlancsDesSignesDansCeQueLitLUtilisateur).
    {"<b>VENUS</b>", "<b>VÉNUS</b>, as the daily page prints it"},
    {"cocher la case qui dit", "cochez la case qui dit"},
    // The program's texts: « » quotes, one non-breaking space before : ; ! ?, accented
    // capitals, one form of address, dashed rules on the sheets, « 1er ».
    {"'Renoncer'", "« Renoncer »"},
    {"'Secondes intercalaires'", "« Secondes intercalaires »"},
    {"Le fichier \\\"", "Le fichier « … »"},
    {"\\\"Etoiles.dat\\\"", "« Etoiles.dat »"},
    {"Soleil  :", "Soleil : (one non-breaking space)"},
    {"étoile  :", "étoile : (one non-breaking space)"},
    {"Planète  :", "Planète : (one non-breaking space)"},
    {"Lune  :", "Lune : (one non-breaking space)"},
    {"orthodromique  :", "orthodromique : (one non-breaking space)"},
    {"Nouvelle correction  :", "Nouvelle correction : (one non-breaking space)"},
    {"Avec D  :", "Avec D : (one non-breaking space)"},
    {"Avec L2  :", "Avec L2 : (one non-breaking space)"},
    {"v = \", \"  :\"", "v = … : (one non-breaking space)"},
    {"MISE A JOUR", "MISE À JOUR"},
    {"EST A JOUR", "EST À JOUR"},
    {"RECOMMANDEE", "RECOMMANDÉE"},
    {"SELECTIONNEE", "SÉLECTIONNÉE"},
    {"\"ANNEE\"", "ANNÉE"},
    {"AU MERIDIEN", "AU MÉRIDIEN"},
    {"HAUTEUR MERIDIENNE", "HAUTEUR MÉRIDIENNE"},
    {"\"FEVRIER\"", "FÉVRIER"},
    {"\"AOUT\"", "AOÛT"},
    {"\"DECEMBRE\"", "DÉCEMBRE"},
    {"PRELIMINAIRES", "PRÉLIMINAIRES"},
    {"OBSERVEES", "OBSERVÉES"},
    {"ELEVATION DE", "ÉLÉVATION DE"},
    {"L'OEIL", "L'ŒIL"},
    {"\"VENUS\"", "VÉNUS"},
    {"HAUTEUR : PLANETE", "PLANÈTE"},
    {"PLANETES VISIBLES", "PLANÈTES VISIBLES"},
    {"DES PLANETES", "DES PLANÈTES"},
    {"L'ETOILE", "L'ÉTOILE"},
    {"ETOILE POLAIRE", "ÉTOILE POLAIRE"},
    {"DES ETOILES", "DES ÉTOILES"},
    {"\"ETOILES \"", "ÉTOILES"},
    {"\"DECLINAISON\"", "DÉCLINAISON"},
    {"DEGRES DE", "DEGRÉS DE"},
    {"BORD INFERIEUR", "BORD INFÉRIEUR"},
    {"BORD SUPERIEUR", "BORD SUPÉRIEUR"},
    {"PREMIERE CORRECTION", "PREMIÈRE CORRECTION"},
    {"DEUXIEME CORRECTION", "DEUXIÈME CORRECTION"},
    {"UNITES DE TEMPS", "UNITÉS DE TEMPS"},
    {"INTERPOLATION GENERALES", "INTERPOLATION GÉNÉRALES"},
    {"LATITUDE CALCULEE", "LATITUDE CALCULÉE"},
    {"POINT ESTIME\"", "POINT ESTIMÉ"},
    {"Cliquer ici", "Cliquez ici"},
    {"Cocher cette option", "Cochez cette option"},
    {"par ascension\"", "par ascension droite"},
    {"\"-Si ", "\"– Si "},
    {"\"-Le pôle", "\"– Le pôle"},
    {"\"-Porter", "\"– Porter"},
    {"\"-Additionner", "\"– Additionner"},
    {"\"-Retrancher", "\"– Retrancher"},
    {"\"-Positif", "\"– Positif"},
    {"\"-Négatif", "\"– Négatif"},
    {"\"  1 janvier\"", "\"  1er janvier\""},
    {"°   x 60", "°   × 60 (the multiplication sign)"},
    {"HAUTEUR\\u00A0: Étoile", "HAUTEUR : ÉTOILE, as the other bodies' sheets"},
    // Buttons, menus, tooltips and titles: as a French reader writes them.
    {"cliquant sur la touche", "appuyant sur la touche"},
    {"cliquer ici", "Cliquez ici"},
    {"ajuster marges", "ajuster les marges"},
    {"&Ok\"", "OK"},
    {"propos de...", "À propos de…"},
    {"Jour Précédent", "Jour précédent"},
    {"Simple page", "simple page"},
    {"Veltaris - ", "Veltaris – "},
    {"\"Eridan\"", "Éridan"},
    {"Minoris; ", "Minoris ; (a non-breaking space before the semicolon)"},
    {"\"hauteur observée\\u00A0:", "Hauteur observée (capitalised as its neighbours)"},
    // Times: one way, "21 h 56 min 55 s".
    {"\"h. \"", "\" h \""},
    {"\" h. \"", "\" h \""},
    {"\"m. \"", "\" min \""},
    {"\" m. \"", "\" min \""},
    {"\" heures \"", "\" h \""},
    {"\" minutes \"", "\" min \""},
};

std::string Contenu(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The program's sources, generators, help, guide and README: every text file of the tree outside
// the build folders and the tests (which quote what they check), and this file.
std::vector<fs::path> FichiersDeTexte() {
  static const std::set<std::string> extensions = {".h",   ".cpp", ".py", ".html", ".txt",
                                                   ".rtf", ".doc", ".md", ".csv"};
  const fs::path racine = VELTARIS_SOURCES;
  std::vector<fs::path> fichiers;
  for (auto it = fs::recursive_directory_iterator(racine); it != fs::end(it); ++it) {
    const fs::path& p = it->path();
    if (it->is_directory()) {
      if (p == racine / "build" || p == racine / "tests" || p.filename() == ".git")
        it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && extensions.count(p.extension().string())) fichiers.push_back(p);
  }
  return fichiers;
}

// What the reader reads of a help page: its text, each tag left as a mark that is no blank (so
// that the menu « <b>?</b> » is no question mark after a blank), <code> left out, the entities
// as the characters they stand for (any other one a mark).
std::string TexteDeLaPage(const std::string& html) {
  static const std::regex code("<code>[^<]*</code>");
  static const std::regex balise("<[^>]*>");
  std::string texte = std::regex_replace(std::regex_replace(html, code, "\x01"), balise, "\x01");
  for (const auto& [entite, signe] : {std::pair{"&nbsp;", "\u00a0"}, std::pair{"&#x27;", "'"},
                                      std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}})
    for (std::size_t i; (i = texte.find(entite)) != std::string::npos;)
      texte.replace(i, std::string_view(entite).size(), signe);
  static const std::regex autreEntite("&#?[0-9A-Za-z]+;");
  return std::regex_replace(texte, autreEntite, "\x01");
}

// What the reader reads of the guide: its text (the font table left out), each control word with
// the blank that ends it left as a mark that is no blank; the quotation marks, escaped in
// Windows-1252, as themselves.
std::string TexteDuGuide(std::string rtf) {
  static const std::regex tablePolices(R"(\{\\fonttbl(\{[^}]*\})*\})");
  rtf = std::regex_replace(rtf, tablePolices, "\x01");
  for (const auto& [code, signe] : {std::pair{"\\'ab", "«"}, std::pair{"\\'bb", "»"}})
    for (std::size_t i; (i = rtf.find(code)) != std::string::npos;) rtf.replace(i, 4, signe);
  static const std::regex motDeControle(R"(\\[a-z]+-?[0-9]* ?)");
  return std::regex_replace(rtf, motDeControle, "\x01");
}

// What the reader reads of the README: its text, code left out (blocks, indented blocks, spans).
std::string TexteDuLisezMoi(const std::string& md) {
  static const std::regex code(R"(```[^`]*```|\n\n(    [^\n]*\n)+|`[^`]*`)");
  return std::regex_replace(md, code, "\n\x01\n");
}

// A string literal of a C++ source as the program holds it, and the line where it starts.
struct Litteral {
  std::string texte;
  int ligne;
};

// The UTF-8 bytes of a code point.
std::string Utf8(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

// The string literals of a C++ source, as the compiler reads them: comments and character
// literals skipped (a quote between digits separates them), adjacent literals joined into one,
// escapes decoded (\u00a0 as its UTF-8 bytes, \x.. as the byte), raw literals as written.
std::vector<Litteral> Litteraux(const std::string& source) {
  std::vector<Litteral> litteraux;
  std::optional<Litteral> courant;
  auto fin = [&] {
    if (courant) litteraux.push_back(std::move(*courant));
    courant.reset();
  };
  auto ajoute = [&](const std::string& texte, int ligne) {
    if (!courant) courant = Litteral{"", ligne};
    courant->texte += texte;
  };
  auto lettre = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  int ligne = 1;
  const std::size_t n = source.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = source[i];
    if (c == '\n') ++ligne;
    if (c == '\n' || c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (source.compare(i, 2, "//") == 0) {
      i = source.find('\n', i);
      if (i == std::string::npos) i = n;
      continue;
    }
    if (source.compare(i, 2, "/*") == 0) {
      const std::size_t j = std::min(source.find("*/", i + 2), n);
      ligne += static_cast<int>(std::count(source.begin() + static_cast<long>(i),
                                           source.begin() + static_cast<long>(j), '\n'));
      i = j + 2;
      continue;
    }
    // A prefix (u8, u, U, L) belongs to the literal; a letter before it is a name's.
    std::size_t debut = i;
    while (debut < n && (source[debut] == 'u' || source[debut] == '8' || source[debut] == 'U' ||
                         source[debut] == 'L'))
      ++debut;
    const bool prefixe = debut - i <= 2 && (i == 0 || !lettre(source[i - 1]));
    if (prefixe && debut < n && source[debut] == 'R' && debut + 1 < n && source[debut + 1] == '"') {
      const std::size_t parenthese = source.find('(', debut + 2);
      const std::string delimiteur = ")" + source.substr(debut + 2, parenthese - debut - 2) + "\"";
      const std::size_t j = source.find(delimiteur, parenthese);
      const std::string texte = source.substr(parenthese + 1, j - parenthese - 1);
      ajoute(texte, ligne);
      ligne += static_cast<int>(std::count(texte.begin(), texte.end(), '\n'));
      i = j + delimiteur.size();
      continue;
    }
    if (prefixe && debut < n && source[debut] == '"') {
      std::string texte;
      std::size_t j = debut + 1;
      while (j < n && source[j] != '"') {
        if (source[j] != '\\') {
          texte += source[j++];
          continue;
        }
        const char e = source[j + 1];
        if (e == 'u' || e == 'U') {
          const int chiffres = e == 'u' ? 4 : 8;
          texte += Utf8(static_cast<char32_t>(std::stoul(source.substr(j + 2, chiffres), nullptr, 16)));
          j += 2 + chiffres;
        } else if (e == 'x') {
          std::size_t k = j + 2;
          while (k < n && std::isxdigit(static_cast<unsigned char>(source[k]))) ++k;
          texte += static_cast<char>(std::stoul(source.substr(j + 2, k - j - 2), nullptr, 16));
          j = k;
        } else {
          static const std::string codes = "nrt0", valeurs = "\n\r\t";
          const std::size_t rang = codes.find(e);
          texte += rang == std::string::npos ? e : rang < 3 ? valeurs[rang] : '\x01';
          j += 2;
        }
      }
      ajoute(texte, ligne);
      i = j + 1;
      continue;
    }
    if (prefixe && debut < n && source[debut] == '\'' && !(i > 0 && std::isdigit(static_cast<unsigned char>(source[i - 1])))) {
      std::size_t j = debut + 1;
      while (j < n && source[j] != '\'') j += source[j] == '\\' ? 2 : 1;
      i = j + 1;
      fin();
      continue;
    }
    fin();
    ++i;
  }
  fin();
  return litteraux;
}

// The faulty forms in a file's text: where the file holds one as written, and, in a C++ source,
// where the compiler's joining of adjacent literals makes one (a text split over two lines). Each
// as "line : « fault » au lieu de « correction »".
std::vector<std::string> FautesCorrigeesDans(const std::string& texte, bool source) {
  std::vector<std::string> trouvees;
  const std::vector<Litteral> litteraux = source ? Litteraux(texte) : std::vector<Litteral>{};
  auto signale = [&](long ligne, const Faute& faute) {
    trouvees.push_back(std::to_string(ligne) + " : « " + faute.texte + " » au lieu de « " +
                       faute.correction + " »");
  };
  for (const Faute& faute : kFautes) {
    const std::size_t i = texte.find(faute.texte);
    if (i != std::string::npos) {
      signale(1 + std::count(texte.begin(), texte.begin() + static_cast<long>(i), '\n'), faute);
      continue;
    }
    for (const Litteral& l : litteraux)
      if (l.texte.find(faute.texte) != std::string::npos) signale(l.ligne, faute);
  }
  return trouvees;
}

TEST(Orthographe, AucuneFauteCorrigeeNeRevient) {
  const auto fichiers = FichiersDeTexte();
  // The tree is there: the help and the sources of the texts were read.
  ASSERT_GT(fichiers.size(), 300u);
  for (const fs::path& f : fichiers) {
    const bool source = f.extension() == ".h" || f.extension() == ".cpp";
    for (const std::string& faute : FautesCorrigeesDans(Contenu(f), source))
      ADD_FAILURE() << f.string() << ":" << faute;
  }
}

// A literal that a user reads: one with a letter and a blank or a letter outside ASCII (a name of
// code, a file name, a font's has neither), or one that starts with a sign of « : ; ! ? » (it
// follows the text put before it). Style sheets and HTML markup are no text.
bool TexteLuParLUtilisateur(const std::string& texte) {
  static const std::regex lettre("[A-Za-z]|[\xC3\xC5\xCE\xCF]");
  static const std::regex blancOuAccent("[ \t\r\n]|[\x80-\xFF]");
  static const std::regex signeEnTete("^[ \t]*[:;!?]");
  static const std::regex styleOuBalise(R"(^[ ]*([a-z-]+:[^;]*;[ ]*)+$|^<)");
  if (std::regex_search(texte, styleOuBalise)) return false;
  return (std::regex_search(texte, lettre) && std::regex_search(texte, blancOuAccent)) ||
         std::regex_search(texte, signeEnTete);
}

// What French typography asks of every text a user reads: in the help, the guide, the README and
// the program's own texts.
struct Regle {
  std::regex motif;
  const char* correction;
};
const std::vector<Regle>& ReglesTypographiques() {
  const char* jour = "(Lundi|Mardi|Mercredi|Jeudi|Vendredi|Samedi|Dimanche)";
  static const std::vector<Regle> regles = {
      {std::regex("[ \t\r\n]+[:;!?]"), "une espace insécable avant « : ; ! ? »"},
      // A sign glued to what it follows (a letter, a digit, a closing parenthesis or quote).
      {std::regex("([A-Za-z0-9)]|\xC2\xBB|\xC3[\x80-\xBF])[:;!?]"),
       "une espace insécable avant « : ; ! ? »"},
      {std::regex("^[:;!?]"), "une espace insécable avant « : ; ! ? »"},
      {std::regex("«[ \t\r\n]|[ \t\r\n]»"), "des espaces insécables dans « »"},
      // The only straight double quotes of the help follow a number: seconds of arc.
      {std::regex("(^|[^0-9])\""), "« » plutôt que \"…\""},
      {std::regex("\\.\\.\\."), "« … »"},
      {std::regex("[0-9] x [0-9]"), "« × » entre deux nombres"},
      {std::regex(std::string("(^|[^A-Za-z])([Ll]e|[Dd]u|[Aa]u)( |\xC2\xA0)+") + jour),
       "un nom de jour en minuscule dans une phrase"},
      {std::regex(std::string(jour) + ","), "pas de virgule après le nom du jour"},
      {std::regex("1ER"), "« 1er » même en capitales"},
      {std::regex("(^|[^A-Za-z])miles([^A-Za-z]|$)"), "« milles »"},
      {std::regex("Eridan([^i]|$)"), "« Éridan »"},
  };
  return regles;
}

// The faults of `texte` against the rules, each with a few characters around it.
std::vector<std::string> FautesTypographiques(const std::string& texte) {
  std::vector<std::string> fautes;
  for (const Regle& regle : ReglesTypographiques())
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), regle.motif);
         it != std::sregex_iterator(); ++it) {
      const auto i = static_cast<std::size_t>(it->position());
      std::string autour = texte.substr(i >= 30 ? i - 30 : 0, 60);
      std::replace(autour.begin(), autour.end(), '\x01', '|');
      fautes.push_back("« " + autour + " » : " + regle.correction);
    }
  return fautes;
}

// The non-breaking blanks before a sign or a closing quotation mark (&nbsp; in the help, \~ in the
// guide, U+00A0 elsewhere): how much of a text was read.
int SignesInsecables(const std::string& texte) {
  static const std::regex signe("(&nbsp;|\\\\~|\u00a0)([:;!?]|»)");
  return static_cast<int>(
      std::distance(std::sregex_iterator(texte.begin(), texte.end(), signe), std::sregex_iterator()));
}

// In the help, the guide and the README, the blank before « : », « ; », « ! » and « ? » and
// the blanks inside « » are non-breaking (&nbsp; in the help, \~ in the guide, U+00A0 in the
// README), no straight double quote stands for « », and the other rules hold.
TEST(Orthographe, BlancsDesSignesDansCeQueLitLUtilisateur) {
  const fs::path racine = VELTARIS_SOURCES;
  std::vector<std::pair<fs::path, std::string>> textes;
  for (const auto& e : fs::directory_iterator(racine / "donnees" / "Aide"))
    if (e.path().extension() == ".html")
      textes.emplace_back(e.path(), TexteDeLaPage(Contenu(e.path())));
  ASSERT_GT(textes.size(), 60u);
  textes.emplace_back(racine / "donnees" / "Mode d'emploi.rtf",
                      TexteDuGuide(Contenu(racine / "donnees" / "Mode d'emploi.rtf")));
  textes.emplace_back(racine / "README.md", TexteDuLisezMoi(Contenu(racine / "README.md")));
  int signes = 0;
  for (const auto& [fichier, texte] : textes) {
    signes += SignesInsecables(texte);
    for (const std::string& faute : FautesTypographiques(texte))
      ADD_FAILURE() << fichier.filename().string() << " : " << faute;
  }
  // The texts were read: the help's pages, the guide and the README held 1,347 signs and closing
  // quotation marks after their non-breaking blank when this test was written; a text not found
  // or read as empty would take hundreds away.
  EXPECT_GT(signes, 1000);
}

// The texts of the program (messages, captions, tooltips, menus, pages, the generators'
// pictures) hold the same rules: every string literal of the sources that a user reads.
TEST(Orthographe, BlancsDesSignesDansLesTextesDuProgramme) {
  const fs::path racine = VELTARIS_SOURCES;
  int lus = 0, signes = 0;
  for (const fs::path& f : FichiersDeTexte()) {
    if (f.extension() != ".h" && f.extension() != ".cpp") continue;
    for (const Litteral& l : Litteraux(Contenu(f))) {
      if (!TexteLuParLUtilisateur(l.texte)) continue;
      ++lus;
      signes += SignesInsecables(l.texte);
      for (const std::string& faute : FautesTypographiques(l.texte))
        ADD_FAILURE() << fs::relative(f, racine).string() << ":" << l.ligne << " : " << faute;
      // A time, or the blanks a sheet leaves for one, in the one way: "09 h 05 min 07 s", never
      // "09h. 05m. 07s." nor "    h.     m.     s.".
      static const std::regex uniteHeure("(^|[ 0-9])[hms]\\.( |$)");
      if (std::regex_search(l.texte, uniteHeure))
        ADD_FAILURE() << fs::relative(f, racine).string() << ":" << l.ligne << " : « " << l.texte
                      << " » : « h », « min », « s » sans point";
    }
  }
  // About 2,000 texts and 350 signs after their non-breaking blank when this test was written: a
  // reading that lost the literals (or the escapes) would take most of them away.
  EXPECT_GT(lus, 1500);
  EXPECT_GT(signes, 250);
}

// The reading of the literals itself, on a source made for it: what the compiler joins is one
// text, comments and characters are no text, escapes are the characters they stand for.
TEST(Orthographe, LitterauxDesSources) {
  const std::string source =
      "// \"commentaire\" : non\n"
      "const char* a = \"Première ligne\\u00a0: \"\n"
      "                \"suite\";  /* \"non\" */\n"
      "char b = u'-'; int c = 1'000; auto d = u8\"x\\\"y\";\n"
      "auto e = R\"(brut \" : )\";\n";
  const std::vector<Litteral> l = Litteraux(source);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].texte, "Première ligne\u00a0: suite");
  EXPECT_EQ(l[0].ligne, 2);
  EXPECT_EQ(l[1].texte, "x\"y");
  EXPECT_EQ(l[2].texte, "brut \" : ");
  EXPECT_EQ(l[2].ligne, 5);
  EXPECT_TRUE(TexteLuParLUtilisateur(l[0].texte));
  EXPECT_FALSE(TexteLuParLUtilisateur("Command1"));
  EXPECT_FALSE(TexteLuParLUtilisateur("Etoiles.dat"));
  EXPECT_TRUE(TexteLuParLUtilisateur("; "));
  EXPECT_FALSE(TexteLuParLUtilisateur("margin:0; white-space:pre-wrap;"));
  EXPECT_TRUE(FautesTypographiques(l[0].texte).empty());
  EXPECT_EQ(FautesTypographiques("aucun dossier personnel : HOME").size(), 1u);
}

// A faulty form is found where the compiler makes it of two literals (a comment between them),
// at the line where the text starts; in a file that is no source, only as written.
TEST(Orthographe, FauteCoupeeEntreDeuxLitteraux) {
  const std::string source =
      "const char* a = \"Avant.\";\n"
      "const char* b = \"auquel on accède en cliquant \"  // the key\n"
      "                \"sur la touche F1.\";\n";
  EXPECT_EQ(FautesCorrigeesDans(source, true),
            std::vector<std::string>{
                "2 : « cliquant sur la touche » au lieu de « appuyant sur la touche »"});
  EXPECT_TRUE(FautesCorrigeesDans(source, false).empty());
  // Literals apart (a comma between them) are two texts.
  EXPECT_TRUE(FautesCorrigeesDans("f(\"en cliquant \", \"sur la touche F1\");", true).empty());
}

// Each rule on a text that breaks it and on its correct form, the former texts among them.
TEST(Orthographe, ReglesSurLeursCas) {
  const std::pair<const char*, const char*> cas[] = {
      {"aucun dossier personnel : HOME", "aucun dossier personnel\u00a0: HOME"},
      {"Alpha Ursae Minoris; Étoile Polaire", "Alpha Ursae Minoris\u00a0; Étoile Polaire"},
      {"Vu du sol, face au sud : l'est", "Vu du sol, face au sud\u00a0: l'est"},
      {"dans « Pratique.dat »", "dans «\u00a0Pratique.dat\u00a0»"},
      {"le groupe \"Lyre\"", "le groupe «\u00a0Lyre\u00a0»"},
      {"À &propos de...", "À &propos de…"},
      {"A4 (21 x 29,7 cm)", "A4 (21 × 29,7 cm)"},
      {"date du Samedi 1er janvier 1972", "date du samedi 1er janvier 1972"},
      {"(le Mardi 1er décembre 2026)", "(le mardi 1er décembre 2026)"},
      {"Mardi, 1er décembre 2026", "Mardi 1er décembre 2026"},
      {"MARDI 1ER DÉCEMBRE 2026", "MARDI 1er DÉCEMBRE 2026"},
      {"supérieur à 22 miles.", "supérieur à 22 milles."},
      {"Eridan", "Éridan, Alpha Eridani"},
  };
  for (const auto& [faux, juste] : cas) {
    EXPECT_FALSE(FautesTypographiques(faux).empty()) << faux;
    EXPECT_TRUE(FautesTypographiques(juste).empty()) << juste;
  }
  // A list of dates may begin with a capital; a seconds-of-arc mark follows a number.
  for (const char* juste : {"P.Q. Dimanche 4", "Samedi 1er janvier 2005", "12,5\""})
    EXPECT_TRUE(FautesTypographiques(juste).empty()) << juste;
}

}  // namespace
