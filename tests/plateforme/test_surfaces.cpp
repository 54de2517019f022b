// The drawing surfaces: the recording surface keeps every call in design twips, the screen
// surface really draws (15 twips a pixel, clipped to its box); a watcher sees every page and the
// ink of every text.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

#include "plateforme/boite_image.h"
#include "plateforme/surface.h"
#include "tests/commun/dossier_temporaire.h"

using namespace plateforme;

namespace {
using Genre = Trace::Genre;
}

TEST(SurfaceEnregistreuse, TextesPlacesParLeHautDeLaCellule) {
  SurfaceEnregistreuse s;
  s.FontName = "Arial";
  s.FontSize = 10;
  s.FontBold = true;
  s.CurrentX = 1000;
  s.CurrentY = 2000;
  s.Print("Soleil");

  ASSERT_EQ(s.traces.size(), 1u);
  const Trace& t = s.traces[0];
  EXPECT_EQ(t.genre, Genre::Texte);
  EXPECT_EQ(t.texte, "Soleil");
  EXPECT_EQ(t.x1, 1000);
  EXPECT_EQ(t.y1, 2000);
  EXPECT_EQ(t.police, (Police{"Arial", 10, true, false, false, false}));
  EXPECT_TRUE(t.texteTransparent);
  // Print without a semicolon: back to the left, one text height down.
  EXPECT_EQ(s.CurrentX, 0);
  EXPECT_DOUBLE_EQ(s.CurrentY, 2000 + t.y2);

  // With a semicolon the position stays on the line, after the text.
  s.CurrentX = 500;
  s.CurrentY = 300;
  const double largeur = s.TextWidth("Lune ");
  s.PrintSuite("Lune ");
  s.PrintSuite("Mars");
  EXPECT_EQ(s.Texte("Mars")->x1, 500 + largeur);
  EXPECT_EQ(s.Texte("Mars")->y1, 300);
  EXPECT_EQ(s.CurrentY, 300);
}

TEST(SurfaceEnregistreuse, MesuresAuxMetriquesDArial) {
  // Arial's advance width of "M" is 1706 and its ascent plus descent 1854 + 434, in units of
  // 2048 an em (Arial's published metrics, which Liberation Sans keeps); 10 points = 200 twips.
  SurfaceEnregistreuse s;
  s.FontName = "Arial";
  s.FontSize = 10;
  EXPECT_NEAR(s.TextWidth("M"), 200.0 * 1706 / 2048, 1.0);
  EXPECT_NEAR(s.TextWidth("MMMMMMMMMM"), 2000.0 * 1706 / 2048, 2.0);
  EXPECT_NEAR(s.TextHeight("M"), 200.0 * (1854 + 434) / 2048, 2.0);
  // Twice the size, twice the width.
  s.FontSize = 20;
  EXPECT_NEAR(s.TextWidth("M"), 400.0 * 1706 / 2048, 1.0);
}

TEST(SurfaceEnregistreuse, LignesBoitesCerclesEtImages) {
  SurfaceEnregistreuse s;
  s.DrawWidth = 3;
  s.DrawStyle = TraitPoints;
  s.Line(100, 200, 3000, 200, RGB(255, 0, 0));
  EXPECT_EQ(s.CurrentX, 3000);  // the position moves to the end of the line
  EXPECT_EQ(s.CurrentY, 200);
  s.FillStyle = RemplissagePlein;
  s.FillColor = RGB(0, 0, 255);
  s.Box(10, 20, 110, 220);
  s.BoxFilled(0, 0, 50, 60, Noir);
  s.Circle(500, 600, 70);
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::green);
  s.PaintPicture(image, 1000, 1100, 400, 300);

  ASSERT_EQ(s.traces.size(), 5u);
  const Trace& ligne = s.traces[0];
  EXPECT_EQ(ligne.genre, Genre::Ligne);
  EXPECT_EQ((std::array{ligne.x1, ligne.y1, ligne.x2, ligne.y2}),
            (std::array<double, 4>{100, 200, 3000, 200}));
  EXPECT_EQ(ligne.couleur, 255);
  EXPECT_EQ(ligne.largeurTrait, 3);
  EXPECT_EQ(ligne.styleTrait, TraitPoints);

  const Trace& boite = s.traces[1];
  EXPECT_EQ(boite.genre, Genre::Boite);
  EXPECT_EQ(boite.remplissage, RemplissagePlein);
  EXPECT_EQ(boite.couleurRemplissage, RGB(0, 0, 255));
  EXPECT_EQ(boite.Etendue(), QRectF(10, 20, 100, 200));
  EXPECT_EQ(s.traces[2].genre, Genre::BoitePleine);
  EXPECT_EQ(s.traces[3].genre, Genre::Cercle);
  EXPECT_EQ(s.traces[3].Etendue(), QRectF(430, 530, 140, 140));
  EXPECT_EQ(s.traces[4].genre, Genre::Image);
  EXPECT_EQ(s.traces[4].Etendue(), QRectF(1000, 1100, 400, 300));

  s.Cls();
  EXPECT_TRUE(s.traces.empty());
  EXPECT_EQ(s.CurrentX, 0);
}

