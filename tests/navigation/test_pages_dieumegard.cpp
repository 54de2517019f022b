// The pages of the Dieumegard tables on the recording surface, screen and paper: every heading,
// label and value at its place (each cell naming itself), the bars, frames, diagonals, arrows,
// Greek letters and pictures, the halves of the screen, and a missing picture.
#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "commun/fenetres/impression.h"
#include "navigation/cellules_dieumegard.h"
#include "navigation/dieumegard.h"
#include "navigation/fenetres/arguments_demi_page.h"
#include "navigation/fenetres/pages_dieumegard.h"
#include "plateforme/enregistrements.h"
#include "plateforme/surface.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/navigation/traces_pages.h"

using namespace dieumegard;
using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;

namespace {

// The grid of a page as its table gives it: the heading and the value of the first column, the
// row labels, the first row and the pitch.
struct Grille {
  double xEntete, yEntete, xValeur, xGauche, xDroite, yPied, y0, pas;
};

// Headings, labels and values of rows `premiere` to `derniere` of the page of first argument A;
// every value cell named "c<n>".
std::vector<TexteAttendu> TextesGrille(TableDieumegard t, const Grille& g, int A, int premiere,
                                       int derniere) {
  std::vector<TexteAttendu> r;
  const int colonnes = NombreColonnes(t);
  for (int i = 0; i < colonnes; ++i) {
    r.push_back({EtiquetteDegres(A + i), g.xEntete + 675 * i, g.yEntete, true});
    if (g.yPied > 0) {
      const int bas = t == TableDieumegard::Table1 ? 359 - A - i : 89 - A - i;
      r.push_back({EtiquetteDegres(bas), g.xEntete + 675 * i, g.yPied, true});
    }
  }
  for (int k = premiere; k <= derniere; ++k) {
    const int t0 = k - premiere;
    const double y = g.y0 + g.pas * (t0 + t0 / 5);
    const int ligne = t == TableDieumegard::Table3 ? 2 * k : k;
    r.push_back({EtiquetteMinutes(ligne), g.xGauche, y, true});
    if (g.xDroite > 0) r.push_back({EtiquetteMinutes(60 - k), g.xDroite, y, true});
    for (int i = 0; i < colonnes; ++i) {
      const int cellule = t == TableDieumegard::Table3 ? 100 * i + ligne : 61 * i + ligne;
      r.push_back({"c" + std::to_string(cellule), g.xValeur + 675 * i, y});
    }
  }
  return r;
}

struct Segment {
  double x1, y1, x2, y2;
};
std::vector<Segment> Lignes(const SurfaceEnregistreuse& s) {
  std::vector<Segment> r;
  for (const Trace* t : DeGenre(s, Trace::Genre::Ligne)) r.push_back({t->x1, t->y1, t->x2, t->y2});
  return r;
}

// The arrow from (x, y) towards `angle`: its shaft and its two barbs.
std::vector<Segment> Fleche(double x, double y, double angle) {
  const double pi = 3.14159265358979, a = angle * pi / 180;
  const double xp = x + 750 * std::cos(a), yp = y - 750 * std::sin(a);
  std::vector<Segment> r = {{x, y, xp, yp}};
  for (double e : {150.0, 210.0})
    r.push_back({xp, yp, xp + 150 * std::cos(a + e * pi / 180), yp - 150 * std::sin(a + e * pi / 180)});
  return r;
}

void VerifieLignes(const SurfaceEnregistreuse& s, const std::vector<Segment>& attendues,
                   const std::string& quoi) {
  const std::vector<Segment> lues = Lignes(s);
  ASSERT_EQ(lues.size(), attendues.size()) << quoi;
  for (size_t k = 0; k < lues.size(); ++k) {
    EXPECT_NEAR(lues[k].x1, attendues[k].x1, 1e-6) << quoi << " " << k;
    EXPECT_NEAR(lues[k].y1, attendues[k].y1, 1e-6) << quoi << " " << k;
    EXPECT_NEAR(lues[k].x2, attendues[k].x2, 1e-6) << quoi << " " << k;
    EXPECT_NEAR(lues[k].y2, attendues[k].y2, 1e-6) << quoi << " " << k;
  }
}

// The lines of a page: its diagonals, then its arrows in order.
std::vector<Segment> DiagonalesEtFleches(std::vector<Segment> diagonales,
                                         const std::vector<std::array<double, 3>>& fleches) {
  for (const auto& f : fleches)
    for (const Segment& s : Fleche(f[0], f[1], f[2])) diagonales.push_back(s);
  return diagonales;
}

class DessinDieumegard : public BlocNeuf {
 protected:
  void SetUp() override {
    for (int c = 0; c <= 4000; ++c) d.CellulesTexte[c] = "c" + std::to_string(c);
    d.EchelleImpression = 0.875f;
  }
  // The screen page `page` in the half `decalage`.
  SurfaceEnregistreuse Ecran(int page, int decalage) {
    d.PageAffichee = static_cast<int16_t>(page);
    d.ArgumentDebutPage = static_cast<int16_t>(ArgumentDebutDePage(page));
    d.DecalageVertical = static_cast<int16_t>(decalage);
    SurfaceEnregistreuse s;
    AffichePage(s, d);
    return s;
  }
  SurfaceEnregistreuse Imprimee(int page) {
    const TableDieumegard t = TableDePage(page);
    d.ArgumentDebutPage = static_cast<int16_t>(ArgumentDebutDePage(page));
    SurfaceEnregistreuse s = Papier();
    DessinePage(s, d, PageDieumegard(t, SupportPage::Papier),
                GeometrieDieumegard(t, SupportPage::Papier),
                ArgumentsDemiPage(d, 0, NombreLignes(t) - 1));
    return s;
  }
  // The title centred on the design width, Arial bold 12.
  static void TitreCentre(const SurfaceEnregistreuse& s, const char* titre, double largeur) {
    const Trace* t = s.Texte(QString::fromUtf8(titre));
    ASSERT_NE(t, nullptr) << titre;
    EXPECT_NEAR(t->x1 + t->x2 / 2, largeur / 2, 0.01) << titre;
    EXPECT_EQ(t->y1, 0);
    EXPECT_EQ(t->police.nom, "Arial");
    EXPECT_EQ(t->police.taille, 12);
    EXPECT_TRUE(t->police.gras);
  }
  // The thin inner frame, then the outer one (thin on screen, dashed and thick on paper), as the
  // last two boxes with their pens and styles.
  static void Cadres(const SurfaceEnregistreuse& s, const Boite& interieur, const Boite& exterieur,
                     int style) {
    EXPECT_EQ(Boites(s), (std::vector<Boite>{interieur, exterieur}));
    const auto boites = DeGenre(s, Trace::Genre::Boite);
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_EQ(boites[0]->styleTrait, plateforme::TraitPlein);
    EXPECT_EQ(boites[1]->styleTrait, style);
  }
  // The frames, the diagonals and the four arrows that Tables 1 and A share: thin on screen;
  // on paper the outer frame and the arrows dashed and round(3 x 0.875) = 3 wide (solid when
  // that wide).
  static void TraitsTables1EtA(const SurfaceEnregistreuse& s, SupportPage support) {
    const bool papier = support == SupportPage::Papier;
    if (papier) {
      Cadres(s, {220, 700, 11345, 16500, 1}, {175, 655, 11390, 16545, 3}, plateforme::TraitTirets);
      VerifieLignes(s,
                    DiagonalesEtFleches({{265, 745, 770, 1100}, {10895, 16000, 11300, 16455}},
                                        {{595, 555, 0}, {75, 655, 270}, {11490, 16545, 90},
                                         {10945, 16645, 180}}),
                    "paper");
    } else {
      Cadres(s, {375, 392.5, 11500, 7458, 1}, {345, 362.5, 11530, 7488, 1}, plateforme::TraitPlein);
      VerifieLignes(s,
                    DiagonalesEtFleches({{405, 422.5, 925, 863.5}, {11050, 7065.5, 11470, 7428}},
                                        {{750, 262.5, 0}, {245, 362.5, 270}, {11630, 7488, 90},
                                         {11100, 7588, 180}}),
                    "screen");
    }
    const auto lignes = DeGenre(s, Trace::Genre::Ligne);
    for (size_t k = 0; k < lignes.size(); ++k) {
      const bool epais = papier && k >= 2;
      EXPECT_EQ(lignes[k]->largeurTrait, epais ? 3 : 1) << k;
      EXPECT_EQ(lignes[k]->styleTrait, epais ? plateforme::TraitTirets : plateforme::TraitPlein);
    }
  }
};

}  // namespace

