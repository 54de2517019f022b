// The pages of the Bataille tables: the quantities of the grid and the rectangles of the
// pictures of the four drawings against the tables that give them, then the pages on the
// recording surface, screen and paper: every heading, label, value and footing at its place
// (each cell naming itself), the frames and rules with their pens, the pictures over the lines,
// the banner under the printed title, the halves of the screen and a missing picture.
#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "navigation/bataille.h"
#include "navigation/cellules_bataille.h"
#include "navigation/fenetres/arguments_demi_page.h"
#include "navigation/fenetres/pages_bataille.h"
#include "plateforme/enregistrements.h"
#include "plateforme/surface.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/navigation/traces_pages.h"

using namespace bataille;
using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;

namespace {

// Short aliases keep each case below on one line; `Feuille` is the paper support,
// `SupportPage::Papier`.
constexpr TableBataille Un = TableBataille::Table1, Deux = TableBataille::Table2;
constexpr SupportPage Ecran = SupportPage::Ecran, Feuille = SupportPage::Papier;

// One picture: the bare file name, then position and size in twips. `CompareRectangles` checks it
// within a tolerance, not exactly.
struct Rectangle {
  std::string fichier;
  double x, y, largeur, hauteur;
};

// The pictures of a drawing, in the order drawn, as the tables of the pages give them (to the
// tenth of a twip).
std::vector<Rectangle> RectanglesAttendus(TableBataille t, SupportPage s) {
  // Each screen list lacks the paper list's first entry, the banner ("Bataille1.bmp" or
  // "Bataille2.bmp"). Table 1 gives 7 screen and 8 paper pictures; Table 2 gives 10 and 11. This
  // matches the `papierSeul` filter applied in `QuantitesDesQuatreDessins`.
  const bool ecran = s == Ecran;
  if (t == Un) {
    if (ecran)
      return {{"Angle au Pôle.bmp", 4522.4, 785, 2791.1, 157},
              {"Angle au Pôle.bmp", 4522.4, 7379, 2791.1, 157},
              {"Latitude.bmp", 601.8, 688, 152.5, 568},
              {"Cosinus horizontal.bmp", 9068, 549.5, 1090.3, 157},
              {"Cosinus horizontal.bmp", 1193, 7614.5, 1090.3, 157},
              {"Sinus vertical.bmp", 389.3, 2826, 177.4, 767.6},
              {"Cosinus vertical.bmp", 11263.5, 5024, 189.0, 1107.7}};
    return {{"Bataille1.bmp", 398.4, 360, 9874.3, 1440},
            {"Angle au Pôle.bmp", 3987, 2160, 3200, 180},
            {"Angle au Pôle.bmp", 3987, 16200, 3200, 180},
            {"Latitude.bmp", 270.2, 2070, 153.6, 630},
            {"Cosinus horizontal.bmp", 8737, 1845, 1250, 180},
            {"Cosinus horizontal.bmp", 862, 16470, 1250, 180},
            {"Sinus vertical.bmp", 0.3, 4500, 203.3, 880},
            {"Cosinus vertical.bmp", 10918.7, 12780, 216.7, 1270}};
  }
  if (ecran)
    return {{"Angle au Pôle 2.bmp", 10358, 658, 840, 568},
            {"Angle au Pôle 2.bmp", 10358, 7095, 840, 568},
            {"Déclinaison.bmp", 4607.9, 785, 1990.2, 198.6},
            {"Azimut.bmp", 4763.4, 7379, 1679.2, 157},
            {"Latitude.bmp", 601.8, 688, 152.5, 568},
            {"Latitude.bmp", 601.8, 7095, 152.5, 568},
            {"Tangente.bmp", 7808, 508.8, 1308.3, 197.7},
            {"Cotangente.bmp", 1193, 7604.3, 1657.2, 206.4},
            {"Cosinus vertical.bmp", 383.5, 2826, 189.0, 1107.7},
            {"Sinus vertical.bmp", 11139.3, 5024, 177.4, 767.6}};
  return {{"Bataille2.bmp", 109, 360, 10840, 1440},
          {"Angle au Pôle 2.bmp", 10049, 2025, 810, 630},
          {"Angle au Pôle 2.bmp", 10049, 15885, 810, 630},
          {"Déclinaison.bmp", 4138.1, 2160, 2281.8, 227.6},
          {"Azimut.bmp", 4316.4, 16200, 1925.2, 180},
          {"Latitude.bmp", 277.2, 2070, 153.6, 630},
          {"Latitude.bmp", 277.2, 15885, 153.6, 630},
          {"Tangente.bmp", 7484, 1843.3, 1500, 226.7},
          {"Cotangente.bmp", 869, 16441.7, 1900, 253.3},
          {"Cosinus vertical.bmp", 0.7, 4500, 216.7, 1270},
          {"Sinus vertical.bmp", 10847.3, 12780, 203.3, 880}};
}

// The pictures as drawn: the file name and the rectangle.
std::vector<Rectangle> RectanglesDessines(const SurfaceEnregistreuse& s) {
  // Only Image traces are kept, in recorded order. The trace's `x2` and `y2` are taken as width
  // and height. Only the file name is kept, so the folder the pictures come from does not matter.
  std::vector<Rectangle> r;
  for (const Trace* t : DeGenre(s, Trace::Genre::Image))
    r.push_back({std::filesystem::path(t->texte.toStdString()).filename().string(), t->x1, t->y1,
                 t->x2, t->y2});
  return r;
}

void CompareRectangles(const std::vector<Rectangle>& lus, const std::vector<Rectangle>& attendus,
                       const std::string& quoi) {
  ASSERT_EQ(lus.size(), attendus.size()) << quoi;
  for (size_t k = 0; k < lus.size(); ++k) {
    EXPECT_EQ(lus[k].fichier, attendus[k].fichier) << quoi << " " << k;
    EXPECT_NEAR(lus[k].x, attendus[k].x, 0.06) << quoi << " " << attendus[k].fichier;
    EXPECT_NEAR(lus[k].y, attendus[k].y, 0.06) << quoi << " " << attendus[k].fichier;
    EXPECT_NEAR(lus[k].largeur, attendus[k].largeur, 0.06) << quoi << " " << attendus[k].fichier;
    EXPECT_NEAR(lus[k].hauteur, attendus[k].hauteur, 0.06) << quoi << " " << attendus[k].fichier;
  }
}

class DessinBataille : public BlocNeuf {
 protected:
  // Cell c holds the text "c<c>", so every drawn text shows which cell it came from. The print
  // scale is 0.875.
  void SetUp() override {
    for (int c = 0; c <= 4000; ++c) d.CellulesTexte[c] = "c" + std::to_string(c);
    d.EchelleImpression = 0.875f;
  }
  // Sets the shown page, its starting argument and the vertical offset, then records a screen
  // drawing. An offset of 30 shows rows 31 to 60 in the rows where 1 to 30 were.
  SurfaceEnregistreuse PageEcran(int page, int decalage) {
    d.PageAffichee = static_cast<int16_t>(page);
    d.ArgumentDebutPage = static_cast<int16_t>(ArgumentDebutDePage(page));
    d.DecalageVertical = static_cast<int16_t>(decalage);
    SurfaceEnregistreuse s;
    AffichePage(s, d);
    return s;
  }
  // Only the starting argument is set. The page is drawn whole, rows 1 to `NombreLignes`, on the
  // surface `Papier()` gives. Any exception from `DessinePage` reaches the caller, as
  // `ImagesAbsentes` relies on.
  SurfaceEnregistreuse Imprimee(int page) {
    d.ArgumentDebutPage = static_cast<int16_t>(ArgumentDebutDePage(page));
    SurfaceEnregistreuse s = Papier();
    DessinePage(s, d, PageBataille(TableDePage(page)),
                GeometrieBataille(TableDePage(page), SupportPage::Papier),
                ArgumentsDemiPage(d, 1, NombreLignes));
    return s;
  }
};

// Headings, footings, labels and values of rows `premiere` to `derniere`, from the grid.
std::vector<TexteAttendu> TextesGrille(TableBataille t, SupportPage s, int premiere, int derniere) {
  // Column i sits at B + 630 (i − 1). Its heading and footing are moved by `decale`: −45 on the
  // Table 2 screen, +45 otherwise. In Table 1, column i uses cells 62i (heading), 62i + j (row j)
  // and 62i + 61 (footing). For example, column 2 gives c124, c129 for row 5, and c185; Table 2
  // uses 63i the same way.
  const GrilleBataille g = Grille(t, s);
  const bool un = t == Un;
  const double decale = !un && s == Ecran ? -45 : 45;
  const double droite = un ? (s == Ecran ? 0 : 60) : (s == Ecran ? 25 : 50);
  auto c = [](int n) { return "c" + std::to_string(n); };
  std::vector<TexteAttendu> r;
  for (int i = 1; i <= g.n; ++i) {
    const double x = g.B + 630 * (i - 1);
    r.push_back({c(un ? 62 * i : 63 * i), x + decale, g.Yh, true});
    r.push_back({c(un ? 62 * i + 61 : 63 * i + 62), x + decale, g.Yf, true});
  }
  for (int j = premiere; j <= derniere; ++j) {
    const int k = j - premiere + 1;
    // k counts rows from 1 on this page. The first row lies two steps p below Yh, and each full
    // group of five adds one step. Screen, p 157 and Yh 1099: k 1 gives 1413, and k 30 gives 1099
    // + 157·31 + 157·5 = 6751, the grid's `yDerniere`.
    const double y = g.Yh + g.p * (k + 1) + g.p * ((k - 1) / 5);
    r.push_back({c(j), g.A + 120, y, true});
    // Right-hand label: cell 1054 + j in Table 1, 1008 + j in Table 2. Table 2 adds a second
    // label, cell 1071 + j, further right.
    r.push_back({c(un ? 1054 + j : 1008 + j), g.E + droite, y, true});
    if (!un) r.push_back({c(1071 + j), g.E + (s == Ecran ? 425 : 450), y, true});
    for (int i = 1; i <= g.n; ++i)
      r.push_back({c(un ? 62 * i + j : 63 * i + j), g.B + 630 * (i - 1) + 140, y});
  }
  return r;
}

// The inner frame, thin; the outer frame d outside; the rules as lines.
void VerifieTraits(const SurfaceEnregistreuse& s, TableBataille t, SupportPage support) {
  // The outer frame is `d` larger on each side. Its width, and the width of every rule, is 1 on
  // screen and 3 on paper. The inner frame is always width 1.
  const GrilleBataille g = Grille(t, support);
  const int epais = support == Ecran ? 1 : 3;
  EXPECT_EQ(Boites(s), (std::vector<Boite>{{g.A, g.T, g.R, g.V, 1},
                                           {g.A - g.d, g.T - g.d, g.R + g.d, g.V + g.d, epais}}));
  const auto lignes = DeGenre(s, Trace::Genre::Ligne);
  ASSERT_EQ(lignes.size(), 4u);
  // The two verticals run between the frames at B + 25 and E − 75. The horizontals lie 4.5 p
  // inside the top and bottom. For example, screen Table 1 gives y = 628 + 706.5 = 1334.5.
  const double attendues[4][4] = {{g.B + 25, g.T + g.d, g.B + 25, g.V - g.d},
                                  {g.E - 75, g.T + g.d, g.E - 75, g.V - g.d},
                                  {g.A + g.d, g.T + 4.5 * g.p, g.R - g.d, g.T + 4.5 * g.p},
                                  {g.A + g.d, g.V - 4.5 * g.p, g.R - g.d, g.V - 4.5 * g.p}};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(lignes[k]->x1, attendues[k][0]) << k;
    EXPECT_EQ(lignes[k]->y1, attendues[k][1]) << k;
    EXPECT_EQ(lignes[k]->x2, attendues[k][2]) << k;
    EXPECT_EQ(lignes[k]->y2, attendues[k][3]) << k;
    EXPECT_EQ(lignes[k]->largeurTrait, epais) << k;
    EXPECT_EQ(lignes[k]->couleur, plateforme::Noir);
  }
  const auto boites = DeGenre(s, Trace::Genre::Boite);
  // `boites[1]` is the outer frame, the second box drawn. It and the first rule are plain on
  // screen and dashed on paper.
  for (const Trace* l : {lignes[0], boites[1]})
    EXPECT_EQ(l->styleTrait, support == Ecran ? plateforme::TraitPlein : plateforme::TraitTirets);
  // Every picture on the frame lines comes after the lines.
  for (const Trace* i : DeGenre(s, Trace::Genre::Image))
    if (!i->texte.contains(QStringLiteral("Bataille"))) {
      // Pointers into the surface's trace list are compared, so a greater address means drawn
      // later. The banner is skipped by its name.
      EXPECT_GT(i, lignes.back());
    }
}

}  // namespace

