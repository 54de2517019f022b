// The star catalogue's pages on the recording surface: the hour-angle and declination pages,
// the name list and the constellation list, each text, rule and box where the page puts it, on
// screen and on paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "etoiles/cellules_catalogue.h"
#include "etoiles/fenetres/pages_catalogue.h"
#include "etoiles/fenetres/pages_listes.h"
#include "plateforme/imprimantes.h"
#include "plateforme/surface.h"
#include "tests/commun/bloc.h"

using catalogue::Cellule;
using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;
namespace champ = catalogue;

namespace {

// Every text drawn equal to `texte` at (x, y).
std::vector<const Trace*> TextesA(const SurfaceEnregistreuse& s, const QString& texte, double x,
                                  double y) {
  std::vector<const Trace*> r;
  for (const Trace* t : s.Textes())
    if (t->texte == texte && t->x1 == x && t->y1 == y) r.push_back(t);
  return r;
}
const Trace* TexteA(const SurfaceEnregistreuse& s, const QString& texte, double x, double y) {
  const auto r = TextesA(s, texte, x, y);
  return r.empty() ? nullptr : r.front();
}
std::vector<const Trace*> DeGenre(const SurfaceEnregistreuse& s, Trace::Genre genre) {
  std::vector<const Trace*> r;
  for (const Trace& t : s.traces)
    if (t.genre == genre) r.push_back(&t);
  return r;
}
bool ALigne(const SurfaceEnregistreuse& s, double x1, double y1, double x2, double y2) {
  for (const Trace* t : DeGenre(s, Trace::Genre::Ligne))
    if (t->x1 == x1 && t->y1 == y1 && t->x2 == x2 && t->y2 == y2) return true;
  return false;
}
bool ABoite(const SurfaceEnregistreuse& s, double x1, double y1, double x2, double y2) {
  for (const Trace* t : DeGenre(s, Trace::Genre::Boite))
    if (t->x1 == x1 && t->y1 == y1 && t->x2 == x2 && t->y2 == y2) return true;
  return false;
}
// The leader (a run of dots) that starts at x, y, or nullptr.
const Trace* PointsA(const SurfaceEnregistreuse& s, double x, double y) {
  for (const Trace* t : s.Textes())
    if (t->x1 == x && t->y1 == y && !t->texte.isEmpty() &&
        t->texte == QString(t->texte.size(), u'.'))
      return t;
  return nullptr;
}
// The texts of a row at y.
std::vector<QString> Rangee(const SurfaceEnregistreuse& s, double y) {
  std::vector<QString> r;
  for (const Trace* t : s.Textes())
    if (t->y1 == y) r.push_back(t->texte);
  return r;
}

// A star's 23 cells as the table writes them.
struct EtoileEssai {
  int n;
  const char *numero, *ad, *lettre, *chiffre, *constellation, *nom, *magnitude, *degresAH;
  std::vector<const char*> minutesAH;
  const char* degresDec;
  std::vector<const char*> minutesDec;
};

void Pose(Définitions& d, const EtoileEssai& e) {
  auto& c = d.CellulesTexte;
  c[Cellule(e.n, champ::Numero)] = e.numero;
  c[Cellule(e.n, champ::AscensionDroite)] = e.ad;
  c[Cellule(e.n, champ::Lettre)] = e.lettre;
  c[Cellule(e.n, champ::ChiffreCode)] = e.chiffre;
  c[Cellule(e.n, champ::Constellation)] = e.constellation;
  c[Cellule(e.n, champ::Nom)] = e.nom;
  c[Cellule(e.n, champ::Magnitude)] = e.magnitude;
  c[Cellule(e.n, champ::DegresAngleHoraire)] = e.degresAH;
  for (int k = 1; k <= 7; ++k)
    c[catalogue::CelluleMinutesAngleHoraire(e.n, k)] = e.minutesAH[k - 1];
  c[Cellule(e.n, champ::DegresDeclinaison)] = e.degresDec;
  for (int k = 1; k <= 7; ++k)
    c[catalogue::CelluleMinutesDeclinaison(e.n, k)] = e.minutesDec[k - 1];
}

// Every star of a table of N: the same cells but the number; star 1 a northern star whose
// declination turns south in July, star 2 a southern one turning north, star 6 with an index
// digit in front of its code.
void Table(Définitions& d, int N) {
  d.NombreEtoiles = static_cast<int16_t>(N);
  d.CellulesTexte[catalogue::CelluleTitre] = "ÉTOILES 2026";
  for (int n = 1; n <= N; ++n)
    Pose(d, {n,
             "",
             "  5 07",
             "a1",
             "",
             "Orion",
             "Bételgeuse",
             "+0,5",
             "271",
             {"04,2", "04,4", "04,6", "04,5", "04,3", "04,1", "272 00,0"},
             "N  45",
             {"+12,0", "+12,1", "+12,2", "+12,3", "+12,4", "+12,5", "+12,6"}});
  for (int n = 1; n <= N; ++n)
    d.CellulesTexte[Cellule(n, champ::Numero)] = (n < 10    ? "    "
                                                  : n < 100 ? "  "
                                                            : "") +
                                                 std::to_string(n);
  Pose(d, {1,
           "    1",
           "  0 08",
           "a",
           "",
           "Poissons",
           "",
           "+3,2",
           "    2",
           {"59,8", "1 59,9", "00,2", "00,3", "00,4", "00,5", "00,6"},
           "N    0",
           {"+00,4", "+00,2", "+00,1", "-00,1", "-00,2", "+00,1", "+00,2"}});
  Pose(d, {2,
           "    2",
           "  0 20",
           "b",
           "",
           "Baleine",
           "Diphda",
           "+2,0",
           "  48",
           {"46,5", "46,6", "46,6", "46,1", "45,6", "45,5", "45,5"},
           "S    5",
           {"-30,0", "-29,9", "+0 00,1", "-29,9", "-4 59,8", "-29,8", "-29,8"}});
  d.CellulesTexte[Cellule(6, champ::ChiffreCode)] = "2";
}

class PagesCatalogue : public BlocNeuf {
 protected:
  void SetUp() override { Table(d, 166); }
};

}  // namespace

