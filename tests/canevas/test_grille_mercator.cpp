// The Mercator grid: scales, borders and their tenths, position of the grid, steps, ruled rows
// and columns, labels and their places, on screen and on paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "canevas/grille_mercator.h"
#include "tests/commun/bloc.h"

namespace {

using Genre = ElementCanevas::Genre;

class Grille : public BlocNeuf {
 protected:
  void SetUp() override { d.MargeCarte = 100; }
  // The sheet on screen with the 8-point font, at a mean position in degrees and minutes.
  GrilleMercator Ecran(int k, double latitude, double longitude) {
    return CalculeGrilleMercator(d, SupportEcran(), k, latitude, longitude, 8);
  }
};

double DegresMinutes(int degres, int minutes) { return degres + minutes / 60.0; }

size_t Compte(const std::vector<ElementCanevas>& v, Genre genre) {
  return std::count_if(v.begin(), v.end(),
                       [&](const ElementCanevas& e) { return e.genre == genre; });
}

// The tenth ticks: the short lines inside the border bands (ruled lines span the plotting area).
std::vector<ElementCanevas> Dixiemes(const GrilleMercator& g, double M) {
  std::vector<ElementCanevas> r;
  for (const ElementCanevas& e : g.trame)
    if (e.genre == Genre::Ligne &&
        std::fabs(e.x2 - e.x1) + std::fabs(e.y2 - e.y1) <= 1.5 * M + 1e-9)
      r.push_back(e);
  return r;
}

std::vector<std::string> Textes(const GrilleMercator& g) {
  std::vector<std::string> r;
  for (const ElementCanevas& e : g.etiquettes) r.push_back(e.texte);
  return r;
}

const ElementCanevas* Etiquette(const GrilleMercator& g, const std::string& texte) {
  for (const ElementCanevas& e : g.etiquettes)
    if (e.texte == texte) return &e;
  return nullptr;
}

TEST(TextesGrille, EtiquettesDeLatitudeEtDeLongitude) {
  struct Cas {
    int64_t minutes;
    const char* texte;
  };
  // Two blanks before the degrees and before the minutes below 10.
  const Cas latitudes[] = {
      {45 * 60 + 30, "45°30' N"}, {7 * 60 + 5, "  7°  5' N"}, {-(7 * 60 + 5), "  7°  5' S"},
      {70 * 60 + 30, "70°30' N"}, {5, "  0°  5' N"},          {-5, "  0°  5' S"},
      {0, "  0°  0'  "},  // zero: no hemisphere letter
  };
  for (const Cas& c : latitudes) EXPECT_EQ(TexteEtiquetteLatitude(c.minutes), c.texte) << c.minutes;
  // One blank before the degrees below 10, one more below 100; one before the minutes below 10.
  const Cas longitudes[] = {
      {123 * 60 + 45, "123°45' W"},
      {-(12 * 60 + 30), " 12°30' E"},
      {5 * 60 + 5, "  5° 5' W"},
      {-(7 * 60 + 5), "  7° 5' E"},
      {180 * 60, "180° 0' W"},
      {-(179 * 60 + 55), "179°55' E"},
      {0, "  0° 0'  "},
  };
  for (const Cas& c : longitudes)
    EXPECT_EQ(TexteEtiquetteLongitude(c.minutes), c.texte) << c.minutes;
}

TEST(TextesGrille, PasDesColonnesEtPremiereGraduation) {
  // Smallest multiple of 5 minutes at least 100 F + 40 twips long.
  EXPECT_EQ(PasGraduationLongitude(730, 8), 5);
  EXPECT_EQ(PasGraduationLongitude(168, 8), 5);  // 840 exactly
  EXPECT_EQ(PasGraduationLongitude(167.9, 8), 10);
  EXPECT_EQ(PasGraduationLongitude(41.61, 8), 25);   // 20 x 41.61 = 832 < 840
  EXPECT_EQ(PasGraduationLongitude(41.61, 10), 25);  // the printed 10-point font: 1040
  EXPECT_EQ(PasGraduationLongitude(41.5, 10), 30);
  // Whatever the scale and the font, the search ends, at a whole turn at most: a font of 2e7
  // points once ran the step past the integers' range, a scale of 0 never ended.
  struct Cas {
    double echelle, police;
    int pas;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const Cas& c : {Cas{41.61, 2e7, 21600}, Cas{41.61, 1e300, 21600}, Cas{0, 8, 21600},
                       Cas{-3, 8, 21600}, Cas{1e-300, 8, 21600}, Cas{41.61, inf, 21600},
                       Cas{nan, 8, 5}, Cas{41.61, nan, 5}, Cas{inf, 8, 5}, Cas{41.61, -1e9, 5}})
    EXPECT_EQ(PasGraduationLongitude(c.echelle, c.police), c.pas) << c.echelle << " " << c.police;
  // Minutes of the top (left) line counted from the degree below it.
  EXPECT_EQ(PremiereGraduation(static_cast<float>(5 / 60.0), 5), 0);
  EXPECT_EQ(PremiereGraduation(static_cast<float>(7 / 60.0), 5), 2);
  EXPECT_EQ(PremiereGraduation(static_cast<float>(-(4 + 55 / 60.0)), 5), 0);   // 5' past 5° S
  EXPECT_EQ(PremiereGraduation(static_cast<float>(-(4 + 53 / 60.0)), 10), 7);  // 7' past 5° S
  EXPECT_EQ(PremiereGraduation(static_cast<float>(47 + 33 / 60.0), 10), 3);
  EXPECT_EQ(PremiereGraduation(static_cast<float>(12.0), 25), 0);
}

TEST_F(Grille, FeuilleDOuverture) {
  // Extension 10', 0° 0' N, 0° 0' W.
  const GrilleMercator g = Ecran(10, 0, 0);
  ASSERT_TRUE(g.complete);
  EXPECT_FLOAT_EQ(d.EchelleLatitude, 730);
  EXPECT_FLOAT_EQ(d.EchelleLongitude, 730);
  EXPECT_EQ(g.minutesLatitude, 10);
  EXPECT_EQ(d.IndiceLigneLatitude, 10);
  EXPECT_EQ(g.minutesLongitude, 14);
  EXPECT_EQ(d.IndiceLigneLongitude, 14);
  EXPECT_FLOAT_EQ(d.GraduationLatitude, 5 / 60.0f);
  EXPECT_FLOAT_EQ(d.GraduationLongitude, 7 / 60.0f);
  EXPECT_EQ(g.pasLatitude, 5);
  EXPECT_EQ(g.pasLongitude, 5);
  EXPECT_EQ(d.PasGraduation, 5);

  // The longitude border: 14 whole minutes alternately outlined and solid, top then bottom,
  // then a last box of 187 twips, outlined after an even count.
  std::vector<ElementCanevas> haut;
  for (const ElementCanevas& e : g.trame)
    if (e.genre != Genre::Ligne && e.y1 == 0) haut.push_back(e);
  ASSERT_EQ(haut.size(), 15u);
  for (int i = 0; i < 14; ++i) {
    EXPECT_DOUBLE_EQ(haut[i].x1, 100 + 730 * i) << i;
    EXPECT_DOUBLE_EQ(haut[i].x2, 100 + 730 * (i + 1)) << i;
    EXPECT_EQ(haut[i].genre, i % 2 == 0 ? Genre::Case : Genre::CasePleine) << i;
  }
  EXPECT_DOUBLE_EQ(haut[14].x1, 10320);
  EXPECT_DOUBLE_EQ(haut[14].x2, 10507);
  EXPECT_EQ(haut[14].genre, Genre::Case);
  EXPECT_EQ(Compte(g.trame, Genre::Case) + Compte(g.trame, Genre::CasePleine), 15u * 2 + 10 * 2);
  EXPECT_EQ(Compte(g.trame, Genre::CasePleine), 7u * 2 + 5 * 2);

  // Tenths on every outlined minute: 7 x 10 ticks in each longitude band, 5 x 11 in each
  // latitude band, all M long on screen.
  const std::vector<ElementCanevas> dixiemes = Dixiemes(g, 100);
  EXPECT_EQ(dixiemes.size(), 7u * 10 * 2 + 5u * 11 * 2);
  for (const ElementCanevas& e : dixiemes)
    EXPECT_DOUBLE_EQ(std::fabs(e.x2 - e.x1) + std::fabs(e.y2 - e.y1), 100);
  // The first minute's ticks: 73 twips apart, the last on its far edge, from both edges.
  EXPECT_DOUBLE_EQ(dixiemes[0].x1, 173);
  EXPECT_DOUBLE_EQ(dixiemes[0].y1, 0);
  EXPECT_DOUBLE_EQ(dixiemes[0].y2, 100);
  EXPECT_DOUBLE_EQ(dixiemes[1].y1, 7500);
  EXPECT_DOUBLE_EQ(dixiemes[1].y2, 7400);
  EXPECT_DOUBLE_EQ(dixiemes[18].x1, 830);

  EXPECT_EQ(g.rangees, (std::vector<int>{0, 5, 10}));
  EXPECT_EQ(g.colonnes, (std::vector<int>{2, 7, 12}));
  EXPECT_EQ(Textes(g), (std::vector<std::string>{"  0°  5' N", "  0°  0'  ", "  0°  5' S",
                                                 "  0° 5' W", "  0° 0'  ", "  0° 5' E"}));
  // Latitude labels at M + 20, 200 twips above their line; row 0's goes 40 below its line.
  const double y[] = {140, 100 + 5 * 730 - 200, 100 + 10 * 730 - 200};
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(g.etiquettes[i].x1, 120) << i;
    EXPECT_DOUBLE_EQ(g.etiquettes[i].y1, y[i]) << i;
  }
  // Longitude labels at the column + 20, M + 20 down.
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(g.etiquettes[3 + i].x1, 100 + g.colonnes[i] * 730 + 20) << i;
    EXPECT_DOUBLE_EQ(g.etiquettes[3 + i].y1, 120) << i;
  }
  // The ruled lines span the plotting area.
  const ElementCanevas& rangee = g.trame[g.trame.size() - 6];
  EXPECT_DOUBLE_EQ(rangee.x1, 100);
  EXPECT_DOUBLE_EQ(rangee.x2, 10507);
  EXPECT_DOUBLE_EQ(rangee.y1, 100);
  const ElementCanevas& colonne = g.trame.back();
  EXPECT_DOUBLE_EQ(colonne.x1, 100 + 12 * 730);
  EXPECT_DOUBLE_EQ(colonne.y1, 100);
  EXPECT_DOUBLE_EQ(colonne.y2, 7400);
}

