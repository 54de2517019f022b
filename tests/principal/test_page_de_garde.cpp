// The opening screen: the typing, the skip, the end sequence run once, the leap-second checks
// and the warnings.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QPointer>

#include <functional>
#include <memory>

#include "astronomie/corrections_tt.h"
#include "astronomie/editeur_corrections_tt.h"
#include "tests/commun/autre_compte.h"
#include "tests/commun/bloc.h"
#include "tests/commun/processus_fils.h"
#include "tests/commun/scenario_verifie.h"
#include "commun/fenetres/interface.h"
#include "principal/fenetres/crochets.h"
#include "principal/fenetres/principal_fenetre.h"
#include "principal/textes.h"
#include "tests/commun/dossier_temporaire.h"
#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/horloge.h"
#include "tests/principal/outils_fenetres.h"
#include "principal/fenetres/page_de_garde.h"

namespace fs = std::filesystem;

namespace {

std::string Enregistrement(double date, double taiMoinsUtc) {
  plateforme::EcrivainChamps e;
  e.Double(date);
  e.Double(taiMoinsUtc);
  return std::string(e.Resultat().begin(), e.Resultat().end());
}

// Pixels of the typing colour in the top-left region where the name is written.
int PixelsDuNom(PageDeGarde& ecran) {
  const QImage& image = ecran.Picture1->Image();
  int n = 0;
  for (int y = 0; y < image.height() / 3; ++y)
    for (int x = 0; x < image.width() / 2; ++x)
      if (QColor(image.pixel(x, y)) == QColor(255, 0, 100)) ++n;
  return n;
}

class EcranOuvertureFenetre : public BlocNeuf {
 protected:
  void SetUp() override { InitialiseCouleurs(d); }
  void TearDown() override {
    LesCrochets() = Crochets{};
    plateforme::FixeHeureSysteme(std::nullopt);
  }
  // Last observation: 1 January 2027, whose single-precision date falls before 0 h.
  void FichierAu1erJanvier2027() {
    EcritContenu(dossier_ / "CorrectionsTT.dat",
                 Enregistrement(2016.9993, 36) + Enregistrement(2026.999267578125, 37));
  }
  ScenarioVerifie scenario_;
  DossierProgrammeEssai dossier_;
};

}  // namespace

TEST_F(EcranOuvertureFenetre, ClicPendantLaFrappeEtFinUneSeuleFois) {
  FichierAu1erJanvier2027();
  plateforme::FixeHeureSysteme(HeureUTC{2027, 3, 1, 12, 0, 0, 0});  // file up to date
  int controles = 0;
  LesCrochets().ControleImprimante = [&](Définitions&, QWidget* p) {
    ++controles;
    EXPECT_EQ(p->objectName(), QStringLiteral("PageDeGarde"));
  };
  auto* ecran = new PageDeGarde(d, nullptr);
  QPointer<PageDeGarde> garde(ecran);
  EXPECT_EQ(d.PageDeGardeTerminee, FAUX);
  int avant = 0;
  scenario_.Remplit([&](QWidget&) {
    // Two letters typed, then a click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ecran->Etape() >= 2; }, 3000));
    avant = PixelsDuNom(*ecran);
    QTest::mouseClick(ecran->Picture1, Qt::LeftButton);
  });
  scenario_.RepondOK();
  plateforme::OuvreModal(ecran, nullptr);
  EXPECT_GT(avant, 0);
  EXPECT_EQ(d.PageDeGardeTerminee, VRAI);
  EXPECT_EQ(controles, 1);
  EXPECT_EQ(d.CorrectionsTTAJour, VRAI);
  // Up to date: the accuracy warning alone.
  ASSERT_EQ(Boites(scenario_).size(), 1u);
  const plateforme::Message b = Boites(scenario_)[0];
  EXPECT_EQ(b.titre, QStringLiteral("AVERTISSEMENT IMPORTANT"));
  EXPECT_EQ(b.contexteAide, 4);
  EXPECT_TRUE(b.boutonAide);
  EXPECT_EQ(b.boutons, plateforme::Boutons::OK);
  EXPECT_EQ(b.icone, plateforme::Icone::Information);
  EXPECT_TRUE(garde.isNull());
}

