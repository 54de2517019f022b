// Data files: Windows-1252 texts, little-endian fields, record files, whole-file writes and the
// folders of the program.
#include <acl/libacl.h>
#include <dlfcn.h>
#include <grp.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/acl.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "tests/commun/acl_essai.h"
#include "tests/commun/autre_compte.h"
#include "tests/commun/disque_plein.h"
#include "tests/commun/groupe_essai.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/noms_dossier.h"
#include "tests/commun/place_occupee.h"
#include "tests/commun/processus_fils.h"
#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/enregistrements.h"
#include "plateforme/imprimantes.h"
#include "plateforme/surface.h"

namespace fs = std::filesystem;
using namespace plateforme;

namespace {

Octets OctetsDe(const std::string& s) { return Octets(s.begin(), s.end()); }
std::string TexteDe(const Octets& o) { return std::string(o.begin(), o.end()); }

// The two whole-file writers: every rule of the writes holds for both.
const struct {
  const char* quoi;
  std::optional<ErreurFichier> (*ecrit)(const fs::path&, std::span<const std::uint8_t>);
} kEcrivains[] = {{"EcritFichierEntier", EcritFichierEntier},
                  {"RemplaceDebutFichier", RemplaceDebutFichier}};

}  // namespace

TEST(Windows1252, CaracteresDesFichiers) {
  struct Cas { std::string octets, utf8; const char* quoi; };
  const Cas cas[] = {
      {"\xE9", "é", "Latin-1 part: é is 0xE9"},
      {"\x9C", "œ", "0x9C is œ, not a control character"},
      {"\x80", "€", "0x80 is the euro sign"},
      {"\x8C", "Œ", "capital OE"},
      {"\x92", "’", "right single quotation mark"},
      {"\xB0", "°", "degree sign"},
      {"Etoiles par nom.dat", "Etoiles par nom.dat", "ASCII kept"},
      {"Rep\xE8res \xE0 l'\x9C" "il", "Repères à l'œil", "mixed text"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Utf8DepuisWindows1252(c.octets), c.utf8) << c.quoi;
    EXPECT_EQ(Windows1252DepuisUtf8(c.utf8), c.octets) << c.quoi;
    EXPECT_TRUE(RepresentableEnWindows1252(c.utf8)) << c.quoi;
  }
}

TEST(Windows1252, ToutOctetFaitLeTourComplet) {
  std::string tous;
  for (int b = 0; b < 256; ++b) tous += static_cast<char>(b);
  EXPECT_EQ(Windows1252DepuisUtf8(Utf8DepuisWindows1252(tous)), tous);
  // The undefined bytes keep their own number.
  EXPECT_EQ(Utf8DepuisWindows1252("\x81"), "\xC2\x81");
}

TEST(Windows1252, CaracteresSansOctetDeviennentPointInterrogation) {
  EXPECT_EQ(Windows1252DepuisUtf8("α Centauri"), "? Centauri");
  EXPECT_FALSE(RepresentableEnWindows1252("α"));
  EXPECT_EQ(Windows1252DepuisUtf8("a\xC3"), "a?") << "cut UTF-8 sequence";
  EXPECT_EQ(Windows1252DepuisUtf8("\xC0\xAF"), "??") << "overlong form of '/'";
  EXPECT_EQ(Windows1252DepuisUtf8("\xED\xA0\x80"), "???") << "surrogate";
  EXPECT_FALSE(RepresentableEnWindows1252("\xC3"));
}

// One record by hand: int16 -2, int16 12345, int32 -123456, single -0.15625,
// double 2009.4962158203125, text "Vénus" on 8 bytes.
const std::string kFixture = std::string("\xFE\xFF" "\x39\x30" "\xC0\x1D\xFE\xFF" "\x00\x00\x20\xBE", 12) +
                             std::string("\x00\x00\x00\x20\xFC\x65\x9F\x40", 8) + "V\xE9nus   ";

TEST(Champs, LectureDUnEnregistrementFaitMain) {
  const Octets o = OctetsDe(kFixture);
  LecteurChamps l(o);
  EXPECT_EQ(l.Entier16(), -2);
  EXPECT_EQ(l.Entier16(), 12345);
  EXPECT_EQ(l.Entier32(), -123456);
  EXPECT_EQ(l.Simple(), -0.15625f);
  EXPECT_EQ(l.Double(), 2009.4962158203125);
  EXPECT_EQ(l.Texte(8), "Vénus   ") << "text kept as read, blanks included";
  EXPECT_EQ(l.Position(), o.size());
  EXPECT_THROW(l.Entier16(), std::out_of_range) << "past the end of the record";
  l.Place(4);
  EXPECT_EQ(l.Entier32(), -123456);
}

TEST(Champs, EcritureRedonneLesMemesOctets) {
  EcrivainChamps e;
  e.Entier16(-2);
  e.Entier16(12345);
  e.Entier32(-123456);
  e.Simple(-0.15625f);
  e.Double(2009.4962158203125);
  e.Texte("Vénus", 8);
  EXPECT_EQ(TexteDe(e.Resultat()), kFixture);
}

TEST(Champs, TexteDeLongueurFixe) {
  struct Cas { std::string texte; size_t longueur; std::string octets; const char* quoi; };
  const Cas cas[] = {
      {"œ€", 3, "\x9C\x80 ", "accented text padded with a blank"},
      {"Ophiuchus", 4, "Ophi", "cut to the length"},
      {"", 2, "  ", "empty text is blanks"},
      {"Hydre mâle", 10, "Hydre m\xE2le", "exact length"},
  };
  for (const auto& c : cas) {
    EcrivainChamps e;
    e.Texte(c.texte, c.longueur);
    EXPECT_EQ(TexteDe(e.Resultat()), c.octets) << c.quoi;
  }
}

TEST(FichierEnregistrementsEssai, EnregistrementPartielIgnore) {
  DossierTemporaire dossier;
  // Two whole records of 4 bytes and two bytes of a third.
  EcritContenu(dossier / "r.dat", std::string("\x01\x00\x00\x00\x02\x00\x00\x00\x03\x00", 10));
  auto f = FichierEnregistrements::Ouvre(dossier / "r.dat", 4);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Nombre(), 2u);
  EXPECT_EQ(f->Enregistrement(1)->Entier32(), 1);
  EXPECT_EQ(f->Enregistrement(2)->Entier32(), 2);
  EXPECT_FALSE(f->Enregistrement(3)) << "the partial record is not a record";
  EXPECT_FALSE(f->Enregistrement(0)) << "records are counted from 1";
}

TEST(FichierEnregistrementsEssai, FichierVideOuPlusCourtQuUnEnregistrement) {
  DossierTemporaire dossier;
  EcritContenu(dossier / "vide.dat", "");
  EcritContenu(dossier / "court.dat", "abc");
  for (const char* nom : {"vide.dat", "court.dat"}) {
    auto f = FichierEnregistrements::Ouvre(dossier / nom, 16);
    ASSERT_TRUE(f) << nom;
    EXPECT_EQ(f->Nombre(), 0u) << nom;
    EXPECT_FALSE(f->Enregistrement(1)) << nom;
  }
}

TEST(FichierEnregistrementsEssai, FichierAbsentSignaleEtJamaisCree) {
  DossierTemporaire dossier;
  const fs::path chemin = dossier / "CorrectionsTT.dat";
  auto f = FichierEnregistrements::Ouvre(chemin, 16);
  ASSERT_FALSE(f);
  EXPECT_EQ(f.Erreur().nature, ErreurFichier::Nature::Absent);
  EXPECT_EQ(f.Erreur().chemin, chemin);
  EXPECT_NE(f.Erreur().message.find("introuvable"), std::string::npos) << f.Erreur().message;
  EXPECT_FALSE(fs::exists(chemin)) << "a read never creates the file";

  fs::create_directory(dossier / "dossier.dat");
  auto g = LitFichier(dossier / "dossier.dat");
  ASSERT_FALSE(g);
  EXPECT_EQ(g.Erreur().nature, ErreurFichier::Nature::Lecture);
}

TEST(FichierEnregistrementsEssai, SeulUnFichierOrdinaireDeTailleRaisonnableEstLu) {
  DossierTemporaire dossier;
  EcritContenu(dossier / "juste.dat", std::string(64, 'a'));
  EXPECT_EQ(LitFichier(dossier / "juste.dat", 64)->size(), 64u) << "at the limit: read";

  // Each case: what stands at the path, and what the message says of it.
  fs::create_directory(dossier / "dossier.dat");
  ASSERT_EQ(::mkfifo((dossier / "fifo.dat").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dossier / "zero.dat");
  EcritContenu(dossier / "grand.dat", "");
  fs::resize_file(dossier / "grand.dat", 65);  // sparse: one byte past the limit
  const struct {
    const char* nom;
    const char* cause;
  } cas[] = {
      {"dossier.dat", "(un dossier porte ce nom)"},
      {"fifo.dat", "(ce n'est pas un fichier ordinaire)"},  // never waits for a writer
      {"zero.dat", "(ce n'est pas un fichier ordinaire)"},  // never reads without end
      {"grand.dat", "(fichier trop grand\u00A0: plus de 64 octets)"},
  };
  for (const auto& c : cas) {
    const auto lu = LitFichier(dossier / c.nom, 64);
    ASSERT_FALSE(lu) << c.nom;
    EXPECT_EQ(lu.Erreur().nature, ErreurFichier::Nature::Lecture) << c.nom;
    EXPECT_EQ(lu.Erreur().message, "Le fichier «\u00A0" + (dossier / c.nom).string() +
                                       "\u00A0» ne peut pas être lu " + c.cause + ".");
    const auto enregistrements = FichierEnregistrements::Ouvre(dossier / c.nom, 16, 64);
    EXPECT_FALSE(enregistrements) << c.nom;
  }
  fs::resize_file(dossier / "grand.dat", 64 * 1024 + 1);
  EXPECT_NE(LitFichier(dossier / "grand.dat", 64 * 1024).Erreur().message.find("plus de 64 Kio"),
            std::string::npos);
  fs::resize_file(dossier / "grand.dat", 17 * 1024 * 1024);
  EXPECT_NE(LitFichier(dossier / "grand.dat").Erreur().message.find("plus de 16 Mio"),
            std::string::npos) << "the default limit";
}

TEST(FichierEnregistrementsEssai, CausesEnFrancais) {
  // Every cause the file operations and the folder rule can meet has its French text, never a
  // bare number: the errors of stat, open, read, write, fsync, close, mkdir, rename, link,
  // readlink and of reading an access list (getxattr) as their manual pages give them, those of a
  // network file system (NFS, CIFS), a damaged or encrypted one, and a removable disk.
  for (const int numero :
       {ENOENT, EACCES, EPERM, EROFS, ENOSPC, EDQUOT, EFBIG, EISDIR, ENOTDIR, ENAMETOOLONG, ELOOP,
        EIO, ECANCELED, EMFILE, ENFILE, ENOMEM, EBUSY, ETXTBSY, EXDEV, EAGAIN, ENXIO, ENODEV,
        EINVAL, EOVERFLOW, EEXIST, EINTR, EOPNOTSUPP, ENOTSUP, ENOSYS, EILSEQ, EMLINK, ENOTEMPTY,
        ERANGE, E2BIG, ENODATA, EBADF, EUCLEAN, EBADMSG, ENOMEDIUM, ENOKEY, EKEYEXPIRED,
        EKEYREVOKED, ESTALE, ETIMEDOUT, ENOTCONN, ECONNRESET, ECONNREFUSED, ECONNABORTED,
        EHOSTDOWN, EHOSTUNREACH, ENETDOWN, ENETUNREACH, ENETRESET, ENOLINK, ECOMM, EREMOTEIO}) {
    const std::string cause = CauseErreurSysteme(numero);
    EXPECT_EQ(cause.find("erreur système"), std::string::npos) << numero << " " << cause;
    EXPECT_FALSE(cause.empty());
  }
  EXPECT_EQ(CauseErreurSysteme(EFBIG), "fichier trop grand pour la limite de taille du système");
  EXPECT_EQ(CauseErreurSysteme(ENOSPC), "disque plein");
  EXPECT_EQ(CauseErreurSysteme(EROFS), "support en lecture seule");
  EXPECT_EQ(CauseErreurSysteme(EACCES), "accès refusé");
}

class EcritureEntiere : public ::testing::Test {
 protected:
  void TearDown() override { FixeControleAvantRenommage(nullptr); }
  DossierTemporaire dossier;
};

TEST_F(EcritureEntiere, CreeEtRemplace) {
  const fs::path chemin = dossier / "Paramètres d'impression.dat";
  EXPECT_FALSE(EcritFichierEntier(chemin, OctetsDe("ancien")));
  EXPECT_EQ(ContenuFichier(chemin), "ancien");
  EXPECT_FALSE(EcritFichierEntier(chemin, OctetsDe("nouveau contenu")));
  EXPECT_EQ(ContenuFichier(chemin), "nouveau contenu");
  EXPECT_FALSE(EcritFichierEntier(chemin, Octets{}));
  EXPECT_EQ(ContenuFichier(chemin), "") << "an empty file is a file of no record";
  EXPECT_EQ(NomsDans(dossier.Chemin()), std::vector<std::string>{"Paramètres d'impression.dat"})
      << "no temporary file left beside it";
}

TEST_F(EcritureEntiere, GardeLesDroitsDuFichierRemplace) {
  const fs::path chemin = dossier / "Pratique.dat";
  EcritContenu(chemin, "ancien");
  ::chmod(chemin.c_str(), 0640);
  ASSERT_FALSE(EcritFichierEntier(chemin, OctetsDe("nouveau")));
  struct stat etat {};
  ASSERT_EQ(::stat(chemin.c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 07777, 0640u);
}

TEST_F(EcritureEntiere, EchecAvantRenommageGardeLAncienFichier) {
  const fs::path chemin = dossier / "CorrectionsTT.dat";
  EcritContenu(chemin, "ancien");
  fs::path vu;
  FixeControleAvantRenommage([&](const fs::path& temporaire) {
    vu = temporaire;
    // The new contents are whole on the disk before the rename.
    EXPECT_EQ(ContenuFichier(temporaire), "nouveau");
    EXPECT_EQ(temporaire.parent_path(), chemin.parent_path()) << "temporary file beside the target";
    return false;
  });
  const auto erreur = EcritFichierEntier(chemin, OctetsDe("nouveau"));
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->nature, ErreurFichier::Nature::Ecriture);
  EXPECT_NE(erreur->message.find("L'ancien fichier est conservé"), std::string::npos) << erreur->message;
  EXPECT_FALSE(vu.empty());
  EXPECT_EQ(ContenuFichier(chemin), "ancien");
  EXPECT_EQ(NomsDans(dossier.Chemin()), std::vector<std::string>{"CorrectionsTT.dat"});
}

// A real full disk: the new contents cannot be written; the message gives the cause, the old
// file keeps every byte and no temporary file is left.
TEST_F(EcritureEntiere, DisqueReellementPlein) {
  const fs::path disque = dossier / "disque";
  DisquePlein plein(disque);
  if (!plein.Monte()) GTEST_SKIP() << "no file system may be mounted here: " << plein.Refus();
  const fs::path chemin = disque / "Pratique.dat";
  ASSERT_FALSE(EcritFichierEntier(chemin, OctetsDe("ancien")));
  ASSERT_TRUE(plein.Remplit());
  const auto erreur = EcritFichierEntier(chemin, Octets(64 * 1024, 'n'));
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->nature, ErreurFichier::Nature::Ecriture);
  EXPECT_NE(erreur->message.find("(" + CauseErreurSysteme(ENOSPC) + "). L'ancien fichier est conservé"),
            std::string::npos)
      << erreur->message;
  EXPECT_EQ(ContenuFichier(chemin), "ancien");
  EXPECT_EQ(NomsDans(disque), (std::vector<std::string>{"Pratique.dat", "bourrage"}));
}

TEST_F(EcritureEntiere, EchecsDuSysteme) {
  // The target is a folder that holds a file: refused, nothing written.
  fs::create_directory(dossier / "Temp.dat");
  EcritContenu(dossier / "Temp.dat" / "x", "garde");
  auto erreur = EcritFichierEntier(dossier / "Temp.dat", OctetsDe("nouveau"));
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->cause, CauseErreurSysteme(EISDIR));
  EXPECT_EQ(ContenuFichier(dossier / "Temp.dat" / "x"), "garde");
  EXPECT_EQ(NomsDans(dossier.Chemin()), std::vector<std::string>{"Temp.dat"});

  // A folder that does not exist.
  erreur = EcritFichierEntier(dossier / "absent" / "f.dat", OctetsDe("x"));
  ASSERT_TRUE(erreur);
  EXPECT_FALSE(fs::exists(dossier / "absent"));
}