TEST_F(Grille, DixiemesSurLesDeuxBordsOuSurAucun) {
  struct Cas {
    int k;
    double latitude;
    double echelleLongitude;
    bool dixiemes;
  };
  const Cas cas[] = {
      {10, 57, 397.6, false},                    // a minute of latitude 730 twips, no tenths
      {15, DegresMinutes(34, 42), 400.1, true},  // just above 400
      {10, 0, 730, true},
      {60, 70, 41.61, false},
  };
  for (const Cas& c : cas) {
    const GrilleMercator g = Ecran(c.k, c.latitude, 0);
    EXPECT_NEAR(d.EchelleLongitude, c.echelleLongitude, 0.05) << c.latitude;
    const std::vector<ElementCanevas> dixiemes = Dixiemes(g, 100);
    bool longitude = false, latitude = false;
    for (const ElementCanevas& e : dixiemes) (e.x1 == e.x2 ? longitude : latitude) = true;
    EXPECT_EQ(longitude, c.dixiemes) << c.latitude;
    EXPECT_EQ(latitude, c.dixiemes) << c.latitude;
  }
}

TEST_F(Grille, SoixanteMinutesParSoixanteDixDegresNord) {
  const GrilleMercator g = Ecran(60, 70, 0);
  EXPECT_NEAR(d.EchelleLatitude, 121.67, 0.005);
  EXPECT_NEAR(d.EchelleLongitude, 41.61, 0.005);
  EXPECT_EQ(g.minutesLongitude, 250);
  EXPECT_EQ(g.pasLatitude, 10);
  EXPECT_EQ(g.pasLongitude, 25);
  EXPECT_EQ(g.rangees, (std::vector<int>{0, 10, 20, 30, 40, 50, 60}));  // 70° 30' N at the top
  EXPECT_EQ(Textes(g).front(), "70°30' N");
  // 2° 5' W at the left: columns on the minutes 0, 25 and 50 of each degree, 2° 0' W (no
  // room for its label at x 328), 1° 35' W, 1° 10' W … 0° 5' E.
  EXPECT_EQ(g.colonnes.front(), 5);
  EXPECT_EQ(g.colonnes[1], 30);
  EXPECT_EQ(Etiquette(g, "  2° 0' W"), nullptr);
  EXPECT_NE(Etiquette(g, "  1°35' W"), nullptr);
  EXPECT_NE(Etiquette(g, "  0°20' W"), nullptr);
  EXPECT_NE(Etiquette(g, "  0° 5' E"), nullptr);
}

