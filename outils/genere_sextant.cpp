// Draws the sextant of the picture title page: a line drawing, 1600 x 1200 pixels (4:3), black
// on white, written as a one-bit BMP to
//   <donnees>/Images et fichiers Pack 3/Sextant de garde.bmp
// The title lines of the page print over the top of the picture: the drawing keeps the top fifth
// of the picture blank.
// Usage: genere_sextant [dossier donnees]   (by default ./donnees)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

namespace {

constexpr int Largeur = 1600;
constexpr int Hauteur = 1200;
constexpr int BandeLibre = 240;  // the blank top fifth, under the title lines
const QPointF Pivot(800, 140);  // the index arm turns about the index mirror
constexpr double Rayon = 940;   // to the outer edge of the arc

// A point at `r` from the pivot, `angle` degrees clockwise from the x axis (y downwards).
QPointF Polaire(double r, double angle) {
  const double a = angle * std::numbers::pi / 180;
  return Pivot + QPointF(r * std::cos(a), r * std::sin(a));
}

// A band of the frame between two radii along a straight limb.
void Limbe(QPainter& p, double angle, double r0, double r1, double demiLargeur) {
  const double a = angle * std::numbers::pi / 180;
  const QPointF n(-std::sin(a) * demiLargeur, std::cos(a) * demiLargeur);
  QPolygonF bande;
  bande << Polaire(r0, angle) + n << Polaire(r1, angle) + n << Polaire(r1, angle) - n
        << Polaire(r0, angle) - n;
  p.drawPolygon(bande);
}

void Dessine(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  QPen trait(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(trait);
  p.setBrush(Qt::NoBrush);

  // The arc (limb), 60 degrees of arc, from 60 to 120 degrees below the pivot.
  const double debut = 58, fin = 122;
  const double rExterieur = Rayon, rInterieur = Rayon - 110, rGraduation = Rayon - 70;
  QPainterPath arc;
  arc.arcMoveTo(QRectF(Pivot.x() - rExterieur, Pivot.y() - rExterieur, 2 * rExterieur,
                       2 * rExterieur),
                -debut);
  arc.arcTo(QRectF(Pivot.x() - rExterieur, Pivot.y() - rExterieur, 2 * rExterieur,
                   2 * rExterieur),
            -debut, -(fin - debut));
  arc.lineTo(Polaire(rInterieur, fin));
  arc.arcTo(QRectF(Pivot.x() - rInterieur, Pivot.y() - rInterieur, 2 * rInterieur,
                   2 * rInterieur),
            -fin, fin - debut);
  arc.closeSubpath();
  p.drawPath(arc);
  // The scale: a line every degree of arc (two degrees of reading), longer every five.
  p.setPen(QPen(Qt::black, 3));
  for (int i = 0; i <= 60; ++i) {
    const double angle = 60 + i;  // the scale reads from the right-hand end
    const double longueur = i % 5 == 0 ? 45 : 25;
    p.drawLine(Polaire(rExterieur - 8, angle), Polaire(rExterieur - 8 - longueur, angle));
  }
  p.drawArc(QRectF(Pivot.x() - rGraduation, Pivot.y() - rGraduation, 2 * rGraduation,
                   2 * rGraduation),
            static_cast<int>(-60 * 16), static_cast<int>(-60 * 16));
  // Readings every 20 degrees.
  QFont police(QStringLiteral("Liberation Sans"));
  police.setPixelSize(30);
  p.setFont(police);
  for (int lecture = 0; lecture <= 120; lecture += 20) {
    const QPointF c = Polaire(rInterieur + 22, 60 + lecture / 2.0);
    p.drawText(QRectF(c.x() - 40, c.y() - 18, 80, 36), Qt::AlignCenter,
               QString::number(lecture));
  }

  // The frame: two limbs from the pivot to the arc, a cross bar, and the lightening rings.
  p.setPen(trait);
  Limbe(p, fin - 1, 60, rInterieur, 26);
  Limbe(p, debut + 1, 60, rInterieur, 26);
  const QPointF g = Polaire(470, fin - 4), dr = Polaire(470, debut + 4);
  p.drawLine(g + QPointF(0, -22), dr + QPointF(0, -22));
  p.drawLine(g + QPointF(0, 22), dr + QPointF(0, 22));
  for (const auto& [r, angle, rayon] :
       {std::tuple{660.0, 75.0, 70.0}, {660.0, 105.0, 70.0}}) {
    const QPointF c = Polaire(r, angle);
    p.drawEllipse(c, rayon, rayon);
    p.drawEllipse(c, rayon - 18, rayon - 18);
  }

  // The index arm, set at about 40 degrees of reading, with its clamp and micrometer drum.
  const double bras = 100;
  Limbe(p, bras, 0, Rayon + 30, 20);
  const QPointF tambour = Polaire(Rayon - 30, bras);
  p.drawEllipse(tambour + QPointF(60, 10), 42, 42);
  p.drawEllipse(tambour + QPointF(60, 10), 14, 14);
  p.drawRect(QRectF(tambour.x() - 40, tambour.y() - 30, 80, 60));
  // The index mirror on its pivot, and the pivot itself.
  p.drawEllipse(Pivot, 30, 30);
  p.drawEllipse(Pivot, 8, 8);
  QTransform miroir;
  miroir.translate(Pivot.x(), Pivot.y() - 10);
  miroir.rotate(bras - 90 + 20);
  p.save();
  p.setTransform(miroir, true);  // within the placement of the whole drawing
  p.drawRect(QRectF(-65, -80, 130, 50));
  p.drawLine(QPointF(-50, -68), QPointF(50, -42));
  p.restore();
  // The shades before the index mirror.
  for (int i = 0; i < 3; ++i) {
    const QPointF c = Polaire(170 + 40 * i, fin - 3);
    p.drawRect(QRectF(c.x() - 55, c.y() - 14, 80, 28));
  }

  // The horizon mirror on the left limb, half silvered, and the telescope facing it.
  const QPointF horizon = Polaire(380, fin - 1) + QPointF(0, -10);
  p.drawRect(QRectF(horizon.x() - 20, horizon.y() - 70, 40, 140));
  for (int i = 0; i < 7; ++i)
    p.drawLine(QPointF(horizon.x() - 20, horizon.y() - 70 + 10 * i),
               QPointF(horizon.x() + 20, horizon.y() - 60 + 10 * i));
  const double yLunette = horizon.y();
  p.drawRect(QRectF(horizon.x() + 120, yLunette - 34, 420, 68));  // tube
  p.drawRect(QRectF(horizon.x() + 540, yLunette - 26, 90, 52));   // eyepiece
  p.drawRect(QRectF(horizon.x() + 90, yLunette - 44, 30, 88));    // objective
  p.drawLine(QPointF(horizon.x() + 300, yLunette + 34), QPointF(horizon.x() + 300, yLunette + 80));
  p.drawLine(QPointF(horizon.x() + 380, yLunette + 34), QPointF(horizon.x() + 380, yLunette + 80));

  // The handle behind the frame, on the right.
  QPainterPath poignee;
  const QPointF h0 = Polaire(640, debut + 1) + QPointF(60, 0);
  poignee.addRoundedRect(QRectF(h0.x(), h0.y() - 180, 90, 360), 40, 40);
  p.drawPath(poignee);
  p.drawLine(h0 + QPointF(0, -140), QPointF(Polaire(560, debut + 1).x() + 26, h0.y() - 140));
  p.drawLine(h0 + QPointF(0, 140), QPointF(Polaire(720, debut + 1).x() + 26, h0.y() + 140));
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::filesystem::path donnees = argc > 1 ? argv[1] : "donnees";
  const std::filesystem::path dossier = donnees / "Images et fichiers Pack 3";
  std::filesystem::create_directories(dossier);
  const std::filesystem::path fichier = dossier / "Sextant de garde.bmp";

  // The drawing as designed, to measure what it covers.
  QImage essai(Largeur, Hauteur, QImage::Format_RGB32);
  essai.fill(Qt::white);
  {
    QPainter p(&essai);
    Dessine(p);
  }
  QRect etendue;
  for (int y = 0; y < essai.height(); ++y)
    for (int x = 0; x < essai.width(); ++x)
      if (qGray(essai.pixel(x, y)) < 128) etendue |= QRect(x, y, 1, 1);
  // Below the blank band, centred across, proportions kept.
  const QRectF place(40, BandeLibre, Largeur - 80, Hauteur - BandeLibre - 40);
  const double k = std::min(place.width() / etendue.width(), place.height() / etendue.height());
  QImage image(Largeur, Hauteur, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.translate(place.center().x() - k * etendue.center().x(),
                place.top() - k * etendue.top());
    p.scale(k, k);
    Dessine(p);
  }
  const QImage trait = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
  if (!trait.save(QString::fromStdString(fichier.string()), "BMP")) {
    std::fprintf(stderr, "Impossible d'écrire %s\n", fichier.string().c_str());
    return 1;
  }
  std::printf("%s\u00A0: %d x %d\n", fichier.string().c_str(), trait.width(), trait.height());
  return 0;
}