// The quantities of the four drawings: screen Table 1, screen Table 2, print Table 1, print
// Table 2.
TEST(GrilleBataille, QuantitesDesQuatreDessins) {
  // The rows bear these relations: A = X0 + h; E = B + 630 n (878 + 630·16 = 10958); Yh = T + 3p;
  // Yf = yDerniere + 2p; V = Yf + 4p (7065 + 628 = 7693). R is E + 400 for Table 1 and E + 900 for
  // Table 2.
  struct Cas {
    TableBataille t;
    SupportPage s;
    double p, h, X0, d;
    int n;
    double A, B, E, R, T, Yh;
    int lignes;
    double premiere, derniere, Yf, V;
  } const cas[] = {
      {Un, Ecran, 157, 78, 400, 30, 16, 478, 878, 10958, 11358, 628, 1099, 30, 1413, 6751, 7065, 7693},
      {Deux, Ecran, 157, 78, 400, 30, 15, 478, 878, 10328, 11228, 628, 1099, 30, 1413, 6751, 7065, 7693},
      {Un, Feuille, 180, 90, 57, 45, 16, 147, 547, 10627, 11027, 1980, 2520, 60, 2880, 15480, 15840,
       16560},
      {Deux, Feuille, 180, 90, 64, 45, 15, 154, 554, 10004, 10904, 1980, 2520, 60, 2880, 15480, 15840,
       16560},
  };
  for (const Cas& c : cas) {
    const GrilleBataille g = Grille(c.t, c.s);
    // All sixteen values are compared as one vector, so a single failure prints them all side by
    // side.
    const std::vector<double> lu = {g.p, g.h, g.X0, g.d, double(g.n), g.A, g.B, g.E, g.R, g.T,
                                    g.Yh, double(g.lignes), g.yPremiere, g.yDerniere, g.Yf, g.V};
    const std::vector<double> attendu = {c.p, c.h, c.X0, c.d, double(c.n), c.A, c.B, c.E, c.R,
                                         c.T, c.Yh, double(c.lignes), c.premiere, c.derniere,
                                         c.Yf, c.V};
    EXPECT_EQ(lu, attendu) << (c.t == Un ? "Table 1 " : "Table 2 ") << (c.s == Ecran ? "screen" : "paper");
    // The geometry holds them under their names.
    const GeometriePage geo = GeometrieBataille(c.t, c.s);
    EXPECT_EQ(geo.Valeur("A"), c.A);
    EXPECT_EQ(geo.Valeur("E"), c.E);
    EXPECT_EQ(geo.Valeur("V"), c.V);
    // The geometry's "y0" is the grid's first-row position, `yPremiere`.
    EXPECT_EQ(geo.Valeur("y0"), c.premiere);
  }
  // The pictures' rectangles, in the order drawn.
  for (TableBataille t : {Un, Deux})
    for (SupportPage s : {Ecran, Feuille}) {
      std::vector<Rectangle> lus;
      for (const ImageBataille& i : Images(t, s))
        if (s == Feuille || !i.papierSeul) lus.push_back({i.fichier, i.x, i.y, i.largeur, i.hauteur});
      CompareRectangles(lus, RectanglesAttendus(t, s), "rules");
    }
  EXPECT_EQ(FormatBataille(Un).largeur, 11135);
  EXPECT_EQ(FormatBataille(Un).hauteur, 16650);
  EXPECT_EQ(FormatBataille(Deux).largeur, 11051);
  EXPECT_EQ(FormatBataille(Deux).hauteur, 16695);
  EXPECT_FALSE(FormatBataille(Deux).paysage);
}