TEST_F(Grille, PasDesRangees) {
  for (auto [k, pas] : {std::pair{10, 5}, {29, 5}, {30, 10}, {60, 10}}) {
    const GrilleMercator g = Ecran(k, 45, 0);
    EXPECT_EQ(g.pasLatitude, pas) << k;
    for (size_t i = 1; i < g.rangees.size(); ++i) EXPECT_EQ(g.rangees[i] - g.rangees[i - 1], pas);
  }
}

TEST_F(Grille, PositionsDeLaGrille) {
  struct Cas {
    int k;
    double latitude, longitude;
    const char* haut;    // label of the top ruled row
    const char* gauche;  // label of the first ruled column
  };
  const Cas cas[] = {
      // 10° 60' N is 11° 0' N.
      {10, DegresMinutes(10, 60), 0, "11°  5' N", "  0° 5' W"},
      {10, -5, 0, "  4°55' S", "  0° 5' W"},     // the top line at 4° 55' S
      {10, -0.0, 0, "  0°  5' N", "  0° 5' W"},  // 0° 0' S is 0° 0' N
      {10, 0, 180, "  0°  5' N", "179°55' E"},   // across the date line
      {10, 0, -DegresMinutes(3, 0), "  0°  5' N", "  2°55' E"},
  };
  for (const Cas& c : cas) {
    const GrilleMercator g = Ecran(c.k, c.latitude, c.longitude);
    ASSERT_FALSE(g.etiquettes.empty());
    EXPECT_EQ(g.etiquettes.front().texte, c.haut) << c.latitude;
    EXPECT_EQ(g.etiquettes[g.rangees.size()].texte, c.gauche) << c.longitude;
  }
  // 180° 0' W: the left line at 180° 7' W; columns 2, 7, 12 on each side of the date line.
  const GrilleMercator g = Ecran(10, 0, 180);
  EXPECT_NEAR(d.GraduationLongitude, 180 + 7 / 60.0, 1e-5);
  EXPECT_EQ(g.colonnes, (std::vector<int>{2, 7, 12}));
  EXPECT_EQ(Textes(g), (std::vector<std::string>{"  0°  5' N", "  0°  0'  ", "  0°  5' S",
                                                 "179°55' E", "180° 0' W", "179°55' W"}));
}

