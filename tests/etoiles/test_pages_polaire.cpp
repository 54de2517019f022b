// The pole-star pages on the recording surface: every text and rule of the five screen pages and
// of the four printed pages where the page descriptions put them, each value cell at its row and
// column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "etoiles/cellules_polaire.h"
#include "etoiles/fenetres/pages_polaire.h"
#include "plateforme/surface.h"
#include "tests/commun/bloc.h"

using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;
using namespace polaire;

namespace {

// Each cell of the four tables names itself ("A380", "B1125"...), so that a text is found once.
void RemplitCellules(Définitions& d) {
  // Each cell's text is its letter followed by its cell number. So a text found by Aux names
  // exactly one cell, and ValeursDessinees can count a table's values by their first two
  // characters.
  for (int k = PremierIndiceA; k <= DernierIndiceA; ++k)
    d.CellulesTexte[CelluleTableA(k)] = "A" + std::to_string(CelluleTableA(k));
  for (int m = 1; m <= NombreDatesB; ++m)
    for (int i = 0; i <= DernierIndiceB; ++i)
      d.CellulesTexte[CelluleTableB(m, i)] = "B" + std::to_string(CelluleTableB(m, i));
  // Table C's column index goes up in steps of PasIndiceC. Only those columns get a named text;
  // the indices in between are left unfilled.
  for (int j = 1; j <= DernierIndiceHauteurC; ++j)
    for (int i = 0; i <= DernierIndiceC; i += PasIndiceC)
      d.CellulesTexte[CelluleTableC(j, i)] = "C" + std::to_string(CelluleTableC(j, i));
  for (int i = 0; i <= DernierIndiceAzimut; ++i)
    for (int j = 0; j <= DernierIndiceLatitude; ++j)
      d.CellulesTexte[CelluleAzimut(i, j)] = "Z" + std::to_string(CelluleAzimut(i, j));
}

// A text expected at a place, with its style.
struct TexteAttendu {
  std::string texte;
  double x, y;
  // Size, bold, underline and italic are compared exactly by Verifie. The defaults describe a
  // plain 8-point text, which is what VerifieValeurs expects for every value cell.
  double taille = 8;
  bool gras = false;
  bool souligne = false;
  bool italique = false;
};
// A text centred across the design width of a printed page, at y.
struct TitreAttendu {
  // There is no x here: VerifieTitres checks the centre of the text against half the page width
  // instead.
  std::string texte;
  double y;
  double taille;
  bool gras, souligne;
};
struct RegleAttendue {
  // Both ends are compared exactly and in this order, so a rule drawn from right to left or bottom
  // to top does not match.
  double x1, y1, x2, y2;
};

// The fixture uses the definitions d that the pages read. SetUp gives them year 2026, which every
// title string below carries, and names every cell before any page is drawn.
class PagesPolaire : public BlocNeuf {
 protected:
  void SetUp() override {
    d.Annee = 2026;
    RemplitCellules(d);
  }

  // Setting imprimante marks the recording surface as a printer. The printed-page tests draw on
  // this instead of on a plain screen surface.
  static SurfaceEnregistreuse Papier() {
    SurfaceEnregistreuse s;
    s.imprimante = true;
    return s;
  }

  // Returns every recorded text equal to `texte`, converting the std::string to a QString first.
  // An empty result means the text was not drawn at all.
  static std::vector<const Trace*> Aux(const SurfaceEnregistreuse& s, const std::string& texte) {
    std::vector<const Trace*> r;
    for (const Trace* t : s.Textes())
      if (t->texte == QString::fromStdString(texte)) r.push_back(t);
    return r;
  }

