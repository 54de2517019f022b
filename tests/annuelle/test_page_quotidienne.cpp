// The daily page's layout on the recording surface: every cell of the map at its printed and
// screen place, in its font, the fixed labels and the rules, and nothing else.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "annuelle/feuille_quotidienne.h"
#include "annuelle/fenetres/page_quotidienne.h"
#include "plateforme/surface.h"

using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;

namespace {

// Each cell of the daily page's map holds its own number ("c123"), so that a text drawn names
// the cell it came from.
void MarqueCellules(Définitions& d) {
  d.CellulesTexte[1] = "Mercredi 3 mars 2010";
  for (int r = 1; r <= 33; ++r)
    for (int k = 1; k <= 24; ++k) d.CellulesTexte[24 * r + k] = "c" + std::to_string(24 * r + k);
  d.CellulesTexte[820] = "c820";
  d.CellulesTexte[821] = "c821";
  for (int q = 0; q <= 28; ++q)
    for (int k = 0; k <= 14; ++k)
      d.CellulesTexte[1000 + 15 * q + k] = "c" + std::to_string(1000 + 15 * q + k);
  for (int n = 1451; n <= 1466; ++n) d.CellulesTexte[n] = "c" + std::to_string(n);
}

// The places where the text `texte` was drawn.
std::vector<const Trace*> Occurrences(const SurfaceEnregistreuse& s, const QString& texte) {
  std::vector<const Trace*> r;
  for (const Trace* t : s.Textes())
    if (t->texte == texte) r.push_back(t);
  return r;
}

std::vector<const Trace*> Regles(const SurfaceEnregistreuse& s) {
  std::vector<const Trace*> r;
  for (const Trace& t : s.traces)
    if (t.genre == Trace::Genre::Ligne) r.push_back(&t);
  return r;
}

bool ALigne(const SurfaceEnregistreuse& s, double x1, double y1, double x2, double y2) {
  for (const Trace* t : Regles(s))
    if (t->x1 == x1 && t->y1 == y1 && t->x2 == x2 && t->y2 == y2) return true;
  return false;
}

struct Place {
  const char* texte;
  double x, y;
  const char* police;
  double taille;
  bool gras;
};

void VerifiePlaces(const SurfaceEnregistreuse& s, const std::vector<Place>& places) {
  for (const Place& p : places) {
    bool vu = false;
    for (const Trace* t : Occurrences(s, QString::fromUtf8(p.texte))) {
      if (t->x1 != p.x || t->y1 != p.y) continue;
      vu = true;
      EXPECT_EQ(t->police.nom, QString::fromUtf8(p.police)) << p.texte << " " << p.x;
      EXPECT_EQ(t->police.taille, p.taille) << p.texte << " " << p.x;
      EXPECT_EQ(t->police.gras, p.gras) << p.texte << " " << p.x;
    }
    EXPECT_TRUE(vu) << "« " << p.texte << " » absent de " << p.x << ", " << p.y;
  }
}

class PageQuotidienne : public BlocNeuf {
 protected:
  void SetUp() override { MarqueCellules(d); }
};

}  // namespace

