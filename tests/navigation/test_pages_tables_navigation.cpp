// The pages of the dead-reckoning tables and of the cos(latitude) tables on the recording
// surface, screen and paper: every text at its place and in its style, every box in its order
// and with its pen, the pictures, the printed geometry.
#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "navigation/cellules_facteur_cos_lat.h"
#include "navigation/cellules_tables_estime.h"
#include "navigation/facteur_cos_lat.h"
#include "navigation/fenetres/page_facteur_cos_lat.h"
#include "navigation/fenetres/page_tables_estime.h"
#include "navigation/tables_estime.h"
#include "plateforme/surface.h"
#include "tests/commun/bloc.h"
#include "tests/navigation/traces_pages.h"

using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;

namespace {

// ---------------------------------------------------------------------------------------------
// Dead-reckoning tables

// The five values of a support.
struct GeometrieEstime {
  double x0, B, P, e, N;
  bool papier;
};
constexpr GeometrieEstime Ecran{100, 480, 160, 18, 45.5, false};
constexpr GeometrieEstime Feuille{18, 1400, 200, 23, 51.5, true};

// The boxes of the page, in the order they are drawn, with their pens (`epais` the thick one).
std::vector<Boite> BoitesEstime(const GeometrieEstime& g, int epais) {
  const double x0 = g.x0, B = g.B, P = g.P, e = g.e, bas = B + g.N * P;
  std::vector<Boite> r;
  r.push_back({x0 + e, B - 0.5 * P + e, x0 + 11625 - e, B + 3.5 * P - e, 1});
  for (int k = 0; k < 3; ++k)
    r.push_back({x0 + 3975 * k + e, B + 3.5 * P + e, x0 + 3975 * k + 525 - e, B + 10.5 * P - e, 1});
  for (int k = 0; k < 3; ++k)
    r.push_back({x0 + 3975 * k + 525 + e, B + 3.5 * P + e, x0 + 3975 * k + 3675 - e,
                 B + 5.5 * P - e, 1});
  for (int k = 0; k < 3; ++k)
    r.push_back({x0 + 3975 * k + e, B + 10.5 * P + e, x0 + 3975 * k + 525 - e, bas - e, 1});
  for (int k = 0; k < 3; ++k)
    for (int c = 0; c < 3; ++c)
      r.push_back({x0 + 3975 * k + 525 + 1050 * c + e, B + 5.5 * P + e,
                   x0 + 3975 * k + 1575 + 1050 * c - e, B + 8.5 * P - e, 1});
  for (int k = 0; k < 3; ++k)
    for (int m = 0; m < 6; ++m)
      r.push_back({x0 + 3975 * k + 525 + 525 * m + e, B + 8.5 * P + e,
                   x0 + 3975 * k + 1050 + 525 * m - e, B + 10.5 * P - e, 1});
  for (int k = 0; k < 3; ++k)
    for (int m = 0; m < 6; ++m)
      r.push_back({x0 + 3975 * k + 525 + 525 * m + e, B + 10.5 * P + e,
                   x0 + 3975 * k + 1050 + 525 * m - e, bas - e, 1});
  for (int gap = 1; gap <= 2; ++gap)
    r.push_back({x0 + 3975 * gap - 300 + e, B + 3.5 * P + e, x0 + 3975 * gap - e, bas - e, epais});
  r.push_back({x0 - e, B - 0.5 * P - e, x0 + 11625 + e, bas + e, epais});
  return r;
}

// The heads and every row of the page of first course R, each cell naming itself ("c312").
std::vector<TexteAttendu> TextesEstime(const GeometrieEstime& g, int R) {
  const double x0 = g.x0, B = g.B, P = g.P;
  std::vector<TexteAttendu> t = {{"ROUTES", x0 + 4500, B + P, true}};
  for (int c = 0; c < 3; ++c) t.push_back({tables_estime::LigneRoute(R + c), x0 + 5550, B + c * P, true});
  for (int k = 0; k < 3; ++k) {
    const double xb = x0 + 3975 * k;
    t.push_back({"ROUTES", xb + 1575, B + 4 * P, true});
    for (int c = 0; c < 3; ++c) {
      t.push_back({tables_estime::EnTeteRoute(R + c)[0], xb + 695 + 1050 * c, B + 6 * P});
      t.push_back({tables_estime::EnTeteRoute(R + c)[1], xb + 695 + 1050 * c, B + 7 * P});
      t.push_back({"  N.S.", xb + 525 + 1050 * c, B + 9 * P});
      t.push_back({"  E.W.", xb + 1050 + 1050 * c, B + 9 * P});
    }
    for (int r = 0; r < 34; ++r) {
      const int n = 34 * k + r + 1;
      const double y = B + 11 * P + (r + (g.papier ? r / 5 : 0)) * P;
      t.push_back({"c" + std::to_string(n), xb + (k == 2 ? 95 : 45), y, true});
      for (int m = 0; m < 6; ++m) {
        const int cellule = (m % 2 == 0 ? 104 : 208) + 208 * (m / 2) + n;
        t.push_back({"c" + std::to_string(cellule), xb + 570 + 525 * m, y});
      }
    }
  }
  return t;
}

class PageEstime : public BlocNeuf {
 protected:
  void SetUp() override {
    for (int c = 1; c <= 800; ++c) d.CellulesTexte[c] = "c" + std::to_string(c);
  }
};

TEST_F(PageEstime, Ecran) {
  d.RouteEcran = 84;
  SurfaceEnregistreuse s;
  tables_estime::AffichePage(s, d);
  Verifie(s, {{"TABLES DE POINT ESTIMÉ", 4726, 0, true, 10}}, "MS Sans Serif", "screen");
  Verifie(s, TextesEstime(Ecran, 84), "MS Sans Serif", "screen");
  // The title, "ROUTES" and its three course lines; in each block "ROUTES", three headings of
  // two lines, six column headings, 34 rows of seven.
  EXPECT_EQ(s.Textes().size(), 1u + 4 + 3 * (1 + 6 + 6 + 34 * 7));
  // The course heading of 85 has 95 after two blanks.
  Verifie(s, {{"  85 -   95", 100 + 695 + 1050, 480 + 6 * 160}}, "MS Sans Serif", "screen");
  EXPECT_EQ(Boites(s), BoitesEstime(Ecran, 2));
  // The brace beside the three course lines, and the word DISTANCES in each block.
  const auto images = DeGenre(s, Trace::Genre::Image);
  ASSERT_EQ(images.size(), 4u);
  EXPECT_TRUE(images[0]->texte.endsWith("Images et fichiers Pack 3/Parenthèse.bmp"));
  EXPECT_EQ(images[0]->x1, 5545);
  EXPECT_EQ(images[0]->y1, 480);
  EXPECT_DOUBLE_EQ(images[0]->x2, 525 / 2.2);
  EXPECT_EQ(images[0]->y2, 3.25 * 160);
  for (int k = 0; k < 3; ++k) {
    const Trace& i = *images[static_cast<size_t>(k) + 1];
    EXPECT_TRUE(i.texte.endsWith("Images et fichiers Pack 3/Veltaris.bmp")) << k;
    EXPECT_EQ(i.x1, 280 + 3975 * k);
    EXPECT_EQ(i.y1, 480 + 4.25 * 160);
    EXPECT_EQ(i.x2, 131.25);
    EXPECT_EQ(i.y2, 5.75 * 160);
  }
}

TEST_F(PageEstime, Papier) {
  d.EchelleImpression = 0.875f;
  SurfaceEnregistreuse s = Papier();
  ArgumentsPage premiereRoute;  // course 0
  DessinePage(s, d, tables_estime::PageTablesEstime(),
              tables_estime::GeometrieTablesEstime(SupportPage::Papier), premiereRoute);
  Verifie(s, TextesEstime(Feuille, 0), "Arial", "paper");
  // The course line of 0 as the page spells it.
  Verifie(s, {{"    0 - 180 - 180 - 360", 18 + 5550, 1400, true}}, "Arial", "paper");
  // The title centred on the design width.
  const Trace* titre = s.Texte(QStringLiteral("TABLES DE POINT ESTIMÉ"));
  ASSERT_NE(titre, nullptr);
  EXPECT_NEAR(titre->x1 + titre->x2 / 2, 11666.0 / 2, 0.01);
  EXPECT_EQ(titre->y1, 0);
  EXPECT_TRUE(titre->police.gras);
  EXPECT_EQ(titre->police.taille, 10);
  // Boxes black; thick ones round(3 x 0.875) = 3; the outer frame ends on the design size.
  const std::vector<Boite> boites = Boites(s);
  EXPECT_EQ(boites, BoitesEstime(Feuille, 3));
  ASSERT_FALSE(boites.empty());
  EXPECT_EQ(boites.back(), (Boite{-5, 1277, 11666, 11723, 3}));
  const PageImprimee format = tables_estime::FormatPageTablesEstime();
  EXPECT_EQ(format.largeur, 11666);
  EXPECT_EQ(format.hauteur, 11723);
  EXPECT_FALSE(format.paysage);
  // Rows 5 and 6 of a block one pitch further apart than 4 and 5.
  Verifie(s, {{"c5", 63, 1400 + 200 * 15, true}, {"c6", 63, 1400 + 200 * 17, true}}, "Arial",
          "paper");
}

// The page's numbers with their real values: the third block ends with 150 and 200.
TEST_F(BlocNeuf, PageEstimeValeurs) {
  d.RouteEcran = 87;
  tables_estime::CalculePage(d);
  SurfaceEnregistreuse s;
  tables_estime::AffichePage(s, d);
  const double xb = 100 + 2 * 3975, y200 = 480 + 160 * (11 + 33);
  Verifie(s,
          {{"150", xb + 95, y200 - 160, true},
           {"200", xb + 95, y200, true},
           {"    3,5", xb + 570 + 4 * 525, y200},    // course 89, N.S.
           {"200,0", xb + 570 + 5 * 525, y200},      // course 89, E.W.
           {"    1", 100 + 45, 480 + 160 * 11, true}},
          "MS Sans Serif", "course 87");
  for (const Trace* t : s.Textes())
    EXPECT_TRUE(t->texte != "250" && t->texte != "300") << "no distance beyond 200";
}

// ---------------------------------------------------------------------------------------------
// Tables of cos(latitude)

// The 18 inner boxes and the two frames of the page with headings at H, rows down to L.
std::vector<Boite> BoitesCos(double H, int epais) {
  const double L = H + 6630;
  std::vector<Boite> r;
  for (double g : {1400, 2250, 3400, 4250, 6600, 7450, 8600, 9450}) {
    r.push_back({g + 18, H - 152, g + 850 - 18, H + 322, 1});
    r.push_back({g + 18, H + 358, g + 850 - 18, L + 322, 1});
  }
  r.push_back({3118, H - 152, 3382, L + 322, 1});
  r.push_back({8318, H - 152, 8582, L + 322, 1});
  r.push_back({1382, H - 188, 5118, L + 358, epais});
  r.push_back({6582, H - 188, 10318, L + 358, epais});
  return r;
}

// Headings and every row, the cells with their real texts.
std::vector<TexteAttendu> TextesCos(const Définitions& d, double H) {
  using namespace facteur_cos_lat;
  std::vector<TexteAttendu> t;
  for (double x : {1785, 3785, 6985, 8985}) t.push_back({"j", x, H, true, 10, "Symbol"});
  for (double x : {2700, 4700, 8000, 10000}) t.push_back({"(j)", x, H, false, 10, "Symbol"});
  for (double x : {2400, 4400}) t.push_back({"Cos", x, H});
  for (double x : {7530, 9530}) t.push_back({"1/Cos", x, H});
  for (int k = 0; k <= 30; ++k) {
    const double y = H + 340 + 170 * (k + 1) + 170 * (k / 5);
    for (int moitie = 0; moitie < 2; ++moitie) {
      const int phi = 10 + k + 30 * moitie;
      const double dx = 2000 * moitie;
      for (double x : {1720, 6920})
        t.push_back({d.CellulesTexte[CelluleLatitude(phi)], x + dx, y, true});
      t.push_back({d.CellulesTexte[CelluleCosinus(phi)], 2530 + dx, y});
      t.push_back({d.CellulesTexte[CelluleInverseCosinus(phi)], 7730 + dx, y});
    }
  }
  return t;
}

constexpr const char* TitreCos = "TABLES DONNANT Cos(Latitude) ET 1/Cos(Latitude)";

TEST_F(BlocNeuf, PageCosLatitudeEcran) {
  facteur_cos_lat::CalculeTable(d);
  SurfaceEnregistreuse s;
  facteur_cos_lat::AfficheTable(s, d);
  Verifie(s, {{TitreCos, 2801, 0, true, 10}}, "MS Sans Serif", "screen");
  Verifie(s, TextesCos(d, 680), "MS Sans Serif", "screen");
  EXPECT_EQ(s.Textes().size(), 1u + 12 + 31 * 8);
  // The table's numbers at their places: 40° last of the first half and first of the second.
  Verifie(s,
          {{"40°", 1720, 7310, true}, {"0,77", 2530, 7310}, {"1,31", 7730, 7310},
           {"40°", 3720, 1190, true}, {"0,77", 4530, 1190}, {"1,31", 9730, 1190},
           {"0,98", 2530, 1190}, {"1,02", 7730, 1190},
           {"1,33", 9730, 680 + 340 + 170 * 2},  // 41°: second row of the second half
           {"0,34", 4530, 7310}, {"2,92", 9730, 7310}},
          "MS Sans Serif", "values");
  EXPECT_EQ(Boites(s), BoitesCos(680, 1));
}

TEST_F(BlocNeuf, PageCosLatitudePapier) {
  facteur_cos_lat::CalculeTable(d);
  d.EchelleImpression = 1.25f;
  SurfaceEnregistreuse s = Papier();
  DessinePage(s, d, facteur_cos_lat::PageFacteurCosLat(),
              facteur_cos_lat::GeometrieFacteurCosLat(SupportPage::Papier));
  Verifie(s, TextesCos(d, 1190), "Arial", "paper");
  const Trace* titre = s.Texte(QString::fromUtf8(TitreCos));
  ASSERT_NE(titre, nullptr);
  EXPECT_NEAR(titre->x1 + titre->x2 / 2, 11798.0 / 2, 0.01);
  EXPECT_EQ(titre->police.nom, "Arial");
  EXPECT_TRUE(titre->police.gras);
  EXPECT_EQ(titre->police.taille, 10);
  // The frames end on the design height, 4 pixels wide at scale 1.25.
  const std::vector<Boite> boites = Boites(s);
  EXPECT_EQ(boites, BoitesCos(1190, 4));
  ASSERT_FALSE(boites.empty());
  EXPECT_EQ(boites.back().y2, 8178);
  const PageImprimee format = facteur_cos_lat::FormatPageFacteurCosLat();
  EXPECT_EQ(format.largeur, 11798);
  EXPECT_EQ(format.hauteur, 8178);
  EXPECT_FALSE(format.paysage);
}

}  // namespace
