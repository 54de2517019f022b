// The arrowhead of the meridian-latitude worksheet ("Images et fichiers Pack 3/Flèche.bmp"): a
// one-bit BMP, half as wide as it is high, a filled triangle pointing to the right whose left
// edge is the whole left column and whose tip is the middle of the right column; and its
// generator (outils/genere_fleche.cpp) makes the same file, byte for byte.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/commun/chemins_essai.h"
#include "tests/commun/dossier_temporaire.h"

namespace fs = std::filesystem;

namespace {

fs::path Installee() {
  return fs::path(VELTARIS_SOURCES) / "donnees" / "Images et fichiers Pack 3" / "Flèche.bmp";
}

bool Noir(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The black pixels of column x: their first and last row (-1, -1 when none).
std::pair<int, int> Colonne(const QImage& image, int x) {
  int haut = -1, bas = -1;
  for (int y = 0; y < image.height(); ++y)
    if (Noir(image, x, y)) {
      if (haut < 0) haut = y;
      bas = y;
    }
  return {haut, bas};
}

}  // namespace

TEST(Fleche, FormatEtForme) {
  const std::string octets = ContenuFichier(Installee());
  ASSERT_GE(octets.size(), 62u);
  auto entier = [&octets](size_t debut, int n) {
    uint32_t v = 0;
    for (int k = n - 1; k >= 0; --k) v = v * 256 + static_cast<unsigned char>(octets[debut + k]);
    return v;
  };
  EXPECT_EQ(octets.substr(0, 2), "BM");
  EXPECT_EQ(entier(2, 4), octets.size());
  EXPECT_EQ(entier(28, 2), 1u) << "one bit a pixel";
  EXPECT_EQ(entier(30, 4), 0u) << "no compression";

  const QImage image(QString::fromStdString(Installee().string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.height(), 2 * image.width()) << "half as wide as high";
  // About 300 dots an inch over the 102.5 x 205 twips the pages stretch it to.
  EXPECT_NEAR(image.width(), 102.5 / 1440 * 300, 1.5);

  const int l = image.width(), h = image.height();
  // The left column black from top to bottom; the tip at the middle of the right column.
  EXPECT_EQ(Colonne(image, 0), std::make_pair(0, h - 1));
  const auto [hautPointe, basPointe] = Colonne(image, l - 1);
  ASSERT_GE(hautPointe, 0) << "the tip reaches the right edge";
  EXPECT_EQ(hautPointe + basPointe, h - 1) << "centred";
  EXPECT_LE(basPointe - hautPointe, 2);
  // Each column one black run, centred, no longer than the one before it, as long as the
  // triangle is at the column's middle within a pixel: a filled head, with nothing around it.
  int precedente = h + 1;
  for (int x = 0; x < l; ++x) {
    SCOPED_TRACE(x);
    const auto [haut, bas] = Colonne(image, x);
    ASSERT_GE(haut, 0);
    for (int y = haut; y <= bas; ++y) EXPECT_TRUE(Noir(image, x, y)) << y;
    EXPECT_EQ(haut + bas, h - 1);
    const int longueur = bas - haut + 1;
    EXPECT_LE(longueur, precedente);
    EXPECT_NEAR(longueur, h * (1 - (x + 0.5) / l), 1.01);
    precedente = longueur;
  }
}

TEST(Fleche, LeGenerateurLaRefaitOctetPourOctet) {
  DossierTemporaire dossier;
  const fs::path generateur = fs::path(VELTARIS_DONNEES_TEST).parent_path() / "genere_fleche";
  ASSERT_TRUE(fs::exists(generateur)) << generateur;
  const std::string commande = "'" + generateur.string() + "' '" + dossier.Chemin().string() +
                               "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(commande.c_str()), 0);
  const std::string refaite =
      ContenuFichier(dossier.Chemin() / "Images et fichiers Pack 3" / "Flèche.bmp");
  ASSERT_FALSE(refaite.empty());
  EXPECT_TRUE(refaite == ContenuFichier(Installee())) << "the installed picture is the generator's";
}
