/*
 * Runs one long job inside a small modal dialog on the only thread. A static factory gives each
 * window's Modele: name, caption, message, step count and twip layout. Execute opens the dialog
 * modally, and Activation shows the label and the empty bar, runs the job once with the dialog as
 * argument, then closes with Accepted. The job reports progress through ActualiseProgression. That
 * call paints into the bar's kept image and repaints it at once, because the event loop does not
 * run again until the job returns.
 */
#include "commun/fenetres/fenetre_attente.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QResizeEvent>
#include <QThread>
#include <QWindow>

#include "commun/fenetres/interface.h"

BarreProgression::BarreProgression(QWidget* parent, const QColor& fond)
    : QWidget(parent), fond_(fond) {
  setObjectName(QStringLiteral("Picture1"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Builds a new image of the new size filled with the background and copies the old image into its
// top-left corner. Filled steps survive a resize, and any new area starts empty.
void BarreProgression::resizeEvent(QResizeEvent* e) {
  QImage nouvelle(e->size(), QImage::Format_RGB32);
  nouvelle.fill(fond_);
  if (!image_.isNull()) {
    QPainter p(&nouvelle);
    p.drawImage(0, 0, image_);
  }
  image_ = nouvelle;
}

void BarreProgression::RemplitJusqua(double largeur, const QColor& couleur) {
  // Does nothing before the first resize, when there is no image yet, and for a zero or negative
  // width. The box always spans the full height of the image.
  if (image_.isNull() || largeur <= 0) return;
  QPainter p(&image_);
  p.fillRect(QRectF(0, 0, largeur, image_.height()), couleur);
}

// The widget is opaque and the kept image covers it, so painting only copies that image.
void BarreProgression::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

namespace {
const QString kPatienter =
    QStringLiteral("Veuillez patienter pendant le traitement de l'opération en cours.");
}

// Fields follow Modele's order: name, caption, message, bar steps, bar shown, label rectangle, bar
// rectangle and client size, all in twips.
FenetreAttente::Modele FenetreAttente::AttenteQuotidienne() {
  return {QStringLiteral("AttenteQuotidienne"), QStringLiteral("Veltaris"), kPatienter, 33, true,
          QRect(360, 120, 4455, 495), QRect(360, 720, 4455, 255), QSize(5175, 1335)};
}
FenetreAttente::Modele FenetreAttente::AttenteGreenWich(int annee) {
  return {QStringLiteral("AttenteGreenWich"),
          QString::number(annee) + QStringLiteral(". Passages au méridien de Greenwich"),
          kPatienter, 12, true, QRect(360, 240, 4455, 495), QRect(360, 840, 4455, 255),
          QSize(5175, 1455)};
}
FenetreAttente::Modele FenetreAttente::AttentePlanète(int annee) {
  return {QStringLiteral("AttentePlanète"), QStringLiteral("Planètes ") + QString::number(annee),
          kPatienter, 192, true, QRect(360, 240, 3855, 495), QRect(360, 840, 3855, 255),
          QSize(4575, 1455)};
}
FenetreAttente::Modele FenetreAttente::AttenteEtoiles(int annee) {
  return {QStringLiteral("AttenteEtoiles"),
          QStringLiteral("Catalogue d'étoiles ") + QString::number(annee), kPatienter, 0, true,
          QRect(360, 240, 3855, 495), QRect(360, 840, 3855, 255), QSize(4575, 1455)};
}
FenetreAttente::Modele FenetreAttente::AttenteListesEtoiles() {
  return {QStringLiteral("AttenteListesEtoiles"), QStringLiteral("Droite de hauteur, étoile"),
          kPatienter, 0, true, QRect(360, 240, 3855, 495), QRect(360, 840, 3855, 255),
          QSize(4575, 1455)};
}
// The title-page models show no bar, so their empty bar rectangle is never read.
FenetreAttente::Modele FenetreAttente::ImpressionPageDeGarde() {
  return {QStringLiteral("ImpressionPageDeGarde"), QStringLiteral("Veltaris"),
          QStringLiteral("Veuillez patienter pendant la préparation du document à imprimer."), 0,
          false, QRect(360, 240, 3735, 495), QRect(), QSize(4485, 1020)};
}
FenetreAttente::Modele FenetreAttente::ImprimePageDeGarde() {
  return {QStringLiteral("ImprimePageDeGarde"), QStringLiteral("Veltaris"),
          QStringLiteral("Veuillez patienter pendant la préparation de la page à imprimer."), 0,
          false, QRect(120, 200, 4455, 375), QRect(), QSize(4680, 720)};
}

FenetreAttente::FenetreAttente(Définitions& d, QWidget* proprietaire, Modele modele,
                               Travail travail)
    : QDialog(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::CustomizeWindowHint),
      d_(d), modele_(std::move(modele)), travail_(std::move(travail)) {
  setObjectName(modele_.nom);
  setWindowTitle(modele_.legende);
  setFixedSize(Pixels(modele_.taille.width()), Pixels(modele_.taille.height()));
  AppliqueCouleurs(this, CouleurInterface(d, CouleurFond), CouleurInterface(d, CouleurTexte));

  Label1 = new QLabel(modele_.message, this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  QFont police(QStringLiteral("MS Sans Serif"));
  police.setPointSizeF(8.25);
  police.setBold(true);
  Label1->setFont(police);
  const QRect l = modele_.label;
  Label1->setGeometry(RectTwips(l.x(), l.y(), l.width(), l.height()));

  // Without a bar, Picture1 stays null, and ActualiseProgression returns early on that.
  if (modele_.avecBarre) {
    Picture1 = new BarreProgression(this, CouleurInterface(d, CouleurFondProgression));
    const QRect b = modele_.barre;
    Picture1->setGeometry(RectTwips(b.x(), b.y(), b.width(), b.height()));
  }
}

void FenetreAttente::Execute(Définitions& d, QWidget* proprietaire, Modele modele,
                             Travail travail) {
  plateforme::OuvreModal(new FenetreAttente(d, proprietaire, std::move(modele), std::move(travail)),
                         proprietaire);
}

void FenetreAttente::ActualiseProgression(int k) {
  if (!Picture1 || modele_.etapes <= 0 || k <= 0) return;
  // Width of k steps out of etapes. For example, a 300-pixel bar with 12 steps at k = 3 fills 300
  // / 12 * 3 = 75 pixels. Each fill starts at the left edge, so a smaller k later leaves the wider
  // fill in place.
  const double largeur = static_cast<double>(Picture1->width()) / modele_.etapes * k;
  Picture1->RemplitJusqua(largeur, CouleurInterface(d_, CouleurProgression));
  // The job holds the thread: paint now rather than when the event loop comes back.
  Picture1->repaint();
}

void AfficheAvantTravail(QWidget* fenetre) {
  // A window just shown is not yet on the screen: the window system maps and exposes it later,
  // and what is painted before that is lost. Wait for it (a fraction of a second; bounded).
  QElapsedTimer attente;
  attente.start();
  const QWindow* w = fenetre->windowHandle();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Polls every 5 ms, ignoring user input, until the window is exposed or 2 seconds have passed. A
  // window with no native handle skips the wait.
  while (w && !w->isExposed() && attente.elapsed() < 2000) {
    QThread::msleep(5);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  // Painted and sent at once (the bar's steps repaint the same way).
  fenetre->repaint();
}

void FenetreAttente::Activation() {
  // A dialog opened by the job activates this window again when it closes: the job still
  // runs only once.
  if (travailLance_) return;
  // Set before the job runs, so an activation that comes during the job stops at the guard above.
  travailLance_ = true;
  // On the screen, label and empty bar, before the job takes the thread.
  AfficheAvantTravail(this);
  if (travail_) travail_(*this);
  done(QDialog::Accepted);
}
