// A home whose default access list gives another user write, followed once as its user would,
// word for word: the exercise entry window refuses to keep anything and says why; F1 in that box
// opens the help on the exercise file, whose link leads to what to do; the commands of that
// section, as the viewer shows them, are typed in a shell; then the next save of every file the
// program keeps for the user and the next PDF are written, and no file or folder the program
// wrote carries the other user's entry.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QRadioButton>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "astronomie/corrections_tt.h"
#include "astronomie/editeur_corrections_tt.h"
#include "astronomie/fenetres/tableau_secondes_intercalaires.h"
#include "commun/fenetres/choix_reglage.h"
#include "commun/fenetres/fenetres_reglages.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "commun/fenetres/pages_de_garde.h"
#include "commun/parametres_impression.h"
#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/enregistrements.h"
#include "plateforme/imprimantes.h"
#include "plateforme/typographie.h"
#include "principal/demarrage.h"
#include "principal/fenetres/aide.h"
#include "principal/fenetres/principal_fenetre.h"
#include "saisie/affichage_donnees_exercice.h"
#include "saisie/enregistrement_exercice.h"
#include "saisie/fenetres/dialogue_exercice.h"
#include "saisie/fenetres/entree_exercice.h"
#include "tests/commun/acl_essai.h"
#include "tests/commun/aide_f1.h"
#include "tests/commun/autre_compte.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/processus_fils.h"
#include "tests/principal/outils_fenetres.h"

namespace fs = std::filesystem;

