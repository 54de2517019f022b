// The PDF files of a print folder and their pages, read back with poppler (pdfinfo, pdftotext,
// pdftoppm): the PDF printer writes one file a print run, one page a sheet, in the order printed.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/commun/sortie_programme.h"

// The .pdf files of `dossier`, sorted by name.
inline std::vector<std::filesystem::path> FichiersPdf(const std::filesystem::path& dossier) {
  std::vector<std::filesystem::path> fichiers;
  std::error_code e;
  for (const auto& f : std::filesystem::directory_iterator(dossier, e))
    if (f.path().extension() == ".pdf") fichiers.push_back(f.path());
  std::sort(fichiers.begin(), fichiers.end());
  return fichiers;
}

// The number of pages of a PDF file (-1 when pdfinfo cannot read it).
inline int NombrePagesPdf(const std::filesystem::path& pdf) {
  const QString infos = SortieDe(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
  const auto m = QRegularExpression(QStringLiteral(R"(Pages:\s+(\d+))")).match(infos);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Page n (from 1) of a PDF file laid out as on the paper (pdftotext -layout).
inline QString PageMiseEnPage(const std::filesystem::path& pdf, int page, int delaiMs = 30000) {
  const QString n = QString::number(page);
  return SortieDe(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                   QString::fromStdString(pdf.string()), QStringLiteral("-")},
                  delaiMs);
}

// A cell as pdftotext gives it back: its leading pads dropped, its inner blanks run into one.
inline QString Simplifie(const std::string& s) { return QString::fromStdString(s).simplified(); }

// Whether one line of a page holds the texts in order, each one blank apart.
inline bool LigneContient(const QStringList& lignes, const QString& attendu) {
  return std::any_of(lignes.begin(), lignes.end(),
                     [&](const QString& l) { return l.simplified().contains(attendu); });
}

// Page n (from 1) of a PDF file rendered at `dpi` (pdftoppm); null when it cannot be.
inline QImage PageRendue(const std::filesystem::path& pdf, int page, int dpi) {
  const QString n = QString::number(page);
  QProcess p;
  p.start(QStringLiteral("pdftoppm"),
          {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
           n, QStringLiteral("-l"), n, QStringLiteral("-singlefile"),
           QString::fromStdString(pdf.string())});
  if (!p.waitForFinished(60000)) return QImage();
  return QImage::fromData(p.readAllStandardOutput(), "PNG");
}

// The box of the pixels darker than `seuil` (grey 0 to 255), in pixels; null when none is.
inline QRect BoiteEncre(const QImage& image, int seuil) {
  int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < seuil) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}