// Screen, hour angles, page 1: headings, 28 rows from y 2100 by 200, the degree and seven
// minute columns, and the rules (the bottom at 7800 whatever the rows).
TEST_F(PagesCatalogue, AscensionsVersesEcran) {
  SurfaceEnregistreuse s;
  DessinePageCatalogue(s, d, VueCatalogue::AscensionsVerses, SupportPage::Ecran, 1);
  // Title: cell 1 at 6132 - 73 x 12, bold 10.
  const Trace* titre = TexteA(s, "ÉTOILES 2026", 5256, 0);
  ASSERT_NE(titre, nullptr);
  EXPECT_TRUE(titre->police.gras);
  EXPECT_EQ(titre->police.taille, 10);
  // Headings, from X0 = 40.
  struct Entete {
    const char* texte;
    double x, y;
    bool gras;
    double taille;
    const char* police;
  };
  const Entete entetes[] = {
      {"ASCENSION VERSE", 8560, 500, true, 8, "MS Sans Serif"},
      {"ASCENSION", 840, 900, false, 8, "MS Sans Serif"},
      {"N°", 240, 1100, false, 8, "MS Sans Serif"},
      {"CONSTELLATION", 2190, 1100, false, 8, "MS Sans Serif"},
      {"NOM", 4390, 1100, false, 8, "MS Sans Serif"},
      {"MAGNITUDE", 5740, 1100, false, 8, "MS Sans Serif"},
      {"DROITE", 980, 1300, false, 8, "MS Sans Serif"},
      {"1", 7830, 1300, false, 8, "MS Sans Serif"},
      {"1", 10830, 1300, false, 8, "MS Sans Serif"},
      {"er", 7925, 1240, false, 4, "MS Sans Serif"},
      {"er", 10925, 1240, false, 4, "MS Sans Serif"},
      {"31", 11440, 1300, false, 8, "MS Sans Serif"},
      {"janv.", 7765, 1640, false, 8, "MS Sans Serif"},
      {"juill.", 9600, 1640, false, 8, "MS Sans Serif"},
      {"déc.", 11385, 1640, false, 8, "MS Sans Serif"},
      {"h", 1220, 1960, false, 7, "Arial"},
      {"m", 1470, 1960, false, 7, "Arial"},
      {"°", 7360, 1985, false, 12, "MS Sans Serif"},
      {"'", 7935, 1980, false, 12, "MS Sans Serif"},
      {"'", 11535, 1980, false, 12, "MS Sans Serif"},
  };
  for (const Entete& e : entetes) {
    SCOPED_TRACE(e.texte + std::to_string(e.x));
    const Trace* t = TexteA(s, e.texte, e.x, e.y);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->police.gras, e.gras);
    EXPECT_EQ(t->police.taille, e.taille);
    EXPECT_EQ(t->police.nom, e.police);
  }
  EXPECT_EQ(TextesA(s, "er", 8525, 1240).size(), 1u);
  EXPECT_EQ(TexteA(s, "DÉCLINAISON", 8830, 500), nullptr);

  // Row 1 (star 1) at 2100, row 28 (star 28) at 7500; nothing of star 29.
  EXPECT_EQ(Rangee(s, 2100),
            (std::vector<QString>{"    1", "  0 08", "a", "Poissons", "+3,2", "    2", "59,8",
                                  "1 59,9", "00,2", "00,3", "00,4", "00,5", "00,6"}));
  EXPECT_NE(TexteA(s, "  28", 135, 7500), nullptr);
  EXPECT_EQ(TexteA(s, "  29", 135, 7700), nullptr);
  const Trace* ad = TexteA(s, "  0 20", 990, 2300);
  ASSERT_NE(ad, nullptr);
  EXPECT_TRUE(ad->police.gras);
  const Trace* lettre = TexteA(s, "b", 2290, 2300);
  ASSERT_NE(lettre, nullptr);
  EXPECT_EQ(lettre->police.nom, "Symbol");
  EXPECT_EQ(lettre->police.taille, 9);
  // The index digit 130 right of the letter and 50 lower, small.
  const Trace* chiffre = TexteA(s, "2", 2420, 3150);
  ASSERT_NE(chiffre, nullptr);
  EXPECT_EQ(chiffre->police.nom, "Arial");
  EXPECT_EQ(chiffre->police.taille, 7);
  EXPECT_TRUE(TexteA(s, "Diphda", 4160, 2300)->police.gras);
  EXPECT_NE(TexteA(s, "+2,0", 6010, 2300), nullptr);
  const Trace* degres = TexteA(s, "  48", 7060, 2300);
  ASSERT_NE(degres, nullptr);
  EXPECT_TRUE(degres->police.gras);
  EXPECT_NE(TexteA(s, "46,5", 7760, 2300), nullptr);
  EXPECT_FALSE(TexteA(s, "46,5", 7760, 2300)->police.gras);
  EXPECT_NE(TexteA(s, "45,5", 11360, 2300), nullptr);
  // A date in another degree than 1 January's: its degree and minutes, smaller, from nearer
  // the column's rule.
  const Trace* autreDegre = TexteA(s, "272 00,0", 11360 - DecalageDegreEtMinutes, 2700);
  ASSERT_NE(autreDegre, nullptr);
  EXPECT_EQ(autreDegre->police.taille, TailleDegreEtMinutes);
  EXPECT_FALSE(autreDegre->police.gras);
  EXPECT_EQ(TexteA(s, "04,1", 10760, 2700)->police.taille, 8);
  EXPECT_NE(TexteA(s, "1 59,9", 8360 - DecalageDegreEtMinutes, 2100), nullptr);
  // Texts in the picture's colour (its fore colour when the page began).
  EXPECT_EQ(ad->couleur, plateforme::Noir);

  // Rules in black, pen 1.
  EXPECT_TRUE(ALigne(s, 1, 380, 12000, 380));
  EXPECT_TRUE(ALigne(s, 6920, 800, 12000, 800));
  EXPECT_TRUE(ALigne(s, 1, 1900, 12000, 1900));
  EXPECT_TRUE(ALigne(s, 1, 7800, 12000, 7800));
  for (const double x : {1, 600, 1970, 3710, 5500, 6920, 12000})
    EXPECT_TRUE(ALigne(s, x, 380, x, 7800)) << x;
  for (int k = 0; k < 7; ++k)
    EXPECT_TRUE(ALigne(s, 7620 + 600 * k, 800, 7620 + 600 * k, 7800)) << k;
  const auto lignes = DeGenre(s, Trace::Genre::Ligne);
  EXPECT_EQ(lignes.size(), 4u + 7u + 7u);
  for (const Trace* l : lignes) EXPECT_EQ(l->largeurTrait, 1);
  // Rules last.
  EXPECT_EQ(s.traces.back().genre, Trace::Genre::Ligne);

  // The last page of 166 stars holds 141 to 166 under the full frame.
  SurfaceEnregistreuse fin;
  DessinePageCatalogue(fin, d, VueCatalogue::AscensionsVerses, SupportPage::Ecran, 6);
  EXPECT_NE(TexteA(fin, "141", 135, 2100), nullptr);
  EXPECT_NE(TexteA(fin, "166", 135, 2100 + 25 * 200), nullptr);
  EXPECT_TRUE(ALigne(fin, 1, 7800, 12000, 7800));
}

