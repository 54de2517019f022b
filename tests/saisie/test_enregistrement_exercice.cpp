// The exercise record "Pratique.dat": byte layout, short and damaged files, whole writes, the
// folder of an installed copy, and the installed default record.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/commun/autre_compte.h"
#include "tests/commun/bloc.h"
#include "tests/commun/chemins_essai.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/noms_dossier.h"
#include "tests/commun/processus_fils.h"
#include "plateforme/enregistrements.h"
#include "plateforme/typographie.h"
#include "saisie/affichage_donnees_exercice.h"
#include "saisie/enregistrement_exercice.h"

namespace fs = std::filesystem;

namespace {

// A record made by hand, field by field (little-endian IEEE singles, 16-bit integers).
const std::string Fixture = std::string(
    "\x00\x00\x3e\x42"   // LatitudeEstimee 47.5
    "\x00\x00\xb0\xc0"   // LongitudeEstimee -5.5 (east)
    "\x00\x00\x20\x42"   // LatitudeArrivee 40
    "\x00\x80\xf0\xc2"   // LongitudeArrivee -120.25
    "\x00\x00\x40\xc0"   // Collimation -3
    "\x00\x00\x40\x41"   // HauteurOeil 12
    "\x01\x00"           // BordObserve 1
    "\x39\x00"           // EtoileExercice 57
    "\x01\x00"           // ModeHauteur 1
    "\x00\x00\x36\x42"   // HauteurInstrumentaleSaisie 45.5
    "\x02\x00"           // ClassementEtoiles 2
    "\x03\x00",          // PlaneteExercice 3
    38);

// Bytes of a single, little-endian.
std::string OctetsSimple(float x) {
  plateforme::EcrivainChamps e;
  e.Simple(x);
  return std::string(e.Resultat().begin(), e.Resultat().end());
}

class EnregistrementExercice : public BlocNeuf {
 protected:
  DossierProgrammeEssai programme;
  fs::path Fichier() const { return programme / "Images et fichiers Pack 3" / "Pratique.dat"; }
  void Pose(const std::string& octets) {
    fs::create_directories(Fichier().parent_path());
    EcritContenu(Fichier(), octets);
  }
  // Every field away from zero, to see what a read sets.
  void Remplit() {
    d.LatitudeEstimee = d.LongitudeEstimee = d.LatitudeArrivee = d.LongitudeArrivee = 9;
    d.Collimation = d.HauteurOeil = d.HauteurInstrumentaleSaisie = 9;
    d.BordObserve = d.EtoileExercice = d.ModeHauteur = d.ClassementEtoiles = d.PlaneteExercice = 2;
  }
};

}  // namespace

TEST_F(EnregistrementExercice, FixtureLueChampParChampPuisRecriteALOctetPres) {
  Pose(Fixture);
  LitEnregistrementExercice(d);
  EXPECT_EQ(d.LatitudeEstimee, 47.5f);
  EXPECT_EQ(d.LongitudeEstimee, -5.5f);
  EXPECT_EQ(d.LatitudeArrivee, 40.0f);
  EXPECT_EQ(d.LongitudeArrivee, -120.25f);
  EXPECT_EQ(d.Collimation, -3.0f);
  EXPECT_EQ(d.HauteurOeil, 12.0f);
  EXPECT_EQ(d.BordObserve, 1);
  EXPECT_EQ(d.EtoileExercice, 57);
  EXPECT_EQ(d.ModeHauteur, 1);
  EXPECT_EQ(d.HauteurInstrumentaleSaisie, 45.5f);
  EXPECT_EQ(d.ClassementEtoiles, 2);
  EXPECT_EQ(d.PlaneteExercice, 3);

  fs::remove(Fichier());
  ASSERT_FALSE(EcritEnregistrementExercice(d));
  EXPECT_EQ(ContenuFichier(Fichier()), Fixture);
}

TEST_F(EnregistrementExercice, OctetsApresLeTrenteHuitiemeGardesAuxRecritures) {
  Pose(Fixture + "\xAB\xCD");
  LitEnregistrementExercice(d);
  d.HauteurOeil = 2.5f;
  ASSERT_FALSE(EcritEnregistrementExercice(d));
  const std::string contenu = ContenuFichier(Fichier());
  ASSERT_EQ(contenu.size(), 40u);
  EXPECT_EQ(contenu.substr(20, 4), OctetsSimple(2.5f)) << "the new height of eye";
  EXPECT_EQ(contenu.substr(0, 20), Fixture.substr(0, 20));
  EXPECT_EQ(contenu.substr(24, 14), Fixture.substr(24, 14));
  EXPECT_EQ(contenu.substr(38), "\xAB\xCD");
}