  // For each expected text, looks for a trace with the same text at exactly (x, y), then checks
  // its font name and style. If no text matches, ASSERT_NE returns from this helper only, so the
  // remaining texts of that list go unchecked while the test goes on.
  static void Verifie(const SurfaceEnregistreuse& s, const std::vector<TexteAttendu>& textes,
                      const char* police, const std::string& quoi) {
    for (const TexteAttendu& a : textes) {
      const Trace* trouve = nullptr;
      for (const Trace* t : Aux(s, a.texte))
        if (t->x1 == a.x && t->y1 == a.y) trouve = t;
      ASSERT_NE(trouve, nullptr) << quoi << ": « " << a.texte << " » at " << a.x << ", " << a.y;
      EXPECT_EQ(trouve->police.nom, police) << quoi << ": " << a.texte;
      EXPECT_EQ(trouve->police.taille, a.taille) << quoi << ": " << a.texte;
      EXPECT_EQ(trouve->police.gras, a.gras) << quoi << ": " << a.texte;
      EXPECT_EQ(trouve->police.souligne, a.souligne) << quoi << ": " << a.texte;
      EXPECT_EQ(trouve->police.italique, a.italique) << quoi << ": " << a.texte;
    }
  }

  static void VerifieTitres(const SurfaceEnregistreuse& s, const std::vector<TitreAttendu>& titres,
                            double largeur, const std::string& quoi) {
    for (const TitreAttendu& a : titres) {
      const std::vector<const Trace*> t = Aux(s, a.texte);
      // A title must be drawn exactly once. A repeated title, such as one text drawn for each of
      // two tables, fails here.
      ASSERT_EQ(t.size(), 1u) << quoi << ": " << a.texte;
      // For a text trace, x2 is used as the text's width, so its centre is x1 + x2 / 2. For
      // example, on a page 11850 wide, a title 3000 wide must start at 4425.
      EXPECT_NEAR(t[0]->x1 + t[0]->x2 / 2, largeur / 2, 0.01) << quoi << ": " << a.texte;
      EXPECT_EQ(t[0]->y1, a.y) << quoi << ": " << a.texte;
      EXPECT_EQ(t[0]->police.nom, "Arial") << quoi << ": " << a.texte;
      EXPECT_EQ(t[0]->police.taille, a.taille) << quoi << ": " << a.texte;
      EXPECT_EQ(t[0]->police.gras, a.gras) << quoi << ": " << a.texte;
      EXPECT_EQ(t[0]->police.souligne, a.souligne) << quoi << ": " << a.texte;
    }
  }

  // The rules, exactly these (in any order), in `largeur` pixels.
  static void VerifieRegles(const SurfaceEnregistreuse& s, std::vector<RegleAttendue> regles,
                            int largeur, const std::string& quoi) {
    // Only Ligne traces are gathered, so texts and other kinds of trace never count as rules.
    std::vector<const Trace*> lignes;
    for (const Trace& t : s.traces)
      if (t.genre == Trace::Genre::Ligne) lignes.push_back(&t);
    // The counts must agree as well, so the page may draw no rule beyond the expected ones. A
    // duplicated rule would also be caught here.
    EXPECT_EQ(lignes.size(), regles.size()) << quoi;
    for (const RegleAttendue& r : regles) {
      bool trouve = false;
      for (const Trace* t : lignes)
        trouve = trouve || (t->x1 == r.x1 && t->y1 == r.y1 && t->x2 == r.x2 && t->y2 == r.y2);
      EXPECT_TRUE(trouve) << quoi << ": rule " << r.x1 << ", " << r.y1 << " - " << r.x2 << ", "
                          << r.y2;
    }
    // Every rule must have the same pen width in pixels; on printed pages this is the scaled
    // width.
    for (const Trace* t : lignes) EXPECT_EQ(t->largeurTrait, largeur) << quoi;
  }

  // Every value of a table at its row and column: `cellule(r, c)`, x0 + pasX c, y(r).
  template <typename Cellule, typename Y>
  static void VerifieValeurs(const SurfaceEnregistreuse& s, int lignes0, int lignes1,
                             int colonnes, Cellule cellule, double x0, double pasX, Y y,
                             const char* prefixe, const char* police, const std::string& quoi) {
    // Each value gets the default style, 8 points and not bold. For example, Table A at half 0
    // with r = 3 and c = 2 gives cell 43, so "A43" is expected at x 750 + 2 × 550 = 1850 and y
    // 2415 + 210 × 3 = 3045.
    std::vector<TexteAttendu> v;
    for (int r = lignes0; r <= lignes1; ++r)
      for (int c = 0; c < colonnes; ++c)
        v.push_back({prefixe + std::to_string(cellule(r, c)), x0 + pasX * c, y(r)});
    Verifie(s, v, police, quoi);
  }

