// The screen surface: a picture box that draws into its own image (15 twips a pixel) and is
// repainted from it, so that a page stays on screen as drawn. Drawing is clipped to the box.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>

#include "plateforme/surface.h"

namespace plateforme {

class BoiteImage : public QWidget, public Surface {
  Q_OBJECT

 public:
  explicit BoiteImage(QWidget* parent = nullptr);
  ~BoiteImage() override;

  // Size of the box in twips (rounded to whole pixels).
  void FixeTaille(double largeurTwips, double hauteurTwips);
  double ScaleWidth() const { return width() * TwipsParPixel; }
  double ScaleHeight() const { return height() * TwipsParPixel; }

  // What the box shows (a copy kept by the caller stays as it is when the box draws on).
  const QImage& Image() const;
  QRectF Cadre() const override { return QRectF(0, 0, ScaleWidth(), ScaleHeight()); }

 protected:
  void Emet(const Trace& t) override;
  QSizeF Mesure(const QString& texte, const Police& police) override;
  EncreMesuree Encre(const QString& texte, const Police& police) override;
  void Efface() override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void AjusteImage();
  // The drawing calls of a page go through one painter, ended before the picture is handed out,
  // cleared or resized: a painter begun and ended for each text cost more than the text.
  void FinPeinture() const;
  QImage image_;
  mutable std::unique_ptr<QPainter> peintre_;
};

}  // namespace plateforme
