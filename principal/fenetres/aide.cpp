/*
 * Opens the program's help in one shared viewer window. F1, caught by an application-wide event
 * filter, finds the context of the highlighted menu item or of the nearest widget that has one.
 * FenetreAide::Montre then creates the viewer once, places it, and shows the page that the map in
 * the help file's folder gives for that context. The viewer stays in the static instance_ until it
 * is closed, which deletes it, so the next call builds a new one. CHelp and the platform's
 * Help-button callback both end in Montre.
 */
#include "principal/fenetres/aide.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <filesystem>

#include "principal/carte_aide.h"
#include "plateforme/dialogues.h"
#include "plateforme/enregistrements.h"

// Kept by the platform layer, and FichierAideApplication reads it back from there.
void FixeFichierAideApplication(const QString& chemin) {
  plateforme::FixeFichierAideProgramme(chemin);
}

QString FichierAideApplication() { return plateforme::FichierAideProgramme(); }

QString FichierAideDuProgramme() {
  const auto chemin = plateforme::JointCheminDonnees(plateforme::DossierProgramme(),
                                                     "\\Aide\\Veltaris.chm");
  return QString::fromStdString(chemin.string());
}

QString CarteDeLAide(const QString& fichierAide) {
  // A relative help path is resolved against the current directory by QFileInfo::absoluteDir, so
  // the map is looked for beside the absolute location of the help file.
  return QFileInfo(fichierAide).absoluteDir().filePath(QStringLiteral("contextes.txt"));
}

// An open popup menu wins over `depuis`, because while a menu is shown the key can reach another
// widget than the menu itself.
std::optional<int> ContexteAideActif(QWidget* depuis) {
  // A highlighted menu item first.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) menu = qobject_cast<QMenu*>(depuis);
  if (menu) {
    if (QAction* a = menu->activeAction()) {
      if (auto c = ContexteAideDe(a)) return c;
      // An item that opens a submenu without a context of its own falls back to that submenu's own
      // action.
      if (a->menu())
        if (auto c = ContexteAideDe(a->menu()->menuAction())) return c;
    }
    if (auto c = ContexteAideDe(menu->menuAction())) return c;
  }
  QWidget* w = depuis ? depuis : QApplication::focusWidget();
  // A highlighted menu-bar title is only looked at when the key reached the bar itself, or when
  // nothing was given and the bar has the focus.
  if (auto* barre = qobject_cast<QMenuBar*>(w))
    if (QAction* a = barre->activeAction())
      if (auto c = ContexteAideDe(a)) return c;
  // With no focus at all, the modal window and then the active window are the start; the walk up
  // the parents stops at the first widget that has a context, and nullopt comes back when none
  // does.
  if (!w) w = QApplication::activeModalWidget();
  if (!w) w = QApplication::activeWindow();
  for (; w; w = w->parentWidget())
    if (auto c = ContexteAideDe(w)) return c;
  return std::nullopt;
}

// QPointer turns null when the viewer is deleted on close, so Montre and Ouverte see that it is
// gone.
QPointer<FenetreAide> FenetreAide::instance_;

FenetreAide::FenetreAide(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FenetreAide"));
  // Closing deletes the window, which clears instance_.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(kTitreFenetreAide);
  navigateur_ = new QTextBrowser(this);
  navigateur_->setObjectName(QStringLiteral("Navigateur"));
  navigateur_->setOpenLinks(true);
  // Links inside the pages are followed in the viewer itself; links to other programs are not
  // handed to the system.
  navigateur_->setOpenExternalLinks(false);

  // Back and forward through the pages seen, as in a web browser.
  precedent_ = new QPushButton(QStringLiteral("&Précédent"), this);
  precedent_->setObjectName(QStringLiteral("Precedent"));
  precedent_->setToolTip(QStringLiteral("Revenir à la page vue avant celle-ci (Alt+Gauche)"));
  suivant_ = new QPushButton(QStringLiteral("&Suivant"), this);
  suivant_->setObjectName(QStringLiteral("Suivant"));
  suivant_->setToolTip(QStringLiteral("Aller à la page quittée par «\u00A0Précédent\u00A0» (Alt+Droite)"));
  for (QPushButton* b : {precedent_, suivant_}) {
    // Not default buttons, so Enter in the page does not press them, and reached by Tab only, so a
    // click leaves the focus on the text.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    // Enabled only by the browser's backwardAvailable and forwardAvailable signals, once there is
    // a history.
    b->setEnabled(false);
  }
  connect(precedent_, &QPushButton::clicked, navigateur_, &QTextBrowser::backward);
  connect(suivant_, &QPushButton::clicked, navigateur_, &QTextBrowser::forward);
  connect(navigateur_, &QTextBrowser::backwardAvailable, precedent_, &QWidget::setEnabled);
  connect(navigateur_, &QTextBrowser::forwardAvailable, suivant_, &QWidget::setEnabled);
  // Each shortcut is owned by the window, so it only fires while the viewer is active and dies
  // with it.
  const auto touche = [this](const QKeySequence& k, void (QTextBrowser::*aller)()) {
    auto* s = new QShortcut(k, this);
    connect(s, &QShortcut::activated, navigateur_, aller);
  };
  touche(QKeySequence(Qt::ALT | Qt::Key_Left), &QTextBrowser::backward);
  touche(QKeySequence(Qt::Key_Backspace), &QTextBrowser::backward);
  touche(QKeySequence(Qt::Key_Back), &QTextBrowser::backward);
  touche(QKeySequence(Qt::ALT | Qt::Key_Right), &QTextBrowser::forward);
  touche(QKeySequence(Qt::Key_Forward), &QTextBrowser::forward);

  auto* boutons = new QHBoxLayout;
  boutons->setContentsMargins(6, 6, 6, 0);
  boutons->addWidget(precedent_);
  boutons->addWidget(suivant_);
  boutons->addStretch(1);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addLayout(boutons);
  disposition->addWidget(navigateur_);
  // Starting size; Place may shrink it to the screen before the first show.
  resize(640, 560);
  // Escape and Alt+F4 close the viewer, as any top-level window.
  auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(echap, &QShortcut::activated, this, &QWidget::close);
}

