// The help: the map of contexts, a topic for every context the program hands over, the viewer,
// and F1.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QPushButton>
#include <QTextBrowser>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "principal/fenetres/aide.h"
#include "principal/fenetres/documents.h"
#include "principal/fenetres/principal_fenetre.h"
#include "principal/carte_aide.h"
#include "commun/fenetres/interface.h"
#include "plateforme/dialogues.h"
#include "orthodromie/fenetres/entree_ortho.h"
#include "saisie/fenetres/dialogue_exercice.h"
#include "saisie/fenetres/entree_exercice.h"
#include "tests/commun/aide_f1.h"
#include "tests/commun/contextes_aide.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/principal/outils_fenetres.h"

namespace {
void FermeAide() {
  if (FenetreAide* a = FenetreAide::Ouverte()) {
    a->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
}  // namespace

TEST(Aide, CarteLueEtLignesAbimeesIgnorees) {
  DossierTemporaire dossier;
  EcritContenu(dossier / "carte.txt",
               "# commentaire\n6\tprincipal.html\r\nabc\tx.html\n15\n7x\ty.html\n200\tcours.html\n");
  const auto carte = aide::LitCarteAide((dossier / "carte.txt").string());
  ASSERT_EQ(carte.size(), 2u);
  EXPECT_EQ(aide::SujetDuContexte(carte, 6), "principal.html");
  EXPECT_EQ(aide::SujetDuContexte(carte, 200), "cours.html");
  EXPECT_EQ(aide::SujetDuContexte(carte, 15), "");
  EXPECT_TRUE(aide::LitCarteAide((dossier / "absente.txt").string()).empty());
  // A section: the page and its anchor.
  EXPECT_EQ(aide::PageDuSujet("exercices.html#fichier").page, "exercices.html");
  EXPECT_EQ(aide::PageDuSujet("exercices.html#fichier").ancre, "fichier");
  EXPECT_EQ(aide::PageDuSujet("exercices.html").ancre, "");
}

// A context mapped to a section opens its page scrolled to the section's heading; the page's own
// context, to its top, in the same viewer; the section again, from the top.
TEST(Aide, VisionneuseALaSection) {
  struct Cas {
    int contexte;
    const char* ancre;
    const char* enHaut;
  };
  const Cas cas[] = {
      {ContexteAideEnregistrementExercice, "fichier", "Le fichier des exercices"},
      {35, "", "Les exercices"},
      {ContexteAideEnregistrementExercice, "fichier", "Le fichier des exercices"},
  };
  for (const Cas& c : cas) {
    FenetreAide* a = FenetreAide::Montre(FichierAideDuProgramme(), c.contexte);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->ContexteAffiche(), c.contexte);
    EXPECT_EQ(a->SujetAffiche().fileName(), QStringLiteral("exercices.html"));
    EXPECT_EQ(a->SujetAffiche().fragment().toStdString(), c.ancre);
    EXPECT_EQ(LigneEnHaut(*a).toStdString(), c.enHaut) << c.contexte;
  }
  FermeAide();
}

// The help F1 opens from every exercise entry window leads, by a link the user clicks, to what to
// do when no folder is safe: the exercises page, scrolled to that section.
TEST(Aide, DesFenetresDeSaisieAuDossierPeuSur) {
  for (const MembreEntree& m : {MembreEntreeSoleil(), MembreEntreeEtoile(), MembreEntreePlanete(),
                                MembreEntreeLune(), MembreEntreeMeridienne(), MembreEntreePolaire(),
                                MembreEntreeOrtho()}) {
    SCOPED_TRACE(m.aide);
    FenetreAide* a = FenetreAide::Montre(
        QString::fromStdString((DossierAideSources() / "Veltaris.chm").string()), m.aide);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(CliqueLien(*a->Navigateur(), QStringLiteral("#dossier-sur")));
    EXPECT_EQ(a->SujetAffiche().fileName(), QStringLiteral("exercices.html"));
    EXPECT_EQ(a->SujetAffiche().fragment(), QStringLiteral("dossier-sur"));
    EXPECT_EQ(LigneEnHaut(*a), QStringLiteral("Aucun dossier sûr\u00A0: ce qu'il faut faire"));
  }
  FermeAide();
}

// Every help context the program hands over opens a page: the main window's and its menu
// items', those of every window of the program's table (built, not shown), and whatever else
// the tests of this program handed over, message boxes included (the main of every test
// program checks the same after its tests).
TEST(Aide, UnSujetPourChaqueContexteDuProgramme) {
  // The exercise windows keep their record: in the user's data folder for an account that may not
  // write in the program folder (the build tree, run by another account than its owner).
  const DossierUtilisateurEssai donnees;
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  InitialiseCouleurs(d);
  { Principal principal(d); }
  // Each window is built as its menu command builds it; what it asks while it loads (a box, or
  // a wait window that runs by itself) is answered. A window may decline to open (an exercise
  // whose star cannot be read): it has handed over its context all the same.
  for (const QString& nom : NomsFenetres()) {
    auto construit = [&](const std::function<void(plateforme::Scenario&)>& reponses) {
      plateforme::Scenario s;
      reponses(s);
      try {
        FabriqueDe(nom)(d, nullptr);
        return std::string();
      } catch (const plateforme::ReponseManquante& e) {
        return e.quoi;
      }
    };
    std::string faute = construit([](plateforme::Scenario& s) { s.RepondOK(); });
    if (!faute.empty()) faute = construit([](plateforme::Scenario& s) { s.LaisseFaire(); });
    EXPECT_EQ(faute, "") << nom.toStdString();
  }
  const std::set<int>& remis = plateforme::ContextesAideRemis();
  // The collection sees the windows and the menus: a document, an exercise, a worksheet, an
  // entry window, a menu item of its own.
  for (int c : {15, 18, 27, 37, 38, 42, 51, 2001})
    EXPECT_EQ(remis.count(c), 1u) << "contexte " << c;
  const auto fautes = ContextesSansPage(remis);
  EXPECT_TRUE(fautes.empty()) << ::testing::PrintToString(fautes);
  EXPECT_TRUE(std::filesystem::exists(DossierAideSources() / "sommaire.html"));
}

// The check itself: a context missing from the map, and one whose page is missing.
TEST(Aide, ContexteSansPageSignale) {
  EXPECT_TRUE(ContextesSansPage({6, 200}).empty());
  const auto fautes = ContextesSansPage({6, 123456});
  ASSERT_EQ(fautes.size(), 1u);
  EXPECT_NE(fautes[0].find("123456"), std::string::npos);
}

namespace {

std::string PageAide(const std::filesystem::path& page) {
  std::ifstream f(page);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The words a reader reads: tags, the title and the link back to the contents left out; a
// non-breaking blank parts words as a blank does.
int MotsDeLaPage(std::string html) {
  html = std::regex_replace(html, std::regex("<title>.*</title>"), " ");
  html = std::regex_replace(html, std::regex("<a href=\"sommaire.html\">[^<]*</a>"), " ");
  html = std::regex_replace(html, std::regex("<[^>]*>|&nbsp;|\u00a0"), " ");
  int mots = 0;
  static const std::regex mot(R"([A-Za-z0-9\x80-\xff][A-Za-z0-9\x80-\xff'’,.°]*)");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), mot); it != std::sregex_iterator();
       ++it)
    ++mots;
  return mots;
}

}  // namespace

