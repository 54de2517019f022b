/*
 * Shows a frameless full-screen title page, animates the product name on it, then runs the
 * start-up checks. ImageEcran keeps an off-screen image, paints it on demand and forwards any
 * click or key to a callback. PageDeGarde draws the cover picture scaled to cover the screen, and
 * on first activation starts a chain of four timers. Timer1 waits, Timer2 types one more letter
 * per tick, Timer3 counts a pause, and Timer4 ends the page. FinPageDeGarde is reached from
 * Timer4, from any click or key, or from reject. It runs once, guarded by d.PageDeGardeTerminee,
 * which every tick also checks; d.TravailEntier1 is the shared counter.
 */
#include "principal/fenetres/page_de_garde.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "principal/fenetres/aide.h"
#include "commun/fenetres/interface.h"
#include "principal/fenetres/crochets.h"
#include "astronomie/corrections_tt.h"
#include "astronomie/delta_t.h"
#include "principal/demarrage.h"
#include "principal/ecran_ouverture.h"
#include "plateforme/enregistrements.h"
#include "plateforme/surface.h"
#include "principal/textes.h"

using namespace ecran_ouverture;

namespace {
// The screen picture is worked out in twips, as the opening screen was designed.
constexpr double kTwips = plateforme::TwipsParPixel;
}  // namespace

// StrongFocus lets key presses reach the picture. The opaque-paint attribute is safe because
// paintEvent covers the widget with the image, so Qt skips erasing the background.
ImageEcran::ImageEcran(QWidget* parent, std::function<void()> interaction)
    : QWidget(parent), interaction_(std::move(interaction)) {
  setObjectName(QStringLiteral("Picture1"));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Clears the image to the window colour and drops anything drawn before, so it must come before
// the cover picture is painted.
void ImageEcran::Redimensionne(const QSize& taille) {
  image_ = QImage(taille, QImage::Format_RGB32);
  image_.fill(palette().color(QPalette::Window));
  resize(taille);
}

// After Redimensionne the widget and the image have one size, so drawing at 0,0 fills the widget.
void ImageEcran::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

// Any mouse button, like any key below, ends the title page through the callback.
void ImageEcran::mousePressEvent(QMouseEvent*) {
  if (interaction_) interaction_();
}

void ImageEcran::keyPressEvent(QKeyEvent*) {
  if (interaction_) interaction_();
}

PageDeGarde::PageDeGarde(Définitions& d, QWidget* proprietaire)
    : QDialog(proprietaire, Qt::Dialog | Qt::FramelessWindowHint), d_(d) {
  // 1. Not finished.
  setObjectName(QStringLiteral("PageDeGarde"));
  setWindowTitle(QStringLiteral("Form1"));
  // Cleared first, because every timer tick and FinPageDeGarde test this flag before acting.
  d.PageDeGardeTerminee = FAUX;

  // 2. The whole screen.
  QScreen* ecran = proprietaire && proprietaire->screen() ? proprietaire->screen()
                                                          : QGuiApplication::primaryScreen();
  // Without any screen, a 1024×768 rectangle stands in.
  const QRect zone = ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
  setGeometry(zone);
  // The picture is a child of this dialog, so the callback's this pointer is valid for as long as
  // the picture exists.
  Picture1 = new ImageEcran(this, [this] { FinPageDeGarde(); });
  Picture1->move(0, 0);
  Picture1->Redimensionne(zone.size());

  // 3. The picture covers the screen, proportions kept.
  const auto chemin =
      plateforme::CheminInstalle("\\Images et fichiers Pack 1\\Page de garde.png");
  Image1 = plateforme::ChargeImage(chemin);
  // The picture's design size in twips, which PlaceCouverture scales to cover the screen.
  const double Iw = 13785, Ih = 6735;
  // The screen is converted to twips so that all four values share one unit; the drawing divides
  // by kTwips to go back to pixels.
  const double Sw = zone.width() * kTwips, Sh = zone.height() * kTwips;
  // 4. Painted centred; what lies beyond the screen is cut off, as much on each side.
  const PlaceImage place = PlaceCouverture(Iw, Ih, Sw, Sh);
  // A picture that fails to load leaves the plain background; the animation still runs.
  if (!Image1.isNull()) {
    QPainter p(&Picture1->Image());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(place.x / kTwips, place.y / kTwips, place.largeur / kTwips,
                       place.hauteur / kTwips),
                Image1);
  }

  Timer1 = new QTimer(this);
  Timer2 = new QTimer(this);
  Timer3 = new QTimer(this);
  Timer4 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer3->setObjectName(QStringLiteral("Timer3"));
  Timer4->setObjectName(QStringLiteral("Timer4"));
  // Precise timers keep the typing rhythm close to the set intervals.
  Timer1->setTimerType(Qt::PreciseTimer);
  Timer2->setTimerType(Qt::PreciseTimer);
  Timer3->setTimerType(Qt::PreciseTimer);
  Timer4->setTimerType(Qt::PreciseTimer);
  connect(Timer1, &QTimer::timeout, this, &PageDeGarde::TickTimer1);
  connect(Timer2, &QTimer::timeout, this, &PageDeGarde::TickTimer2);
  connect(Timer3, &QTimer::timeout, this, &PageDeGarde::TickTimer3);
  connect(Timer4, &QTimer::timeout, this, &PageDeGarde::TickTimer4);
}