TEST_F(DessinDieumegard, Table1Ecran) {
  const Grille g{1025, 550, 925, 550, 11105, 7144, 1021, 157};
  // Page 1 (180° to 194°), the first half: minutes 0 to 30.
  SurfaceEnregistreuse s = Ecran(1, 0);
  Verifie(s, TextesGrille(TableDieumegard::Table1, g, 180, 0, 30), "MS Sans Serif", "page 1");
  std::vector<TexteAttendu> mots = {{"TABLE 1", 5496, 0, true, 10},
                                    {"AH", 345, 78, true, 12},
                                    {"AH", 11200, 7488, true, 12},
                                    {"deg.", 571, 392, false, 7},
                                    {"deg.", 10893, 7222, false, 7},
                                    {"min.", 414, 628, false, 7},
                                    {"min.", 11207, 6987, false, 7}};
  for (int i = 0; i < 15; ++i) mots.push_back({"_", 925 + 675.0 * i, 786, true});
  Verifie(s, mots, "MS Sans Serif", "page 1");
  // Nothing more: 15 headings and 15 at the foot, 31 rows of 17, the words and the bars.
  EXPECT_EQ(s.Textes().size(), 30u + 31 * 17 + 7 + 15);
  EXPECT_EQ(s.Texte("179")->y1, 7144) << "read from below: 359 - 180";
  TraitsTables1EtA(s, SupportPage::Ecran);

  // The second half: any offset shows minutes 30 to 60, the 60' row alone after six groups, and
  // is kept as 30.
  s = Ecran(1, 1);
  EXPECT_EQ(d.DecalageVertical, 30);
  Verifie(s, TextesGrille(TableDieumegard::Table1, g, 180, 30, 60), "MS Sans Serif", "half");
  Verifie(s, {{"60", 550, 6673, true}, {" 0", 11105, 6673, true}, {"c914", 925 + 675 * 14, 6673}},
          "MS Sans Serif", "half");
  EXPECT_EQ(s.Textes().size(), 30u + 31 * 17 + 7 + 15) << "the bars above the first row shown";

  // Page 7 (270°) has no bars.
  s = Ecran(7, 0);
  EXPECT_EQ(s.Texte("_"), nullptr);
  EXPECT_EQ(s.Textes().size(), 30u + 31 * 17 + 7);
}