TEST_F(PageQuotidienne, PageImprimeeCellulesAleurPlace) {
  d.EchelleImpression = 0.875f;
  SurfaceEnregistreuse s;
  s.imprimante = true;
  DessineFeuilleImprimee(s, d);

  VerifiePlaces(s, {
      // Sun and Moon rows: Y = 1915 + 200 (r - 1).
      {"c25", 130, 1915, "Arial", 8, true},     // r 1, hour
      {"c26", 730, 1915, "Arial", 8, false},    // Sun GHA
      {"c27", 3430, 1915, "Arial", 8, false},   // Moon v
      {"c28", 1630, 1915, "Arial", 8, true},    // Sun letter
      {"c33", 3930, 1915, "Arial", 8, true},    // Moon letter
      {"c37", 5230, 1915, "Arial", 8, false},   // Moon HP
      {"c44", 9430, 1915, "Arial", 8, true},    // latitude label
      {"c816", 11530, 8315, "Arial", 8, false}, // r 33, variation of moonset
      {"c811", 8730, 8315, "Arial", 8, false},  // r 33, end of twilight
      {"c821", 650, 8115, "Arial", 8, false},   // Sun footer
      {"c820", 2650, 8115, "Arial", 8, false},  // Moon footer
      // Aries and planets rows: Y = 10250 + 200 q; the hour at both ends, bold.
      {"c1000", 200, 10250, "Arial", 8, true},
      {"c1000", 11610, 10250, "Arial", 8, true},
      {"c1001", 750, 10250, "Arial", 8, false},
      {"c1421", 750, 15850, "Arial", 8, false},       // q 28
      {"c1011", 2050 + 7350, 10250, "Arial", 8, false},  // Saturn GHA
      {"c1012", 2950 + 7350, 10250, "Arial", 8, true},   // Saturn letter
      {"c1013", 3150 + 7350, 10250, "Arial", 8, false},  // Saturn declination
      {"c1451", 2150, 16450, "Arial", 8, false},
      {"c1463", 2150 + 7350, 16450, "Arial", 8, false},
      {"mag.=c1457", 2035 + 2450, 16850, "Arial", 8, false},
      {"= c1466", 3350 + 7350, 16850, "Arial", 8, false},
      // Fixed labels, π in Symbol.
      {"Lever et coucher de Lune", 10135, 875, "Arial", 7, false},
      {"crépus.", 8760, 1535, "Arial", 7, false},
      {"p", 5415, 1348, "Symbol", 12, false},
      {"p", 3195 + 7350, 16790, "Symbol", 10, false},
      {"°", 9540, 1775, "Arial", 10, false},
      {"m", 9095, 1775, "Arial", 7, false},
      {"SATURNE", 9900, 9300, "Arial", 8, false},
      {"D", 3450 + 7350, 9750, "Arial", 8, false},
      {"'", 3570 + 7350, 16740, "Arial", 12, false},
  });
  const Trace* a = nullptr;
  for (const Trace* t : Occurrences(s, "A"))
    if (t->x1 == 825 && t->y1 == 1405) a = t;
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->police.gras && a->police.italique);
  EXPECT_EQ(a->police.taille, 10);
  EXPECT_EQ(Occurrences(s, "A").size(), 2u + 5u);  // AHvo, AHao; Aries and four planets

  // Title: the date in capitals, Arial 10 bold, at the top, centred on the page.
  const Trace* titre = s.Texte("MERCREDI 3 MARS 2010");
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->y1, 0);
  EXPECT_TRUE(titre->police.gras);
  EXPECT_EQ(titre->police.taille, 10);
  EXPECT_NEAR(titre->x1 + titre->x2 / 2, 6000, 0.5);

  // Cells of the map the layout does not draw, and the working cells: never drawn.
  std::set<QString> dessines;
  for (const Trace* t : s.Textes()) dessines.insert(t->texte);
  for (int r = 1; r <= 33; ++r)
    for (int k : {6, 8, 11})
      EXPECT_FALSE(dessines.count(QString("c%1").arg(24 * r + k))) << 24 * r + k;
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(dessines.count(QString("c%1").arg(1452 + 4 * i)));
  for (int q = 0; q <= 28; ++q) EXPECT_FALSE(dessines.count(QString("c%1").arg(1000 + 15 * q + 14)));
  // Every other cell once (the hours of the planets' table twice).
  int cellules = 0;
  for (const Trace* t : s.Textes())
    if (t->texte.contains('c') && t->texte.back().isDigit()) ++cellules;
  EXPECT_EQ(cellules, 33 * 21 + 2 + 29 * 15 + 4 * 3);

  // Everything starts on the design page and is black (the widths depend on the cells).
  for (const Trace& t : s.traces) {
    const QRectF e = t.Etendue();
    EXPECT_GE(e.left(), 0);
    EXPECT_GE(e.top(), 0);
    EXPECT_LE(t.x1, 12000);
    EXPECT_LE(e.bottom(), 17150 + 1e-9);
    EXPECT_EQ(t.couleur, plateforme::Noir);
  }
}