  // The number of texts that name a cell of the table of `prefixe`.
  static int ValeursDessinees(const SurfaceEnregistreuse& s, char prefixe) {
    int n = 0;
    for (const Trace* t : s.Textes())
      if (t->texte.size() > 1 && t->texte[0] == prefixe && t->texte[1].isDigit()) ++n;
    return n;
  }
};

// A column heading of N degrees, one blank for each missing digit of three.
std::string Entete(int n) {
  // The result always has three digit places. For example, 5 gives "  5°", 45 gives " 45°" and 180
  // gives "180°".
  return std::string(n < 10 ? "  " : n < 100 ? " " : "") + std::to_string(n) + "°";
}

// The rules of a table: the four horizontals, the separators, the four verticals.
std::vector<RegleAttendue> Grille(double gauche, double droite, double gaucheEntetes,
                                  double droiteEntetes, double premier, double pas, int n,
                                  std::vector<double> verticales, double haut, double dessus,
                                  double dessous, double bas) {
  // The top, lower heading and bottom rules span the whole table. The rule at `dessus` runs only
  // from gaucheEntetes to droiteEntetes, under the column headings.
  std::vector<RegleAttendue> r = {{gauche, haut, droite, haut},
                                  {gaucheEntetes, dessus, droiteEntetes, dessus},
                                  {gauche, dessous, droite, dessous},
                                  {gauche, bas, droite, bas}};
  // The n column separators sit at premier + pas·k for k = 1 to n and run from `dessus` down to
  // `bas`. For Table A that is 700 + 550k, giving 1250 through 10600.
  for (int k = 1; k <= n; ++k) r.push_back({premier + pas * k, dessus, premier + pas * k, bas});
  for (double x : verticales) r.push_back({x, haut, x, bas});
  return r;
}

// These are the 13 date rows of Table B. The first twelve carry two leading blanks; "31 décembre"
// has two digits and none.
const char* const Dates[13] = {"  1er janvier",  "  1er février",  "  1er mars",    "  1er avril",
                               "  1er mai",      "  1er juin",     "  1er juillet", "  1er août",
                               "  1er septembre", "  1er octobre", "  1er novembre", "  1er décembre",
                               "31 décembre"};

// Non-breaking spaces sit before each colon, as French typography puts them, so the expected
// string must carry them too.
constexpr const char* Argument = "Argument\u00A0: Angle horaire sidéral local\u00A0: AHsg";
constexpr const char* TitreLatitude = "2026. - LATITUDE CALCULÉE PAR LA HAUTEUR DE LA POLAIRE";

// Table A on a support: the headings, labels and values of the half `moitie`, the rows at
// y0 + pas (r + r div 5).
void TexteTableA(std::vector<TexteAttendu>& t, int moitie, double yEntetes, double yUnites,
                 double xUniteDroite, double y0, double pas) {
  // There are 19 columns. The headings run from moitie/2 to moitie/2 + 180 in steps of 10, so half
  // 0 shows 0° to 180° and half 360 shows 180° to 360°. Each column's minute mark sits 225 to the
  // right of its heading.
  for (int c = 0; c <= 18; ++c) {
    t.push_back({Entete(moitie / 2 + 10 * c), 790 + 550.0 * c, yEntetes, 8, true});
    t.push_back({"'", 1015 + 550.0 * c, yUnites, 12});
  }
  t.push_back({"°", 455, yUnites, 12});
  t.push_back({"°", xUniteDroite, yUnites, 12});
  // There are 21 row labels from 0,0 to 10,0 in halves. For example, r = 7 gives "  3,5"; the last
  // label, "10,0", drops the two blanks.
  for (int r = 0; r <= 20; ++r) {
    const std::string etiquette = r < 20 ? "  " + std::to_string(r / 2) + "," + (r % 2 ? "5" : "0")
                                         : "10,0";
    // The integer r / 5 leaves a blank row after every five rows. For example, r = 20 lands at y0
    // + 24 × pas, which is 2415 + 5040 = 7455 on screen.
    const double y = y0 + pas * (r + r / 5);
    t.push_back({etiquette, 70, y, 8, true});
    t.push_back({etiquette, 11290, y, 8, true});
  }
}

}  // namespace

