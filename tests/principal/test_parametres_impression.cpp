// The print-settings record: its 36 bytes, the file read, written whole and emptied.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "commun/parametres_impression.h"
#include "plateforme/enregistrements.h"

namespace {

// The record of an A4 set-up with 10 mm margins all round, configured, single-sided, printer 0,
// high quality, written by hand: little-endian, 567.0 is 0x440DC000.
const std::string OctetsA4 = std::string(
    "\xFF\xFF"           // configured
    "\x72\x42\x00\x00"   // height 17010
    "\x83\x2E\x00\x00"   // width 11907
    "\x09\x00"           // A4
    "\x01\x00"           // portrait
    "\xFC\xFF"           // -4, high
    "\x00\x00"           // single-sided
    "\x00\x00"           // printer 0
    "\x00\xC0\x0D\x44"   // left 567.0
    "\x00\xC0\x0D\x44"   // right
    "\x00\xC0\x0D\x44"   // top
    "\x00\xC0\x0D\x44",  // bottom
    36);

class ParametresImpression : public BlocNeuf {
 protected:
  DossierProgrammeEssai dossier;
  std::filesystem::path Fichier() const { return *CheminParametresImpression(); }
  void Ecrit(const std::string& octets) {
    std::filesystem::create_directories(Fichier().parent_path());
    EcritContenu(Fichier(), octets);
  }
  void ValeursA4() {
    d.ImprimanteConfiguree = VRAI;
    d.HauteurPage = 17010;
    d.LargeurPage = 11907;
    d.CodeFormatPapier = 9;
    d.OrientationPapier = 1;
    d.CodeQualiteImpression = -4;
    d.RectoVerso = FAUX;
    d.NumeroImprimante = 0;
    d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = 567.0f;
  }
};

}  // namespace

TEST_F(ParametresImpression, CheminDuFichier) {
  EXPECT_EQ(Fichier(),
            dossier.Chemin() / "Images et fichiers Pack 1" / "Paramètres d'impression.dat");
}

TEST_F(ParametresImpression, EnregistrementOctetParOctet) {
  ValeursA4();
  EXPECT_FALSE(EnregistreParametresImpression(d));
  EXPECT_EQ(ContenuFichier(Fichier()), OctetsA4);

  auto autre = std::make_unique<Définitions>();
  EXPECT_TRUE(LitParametresImpression(*autre));
  EXPECT_EQ(autre->HauteurPage, 17010);
  EXPECT_EQ(autre->LargeurPage, 11907);
  EXPECT_EQ(autre->CodeFormatPapier, 9);
  EXPECT_EQ(autre->OrientationPapier, 1);
  EXPECT_EQ(autre->CodeQualiteImpression, -4);
  EXPECT_EQ(autre->RectoVerso, FAUX);
  EXPECT_EQ(autre->NumeroImprimante, 0);
  EXPECT_EQ(autre->MargeGauche, 567.0f);
  EXPECT_EQ(autre->MargePiedDePage, 567.0f);
  // The flag in the file is not taken: applying the settings decides.
  EXPECT_EQ(autre->ImprimanteConfiguree, FAUX);
}

TEST_F(ParametresImpression, OrientationToujoursUnDansLeFichier) {
  ValeursA4();
  d.OrientationPapier = 2;
  d.RectoVerso = VRAI;
  d.NumeroImprimante = 3;
  ASSERT_FALSE(EnregistreParametresImpression(d));
  const std::string octets = ContenuFichier(Fichier());
  ASSERT_EQ(octets.size(), 36u);
  EXPECT_EQ(octets.substr(12, 2), std::string("\x01\x00", 2));
  EXPECT_EQ(octets.substr(16, 2), std::string("\xFF\xFF", 2));
  EXPECT_EQ(octets.substr(18, 2), std::string("\x03\x00", 2));
}

