#include "navigation/fenetres/pages_dieumegard.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "navigation/fenetres/arguments_demi_page.h"

namespace dieumegard {

namespace {

constexpr double PasColonne = 675;

// ---------------------------------------------------------------------------------------------
// The places of a page on one support, as the tables of the pages give them.

struct Segment {
  double x1, y1, x2, y2;
};
// A text of its own: "AH", "deg.", the Greek letters.
struct Mot {
  const char* texte;
  double x, y;
  double taille;
  bool gras = false;
  bool italique = false;
  const char* police = nullptr;  // nullptr: the support's font
  bool opaque = false;
  bool unite = false;  // a unit in a corner of the inner frame, kept clear of its rules
};
// The unit "deg." or "min." of a corner's labels.
Mot Unite(const char* texte, double x, double y) {
  return {texte, x, y, 7, false, false, nullptr, false, true};
}
struct FlechePage {
  double x, y, angle;
};
struct ImagePage {
  const char* fichier;
  double x, y, largeur, hauteur;
};

struct Disposition {
  TableDieumegard table;
  double titre;             // screen: c of the title rule (5832 + x0); paper: the design width
  double xEntete, yEntete;  // heading of the first column
  double xValeur;           // value of the first column
  double xGauche;           // row labels on the left
  double xDroite;           // on the right, 60 - m (0: none)
  double yPied;             // headings at the foot (0: none)
  double yLigne, pas;       // first row shown, row pitch; an empty pitch after every five
  double yBarre;            // the bars over the columns (Table 1)
  std::vector<Segment> diagonales;
  Segment interieur, exterieur;
  std::vector<Mot> mots;
  std::vector<FlechePage> fleches;
  std::vector<ImagePage> images;
};

constexpr double Droite = 0, Haut = 90, Gauche = 180, Bas = 270;

// Units of the labels of Tables 1 and A, screen and paper.
std::vector<Mot> Unites(SupportPage s) {
  if (s == SupportPage::Ecran)
    return {Unite("deg.", 571, 392), Unite("deg.", 10893, 7222), Unite("min.", 414, 628),
            Unite("min.", 11207, 6987)};
  return {Unite("deg.", 520, 750), Unite("deg.", 10695, 16250), Unite("min.", 270, 1000),
          Unite("min.", 10995, 15900)};
}

std::vector<Mot> Avec(std::vector<Mot> mots, const std::vector<Mot>& suite) {
  mots.insert(mots.end(), suite.begin(), suite.end());
  return mots;
}

// Tables 1 and A share their grid; Table A names z and he where Table 1 names AH.
Disposition GrilleTable1(TableDieumegard t, SupportPage s) {
  const bool a = t == TableDieumegard::TableA;
  if (s == SupportPage::Ecran)
    return {t, 5832 + 175, 1025, 550, 925, 550, 11105, 7144, 1021, 157, 786,
            {{405, 422.5, 925, 863.5}, {11050, 7065.5, 11470, 7428}},
            {375, 392.5, 11500, 7458}, {345, 362.5, 11530, 7488},
            Avec(a ? std::vector<Mot>{{"z", 345, -39, 14, true, false, "Symbol"},
                                      {"m", 535, 94, 10, true},
                                      {"he", 11245, 7488, 12, true}}
                   : std::vector<Mot>{{"AH", 345, 78, 12, true}, {"AH", 11200, 7488, 12, true}},
                 Unites(s)),
            {{750, 262.5, Droite}, {245, 362.5, Bas}, {11630, 7488, Haut}, {11100, 7588, Gauche}},
            {}};
  return {t, 11565, 870, 900, 770, 395, 10950, 16100, 1300, 200, 1100,
          {{265, 745, 770, 1100}, {10895, 16000, 11300, 16455}},
          {220, 700, 11345, 16500}, {175, 655, 11390, 16545},
          Avec(a ? std::vector<Mot>{{"z", 175, 230, 16, true, false, "Symbol"},
                                    {"m", 365, 360, 12, true},
                                    {"he", 11090, 16580, 14, true}}
                 : std::vector<Mot>{{"AH", 175, 253, 12, true}, {"AH", 11045, 16595, 12, true}},
               Unites(s)),
          {{595, 555, Droite}, {75, 655, Bas}, {11490, 16545, Haut}, {10945, 16645, Gauche}},
          {}};
}

// Table 2: labels on the left only; phi (the Symbol font's "j") then "e ou D".
Disposition GrilleTable2(SupportPage s) {
  const TableDieumegard t = TableDieumegard::Table2;
  if (s == SupportPage::Ecran)
    return {t, 5832 + 75, 925, 595, 825, 450, 0, 0, 1105, 170, 0,
            {{305, 455, 825, 935}},
            {275, 425, 11625, 7650}, {245, 395, 11655, 7680},
            {{"j", 245, -15, 14, true, true, "Symbol"}, {"e ou D", 445, 135, 10, true},
             Unite("deg.", 488, 425), Unite("min.", 318, 680)},
            {{1225, 295, Droite}, {145, 395, Bas}},
            {}};
  return {t, 11790, 870, 900, 770, 395, 0, 0, 1300, 200, 0,
          {{265, 745, 770, 1100}},
          {220, 700, 11570, 16200}, {175, 655, 11615, 16245},
          {{"j", 175, 200, 16, true, true, "Symbol", true}, {"e", 365, 430, 8, true, true},
           {"ou D", 540, 350, 12, true}, Unite("deg.", 520, 750), Unite("min.", 270, 1000)},
          {{1170, 555, Droite}, {75, 655, Bas}},
          {}};
}

// Table 3: milles across, dizaines down, the two pictures that name them outside the frame.
Disposition GrilleTable3(SupportPage s) {
  const TableDieumegard t = TableDieumegard::Table3;
  if (s == SupportPage::Ecran)
    return {t, 6086, 1050, 1235, 950, 575, 0, 0, 1805, 190, 0,
            {},
            {400, 1045, 11750, 7600}, {370, 1015, 11780, 7630},
            {},
            {},
            {{ImageDizaines, 123, 3272.5, 217, 2100}, {ImageMilles, 5010, 768, 2100, 217}}};
  return {t, 11964, 957, 2500, 857, 482, 0, 0, 2900, 200, 0,
          {},
          {307, 2300, 11657, 15000}, {262, 2255, 11702, 15045},
          {},
          {},
          {{ImageDizaines, 0, 7600, 217, 2100}, {ImageMilles, 4909.5, 1993, 2100, 217}}};
}

Disposition DispositionDe(TableDieumegard t, SupportPage s) {
  switch (t) {
    case TableDieumegard::Table1:
    case TableDieumegard::TableA: return GrilleTable1(t, s);
    case TableDieumegard::Table2: return GrilleTable2(s);
    case TableDieumegard::Table3: return GrilleTable3(s);
  }
  return GrilleTable1(t, s);
}

// ---------------------------------------------------------------------------------------------
// Texts. Headings and labels from the page's first argument and the blocks' indices: columns i
// (their block), rows k (level 0 of the rows).

std::string EnTete(const ContextePage& c) { return EtiquetteDegres(c.arguments[0] + c.Indice()); }
std::string PiedTable1(const ContextePage& c) {
  return EtiquetteDegres(DegreBasTable1(c.arguments[0], c.Indice()));
}
std::string PiedTableA(const ContextePage& c) {
  return EtiquetteDegres(DegreBasTableA(c.arguments[0], c.Indice()));
}
std::string Minute(const ContextePage& c) { return EtiquetteMinutes(c.Indice(0)); }
std::string MinuteDroite(const ContextePage& c) {
  return EtiquetteMinutes(dieumegard::MinuteDroite(c.Indice(0)));
}
std::string Dizaines(const ContextePage& c) {
  return EtiquetteMinutes(ArgumentLigne(TableDieumegard::Table3, c.Indice(0)));
}
bool AvecBarres(const ContextePage& c) { return BarresTable1(c.arguments[0]); }

// ---------------------------------------------------------------------------------------------
// The page

RepetitionPage Colonnes(TableDieumegard t) {
  RepetitionPage r;
  r.debut = Borne(0);
  r.fin = Borne(NombreColonnes(t) - 1);
  r.pasX = Abs(PasColonne);
  r.pasCellule = CelluleTable(t, 1, 0);
  return r;
}

// The rows from the page's argument 1 to its argument 2, by groups of five.
RepetitionPage Lignes(TableDieumegard t, double pas) {
  RepetitionPage r;
  r.debut = BorneArgument(1);
  r.fin = BorneArgument(2);
  r.pasY = Abs(pas);
  r.groupe = 5;
  r.pasCellule = CelluleTable(t, 0, ArgumentLigne(t, 1));
  return r;
}

PageDessin Fait(TableDieumegard t, SupportPage s) {
  const Disposition g = DispositionDe(t, s);
  const bool papier = s == SupportPage::Papier;
  // The outer frame and the arrows: thin on screen; on paper dashed with the tables' thick
  // pen, which draws solid once it is wider than one pixel.
  auto Epais = [papier](ElementPage e) {
    return papier ? std::move(e).Plume(PlumePage::Regle).StyleTrait(plateforme::TraitTirets) : e;
  };
  static constexpr const char* Titres[] = {"TABLE 1", "TABLE 2", "TABLE 3", "TABLE A"};

  PageDessin p;
  auto& e = p.elements;
  e.push_back(Titre(Lit(Titres[static_cast<int>(t)])).Taille(papier ? 12 : 10));
  e.push_back(Reinitialise());
  e.push_back(Bloc(Colonnes(t), {Texte(Fonction(EnTete), Abs(g.xEntete), Abs(g.yEntete)).Gras()}));
  e.push_back(Reinitialise());
  std::vector<ElementPage> ligne = {
      Texte(Fonction(t == TableDieumegard::Table3 ? Dizaines : Minute), Abs(g.xGauche),
            Abs(g.yLigne))
          .Gras()};
  if (g.xDroite > 0)
    ligne.push_back(Texte(Fonction(MinuteDroite), Abs(g.xDroite), Abs(g.yLigne)).Gras());
  e.push_back(Bloc(Lignes(t, g.pas), std::move(ligne)));
  if (g.yPied > 0) {
    e.push_back(Reinitialise());
    e.push_back(Bloc(Colonnes(t),
                     {Texte(Fonction(t == TableDieumegard::Table1 ? PiedTable1 : PiedTableA),
                            Abs(g.xEntete), Abs(g.yPied))
                          .Gras()}));
  }
  e.push_back(Reinitialise());
  e.push_back(Bloc(Lignes(t, g.pas),
                   {Bloc(Colonnes(t), {Texte(Cel(0), Abs(g.xValeur), Abs(g.yLigne))})}));
  if (t == TableDieumegard::Table1) {
    e.push_back(Reinitialise());
    e.push_back(Bloc(Colonnes(t), {Texte(Lit("_"), Abs(g.xValeur), Abs(g.yBarre)).Gras()})
                    .Si(SiFonction(AvecBarres)));
  }
  // The lines: the diagonal of the top-left corner, the inner frame, the diagonal of the
  // bottom-right corner, the outer frame.
  e.push_back(Reinitialise());
  auto Diagonale = [](const Segment& d) {
    return Trait(Abs(d.x1), Abs(d.y1), Abs(d.x2), Abs(d.y2));
  };
  if (!g.diagonales.empty()) e.push_back(Diagonale(g.diagonales[0]));
  const Segment& i = g.interieur;
  e.push_back(Cadre(Abs(i.x1), Abs(i.y1), Abs(i.x2), Abs(i.y2)));
  for (size_t k = 1; k < g.diagonales.size(); ++k) e.push_back(Diagonale(g.diagonales[k]));
  const Segment& x = g.exterieur;
  e.push_back(Epais(Cadre(Abs(x.x1), Abs(x.y1), Abs(x.x2), Abs(x.y2))));
  e.push_back(Reinitialise());
  for (const Mot& m : g.mots) {
    ElementPage mot = Texte(Lit(m.texte), Abs(m.x), Abs(m.y)).Taille(m.taille);
    mot.style.police = m.police;
    mot.style.gras = m.gras;
    mot.style.italique = m.italique;
    mot.style.opaque = m.opaque;
    // A unit between the inner frame's top and bottom rules, clear of both.
    if (m.unite)
      mot = std::move(mot).Boite(
          Abs(0),
          NombreCalcule([](const ContextePage& c) { return -2 * BlancContreTrait(c); },
                        i.y2 - i.y1),
          Abs(0), NombreCalcule(BlancContreTrait, i.y1 - m.y));
    e.push_back(std::move(mot));
    e.push_back(Reinitialise());
  }
  for (const FlechePage& f : g.fleches) {
    e.push_back(Epais(Fleche(Abs(f.x), Abs(f.y), f.angle)));
    e.push_back(Reinitialise());
  }
  for (const ImagePage& im : g.images)
    e.push_back(Image(im.fichier, Abs(im.x), Abs(im.y), Abs(im.largeur), Abs(im.hauteur)));
  return p;
}

int Rang(TableDieumegard t) { return static_cast<int>(t); }

}  // namespace

const PageDessin& PageDieumegard(TableDieumegard t, SupportPage support) {
  static const std::array<std::array<PageDessin, 2>, 4> pages = [] {
    std::array<std::array<PageDessin, 2>, 4> r;
    for (TableDieumegard t : {TableDieumegard::Table1, TableDieumegard::Table2,
                              TableDieumegard::Table3, TableDieumegard::TableA}) {
      r[Rang(t)][0] = Fait(t, SupportPage::Ecran);
      r[Rang(t)][1] = Fait(t, SupportPage::Papier);
    }
    return r;
  }();
  return pages[Rang(t)][support == SupportPage::Papier ? 1 : 0];
}

GeometriePage GeometrieDieumegard(TableDieumegard t, SupportPage support) {
  GeometriePage g;
  g.support = support;
  g.titre = DispositionDe(t, support).titre;
  if (support == SupportPage::Papier) {
    g.regleTitre = RegleTitre::Centre;
    g.efface = false;
  } else {
    g.regleTitre = RegleTitre::ParCaracteres;
  }
  return g;
}

PageImprimee FormatDieumegard(TableDieumegard t) {
  PageImprimee f;
  f.largeur = static_cast<float>(DispositionDe(t, SupportPage::Papier).titre);
  f.hauteur = t == TableDieumegard::Table1 || t == TableDieumegard::TableA ? 17011 : 17010;
  return f;
}

void AffichePage(plateforme::Surface& s, Définitions& d) {
  const TableDieumegard t = TableDePage(d.PageAffichee);
  d.DecalageVertical = static_cast<int16_t>(DecalageNormalise(t, d.DecalageVertical));
  const int premiere = d.DecalageVertical;
  const int derniere = std::min(premiere + LignesEcran(t), NombreLignes(t)) - 1;
  DessinePage(s, d, PageDieumegard(t, SupportPage::Ecran),
              GeometrieDieumegard(t, SupportPage::Ecran), ArgumentsDemiPage(d, premiere, derniere));
}

void ImprimePage(Définitions& d, QWidget* fenetre) {
  const TableDieumegard t = TableDePage(d.PageImprimee);
  ::ImprimePage(d, fenetre, FormatDieumegard(t), PageDieumegard(t, SupportPage::Papier),
                GeometrieDieumegard(t, SupportPage::Papier),
                ArgumentsDemiPage(d, 0, NombreLignes(t) - 1));
}

}  // namespace dieumegard