TEST_F(PagesPolaire, TableAALEcranEnDeuxMoities) {
  // Screen pages 1 and 2 show the halves 0 and 360 of Table A, and drawing a page is expected to
  // record that half in d.TableAMoitie.
  for (int page : {1, 2}) {
    const int moitie = page == 1 ? 0 : 360;
    SurfaceEnregistreuse s;
    AffichePagePolaire(s, d, page);
    EXPECT_EQ(d.TableAMoitie, moitie);
    const std::string quoi = "screen page " + std::to_string(page);
    std::vector<TexteAttendu> t = {
        {TitreLatitude, 2500, 0, 10, true},
        {"Table A. - Première correction à la hauteur", 4500, 525, 8, false, true},
        {Argument, 4430, 1260},
    };
    TexteTableA(t, moitie, 1785, 2205, 11680, 2415, 210);
    Verifie(s, t, "MS Sans Serif", quoi);
    // Cell moitie + 20 c + r; row 20 of a column and row 0 of the next are the same hour angle.
    VerifieValeurs(
        s, 0, 20, 19, [moitie](int r, int c) { return moitie + 20 * c + r; }, 750, 550,
        [](int r) { return 2415 + 210.0 * (r + r / 5); }, "A", "MS Sans Serif", quoi);
    // The page draws 21 rows by 19 columns, 399 values in all.
    EXPECT_EQ(ValeursDessinees(s, 'A'), 21 * 19) << quoi;
    // This count covers the 3 titles, 19 headings, 19 minute marks, 2 degree marks, 21 labels on
    // each side and 399 values. It leaves room for no other text on the page.
    EXPECT_EQ(s.Textes().size(), 3u + 19 * 2 + 2 + 21 * 2 + 21 * 19) << quoi;
    // Cell moitie + 380 is row 20 of column 18, the last value of the half.
    ASSERT_EQ(Aux(s, "A" + std::to_string(moitie + 380)).size(), 1u);
    EXPECT_EQ(Aux(s, "A" + std::to_string(moitie + 380))[0]->y1, 7455) << "last row";
    VerifieRegles(s, Grille(0, 11850, 0, 11850, 700, 550, 18, {0, 700, 11150, 11850}, 1050, 1680,
                            2047.5, 7770),
                  1, quoi);
  }
  // Both halves show T = 180 to 190 degrees: the last column of the first, the first of the
  // second.
  SurfaceEnregistreuse s;
  AffichePagePolaire(s, d, 2);
  // On page 2 the first heading is 180 degrees (moitie / 2) at the first column's x.
  EXPECT_EQ(Aux(s, "180°")[0]->x1, 790);
  EXPECT_EQ(Aux(s, "A360")[0]->x1, 750);
  EXPECT_EQ(Aux(s, "A740")[0]->x1, 750 + 550 * 18);
  // Cell 359 belongs to the first half, so page 2 must not draw it.
  EXPECT_TRUE(Aux(s, "A359").empty());
}