TEST_F(Grille, EtiquettesDeLongitudeSansPlace) {
  // 0° 3' W: the left line at 0° 10' W, so column 0 is ruled but its label would run into the
  // latitude labels (x 120 <= M + 45 F + 40 = 500).
  GrilleMercator g = Ecran(10, 0, DegresMinutes(0, 3));
  EXPECT_EQ(g.colonnes, (std::vector<int>{0, 5, 10}));
  EXPECT_EQ(Textes(g), (std::vector<std::string>{"  0°  5' N", "  0°  0'  ", "  0°  5' S",
                                                 "  0° 5' W", "  0° 0'  "}));
  // 0° 3' E: the left line at 0° 4' W; column 14 (x 10340) has no room before the border.
  g = Ecran(10, 0, -DegresMinutes(0, 3));
  EXPECT_EQ(g.colonnes, (std::vector<int>{4, 9, 14}));
  EXPECT_EQ(Textes(g).size(), 5u);
  EXPECT_EQ(Textes(g).back(), "  0° 5' E");
}

TEST_F(Grille, AucuneEtiquetteNeMontreSoixanteMinutes) {
  // Estimated positions of the exercises need not be whole minutes: every label rounds to a
  // whole minute below 60, and a zero carries no letter.
  for (double lat = -71; lat <= 71; lat += 2.7071) {
    for (double lon = -180; lon <= 180; lon += 13.137) {
      for (int k : {10, 27, 60}) {
        const GrilleMercator g = Ecran(k, lat, lon);
        ASSERT_TRUE(g.complete);
        for (const ElementCanevas& e : g.etiquettes) {
          const size_t degre = e.texte.find("°");
          ASSERT_NE(degre, std::string::npos);
          const int minutes = std::stoi(e.texte.substr(degre + 2));
          EXPECT_LT(minutes, 60) << e.texte;
          const bool zero = std::stoi(e.texte) == 0 && minutes == 0;
          EXPECT_EQ(e.texte.back() == ' ', zero) << e.texte;
        }
      }
    }
  }
}

