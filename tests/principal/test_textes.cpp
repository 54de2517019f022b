// The message texts of the start-up, the main window and the legal notice, character for
// character.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "astronomie/precision_de405.h"
#include "principal/textes.h"
#include "tests/commun/chemins_essai.h"

// Compares the whole warning with a literal, so any changed figure, blank or line break fails. The
// paragraph separators are not uniform ("\r\n \r\n", then "\r \n", then "\r\n\n"). The three list
// lines are indented by the eleven blanks of onze.
TEST(Textes, AvertissementPrecisionExact) {
  const std::string onze(11, ' ');
  const std::string attendu =
      "     Ce programme permet d'éditer des éphémérides avec une précision acceptable pour la "
      "plupart des besoins usuels de la navigation.\r\n \r\n"
      "     Cependant, les résultats obtenus n'ont pas la fiabilité des éphémérides fournies par "
      "les organismes officiels tels que le Bureau des Longitudes, qu'il est obligatoire d'avoir "
      "à bord pour une navigation en première catégorie.\r \n"
      "     Les positions sont calculées par des théories complètes (VSOP87 pour le Soleil et les "
      "planètes, ELP 2000-82B pour la Lune), celles des étoiles par les formules de l'UAI à "
      "partir du catalogue Hipparcos.\r \n"
      "     Comparés à l'éphéméride JPL DE405 de 1961 à 2059, les angles horaires et les "
      "déclinaisons calculés s'en écartent au plus de\u00A0:\r\n\n" +
      onze + "- 0,3 seconde d'arc pour le point vernal et 0,6 pour le Soleil et Vénus\r\n" + onze +
      "- 0,7 seconde d'arc pour Saturne et 0,8 pour Jupiter\r\n" + onze +
      "- 1,2 seconde d'arc pour Mars et 1,5 pour la Lune.\r\n\n"
      "     Ces écarts sont bien inférieurs au dixième de minute d'arc (6 secondes) auquel les "
      "tables sont imprimées\u00A0: l'erreur d'une valeur lue est celle de son arrondi.";
  EXPECT_EQ(textes::AvertissementPrecision(), attendu);
  EXPECT_STREQ(textes::kTitreAvertissement, "AVERTISSEMENT IMPORTANT");
}

