// A file the program writes (exercise record, print settings, leap-second list, work file) may be
// a symbolic link to a file kept elsewhere: the write replaces the file the link names, whole, and
// the link stays a link to it. What is not a regular file, there or at the end of the links, is
// never replaced nor written through: the write is refused with its cause; nor is a file that its
// owner protected.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "astronomie/corrections_tt.h"
#include "astronomie/editeur_corrections_tt.h"
#include "astronomie/definitions.h"
#include "commun/parametres_impression.h"
#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/enregistrements.h"
#include "principal/demarrage.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/commun/autre_compte.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/noms_dossier.h"
#include "tests/commun/place_occupee.h"
#include "tests/commun/processus_fils.h"
#include "tests/commun/temoin_dossier.h"

namespace fs = std::filesystem;

namespace {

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
    const fs::path lien = *plateforme::CheminModifiable(c.chemin);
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
    EXPECT_EQ(NomsDans(lien.parent_path()), std::vector<std::string>{lien.filename()})
        << c.quoi << ": nothing left beside the link";
    const std::vector<std::string> attendus =
        c.lien == Cas::Chaine ? std::vector<std::string>{cible.filename(), "relais.dat"}
                              : std::vector<std::string>{cible.filename()};
    EXPECT_EQ(NomsDans(ailleurs.Chemin()), attendus) << c.quoi << ": nothing left beside the target";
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
  EXPECT_EQ(NomsDans(programme.Chemin()), std::vector<std::string>{"CorrectionsTT.dat"});
}

namespace {

// Every writer of a file of the program, writing what `d` holds.
struct Ecrivain {
  const char* quoi;
  const char* chemin;  // as the program names the file
  std::function<std::optional<plateforme::ErreurFichier>()> ecrit;
};
std::vector<Ecrivain> Ecrivains(Définitions& d) {
  return {
      {"enregistrement de l'exercice", "\\Images et fichiers Pack 3\\Pratique.dat",
       [&] { return EcritEnregistrementExercice(d); }},
      {"paramètres d'impression", FichierParametresImpression,
       [&] { return EnregistreParametresImpression(d); }},
      {"paramètres d'impression effacés", FichierParametresImpression,
       [] { return EffaceParametresImpression(); }},
      {"secondes intercalaires", kFichierCorrectionsTT,
       [] { return EcritCorrectionsTT({{2017.000732421875, 37}}); }},
      {"fichier de travail", demarrage::kFichierTemp, [] { return demarrage::VideFichierTemp(); }},
  };
}

// Every writer of a file of the program, with a FIFO, a device, a socket or a folder (or a link
// to one) at the file's place, in a writable program folder and in a read-only installation
// (the user's copy). "" when each write is refused with the case's cause and leaves the place as
// it was, nothing made beside it or beside the thing at the end of the link, not even for a while
// (a temporary file written and removed at the refusal); otherwise what went wrong.
std::string RienParDessusCeQuiNEstPasUnFichier(std::span<const CasPlaceOccupee> places) {
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  d.CodeFormatPapier = 9;
  std::string fautes;
  for (const bool inscriptible : {true, false}) {
    for (const Ecrivain& e : Ecrivains(d)) {
      for (const CasPlaceOccupee& c : places) {
        const std::string cas = std::string(inscriptible ? "programme inscriptible" : "installé") +
                                ", " + e.quoi + ", " + c.quoi + " : ";
        DossierProgrammeEssai programme;
        DossierUtilisateurEssai utilisateur;
        plateforme::FixeDossierProgrammeInscriptible(inscriptible);
        const fs::path chemin = plateforme::JointCheminDonnees(
            inscriptible ? programme.Chemin() : *plateforme::DossierDonneesUtilisateur(), e.chemin);
        fs::create_directories(chemin.parent_path());
        PlaceOccupee place(c, chemin);
        if (!place.Refus().empty()) return cas + "impossible à faire : " + place.Refus();
        TemoinDossiers temoin;
        temoin.Surveille(chemin.parent_path());
        if (c.parUnLien) temoin.Surveille(place.Chose().parent_path());
        if (!temoin.Refus().empty()) return cas + "dossiers non surveillés : " + temoin.Refus();
        const auto erreur = e.ecrit();
        for (const std::string& nom : temoin.Crees()) fautes += cas + "« " + nom + " » fait à côté\n";
        if (!erreur) {
          fautes += cas + "écrit\n";
        } else {
          if (erreur->cause != c.cause) fautes += cas + "cause « " + erreur->cause + " »\n";
          if (erreur->message.find("(" + std::string(c.cause) + ")") == std::string::npos)
            fautes += cas + "message « " + erreur->message + " »\n";
          if (erreur->message.find("L'ancien fichier est conservé") != std::string::npos)
            fautes += cas + "message d'un ancien fichier « " + erreur->message + " »\n";
        }
        if (const std::string changement = place.Intacte(); !changement.empty())
          fautes += cas + changement + "\n";
        if (NomsDans(chemin.parent_path()) != std::vector<std::string>{chemin.filename()})
          fautes += cas + "un fichier laissé à côté\n";
      }
    }
  }
  return fautes;
}

}  // namespace

TEST(LiensSymboliques, RienNEstEcritParDessusCeQuiNEstPasUnFichier) {
  EXPECT_EQ(RienParDessusCeQuiNEstPasUnFichier(kPlacesOccupees), "");
}