TEST_F(EcranOuvertureFenetre, FinNeSeRejoueJamais) {
  FichierAu1erJanvier2027();
  plateforme::FixeHeureSysteme(HeureUTC{2027, 3, 1, 12, 0, 0, 0});
  int controles = 0;
  LesCrochets().ControleImprimante = [&](Définitions&, QWidget*) { ++controles; };
  PageDeGarde ecran(d, nullptr);
  ecran.show();
  ecran.Activation();
  scenario_.RepondOK();
  QTest::mouseClick(ecran.Picture1, Qt::LeftButton);
  const int plein = PixelsDuNom(ecran);
  EXPECT_GT(plein, 0);  // the whole name at once
  // A late click, key, tick or activation does nothing more (no answer is queued for it).
  QTest::mouseClick(ecran.Picture1, Qt::LeftButton);
  QTest::keyClick(ecran.Picture1, Qt::Key_A);
  ecran.FinPageDeGarde();
  ecran.Activation();
  QTest::qWait(150);
  EXPECT_EQ(controles, 1);
  EXPECT_EQ(Boites(scenario_).size(), 1u);
  EXPECT_EQ(scenario_.Manque(), "");
  EXPECT_FALSE(ecran.Timer1->isActive() || ecran.Timer2->isActive() ||
               ecran.Timer3->isActive() || ecran.Timer4->isActive());
}

TEST_F(EcranOuvertureFenetre, AnimationCompleteSansInteraction) {
  FichierAu1erJanvier2027();
  plateforme::FixeHeureSysteme(HeureUTC{2027, 3, 1, 12, 0, 0, 0});
  auto* ecran = new PageDeGarde(d, nullptr);
  QElapsedTimer chrono;
  qint64 finFrappe = -1, finPause = -1, fin = -1;
  int etapeFrappe = 0, etapePause = 0;
  scenario_.Remplit([&](QWidget&) {
    chrono.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ecran->Timer3->isActive(); }, 3000));
    finFrappe = chrono.elapsed();
    etapeFrappe = ecran->Etape();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ecran->Timer4->isActive(); }, 6000));
    finPause = chrono.elapsed();
    etapePause = ecran->Etape();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.PageDeGardeTerminee == VRAI; }, 6000));
    fin = chrono.elapsed();
  });
  scenario_.RepondOK();
  plateforme::OuvreModal(ecran, nullptr);
  EXPECT_EQ(etapeFrappe, 30);
  EXPECT_EQ(etapePause, 100);
  // Eight letters at 50 ms, 70 ticks of 30 ms, then 2 s (timers never fire early).
  EXPECT_GE(finFrappe, 8 * 50 - 20);
  EXPECT_GE(finPause - finFrappe, 70 * 30 - 100);
  EXPECT_GE(fin - finPause, 2000 - 50);
  EXPECT_EQ(TitresBoites(scenario_), (std::vector<QString>{"AVERTISSEMENT IMPORTANT"}));
}

TEST_F(EcranOuvertureFenetre, AvertissementMiseAJourNommeLeJour) {
  FichierAu1erJanvier2027();
  plateforme::FixeHeureSysteme(HeureUTC{2027, 8, 2, 9, 0, 0, 0});  // 1 July 2027 is missing
  std::vector<std::string> ordre;
  LesCrochets().ControleImprimante = [&](Définitions&, QWidget*) { ordre.push_back("imprimante"); };
  auto* ecran = new PageDeGarde(d, nullptr);
  scenario_.Remplit([&](QWidget&) { QTest::keyClick(ecran->Picture1, Qt::Key_Space); });
  scenario_.RepondOK().RepondOK();
  plateforme::OuvreModal(ecran, nullptr);
  EXPECT_EQ(ordre, (std::vector<std::string>{"imprimante"}));
  EXPECT_EQ(d.CorrectionsTTAJour, FAUX);
  ASSERT_EQ(TitresBoites(scenario_), (std::vector<QString>{"ATTENTION MISE À JOUR RECOMMANDÉE\u00A0!",
                                                          "AVERTISSEMENT IMPORTANT"}));
  const plateforme::Message m = Boites(scenario_)[0];
  EXPECT_TRUE(m.texte.contains(
      QStringLiteral("La dernière mise à jour de ce fichier date du vendredi 1er janvier 2027.")))
      << m.texte.toStdString();
  EXPECT_EQ(m.contexteAide, 2000);
  EXPECT_TRUE(m.boutonAide);
  EXPECT_EQ(m.icone, plateforme::Icone::Information);
}