TEST_F(EnregistrementExercice, FichierDeToutesLongueursLuParSaTeteEtSaSuiteGardee) {
  // The installed record with 70 000 bytes after it, and a file of 2 MiB: the record is read
  // from the first 38 bytes, and a rewrite keeps every byte after them.
  for (const std::size_t suite : {std::size_t{70000}, std::size_t{2} * 1024 * 1024}) {
    std::string queue(suite, '\0');
    for (std::size_t i = 0; i < queue.size(); ++i) queue[i] = static_cast<char>(i * 7 + i / 251);
    Pose(Fixture + queue);
    Remplit();
    ASSERT_FALSE(LitEnregistrementExercice(d)) << suite;
    EXPECT_EQ(d.LatitudeEstimee, 47.5f) << suite;
    EXPECT_EQ(d.EtoileExercice, 57) << suite;
    EXPECT_EQ(d.PlaneteExercice, 3) << suite;
    d.Collimation = 4.0f;
    ASSERT_FALSE(EcritEnregistrementExercice(d)) << suite;
    const std::string contenu = ContenuFichier(Fichier());
    ASSERT_EQ(contenu.size(), 38 + suite);
    EXPECT_EQ(contenu.substr(16, 4), OctetsSimple(4.0f)) << "the new collimation";
    EXPECT_EQ(contenu.substr(0, 16), Fixture.substr(0, 16));
    EXPECT_EQ(contenu.substr(20, 18), Fixture.substr(20, 18));
    EXPECT_TRUE(contenu.substr(38) == queue) << suite << ": the bytes after the record are kept";
  }
}