// The message of a failed write says that the old file is kept only when there was one (at the
// path or at the end of its links); it says nothing of one that never was.
TEST_F(EcritureEntiere, LAncienFichierNEstNommeQueSIlYEnAUn) {
  EcritContenu(dossier / "ancien.dat", "ancien");
  fs::create_symlink(dossier / "ancien.dat", dossier / "lien vers l'ancien.dat");
  fs::create_symlink(dossier / "nulle part.dat", dossier / "lien vers rien.dat");
  const struct {
    const char* nom;
    bool interrompue;  // failed just before the rename, else for want of its folder
    const char* fin;   // of the message, after the path
  } cas[] = {
      {"ancien.dat", true, "\u00A0» n'a pas pu être enregistré (écriture interrompue). L'ancien fichier "
                           "est conservé."},
      {"lien vers l'ancien.dat", true, "\u00A0» n'a pas pu être enregistré (écriture interrompue). "
                                       "L'ancien fichier est conservé."},
      {"nouveau.dat", true, "\u00A0» n'a pas pu être enregistré (écriture interrompue)."},
      {"lien vers rien.dat", true, "\u00A0» n'a pas pu être enregistré (écriture interrompue)."},
      {"absent/nouveau.dat", false, "\u00A0» n'a pas pu être enregistré (dossier introuvable)."},
  };
  FixeControleAvantRenommage([](const fs::path&) { return false; });
  for (const auto& c : cas) {
    const fs::path chemin = dossier / c.nom;
    const auto erreur = EcritFichierEntier(chemin, OctetsDe("nouveau"));
    ASSERT_TRUE(erreur) << c.nom;
    EXPECT_EQ(erreur->message, "Le fichier «\u00A0" + chemin.string() + c.fin) << c.nom;
    EXPECT_EQ(erreur->cause, c.interrompue ? CauseErreurSysteme(ECANCELED) : CauseErreurSysteme(ENOENT));
  }
  EXPECT_EQ(ContenuFichier(dossier / "ancien.dat"), "ancien");
  EXPECT_EQ(NomsDans(dossier.Chemin()),
            (std::vector<std::string>{"ancien.dat", "lien vers l'ancien.dat", "lien vers rien.dat"}))
      << "nothing created, nothing left";
}

// A FIFO, a socket or a folder put in the file's place while the new contents were written (the
// file swapped for it between the first look and the rename): it is looked at again just before
// the rename, refused and left as it is, and the temporary file goes.
TEST_F(EcritureEntiere, CeQuiPrendLaPlacePendantLEcritureEstGarde) {
  for (const CasPlaceOccupee& c : kPlacesOccupees) {
    const fs::path chemin = dossier / "Paramètres d'impression.dat";
    EcritContenu(chemin, "ancien");
    std::optional<PlaceOccupee> place;
    FixeControleAvantRenommage([&](const fs::path&) {
      fs::remove(chemin);
      place.emplace(c, chemin);
      return true;
    });
    const auto erreur = EcritFichierEntier(chemin, OctetsDe("nouveau"));
    ASSERT_TRUE(place) << c.quoi;
    ASSERT_EQ(place->Refus(), "") << c.quoi;
    ASSERT_TRUE(erreur) << c.quoi;
    EXPECT_EQ(erreur->message, "Le fichier «\u00A0" + chemin.string() + "\u00A0» n'a pas pu être enregistré (" +
                                   c.cause + ").")
        << c.quoi;
    EXPECT_EQ(place->Intacte(), "") << c.quoi;
    EXPECT_EQ(NomsDans(dossier.Chemin()), std::vector<std::string>{chemin.filename()}) << c.quoi;
    place.reset();
  }
}

TEST(Dossiers, CheminsDeDonneesJointsAuDossier) {
  struct Cas { const char* ancien; fs::path attendu; };
  const Cas cas[] = {
      {"\\Images et fichiers Pack 1\\Etoiles.dat", fs::path("/p") / "Images et fichiers Pack 1" / "Etoiles.dat"},
      {"\\Images et fichiers Pack 1\\Paramètres d'impression.dat",
       fs::path("/p") / "Images et fichiers Pack 1" / "Paramètres d'impression.dat"},
      {"\\CorrectionsTT.dat", fs::path("/p") / "CorrectionsTT.dat"},
      {"\\Aide\\Veltaris.chm", fs::path("/p") / "Aide" / "Veltaris.chm"},
      {"Mode d'emploi.rtf", fs::path("/p") / "Mode d'emploi.rtf"},
  };
  for (const auto& c : cas) EXPECT_EQ(JointCheminDonnees("/p", c.ancien), c.attendu) << c.ancien;
}

TEST(Dossiers, DossierDuProgrammeEstCeluiDeLExecutable) {
  FixeDossierProgramme(std::nullopt);
  const fs::path exe = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(DossierProgramme(), exe.parent_path());
  // The build copies the data tree beside every executable.
  EXPECT_TRUE(fs::exists(CheminInstalle("\\Vide.dat")));
  {
    DossierProgrammeEssai essai;
    EXPECT_EQ(DossierProgramme(), essai.Chemin());
  }
  EXPECT_EQ(DossierProgramme(), exe.parent_path());
}

namespace {

// One set-up of the user's folders, and what the rule makes of it through the real save and
// print paths.
struct CasDossier {
  const char* quoi;
  std::function<void()> pose;             // in `utilisateur`, emptied before each case
  std::optional<std::string> xdg, home;   // XDG_DATA_HOME, HOME
  fs::path dossier;                       // the data folder, where it would be
  std::string refus;                      // the way's to the data folder; empty: taken
  bool impressions;                       // the printouts' folder refused alike
  // The way taken, the write's once it has made the missing folders (empty: written), and the
  // print's, when it is not the way's.
  std::string refusEcriture = "";
  std::string refusImpression = "";
  std::optional<mode_t> umask = std::nullopt;
  int erreurAcl = 0;                      // access lists read as failing with it
  // The group lines of the databases the rule reads in place of the system's
  // (tests/commun/groupe_essai.h); std::nullopt: the system's.
  std::optional<std::string> groupes = std::nullopt;
};

// The regular files below `dossier`, by their paths relative to it.
std::vector<std::string> FichiersDans(const fs::path& dossier) {
  std::vector<std::string> fichiers;
  for (const std::string& nom : NomsDans(dossier, Parcours::Arbre))
    if (!nom.ends_with("/") && nom.find(" -> ") == std::string::npos) fichiers.push_back(nom);
  return fichiers;
}

// What changed between two listings: "+ name" for what came, "- name" for what went.
std::vector<std::string> Changements(const std::vector<std::string>& avant,
                                     const std::vector<std::string>& apres) {
  std::vector<std::string> changements;
  for (const std::string& n : apres)
    if (std::find(avant.begin(), avant.end(), n) == avant.end()) changements.push_back("+ " + n);
  for (const std::string& n : avant)
    if (std::find(apres.begin(), apres.end(), n) == apres.end()) changements.push_back("- " + n);
  return changements;
}

void PoseAcl(const fs::path& dossier, const std::string& texte, acl_type_t genre = ACL_TYPE_ACCESS) {
  ASSERT_EQ(PoseListeAcces(dossier, texte, genre), "");
}

// The name of another account than the one running the tests and root (AutreCompte), as a
// refusal gives it from the system's databases.
std::string NomAutreCompte() {
  const passwd* p = ::getpwuid(AutreCompte());
  return p ? "«\u00A0" + std::string(p->pw_name) + "\u00A0»" : "n° " + std::to_string(AutreCompte());
}

}  // namespace

namespace {

// One file replaced in a folder that gives a new file other rights than the file's (`pose` sets
// them up once the file, 0640 and of the user's group, is there), by each writer.
struct CasDroitsGardes {
  const char* quoi;
  std::function<void(const fs::path& fichier)> pose;
};

// The file keeps its group, its access list and its mode, and a new file beside it gets another
// group or list: the set-up bites.
void VerifieDroitsGardes(const CasDroitsGardes& c) {
  for (const auto& e : kEcrivains) {
    SCOPED_TRACE(std::string(c.quoi) + ", " + e.quoi);
    const DossierTemporaire d;
    const fs::path fichier = d / "Pratique.dat";
    EcritContenu(fichier, "ancien");
    ASSERT_EQ(::chmod(fichier.c_str(), 0640), 0);
    c.pose(fichier);
    struct stat avant {};
    ASSERT_EQ(::stat(fichier.c_str(), &avant), 0);
    const std::string listeAvant = ListeAcces(fichier);
    EcritContenu(d / "témoin", "");
    struct stat temoin {};
    ASSERT_EQ(::stat((d / "témoin").c_str(), &temoin), 0);
    ASSERT_TRUE(temoin.st_gid != avant.st_gid || ListeAcces(d / "témoin") != listeAvant)
        << "a new file there is made as the file is: " << listeAvant;

    ASSERT_EQ(e.ecrit(fichier, OctetsDe("nouveau")), std::nullopt);
    struct stat apres {};
    ASSERT_EQ(::stat(fichier.c_str(), &apres), 0);
    EXPECT_NE(apres.st_ino, avant.st_ino) << "a new file took the name";
    EXPECT_EQ(ContenuFichier(fichier), "nouveau");
    EXPECT_EQ(apres.st_gid, avant.st_gid);
    EXPECT_EQ(apres.st_mode & 07777, avant.st_mode & 07777);
    EXPECT_EQ(ListeAcces(fichier), listeAvant);
  }
}

// A second group of the account's own, for a folder of another group than the user's files: any
// group for the super-user, who may give any; std::nullopt for an account of one group.
std::optional<gid_t> AutreGroupeDuCompte() {
  if (::geteuid() == 0) return ::getegid() == 65534 ? 0 : 65534;
  std::vector<gid_t> groupes(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
  const int n = ::getgroups(static_cast<int>(groupes.size()), groupes.data());
  groupes.resize(static_cast<std::size_t>(std::max(n, 0)));
  for (const gid_t g : groupes)
    if (g != ::getegid()) return g;
  return std::nullopt;
}

}  // namespace

// A replaced file keeps its access list and its mode, whatever the folder's default access list
// gives a file made in it: the new file takes them before it takes the name.
TEST_F(EcritureEntiere, GardeLaListeDAccesDuFichierRemplace) {
  const std::string autre = std::to_string(AutreCompte());
  const CasDroitsGardes cas[] = {
      {"une entrée de lecture pour un autre utilisateur",
       [&](const fs::path& fichier) {
         PoseAcl(fichier, "u::rw-,g::r--,o::---,u:" + autre + ":r--,m::r--");
       }},
      {"dossier dont la liste par défaut donne la lecture à un autre",
       [&](const fs::path& fichier) {
         PoseAcl(fichier.parent_path(), "u::rwx,g::r-x,o::---,u:" + autre + ":r-x,m::r-x",
                 ACL_TYPE_DEFAULT);
       }},
  };
  for (const auto& c : cas) VerifieDroitsGardes(c);
}

// The same for its group, in a setgid folder of another group of the user's: the file of the
// user's own group stays so.
TEST_F(EcritureEntiere, GardeLeGroupeDuFichierRemplace) {
  const auto groupe = AutreGroupeDuCompte();
  if (!groupe)
    GTEST_SKIP() << "needs an account of two groups, or the super-user, to give the folder another "
                    "group than the file's";
  const std::string autre = std::to_string(AutreCompte());
  const auto setgid = [&](const fs::path& dossier) {
    ASSERT_EQ(::chown(dossier.c_str(), static_cast<uid_t>(-1), *groupe), 0);
    ASSERT_EQ(::chmod(dossier.c_str(), 02755), 0);
  };
  const CasDroitsGardes cas[] = {
      {"dossier setgid d'un autre groupe de l'utilisateur",
       [&](const fs::path& fichier) { setgid(fichier.parent_path()); }},
      {"dossier setgid d'un autre groupe, ouvert au groupe par sa liste par défaut ; une entrée de "
       "lecture pour un autre",
       [&](const fs::path& fichier) {
         PoseAcl(fichier, "u::rw-,g::r--,o::---,u:" + autre + ":r--,m::r--");
         setgid(fichier.parent_path());
         PoseAcl(fichier.parent_path(), "u::rwx,g::rwx,o::---,m::rwx", ACL_TYPE_DEFAULT);
       }},
  };
  for (const auto& c : cas) VerifieDroitsGardes(c);
}

namespace {

// The old file of the tests below: "ancien" in `d`, of the account `uid` and the group `groupe`,
// with `mode` and, when given, the access list `acl` (as setfacl writes it). What went wrong, or "".
std::string PoseAncienFichier(const DossierTemporaire& d, uid_t uid, gid_t groupe, mode_t mode,
                              const char* acl = nullptr) {
  const fs::path fichier = d / "Pratique.dat";
  EcritContenu(fichier, "ancien");
  if (::chown(fichier.c_str(), uid, groupe) != 0 || ::chmod(fichier.c_str(), mode) != 0)
    return "ancien fichier : " + std::string(std::strerror(errno));
  return acl ? PoseListeAcces(fichier, acl) : "";
}

// The user `uid` of the one group `gid` saves "nouveau" over `fichier` with `ecrit`, in a child
// process (as the one running the tests when it is not the super-user); then `verifie` looks at
// the file, as she does. What went wrong, "" when nothing did.
std::string EnregistreCommeElle(uid_t uid, gid_t gid,
                                std::optional<ErreurFichier> (*ecrit)(const fs::path&,
                                                                      std::span<const std::uint8_t>),
                                const fs::path& fichier, const std::function<std::string()>& verifie) {
  return DansUnProcessusFils([&]() -> std::string {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
      return "changement d'utilisateur impossible";
    if (const auto erreur = ecrit(fichier, OctetsDe("nouveau"))) return "refusé : " + erreur->message;
    std::string fautes;
    if (ContenuFichier(fichier) != "nouveau") fautes += "contenu « " + ContenuFichier(fichier) + " »\n";
    if (NomsDans(fichier.parent_path()) != std::vector<std::string>{fichier.filename().string()})
      fautes += "un fichier laissé à côté\n";
    return fautes + verifie();
  });
}

}  // namespace

// A replaced file of a group the user may not give (root's, or one they have left): the save goes
// through, and the new file has the group any new file of theirs gets, its rights cut so that no
// one may do on it what they could not on the old one (below, as the system answers each
// account), the named entries of its list kept. Only the super-user can give a file of the user's
// such a group, so the writes run as another user in a child process.
TEST_F(EcritureEntiere, UnGroupeQueLUtilisateurNePeutPasDonnerNArretePasLEcriture) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "needs the super-user, to give a file of another account a group not its own";
  const uid_t lui = AutreCompte();
  const gid_t sonGroupe = lui;
  constexpr gid_t kQuitte = 60099;  // a group she is no longer in
  const struct {
    const char* quoi;
    gid_t groupe;
    unsigned mode, attendu;  // the old file's, the new file's
    const char* acl = nullptr;  // the old file's access list, and the new file's, as setfacl writes them
    const char* aclAttendue = nullptr;
  } cas[] = {
      {"groupe root, 644", 0, 0644, 0644},
      {"groupe root, 640", 0, 0640, 0600},
      {"groupe quitté, 664", kQuitte, 0664, 0644},
      // Its members could do nothing: now among the others, they may do no more.
      {"groupe quitté, 605", kQuitte, 0605, 0600},
      {"groupe root, 640, une entrée de lecture pour un autre", 0, 0640, 0640,
       "u::rw-,g::r--,o::---,u:60002:r--,m::r--", "u::rw-,g::---,o::---,u:60002:r--,m::r--"},
  };
  for (const auto& c : cas) {
    for (const auto& e : kEcrivains) {
      const std::string quoi = std::string(c.quoi) + ", " + e.quoi;
      const DossierTemporaire d;
      const fs::path fichier = d / "Pratique.dat";
      ASSERT_EQ(::chown(d.Chemin().c_str(), lui, sonGroupe), 0);
      ASSERT_EQ(PoseAncienFichier(d, lui, c.groupe, c.mode, c.acl), "") << quoi;
      // The list the new file must have, as the system writes it.
      std::string listeAttendue;
      if (c.aclAttendue) {
        EcritContenu(d / "témoin", "");
        PoseAcl(d / "témoin", c.aclAttendue);
        listeAttendue = ListeAcces(d / "témoin");
        fs::remove(d / "témoin");
      }
      const std::string fautes = EnregistreCommeElle(lui, sonGroupe, e.ecrit, fichier, [&] {
        std::string fautes;
        struct stat apres {};
        if (::stat(fichier.c_str(), &apres) != 0) return std::string("disparu");
        if (apres.st_gid != sonGroupe) fautes += "groupe " + std::to_string(apres.st_gid) + "\n";
        if ((apres.st_mode & 07777) != c.attendu) {
          std::ostringstream mode;
          mode << std::oct << (apres.st_mode & 07777);
          fautes += "mode " + mode.str() + "\n";
        }
        if (c.aclAttendue && ListeAcces(fichier) != listeAttendue)
          fautes += "liste « " + ListeAcces(fichier) + " » au lieu de « " + listeAttendue + " »\n";
        return fautes;
      });
      EXPECT_EQ(fautes, "") << quoi;
    }
  }
}

