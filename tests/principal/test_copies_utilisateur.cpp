// What a read-only installation writes for its user: the leap-second list, the scratch file, the
// exercise record and the print settings go to the user's data folder, made at the first write.
// An installed list that cannot be read is said at start-up as in a writable installation,
// Delta T keeps the installed observations, and no user's list is made without it. Where the
// user's data folder cannot be made, the installed files are read in place and the windows that
// would change them say that nothing can be kept, and why. A user without a home folder has no
// data folder: nothing is taken from /tmp nor from wherever the program was started. What the
// program makes for the user follows the user's umask.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "astronomie/corrections_tt.h"
#include "astronomie/editeur_corrections_tt.h"
#include "astronomie/fenetres/tableau_secondes_intercalaires.h"
#include "commun/fenetres/interface.h"
#include "commun/parametres_impression.h"
#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/enregistrements.h"
#include "plateforme/horloge.h"
#include "plateforme/imprimantes.h"
#include "plateforme/typographie.h"
#include "principal/demarrage.h"
#include "principal/fenetres/aide.h"
#include "principal/fenetres/crochets.h"
#include "principal/fenetres/page_de_garde.h"
#include "principal/fenetres/principal_fenetre.h"
#include "principal/textes.h"
#include "saisie/affichage_donnees_exercice.h"
#include "saisie/enregistrement_exercice.h"
#include "saisie/fenetres/entree_exercice.h"
#include "tests/annuelle/commun_feuille.h"
#include "tests/commun/acl_essai.h"
#include "tests/commun/autre_compte.h"
#include "tests/commun/bloc.h"
#include "tests/commun/disque_plein.h"
#include "tests/commun/groupe_essai.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/noms_dossier.h"
#include "tests/commun/processus_fils.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/principal/outils_fenetres.h"

namespace fs = std::filesystem;

namespace {

std::string Texte(const plateforme::Octets& o) { return std::string(o.begin(), o.end()); }

// The installed list (a test checks that the built-in observations are the installed file).
std::string ListeInstallee() { return Texte(CodeCorrectionsTT(CorrectionsTTInstallees())); }

// A program folder that the program takes for a read-only installed copy.
class InstallationLectureSeule : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    plateforme::FixeDossierProgrammeInscriptible(false);
    OublieCorrectionsTT();
  }
  void TearDown() override {
    plateforme::FixeDossierProgrammeInscriptible(true);
    OublieCorrectionsTT();
    LesCrochets() = Crochets{};
    FixeFichierAideApplication(QString());
  }
  fs::path Installee() const { return programme / "CorrectionsTT.dat"; }
  fs::path Pratique() const { return programme / "Images et fichiers Pack 3" / "Pratique.dat"; }
  // The exercise record installed with the program, whose values the entry window then shows.
  std::unique_ptr<Définitions> InstallePratique() const {
    auto installe = std::make_unique<Définitions>();
    installe->LatitudeEstimee = 47.5f;
    installe->LongitudeEstimee = -3.25f;
    installe->Collimation = 2.0f;
    installe->HauteurOeil = 3.5f;
    installe->BordObserve = 1;
    fs::create_directories(Pratique().parent_path());
    EcritContenu(Pratique(), Texte(CodeEnregistrementExercice(*installe)));
    return installe;
  }
  DossierProgrammeEssai programme;
};

// What the entry window shows that is not the record `r`: a line for each value, empty when it
// shows the record.
std::string EcartsAuxEtiquettes(EntreeExercice& entree, const Définitions& r) {
  std::string ecarts;
  const auto attendu = [&](const char* nom, const std::string& voulu) {
    const std::string vu = entree.Etiquette(QString::fromUtf8(nom))->text().toStdString();
    if (vu != voulu) ecarts += std::string(nom) + " : « " + vu + " » au lieu de « " + voulu + " »\n";
  };
  attendu("Label3", AfficheLatitude(r.LatitudeEstimee));
  attendu("Label4", AfficheLongitude(r.LongitudeEstimee));
  attendu("Label5", AfficheCollimation(r.Collimation));
  attendu("Label6", AfficheOeil(r.HauteurOeil));
  return ecarts;
}

}  // namespace