TEST_F(ParametresImpression, FichierSansEnregistrementDonneLesValeursParDefaut) {
  struct Cas { std::optional<size_t> taille; const char* quoi; };
  const Cas cas[] = {{std::nullopt, "no file"}, {0, "empty file"}, {35, "35 bytes"}};
  for (const Cas& c : cas) {
    std::filesystem::remove(Fichier());
    if (c.taille) Ecrit(OctetsA4.substr(0, *c.taille));
    ValeursA4();
    d.OrientationPapier = 2;
    EXPECT_FALSE(LitParametresImpression(d)) << c.quoi;
    EXPECT_EQ(d.ImprimanteConfiguree, FAUX) << c.quoi;
    EXPECT_EQ(d.NumeroImprimante, -1) << c.quoi;
    EXPECT_EQ(d.OrientationPapier, 1) << c.quoi;
    EXPECT_EQ(d.HauteurPage, 0) << c.quoi;
    EXPECT_EQ(d.LargeurPage, 0) << c.quoi;
    EXPECT_EQ(d.CodeFormatPapier, 0) << c.quoi;
    EXPECT_EQ(d.CodeQualiteImpression, 0) << c.quoi;
    EXPECT_EQ(d.RectoVerso, FAUX) << c.quoi;
    EXPECT_EQ(d.MargeGauche, 0) << c.quoi;
    EXPECT_EQ(d.MargeEnTete, 0) << c.quoi;
    // An absent file is created, empty.
    EXPECT_TRUE(std::filesystem::exists(Fichier())) << c.quoi;
  }
}

TEST_F(ParametresImpression, DeuxEnregistrementsDonnentLePremier) {
  std::string second = OctetsA4;
  second[10] = '\x08';  // A3
  second[0] = second[1] = '\x00';  // a record whose flag is 0 still gives its values
  Ecrit(std::string(OctetsA4.data(), 2).replace(0, 2, "\x00\x00", 2) + OctetsA4.substr(2) +
        second);
  d.ImprimanteConfiguree = VRAI;
  EXPECT_TRUE(LitParametresImpression(d));
  EXPECT_EQ(d.CodeFormatPapier, 9);
  EXPECT_EQ(d.MargeDroite, 567.0f);
  EXPECT_EQ(d.ImprimanteConfiguree, VRAI);  // kept as it was
}

TEST_F(ParametresImpression, EffacerVideLeFichierSansToucherLesVariables) {
  ValeursA4();
  ASSERT_FALSE(EnregistreParametresImpression(d));
  EXPECT_FALSE(EffaceParametresImpression());
  EXPECT_EQ(ContenuFichier(Fichier()), "");
  EXPECT_EQ(d.CodeFormatPapier, 9);
  auto autre = std::make_unique<Définitions>();
  EXPECT_FALSE(LitParametresImpression(*autre));
}

// An installed copy (program folder not writable): the user's settings start as the installed
// ones. When the installed file cannot be read (here a folder in its place, which even the
// super-user cannot read as a file), the defaults, as in a writable program folder, and nothing
// is written in the user's data folder: an empty copy there would hide the installed settings
// for good.
TEST_F(ParametresImpression, CopieInstalleeEnLectureSeule) {
  const std::filesystem::path installe =
      dossier.Chemin() / "Images et fichiers Pack 1" / "Paramètres d'impression.dat";
  struct Cas {
    const char* quoi;
    std::function<void()> pose;  // the installed file
    bool lu;
    std::optional<std::string> copie;  // the user's copy afterwards, none when absent
  };
  const Cas cas[] = {
      {"installed A4 record", [&] { Ecrit(OctetsA4); }, true, OctetsA4},
      {"installed file that cannot be read", [&] { std::filesystem::create_directories(installe); },
       false, std::nullopt},
      {"no installed file", [] {}, false, std::string()},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    DossierUtilisateurEssai utilisateur;
    std::filesystem::remove_all(installe);
    c.pose();
    plateforme::FixeDossierProgrammeInscriptible(false);
    auto bloc = std::make_unique<Définitions>();
    bloc->CodeFormatPapier = 5;
    const bool lu = LitParametresImpression(*bloc);
    plateforme::FixeDossierProgrammeInscriptible(true);
    EXPECT_EQ(lu, c.lu);
    EXPECT_EQ(bloc->CodeFormatPapier, c.lu ? 9 : 0);
    EXPECT_EQ(bloc->NumeroImprimante, c.lu ? 0 : -1);
    const std::filesystem::path copie =
        utilisateur / "Veltaris" / "Images et fichiers Pack 1" / "Paramètres d'impression.dat";
    EXPECT_EQ(std::filesystem::exists(copie), c.copie.has_value());
    if (c.copie) {
      EXPECT_EQ(ContenuFichier(copie), *c.copie);
    } else {
      EXPECT_FALSE(std::filesystem::exists(utilisateur / "Veltaris")) << "nothing written";
    }
  }
}