namespace {

// An account as the system judges its access to a file: its number and its groups, its own first.
struct CompteEssai {
  const char* quoi;
  uid_t uid;
  std::vector<gid_t> groupes;
};

// What the system lets `compte` do with `fichier`, asked as that account (access, in a child
// process; only the super-user may become another): "rw", "r-", "-w" or "--"; or what went wrong.
std::string DroitsDuCompte(const fs::path& fichier, const CompteEssai& compte) {
  const std::string droits = DansUnProcessusFils([&]() -> std::string {
    if (compte.uid != ::geteuid() &&
        (::setgroups(compte.groupes.size(), compte.groupes.data()) != 0 ||
         ::setgid(compte.groupes.front()) != 0 || ::setuid(compte.uid) != 0))
      return "changement d'utilisateur impossible";
    return std::string(::access(fichier.c_str(), R_OK) == 0 ? "r" : "-") +
           (::access(fichier.c_str(), W_OK) == 0 ? "w" : "-");
  });
  return droits.size() == 2 ? droits : compte.quoi + std::string(" : ") + droits;
}

// Each right of `apres` held in `avant` ("r-" within "rw", not "rw" within "r-").
bool DroitsInclus(const std::string& apres, const std::string& avant) {
  for (std::size_t i = 0; i < apres.size(); ++i)
    if (apres[i] != '-' && (i >= avant.size() || avant[i] != apres[i])) return false;
  return true;
}

}  // namespace

// The rights of every account on a replaced file whose group the user may not give, before and
// after her save, as the system answers each one: none gains a right, whatever class of the old
// list it fell in (the owning group, the others, a named user or group, within the mask). Where
// that takes a right from someone (the others of a 604 file, whom the group's members have now
// joined), the rights are the least ones. The user's own rights stay; a group she may give is
// kept, and every right with it.
TEST_F(EcritureEntiere, PersonneNeGagneUnDroitQuandLeGroupeChange) {
  const bool root = ::geteuid() == 0;
  // The user, her own group (the group of a file she makes), and the groups of the table.
  const uid_t elle = root ? AutreCompte() : ::geteuid();
  const gid_t sonGroupe = root ? AutreCompte() : ::getegid();
  constexpr gid_t kQuitte = 60099, kNomme = 60098, kSetgid = 60097;
  constexpr uid_t kUtilisateurNomme = 60002;
  const char* const kComptes[] = {"elle", "membre de l'ancien groupe", "membre du nouveau groupe",
                                  "membre des deux groupes", "utilisateur nommé",
                                  "membre du groupe nommé et du nouveau", "un autre"};
  const struct {
    const char* quoi;
    gid_t groupe;          // the old file's
    mode_t mode;
    const char* acl;       // the old file's access list, as setfacl writes it
    bool setgid;           // in a setgid folder of the group kSetgid
    // Each account's rights, in the order of kComptes, before and after.
    const char* avant;
    const char* apres;
  } cas[] = {
      {"640, groupe quitté", kQuitte, 0640, nullptr, false,
       "rw r- -- r- -- -- --", "rw -- -- -- -- -- --"},
      {"644, groupe root", 0, 0644, nullptr, false,
       "rw r- r- r- r- r- r-", "rw r- r- r- r- r- r-"},
      {"660 et un utilisateur nommé, groupe quitté", kQuitte, 0660,
       "u::rw-,g::rw-,o::---,u:60002:rw-,m::rw-", false,
       "rw rw -- rw rw -- --", "rw -- -- -- rw -- --"},
      // The old group's members read nothing, the others read.
      {"604, groupe quitté", kQuitte, 0604, nullptr, false,
       "rw -- r- -- r- r- r-", "rw -- -- -- -- -- --"},
      // A mask without rights leaves the list unread (the mode's group bits are empty): the named
      // user has the others' rights, the owning group's members none.
      {"masque sous les droits du groupe et des autres, groupe quitté", kQuitte, 0644,
       "u::rw-,g::r--,o::r--,u:60002:r--,m::---", false,
       "rw -- r- -- r- r- r-", "rw -- -- -- -- -- --"},
      {"un groupe nommé sans droit, groupe quitté", kQuitte, 0644,
       "u::rw-,g::r--,o::r--,g:60098:---,m::r--", false,
       "rw r- r- r- r- -- r-", "rw r- -- -- r- -- r-"},
      {"640 dans un dossier setgid, groupe quitté", kQuitte, 0640, nullptr, true,
       "rw r- -- r- -- -- --", "rw -- -- -- -- -- --"},
      // Kept: the same rights.
      {"640 de son propre groupe", sonGroupe, 0640, nullptr, false,
       "rw r- r- r- -- r- --", "rw r- r- r- -- r- --"},
  };
  int lignes = 0;
  for (const auto& c : cas) {
    if (!root && c.groupe != sonGroupe) {
      std::cout << "ligne sautée : « " << c.quoi << " » : il faut le super-utilisateur pour donner "
                << "à un fichier de l'utilisatrice un groupe qui n'est pas le sien\n";
      continue;
    }
    ++lignes;
    const gid_t nouveauGroupe = c.setgid ? kSetgid : sonGroupe;
    // Only the super-user may answer as another account: the user's own rights otherwise.
    std::vector<CompteEssai> comptes{{kComptes[0], elle, {sonGroupe}}};
    if (root)
      comptes.insert(comptes.end(), {{kComptes[1], 60010, {60010, c.groupe}},
                                     {kComptes[2], 60011, {60011, nouveauGroupe}},
                                     {kComptes[3], 60013, {60013, c.groupe, nouveauGroupe}},
                                     {kComptes[4], kUtilisateurNomme, {kUtilisateurNomme}},
                                     {kComptes[5], 60014, {60014, kNomme, nouveauGroupe}},
                                     {kComptes[6], 60012, {60012}}});
    const auto droits = [&](const fs::path& fichier) {
      std::string tous;
      for (const CompteEssai& compte : comptes) tous += (tous.empty() ? "" : " ") + DroitsDuCompte(fichier, compte);
      return tous;
    };
    const auto attendus = [&](const std::string& tous) { return tous.substr(0, comptes.size() * 3 - 1); };
    for (const auto& e : kEcrivains) {
      SCOPED_TRACE(std::string(c.quoi) + ", " + e.quoi);
      const DossierTemporaire d;
      const fs::path fichier = d / "Pratique.dat";
      // Every account may cross the folder; she may write in it.
      if (root) {
        ASSERT_EQ(::chown(d.Chemin().c_str(), elle, c.setgid ? kSetgid : sonGroupe), 0);
        ASSERT_EQ(::chmod(d.Chemin().c_str(), c.setgid ? 02711 : 0711), 0);
      }
      ASSERT_EQ(PoseAncienFichier(d, elle, c.groupe, c.mode, c.acl), "");
      const std::string avant = droits(fichier);
      ASSERT_EQ(avant, attendus(c.avant)) << "the old file as set up";
      ASSERT_EQ(EnregistreCommeElle(elle, sonGroupe, e.ecrit, fichier, [&] {
                  struct stat apres {};
                  if (::stat(fichier.c_str(), &apres) != 0) return std::string("disparu\n");
                  return apres.st_gid == nouveauGroupe
                             ? std::string()
                             : "groupe " + std::to_string(apres.st_gid) + " au lieu de " +
                                   std::to_string(nouveauGroupe) + "\n";
                }),
                "");
      const std::string apres = droits(fichier);
      EXPECT_EQ(apres, attendus(c.apres));
      for (std::size_t i = 0; i < comptes.size(); ++i)
        EXPECT_TRUE(DroitsInclus(apres.substr(i * 3, 2), avant.substr(i * 3, 2)))
            << comptes[i].quoi << " : " << avant.substr(i * 3, 2) << " puis " << apres.substr(i * 3, 2);
    }
  }
  if (lignes == 0) GTEST_SKIP() << "every row needs the super-user";
}

class DossierUtilisateur : public ::testing::Test {
 protected:
  void TearDown() override {
    FixeErreurLectureAcl(0);
    FixeBasesDesComptes(std::nullopt);
    FixeHorlogeDesComptes(nullptr);
  }

  // The way to the data folder judged first (`refus`): refused, nothing is made, every change is
  // refused with that cause, and the installed file is read in place. Taken, the installed record
  // is copied to the user's folder at its first read and the change is written, unless the write,
  // once it has made the missing folders, finds a folder another user may write in on the file's
  // whole path (`refusEcriture`): refused with that cause, and no file is written, not the copy
  // either (the folders made stay, empty). Refused either way, the user's record is not read (the
  // installed one is, in place) and the advance check of a change refuses it alike. A print is
  // held to the same rule on its own folder.
  void Verifie(const CasDossier& c) {
    for (const auto& f : fs::directory_iterator(utilisateur.Chemin())) fs::remove_all(f.path());
    c.pose();
    InstallePratique();
    Controle(c);
  }

  // The installed record, and the folders above it and the user's, that another account may
  // read and walk (drwxr-xr-x, the mode it gives them).
  fs::perms InstallePourUnAutreCompte() {
    const auto lisible = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                         fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(utilisateur.Chemin(), lisible);
    fs::permissions(programme.Chemin(), lisible);
    InstallePratique();
    fs::permissions(programme / "Images et fichiers Pack 3", lisible);
    return lisible;
  }

  // The installed exercise record, which the first read copies to the user's folder.
  void InstallePratique() {
    fs::create_directories(programme / "Images et fichiers Pack 3");
    EcritContenu(programme / "Images et fichiers Pack 3" / "Pratique.dat", "installé");
  }

  // The case once set up, as the user who runs the program.
  void Controle(const CasDossier& c) {
    SCOPED_TRACE(c.quoi);
    std::optional<UmaskEssai> umask;
    if (c.umask) umask.emplace(*c.umask);
    xdgDonnees.Pose(c.xdg);
    home.Pose(c.home);
    FixeErreurLectureAcl(c.erreurAcl);
    if (c.groupes) {
      EcritBasesDesComptes(bases.Chemin(), *c.groupes);
      FixeBasesDesComptes(bases.Chemin());
    }
    const DossierSur donnees = DossierDonneesUtilisateur();
    EXPECT_EQ(donnees.chemin, c.dossier);
    EXPECT_EQ(donnees.refus, c.refus);
    EXPECT_EQ(donnees.faute, c.refus.empty() ? FauteDossier::Aucune : FauteDossier::CheminPeuSur);

    FixeDossierProgrammeInscriptible(false);
    const char* kPratique = "\\Images et fichiers Pack 3\\Pratique.dat";
    const fs::path pratique = c.dossier / "Images et fichiers Pack 3" / "Pratique.dat";
    const std::string ancien = ContenuFichier(pratique);  // the user's record, when there is one
    // A failed write says the old file is kept when one stands at the name itself.
    struct stat etat {};
    const bool fichierLa = ::lstat(pratique.c_str(), &etat) == 0 && S_ISREG(etat.st_mode);
    const auto arbre = NomsDans(utilisateur.Chemin(), Parcours::Arbre);
    const auto fichiers = FichiersDans(utilisateur.Chemin());
    const auto modifiable = PrepareCheminModifiable(kPratique);
    std::optional<ErreurFichier> ecriture;
    if (modifiable) ecriture = RemplaceDebutFichier(*modifiable, OctetsDe("enregistré"));
    const ErreurFichier* erreur = !modifiable ? &modifiable.Erreur() : ecriture ? &*ecriture : nullptr;
    const std::string cause = c.refus.empty() ? c.refusEcriture : c.refus;
    if (cause.empty()) {
      EXPECT_EQ(erreur, nullptr) << erreur->message;
      EXPECT_EQ(ContenuFichier(pratique), "enregistré");
    } else if (!erreur) {
      ADD_FAILURE() << "written in " << *modifiable;
    } else {
      EXPECT_EQ(erreur->cause, cause);
      EXPECT_EQ(erreur->fauteDossier, FauteDossier::CheminPeuSur);
      EXPECT_EQ(erreur->chemin, pratique);
      EXPECT_EQ(ContenuFichier(pratique), ancien) << "the record as it was";
      EXPECT_EQ(erreur->ancienConserve, fichierLa);
      // The user's record is not read: the installed file is, in place, and no change can be
      // kept, for that cause.
      const auto lecture = PrepareCheminALire(kPratique);
      EXPECT_TRUE(lecture && lecture->nonModifiable);
      if (lecture && lecture->nonModifiable) {
        EXPECT_EQ(lecture->chemin, programme / "Images et fichiers Pack 3" / "Pratique.dat");
        EXPECT_EQ(lecture->nonModifiable->cause, cause);
      }
      if (!c.refus.empty()) {
        EXPECT_FALSE(CheminModifiable("\\Temp.dat"));
        EXPECT_EQ(Changements(arbre, NomsDans(utilisateur.Chemin(), Parcours::Arbre)),
                  std::vector<std::string>{}) << "nothing made";
      } else {
        EXPECT_EQ(Changements(fichiers, FichiersDans(utilisateur.Chemin())), std::vector<std::string>{})
            << "no file written";
      }
    }
    // The advance check of a change (the leap-second editor's) says what the save says, on the
    // path as the save left it.
    const auto prevu = EcritureRefusee(pratique);
    if (cause.empty()) {
      EXPECT_EQ(prevu, std::nullopt) << prevu->message;
    } else if (!prevu) {
      ADD_FAILURE() << "a change offered that the save refuses";
    } else {
      EXPECT_EQ(prevu->cause, cause);
      EXPECT_EQ(prevu->fauteDossier, FauteDossier::CheminPeuSur);
    }
    FixeDossierProgrammeInscriptible(true);

    const std::string refusImpression = c.impressions ? c.refus : c.refusImpression;
    try {
      ImprimantePDF pdf;
      SurfaceImprimante page(pdf);
      page.Print(QStringLiteral("Essai"));
      page.Fin();
      if (!refusImpression.empty()) ADD_FAILURE() << "printed to " << pdf.DernierFichier();
    } catch (const ErreurImprimante& e) {
      EXPECT_EQ(std::string(e.what()),
                "Le fichier PDF ne peut pas être créé (" + refusImpression + ").");
    }
    FixeErreurLectureAcl(0);
    FixeBasesDesComptes(std::nullopt);
  }

  DossierProgrammeEssai programme;
  DossierTemporaire bases;  // the databases a case writes
  DossierTemporaire utilisateur;
  VariableEssai xdgDonnees{"XDG_DATA_HOME", utilisateur.Chemin().string()};
  // No user-dirs.dirs of the account running the tests: the Documents folder is ~/Documents.
  DossierTemporaire configuration;
  VariableEssai xdgConfiguration{"XDG_CONFIG_HOME", configuration.Chemin().string()};
  VariableEssai home{"HOME", std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME"))
                                                 : std::nullopt};
};

// XDG_DATA_HOME when it is an absolute path (a relative one is ignored, as the XDG rule says);
// otherwise under the home folder: HOME when it is an absolute path, otherwise the account's in
// the password database. HOME unset, empty or relative (a service, a cron job, `env -u HOME`)
// never gives a folder of /tmp nor one taken from wherever the program was started.
TEST_F(DossierUtilisateur, DossierDeDonnees) {
  const passwd* compte = ::getpwuid(::getuid());
  ASSERT_NE(compte, nullptr) << "the account running the tests has an entry";
  const fs::path duCompte = fs::path(compte->pw_dir) / ".local" / "share" / "Veltaris";
  const fs::path maison = utilisateur / "maison";
  const fs::path deLaMaison = maison / ".local" / "share" / "Veltaris";
  const std::string xdg = utilisateur.Chemin().string();
  const struct {
    const char* quoi;
    std::optional<std::string> xdg, home;  // std::nullopt: unset
    fs::path attendu;
  } cas[] = {
      {"XDG_DATA_HOME absolu", xdg, maison.string(), utilisateur / "Veltaris"},
      {"XDG_DATA_HOME absolu, HOME absent", xdg, std::nullopt, utilisateur / "Veltaris"},
      {"XDG_DATA_HOME relatif", "données", maison.string(), deLaMaison},
      {"XDG_DATA_HOME vide", "", maison.string(), deLaMaison},
      {"HOME absent", std::nullopt, std::nullopt, duCompte},
      {"HOME vide", std::nullopt, "", duCompte},
      {"HOME relatif", std::nullopt, ".", duCompte},
      {"HOME et XDG_DATA_HOME relatifs", "données", "maison", duCompte},
  };
  for (const auto& c : cas) {
    xdgDonnees.Pose(c.xdg);
    home.Pose(c.home);
    const DossierSur donnees = DossierDonneesUtilisateur();
    EXPECT_EQ(donnees.chemin, c.attendu) << c.quoi;
    EXPECT_EQ(donnees.refus, "") << c.quoi;
    // The printouts follow the same home: never a folder taken from where the program started.
    const fs::path documents =
        (c.home && fs::path(*c.home).is_absolute() ? maison : fs::path(compte->pw_dir)) / "Documents";
    EXPECT_EQ(ImprimantePDF::DossierParDefaut().chemin, documents / "Veltaris" / "Impressions") << c.quoi;
  }
}