TEST_F(DessinDieumegard, Table1Papier) {
  for (int page : {6, 12}) {
    SurfaceEnregistreuse s = Imprimee(page);
    const int A = ArgumentDebutDePage(page);
    Verifie(s, TextesGrille(TableDieumegard::Table1, {870, 900, 770, 395, 10950, 16100, 1300, 200},
                            A, 0, 60),
            "Arial", "paper");
    TitreCentre(s, "TABLE 1", 11565);
    Verifie(s,
            {{"AH", 175, 253, true, 12},
             {"AH", 11045, 16595, true, 12},
             {"deg.", 520, 750, false, 7},
             {"deg.", 10695, 16250, false, 7},
             {"min.", 270, 1000, false, 7},
             {"min.", 10995, 15900, false, 7},
             {"60", 395, 15700, true}},
            "Arial", "paper");
    const size_t barres = page == 6 ? 15 : 0;
    EXPECT_EQ(s.Textes().size(), 30u + 61 * 17 + 7 + barres) << page;
    if (barres) Verifie(s, {{"_", 770, 1100, true}, {"_", 770 + 675 * 14, 1100, true}}, "Arial", "bars");
    TraitsTables1EtA(s, SupportPage::Papier);
  }
  const PageImprimee f = FormatDieumegard(TableDieumegard::Table1);
  EXPECT_EQ(f.largeur, 11565);
  EXPECT_EQ(f.hauteur, 17011);
  EXPECT_FALSE(f.paysage);
}

