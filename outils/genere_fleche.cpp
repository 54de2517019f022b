// Draws the arrowhead of the meridian-latitude worksheet, "Images et fichiers Pack 3/Flèche.bmp":
// a filled black triangle pointing to the right on white, its left edge the picture's whole
// left column, its tip at the middle of the right column, as wide as half its height. The pages
// stretch it to half a line by a line (102.5 x 205 twips), where the arrow's line ends at the
// middle of its left edge; at 300 dots an inch that is 22 x 44 pixels.
// A one-bit BMP written byte by byte, so that the file is the same on every machine.
// Usage: genere_fleche [dossier donnees]   (by default ./donnees)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int Largeur = 22;
constexpr int Hauteur = 2 * Largeur;
constexpr int32_t PixelsParMetre = 11811;  // 300 dots an inch

// The pixel (x, y), y down from the top, is black when its centre lies in the triangle
// (0, 0), (0, H), (W, H / 2): |y + 1/2 - H/2| <= H/2 (1 - (x + 1/2) / W), in whole numbers.
bool Noir(int x, int y) {
  const int ecart = std::abs(2 * y + 1 - Hauteur);
  return ecart * 2 * Largeur <= Hauteur * (2 * Largeur - 2 * x - 1);
}

void Mot(std::vector<uint8_t>& o, uint32_t v, int octets) {
  for (int k = 0; k < octets; ++k) o.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

std::vector<uint8_t> Bmp() {
  const int octetsParRangee = ((Largeur + 31) / 32) * 4;
  const uint32_t taillePixels = static_cast<uint32_t>(octetsParRangee * Hauteur);
  const uint32_t debutPixels = 14 + 40 + 2 * 4;
  std::vector<uint8_t> o;
  // File header.
  o.push_back('B');
  o.push_back('M');
  Mot(o, debutPixels + taillePixels, 4);
  Mot(o, 0, 4);
  Mot(o, debutPixels, 4);
  // Information header: bottom-up rows, one bit a pixel, no compression, two colours.
  Mot(o, 40, 4);
  Mot(o, Largeur, 4);
  Mot(o, Hauteur, 4);
  Mot(o, 1, 2);
  Mot(o, 1, 2);
  Mot(o, 0, 4);
  Mot(o, taillePixels, 4);
  Mot(o, PixelsParMetre, 4);
  Mot(o, PixelsParMetre, 4);
  Mot(o, 2, 4);
  Mot(o, 2, 4);
  // Palette: 0 black, 1 white (blue, green, red, 0).
  Mot(o, 0x000000, 4);
  Mot(o, 0xFFFFFF, 4);
  for (int y = Hauteur - 1; y >= 0; --y) {
    std::vector<uint8_t> rangee(static_cast<size_t>(octetsParRangee), 0);
    for (int x = 0; x < Largeur; ++x)
      if (!Noir(x, y)) rangee[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
    o.insert(o.end(), rangee.begin(), rangee.end());
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path donnees = argc > 1 ? fs::path(argv[1]) : fs::path("donnees");
  const fs::path dossier = donnees / "Images et fichiers Pack 3";
  std::error_code erreur;
  fs::create_directories(dossier, erreur);
  const fs::path fichier = dossier / "Flèche.bmp";
  const std::vector<uint8_t> octets = Bmp();
  std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  f.close();
  if (!f) {
    std::fprintf(stderr, "échec\u00A0: impossible d'écrire %s\n", fichier.string().c_str());
    return 1;
  }
  std::printf("%s\u00A0: %d x %d pixels, %zu octets\n", fichier.string().c_str(), Largeur, Hauteur,
              octets.size());
  return 0;
}
