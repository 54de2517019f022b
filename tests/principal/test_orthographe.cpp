// Spelling and typography faults once found in the texts the program shows, prints and installs:
// none of them comes back. Each entry is the exact faulty form, specific enough that no correct
// text or name of code can contain it; the comment gives the corrected form.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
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
    {"\"heures \"", "\" heures \" (09 heures 05 min 07 s U.T.C.)"},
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

TEST(Orthographe, AucuneFauteCorrigeeNeRevient) {
  const auto fichiers = FichiersDeTexte();
  // The tree is there: the help and the sources of the texts were read.
  ASSERT_GT(fichiers.size(), 300u);
  for (const fs::path& f : fichiers) {
    const std::string texte = Contenu(f);
    for (const Faute& faute : kFautes) {
      const std::size_t i = texte.find(faute.texte);
      if (i == std::string::npos) continue;
      const auto ligne = 1 + std::count(texte.begin(), texte.begin() + static_cast<long>(i), '\n');
      ADD_FAILURE() << f.string() << ":" << ligne << " : « " << faute.texte << " » au lieu de « "
                    << faute.correction << " »";
    }
  }
}

// What the reader reads of a help page: its text, each tag left as a mark that is no blank (so
// that the menu « <b>?</b> » is no question mark after a blank), <code> left out.
std::string TexteDeLaPage(const std::string& html) {
  static const std::regex code("<code>[^<]*</code>");
  static const std::regex balise("<[^>]*>");
  return std::regex_replace(std::regex_replace(html, code, "\x01"), balise, "\x01");
}

// What the reader reads of the guide: its text, each control word with the blank that ends it
// left as a mark that is no blank; the quotation marks, escaped in Windows-1252, as themselves.
std::string TexteDuGuide(std::string rtf) {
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

// In the help, the guide and the README, the blank before « : », « ; », « ! » and « ? » and
// the blanks inside « » are non-breaking (&nbsp; in the help, \~ in the guide, U+00A0 in the
// README), and no straight double quote stands for « » (the help's only ones follow a number:
// seconds of arc).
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
  // A breaking blank (or a line break) before a sign or inside the quotation marks; a straight
  // double quote after anything but a digit.
  static const std::regex faute(R"re([ \t\r\n]+[:;!?]|«[ \t\r\n]|[ \t\r\n]»|(^|[^0-9])")re");
  int signes = 0;
  static const std::regex signe("(&nbsp;|\\\\~|\u00a0)([:;!?]|»)");
  for (const auto& [fichier, texte] : textes) {
    signes += static_cast<int>(std::distance(
        std::sregex_iterator(texte.begin(), texte.end(), signe), std::sregex_iterator()));
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), faute);
         it != std::sregex_iterator(); ++it) {
      const auto i = static_cast<std::size_t>(it->position());
      std::string autour = texte.substr(i >= 30 ? i - 30 : 0, 60);
      std::replace(autour.begin(), autour.end(), '\x01', '|');
      ADD_FAILURE() << fichier.filename().string() << " : « " << autour << " »";
    }
  }
  // The texts were read: the help's pages, the guide and the README held 1,347 signs and closing
  // quotation marks after their non-breaking blank when this test was written; a text not found
  // or read as empty would take hundreds away.
  EXPECT_GT(signes, 1000);
}

}  // namespace