TEST_F(DessinDieumegard, Table2) {
  SurfaceEnregistreuse s = Ecran(14, 0);
  Verifie(s, TextesGrille(TableDieumegard::Table2, {925, 595, 825, 450, 0, 0, 1105, 170}, 15, 0, 30),
          "MS Sans Serif", "screen");
  Verifie(s,
          {{"TABLE 2", 5396, 0, true, 10},
           {"j", 245, -15, true, 14, "Symbol"},
           {"e ou D", 445, 135, true, 10},
           {"deg.", 488, 425, false, 7},
           {"min.", 318, 680, false, 7},
           {" 30", 925 + 675 * 15, 595, true}},
          "MS Sans Serif", "screen");
  EXPECT_EQ(s.Textes().size(), 16u + 31 * 17 + 5);
  EXPECT_TRUE(s.Texte("j")->police.italique);
  Cadres(s, {275, 425, 11625, 7650, 1}, {245, 395, 11655, 7680, 1}, plateforme::TraitPlein);
  VerifieLignes(s, DiagonalesEtFleches({{305, 455, 825, 935}}, {{1225, 295, 0}, {145, 395, 270}}),
                "screen");
  // The second half: rows from 30, as for Tables 1 and A.
  s = Ecran(13, 25);
  EXPECT_EQ(d.DecalageVertical, 30);
  Verifie(s, TextesGrille(TableDieumegard::Table2, {925, 595, 825, 450, 0, 0, 1105, 170}, 0, 30, 60),
          "MS Sans Serif", "half");

  s = Imprimee(17);
  Verifie(s, TextesGrille(TableDieumegard::Table2, {870, 900, 770, 395, 0, 0, 1300, 200}, 60, 0, 60),
          "Arial", "paper");
  TitreCentre(s, "TABLE 2", 11790);
  Verifie(s,
          {{"j", 175, 200, true, 16, "Symbol"},
           {"e", 365, 430, true, 8},
           {"ou D", 540, 350, true, 12},
           {"deg.", 520, 750, false, 7},
           {"min.", 270, 1000, false, 7}},
          "Arial", "paper");
  const Trace* phi = s.Texte("j");
  EXPECT_TRUE(phi->police.italique);
  EXPECT_FALSE(phi->texteTransparent) << "on an opaque background";
  EXPECT_TRUE(s.Texte("e")->police.italique);
  EXPECT_EQ(s.Textes().size(), 16u + 61 * 17 + 6);
  Cadres(s, {220, 700, 11570, 16200, 1}, {175, 655, 11615, 16245, 3}, plateforme::TraitTirets);
  VerifieLignes(s, DiagonalesEtFleches({{265, 745, 770, 1100}}, {{1170, 555, 0}, {75, 655, 270}}),
                "paper");
  EXPECT_EQ(FormatDieumegard(TableDieumegard::Table2).largeur, 11790);
  EXPECT_EQ(FormatDieumegard(TableDieumegard::Table2).hauteur, 17010);
}

