// A picture file cut short: refused by ImageEntiere (plateforme/fichier_image.h) and so by
// ChargeImage, which the drawing of every picture of the program goes through. Bitmaps made by
// hand in each layout the program's pictures use or a bitmap may take, PNG files written by Qt,
// and every picture installed under donnees/.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "plateforme/enregistrements.h"
#include "plateforme/fichier_image.h"
#include "plateforme/surface.h"
#include "tests/commun/chemins_essai.h"
#include "tests/commun/dossier_temporaire.h"

using plateforme::ChargeImage;
using plateforme::ImageEntiere;
using plateforme::Octets;

namespace {

// A bitmap file as a writer lays it out: file header, info header (12: the core header; 40 and
// more: the info header and its longer versions, their added fields left at zero), colour masks,
// palette, pixel data.
struct Bitmap {
  const char* quoi;
  std::int32_t largeur, hauteur;  // a negative height: rows stored top-down
  std::uint16_t bits;
  std::uint32_t entete = 40;
  std::uint32_t compression = 0;
  std::uint32_t couleurs = 0;  // palette entries
  bool masques = false;        // three colour masks after a 40-byte header (BI_BITFIELDS)
  bool rle8 = false;           // pixel data run-length coded, 8 bits a pixel
};

void Ajoute16(Octets& o, std::uint32_t v) {
  o.push_back(static_cast<std::uint8_t>(v));
  o.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Ajoute32(Octets& o, std::uint32_t v) {
  Ajoute16(o, v & 0xFFFF);
  Ajoute16(o, v >> 16);
}
void Ecrit32(Octets& o, std::size_t i, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) o[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

// The file of `b`, and in `debutPixels` where its pixel data starts.
Octets Fichier(const Bitmap& b, std::size_t& debutPixels) {
  const std::uint32_t lignes = static_cast<std::uint32_t>(b.hauteur < 0 ? -b.hauteur : b.hauteur);
  Octets pixels;
  if (b.rle8) {
    // Each row one run of its width, then end of line; end of bitmap at the end.
    for (std::uint32_t y = 0; y < lignes; ++y) {
      pixels.insert(pixels.end(), {static_cast<std::uint8_t>(b.largeur),
                                   static_cast<std::uint8_t>(y % b.couleurs), 0, 0});
    }
    pixels.back() = 1;
  } else {
    const std::uint32_t ligne = (static_cast<std::uint32_t>(b.largeur) * b.bits + 31) / 32 * 4;
    for (std::uint32_t k = 0; k < ligne * lignes; ++k)
      pixels.push_back(static_cast<std::uint8_t>(b.couleurs ? (k * 7) % b.couleurs : k * 7));
  }
  const std::uint32_t entree = b.entete == 12 ? 3 : 4;  // palette entry: RGB, or RGB and a zero
  const std::uint32_t decalage = 14 + b.entete + (b.masques ? 12 : 0) + entree * b.couleurs;
  Octets o;
  o.push_back('B');
  o.push_back('M');
  Ajoute32(o, decalage + static_cast<std::uint32_t>(pixels.size()));
  Ajoute32(o, 0);
  Ajoute32(o, decalage);
  Ajoute32(o, b.entete);
  if (b.entete == 12) {
    Ajoute16(o, static_cast<std::uint32_t>(b.largeur));
    Ajoute16(o, static_cast<std::uint32_t>(b.hauteur));
    Ajoute16(o, 1);
    Ajoute16(o, b.bits);
  } else {
    Ajoute32(o, static_cast<std::uint32_t>(b.largeur));
    Ajoute32(o, static_cast<std::uint32_t>(b.hauteur));
    Ajoute16(o, 1);
    Ajoute16(o, b.bits);
    Ajoute32(o, b.compression);
    Ajoute32(o, b.compression ? static_cast<std::uint32_t>(pixels.size()) : 0);
    Ajoute32(o, 2835);
    Ajoute32(o, 2835);
    Ajoute32(o, b.couleurs);
    Ajoute32(o, 0);
    o.resize(14 + b.entete, 0);
  }
  if (b.masques)
    for (std::uint32_t m : {0x00FF0000u, 0x0000FF00u, 0x000000FFu}) Ajoute32(o, m);
  for (std::uint32_t c = 0; c < b.couleurs; ++c) {
    o.insert(o.end(), {static_cast<std::uint8_t>(c * 5), static_cast<std::uint8_t>(255 - c * 5),
                       static_cast<std::uint8_t>(c * 3)});
    if (entree == 4) o.push_back(0);
  }
  debutPixels = o.size();
  o.insert(o.end(), pixels.begin(), pixels.end());
  return o;
}

QImage Decode(const Octets& o) {
  return QImage::fromData(
      QByteArray(reinterpret_cast<const char*>(o.data()), static_cast<qsizetype>(o.size())));
}

Octets Coupe(Octets o, std::size_t taille) {
  o.resize(taille);
  return o;
}

// Written to `fichier`, then read through ChargeImage.
QImage Charge(const std::filesystem::path& fichier, const Octets& o) {
  std::ofstream(fichier, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
  return ChargeImage(fichier);
}

Octets Png(const QImage& image) {
  QByteArray a;
  QBuffer tampon(&a);
  tampon.open(QIODevice::WriteOnly);
  image.save(&tampon, "PNG");
  return Octets(a.begin(), a.end());
}

}  // namespace

// Each bitmap whole is a picture Qt reads, and whole for ImageEntiere; cut anywhere from its
// headers to its last byte of pixels, it is refused, and ChargeImage gives no picture (Qt itself
// builds a whole picture from most of these cuts).
TEST(ImageEntiere, BitmapCoupee) {
  const Bitmap bitmaps[] = {
      // The depths and palettes of the installed pictures.
      {"1 bit, two colours, rows padded (the labels, the plotting charts)", 37, 9, 1, 40, 0, 2},
      {"4 bits, sixteen greys (the labels of the navigation tables)", 13, 5, 4, 40, 0, 16},
      {"8 bits, 49 colours (the screen sky charts)", 10, 7, 8, 40, 0, 49},
      {"24 bits, rows padded (the Moon's phases)", 5, 3, 24},
      // Other layouts a bitmap may take.
      {"8 bits stored top-down (negative height)", 10, -7, 8, 40, 0, 49},
      {"24 bits top-down under a version 5 header", 6, -4, 24, 124},
      {"32 bits with colour masks (BI_BITFIELDS)", 4, 3, 32, 40, 3, 0, true},
      {"the core header: 16-bit sizes, a whole palette of three-byte entries", 9, 4, 4, 12, 0,
       16},
      {"8 bits run-length coded, the size of its data in its header", 12, 6, 8, 40, 1, 8, false,
       true},
  };
  DossierTemporaire dossier;
  const std::filesystem::path fichier = dossier / "Image.bmp";
  for (const Bitmap& b : bitmaps) {
    SCOPED_TRACE(b.quoi);
    std::size_t debut = 0;
    const Octets entier = Fichier(b, debut);
    const QImage lue = Decode(entier);
    ASSERT_FALSE(lue.isNull()) << "a picture Qt reads";
    ASSERT_EQ(lue.size(), QSize(b.largeur, b.hauteur < 0 ? -b.hauteur : b.hauteur));
    EXPECT_TRUE(ImageEntiere(entier));
    EXPECT_FALSE(Charge(fichier, entier).isNull());

    const std::size_t n = entier.size();
    for (std::size_t taille : {std::size_t{16}, std::size_t{30}, debut - 1, debut, debut + 1,
                               (debut + n) / 2, n - 1}) {
      SCOPED_TRACE(testing::Message() << "cut to " << taille << " of " << n << " bytes");
      const Octets coupe = Coupe(entier, taille);
      EXPECT_FALSE(ImageEntiere(coupe));
      EXPECT_TRUE(Charge(fichier, coupe).isNull());
    }
    // Longer than its headers say: the picture is whole.
    Octets plus = entier;
    plus.insert(plus.end(), 5, 0);
    EXPECT_TRUE(ImageEntiere(plus));
  }
}

// The sizes the headers give, each checked: a file size beyond the pixels (a writer's padding
// cut off); compressed data without its size, or cut inside it; a header that declares no
// picture.
TEST(ImageEntiere, TaillesDesEntetes) {
  std::size_t debut = 0;
  const Octets gris = Fichier({"", 13, 5, 4, 40, 0, 16}, debut);
  Octets rembourre = gris;
  rembourre.insert(rembourre.end(), 2, 0);
  Ecrit32(rembourre, 2, static_cast<std::uint32_t>(rembourre.size()));
  EXPECT_TRUE(ImageEntiere(rembourre));
  EXPECT_FALSE(ImageEntiere(Coupe(rembourre, gris.size()))) << "the file size not reached";

  const Octets rle = Fichier({"", 12, 6, 8, 40, 1, 8, false, true}, debut);
  Octets sansTaille = rle;
  Ecrit32(sansTaille, 34, 0);
  EXPECT_FALSE(ImageEntiere(sansTaille)) << "compressed data of no declared size";
  Octets tailleDeclaree = rle;
  Ecrit32(tailleDeclaree, 34, static_cast<std::uint32_t>(rle.size() - debut + 10));
  EXPECT_FALSE(ImageEntiere(tailleDeclaree)) << "ten bytes of its compressed data missing";

  for (const auto& [position, valeur, quoi] :
       {std::tuple{18, 0u, "no width"}, std::tuple{22, 0u, "no height"},
        std::tuple{14, 8u, "a header shorter than any"}, std::tuple{30, 9u, "no such compression"},
        std::tuple{22, 0x80000000u, "a height of -2^31"}}) {
    Octets o = gris;
    Ecrit32(o, static_cast<std::size_t>(position), valeur);
    EXPECT_FALSE(ImageEntiere(o)) << quoi;
  }
}

// A PNG file is whole when its chunks run whole to its end chunk: cut in its data, or only in
// its end chunk, it is refused.
TEST(ImageEntiere, PngCoupee) {
  QImage image(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) image.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
  const Octets entier = Png(image);
  ASSERT_GT(entier.size(), 100u);
  EXPECT_TRUE(ImageEntiere(entier));
  DossierTemporaire dossier;
  const std::filesystem::path fichier = dossier / "Image.png";
  EXPECT_EQ(Charge(fichier, entier).size(), image.size());
  for (std::size_t taille : {std::size_t{12}, std::size_t{33}, entier.size() / 2,
                             entier.size() - 12, entier.size() - 1}) {
    SCOPED_TRACE(testing::Message() << "cut to " << taille << " of " << entier.size() << " bytes");
    EXPECT_FALSE(ImageEntiere(Coupe(entier, taille)));
    EXPECT_TRUE(Charge(fichier, Coupe(entier, taille)).isNull());
  }
  // A chunk longer than the format allows.
  Octets long_ = entier;
  for (int k = 0; k < 4; ++k) long_[8 + k] = 0xFF;
  EXPECT_FALSE(ImageEntiere(long_));
}

// Every picture installed is whole, and refused once cut in its pixel data: at the first byte
// of its pixels, half way and at its last byte.
TEST(ImageEntiere, ImagesInstallees) {
  const std::filesystem::path donnees = std::filesystem::path(VELTARIS_SOURCES) / "donnees";
  int bitmaps = 0, png = 0;
  for (const auto& entree : std::filesystem::recursive_directory_iterator(donnees)) {
    const std::string extension = entree.path().extension().string();
    if (extension != ".bmp" && extension != ".png") continue;
    SCOPED_TRACE(entree.path().string());
    const auto lu = plateforme::LitFichier(entree.path());
    ASSERT_TRUE(lu);
    const Octets& o = *lu;
    EXPECT_TRUE(ImageEntiere(o));
    EXPECT_FALSE(ChargeImage(entree.path()).isNull());
    std::size_t debut = 33;  // a PNG's first chunk after its header chunk
    if (extension == ".bmp") {
      ++bitmaps;
      debut = o[10] | (o[11] << 8) | (o[12] << 16) | (std::size_t{o[13]} << 24);
      ASSERT_LT(debut, o.size());
    } else {
      ++png;
    }
    for (std::size_t taille : {debut + 1, (debut + o.size()) / 2, o.size() - 1}) {
      EXPECT_FALSE(ImageEntiere(Coupe(o, taille))) << "cut to " << taille;
    }
  }
  EXPECT_EQ(bitmaps, 30);
  EXPECT_EQ(png, 2);
}