// Paper, declinations: X0 40, rows in groups of five (the sixth one row lower), the letter 40
// higher, the digit 115 right; the degrees of one digit 100 further right; the minutes' last
// four characters, bold where the sign disagrees with 1 January's hemisphere; rules of the
// thick pen, the bottom 390 below the last row.
TEST_F(PagesCatalogue, DeclinaisonsPapier) {
  SurfaceEnregistreuse s;
  s.imprimante = true;
  DessinePageCatalogue(s, d, VueCatalogue::Declinaisons, SupportPage::Papier, 1, 0.875);
  const Trace* titre = s.Texte("ÉTOILES 2026");
  ASSERT_NE(titre, nullptr);
  EXPECT_NEAR(titre->x1 + titre->x2 / 2, 11890 / 2.0, 0.5);  // centred on the page
  EXPECT_EQ(titre->police.nom, "Arial");
  EXPECT_NE(TexteA(s, "DÉCLINAISON", 8810, 900), nullptr);
  EXPECT_NE(TexteA(s, "N°", 240, 1680), nullptr);
  EXPECT_NE(TexteA(s, "er", 7925, 1880), nullptr);
  EXPECT_NE(TexteA(s, "janv.", 7765, 2400), nullptr);
  EXPECT_NE(TexteA(s, "h", 1190, 2780), nullptr);
  EXPECT_NE(TexteA(s, "m", 1440, 2780), nullptr);
  EXPECT_NE(TexteA(s, "°", 7435, 2805), nullptr);
  EXPECT_NE(TexteA(s, "'", 7935, 2800), nullptr);

  // Rows: 1 at 2980 ... 5 at 4020, 6 at 4540, 45 at 16500.
  const double y[] = {2980, 3240, 3500, 3760, 4020, 4540};
  for (int i = 0; i < 6; ++i)
    EXPECT_NE(TexteA(s, QString::fromStdString(d.CellulesTexte[Cellule(i + 1, champ::Numero)]), 135,
                     y[i]),
              nullptr)
        << i;
  EXPECT_NE(TexteA(s, "  45", 135, 16500), nullptr);
  EXPECT_EQ(s.Texte("  46"), nullptr);
  EXPECT_NE(TexteA(s, "a", 2290, 2940), nullptr);  // 40 higher
  EXPECT_NE(TexteA(s, "2", 2405, 4590), nullptr);  // star 6's digit
  // Star 1: N, one digit at 40 + 7000 + 340; star 3: two digits at + 240.
  EXPECT_TRUE(TexteA(s, "N", 7040, 2980)->police.gras);
  EXPECT_TRUE(TexteA(s, "0", 7380, 2980)->police.gras);
  EXPECT_NE(TexteA(s, "45", 7280, 3500), nullptr);
  EXPECT_EQ(TexteA(s, "N  45", 7040, 3500), nullptr);
  // Star 1's minutes: the sign dropped; July and September (south of the equator now) bold.
  const char* minutes1[] = {"00,4", "00,2", "00,1", "00,1", "00,2", "00,1", "00,2"};
  for (int k = 0; k < 7; ++k) {
    const Trace* t = TexteA(s, minutes1[k], 7760 + 600 * k, 2980);
    ASSERT_NE(t, nullptr) << k;
    EXPECT_EQ(t->police.gras, k == 3 || k == 4) << k;
  }
  // Star 2, south: May turned north (its own degree 0 before the minutes), bold; September in
  // another degree of the south, normal; the rest normal.
  const Trace* mai = TexteA(s, "0 00,1", 8960 - DecalageDegreEtMinutes, 3240);
  ASSERT_NE(mai, nullptr);
  EXPECT_TRUE(mai->police.gras);
  EXPECT_EQ(mai->police.taille, TailleDegreEtMinutes);
  const Trace* septembre = TexteA(s, "4 59,8", 10160 - DecalageDegreEtMinutes, 3240);
  ASSERT_NE(septembre, nullptr);
  EXPECT_FALSE(septembre->police.gras);
  EXPECT_FALSE(TexteA(s, "30,0", 7760, 3240)->police.gras);
  EXPECT_TRUE(TexteA(s, "S", 7040, 3240)->police.gras);
  EXPECT_NE(TexteA(s, "5", 7380, 3240), nullptr);

  EXPECT_TRUE(ALigne(s, 1, 750, 11890, 750));
  EXPECT_TRUE(ALigne(s, 6920, 1290, 11890, 1290));
  EXPECT_TRUE(ALigne(s, 1, 2720, 11890, 2720));
  EXPECT_TRUE(ALigne(s, 1, 16890, 11890, 16890));
  EXPECT_TRUE(ALigne(s, 11890, 750, 11890, 16890));
  EXPECT_TRUE(ALigne(s, 11220, 1290, 11220, 16890));
  for (const Trace* l : DeGenre(s, Trace::Genre::Ligne))
    EXPECT_EQ(l->largeurTrait, 3);  // round(3 x 7/8)

  // The hour-angle page: texts 40 further left, the same rules; its degrees at 7100.
  SurfaceEnregistreuse av;
  av.imprimante = true;
  DessinePageCatalogue(av, d, VueCatalogue::AscensionsVerses, SupportPage::Papier, 1, 0.875);
  EXPECT_NE(TexteA(av, "ASCENSION VERSE", 8520, 900), nullptr);
  EXPECT_NE(TexteA(av, "    1", 95, 2980), nullptr);
  EXPECT_NE(TexteA(av, "    2", 7100, 2980), nullptr);
  EXPECT_NE(TexteA(av, "°", 7365, 2805), nullptr);
  EXPECT_TRUE(ALigne(av, 1, 16890, 11890, 16890));
  EXPECT_TRUE(ALigne(av, 600, 750, 600, 16890));
}