TEST_F(DessinDieumegard, Table3) {
  const std::string dizaines = plateforme::CheminInstalle(ImageDizaines).string();
  const std::string milles = plateforme::CheminInstalle(ImageMilles).string();
  d.CellulesTexte[0].clear();  // milles 0, dizaines 0: the empty cell draws nothing
  SurfaceEnregistreuse s = Ecran(18, 0);
  const Grille ecran{1050, 1235, 950, 575, 0, 0, 1805, 190};
  std::vector<TexteAttendu> grille = TextesGrille(TableDieumegard::Table3, ecran, 0, 0, 24);
  std::erase_if(grille, [](const TexteAttendu& t) { return t.texte == "c0"; });
  Verifie(s, grille, "MS Sans Serif", "page 18");
  Verifie(s, {{"TABLE 3", 5575, 0, true, 10}, {" 0", 575, 1805, true}, {"48", 575, 7125, true}},
          "MS Sans Serif", "page 18");
  EXPECT_EQ(s.Textes().size(), 1u + 16 + 25 * 17 - 1);
  EXPECT_EQ(Boites(s), (std::vector<Boite>{{400, 1045, 11750, 7600, 1}, {370, 1015, 11780, 7630, 1}}));
  EXPECT_TRUE(Lignes(s).empty());
  // The pictures after the frames, Dizaines upwards on the left, Milles above; CheminImage names
  // the last one read.
  auto images = DeGenre(s, Trace::Genre::Image);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_GT(images[0], DeGenre(s, Trace::Genre::Boite).back());
  EXPECT_EQ(images[0]->texte.toStdString(), dizaines);
  EXPECT_EQ(std::vector<double>({images[0]->x1, images[0]->y1, images[0]->x2, images[0]->y2}),
            std::vector<double>({123, 3272.5, 217, 2100}));
  EXPECT_EQ(images[1]->texte.toStdString(), milles);
  EXPECT_EQ(std::vector<double>({images[1]->x1, images[1]->y1, images[1]->x2, images[1]->y2}),
            std::vector<double>({5010, 768, 2100, 217}));
  EXPECT_EQ(d.CheminImage, milles);

  // Second half: dizaines 50 to 98 where 0 to 48 were; an offset of 30 left by another table
  // becomes 25.
  s = Ecran(23, 30);
  EXPECT_EQ(d.DecalageVertical, 25);
  Verifie(s, TextesGrille(TableDieumegard::Table3, ecran, 75, 25, 49), "MS Sans Serif", "half");
  Verifie(s, {{"50", 575, 1805, true}, {"98", 575, 7125, true}, {" 90", 1050 + 675 * 15, 1235, true}},
          "MS Sans Serif", "half");

  s = Imprimee(18);
  grille = TextesGrille(TableDieumegard::Table3, {957, 2500, 857, 482, 0, 0, 2900, 200}, 0, 0, 49);
  std::erase_if(grille, [](const TexteAttendu& t) { return t.texte == "c0"; });
  Verifie(s, grille, "Arial", "paper");
  TitreCentre(s, "TABLE 3", 11964);
  EXPECT_EQ(s.Textes().size(), 1u + 16 + 50 * 17 - 1);
  Cadres(s, {307, 2300, 11657, 15000, 1}, {262, 2255, 11702, 15045, 3}, plateforme::TraitTirets);
  images = DeGenre(s, Trace::Genre::Image);
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(std::vector<double>({images[0]->x1, images[0]->y1, images[0]->x2, images[0]->y2}),
            std::vector<double>({0, 7600, 217, 2100}));
  EXPECT_EQ(std::vector<double>({images[1]->x1, images[1]->y1, images[1]->x2, images[1]->y2}),
            std::vector<double>({4909.5, 1993, 2100, 217}));
  EXPECT_EQ(FormatDieumegard(TableDieumegard::Table3).largeur, 11964);
}