namespace {

// Binary mode keeps the line ends and the multibyte characters as raw bytes. A file that cannot be
// opened gives an empty string rather than an error, so the searches that follow simply find
// nothing.
std::string LitFichier(const std::filesystem::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Blanks (non-breaking ones too), line breaks and runs of them as one blank.
std::string UnSeulBlanc(const std::string& texte) {
  // Compiled once because it is static. The + folds a whole run, such as "\r\n\n" followed by
  // eleven blanks, into one blank, so texts with different line breaks and indents compare alike.
  static const std::regex blancs("(?:[ \r\n]|\xC2\xA0|\xE2\x80\xAF|&nbsp;)+");
  return std::regex_replace(texte, blancs, " ");
}

// The figure a text gives each body, in tenths of a second of arc: each figure followed by
// « pour » and the bodies it names up to the next figure or the end of the sentence (« 0,3
// seconde d'arc pour le point vernal et 0,6 pour le Soleil et Vénus », « de 0,7 seconde pour
// Saturne, de 0,8 seconde pour Jupiter »).
std::map<std::string, int> ChiffresDuTexte(const std::string& texte) {
  // Group 1 is the units and group 2 the single tenth digit. The unit words are optional, so both
  // "0,6 pour " and "0,7 seconde d'arc pour " match.
  static const std::regex chiffre(R"((\d+),(\d)(?: secondes?(?: d'arc)?)? pour )");
  // Anchored at the end, it strips what joins the last name to the next figure: blanks, commas,
  // dashes and the words "et" or "de". In the warning, "le Soleil et Vénus - " loses its " - ",
  // since the list lines become " - " after UnSeulBlanc.
  static const std::regex lien(R"((?:[ ,-]|\bet\b|\bde\b)+$)");
  // Splits the names that share one figure, e.g. "le point vernal et" plus "le Soleil" style
  // lists, into separate keys.
  static const std::regex separateur(", | et ");
  const std::string t = UnSeulBlanc(texte);
  std::vector<std::smatch> chiffres;
  for (auto it = std::sregex_iterator(t.begin(), t.end(), chiffre); it != std::sregex_iterator();
       ++it)
    chiffres.push_back(*it);
  std::map<std::string, int> trouves;
  for (std::size_t k = 0; k < chiffres.size(); ++k) {
    // Joining the two groups gives tenths: "1,2" gives "1" and "2", hence 12.
    const int dixiemes = std::stoi(chiffres[k][1].str() + chiffres[k][2].str());
    // A figure's names start right after its own match.
    const auto debut = static_cast<std::size_t>(chiffres[k].position(0) + chiffres[k].length(0));
    // They end where the next figure's match starts. For the last figure they end at the first "."
    // or ":" after it, so "1,5 pour la Lune." yields "la Lune". With neither character, find
    // returns npos and substr takes the rest of the text.
    const auto fin = k + 1 < chiffres.size() ? static_cast<std::size_t>(chiffres[k + 1].position(0))
                                             : t.find_first_of(".:", debut);
    const std::string noms = std::regex_replace(t.substr(debut, fin - debut), lien, "");
    for (auto it = std::sregex_token_iterator(noms.begin(), noms.end(), separateur, -1);
         it != std::sregex_token_iterator(); ++it)
      trouves[*it] = dixiemes;
  }
  return trouves;
}

}  // namespace

// The figures of the accuracy warning, of its help page and of the README are those of the
// table of the measured precision, body by body, with its years.
TEST(Textes, ChiffresDeLaPrecisionCeuxDeLaTable) {
  // Names as the texts spell them, keyed by body. They must equal the substrings ChiffresDuTexte
  // extracts, so "le Soleil" keeps its article while "Vénus" has none.
  const std::map<CorpsPrecision, std::string> noms = {
      {CorpsPrecision::Soleil, "le Soleil"},   {CorpsPrecision::Lune, "la Lune"},
      {CorpsPrecision::Venus, "Vénus"},        {CorpsPrecision::Mars, "Mars"},
      {CorpsPrecision::Jupiter, "Jupiter"},    {CorpsPrecision::Saturne, "Saturne"},
      {CorpsPrecision::PointVernal, "le point vernal"}};
  std::map<std::string, int> table;
  // Tracks the first entry with the largest tenths; a tie keeps the earlier body.
  const PrecisionDE405* plusGrand = &kPrecisionsDE405[0];
  for (const PrecisionDE405& p : kPrecisionsDE405) {
    // at throws if a body of the table has no entry in noms.
    table[noms.at(p.corps)] = p.dixiemes;
    if (p.dixiemes > plusGrand->dixiemes) plusGrand = &p;
  }
  // The map is keyed by name, so a repeated body collapses. A size of seven therefore means each
  // of the seven names got a figure.
  ASSERT_EQ(table.size(), noms.size()) << "every body once";
  // Built from the table's years, e.g. "de 1961 à 2059" for the years the warning literal above
  // shows. The texts must quote exactly this range.
  const std::string annees = "de " + std::to_string(kPremiereAnneeDE405) + " à " +
                             std::to_string(kDerniereAnneeDE405);

  const std::string avertissement = textes::AvertissementPrecision();
  EXPECT_EQ(ChiffresDuTexte(avertissement), table) << avertissement;
  EXPECT_NE(avertissement.find("JPL DE405 " + annees), std::string::npos) << avertissement;

  // The files are read from the source tree, not from an installed copy.
  const std::filesystem::path racine = VELTARIS_SOURCES;
  const std::string aide =
      UnSeulBlanc(LitFichier(racine / "donnees" / "Aide" / "avertissement.html"));
  // Only the first paragraph of the help page is checked. The extracted text keeps the leading
  // "<p>" tag, which the figure pattern ignores.
  const std::size_t debut = aide.find("<p>"), fin = aide.find("</p>");
  ASSERT_LT(debut, fin) << "the help page's first paragraph";
  const std::string premier = aide.substr(debut, fin - debut);
  EXPECT_EQ(ChiffresDuTexte(premier), table) << premier;
  EXPECT_NE(premier.find("JPL DE405 " + annees), std::string::npos) << premier;

  // The README gives the largest figure and its body.
  const std::string lisezmoi = UnSeulBlanc(LitFichier(racine / "README.md"));
  // Group 1 is the year range, groups 2 and 3 are the figure, and group 4 is the body named in
  // parentheses.
  static const std::regex plusGrandEcart(
      R"(JPL DE405, (de \d+ à \d+), d'au plus (\d+),(\d) seconde d'arc \(([^)]+)\))");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(lisezmoi, m, plusGrandEcart)) << "README: the largest figure";
  EXPECT_EQ(m[1].str(), annees);
  EXPECT_EQ(std::stoi(m[2].str() + m[3].str()), plusGrand->dixiemes);
  EXPECT_EQ(m[4].str(), noms.at(plusGrand->corps));
}