TEST_F(EcranOuvertureFenetre, FichierSecondesVide) {
  EcritContenu(dossier_ / "CorrectionsTT.dat", "");
  d.CorrectionsTTAJour = VRAI;
  auto* ecran = new PageDeGarde(d, nullptr);
  scenario_.Remplit([&](QWidget&) { ecran->FinPageDeGarde(); }).RepondOK().RepondOK();
  plateforme::OuvreModal(ecran, nullptr);
  EXPECT_EQ(d.CorrectionsTTAJour, FAUX);
  ASSERT_EQ(TitresBoites(scenario_), (std::vector<QString>{"ATTENTION MISE À JOUR RECOMMANDÉE\u00A0!",
                                                          "AVERTISSEMENT IMPORTANT"}));
  EXPECT_FALSE(Boites(scenario_)[0].texte.contains(QStringLiteral("date du")));
  EXPECT_TRUE(Boites(scenario_)[0].texte.contains(QStringLiteral("aucune observation")));
}

TEST_F(EcranOuvertureFenetre, FichierSecondesAbsent) {
  auto* ecran = new PageDeGarde(d, nullptr);
  scenario_.Remplit([&](QWidget&) { ecran->FinPageDeGarde(); }).RepondOK().RepondOK();
  plateforme::OuvreModal(ecran, nullptr);
  EXPECT_EQ(TitresBoites(scenario_),
            (std::vector<QString>{"Fichier introuvable", "AVERTISSEMENT IMPORTANT"}));
  EXPECT_TRUE(Boites(scenario_)[0].texte.contains(QStringLiteral("CorrectionsTT.dat")));
  EXPECT_FALSE(std::filesystem::exists(dossier_ / "CorrectionsTT.dat"));
  EXPECT_EQ(d.CorrectionsTTAJour, FAUX);
  EXPECT_EQ(scenario_.Manque(), "");
}

TEST_F(EcranOuvertureFenetre, FichierSecondesEndommageSignaleUneFois) {
  // A record dated -3.6e72 holding -5e120 s: taken as a date, it would name a day no calendar
  // holds ("Samedi 0 -2147483647") in the warning.
  EcritContenu(dossier_ / "CorrectionsTT.dat", Enregistrement(2017.000732421875, 37) +
                                                   Enregistrement(-3.6e72, -5.00159403528569e120) +
                                                   Enregistrement(2026.999267578125, 37));
  plateforme::FixeHeureSysteme(HeureUTC{2027, 3, 1, 12, 0, 0, 0});
  auto* ecran = new PageDeGarde(d, nullptr);
  scenario_.Remplit([&](QWidget&) { ecran->FinPageDeGarde(); }).RepondOK().RepondOK().RepondOK();
  plateforme::OuvreModal(ecran, nullptr);
  // Read up to its last good record (1 January 2017): behind, so the update warning follows.
  ASSERT_EQ(TitresBoites(scenario_),
            (std::vector<QString>{"Fichier inutilisable", "ATTENTION MISE À JOUR RECOMMANDÉE\u00A0!",
                                  "AVERTISSEMENT IMPORTANT"}));
  const QString endommage = Boites(scenario_)[0].texte;
  for (const char* attendu : {"CorrectionsTT.dat", "est endommagé", "n° 2", "1er janvier 2017",
                              "fournies avec lui", "ne modifiera pas ce fichier"})
    EXPECT_TRUE(endommage.contains(QString::fromUtf8(attendu))) << attendu << " in "
                                                                 << endommage.toStdString();
  EXPECT_TRUE(Boites(scenario_)[1].texte.contains(QStringLiteral("date du dimanche 1er janvier 2017.")))
      << Boites(scenario_)[1].texte.toStdString();
  EXPECT_EQ(d.CorrectionsTTAJour, FAUX);
}