TEST_F(DessinBataille, Table1) {
  SurfaceEnregistreuse s = PageEcran(2, 0);
  Verifie(s, TextesGrille(Un, Ecran, 1, 30), "MS Sans Serif", "screen");
  Verifie(s, {{"TABLE 1", 5721, 0, true, 10}}, "MS Sans Serif", "screen");
  // 1 title + 32 (16 columns × heading and footing) + 18 per row (two labels and 16 values).
  EXPECT_EQ(s.Textes().size(), 1u + 32 + 30 * 18);
  VerifieTraits(s, Un, Ecran);
  CompareRectangles(RectanglesDessines(s), RectanglesAttendus(Un, Ecran), "screen");
  // `CheminImage` is left on the last picture drawn, the last of the screen list.
  EXPECT_EQ(std::filesystem::path(d.CheminImage).filename(), "Cosinus vertical.bmp");
  // The second half: rows 31 to 60 where 1 to 30 were.
  s = PageEcran(4, 30);
  Verifie(s, TextesGrille(Un, Ecran, 31, 60), "MS Sans Serif", "half");
  Verifie(s, {{"c60", 478 + 120, 6751, true}}, "MS Sans Serif", "half");
  EXPECT_EQ(s.Texte("c30"), nullptr);

  // On paper all 60 rows come at once, from the starting argument of page 1.
  s = Imprimee(1);
  Verifie(s, TextesGrille(Un, Feuille, 1, 60), "Arial", "paper");
  const Trace* titre = s.Texte("TABLE 1");
  ASSERT_NE(titre, nullptr);
  // `x2` is the text's width here, so x1 + x2/2 is its centre, which must fall on half the
  // format's width.
  EXPECT_NEAR(titre->x1 + titre->x2 / 2, 11135.0 / 2, 0.01);
  EXPECT_EQ(titre->police.taille, 12);
  EXPECT_TRUE(titre->police.gras);
  EXPECT_EQ(s.Textes().size(), 1u + 32 + 60 * 18);
  VerifieTraits(s, Un, Feuille);
  CompareRectangles(RectanglesDessines(s), RectanglesAttendus(Un, Feuille), "paper");
  // The banner right after the title, before any other text.
  EXPECT_EQ(s.traces[1].genre, Trace::Genre::Image);
  EXPECT_TRUE(s.traces[1].texte.endsWith("Bataille1.bmp"));
}

