// Draws the two pictures of the main window and of the opening screen, from nothing but code:
//   images_principal DOSSIER_DONNEES
// writes "Images et fichiers Pack 1/Page de garde.png" (759 x 361, a sea at dusk under the
// first stars, for the typed name) and "Images et fichiers Pack 1/Tables anciennes.png"
// (800 x 582, a page of old printed tables: the equation of the centre of the Sun, computed
// here, set in the manner of seventeenth-century tables).
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "plateforme/polices.h"

namespace {

// A small deterministic generator: the same pictures at every run.
struct Hasard {
  uint32_t etat = 2463534242u;
  double Suivant() {
    etat ^= etat << 13;
    etat ^= etat >> 17;
    etat ^= etat << 5;
    return (etat & 0xFFFFFF) / double(0x1000000);
  }
};

QImage PageDeGarde() {
  const int L = 759, H = 361;
  QImage image(L, H, QImage::Format_RGB888);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const int horizon = 250;
  // Sky: night blue above, a warm glow at the horizon.
  QLinearGradient ciel(0, 0, 0, horizon);
  ciel.setColorAt(0.0, QColor(8, 14, 42));
  ciel.setColorAt(0.55, QColor(32, 46, 96));
  ciel.setColorAt(0.85, QColor(170, 110, 110));
  ciel.setColorAt(1.0, QColor(245, 170, 90));
  p.fillRect(0, 0, L, horizon, ciel);
  // The first stars.
  Hasard h;
  for (int i = 0; i < 140; ++i) {
    const double x = h.Suivant() * L, y = h.Suivant() * horizon * 0.6;
    const double e = 0.3 + h.Suivant() * 0.7;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230, int(80 + 175 * e * (1 - y / (horizon * 0.6)))));
    p.drawEllipse(QPointF(x, y), 0.5 + e, 0.5 + e);
  }
  // The setting Sun, half under the horizon.
  QRadialGradient soleil(QPointF(560, horizon), 60);
  soleil.setColorAt(0, QColor(255, 230, 160));
  soleil.setColorAt(0.35, QColor(255, 190, 90));
  soleil.setColorAt(1, QColor(255, 150, 80, 0));
  p.setBrush(soleil);
  p.drawEllipse(QPointF(560, horizon), 60, 60);
  // Sea.
  QLinearGradient mer(0, horizon, 0, H);
  mer.setColorAt(0, QColor(60, 60, 90));
  mer.setColorAt(1, QColor(6, 16, 34));
  p.fillRect(0, horizon, L, H - horizon, mer);
  // The Sun's path on the water, and the swell.
  for (int i = 0; i < 260; ++i) {
    const double y = horizon + 2 + std::pow(h.Suivant(), 1.6) * (H - horizon);
    const double largeur = 4 + (y - horizon) * 0.5 * h.Suivant();
    const double x = 560 + (h.Suivant() - 0.5) * (10 + (y - horizon) * 1.2);
    p.setPen(QPen(QColor(255, 200, 120, int(170 * (1 - (y - horizon) / (H - horizon)))), 1.2));
    p.drawLine(QPointF(x - largeur / 2, y), QPointF(x + largeur / 2, y));
  }
  for (int i = 0; i < 180; ++i) {
    const double y = horizon + 3 + h.Suivant() * (H - horizon);
    const double x = h.Suivant() * L;
    p.setPen(QPen(QColor(120, 140, 180, 60), 1));
    p.drawLine(QPointF(x, y), QPointF(x + 6 + 20 * h.Suivant(), y));
  }
  // A sailing ship against the glow.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(12, 12, 20));
  QPainterPath coque;
  coque.moveTo(420, horizon - 4);
  coque.lineTo(500, horizon - 4);
  coque.lineTo(490, horizon + 6);
  coque.lineTo(430, horizon + 6);
  coque.closeSubpath();
  p.drawPath(coque);
  p.fillRect(QRectF(452, horizon - 70, 2, 66), QColor(12, 12, 20));
  p.fillRect(QRectF(474, horizon - 55, 2, 51), QColor(12, 12, 20));
  QPainterPath voiles;
  voiles.moveTo(454, horizon - 68);
  voiles.lineTo(454, horizon - 10);
  voiles.lineTo(432, horizon - 10);
  voiles.closeSubpath();
  voiles.moveTo(476, horizon - 53);
  voiles.lineTo(476, horizon - 10);
  voiles.lineTo(496, horizon - 10);
  voiles.closeSubpath();
  p.drawPath(voiles);
  return image;
}