// The last printed page of 166 stars (136 to 166, 31 rows) ends its frame 390 below row 31; a page
// beyond the last star shows the headings and a frame ending at 3190.
TEST_F(PagesCatalogue, PagesImprimeesCourtesEtVides) {
  SurfaceEnregistreuse s;
  s.imprimante = true;
  DessinePageCatalogue(s, d, VueCatalogue::AscensionsVerses, SupportPage::Papier, 4, 0.875);
  // Row 31 at 2720 + 260 (31 + 6).
  EXPECT_NE(TexteA(s, "166", 95, 12340), nullptr);
  EXPECT_EQ(s.Texte("135"), nullptr);
  EXPECT_NE(TexteA(s, "136", 95, 2980), nullptr);
  EXPECT_TRUE(ALigne(s, 1, 12730, 11890, 12730));

  SurfaceEnregistreuse vide;
  vide.imprimante = true;
  DessinePageCatalogue(vide, d, VueCatalogue::Declinaisons, SupportPage::Papier, 5, 0.875);
  EXPECT_NE(vide.Texte("DÉCLINAISON"), nullptr);
  EXPECT_EQ(vide.Texte("Orion"), nullptr);
  EXPECT_TRUE(ALigne(vide, 1, 3190, 11890, 3190));
  EXPECT_TRUE(ALigne(vide, 1, 750, 1, 3190));

  // No star at all: the same empty frame, on screen too.
  d.NombreEtoiles = 0;
  SurfaceEnregistreuse ecran;
  DessinePageCatalogue(ecran, d, VueCatalogue::Declinaisons, SupportPage::Ecran, 1);
  EXPECT_EQ(ecran.Texte("Orion"), nullptr);
  EXPECT_TRUE(ALigne(ecran, 1, 7800, 12000, 7800));
}