TEST_F(DessinBataille, Table2) {
  SurfaceEnregistreuse s = PageEcran(5, 0);
  Verifie(s, TextesGrille(Deux, Ecran, 1, 30), "MS Sans Serif", "screen");
  Verifie(s, {{"TABLE 2", 5721, 0, true, 10}}, "MS Sans Serif", "screen");
  // Table 2 has 15 columns: 30 headings and footings; 18 per row are three labels and 15 values.
  EXPECT_EQ(s.Textes().size(), 1u + 30 + 30 * 18);
  VerifieTraits(s, Deux, Ecran);
  CompareRectangles(RectanglesDessines(s), RectanglesAttendus(Deux, Ecran), "screen");

  s = Imprimee(10);
  Verifie(s, TextesGrille(Deux, Feuille, 1, 60), "Arial", "paper");
  const Trace* titre = s.Texte("TABLE 2");
  ASSERT_NE(titre, nullptr);
  EXPECT_NEAR(titre->x1 + titre->x2 / 2, 11051.0 / 2, 0.01);
  EXPECT_EQ(s.Textes().size(), 1u + 30 + 60 * 18);
  VerifieTraits(s, Deux, Feuille);
  CompareRectangles(RectanglesDessines(s), RectanglesAttendus(Deux, Feuille), "paper");
}

