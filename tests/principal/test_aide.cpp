// The help: the map of contexts, a topic for every context the program hands over, the viewer,
// and F1.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>

#include <filesystem>
#include <fstream>

#include "principal/fenetres/aide.h"
#include "principal/carte_aide.h"
#include "plateforme/dialogues.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/principal/outils_fenetres.h"

namespace {
// Every help context that a window, a menu item or a message box of the program hands over.
constexpr int kContextes[] = {0,   4,   5,   6,   9,   12,  13,  14,  15,  16,  17,  18,  19,  20,
                              21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,
                              34,  35,  36,  37,  38,  39,  41,  42,  43,  44,  45,  46,  47,
                              48,  50,  51,  52,  53,  100, 101, 200, 710, 711, 712, 713, 714, 715,
                              716, 971, 972, 973, 974, 975, 976, 1000, 2000, 2001, 3000, 3001,
                              3002, 3003};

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
}

TEST(Aide, UnSujetPourChaqueContexte) {
  const std::filesystem::path carteChemin = CarteDeLAide(FichierAideDuProgramme()).toStdString();
  EXPECT_EQ(carteChemin.filename(), "contextes.txt");
  const auto carte = aide::LitCarteAide(carteChemin.string());
  for (int c : kContextes) {
    const std::string sujet = aide::SujetDuContexte(carte, c);
    EXPECT_FALSE(sujet.empty()) << "contexte " << c;
    const auto chemin = carteChemin.parent_path() / sujet;
    EXPECT_TRUE(std::filesystem::exists(chemin)) << chemin;
    std::ifstream f(chemin);
    const std::string html((std::istreambuf_iterator<char>(f)), {});
    EXPECT_NE(html.find("<p>"), std::string::npos) << sujet;  // a topic with text
  }
  EXPECT_TRUE(std::filesystem::exists(carteChemin.parent_path() / "sommaire.html"));
}

TEST(Aide, VisionneuseAuContexte) {
  FenetreAide* a = FenetreAide::Montre(FichierAideDuProgramme(), 15);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->windowTitle(), QStringLiteral("Aide de l'éditeur d'Veltaris"));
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
  m.titre = QStringLiteral("ATTENTION MISE A JOUR RECOMMANDEE !");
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