// ---------------------------------------------------------------------------------------------
// The lists

namespace {

class PagesListes : public BlocNeuf {
 protected:
  void SetUp() override {
    Table(d, 166);
    d.CellulesTexte[Cellule(7, champ::Nom)] = "Ankaa";
    d.CellulesTexte[Cellule(7, champ::Lettre)] = "a";
    d.CellulesTexte[Cellule(7, champ::Constellation)] = "Phénix";
    d.CellulesTexte[Cellule(123, champ::Nom)] = "Véga";
    d.CellulesTexte[Cellule(123, champ::ChiffreCode)] = "";
    for (int k = 0; k < 74; ++k) rangees[static_cast<size_t>(k)] = k == 2 ? 7 : 123;
    rangees[40] = 0;  // row 41 (column 2, row 4): blank
  }
  EtoilesPageNom rangees{};
};

}  // namespace

// Screen name page: title, headings of both columns, the row of star 7 in its two passes
// (leader, opaque name, blank run and texts, the number's leading blanks as dots), then the
// frame of each column in black.
TEST_F(PagesListes, ListeParNomEcran) {
  SurfaceEnregistreuse s;
  DessinePageListeNom(s, d, rangees, SupportPage::Ecran);
  const Trace* titre =
      TexteA(s, "CLASSEMENT PAR NOM DES ÉTOILES DÉNOMMÉES FIGURANT DANS LE FICHIER", 1387, 0);
  ASSERT_NE(titre, nullptr);
  EXPECT_TRUE(titre->police.gras);
  for (const double c : {0, 6000}) {
    EXPECT_NE(TexteA(s, "NOM DE L'ÉTOILE", 1000 + c, 480), nullptr);
    EXPECT_NE(TexteA(s, "CONSTELLATION", 3200 + c, 480), nullptr);
    EXPECT_NE(TexteA(s, "N°", 5000 + c, 480), nullptr);
  }
  // Row 3 (star 7) at T + 5 p = 1200.
  const double y = 1200;
  // The leader from L + 200 up to the digits of "    7" (4870 + 4 blanks of 44.45, the 8-point
  // cell measured one dot a twip): the last dot ends a dot's white before the 7's ink.
  const Trace* points = PointsA(s, 600, y);
  ASSERT_NE(points, nullptr);
  EXPECT_TRUE(points->texteTransparent);
  SurfaceEnregistreuse mesure;
  const QRectF point = mesure.EncreTexte(".");
  const double pas = mesure.TextWidth("..") - mesure.TextWidth(".");
  const double sept = 4870 + mesure.TextWidth("    ") + mesure.EncreTexte("7").left();
  const double fin = 600 + mesure.EncreTexte(points->texte).right();
  EXPECT_GE(sept - fin, pas - point.width());
  EXPECT_LT(sept - fin, 2 * pas - point.width());
  const auto noms = TextesA(s, "Ankaa", 600, y);
  ASSERT_EQ(noms.size(), 2u);  // pass 1 opaque, pass 2 transparent
  EXPECT_FALSE(noms[0]->texteTransparent);
  EXPECT_TRUE(noms[1]->texteTransparent);
  EXPECT_TRUE(noms[0]->police.gras);
  const Trace* blancs = TexteA(s, "      ", 2620, y);
  ASSERT_NE(blancs, nullptr);
  EXPECT_EQ(blancs->police.nom, "Symbol");
  EXPECT_FALSE(blancs->texteTransparent);
  const auto lettres = TextesA(s, "a", 2650, y);
  ASSERT_EQ(lettres.size(), 2u);
  EXPECT_TRUE(lettres[0]->texteTransparent);
  EXPECT_EQ(lettres[0]->police.taille, 9);
  const auto constellations = TextesA(s, "Phénix", 2870, y);
  ASSERT_EQ(constellations.size(), 2u);
  // The blank run hides the leader up to the constellation's cell: no dot between the letter's
  // index and the constellation.
  EXPECT_GE(blancs->x1 + blancs->x2, constellations[0]->x1);
  EXPECT_FALSE(constellations[0]->texteTransparent);
  EXPECT_FALSE(constellations[0]->police.gras);
  // The number over the leader, which runs on under its blanks: drawn without its cell.
  const auto numeros = TextesA(s, "    7", 4870, y);
  ASSERT_EQ(numeros.size(), 2u);
  EXPECT_TRUE(numeros[0]->texteTransparent);
  // A three-digit number has no dots before it; star 123's small digit is empty: not drawn.
  EXPECT_NE(TexteA(s, "123", 4870, 840), nullptr);
  for (const Trace* t : s.Textes()) EXPECT_NE(t->texte, "") << t->x1;
  // Row 37 at 7320; column 2 starts 6000 right; row 41 (column 2, row 4) blank.
  EXPECT_NE(TexteA(s, "Véga", 600, 7320), nullptr);
  EXPECT_NE(TexteA(s, "Véga", 6600, 840), nullptr);
  EXPECT_TRUE(Rangee(s, 1380).size() > 0);
  for (const Trace* t : s.Textes())
    EXPECT_FALSE(t->x1 >= 6000 && t->y1 == 1380) << t->texte.toStdString();

  // The frame after both columns, black whatever the colours.
  for (const double c : {0, 6000}) {
    for (const double y2 : {390, 750, 7590})
      EXPECT_TRUE(ALigne(s, 495 + c, y2, 5250 + c, y2)) << c << " " << y2;
    EXPECT_TRUE(ALigne(s, 495 + c, 390, 495 + c, 7590));
    EXPECT_TRUE(ALigne(s, 5250 + c, 390, 5250 + c, 7590));
  }
  SurfaceEnregistreuse couleur;
  couleur.ForeColor = plateforme::RGB(0, 0, 128);
  DessinePageListeNom(couleur, d, rangees, SupportPage::Ecran);
  for (const Trace* l : DeGenre(couleur, Trace::Genre::Ligne))
    EXPECT_EQ(l->couleur, plateforme::Noir);
  EXPECT_EQ(couleur.Texte("Ankaa")->couleur, plateforme::RGB(0, 0, 128));
  EXPECT_EQ(DeGenre(couleur, Trace::Genre::Ligne).size(), 10u);
}