TEST_F(PagesPolaire, TablesBEtCEtAzimutALEcran) {
  {
    SurfaceEnregistreuse s;
    AffichePagePolaire(s, d, 3);
    std::vector<TexteAttendu> t = {
        {TitreLatitude, 2510, 0, 10, true},
        {"Table B. - Deuxième correction à la hauteur", 4475, 525, 8, false, true},
        {Argument, 4430, 1260},
        {"DATE", 610, 1470},
        {"DATE", 10860, 1470},
    };
    for (int i = 0; i <= 8; ++i) {
      t.push_back({Entete(45 * i), 2010 + 950.0 * i, 1785, 8, true});
      t.push_back({"'", 2195 + 950.0 * i, 2205});
    }
    // The integer (m - 1) / 3 leaves a blank row after every three dates. For example, m = 13
    // gives 12 + 4 = 16 rows down, so y = 2415 + 3360 = 5775.
    for (int m = 1; m <= 13; ++m) {
      const double y = 2415 + 210.0 * ((m - 1) + (m - 1) / 3);
      t.push_back({Dates[m - 1], 255, y, 8, true});
      t.push_back({Dates[m - 1], 10460, y, 8, true});
    }
    Verifie(s, t, "MS Sans Serif", "Table B");
    EXPECT_EQ(Aux(s, "31 décembre")[0]->y1, 5775);
    // The cell number is expected to be 1000 + 9m + i. For example, m = 2 and i = 3 give "B1021"
    // at x 2010 + 2850 = 4860 and y 2625.
    VerifieValeurs(
        s, 1, 13, 9, [](int m, int i) { return 1000 + 9 * m + i; }, 2010, 950,
        [](int m) { return 2415 + 210.0 * ((m - 1) + (m - 1) / 3); }, "B", "MS Sans Serif",
        "Table B");
    EXPECT_EQ(ValeursDessinees(s, 'B'), 13 * 9);
    // The Table B page must not draw any value of Table A or Table C.
    EXPECT_EQ(ValeursDessinees(s, 'A') + ValeursDessinees(s, 'C'), 0);
    VerifieRegles(s, Grille(10, 11830, 1710, 10260, 1710, 950, 8, {10, 1710, 10260, 11830}, 1050,
                            1680, 2047.5, 6090),
                  1, "Table B");
  }
  {
    SurfaceEnregistreuse s;
    AffichePagePolaire(s, d, 4);
    std::vector<TexteAttendu> t = {
        {TitreLatitude, 2500, 0, 10, true},
        {"Table C. - Troisième correction à la hauteur", 4485, 525, 8, false, true},
        {Argument, 4420, 1260},
        {"HAUTEUR", 700, 1470},  {"HAUTEUR", 10300, 1470},
        {"vraie", 910, 1785},    {"vraie", 10510, 1785},
    };
    // Each of the 7 columns has two heading rows. For example, k = 2 gives " 60°" above "240°".
    for (int k = 0; k <= 6; ++k) {
      t.push_back({Entete(30 * k), 2100 + 1200.0 * k, 1785, 8, true});
      t.push_back({std::to_string(180 + 30 * k) + "°", 2100 + 1200.0 * k, 2100, 8, true});
      t.push_back({"'", 2275 + 1200.0 * k, 2520});
    }
    for (int j = 1; j <= 8; ++j) {
      // There is a blank row after every two heights. For example, j = 8 gives 7 + 3 = 10 rows
      // down, so y = 2730 + 2100 = 4830.
      const double y = 2730 + 210.0 * ((j - 1) + (j - 1) / 2);
      t.push_back({std::to_string(10 * j) + "°", 940, y, 8, true});
      t.push_back({std::to_string(10 * j) + "°", 10550, y, 8, true});
    }
    Verifie(s, t, "MS Sans Serif", "Table C");
    EXPECT_EQ(Aux(s, "80°")[0]->y1, 4830);
    // Cells are expected at 2000 + 10j + 3k. For example, j = 1 and k = 0 give "C2010" at (2100,
    // 2730).
    VerifieValeurs(
        s, 1, 8, 7, [](int j, int k) { return 2000 + 10 * j + 3 * k; }, 2100, 1200,
        [](int j) { return 2730 + 210.0 * ((j - 1) + (j - 1) / 2); }, "C", "MS Sans Serif",
        "Table C");
    EXPECT_EQ(ValeursDessinees(s, 'C'), 8 * 7);
    // The rule under the headings sits at 2362.5, lower than on the other tables, because Table C
    // has two heading rows.
    VerifieRegles(s, Grille(480, 11280, 1680, 10080, 1680, 1200, 6, {480, 1680, 10080, 11280},
                            1050, 1680, 2362.5, 5145),
                  1, "Table C");
  }
  {
    SurfaceEnregistreuse s;
    AffichePagePolaire(s, d, 5);
    std::vector<TexteAttendu> t = {
        {"2026. - AZIMUT DE LA POLAIRE", 4390, 0, 10, true},
        {"Azimut de l'Étoile Polaire", 5145, 525, 8, false, true},
        {"Argument\u00A0: Latitude Nord", 5110, 1260},
        {"A", 200, 1440, 10, true, false, true},
        // "sg" 20 twips right of its printed place: clear of the screen's wider "H".
        {"H", 350, 1470},
        {"sg", 475, 1470},
        {"A", 11230, 1440, 10, true, false, true},
        {"H", 11380, 1470},
        {"sg", 11505, 1470},
    };
    for (int j = 0; j <= 8; ++j) {
      t.push_back({Entete(10 * j), 1210 + 1130.0 * j, 1785, 8, true});
      t.push_back({"°", 1410 + 1130.0 * j, 2205, 12});
    }
    // These labels use two blanks for each missing digit, not Entete's one. For example, 20 gives
    // "  20°" and 0 gives "    0°". A blank row follows every three rows, so i = 18 lands at 2415
    // + 210 × 24 = 7455.
    for (int i = 0; i <= 18; ++i) {
      const int n = 20 * i;
      const std::string etiquette =
          std::string(n < 10 ? "    " : n < 100 ? "  " : "") + std::to_string(n) + "°";
      const double y = 2415 + 210.0 * (i + i / 3);
      t.push_back({etiquette, 230, y, 8, true});
      t.push_back({etiquette, 11245, y, 8, true});
    }
    Verifie(s, t, "MS Sans Serif", "azimuth");
    EXPECT_EQ(Aux(s, "360°")[0]->y1, 7455);
    // Cells are expected at 3000 + 9i + j, with column j at x 1140 + 1130j.
    VerifieValeurs(
        s, 0, 18, 9, [](int i, int j) { return 3000 + 9 * i + j; }, 1140, 1130,
        [](int i) { return 2415 + 210.0 * (i + i / 3); }, "Z", "MS Sans Serif", "azimuth");
    EXPECT_EQ(ValeursDessinees(s, 'Z'), 19 * 9);
    VerifieRegles(s, Grille(10, 11840, 840, 11010, 840, 1130, 8, {10, 840, 11010, 11840}, 1050,
                            1680, 2047.5, 7770),
                  1, "azimuth");
  }
}