// The installed list cannot be read by the user who runs the program (the super-user reads
// anyway, so the case runs as another user in a child process): the start-up box is the one a
// writable installation shows, naming the installed file and the cause; the editor refuses to
// write and says why; no user's list appears; the daily pages are those of the installed list.
TEST_F(InstallationLectureSeule, ListeInstalleeIllisible) {
  DossierUtilisateurEssai utilisateur;
  const JourDeTest jours[] = {
      {1985, 6, 1, "1er juin 1985"}, {2026, 3, 15, "15 mars 2026"}, {2100, 12, 31, "31 décembre 2100"}};
  EcritContenu(Installee(), ListeInstallee());
  plateforme::FixeDossierProgrammeInscriptible(true);  // read in place, no user's copy
  std::vector<std::unique_ptr<Définitions>> installees;
  for (const auto& j : jours) installees.push_back(PageDuJour(j));
  plateforme::FixeDossierProgrammeInscriptible(false);

  fs::permissions(Installee(), fs::perms::none);
  fs::permissions(programme.Chemin(), fs::perms::all);
  // The user's data folder is there, the child's user's own: only the program keeps it empty.
  const uid_t autre = ::geteuid() == 0 ? 65534 : ::geteuid();
  fs::create_directory(utilisateur / "Veltaris");
  for (const fs::path& d : {utilisateur.Chemin(), utilisateur / "Veltaris"})
    ASSERT_EQ(::chown(d.c_str(), autre, autre), 0);
  const auto travail = [&]() -> std::string {
    if (const std::string f = DevientLeCompte(autre, autre); !f.empty()) return f;
    if (!plateforme::DossierDonneesUtilisateur()) return "pas de dossier de données";
    std::string fautes;
    const auto faute = [&](const std::string& f) { fautes += f + "\n"; };

    plateforme::Scenario s;
    auto* ecran = new PageDeGarde(d, nullptr);
    s.Remplit([&](QWidget&) { ecran->FinPageDeGarde(); }).RepondOK().RepondOK();
    plateforme::OuvreModal(ecran, nullptr);
    if (!s.Manque().empty()) faute("boîte sans réponse : " + s.Manque());
    const auto titres = TitresBoites(s);
    if (titres != std::vector<QString>{"Fichier inutilisable", "AVERTISSEMENT IMPORTANT"})
      faute("boîtes : " + QStringList(titres.begin(), titres.end()).join(", ").toStdString());
    // The box shows the text's "\r\n" as one line break.
    const QString attendue =
        QString::fromStdString(textes::FichierSecondesIllisible(
                                   "Le fichier «\u00A0" + Installee().string() +
                                   "\u00A0» ne peut pas être lu (accès refusé)."))
            .remove(QLatin1Char('\r'));
    if (!titres.empty() && Boites(s)[0].texte != attendue)
      faute("boîte de démarrage : " + Boites(s)[0].texte.toStdString());

    const auto r = AjouteObservationTT(d, 2027, 7, "38");
    if (r.issue != IssueEditionTT::ErreurFichier) faute("ajout non refusé : " + r.message);
    for (const std::string& attendu : {Installee().string(), std::string("(accès refusé)"),
                                      std::string(kTexteFichierIllisibleTT)})
      if (r.message.find(attendu) == std::string::npos) faute("refus sans « " + attendu + " » : " + r.message);

    for (std::size_t k = 0; k < installees.size(); ++k) {
      const auto page = PageDuJour(jours[k]);
      int differentes = 0;
      for (int i = 1; i <= 2000; ++i)
        if (page->CellulesTexte[i] != installees[k]->CellulesTexte[i]) ++differentes;
      if (differentes > 0) faute(std::string(jours[k].quoi) + " : " + std::to_string(differentes) + " cellules diffèrent");
    }
    for (const auto& f : fs::recursive_directory_iterator(utilisateur.Chemin()))
      if (f.path() != utilisateur / "Veltaris") faute("écrit chez l'utilisateur : " + f.path().string());
    return fautes;
  };
  EXPECT_EQ(DansUnProcessusFils(travail), "");
  fs::permissions(Installee(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(ContenuFichier(Installee()) == ListeInstallee()) << "the installed list is left as it was";
}

// No user's data folder can be kept: HOME cannot be written, so none can be made (the super-user
// writes anywhere: the case runs as another user in a child process), or the folders the program
// makes in it take its default access list, which gives another user write, and the rule of the
// user's folders refuses them once made. The installed exercise record and leap-second list are
// read in place. The exercise entry window shows the installed record and says, when it opens,
// that what is typed cannot be kept and why; a change is refused with that cause. The leap-second
// editor shows the installed list, says that it cannot be changed and why, and offers no change;
// an observation added all the same is refused with the cause. No file is written anywhere (the
// folders made under the second home stay, empty).
TEST_F(InstallationLectureSeule, SansDossierUtilisateurLesFichiersInstallesSontLus) {
  const auto installe = InstallePratique();
  const fs::path pratique = Pratique();
  EcritContenu(Installee(), ListeInstallee());
  // Read and searched by anyone, written by no one but the owner.
  const auto lectureSeule = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(programme.Chemin(), lectureSeule);
  d.DateHeureExercice = 2460482.5;  // 21 June 2024, 0 h
  // The user who runs the program: nobody, for the super-user; and another account than theirs.
  const uid_t lui = ::geteuid() == 0 ? 65534 : ::geteuid();
  const uid_t autre = lui == 65534 ? 1 : 65534;
  const passwd* compteAutre = ::getpwuid(autre);
  const std::string nomAutre = compteAutre ? plateforme::Guillemets(compteAutre->pw_name)
                                           : "n° " + std::to_string(autre);
  for (const bool aclParDefaut : {false, true}) {
    SCOPED_TRACE(aclParDefaut ? "HOME dont l'ACL par défaut donne l'écriture à un autre"
                              : "HOME où l'on ne peut pas écrire");
    DossierTemporaire maison;
    // Its owner may not write in it either, whoever runs the tests.
    fs::permissions(maison.Chemin(), aclParDefaut ? lectureSeule
                                                  : lectureSeule & ~fs::perms::owner_write);
    if (aclParDefaut) {
      ASSERT_EQ(::chown(maison.Chemin().c_str(), lui, static_cast<gid_t>(-1)), 0);
      ASSERT_EQ(PoseListeAcces(maison.Chemin(),
                               "u::rwx,g::r-x,o::r-x,u:" + std::to_string(autre) + ":rwx,m::rwx",
                               ACL_TYPE_DEFAULT),
                "");
    }
    const fs::path copiePratique =
        maison / ".local" / "share" / "Veltaris" / "Images et fichiers Pack 3" / "Pratique.dat";
    const fs::path copieListe = maison / ".local" / "share" / "Veltaris" / "CorrectionsTT.dat";
    const std::string cause =
        aclParDefaut ? std::string(plateforme::kCauseDossierPeuSur) + "le dossier «\u00A0" +
                           maison.Chemin().string() +
                           "\u00A0» de HOME ouvre en écriture ce qui y est créé, par son ACL par "
                           "défaut, à l'utilisateur " +
                           nomAutre
                     : "le dossier «\u00A0" + (maison / ".local").string() +
                           "\u00A0» ne peut pas être créé\u00A0: accès refusé";
    // Nothing under either home: the second passes write to what is made in it, and is refused
    // before a folder is made.
    const auto rienEcrit = [&] {
      return fs::recursive_directory_iterator(maison.Chemin()) == fs::recursive_directory_iterator();
    };

    const auto travail = [&]() -> std::string {
      if (const std::string f = DevientLeCompte(lui, 65534); !f.empty()) return f;
      ::unsetenv("XDG_DATA_HOME");
      ::setenv("HOME", maison.Chemin().c_str(), 1);
      std::string fautes;
      const auto faute = [&](const std::string& f) { fautes += f + "\n"; };
      const auto attendu = [&](const std::string& quoi, const std::string& vu, const std::string& voulu) {
        if (vu != voulu) faute(quoi + " : « " + vu + " » au lieu de « " + voulu + " »");
      };

      // The exercise entry window.
      plateforme::Scenario s;
      s.RepondOK();
      auto entree = std::make_unique<EntreeExercice>(MembreEntreeSoleil(), d, nullptr);
      if (TitresBoites(s) != std::vector<QString>{"ERREUR D'ENREGISTREMENT\u00A0!"}) {
        faute("boîtes à l'ouverture : " + std::to_string(TitresBoites(s).size()));
      } else {
        attendu("boîte à l'ouverture", Boites(s)[0].texte.toStdString(),
                "     Les données de l'exercice sont lues dans le fichier installé avec le "
                "programme\u00A0: " + plateforme::Guillemets(pratique.string()) +
                    ".\n\n     Les données saisies ne pourront pas être enregistrées dans " +
                    plateforme::Guillemets(copiePratique.string()) + " (" + cause +
                    ")\u00A0: les exercices reprendront celles du fichier installé.");
      }
      fautes += EcartsAuxEtiquettes(*entree, *installe);
      s.RepondOK();
      entree->Option2->setChecked(true);
      if (Boites(s).size() != 2) {
        faute("changement sans refus");
      } else {
        attendu("refus du changement", Boites(s)[1].texte.toStdString(),
                "     Impossible d'enregistrer les données de l'exercice\u00A0: " +
                    plateforme::Guillemets(copiePratique.string()) + " (" + cause + ").");
      }
      entree.reset();

      // The leap-second editor.
      plateforme::Scenario e;
      int lignes = -1;
      std::vector<bool> actifs;
      e.Remplit([&](QWidget& f) {
         auto& t = dynamic_cast<TableauSecondesIntercalaires&>(f);
         lignes = t.List1->count();
         actifs = {t.Command1->isEnabled(), t.Command2->isEnabled(), t.Command3->isEnabled()};
         t.Command4->click();
       }).RepondOK();
      OuvreEditeurCorrectionsTT(nullptr, d);
      if (lignes != static_cast<int>(CorrectionsTTInstallees().size()))
        faute("lignes de la liste : " + std::to_string(lignes));
      if (actifs != std::vector<bool>(3, false)) faute("une modification est proposée");
      if (TitresBoites(e) != std::vector<QString>{"Erreur d'enregistrement de T.A.I. - U.T.C.\u00A0!"}) {
        faute("boîtes de l'éditeur : " + std::to_string(TitresBoites(e).size()));
      } else {
        attendu("boîte de l'éditeur", Boites(e)[0].texte.toStdString(),
                "     Les observations de T.A.I. - U.T.C. sont lues dans le fichier installé avec "
                "le programme\u00a0: «\u00a0" + Installee().string() +
                    "\u00a0».\r\n\n     Elles ne pourront pas être modifiées, faute de pouvoir être "
                    "enregistrées dans «\u00a0" + copieListe.string() + "\u00a0» (" + cause + ").");
      }
      const auto r = AjouteObservationTT(d, 2027, 7, "38");
      attendu("ajout", r.message,
              "     Le fichier «\u00A0" + copieListe.string() + "\u00A0» n'a pas pu être enregistré (" +
                  cause + ").");

      if (!rienEcrit()) faute("écrit dans le dossier personnel");
      return fautes;
    };
    EXPECT_EQ(DansUnProcessusFils(travail), "");
    EXPECT_TRUE(rienEcrit());
  }
  EXPECT_TRUE(ContenuFichier(pratique) == Texte(CodeEnregistrementExercice(*installe)));
  EXPECT_TRUE(ContenuFichier(Installee()) == ListeInstallee());
  std::vector<fs::path> fichiers;
  for (const auto& f : fs::recursive_directory_iterator(programme.Chemin())) fichiers.push_back(f.path());
  EXPECT_EQ(fichiers.size(), 3u) << "the installed files and their folder, nothing beside them";
}

// The user's data folder is theirs, but its pack folder is open by its access list to another
// user, who could have put or changed the user's exercise record there: that record is not read.
// The exercise entry window shows the installed record and says, as it opens, that what is typed
// cannot be kept and why, naming that folder; a change is refused with that cause, and the user's
// record keeps its bytes.
TEST_F(InstallationLectureSeule, DossierDuPackOuvertLeFichierInstalleEstLu) {
  const auto installe = InstallePratique();
  const fs::path pratique = Pratique();
  d.DateHeureExercice = 2460482.5;  // 21 June 2024, 0 h

  DossierTemporaire maison;
  fs::permissions(maison.Chemin(), fs::perms::owner_all);
  const VariableEssai home("HOME", maison.Chemin().string());
  const VariableEssai xdg("XDG_DATA_HOME", std::nullopt);
  const fs::path pack = maison / ".local" / "share" / "Veltaris" / "Images et fichiers Pack 3";
  fs::create_directories(pack);
  auto sienne = std::make_unique<Définitions>();
  sienne->LatitudeEstimee = -12.0f;
  sienne->LongitudeEstimee = 150.0f;
  sienne->Collimation = -1.0f;
  sienne->HauteurOeil = 9.0f;
  const std::string octetsSiens = Texte(CodeEnregistrementExercice(*sienne));
  EcritContenu(pack / "Pratique.dat", octetsSiens);
  const uid_t autre = ::geteuid() == 65534 ? 1 : 65534;
  ASSERT_EQ(PoseListeAcces(pack, "u::rwx,g::r-x,o::r-x,u:" + std::to_string(autre) + ":rwx,m::rwx"), "");
  const passwd* compteAutre = ::getpwuid(autre);
  const std::string cause = std::string(plateforme::kCauseDossierPeuSur) + "le dossier " +
                            plateforme::Guillemets(pack.string()) +
                            " est ouvert en écriture par son ACL à l'utilisateur " +
                            (compteAutre ? plateforme::Guillemets(compteAutre->pw_name)
                                         : "n° " + std::to_string(autre));

  plateforme::Scenario s;
  s.RepondOK();
  auto entree = std::make_unique<EntreeExercice>(MembreEntreeSoleil(), d, nullptr);
  ASSERT_EQ(TitresBoites(s), std::vector<QString>{"ERREUR D'ENREGISTREMENT\u00A0!"});
  EXPECT_EQ(Boites(s)[0].texte.toStdString(),
            "     Les données de l'exercice sont lues dans le fichier installé avec le "
            "programme\u00A0: " + plateforme::Guillemets(pratique.string()) +
                ".\n\n     Les données saisies ne pourront pas être enregistrées dans " +
                plateforme::Guillemets((pack / "Pratique.dat").string()) + " (" + cause +
                ")\u00A0: les exercices reprendront celles du fichier installé.");
  EXPECT_EQ(EcartsAuxEtiquettes(*entree, *installe), "");
  s.RepondOK();
  entree->Option2->setChecked(true);
  ASSERT_EQ(Boites(s).size(), 2u) << "a change kept";
  EXPECT_EQ(Boites(s)[1].texte.toStdString(),
            "     Impossible d'enregistrer les données de l'exercice\u00A0: " +
                plateforme::Guillemets((pack / "Pratique.dat").string()) + " (" + cause +
                "). L'ancien fichier est conservé.");
  entree.reset();
  EXPECT_TRUE(ContenuFichier(pack / "Pratique.dat") == octetsSiens) << "the user's record as it was";
  EXPECT_TRUE(ContenuFichier(pratique) == Texte(CodeEnregistrementExercice(*installe)));
}

// No user's data folder yet: the first observation added makes it, with a list that starts as
// the installed one or, with none installed, holds the new observation alone.
TEST_F(InstallationLectureSeule, LAjoutFaitLeDossierDeLUtilisateur) {
  const double juillet2027 = AnneeDecimaleDe(JourJulienPremierDuMois(d, 2027, 7));
  for (const bool installee : {true, false}) {
    const std::string quoi = installee ? "liste installée" : "aucune liste installée";
    DossierUtilisateurEssai utilisateur;
    const fs::path copie = utilisateur / "Veltaris" / "CorrectionsTT.dat";
    if (installee) {
      EcritContenu(Installee(), ListeInstallee());
    } else {
      fs::remove(Installee());
    }
    OublieCorrectionsTT();

    const auto r = AjouteObservationTT(d, 2027, 7, "38");
    EXPECT_TRUE(r.Reussi()) << quoi << " : " << r.message;
    auto attendues = installee ? CorrectionsTTInstallees() : std::vector<EnregistrementCorrectionTT>{};
    attendues.push_back({juillet2027, 38});
    EXPECT_TRUE(ContenuFichier(copie) == Texte(CodeCorrectionsTT(attendues))) << quoi;
    EXPECT_EQ(fs::exists(Installee()), installee) << quoi;
    if (installee) {
      EXPECT_TRUE(ContenuFichier(Installee()) == ListeInstallee()) << quoi;
    }
  }
}

// Every file written for the user in a read-only installation, none installed: its write makes
// the user's data folder and the folder it goes in. Where that folder cannot be made (a file
// bears its name), the write says why, names no old file, and changes nothing.
TEST_F(InstallationLectureSeule, ChaqueEcritureFaitSonDossier) {
  struct Cas {
    const char* quoi;
    std::string_view chemin;  // as the program names the file
    std::function<std::optional<plateforme::ErreurFichier>()> ecrit;
  };
  const Cas cas[] = {
      {"leap-second list", kFichierCorrectionsTT, [] { return EcritCorrectionsTT({{2026.0, 37}}); }},
      {"scratch file", demarrage::kFichierTemp, [] { return demarrage::VideFichierTemp(); }},
      {"exercise record", CheminFichierExercice, [&] { return EcritEnregistrementExercice(d); }},
      {"print settings", FichierParametresImpression, [&] { return EnregistreParametresImpression(d); }},
  };
  for (const Cas& c : cas) {
    DossierUtilisateurEssai utilisateur;
    const fs::path copie = plateforme::JointCheminDonnees(utilisateur / "Veltaris", c.chemin);
    const auto erreur = c.ecrit();
    EXPECT_FALSE(erreur) << c.quoi << " : " << erreur->message;
    EXPECT_TRUE(fs::is_regular_file(copie)) << c.quoi;
    EXPECT_TRUE(fs::is_empty(programme.Chemin())) << c.quoi << " : nothing in the program folder";

    fs::remove_all(utilisateur / "Veltaris");
    EcritContenu(utilisateur / "Veltaris", "pas un dossier");
    const auto refus = c.ecrit();
    ASSERT_TRUE(refus) << c.quoi;
    EXPECT_NE(refus->message.find(copie.string()), std::string::npos) << c.quoi << " : " << refus->message;
    EXPECT_FALSE(refus->cause.empty()) << c.quoi;
    EXPECT_NE(refus->message.find("(" + refus->cause + ")"), std::string::npos) << refus->message;
    EXPECT_EQ(refus->message.find("ancien"), std::string::npos) << c.quoi << " : " << refus->message;
    EXPECT_EQ(ContenuFichier(utilisateur / "Veltaris"), "pas un dossier") << c.quoi;
  }
}

// A start of a read-only installation without an installed scratch file, nor a user's data
// folder: the scratch file is made there, empty, and no box says otherwise.
TEST_F(InstallationLectureSeule, DemarrageSansFichierTempInstalle) {
  DossierUtilisateurEssai utilisateur;
  ScenarioVerifie scenario;
  Principal p(d);
  p.FinProgramme = [] {};
  DemarrageSansFichiers(scenario);
  p.Demarre();
  EXPECT_EQ(TitresBoites(scenario), (std::vector<QString>{"Fichier introuvable",
                                                         "AVERTISSEMENT IMPORTANT",
                                                         "Fichier introuvable"}));
  const fs::path temp = utilisateur / "Veltaris" / "Temp.dat";
  EXPECT_TRUE(fs::is_regular_file(temp));
  EXPECT_EQ(fs::file_size(temp), 0u);
  EXPECT_FALSE(fs::exists(programme / "Temp.dat"));
}

// A scratch file that cannot be emptied (a FIFO in its place): the box says why, and the FIFO
// is left as it was.
TEST_F(InstallationLectureSeule, FichierTempQuiNeSeVidePasDitPourquoi) {
  DossierUtilisateurEssai utilisateur;
  fs::create_directories(utilisateur / "Veltaris");
  const fs::path temp = utilisateur / "Veltaris" / "Temp.dat";
  ASSERT_EQ(::mkfifo(temp.c_str(), 0644), 0);
  ScenarioVerifie scenario;
  Principal p(d);
  p.FinProgramme = [] {};
  scenario.RepondOK();  // the scratch file
  DemarrageSansFichiers(scenario);
  p.Demarre();
  ASSERT_FALSE(Boites(scenario).empty());
  EXPECT_EQ(TitresBoites(scenario).front(), QStringLiteral("Fichier de travail"));
  EXPECT_EQ(Boites(scenario).front().texte.toStdString(),
            "     Le fichier de travail «\u00A0" + temp.string() +
                "\u00A0» n'a pas pu être vidé (ce n'est pas un fichier ordinaire). La mise à jour des "
                "secondes intercalaires pourrait échouer.");
  EXPECT_TRUE(fs::is_fifo(temp));
}

// A read-only installation whose user's data folder cannot be made (even the super-user cannot
// make a folder under a file, so this runs in the test process, painting as the program does),
// its installed list up to date: the start shows no box for the scratch file, which serves only
// changes to the list, and « Secondes intercalaires » opens the list at once, saying why it
// cannot be changed, instead of asking whether to change it anyway. Where the user's data
// folder can be made, the question is asked as before.
TEST_F(InstallationLectureSeule, ListeNonModifiableNiFichierDeTravailNiQuestion) {
  EcritContenu(Installee(), ListeInstallee());
  plateforme::FixeHeureSysteme(HeureUTC{2027, 2, 1, 12, 0, 0, 0});  // the last installed: 1 January 2027
  struct Horloge {
    ~Horloge() { plateforme::FixeHeureSysteme(std::nullopt); }
  } horloge;  // the system's clock again, even when a box not expected ends the test
  for (const bool dossierPossible : {true, false}) {
    const std::string quoi = dossierPossible ? "user's data folder made" : "no user's data folder";
    DossierUtilisateurEssai utilisateur;
    if (!dossierPossible) {
      EcritContenu(utilisateur / "fichier", "pas un dossier");
      ::setenv("XDG_DATA_HOME", (utilisateur / "fichier" / "donnees").c_str(), 1);
    }
    OublieCorrectionsTT();
    auto bloc = std::make_unique<Définitions>();
    InitialiseCouleurs(*bloc);
    Principal p(*bloc);
    p.FinProgramme = [] {};
    {
      ScenarioVerifie demarrage;
      demarrage.Remplit([](QWidget& ecran) {
        QTest::mouseClick(ecran.findChild<QWidget*>(QStringLiteral("Picture1")), Qt::LeftButton);
      });
      demarrage.RepondOK().RepondOK();
      p.Demarre();
      EXPECT_EQ(TitresBoites(demarrage),
                (std::vector<QString>{QString::fromUtf8(textes::kTitreAvertissement),
                                      QString::fromUtf8(textes::kTitreFichierAbsent)}))
          << quoi << " : the accuracy warning, and the stars this program folder lacks";
    }
    EXPECT_EQ(bloc->CorrectionsTTAJour, VRAI) << quoi;

    ScenarioVerifie menu;
    std::vector<bool> actifs;
    if (dossierPossible) {
      menu.Repond(plateforme::Reponse::Non);
    } else {
      menu.Remplit([&](QWidget& f) {
            auto& t = dynamic_cast<TableauSecondesIntercalaires&>(f);
            actifs = {t.Command1->isEnabled(), t.Command2->isEnabled(), t.Command3->isEnabled()};
            t.Command4->click();
          })
          .RepondOK();
    }
    p.Commande(QStringLiteral("PaletteTemps"));
    EXPECT_EQ(TitresBoites(menu),
              (std::vector<QString>{QString::fromUtf8(dossierPossible ? textes::kTitreSecondesAJour
                                                                      : kTitreEnregistrementTT)}))
        << quoi;
    if (!dossierPossible) {
      EXPECT_EQ(actifs, std::vector<bool>(3, false)) << quoi << " : no change offered";
    }
  }
  EXPECT_TRUE(ContenuFichier(Installee()) == ListeInstallee());
}

namespace {

// A block holding what the exercise record, the print settings and the leap-second list hold:
// the installed copies hold one set of values, the user's own files another.
struct ContenusFichiers {
  std::string exercice, parametres, liste;
  float latitude, margeGauche;
};

ContenusFichiers Contenus(float latitude, float margeGauche,
                          const std::vector<EnregistrementCorrectionTT>& observations) {
  auto b = std::make_unique<Définitions>();
  b->LatitudeEstimee = latitude;
  b->MargeGauche = margeGauche;
  return {Texte(CodeEnregistrementExercice(*b)), Texte(EncodeParametresImpression(*b)),
          Texte(CodeCorrectionsTT(observations)), latitude, margeGauche};
}

}  // namespace

// Another user has made the program's data folder first, where they could, and linked each of
// its files to a file of the user's (/tmp/.local/share/Veltaris/… leading to /tmp/victime/…; a
// /tmp of the test's own is mounted over /tmp in the child, which runs as the user). The program
// is started from /tmp:
// - without a home folder of its own (HOME unset, empty or relative: a service, a cron job,
//   `env -u HOME`): the home is the account's from the password database; nobody's
//   (/nonexistent) cannot be made, so the installed files are read in place and a change is
//   refused with that cause; an account without an entry has no data folder at all;
// - with HOME /tmp itself (a folder every user can write, sticky: a step only to a folder of the
//   user's or root's, and .local there is the other user's), or a link of the other user's to a
//   folder of theirs, open to all or closed (the data folder made there beforehand, with the
//   links): no data folder, the cause naming that folder or link and why.
// Either way no file of the user's is read or written, nothing is made or moved in /tmp, the
// printouts are refused where there is no data folder, and a data folder that is used has no
// folder above it that every user can write.
TEST_F(InstallationLectureSeule, DossierDAutruiJamaisPris) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the super-user, to run the program as other users";
  if (!RefusEspaceDeMontage().empty()) {
    if (DroitDeMonter()) FAIL() << "no mount namespace of the test's own: " << RefusEspaceDeMontage();
    GTEST_SKIP() << "no /tmp of the test's own can be mounted: " << RefusEspaceDeMontage();
  }
  const passwd* personne = ::getpwuid(65534);
  ASSERT_TRUE(personne && std::string(personne->pw_dir) == "/nonexistent") << "Debian's nobody";
  uid_t sansEntree = 64000;
  while (::getpwuid(sansEntree)) ++sansEntree;
  uid_t autre = sansEntree + 1;  // the one who plants
  while (::getpwuid(autre)) ++autre;
  const auto installes = Contenus(47.5f, 11.0f, CorrectionsTTInstallees());
  const auto siens = Contenus(-12.25f, 22.0f, {{2030.0, 99.0}});

  const std::string nonexistent =
      "le dossier «\u00A0/nonexistent\u00A0» ne peut pas être créé\u00A0: accès refusé";
  const std::string tmpLocal = std::string(plateforme::kCauseDossierPeuSur) +
                               "le dossier «\u00A0/tmp/.local\u00A0» appartient à un autre utilisateur";
  const std::string tmpDocuments =
      std::string(plateforme::kCauseDossierPeuSur) +
      "le dossier «\u00A0/tmp/Documents\u00A0» appartient à un autre utilisateur";
  const auto aLAutre = [](const char* lien) {
    return std::string(plateforme::kCauseDossierPeuSur) + "le lien «\u00A0" + lien +
           "\u00A0» de HOME appartient à un autre utilisateur";
  };
  const struct {
    const char* quoi;
    uid_t uid;
    std::optional<std::string> home;
    fs::path dossier;    // the user's data folder, or where it would be
    std::string refus;   // why there is none; empty: there is one
    std::string cause;   // why a change is refused
    std::string refusImpressions = "";  // why there is no printouts' folder, when not `refus`
  } cas[] = {
      {"nobody, HOME absent", 65534, std::nullopt, "/nonexistent/.local/share/Veltaris", "", nonexistent},
      {"nobody, HOME vide", 65534, "", "/nonexistent/.local/share/Veltaris", "", nonexistent},
      {"nobody, HOME relatif", 65534, ".", "/nonexistent/.local/share/Veltaris", "", nonexistent},
      {"compte sans entrée, HOME absent", sansEntree, std::nullopt, "~/.local/share/Veltaris",
       plateforme::kCauseSansDossierPersonnel, plateforme::kCauseSansDossierPersonnel},
      {"compte sans entrée, HOME vide", sansEntree, "", "~/.local/share/Veltaris",
       plateforme::kCauseSansDossierPersonnel, plateforme::kCauseSansDossierPersonnel},
      {"compte sans entrée, HOME relatif", sansEntree, ".", "~/.local/share/Veltaris",
       plateforme::kCauseSansDossierPersonnel, plateforme::kCauseSansDossierPersonnel},
      {"HOME /tmp, à tous (1777)", 65534, "/tmp", "/tmp/.local/share/Veltaris", tmpLocal, tmpLocal,
       tmpDocuments},
      {"HOME lien d'un autre vers son dossier à tous (777)", 65534, "/tmp/lien-ouvert",
       "/tmp/lien-ouvert/.local/share/Veltaris", aLAutre("/tmp/lien-ouvert"),
       aLAutre("/tmp/lien-ouvert")},
      {"HOME lien d'un autre vers son dossier fermé (755)", 65534, "/tmp/lien-ferme",
       "/tmp/lien-ferme/.local/share/Veltaris", aLAutre("/tmp/lien-ferme"),
       aLAutre("/tmp/lien-ferme")},
  };

  for (const auto& c : cas) {
    // The test's /tmp, as /tmp is: anyone makes names in it.
    DossierTemporaire tmp;
    fs::permissions(tmp.Chemin(), fs::perms::all | fs::perms::sticky_bit);
    const auto lisible = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                         fs::perms::others_read | fs::perms::others_exec;
    const fs::path programme = tmp / "programme";
    for (const char* d : {"Images et fichiers Pack 1", "Images et fichiers Pack 3"})
      fs::create_directories(programme / d);
    EcritContenu(programme / "CorrectionsTT.dat", installes.liste);
    EcritContenu(programme / "Images et fichiers Pack 3" / "Pratique.dat", installes.exercice);
    EcritContenu(programme / "Images et fichiers Pack 1" / "Paramètres d'impression.dat",
                 installes.parametres);
    for (const auto& f : fs::recursive_directory_iterator(programme))
      fs::permissions(f.path(), f.is_directory() ? lisible : fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(programme, lisible);
    // The user's own files, the user's alone.
    const fs::path victime = tmp / "victime";
    fs::create_directory(victime);
    const std::pair<const char*, const std::string*> fichiers[] = {
        {"Pratique.dat", &siens.exercice}, {"CorrectionsTT.dat", &siens.liste},
        {"Paramètres.dat", &siens.parametres}, {"Temp.dat", &siens.exercice}};
    for (const auto& [nom, contenu] : fichiers) {
      EcritContenu(victime / nom, *contenu);
      ASSERT_EQ(::chown((victime / nom).c_str(), c.uid, c.uid), 0);
      fs::permissions(victime / nom, fs::perms::owner_read | fs::perms::owner_write);
    }
    ASSERT_EQ(::chown(victime.c_str(), c.uid, c.uid), 0);
    fs::permissions(victime, fs::perms::owner_all);
    // The other user's folders, and the links to them that they give as a home.
    for (const auto& [nom, mode] : {std::pair{"ouvert", fs::perms::all}, std::pair{"ferme", lisible}}) {
      fs::create_directory(tmp / nom);
      fs::permissions(tmp / nom, mode);
      fs::create_symlink(std::string("/tmp/") + nom, tmp / (std::string("lien-") + nom));
    }
    // The program's data folder, made first by the other user in each, its files linked to the
    // user's, and the printouts' folder beside it.
    for (const fs::path& maison : {tmp.Chemin(), tmp / "ouvert", tmp / "ferme"}) {
      const fs::path piege = maison / ".local" / "share" / "Veltaris";
      for (const char* d : {"Images et fichiers Pack 1", "Images et fichiers Pack 3"})
        fs::create_directories(piege / d);
      fs::create_symlink("/tmp/victime/Pratique.dat", piege / "Images et fichiers Pack 3" / "Pratique.dat");
      fs::create_symlink("/tmp/victime/CorrectionsTT.dat", piege / "CorrectionsTT.dat");
      fs::create_symlink("/tmp/victime/Paramètres.dat",
                         piege / "Images et fichiers Pack 1" / "Paramètres d'impression.dat");
      fs::create_symlink("/tmp/victime/Temp.dat", piege / "Temp.dat");
      fs::create_directories(maison / "Documents" / "Veltaris" / "Impressions");
      // All the other user's: in /tmp, what they made there.
      const std::vector<fs::path> siensA =
          maison == tmp.Chemin() ? std::vector<fs::path>{maison / ".local", maison / "Documents"}
                                 : std::vector<fs::path>{maison};
      for (const fs::path& racine : siensA) {
        ASSERT_EQ(::lchown(racine.c_str(), autre, autre), 0);
        for (const auto& f : fs::recursive_directory_iterator(racine))
          ASSERT_EQ(::lchown(f.path().c_str(), autre, autre), 0);
      }
    }
    for (const char* nom : {"ouvert", "ferme", "lien-ouvert", "lien-ferme"})
      ASSERT_EQ(::lchown((tmp / nom).c_str(), autre, autre), 0);
    const auto avant = NomsDans(tmp.Chemin(), Parcours::Arbre);

    const auto travail = [&]() -> std::string {
      if (::unshare(CLONE_NEWNS) != 0 ||
          ::mount(tmp.Chemin().c_str(), "/tmp", nullptr, MS_BIND, nullptr) != 0)
        return std::string("/tmp du test impossible à monter\u00A0: ") + std::strerror(errno);
      if (const std::string f = DevientLeCompte(c.uid, c.uid); !f.empty()) return f;
      if (::chdir("/tmp") != 0) return "chdir impossible";
      for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) ::unsetenv(variable);
      if (c.home) ::setenv("HOME", c.home->c_str(), 1);
      else ::unsetenv("HOME");
      plateforme::FixeDossierProgramme(fs::path("/tmp/programme"));
      OublieCorrectionsTT();
      std::string fautes;
      const auto faute = [&](const std::string& f) { fautes += f + "\n"; };
      // The kind of the cause, carried with it: no home, a way another user could change, or a
      // home where the data folder cannot be made.
      const auto genre = c.refus == plateforme::kCauseSansDossierPersonnel ? plateforme::FauteDossier::SansMaison
                         : c.refus.empty()                                  ? plateforme::FauteDossier::NonCree
                                                                            : plateforme::FauteDossier::CheminPeuSur;
      const auto refus = [&](const std::string& quoi, const std::optional<plateforme::ErreurFichier>& e) {
        if (!e) faute(quoi + "\u00A0: pas refusé");
        else if (e->cause != c.cause) faute(quoi + "\u00A0: «\u00A0" + e->cause + "\u00A0»");
        else if (e->fauteDossier != genre)
          faute(quoi + "\u00A0: cause de genre " + std::to_string(static_cast<int>(e->fauteDossier)));
      };

      // The data folder, and the folders above it.
      const auto dossier = plateforme::DossierDonneesUtilisateur();
      if (dossier.chemin != c.dossier || dossier.refus != c.refus)
        faute("dossier de données\u00A0: «\u00A0" + dossier.chemin.string() + "\u00A0» (" +
              dossier.refus + ")");
      for (fs::path p = dossier ? *dossier : fs::path(); !p.empty(); p = p.parent_path()) {
        struct stat etat {};
        if (::stat(p.c_str(), &etat) == 0 && (etat.st_mode & S_IWOTH))
          faute("«\u00A0" + p.string() + "\u00A0» est ouvert à tous en écriture");
        if (p == p.parent_path()) break;
      }

      auto b = std::make_unique<Définitions>();
      refus("lecture de l'exercice", LitEnregistrementExercice(*b));
      if (b->LatitudeEstimee != installes.latitude)
        faute("latitude de l'exercice lue\u00A0: " + std::to_string(b->LatitudeEstimee));
      refus("enregistrement de l'exercice", EcritEnregistrementExercice(*b));

      const auto liste = LectureCorrectionsTTCourante();
      if (!liste) faute("liste illisible\u00A0: " + liste.Erreur().message);
      else if (Texte(CodeCorrectionsTT(liste->lecture->observations)) != installes.liste)
        faute("liste lue\u00A0: " + std::to_string(liste->lecture->observations.size()) + " observations");
      const auto ajout = AjouteObservationTT(d, 2027, 7, "38");
      if (ajout.Reussi() || ajout.message.find("(" + c.cause + ")") == std::string::npos)
        faute("ajout d'une observation\u00A0: " + ajout.message);

      // Not read in place (as when the folder cannot be made): the defaults, not the user's.
      if (LitParametresImpression(*b) && b->MargeGauche == siens.margeGauche)
        faute("paramètres d'impression de l'utilisateur lus");
      refus("paramètres d'impression", EnregistreParametresImpression(*b));
      refus("fichier de travail", demarrage::VideFichierTemp());

      // The printouts go under the same home, or nowhere: never under /tmp. Refused where there
      // is no data folder, with the cause of the folder in their way.
      const auto impressions = plateforme::ImprimantePDF::DossierParDefaut();
      const std::string refusImpressions = c.refusImpressions.empty() ? c.refus : c.refusImpressions;
      const fs::path attendues = c.dossier.parent_path().parent_path().parent_path() / "Documents" /
                                 "Veltaris" / "Impressions";
      if (impressions.chemin != attendues || impressions.refus != refusImpressions)
        faute("dossier des impressions\u00A0: «\u00A0" + impressions.chemin.string() + "\u00A0» (" +
              impressions.refus + ")");
      try {
        plateforme::ImprimantePDF pdf;
        plateforme::SurfaceImprimante page(pdf);
        page.Print(QStringLiteral("Essai"));
        page.Fin();
        faute("impression PDF\u00A0: pas refusée");
      } catch (const plateforme::ErreurEcriture& e) {
        if (!c.refus.empty() &&
            std::string(e.what()) != "Le fichier PDF ne peut pas être créé (" + refusImpressions + ").")
          faute(std::string("impression PDF\u00A0: ") + e.what());
      }
      return fautes;
    };
    EXPECT_EQ(DansUnProcessusFils(travail), "") << c.quoi;
    for (const auto& [nom, contenu] : fichiers)
      EXPECT_TRUE(ContenuFichier(victime / nom) == *contenu) << c.quoi << "\u00A0: " << nom << " written";
    EXPECT_EQ(NomsDans(tmp.Chemin(), Parcours::Arbre), avant) << c.quoi << "\u00A0: something made or moved in /tmp";
  }
}

// Under umask 077, everything the program makes for the user is the user's alone: the data
// folder and the folders above it, the exercise record and the leap-second list copied at their
// first read, the print settings, the scratch file, and a PDF with its folders.
TEST_F(InstallationLectureSeule, LUmaskDeLUtilisateurPourToutCeQuIlFait) {
  DossierUtilisateurEssai utilisateur;
  ::setenv("XDG_DATA_HOME", (utilisateur / "données").c_str(), 1);  // made too
  const auto installes = Contenus(47.5f, 11.0f, CorrectionsTTInstallees());
  for (const char* d : {"Images et fichiers Pack 1", "Images et fichiers Pack 3"})
    fs::create_directories(programme / d);
  EcritContenu(Installee(), installes.liste);
  EcritContenu(programme / "Images et fichiers Pack 3" / "Pratique.dat", installes.exercice);
  EcritContenu(programme / "Images et fichiers Pack 1" / "Paramètres d'impression.dat",
               installes.parametres);
  const fs::path impressions = utilisateur / "Documents" / "Veltaris" / "Impressions";
  {
    const UmaskEssai umask(077);
    EXPECT_FALSE(LitEnregistrementExercice(d));
    EXPECT_TRUE(LectureCorrectionsTTCourante().Reussi());
    EXPECT_TRUE(LitParametresImpression(d));
    EXPECT_FALSE(demarrage::VideFichierTemp());
    plateforme::ImprimantePDF pdf(impressions);
    plateforme::SurfaceImprimante page(pdf);
    page.Print(QStringLiteral("Essai"));
    page.Fin();
  }
  const fs::path veltaris = utilisateur / "données" / "Veltaris";
  for (const fs::path& f : {veltaris / "Images et fichiers Pack 3" / "Pratique.dat",
                            veltaris / "CorrectionsTT.dat", veltaris / "Temp.dat",
                            veltaris / "Images et fichiers Pack 1" / "Paramètres d'impression.dat"})
    EXPECT_TRUE(fs::is_regular_file(f)) << f << " made";
  EXPECT_EQ(FichiersPdf(impressions).size(), 1u);
  for (const auto& f : fs::recursive_directory_iterator(utilisateur.Chemin())) {
    struct stat etat {};
    ASSERT_EQ(::lstat(f.path().c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 077, 0u) << f.path() << "\u00A0: " << std::oct << (etat.st_mode & 07777);
  }
}

// The user's own file in their data folder, that another user may write: by an entry of its
// access list, its others' bit (666), or its group's (664), another user being in that group.
// What it holds may be theirs: it is not read (the exercise record and the leap-second list are
// read from the installed files, in place, with the cause that keeps a change from being saved;
// the print settings are the defaults), and every save of it is refused, naming the file and
// why, the file left as it is (its bytes, its mode, its list), nothing written beside it.
TEST_F(InstallationLectureSeule, UnFichierOuvertAUnAutreNEstNiLuNiRemplace) {
  const auto installes = Contenus(47.5f, 11.0f, CorrectionsTTInstallees());
  const auto siens = Contenus(-12.25f, 22.0f, {{2030.0, 99.0}});
  for (const char* dossier : {"Images et fichiers Pack 1", "Images et fichiers Pack 3"})
    fs::create_directories(programme / dossier);
  EcritContenu(Installee(), installes.liste);
  EcritContenu(Pratique(), installes.exercice);
  EcritContenu(programme / "Images et fichiers Pack 1" / "Paramètres d'impression.dat",
               installes.parametres);
  const uid_t autre = ::geteuid() == 65534 ? 1 : 65534;
  const passwd* compteAutre = ::getpwuid(autre);
  const std::string nomAutre = compteAutre ? plateforme::Guillemets(compteAutre->pw_name)
                                           : "n° " + std::to_string(autre);
  DossierTemporaire bases;
  EcritBasesDesComptes(bases.Chemin(), GroupeAvecUnAutre());
  const struct {
    const char* quoi;
    fs::perms mode;
    std::string acl;  // as setfacl writes it; empty: none
    bool groupePartage;  // the databases: the user's group holds another user
    std::string pourquoi;
  } ouvertures[] = {
      {"ACL", fs::perms::owner_read | fs::perms::owner_write,
       "u::rw-,g::---,o::---,u:" + std::to_string(autre) + ":rw-,m::rw-", false,
       "est ouvert en écriture par son ACL à l'utilisateur " + nomAutre},
      {"666", static_cast<fs::perms>(0666), "", false, "est ouvert en écriture aux autres utilisateurs"},
      {"664, son groupe où est un autre", static_cast<fs::perms>(0664), "", true,
       "est ouvert en écriture au groupe «\u00A0moi\u00A0», où sont d'autres utilisateurs"},
  };
  struct Fichier {
    const char* quoi;
    std::string_view chemin;  // as the program names it
    const std::string& contenu;
    // What the read gives, as faults, given the refusal's cause.
    std::function<std::string(const std::string&)> lit;
    std::function<std::optional<plateforme::ErreurFichier>()> ecrit;
  };
  const auto causeDe = [](const std::optional<plateforme::ErreurFichier>& e) {
    return e ? e->cause : std::string("aucune");
  };
  const Fichier fichiers[] = {
      {"enregistrement de l'exercice", CheminFichierExercice, siens.exercice,
       [&](const std::string& cause) -> std::string {
         auto b = std::make_unique<Définitions>();
         const auto e = LitEnregistrementExercice(*b);
         std::string fautes;
         if (b->LatitudeEstimee != installes.latitude)
           fautes += "latitude lue : " + std::to_string(b->LatitudeEstimee) + "\n";
         if (causeDe(e) != cause) fautes += "lecture : " + causeDe(e) + "\n";
         return fautes;
       },
       [&] { return EcritEnregistrementExercice(d); }},
      {"secondes intercalaires", kFichierCorrectionsTT, siens.liste,
       [&](const std::string& cause) -> std::string {
         const auto liste = LectureCorrectionsTTCourante();
         if (!liste) return "liste illisible : " + liste.Erreur().message + "\n";
         std::string fautes;
         if (Texte(CodeCorrectionsTT(liste->lecture->observations)) != installes.liste)
           fautes += "liste lue : " + std::to_string(liste->lecture->observations.size()) + " observations\n";
         if (liste->chemin != Installee()) fautes += "liste lue dans " + liste->chemin.string() + "\n";
         if (causeDe(liste->nonModifiable) != cause) fautes += "lecture : " + causeDe(liste->nonModifiable) + "\n";
         return fautes;
       },
       [] { return EcritCorrectionsTT({{2027.5, 38}}); }},
      {"paramètres d'impression", FichierParametresImpression, siens.parametres,
       [&](const std::string&) -> std::string {
         auto b = std::make_unique<Définitions>();
         b->MargeGauche = 99.0f;
         if (LitParametresImpression(*b) || b->MargeGauche != 0.0f)
           return "paramètres lus, marge gauche " + std::to_string(b->MargeGauche) + "\n";
         return "";
       },
       [&] { return EnregistreParametresImpression(d); }},
      {"fichier de travail", demarrage::kFichierTemp, siens.exercice,
       [](const std::string&) { return std::string(); }, [] { return demarrage::VideFichierTemp(); }},
  };
  for (const auto& o : ouvertures) {
    for (const Fichier& f : fichiers) {
      SCOPED_TRACE(std::string(f.quoi) + ", " + o.quoi);
      DossierUtilisateurEssai utilisateur;
      const fs::path chemin = plateforme::JointCheminDonnees(utilisateur / "Veltaris", f.chemin);
      fs::create_directories(chemin.parent_path());
      EcritContenu(chemin, f.contenu);
      fs::permissions(chemin, o.mode);
      if (!o.acl.empty()) {
        ASSERT_EQ(PoseListeAcces(chemin, o.acl), "");
      }
      if (o.groupePartage) plateforme::FixeBasesDesComptes(bases.Chemin());
      struct stat avant {};
      ASSERT_EQ(::stat(chemin.c_str(), &avant), 0);
      const std::string liste = ListeAcces(chemin);
      const auto arbre = NomsDans(utilisateur.Chemin(), Parcours::Arbre);
      const std::string cause = std::string(plateforme::kCauseDossierPeuSur) + "le fichier " +
                                plateforme::Guillemets(chemin.string()) + " " + o.pourquoi;
      OublieCorrectionsTT();

      EXPECT_EQ(f.lit(cause), "");
      const auto refus = f.ecrit();
      plateforme::FixeBasesDesComptes(std::nullopt);
      ASSERT_TRUE(refus) << "saved";
      EXPECT_EQ(refus->cause, cause);
      EXPECT_EQ(refus->fauteDossier, plateforme::FauteDossier::CheminPeuSur);
      EXPECT_NE(refus->message.find("(" + cause + ")."), std::string::npos) << refus->message;
      EXPECT_NE(refus->message.find("L'ancien fichier est conservé."), std::string::npos) << refus->message;
      struct stat apres {};
      ASSERT_EQ(::stat(chemin.c_str(), &apres), 0);
      EXPECT_EQ(apres.st_ino, avant.st_ino) << "replaced";
      EXPECT_EQ(apres.st_mode, avant.st_mode);
      EXPECT_EQ(ListeAcces(chemin), liste);
      EXPECT_TRUE(ContenuFichier(chemin) == f.contenu) << "its bytes changed";
      EXPECT_EQ(NomsDans(utilisateur.Chemin(), Parcours::Arbre), arbre) << "something written";
    }
  }
  OublieCorrectionsTT();
}