// Names in the rule's refusals, and the set-ups the tables share.
namespace {

const auto kGroupeEcrit = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                          fs::perms::others_exec;
std::string Ouvert(const std::string& d) {
  return std::string(kCauseDossierPeuSur) + d + " est ouvert en écriture aux autres utilisateurs";
}
std::string AUnAutre(const std::string& d) {
  return std::string(kCauseDossierPeuSur) + d + " appartient à un autre utilisateur";
}
// Refused when `pourquoi` (after « est ouvert en écriture ») says why; empty otherwise.
std::string OuvertSi(const std::string& d, const std::string& pourquoi) {
  return pourquoi.empty() ? "" : std::string(kCauseDossierPeuSur) + d + " est ouvert en écriture " + pourquoi;
}
// Refused when `pourquoi` (after « ouvre en écriture ce qui y est créé, ») says why; empty
// otherwise.
std::string TransmisSi(const std::string& d, const std::string& pourquoi) {
  return pourquoi.empty() ? ""
                          : std::string(kCauseDossierPeuSur) + d +
                                " ouvre en écriture ce qui y est créé, " + pourquoi;
}
std::string Nom(const fs::path& p) { return "le dossier «\u00A0" + p.string() + "\u00A0»"; }
std::string NomLien(const fs::path& p) { return "le lien «\u00A0" + p.string() + "\u00A0»"; }
std::string NomFichier(const fs::path& p) { return "le fichier «\u00A0" + p.string() + "\u00A0»"; }

}  // namespace

// A way to the data folder that another user could change: a folder of theirs from the root down,
// a folder they may write in (by its others' bit, its group's when the group holds them, or its
// access list) that is not a sticky step to a folder of the user's: no data folder, as without a
// home, and the cause names that folder (by its real path) and why. The folders the program makes
// are judged once made, before the first byte: a default access list of the home that gives
// another user write, or the user's group when it holds another user (umask 002), refuses the
// write, naming the folder made; a sub-folder open to another user refuses it too, and so does
// the user's file itself, when another user may write in it (its ACL, mode 666, its group): that
// file is not read, and not replaced. Root's folders are the system's, a folder or file of the
// user's own group is the user's, a default list that gives another user read only changes
// nothing, and a folder not there yet is looked at where it would be made. A file system without access lists (EOPNOTSUPP) is judged by its mode bits; any other
// failure to read a list refuses the folder. Every case here runs as any account: the group's
// expectations are worked out from the account's own group; cases that need another owner are in
// DossierDAutruiNEstPasPris.
TEST_F(DossierUtilisateur, DossierOuvertAUnAutreNEstPasPris) {
  const fs::path maison = utilisateur / "maison";
  const fs::path veltaris = maison / ".local" / "share" / "Veltaris";
  const fs::path pack3 = veltaris / "Images et fichiers Pack 3";
  // The account's own group, as the databases the case writes list it: the user alone, or with
  // another account.
  const std::string seul = GroupeAMoiSeul(), partage = GroupeAvecUnAutre();
  const std::string avecUnAutre = "au groupe «\u00A0moi\u00A0», où sont d'autres utilisateurs";
  const std::string aLAutre = "par son ACL à l'utilisateur " + NomAutreCompte();
  const std::string aDefautLAutre = "par son ACL par défaut, à l'utilisateur " + NomAutreCompte();
  const std::string aclAutre = "u::rwx,g::---,o::---,u:" + std::to_string(AutreCompte()) + ":rwx,m::rwx";
  const std::string aclAutreLit = "u::rwx,g::---,o::---,u:" + std::to_string(AutreCompte()) + ":r-x,m::r-x";
  // The user's record in the pack folder, of that mode.
  const fs::path pratique = pack3 / "Pratique.dat";
  const auto fichierDansLePack = [&](unsigned mode) {
    fs::create_directories(pack3);
    EcritContenu(pratique, "à garder");
    fs::permissions(pratique, static_cast<fs::perms>(mode));
  };
  // The folders of the data folder and the home, open to the group.
  const auto ouvertsAuGroupe = [&] {
    fs::create_directories(veltaris);
    for (const fs::path& d : {maison, maison / ".local", maison / ".local" / "share", veltaris})
      fs::permissions(d, kGroupeEcrit);
  };
  const CasDossier cas[] = {
      {"HOME à tous, sticky (/tmp)", [&] {
         fs::create_directory(maison);
         fs::permissions(maison, fs::perms::all | fs::perms::sticky_bit);
       },
       std::nullopt, maison.string(), veltaris, Ouvert(Nom(maison) + " de HOME"), true},
      {"HOME à tous, sans sticky", [&] {
         fs::create_directory(maison);
         fs::permissions(maison, fs::perms::all);
       },
       std::nullopt, maison.string(), veltaris, Ouvert(Nom(maison) + " de HOME"), true},
      {"Veltaris à tous, le fichier de l'utilisateur dedans", [&] {
         fichierDansLePack(0600);
         fs::permissions(veltaris, fs::perms::all);
       },
       std::nullopt, maison.string(), veltaris, Ouvert(Nom(veltaris)), false},
      {"HOME à l'utilisateur, .local à tous", [&] {
         fs::create_directories(maison / ".local");
         fs::permissions(maison / ".local", fs::perms::all);
       },
       std::nullopt, maison.string(), veltaris, Ouvert(Nom(maison / ".local")), false},
      {"HOME à l'utilisateur, son groupe à lui seul y écrit (umask 002)", ouvertsAuGroupe,
       std::nullopt, maison.string(), veltaris, "", false, "", "", 002, 0, seul},
      {"HOME à l'utilisateur, son groupe où est un autre y écrit (umask 002)", ouvertsAuGroupe,
       std::nullopt, maison.string(), veltaris, OuvertSi(Nom(maison) + " de HOME", avecUnAutre), true,
       "", "", 002, 0, partage},
      {"HOME, lien vers un dossier à tous", [&] {
         fs::create_directory(utilisateur / "ouvert");
         fs::permissions(utilisateur / "ouvert", fs::perms::all);
         fs::create_directory_symlink(utilisateur / "ouvert", maison);
       },
       std::nullopt, maison.string(), veltaris, Ouvert(Nom(utilisateur / "ouvert") + " de HOME"), true},
      {"HOME pas encore là, dans un dossier à tous", [&] {
         fs::create_directory(utilisateur / "ouvert");
         fs::permissions(utilisateur / "ouvert", fs::perms::all | fs::perms::sticky_bit);
       },
       std::nullopt, (utilisateur / "ouvert" / "maison").string(),
       utilisateur / "ouvert" / "maison" / ".local" / "share" / "Veltaris",
       Ouvert(Nom(utilisateur / "ouvert")), true},
      {"XDG_DATA_HOME à tous", [&] {
         fs::create_directory(utilisateur / "données");
         fs::permissions(utilisateur / "données", fs::perms::all | fs::perms::sticky_bit);
       },
       (utilisateur / "données").string(), maison.string(), utilisateur / "données" / "Veltaris",
       Ouvert(Nom(utilisateur / "données") + " de XDG_DATA_HOME"), false},
      {"XDG_DATA_HOME dans une HOME à tous", [&] {
         fs::create_directory(maison);
         fs::permissions(maison, fs::perms::all);
       },
       (maison / "données").string(), maison.string(), maison / "données" / "Veltaris",
       Ouvert(Nom(maison) + " de HOME"), true},
      {"HOME à l'utilisateur, dans un dossier sticky à tous (/tmp)", [&] {
         fs::create_directory(utilisateur / "ouvert");
         fs::permissions(utilisateur / "ouvert", fs::perms::all | fs::perms::sticky_bit);
         fs::create_directory(utilisateur / "ouvert" / "maison");
       },
       std::nullopt, (utilisateur / "ouvert" / "maison").string(),
       utilisateur / "ouvert" / "maison" / ".local" / "share" / "Veltaris", "", false},
      {"HOME, lien de l'utilisateur vers un dossier de l'utilisateur", [&] {
         fs::create_directory(utilisateur / "vraie");
         fs::create_directory_symlink("vraie", maison);
       },
       std::nullopt, maison.string(), veltaris, "", false},
      {"HOME, lien de l'utilisateur vers un dossier sticky à tous", [&] {
         fs::create_directory(utilisateur / "ouvert");
         fs::permissions(utilisateur / "ouvert", fs::perms::all | fs::perms::sticky_bit);
         fs::create_directory_symlink(utilisateur / "ouvert", maison);
       },
       std::nullopt, maison.string(), veltaris, Ouvert(Nom(utilisateur / "ouvert") + " de HOME"), true},
      // The folders the program makes take the default list of the home: judged once made.
      {"HOME 755, ACL par défaut : écriture à un autre", [&] {
         fs::create_directory(maison);
         fs::permissions(maison, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
         PoseAcl(maison, aclAutre, ACL_TYPE_DEFAULT);
       },
       std::nullopt, maison.string(), veltaris, TransmisSi(Nom(maison) + " de HOME", aDefautLAutre),
       true},
      {"HOME 700, ACL par défaut : lecture seule à un autre", [&] {
         fs::create_directory(maison);
         fs::permissions(maison, fs::perms::owner_all);
         PoseAcl(maison, aclAutreLit, ACL_TYPE_DEFAULT);
       },
       std::nullopt, maison.string(), veltaris, "", false},
      // What the folder a file goes into passes to the files and folders made in it: its
      // default list, within its mask, or the group of a setgid folder that the umask opens.
      {"Veltaris, ACL par défaut : écriture à un autre", [&] {
         fs::create_directories(veltaris);
         PoseAcl(veltaris, aclAutre, ACL_TYPE_DEFAULT);
       },
       std::nullopt, maison.string(), veltaris, TransmisSi(Nom(veltaris), aDefautLAutre), false},
      {"Veltaris, ACL par défaut : écriture à un autre, le sous-dossier déjà là", [&] {
         fichierDansLePack(0600);
         PoseAcl(veltaris, aclAutre, ACL_TYPE_DEFAULT);
       },
       std::nullopt, maison.string(), veltaris, TransmisSi(Nom(veltaris), aDefautLAutre), false},
      {"Veltaris, ACL par défaut : écriture à un autre, hors du masque", [&] {
         fs::create_directories(veltaris);
         PoseAcl(veltaris, "u::rwx,g::---,o::---,u:" + std::to_string(AutreCompte()) + ":rwx,m::r-x",
                 ACL_TYPE_DEFAULT);
       },
       std::nullopt, maison.string(), veltaris, "", false},
      {"Veltaris, ACL par défaut : écriture aux autres", [&] {
         fs::create_directories(veltaris);
         PoseAcl(veltaris, "u::rwx,g::---,o::rwx", ACL_TYPE_DEFAULT);
       },
       std::nullopt, maison.string(), veltaris,
       TransmisSi(Nom(veltaris), "par son ACL par défaut, aux autres utilisateurs"), false},
      {"Veltaris, ACL par défaut : lecture seule à un autre", [&] {
         fs::create_directories(veltaris);
         PoseAcl(veltaris, aclAutreLit, ACL_TYPE_DEFAULT);
       },
       std::nullopt, maison.string(), veltaris, "", false},
      {"sous-dossier, ACL par défaut : écriture à un autre, le fichier de l'utilisateur dedans", [&] {
         fs::create_directories(pack3);
         EcritContenu(pack3 / "Pratique.dat", "à garder");
         PoseAcl(pack3, aclAutre, ACL_TYPE_DEFAULT);
       },
       std::nullopt, maison.string(), veltaris, "", false, TransmisSi(Nom(pack3), aDefautLAutre)},
      // The owning group's entry of a default list stands for the group of what is made there:
      // the user's own, the folder not being setgid.
      {"HOME 700, ACL par défaut : son groupe à lui seul y écrit", [&] {
         fs::create_directory(maison);
         fs::permissions(maison, fs::perms::owner_all);
         PoseAcl(maison, "u::rwx,g::rwx,o::---", ACL_TYPE_DEFAULT);
       },
       std::nullopt, maison.string(), veltaris, "", false, "", "", std::nullopt, 0, seul},
      {"HOME 700, ACL par défaut : son groupe où est un autre y écrit", [&] {
         fs::create_directory(maison);
         fs::permissions(maison, fs::perms::owner_all);
         PoseAcl(maison, "u::rwx,g::rwx,o::---", ACL_TYPE_DEFAULT);
       },
       std::nullopt, maison.string(), veltaris,
       TransmisSi(Nom(maison) + " de HOME", "par son ACL par défaut, " + avecUnAutre), true, "", "",
       std::nullopt, 0, partage},
      // A pack folder made setgid (chmod 2755) of a group where another user is: what is made in
      // it takes that group, which umask 002 opens to write; umask 022 does not.
      {"sous-dossier setgid de son groupe où est un autre, umask 002", [&] {
         fs::create_directories(pack3);
         EcritContenu(pack3 / "Pratique.dat", "à garder");
         fs::permissions(pack3, fs::perms::set_gid, fs::perm_options::add);
       },
       std::nullopt, maison.string(), veltaris, "", false,
       TransmisSi(Nom(pack3), "par son bit setgid et l'umask 002, " + avecUnAutre),
       OuvertSi(Nom(maison / "Documents"), avecUnAutre), 002, 0, partage},
      {"sous-dossier setgid de son groupe où est un autre, umask 022", [&] {
         fs::create_directories(pack3);
         EcritContenu(pack3 / "Pratique.dat", "à garder");
         fs::permissions(pack3, fs::perms::set_gid, fs::perm_options::add);
       },
       std::nullopt, maison.string(), veltaris, "", false, "", "", 022, 0, partage},
      {"sous-dossier setgid de son groupe à lui seul, umask 002", [&] {
         fs::create_directories(pack3);
         EcritContenu(pack3 / "Pratique.dat", "à garder");
         fs::permissions(pack3, fs::perms::set_gid, fs::perm_options::add);
       },
       std::nullopt, maison.string(), veltaris, "", false, "", "", 002, 0, seul},
      // A folder open to others where the file is, sticky or not, is the folder it goes into, no
      // step: below the data folder, or where a link of the user's leads.
      {"sous-dossier sticky à tous, le fichier de l'utilisateur dedans", [&] {
         fs::create_directories(pack3);
         EcritContenu(pack3 / "Pratique.dat", "à garder");
         fs::permissions(pack3, fs::perms::all | fs::perms::sticky_bit);
       },
       std::nullopt, maison.string(), veltaris, "", false, Ouvert(Nom(pack3))},
      {"sous-dossier, lien de l'utilisateur vers un dossier sticky à tous où est le fichier", [&] {
         fs::create_directories(veltaris);
         fs::create_directory(utilisateur / "ouvert");
         EcritContenu(utilisateur / "ouvert" / "Pratique.dat", "à garder");
         fs::permissions(utilisateur / "ouvert", fs::perms::all | fs::perms::sticky_bit);
         fs::create_directory_symlink(utilisateur / "ouvert", pack3);
       },
       std::nullopt, maison.string(), veltaris, "", false, Ouvert(Nom(utilisateur / "ouvert"))},
      {"le fichier, lien de l'utilisateur vers un fichier d'un dossier sticky à tous", [&] {
         fs::create_directories(pack3);
         fs::create_directory(utilisateur / "ouvert");
         EcritContenu(utilisateur / "ouvert" / "Pratique.dat", "à garder");
         fs::permissions(utilisateur / "ouvert", fs::perms::all | fs::perms::sticky_bit);
         fs::create_symlink(utilisateur / "ouvert" / "Pratique.dat", pack3 / "Pratique.dat");
       },
       std::nullopt, maison.string(), veltaris, "", false, Ouvert(Nom(utilisateur / "ouvert"))},
      // The folders made by the program in the user's group (umask 002): the user's alone, or not.
      {"HOME 700, umask 002, son groupe à lui seul", [&] {
         fs::create_directory(maison);
         fs::permissions(maison, fs::perms::owner_all);
       },
       std::nullopt, maison.string(), veltaris, "", false, "", "", 002, 0, seul},
      {"HOME 700, umask 002, son groupe où est un autre", [&] {
         fs::create_directory(maison);
         fs::permissions(maison, fs::perms::owner_all);
       },
       std::nullopt, maison.string(), veltaris, "", false, OuvertSi(Nom(maison / ".local"), avecUnAutre),
       OuvertSi(Nom(maison / "Documents"), avecUnAutre), 002, 0, partage},
      // The file itself, held as a folder on the way: another user who may write in it could
      // change what the program reads, and a save would give the new file its rights.
      {"le fichier ouvert par son ACL à un autre", [&] {
         fichierDansLePack(0600);
         PoseAcl(pack3 / "Pratique.dat", "u::rw-,g::---,o::---,u:" + std::to_string(AutreCompte()) +
                                             ":rw-,m::rw-");
       },
       std::nullopt, maison.string(), veltaris, "", false, OuvertSi(NomFichier(pratique), aLAutre)},
      {"le fichier ouvert par son ACL à un autre, hors du masque", [&] {
         fichierDansLePack(0600);
         PoseAcl(pack3 / "Pratique.dat", "u::rw-,g::---,o::---,u:" + std::to_string(AutreCompte()) +
                                             ":rw-,m::r--");
       },
       std::nullopt, maison.string(), veltaris, "", false},
      {"le fichier 666", [&] { fichierDansLePack(0666); }, std::nullopt, maison.string(), veltaris, "",
       false, Ouvert(NomFichier(pratique))},
      {"le fichier 664 de son groupe où est un autre", [&] { fichierDansLePack(0664); }, std::nullopt,
       maison.string(), veltaris, "", false, OuvertSi(NomFichier(pratique), avecUnAutre), "",
       std::nullopt, 0, partage},
      {"le fichier 664 de son groupe à lui seul", [&] { fichierDansLePack(0664); }, std::nullopt,
       maison.string(), veltaris, "", false, "", "", std::nullopt, 0, seul},
      {"le fichier, lien de l'utilisateur vers un fichier 666 d'un de ses dossiers", [&] {
         fs::create_directories(pack3);
         fs::create_directory(utilisateur / "ailleurs");
         EcritContenu(utilisateur / "ailleurs" / "Pratique.dat", "à garder");
         fs::permissions(utilisateur / "ailleurs" / "Pratique.dat", static_cast<fs::perms>(0666));
         fs::create_symlink(utilisateur / "ailleurs" / "Pratique.dat", pratique);
       },
       std::nullopt, maison.string(), veltaris, "", false,
       Ouvert(NomFichier(utilisateur / "ailleurs" / "Pratique.dat"))},
      // The rule reaches the folder the file is written in, below the data folder.
      {"sous-dossier du dossier de données ouvert par son ACL à un autre", [&] {
         fs::create_directories(pack3);
         EcritContenu(pack3 / "Pratique.dat", "à garder");
         PoseAcl(pack3, aclAutre);
       },
       std::nullopt, maison.string(), veltaris, "", false, OuvertSi(Nom(pack3), aLAutre)},
      // Another user could have put a link there, to a file of the user's kept elsewhere: it is
      // not followed, and not said to be an old file kept.
      {"sous-dossier ouvert par son ACL à un autre, un lien à la place du fichier", [&] {
         fs::create_directories(pack3);
         EcritContenu(utilisateur / "secret", "à garder");
         fs::create_symlink(utilisateur / "secret", pack3 / "Pratique.dat");
         PoseAcl(pack3, aclAutre);
       },
       std::nullopt, maison.string(), veltaris, "", false, OuvertSi(Nom(pack3), aLAutre)},
      // The user's own link, to a file in a folder open to all: another user could swap that file.
      {"le fichier, lien de l'utilisateur vers un fichier d'un dossier à tous", [&] {
         fs::create_directories(pack3);
         fs::create_directory(utilisateur / "ouvert");
         fs::permissions(utilisateur / "ouvert", fs::perms::all);
         EcritContenu(utilisateur / "ouvert" / "Pratique.dat", "à garder");
         fs::create_symlink(utilisateur / "ouvert" / "Pratique.dat", pack3 / "Pratique.dat");
       },
       std::nullopt, maison.string(), veltaris, "", false, Ouvert(Nom(utilisateur / "ouvert"))},
      // A file system without access lists: the mode bits alone.
      {"HOME de son groupe à lui seul, sans ACL (EOPNOTSUPP)", ouvertsAuGroupe, std::nullopt,
       maison.string(), veltaris, "", false, "", "", 002, EOPNOTSUPP, seul},
      {"HOME de son groupe où est un autre, sans ACL (EOPNOTSUPP)", ouvertsAuGroupe, std::nullopt,
       maison.string(), veltaris, OuvertSi(Nom(maison) + " de HOME", avecUnAutre), true, "", "", 002,
       EOPNOTSUPP, partage},
      {"HOME de son groupe, ACL illisible (EIO)", ouvertsAuGroupe, std::nullopt, maison.string(),
       veltaris,
       std::string(kCauseDossierPeuSur) + Nom(maison) +
           " de HOME a une liste d'accès (ACL) qui ne peut pas être lue (erreur de lecture ou "
           "d'écriture du support)",
       true, "", "", 002, EIO},
      {"HOME 700, ACL par défaut illisible (EIO)", [&] {
         fs::create_directory(maison);
         fs::permissions(maison, fs::perms::owner_all);
       },
       std::nullopt, maison.string(), veltaris,
       std::string(kCauseDossierPeuSur) + Nom(maison) +
           " de HOME a une liste d'accès (ACL) par défaut qui ne peut pas être lue (erreur de "
           "lecture ou d'écriture du support)",
       true, "", "", std::nullopt, EIO},
  };
  for (const CasDossier& c : cas) Verifie(c);
}

// The same rule where another user owns what stands on the way (a folder, a link, a file, a
// FIFO), or a group holds them: only the super-user can give a folder away.
TEST_F(DossierUtilisateur, DossierDAutruiNEstPasPris) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the super-user, to give folders to another account";
  const uid_t autre = 65534;
  // A group that holds another user than the super-user, as the databases the cases write list
  // it.
  constexpr gid_t groupePartage = 60011;
  const std::string groupes = "partage:x:" + std::to_string(groupePartage) + ":autre\n";
  const std::string partage = "au groupe «\u00A0partage\u00A0», où sont d'autres utilisateurs";
  const fs::path maison = utilisateur / "maison";
  const fs::path veltaris = maison / ".local" / "share" / "Veltaris";
  const CasDossier cas[] = {
      {"HOME à un autre utilisateur, fermée", [&] {
         fs::create_directory(maison);
         ASSERT_EQ(::chown(maison.c_str(), autre, autre), 0);
       },
       std::nullopt, maison.string(), veltaris, AUnAutre(Nom(maison) + " de HOME"), true},
      {"Veltaris à un autre utilisateur", [&] {
         fs::create_directories(veltaris);
         ASSERT_EQ(::chown(veltaris.c_str(), autre, autre), 0);
       },
       std::nullopt, maison.string(), veltaris, AUnAutre(Nom(veltaris)), false},
      // They could point it anywhere, at any time.
      {"HOME, lien d'un autre utilisateur vers un dossier de l'utilisateur", [&] {
         fs::create_directory(utilisateur / "vraie");
         fs::create_directory_symlink(utilisateur / "vraie", maison);
         ASSERT_EQ(::lchown(maison.c_str(), autre, autre), 0);
       },
       std::nullopt, maison.string(), veltaris, AUnAutre(NomLien(maison) + " de HOME"), true},
      // They could rename the home and put theirs in its place.
      {"HOME dans le dossier d'un autre utilisateur", [&] {
         fs::create_directories(utilisateur / "autrui" / "maison");
         ASSERT_EQ(::chown((utilisateur / "autrui").c_str(), autre, autre), 0);
       },
       std::nullopt, (utilisateur / "autrui" / "maison").string(),
       utilisateur / "autrui" / "maison" / ".local" / "share" / "Veltaris",
       AUnAutre(Nom(utilisateur / "autrui")), true},
      {"HOME ouverte en écriture à un groupe où est un autre utilisateur", [&] {
         fs::create_directory(maison);
         fs::permissions(maison, kGroupeEcrit);
         ASSERT_EQ(::chown(maison.c_str(), static_cast<uid_t>(-1), groupePartage), 0);
       },
       std::nullopt, maison.string(), veltaris, OuvertSi(Nom(maison) + " de HOME", partage), true, "",
       "", std::nullopt, 0, groupes},
      // A setgid home: the folders made would take its group, which the umask opens to write.
      {"HOME setgid 2750 d'un groupe où est un autre, umask 002", [&] {
         fs::create_directory(maison);
         ASSERT_EQ(::chown(maison.c_str(), static_cast<uid_t>(-1), groupePartage), 0);
         fs::permissions(maison, fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::set_gid);
       },
       std::nullopt, maison.string(), veltaris,
       TransmisSi(Nom(maison) + " de HOME", "par son bit setgid et l'umask 002, " + partage), true,
       "", "", 002, 0, groupes},
      // A sticky folder is a step only to a folder of the user's: one of another user there is not.
      {"XDG_DATA_HOME sticky à tous, Veltaris à un autre utilisateur", [&] {
         fs::create_directories(utilisateur / "données" / "Veltaris");
         fs::permissions(utilisateur / "données", fs::perms::all | fs::perms::sticky_bit);
         ASSERT_EQ(::chown((utilisateur / "données" / "Veltaris").c_str(), autre, autre), 0);
       },
       (utilisateur / "données").string(), maison.string(), utilisateur / "données" / "Veltaris",
       AUnAutre(Nom(utilisateur / "données" / "Veltaris")), false},
      // Another user's file, or FIFO, at the name of a home not made yet in a sticky folder
      // (/tmp cleaned): once the way is taken they could swap it for a folder of theirs.
      {"HOME un fichier d'un autre utilisateur, dans un dossier sticky à tous", [&] {
         fs::create_directory(utilisateur / "ouvert");
         fs::permissions(utilisateur / "ouvert", fs::perms::all | fs::perms::sticky_bit);
         EcritContenu(utilisateur / "ouvert" / "maison", "");
         ASSERT_EQ(::chown((utilisateur / "ouvert" / "maison").c_str(), autre, autre), 0);
       },
       std::nullopt, (utilisateur / "ouvert" / "maison").string(),
       utilisateur / "ouvert" / "maison" / ".local" / "share" / "Veltaris",
       AUnAutre(NomFichier(utilisateur / "ouvert" / "maison") + " de HOME"), true},
      {"HOME un FIFO d'un autre utilisateur, dans un dossier sticky à tous", [&] {
         fs::create_directory(utilisateur / "ouvert");
         fs::permissions(utilisateur / "ouvert", fs::perms::all | fs::perms::sticky_bit);
         ASSERT_EQ(::mkfifo((utilisateur / "ouvert" / "maison").c_str(), 0666), 0);
         ASSERT_EQ(::chown((utilisateur / "ouvert" / "maison").c_str(), autre, autre), 0);
       },
       std::nullopt, (utilisateur / "ouvert" / "maison").string(),
       utilisateur / "ouvert" / "maison" / ".local" / "share" / "Veltaris",
       AUnAutre(NomFichier(utilisateur / "ouvert" / "maison") + " de HOME"), true},
  };
  for (const CasDossier& c : cas) Verifie(c);
}