TEST_F(PageQuotidienne, ReglesImprimeesApresLesTextesDeChaqueTable) {
  d.EchelleImpression = 0.875f;
  SurfaceEnregistreuse s;
  DessineFeuilleImprimee(s, d);
  const auto regles = Regles(s);
  ASSERT_EQ(regles.size(), 13u + 12u);
  // Table C: the frame and the verticals, then table G.
  EXPECT_TRUE(ALigne(s, 0, 800, 12000, 800));
  EXPECT_TRUE(ALigne(s, 0, 7800, 5720, 7800));
  EXPECT_TRUE(ALigne(s, 5220, 1740, 5220, 7800));
  EXPECT_TRUE(ALigne(s, 12000, 800, 12000, 8535));
  EXPECT_TRUE(ALigne(s, 580, 9115, 580, 16200));
  EXPECT_TRUE(ALigne(s, 11420, 9115, 11420, 17150));
  EXPECT_TRUE(ALigne(s, 0, 17150, 12000, 17150));
  // Order: texts of the Sun and Moon table, its 13 rules, then the other table and its rules.
  size_t premiereRegle = 0, derniereTexteHaut = 0, premiereTexteBas = 0;
  for (size_t i = 0; i < s.traces.size(); ++i) {
    const Trace& t = s.traces[i];
    if (t.genre == Trace::Genre::Ligne && premiereRegle == 0) premiereRegle = i;
    if (t.genre == Trace::Genre::Texte && t.y1 < 9000) derniereTexteHaut = i;
    if (t.genre == Trace::Genre::Texte && t.y1 > 9000 && premiereTexteBas == 0) premiereTexteBas = i;
  }
  EXPECT_LT(derniereTexteHaut, premiereRegle);
  EXPECT_EQ(premiereTexteBas, premiereRegle + 13);
  EXPECT_EQ(s.traces.back().genre, Trace::Genre::Ligne);

  // Rule width: round(3 x scale) printer pixels, at least 1.
  const struct {
    float echelle;
    int largeur;
  } cas[] = {{0.875f, 3}, {1, 3}, {2, 6}, {0.125f, 1}, {0.5f, 2}, {0.625f, 2}};
  for (const auto& c : cas) {
    d.EchelleImpression = c.echelle;
    SurfaceEnregistreuse e;
    DessineFeuilleImprimee(e, d);
    for (const Trace* t : Regles(e)) EXPECT_EQ(t->largeurTrait, c.largeur) << c.echelle;
    for (const Trace* t : e.Textes()) EXPECT_EQ(t->largeurTrait, 1);
  }
}

