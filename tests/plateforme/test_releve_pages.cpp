// The page fault detector of the page tests (tests/commun/releve_pages.h) fed pages with one
// planted fault each, on the screen and on a printer page: it reports each fault, of its kind and
// on the right text, and nothing on the clean page the faults are planted in.
#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <span>
#include <vector>

#include "plateforme/boite_image.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/releve_pages.h"

using namespace plateforme;

namespace {

// A clean page: a label and its value in a box 100 twips around the value's ink, a rule under
// them, a leader of dots run up to an opaque text, a mark of seconds of arc; then the fault
// planted by `plante`.
void DessinePage(Surface& s, const std::function<void(Surface&)>& plante) {
  s.FontName = "Arial";
  s.FontSize = 8;
  s.CurrentX = 600;
  s.CurrentY = 1000;
  s.Print("Hauteur vraie :");
  s.CurrentX = 3000;
  s.CurrentY = 1000;
  s.Print("35° 30,0'");
  const QRectF valeur = s.EncreTexte("35° 30,0'").translated(3000, 1000);
  s.Box(valeur.left() - 100, valeur.top() - 100, valeur.right() + 100, valeur.bottom() + 100);
  s.Line(600, 1600, 5000, 1600);
  s.CurrentX = 600;
  s.CurrentY = 2000;
  s.Print("..............................");
  s.FontTransparent = false;
  s.CurrentX = 1200;
  s.CurrentY = 2000;
  s.Print("Sirius");
  s.FontTransparent = true;
  s.CurrentX = 3000;
  s.CurrentY = 2000;
  s.PrintSuite("'");
  s.PrintSuite("'");
  plante(s);
}

// The faults of the pages seen while `dessine` draws, the screen pages looked at moved down by
// each of `decalages`.
std::vector<QString> DefautsDes(const std::function<void()>& dessine,
                                std::span<const double> decalages = releve::DecalagesDocument) {
  RelevePages releve;
  dessine();
  const std::vector<PageRelevee> pages = releve.Prend();
  EXPECT_EQ(pages.size(), 1u);
  std::vector<QString> defauts;
  for (const PageRelevee& p : pages)
    for (const QString& d : releve::Defauts(p, decalages)) defauts.push_back(d);
  return defauts;
}

// A text put so that its ink starts `ecart` twips right of the ink of "Hauteur vraie :" (below 0:
// over it).
void TexteApres(Surface& s, double ecart) {
  const QRectF avant = s.EncreTexte("Hauteur vraie :").translated(600, 1000);
  const QRectF encre = s.EncreTexte("Soleil");
  s.CurrentX = avant.right() + ecart - encre.left();
  s.CurrentY = 1000;
  s.Print("Soleil");
}

// A rule across the page `ecart` twips below the ink of "Hauteur vraie :" (below 0: through it),
// pen 1.
void TraitSous(Surface& s, double ecart) {
  const QRectF encre = s.EncreTexte("Hauteur vraie :").translated(600, 1000);
  const double y = encre.bottom() + ecart;
  s.Line(300, y, 2500, y);
}

// "Soleil" under "Lune", its ink `ecart` twips below the ink of "Lune".
void LigneSous(Surface& s, double ecart) {
  const QRectF lune = s.EncreTexte("Lune").translated(600, 3000);
  s.CurrentX = 600;
  s.CurrentY = 3000;
  s.Print("Lune");
  s.CurrentX = 600;
  s.CurrentY = lune.bottom() + ecart - s.EncreTexte("Soleil").top();
  s.Print("Soleil");
}

struct Faute {
  const char* quoi;
  std::function<void(Surface&)> plante;
  const char* attendu;  // the start of the one fault reported; nullptr: none
  bool ecranSeulement = false;  // on paper, nothing reported
};

std::vector<Faute> Fautes(double pixel) {
  // The stroke of a pen 1 wide runs half a device pixel each side of its line.
  const double demiTrait = 0.5 * pixel;
  return {
      {"page propre", [](Surface&) {}, nullptr},
      {"deux textes l'un sur l'autre", [](Surface& s) { TexteApres(s, -60); }, "« Hauteur vraie : »"},
      // A label and its value two screen pixels apart: a white pixel between their inks, but
      // less than the word space French puts after the colon, they read as one word.
      {"une valeur sans espace après son libellé",
       [](Surface& s) { TexteApres(s, 2 * TwipsParPixel); }, "« Hauteur vraie : »"},
      {"une valeur une espace après son libellé",
       [](Surface& s) { TexteApres(s, s.TextWidth(" ")); }, nullptr},
      // A table's next line set so close that its figures reach into the word's box of the
      // line above, between the figures of that line and under its comma: no ink over ink.
      {"deux lignes de chiffres serrées",
       [](Surface& s) {
         const QRectF chiffres = s.EncreTexte("+58"), mot = s.EncreTexte("+58,7");
         ASSERT_GT(mot.bottom() - chiffres.bottom(), 4 * releve::Jeu);
         s.CurrentX = 600;
         s.CurrentY = 4000;
         s.PrintSuite("+58,7");
         s.CurrentX = 600;
         s.CurrentY = 4000 + (chiffres.bottom() + mot.bottom()) / 2 - mot.top();
         s.PrintSuite("+60,0");
       },
       nullptr},
      // A third of a screen pixel between the inks, more than Degagement: drawn with their
      // baselines on whole pixels, no white pixel is left between the lines; on paper the white
      // is printed.
      {"deux lignes sans blanc à l'écran", [=](Surface& s) { LigneSous(s, releve::Degagement + 1); },
       "« Lune » (Arial 8, x 600 y 3000", true},
      // Less than Degagement between the inks: touching on any surface.
      {"deux lignes presque jointes", [=](Surface& s) { LigneSous(s, releve::Degagement / 2); },
       "« Lune » (Arial 8, x 600 y 3000"},
      // Two pixels between the inks: a whole white pixel is left however the baselines fall.
      {"deux lignes un pixel à part", [](Surface& s) { LigneSous(s, 2 * TwipsParPixel); }, nullptr},
      // A letter and its index written apart, the index where the letter's cell ends: they
      // meet as the letters of a word do (at these fractions of a pixel, the heading "Hvo" of
      // the daily page).
      {"un mot écrit en deux morceaux",
       [](Surface& s) {
         s.CurrentX = 3005;
         s.CurrentY = 3880;
         s.PrintSuite("H");
         s.PrintSuite("vo");
       },
       nullptr},
      {"un texte hors de sa boîte",
       [](Surface& s) {
         const QRectF encre = s.EncreTexte("Lune").translated(600, 3000);
         s.BoiteTexte = encre.adjusted(0, 0, -encre.width() / 2, 0);
         s.CurrentX = 600;
         s.CurrentY = 3000;
         s.Print("Lune");
         s.BoiteTexte = QRectF();
       },
       "hors de sa boîte : « Lune »"},
      {"un texte hors de la page",
       [](Surface& s) {
         s.CurrentX = -400;
         s.CurrentY = 3000;
         s.Print("Lune");
       },
       "hors de la page : « Lune »"},
      {"un trait en travers d'un mot", [](Surface& s) { s.Line(1000, 900, 1000, 1400); },
       "trait (1000, 900)-(1000, 1400) sur « Hauteur vraie : »"},
      {"un trait qui touche un texte",
       [=](Surface& s) { TraitSous(s, demiTrait + 0.5 * releve::Degagement); },
       "trait (300, "},
      // More white than Degagement beyond the stroke, less than a pixel: printed clear; on
      // screen the rule's row and the text's baseline fall on whole pixels, and at one at least
      // of the fractions of a pixel where a sheet window puts its page no white pixel is left.
      {"un trait à moins d'un pixel du texte",
       [=](Surface& s) { TraitSous(s, demiTrait + releve::Degagement + 1); }, "trait (300, ",
       true},
      // Two pixels beyond the stroke: a white pixel is left wherever the page stands.
      {"un trait deux pixels sous le texte",
       [=](Surface& s) { TraitSous(s, demiTrait + 2 * TwipsParPixel); }, nullptr},
      // The right edge of a box at the last letter of its value (the time box of a sheet).
      {"un cadre qui touche sa valeur",
       [](Surface& s) {
         const QRectF encre = s.EncreTexte("12h. 06m. 09s.").translated(600, 3000);
         s.CurrentX = 600;
         s.CurrentY = 3000;
         s.Print("12h. 06m. 09s.");
         s.Box(encre.left() - 100, encre.top() - 100, encre.right() + 2, encre.bottom() + 100);
       },
       "trait ("},
  };
}

// Each planted fault on a fresh page of the surface that `page` gives, a device pixel being
// `pixel` design twips; on screen the page looked at wherever a sheet window may put it.
void VerifieFautes(double pixel, bool ecran,
                   const std::function<void(const std::function<void(Surface&)>&)>& page) {
  for (const Faute& f : Fautes(pixel)) {
    const std::vector<QString> defauts =
        DefautsDes([&] { page(f.plante); }, releve::DecalagesFeuille);
    QString tout;
    for (const QString& d : defauts) tout += d + u'\n';
    if (!f.attendu || (f.ecranSeulement && !ecran)) {
      EXPECT_TRUE(defauts.empty()) << f.quoi << " :\n" << tout.toStdString();
      continue;
    }
    EXPECT_EQ(defauts.size(), 1u) << f.quoi << " :\n" << tout.toStdString();
    if (defauts.size() == 1) {
      EXPECT_TRUE(defauts[0].startsWith(QString::fromUtf8(f.attendu)))
          << f.quoi << " : " << defauts[0].toStdString();
    }
  }
}

}  // namespace