// Who may write in a home open to its group, or through its access lists, as an unprivileged
// user meets it: a child process run as alice (or carol), with a password and group database of
// the test's own (bound over /etc/passwd and /etc/group in a mount namespace of its own). The
// group passes only when she is its one member besides root, listed in any entry of its number or
// by her account's group; an entry of the folder's access list (ACL) that gives write within its
// mask counts as the group's bit does. The folders the program makes are judged once made: a
// default list of the home that gives mallory write, or the group of a setgid home (umask 002),
// refuses the write, as a pack folder open to mallory does. A home on a file system without ACLs
// (ramfs) is judged by its mode bits. Each home is used through the real save and print paths,
// checked in the child as the other tables check them (DossierUtilisateur::Controle).
TEST_F(DossierUtilisateur, GroupesEtListesDAccesDUnDossierPersonnel) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the super-user, to give folders to other accounts";
  if (!RefusEspaceDeMontage().empty()) {
    if (DroitDeMonter()) FAIL() << "no mount namespace of the test's own: " << RefusEspaceDeMontage();
    GTEST_SKIP() << "no mount namespace of the test's own: " << RefusEspaceDeMontage();
  }
  constexpr uid_t kAlice = 60001, kMallory = 60002, kCarol = 60003;
  constexpr gid_t kSeul = 60010, kPartage = 60011, kVide = 60012, kFantome = 60013,
                  kAvecRoot = 60014, kDeuxNoms = 60015, kSansEntree = 60099;
  const fs::path base = utilisateur / "base";
  fs::create_directory(base);
  EcritContenu(base / "passwd",
               "root:x:0:0:root:/root:/bin/sh\n"
               "alice:x:60001:60001::/nonexistent:/bin/sh\n"
               "mallory:x:60002:60002::/nonexistent:/bin/sh\n"
               "carol:x:60003:60003::/nonexistent:/bin/sh\n");
  // Carol's own group has a second entry of its number (groupadd -o) that lists mallory; the
  // group « deuxnoms » has two that list alice alone.
  EcritContenu(base / "group",
               "root:x:0:\nalice:x:60001:\nmallory:x:60002:\ncarol:x:60003:\nseul:x:60010:alice\n"
               "partage:x:60011:alice,mallory\nvide:x:60012:\nfantome:x:60013:alice,bob\n"
               "avecroot:x:60014:root,alice\ndouble:x:60003:mallory\ndeuxnoms:x:60015:alice\n"
               "deuxnomsbis:x:60015:root,alice\n");
  // She walks down to her homes, and reads the installed record.
  const auto lisible = InstallePourUnAutreCompte();
  const auto groupe = [](const std::string& g) { return "au groupe «\u00A0" + g + "\u00A0»"; };
  const auto autres = [&](const std::string& g) { return groupe(g) + ", où sont d'autres utilisateurs"; };
  const std::string aMallory = "par son ACL à l'utilisateur «\u00A0mallory\u00A0»";
  const std::string partageAcl = "par son ACL " + autres("partage");
  const fs::perms k775 = kGroupeEcrit, k755 = lisible, k700 = fs::perms::owner_all;
  const fs::perms k2750 = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                          fs::perms::set_gid;
  struct Cas {
    const char* quoi;
    uid_t compte;
    gid_t groupe;
    fs::perms mode;                   // the home's
    const char* acl = nullptr;        // its access list, as setfacl writes it
    const char* aclDefaut = nullptr;  // its default list
    std::string pourquoi = "";        // the home's refusal, after « est ouvert en écriture »
    std::string pourquoiFaits = "";   // the folders made in it (.local, Documents): the write's
    mode_t umask = 022;
    bool sansAcl = false;             // the home on a file system without ACLs (ramfs)
    bool packOuvert = false;          // her data folder there, its pack folder open to mallory
    // The home's refusal for what it passes to the folders made in it, after « ouvre en écriture
    // ce qui y est créé, »: nothing is made.
    std::string transmis = "";
    // Her record there already, of this group and mode, and its refusal after « est ouvert en
    // écriture » (empty: read and saved).
    std::optional<gid_t> groupeFichier = std::nullopt;
    fs::perms modeFichier = fs::perms::none;
    std::string pourquoiFichier = "";
  };
  const Cas cas[] = {
      {"groupe de son compte", kAlice, kAlice, k775},
      {"groupe qui ne nomme qu'elle", kAlice, kSeul, k775},
      {"groupe d'elle et de root", kAlice, kAvecRoot, k775},
      {"groupe partagé avec un autre", kAlice, kPartage, k775, nullptr, nullptr, autres("partage")},
      {"groupe du compte d'un autre", kAlice, kMallory, k775, nullptr, nullptr, autres("mallory")},
      {"groupe sans membre", kAlice, kVide, k775, nullptr, nullptr,
       groupe("vide") + ", dont vous n'êtes pas membre"},
      {"groupe d'un membre sans compte", kAlice, kFantome, k775, nullptr, nullptr, autres("fantome")},
      {"groupe sans entrée", kAlice, kSansEntree, k775, nullptr, nullptr,
       "au groupe n° " + std::to_string(kSansEntree) + ", absent de la liste des groupes"},
      {"groupe de deux entrées qui ne nomment qu'elle", kAlice, kDeuxNoms, k775},
      // Root's own group, holding root alone, is root's.
      {"groupe root, qui ne compte que root", kAlice, 0, k775},
      {"groupe de son compte, une seconde entrée de son numéro nomme un autre", kCarol, kCarol, k775,
       nullptr, nullptr, autres("carol")},
      {"ACL : écriture à un autre utilisateur", kAlice, kAlice, k775,
       "u::rwx,g::rwx,o::---,u:60002:rwx,m::rwx", nullptr, aMallory},
      {"ACL : écriture à un autre utilisateur, hors du masque", kAlice, kAlice, k775,
       "u::rwx,g::r-x,o::---,u:60002:rwx,m::r-x"},
      {"ACL : écriture à un groupe partagé", kAlice, kAlice, k775,
       "u::rwx,g::r-x,o::---,g:60011:rwx,m::rwx", nullptr, partageAcl},
      {"ACL : écriture à elle, à root et à son groupe seul", kAlice, kAlice, k775,
       "u::rwx,g::rwx,o::---,u:60001:rwx,u:0:rwx,g:60010:rwx,m::rwx"},
      {"ACL : groupe du dossier partagé", kAlice, kPartage, k775,
       "u::rwx,g::rwx,o::---,u:60001:rwx,m::rwx", nullptr, autres("partage")},
      {"ACL : groupe du dossier partagé, hors du masque", kAlice, kPartage, k775,
       "u::rwx,g::rwx,o::---,u:60001:rwx,m::r-x"},
      // The folders the program makes.
      {"HOME 755, ACL par défaut : écriture à mallory", kAlice, kAlice, k755, nullptr,
       "u::rwx,g::r-x,o::r-x,u:60002:rwx,m::rwx", "", "", 022, false, false,
       "par son ACL par défaut, à l'utilisateur «\u00A0mallory\u00A0»"},
      {"HOME 700, ACL par défaut : écriture à un groupe partagé", kAlice, kAlice, k700, nullptr,
       "u::rwx,g::---,o::---,g:60011:rwx,m::rwx", "", "", 022, false, false,
       "par son ACL par défaut, " + autres("partage")},
      {"HOME 700, ACL par défaut : lecture seule à mallory", kAlice, kAlice, k700, nullptr,
       "u::rwx,g::---,o::---,u:60002:r-x,m::r-x"},
      {"HOME 700, ACL par défaut : écriture au groupe root", kAlice, kAlice, k700, nullptr,
       "u::rwx,g::---,o::---,g:0:rwx,m::rwx"},
      // Her record, of a group she cannot give the new file: read, and saved (the new file then
      // takes her own group); open by its group to another user: neither.
      {.quoi = "son enregistrement 644 du groupe root", .compte = kAlice, .groupe = kAlice,
       .mode = k755, .groupeFichier = 0, .modeFichier = static_cast<fs::perms>(0644)},
      {.quoi = "son enregistrement 664 du groupe root", .compte = kAlice, .groupe = kAlice,
       .mode = k755, .groupeFichier = 0, .modeFichier = static_cast<fs::perms>(0664)},
      {.quoi = "son enregistrement 644 d'un groupe dont elle n'est plus membre", .compte = kAlice,
       .groupe = kAlice, .mode = k755, .groupeFichier = kVide,
       .modeFichier = static_cast<fs::perms>(0644)},
      {.quoi = "son enregistrement 664 d'un groupe partagé", .compte = kAlice, .groupe = kAlice,
       .mode = k755, .groupeFichier = kPartage, .modeFichier = static_cast<fs::perms>(0664),
       .pourquoiFichier = autres("partage")},
      {"HOME setgid 2750 d'un groupe partagé, umask 002", kAlice, kPartage, k2750, nullptr, nullptr,
       "", "", 002, false, false, "par son bit setgid et l'umask 002, " + autres("partage")},
      {"HOME setgid 2750 d'un groupe partagé, umask 022", kAlice, kPartage, k2750},
      {"HOME setgid 2770 de son groupe seul, umask 002", kAlice, kSeul, k2750 | fs::perms::group_write,
       nullptr, nullptr, "", "", 002},
      {"HOME 775 de son groupe, umask 002", kAlice, kAlice, k775, nullptr, nullptr, "", "", 002},
      {"dossier du pack ouvert à mallory par son ACL", kAlice, kAlice, k755, nullptr, nullptr, "",
       "", 022, false, true},
      // No access lists at all: the mode bits judge.
      {"sans ACL : HOME 775 de son groupe, umask 002", kAlice, kAlice, k775, nullptr, nullptr, "",
       "", 002, true},
      {"sans ACL : HOME 775 d'un groupe partagé", kAlice, kPartage, k775, nullptr, nullptr,
       autres("partage"), "", 022, true},
  };
  const auto maison = [&](std::size_t i) { return utilisateur / ("maison " + std::to_string(i)); };
  const auto pack3 = [&](std::size_t i) {
    return maison(i) / ".local" / "share" / "Veltaris" / "Images et fichiers Pack 3";
  };
  // What the tables check, from the rule's refusals above.
  const auto controle = [&](std::size_t i) {
    const Cas& c = cas[i];
    const fs::path m = maison(i);
    return CasDossier{
        c.quoi, [] {}, std::nullopt, m.string(), m / ".local" / "share" / "Veltaris",
        c.transmis.empty() ? OuvertSi(Nom(m) + " de HOME", c.pourquoi)
                           : TransmisSi(Nom(m) + " de HOME", c.transmis),
        !c.pourquoi.empty() || !c.transmis.empty(),
        c.packOuvert               ? OuvertSi(Nom(pack3(i)), aMallory)
        : c.groupeFichier          ? OuvertSi(NomFichier(pack3(i) / "Pratique.dat"), c.pourquoiFichier)
                                   : OuvertSi(Nom(m / ".local"), c.pourquoiFaits),
        OuvertSi(Nom(m / "Documents"), c.pourquoiFaits), c.umask};
  };
  // Her homes, made by root in the child's namespace (a ramfs mounted there is seen there only).
  const auto pose = [&](std::size_t i) -> std::string {
    const Cas& c = cas[i];
    const fs::path m = maison(i);
    fs::create_directory(m);
    if (c.sansAcl && ::mount("none", m.c_str(), "ramfs", 0, nullptr) != 0)
      return std::string("ramfs : ") + std::strerror(errno);
    if (::chown(m.c_str(), c.compte, c.groupe) != 0) return std::string("chown : ") + std::strerror(errno);
    fs::permissions(m, c.mode);
    for (const auto& [texte, genre] : {std::pair{c.acl, ACL_TYPE_ACCESS}, {c.aclDefaut, ACL_TYPE_DEFAULT}})
      if (texte)
        if (std::string refus = PoseListeAcces(m, texte, genre); !refus.empty()) return refus;
    if (c.packOuvert || c.groupeFichier) {
      fs::create_directories(pack3(i));
      EcritContenu(pack3(i) / "Pratique.dat", "à garder");
      for (fs::path d = pack3(i) / "Pratique.dat"; d != m; d = d.parent_path())
        if (::chown(d.c_str(), c.compte, c.compte) != 0) return std::string("chown : ") + std::strerror(errno);
    }
    if (c.groupeFichier) {
      if (::chown((pack3(i) / "Pratique.dat").c_str(), c.compte, *c.groupeFichier) != 0)
        return std::string("chown : ") + std::strerror(errno);
      fs::permissions(pack3(i) / "Pratique.dat", c.modeFichier);
    }
    if (c.packOuvert)
      if (std::string refus = PoseListeAcces(pack3(i), "u::rwx,g::r-x,o::---,u:60002:rwx,m::rwx");
          !refus.empty())
        return refus;
    return "";
  };
  for (const uid_t compte : {kAlice, kCarol}) {
    const std::string fautes = DansUnProcessusFils([&]() -> std::string {
      if (::unshare(CLONE_NEWNS) != 0) return std::string("unshare : ") + std::strerror(errno);
      for (const char* f : {"passwd", "group"})
        if (::mount((base / f).c_str(), (fs::path("/etc") / f).c_str(), nullptr, MS_BIND, nullptr) != 0)
          return std::string("/etc/") + f + " du test impossible à monter : " + std::strerror(errno);
      for (std::size_t i = 0; i < std::size(cas); ++i)
        if (cas[i].compte == compte)
          if (const std::string refus = pose(i); !refus.empty()) return cas[i].quoi + (" : " + refus);
      if (const std::string f = DevientLeCompte(compte, compte); !f.empty()) return f;
      ::unsetenv("XDG_CONFIG_HOME");
      // The tables' checks, their failures gathered here and handed to the test.
      ::testing::TestPartResultArray resultats;
      {
        const ::testing::ScopedFakeTestPartResultReporter rapporteur(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &resultats);
        for (std::size_t i = 0; i < std::size(cas); ++i)
          if (cas[i].compte == compte) Controle(controle(i));
      }
      std::string fautes;
      for (int i = 0; i < resultats.size(); ++i)
        fautes += resultats.GetTestPartResult(i).message() + std::string("\n");
      return fautes;
    });
    EXPECT_EQ(fautes, "") << "as " << compte;
  }
}