QString Sexagesimal(double degres) {
  const double secondes = std::round(std::fabs(degres) * 3600);
  const int d = int(secondes / 3600), m = int(std::fmod(secondes, 3600) / 60),
            s = int(std::fmod(secondes, 60));
  return QStringLiteral("%1 %2 %3").arg(d).arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

QImage TablesAnciennes() {
  const int L = 800, H = 582;
  QImage image(L, H, QImage::Format_RGB888);
  image.fill(QColor(226, 208, 168));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Hasard h;
  // Paper: foxing and the grain of rag paper.
  for (int i = 0; i < 9000; ++i) {
    const int x = int(h.Suivant() * L), y = int(h.Suivant() * H);
    const int a = int(h.Suivant() * 22);
    p.setPen(QColor(150, 120, 70, a));
    p.drawPoint(x, y);
  }
  for (int i = 0; i < 14; ++i) {
    QRadialGradient tache(QPointF(h.Suivant() * L, h.Suivant() * H), 8 + h.Suivant() * 30);
    tache.setColorAt(0, QColor(170, 130, 70, 45));
    tache.setColorAt(1, QColor(170, 130, 70, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(tache);
    p.drawRect(0, 0, L, H);
  }
  QRadialGradient bord(QPointF(L / 2.0, H / 2.0), L * 0.75);
  bord.setColorAt(0.6, QColor(120, 80, 30, 0));
  bord.setColorAt(1.0, QColor(120, 80, 30, 110));
  p.setBrush(bord);
  p.drawRect(0, 0, L, H);

  const QColor encre(40, 28, 18);
  p.setPen(encre);
  QFont titre(QStringLiteral("Times New Roman"), 22);
  titre.setItalic(true);
  p.setFont(titre);
  p.drawText(QRectF(0, 18, L, 34), Qt::AlignHCenter, QStringLiteral("TABULA ÆQUATIONIS SOLIS"));
  QFont sous(QStringLiteral("Times New Roman"), 11);
  sous.setItalic(true);
  p.setFont(sous);
  p.drawText(QRectF(0, 54, L, 20), Qt::AlignHCenter,
             QStringLiteral("Anomalia media in gradibus · Æquatio subtrahenda vel addenda"));
  p.setPen(QPen(encre, 2));
  p.drawLine(60, 80, L - 60, 80);
  p.setPen(QPen(encre, 0.8));
  p.drawLine(60, 84, L - 60, 84);

  // Six pairs of columns: mean anomaly in degrees, equation of the centre (d m s), for the
  // anomaly 0 to 179, with the usual coefficients of the Sun's orbit.
  QFont chiffres(QStringLiteral("Times New Roman"), 9);
  p.setFont(chiffres);
  const int colonnes = 6, lignes = 30, x0 = 60, y0 = 110;
  const double largeur = (L - 120.0) / colonnes;
  for (int c = 0; c < colonnes; ++c) {
    const double x = x0 + c * largeur;
    p.setPen(QPen(encre, 0.8));
    p.drawLine(QPointF(x, 88), QPointF(x, y0 + lignes * 14 + 6));
    p.setFont(sous);
    p.drawText(QRectF(x, 88, largeur, 18), Qt::AlignHCenter,
               QStringLiteral("Gr.        Æquatio"));
    p.setFont(chiffres);
    for (int l = 0; l < lignes; ++l) {
      const int degre = c * lignes + l;
      const double M = degre * M_PI / 180;
      const double equation = 1.9146 * std::sin(M) + 0.0200 * std::sin(2 * M) +
                              0.0003 * std::sin(3 * M);
      const double y = y0 + l * 14;
      p.drawText(QRectF(x + 4, y, 30, 14), Qt::AlignRight, QString::number(degre));
      p.drawText(QRectF(x + 40, y, largeur - 48, 14), Qt::AlignRight, Sexagesimal(equation));
      if (l % 5 == 4) {
        p.setPen(QPen(encre, 0.4));
        p.drawLine(QPointF(x + 2, y + 14.5), QPointF(x + largeur - 2, y + 14.5));
        p.setPen(encre);
      }
    }
  }
  p.setPen(QPen(encre, 0.8));
  p.drawLine(QPointF(L - 60, 88), QPointF(L - 60, y0 + lignes * 14 + 6));
  p.setPen(QPen(encre, 2));
  p.drawLine(60, y0 + lignes * 14 + 8, L - 60, y0 + lignes * 14 + 8);
  p.setFont(sous);
  p.setPen(encre);
  p.drawText(QRectF(0, H - 34, L, 20), Qt::AlignHCenter, QStringLiteral("— CXLII —"));
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  plateforme::InstallePolices();
  if (argc != 2) {
    std::fprintf(stderr, "usage\u00A0: images_principal DOSSIER_DONNEES\n");
    return 2;
  }
  QDir dossier(QString::fromLocal8Bit(argv[1]));
  dossier.mkpath(QStringLiteral("Images et fichiers Pack 1"));
  const QString garde = dossier.filePath(QStringLiteral("Images et fichiers Pack 1/Page de garde.png"));
  const QString tables = dossier.filePath(QStringLiteral("Images et fichiers Pack 1/Tables anciennes.png"));
  if (!PageDeGarde().save(garde) || !TablesAnciennes().save(tables)) {
    std::fprintf(stderr, "images_principal\u00A0: écriture impossible dans %s\n", argv[1]);
    return 1;
  }
  return 0;
}