TEST_F(PageQuotidienne, VueSoleilLuneALEcran) {
  SurfaceEnregistreuse s;
  s.ForeColor = plateforme::RGB(0, 0, 128);
  s.Print("reste d'un autre jour");
  DessineFeuilleEcran(s, d, TableFeuille::SoleilLune);
  EXPECT_EQ(s.Texte("reste d'un autre jour"), nullptr) << "the box is cleared first";

  // The title is placed by its number of characters: 6132 - 73 x 20.
  const Trace* titre = s.Texte("MERCREDI 3 MARS 2010");
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->x1, 6132 - 73 * 20);
  EXPECT_EQ(titre->y1, 0);
  EXPECT_EQ(titre->police.nom, "MS Sans Serif");
  EXPECT_TRUE(titre->police.gras);

  VerifiePlaces(s, {
      {"c25", 70, 1355, "MS Sans Serif", 8, true},
      {"c26", 670, 1355, "MS Sans Serif", 8, false},
      {"c816", 11470, 1355 + 195 * 32, "MS Sans Serif", 8, false},
      {"c821", 650, 7400, "MS Sans Serif", 8, false},
      {"c820", 2620, 7400, "MS Sans Serif", 8, false},
      {"Lever du Soleil", 5960, 280, "MS Sans Serif", 7, false},
      {"TUDE", 9340, 625, "MS Sans Serif", 8, false},
      // The three exceptions: degree signs 12 points, h and m stay Arial 7, π Symbol 12.
      {"°", 935, 1220, "MS Sans Serif", 12, false},
      {"h", 325, 1220, "Arial", 7, false},
      {"m", 9120, 1220, "Arial", 7, false},
      {"p", 5325, 830, "Symbol", 12, false},
      {"'", 5445, 1220, "MS Sans Serif", 12, false},
  });
  // Only this table: none of the planets' cells.
  EXPECT_EQ(s.Texte("c1001"), nullptr);
  EXPECT_EQ(s.Texte("VÉNUS"), nullptr);
  for (const Trace* t : s.Textes()) EXPECT_EQ(t->couleur, plateforme::RGB(0, 0, 128));

  // Rules black, one pixel, none along the left and right edges.
  const auto regles = Regles(s);
  EXPECT_EQ(regles.size(), 4u + 6u + 1u);
  for (const Trace* t : regles) {
    EXPECT_EQ(t->couleur, plateforme::Noir);
    EXPECT_EQ(t->largeurTrait, 1);
    if (t->x1 == t->x2) {
      EXPECT_NE(t->x1, 0);
      EXPECT_NE(t->x1, 12000);
    }
  }
  EXPECT_TRUE(ALigne(s, 0, 7045, 5645, 7045));
  EXPECT_TRUE(ALigne(s, 5160, 1185, 5160, 7045));
  EXPECT_TRUE(ALigne(s, 0, 7815, 12000, 7815));
}

// The title in capitals keeps the ordinal of the first of a month in small letters, on paper
// and on screen; a "1" that is no ordinal (the 10th, the 31st) is left as it is.
TEST_F(PageQuotidienne, TitreEnCapitalesGardeLePremier) {
  const std::pair<const char*, const char*> cas[] = {
      {"Mardi 1er décembre 2026", "MARDI 1er DÉCEMBRE 2026"},
      {"Dimanche 10 janvier 2027", "DIMANCHE 10 JANVIER 2027"},
      {"Jeudi 31 décembre 2026", "JEUDI 31 DÉCEMBRE 2026"},
  };
  for (const auto& [date, titre] : cas) {
    d.CellulesTexte[1] = date;
    SurfaceEnregistreuse papier, ecran;
    papier.imprimante = true;
    DessineFeuilleImprimee(papier, d);
    DessineFeuilleEcran(ecran, d, TableFeuille::SoleilLune);
    EXPECT_NE(papier.Texte(QString::fromUtf8(titre)), nullptr) << titre;
    EXPECT_NE(ecran.Texte(QString::fromUtf8(titre)), nullptr) << titre;
  }
}

TEST_F(PageQuotidienne, VuePointVernalPlanetesALEcran) {
  SurfaceEnregistreuse s;
  DessineFeuilleEcran(s, d, TableFeuille::PointVernalPlanetes);
  VerifiePlaces(s, {
      {"c1000", 145, 1250, "MS Sans Serif", 8, true},
      {"c1000", 11485, 1250, "MS Sans Serif", 8, true},
      {"c1420", 145, 1250 + 195 * 28, "MS Sans Serif", 8, true},
      {"c1003", 2950, 1250, "MS Sans Serif", 8, true},
      {"mag.=c1461", 2035 + 4900, 7685, "MS Sans Serif", 8, false},
      {"c1455", 2150 + 2450, 7295, "MS Sans Serif", 8, false},
      {"p", 3195, 7625, "Symbol", 12, false},
      {"Heure", 11350, 300, "MS Sans Serif", 8, false},
      {"D", 3465 + 7350, 750, "MS Sans Serif", 8, false},
      {"°", 985, 1100, "MS Sans Serif", 12, false},
      {"h", 11725, 1100, "Arial", 7, false},
  });
  EXPECT_EQ(s.Texte("c25"), nullptr);
  EXPECT_EQ(s.Texte("SOLEIL"), nullptr);
  const auto regles = Regles(s);
  EXPECT_EQ(regles.size(), 4u + 1u + 5u);
  EXPECT_TRUE(ALigne(s, 0, 7977.5, 12000, 7977.5));
  EXPECT_TRUE(ALigne(s, 11300, 265, 11300, 7977.5));
}

