// The altitude-correction tables: labels, values and the cells they go to, against the tables'
// worked values and against an independent evaluation in double precision.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "tests/commun/bloc.h"
#include "navigation/corrections_hauteurs.h"
#include "tests/commun/chemins_essai.h"
#include "tests/navigation/valeurs_tables.h"

using namespace corrections_hauteurs;

namespace {

constexpr double kPi = 3.14159265358979;

// Index of a height of eye in metres in the half-metre series (i < 24) or the two-metre one.
int IndiceDemiMetre(double m) { return static_cast<int>(std::lround(2 * m)); }
int IndiceDeuxMetres(double m) { return static_cast<int>(std::lround(m / 2)) + 24; }
int IndiceHauteur(double m) { return m <= 11.5 ? IndiceDemiMetre(m) : IndiceDeuxMetres(m); }

// Index of an observed altitude given in degrees and minutes, as the grid lists them.
int IndiceAltitude(int degres, int minutes) {
  const double h = degres + minutes / 60.0;
  for (int j = 0; j < NombreHauteursObservees; ++j)
    if (std::fabs(HauteurObservee(j) - h) < 1e-4) return j;
  ADD_FAILURE() << "no altitude " << degres << "° " << minutes << "'";
  return 0;
}

// The formulas of the tables, in double precision throughout, written again from the
// astronomy: mean refraction of an observed altitude (minutes), dip (minutes), the Sun's
// parallax in altitude (minutes).
double Refraction(double h) {
  if (h > 15) {
    const double tz = std::tan((90 - h) * kPi / 180);
    return (58.294 * tz - 0.0668 * tz * tz * tz) / 60;
  }
  const double x = h <= 4 ? 6.6176 - 1.9037 * std::log(h + 1.4) : 4.3481 - 0.9466 * std::log(h - 1.4);
  return x * x;
}
double Depression(double metres) { return 60 * 0.0295 * std::sqrt(metres); }
double ParallaxeSoleil(double h) {
  return std::cos(h * kPi / 180) * 6367 / 149597906 * 180 / kPi * 60;
}
double Altitude(int j) {
  if (j < 12) return 7 + j / 3.0;
  if (j < 18) return 5 + j / 2.0;
  if (j < 24) return j - 4;
  if (j < 34) return 2 * j - 28;
  if (j < 38) return 5 * j - 130;
  return 10 * j - 320;
}
double Metres(int i) { return i < 24 ? i / 2.0 : 2 * i - 48; }

class CorrectionsHauteurs : public BlocNeuf {
 protected:
  void SetUp() override { CalculeTablesCorrections(d); }
  const std::string& Table1(double m, int deg, int min = 0) {
    return d.CellulesTexte[CelluleEtoilesPlanetes(IndiceHauteur(m), IndiceAltitude(deg, min))];
  }
  const std::string& Table2(double m, int deg, int min = 0) {
    return d.CellulesTexte[CelluleSoleil(IndiceHauteur(m), IndiceAltitude(deg, min))];
  }
  const std::string& Lune(double hp, int h) {
    return d.CellulesTexte[CelluleCorrectionLune(h, static_cast<int>(std::lround((hp - 53.5) * 2)))];
  }
};

}  // namespace

TEST_F(CorrectionsHauteurs, Etiquettes) {
  struct Cas { int cellule; const char* texte; };
  const Cas cas[] = {
      {CelluleHauteurOeil(0), "  0,0 m"},     {CelluleHauteurOeil(1), "  0,5 m"},
      {CelluleHauteurOeil(19), "  9,5 m"},    {CelluleHauteurOeil(20), "10,0 m"},
      {CelluleHauteurOeil(23), "11,5 m"},     {CelluleHauteurOeil(24), "   0 m  "},
      {CelluleHauteurOeil(25), "   2 m  "},   {CelluleHauteurOeil(28), "   8 m  "},
      {CelluleHauteurOeil(29), " 10 m  "},    {CelluleHauteurOeil(47), " 46 m  "},
      {CelluleHauteurObservee(0), "  7  00"}, {CelluleHauteurObservee(1), "  7  20"},
      {CelluleHauteurObservee(8), "  9  40"}, {CelluleHauteurObservee(9), "10  00"},
      {CelluleHauteurObservee(11), "10  40"}, {CelluleHauteurObservee(12), "11  00"},
      {CelluleHauteurObservee(13), "11  30"}, {CelluleHauteurObservee(17), "13  30"},
      {CelluleHauteurObservee(18), "14  00"}, {CelluleHauteurObservee(24), "20  00"},
      {CelluleHauteurObservee(33), "38  00"}, {CelluleHauteurObservee(35), "45  00"},
      {CelluleHauteurObservee(41), "90  00"},
      {CelluleParallaxePlanete(1), "   0,1"}, {CelluleParallaxePlanete(9), "   0,9"},
      {CelluleParallaxePlanete(10), "   1,0"},
      {CelluleParallaxeLune(1), "  54,0"},  {CelluleParallaxeLune(2), "  54,5"},
      {CelluleParallaxeLune(15), "  61,0"},
      {CelluleHauteurLune(5), "  5"},       {CelluleHauteurLune(9), "  9"},
      {CelluleHauteurLune(10), "10"},       {CelluleHauteurLune(90), "90"},
      {CelluleNomMois(1), "    Janvier"},   {CelluleNomMois(2), "     Février"},
      {CelluleNomMois(8), "      Août"},    {CelluleNomMois(9), " Septembre"},
      {CelluleNomMois(12), "  Décembre"},
  };
  for (const Cas& c : cas) EXPECT_EQ(d.CellulesTexte[c.cellule], c.texte) << "cell " << c.cellule;
}