// A record that is there but cannot be read: said in French, the variables keep what they held
// and the file is never written over. Each case as the system gives it, the super-user included
// (a folder, a FIFO; a file without read permission as another user). In an installed copy
// (program folder not writable) the installed record is the one that cannot be read: the same
// message, and nothing is written in the user's data folder, where a record made of zeros
// would hide the installed one for good.
TEST_F(EnregistrementExercice, IllisibleLaisseTelQuelEtSignale) {
  DossierUtilisateurEssai utilisateur;

  const auto Verifie = [&](const std::string& quoi, const std::string& cause,
                           const std::function<bool()>& intact) -> std::string {
    std::string fautes;
    const auto faute = [&](const std::string& f) { fautes += quoi + " : " + f + "\n"; };
    auto bloc = std::make_unique<Définitions>();
    bloc->Collimation = 7.0f;
    bloc->PlaneteExercice = 2;
    const auto lu = LitEnregistrementExercice(*bloc);
    if (!lu) {
      faute("lu sans erreur");
    } else if (lu->message != "     Impossible de lire les données de l'exercice\u00A0: " +
                                  plateforme::Guillemets(Fichier().string()) + " (" + cause +
                                  ").\r\n\n     Ce fichier est laissé tel quel\u00A0: les données "
                                  "saisies ne pourront pas y être enregistrées.") {
      faute("message de lecture : " + lu->message);
    }
    if (bloc->Collimation != 7.0f || bloc->PlaneteExercice != 2) faute("les variables ont changé");
    const auto ecrit = EcritEnregistrementExercice(*bloc);
    if (!ecrit) {
      faute("écrit par-dessus");
    } else if (ecrit->message != "     Impossible d'enregistrer les données de l'exercice\u00A0: " +
                                     plateforme::Guillemets(Fichier().string()) + " (" + cause +
                                     ").") {
      faute("message d'écriture : " + ecrit->message);
    }
    if (!intact()) faute("le fichier a changé");
    std::error_code e;
    for (const auto& f : fs::directory_iterator(Fichier().parent_path(), e))
      if (f.path() != Fichier()) faute("fichier laissé : " + f.path().string());
    for (const auto& f : fs::directory_iterator(utilisateur.Chemin(), e))
      faute("écrit chez l'utilisateur : " + f.path().string());
    return fautes;
  };

  for (const bool inscriptible : {true, false}) {
    const std::string installation = inscriptible ? "dossier du programme inscriptible, "
                                                  : "copie installée en lecture seule, ";
    plateforme::FixeDossierProgrammeInscriptible(inscriptible);
    fs::create_directories(Fichier().parent_path());
    ASSERT_EQ(::mkfifo(Fichier().c_str(), 0644), 0);
    EXPECT_EQ(Verifie(installation + "FIFO", "ce n'est pas un fichier ordinaire",
                      [&] { return fs::is_fifo(Fichier()); }),
              "");
    fs::remove(Fichier());

    fs::create_directory(Fichier());
    EXPECT_EQ(Verifie(installation + "dossier", plateforme::CauseErreurSysteme(EISDIR),
                      [&] { return fs::is_directory(Fichier()) && fs::is_empty(Fichier()); }),
              "");
    fs::remove(Fichier());

    // Without read permission, in a folder where anyone may write, the user's data folder the
    // user's own: the super-user reads anyway, so the case is run by another user in a child
    // process.
    Pose(Fixture);
    fs::permissions(Fichier(), fs::perms::none);
    fs::permissions(programme.Chemin(), fs::perms::all);
    fs::permissions(Fichier().parent_path(), fs::perms::all);
    const uid_t autre = ::geteuid() == 0 ? 65534 : ::geteuid();
    ASSERT_EQ(::chown(utilisateur.Chemin().c_str(), autre, autre), 0);
    const auto sansDroit = [&]() -> std::string {
      if (const std::string f = DevientLeCompte(autre, autre); !f.empty()) return f;
      return Verifie(installation + "sans droit de lecture", "accès refusé", [] { return true; });
    };
    EXPECT_EQ(DansUnProcessusFils(sansDroit), "");
    ASSERT_EQ(::chown(utilisateur.Chemin().c_str(), ::geteuid(), ::getegid()), 0);
    fs::permissions(Fichier(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ContenuFichier(Fichier()), Fixture);
    fs::remove(Fichier());
  }
  plateforme::FixeDossierProgrammeInscriptible(true);
}

TEST_F(EnregistrementExercice, SansFichierToutEstZeroEtLaLectureNeCreeRien) {
  Remplit();
  LitEnregistrementExercice(d);
  EXPECT_EQ(d.LatitudeEstimee, 0.0f);
  EXPECT_EQ(d.LongitudeEstimee, 0.0f);
  EXPECT_EQ(d.LatitudeArrivee, 0.0f);
  EXPECT_EQ(d.LongitudeArrivee, 0.0f);
  EXPECT_EQ(d.Collimation, 0.0f);
  EXPECT_EQ(d.HauteurOeil, 0.0f);
  EXPECT_EQ(d.BordObserve, 0);
  EXPECT_EQ(d.EtoileExercice, 0);
  EXPECT_EQ(d.ModeHauteur, 0);
  EXPECT_EQ(d.HauteurInstrumentaleSaisie, 0.0f);
  EXPECT_EQ(d.ClassementEtoiles, 0);
  EXPECT_EQ(d.PlaneteExercice, 0);
  EXPECT_FALSE(fs::exists(Fichier()));
  EXPECT_FALSE(fs::exists(Fichier().parent_path()));

  // The first write creates the folder and a whole record.
  ASSERT_FALSE(EcritEnregistrementExercice(d));
  EXPECT_EQ(ContenuFichier(Fichier()), std::string(38, '\0'));
}

TEST_F(EnregistrementExercice, FichierCourtLuJusquOuIlVa) {
  // Latitude whole, longitude cut after two bytes: the missing bytes are zeros.
  Pose(Fixture.substr(0, 6));
  Remplit();
  LitEnregistrementExercice(d);
  EXPECT_EQ(d.LatitudeEstimee, 47.5f);
  EXPECT_EQ(d.LongitudeEstimee, 0.0f) << "00 00 00 00";
  EXPECT_EQ(d.HauteurOeil, 0.0f);
  EXPECT_EQ(d.PlaneteExercice, 0);
  ASSERT_FALSE(EcritEnregistrementExercice(d));
  EXPECT_EQ(ContenuFichier(Fichier()).size(), 38u) << "a short file becomes a whole record";
}

TEST_F(EnregistrementExercice, ChampsEndommagesRamenesAuxValeursDesDialogues) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float lat = static_cast<float>(70.0 + 59.0 / 60.0);
  const float lon = static_cast<float>(180.0 + 59.0 / 60.0);
  const float hi = static_cast<float>(90.0 + 59.0 / 60.0);
  struct Cas {
    int offset;
    float stocke;
    float lu;
    float Définitions::*champ;
    const char* quoi;
  };
  const Cas cas[] = {
      {0, nan, 0.0f, &Définitions::LatitudeEstimee, "NaN latitude reads 0"},
      {0, 90.0f, lat, &Définitions::LatitudeEstimee, "90° reads 70° 59'"},
      {0, -90.0f, -lat, &Définitions::LatitudeEstimee, "90° S reads 70° 59' S"},
      {0, lat, lat, &Définitions::LatitudeEstimee, "the dialog's top value is kept"},
      {4, inf, 0.0f, &Définitions::LongitudeEstimee, "infinite longitude reads 0"},
      {4, -200.0f, -lon, &Définitions::LongitudeEstimee, "200° E reads 180° 59' E"},
      {8, 91.0f, lat, &Définitions::LatitudeArrivee, "arrival latitude as the estimated one"},
      {12, -nan, 0.0f, &Définitions::LongitudeArrivee, "arrival longitude NaN"},
      {16, 25.0f, 19.0f, &Définitions::Collimation, "collimation above +19'"},
      {16, -40.0f, -19.0f, &Définitions::Collimation, "collimation below -19'"},
      {20, -1.0f, 0.0f, &Définitions::HauteurOeil, "negative height of eye"},
      {20, 50.0f, 46.0f, &Définitions::HauteurOeil, "height of eye above 46 m"},
      {30, 95.0f, hi, &Définitions::HauteurInstrumentaleSaisie, "typed altitude above 90° 59'"},
      {30, -0.5f, 0.0f, &Définitions::HauteurInstrumentaleSaisie, "negative typed altitude"},
      {30, -inf, 0.0f, &Définitions::HauteurInstrumentaleSaisie, "infinite typed altitude"},
  };
  for (const Cas& c : cas) {
    std::string octets = Fixture;
    octets.replace(static_cast<std::size_t>(c.offset), 4, OctetsSimple(c.stocke));
    Pose(octets);
    LitEnregistrementExercice(d);
    EXPECT_EQ(d.*c.champ, c.lu) << c.quoi;
    EXPECT_EQ(d.PlaneteExercice, 3) << c.quoi << ": the other fields are read as they stand";
  }
}