namespace {

std::string Texte(const plateforme::Octets& o) { return std::string(o.begin(), o.end()); }

// The heading of the help's section on a folder that is not safe, as the viewer shows it.
const QString kTitreSection = QStringLiteral("Aucun dossier sûr\u00A0: ce qu'il faut faire");

// The lines of the shell commands of the section shown at the top of the viewer: its preformatted
// blocks, up to the next heading, as the user copies them.
std::string CommandesDeLaSection(FenetreAide& a) {
  QTextBlock b = a.Navigateur()->cursorForPosition(QPoint(8, 8)).block();
  std::string commandes;
  for (b = b.next(); b.isValid() && b.blockFormat().headingLevel() == 0; b = b.next())
    if (b.blockFormat().nonBreakableLines())
      commandes += b.text().replace(QChar::LineSeparator, u'\n').toStdString() + "\n";
  return commandes;
}

// Runs `commandes` in a shell as the user types them, with this process's environment: what the
// shell printed (its output and its errors) and how it ended, empty when it ended well and
// printed nothing.
std::string DansUnTerminal(const std::string& commandes) {
  int tube[2];
  if (::pipe2(tube, O_CLOEXEC) != 0) return "pipe impossible";
  const pid_t fils = ::fork();
  if (fils < 0) return "fork impossible";
  if (fils == 0) {
    ::dup2(tube[1], 1);
    ::dup2(tube[1], 2);
    ::execl("/bin/sh", "sh", "-c", commandes.c_str(), static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  ::close(tube[1]);
  std::string sortie;
  char tampon[4096];
  for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    sortie.append(tampon, static_cast<std::size_t>(n));
  }
  ::close(tube[0]);
  int etat = 0;
  while (::waitpid(fils, &etat, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0)
    sortie += "le terminal a fini avec le code " + std::to_string(WEXITSTATUS(etat));
  return sortie;
}

// A clause that carries a cause after a colon, and another colon right after it, before any
// full stop, bracket or line break: « ne peut pas être créé : aucun dossier sûr : … ».
bool DeuxPointsDeSuite(const std::string& texte) {
  const std::string deuxPoints = "\u00a0:";
  for (std::size_t i = texte.find(deuxPoints); i != std::string::npos;) {
    const std::size_t j = texte.find(deuxPoints, i + deuxPoints.size());
    if (j == std::string::npos) return false;
    if (texte.find_first_of(".()\n", i + deuxPoints.size()) > j) return true;
    i = j;
  }
  return false;
}

// A read-only installed copy of the program, no one may write in, that holds the installed
// record and leap-second list; the blank page of `d`'s colours and date of the exercises.
struct Installation {
  explicit Installation(Définitions& d) {
    InitialiseCouleurs(d);
    d.DateHeureExercice = 2460482.5;  // 21 June 2024, 0 h
    plateforme::FixeDossierProgrammeInscriptible(false);
    const fs::path installee = programme / "Images et fichiers Pack 3" / "Pratique.dat";
    fs::create_directories(installee.parent_path());
    EcritContenu(installee, Texte(CodeEnregistrementExercice(d)));
    EcritContenu(programme / "CorrectionsTT.dat",
                 Texte(CodeCorrectionsTT(CorrectionsTTInstallees())));
    // The help, installed beside the program, which the start takes.
    fs::copy(DossierAideSources(), programme / "Aide", fs::copy_options::recursive);
    for (const auto& e : fs::recursive_directory_iterator(programme.Chemin()))
      fs::permissions(e.path(), fs::perms::group_read | fs::perms::others_read,
                      fs::perm_options::add);
    fs::permissions(programme.Chemin(), kLectureSeule);
    fs::permissions(installee.parent_path(), kLectureSeule);
    fs::permissions(programme / "Aide", kLectureSeule);
  }
  ~Installation() {
    plateforme::FixeDossierProgrammeInscriptible(true);
    OublieCorrectionsTT();
  }
  static constexpr fs::perms kLectureSeule = fs::perms::owner_all | fs::perms::group_read |
                                             fs::perms::group_exec | fs::perms::others_read |
                                             fs::perms::others_exec;
  DossierProgrammeEssai programme;
};

// The user: nobody, for the super-user; and another account than theirs, with the entries of
// an access list that name it.
struct Comptes {
  Comptes() {
    const passwd* compte = ::getpwuid(autre);
    nomAutre = compte ? compte->pw_name : std::to_string(autre);
    entreeAutre[0] = "u:" + nomAutre + ":";
    entreeAutre[1] = "u:" + std::to_string(autre) + ":";
  }
  uid_t lui = ::geteuid() == 0 ? 65534 : ::geteuid();
  uid_t autre = lui == 65534 ? 1 : 65534;
  std::string nomAutre;
  std::string entreeAutre[2];
};

// In the child: the user's account, their home `maison`, no XDG folders of their own.
std::string DevientLUtilisateur(const Comptes& c, const fs::path& maison) {
  if (const std::string f = DevientLeCompte(c.lui, 65534); !f.empty()) return f;
  ::unsetenv("XDG_DATA_HOME");
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", maison.c_str(), 1);
  return "";
}

// A home of the user's, made by the user: only they may write in it.
void DonneLaMaison(const DossierTemporaire& maison, const Comptes& c) {
  fs::permissions(maison.Chemin(), Installation::kLectureSeule);
  EXPECT_EQ(::chown(maison.Chemin().c_str(), c.lui, static_cast<gid_t>(-1)), 0);
}

// The help of the box `m` as the user follows it, F1 in the box, then its Help button: each must
// open the help at the section on what to do, its heading at the top of the viewer. What went
// wrong, empty when both did.
std::string SuitLAideJusquALaSection(const plateforme::Message& m) {
  std::string fautes;
  const auto ferme = [] {
    if (FenetreAide* a = FenetreAide::Ouverte()) {
      a->close();
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  };
  const auto juge = [&](const char* geste) {
    FenetreAide* a = FenetreAide::Ouverte();
    if (!a) {
      fautes += std::string(geste) + " n'ouvre pas l'aide\n";
      return;
    }
    if (a->SujetAffiche().fileName() != QStringLiteral("exercices.html") ||
        a->SujetAffiche().fragment() != QStringLiteral("dossier-sur") ||
        LigneEnHaut(*a) != kTitreSection)
      fautes += std::string(geste) + " ouvre " + a->SujetAffiche().toString().toStdString() +
                " à « " + LigneEnHaut(*a).toStdString() + " »\n";
    ferme();
  };
  ferme();
  plateforme::FenetreMessage boite(m);
  boite.show();
  boite.activateWindow();
  QPushButton* ok = boite.Bouton(QStringLiteral("OK"));
  if (!ok) return "boîte sans OK";
  ok->setFocus();
  QTest::keyClick(ok, Qt::Key_F1);
  juge("F1");
  if (QPushButton* aide = boite.Bouton(QStringLiteral("Aide"))) {
    aide->click();
    juge("le bouton Aide");
  } else {
    fautes += "boîte sans bouton Aide\n";
  }
  return fautes;
}

// The PDF printer's row, the last of the printer list, as the print configuration shows it when
// it opens.
QString NomPDFDeLaConfiguration(Définitions& d) {
  ContrôleSélectionImprimante choix(d);
  const auto* liste = choix.findChild<QListWidget*>(QStringLiteral("List1"));
  if (!liste || liste->count() == 0) return QStringLiteral("(aucune imprimante)");
  return liste->item(liste->count() - 1)->text();
}

}  // namespace

TEST(DeuxPointsDeSuite, UneCauseApresDeuxPoints) {
  EXPECT_TRUE(DeuxPointsDeSuite("ne peut pas être créé\u00a0: aucun dossier sûr\u00a0: le dossier"));
  EXPECT_FALSE(DeuxPointsDeSuite("ne peut pas être créé (aucun dossier sûr\u00a0: le dossier)."));
  EXPECT_FALSE(DeuxPointsDeSuite("programme\u00a0: «\u00a0/a\u00a0».\n\n Les données (x)\u00a0: les"));
}

// The user's own home, made by the user: either bare, or lived in (the desktop's folders and a
// data folder of an earlier run made after the default list was set, so that they took it). The
// program folder is an installed copy no one may write in.
TEST(RemedeDossierPeuSur, ListeParDefautDuDossierPersonnelLeveeParLAide) {
  if (!fs::exists("/bin/sh") || !fs::exists("/usr/bin/setfacl"))
    GTEST_FAIL() << "setfacl (Debian's acl package) is needed to follow the help";
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  const Installation installation(d);
  const Comptes comptes;
  const uid_t autre = comptes.autre;
  const std::string& nomAutre = comptes.nomAutre;
  const std::string (&entreeAutre)[2] = comptes.entreeAutre;

  for (const bool habite : {false, true}) {
    SCOPED_TRACE(habite ? "dossier personnel habité" : "dossier personnel nu");
    DossierTemporaire maison;
    DonneLaMaison(maison, comptes);
    const fs::path donnees = maison / ".local" / "share" / "Veltaris";
    const fs::path impressions = maison / "Documents" / "Veltaris" / "Impressions";
    // The folder the refusal names, and why.
    const std::string cause =
        std::string(plateforme::kCauseDossierPeuSur) +
        (habite ? "le dossier " + plateforme::Guillemets((maison / ".local").string()) +
                      " est ouvert en écriture par son ACL à l'utilisateur "
                : "le dossier " + plateforme::Guillemets(maison.Chemin().string()) +
                      " de HOME ouvre en écriture ce qui y est créé, par son ACL par défaut, à "
                      "l'utilisateur ") +
        plateforme::Guillemets(nomAutre);
    // The user's record of an earlier run, in the lived-in home.
    auto sien = std::make_unique<Définitions>();
    sien->LatitudeEstimee = -12.0f;
    sien->LongitudeEstimee = 150.0f;

    const auto travail = [&]() -> std::string {
      if (const std::string f = DevientLUtilisateur(comptes, maison.Chemin()); !f.empty()) return f;
      std::string fautes;
      const auto faute = [&](const std::string& f) { fautes += f + "\n"; };
      // A box the flow did not expect is a fault of the flow, said as such.
      try {
      if (const std::string f = PoseListeAcces(
              maison.Chemin(), "u::rwx,g::r-x,o::r-x,u:" + std::to_string(autre) + ":rwx,m::rwx",
              ACL_TYPE_DEFAULT);
          !f.empty())
        return f;
      if (habite) {
        fs::create_directories(maison / ".config");
        EcritContenu(maison / ".config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
        fs::create_directories(maison / "Documents");
        fs::create_directories(donnees / "Images et fichiers Pack 3");
        EcritContenu(donnees / "Images et fichiers Pack 3" / "Pratique.dat",
                     Texte(CodeEnregistrementExercice(*sien)));
        if (ListeAcces(maison / ".local").find(entreeAutre[0]) == std::string::npos &&
            ListeAcces(maison / ".local").find(entreeAutre[1]) == std::string::npos)
          return "le dossier .local n'a pas pris la liste par défaut : " + ListeAcces(maison / ".local");
      }
      const AideDesSources aide(installation.programme / "Aide");

      // The entry window says, as it opens, that nothing typed can be kept, and why.
      plateforme::Scenario s;
      s.RepondOK();
      auto entree = std::make_unique<EntreeExercice>(MembreEntreeSoleil(), d, nullptr);
      entree.reset();
      if (TitresBoites(s) != std::vector<QString>{"ERREUR D'ENREGISTREMENT\u00A0!"})
        return fautes + "boîtes à l'ouverture : " + std::to_string(TitresBoites(s).size());
      const plateforme::Message refus = Boites(s)[0];
      const std::string texte = refus.texte.toStdString();
      if (texte.find("(" + cause + ")") == std::string::npos) faute("refus : " + texte);
      if (DeuxPointsDeSuite(texte)) faute("deux fois deux-points : " + texte);

      // F1 in that box, then the link to what to do: the commands as the viewer shows them.
      std::string commandes;
      {
        plateforme::FenetreMessage boite(refus);
        boite.show();
        boite.activateWindow();
        QPushButton* ok = boite.Bouton(QStringLiteral("OK"));
        if (!ok) return fautes + "boîte sans OK";
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_F1);
        FenetreAide* a = FenetreAide::Ouverte();
        if (!a) return fautes + "F1 n'ouvre pas l'aide";
        if (a->SujetAffiche().fileName() != QStringLiteral("exercices.html"))
          faute("F1 ouvre " + a->SujetAffiche().toString().toStdString());
        if (!CliqueLien(*a->Navigateur(), QStringLiteral("#dossier-sur")))
          return fautes + "aucun lien vers la section";
        if (a->SujetAffiche().fragment() != QStringLiteral("dossier-sur") ||
            LigneEnHaut(*a) != kTitreSection)
          faute("le lien mène à « " + LigneEnHaut(*a).toStdString() + " »");
        commandes = CommandesDeLaSection(*a);
        a->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      }
      if (commandes.empty()) return fautes + "la section ne donne aucune commande";

      // The PDF printer is refused as well, and says why.
      plateforme::ImprimantePDF pdf;
      if (pdf.NomPeripherique() != QStringLiteral("PDF\u00A0: aucun dossier sûr"))
        faute("imprimante : " + pdf.NomPeripherique().toStdString());
      const auto imprime = [&]() -> std::string {
        pdf.DebutDocument(QStringLiteral("Essai"));
        try {
          pdf.Imprime({plateforme::Feuille{}});
          pdf.FinDocument();
        } catch (const plateforme::ErreurImprimante& e) {
          pdf.FinDocument();
          return e.what();
        }
        return "";
      };
      const std::string refusPdf = imprime();
      if (refusPdf.rfind("Le fichier PDF ne peut pas être créé (" + std::string(plateforme::kCauseDossierPeuSur), 0) != 0 ||
          DeuxPointsDeSuite(refusPdf))
        faute("refus du PDF : " + refusPdf);
      // The program's printer list, as the print configuration shows it, says the same.
      plateforme::InstalleImprimantes({std::make_shared<plateforme::ImprimantePDF>()});
      if (const QString nom = NomPDFDeLaConfiguration(d); nom != QStringLiteral("PDF\u00A0: aucun dossier sûr"))
        faute("configuration, avant : " + nom.toStdString());

      // The help's commands, word for word.
      if (const std::string sortie = DansUnTerminal(commandes); !sortie.empty())
        faute("les commandes de l'aide :\n" + commandes + "répondent :\n" + sortie);
      // As the help says, the home passes nothing on any more.
      for (const std::string& sienne : entreeAutre)
        if (ListeAcces(maison.Chemin(), ACL_TYPE_DEFAULT).find(sienne) != std::string::npos)
          faute("liste par défaut du dossier personnel : " + ListeAcces(maison.Chemin(), ACL_TYPE_DEFAULT));
      // The print configuration opened again names the printouts' folder, before any print.
      if (const QString nom = NomPDFDeLaConfiguration(d);
          nom != QStringLiteral("PDF\u00A0: ~/Documents/Veltaris/Impressions"))
        faute("configuration, après : " + nom.toStdString());

      // The window opened again: nothing refused; a change is kept.
      plateforme::Scenario t;
      entree = std::make_unique<EntreeExercice>(MembreEntreeSoleil(), d, nullptr);
      if (!Boites(t).empty()) faute("boîte à la réouverture : " + Boites(t)[0].texte.toStdString());
      if (habite && entree->Etiquette(QStringLiteral("Label3"))->text().toStdString() !=
                        AfficheLatitude(sien->LatitudeEstimee))
        faute("la fenêtre ne montre pas l'enregistrement de l'utilisateur");
      entree->Option2->setChecked(true);
      if (!Boites(t).empty()) faute("changement refusé : " + Boites(t).back().texte.toStdString());
      entree.reset();
      for (const auto& erreur : {EnregistreParametresImpression(d), demarrage::VideFichierTemp()})
        if (erreur) faute("enregistrement refusé : " + erreur->message);
      if (const auto r = AjouteObservationTT(d, 2027, 7, "38"); !r.Reussi())
        faute("observation refusée : " + r.message);
      if (const std::string f = imprime(); !f.empty()) faute("PDF refusé : " + f);

      // What was written: the four files of the data folder and the PDF, and none of them, nor
      // the folders they are in, carries the other user's entry.
      std::error_code e;
      std::set<std::string> fichiers;
      for (const auto& f : fs::recursive_directory_iterator(donnees, e))
        if (!f.is_directory()) fichiers.insert(f.path().lexically_relative(donnees).string());
      if (fichiers != std::set<std::string>{"CorrectionsTT.dat", "Temp.dat",
                                            "Images et fichiers Pack 1/Paramètres d'impression.dat",
                                            "Images et fichiers Pack 3/Pratique.dat"})
        faute("fichiers du dossier de données : " + ::testing::PrintToString(fichiers));
      int pdfs = 0;
      for (const auto& f : fs::directory_iterator(impressions, e))
        if (f.path().extension() == ".pdf") ++pdfs;
      if (pdfs != 1) faute("PDF écrits : " + std::to_string(pdfs));
      for (const fs::path& racine : {donnees, impressions}) {
        std::vector<fs::path> ecrits{racine};
        for (const auto& f : fs::recursive_directory_iterator(racine, e)) ecrits.push_back(f.path());
        for (const fs::path& p : ecrits) {
          std::string listes = ListeAcces(p);
          if (fs::is_directory(p)) listes += " / " + ListeAcces(p, ACL_TYPE_DEFAULT);
          for (const std::string& sienne : entreeAutre)
            if (listes.find(sienne) != std::string::npos) faute(p.string() + " : " + listes);
        }
      }
      return fautes;
      } catch (const plateforme::ReponseManquante& e) {
        return fautes + "boîte inattendue : " + e.quoi;
      }
    };
    EXPECT_EQ(DansUnProcessusFils(travail), "");
  }
}

// Every writer of the user's files, refused for want of a safe folder, says so in a box whose
// help leads to what to do: F1 in the box, and its Help button, open the help at « Aucun dossier
// sûr : ce qu'il faut faire ». In a home whose default access list opens what is made in it to
// another user: the copy of the installed record at its first read, the record's save, the
// print settings, the leap-second list and the PDF. The scratch file is said only while the list
// can be changed: in a home that is safe, its name is a link to a folder others may write in.
TEST(RemedeDossierPeuSur, ChaqueRefusMeneALaSection) {
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  const Installation installation(d);
  const Comptes comptes;
  DossierTemporaire ouverte, sure;
  DonneLaMaison(ouverte, comptes);
  DonneLaMaison(sure, comptes);

  const auto travail = [&]() -> std::string {
    if (const std::string f = DevientLUtilisateur(comptes, ouverte.Chemin()); !f.empty()) return f;
    if (const std::string f = PoseListeAcces(
            ouverte.Chemin(),
            "u::rwx,g::r-x,o::r-x,u:" + std::to_string(comptes.autre) + ":rwx,m::rwx",
            ACL_TYPE_DEFAULT);
        !f.empty())
      return f;
    const AideDesSources aide(installation.programme / "Aide");
    plateforme::InstalleImprimantes({std::make_shared<plateforme::ImprimantePDF>()});

    struct Ecrivain {
      const char* nom;
      std::function<void(plateforme::Scenario&)> ecrit;  // its answers queued, then the write
    };
    const Ecrivain ecrivains[] = {
        {"copie à la première lecture",
         [&](plateforme::Scenario& s) {
           s.RepondOK();
           EntreeExercice(MembreEntreeSoleil(), d, nullptr);
         }},
        {"enregistrement de l'exercice",
         [&](plateforme::Scenario& s) {
           s.RepondOK();
           if (const auto e = EcritEnregistrementExercice(d)) SignaleEcritureExercice(*e, nullptr);
         }},
        {"paramètres d'impression",
         [&](plateforme::Scenario& s) {
           s.RepondOK();
           reglages::Enregistre(d, nullptr);
         }},
        {"secondes intercalaires",
         [&](plateforme::Scenario& s) {
           s.Remplit([](QWidget& f) {
              if (auto* t = dynamic_cast<TableauSecondesIntercalaires*>(&f)) t->Command4->click();
            }).RepondOK();
           OuvreEditeurCorrectionsTT(nullptr, d);
         }},
        {"impression PDF",
         [&](plateforme::Scenario& s) {
           PapierA4MargesDixMillimetres(d);
           s.RepondOK();
           QWidget fenetre;
           CadreImpression(d, &fenetre, PageImprimee{}, [](plateforme::SurfaceImprimante&) {});
         }},
        {"fichier de travail",
         [&](plateforme::Scenario& s) {
           // The safe home: the data folder and the user's list are there, Temp.dat leads
           // elsewhere.
           ::setenv("HOME", sure.Chemin().c_str(), 1);
           OublieCorrectionsTT();
           const fs::path donnees = sure / ".local" / "share" / "Veltaris";
           fs::create_directories(donnees);
           fs::create_directories(sure / "ouvert");
           fs::permissions(sure / "ouvert", fs::perms::all);
           fs::create_symlink(sure / "ouvert" / "Temp.dat", donnees / "Temp.dat");
           s.RepondOK();
           DemarrageSansFichiers(s);
           s.RepondOK().RepondOK();
           auto principal = std::make_unique<Principal>(d);
           principal->FinProgramme = [] {};
           principal->Demarre();
         }},
    };
    std::string fautes;
    for (const Ecrivain& e : ecrivains) {
      plateforme::Scenario s;
      try {
        e.ecrit(s);
      } catch (const plateforme::ReponseManquante& r) {
        fautes += std::string(e.nom) + " : boîte inattendue : " + r.quoi + "\n";
        continue;
      }
      const std::vector<plateforme::Message> boites = Boites(s);
      const auto refus = std::find_if(boites.begin(), boites.end(), [](const plateforme::Message& m) {
        return m.texte.contains(QString::fromUtf8(plateforme::kCauseDossierPeuSur));
      });
      if (refus == boites.end()) {
        fautes += std::string(e.nom) + " : aucun refus parmi " +
                  ::testing::PrintToString(TitresBoites(s).size()) + " boîtes\n";
        continue;
      }
      if (const std::string f = SuitLAideJusquALaSection(*refus); !f.empty())
        fautes += std::string(e.nom) + " (« " + refus->titre.toStdString() + " ») : " + f;
    }
    return fautes;
  };
  EXPECT_EQ(DansUnProcessusFils(travail), "");
}

// A PDF refused as a document's title page prints, as the print command opens its wait window
// over the document's window: the refusal box, and the help its Help button opens, are centred on
// that window, as every box is, not in the screen's corner. The window stands off the screen's
// centre, where the viewer (640 × 560) fits around it.
TEST(RemedeDossierPeuSur, RefusDuPDFCentreSurSaFenetre) {
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  InitialiseCouleurs(d);
  plateforme::InstalleImprimantes({std::make_shared<plateforme::ImprimantePDF>(plateforme::DossierSur{
      "/srv/Impressions",
      std::string(plateforme::kCauseDossierPeuSur) +
          "le dossier «\u00A0/srv\u00A0» est ouvert en écriture aux autres utilisateurs",
      plateforme::FauteDossier::CheminPeuSur})});
  struct Retablit {
    ~Retablit() { plateforme::RetablitImprimantes(); }
  } retablit;
  const AideDesSources aide;
  QWidget fenetre;
  fenetre.setGeometry(130, 140, 400, 300);
  fenetre.show();
  const QPoint centre = fenetre.frameGeometry().center();
  ASSERT_NE(centre, fenetre.screen()->availableGeometry().center());

  QPoint attente, boite, visionneuse;
  plateforme::Scenario s;
  s.LaisseFaire();
  s.RepondAvec([&](const plateforme::Message& m) {
    QWidget* w = QApplication::activeModalWidget();
    if (w) attente = w->frameGeometry().center();
    plateforme::FenetreMessage refus(m, w);
    refus.show();
    QApplication::processEvents();
    boite = refus.frameGeometry().center();
    if (QPushButton* b = refus.Bouton(QStringLiteral("Aide"))) b->click();
    if (FenetreAide* a = FenetreAide::Ouverte()) {
      visionneuse = a->frameGeometry().center();
      a->close();
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return plateforme::Reponse::OK;
  });
  plateforme::OuvreModal(new ImpressionPageDeGarde(d), &fenetre);
  ASSERT_EQ(Boites(s).size(), 1u);
  // A pixel either way: a centre of an even width is a half pixel.
  for (const auto& [quoi, ou] : {std::pair{"fenêtre d'attente", attente}, std::pair{"boîte", boite},
                                 std::pair{"aide", visionneuse}}) {
    EXPECT_LE((ou - centre).manhattanLength(), 2)
        << quoi << " centrée en " << ou.x() << "," << ou.y() << " au lieu de " << centre.x() << ","
        << centre.y();
  }
}