// A device node stands where a file is written (made in the test's folder with the numbers of
// /dev/null): only the super-user can make one, and only he could replace a system device.
TEST(LiensSymboliques, RienNEstEcritParDessusUnPeripherique) {
  {
    DossierTemporaire essai;
    PlaceOccupee place(kPeripheriques[0], essai / "essai");
    if (!place.Refus().empty())
      GTEST_SKIP() << "no device node may be made here (" << place.Refus() << ")";
  }
  EXPECT_EQ(RienParDessusCeQuiNEstPasUnFichier(kPeripheriques), "");
}

// A file that its owner protected (mode 444), in a folder the owner may write, directly or at the
// end of a link: every writer refuses it as the system refuses to write it, with the box of a
// protected folder (the same message, "accès refusé"), and leaves it as it is: the same inode,
// mode and bytes, nothing made beside it. At start-up the protected scratch file is not said; a
// protected folder is, while the leap-second list can be changed. The super-user writes any file, so the writes run as another user in a
// child process.
TEST(LiensSymboliques, UnFichierProtegeEstGarde) {
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  d.CodeFormatPapier = 9;
  const uid_t utilisateur = ::geteuid() == 0 ? 65534 : ::geteuid();
  const std::string contenu = "protégé par son propriétaire";
  for (const bool inscriptible : {true, false}) {
    for (const Ecrivain& e : Ecrivains(d)) {
      for (const bool parUnLien : {false, true}) {
        const std::string cas = std::string(inscriptible ? "programme inscriptible" : "installé") +
                                ", " + e.quoi + (parUnLien ? ", par un lien" : "");
        DossierProgrammeEssai programme;
        DossierUtilisateurEssai donnees;
        DossierTemporaire ailleurs;
        plateforme::FixeDossierProgrammeInscriptible(inscriptible);
        const fs::path chemin = plateforme::JointCheminDonnees(
            inscriptible ? programme.Chemin() : donnees / "Veltaris", e.chemin);
        fs::create_directories(chemin.parent_path());
        const fs::path fichier = parUnLien ? ailleurs / "gardé.dat" : chemin;
        EcritContenu(fichier, contenu);
        if (parUnLien) fs::create_symlink(fichier, chemin);
        for (const fs::path& racine : {programme.Chemin(), donnees.Chemin(), ailleurs.Chemin()}) {
          ASSERT_EQ(::lchown(racine.c_str(), utilisateur, utilisateur), 0);
          for (const auto& f : fs::recursive_directory_iterator(racine))
            ASSERT_EQ(::lchown(f.path().c_str(), utilisateur, utilisateur), 0);
        }
        ASSERT_EQ(::chmod(fichier.c_str(), 0444), 0);
        struct stat avant {};
        ASSERT_EQ(::stat(fichier.c_str(), &avant), 0);
        const auto noms = NomsDans(fichier.parent_path());

        const auto travail = [&]() -> std::string {
          if (const std::string f = DevientLeCompte(utilisateur, utilisateur); !f.empty()) return f;
          std::string fautes;
          const auto refus = e.ecrit();
          if (!refus) return "écrit\n";
          struct stat apres {};
          if (::stat(fichier.c_str(), &apres) != 0 || apres.st_ino != avant.st_ino)
            fautes += "remplacé\n";
          if ((apres.st_mode & 07777) != 0444) fautes += "mode changé\n";
          if (ContenuFichier(fichier) != contenu) fautes += "octets changés\n";
          if (NomsDans(fichier.parent_path()) != noms) fautes += "un fichier laissé à côté\n";
          const bool travailTemp = std::string_view(e.chemin) == demarrage::kFichierTemp;
          if (travailTemp && demarrage::VideFichierTempASignaler())
            fautes += "signalé au démarrage\n";
          // The same file writable in a protected folder: the same box. At start-up the scratch
          // file's failure is said while the leap-second list can be changed: when the protected
          // folder is the list's too (no link), it cannot, and the editor says why when it opens.
          if (::chmod(fichier.c_str(), 0644) != 0 || ::chmod(fichier.parent_path().c_str(), 0555) != 0)
            return fautes + "droits impossibles à changer\n";
          const auto dossierProtege = e.ecrit();
          if (travailTemp) {
            const bool listeModifiable = ListeEditeurCorrectionsTT().Modifiable();
            if (listeModifiable != parUnLien)
              fautes += listeModifiable ? "liste modifiable dans un dossier protégé\n"
                                        : "liste non modifiable hors du dossier protégé\n";
            if (demarrage::VideFichierTempASignaler().has_value() != listeModifiable)
              fautes += listeModifiable ? "dossier protégé non signalé au démarrage\n"
                                        : "signalé au démarrage, où la liste ne peut pas être modifiée\n";
          }
          if (!dossierProtege) return fautes + "écrit dans un dossier protégé\n";
          if (refus->cause != "accès refusé") fautes += "cause « " + refus->cause + " »\n";
          if (refus->message != dossierProtege->message)
            fautes += "message « " + refus->message + " » au lieu de « " + dossierProtege->message + " »\n";
          ::chmod(fichier.parent_path().c_str(), 0755);
          return fautes;
        };
        EXPECT_EQ(DansUnProcessusFils(travail), "") << cas;
      }
    }
  }
}