TEST_F(EnregistrementExercice, EntiersHorsValeursLusSelonLeursLecteurs) {
  std::string octets = Fixture;
  octets.replace(24, 2, std::string("\x07\x00", 2));   // limb 7
  octets.replace(26, 2, std::string("\xfb\xff", 2));   // star -5
  octets.replace(28, 2, std::string("\x02\x00", 2));   // mode 2
  octets.replace(34, 2, std::string("\x00\x00", 2));   // list order 0
  octets.replace(36, 2, std::string("\x09\x00", 2));   // planet 9
  Pose(octets);
  d.NombreEtoiles = 166;
  LitEnregistrementExercice(d);
  EXPECT_EQ(d.BordObserve, 7) << "kept: its readers take it as the upper limb";
  EXPECT_TRUE(BordSuperieur(d.BordObserve));
  EXPECT_EQ(d.ModeHauteur, 2) << "kept: the entry windows select no option for it";
  EXPECT_EQ(d.ClassementEtoiles, 0) << "kept: the star dialog opens in right ascension";
  EXPECT_EQ(d.PlaneteExercice, 0) << "planet 9 reads Vénus";
  EXPECT_EQ(d.EtoileExercice, -5);
  EXPECT_EQ(NumeroEtoileExercice(d), 1) << "a star below 1 is used as star 1";

  ASSERT_FALSE(EcritEnregistrementExercice(d));
  const std::string recrit = ContenuFichier(Fichier());
  EXPECT_EQ(recrit.substr(26, 2), std::string("\xfb\xff", 2)) << "the stored star stays -5";
  EXPECT_EQ(recrit.substr(36, 2), std::string("\x00\x00", 2));
}

