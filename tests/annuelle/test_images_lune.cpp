// The four Moon-phase pictures installed for the Moon-phase page: present, readable, square,
// and each showing its phase (lit and dark halves where they belong, northern view).
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <filesystem>

#include "tests/commun/chemins_essai.h"

namespace {

int Luminance(const QImage& image, double x, double y) {
  // x, y in units of the half side from the centre, y up.
  const int i = static_cast<int>(image.width() / 2.0 * (1 + x));
  const int j = static_cast<int>(image.height() / 2.0 * (1 - y));
  return qGray(image.pixel(i, j));
}

TEST(ImagesLune, QuatrePhasesReconnaissables) {
  struct Cas {
    const char* fichier;
    bool gaucheEclairee, droiteEclairee;
  };
  const Cas cas[] = {
      {"Lune00.bmp", false, false},  // new moon
      {"Lune07.bmp", false, true},   // first quarter: lit on the right
      {"Lune14.bmp", true, true},    // full moon
      {"Lune21.bmp", true, false},   // last quarter: lit on the left
  };
  const std::filesystem::path dossier =
      std::filesystem::path(VELTARIS_SOURCES) / "donnees" / "Images et fichiers Pack 1";
  for (const Cas& c : cas) {
    const QImage image(QString::fromStdString((dossier / c.fichier).string()));
    ASSERT_FALSE(image.isNull()) << c.fichier;
    EXPECT_EQ(image.width(), image.height()) << c.fichier;
    EXPECT_GE(image.width(), 100) << c.fichier;
    EXPECT_LE(image.width(), 160) << c.fichier;
    const int ciel = Luminance(image, -0.97, 0.97);
    EXPECT_LT(ciel, 60) << c.fichier;
    // Points of the disc away from the maria, on each side of the terminator.
    const int gauche = Luminance(image, -0.45, -0.55), droite = Luminance(image, 0.45, -0.55);
    EXPECT_EQ(gauche > 150, c.gaucheEclairee) << c.fichier << " left " << gauche;
    EXPECT_EQ(droite > 150, c.droiteEclairee) << c.fichier << " right " << droite;
    // The dark part of the disc still stands out from the sky.
    EXPECT_GT(std::min(gauche, droite), ciel + 15) << c.fichier;
  }
}

}  // namespace