// Every page teaches: what the window or message is for, its controls, how to read its
// document. The short pages are the messages' (a question or a warning and its buttons).
TEST(Aide, PagesQuiExpliquent) {
  const std::set<std::string> courtes = {"a_propos.html", "debordement.html",
                                         "erreur_imprimante.html"};
  const auto carte = aide::LitCarteAide((DossierAideSources() / "contextes.txt").string());
  std::set<std::string> pages;
  for (const auto& [contexte, sujet] : carte) pages.insert(aide::PageDuSujet(sujet).page);
  for (const std::string& page : pages) {
    const int mots = MotsDeLaPage(PageAide(DossierAideSources() / page));
    EXPECT_GE(mots, courtes.count(page) ? 40 : 80) << page;
  }
}

// Every link of the help leads to a page, and to a section the page has; the contents lead to
// every page.
TEST(Aide, LiensVersDesPagesQuiExistent) {
  const auto dossier = DossierAideSources();
  static const std::regex lien("href=\"([^\"#]+)(#([^\"]*))?\"");
  std::set<std::string> depuisLeSommaire;
  for (const auto& e : std::filesystem::directory_iterator(dossier)) {
    if (e.path().extension() != ".html") continue;
    const std::string html = PageAide(e.path());
    for (auto it = std::sregex_iterator(html.begin(), html.end(), lien); it != std::sregex_iterator();
         ++it) {
      const std::string cible = (*it)[1];
      EXPECT_TRUE(std::filesystem::exists(dossier / cible)) << e.path().filename() << " → " << cible;
      if ((*it)[2].matched) {
        const std::string ancre = (*it)[3];
        EXPECT_NE(PageAide(dossier / cible).find("<a name=\"" + ancre + "\">"), std::string::npos)
            << e.path().filename() << " → " << cible << "#" << ancre;
      }
      if (e.path().filename() == "sommaire.html") depuisLeSommaire.insert(cible);
    }
  }
  for (const auto& e : std::filesystem::directory_iterator(dossier)) {
    if (e.path().extension() == ".html" && e.path().filename() != "sommaire.html") {
      EXPECT_EQ(depuisLeSommaire.count(e.path().filename().string()), 1u) << e.path().filename();
    }
  }
}

