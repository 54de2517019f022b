// F1 in a message box as the program shows it: which help page opens. For the tests whose
// program folder is a fresh one (it holds no help), the help of the sources stands in for it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <filesystem>
#include <string>

#include "plateforme/dialogues.h"
#include "principal/fenetres/aide.h"
#include "tests/commun/contextes_aide.h"

// The text of the line at the top of the viewer's visible part: the heading of the section it
// was opened at, or the page's title at its top.
inline QString LigneEnHaut(FenetreAide& a) {
  return a.Navigateur()->cursorForPosition(QPoint(8, 8)).block().text();
}

// Clicks, in the viewer, the first link whose target ends with `fin`, as the user clicks it
// (scrolled into view first). False when the page has no such link.
inline bool CliqueLien(QTextBrowser& navigateur, const QString& fin) {
  const QTextDocument* doc = navigateur.document();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.charFormat().isAnchor() || !f.charFormat().anchorHref().endsWith(fin)) continue;
      QTextCursor c(navigateur.document());
      c.setPosition(f.position() + f.length() / 2);
      navigateur.setTextCursor(c);
      navigateur.ensureCursorVisible();
      QApplication::processEvents();
      const QPoint ici = navigateur.cursorRect(c).center();
      QTest::mouseClick(navigateur.viewport(), Qt::LeftButton, {}, ici);
      QApplication::processEvents();
      return true;
    }
  }
  return false;
}

// While it lives, the program's help is the sources' (donnees/Aide/, or a copy of it for a child
// run as another account, CopieLisibleParTous) and F1 opens the viewer; made before the boxes are
// built, since a box names the help file of that moment.
class AideDesSources {
 public:
  explicit AideDesSources(const std::filesystem::path& dossier = DossierAideSources()) {
    plateforme::FixeFichierAideProgramme(QString::fromStdString((dossier / "Veltaris.chm").string()));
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
  // the anchor it was opened at, its title and its text as the viewer shows them, and the line
  // at the top of the viewer (empty when no viewer opened). The box stays open until the viewer
  // has been read, then closes with it.
  struct Page {
    std::string fichier, ancre, titre;  // UTF-8
    QString texte, enHaut;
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
      p.ancre = a->SujetAffiche().fragment().toStdString();
      p.titre = a->Navigateur()->documentTitle().toStdString();
      p.texte = a->Navigateur()->toPlainText();
      p.enHaut = LigneEnHaut(*a);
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
