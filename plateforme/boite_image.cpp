#include "plateforme/boite_image.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace plateforme {

namespace {
// 15 twips a pixel is 96 pixels an inch: font points become pixels at that resolution.
constexpr int PixelsParMetre = 3780;

QImage ImageVierge(QSize taille, int32_t fond) {
  QImage image(taille.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.setDotsPerMeterX(PixelsParMetre);
  image.setDotsPerMeterY(PixelsParMetre);
  image.fill(CouleurQt(fond));
  return image;
}
}  // namespace

BoiteImage::BoiteImage(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  image_ = ImageVierge(QSize(1, 1), BackColor);
}

BoiteImage::~BoiteImage() { FinPeinture(); }

const QImage& BoiteImage::Image() const {
  FinPeinture();
  return image_;
}

void BoiteImage::FinPeinture() const {
  if (!peintre_) return;
  peintre_->end();
  peintre_.reset();
}

void BoiteImage::FixeTaille(double largeurTwips, double hauteurTwips) {
  resize(Pixels(largeurTwips), Pixels(hauteurTwips));
  AjusteImage();
}

void BoiteImage::AjusteImage() {
  if (image_.size() == size().expandedTo(QSize(1, 1))) return;
  FinPeinture();
  QImage nouvelle = ImageVierge(size(), BackColor);
  QPainter p(&nouvelle);
  p.drawImage(0, 0, image_);
  p.end();
  image_ = nouvelle;
}

void BoiteImage::Emet(const Trace& t) {
  AjusteImage();
  if (!peintre_) {
    // Begun on a picture held only here: a copy handed out before is left as it was.
    peintre_ = std::make_unique<QPainter>(&image_);
    peintre_->setClipRect(image_.rect());
  }
  DessineTrace(*peintre_, t, Conversion{0, 0, 1 / TwipsParPixel});
  update();
}

QSizeF BoiteImage::Mesure(const QString& texte, const Police& police) {
  return MesureSur(&image_, texte, police) * TwipsParPixel;
}

EncreMesuree BoiteImage::Encre(const QString& texte, const Police& police) {
  return Echelonne(EncreSur(&image_, texte, police), TwipsParPixel);
}

void BoiteImage::Efface() {
  FinPeinture();
  // The picture of the same size is cleared where it stands: a page drawn again (a day of the
  // daily pages printed after another) costs no new picture.
  // (One that a caller still holds a copy of is left to it.)
  const QSize taille = size().expandedTo(QSize(1, 1));
  if (image_.size() == taille && image_.isDetached())
    image_.fill(CouleurQt(BackColor));
  else
    image_ = ImageVierge(taille, BackColor);
  update();
}

void BoiteImage::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.drawImage(e->rect(), image_, e->rect());
}

void BoiteImage::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  AjusteImage();
}

}  // namespace plateforme