TEST_F(PagesPolaire, PagesImprimees) {
  d.EchelleImpression = 0.875f;  // rules round(3 x 0.875) = 3 pixels
  {
    // The printed Table A draws the half already held in d.TableAMoitie; every value expected
    // below is offset by 360.
    d.TableAMoitie = 360;
    SurfaceEnregistreuse s = Papier();
    DessinePage(s, d, PageTableAPolaire(), GeometrieTableAPolaire(SupportPage::Papier));
    VerifieTitres(s,
                  {{TitreLatitude, 0, 10, true, false},
                   {"Table A. - Première correction à la hauteur", 1500, 8, false, true}},
                  11850, "printed Table A");
    std::vector<TexteAttendu> t = {{Argument, 4430, 3150}};
    // On paper the rows are 300 apart instead of 210. The right degree mark moves to 11640.
    TexteTableA(t, 360, 3900, 4500, 11640, 4800, 300);
    Verifie(s, t, "Arial", "printed Table A");
    VerifieValeurs(
        s, 0, 20, 19, [](int r, int c) { return 360 + 20 * c + r; }, 750, 550,
        [](int r) { return 4800 + 300.0 * (r + r / 5); }, "A", "Arial", "printed Table A");
    // Row 20 gives 4800 + 300 × 24 = 12000.
    EXPECT_EQ(Aux(s, "A740")[0]->y1, 12000);
    // The bottom rule at 12450 is the height that FormatPagePolaire gives printed pages 1 and 2.
    VerifieRegles(s, Grille(0, 11850, 0, 11850, 700, 550, 18, {0, 700, 11150, 11850}, 2850, 3750,
                            4275, 12450),
                  3, "printed Table A");
  }
  {
    SurfaceEnregistreuse s = Papier();
    DessinePage(s, d, PageTablesBCPolaire(), GeometrieTablesBCPolaire());
    // One title for the two tables.
    VerifieTitres(s,
                  {{TitreLatitude, 0, 10, true, false},
                   {"Table B. - Deuxième correction à la hauteur", 1680, 8, false, true},
                   {"Table C. - Troisième correction à la hauteur", 9450, 8, false, true}},
                  11830, "printed Tables B and C");
    // Table B keeps its screen layout 1785 twips lower. Table C's first rows are placed at 10815,
    // 11025 and 11340 below its own title at 9450.
    std::vector<TexteAttendu> t = {
        {Argument, 4430, 3045},  {"DATE", 610, 3255},     {"DATE", 10860, 3255},
        {Argument, 4420, 10815}, {"HAUTEUR", 700, 11025}, {"HAUTEUR", 10300, 11025},
        {"vraie", 910, 11340},   {"vraie", 10510, 11340},
    };
    for (int i = 0; i <= 8; ++i) {
      t.push_back({Entete(45 * i), 2010 + 950.0 * i, 3570, 8, true});
      t.push_back({"'", 2195 + 950.0 * i, 3990});
    }
    for (int m = 1; m <= 13; ++m) {
      const double y = 4200 + 210.0 * ((m - 1) + (m - 1) / 3);
      t.push_back({Dates[m - 1], 255, y, 8, true});
      t.push_back({Dates[m - 1], 10460, y, 8, true});
    }
    for (int k = 0; k <= 6; ++k) {
      t.push_back({Entete(30 * k), 2100 + 1200.0 * k, 11340, 8, true});
      t.push_back({std::to_string(180 + 30 * k) + "°", 2100 + 1200.0 * k, 11655, 8, true});
      t.push_back({"'", 2275 + 1200.0 * k, 12075});
    }
    for (int j = 1; j <= 8; ++j) {
      const double y = 12285 + 210.0 * ((j - 1) + (j - 1) / 2);
      t.push_back({std::to_string(10 * j) + "°", 940, y, 8, true});
      t.push_back({std::to_string(10 * j) + "°", 10550, y, 8, true});
    }
    Verifie(s, t, "Arial", "printed Tables B and C");
    // 4200 + 210 × 16 = 7560, the last date row.
    EXPECT_EQ(Aux(s, "31 décembre")[0]->y1, 7560);
    // 12285 + 210 × 10 = 14385, the last height row.
    EXPECT_EQ(Aux(s, "80°")[0]->y1, 14385);
    VerifieValeurs(
        s, 1, 13, 9, [](int m, int i) { return 1000 + 9 * m + i; }, 2010, 950,
        [](int m) { return 4200 + 210.0 * ((m - 1) + (m - 1) / 3); }, "B", "Arial", "printed B");
    VerifieValeurs(
        s, 1, 8, 7, [](int j, int k) { return 2000 + 10 * j + 3 * k; }, 2100, 1200,
        [](int j) { return 12285 + 210.0 * ((j - 1) + (j - 1) / 2); }, "C", "Arial", "printed C");
    // The page draws the rules of both grids and no others. Table C's bottom rule, 14700, is the
    // height of printed page 3.
    std::vector<RegleAttendue> regles = Grille(10, 11830, 1710, 10260, 1710, 950, 8,
                                               {10, 1710, 10260, 11830}, 2835, 3465, 3832.5, 7875);
    for (const RegleAttendue& r : Grille(480, 11280, 1680, 10080, 1680, 1200, 6,
                                         {480, 1680, 10080, 11280}, 10605, 11235, 11917.5, 14700))
      regles.push_back(r);
    VerifieRegles(s, regles, 3, "printed Tables B and C");
    // Table B's rules are drawn before the texts of Table C.
    size_t derniereRegleB = 0, premierTexteC = 0;
    // derniereRegleB ends as the index of the last rule reaching Table B's bottom. premierTexteC
    // is the first text at or below Table C's title. Zero stands for "not yet found", so if no
    // such text exists the EXPECT_LT below fails.
    for (size_t k = 0; k < s.traces.size(); ++k) {
      const Trace& tr = s.traces[k];
      if (tr.genre == Trace::Genre::Ligne && tr.y2 == 7875) derniereRegleB = k;
      if (tr.genre == Trace::Genre::Texte && premierTexteC == 0 && tr.y1 >= 9450) premierTexteC = k;
    }
    EXPECT_LT(derniereRegleB, premierTexteC);
  }
  {
    SurfaceEnregistreuse s = Papier();
    // The printed azimuth page uses the paper geometry and the scale of 0.875 set above.
    DessinePage(s, d, PageAzimutPolaire(), GeometrieAzimutPolaire(SupportPage::Papier));
    VerifieTitres(s,
                  {{"2026. - AZIMUT DE LA POLAIRE", 0, 10, true, false},
                   {"Azimut de l'Étoile Polaire", 1470, 8, false, true}},
                  11830, "printed azimuth");
    // Every x 10 twips to the left of the screen's, the degree marks 40.
    std::vector<TexteAttendu> t = {
        {"Argument\u00A0: Latitude Nord", 5100, 3045},
        {"A", 190, 3225, 10, true, false, true},
        {"H", 340, 3255},
        {"A", 11220, 3225, 10, true, false, true},
        {"H", 11370, 3255},
    };
    // "sg" where the cell of its H ends (no nearer than 105 twips after it).
    const auto h = Aux(s, "H"), sg = Aux(s, "sg");
    ASSERT_EQ(h.size(), 2u);
    ASSERT_EQ(sg.size(), 2u);
    for (int k = 0; k < 2; ++k) {
      // "sg" starts at the end of its H or 105 twips after the H's x, whichever is further. For
      // example, an H at 340 that is 80 wide puts "sg" at 445; one that is 130 wide puts it at
      // 470.
      EXPECT_EQ(sg[k]->x1, std::max(h[k]->x1 + 105, h[k]->x1 + h[k]->x2)) << k;
      EXPECT_EQ(sg[k]->y1, 3255);
    }
    for (int j = 0; j <= 8; ++j) {
      // The headings are 10 twips left of their screen place and the degree marks 40.
      t.push_back({Entete(10 * j), 1200 + 1130.0 * j, 3570, 8, true});
      t.push_back({"°", 1370 + 1130.0 * j, 3990, 12});
    }
    t.push_back({"    0°", 220, 4200, 8, true});
    t.push_back({"    0°", 11235, 4200, 8, true});
    // The last row, i = 18, lands at 4200 + 210 × 24 = 9240.
    t.push_back({"360°", 220, 9240, 8, true});
    Verifie(s, t, "Arial", "printed azimuth");
    VerifieValeurs(
        s, 0, 18, 9, [](int i, int j) { return 3000 + 9 * i + j; }, 1130, 1130,
        [](int i) { return 4200 + 210.0 * (i + i / 3); }, "Z", "Arial", "printed azimuth");
    // The bottom rule at 9555 is the height that FormatPagePolaire gives printed page 4.
    VerifieRegles(s, Grille(0, 11830, 830, 11000, 830, 1130, 8, {0, 830, 11000, 11830}, 2835,
                            3465, 3832.5, 9555),
                  3, "printed azimuth");
  }
  // A small scale still draws the rules one pixel wide.
  d.EchelleImpression = 0.125f;
  // At this scale, round(3 × 0.125) would be 0, so the test expects the pen width to be held at
  // one pixel at least.
  SurfaceEnregistreuse petite = Papier();
  DessinePage(petite, d, PageAzimutPolaire(), GeometrieAzimutPolaire(SupportPage::Papier));
  for (const Trace& t : petite.traces) {
    if (t.genre == Trace::Genre::Ligne) {
      EXPECT_EQ(t.largeurTrait, 1);
    }
  }
}

TEST_F(PagesPolaire, FormatsDesPagesImprimees) {
  struct Cas {
    int page;
    float largeur, hauteur;
  } const cas[] = {{1, 11850, 12450}, {2, 11850, 12450}, {3, 11830, 14700}, {4, 11830, 9555}};
  for (const Cas& c : cas) {
    const PageImprimee f = FormatPagePolaire(c.page);
    EXPECT_EQ(f.largeur, c.largeur) << c.page;
    EXPECT_EQ(f.hauteur, c.hauteur) << c.page;
    // Every printed page is portrait and defaults to 8-point Arial, the font that the printed
    // texts above are checked against.
    EXPECT_FALSE(f.paysage) << c.page;
    EXPECT_EQ(f.police, "Arial") << c.page;
    EXPECT_EQ(f.taille, 8) << c.page;
  }
}