TEST(SurfaceEnregistreuse, ImageManquanteEstUneErreur) {
  SurfaceEnregistreuse s;
  EXPECT_THROW(s.PaintPicture(std::filesystem::path("/nulle/part/Sextant.bmp"), 0, 0, 10, 10),
               ErreurImage);
  EXPECT_TRUE(s.traces.empty());
}

// A two-colour picture stored white first (the installed labels, the sextant) is read black
// first, every pixel of the same colour: the PDF printer then keeps it at one bit a pixel.
TEST(ChargeImage, DeuxCouleursNoirEnPremier) {
  DossierTemporaire dossier;
  const std::filesystem::path fichier = dossier / "Titre.bmp";
  QImage titre(37, 9, QImage::Format_Mono);
  titre.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  titre.fill(0);
  for (int x = 0; x < 37; x += 3) titre.setPixel(x, x % 9, 1);
  ASSERT_TRUE(titre.save(QString::fromStdString(fichier.string()), "BMP"));
  const QImage lue = ChargeImage(fichier);
  ASSERT_EQ(lue.size(), titre.size());
  EXPECT_EQ(lue.depth(), 1);
  EXPECT_EQ(lue.colorTable(), (QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 37; ++x) ASSERT_EQ(lue.pixel(x, y), titre.pixel(x, y)) << x << ", " << y;
}

// A picture read again while its file stays the same is the same image (a PDF stores it once);
// a file rewritten is read again, a file gone is missing, a large picture is not kept.
TEST(ChargeImage, GardeeTantQueLeFichierNeChangePas) {
  DossierTemporaire dossier;
  const std::filesystem::path fichier = dossier / "Etiquette.bmp";
  QImage rouge(40, 10, QImage::Format_RGB32);
  rouge.fill(Qt::red);
  ASSERT_TRUE(rouge.save(QString::fromStdString(fichier.string()), "BMP"));
  const QImage premiere = ChargeImage(fichier);
  ASSERT_FALSE(premiere.isNull());
  EXPECT_EQ(ChargeImage(fichier).cacheKey(), premiere.cacheKey());

  // Rewritten with another size of picture, hence of file.
  QImage bleue(20, 10, QImage::Format_RGB32);
  bleue.fill(Qt::blue);
  ASSERT_TRUE(bleue.save(QString::fromStdString(fichier.string()), "BMP"));
  const QImage seconde = ChargeImage(fichier);
  EXPECT_EQ(seconde.width(), 20);
  EXPECT_EQ(seconde.pixelColor(0, 0), QColor(Qt::blue));
  // Rewritten with the same size but another time of last write.
  bleue.fill(Qt::green);
  ASSERT_TRUE(bleue.save(QString::fromStdString(fichier.string()), "BMP"));
  std::filesystem::last_write_time(fichier, std::filesystem::last_write_time(fichier) +
                                                std::chrono::seconds(5));
  EXPECT_EQ(ChargeImage(fichier).pixelColor(0, 0), QColor(Qt::green));

  std::filesystem::remove(fichier);
  EXPECT_TRUE(ChargeImage(fichier).isNull());
  SurfaceEnregistreuse s;
  EXPECT_THROW(s.PaintPicture(fichier, 0, 0, 10, 10), ErreurImage);

  // 1200 x 1200 in 32 bits: 5.5 MB, read anew each time.
  const std::filesystem::path grande = dossier / "Carte.bmp";
  QImage carte(1200, 1200, QImage::Format_RGB32);
  carte.fill(Qt::white);
  ASSERT_TRUE(carte.save(QString::fromStdString(grande.string()), "BMP"));
  EXPECT_NE(ChargeImage(grande).cacheKey(), ChargeImage(grande).cacheKey());
}

TEST(SurfaceEnregistreuse, SymboleGardeLaLettreLatine) {
  SurfaceEnregistreuse s;
  s.FontName = "Symbol";
  s.Print("j");
  EXPECT_EQ(s.traces[0].texte, "j");
  EXPECT_EQ(TexteDessine(s.traces[0]), QString::fromUtf8("φ"));
}

namespace {
bool Fonce(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Dark pixels inside [x0, x1) x [y0, y1).
int Sombres(const QImage& image, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += Fonce(image, x, y);
  return n;
}
}  // namespace

TEST(BoiteImage, DessineAQuinzeTwipsLePixel) {
  BoiteImage boite;
  boite.FixeTaille(3000, 1500);
  ASSERT_EQ(boite.size(), QSize(200, 100));
  ASSERT_EQ(boite.Image().size(), QSize(200, 100));
  EXPECT_EQ(Sombres(boite.Image(), 0, 0, 200, 100), 0);

  // A horizontal line at y = 750 twips is row 50, from column 10 to 190.
  boite.Line(150, 750, 2850, 750, Noir);
  const QImage& image = boite.Image();
  EXPECT_TRUE(Fonce(image, 100, 50));
  EXPECT_TRUE(Fonce(image, 20, 50));
  EXPECT_FALSE(Fonce(image, 100, 48));
  EXPECT_FALSE(Fonce(image, 100, 52));
  EXPECT_FALSE(Fonce(image, 5, 50));
  EXPECT_FALSE(Fonce(image, 195, 50));

  // A filled box covers its pixels.
  boite.BoxFilled(300, 150, 600, 450, Noir);
  EXPECT_EQ(Sombres(boite.Image(), 21, 11, 39, 29), 18 * 18);

  // Cls clears to the background.
  boite.Cls();
  EXPECT_EQ(Sombres(boite.Image(), 0, 0, 200, 100), 0);
}

TEST(BoiteImage, TexteSousSaPositionEtDecoupe) {
  BoiteImage boite;
  boite.FixeTaille(3000, 1500);
  boite.FontName = "Arial";
  boite.FontSize = 12;
  boite.CurrentX = 1500;
  boite.CurrentY = 450;  // row 30
  const double hauteur = boite.TextHeight("HHH") / TwipsParPixel;
  boite.Print("HHH");
  const QImage& image = boite.Image();
  // The cell's top is the position: the glyphs lie below row 30 and within the cell.
  EXPECT_EQ(Sombres(image, 0, 0, 200, 30), 0);
  EXPECT_GT(Sombres(image, 100, 30, 200, 30 + static_cast<int>(hauteur)), 20);
  EXPECT_EQ(Sombres(image, 0, 30 + static_cast<int>(hauteur) + 1, 200, 100), 0);
  EXPECT_EQ(Sombres(image, 0, 0, 99, 100), 0);

  // Drawing past the box is clipped, not an error.
  boite.Line(0, 0, 100000, 100000, Noir);
  boite.Circle(2900, 1400, 2000);
  EXPECT_TRUE(Fonce(boite.Image(), 0, 0));
  EXPECT_TRUE(Fonce(boite.Image(), 99, 99));
}

TEST(BoiteImage, TexteOpaqueEfaceLeFond) {
  BoiteImage boite;
  boite.FixeTaille(1500, 750);
  boite.BoxFilled(0, 0, 1500, 750, Noir);
  boite.ForeColor = Blanc;
  boite.BackColor = RGB(255, 0, 0);
  boite.FontTransparent = false;
  boite.CurrentX = 150;
  boite.CurrentY = 150;
  boite.Print("i");
  // The cell is painted in the background colour.
  EXPECT_EQ(QColor(boite.Image().pixel(11, 11)), QColor(255, 0, 0));
}

namespace {
// Keeps what the watcher is told, one line per event, and the texts drawn.
class TemoinEssai : public TemoinDessin {
 public:
  TemoinEssai() { InstalleTemoinDessin(this); }
  ~TemoinEssai() override { InstalleTemoinDessin(nullptr); }
  void PageCommencee(const Surface& s) override { evenements.push_back({'P', &s}); }
  void Dessin(const Surface& s, const Trace& t) override {
    evenements.push_back({'D', &s});
    if (t.genre == Genre::Texte) textes.push_back(t);
  }
  void SurfaceFinie(const Surface& s) override { evenements.push_back({'F', &s}); }
  std::vector<std::pair<char, const Surface*>> evenements;
  std::vector<Trace> textes;
};
}  // namespace

// The ink of a text is that of its glyphs, word by word, measured with the font the surface
// draws with: an apostrophe is short, a comma runs below the baseline of the figures, the
// blanks between two words hold no ink, an underline spans the whole text; on the screen the
// ink lies within the pixels the text darkens.
TEST(TemoinDessin, EncreMotParMotAvecLaPoliceDeLaSurface) {
  TemoinEssai temoin;
  SurfaceEnregistreuse s;
  s.FontName = "Arial";
  s.FontSize = 8;
  s.CurrentX = 1000;
  s.CurrentY = 500;
  s.PrintSuite("H");
  s.PrintSuite("'");
  s.PrintSuite("12,3");
  s.CurrentX = 1000;
  s.PrintSuite("ab     cd");
  s.PrintSuite("     ");
  s.FontUnderline = true;
  s.CurrentX = 1000;
  s.PrintSuite("Deuxième correction\u00A0:");
  ASSERT_EQ(temoin.textes.size(), 6u);
  const Trace &h = temoin.textes[0], &prime = temoin.textes[1], &virgule = temoin.textes[2],
              &mots = temoin.textes[3], &blancs = temoin.textes[4], &souligne = temoin.textes[5];
  // Arial's capital: 0.716 em of 160 twips, from 145 under the top of the cell.
  EXPECT_NEAR(h.encre.height(), 0.716 * 160, 4);
  EXPECT_NEAR(h.encre.bottom(), 500 + 0.905 * 160, 2);
  EXPECT_LT(prime.encre.height(), h.encre.height() / 2);
  EXPECT_GT(virgule.encre.bottom(), h.encre.bottom() + 10);
  EXPECT_TRUE(blancs.encre.isNull());
  EXPECT_TRUE(blancs.encres.empty());
  ASSERT_EQ(mots.encres.size(), 2u);
  EXPECT_GT(mots.encres[1].left() - mots.encres[0].right(), 4 * 40);
  EXPECT_EQ(mots.encre, mots.encres[0].united(mots.encres[1]));
  ASSERT_EQ(mots.glyphes.size(), 4u);
  EXPECT_EQ(mots.encres[1], mots.glyphes[2].united(mots.glyphes[3]));
  // A letter's ink is narrower than its word's.
  EXPECT_LT(mots.glyphes[0].width(), mots.encres[0].width() - 40);
  ASSERT_EQ(souligne.encres.size(), 4u);  // three words, then the underline
  EXPECT_NEAR(souligne.encres[3].left(), 1000, 1e-9);
  EXPECT_NEAR(souligne.encres[3].width(), souligne.x2, 1e-9);
  EXPECT_GT(souligne.encres[3].top(), h.encre.bottom());
  EXPECT_EQ(souligne.glyphes.back(), souligne.encres[3]);

  // On the screen: every dark pixel of a text lies in its measured ink, and in one of its
  // glyphs' (the edge pixel each side, anti-aliased, aside).
  BoiteImage b;
  b.resize(200, 40);
  b.Cls();
  b.FontName = "MS Sans Serif";
  b.FontSize = 12;
  b.CurrentX = 150;
  b.CurrentY = 75;
  b.PrintSuite("°' Hj,");
  const Trace& ecran = temoin.textes.back();
  const QImage image = b.Image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        const QPointF centre((x + 0.5) * TwipsParPixel, (y + 0.5) * TwipsParPixel);
        EXPECT_TRUE(ecran.encre.adjusted(-15, -15, 15, 15).contains(centre)) << x << ", " << y;
        EXPECT_TRUE(std::any_of(ecran.glyphes.begin(), ecran.glyphes.end(), [&](const QRectF& g) {
          return g.adjusted(-15, -15, 15, 15).contains(centre);
        })) << x << ", " << y;
      }
  EXPECT_EQ(b.Cadre(), QRectF(0, 0, 200 * TwipsParPixel, 40 * TwipsParPixel));
}

// The watcher is told of each page: a surface cleared begins one, the first call on a surface
// that was never cleared begins one, and a surface's end ends its page.
TEST(TemoinDessin, PagesDesSurfaces) {
  TemoinEssai temoin;
  const Surface* premiere = nullptr;
  {
    SurfaceEnregistreuse s;
    premiere = &s;
    s.Line(0, 0, 10, 10);
    s.Cls();
    s.Print("A");
  }
  using E = std::pair<char, const Surface*>;
  EXPECT_EQ(temoin.evenements,
            (std::vector<E>{{'P', premiere}, {'D', premiere}, {'P', premiere}, {'D', premiere},
                            {'F', premiere}}));
  InstalleTemoinDessin(nullptr);
  SurfaceEnregistreuse sansTemoin;
  sansTemoin.Print("A");
  EXPECT_TRUE(sansTemoin.traces[0].encre.isNull());
  InstalleTemoinDessin(&temoin);
}