void PageDeGarde::Activation() {
  repaint();
  // Repaints on every activation, but starts the animation only once and never after the end.
  // Activation after a modal window closes therefore does not restart it.
  if (animationLancee_ || d_.PageDeGardeTerminee != FAUX) return;
  animationLancee_ = true;
  Picture1->setFocus();
  Timer1->start(kIntervalleDepart);
}

void PageDeGarde::TickTimer1() {
  if (d_.PageDeGardeTerminee != FAUX) return;
  Timer1->stop();
  Timer2->start(kIntervalleFrappe);
  // TravailEntier1 becomes the count of letters shown, starting from none.
  d_.TravailEntier1 = 0;
}

void PageDeGarde::TickTimer2() {
  if (d_.PageDeGardeTerminee != FAUX) return;
  // The counter rises before drawing, so the first tick shows one letter.
  d_.TravailEntier1 = static_cast<int16_t>(d_.TravailEntier1 + 1);
  EcritNom(d_.TravailEntier1);
  // Stops when the count reaches the length of kNomProduit as a C string.
  if (d_.TravailEntier1 >= static_cast<int>(std::char_traits<char>::length(kNomProduit))) {
    Timer2->stop();
    Timer3->start(kIntervallePause);
    // The pause counter starts at kDebutPause, and Timer3 stops at kFinPause, so the pause lasts
    // kFinPause − kDebutPause ticks of kIntervallePause.
    d_.TravailEntier1 = kDebutPause;
  }
}

void PageDeGarde::TickTimer3() {
  if (d_.PageDeGardeTerminee != FAUX) return;
  d_.TravailEntier1 = static_cast<int16_t>(d_.TravailEntier1 + 1);
  if (d_.TravailEntier1 >= kFinPause) {
    Timer3->stop();
    Timer4->start(kIntervalleAttente);
  }
}

void PageDeGarde::TickTimer4() {
  if (d_.PageDeGardeTerminee != FAUX) return;
  // One tick is enough: FinPageDeGarde stops all four timers.
  FinPageDeGarde();
}

void PageDeGarde::EcritNom(int lettres) {
  QImage& image = Picture1->Image();
  // The position is worked out from the image size in twips; the max below keeps the point size at
  // least 1.
  const Frappe f = PositionFrappe(image.width() * kTwips, image.height() * kTwips);
  QFont police(QStringLiteral("Arial"));
  police.setItalic(true);
  police.setPointSize(std::max(1, f.taillePolice));
  QPainter p(&image);
  p.setFont(police);
  p.setPen(QColor(255, 0, 100));
  const QString texte = QString::fromUtf8(kNomProduit).left(lettres);
  // Placed by the top of its cell, as the drawing surfaces place text.
  p.drawText(QPointF(f.x / kTwips, f.y / kTwips + QFontMetricsF(police).ascent()), texte);
  p.end();
  // repaint rather than update, so that each letter appears on its own tick.
  Picture1->repaint();
}

