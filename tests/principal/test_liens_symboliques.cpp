// A file the program writes (exercise record, print settings, leap-second list) may be a symbolic
// link to a file kept elsewhere: the write replaces the file the link names, whole, and the link
// stays a link to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "astronomie/corrections_tt.h"
#include "astronomie/definitions.h"
#include "commun/parametres_impression.h"
#include "plateforme/enregistrements.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/commun/dossier_temporaire.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Noms(const fs::path& dossier) {
  std::vector<std::string> noms;
  for (const auto& f : fs::directory_iterator(dossier)) noms.push_back(f.path().filename());
  std::sort(noms.begin(), noms.end());
  return noms;
}

std::string Texte(const plateforme::Octets& o) { return std::string(o.begin(), o.end()); }

}  // namespace

TEST(LiensSymboliques, LEcritureVaALaCibleEtGardeLeLien) {
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  d.CodeFormatPapier = 9;
  d.MargeGauche = 851;
  d.LatitudeEstimee = 47.5f;
  d.Collimation = -2.5f;
  const std::vector<EnregistrementCorrectionTT> observations = {{2017.000732421875, 37},
                                                                {2026.0, 37}};
  // The record keeps whatever follows its first 38 bytes.
  const std::string suite = "suite du fichier";

  struct Cas {
    const char* quoi;
    const char* chemin;  // as the program names the file
    enum { Absolu, Relatif, Chaine } lien;
    std::function<std::optional<plateforme::ErreurFichier>()> ecrit;
    std::function<std::string()> attendu;
  };
  const Cas cas[] = {
      {"exercise record, absolute link", "\\Images et fichiers Pack 3\\Pratique.dat", Cas::Absolu,
       [&] { return EcritEnregistrementExercice(d); },
       [&] { return Texte(CodeEnregistrementExercice(d)) + suite; }},
      {"print settings, relative link", FichierParametresImpression, Cas::Relatif,
       [&] { return EnregistreParametresImpression(d); },
       [&] { return Texte(EncodeParametresImpression(d)); }},
      {"leap-second list, link to a link", kFichierCorrectionsTT, Cas::Chaine,
       [&] { return EcritCorrectionsTT(observations); },
       [&] { return Texte(CodeCorrectionsTT(observations)); }},
  };
  for (const Cas& c : cas) {
    DossierProgrammeEssai programme;
    DossierTemporaire ailleurs;
    const fs::path lien = plateforme::CheminModifiable(c.chemin);
    fs::create_directories(lien.parent_path());
    const fs::path cible = ailleurs / "données gardées.dat";
    EcritContenu(cible, std::string(38, 'x') + suite);
    fs::path pointe = cible;
    if (c.lien == Cas::Relatif) pointe = fs::relative(cible, lien.parent_path());
    if (c.lien == Cas::Chaine) {
      pointe = ailleurs / "relais.dat";
      fs::create_symlink(cible, pointe);
    }
    fs::create_symlink(pointe, lien);

    const auto erreur = c.ecrit();
    ASSERT_FALSE(erreur) << c.quoi << ": " << erreur->message;
    EXPECT_TRUE(fs::is_symlink(lien)) << c.quoi << ": the link is kept";
    std::error_code pasUnLien;  // a plain file in the link's place: said, and the next case runs
    EXPECT_EQ(fs::read_symlink(lien, pasUnLien), pointe) << c.quoi;
    EXPECT_EQ(ContenuFichier(cible), c.attendu()) << c.quoi << ": the target holds the new data";
    EXPECT_EQ(Noms(lien.parent_path()), std::vector<std::string>{lien.filename()})
        << c.quoi << ": nothing left beside the link";
    const std::vector<std::string> attendus =
        c.lien == Cas::Chaine ? std::vector<std::string>{cible.filename(), "relais.dat"}
                              : std::vector<std::string>{cible.filename()};
    EXPECT_EQ(Noms(ailleurs.Chemin()), attendus) << c.quoi << ": nothing left beside the target";
  }
}

// A link that names itself: the write fails with its cause and leaves the link alone.
TEST(LiensSymboliques, UneBoucleDeLiensEstSignalee) {
  DossierProgrammeEssai programme;
  const fs::path lien = programme / "CorrectionsTT.dat";
  fs::create_symlink("CorrectionsTT.dat", lien);
  const auto erreur = EcritCorrectionsTT({{2026.0, 37}});
  ASSERT_TRUE(erreur);
  EXPECT_NE(erreur->message.find("(trop de liens symboliques)"), std::string::npos) << erreur->message;
  EXPECT_EQ(fs::read_symlink(lien), fs::path("CorrectionsTT.dat"));
  EXPECT_EQ(Noms(programme.Chemin()), std::vector<std::string>{"CorrectionsTT.dat"});
}
