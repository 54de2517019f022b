// The message texts of the start-up, the main window and the legal notice, character for
// character.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "principal/textes.h"
#include "tests/commun/chemins_essai.h"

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
      onze + "- 0,6 seconde d'arc pour le Soleil, Vénus et le point vernal\r\n" + onze +
      "- 0,8 seconde d'arc pour Jupiter et Saturne\r\n" + onze +
      "- 1,2 seconde d'arc pour Mars et 1,5 pour la Lune.\r\n\n"
      "     Ces écarts sont bien inférieurs au dixième de minute d'arc (6 secondes) auquel les "
      "tables sont imprimées\u00A0: l'erreur d'une valeur lue est celle de son arrondi.";
  EXPECT_EQ(textes::AvertissementPrecision(), attendu);
  EXPECT_STREQ(textes::kTitreAvertissement, "AVERTISSEMENT IMPORTANT");
}

TEST(Textes, AvertissementMiseAJourAvecEtSansDate) {
  const std::string avec = textes::AvertissementMiseAJourSecondes("Vendredi, 1er janvier 2027");
  EXPECT_NE(avec.find("\r\n\n     La dernière mise à jour de ce fichier date du Vendredi, 1er "
                      "janvier 2027.\r\n\n"),
            std::string::npos);
  EXPECT_EQ(avec.rfind("     L'ajustement du temps universel coordonné (U.T.C.)", 0), 0u);
  EXPECT_TRUE(avec.ends_with("cliquant sur «\u00A0Secondes intercalaires\u00A0» dans le menu principal."));
  EXPECT_NE(avec.find("\r\n\n     Pour une précision optimale du logiciel, veuillez remettre à jour "
                      "le fichier où sont stockées les données concernant les secondes "
                      "intercalaires.\r\n\n"),
            std::string::npos);
  // Five paragraphs, four separators.
  size_t n = 0;
  for (size_t p = avec.find("\r\n\n"); p != std::string::npos; p = avec.find("\r\n\n", p + 1)) ++n;
  EXPECT_EQ(n, 4u);

  const std::string sans = textes::AvertissementMiseAJourSecondes(std::nullopt);
  EXPECT_EQ(sans.find("date du"), std::string::npos);
  EXPECT_NE(sans.find("aucune observation"), std::string::npos);
}

TEST(Textes, NoticeNommeLesDeuxFichiersDuDossier) {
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

TEST(Textes, MentionsSixParagraphes) {
  const std::string t = textes::MentionsLegales();
  ASSERT_EQ(t.rfind("\r\n", 0), 0u);  // starts with a line break
  std::vector<std::string> paragraphes;
  size_t debut = 2;
  for (size_t p = t.find("\r\r\n", debut); p != std::string::npos; p = t.find("\r\r\n", debut)) {
    paragraphes.push_back(t.substr(debut, p - debut));
    debut = p + 3;
  }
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
  for (const auto& p : paragraphes) EXPECT_FALSE(p.empty());
}

// The program's name stands in a sentence as a proper name: never after an elided article or
// "des" ("Aide de l'éditeur de Veltaris", "Mode d'emploi de Veltaris"), in the installed data
// (help, guide) nor in the texts of the code.
TEST(Textes, NomDuProgrammeSansArticle) {
  const std::filesystem::path racine = VELTARIS_SOURCES;
  static const std::regex fautif(R"((^|[^A-Za-z])([dlDL]'|[Dd]es |[Ll]es |[Dd]u |[Aa]ux )$)");
  const std::string nom = "Veltaris";
  std::vector<std::string> fautes;
  for (const char* dossier : {"donnees", "plateforme", "astronomie", "commun", "annuelle",
                              "etoiles", "navigation", "permanente", "saisie", "canevas",
                              "droites", "meridienne_polaire", "orthodromie", "principal"}) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(racine / dossier)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() ||
          (ext != ".html" && ext != ".txt" && ext != ".rtf" && ext != ".doc" && ext != ".cpp" &&
           ext != ".h"))
        continue;
      std::ifstream f(e.path(), std::ios::binary);
      const std::string contenu((std::istreambuf_iterator<char>(f)), {});
      for (size_t i = contenu.find(nom); i != std::string::npos; i = contenu.find(nom, i + 1)) {
        const std::string avant = contenu.substr(i < 6 ? 0 : i - 6, i < 6 ? i : 6);
        if (std::regex_search(avant, fautif))
          fautes.push_back(std::filesystem::relative(e.path(), racine).string() + " : " + avant +
                           nom);
      }
    }
  }
  EXPECT_TRUE(fautes.empty()) << ::testing::PrintToString(fautes);
}
