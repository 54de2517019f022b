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
  image.fill(QColor(fond & 0xFF, (fond >> 8) & 0xFF, (fond >> 16) & 0xFF));
  return image;
}
}  // namespace

BoiteImage::BoiteImage(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  image_ = ImageVierge(QSize(1, 1), BackColor);
}

void BoiteImage::FixeTaille(double largeurTwips, double hauteurTwips) {
  resize(Pixels(largeurTwips), Pixels(hauteurTwips));
  AjusteImage();
}

void BoiteImage::AjusteImage() {
  if (image_.size() == size().expandedTo(QSize(1, 1))) return;
  QImage nouvelle = ImageVierge(size(), BackColor);
  QPainter p(&nouvelle);
  p.drawImage(0, 0, image_);
  p.end();
  image_ = nouvelle;
}

void BoiteImage::Emet(const Trace& t) {
  AjusteImage();
  QPainter p(&image_);
  p.setClipRect(image_.rect());
  DessineTrace(p, t, Conversion{0, 0, 1 / TwipsParPixel});
  p.end();
  update();
}

QSizeF BoiteImage::Mesure(const QString& texte, const Police& police) {
  return MesureSur(&image_, texte, police) * TwipsParPixel;
}

void BoiteImage::Efface() {
  image_ = ImageVierge(size(), BackColor);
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