// Two saves at the first run (two windows, two instances of the program): the second judges the
// way to its file while the folders are missing, and is held there. Meanwhile the folders are
// made by another hand, open to another user (here by an access list, as a folder takes its
// parent's default list), a first save there is refused, and that user puts a link at the
// second's name, to a file of the user's. The second, held no more, finds its folder there and
// made none itself: it judges the way again all the same, is refused naming the open folder, and
// none of the user's files changes.
TEST_F(DossierUtilisateur, DeuxEnregistrementsAuPremierLancement) {
  const fs::path maison = utilisateur / "maison";
  const fs::path veltaris = maison / ".local" / "share" / "Veltaris";
  const std::string aclAutre = "u::rwx,g::r-x,o::r-x,u:" + std::to_string(AutreCompte()) + ":rwx,m::rwx";
  const std::string cause =
      OuvertSi(Nom(maison / ".local"), "par son ACL à l'utilisateur " + NomAutreCompte());
  xdgDonnees.Pose(std::nullopt);
  home.Pose(maison.string());
  for (const auto& e : kEcrivains) {
    SCOPED_TRACE(e.quoi);
    for (const auto& f : fs::directory_iterator(utilisateur.Chemin())) fs::remove_all(f.path());
    fs::create_directory(maison);
    fs::permissions(maison, fs::perms::owner_all);
    const fs::path secret = utilisateur / "secret";
    EcritContenu(secret, "à garder");
    fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);

    std::optional<ErreurFichier> premier;
    int attentes = 0;
    FixeAttenteAvantDossiers([&] {
      ++attentes;
      FixeAttenteAvantDossiers(nullptr);
      fs::create_directories(veltaris);
      PoseAcl(maison / ".local", aclAutre);
      premier = EcritFichierEntier(veltaris / "Temp.dat", OctetsDe("premier"));
      fs::create_symlink(secret, veltaris / "CorrectionsTT.dat");
    });
    const auto second = e.ecrit(veltaris / "CorrectionsTT.dat", OctetsDe("second"));
    FixeAttenteAvantDossiers(nullptr);
    ASSERT_EQ(attentes, 1) << "held once, before its folders";
    ASSERT_TRUE(premier);
    EXPECT_EQ(premier->cause, cause);
    ASSERT_TRUE(second) << "written through the link";
    EXPECT_EQ(second->cause, cause);
    EXPECT_EQ(second->fauteDossier, FauteDossier::CheminPeuSur);
    EXPECT_EQ(ContenuFichier(secret), "à garder");
    struct stat etat {};
    ASSERT_EQ(::stat(secret.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0600u);
    EXPECT_EQ(FichiersDans(utilisateur.Chemin()), std::vector<std::string>{"secret"}) << "no file written";
  }
}

// The system follows 40 symbolic links in a path and no more: a home reached through 40 is taken
// and written in; through 41 the rule itself refuses it, naming the path it walks (the file's)
// and the cause, where the write would otherwise have been the one to fail.
TEST_F(DossierUtilisateur, QuaranteLiensAuPlus) {
  for (const int n : {40, 41}) {
    for (const auto& f : fs::directory_iterator(utilisateur.Chemin())) fs::remove_all(f.path());
    const fs::path vraie = utilisateur / "vraie";
    fs::create_directory(vraie);
    for (int i = 1; i <= n; ++i)
      fs::create_directory_symlink(i == n ? fs::path("vraie") : fs::path("l" + std::to_string(i + 1)),
                                   utilisateur / ("l" + std::to_string(i)));
    const fs::path maison = utilisateur / "l1";
    home.Pose(maison.string());
    xdgDonnees.Pose(std::nullopt);
    FixeDossierProgrammeInscriptible(false);
    const auto chemin = CheminModifiable("\\Temp.dat");
    FixeDossierProgrammeInscriptible(true);
    const std::string quoi = std::to_string(n) + " liens";
    if (n == 40) {
      ASSERT_TRUE(chemin) << quoi << " : " << chemin.Erreur().message;
      EXPECT_EQ(EcritFichierEntier(*chemin, OctetsDe("travail")), std::nullopt) << quoi;
      EXPECT_TRUE(fs::is_regular_file(vraie / ".local" / "share" / "Veltaris" / "Temp.dat")) << quoi;
    } else {
      ASSERT_FALSE(chemin) << quoi;
      EXPECT_EQ(chemin.Erreur().cause,
                std::string(kCauseDossierPeuSur) + "le chemin «\u00A0" +
                    (maison / ".local" / "share" / "Veltaris" / "Temp.dat").string() +
                    "\u00A0» ne peut pas être suivi jusqu'au bout (trop de liens symboliques)")
          << quoi;
      EXPECT_EQ(chemin.Erreur().fauteDossier, FauteDossier::CheminPeuSur) << quoi;
      EXPECT_TRUE(NomsDans(vraie, Parcours::Arbre).empty()) << quoi << " : something made";
    }
  }
}

// A judgment that met a folder not there says which, where it would be (by the real path of the
// folder above it): what is made there later, by the program or by another hand, is judged only
// by a new judgment. A file not there is no folder missing (its folder was judged whole), unless a
// link of the user's leads it through a folder that is missing. The three judgments alike: the
// data folder's, a file's of it, the printouts' folder's.
TEST_F(DossierUtilisateur, LeJugementNommeLePremierDossierAbsent) {
  const fs::path maison = utilisateur / "maison";
  const fs::path vraie = utilisateur / "vraie";
  const fs::path pack3 = "Images et fichiers Pack 3";
  const auto veltaris = [](const fs::path& m) { return m / ".local" / "share" / "Veltaris"; };
  const struct {
    const char* quoi;
    std::function<void()> pose;
    fs::path donnees, fichier, impressions;  // the first folder not there; empty: none
  } cas[] = {
      {"HOME seule", [&] { fs::create_directory(maison); }, maison / ".local", maison / ".local",
       maison / "Documents"},
      {"HOME lien vers un dossier : le chemin réel", [&] {
         fs::create_directory(vraie);
         fs::create_directory_symlink(vraie, maison);
       },
       vraie / ".local", vraie / ".local", vraie / "Documents"},
      {"dossier de données là, pas son sous-dossier", [&] {
         fs::create_directories(veltaris(maison));
         fs::create_directories(maison / "Documents" / "Veltaris");
       },
       "", veltaris(maison) / pack3, maison / "Documents" / "Veltaris" / "Impressions"},
      {"sous-dossier là, pas le fichier", [&] {
         fs::create_directories(veltaris(maison) / pack3);
         fs::create_directories(maison / "Documents" / "Veltaris" / "Impressions");
       },
       "", "", ""},
      {"le fichier là", [&] {
         fs::create_directories(veltaris(maison) / pack3);
         EcritContenu(veltaris(maison) / pack3 / "Pratique.dat", "à garder");
       },
       "", "", maison / "Documents"},
      {"le fichier, lien vers un dossier absent", [&] {
         fs::create_directories(veltaris(maison) / pack3);
         fs::create_symlink("../Ailleurs/Pratique.dat", veltaris(maison) / pack3 / "Pratique.dat");
       },
       "", veltaris(maison) / "Ailleurs", maison / "Documents"},
  };
  home.Pose(maison.string());
  xdgDonnees.Pose(std::nullopt);
  for (const auto& c : cas) {
    for (const auto& f : fs::directory_iterator(utilisateur.Chemin())) fs::remove_all(f.path());
    c.pose();
    const auto arbre = NomsDans(utilisateur.Chemin(), Parcours::Arbre);
    const DossierSur donnees = DossierDonneesUtilisateur();
    const auto fichier = CheminDonneesVerifie(veltaris(maison) / pack3 / "Pratique.dat");
    const DossierSur impressions = DossierImpressionsUtilisateur();
    ASSERT_TRUE(donnees && fichier && *fichier && impressions) << c.quoi;
    EXPECT_EQ(donnees.absent, c.donnees) << c.quoi;
    EXPECT_EQ(fichier->absent, c.fichier) << c.quoi;
    EXPECT_EQ(impressions.absent, c.impressions) << c.quoi;
    EXPECT_EQ(NomsDans(utilisateur.Chemin(), Parcours::Arbre), arbre) << c.quoi << " : nothing made";
  }
}