TEST(Textes, AvertissementMiseAJourAvecEtSansDate) {
  // The default list is the modifiable case; every locked case below is compared with the text it
  // gives.
  const ListeEditeurTT modifiable;
  const std::string avec =
      textes::AvertissementMiseAJourSecondes("Vendredi 1er janvier 2027", modifiable);
  EXPECT_NE(avec.find("\r\n\n     La dernière mise à jour de ce fichier date du vendredi 1er "
                      "janvier 2027.\r\n\n"),
            std::string::npos);
  // An rfind at position 0 returning 0 is a starts-with test.
  EXPECT_EQ(avec.rfind("     L'ajustement du temps universel coordonné (U.T.C.)", 0), 0u);
  EXPECT_TRUE(avec.ends_with("cliquant sur «\u00A0Secondes intercalaires\u00A0» dans le menu principal."));
  EXPECT_NE(avec.find("\r\n\n     Pour une précision optimale du logiciel, veuillez remettre à jour "
                      "le fichier où sont stockées les données concernant les secondes "
                      "intercalaires.\r\n\n"),
            std::string::npos);
  // Five paragraphs, four separators.
  size_t n = 0;
  // Each separator is counted once; "\r\n\n" cannot overlap itself.
  for (size_t p = avec.find("\r\n\n"); p != std::string::npos; p = avec.find("\r\n\n", p + 1)) ++n;
  EXPECT_EQ(n, 4u);

  // Without a date, the sentence giving the last update disappears and the text speaks of no
  // observation instead.
  const std::string sans = textes::AvertissementMiseAJourSecondes(std::nullopt, modifiable);
  EXPECT_EQ(sans.find("date du"), std::string::npos);
  EXPECT_NE(sans.find("aucune observation"), std::string::npos);

  // A list that cannot be changed: the same four first paragraphs; the last names the file,
  // says why, and what the user can do for that cause, instead of sending the user to the editor.
  const std::string installe = "/opt/veltaris/CorrectionsTT.dat";
  const std::string copie = "/home/marin/.local/share/Veltaris/CorrectionsTT.dat";
  const std::string endommage =
      "il est endommagé (son enregistrement n° 3 n'est pas une observation valable)";
  const std::string enLecture =
      "c'est le fichier installé avec le programme, et une liste modifiée ne pourrait pas être "
      "enregistrée dans «\u00A0/srv/Veltaris/CorrectionsTT.dat\u00A0» (un fichier porte déjà "
      "ce nom)";
  const std::string sansMaison =
      "c'est le fichier installé avec le programme, et une liste modifiée ne pourrait pas être "
      "enregistrée dans «\u00A0~/.local/share/Veltaris/CorrectionsTT.dat\u00A0» (aucun dossier "
      "personnel\u00A0: HOME n'est pas un chemin absolu et le compte n'en a pas)";
  const std::string peuSur =
      "c'est le fichier installé avec le programme, et une liste modifiée ne pourrait pas être "
      "enregistrée dans «\u00A0/home/marin/.local/share/Veltaris/CorrectionsTT.dat\u00A0» (aucun "
      "dossier sûr\u00A0: le dossier «\u00A0/home/marin\u00A0» de HOME est ouvert en écriture aux "
      "autres utilisateurs)";
  const std::string nonCree =
      "c'est le fichier installé avec le programme, et une liste modifiée ne pourrait pas être "
      "enregistrée dans «\u00A0/home/marin/.local/share/Veltaris/CorrectionsTT.dat\u00A0» (le "
      "dossier «\u00A0/home/marin/.local\u00A0» ne peut pas être créé\u00A0: accès refusé)";
  const std::string protege =
      "une liste modifiée ne pourrait pas être enregistrée dans «\u00A0" + copie +
      "\u00A0» (accès refusé)";
  // The file is the one the sentence names: its path is not given twice.
  const std::string protegeSien = "une liste modifiée ne pourrait pas y être enregistrée (accès refusé)";
  const std::string aVousSeul =
      "Avec un dossier personnel à vous seul, le programme y garderait sa propre copie de la "
      "liste, que vous pourriez mettre à jour.";
  const std::string retirezOuAVousSeul =
      "Retirez aux autres utilisateurs le droit d'écrire dans le dossier nommé (l'aide de ce "
      "message donne les commandes), ou, s'il n'est pas à vous, donnez-vous un dossier "
      "personnel à vous seul\u00A0: le programme garderait alors sa propre copie de la liste, "
      "que vous pourriez mettre à jour.";
  // One locked list per obstacle: the path the sentence names, the reason clause, and the advice
  // that must close the text.
  struct Cas {
    const char* quoi;
    ObstacleListeTT obstacle;
    std::string chemin, pourquoi, fin;
  };
  const Cas cas[] = {
      {"the installed list damaged, in a program folder the program writes in",
       ObstacleListeTT::Endommagee, installe, endommage,
       "Réinstallez le programme pour retrouver ce fichier, ou remplacez-le par une copie "
       "complète."},
      {"the user's copy damaged", ObstacleListeTT::Endommagee, copie, endommage,
       "Remplacez-le par le fichier installé avec le programme, «\u00A0/opt/veltaris/"
       "CorrectionsTT.dat\u00A0», ou par une copie complète."},
      {"a read-only installation, the user's copy impossible",
       ObstacleListeTT::InstallationEnLectureSeule, installe, enLecture,
       "Demandez à la personne qui a installé le programme de remplacer ce fichier par une "
       "liste à jour."},
      {"no home folder", ObstacleListeTT::SansDossierPersonnel, installe, sansMaison, aVousSeul},
      {"no safe home folder", ObstacleListeTT::DossierPeuSur, installe, peuSur,
       retirezOuAVousSeul},
      {"a read-only installation, a home folder the user cannot write in",
       ObstacleListeTT::DossierPersonnelNonCree, installe, nonCree,
       "Demandez à la personne qui a installé le programme de remplacer ce fichier par une "
       "liste à jour. Avec un dossier personnel où vous pouvez écrire, le programme y garderait "
       "sa propre copie de la liste, que vous pourriez mettre à jour."},
      {"a list its owner protected", ObstacleListeTT::EcritureRefusee, copie, protege,
       "Le propriétaire de ce fichier peut le remplacer par une liste à jour, ou permettre au "
       "programme de le modifier."},
      {"a list the user protected", ObstacleListeTT::ProtegeeParLUtilisateur, copie, protegeSien,
       "Ce fichier est à vous, protégé en écriture\u00A0: rendez-le modifiable (chmod u+w) pour "
       "que le programme le mette à jour, ou remplacez-le vous-même par une liste à jour."},
  };
  for (const Cas& c : cas) {
    // Only obstacle, chemin, installe and pourquoi are set. Installe stays the same in every case,
    // so the damaged copy's advice can quote it.
    ListeEditeurTT fige;
    fige.obstacle = c.obstacle;
    fige.chemin = c.chemin;
    fige.installe = installe;
    fige.pourquoi = c.pourquoi;
    // Cutting avec at its last separator keeps its first four paragraphs, so only the fifth may
    // differ. The date passed must therefore equal the one given to avec.
    EXPECT_EQ(textes::AvertissementMiseAJourSecondes("Vendredi 1er janvier 2027", fige),
              avec.substr(0, avec.rfind("\r\n\n")) + "\r\n\n     Ce fichier, «\u00A0" + c.chemin +
                  "\u00A0», ne peut pas être modifié par le programme\u00A0: " + c.pourquoi +
                  ". " + c.fin)
        << c.quoi;
  }
}