FenetreAide* FenetreAide::Ouverte() { return instance_.data(); }

// Right and bottom are pulled in before left and top, so a frame larger than the area ends at its
// top left. Example: an owner frame at (800,0) sized 400x300, a 640x560 frame and a 1024x768 area:
// centred gives left 680, top -130; right 1319 moves it to left 384, then top becomes 0, giving
// (384, 0).
QPoint PlaceFenetreAide(const QRect& proprietaire, const QSize& cadre, const QRect& disponible) {
  QRect r(QPoint(0, 0), cadre);
  r.moveCenter(proprietaire.center());
  if (r.right() > disponible.right()) r.moveRight(disponible.right());
  if (r.bottom() > disponible.bottom()) r.moveBottom(disponible.bottom());
  if (r.left() < disponible.left()) r.moveLeft(disponible.left());
  if (r.top() < disponible.top()) r.moveTop(disponible.top());
  return r.topLeft();
}

void FenetreAide::Place() {
  QWidget* proprietaire = QApplication::activeModalWidget();
  if (!proprietaire) proprietaire = QApplication::activeWindow();
  // With no owner the primary screen is used; with no screen at all the viewer keeps the position
  // the system gives it.
  QScreen* ecran = proprietaire ? proprietaire->screen() : QGuiApplication::primaryScreen();
  if (!ecran) return;
  const QRect disponible = ecran->availableGeometry();
  // The viewer will get the frame its owner has (none before a window is shown).
  QMargins bords;
  // The margins are the difference between the owner's frame and client area, e.g. 8, 31, 8, 8 for
  // a title bar of 31 and borders of 8.
  if (proprietaire) {
    const QRect g = proprietaire->geometry(), c = proprietaire->frameGeometry();
    bords = QMargins(g.left() - c.left(), g.top() - c.top(), c.right() - g.right(),
                     c.bottom() - g.bottom());
  }
  // On a screen smaller than the viewer, the viewer shrinks to it.
  resize(size().boundedTo(disponible.size().shrunkBy(bords)));
  // Without an owner, the frame is centred on the free area itself.
  const QRect reference = proprietaire ? proprietaire->frameGeometry() : disponible;
  move(PlaceFenetreAide(reference, size().grownBy(bords), disponible));
}

FenetreAide* FenetreAide::Montre(const QString& fichierAide, std::optional<int> contexte) {
  // Created and placed only once; later calls leave the position where the user moved it.
  if (!instance_) {
    instance_ = new FenetreAide();
    instance_->Place();
  }
  // The page is set before the window is shown, so the first show already has its content and
  // anchor.
  instance_->Affiche(fichierAide, contexte);
  // Over a modal window or box the viewer must be usable too: it is modal itself while that
  // window lives, and an ordinary window again once it has gone.
  QWidget* modal = QApplication::activeModalWidget();
  // Only a viewer that is not yet modal is changed, so repeated calls over the same box do not
  // connect the handler again.
  if (modal && modal != instance_ && instance_->windowModality() == Qt::NonModal) {
    // Hidden first because the new modality takes effect only when the window is shown again.
    instance_->hide();
    instance_->setWindowModality(Qt::ApplicationModal);
    // A guarded copy: the viewer may be closed, and so deleted, before the modal window is
    // destroyed.
    QPointer<FenetreAide> aide = instance_;
    connect(modal, &QObject::destroyed, aide, [aide] {
      if (!aide) return;
      const bool visible = aide->isVisible();
      aide->hide();
      aide->setWindowModality(Qt::NonModal);
      // Shown again only when it was visible, so a viewer closed meanwhile stays closed.
      if (visible) aide->show();
    });
  }
  instance_->show();
  instance_->raise();
  instance_->activateWindow();
  return instance_.data();
}