TEST_F(EnregistrementExercice, EtoileDesLecteurs) {
  d.NombreEtoiles = 166;
  struct Cas { int16_t stockee, utilisee; };
  for (const Cas c : {Cas{0, 1}, Cas{-5, 1}, Cas{1, 1}, Cas{57, 57}, Cas{166, 166}, Cas{500, 166}}) {
    d.EtoileExercice = c.stockee;
    EXPECT_EQ(NumeroEtoileExercice(d), c.utilisee) << "stored " << c.stockee;
    // A reader that writes the block takes the same star and leaves the stored one as it is.
    d.NumeroEtoile = 0;
    AfficheEtoile(d);
    EXPECT_EQ(d.NumeroEtoile, c.utilisee) << "stored " << c.stockee;
    EXPECT_EQ(d.EtoileExercice, c.stockee) << "the star display keeps the stored star";
  }
  EXPECT_STREQ(NomPlaneteExercice(2), "Jupiter");
  EXPECT_STREQ(NomPlaneteExercice(-1), "Vénus");
  EXPECT_STREQ(NomPlaneteExercice(4), "Vénus");
}

TEST_F(EnregistrementExercice, EcritureImpossibleSignaleeEtFichierIntact) {
  Pose(Fixture);
  LitEnregistrementExercice(d);
  d.Collimation = 7;
  plateforme::FixeControleAvantRenommage([](const fs::path&) { return false; });
  const auto erreur = EcritEnregistrementExercice(d);
  plateforme::FixeControleAvantRenommage(nullptr);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->message, "     Impossible d'enregistrer les données de l'exercice\u00A0: " +
                                 plateforme::Guillemets(Fichier().string()) +
                                 " (écriture interrompue). L'ancien fichier est conservé.");
  EXPECT_EQ(ContenuFichier(Fichier()), Fixture) << "the old record is left whole";
  EXPECT_EQ(d.Collimation, 7.0f) << "the shared variables keep the values";
}

// A record its owner protected (chmod 444), in a folder the owner may write: not saved, and the
// message says so and, as every failed write says it, that the old file is kept; the file keeps
// its inode, mode and bytes, nothing left beside it. The super-user writes any file: the save is
// run by another user in a child process.
TEST_F(EnregistrementExercice, FichierProtegeGardeEtSignale) {
  Pose(Fixture);
  const uid_t autre = ::geteuid() == 0 ? 65534 : ::geteuid();
  for (const fs::path& p : {programme.Chemin(), Fichier().parent_path(), Fichier()})
    ASSERT_EQ(::chown(p.c_str(), autre, autre), 0) << p;
  ASSERT_EQ(::chmod(Fichier().c_str(), 0444), 0);
  struct stat avant {};
  ASSERT_EQ(::stat(Fichier().c_str(), &avant), 0);

  const auto enregistre = [&]() -> std::string {
    if (const std::string f = DevientLeCompte(autre, autre); !f.empty()) return f;
    d.Collimation = 7;
    const auto erreur = EcritEnregistrementExercice(d);
    if (!erreur) return "enregistré";
    const std::string attendu = "     Impossible d'enregistrer les données de l'exercice\u00A0: " +
                                plateforme::Guillemets(Fichier().string()) +
                                " (accès refusé). L'ancien fichier est conservé.";
    return erreur->message == attendu ? "" : "message « " + erreur->message + " »";
  };
  EXPECT_EQ(DansUnProcessusFils(enregistre), "");

  struct stat apres {};
  ASSERT_EQ(::stat(Fichier().c_str(), &apres), 0);
  EXPECT_EQ(apres.st_ino, avant.st_ino);
  EXPECT_EQ(apres.st_mode & 07777, 0444u);
  EXPECT_EQ(ContenuFichier(Fichier()), Fixture);
  EXPECT_EQ(NomsDans(Fichier().parent_path()), std::vector<std::string>{"Pratique.dat"});
}