TEST_F(CorrectionsHauteurs, PremieresCorrectionsAZeroMetre) {
  // Height 0 m across the change of refraction formula above 15°.
  struct Cas { int deg; const char* etoiles; const char* soleil; };
  const Cas cas[] = {
      {7, "-   7,4", "+  8,8"},  {10, "-   5,3", "+10,8"}, {14, "-   3,8", "+12,3"},
      {15, "-   3,5", "+12,6"}, {16, "-   3,3", "+12,8"}, {20, "-   2,6", "+13,5"},
      {30, "-   1,7", "+14,4"}, {45, "-   1,0", "+15,1"}, {60, "-   0,6", "+15,5"},
      {90, "    0,0", "+16,0"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Table1(0, c.deg), c.etoiles) << c.deg << "°";
    EXPECT_EQ(Table2(0, c.deg), c.soleil) << c.deg << "°";
  }
  // The two heights of 0 m carry the same values.
  for (int j = 0; j < NombreHauteursObservees; ++j) {
    EXPECT_EQ(d.CellulesTexte[CelluleEtoilesPlanetes(0, j)], d.CellulesTexte[CelluleEtoilesPlanetes(24, j)]);
    EXPECT_EQ(d.CellulesTexte[CelluleSoleil(0, j)], d.CellulesTexte[CelluleSoleil(24, j)]);
  }
}

TEST_F(CorrectionsHauteurs, PremieresCorrectionsAutresHauteurs) {
  struct Cas { double m; int deg, min; const char* etoiles; const char* soleil; const char* quoi; };
  const Cas cas[] = {
      {0.5, 7, 0, "-   8,6", "+  7,5", "first half metre"},
      {11.5, 90, 0, "-   6,0", "+10,0", "last half metre, zenith: the dip alone"},
      {46, 7, 0, "- 19,4", "-   3,2", "46 m, lowest altitude"},
      {46, 13, 0, nullptr, "    0,0", "46 m: the Sun's correction crosses zero"},
      {46, 90, 0, "- 12,0", "+  4,0", "46 m at the zenith"},
      // Within a thousandth of a tenth of a rounding boundary: the single-precision steps
      // decide the last digit.
      {4, 13, 30, nullptr, "+  8,7", "4 m (half-metre series), 13° 30'"},
      {5.5, 17, 0, nullptr, "+  8,9", "5.5 m, 17°"},
      {3.5, 7, 0, nullptr, "+  5,4", "3.5 m, 7° 00'"},
      {12, 18, 0, nullptr, "+  7,0", "12 m, 18°"},
      {7, 45, 0, nullptr, "+10,5", "7 m, 45°"},
      {20, 36, 0, "-   9,3", nullptr, "20 m, 36°"},
      {10.5, 50, 0, "-   6,6", nullptr, "10.5 m, 50°"},
  };
  for (const Cas& c : cas) {
    if (c.etoiles) {
      EXPECT_EQ(Table1(c.m, c.deg, c.min), c.etoiles) << c.quoi;
    }
    if (c.soleil) {
      EXPECT_EQ(Table2(c.m, c.deg, c.min), c.soleil) << c.quoi;
    }
  }
  // 4 m stands in both series, with the same value.
  EXPECT_EQ(d.CellulesTexte[CelluleSoleil(IndiceDeuxMetres(4), IndiceAltitude(13, 30))], "+  8,7");
}