TEST(Textes, NoticeNommeLesDeuxFichiersDuDossier) {
  // Each of the two file paths must stand on its own line between "\r\r", indented by four blanks
  // after the folder passed in.
  const std::string t = textes::NoticeModeEmploi("/opt/veltaris");
  EXPECT_NE(t.find("\r\r    /opt/veltaris/Mode d'emploi.rtf\r\r"), std::string::npos);
  EXPECT_TRUE(t.ends_with("\r\r    /opt/veltaris/Mode d'emploi sous Word.doc"));
  EXPECT_EQ(t.rfind("    Cette section du logiciel est destinée", 0), 0u);
}

TEST(Textes, QuestionSecondesAJour) {
  EXPECT_EQ(textes::QuestionSecondesAJour(),
            "     Votre fichier de secondes intercalaires est à jour.\r\n\n"
            "     Voulez-vous quand même modifier ce fichier\u00A0?");
}

// Splits on "\r\r\n" after the leading "\r\n".
TEST(Textes, MentionsSixParagraphes) {
  const std::string t = textes::MentionsLegales();
  ASSERT_EQ(t.rfind("\r\n", 0), 0u);  // starts with a line break
  std::vector<std::string> paragraphes;
  // Starting at 2 skips the leading break.
  size_t debut = 2;
  for (size_t p = t.find("\r\r\n", debut); p != std::string::npos; p = t.find("\r\r\n", debut)) {
    paragraphes.push_back(t.substr(debut, p - debut));
    // Adding 3 skips the separator itself.
    debut = p + 3;
  }
  // The text after the last separator is the sixth paragraph. A trailing separator would leave it
  // empty, which the loop at the end rejects.
  paragraphes.push_back(t.substr(debut));
  ASSERT_EQ(paragraphes.size(), 6u);
  EXPECT_EQ(paragraphes[3],
            "Si par malheur ce logiciel devait être à l'origine d'une quelconque catastrophe "
            "maritime, il est rappelé que la présence à bord des ouvrages officiels, par exemple "
            "ceux édités par le Bureau des Longitudes (on dit IMCCE de nos jours, tout fout le camp) "
            "est en principe obligatoire et que tout capitaine sérieux se doit de contrôler les "
            "documents embarqués, ce qui me dédouane donc de toute responsabilité.");
  EXPECT_EQ(paragraphes[4],
            "D'autre part je ne vois pas pourquoi j'interdirais l'usage de ce programme dans les "
            "aéronefs, les stations pétrolières et autres lieux publics. Vous vous en lasserez de "
            "toute façon assez vite.");
  EXPECT_EQ(paragraphes[5], "Bonnes navigations, et évitez de vous perdre en route.");
  // Two adjacent separators would give an empty paragraph, which fails here even when the count is
  // six.
  for (const auto& p : paragraphes) EXPECT_FALSE(p.empty());
}