TEST_F(EnregistrementExercice, CopieInstalleeEnLectureSeule) {
  DossierTemporaire utilisateur;
  std::optional<std::string> ancien;
  if (const char* x = std::getenv("XDG_DATA_HOME")) ancien = x;
  ::setenv("XDG_DATA_HOME", utilisateur.Chemin().c_str(), 1);
  plateforme::FixeDossierProgrammeInscriptible(false);

  Pose(Fixture);  // the installed record
  LitEnregistrementExercice(d);
  EXPECT_EQ(d.LatitudeEstimee, 47.5f) << "the user's copy starts as the installed one";
  d.LatitudeEstimee = -12.0f;
  const auto erreur = EcritEnregistrementExercice(d);
  const fs::path copie = utilisateur / "Veltaris" / "Images et fichiers Pack 3" / "Pratique.dat";
  LitEnregistrementExercice(d);

  plateforme::FixeDossierProgrammeInscriptible(true);
  if (ancien) ::setenv("XDG_DATA_HOME", ancien->c_str(), 1);
  else ::unsetenv("XDG_DATA_HOME");

  EXPECT_FALSE(erreur);
  EXPECT_EQ(ContenuFichier(Fichier()), Fixture) << "the installed copy is never written";
  EXPECT_EQ(ContenuFichier(copie).substr(0, 4), OctetsSimple(-12.0f));
  EXPECT_EQ(d.LatitudeEstimee, -12.0f) << "read back from the user's copy";
}

// An installed record larger than any file the program reads whole: the user's copy is the
// installed file byte for byte, and its record is the installed one.
TEST_F(EnregistrementExercice, GrandeCopieInstalleeCopieeEntiere) {
  DossierUtilisateurEssai utilisateur;
  plateforme::FixeDossierProgrammeInscriptible(false);

  // Past the read limit by more than a copy buffer; the tail's bytes differ one from the next.
  std::string grand = Fixture;
  grand.resize(plateforme::kTailleMaximaleParDefaut + 100000);
  for (std::size_t k = 38; k < grand.size(); ++k) grand[k] = static_cast<char>(k % 251);
  Pose(grand);
  LitEnregistrementExercice(d);
  const fs::path copie = utilisateur / "Veltaris" / "Images et fichiers Pack 3" / "Pratique.dat";
  const std::string copiee = ContenuFichier(copie);
  d.Collimation = 2.0f;
  const auto erreur = EcritEnregistrementExercice(d);
  const std::string recopiee = ContenuFichier(copie);
  plateforme::FixeDossierProgrammeInscriptible(true);

  EXPECT_EQ(d.LatitudeEstimee, 47.5f) << "the installed record, not zeros";
  EXPECT_EQ(d.PlaneteExercice, 3);
  EXPECT_EQ(copiee.size(), grand.size());
  EXPECT_TRUE(copiee == grand) << "the user's copy is the installed file";
  EXPECT_FALSE(erreur);
  EXPECT_EQ(recopiee.substr(16, 4), OctetsSimple(2.0f));
  EXPECT_TRUE(recopiee.substr(38) == grand.substr(38)) << "the tail is kept on writing";
}

// The record installed with the program: whole, within the dialogs' values (nothing corrected on
// reading), and the exercise a new user is offered.
TEST(EnregistrementExerciceInstalle, ExerciceParDefaut) {
  const fs::path chemin = plateforme::JointCheminDonnees(fs::path(VELTARIS_SOURCES) / "donnees",
                                                         CheminFichierExercice);
  const auto octets = plateforme::LitFichier(chemin);
  ASSERT_TRUE(octets) << chemin;
  ASSERT_EQ(octets->size(), TailleEnregistrementExercice);
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  DecodeEnregistrementExercice(*octets, d);
  EXPECT_EQ(CodeEnregistrementExercice(d), *octets) << "no field needs a correction";
  EXPECT_EQ(d.LatitudeEstimee, 47.5f);
  EXPECT_EQ(d.LongitudeEstimee, 3.0f);
  EXPECT_EQ(d.LatitudeArrivee, 40.0f);
  EXPECT_EQ(d.LongitudeArrivee, 60.0f);
  EXPECT_EQ(d.Collimation, 0.0f);
  EXPECT_EQ(d.HauteurOeil, 2.5f);
  EXPECT_EQ(d.BordObserve, 0);
  EXPECT_EQ(d.EtoileExercice, 1);
  EXPECT_EQ(d.ModeHauteur, 1);
  EXPECT_EQ(d.HauteurInstrumentaleSaisie, 30.0f);
  EXPECT_EQ(d.ClassementEtoiles, 1);
  EXPECT_EQ(d.PlaneteExercice, 0);
}