// A refusal of a folder the write has just made says that it took its access list, or its group,
// from the folder above it, and names that one, where the user can mend it: the folders made
// under a home whose default list gives another user write (as when that list came after the
// write's first look), or a setgid home of the user's group where another user is (umask 002).
// A folder the write did not make, or one opened by the umask alone, is named as any other.
TEST_F(DossierUtilisateur, UnDossierQueLeProgrammeVientDeCreerNommeCeluiDontIlTient) {
  const fs::path maison = utilisateur / "maison";
  const fs::path local = maison / ".local";
  const fs::path veltaris = local / "share" / "Veltaris";
  const fs::path pack3 = veltaris / "Images et fichiers Pack 3";
  const fs::path impressions = maison / "Documents" / "Veltaris" / "Impressions";
  const std::vector<fs::path> tousFaits = {local, local / "share", veltaris, pack3};
  const std::vector<fs::path> documentsFaits = {maison / "Documents", impressions.parent_path(),
                                                impressions};
  const std::string parLAcl = "est ouvert en écriture par son ACL à l'utilisateur " + NomAutreCompte();
  const std::string avecUnAutre = "au groupe «\u00A0moi\u00A0», où sont d'autres utilisateurs";
  const std::string liste = "\u00A0; le programme vient de le créer, et il a pris la liste d'accès "
                            "par défaut du dossier «\u00A0" + maison.string() + "\u00A0» de HOME";
  const std::string groupe = "\u00A0; le programme vient de le créer, et il a pris le groupe du "
                             "dossier «\u00A0" + maison.string() + "\u00A0» de HOME";
  const auto parDefaut = [&] {
    PoseAcl(maison, "u::rwx,g::---,o::---,u:" + std::to_string(AutreCompte()) + ":rwx,m::rwx",
            ACL_TYPE_DEFAULT);
  };
  const auto setgid = [&] { fs::permissions(maison, fs::perms::set_gid, fs::perm_options::add); };
  const struct {
    const char* quoi;
    std::function<void()> pose;  // on the 700 home, before the folders are made
    std::vector<fs::path> faits, faitsImpressions;  // by the save, by the printer
    std::string pourquoi;        // the refusal of .local and Documents, after their names
    std::string provenance;      // what it adds
    std::optional<std::string> groupes = std::nullopt;
  } cas[] = {
      {"ACL par défaut de HOME, dossiers faits", parDefaut, tousFaits, documentsFaits, parLAcl, liste},
      {"ACL par défaut de HOME, dossiers là avant", parDefaut, {}, {}, parLAcl, ""},
      {"ACL par défaut de HOME, .local et Documents là avant", parDefaut, {veltaris, pack3},
       {impressions.parent_path(), impressions}, parLAcl, ""},
      {"HOME setgid de son groupe où est un autre, umask 002", setgid, tousFaits, documentsFaits,
       "est ouvert en écriture " + avecUnAutre, groupe, GroupeAvecUnAutre()},
      {"son groupe où est un autre, umask 002", [] {}, tousFaits, documentsFaits,
       "est ouvert en écriture " + avecUnAutre, "", GroupeAvecUnAutre()},
  };
  home.Pose(maison.string());
  xdgDonnees.Pose(std::nullopt);
  for (const auto& c : cas) {
    for (const auto& f : fs::directory_iterator(utilisateur.Chemin())) fs::remove_all(f.path());
    fs::create_directory(maison);
    fs::permissions(maison, fs::perms::owner_all);
    c.pose();
    if (c.groupes) {
      EcritBasesDesComptes(bases.Chemin(), *c.groupes);
      FixeBasesDesComptes(bases.Chemin());
    }
    {
      const UmaskEssai umask(c.groupes ? 002 : 022);
      fs::create_directories(pack3);
      fs::create_directories(impressions);
    }
    const auto regle = CheminDonneesVerifie(pack3 / "Pratique.dat", c.faits);
    ASSERT_TRUE(regle) << c.quoi;
    EXPECT_EQ(regle->refus,
              std::string(kCauseDossierPeuSur) + Nom(local) + " " + c.pourquoi + c.provenance)
        << c.quoi;
    // The printouts' folder alike, of the folders its printer made.
    EXPECT_EQ(DossierImpressionsUtilisateur(c.faitsImpressions).refus,
              std::string(kCauseDossierPeuSur) + Nom(maison / "Documents") + " " + c.pourquoi +
                  c.provenance)
        << c.quoi;
    FixeBasesDesComptes(std::nullopt);
  }
}

// A sticky folder open to others is a step only on the way to the data folder, and only to a
// folder or link: at or below the data folder (the program makes none there), or where the file
// itself is, the way is refused, naming it.
TEST_F(DossierUtilisateur, UnDossierStickyNEstUnPasQuAuDessusDuDossierDeDonnees) {
  const fs::path donnees = utilisateur / "données";
  const fs::path veltaris = donnees / "Veltaris";
  const fs::path pack3 = veltaris / "Images et fichiers Pack 3";
  const auto ouvert = [](const fs::path& d) {
    fs::permissions(d, fs::perms::all | fs::perms::sticky_bit);
  };
  const struct {
    const char* quoi;
    std::function<void()> pose;
    fs::path fichier;  // of the user's, already there
    std::string refus;
  } cas[] = {
      {"au-dessus du dossier de données, vers un dossier", [&] { ouvert(donnees); },
       veltaris / "Temp.dat", ""},
      {"le dossier de données, le fichier dedans", [&] { ouvert(veltaris); }, veltaris / "Temp.dat",
       Ouvert(Nom(veltaris))},
      {"sous-dossier, vers un dossier de l'utilisateur", [&] { ouvert(pack3); },
       pack3 / "dossier" / "Pratique.dat", Ouvert(Nom(pack3))},
      {"sous-dossier, le fichier dedans", [&] { ouvert(pack3); }, pack3 / "Pratique.dat",
       Ouvert(Nom(pack3))},
  };
  xdgDonnees.Pose(donnees.string());
  for (const auto& c : cas) {
    fs::remove_all(donnees);
    fs::create_directories(c.fichier.parent_path());
    EcritContenu(c.fichier, "à garder");
    c.pose();
    const auto regle = CheminDonneesVerifie(c.fichier);
    ASSERT_TRUE(regle) << c.quoi;
    EXPECT_EQ(regle->refus, c.refus) << c.quoi;
  }
}

namespace {

// Writes `contenu` to `chemin` as vipw or an editor does, through a new file renamed over the old:
// another file (another inode) of the same name.
void RemplaceFichier(const fs::path& chemin, const std::string& contenu) {
  EcritContenu(chemin.string() + ".nouveau", contenu);
  fs::rename(chemin.string() + ".nouveau", chemin);
}

// A home where a way of five folders is open to the user's group, the last also by its ACL to a
// second group (60015) of the user's alone, as the test's databases, which the rule reads, list
// it; and a watch on the reads of those databases.
class BasesSurveillees {
 public:
  BasesSurveillees(const fs::path& utilisateur, const fs::path& bases)
      : bases_(bases), home_("HOME", (utilisateur / "maison").string()), xdg_("XDG_DATA_HOME", std::nullopt) {
    const fs::path maison = utilisateur / "maison";
    pratique_ = maison / ".local" / "share" / "Veltaris" / "Images et fichiers Pack 3" / "Pratique.dat";
    fs::create_directories(pratique_.parent_path());
    EcritContenu(pratique_, "à garder");
    for (fs::path d = pratique_.parent_path(); d != utilisateur; d = d.parent_path())
      fs::permissions(d, kGroupeEcrit);
    PoseAcl(pratique_.parent_path(), "u::rwx,g::rwx,o::r-x,g:60015:rwx,m::rwx");
    veille_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EcritBasesDesComptes(bases, GroupeAMoiSeul() + "second:x:60015:moi\n");
    passwd_ = ::inotify_add_watch(veille_, (bases / "passwd").c_str(), IN_OPEN);
    group_ = ::inotify_add_watch(veille_, (bases / "group").c_str(), IN_OPEN);
    FixeBasesDesComptes(bases);
  }
  ~BasesSurveillees() { ::close(veille_); }
  bool Surveille() const { return veille_ >= 0 && passwd_ >= 0 && group_ >= 0; }

  // The group line of the second group, the file written as an editor does: another inode.
  void EcritSecond(const std::string& ligne) {
    RemplaceFichier(bases_ / "group", (::getegid() == 0 ? "" : "root:x:0:\n") + GroupeAMoiSeul() + ligne);
    group_ = ::inotify_add_watch(veille_, (bases_ / "group").c_str(), IN_OPEN);  // the new file's
  }
  // The refusal of a judgment of the user's record, and how many times it opened passwd and group.
  std::pair<std::string, std::pair<int, int>> Juge() {
    Lectures();  // the test's own openings
    const auto regle = CheminDonneesVerifie(pratique_);
    return {regle ? regle->refus : "pas dans le dossier de données", Lectures()};
  }

 private:
  std::pair<int, int> Lectures() {
    std::map<int, int> n;
    alignas(inotify_event) char tampon[4096];
    for (ssize_t lus; (lus = ::read(veille_, tampon, sizeof tampon)) > 0;)
      for (char* e = tampon; e < tampon + lus;) {
        const auto* evenement = reinterpret_cast<const inotify_event*>(e);
        ++n[evenement->wd];
        e += sizeof(inotify_event) + evenement->len;
      }
    return {n[passwd_], n[group_]};
  }

  fs::path bases_, pratique_;
  VariableEssai home_, xdg_;
  int veille_ = -1, passwd_ = -1, group_ = -1;
};

}  // namespace

// A judgment reads each database once, however many folders open to a group it meets and however
// many groups they name; the next judgments read them again only once their files have changed,
// and then judge by what they now say: an edit that keeps the file's size (a member renamed to a
// name of the same length, as vipw writes it), and the test's databases set anew under the same
// path. A way of five folders open to the user's group, the last also by its ACL to a second group
// of the user's alone, until another user is put in it.
TEST_F(DossierUtilisateur, UnJugementLitLesBasesUneFois) {
  BasesSurveillees b(utilisateur.Chemin(), bases.Chemin());
  ASSERT_TRUE(b.Surveille());
  const std::string refus = "au groupe «\u00A0second\u00A0», où sont d'autres utilisateurs";
  const auto refuse = [&](const std::string& r) { return r.find(refus) != std::string::npos; };
  auto [premier, lectures] = b.Juge();
  EXPECT_EQ(premier, "");
  EXPECT_EQ(lectures, std::pair(1, 1)) << "passwd, group: one judgment";
  EXPECT_TRUE(DossierDonneesUtilisateur());
  EXPECT_EQ(b.Juge().second, std::pair(0, 0)) << "passwd, group: the next judgment, nothing changed";
  // The administrator renames the second group's member to another user's name of the same
  // length: the way is refused at once.
  const auto taille = fs::file_size(bases / "group");
  b.EcritSecond("second:x:60015:lui\n");
  ASSERT_EQ(fs::file_size(bases / "group"), taille) << "the same size";
  const auto [apres, relues] = b.Juge();
  EXPECT_TRUE(refuse(apres)) << apres;
  EXPECT_EQ(relues, std::pair(1, 1)) << "passwd, group: read again once group changed";
  // The test's databases set anew under the same path, the same size again, written in place:
  // they are read, whatever their times show.
  EcritBasesDesComptes(bases.Chemin(), GroupeAMoiSeul() + "second:x:60015:moi\n");
  ASSERT_EQ(fs::file_size(bases / "group"), taille);
  FixeBasesDesComptes(bases.Chemin());
  EXPECT_EQ(b.Juge().first, "") << "the databases set anew";
  EcritBasesDesComptes(bases.Chemin(), GroupeAMoiSeul() + "second:x:60015:lui\n");
  FixeBasesDesComptes(bases.Chemin());
  EXPECT_TRUE(refuse(b.Juge().first)) << "the databases set anew";
}

// What else makes a judgment read the databases again: a drop-in of systemd's user database
// added, replaced or removed (its source reads them at every lookup, and no file of /etc shows
// it); and, when nsswitch.conf lets a directory serve accounts or groups (ldap, sss, nis,
// compat…), the age of the last read, ten minutes at most. The test's databases stand for the
// system's: their `userdb` folder for the drop-ins' folders, their nsswitch.conf for the
// system's; the read is counted by the opens of their passwd and group.
TEST_F(DossierUtilisateur, CeQuiFaitRelireLesBases) {
  BasesSurveillees b(utilisateur.Chemin(), bases.Chemin());
  ASSERT_TRUE(b.Surveille());
  const auto debut = std::chrono::steady_clock::now();
  std::chrono::seconds age{0};
  FixeHorlogeDesComptes([&] { return debut + age; });
  const std::pair lues(1, 1), gardees(0, 0);
  EXPECT_EQ(b.Juge().second, lues);
  EXPECT_EQ(b.Juge().second, gardees);

  const fs::path userdb = bases / "userdb";
  const struct {
    const char* quoi;
    std::function<void()> change;
  } depots[] = {
      {"dossier de la base de systemd fait", [&] { fs::create_directory(userdb); }},
      {"un groupe déposé", [&] { EcritContenu(userdb / "second.group", R"({"groupName":"second"})"); }},
      {"le groupe déposé remplacé, de même taille", [&] {
         RemplaceFichier(userdb / "second.group", R"({"groupName":"autre!"})");
       }},
      {"le lien par son numéro", [&] { fs::create_symlink("second.group", userdb / "60015.group"); }},
      {"le groupe déposé retiré", [&] { fs::remove(userdb / "second.group"); }},
  };
  for (const auto& d : depots) {
    d.change();
    EXPECT_EQ(b.Juge().second, lues) << d.quoi;
    EXPECT_EQ(b.Juge().second, gardees) << d.quoi << ", the next judgment";
  }

  // The bound, derived from nscd's shortest default time-to-live (dossiers_utilisateur.cpp).
  constexpr std::chrono::seconds kDureeAnnuaire{600};
  const struct {
    const char* nsswitch;
    bool annuaire;  // served by a directory
  } sources[] = {
      {"passwd: files systemd\ngroup: files systemd\n", false},
      {"passwd:\tfiles\ngroup:  files [SUCCESS=merge] systemd\n", false},
      {"passwd: files ldap\ngroup: files ldap\n", true},
      {"passwd: files\ngroup: sss files\n", true},
      {"passwd: compat\ngroup: compat\n", true},
      {"passwd: files [NOTFOUND=return] nis\ngroup: files\n", true},
      {"# group: ldap\npasswd: files # ldap\nhosts: files dns ldap\nnetgroup: nis\n", false},
      {"", false},
  };
  for (const auto& s : sources) {
    RemplaceFichier(bases / "nsswitch.conf", s.nsswitch);
    EXPECT_EQ(b.Juge().second, lues) << s.nsswitch << ": nsswitch.conf changed";
    age += kDureeAnnuaire - std::chrono::seconds(1);
    EXPECT_EQ(b.Juge().second, gardees) << s.nsswitch << ": within the bound";
    age += std::chrono::seconds(1);
    EXPECT_EQ(b.Juge().second, s.annuaire ? lues : gardees) << s.nsswitch << ": at the bound";
    age += std::chrono::hours(24);
    EXPECT_EQ(b.Juge().second, s.annuaire ? lues : gardees) << s.nsswitch << ": a day later";
  }
}

// A drop-in of systemd's user database put while the program runs, that adds another user to the
// user's own group, refuses the next save, as it refuses the first save of a program started
// after it. The system's own name service reads it (nsswitch.conf "files systemd"), in a child
// run as alice, with passwd, group and nsswitch.conf of the test's own bound over /etc's, and a
// /run of its own, where the drop-in goes (/run/userdb), in a mount namespace of its own: the
// machine's files are not touched.
TEST_F(DossierUtilisateur, UnGroupeDeposePendantLeLancementRefuseLaSauvegarde) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the super-user, to bind the test's databases over /etc's";
  if (!RefusEspaceDeMontage().empty()) {
    if (DroitDeMonter()) FAIL() << "no mount namespace of the test's own: " << RefusEspaceDeMontage();
    GTEST_SKIP() << "no mount namespace of the test's own: " << RefusEspaceDeMontage();
  }
  if (void* nss = ::dlopen("libnss_systemd.so.2", RTLD_LAZY)) ::dlclose(nss);
  else GTEST_SKIP() << "no systemd source for the name service (libnss-systemd): " << ::dlerror();
  constexpr uid_t kAlice = 60001;
  const fs::path base = utilisateur / "base";
  fs::create_directory(base);
  EcritContenu(base / "passwd",
               "root:x:0:0:root:/root:/bin/sh\nalice:x:60001:60001::/nonexistent:/bin/sh\n"
               "mallory:x:60002:60002::/nonexistent:/bin/sh\n");
  EcritContenu(base / "group", "root:x:0:\nalice:x:60001:\nmallory:x:60002:\n");
  EcritContenu(base / "nsswitch.conf", "passwd: files systemd\ngroup: files systemd\n");
  InstallePourUnAutreCompte();
  // Her home, open to her own group.
  const fs::path maison = utilisateur / "maison";
  fs::create_directory(maison);
  ASSERT_EQ(::chown(maison.c_str(), kAlice, kAlice), 0);
  fs::permissions(maison, kGroupeEcrit);
  const fs::path pratique = maison / ".local" / "share" / "Veltaris" / "Images et fichiers Pack 3" / "Pratique.dat";
  const std::string refus = OuvertSi(Nom(maison) + " de HOME",
                                     "au groupe «\u00A0alice\u00A0», où sont d'autres utilisateurs");

  const std::string fautes = DansUnProcessusFils([&]() -> std::string {
    if (::unshare(CLONE_NEWNS) != 0) return std::string("unshare : ") + std::strerror(errno);
    for (const char* f : {"passwd", "group", "nsswitch.conf"})
      if (::mount((base / f).c_str(), (fs::path("/etc") / f).c_str(), nullptr, MS_BIND, nullptr) != 0)
        return std::string("/etc/") + f + " du test impossible à monter : " + std::strerror(errno);
    if (::mount("none", "/run", "tmpfs", 0, "mode=755") != 0 || ::mkdir("/run/userdb", 0755) != 0)
      return std::string("/run du test impossible à monter : ") + std::strerror(errno);
    // Alice, who may become root again to put the drop-in, as the administrator.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kAlice, kAlice, 0) != 0 ||
        ::setresuid(kAlice, kAlice, 0) != 0)
      return "changement d'utilisateur impossible";
    ::setenv("HOME", maison.c_str(), 1);
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) ::unsetenv(v);
    FixeDossierProgrammeInscriptible(false);
    const auto enregistre = [](const std::string& octets) -> std::optional<ErreurFichier> {
      const auto chemin = PrepareCheminModifiable("\\Images et fichiers Pack 3\\Pratique.dat");
      if (!chemin) return chemin.Erreur();
      return EcritFichierEntier(*chemin, OctetsDe(octets));
    };
    if (const auto e = enregistre("premier")) return "première sauvegarde refusée : " + e->message;
    if (::seteuid(0) != 0) return "retour à root impossible";
    EcritContenu("/run/userdb/autres.group",
                 R"({"groupName":"autres","gid":60001,"members":["mallory"]})");
    const bool pose = ::symlink("autres.group", "/run/userdb/60001.group") == 0;
    if (::seteuid(kAlice) != 0 || !pose) return "groupe impossible à déposer";
    // The drop-in as the name service lists it; a systemd that does not list it says nothing
    // of the rule.
    bool liste = false;
    ::setgrent();
    for (const group* g; (g = ::getgrent()) != nullptr;)
      liste = liste || std::string(g->gr_name) == "autres";
    ::endgrent();
    if (!liste) return "sauté : le service de noms ne liste pas les groupes déposés";
    std::string fautes;
    const auto second = enregistre("second");
    if (!second) fautes += "seconde sauvegarde écrite\n";
    else if (second->cause != refus) fautes += "seconde sauvegarde : « " + second->cause + " »\n";
    if (ContenuFichier(pratique) != "premier") fautes += "enregistrement « " + ContenuFichier(pratique) + " »\n";
    return fautes;
  });
  if (fautes.starts_with("sauté : ")) GTEST_SKIP() << fautes;
  EXPECT_EQ(fautes, "");
}

