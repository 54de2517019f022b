// Whether Qt's decoder alone, without the program's check of a picture file's sizes
// (ImageEntiere), makes a picture of a file. A test of a cut picture shown as missing needs a cut
// that Qt alone would show: a bitmap cut anywhere past its headers is decoded whole (the rows it
// lacks left blank); a PNG is decoded only when cut inside the CRC of its end chunk (its last 4
// bytes): cut inside its pixel data, Qt refuses it by itself.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <filesystem>

inline bool LueParQtSeul(const std::filesystem::path& fichier) {
  QFile f(QString::fromStdString(fichier.string()));
  return f.open(QIODevice::ReadOnly) && !QImage::fromData(f.readAll()).isNull();
}