TEST(Aide, VisionneuseAuContexte) {
  FenetreAide* a = FenetreAide::Montre(FichierAideDuProgramme(), 15);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->windowTitle(), QStringLiteral("Aide de l'éditeur de Veltaris"));
  EXPECT_EQ(a->ContexteAffiche(), 15);
  EXPECT_TRUE(a->SujetAffiche().toString().endsWith(QStringLiteral("mode_emploi.html")));
  EXPECT_TRUE(a->Navigateur()->toPlainText().contains(QStringLiteral("mode d'emploi imprimé")));
  // One viewer: a second call moves it to the new topic.
  EXPECT_EQ(FenetreAide::Montre(FichierAideDuProgramme(), 999999), a);
  EXPECT_EQ(a->ContexteAffiche(), std::nullopt);  // unknown: the contents
  EXPECT_TRUE(a->SujetAffiche().toString().endsWith(QStringLiteral("sommaire.html")));
  FermeAide();
  EXPECT_EQ(FenetreAide::Ouverte(), nullptr);
}

// Back and forward through the pages seen: the two buttons and the keys, each greyed at its end
// of the history; the caption stays.
TEST(Aide, PrecedentEtSuivant) {
  FenetreAide* a = FenetreAide::Montre(FichierAideDuProgramme(), 6);
  ASSERT_TRUE(QTest::qWaitForWindowActive(a));
  EXPECT_FALSE(a->BoutonPrecedent()->isEnabled());
  EXPECT_FALSE(a->BoutonSuivant()->isEnabled());
  FenetreAide::Montre(FichierAideDuProgramme(), 15);
  // A link followed.
  a->Navigateur()->setSource(a->SujetAffiche().resolved(QUrl(QStringLiteral("sommaire.html"))));
  QTextBrowser* n = a->Navigateur();
  struct Cas {
    const char* geste;
    std::function<void()> fait;
    const char* page;
    bool precedent, suivant;
  };
  const Cas cas[] = {
      {"link", [] {}, "sommaire.html", true, false},
      {"Précédent", [&] { a->BoutonPrecedent()->click(); }, "mode_emploi.html", true, true},
      {"Alt+Left", [&] { QTest::keyClick(n, Qt::Key_Left, Qt::AltModifier); }, "principal.html",
       false, true},
      {"Backspace at the start", [&] { QTest::keyClick(n, Qt::Key_Backspace); }, "principal.html",
       false, true},
      {"Suivant", [&] { a->BoutonSuivant()->click(); }, "mode_emploi.html", true, true},
      {"Alt+Right", [&] { QTest::keyClick(n, Qt::Key_Right, Qt::AltModifier); }, "sommaire.html",
       true, false},
      {"Backspace", [&] { QTest::keyClick(n, Qt::Key_Backspace); }, "mode_emploi.html", true, true},
  };
  for (const Cas& c : cas) {
    c.fait();
    EXPECT_EQ(a->SujetAffiche().fileName().toStdString(), c.page) << c.geste;
    EXPECT_EQ(a->BoutonPrecedent()->isEnabled(), c.precedent) << c.geste;
    EXPECT_EQ(a->BoutonSuivant()->isEnabled(), c.suivant) << c.geste;
  }
  EXPECT_EQ(a->windowTitle(), QStringLiteral("Aide de l'éditeur de Veltaris"));
  FermeAide();
}

