// The generated pictures of the navigation tables and of the sky charts: present, small,
// monochrome or indexed, at the aspect of the rectangles the pages stretch them into, nothing
// cut at their edges; the sky charts' stars where the projections put them; and the generators
// (outils/genere_etiquettes.cpp, outils/genere_cartes_ciel.cpp) make them again.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "astronomie/etoiles.h"
#include "etoiles/cartes_ciel.h"
#include "plateforme/enregistrements.h"
#include "tests/commun/chemins_essai.h"
#include "tests/commun/dossier_temporaire.h"

namespace fs = std::filesystem;

namespace {

fs::path Donnees() { return fs::path(VELTARIS_SOURCES) / "donnees"; }
fs::path Generateur(const char* nom) { return fs::path(VELTARIS_DONNEES_TEST).parent_path() / nom; }

QImage Charge(const fs::path& chemin) { return QImage(QString::fromStdString(chemin.string())); }

// Bits per pixel written in the BMP header (0 when the file is not a BMP).
int BitsParPixel(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  unsigned char entete[30] = {};
  f.read(reinterpret_cast<char*>(entete), sizeof entete);
  if (!f || entete[0] != 'B' || entete[1] != 'M') return 0;
  return entete[28] | (entete[29] << 8);
}

bool Blanc(QRgb c) { return qGray(c) >= 250; }

// Nothing touches the picture's edge: the outer row and column of pixels are all white.
bool BordBlanc(const QImage& image) {
  for (int x = 0; x < image.width(); ++x)
    if (!Blanc(image.pixel(x, 0)) || !Blanc(image.pixel(x, image.height() - 1))) return false;
  for (int y = 0; y < image.height(); ++y)
    if (!Blanc(image.pixel(0, y)) || !Blanc(image.pixel(image.width() - 1, y))) return false;
  return true;
}

// The box of the dark pixels.
QRect Encre(const QImage& image) {
  int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Share of the pixels whose grey level differs by more than a quarter of the range.
double Ecart(const QImage& a, const QImage& b) {
  const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
  const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
  std::int64_t differents = 0;
  for (int y = 0; y < ga.height(); ++y) {
    const uchar* la = ga.constScanLine(y);
    const uchar* lb = gb.constScanLine(y);
    for (int x = 0; x < ga.width(); ++x) differents += std::abs(la[x] - lb[x]) > 64;
  }
  return double(differents) / (double(ga.width()) * ga.height());
}

// Runs a generator into a fresh data folder (the star file copied in first); its output.
std::string Lance(const char* nom, const fs::path& dossier) {
  const fs::path generateur = Generateur(nom);
  if (!fs::exists(generateur)) return "absent : " + generateur.string();
  const fs::path sortie = dossier / "sortie.txt";
  const std::string commande = "'" + generateur.string() + "' '" + dossier.string() + "' > '" +
                               sortie.string() + "' 2>&1";
  const int code = std::system(commande.c_str());
  return (code == 0 ? "" : "échec ") + ContenuFichier(sortie);
}

// ---------------------------------------------------------------------------------------------
// The labels of the navigation tables.

struct Rectangle {
  double largeur, hauteur;  // twips
};
enum class Lecture { Travers, Montant, Autre };
struct Etiquette {
  const char* dossier;
  const char* fichier;
  std::vector<Rectangle> rectangles;  // screen and print, or print only
  Lecture lecture;
};

// The rectangles the pages stretch each picture into, screen then print.
const std::vector<Etiquette>& Etiquettes() {
  static const std::vector<Etiquette> e = {
      {"Images et fichiers Pack 2", "Dizaines.bmp", {{217, 2100}}, Lecture::Montant},
      {"Images et fichiers Pack 2", "Milles.bmp", {{2100, 217}}, Lecture::Travers},
      {"Images et fichiers Pack 2", "Angle au Pôle.bmp", {{2791.1, 157}, {3200, 180}}, Lecture::Travers},
      {"Images et fichiers Pack 2", "Angle au Pôle 2.bmp", {{840, 568}, {810, 630}}, Lecture::Autre},
      {"Images et fichiers Pack 2", "Latitude.bmp", {{152.5, 568}, {153.6, 630}}, Lecture::Montant},
      {"Images et fichiers Pack 2", "Déclinaison.bmp", {{1990.2, 198.6}, {2281.8, 227.6}}, Lecture::Travers},
      {"Images et fichiers Pack 2", "Azimut.bmp", {{1679.2, 157}, {1925.2, 180}}, Lecture::Travers},
      {"Images et fichiers Pack 2", "Cosinus horizontal.bmp", {{1090.3, 157}, {1250, 180}}, Lecture::Travers},
      {"Images et fichiers Pack 2", "Cosinus vertical.bmp", {{189.0, 1107.7}, {216.7, 1270}}, Lecture::Montant},
      {"Images et fichiers Pack 2", "Sinus vertical.bmp", {{177.4, 767.6}, {203.3, 880}}, Lecture::Montant},
      {"Images et fichiers Pack 2", "Tangente.bmp", {{1308.3, 197.7}, {1500, 226.7}}, Lecture::Travers},
      {"Images et fichiers Pack 2", "Cotangente.bmp", {{1657.2, 206.4}, {1900, 253.3}}, Lecture::Travers},
      {"Images et fichiers Pack 2", "Bataille1.bmp", {{9874.3, 1440}}, Lecture::Travers},
      {"Images et fichiers Pack 2", "Bataille2.bmp", {{10840, 1440}}, Lecture::Travers},
      // 525 / 2.2 by 3.25 pitches and 131.25 by 5.75 pitches; pitch 160 on screen, 200 on paper.
      {"Images et fichiers Pack 3", "Parenthèse.bmp", {{525 / 2.2, 520}, {525 / 2.2, 650}}, Lecture::Autre},
      {"Images et fichiers Pack 3", "Veltaris.bmp", {{131.25, 920}, {131.25, 1150}}, Lecture::Montant},
  };
  return e;
}

TEST(ImagesEtiquettes, PresentesPetitesEtALaProportionDeLeursRectangles) {
  for (const Etiquette& e : Etiquettes()) {
    SCOPED_TRACE(e.fichier);
    const fs::path chemin = Donnees() / e.dossier / e.fichier;
    const QImage image = Charge(chemin);
    ASSERT_FALSE(image.isNull());
    const int bits = BitsParPixel(chemin);
    EXPECT_TRUE(bits == 1 || bits == 4 || bits == 8) << bits;
    EXPECT_LT(fs::file_size(chemin), 100u * 1024);
    // The picture's aspect lies between those of its rectangles (1 % either side): where the
    // screen and print rectangles differ, each stretch then distorts it by a few per cent at most.
    const double aspect = double(image.width()) / image.height();
    double bas = 1e9, haut = 0;
    for (const Rectangle& r : e.rectangles) {
      bas = std::min(bas, r.largeur / r.hauteur);
      haut = std::max(haut, r.largeur / r.hauteur);
    }
    EXPECT_GE(aspect, bas / 1.01);
    EXPECT_LE(aspect, haut * 1.01);
    EXPECT_LT(haut / bas, 1.3) << "rectangles too unlike for one picture";
    // About 300 dots an inch over the printed rectangle.
    const double parPouce = image.width() / (e.rectangles.back().largeur / 1440);
    EXPECT_GT(parPouce, 270);
    EXPECT_LT(parPouce, 330);
    // Drawn, and nothing cut at the edges.
    const QRect encre = Encre(image);
    ASSERT_FALSE(encre.isNull());
    EXPECT_TRUE(BordBlanc(image));
    // Words across the page are wider than tall; words reading upwards, taller than wide.
    if (e.lecture == Lecture::Travers) {
      EXPECT_GT(encre.width(), 2 * encre.height());
    }
    if (e.lecture == Lecture::Montant) {
      EXPECT_GT(encre.height(), 2 * encre.width());
    }
  }
}

TEST(ImagesEtiquettes, LeGenerateurLesRefait) {
  DossierTemporaire dossier;
  ASSERT_EQ(Lance("genere_etiquettes", dossier.Chemin()).rfind("échec", 0), std::string::npos);
  for (const Etiquette& e : Etiquettes()) {
    SCOPED_TRACE(e.fichier);
    const QImage installee = Charge(Donnees() / e.dossier / e.fichier);
    const QImage refaite = Charge(dossier.Chemin() / e.dossier / e.fichier);
    ASSERT_FALSE(refaite.isNull());
    EXPECT_EQ(refaite.size(), installee.size());
    EXPECT_EQ(BitsParPixel(dossier.Chemin() / e.dossier / e.fichier),
              BitsParPixel(Donnees() / e.dossier / e.fichier));
    if (refaite.size() == installee.size()) {
      EXPECT_LT(Ecart(refaite, installee), 0.01);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The sky charts.

struct Etoile {
  std::string nom;
  double av, dec;
};

std::vector<Etoile> EtoilesInstallees() {
  std::vector<Etoile> etoiles;
  const auto fichier = plateforme::FichierEnregistrements::Ouvre(
      plateforme::JointCheminDonnees(Donnees(), CheminFichierEtoiles), TailleEnregistrementEtoile);
  if (!fichier) return etoiles;
  for (std::size_t n = 1; n <= fichier->Nombre(); ++n) {
    auto lecteur = fichier->Enregistrement(n);
    const EnregistrementEtoile e = DecodeEnregistrementEtoile(*lecteur);
    std::string nom = e.Nom;
    while (!nom.empty() && nom.back() == ' ') nom.pop_back();
    etoiles.push_back({nom, AscensionVerse(e.AscensionDroite), e.Declinaison});
  }
  return etoiles;
}

constexpr CarteCiel Cartes[] = {CarteCiel::PolaireNord, CarteCiel::PolaireSud, CarteCiel::Mercator0,
                                CarteCiel::Mercator180};

fs::path CheminCarte(CarteCiel carte, SupportCarte support, const fs::path& donnees = Donnees()) {
  return donnees / "Images et fichiers Pack 1" / FichierCarte(carte, support);
}

// The ink of the star discs: black (grey where antialiased); the names, grid and frame are
// coloured on screen, and on paper are kept off the discs by a white ring.
bool EncreEtoile(QRgb c) {
  const int plus = std::max({qRed(c), qGreen(c), qBlue(c)});
  const int moins = std::min({qRed(c), qGreen(c), qBlue(c)});
  return plus - moins < 25 && qGray(c) < 140;
}

// The centre of the disc nearest to `attendu` (within 5 pixels): the mean of the pixel
// centres of its ink, 8-connected.
std::optional<PointCarte> CentreDisque(const QImage& image, PointCarte attendu, int& taille) {
  const int ax = static_cast<int>(std::floor(attendu.x)), ay = static_cast<int>(std::floor(attendu.y));
  auto dedans = [&](int x, int y) { return x >= 0 && y >= 0 && x < image.width() && y < image.height(); };
  int sx = -1, sy = -1;
  double meilleur = 1e9;
  for (int y = ay - 5; y <= ay + 5; ++y)
    for (int x = ax - 5; x <= ax + 5; ++x)
      if (dedans(x, y) && EncreEtoile(image.pixel(x, y))) {
        const double d = std::hypot(x + 0.5 - attendu.x, y + 0.5 - attendu.y);
        if (d < meilleur) meilleur = d, sx = x, sy = y;
      }
  if (sx < 0) return std::nullopt;
  std::set<std::pair<int, int>> vus{{sx, sy}};
  std::vector<std::pair<int, int>> pile{{sx, sy}};
  double mx = 0, my = 0;
  while (!pile.empty() && vus.size() < 5000) {
    const auto [x, y] = pile.back();
    pile.pop_back();
    mx += x + 0.5, my += y + 0.5;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dedans(x + dx, y + dy) && EncreEtoile(image.pixel(x + dx, y + dy)) &&
            vus.insert({x + dx, y + dy}).second)
          pile.push_back({x + dx, y + dy});
  }
  taille = static_cast<int>(vus.size());
  return PointCarte{mx / taille, my / taille};
}

TEST(ImagesCartesCiel, PresentesAuxTaillesEtFormatsAttendus) {
  for (SupportCarte support : {SupportCarte::Ecran, SupportCarte::Papier}) {
    for (CarteCiel carte : Cartes) {
      const fs::path chemin = CheminCarte(carte, support);
      SCOPED_TRACE(chemin.filename().string());
      const QImage image = Charge(chemin);
      ASSERT_FALSE(image.isNull());
      const GeometrieCarte g = Geometrie(carte, support);
      EXPECT_EQ(image.width(), g.largeur);
      EXPECT_EQ(image.height(), g.hauteur);
      EXPECT_EQ(BitsParPixel(chemin), support == SupportCarte::Ecran ? 8 : 1);
      EXPECT_LT(fs::file_size(chemin), 2u * 1024 * 1024);
      EXPECT_TRUE(BordBlanc(image));
    }
  }
}

// Every star of the file is drawn on each chart that holds it, where the projection puts it.
TEST(ImagesCartesCiel, ChaqueEtoileALaPlaceDeLaProjection) {
  const std::vector<Etoile> etoiles = EtoilesInstallees();
  ASSERT_GE(etoiles.size(), 148u);
  for (SupportCarte support : {SupportCarte::Ecran, SupportCarte::Papier}) {
    for (CarteCiel carte : Cartes) {
      const QImage image = Charge(CheminCarte(carte, support));
      ASSERT_FALSE(image.isNull());
      const GeometrieCarte g = Geometrie(carte, support);
      int montrees = 0;
      for (const Etoile& e : etoiles) {
        if (!SurLaCarte(carte, e.av, e.dec)) continue;
        ++montrees;
        const PointCarte p = PointImage(g, e.av, e.dec);
        EXPECT_TRUE(EncreEtoile(image.pixel(static_cast<int>(p.x), static_cast<int>(p.y))))
            << FichierCarte(carte, support) << " " << e.nom << " AV " << e.av << " dec " << e.dec;
      }
      EXPECT_GT(montrees, 40) << FichierCarte(carte, support);
    }
  }
}

// Ten named stars, on every chart that shows them: the disc's centre within 2 pixels of the
// projection's point.
TEST(ImagesCartesCiel, DixEtoilesNommeesADeuxPixelsPres) {
  const char* const noms[] = {"Polaris", "Sirius", "Canopus", "Véga", "Achernar",
                              "Acrux", "Capella", "Antarès", "Fomalhaut", "Dubhe"};
  const std::vector<Etoile> etoiles = EtoilesInstallees();
  std::set<std::string> vues;
  for (SupportCarte support : {SupportCarte::Ecran, SupportCarte::Papier}) {
    for (CarteCiel carte : Cartes) {
      const QImage image = Charge(CheminCarte(carte, support));
      ASSERT_FALSE(image.isNull());
      const GeometrieCarte g = Geometrie(carte, support);
      for (const char* nom : noms) {
        const auto e = std::find_if(etoiles.begin(), etoiles.end(), [&](const Etoile& x) { return x.nom == nom; });
        ASSERT_NE(e, etoiles.end()) << nom;
        if (!SurLaCarte(carte, e->av, e->dec)) continue;
        vues.insert(nom);
        const PointCarte p = PointImage(g, e->av, e->dec);
        int taille = 0;
        const auto centre = CentreDisque(image, p, taille);
        ASSERT_TRUE(centre.has_value()) << nom << " on " << FichierCarte(carte, support);
        EXPECT_LE(std::hypot(centre->x - p.x, centre->y - p.y), 2.0)
            << nom << " on " << FichierCarte(carte, support);
        // A disc on its own, not merged with a line or a text.
        const double rayonMax = (support == SupportCarte::Ecran ? 6 : 25);
        EXPECT_LT(taille, 3.2 * rayonMax * rayonMax) << nom << " on " << FichierCarte(carte, support);
      }
    }
  }
  EXPECT_EQ(vues.size(), std::size(noms));
}

// Drawing the eight charts takes a second or two.
TEST(CartesDuCielLent, LeGenerateurLesRefait) {
  DossierTemporaire dossier;
  fs::create_directories(dossier.Chemin() / "Images et fichiers Pack 1");
  fs::copy_file(plateforme::JointCheminDonnees(Donnees(), CheminFichierEtoiles),
                plateforme::JointCheminDonnees(dossier.Chemin(), CheminFichierEtoiles));
  const std::string sortie = Lance("genere_cartes_ciel", dossier.Chemin());
  ASSERT_EQ(sortie.rfind("échec", 0), std::string::npos) << sortie;
  // Every navigational star's name found a free place.
  EXPECT_EQ(sortie.find("sans place libre"), std::string::npos) << sortie;
  for (SupportCarte support : {SupportCarte::Ecran, SupportCarte::Papier}) {
    for (CarteCiel carte : Cartes) {
      SCOPED_TRACE(FichierCarte(carte, support));
      const QImage installee = Charge(CheminCarte(carte, support));
      const QImage refaite = Charge(CheminCarte(carte, support, dossier.Chemin()));
      ASSERT_FALSE(refaite.isNull());
      EXPECT_EQ(refaite.size(), installee.size());
      EXPECT_EQ(BitsParPixel(CheminCarte(carte, support, dossier.Chemin())),
                BitsParPixel(CheminCarte(carte, support)));
      if (refaite.size() == installee.size()) {
        EXPECT_LT(Ecart(refaite, installee), 0.005);
      }
    }
  }
}

TEST(ImagesCartesCiel, SansFichierDEtoilesLeGenerateurEchoue) {
  DossierTemporaire dossier;
  const std::string sortie = Lance("genere_cartes_ciel", dossier.Chemin());
  EXPECT_EQ(sortie.rfind("échec", 0), 0u) << sortie;
  EXPECT_FALSE(fs::exists(CheminCarte(CarteCiel::PolaireNord, SupportCarte::Ecran, dossier.Chemin())));
}

}  // namespace
