#include "annuelle/fenetres/page_quotidienne.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "commun/fenetres/dessin_page.h"

using plateforme::Surface;

namespace {

struct PoliceFeuille {
  const char* nom;
  float taille;
  bool gras = false;
  bool italique = false;
};

// Where a text goes on one support: its font, its places across (one text each) and its line.
struct PlaceFeuille {
  PoliceFeuille police;
  std::vector<double> x;
  double y;
};

// A fixed text, a cell, or a fixed text followed by a cell ("mag.=" and cell 1453). When the
// row has several places, the j-th place draws cell `cellule` + `pasCellule` x j.
struct TexteFeuille {
  const char* texte;
  int cellule;  // 0: the fixed text alone
  int pasCellule;
  PlaceFeuille papier;
  PlaceFeuille ecran;
};

// One column of the rows of a table: cell premiere + pas x row + k.
struct ColonneFeuille {
  int k;
  double xPapier;
  double xEcran;
  bool gras;
};

struct LignesFeuille {
  int premiere, derniere;  // rows
  int base, pas;           // cell of field k of row r: base + pas r + k
  double yPapier, pasPapier;  // line of the first row, and from row to row
  double yEcran, pasEcran;
  std::vector<ColonneFeuille> colonnes;
};

struct RegleFeuille {
  double x1, y1, x2, y2;
};

// One table of the page: its fixed texts, its rows of cells, the texts under the rows, its rules.
struct TableDessin {
  std::vector<TexteFeuille> entete;
  LignesFeuille lignes;
  std::vector<TexteFeuille> pied;
  std::vector<RegleFeuille> reglesPapier;
  std::vector<RegleFeuille> reglesEcran;
};



// Printed fonts, and their screen counterparts ("MS Sans Serif" of the same size and style).
constexpr PoliceFeuille A7{"Arial", 7};
constexpr PoliceFeuille A8{"Arial", 8};
constexpr PoliceFeuille A10{"Arial", 10};
constexpr PoliceFeuille A12{"Arial", 12};
constexpr PoliceFeuille A10GI{"Arial", 10, true, true};
constexpr PoliceFeuille S7{"MS Sans Serif", 7};
constexpr PoliceFeuille S8{"MS Sans Serif", 8};
constexpr PoliceFeuille S12{"MS Sans Serif", 12};
constexpr PoliceFeuille S10GI{"MS Sans Serif", 10, true, true};
constexpr PoliceFeuille SY10{"Symbol", 10};
constexpr PoliceFeuille SY12{"Symbol", 12};

// The planet columns repeat every 2450 twips: x + 2450 i for Venus, Mars, Jupiter, Saturn.
constexpr double PasPlanetes = 2450;
std::vector<double> Planetes(std::initializer_list<double> origines) {
  std::vector<double> x;
  for (double o : origines)
    for (int i = 0; i < 4; ++i) x.push_back(o + PasPlanetes * i);
  return x;
}
std::vector<double> Et(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TexteFeuille Fixe(const char* texte, PoliceFeuille pp, std::vector<double> xp, double yp,
                  PoliceFeuille pe, std::vector<double> xe, double ye) {
  return TexteFeuille{texte, 0, 0, {pp, std::move(xp), yp}, {pe, std::move(xe), ye}};
}
TexteFeuille Cellule(const char* prefixe, int cellule, int pas, PoliceFeuille pp,
                     std::vector<double> xp, double yp, PoliceFeuille pe, std::vector<double> xe,
                     double ye) {
  return TexteFeuille{prefixe, cellule, pas, {pp, std::move(xp), yp}, {pe, std::move(xe), ye}};
}

std::vector<RegleFeuille> Verticales(std::initializer_list<double> xs, double y1, double y2) {
  std::vector<RegleFeuille> r;
  for (double x : xs) r.push_back({x, y1, x, y2});
  return r;
}
std::vector<RegleFeuille> Regles(std::initializer_list<std::vector<RegleFeuille>> groupes) {
  std::vector<RegleFeuille> r;
  for (const auto& g : groupes) r.insert(r.end(), g.begin(), g.end());
  return r;
}

// The advance of an H in Arial 8, in twips: an index written after the H of "AH" starts there
// (at 105 the two inks met on paper).
constexpr double AvanceH8 = 116;

TableDessin FaitSoleilLune() {
  TableDessin t;
  // Column headings; the row at printed Y 1775 (screen 1220) holds the unit marks.
  t.entete = {
      Fixe("Lever du Soleil", A7, {6100}, 875, S7, {5960}, 280),
      Fixe("Coucher du Soleil", A7, {7750}, 875, S7, {7650}, 280),
      Fixe("Lever et coucher de Lune", A7, {10135}, 875, S7, {9950}, 280),
      Fixe("Début", A7, {5825}, 1135, S7, {5700}, 580),
      Fixe("Fin", A7, {8870}, 1135, S7, {8770}, 580),
      Fixe("Var", A7, {10615, 11625}, 1135, S7, {10520, 11580}, 580),
      Fixe("de", A7, {5940}, 1335, S7, {5820}, 780),
      Fixe("Lever", A7, {6485, 10060}, 1335, S7, {6320, 9970}, 780),
      Fixe("Z", A7, {7115, 7635}, 1335, S7, {7030, 7530}, 780),
      Fixe("Coucher", A7, {8050, 11050}, 1335, S7, {7905, 10905}, 780),
      Fixe("du", A7, {8890}, 1335, S7, {8785}, 780),
      Fixe("p.", A7, {10700, 11695}, 1335, S7, {10595, 11655}, 780),
      Fixe("l'aube", A7, {5830}, 1535, S7, {5720}, 980),
      Fixe("crépus.", A7, {8760}, 1535, S7, {8640}, 980),
      Fixe("10°", A7, {10635, 11640}, 1535, S7, {10540, 11590}, 980),
      Fixe("Heure", A8, {40}, 985, S8, {40}, 430),
      Fixe("SOLEIL", A8, {1220}, 985, S8, {1240}, 430),
      Fixe("LUNE", A8, {3820}, 985, S8, {3750}, 430),
      Fixe("LATI-", A8, {9370}, 985, S8, {9370}, 430),
      Fixe("TUDE", A8, {9340}, 1185, S8, {9340}, 625),
      Fixe("U.T.", A8, {130}, 1435, S8, {100}, 880),
      Fixe("A", A10GI, {825, 2720}, 1405, S10GI, {785, 2680}, 850),
      Fixe("H", A8, {975, 2870}, 1435, S8, {935, 2830}, 880),
      // On paper the index starts where the H's cell ends, as in a word.
      Fixe("vo", A8, {975 + AvanceH8}, 1435, S8, {1060}, 880),
      Fixe("ao", A8, {2870 + AvanceH8}, 1435, S8, {2955}, 880),
      Fixe("D", A8, {2045, 4340}, 1435, S8, {1980, 4225}, 880),
      Fixe("v", A8, {3595}, 1435, S8, {3510}, 880),
      Fixe("d", A8, {4935}, 1435, S8, {4885}, 880),
      Fixe("p", SY12, {5415}, 1348, SY12, {5325}, 830),  // π
      // Unit marks: on screen the degree signs are 12 points, "h" and "m" stay Arial 7.
      Fixe("°", A10, {935, 1895, 2755, 4185, 7200, 7700, 9540}, 1775, S12,
           {935, 1895, 2755, 4185, 7200, 7700, 9540}, 1220),
      Fixe("'", A12, {1215, 2155, 3065, 3555, 4470, 4920, 5420}, 1775, S12,
           {1215, 2195, 3065, 3555, 4470, 4920, 5445}, 1220),
      Fixe("h", A7, {385, 5850, 6500, 8200, 8850, 10150, 11150}, 1775, A7,
           {325, 5850, 6500, 8200, 8850, 10150, 11150}, 1220),
      Fixe("m", A7, {6120, 6770, 8470, 9095, 10420, 10735, 11420, 11735}, 1775, A7,
           {6120, 6770, 8470, 9120, 10420, 10735, 11420, 11735}, 1220),
  };
  // Rows r = 1 to 33: cell 24 r + k; screen X = printed X - 60.
  t.lignes = {1, 33, 0, 24, 1915, 200, 1355, 195, {}};
  const struct {
    int k;
    double x;
    bool gras;
  } colonnes[] = {
      {1, 130, true},    // Heure U.T.
      {2, 730, false},   // Soleil AHvo
      {4, 1630, true},   // Soleil D, letter
      {5, 1780, false},  // Soleil D
      {7, 2580, false},  // Lune AHao
      {3, 3430, false},  // Lune v
      {9, 3930, true},   // Lune D, letter
      {10, 4080, false}, // Lune D
      {12, 4780, false}, // Lune d
      {13, 5230, false}, // Lune π
      {14, 5730, false}, // début de l'aube
      {15, 6380, false}, // lever du Soleil
      {16, 7030, false}, // Z au lever
      {17, 7530, false}, // Z au coucher
      {18, 8080, false}, // coucher du Soleil
      {19, 8730, false}, // fin du crépuscule
      {20, 9430, true},  // latitude
      {21, 10030, false},  // lever de la Lune
      {22, 10530, false},  // sa variation pour 10°
      {23, 11030, false},  // coucher de la Lune
      {24, 11530, false},  // sa variation pour 10°
  };
  for (const auto& c : colonnes) t.lignes.colonnes.push_back({c.k, c.x, c.x - 60, c.gras});
  // The Sun's and the Moon's lines under the hourly columns.
  t.pied = {
      Fixe("'", A12, {1620, 2155, 3600}, 8005, S12, {1640, 2175, 3600}, 7275),
      Cellule("", 821, 0, A8, {650}, 8115, S8, {650}, 7400),
      Cellule("", 820, 0, A8, {2650}, 8115, S8, {2620}, 7400),
  };
  t.reglesPapier = Regles({
      {{0, 800, 12000, 800}, {0, 1740, 12000, 1740}, {0, 7800, 5720, 7800},
       {0, 8535, 12000, 8535}},
      Verticales({0, 520, 2475, 5720, 7415, 9250, 9870, 12000}, 800, 8535),
      Verticales({5220}, 1740, 7800),
  });
  // On screen no rule runs along the left and right edges.
  t.reglesEcran = Regles({
      {{0, 245, 12000, 245}, {0, 1185, 12000, 1185}, {0, 7045, 5645, 7045},
       {0, 7815, 12000, 7815}},
      Verticales({525, 2425, 5645, 7350, 9250, 9870}, 245, 7815),
      Verticales({5160}, 1185, 7045),
  });
  return t;
}

TableDessin FaitPointVernalPlanetes() {
  TableDessin t;
  t.entete = {
      Fixe("Heure", A8, {65, 11480}, 9300, S8, {50, 11350}, 300),
      Fixe("Point", A8, {905}, 9300, S8, {920}, 300),
      Fixe("VÉNUS", A8, {2750}, 9300, S8, {2750}, 300),
      Fixe("MARS", A8, {5170}, 9300, S8, {5170}, 300),
      Fixe("JUPITER", A8, {7500}, 9300, S8, {7500}, 300),
      Fixe("SATURNE", A8, {9900}, 9300, S8, {9900}, 300),
      Fixe("Vernal", A8, {865}, 9525, S8, {865}, 525),
      Fixe("U.T.", A8, {140, 11570}, 9750, S8, {140, 11475}, 750),
      Fixe("A", A10GI, Et({895}, Planetes({2210})), 9720, S10GI, Et({895}, Planetes({2210})), 720),
      Fixe("H", A8, Et({1045}, Planetes({2360})), 9750, S8, Et({1045}, Planetes({2360})), 750),
      Fixe("so", A8, {1045 + AvanceH8}, 9750, S8, {1170}, 750),
      Fixe("ao", A8, Planetes({2465}), 9750, S8, Planetes({2485}), 750),
      Fixe("D", A8, Planetes({3450}), 9750, S8, Planetes({3465}), 750),
      Fixe("°", A10, Et({985}, Planetes({2300, 3300})), 10100, S12,
           Et({985}, Planetes({2300, 3300})), 1100),
      Fixe("'", A12, Et({1285}, Planetes({2600, 3600})), 10100, S12,
           Et({1285}, Planetes({2600, 3600})), 1100),
      Fixe("h", A7, {385, 11830}, 10100, A7, {385, 11725}, 1100),
  };
  // Rows q = 0 to 28: cell 1000 + 15 q + k; the hour at both ends.
  t.lignes = {0, 28, 1000, 15, 10250, 200, 1250, 195, {}};
  t.lignes.colonnes.push_back({0, 200, 145, true});
  t.lignes.colonnes.push_back({1, 750, 750, false});
  for (int i = 0; i < 4; ++i) {
    const double p = PasPlanetes * i;
    t.lignes.colonnes.push_back({2 + 3 * i, 2050 + p, 2050 + p, false});  // AHao
    t.lignes.colonnes.push_back({3 + 3 * i, 2950 + p, 2950 + p, true});   // letter
    t.lignes.colonnes.push_back({4 + 3 * i, 3150 + p, 3150 + p, false});  // D
  }
  t.lignes.colonnes.push_back({0, 11610, 11485, true});
  // Under each planet: its v and d, its magnitude and its parallax (cells 1451 + 4 i ...).
  t.pied = {
      Fixe("'", A12, Planetes({2520, 3535}), 16340, S12, Planetes({2520, 3535}), 7170),
      Cellule("", 1451, 4, A8, Planetes({2150}), 16450, S8, Planetes({2150}), 7295),
      Cellule("mag.=", 1453, 4, A8, Planetes({2035}), 16850, S8, Planetes({2035}), 7685),
      Fixe("p", SY10, Planetes({3195}), 16790, SY12, Planetes({3195}), 7625),  // π
      Cellule("= ", 1454, 4, A8, Planetes({3350}), 16850, S8, Planetes({3350}), 7685),
      Fixe("'", A12, Planetes({2670, 3570}), 16740, S12, Planetes({2670, 3570}), 7560),
  };
  t.reglesPapier = Regles({
      {{0, 9115, 12000, 9115}, {0, 10070, 12000, 10070}, {0, 16200, 12000, 16200},
       {0, 17150, 12000, 17150}},
      Verticales({580}, 9115, 16200),
      Verticales({0, 1760, 4130, 6580, 9030, 11420, 12000}, 9115, 17150),
  });
  // The bottom rule and the verticals' lower ends fall below the box (7915): not seen.
  t.reglesEcran = Regles({
      {{0, 265, 12000, 265}, {0, 1050, 12000, 1050}, {0, 7100, 12000, 7100},
       {0, 7977.5, 12000, 7977.5}},
      Verticales({580}, 265, 7100),
      Verticales({1760, 4130, 6580, 9030, 11300}, 265, 7977.5),
  });
  return t;
}

const TableDessin& TableSoleilLune() {
  static const TableDessin t = FaitSoleilLune();
  return t;
}

const TableDessin& TablePointVernalPlanetes() {
  static const TableDessin t = FaitPointVernalPlanetes();
  return t;
}

// ---------------------------------------------------------------------------------------------
// The tables as items of the page engine: each text row gives, for each support, a font reset
// and its texts at their places; the rows of cells a block; the rules follow the texts.

ConditionPage Sur(SupportFeuille support) {
  return support == SupportFeuille::Papier ? SurPapier() : SurEcran();
}

ElementPage TexteA(const char* texte, int cellule, const PoliceFeuille& police, double x,
                   double y) {
  TextePage t = cellule != 0 ? Cel(cellule, texte) : Lit(texte);
  ElementPage e = Texte(std::move(t), Abs(x), Abs(y)).Police(police.nom, police.taille);
  e.style.gras = police.gras;
  e.style.italique = police.italique;
  return e;
}

std::vector<ElementPage> Textes(const std::vector<TexteFeuille>& textes, SupportFeuille support) {
  std::vector<ElementPage> r;
  for (const TexteFeuille& t : textes) {
    r.push_back(Reinitialise());
    const PlaceFeuille& place = support == SupportFeuille::Papier ? t.papier : t.ecran;
    for (size_t j = 0; j < place.x.size(); ++j)
      r.push_back(TexteA(t.texte, t.cellule == 0 ? 0 : t.cellule + t.pasCellule * static_cast<int>(j),
                         place.police, place.x[j], place.y));
  }
  return r;
}

ElementPage Lignes(const LignesFeuille& l, SupportFeuille support) {
  const bool papier = support == SupportFeuille::Papier;
  RepetitionPage r;
  r.debut = Borne(l.premiere);
  r.fin = Borne(l.derniere);
  r.pasY = Abs(papier ? l.pasPapier : l.pasEcran);
  r.pasCellule = l.pas;
  std::vector<ElementPage> colonnes;
  for (const ColonneFeuille& c : l.colonnes) {
    ElementPage e = Texte(Cel(l.base + c.k), Abs(papier ? c.xPapier : c.xEcran),
                          Abs(papier ? l.yPapier : l.yEcran));
    e.style.gras = c.gras;
    colonnes.push_back(std::move(e));
  }
  return Bloc(std::move(r), std::move(colonnes));
}

std::vector<ElementPage> Regles(const std::vector<RegleFeuille>& regles, PlumePage plume) {
  std::vector<ElementPage> r;
  for (const RegleFeuille& g : regles)
    r.push_back(Trait(Abs(g.x1), Abs(g.y1), Abs(g.x2), Abs(g.y2)).Plume(plume));
  return r;
}

// One table on one support: its heading texts, its rows, the texts under them, its rules.
ElementPage Table(const TableDessin& t, SupportFeuille support) {
  std::vector<ElementPage> e = Textes(t.entete, support);
  e.push_back(Reinitialise());
  e.push_back(Lignes(t.lignes, support));
  for (ElementPage& p : Textes(t.pied, support)) e.push_back(std::move(p));
  const bool papier = support == SupportFeuille::Papier;
  for (ElementPage& r : Regles(papier ? t.reglesPapier : t.reglesEcran,
                               papier ? PlumePage::Regle : PlumePage::Fine))
    e.push_back(std::move(r));
  return Groupe(Sur(support), std::move(e));
}

PageDessin FaitPage() {
  PageDessin p;
  TextePage titre = CelFixe(1);
  titre.majuscules = true;
  p.elements.push_back(Titre(std::move(titre)));
  // On screen argument 0 chooses the table; on paper both are drawn.
  const struct {
    const TableDessin& table;
    TableFeuille vue;
  } tables[] = {{TableSoleilLune(), TableFeuille::SoleilLune},
                {TablePointVernalPlanetes(), TableFeuille::PointVernalPlanetes}};
  for (const auto& t : tables)
    p.elements.push_back(Groupe(
        Ou({SurPapier(), SiArgument(0, {static_cast<double>(t.vue)})}),
        {Table(t.table, SupportFeuille::Papier), Table(t.table, SupportFeuille::Ecran)}));
  return p;
}

}  // namespace


void ReinitialisePolice(Surface& s) { plateforme::ReinitialisePolice(s, false); }

const PageDessin& PageQuotidienne() {
  static const PageDessin p = FaitPage();
  return p;
}

GeometriePage GeometrieQuotidienne(SupportFeuille support) {
  GeometriePage g;
  if (support == SupportFeuille::Ecran) {
    // Texts in the box's drawing colour, rules black; the title placed by its characters.
    g.support = SupportPage::Ecran;
    g.regleTitre = RegleTitre::ParCaracteres;
    g.titre = 6132;
    g.texte = CouleurCourante();
  } else {
    g.support = SupportPage::Papier;
    g.regleTitre = RegleTitre::Centre;
    g.titre = LargeurFeuilleQuotidienne;
    g.texte = CouleurFixe(plateforme::Noir);
  }
  g.trait = CouleurFixe(plateforme::Noir);
  return g;
}

void DessineFeuilleEcran(Surface& s, const Définitions& d, TableFeuille table) {
  ArgumentsPage a;
  a.arguments[0] = static_cast<int>(table);
  DessinePage(s, d, PageQuotidienne(), GeometrieQuotidienne(SupportFeuille::Ecran), a);
}

void DessineFeuilleImprimee(Surface& s, const Définitions& d) {
  DessinePage(s, d, PageQuotidienne(), GeometrieQuotidienne(SupportFeuille::Papier));
}
