// What a program of the machine (poppler's pdftotext, pdffonts, pdfimages, pdfinfo) writes on
// its standard output, read as UTF-8: the tests read the printed PDF files back with it.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <filesystem>

// Empty when the program does not finish within delaiMs.
inline QString SortieDe(const QString& programme, const QStringList& arguments,
                        int delaiMs = 30000) {
  QProcess p;
  p.start(programme, arguments);
  if (!p.waitForFinished(delaiMs)) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of a PDF file laid out as on the paper (pdftotext -layout).
inline QString TexteMisEnPage(const std::filesystem::path& pdf, int delaiMs = 30000) {
  return SortieDe(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QString::fromStdString(pdf.string()),
                   QStringLiteral("-")},
                  delaiMs);
}