TEST_F(DessinDieumegard, TableA) {
  // Page 29: z from 75° to 89° along the top, he from 14° down to 0° along the foot.
  SurfaceEnregistreuse s = Ecran(29, 0);
  const Grille ecran{1025, 550, 925, 550, 11105, 7144, 1021, 157};
  Verifie(s, TextesGrille(TableDieumegard::TableA, ecran, 75, 0, 30), "MS Sans Serif", "page 29");
  Verifie(s,
          {{"TABLE A", 5496, 0, true, 10},
           {"z", 345, -39, true, 14, "Symbol"},
           {"m", 535, 94, true, 10},
           {"he", 11245, 7488, true, 12},
           {"deg.", 571, 392, false, 7},
           {"min.", 11207, 6987, false, 7},
           {" 14", 1025, 7144, true},
           {"  0", 1025 + 675 * 14, 7144, true}},
          "MS Sans Serif", "page 29");
  EXPECT_EQ(s.Textes().size(), 30u + 31 * 17 + 8);
  EXPECT_EQ(s.Texte("_"), nullptr);
  EXPECT_EQ(s.Texte("AH"), nullptr);
  TraitsTables1EtA(s, SupportPage::Ecran);

  s = Imprimee(24);
  Verifie(s, TextesGrille(TableDieumegard::TableA, {870, 900, 770, 395, 10950, 16100, 1300, 200}, 0,
                          0, 60),
          "Arial", "paper");
  TitreCentre(s, "TABLE A", 11565);
  Verifie(s,
          {{"z", 175, 230, true, 16, "Symbol"},
           {"m", 365, 360, true, 12},
           {"he", 11090, 16580, true, 14},
           {" 89", 870, 16100, true}},
          "Arial", "paper");
  EXPECT_EQ(s.Textes().size(), 30u + 61 * 17 + 8);
  TraitsTables1EtA(s, SupportPage::Papier);
  EXPECT_EQ(FormatDieumegard(TableDieumegard::TableA).hauteur, 17011);
}

// The pages with the values computed: each computed cell where the pages show it.
TEST_F(BlocNeuf, PagesDieumegardValeurs) {
  d.PageAffichee = 12;
  CalculePage(d, 12);
  d.DecalageVertical = 1;
  SurfaceEnregistreuse s;
  AffichePage(s, d);
  // 359° 59' and 360°, last column, rows 59' and 60'.
  Verifie(s, {{"7,3742", 925 + 675 * 14, 6673 - 2 * 157}, {"#####", 925 + 675 * 14, 6673},
              {"  0", 1025 + 675 * 14, 7144, true}},
          "MS Sans Serif", "page 12");
  d.PageAffichee = 18;
  CalculePage(d, 18);
  d.DecalageVertical = 0;
  SurfaceEnregistreuse t;
  AffichePage(t, d);
  Verifie(t, {{"3,6990", 950, 1805 + 190}, {"2,4948", 950, 1805 + 190 * (16 + 3)}}, "MS Sans Serif",
          "page 18");
  for (const Trace* x : t.Textes()) EXPECT_FALSE(x->x1 == 950 && x->y1 == 1805) << "milles 0, dizaines 0";
}

// Without the pictures: the screen page is drawn without them; on paper the picture that
// cannot be read stops the page on the frame's error path.
TEST_F(DessinDieumegard, ImagesAbsentes) {
  DossierProgrammeEssai dossier;
  SurfaceEnregistreuse s = Ecran(20, 0);
  EXPECT_TRUE(DeGenre(s, Trace::Genre::Image).empty());
  EXPECT_EQ(s.Textes().size(), 1u + 16 + 25 * 17);
  EXPECT_EQ(Boites(s).size(), 2u);
  EXPECT_EQ(std::filesystem::path(d.CheminImage).filename(), "Milles.bmp");
  EXPECT_THROW(Imprimee(20), plateforme::ErreurImage);
  EXPECT_EQ(std::filesystem::path(d.CheminImage).filename(), "Dizaines.bmp");
}