TEST(Aide, CHelpDesignationEtCommandes) {
  EXPECT_EQ(CHelp::DesignationFichier(QStringLiteral("a/b.txt"), QString()), QStringLiteral("a/b.txt"));
  EXPECT_EQ(CHelp::DesignationFichier(QStringLiteral(" a/b.txt "), QStringLiteral(" Fenêtre ")),
            QStringLiteral("a/b.txt>Fenêtre"));
  CHelp::Show(FichierAideDuProgramme(), kFenetreTypeAide, 200);
  ASSERT_NE(FenetreAide::Ouverte(), nullptr);
  EXPECT_EQ(FenetreAide::Ouverte()->ContexteAffiche(), 200);
  CHelp::Show(FichierAideDuProgramme(), kFenetreTypeAide);
  EXPECT_EQ(FenetreAide::Ouverte()->ContexteAffiche(), std::nullopt);
  FermeAide();
}

TEST(Aide, ToucheF1SurFenetreEtSurMenu) {
  FiltreToucheF1::Installe();
  QDialog fenetre;
  FixeContexteAide(&fenetre, 37);
  auto* enfant = new QWidget(&fenetre);
  enfant->setFocusPolicy(Qt::StrongFocus);
  fenetre.show();
  fenetre.activateWindow();
  enfant->setFocus();
  QTest::keyClick(enfant, Qt::Key_F1);
  ASSERT_NE(FenetreAide::Ouverte(), nullptr);
  EXPECT_EQ(FenetreAide::Ouverte()->ContexteAffiche(), 37);
  FermeAide();

  // A highlighted menu item: its own context.
  QMenu menu;
  FixeContexteAide(menu.menuAction(), 13);
  QAction* item = menu.addAction(QStringLiteral("Passage au Méridien de &Greenwich"));
  FixeContexteAide(item, 12);
  QAction* sansAide = menu.addAction(QStringLiteral("&Mentions légales"));
  menu.popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }, 2000));
  menu.setActiveAction(item);
  QTest::keyClick(&menu, Qt::Key_F1);
  ASSERT_NE(FenetreAide::Ouverte(), nullptr);
  EXPECT_EQ(FenetreAide::Ouverte()->ContexteAffiche(), 12);
  // An item without a context: its menu's.
  menu.setActiveAction(sansAide);
  QTest::keyClick(&menu, Qt::Key_F1);
  EXPECT_EQ(FenetreAide::Ouverte()->ContexteAffiche(), 13);
  menu.close();
  FermeAide();
}

TEST(Aide, BoutonAideDesBoitesSansFermer) {
  InstalleAideProgramme();
  plateforme::Message m;
  m.texte = QStringLiteral("     Texte");
  m.titre = QStringLiteral("ATTENTION MISE À JOUR RECOMMANDÉE\u00A0!");
  m.fichierAide = FichierAideDuProgramme();
  m.contexteAide = 2000;
  m.boutonAide = true;
  plateforme::FenetreMessage boite(m);
  boite.show();
  ASSERT_NE(boite.Bouton(QStringLiteral("Aide")), nullptr);
  boite.Bouton(QStringLiteral("Aide"))->click();
  ASSERT_NE(FenetreAide::Ouverte(), nullptr);
  EXPECT_EQ(FenetreAide::Ouverte()->ContexteAffiche(), 2000);
  EXPECT_TRUE(FenetreAide::Ouverte()->SujetAffiche().toString().endsWith(
      QStringLiteral("secondes_mise_a_jour.html")));
  EXPECT_TRUE(boite.isVisible());  // the box stays open
  FermeAide();
}