void FenetreAide::Affiche(const QString& fichierAide, std::optional<int> contexte) {
  const QFileInfo carteInfo(CarteDeLAide(fichierAide));
  const QDir dossier = carteInfo.absoluteDir();
  // Relative links and images in the pages resolve against the map's folder.
  navigateur_->setSearchPaths({dossier.absolutePath()});
  QString sujet;
  if (contexte) {
    // The map is read again on every call, so a context with a topic always comes from the file as
    // it is now.
    const auto carte = aide::LitCarteAide(carteInfo.absoluteFilePath().toStdString());
    sujet = QString::fromStdString(aide::SujetDuContexte(carte, *contexte));
  }
  // No context, or one the map does not know, falls back to the contents, and ContexteAffiche then
  // gives nullopt.
  if (sujet.isEmpty()) {
    contexte_ = std::nullopt;
    sujet = QStringLiteral("sommaire.html");
  } else {
    contexte_ = contexte;
  }
  // For example, "exercices.html#fichier" gives the page "exercices.html" and the anchor
  // "fichier"; "sommaire.html" gives no anchor.
  const aide::PageAide partie = aide::PageDuSujet(sujet.toStdString());
  const QString chemin = dossier.filePath(QString::fromStdString(partie.page));
  // Only a regular file of a sane size: a FIFO or a device in place of a page would hold the
  // viewer, or fill the memory.
  const QFileInfo page(chemin);
  // The size check uses the same bound as the platform's other file reads.
  if (page.exists() && std::filesystem::is_regular_file(chemin.toStdString()) &&
      page.size() <= static_cast<qint64>(plateforme::kTailleMaximaleParDefaut)) {
    // A section: the viewer scrolls its anchor to the top (once shown, when it is not yet).
    QUrl url = QUrl::fromLocalFile(chemin);
    if (!partie.ancre.empty()) url.setFragment(QString::fromStdString(partie.ancre));
    navigateur_->setSource(url);
  } else {
    // The folder path is escaped, so a name containing < or & still shows as text.
    navigateur_->setHtml(QStringLiteral(
        "<h2>Aide indisponible</h2><p>Les pages d'aide du programme sont introuvables "
        "dans le dossier «\u00A0%1\u00A0».</p>").arg(dossier.absolutePath().toHtmlEscaped()));
  }
}

// The URL includes the anchor when a section was asked for.
QUrl FenetreAide::SujetAffiche() const { return navigateur_->source(); }

QString CHelp::DesignationFichier(const QString& NewFile, const QString& WindowPane) {
  if (WindowPane.isEmpty()) return NewFile;
  return NewFile.trimmed() + QLatin1Char('>') + WindowPane.trimmed();
}

void CHelp::Show(const QString& NewFile, const QString& WindowPane,
                 std::optional<int> ContextID) {
  // Our viewer has one kind of window: the window type only names it.
  const QString designation = DesignationFichier(NewFile, WindowPane);
  // The text before the first '>' is the file; with no '>' the whole designation is taken.
  const QString fichier = designation.section(QLatin1Char('>'), 0, 0);
  FenetreAide::Montre(fichier, ContextID);
}

void InstalleAideProgramme() {
  // Two routes: the F1 filter for the keyboard, and a callback through which the platform's
  // message boxes open this viewer from their Help button.
  FiltreToucheF1::Installe();
  plateforme::InstalleAide(
      [](const QString& fichier, int contexte) { FenetreAide::Montre(fichier, contexte); });
}

void FiltreToucheF1::Installe() {
  // The static pointer makes a second call do nothing; the filter is a child of the application
  // object and lives as long as it does.
  static FiltreToucheF1* filtre = nullptr;
  if (filtre) return;
  filtre = new FiltreToucheF1(qApp);
  qApp->installEventFilter(filtre);
}

bool FiltreToucheF1::eventFilter(QObject* objet, QEvent* evenement) {
  // Auto-repeat is ignored so that holding F1 does not reopen the viewer again and again; F1
  // pressed inside the viewer itself is eaten and opens nothing.
  if (evenement->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_F1 &&
      !static_cast<QKeyEvent*>(evenement)->isAutoRepeat()) {
    // The viewer's own F1 does nothing more.
    if (auto* w = qobject_cast<QWidget*>(objet); w && FenetreAide::Ouverte() &&
        w->window() == FenetreAide::Ouverte())
      return true;
    FenetreAide::Montre(FichierAideApplication(),
                        ContexteAideActif(qobject_cast<QWidget*>(objet)));
    // The key is consumed, so the widget that had the focus never sees F1.
    return true;
  }
  // Every other event goes on as usual.
  return QObject::eventFilter(objet, evenement);
}