TEST_F(Grille, CadreSeulQuandLaGrilleNePeutEtreTracee) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Cas {
    int k;
    double latitude, longitude;
    const char* quoi;
  };
  const Cas cas[] = {
      {10, nan, 0, "latitude not a number"},
      {10, 0, nan, "longitude not a number"},
      {10, inf, 0, "infinite latitude"},
      {10, 89.5, 0, "beyond 89°"},
      {10, -89.5, 0, "beyond 89° S"},
      {10, 0, 1e30, "longitude beyond a turn"},
      {1000, 89, 0, "a minute of longitude shorter than a twip"},
      {0, 0, 0, "no minute of latitude"},
  };
  for (const Cas& c : cas) {
    const GrilleMercator g = Ecran(c.k, c.latitude, c.longitude);
    EXPECT_FALSE(g.complete) << c.quoi;
    ASSERT_EQ(g.trame.size(), 2u) << c.quoi;
    EXPECT_EQ(g.trame[0].genre, Genre::Case);
    EXPECT_DOUBLE_EQ(g.trame[0].x2, 10607);
    EXPECT_DOUBLE_EQ(g.trame[1].x1, 100);
    EXPECT_DOUBLE_EQ(g.trame[1].y2, 7400);
    EXPECT_TRUE(g.etiquettes.empty()) << c.quoi;
  }
  // 89° itself is drawn.
  EXPECT_TRUE(Ecran(10, 89, 0).complete);
}

TEST_F(Grille, SurPapier) {
  // Scale 1.25: Arial 10 points on paper, the frame 12000 x 8485.
  const GrilleMercator g = CalculeGrilleMercator(d, SupportPapier(1.25), 10, 57, 0, 10);
  EXPECT_FLOAT_EQ(d.EchelleLatitude, 828.5f);
  // A minute of longitude of 451 twips: tenths on paper (threshold 200), the fifth 1.5 M long.
  EXPECT_NEAR(d.EchelleLongitude, 451.23, 0.01);
  EXPECT_EQ(g.minutesLongitude, 26);
  const std::vector<ElementCanevas> dixiemes = Dixiemes(g, 100);
  EXPECT_EQ(dixiemes.size(), 13u * 10 * 2 + 5u * 11 * 2);
  EXPECT_DOUBLE_EQ(dixiemes[8].y2, 150);  // the fifth tick of the first minute, top band
  EXPECT_DOUBLE_EQ(dixiemes[9].y2, 8485 - 150);
  EXPECT_DOUBLE_EQ(dixiemes[10].y2, 100);
  // 57° 0' N at 10' on paper; the steps are taken with the printed font size (10 points).
  EXPECT_EQ(g.pasLongitude, 5);  // 5 x 451 = 2256 >= 1040
  EXPECT_EQ(g.rangees, (std::vector<int>{0, 5, 10}));
  // Latitude labels at M + 40, 220 above their line; row 0's 40 below it. Whole twips.
  EXPECT_EQ(g.etiquettes[0].texte, "57°  5' N");
  EXPECT_DOUBLE_EQ(g.etiquettes[0].x1, 140);
  EXPECT_DOUBLE_EQ(g.etiquettes[0].y1, 140);
  EXPECT_DOUBLE_EQ(g.etiquettes[1].y1, 4022);  // 4022.5, to even
  // Longitude labels at y = M, x whole; the room tests in printer twips (45 F + 40 s = 500):
  // left edge more than 400 design twips right of the area's, and 400 short of its right edge.
  for (size_t i = g.rangees.size(); i < g.etiquettes.size(); ++i) {
    const ElementCanevas& e = g.etiquettes[i];
    EXPECT_DOUBLE_EQ(e.y1, 100);
    EXPECT_DOUBLE_EQ(e.x1, std::nearbyint(e.x1));
    EXPECT_GT(e.x1 - 100, 400);
    EXPECT_GT(11900 - e.x1, 400);
  }
  EXPECT_EQ(g.colonnes, (std::vector<int>{3, 8, 13, 18, 23}));  // 13' W at the left line
  EXPECT_EQ(g.etiquettes.size(), 3u + 5u);
  EXPECT_EQ(g.etiquettes.back().texte, "  0°10' E");
  EXPECT_DOUBLE_EQ(g.etiquettes.back().x1, 10498);  // 10498.4
}