TEST_F(CorrectionsHauteurs, SoleilNegatifEtZerosExacts) {
  // Negative Sun values only from 26 m; zeros exactly at six places.
  const std::set<std::pair<int, int>> zeros = {
      {IndiceHauteur(26), IndiceAltitude(7, 20)}, {IndiceHauteur(28), IndiceAltitude(7, 40)},
      {IndiceHauteur(32), IndiceAltitude(8, 40)}, {IndiceHauteur(36), IndiceAltitude(9, 40)},
      {IndiceHauteur(42), IndiceAltitude(11, 30)}, {IndiceHauteur(46), IndiceAltitude(13, 0)}};
  std::set<std::pair<int, int>> zerosLus;
  for (int i = 0; i < NombreHauteursOeil; ++i)
    for (int j = 0; j < NombreHauteursObservees; ++j) {
      const std::string& t = d.CellulesTexte[CelluleSoleil(i, j)];
      if (t[0] == '-') {
        EXPECT_GE(Metres(i), 26) << "negative at " << Metres(i) << " m";
      }
      if (t == "    0,0") zerosLus.insert({i, j});
    }
  EXPECT_EQ(zerosLus, zeros);
  EXPECT_EQ(d.CellulesTexte[CelluleSoleil(IndiceHauteur(26), 0)][0], '-');
}

TEST_F(CorrectionsHauteurs, SecondeCorrectionSoleil) {
  const char* inferieur[] = {"+ 0,3", "+ 0,2", "+ 0,1", "  0,0", "- 0,2", "- 0,2",
                             "- 0,2", "- 0,2", "- 0,1", "+ 0,1", "+ 0,2", "+ 0,3"};
  const char* superieur[] = {"-32,3", "-32,2", "-32,1", "-32,0", "-31,8", "-31,8",
                             "-31,8", "-31,8", "-31,9", "-32,1", "-32,2", "-32,3"};
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(d.CellulesTexte[CelluleSoleilBordInferieur(m)], inferieur[m - 1]) << m;
    EXPECT_EQ(d.CellulesTexte[CelluleSoleilBordSuperieur(m)], superieur[m - 1]) << m;
  }
}

TEST_F(CorrectionsHauteurs, ParallaxePlanetes) {
  // Tenths of a minute, rows n = 1 to 10, columns 0°, 30°, 60°, 90°. At 60° the odd n round
  // up: the angle made with 3.14159265358979 lies just below 60°.
  const int table[10][4] = {{1, 1, 1, 0}, {2, 2, 1, 0}, {3, 3, 2, 0}, {4, 3, 2, 0}, {5, 4, 3, 0},
                            {6, 5, 3, 0}, {7, 6, 4, 0}, {8, 7, 4, 0}, {9, 8, 5, 0}, {10, 9, 5, 0}};
  for (int n = 1; n <= 10; ++n)
    for (int k = 1; k <= 4; ++k) {
      const int v = table[n - 1][k - 1];
      const std::string attendu = v == 10 ? "+ 1,0" : "+ 0," + std::to_string(v);
      EXPECT_EQ(d.CellulesTexte[CelluleCorrectionPlanete(n, k)], attendu) << n << ", " << k;
    }
  for (int c = 5000; c <= 5004; ++c) EXPECT_EQ(d.CellulesTexte[c], "") << c;
}

TEST_F(CorrectionsHauteurs, Lune) {
  EXPECT_EQ(Lune(54.0, 5), "+58,7");
  EXPECT_EQ(Lune(54.0, 90), "+14,7");
  EXPECT_EQ(Lune(61.0, 5), "+67,6");
  EXPECT_EQ(Lune(61.0, 90), "+16,6");
  EXPECT_EQ(Lune(55.0, 81), "+23,5") << "234.5002 tenths: a hair above the half";
  EXPECT_EQ(d.CellulesTexte[CelluleDiametreLune(1)], " 29,5");
  EXPECT_EQ(d.CellulesTexte[CelluleDiametreLune(15)], " 33,3");
  EXPECT_EQ(Lune(61.0, 15), "+72,0");
  // The largest value, and every value with a sign and two digits before the comma.
  double max = 0;
  for (int p = 1; p <= NombreParallaxesLune; ++p)
    for (int h = HauteurLuneMin; h <= HauteurLuneMax; ++h) {
      const std::string& t = d.CellulesTexte[CelluleCorrectionLune(h, p)];
      ASSERT_EQ(t.size(), 5u) << t;
      EXPECT_EQ(t[0], '+');
      EXPECT_NE(t[1], ' ');
      max = std::max(max, valeurs_tables::Nombre(t));
    }
  EXPECT_EQ(max, 72.0);
}