// The printouts' folder: Veltaris/Impressions in the Documents folder that user-dirs.dirs gives
// (XDG_DOCUMENTS_DIR), read under $XDG_CONFIG_HOME only when that is an absolute path, otherwise
// under ~/.config; the folder taken only when it is an absolute path, "$HOME" standing for the
// home of the data folder. The program starts in a folder where another user put a
// .config/user-dirs.dirs that sends the printouts to a folder of theirs: with XDG_CONFIG_HOME
// relative (".config") it changes nothing, and a print goes under the user's own home.
TEST_F(DossierUtilisateur, DossierDesImpressions) {
  const fs::path maison = utilisateur / "maison";
  const fs::path depart = utilisateur / "départ";
  const fs::path piege = utilisateur / "piège";
  fs::create_directories(depart / ".config");
  EcritContenu(depart / ".config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + piege.string() + "\"\n");
  const fs::path ailleurs = utilisateur / "ailleurs";
  const struct {
    const char* quoi;
    std::optional<std::string> config;  // XDG_CONFIG_HOME
    fs::path dossierConfig;             // where the user's own user-dirs.dirs is written
    std::string userDirs;               // its text; empty: none
    fs::path documents;
    bool ouvert = false;                // the folder of user-dirs.dirs open to every user
    bool sticky = false;                // … and sticky, the file another user's (/tmp)
  } cas[] = {
      {"XDG_CONFIG_HOME relatif", ".config", maison / ".config", "", maison / "Documents"},
      {"XDG_CONFIG_HOME relatif : ~/.config", ".config", maison / ".config",
       "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n", maison / "Mes documents"},
      {"~/.config, $HOME/…", std::nullopt, maison / ".config",
       "# XDG_DOCUMENTS_DIR=\"/ailleurs\"\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
       "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n",
       maison / "Mes documents"},
      {"XDG_CONFIG_HOME absolu, chemin absolu", (maison / "config").string(), maison / "config",
       "XDG_DOCUMENTS_DIR=\"" + ailleurs.string() + "\"\n", ailleurs},
      {"chemin relatif ignoré", std::nullopt, maison / ".config",
       "XDG_DOCUMENTS_DIR=\"Mes documents\"\n", maison / "Documents"},
      {"la dernière ligne compte", std::nullopt, maison / ".config",
       "XDG_DOCUMENTS_DIR=\"$HOME/a\"\nXDG_DOCUMENTS_DIR=\"$HOME/b\"\n", maison / "b"},
      {"$HOMEX n'est pas $HOME", std::nullopt, maison / ".config",
       "XDG_DOCUMENTS_DIR=\"$HOMEX/a\"\n", maison / "Documents"},
      // Anyone could have put it there: not read.
      {"~/.config ouvert à tous", std::nullopt, maison / ".config",
       "XDG_DOCUMENTS_DIR=\"" + ailleurs.string() + "\"\n", maison / "Documents", true},
      {"XDG_CONFIG_HOME absolu ouvert à tous", (utilisateur / "config").string(),
       utilisateur / "config", "XDG_DOCUMENTS_DIR=\"" + ailleurs.string() + "\"\n",
       maison / "Documents", true},
      // A sticky folder is a step to a folder of the user's, never the end of the way.
      {"XDG_CONFIG_HOME absolu sticky à tous", (utilisateur / "config").string(),
       utilisateur / "config", "XDG_DOCUMENTS_DIR=\"" + ailleurs.string() + "\"\n",
       maison / "Documents", true, true},
  };
  const fs::path cwd = fs::current_path();
  fs::current_path(depart);
  home.Pose(maison.string());
  for (const auto& c : cas) {
    fs::remove_all(maison);
    fs::remove_all(utilisateur / "config");
    fs::create_directories(c.dossierConfig);
    if (!c.userDirs.empty()) EcritContenu(c.dossierConfig / "user-dirs.dirs", c.userDirs);
    if (c.ouvert)
      fs::permissions(c.dossierConfig,
                      fs::perms::all | (c.sticky ? fs::perms::sticky_bit : fs::perms::none));
    if (c.sticky && ::geteuid() == 0) {
      ASSERT_EQ(::chown((c.dossierConfig / "user-dirs.dirs").c_str(), 65534, 65534), 0);
    }
    xdgConfiguration.Pose(c.config);
    EXPECT_EQ(DossierDocuments(), c.documents) << c.quoi;
    EXPECT_EQ(ImprimantePDF::DossierParDefaut().chemin, c.documents / "Veltaris" / "Impressions")
        << c.quoi;
  }
  // A print on the printer of the system's list, its folder made by the print.
  fs::remove_all(maison);
  fs::create_directory(maison);
  xdgConfiguration.Pose(".config");
  try {
    ImprimantePDF pdf;
    SurfaceImprimante page(pdf);
    page.Print(QStringLiteral("Essai"));
    page.Fin();
    EXPECT_EQ(pdf.DernierFichier().parent_path(), maison / "Documents" / "Veltaris" / "Impressions");
  } catch (const ErreurImprimante& e) {
    ADD_FAILURE() << e.what();
  }
  fs::current_path(cwd);
  EXPECT_FALSE(fs::exists(piege)) << "nothing made in the folder of the planted user-dirs.dirs";
}

// The printouts' folder is held to the rule as each file is begun, not once when the printer list
// is made: a home opened to others since refuses the next print, with its cause, and nothing is
// made; closed again, the print goes through.
TEST_F(DossierUtilisateur, DossierDesImpressionsVerifieAChaqueFichier) {
  const fs::path maison = utilisateur / "maison";
  fs::create_directory(maison);
  home.Pose(maison.string());
  ImprimantePDF pdf;
  ASSERT_EQ(pdf.Refus(), "");
  const auto imprime = [&] {
    SurfaceImprimante page(pdf);
    page.Print(QStringLiteral("Essai"));
    page.Fin();
  };
  fs::permissions(maison, fs::perms::all);
  try {
    imprime();
    ADD_FAILURE() << "printed under a home open to others";
  } catch (const ErreurImprimante& e) {
    EXPECT_EQ(std::string(e.what()),
              "Le fichier PDF ne peut pas être créé (" + std::string(kCauseDossierPeuSur) +
                  "le dossier «\u00A0" + maison.string() +
                  "\u00A0» de HOME est ouvert en écriture aux autres utilisateurs).");
  }
  EXPECT_TRUE(NomsDans(maison, Parcours::Arbre).empty()) << "nothing made under that home";
  fs::permissions(maison, fs::perms::owner_all);
  try {
    imprime();
    EXPECT_EQ(pdf.DernierFichier().parent_path(), maison / "Documents" / "Veltaris" / "Impressions");
  } catch (const ErreurImprimante& e) {
    ADD_FAILURE() << e.what();
  }
}

// A file the program makes, and the folders it makes for it, get what the user's umask leaves of
// 0666 and 0777, both writers alike; a file replaced keeps its own permissions
// (EcritureEntiere.GardeLesDroitsDuFichierRemplace). Three masks, so that neither a fixed mode nor
// one mask's answer passes. In the program folder: in the user's data folder, the folders that
// umask 002 opens to a group that holds another user are refused once made
// (DossierOuvertAUnAutreNEstPasPris, « HOME 700, umask 002 »), and which group the account has
// is not the test's to choose.
TEST_F(DossierUtilisateur, FichiersNeufsSelonLUmask) {
  const auto Octal = [](mode_t m) {
    std::ostringstream o;
    o << std::oct << m;
    return o.str();
  };
  for (const mode_t masque : {mode_t{077}, mode_t{027}, mode_t{002}}) {
    for (const auto& e : kEcrivains) {
      const std::string quoi = std::string(e.quoi) + ", umask 0" + Octal(masque);
      fs::remove_all(programme / "Veltaris");
      const fs::path dossier = programme / "Veltaris" / "Images et fichiers Pack 3";
      std::optional<ErreurFichier> erreur;
      {
        const UmaskEssai umask(masque);
        erreur = e.ecrit(dossier / "Pratique.dat", OctetsDe("nouveau"));
      }
      ASSERT_FALSE(erreur) << quoi << " : " << erreur->message;
      for (const auto& [chemin, mode] : {std::pair{dossier / "Pratique.dat", 0666 & ~masque},
                                         std::pair{dossier, 0777 & ~masque},
                                         std::pair{dossier.parent_path(), 0777 & ~masque}}) {
        struct stat etat {};
        ASSERT_EQ(::stat(chemin.c_str(), &etat), 0) << chemin;
        EXPECT_EQ(Octal(etat.st_mode & 07777), Octal(static_cast<mode_t>(mode))) << quoi << " : " << chemin;
      }
    }
  }
}

TEST_F(DossierUtilisateur, DossierProgrammeInscriptibleGardeLesFichiers) {
  EXPECT_EQ(*CheminModifiable("\\CorrectionsTT.dat"), programme / "CorrectionsTT.dat");
  EXPECT_FALSE(fs::exists(utilisateur / "Veltaris"));
}

TEST_F(DossierUtilisateur, CopieInstalleeLuePuisJamaisEcrasee) {
  fs::create_directory(programme / "Images et fichiers Pack 1");
  EcritContenu(programme / "Images et fichiers Pack 1" / "Paramètres d'impression.dat", "installé");
  EcritContenu(programme / "CorrectionsTT.dat", "observations installées");
  FixeDossierProgrammeInscriptible(false);

  const fs::path attendu =
      utilisateur / "Veltaris" / "Images et fichiers Pack 1" / "Paramètres d'impression.dat";
  EXPECT_EQ(*CheminModifiable("\\Images et fichiers Pack 1\\Paramètres d'impression.dat"), attendu);
  EXPECT_EQ(ContenuFichier(attendu), "installé") << "seeded from the installed copy";

  // The user's copy, once written, is the one kept.
  EcritContenu(attendu, "réglé par l'utilisateur");
  EXPECT_EQ(*CheminModifiable("\\Images et fichiers Pack 1\\Paramètres d'impression.dat"), attendu);
  EXPECT_EQ(ContenuFichier(attendu), "réglé par l'utilisateur");
  EXPECT_EQ(ContenuFichier(programme / "Images et fichiers Pack 1" / "Paramètres d'impression.dat"),
            "installé") << "the installed copy is never written";

  // No installed copy: nothing is created, the read will report the file missing.
  const fs::path pratique = *CheminModifiable("\\Images et fichiers Pack 3\\Pratique.dat");
  EXPECT_EQ(pratique, utilisateur / "Veltaris" / "Images et fichiers Pack 3" / "Pratique.dat");
  EXPECT_FALSE(fs::exists(pratique));
}

// A write of a file of the program makes the missing folders above it itself, both writers
// alike: the user's data folder and those above it, a folder of the program folder. Only the
// folders of the path as given are made: a link that leads nowhere, in a folder's place, is
// refused and not made into the folder it names; one that leads to a folder is followed, as any
// open follows it. What stands in a folder's place is named in the refusal, with the cause, and
// left as it is. Outside the program's folders a missing folder is an error and nothing is made.
TEST_F(DossierUtilisateur, LEcritureFaitLesDossiersDesFichiersDuProgramme) {
  struct Cas {
    const char* quoi;
    std::function<void()> pose;  // the user's data folder is utilisateur/Veltaris unless it moves
    fs::path fichier;
    std::string refus;           // the cause; empty: written
    fs::path ecrit;              // where the bytes land, when written
  };
  const fs::path profond = utilisateur / "données" / "profondes";
  const fs::path pratique = fs::path("Images et fichiers Pack 3") / "Pratique.dat";
  // What stands at the user's data folder, named.
  const auto refusVeltaris = [&](const std::string& chose) {
    return "le dossier «\u00A0" + (utilisateur / "Veltaris").string() + "\u00A0» ne peut pas être créé\u00A0: " + chose;
  };
  const Cas cas[] = {
      {"dossier de l'utilisateur et ceux au-dessus de lui absents",
       [&] { ::setenv("XDG_DATA_HOME", profond.c_str(), 1); }, profond / "Veltaris" / pratique, "",
       profond / "Veltaris" / pratique},
      {"dossier du dossier du programme absent", [] {},
       programme / "Images et fichiers Pack 1" / "Paramètres d'impression.dat", "",
       programme / "Images et fichiers Pack 1" / "Paramètres d'impression.dat"},
      {"lien vers un dossier qui existe", [&] {
         fs::create_directory(utilisateur / "ailleurs");
         fs::create_directory_symlink(utilisateur / "ailleurs", utilisateur / "Veltaris");
       },
       utilisateur / "Veltaris" / pratique, "", utilisateur / "ailleurs" / pratique},
      {"lien qui ne mène nulle part",
       [&] { fs::create_directory_symlink(utilisateur / "ailleurs", utilisateur / "Veltaris"); },
       utilisateur / "Veltaris" / pratique, refusVeltaris(kCauseLienSansBout), {}},
      {"fichier à la place d'un dossier plus haut",
       [&] { EcritContenu(utilisateur / "Veltaris", "pas un dossier"); },
       utilisateur / "Veltaris" / pratique, refusVeltaris("un fichier porte déjà ce nom"), {}},
      {"lien vers un fichier à la place d'un dossier",
       [&] {
         EcritContenu(utilisateur / "fichier", "pas un dossier");
         fs::create_symlink(utilisateur / "fichier", utilisateur / "Veltaris");
       },
       utilisateur / "Veltaris" / pratique, refusVeltaris(kCausePasUnDossier), {}},
      {"FIFO à la place d'un dossier",
       [&] { ASSERT_EQ(::mkfifo((utilisateur / "Veltaris").c_str(), 0644), 0); },
       utilisateur / "Veltaris" / pratique, refusVeltaris(kCausePasUnDossier), {}},
      {"hors des dossiers du programme", [] {}, utilisateur / "absent" / "f.dat",
       CauseErreurSysteme(ENOENT), {}},
  };
  for (const auto& e : kEcrivains) {
    for (const Cas& c : cas) {
      const std::string quoi = std::string(e.quoi) + ", " + c.quoi;
      for (const auto& f : fs::directory_iterator(utilisateur.Chemin())) fs::remove_all(f.path());
      fs::remove_all(programme / "Images et fichiers Pack 1");
      ::setenv("XDG_DATA_HOME", utilisateur.Chemin().c_str(), 1);
      c.pose();
      const auto avant = NomsDans(utilisateur.Chemin());
      const auto erreur = e.ecrit(c.fichier, OctetsDe("nouveau"));
      if (c.refus.empty()) {
        EXPECT_FALSE(erreur) << quoi << " : " << erreur->message;
        EXPECT_EQ(ContenuFichier(c.ecrit), "nouveau") << quoi;
        continue;
      }
      ASSERT_TRUE(erreur) << quoi;
      EXPECT_EQ(erreur->nature, ErreurFichier::Nature::Ecriture) << quoi;
      EXPECT_EQ(erreur->cause, c.refus) << quoi;
      EXPECT_EQ(erreur->message, "Le fichier «\u00A0" + c.fichier.string() +
                                     "\u00A0» n'a pas pu être enregistré (" + c.refus + ").")
          << quoi;
      EXPECT_EQ(NomsDans(utilisateur.Chemin()), avant) << quoi << " : nothing made";
      EXPECT_FALSE(fs::exists(utilisateur / "ailleurs")) << quoi << " : the link's end not made";
    }
  }
}

TEST_F(DossierUtilisateur, InscriptibleSelonLeSysteme) {
  FixeDossierProgrammeInscriptible(std::nullopt);
  EXPECT_TRUE(DossierProgrammeInscriptible()) << "a fresh temporary folder";
  FixeDossierProgramme(programme / "absent");
  EXPECT_FALSE(DossierProgrammeInscriptible()) << "a folder that does not exist";
}
