// F1 in a message box as the program shows it: which help page opens. For the tests whose
// program folder is a fresh one (it holds no help), the help of the sources stands in for it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <string>

#include "plateforme/dialogues.h"
#include "principal/fenetres/aide.h"
#include "tests/commun/contextes_aide.h"

// While it lives, the program's help is the sources' (donnees/Aide/) and F1 opens the viewer;
// made before the boxes are built, since a box names the help file of that moment.
class AideDesSources {
 public:
  AideDesSources() {
    plateforme::FixeFichierAideProgramme(
        QString::fromStdString((DossierAideSources() / "Veltaris.chm").string()));
    InstalleAideProgramme();
  }
  ~AideDesSources() {
    Ferme();
    plateforme::InstalleAide(nullptr);
    plateforme::FixeFichierAideProgramme(QString());
  }
  AideDesSources(const AideDesSources&) = delete;
  AideDesSources& operator=(const AideDesSources&) = delete;

  // The page F1 opens in the box `m` shown over nothing, its OK button in focus: its file name,
  // its title and its text as the viewer shows them (empty when no viewer opened). The box stays
  // open until the viewer has been read, then closes with it.
  struct Page {
    std::string fichier, titre;  // UTF-8
    QString texte;
  };
  static Page F1DansLaBoite(const plateforme::Message& m) {
    Ferme();
    plateforme::FenetreMessage boite(m);
    boite.show();
    boite.activateWindow();
    QPushButton* ok = boite.Bouton(QStringLiteral("OK"));
    EXPECT_NE(ok, nullptr);
    if (!ok) return {};
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_F1);
    Page p;
    if (FenetreAide* a = FenetreAide::Ouverte()) {
      p.fichier = a->SujetAffiche().fileName().toStdString();
      p.titre = a->Navigateur()->documentTitle().toStdString();
      p.texte = a->Navigateur()->toPlainText();
    }
    EXPECT_TRUE(boite.isVisible()) << "the box stays open";
    Ferme();
    return p;
  }

 private:
  static void Ferme() {
    if (FenetreAide* a = FenetreAide::Ouverte()) {
      a->close();
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
};