TEST_F(EcranOuvertureFenetre, FichierSecondesIllisibleNestPasIntrouvable) {
  // A folder, a FIFO: there, but not readable; the message says so, not "introuvable".
  for (const bool fifo : {false, true}) {
    const auto chemin = dossier_ / "CorrectionsTT.dat";
    std::filesystem::remove_all(chemin);
    if (fifo)
      ASSERT_EQ(::mkfifo(chemin.c_str(), 0644), 0);
    else
      std::filesystem::create_directory(chemin);
    ScenarioVerifie s;
    auto* ecran = new PageDeGarde(d, nullptr);
    s.Remplit([&](QWidget&) { ecran->FinPageDeGarde(); }).RepondOK().RepondOK();
    plateforme::OuvreModal(ecran, nullptr);
    d.PageDeGardeTerminee = FAUX;
    ASSERT_EQ(TitresBoites(s),
              (std::vector<QString>{"Fichier inutilisable", "AVERTISSEMENT IMPORTANT"}));
    const QString texte = Boites(s)[0].texte;
    EXPECT_TRUE(texte.contains(QStringLiteral("ne peut pas être lu"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("CorrectionsTT.dat")));
    EXPECT_FALSE(texte.contains(QStringLiteral("introuvable")));
  }
}

namespace {

// A start of the program with a leap-second list behind the clock (2 August 2027: the list
// installed with the program ends on 1 January 2027), as the main window starts.
struct DemarrageListe {
  std::string quoi;
  std::vector<QString> titres;       // the boxes, in order
  std::optional<std::string> date;   // of the last good observation, as the reminder names it
  bool modifiable;                   // the editor would keep a change
  std::vector<std::string> raisons;  // what the reminder says of the file and why, when not
  std::string conseil;               // its last sentence then: what the user can do
};

const QString kTitreRappel = QString::fromUtf8(textes::kTitreMiseAJourSecondes);

// What went wrong in that start ("" when nothing did): the boxes; none but the reminder of a list
// that can be changed names the editor's menu; that reminder is today's, character for
// character; the reminder of a list that cannot be changed keeps the first four paragraphs and
// ends on the file, why, and what the user can do for that cause; the editor agrees.
std::string FautesDuDemarrage(const DemarrageListe& c) {
  std::string fautes;
  const auto faute = [&](const std::string& f) { fautes += c.quoi + " : " + f + "\n"; };
  OublieCorrectionsTT();
  auto bloc = std::make_unique<Définitions>();
  InitialiseCouleurs(*bloc);
  plateforme::Scenario s;
  s.Remplit([](QWidget& ecran) {
    QTest::mouseClick(ecran.findChild<QWidget*>(QStringLiteral("Picture1")), Qt::LeftButton);
  });
  for (std::size_t i = 0; i < c.titres.size(); ++i) s.RepondOK();
  {
    Principal p(*bloc);
    p.FinProgramme = [] {};
    p.Demarre();
  }
  if (!s.Manque().empty()) faute("boîte sans réponse : " + s.Manque());
  const auto titres = TitresBoites(s);
  if (titres != c.titres)
    faute("boîtes : " + QStringList(titres.begin(), titres.end()).join(" | ").toStdString());

  // The menu's name, as the boxes that send the user to the editor give it.
  const QString editeur = QStringLiteral("Secondes intercalaires");
  const auto boites = Boites(s);
  for (const auto& b : boites)
    if (b.texte.contains(editeur) && !(b.titre == kTitreRappel && c.modifiable))
      faute("« " + b.titre.toStdString() + " » envoie à l'éditeur : " + b.texte.toStdString());

  const auto rappel = std::find_if(boites.begin(), boites.end(),
                                   [](const auto& b) { return b.titre == kTitreRappel; });
  if (rappel == boites.end()) return fautes + c.quoi + " : pas de rappel\n";
  // The box shows the text's "\r\n" as one line break.
  const QString aujourdhui =
      QString::fromStdString(textes::AvertissementMiseAJourSecondes(c.date, ListeEditeurTT{}))
          .remove(QLatin1Char('\r'));
  const QString texte = rappel->texte;
  if (c.modifiable) {
    if (texte != aujourdhui) faute("rappel changé : " + texte.toStdString());
  } else {
    const QString debut = aujourdhui.left(aujourdhui.lastIndexOf(QStringLiteral("\n\n")) + 2);
    if (!texte.startsWith(debut)) faute("rappel sans ses quatre premiers paragraphes : " + texte.toStdString());
    const std::string fin = texte.mid(debut.size()).toStdString();
    for (const std::string& r : c.raisons)
      if (fin.find(r) == std::string::npos) faute("rappel sans « " + r + " » : " + fin);
    // Each file or folder named once.
    std::vector<std::string> noms;
    for (std::size_t i = fin.find("«\u00A0"); i != std::string::npos; i = fin.find("«\u00A0", i + 1)) {
      const std::size_t j = fin.find("\u00A0»", i);
      if (j == std::string::npos) break;
      const std::string nom = fin.substr(i, j - i);
      if (std::find(noms.begin(), noms.end(), nom) != noms.end())
        faute("rappel qui nomme deux fois " + nom + "\u00A0» : " + fin);
      noms.push_back(nom);
    }
    if (!fin.ends_with(". " + c.conseil)) faute("rappel sans « " + c.conseil + " » : " + fin);
  }
  if (ListeEditeurCorrectionsTT().Modifiable() != c.modifiable)
    faute("l'éditeur ne dit pas la même chose du fichier");
  return fautes;
}

std::string OctetsListe(const std::vector<EnregistrementCorrectionTT>& observations) {
  const auto o = CodeCorrectionsTT(observations);
  return std::string(o.begin(), o.end());
}

// A user id that names no account: no home folder in the password database.
uid_t UtilisateurSansEntree() {
  uid_t uid = 64000;
  while (::getpwuid(uid)) ++uid;
  return uid;
}

// `travail` in a child process run as `uid`, without HOME nor XDG_DATA_HOME (the super-user
// writes any file: only another user meets a refusal); its faults, "" when none.
std::string CommeUtilisateurSansDossier(uid_t uid, const std::function<std::string()>& travail) {
  return DansUnProcessusFils([&]() -> std::string {
    if (const std::string f = DevientLeCompte(uid, uid); !f.empty()) return f;
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    return travail();
  });
}

// The folder open to every user for reading, as an installed program's is.
void OuvertEnLecture(const fs::path& dossier) {
  fs::permissions(dossier, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
}

}  // namespace

// A list the program cannot change (damaged, cut, or the installed one read in place because the
// user's copy cannot be made) still gets its reminder when it is behind, but no box of the
// start sends the user to « Secondes intercalaires », where every change would be refused: the
// reminder names the file, says why, and what the user can do for that cause. A whole list that
// can be changed keeps today's reminder.
TEST_F(EcranOuvertureFenetre, ListeNonModifiableAucuneBoiteNEnvoieALEditeur) {
  plateforme::FixeHeureSysteme(HeureUTC{2027, 8, 2, 9, 0, 0, 0});
  const auto installees = CorrectionsTTInstallees();
  const std::string liste = OctetsListe(installees);
  const std::string suivant = std::to_string(installees.size() + 1);
  const std::string dernier = "Vendredi 1er janvier 2027";
  const fs::path fichier = dossier_ / "CorrectionsTT.dat";
  const std::string nomme = "«\u00A0" + fichier.string() + "\u00A0»";
  const QString inutilisable = QString::fromUtf8(textes::kTitreFichierInutilisable);
  const QString precision = QString::fromUtf8(textes::kTitreAvertissement);
  const QString etoiles = QString::fromUtf8(textes::kTitreFichierAbsent);  // none here
  const EnregistrementCorrectionTT abime{1800.0, 33};  // before the dates the program handles
  const std::string reinstallez =
      "Réinstallez le programme pour retrouver ce fichier, ou remplacez-le par une copie "
      "complète.";

  enum class Ou {
    Programme,  // the list in the program folder, which the program writes in
    SansCopie,  // the installed list, the user's copy impossible (a file where its folder goes)
    PeuSur,     // the installed list, the user's data folder open to every user's writes
    Copie,      // the user's copy of a read-only installation, the installed list whole
  };
  struct Cas {
    DemarrageListe attendu;
    std::string contenu;
    Ou ou;
  };
  const Cas cas[] = {
      {{"intacte", {kTitreRappel, precision, etoiles}, dernier, true, {}, ""}, liste, Ou::Programme},
      {{"endommagée après la dernière bonne",
        {inutilisable, kTitreRappel, precision, etoiles},
        dernier,
        false,
        {nomme, "endommagé", "n° " + suivant},
        reinstallez},
       liste + OctetsListe({abime}),
       Ou::Programme},
      // 9 bytes of one more record: the record cut is damaged.
      {{"coupée", {inutilisable, kTitreRappel, precision, etoiles}, dernier, false,
        {nomme, "endommagé", "n° " + suivant}, reinstallez},
       liste + OctetsListe({{2027.5, 38}}).substr(0, 9),
       Ou::Programme},
      {{"endommagée dès son premier enregistrement",
        {inutilisable, kTitreRappel, precision, etoiles},
        std::nullopt,
        false,
        {nomme, "endommagé", "n° 1 "},
        reinstallez},
       OctetsListe({abime}) + liste,
       Ou::Programme},
      // The installed list is whole: it can take the damaged copy's place.
      {{"la copie de l'utilisateur endommagée",
        {inutilisable, kTitreRappel, precision, etoiles},
        dernier,
        false,
        {"endommagé", "n° " + suivant},
        "Remplacez-le par le fichier installé avec le programme, " + nomme +
            ", ou par une copie complète."},
       liste + OctetsListe({abime}),
       Ou::Copie},
      {{"lue sur place, la copie de l'utilisateur impossible",
        {kTitreRappel, precision, etoiles},
        dernier,
        false,
        {nomme, "installé avec le programme", "/fichier/donnees/Veltaris/CorrectionsTT.dat",
         "un fichier porte déjà ce nom"},
        "Demandez à la personne qui a installé le programme de remplacer ce fichier par une "
        "liste à jour. Avec un dossier personnel où vous pouvez écrire, le programme y "
        "garderait sa propre copie de la liste, que vous pourriez mettre à jour."},
       liste,
       Ou::SansCopie},
      {{"lue sur place, aucun dossier sûr pour la copie de l'utilisateur",
        {kTitreRappel, precision, etoiles},
        dernier,
        false,
        {nomme, "installé avec le programme", plateforme::kCauseDossierPeuSur,
         "ouvert en écriture aux autres utilisateurs"},
        "Retirez aux autres utilisateurs le droit d'écrire dans le dossier nommé (l'aide de ce "
        "message donne les commandes), ou, s'il n'est pas à vous, donnez-vous un dossier "
        "personnel à vous seul\u00A0: le programme garderait alors sa propre copie de la liste, "
        "que vous pourriez mettre à jour."},
       liste,
       Ou::PeuSur},
  };
  for (const Cas& c : cas) {
    DossierUtilisateurEssai utilisateur;
    const fs::path dossierCopie = utilisateur / "Veltaris";
    fs::path lue = fichier;
    if (c.ou == Ou::SansCopie) {
      // A file where the user's data folder would be made.
      EcritContenu(utilisateur / "fichier", "pas un dossier");
      ::setenv("XDG_DATA_HOME", (utilisateur / "fichier" / "donnees").c_str(), 1);
    }
    if (c.ou == Ou::PeuSur) fs::permissions(utilisateur.Chemin(), fs::perms::all);
    plateforme::FixeDossierProgrammeInscriptible(c.ou == Ou::Programme);
    if (c.ou == Ou::Copie) {
      EcritContenu(fichier, liste);
      fs::create_directory(dossierCopie);
      lue = dossierCopie / "CorrectionsTT.dat";
    }
    EcritContenu(lue, c.contenu);
    DemarrageListe attendu = c.attendu;
    // The copy named where it lies for this case.
    if (c.ou == Ou::Copie)
      attendu.raisons.push_back("«\u00A0" + lue.string() + "\u00A0»");
    EXPECT_EQ(FautesDuDemarrage(attendu), "");
    plateforme::FixeDossierProgrammeInscriptible(true);
    EXPECT_TRUE(ContenuFichier(lue) == c.contenu) << c.attendu.quoi << " : the list is left as it was";
    if (c.ou == Ou::Copie) {
      EXPECT_TRUE(ContenuFichier(fichier) == liste) << c.attendu.quoi;
    }
    EXPECT_EQ(fs::exists(dossierCopie), c.ou == Ou::Copie) << c.attendu.quoi;
  }
}

// The same without a home folder at all (an account without an entry, HOME unset: another user,
// so a child process run by the super-user): the installed list is read in place, and the
// reminder says that there is no home folder to keep a change in.
TEST_F(EcranOuvertureFenetre, SansDossierPersonnelLeRappelNEnvoiePasALEditeur) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the super-user, to run the program as another user";
  const uid_t sansEntree = UtilisateurSansEntree();
  plateforme::FixeHeureSysteme(HeureUTC{2027, 8, 2, 9, 0, 0, 0});
  const fs::path fichier = dossier_ / "CorrectionsTT.dat";
  const std::string liste = OctetsListe(CorrectionsTTInstallees());
  EcritContenu(fichier, liste);
  OuvertEnLecture(dossier_.Chemin());
  fs::permissions(fichier, fs::perms::owner_read | fs::perms::owner_write |
                               fs::perms::group_read | fs::perms::others_read);
  plateforme::FixeDossierProgrammeInscriptible(false);
  const DemarrageListe attendu{
      "sans dossier personnel",
      {kTitreRappel, QString::fromUtf8(textes::kTitreAvertissement),
       QString::fromUtf8(textes::kTitreFichierAbsent)},
      "Vendredi 1er janvier 2027",
      false,
      {"«\u00A0" + fichier.string() + "\u00A0»", "installé avec le programme",
       plateforme::kCauseSansDossierPersonnel},
      "Avec un dossier personnel à vous seul, le programme y garderait sa propre copie de la "
      "liste, que vous pourriez mettre à jour."};
  EXPECT_EQ(CommeUtilisateurSansDossier(sansEntree, [&] { return FautesDuDemarrage(attendu); }), "");
  EXPECT_TRUE(ContenuFichier(fichier) == liste);
}

// The two other lists that no change could be kept in, each as another user would meet it (the
// super-user writes any file, so a child process run as a user without an entry): a list its
// owner protected (mode 444), in a folder where the program may write, and a missing list with
// no home folder to begin one in. Neither start sends the user to the editor, which would refuse.
TEST_F(EcranOuvertureFenetre, ListeProtegeeOuAbsenteSansDossierNEnvoiePasALEditeur) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the super-user, to run the program as another user";
  const uid_t sansEntree = UtilisateurSansEntree();
  plateforme::FixeHeureSysteme(HeureUTC{2027, 8, 2, 9, 0, 0, 0});
  const fs::path fichier = dossier_ / "CorrectionsTT.dat";
  const std::string liste = OctetsListe(CorrectionsTTInstallees());
  const QString editeur = QStringLiteral("Secondes intercalaires");

  // Protected by the user, its owner, in the user's own program folder: the reminder says that it
  // is theirs; owned by another (root), what its owner may do.
  EcritContenu(fichier, liste);
  ASSERT_EQ(::chown(dossier_.Chemin().c_str(), sansEntree, sansEntree), 0);
  plateforme::FixeDossierProgrammeInscriptible(true);
  const fs::perms lecture = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const struct {
    const char* quoi;
    uid_t proprietaire;
    fs::perms droits;
    const char* conseil;
  } protegees[] = {
      {"protégée par l'utilisateur, son propriétaire", sansEntree, lecture,
       "Ce fichier est à vous, protégé en écriture\u00A0: rendez-le modifiable (chmod u+w) pour "
       "que le programme le mette à jour, ou remplacez-le vous-même par une liste à jour."},
      {"d'un autre propriétaire", 0, lecture | fs::perms::owner_write,
       "Le propriétaire de ce fichier peut le remplacer par une liste à jour, ou permettre au "
       "programme de le modifier."},
  };
  for (const auto& p : protegees) {
    ASSERT_EQ(::chown(fichier.c_str(), p.proprietaire, p.proprietaire), 0);
    fs::permissions(fichier, p.droits);
    const DemarrageListe attendu{
        p.quoi,
        {kTitreRappel, QString::fromUtf8(textes::kTitreAvertissement),
         QString::fromUtf8(textes::kTitreFichierAbsent)},
        "Vendredi 1er janvier 2027",
        false,
        {"«\u00A0" + fichier.string() + "\u00A0»", "ne pourrait pas y être enregistrée", "accès refusé"},
        p.conseil};
    EXPECT_EQ(CommeUtilisateurSansDossier(sansEntree, [&] { return FautesDuDemarrage(attendu); }), "");
    EXPECT_TRUE(ContenuFichier(fichier) == liste) << p.quoi;
  }

  // Missing, in a read-only installation, with no home folder.
  fs::remove(fichier);
  ASSERT_EQ(::chown(dossier_.Chemin().c_str(), 0, 0), 0);
  OuvertEnLecture(dossier_.Chemin());
  plateforme::FixeDossierProgrammeInscriptible(false);
  EXPECT_EQ(CommeUtilisateurSansDossier(sansEntree, [&]() -> std::string {
              OublieCorrectionsTT();
              Définitions bloc;
              InitialiseCouleurs(bloc);
              plateforme::Scenario s;
              auto* ecran = new PageDeGarde(bloc, nullptr);
              s.Remplit([&](QWidget&) { ecran->FinPageDeGarde(); }).RepondOK().RepondOK();
              plateforme::OuvreModal(ecran, nullptr);
              std::string fautes;
              if (!s.Manque().empty()) fautes += "boîte sans réponse : " + s.Manque() + "\n";
              const auto boites = Boites(s);
              const auto titres = TitresBoites(s);
              if (boites.empty() || boites[0].titre != QString::fromUtf8(textes::kTitreFichierAbsent))
                return fautes + "pas de boîte « Fichier introuvable » : " +
                       QStringList(titres.begin(), titres.end()).join(" | ").toStdString();
              const QString texte = boites[0].texte;
              if (texte.contains(editeur)) fautes += "envoie à l'éditeur : " + texte.toStdString() + "\n";
              for (const char* raison : {plateforme::kCauseSansDossierPersonnel, "Réinstallez"})
                if (!texte.contains(QString::fromUtf8(raison)))
                  fautes += std::string("sans « ") + raison + " » : " + texte.toStdString() + "\n";
              if (ListeEditeurCorrectionsTT().Modifiable()) fautes += "l'éditeur offre un changement\n";
              return fautes;
            }),
            "");
  EXPECT_FALSE(fs::exists(fichier));
}