// The page with its values: each computed cell where the page shows it.
TEST_F(DessinBataille, Valeurs) {
  // `CalculePage` puts computed values in place of the self-naming cells, and offset 30 shows the
  // second half. `x89` is column 15's heading: B + 630·14, moved −45 on the Table 2 screen. 1099
  // is Yh, 7065 Yf and 6751 the last row.
  d.PageAffichee = 10;
  CalculePage(d, 10);
  d.DecalageVertical = 30;
  SurfaceEnregistreuse s;
  AffichePage(s, d);
  const double yFin = 6751, x89 = 878 + 630 * 14 - 45;
  Verifie(s,
          {{"    89°", x89, 1099, true},
           {"     1°", x89, 7065, true},
           {"1,00", 878 + 630 * 14 + 140, yFin},    // a 89, b 89
           {"89", 478 + 120, yFin, true},
           {" 1", 10328 + 25, yFin, true},
           {"179", 10328 + 425, yFin, true}},
          "MS Sans Serif", "page 10");
}

// Without the pictures the screen page is drawn all the same; on paper the first picture stops
// the page (the print frame's error path).
TEST_F(DessinBataille, ImagesAbsentes) {
  // While `dossier` lives, the drawing finds none of the picture files.
  DossierProgrammeEssai dossier;
  SurfaceEnregistreuse s = PageEcran(6, 0);
  EXPECT_TRUE(DeGenre(s, Trace::Genre::Image).empty());
  EXPECT_EQ(s.Textes().size(), 1u + 30 + 30 * 18);
  EXPECT_EQ(Boites(s).size(), 2u);
  // Page 3 prints a Table 1 page, whose first picture is the banner. The throw leaves
  // `CheminImage` on that file.
  EXPECT_THROW(Imprimee(3), plateforme::ErreurImage);
  EXPECT_EQ(std::filesystem::path(d.CheminImage).filename(), "Bataille1.bmp");
}