// Every value against the same formulas in double precision: a cell may differ only where the
// exact value lies within 0.001' of a rounding boundary.
TEST_F(CorrectionsHauteurs, BalayageContreEvaluationDouble) {
  int proches = 0;
  auto compare = [&](const std::string& texte, double v, const std::string& ou) {
    const long long lu = valeurs_tables::Unites(texte, 1);
    const long long exact = valeurs_tables::ArrondiPair(10.0L * v);
    if (lu == exact) return;
    ++proches;
    EXPECT_LT(valeurs_tables::DistanceDemi(10 * v), 0.01) << ou << ": " << texte << " for " << v;
    EXPECT_LE(std::llabs(lu - exact), 1) << ou;
  };
  for (int i = 0; i < NombreHauteursOeil; ++i)
    for (int j = 0; j < NombreHauteursObservees; ++j) {
      const double h = Altitude(j);
      const double v1 = -Refraction(h) - Depression(Metres(i));
      const std::string ou = std::to_string(Metres(i)) + " m, " + std::to_string(h) + "°";
      compare(d.CellulesTexte[CelluleEtoilesPlanetes(i, j)], v1, "table 1 " + ou);
      compare(d.CellulesTexte[CelluleSoleil(i, j)], 16 + ParallaxeSoleil(h) + v1, "table 2 " + ou);
    }
  for (int p = 1; p <= NombreParallaxesLune; ++p) {
    const double hp = 53.5 + 0.5 * p;
    compare(d.CellulesTexte[CelluleDiametreLune(p)], hp * 30 / 55, "diameter");
    for (int h = HauteurLuneMin; h <= HauteurLuneMax; ++h)
      compare(d.CellulesTexte[CelluleCorrectionLune(h, p)],
              hp * std::cos(h * kPi / 180) - Refraction(h) + hp * 30 / 55 / 2,
              "Moon HP " + std::to_string(hp) + ", " + std::to_string(h) + "°");
  }
  // With the ten-fold product taken in double, not one cell differs, even the eight that lie
  // within a thousandth of a tenth of a boundary (a product held in single would turn some).
  EXPECT_EQ(proches, 0);
}

TEST_F(CorrectionsHauteurs, CellulesEffaceesEtEtatLaisse) {
  auto bloc2 = std::make_unique<Définitions>();
  Définitions& e = *bloc2;
  for (int c = 0; c <= 6510; ++c) e.CellulesTexte[c] = "x";
  CalculeTablesCorrections(e);
  // Emptied up to 5500 where nothing is written; kept above where nothing is written (the
  // Moon's cells, 5116 to 6507, are rewritten whole but for 6492).
  for (int c : {90, 199, 2216, 2299, 4316, 4950, 4987, 5000, 5004, 5055, 5100})
    EXPECT_EQ(e.CellulesTexte[c], "") << c;
  for (int c : {6492, 6508, 6509, 6510}) EXPECT_EQ(e.CellulesTexte[c], "x") << c;
  for (int c = 0; c <= 6510; ++c) {
    if (c == 6492 || c > 6507) continue;
    EXPECT_EQ(e.CellulesTexte[c], d.CellulesTexte[c]) << c;
  }
  EXPECT_EQ(e.CellulesTexte[5500], "29") << "label of 29°";

  // The shared variables as the last step leaves them.
  EXPECT_EQ(e.HauteurObservateur, 46.0f);
  EXPECT_NEAR(e.Depression, 12.0, 0.01);
  EXPECT_EQ(e.HauteurObservee, 90.0);
  EXPECT_EQ(e.Refraction, 0.0f);
  EXPECT_EQ(e.DiametreLune, static_cast<float>(61.0 * 30 / 55));
  EXPECT_NEAR(e.ParallaxeEnHauteur, 0.0, 1e-5);
  EXPECT_NEAR(e.SecondeCorrectionLune, 61.0 * 30 / 55 / 2, 1e-5);
  EXPECT_EQ(e.TravailSimple1, 61.0f);
}