// The program's name stands in a sentence as a proper name: never after an elided article or
// "des" ("Aide de l'éditeur de Veltaris", "Mode d'emploi de Veltaris"), in the installed data
// (help, guide) nor in the texts of the code.
TEST(Textes, NomDuProgrammeSansArticle) {
  const std::filesystem::path racine = VELTARIS_SOURCES;
  // Looks at the end of the bytes just before the name for an elided "d'" or "l'", or for "des ",
  // "les ", "du " or "aux ". The word must be preceded by the start or a non-letter, so "codes "
  // is not taken for "des ".
  static const std::regex fautif(R"((^|[^A-Za-z])([dlDL]'|[Dd]es |[Ll]es |[Dd]u |[Aa]ux )$)");
  const std::string nom = "Veltaris";
  std::vector<std::string> fautes;
  for (const char* dossier : {"donnees", "plateforme", "astronomie", "commun", "annuelle",
                              "etoiles", "navigation", "permanente", "saisie", "canevas",
                              "droites", "meridienne_polaire", "orthodromie", "principal"}) {
    // The iterator throws if one of these folders does not exist, which aborts the test rather
    // than skipping the folder.
    for (const auto& e : std::filesystem::recursive_directory_iterator(racine / dossier)) {
      const std::string ext = e.path().extension().string();
      // Only these extensions are scanned. ".rtf" and ".doc" are read as raw bytes, so the name is
      // found there only where it is stored as plain characters.
      if (!e.is_regular_file() ||
          (ext != ".html" && ext != ".txt" && ext != ".rtf" && ext != ".doc" && ext != ".cpp" &&
           ext != ".h"))
        continue;
      std::ifstream f(e.path(), std::ios::binary);
      const std::string contenu((std::istreambuf_iterator<char>(f)), {});
      // The search restarts one byte after each hit, so every occurrence is checked.
      for (size_t i = contenu.find(nom); i != std::string::npos; i = contenu.find(nom, i + 1)) {
        // At most six bytes before the name, fewer when the name is near the start of the file.
        const std::string avant = contenu.substr(i < 6 ? 0 : i - 6, i < 6 ? i : 6);
        if (std::regex_search(avant, fautif))
          fautes.push_back(std::filesystem::relative(e.path(), racine).string() + " : " + avant +
                           nom);
      }
    }
  }
  // Prints every offending file with its context, not only the first one.
  EXPECT_TRUE(fautes.empty()) << ::testing::PrintToString(fautes);
}
