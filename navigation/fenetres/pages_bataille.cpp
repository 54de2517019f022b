/*
 * Describes the two Bataille table pages for the page engine and computes their layout. Grille
 * derives every x and y from the row pitch p and the column count n. Images places the pictures on
 * that grid, and GeometrieBataille publishes grid values, text positions, rules and picture
 * rectangles under the names that Fait's elements read. Fait builds one description per table,
 * cached by PageBataille. AffichePage draws the rows of the scrolled half, and ImprimePage draws
 * every row on paper.
 */
#include "navigation/fenetres/pages_bataille.h"

#include <cmath>
#include <string>
#include <utility>

#include "commun/fenetres/dessin_page.h"
#include "navigation/fenetres/arguments_demi_page.h"
#include "plateforme/runtime.h"

namespace bataille {

namespace {

// Column pitch across, used by the column repetitions and by the grid's E = B + 630 n.
constexpr double PasColonne = 630;
// The folder of the pictures, under the program folder.
constexpr const char* DossierImages = "\\Images et fichiers Pack 2\\";

// Sized for the longer list: Table 2 has eleven pictures, Table 1 eight, and both Fait and
// GeometrieBataille index NomsImages by picture position.
constexpr int ImagesMax = 11;  // the pictures of Table 2, its banner included

bool EstTable1(TableBataille t) { return t == TableBataille::Table1; }

// The names under which the geometry holds the rectangle of picture k.
struct NomsImage {
  const char* x;
  const char* y;
  const char* largeur;
  const char* hauteur;
};
// Fait reads these names with Col and GeometrieBataille fixes them, so both sides must use the
// same entry for picture k.
constexpr NomsImage NomsImages[ImagesMax] = {
    {"image0.x", "image0.y", "image0.l", "image0.h"},
    {"image1.x", "image1.y", "image1.l", "image1.h"},
    {"image2.x", "image2.y", "image2.l", "image2.h"},
    {"image3.x", "image3.y", "image3.l", "image3.h"},
    {"image4.x", "image4.y", "image4.l", "image4.h"},
    {"image5.x", "image5.y", "image5.l", "image5.h"},
    {"image6.x", "image6.y", "image6.l", "image6.h"},
    {"image7.x", "image7.y", "image7.l", "image7.h"},
    {"image8.x", "image8.y", "image8.l", "image8.h"},
    {"image9.x", "image9.y", "image9.l", "image9.h"},
    {"image10.x", "image10.y", "image10.l", "image10.h"},
};

// A thick line of the paper: dashed with the tables' thick pen, which draws solid once it is
// wider than one pixel; thin on screen.
ElementPage Epais(ElementPage e) {
  // Copied before the move: the original serves the screen, the copy with the rule pen and dashes
  // serves paper, and the opposite conditions let only one of them draw.
  ElementPage papier = e;
  papier = std::move(papier).Plume(PlumePage::Regle).StyleTrait(plateforme::TraitTirets);
  return Groupe({}, {std::move(e).Si(SurEcran()), std::move(papier).Si(SurPapier())});
}

RepetitionPage Colonnes(TableBataille t) {
  RepetitionPage r;
  r.debut = Borne(1);
  // Sixteen value columns for Table 1 and fifteen for Table 2, the same count as the grid's n.
  r.fin = Borne(EstTable1(t) ? 16 : 15);
  r.pasX = Abs(PasColonne);
  r.pasCellule = EstTable1(t) ? CelluleEnTeteTable1(1) : CelluleEnTeteTable2(1);
  return r;
}

// The rows j from the page's argument 1 to its argument 2, an empty pitch after every five.
RepetitionPage Lignes() {
  RepetitionPage r;
  // Arguments 1 and 2 come from ArgumentsDemiPage: the scrolled half on screen, 1 to NombreLignes
  // on paper.
  r.debut = BorneArgument(1);
  r.fin = BorneArgument(2);
  r.pasY = Col("p");
  r.groupe = 5;
  r.pasCellule = 1;
  return r;
}

PageDessin Fait(TableBataille t) {
  const bool un = EstTable1(t);
  const char* titre = un ? "TABLE 1" : "TABLE 2";
  PageDessin p;
  auto& e = p.elements;
  e.push_back(Titre(Lit(titre)).Si(SurEcran()));
  // The title is added twice under opposite conditions, at size 12 only on paper.
  e.push_back(Titre(Lit(titre)).Taille(12).Si(SurPapier()));
  // The paper list serves both supports because only the file names and papierSeul are read here;
  // the rectangles come from the geometry by name, for each support, and both supports give the
  // same pictures in the same order.
  const std::vector<ImageBataille> images = Images(t, SupportPage::Papier);
  auto ImageK = [&images](size_t k) {
    const NomsImage& n = NomsImages[k];
    ElementPage i = Image(std::string(DossierImages) + images[k].fichier, Col(n.x), Col(n.y),
                          Col(n.largeur), Col(n.hauteur));
    return images[k].papierSeul ? std::move(i).Si(SurPapier()) : i;
  };
  // The banner under the printed title.
  for (size_t k = 0; k < images.size(); ++k)
    if (images[k].papierSeul) e.push_back(ImageK(k));
  e.push_back(Reinitialise());
  // Headings and footings of the columns, row labels, values.
  const int pied = un ? CellulePiedTable1(0) : CellulePiedTable2(0);
  e.push_back(Bloc(Colonnes(t), {Texte(Cel(0), Col("xEnTete"), Col("Yh")).Gras(),
                                 Texte(Cel(pied), Col("xEnTete"), Col("Yf")).Gras()}));
  std::vector<ElementPage> ligne = {
      Texte(Cel(0), Col("xGauche"), Col("y0")).Gras(),
      Texte(Cel(un ? CelluleComplementTable1(0) : CelluleComplementTable2(0)), Col("xDroite"),
            Col("y0"))
          .Gras()};
  // Only Table 2 has the supplement label column, and GeometrieBataille fixes xSupplement only for
  // that table.
  if (!un)
    ligne.push_back(Texte(Cel(CelluleSupplementTable2(0)), Col("xSupplement"), Col("y0")).Gras());
  ligne.push_back(Bloc(Colonnes(t), {Texte(Cel(0), Col("xValeur"), Col("y0"))}));
  e.push_back(Bloc(Lignes(), std::move(ligne)));
  // The lines, black: the inner frame; the outer frame d outside it; the rules beside the
  // labels and under the headings and above the footings.
  e.push_back(Reinitialise());
  // The inner frame runs from A, T to R, V; the outer one lies d outside it and is dashed and
  // thick on paper.
  e.push_back(Cadre(Col("A"), Col("T"), Col("R"), Col("V")));
  e.push_back(Epais(Cadre(Somme("A", 1, "d", -1), Somme("T", 1, "d", -1), Somme("R", 1, "d", 1),
                          Somme("V", 1, "d", 1))));
  for (const char* x : {"xRegleGauche", "xRegleDroite"})
    e.push_back(Epais(Trait(Col(x), Somme("T", 1, "d", 1), Col(x), Somme("V", 1, "d", -1))));
  for (const char* y : {"yRegleHaut", "yRegleBas"})
    e.push_back(Epais(Trait(Somme("A", 1, "d", 1), Col(y), Somme("R", 1, "d", -1), Col(y))));
  // The pictures, those on the frame lines over the lines.
  e.push_back(Reinitialise());
  for (size_t k = 0; k < images.size(); ++k)
    if (!images[k].papierSeul) e.push_back(ImageK(k));
  return p;
}

}  // namespace

// Paper Table 1, traced: p = 180, h = 90, X0 = 57, A = 147, B = 547, E = 547 + 630 × 16 = 10627, R
// = 11027, T = 1980, Yh = 2520.
GrilleBataille Grille(TableBataille t, SupportPage support) {
  const bool papier = support == SupportPage::Papier;
  GrilleBataille g{};
  g.p = papier ? 180 : 157;
  g.h = rt::Arrondi(g.p / 2);
  g.X0 = papier ? (EstTable1(t) ? 57 : 64) : 400;
  g.d = papier ? 45 : 30;
  g.n = EstTable1(t) ? 16 : 15;
  g.A = g.X0 + g.h;
  g.B = g.A + 400;
  g.E = g.B + PasColonne * g.n;
  g.R = g.E + (EstTable1(t) ? 400 : 900);
  g.T = (papier ? 11 : 4) * g.p;
  g.Yh = g.T + 3 * g.p;
  g.lignes = papier ? NombreLignes : LignesEcran;
  // Row k (from 1): Yh + p (k + 1) + p floor((k - 1) / 5).
  auto y = [&g](int k) { return g.Yh + g.p * (k + 1) + g.p * ((k - 1) / 5); };
  g.yPremiere = y(1);
  g.yDerniere = y(g.lignes);
  // The footings lie two pitches below the last row, and the bottom edge V four pitches below the
  // footings.
  g.Yf = g.yDerniere + 2 * g.p;
  g.V = g.Yf + 4 * g.p;
  return g;
}

std::vector<ImageBataille> Images(TableBataille t, SupportPage support) {
  const bool papier = support == SupportPage::Papier;
  const GrilleBataille g = Grille(t, support);
  const double p = g.p, d = g.d, A = g.A, B = g.B, E = g.E, R = g.R, T = g.T, V = g.V;
  // Centred between B and E across.
  auto Centre = [&](double largeur) { return (B + E) / 2 - largeur / 2; };
  // Picture sizes scale with p, so each picture keeps its proportions on both supports.
  const double wLatitude = 4 * 45 * p / 133;
  const ImageBataille latitude = {"Latitude.bmp",
                                  A + (400 - wLatitude) / 2 + d, T + 2 * d, wLatitude - 2 * d,
                                  4 * p - 2 * d, false};
  const double lSinus = 61 * p / 54, hSinus = 1.5 * 176 * p / 54;
  const double lCosinus = 65 * p / 54, hCosinus = 1.5 * 254 * p / 54;
  if (EstTable1(t)) {
    const double w = 8 * 1584 * p / 231;
    const double wPole = 960 * p / 54;
    const double lHorizontal = 1.5 * 250 * p / 54;
    return {
        {"Bataille1.bmp", A + (R - A - w) / 4, 2 * p, w, 8 * p, true},
        {"Angle au Pôle.bmp", Centre(wPole), T + p, wPole, p, false},
        {"Angle au Pôle.bmp", Centre(wPole), V - 2 * p, wPole, p, false},
        latitude,
        {"Cosinus horizontal.bmp", B + 13 * PasColonne,
         T + p / 2 - (papier ? d : 0) - p, lHorizontal, p, false},
        {"Cosinus horizontal.bmp", B + 315, V - p / 2, lHorizontal, p,
         false},
        {"Sinus vertical.bmp", (papier ? A - d : A) - lSinus / 2,
         T + 14 * p, lSinus, hSinus, false},
        {"Cosinus vertical.bmp", R - lCosinus / 2,
         T + (papier ? 60 : 28) * p, lCosinus, hCosinus, false},
    };
  }
  const double wDeclinaison = 862 * p / 68, wAzimut = 738 * p / 69;
  const double lTangente = 1.5 * 300 * p / 54, hTangente = 68 * p / 54;
  const double lCotangente = 1.5 * 380 * p / 54, hCotangente = (papier ? 76 : 71) * p / 54;
  // Table 2 repeats the latitude picture in the bottom band, placed up from V instead of down from
  // T.
  ImageBataille latitudeBas = latitude;
  latitudeBas.y = V - 4 * p + d;
  return {
      {"Bataille2.bmp", A - d, 2 * p, R - A + 2 * d, 8 * p, true},
      {"Angle au Pôle 2.bmp", E + d, T + d, 900 - 2 * d, 4 * p - 2 * d,
       false},
      {"Angle au Pôle 2.bmp", E + d, V - 4 * p + d, 900 - 2 * d,
       4 * p - 2 * d, false},
      {"Déclinaison.bmp", Centre(wDeclinaison), T + p, wDeclinaison,
       86 * p / 68, false},
      {"Azimut.bmp", Centre(wAzimut), V - 2 * p, wAzimut, p, false},
      latitude,
      latitudeBas,
      {"Tangente.bmp", B + 11 * PasColonne, T + p / 2 - hTangente,
       lTangente, hTangente, false},
      {"Cotangente.bmp", B + 315, V + 3 * p / 4 - hCotangente,
       lCotangente, hCotangente, false},
      {"Cosinus vertical.bmp", (papier ? A - d : A) - lCosinus / 2,
       T + 14 * p, lCosinus, hCosinus, false},
      {"Sinus vertical.bmp", (papier ? R + d : R) - lSinus / 2,
       T + (papier ? 60 : 28) * p, lSinus, hSinus, false},
  };
}

// Both static pages are built on the first call, whichever table it asks for, and are shared
// afterwards.
const PageDessin& PageBataille(TableBataille t) {
  static const PageDessin un = Fait(TableBataille::Table1);
  static const PageDessin deux = Fait(TableBataille::Table2);
  return EstTable1(t) ? un : deux;
}

GeometriePage GeometrieBataille(TableBataille t, SupportPage support) {
  const bool papier = support == SupportPage::Papier;
  const GrilleBataille q = Grille(t, support);
  GeometriePage g;
  g.support = support;
  g.Fixe("p", q.p).Fixe("h", q.h).Fixe("X0", q.X0).Fixe("d", q.d).Fixe("n", q.n);
  g.Fixe("A", q.A).Fixe("B", q.B).Fixe("E", q.E).Fixe("R", q.R).Fixe("T", q.T).Fixe("Yh", q.Yh);
  g.Fixe("y0", q.yPremiere).Fixe("Yf", q.Yf).Fixe("V", q.V);
  // The texts across.
  const bool un = EstTable1(t);
  // Table 2 headings on screen start 45 left of B; every other case starts 45 right of it.
  g.Fixe("xEnTete", q.B + (!papier && !un ? -45 : 45)).Fixe("xValeur", q.B + 140);
  g.Fixe("xGauche", q.A + 120);
  g.Fixe("xDroite", q.E + (un ? (papier ? 60 : 0) : (papier ? 50 : 25)));
  // On paper the supplement column stands 450 right of E, inside the 900 that R leaves after E for
  // Table 2.
  if (!un) g.Fixe("xSupplement", q.E + (papier ? 450 : 425));
  // The rules.
  g.Fixe("xRegleGauche", q.B + 25).Fixe("xRegleDroite", q.E - 75);
  // The rules lie 4.5 pitches inside the frame at top and bottom, between the heading and footing
  // bands and the rows.
  g.Fixe("yRegleHaut", q.T + 4.5 * q.p).Fixe("yRegleBas", q.V - 4.5 * q.p);
  const std::vector<ImageBataille> images = Images(t, support);
  for (size_t k = 0; k < images.size(); ++k) {
    const NomsImage& n = NomsImages[k];
    g.Fixe(n.x, images[k].x).Fixe(n.y, images[k].y);
    g.Fixe(n.largeur, images[k].largeur).Fixe(n.hauteur, images[k].hauteur);
  }
  g.trait = CouleurFixe(plateforme::Noir);
  // On paper the title is centred on the format width and the page is not erased first; on screen
  // it is placed by characters from x = 400 + 6132 - 300 = 6232.
  if (papier) {
    g.regleTitre = RegleTitre::Centre;
    g.titre = FormatBataille(t).largeur;
    g.efface = false;
  } else {
    // x = 400 + 73 (84 - n) - 300.
    g.regleTitre = RegleTitre::ParCaracteres;
    g.titre = 400 + 73 * 84 - 300;
  }
  return g;
}

PageImprimee FormatBataille(TableBataille t) {
  PageImprimee f;
  // On paper Table 1's outer frame ends at R + d = 11072, within the 11135 width.
  f.largeur = EstTable1(t) ? 11135 : 11051;
  f.hauteur = EstTable1(t) ? 16650 : 16695;
  return f;
}

void AffichePage(plateforme::Surface& s, Définitions& d) {
  const TableBataille t = TableDePage(d.PageAffichee);
  // Rows count from 1, so a normalised offset of 0 shows rows 1 to LignesEcran.
  const int premiere = DecalageNormalise(d.DecalageVertical) + 1;
  DessinePage(s, d, PageBataille(t), GeometrieBataille(t, SupportPage::Ecran),
              ArgumentsDemiPage(d, premiere, premiere + LignesEcran - 1));
}

void ImprimePage(Définitions& d, QWidget* fenetre) {
  const TableBataille t = TableDePage(d.PageImprimee);
  ::ImprimePage(d, fenetre, FormatBataille(t), PageBataille(t),
                GeometrieBataille(t, SupportPage::Papier), ArgumentsDemiPage(d, 1, NombreLignes));
}

}  // namespace bataille