TEST(PagesCorrectionsHauteurs, CellulesDesPages) {
  // Pages 3 and 7 start with the 0 m of the two-metre series; page 4 is the Sun at 24 m to 46 m.
  EXPECT_EQ(CelluleEnTetePremiereCorrection(3, 0), 24);
  EXPECT_EQ(CellulePremiereCorrection(7, 0, 0), CelluleEtoilesPlanetes(24, 0));
  EXPECT_EQ(CellulePremiereCorrection(4, 11, 41), CelluleSoleil(47, 41));
  EXPECT_EQ(CellulePremiereCorrection(1, 0, 0), 2300);
  EXPECT_EQ(CellulePremiereCorrection(6, 11, 41), 200 + 42 * 23 + 41);
  EXPECT_EQ(RangPremiereCorrection(41), 47);  // printed at 2700 + 180 x 47 = 11160
  EXPECT_EQ(CelluleDepression(3, 11), CelluleEtoilesPlanetes(47, 41));
  // Moon pages: screen 11 from 5° to 30°, screen 12 repeats 25° to 30°; printed 12 from 45°.
  EXPECT_EQ(HauteurLuneEcran(11, 1), 5);
  EXPECT_EQ(HauteurLuneEcran(11, LignesLuneEcran), 30);
  EXPECT_EQ(HauteurLuneEcran(12, 1), 25);
  EXPECT_EQ(HauteurLuneEcran(14, LignesLuneEcran), 90);
  EXPECT_EQ(HauteurLuneImprimee(11, LignesLuneImprimee), 50);
  EXPECT_EQ(HauteurLuneImprimee(12, 1), 45);
  EXPECT_EQ(HauteurLuneImprimee(12, LignesLuneImprimee), 90);
  // Rows 1 to 6 together, then groups of five: 918 + 153 (rang + 7) runs 2142 to 6579.
  EXPECT_EQ(RangCorrectionLune(1), 1);
  EXPECT_EQ(RangCorrectionLune(6), 6);
  EXPECT_EQ(RangCorrectionLune(7), 8);
  EXPECT_EQ(918 + 153 * (RangCorrectionLune(26) + 7), 6579);
  EXPECT_EQ(1080 + 180 * (RangCorrectionLune(46) + 7), 12060);
}

TEST_F(CorrectionsHauteurs, Page4NegatifsSeulement) {
  // Of the Sun's pages only page 4 holds negative values; page 10 reads 0 m and 46 m.
  for (int page = 1; page <= 3; ++page)
    for (int c = 0; c < 12; ++c)
      for (int j = 0; j < NombreHauteursObservees; ++j)
        EXPECT_NE(d.CellulesTexte[CellulePremiereCorrection(page, c, j)][0], '-') << page;
  EXPECT_EQ(d.CellulesTexte[CelluleDepression(0, 0)], "    0,0");
  EXPECT_EQ(d.CellulesTexte[CelluleDepression(2, 0)], "    0,0");
  EXPECT_EQ(d.CellulesTexte[CelluleDepression(3, 11)], "- 12,0");
}

// The worked examples of the help topic quote the tables' own values.
TEST_F(CorrectionsHauteurs, ExemplesDeLAideLusDansLesTables) {
  std::ifstream f(std::string(VELTARIS_SOURCES) + "/donnees/Aide/corrections_hauteurs.html");
  ASSERT_TRUE(f);
  const std::string aide((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  struct Cas { std::string cellule; const char* texte; };
  const Cas cas[] = {
      {Table2(3, 32), "+11,5'"},
      {Table2(3, 34), "+11,6'"},
      {d.CellulesTexte[CelluleSoleilBordInferieur(5)], "− 0,2'"},
      {Table1(3, 24), "−5,2'"},
      {Table1(3, 26), "−5,0'"},
      {d.CellulesTexte[CelluleDepression(0, 6)], "−3,1'"},
      {Lune(57.0, 40), "+58,1' sous 57,0'"},
      {Lune(57.5, 40), "+58,6'"},
      {Lune(57.0, 41), "+57,4'"},
      {Lune(57.5, 41), "+58,0'"},
      {d.CellulesTexte[CelluleDiametreLune(7)], "31,1' sous 57,0'"},
      {d.CellulesTexte[CelluleDiametreLune(8)], "31,4' sous 57,5'"},
  };
  for (const Cas& c : cas) {
    EXPECT_NE(aide.find(c.texte), std::string::npos) << c.texte;
    // The number quoted, its sign a minus sign or a hyphen, is the cell's.
    std::string t = c.texte;
    t = t.substr(0, t.find('\''));
    if (t.rfind("−", 0) == 0) t = "-" + t.substr(std::string("−").size());
    EXPECT_EQ(valeurs_tables::Nombre(t), valeurs_tables::Nombre(c.cellule)) << c.texte;
  }
}