TEST_F(PageQuotidienne, CellulesVidesNeDessinentRien) {
  for (int n = 0; n <= 2000; ++n) d.CellulesTexte[n].clear();
  d.EchelleImpression = 1;
  SurfaceEnregistreuse pleine, vide;
  {
    auto b = std::make_unique<Définitions>();
    MarqueCellules(*b);
    b->EchelleImpression = 1;
    DessineFeuilleImprimee(pleine, *b);
  }
  DessineFeuilleImprimee(vide, d);
  // The same labels and rules; only the cells are missing ("mag.=" and "= " keep their text).
  std::multiset<QString> fixes;
  for (const Trace* t : pleine.Textes())
    if (!t->texte.contains(QRegularExpression("c\\d+$")) && t->y1 > 0) fixes.insert(t->texte);
  for (const Trace* t : pleine.Textes())
    if (t->texte.startsWith("mag.=")) fixes.insert("mag.=");
  for (const Trace* t : pleine.Textes())
    if (t->texte.startsWith("= c")) fixes.insert("= ");
  std::multiset<QString> vus;
  for (const Trace* t : vide.Textes()) vus.insert(t->texte);
  EXPECT_EQ(vus, fixes);
  EXPECT_EQ(Regles(vide).size(), Regles(pleine).size());
}

namespace {

// Texts of one line (the same top) that run into each other: "a" | "b" for each pair.
std::vector<std::string> Chevauchements(const SurfaceEnregistreuse& s, double droite) {
  std::map<long, std::vector<const Trace*>> lignes;
  for (const Trace* t : s.Textes()) lignes[std::lround(t->y1)].push_back(t);
  std::vector<std::string> r;
  for (auto& [y, textes] : lignes) {
    std::sort(textes.begin(), textes.end(),
              [](const Trace* a, const Trace* b) { return a->x1 < b->x1; });
    for (size_t i = 0; i + 1 < textes.size(); ++i)
      // The letters of AHvo, AHao and AHso are set tight, as one symbol.
      if (textes[i]->texte != "H" && textes[i]->x1 + textes[i]->x2 > textes[i + 1]->x1)
        r.push_back(textes[i]->texte.toStdString() + " | " + textes[i + 1]->texte.toStdString() +
                    " @" + std::to_string(y));
    if (!textes.empty() && textes.back()->x1 + textes.back()->x2 > droite)
      r.push_back(textes.back()->texte.toStdString() + " dépasse @" + std::to_string(y));
  }
  return r;
}

}  // namespace

// A real day, the June solstice (midnight sun and polar night in the latitude table): on paper
// and on both screen views no text runs into its neighbour on the same line, and none runs past
// the page's right edge (the screen: the window's client width, 11910).
TEST_F(PageQuotidienne, JourReelSansTexteQuiEnChevaucheUnAutre) {
  d.Annee = 2010, d.Mois = 6, d.Jour = 21;
  CalculeJourJulien(d);
  d.JourJulienAffiche = d.JourJulien;
  CalculeFeuilleQuotidienne(d);
  ASSERT_EQ(d.CellulesTexte[1], "Lundi 21 juin 2010");
  d.EchelleImpression = 0.875f;
  SurfaceEnregistreuse papier;
  DessineFeuilleImprimee(papier, d);
  EXPECT_EQ(Chevauchements(papier, 12000), std::vector<std::string>{});
  for (TableFeuille t : {TableFeuille::SoleilLune, TableFeuille::PointVernalPlanetes}) {
    SurfaceEnregistreuse ecran;
    DessineFeuilleEcran(ecran, d, t);
    EXPECT_EQ(Chevauchements(ecran, 11910), std::vector<std::string>{});
  }
}