TEST(RelevePages, ChaqueFautePlanteeTrouveeALEcran) {
  VerifieFautes(TwipsParPixel, true, [](const std::function<void(Surface&)>& plante) {
    BoiteImage boite;
    boite.FixeTaille(9000, 6000);
    DessinePage(boite, plante);
  });
}

TEST(RelevePages, ChaqueFautePlanteeTrouveeSurPapier) {
  ImprimanteEnregistreuse imprimante;
  // A print frame's scale: design twips larger than the printer's.
  const double echelle = 0.875;
  VerifieFautes(1440.0 / imprimante.Resolution() / echelle, false,
                [&](const std::function<void(Surface&)>& plante) {
                  SurfaceImprimante page(imprimante);
                  page.FixeRepere(300, 300, echelle);
                  DessinePage(page, plante);
                  page.Annule();
                });
}

// A rule under a text, from Degagement beyond its stroke to two pixels, the text at five places
// across a pixel: looked at where a sheet window may put the page, the checker finds every touch it
// finds with the page at a whole pixel, and more (the rule's row and the text's baseline fall on
// whole pixels each its own way, so a touch may show at one fraction of a pixel only), naming
// the fraction; at two pixels it finds none.
TEST(RelevePages, TraitVuAuxFractionsDePixelDesFenetres) {
  int deplusSeulement = 0;
  for (int haut = 0; haut < TwipsParPixel; haut += 3)
    for (double ecart = releve::Degagement + 1; ecart <= 2 * TwipsParPixel; ++ecart) {
      SCOPED_TRACE(testing::Message() << "texte à " << 1000 + haut << ", blanc " << ecart);
      const auto dessine = [&] {
        BoiteImage boite;
        boite.FixeTaille(3000, 2000);
        boite.FontName = "Arial";
        boite.CurrentX = 600;
        boite.CurrentY = 1000 + haut;
        boite.Print("Hauteur vraie :");
        const double y = boite.EncreTexte("Hauteur vraie :").bottom() + 1000 + haut +
                         0.5 * TwipsParPixel + ecart;
        boite.Line(300, y, 2500, y);
      };
      const std::vector<QString> entier = DefautsDes(dessine, releve::DecalagesDocument);
      const std::vector<QString> fenetre = DefautsDes(dessine, releve::DecalagesFeuille);
      EXPECT_LE(entier.size(), 1u);
      EXPECT_LE(fenetre.size(), 1u);
      if (!entier.empty()) {
        EXPECT_EQ(fenetre.size(), 1u);
      }
      if (entier.empty() && !fenetre.empty()) {
        ++deplusSeulement;
        EXPECT_TRUE(fenetre[0].startsWith("trait (300, ")) << fenetre[0].toStdString();
        EXPECT_TRUE(fenetre[0].endsWith(" twips plus bas)")) << fenetre[0].toStdString();
      }
      if (ecart == 2 * TwipsParPixel) {
        EXPECT_TRUE(fenetre.empty()) << fenetre[0].toStdString();
      }
    }
  EXPECT_GT(deplusSeulement, 0);
}