// Paper name page: L 0, rows from 4300 by 200, 7 blanks and the letter 30 higher, the digit
// 115 right; the frame at 3800, 4200, 11800 with the thick pen.
TEST_F(PagesListes, ListeParNomPapier) {
  d.CellulesTexte[Cellule(7, champ::ChiffreCode)] = "1";
  SurfaceEnregistreuse s;
  s.imprimante = true;
  DessinePageListeNom(s, d, rangees, SupportPage::Papier, 1.25);
  const Trace* titre = s.Texte("CLASSEMENT PAR NOM DES ÉTOILES DÉNOMMÉES FIGURANT DANS LE FICHIER");
  ASSERT_NE(titre, nullptr);
  EXPECT_NEAR(titre->x1 + titre->x2 / 2, 9850 / 2.0, 0.5);
  EXPECT_NE(TexteA(s, "NOM DE L'ÉTOILE", 600, 3900), nullptr);
  EXPECT_NE(TexteA(s, "NOM DE L'ÉTOILE", 5600, 3900), nullptr);
  EXPECT_NE(TexteA(s, "Véga", 200, 4300), nullptr);
  EXPECT_NE(TexteA(s, "Ankaa", 200, 4700), nullptr);
  const Trace* blancs = TexteA(s, "       ", 2220, 4670);
  ASSERT_NE(blancs, nullptr);
  EXPECT_GE(blancs->x1 + blancs->x2, 2470) << "up to the constellation's cell";
  EXPECT_NE(TexteA(s, "a", 2250, 4670), nullptr);
  EXPECT_NE(TexteA(s, "1", 2365, 4750), nullptr);
  EXPECT_NE(TexteA(s, "Véga", 200, 11500), nullptr);
  EXPECT_NE(TexteA(s, "Véga", 5200, 4300), nullptr);
  for (const double y : {3800, 4200, 11800}) {
    EXPECT_TRUE(ALigne(s, 95, y, 4850, y));
    EXPECT_TRUE(ALigne(s, 5095, y, 9850, y));
  }
  EXPECT_TRUE(ALigne(s, 9850, 3800, 9850, 11800));
  for (const Trace* l : DeGenre(s, Trace::Genre::Ligne))
    EXPECT_EQ(l->largeurTrait, 4);  // round(3.75)

  // No index at all: the title and the frame, no row.
  SurfaceEnregistreuse vide;
  vide.imprimante = true;
  DessinePageListeNom(vide, d, EtoilesPageNom{}, SupportPage::Papier, 1.25);
  EXPECT_EQ(vide.Textes().size(), 7u);  // the title, three headings a column
  EXPECT_EQ(DeGenre(vide, Trace::Genre::Ligne).size(), 10u);
}

