#include "plateforme/fichier_image.h"

#include <algorithm>
#include <cstdlib>

namespace plateforme {

namespace {

using Octets = std::span<const std::uint8_t>;

std::uint32_t Lu16(Octets o, std::size_t i) { return o[i] | (std::uint32_t{o[i + 1]} << 8); }
std::uint32_t Lu32(Octets o, std::size_t i) { return Lu16(o, i) | (Lu16(o, i + 2) << 16); }
std::uint32_t Be32(Octets o, std::size_t i) {
  return (std::uint32_t{o[i]} << 24) | (std::uint32_t{o[i + 1]} << 16) |
         (std::uint32_t{o[i + 2]} << 8) | o[i + 3];
}

// Compressions of a bitmap's info header.
enum : std::uint32_t {
  SansCompression = 0,  // BI_RGB
  Rle8 = 1,
  Rle4 = 2,
  ChampsDeBits = 3,      // BI_BITFIELDS: uncompressed, the colour masks after the header
  Jpeg = 4,
  Png = 5,
  ChampsDeBitsAlpha = 6,  // BI_ALPHABITFIELDS
};

bool BitmapEntiere(Octets o) {
  constexpr std::size_t EnteteFichier = 14;
  if (o.size() < EnteteFichier + 4) return false;
  const std::uint64_t tailleFichier = Lu32(o, 2);
  const std::uint64_t decalage = Lu32(o, 10);
  const std::uint64_t tailleEntete = Lu32(o, 14);
  if (o.size() < EnteteFichier + tailleEntete) return false;

  std::int64_t largeur, hauteur;
  std::uint32_t bits, compression = SansCompression;
  std::uint64_t tailleImage = 0;
  if (tailleEntete == 12) {  // the core header: 16-bit width and height, never compressed
    largeur = Lu16(o, 18);
    hauteur = Lu16(o, 20);
    bits = Lu16(o, 24);
  } else if (tailleEntete >= 16) {  // the info header and its longer versions
    largeur = static_cast<std::int32_t>(Lu32(o, 18));
    hauteur = static_cast<std::int32_t>(Lu32(o, 22));
    bits = Lu16(o, 28);
    if (tailleEntete >= 20) compression = Lu32(o, 30);
    if (tailleEntete >= 24) tailleImage = Lu32(o, 34);
  } else {
    return false;
  }
  if (largeur <= 0 || hauteur == 0) return false;

  std::uint64_t donnees;
  switch (compression) {
    case SansCompression:
    case ChampsDeBits:
    case ChampsDeBitsAlpha: {
      if (bits == 0) return false;
      // Each row padded to a whole number of 32-bit words.
      const std::uint64_t ligne = (static_cast<std::uint64_t>(largeur) * bits + 31) / 32 * 4;
      const std::uint64_t lignes = static_cast<std::uint64_t>(std::llabs(hauteur));
      if (ligne > o.size() / lignes) return false;  // more than the file, and no overflow
      donnees = ligne * lignes;
      break;
    }
    case Rle8:
    case Rle4:
    case Jpeg:
    case Png:
      // Compressed data has no size but the one the header gives.
      if (tailleImage == 0) return false;
      donnees = tailleImage;
      break;
    default:
      return false;
  }
  return std::max(tailleFichier, decalage + donnees) <= o.size();
}

bool PngEntiere(Octets o) {
  std::size_t i = 8;  // after the signature
  while (o.size() - i >= 8) {
    const std::uint64_t longueur = Be32(o, i);
    if (longueur > 0x7FFFFFFF) return false;  // the format's limit
    const bool fin = o[i + 4] == 'I' && o[i + 5] == 'E' && o[i + 6] == 'N' && o[i + 7] == 'D';
    // Length, type, data and CRC.
    if (12 + longueur > o.size() - i) return false;
    if (fin) return true;
    i += 12 + longueur;
  }
  return false;
}

}  // namespace

bool ImageEntiere(std::span<const std::uint8_t> octets) {
  static constexpr std::uint8_t SignaturePng[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (octets.size() >= 2 && octets[0] == 'B' && octets[1] == 'M') return BitmapEntiere(octets);
  if (octets.size() >= sizeof SignaturePng &&
      std::equal(std::begin(SignaturePng), std::end(SignaturePng), octets.begin()))
    return PngEntiere(octets);
  return true;
}

}  // namespace plateforme
