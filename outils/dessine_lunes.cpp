// Draws the four Moon-phase pictures of the Moon-phase page: Lune00.bmp (new moon),
// Lune07.bmp (first quarter), Lune14.bmp (full moon), Lune21.bmp (last quarter), 128 x 128
// pixels, the disc on a night-sky square, as seen from the northern hemisphere (the first
// quarter lit on the right).
// Usage: dessine_lunes [folder]   (default: "donnees/Images et fichiers Pack 1", run from the
// source tree)
#include <QColor>
#include <QImage>
#include <QString>

#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

constexpr int Cote = 128;
constexpr double Rayon = 58.0;  // pixels, centred
constexpr int SousEchantillons = 4;

struct Rvb {
  double r, v, b;
};
Rvb Melange(Rvb a, Rvb b, double t) {
  return {a.r + (b.r - a.r) * t, a.v + (b.v - a.v) * t, a.b + (b.b - a.b) * t};
}

constexpr Rvb Ciel{16, 22, 38};
constexpr Rvb Eclaire{246, 242, 226};
constexpr Rvb Mer{178, 176, 168};
constexpr Rvb Ombre{58, 63, 74};
constexpr Rvb Bord{120, 124, 134};

// The great maria as seen from the Earth, in units of the disc radius (x east to the right,
// y up): centre, semi-axes, how dark.
struct Mare {
  double x, y, a, b, force;
};
constexpr Mare Maria[] = {
    {-0.32, 0.45, 0.26, 0.20, 0.95},   // Imbrium
    {0.18, 0.38, 0.16, 0.15, 0.90},    // Serenitatis
    {0.35, 0.12, 0.20, 0.16, 0.90},    // Tranquillitatis
    {0.70, 0.30, 0.10, 0.09, 1.00},    // Crisium
    {0.50, -0.22, 0.14, 0.16, 0.75},   // Fecunditatis
    {0.28, -0.25, 0.10, 0.12, 0.70},   // Nectaris
    {-0.62, 0.05, 0.22, 0.38, 0.80},   // Oceanus Procellarum
    {-0.20, -0.42, 0.18, 0.13, 0.70},  // Nubium
    {-0.48, -0.40, 0.13, 0.10, 0.65},  // Humorum
    {0.00, 0.75, 0.30, 0.07, 0.60},    // Frigoris
};

// How much mare darkens the point (x, y) of the disc, 0 to 1.
double Assombrissement(double x, double y) {
  double total = 0;
  for (const Mare& m : Maria) {
    const double u = (x - m.x) / m.a, w = (y - m.y) / m.b;
    const double r2 = u * u + w * w;
    if (r2 < 2.0) total += 0.6 * m.force * std::exp(-1.6 * r2) * (1.0 - r2 / 2.0);
  }
  return std::fmin(total, 0.8);
}

// Lit fraction of the point (x, y) for the phase: 0 new, 1 first quarter, 2 full, 3 last.
bool PointEclaire(int phase, double x) {
  switch (phase) {
    case 1: return x > 0;
    case 2: return true;
    case 3: return x < 0;
    default: return false;
  }
}

Rvb CouleurPoint(int phase, double px, double py) {
  const double x = (px - Cote / 2.0) / Rayon, y = (Cote / 2.0 - py) / Rayon;
  const double r2 = x * x + y * y;
  if (r2 > 1.0) return Ciel;
  const double limbe = std::sqrt(1.0 - r2);  // darker toward the limb
  Rvb c;
  if (PointEclaire(phase, x)) {
    c = Melange(Eclaire, Mer, Assombrissement(x, y));
    c = Melange(c, Ombre, 0.25 * (1.0 - std::sqrt(limbe)));
  } else {
    c = Melange(Ombre, Ciel, 0.1 * Assombrissement(x, y));
  }
  // A thin rim so that the dark disc of the new moon stands out from the sky.
  if (r2 > 0.975 * 0.975) c = Melange(c, Bord, PointEclaire(phase, x) ? 0.3 : 0.7);
  return c;
}

QImage DessineLune(int phase) {
  QImage image(Cote, Cote, QImage::Format_RGB32);
  for (int j = 0; j < Cote; ++j) {
    for (int i = 0; i < Cote; ++i) {
      Rvb somme{0, 0, 0};
      for (int a = 0; a < SousEchantillons; ++a) {
        for (int b = 0; b < SousEchantillons; ++b) {
          const Rvb c = CouleurPoint(phase, i + (a + 0.5) / SousEchantillons,
                                     j + (b + 0.5) / SousEchantillons);
          somme = {somme.r + c.r, somme.v + c.v, somme.b + c.b};
        }
      }
      const double n = SousEchantillons * SousEchantillons;
      image.setPixelColor(i, j, QColor(static_cast<int>(std::lround(somme.r / n)),
                                       static_cast<int>(std::lround(somme.v / n)),
                                       static_cast<int>(std::lround(somme.b / n))));
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path dossier = argc > 1 ? fs::path(argv[1])
                                    : fs::path("donnees") / "Images et fichiers Pack 1";
  std::error_code erreur;
  fs::create_directories(dossier, erreur);
  static const char* const codes[] = {"00", "07", "14", "21"};
  for (int phase = 0; phase < 4; ++phase) {
    const fs::path fichier = dossier / (std::string("Lune") + codes[phase] + ".bmp");
    if (!DessineLune(phase).save(QString::fromStdString(fichier.string()), "BMP")) {
      std::fprintf(stderr, "Impossible d'écrire %s\n", fichier.string().c_str());
      return 1;
    }
    std::printf("%s\n", fichier.string().c_str());
  }
  return 0;
}