// The constellation page as the walk laid it out: headings in bold on their rows, each star's
// leader, blank run, letter, digit, name and number (blanks kept blank), the group boxes and the
// column boxes, on screen and on paper.
TEST_F(PagesListes, ListeParConstellation) {
  listes::PageConstellations page;
  page.colonnes[0] = {{"Orion", 1, {7, 6}, false}, {"Lyre", 5, {123}, false}};
  page.colonnes[1] = {{"Phénix", 1, {2}, false}};
  page.derniere = "Phénix";

  SurfaceEnregistreuse s;
  DessinePageListeConstellation(s, d, page, SupportPage::Ecran);
  EXPECT_NE(TexteA(s, "CLASSEMENT PAR CONSTELLATION DES ÉTOILES FIGURANT DANS LE FICHIER", 1387, 0),
            nullptr);
  // L 1100, T 800, p 180: the heading of row 1 at 980, its stars at 1160 and 1340.
  const Trace* orion = TexteA(s, "Orion", 1200, 980);
  ASSERT_NE(orion, nullptr);
  EXPECT_TRUE(orion->police.gras);
  // The leader from L + 1700 to the number's cell at L + 3265, a dot's white short of it.
  const Trace* points = PointsA(s, 2800, 1160);
  ASSERT_NE(points, nullptr);
  {
    SurfaceEnregistreuse mesure;
    const double pas = mesure.TextWidth("..") - mesure.TextWidth(".");
    const double blanc = pas - mesure.EncreTexte(".").width();
    const double fin = 2800 + mesure.EncreTexte(points->texte).right();
    EXPECT_GE(4365 - fin, blanc);
    EXPECT_LT(4365 - fin, blanc + pas);
  }
  EXPECT_NE(TexteA(s, "     ", 2800, 1140), nullptr);
  const auto lettres = TextesA(s, "a", 2800, 1140);
  ASSERT_EQ(lettres.size(), 2u);
  EXPECT_FALSE(lettres[0]->texteTransparent);
  EXPECT_TRUE(lettres[1]->texteTransparent);
  EXPECT_NE(TexteA(s, "2", 2930, 1390), nullptr);  // star 6's digit
  EXPECT_EQ(TextesA(s, "Ankaa", 3015, 1160).size(), 2u);
  EXPECT_EQ(TextesA(s, "    7", 4365, 1160).size(), 2u);
  EXPECT_EQ(s.Texte("...."), nullptr);  // the number's blanks stay blank
  EXPECT_NE(TexteA(s, "Lyre", 1200, 1700), nullptr);
  EXPECT_NE(TexteA(s, "Véga", 3015, 1880), nullptr);
  EXPECT_NE(TexteA(s, "Phénix", 7200, 980), nullptr);
  EXPECT_NE(TexteA(s, "Diphda", 9015, 1160), nullptr);
  // Group boxes from (L - 120, heading - 50) to (L + 3815, last star + 285); column boxes from
  // (L - 150, T + 100) to the last group box's corner, 30 right and 20 down.
  EXPECT_TRUE(ABoite(s, 980, 930, 4915, 1625));
  EXPECT_TRUE(ABoite(s, 980, 1650, 4915, 2165));
  EXPECT_TRUE(ABoite(s, 950, 900, 4945, 2185));
  EXPECT_TRUE(ABoite(s, 6980, 930, 10915, 1445));
  EXPECT_TRUE(ABoite(s, 6950, 900, 10945, 1465));
  EXPECT_EQ(DeGenre(s, Trace::Genre::Boite).size(), 5u);
  for (const Trace* b : DeGenre(s, Trace::Genre::Boite)) EXPECT_EQ(b->couleur, plateforme::Noir);

  // Paper: L 150, T 1500, p 200, the boxes 80 above and 290 below, the column's 95 and 25.
  SurfaceEnregistreuse papier;
  papier.imprimante = true;
  DessinePageListeConstellation(papier, d, page, SupportPage::Papier, 0.875);
  EXPECT_NE(TexteA(papier, "Orion", 250, 1700), nullptr);
  EXPECT_NE(TexteA(papier, "Ankaa", 2065, 1900), nullptr);
  EXPECT_TRUE(ABoite(papier, 30, 1620, 3965, 2390));
  EXPECT_TRUE(ABoite(papier, 0, 1595, 3995, 3015));
  EXPECT_TRUE(ABoite(papier, 6030, 1620, 9965, 2190));
  for (const Trace* b : DeGenre(papier, Trace::Genre::Boite)) EXPECT_EQ(b->largeurTrait, 3);

  // An empty page (no index): the title only.
  SurfaceEnregistreuse vide;
  DessinePageListeConstellation(vide, d, listes::PageConstellations{}, SupportPage::Ecran);
  EXPECT_EQ(vide.Textes().size(), 1u);
  EXPECT_TRUE(DeGenre(vide, Trace::Genre::Boite).empty());
}

