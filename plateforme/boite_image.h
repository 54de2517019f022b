// The screen surface: a picture box that draws into its own image (15 twips a pixel) and is
// repainted from it, so that a page stays on screen as drawn. Drawing is clipped to the box.
#pragma once

#include <QImage>
#include <QWidget>

#include "plateforme/surface.h"

namespace plateforme {

class BoiteImage : public QWidget, public Surface {
  Q_OBJECT

 public:
  explicit BoiteImage(QWidget* parent = nullptr);

  // Size of the box in twips (rounded to whole pixels).
  void FixeTaille(double largeurTwips, double hauteurTwips);
  double ScaleWidth() const { return width() * TwipsParPixel; }
  double ScaleHeight() const { return height() * TwipsParPixel; }

  // What the box shows.
  const QImage& Image() const { return image_; }

 protected:
  void Emet(const Trace& t) override;
  QSizeF Mesure(const QString& texte, const Police& police) override;
  void Efface() override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void AjusteImage();
  QImage image_;
};

}  // namespace plateforme