// Labels measured as the surface draws them (here 78 twips a character, cells 184 high: the
// 8-point screen font's "52°25' S" is 620 wide): a longitude label that the room tests let
// through over a latitude label or past the right border is left out, and a latitude label
// raised off its line where the printed size is short of the cell; the rest as the room tests
// place them.
TEST_F(Grille, EtiquettesMesurees) {
  MesureEtiquettes mesure;
  mesure.largeur = [](const std::string& t) { return 78.0 * static_cast<double>(t.size()); };
  mesure.hauteur = 184;
  struct Cas {
    const char* quoi;
    SupportGrille support;
    int k;
    double latitude, longitude, police;
    std::vector<std::string> sansMesure;  // labels the room tests alone keep and the measure not
    std::vector<std::pair<std::string, double>> releves;  // latitude labels moved: their new y
  };
  const Cas cas[] = {
      {"row 0's label in the corner, under the first longitude label",
       SupportEcran(), 21, -DegresMinutes(52, 35), DegresMinutes(139, 8), 8, {"139°30' W"}, {}},
      {"row 1 243 below the top edge: its label above it, in the longitude labels' band",
       SupportEcran(), 30, DegresMinutes(45, 56), DegresMinutes(0, 3), 8, {"  0°30' W"}, {}},
      {"paper at 1.25: the last label would run past the right border",
       SupportPapier(1.25), 10, 57, DegresMinutes(0, 2), 10, {"  0°10' E"}, {}},
      // Rows 5 and 10 at 4242.5 and 8385: 184 + 15 above them, whole twips (4043.5 to even).
      {"paper at 0.75: 20 F + 20 = 140 above the line, short of the 184 of the cell",
       SupportPapier(0.75), 10, 0, 0, 6, {}, {{"  0°  0'  ", 4044}, {"  0°  5' S", 8385 - 184 - 15}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const GrilleMercator avant =
        CalculeGrilleMercator(d, c.support, c.k, c.latitude, c.longitude, c.police);
    const GrilleMercator apres =
        CalculeGrilleMercator(d, c.support, c.k, c.latitude, c.longitude, c.police, mesure);
    std::vector<std::string> laissees;
    for (const ElementCanevas& e : avant.etiquettes) {
      const ElementCanevas* m = Etiquette(apres, e.texte);
      if (!m) {
        laissees.push_back(e.texte);
        continue;
      }
      EXPECT_DOUBLE_EQ(m->x1, e.x1) << e.texte;
      const auto releve = std::find_if(c.releves.begin(), c.releves.end(),
                                       [&](const auto& r) { return r.first == e.texte; });
      EXPECT_DOUBLE_EQ(m->y1, releve == c.releves.end() ? e.y1 : releve->second) << e.texte;
    }
    EXPECT_EQ(laissees, c.sansMesure);
    EXPECT_EQ(apres.etiquettes.size() + laissees.size(), avant.etiquettes.size());
  }
}

}  // namespace