// A Greek letter with its index digit (Symbol 9, as cell +2 holds them: "a2") keeps within the
// 215 twips left before the next text: the constellation 220 further on the name list and on
// the catalogue pages, the name 215 further on the constellation list.
TEST(PagesCatalogueLettres, LettreEtIndiceDansLeurColonne) {
  SurfaceEnregistreuse s;
  s.FontName = QStringLiteral("Symbol");
  s.FontSize = 9;
  for (const char lettre : std::string("abgdezhqiklmnxoprstufcyw"))
    for (const char indice : std::string("123456789"))
      EXPECT_LT(s.TextWidth(QString(QChar(lettre)) + QChar(indice)), 215) << lettre << indice;
}

// A date's own degree and minutes ("359 59,9", bold "89 59,9" for a declination) keep within
// their date's column on screen and on paper at every print scale (eighths, each size rounded to
// a whole point): from 20 twips after the column's rule to 20 before the next one.
TEST(PagesCatalogueLettres, DegreEtMinutesDansLeurColonne) {
  // The minutes stand 100 twips after their column's rule (7720 against 7620).
  const double debut = 100 - DecalageDegreEtMinutes;
  const double place = LargeursColonnesCatalogue[7] - debut - 20;
  EXPECT_GE(debut, 20);
  const char* const textes[] = {"359 59,9", "89 59,9", "188 08,8"};
  for (const bool gras : {false, true}) {
    SurfaceEnregistreuse ecran;
    ecran.FontName = QStringLiteral("MS Sans Serif");
    ecran.FontSize = TailleDegreEtMinutes;
    ecran.FontBold = gras;
    for (const char* texte : textes)
      EXPECT_LT(ecran.TextWidth(QString::fromUtf8(texte)), place) << "screen " << texte;
    plateforme::ImprimanteEnregistreuse imprimante;
    plateforme::SurfaceImprimante papier(imprimante);
    papier.FontName = QStringLiteral("Arial");
    papier.FontSize = TailleDegreEtMinutes;
    papier.FontBold = gras;
    for (int huitiemes = 4; huitiemes <= 16; ++huitiemes) {
      papier.FixeRepere(0, 0, huitiemes / 8.0);
      for (const char* texte : textes)
        EXPECT_LT(papier.TextWidth(QString::fromUtf8(texte)), place)
            << "paper x" << huitiemes / 8.0 << " " << texte;
    }
    papier.Annule();
  }
}