// F1 in a message box opens the help at the box's own context, where its Aide button opens it,
// not at its owner's (the main window's context 6); also in a box that shows no Help button but
// names its help (the paper-turn message).
TEST(Aide, ToucheF1DansUneBoiteOuvreSonContexte) {
  InstalleAideProgramme();
  QDialog proprietaire;
  FixeContexteAide(&proprietaire, 6);
  proprietaire.show();
  struct Cas {
    const char* titre;
    plateforme::Boutons boutons;
    int contexte;
    bool boutonAide;
    const char* page;
  };
  const Cas cas[] = {
      {"VOTRE PROGRAMME EST À JOUR\u00A0!", plateforme::Boutons::OuiNon, 2000, true,
       "secondes_mise_a_jour.html"},
      {"Impression de la page de garde", plateforme::Boutons::OKAnnuler, 100, true,
       "garde_annuelle.html"},
      {"IMPRESSION EN COURS", plateforme::Boutons::OK, 1000, false, "erreur_imprimante.html"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.titre);
    const plateforme::Message m =
        MessageProgramme("     Texte", QString::fromUtf8(c.titre), c.boutons,
                         plateforme::Icone::Question, c.contexte, c.boutonAide);
    plateforme::FenetreMessage boite(m, &proprietaire);
    boite.show();
    boite.activateWindow();
    QPushButton* bouton = boite.Bouton(c.boutons == plateforme::Boutons::OuiNon
                                           ? QStringLiteral("Oui")
                                           : QStringLiteral("OK"));
    ASSERT_NE(bouton, nullptr);
    bouton->setFocus();
    QTest::keyClick(bouton, Qt::Key_F1);
    ASSERT_NE(FenetreAide::Ouverte(), nullptr);
    EXPECT_EQ(FenetreAide::Ouverte()->ContexteAffiche(), c.contexte);
    EXPECT_TRUE(FenetreAide::Ouverte()->SujetAffiche().toString().endsWith(
        QString::fromUtf8(c.page)));
    EXPECT_TRUE(boite.isVisible());  // the box stays open
    // Its Aide button, when it has one, opens the same page.
    FermeAide();
    if (QPushButton* aide = boite.Bouton(QStringLiteral("Aide"))) {
      aide->click();
      ASSERT_NE(FenetreAide::Ouverte(), nullptr);
      EXPECT_EQ(FenetreAide::Ouverte()->ContexteAffiche(), c.contexte);
      FermeAide();
    }
  }
}

// F1 in a document window and in a worksheet window (the window family of the exercises),
// opened from the main window: the viewer opens wholly on the screen, title bar and borders
// included, at the two usual screen sizes. Each size is a child run of this test program on an
// offscreen screen of that size, whose windows get frames (the second test below).
TEST(Aide, VisionneuseEntiereSurLEcran) {
  for (const QSize ecran : {QSize(1024, 768), QSize(1280, 1024)}) {
    SCOPED_TRACE(ecran.width());
    DossierTemporaire dossier;
    const std::filesystem::path config = dossier / "ecran.json";
    EcritContenu(config, "{\"windowFrameMargins\": true, \"screens\": [{\"name\": \"ecran\", "
                         "\"x\": 0, \"y\": 0, \"width\": " + std::to_string(ecran.width()) +
                         ", \"height\": " + std::to_string(ecran.height()) +
                         ", \"logicalDpi\": 96}]}");
    QProcess enfant;
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    enfant.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=Aide.DISABLED_VisionneuseEntiereSurLEcranEnfant"),
                  QStringLiteral("-platform"),
                  QStringLiteral("offscreen:configfile=") + QString::fromStdString(config.string())});
    ASSERT_TRUE(enfant.waitForFinished(300000));
    const QString sortie = QString::fromLocal8Bit(enfant.readAll());
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains(QStringLiteral("écran %1x%2").arg(ecran.width()).arg(ecran.height())))
        << sortie.toStdString();
    EXPECT_EQ(sortie.count(QStringLiteral("[       OK ]")), 1) << sortie.toStdString();
  }
}