void PageDeGarde::FinPageDeGarde() {
  // 1. Once.
  if (d_.PageDeGardeTerminee != FAUX) return;
  d_.PageDeGardeTerminee = VRAI;
  Timer1->stop();
  Timer2->stop();
  Timer3->stop();
  Timer4->stop();
  // 2. The whole name.
  EcritNom(static_cast<int>(std::char_traits<char>::length(kNomProduit)));
  repaint();
  // 3. The printer.
  FixeContexteAide(this, 6);
  // The printer check runs only when that hook has been set.
  if (LesCrochets().ControleImprimante) LesCrochets().ControleImprimante(d_, this);
  // 4. The leap-second file.
  VerifieSecondes();
  // 5. The accuracy warning, then the window closes.
  plateforme::BoiteMessage(
      MessageProgramme(textes::AvertissementPrecision(),
                       QString::fromUtf8(textes::kTitreAvertissement), plateforme::Boutons::OK,
                       plateforme::Icone::Information, 4),
      this);
  // Closes the title page only after all the boxes above have been answered.
  done(QDialog::Accepted);
}

// The file is read once here: every box below speaks of the same reading, and none offers a
// change that the editor would refuse.
void PageDeGarde::VerifieSecondes() {
  // Each case below shows its boxes and sets d_.CorrectionsTTAJour to FAUX, or leaves it to
  // VerifieCorrectionsTT.
  const auto derniere = demarrage::LitDerniereObservation();
  switch (derniere.etat) {
    case demarrage::DerniereObservation::Etat::Absent: {
      // Nothing to check against: say so, and go on.
      d_.CorrectionsTTAJour = FAUX;
      plateforme::BoiteMessage(
          MessageProgramme(textes::FichierSecondesAbsent(derniere.chemin, derniere.liste),
                           QString::fromUtf8(textes::kTitreFichierAbsent),
                           plateforme::Boutons::OK, plateforme::Icone::Exclamation, 2000),
          this);
      return;
    }
    case demarrage::DerniereObservation::Etat::Illisible:
      d_.CorrectionsTTAJour = FAUX;
      plateforme::BoiteMessage(
          MessageProgramme(textes::FichierSecondesIllisible(derniere.erreur),
                           QString::fromUtf8(textes::kTitreFichierInutilisable),
                           plateforme::Boutons::OK, plateforme::Icone::Exclamation, 2000),
          this);
      return;
    case demarrage::DerniereObservation::Etat::Vide:
      // An empty file: the damage notice if any, then the update warning without a date.
      SignaleSecondesEndommagees(derniere);
      d_.CorrectionsTTAJour = FAUX;
      AvertitMiseAJourSecondes(derniere);
      return;
    case demarrage::DerniereObservation::Etat::Presente:
      SignaleSecondesEndommagees(derniere);
      VerifieCorrectionsTT(d_, derniere.lecture->observations);
      // The update warning appears only when the check left CorrectionsTTAJour at FAUX.
      if (d_.CorrectionsTTAJour == FAUX) AvertitMiseAJourSecondes(derniere);
      return;
  }
}

// A damaged file is said once, here; its good records serve the rest of the run.
void PageDeGarde::SignaleSecondesEndommagees(const demarrage::DerniereObservation& derniere) {
  // No box for a file that is not damaged.
  if (!derniere.Endommage()) return;
  std::string date;
  if (derniere.etat == demarrage::DerniereObservation::Etat::Presente)
    date = demarrage::DateObservation(d_, derniere.anneeDecimale);
  plateforme::BoiteMessage(
      MessageProgramme(MessageCorrectionsTTEndommage(derniere.chemin, *derniere.lecture, date),
                       QString::fromUtf8(textes::kTitreFichierInutilisable),
                       plateforme::Boutons::OK, plateforme::Icone::Exclamation, 2000),
      this);
}

void PageDeGarde::AvertitMiseAJourSecondes(const demarrage::DerniereObservation& derniere) {
  // The date stays unset unless there is a last observation.
  std::optional<std::string> date;
  if (derniere.etat == demarrage::DerniereObservation::Etat::Presente)
    date = demarrage::DateObservation(d_, derniere.anneeDecimale);
  plateforme::BoiteMessage(
      MessageProgramme(textes::AvertissementMiseAJourSecondes(date, derniere.liste),
                       QString::fromUtf8(textes::kTitreMiseAJourSecondes), plateforme::Boutons::OK,
                       plateforme::Icone::Information, 2000),
      this);
}

// Escape before the end runs FinPageDeGarde instead of closing, so the checks always run; once the
// page has ended, reject behaves normally.
void PageDeGarde::reject() {
  if (d_.PageDeGardeTerminee != FAUX)
    QDialog::reject();
  else
    FinPageDeGarde();
}
