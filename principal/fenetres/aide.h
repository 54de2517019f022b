// The program's help: our French topics under Aide/ in the program folder, a map of context ids,
// and the viewer window that shows them. F1 on a window or on a highlighted menu item and the
// Help buttons of the message boxes open it at their context.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <map>
#include <optional>
#include <string>

#include "commun/fenetres/interface.h"

class QPushButton;
class QTextBrowser;

// Caption of the viewer; the shut-down looks for it.
inline const QString kTitreFenetreAide = QStringLiteral("Aide de l'éditeur de Veltaris");
// The window type named by the help commands.
inline const QString kFenetreTypeAide = QStringLiteral("Fenêtre");

// The application's help file, set once at start-up (the platform's help file of the program).
// A help file names its folder: the viewer reads the map "contextes.txt" and the topics there.
void FixeFichierAideApplication(const QString& chemin);
QString FichierAideApplication();
// The help of the program folder: <folder>/Aide/Veltaris.chm.
QString FichierAideDuProgramme();
// The map of contexts of a help file: "contextes.txt" in its folder.
QString CarteDeLAide(const QString& fichierAide);

// The help context of a window or of a menu item: FixeContexteAide and ContexteAideDe of the
// document kit (commun/fenetres/interface.h).
// The context F1 opens: the highlighted menu item's if it has one (else its menu's), else the
// nearest window or control that has one, from `depuis` (the widget that got the key; the
// focus when none) up to its window.
std::optional<int> ContexteAideActif(QWidget* depuis = nullptr);

// Where the viewer opens: its frame (`cadre`, title bar and borders included) centred on the
// frame of the window it is opened from, as the platform centres a window on its owner, then
// moved back inside the screen's free area `disponible` (a frame larger than it shows its top
// left corner). Returns the frame's top left corner.
QPoint PlaceFenetreAide(const QRect& proprietaire, const QSize& cadre, const QRect& disponible);

// The viewer: one top-level window at most, not modal, closed by the program at shut-down.
class FenetreAide : public QWidget {
  Q_OBJECT
 public:
  // Opens the viewer (or brings it forward) on `fichierAide` at `contexte` (the top of its page,
  // or its section when the map names an anchor), or at the table of contents without one or
  // when the map has no topic for it.
  static FenetreAide* Montre(const QString& fichierAide, std::optional<int> contexte);
  // The open viewer, or nullptr.
  static FenetreAide* Ouverte();

  // Context the viewer was last opened at, nullopt for the contents.
  std::optional<int> ContexteAffiche() const { return contexte_; }
  QUrl SujetAffiche() const;
  QTextBrowser* Navigateur() const { return navigateur_; }
  // Back and forward through the pages seen (also Alt+Left, Backspace and Alt+Right).
  QPushButton* BoutonPrecedent() const { return precedent_; }
  QPushButton* BoutonSuivant() const { return suivant_; }

 private:
  explicit FenetreAide(QWidget* parent = nullptr);
  void Affiche(const QString& fichierAide, std::optional<int> contexte);
  // Places the new viewer wholly on the screen of the window it is opened from.
  void Place();

  QTextBrowser* navigateur_ = nullptr;
  QPushButton* precedent_ = nullptr;
  QPushButton* suivant_ = nullptr;
  std::optional<int> contexte_;
  static QPointer<FenetreAide> instance_;
};

// The small help class of the main window's commands.
class CHelp {
 public:
  // Designation of the file: `NewFile` unchanged when `WindowPane` is empty, otherwise both trimmed
  // and joined by ">".
  static QString DesignationFichier(const QString& NewFile, const QString& WindowPane);
  // Opens the viewer at `ContextID`, or at the contents without one.
  static void Show(const QString& NewFile, const QString& WindowPane,
                   std::optional<int> ContextID = std::nullopt);
};

// The help of the whole program, installed once at start: F1 anywhere opens the application's
// help at the context of the active window or highlighted menu item (in a message box, the
// box's own context), and the Help buttons of the message boxes open our viewer.
void InstalleAideProgramme();

class FiltreToucheF1 : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  static void Installe();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
};