TEST(Aide, DISABLED_VisionneuseEntiereSurLEcranEnfant) {
  InstalleAideProgramme();
  const QRect disponible = QGuiApplication::primaryScreen()->availableGeometry();
  std::printf("écran %dx%d\n", QGuiApplication::primaryScreen()->size().width(),
              QGuiApplication::primaryScreen()->size().height());
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  InitialiseCouleurs(d);
  Principal principal(d);
  principal.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
  for (const char* nom : {"Conversion", "CanevasSoleil"}) {
    SCOPED_TRACE(nom);
    FabriqueFenetre fabrique = FabriqueDe(QString::fromUtf8(nom));
    ASSERT_TRUE(fabrique);
    std::unique_ptr<QDialog> fenetre;
    try {
      fenetre = fabrique(d, &principal);
    } catch (const plateforme::ReponseManquante& e) {
      FAIL() << e.quoi;
    }
    ASSERT_NE(fenetre, nullptr);
    QRect cadreFenetre, cadreAide;
    plateforme::Scenario scenario;
    scenario.Remplit([&](QWidget& w) {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
      cadreFenetre = w.frameGeometry();
      QTest::keyClick(&w, Qt::Key_F1);
      ASSERT_NE(FenetreAide::Ouverte(), nullptr);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(FenetreAide::Ouverte()));
      cadreAide = FenetreAide::Ouverte()->frameGeometry();
      FermeAide();
      w.close();
    });
    try {
      plateforme::OuvreModal(fenetre.release(), &principal);
    } catch (const plateforme::ReponseManquante& e) {
      FAIL() << e.quoi;
    }
    EXPECT_TRUE(disponible.contains(cadreAide))
        << "aide " << cadreAide.x() << "," << cadreAide.y() << " " << cadreAide.width() << "x"
        << cadreAide.height() << ", fenêtre " << cadreFenetre.x() << "," << cadreFenetre.y()
        << " " << cadreFenetre.width() << "x" << cadreFenetre.height();
  }
}

// Where the viewer goes: centred on its owner, but inside the screen's free area.
TEST(Aide, PlaceDeLaVisionneuse) {
  const QRect ecran(0, 0, 1024, 768);
  struct Cas {
    const char* quoi;
    QRect proprietaire;
    QPoint attendu;
  };
  const Cas cas[] = {
      {"owner in the middle", QRect(112, 108, 800, 552), QPoint(192, 104)},
      {"owner against the bottom: moved up", QRect(112, 216, 800, 552), QPoint(192, 208)},
      {"owner against the top left corner", QRect(-20, -40, 300, 200), QPoint(0, 0)},
      {"owner past the right edge", QRect(900, 100, 600, 600), QPoint(384, 120)},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PlaceFenetreAide(c.proprietaire, QSize(640, 560), ecran), c.attendu) << c.quoi;
  // A viewer larger than the screen shows its title bar.
  EXPECT_EQ(PlaceFenetreAide(QRect(0, 0, 640, 480), QSize(700, 600), QRect(0, 0, 640, 480)),
            QPoint(0, 0));
}

TEST(Aide, VisionneuseUtilisableAuDessusDUneFenetreModale) {
  auto* modale = new QDialog;
  modale->setWindowModality(Qt::ApplicationModal);
  modale->show();
  ASSERT_EQ(QApplication::activeModalWidget(), modale);
  FenetreAide* a = FenetreAide::Montre(FichierAideDuProgramme(), 6);
  // Modal itself while the modal window lives, so that it takes input above it.
  EXPECT_EQ(a->windowModality(), Qt::ApplicationModal);
  EXPECT_TRUE(a->isVisible());
  delete modale;
  EXPECT_EQ(a->windowModality(), Qt::NonModal);
  EXPECT_TRUE(a->isVisible());
  FermeAide();
}

