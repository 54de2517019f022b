// The README and doc/: every path and every name of code they quote (between backquotes) exists
// in the tree, and the two commands they give are there and runnable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/commun/chemins_essai.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRacine = VELTARIS_SOURCES;

std::string Contenu(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The spans between backquotes.
std::vector<std::string> Citations(const std::string& texte) {
  std::vector<std::string> c;
  std::size_t i = 0;
  while ((i = texte.find('`', i)) != std::string::npos) {
    const std::size_t fin = texte.find('`', i + 1);
    if (fin == std::string::npos) break;
    // A quotation broken over two lines reads with one blank, as the rendered text.
    c.push_back(std::regex_replace(texte.substr(i + 1, fin - i - 1), std::regex("\\s+"), " "));
    i = fin + 1;
  }
  return c;
}

// Every source and build file of the tree, read once: where names of code are looked for.
const std::string& Sources() {
  static const std::string tout = [] {
    std::string t;
    for (auto it = fs::recursive_directory_iterator(kRacine); it != fs::end(it); ++it) {
      const fs::path& p = it->path();
      if (it->is_directory() && (p.filename() == "build" || p.filename() == ".git")) {
        it.disable_recursion_pending();
        continue;
      }
      const std::string ext = p.extension().string();
      // This file names what must not exist.
      if (p.filename() == "test_documentation.cpp") continue;
      if (it->is_regular_file() &&
          (ext == ".h" || ext == ".cpp" || ext == ".cmake" || ext == ".py" || ext == ".sh" ||
           p.filename() == "CMakeLists.txt"))
        t += Contenu(p) + "\n";
    }
    return t;
  }();
  return tout;
}

bool MotDansLesSources(const std::string& mot) {
  const std::string& s = Sources();
  for (std::size_t i = s.find(mot); i != std::string::npos; i = s.find(mot, i + 1)) {
    auto lettre = [](unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; };
    const bool avant = i > 0 && lettre(s[i - 1]);
    const bool apres = i + mot.size() < s.size() && lettre(s[i + mot.size()]);
    if (!avant && !apres) return true;
  }
  return false;
}

bool FichierNommeDansLArbre(const std::string& nom) {
  for (auto it = fs::recursive_directory_iterator(kRacine); it != fs::end(it); ++it) {
    if (it->is_directory() && (it->path().filename() == "build" || it->path().filename() == ".git")) {
      it.disable_recursion_pending();
      continue;
    }
    if (it->path().filename() == fs::path(nom)) return true;
  }
  return false;
}

// A path of the tree, or of a build folder: build/release/ or build/tests/ followed by the
// program, a generator of outils/, or a data file that the build copies (donnees/) or that the
// program writes (its name appears in the sources).
bool CheminExiste(std::string chemin) {
  if (chemin.rfind("./", 0) == 0) chemin = chemin.substr(2);
  // The build folders themselves: only one of them is there in a given tree.
  if (chemin == "build/release" || chemin == "build/tests") return true;
  for (const char* dossier : {"build/release/", "build/tests/"}) {
    if (chemin.rfind(dossier, 0) != 0) continue;
    const std::string reste = chemin.substr(std::string(dossier).size());
    if (reste.empty() || reste == "veltaris") return true;
    if (fs::exists(kRacine / "outils" / (reste + ".cpp"))) return true;
    if (fs::exists(kRacine / "donnees" / reste)) return true;
    const fs::path p(reste);
    return fs::exists(kRacine / "donnees" / p.parent_path()) &&
           Sources().find(p.filename().string()) != std::string::npos;
  }
  return fs::exists(kRacine / chemin);
}

bool Extension(const std::string& t) {
  static const std::regex e(R"(.*\.(h|cpp|cmake|sh|py|txt|md|dat|rtf|doc|bmp|png|csv|html)$)");
  return std::regex_match(t, e);
}

// What is wrong with one quotation, or an empty text.
std::string Faute(const std::string& c) {
  if (c.empty() || c.find('<') != std::string::npos || c.find("…") != std::string::npos)
    return {};
  if (c.rfind("~/", 0) == 0 || c.rfind("$", 0) == 0) return {};  // the user's folders
  static const std::regex inclusion(R"(#include "([^"]+)\")");
  std::smatch m;
  if (std::regex_match(c, m, inclusion))
    return fs::exists(kRacine / m[1].str()) ? std::string() : "inclusion absente";
  if (c.find('/') != std::string::npos) {
    // A path, or a command whose first word is one.
    if (CheminExiste(c)) return {};
    const std::string premier = c.substr(0, c.find(' '));
    if (premier.find('/') != std::string::npos && CheminExiste(premier)) return {};
    return "chemin absent";
  }
  if (Extension(c)) return FichierNommeDansLArbre(c) ? std::string() : "fichier absent";
  if (c.find(' ') != std::string::npos || c[0] == '-' || c.find('=') != std::string::npos)
    return {};  // a command line or an option
  // A name of code, or Suite.Test: each part somewhere in the sources.
  std::size_t debut = 0;
  while (debut <= c.size()) {
    const std::size_t fin = std::min(c.find('.', debut), c.size());
    const std::string mot = c.substr(debut, fin - debut);
    if (!mot.empty() && !MotDansLesSources(mot)) return "nom absent des sources : " + mot;
    debut = fin + 1;
  }
  return {};
}

std::vector<fs::path> Documents() {
  std::vector<fs::path> d = {kRacine / "README.md"};
  for (const auto& e : fs::directory_iterator(kRacine / "doc"))
    if (e.path().extension() == ".md") d.push_back(e.path());
  return d;
}

}  // namespace

TEST(Documentation, CheminsEtNomsExistent) {
  int cites = 0;
  for (const fs::path& doc : Documents()) {
    for (const std::string& c : Citations(Contenu(doc))) {
      ++cites;
      const std::string faute = Faute(c);
      EXPECT_TRUE(faute.empty()) << doc.filename() << " : `" << c << "` : " << faute;
    }
  }
  EXPECT_GT(cites, 50);
  // The architecture has its own file, linked from the README.
  EXPECT_NE(Contenu(kRacine / "README.md").find("(doc/architecture.md)"), std::string::npos);
}

// The check itself finds a wrong path, a missing name and a missing build product.
TEST(Documentation, FautesTrouvees) {
  EXPECT_EQ(Faute("commun/page.h"), "");
  EXPECT_EQ(Faute("build/tests/genere_pratique donnees"), "");
  EXPECT_EQ(Faute("build/release/Images et fichiers Pack 1/Paramètres d'impression.dat"), "");
  EXPECT_EQ(Faute("FenetreDocument"), "");
  EXPECT_NE(Faute("commun/pas_de_fichier.h"), "");
  EXPECT_NE(Faute("build/tests/genere_rien donnees"), "");
  EXPECT_NE(Faute("Aide/Veltaris.chm"), "");
  EXPECT_NE(Faute("FenetreQuiNExistePas"), "");
}

// The two commands: there, runnable, and the one CI runs.
TEST(Documentation, LesDeuxCommandes) {
  const std::string readme = Contenu(kRacine / "README.md");
  for (const char* commande : {"outils/lancer.sh", "outils/tester.sh"}) {
    EXPECT_NE(readme.find(std::string("    ./") + commande + "\n"), std::string::npos) << commande;
    EXPECT_EQ(::access((kRacine / commande).c_str(), X_OK), 0) << commande;
  }
  EXPECT_NE(Contenu(kRacine / ".ci" / "run").find("./outils/tester.sh"), std::string::npos);
}