// What a window's picture shows of a page drawn scrolled: the texts wholly inside it; a text cut
// by its bottom edge is left out, with no fault of its own.
TEST(RelevePages, PartieVisibleDUnePageDefilee) {
  RelevePages releve;
  {
    BoiteImage boite;
    boite.FixeTaille(9000, 2000);
    boite.FontName = "Arial";
    boite.CurrentX = 600;
    boite.CurrentY = 1000;
    boite.Print("Lune");
    boite.CurrentX = 600;
    boite.CurrentY = 1950;
    boite.Print("Soleil");
    boite.Line(300, 1500, 2500, 1500);
    const std::vector<PageRelevee> pages = releve.Prend();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(releve::Defauts(pages[0]).size(), 1u);  // « Soleil » out of the picture
    const PageRelevee visible = releve::PartieVisible(pages[0]);
    std::vector<QString> textes;
    int traits = 0;
    for (const Trace& t : visible.traces) {
      if (t.genre == Trace::Genre::Texte) textes.push_back(t.texte);
      if (t.genre == Trace::Genre::Ligne) ++traits;
    }
    EXPECT_EQ(textes, std::vector<QString>{"Lune"});
    EXPECT_EQ(traits, 1);
    EXPECT_TRUE(releve::Defauts(visible).empty());
  }
}