namespace {

// The help's text as one line: blanks run together, the entities of its pages decoded.
std::string HtmlSurUneLigne(std::string html) {
  html = std::regex_replace(html, std::regex("\\s+"), " ");
  for (const auto& [entite, c] : std::vector<std::pair<std::string, std::string>>{
           {"&#x27;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&nbsp;", " "}})
    for (std::size_t i; (i = html.find(entite)) != std::string::npos;) html.replace(i, entite.size(), c);
  return html;
}

// The menu paths a help page names: « menu <b>A › B</b> » or « commande <b>A › B › C</b> », from
// a title of the bar down to the item, each name as the menu shows it (tags inside, such as a
// link, left out). Every other « menu » of the page is a failure unless it is « sous-menu »,
// « article de menu » or the button « Retour au menu »: a path written otherwise would escape.
struct CheminsDeLaPage {
  std::vector<std::vector<std::string>> chemins;
  std::vector<std::string> ailleurs;  // the words around each « menu » of no path
};
CheminsDeLaPage CheminsDeMenu(const std::string& html) {
  CheminsDeLaPage r;
  static const std::regex chemin("(?:menu|commande) <b>(.*?)</b>");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), chemin); it != std::sregex_iterator();
       ++it) {
    const std::string texte = std::regex_replace((*it)[1].str(), std::regex("<[^>]*>"), "");
    std::vector<std::string> noms;
    const std::string separateur = " › ";
    std::size_t debut = 0;
    for (std::size_t fin; (fin = texte.find(separateur, debut)) != std::string::npos;
         debut = fin + separateur.size())
      noms.push_back(texte.substr(debut, fin - debut));
    noms.push_back(texte.substr(debut));
    r.chemins.push_back(noms);
  }
  auto lettre = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || (c & 0x80); };
  for (const std::string& mot : std::vector<std::string>{"menu", "Menu"}) {
    for (std::size_t i = html.find(mot); i != std::string::npos; i = html.find(mot, i + 1)) {
      const std::size_t fin = i + mot.size();
      if ((i > 0 && lettre(html[i - 1])) || (fin < html.size() && lettre(html[fin])))
        continue;  // part of another word: sous-menu, menus
      if (html.compare(fin, 4, " <b>") == 0) continue;
      const std::string avant = html.substr(i >= 12 ? i - 12 : 0, i >= 12 ? 12 : i);
      if (avant.ends_with("article de ") || avant.ends_with("Retour au ")) continue;
      r.ailleurs.push_back(html.substr(i >= 30 ? i - 30 : 0, 60));
    }
  }
  return r;
}

// Follows a path from the menu bar: each name is the caption of an item of the level above,
// without its access-key mark (and without a closing period, which is punctuation in the help).
bool CheminDansLaBarre(const QMenuBar& barre, const std::vector<std::string>& noms) {
  QList<QAction*> niveau = barre.actions();
  for (std::size_t k = 0; k < noms.size(); ++k) {
    const QString nom = QString::fromStdString(noms[k]);
    QAction* trouve = nullptr;
    for (QAction* a : niveau) {
      const QString legende = a->text().remove(QLatin1Char('&'));
      if (legende == nom || (legende.endsWith('.') && !legende.endsWith(QStringLiteral("...")) &&
                             legende.chopped(1) == nom))
        trouve = a;
    }
    if (!trouve) return false;
    if (k + 1 < noms.size()) {
      if (!trouve->menu()) return false;
      niveau = trouve->menu()->actions();
    }
  }
  return true;
}

}  // namespace

// Every menu path the help names is in the main window's menus, at the place it says.
TEST(Aide, CheminsDeMenuDeLAide) {
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  InitialiseCouleurs(d);
  Principal principal(d);
  int chemins = 0;
  std::set<std::string> pages;
  for (const auto& e : std::filesystem::directory_iterator(DossierAideSources())) {
    if (e.path().extension() != ".html") continue;
    const std::string page = e.path().filename().string();
    const CheminsDeLaPage trouves = CheminsDeMenu(HtmlSurUneLigne(PageAide(e.path())));
    for (const auto& noms : trouves.chemins) {
      ++chemins;
      pages.insert(page);
      std::string texte;
      for (const auto& n : noms) texte += (texte.empty() ? "" : " › ") + n;
      EXPECT_TRUE(CheminDansLaBarre(*principal.menuBar(), noms)) << page << " : « " << texte << " »";
    }
    for (const auto& a : trouves.ailleurs)
      ADD_FAILURE() << page << " : a menu named otherwise than « menu <b>A › B</b> »: …" << a << "…";
  }
  std::printf("%d menu paths in %zu pages of the help\n", chemins, pages.size());
  // The pages that send the reader to a menu: the tutorial, the exercises, the printer set-up.
  for (const char* page : {"didacticiel.html", "exo_soleil.html", "format_papier.html", "a_propos.html"})
    EXPECT_EQ(pages.count(page), 1u) << page;
}
