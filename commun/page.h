// The page engine's description: a page is data, a list of items in drawing order (texts,
// lines, boxes, filled boxes, pictures, circles, value boxes, check-box crosses, font resets and
// repeated blocks of items), each placed by numbers that the support's geometry resolves. One
// routine draws a page on any surface (commun/fenetres/dessin_page.h); this header is pure C++.
//
// A page describes its screen copy and its printed copy at once: an item's x and y name values
// of the geometry (the column "XV", the line pitch "L", the table top "T"...), and each support
// gives its own geometry. What differs beyond those values is told by conditions on the support.
//
// Coordinates are design twips; a text is placed by the top-left corner of its cell.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "astronomie/definitions.h"

enum class SupportPage { Ecran, Papier };

class ContextePage;
struct GeometriePage;
// A number that the drawing works out from the block and the page's data (the row on which a
// list's walk put a group), added to the rest of a NombrePage.
using FonctionNombre = double (*)(const ContextePage&);

// ---------------------------------------------------------------------------------------------
// Numbers

// constante + facteur1 x valeur(nom1) + facteur2 x valeur(nom2), the names read from the
// geometry. Inside a repeated block a number is moved by the block's steps, unless `fixe`.
struct NombrePage {
  double constante = 0;
  const char* nom1 = nullptr;
  double facteur1 = 1;
  const char* nom2 = nullptr;
  double facteur2 = 1;
  bool fixe = false;
  FonctionNombre fonction = nullptr;

  // The same number, not moved by the blocks around it (the top of a rule drawn from inside a
  // block, for example).
  NombrePage Fixe() const {
    NombrePage n = *this;
    n.fixe = true;
    return n;
  }
  NombrePage Plus(double v) const {
    NombrePage n = *this;
    n.constante += v;
    return n;
  }
};

// An absolute value.
inline NombrePage Abs(double v) { return {v}; }
// A named value of the geometry (a column, a pitch...), plus `plus`.
inline NombrePage Col(const char* nom, double plus = 0) { return {plus, nom}; }
// facteur x the named value, plus `plus`.
inline NombrePage Fois(double facteur, const char* nom, double plus = 0) {
  return {plus, nom, facteur};
}
// facteur1 x nom1 + facteur2 x nom2 + plus ("T + 3 L": Somme("T", 1, "L", 3)).
inline NombrePage Somme(const char* nom1, double facteur1, const char* nom2, double facteur2,
                        double plus = 0) {
  return {plus, nom1, facteur1, nom2, facteur2};
}
// fonction(context) + plus.
inline NombrePage NombreCalcule(FonctionNombre f, double plus = 0) {
  NombrePage n{plus};
  n.fonction = f;
  return n;
}
// The names of the line grid: line n lies at LigneZero + n x HauteurLigne.
inline constexpr const char* LigneZero = "LigneZero";
inline constexpr const char* HauteurLigne = "HauteurLigne";
// Line n of the grid, moved by `decale` twips (a note 45 twips below its line: Ligne(16, 45)).
inline NombrePage Ligne(double n, double decale = 0) {
  return {decale, LigneZero, 1, HauteurLigne, n};
}
// A text raised above its line by twice its font size in points (the π of the worksheets).
inline double ReleveDeDeuxFoisLaTaille(double taille) { return -2 * taille; }

// ---------------------------------------------------------------------------------------------
// Data of one drawing beyond the block, which the page's functions read: what a walk worked out
// for the page just before it is drawn (the stars of a list's rows, its groups). The drawing
// keeps a reference: the data must outlive it. Read back as the type it was given.
class DonneesPage {
 public:
  DonneesPage() = default;
  template <class T>
  explicit DonneesPage(const T& donnees) : donnees_(&donnees), type_(&typeid(T)) {}

  template <class T>
  const T& Lit() const {
    if (!type_ || *type_ != typeid(T))
      throw std::logic_error("données de la page absentes ou d'un autre genre");
    return *static_cast<const T*>(donnees_);
  }

 private:
  const void* donnees_ = nullptr;
  const std::type_info* type_ = nullptr;
};

// Where the drawing stands when an item is drawn: the support, the member, the page's
// arguments, its data and the indices of the blocks around the item.

class ContextePage {
 public:
  ContextePage(const Définitions& d, SupportPage support, int membre,
               const std::array<int, 3>& arguments)
      : d(d), support(support), membre(membre), arguments(arguments) {}

  const Définitions& d;
  SupportPage support;
  int membre;
  std::array<int, 3> arguments;
  DonneesPage donnees;
  // The support's geometry, for the page's functions (a row's y from the table top and pitch).
  const GeometriePage* geometrie = nullptr;
  // Indices of the blocks, outermost first, and their number.
  std::array<int, 4> indices{};
  int niveaux = 0;
  // The sum of the blocks' cell steps: the cell of a moving cell reference is its number plus
  // this.
  int decalageCellule = 0;
  // Whether the innermost block is at its last step.
  bool dernier = false;

  // Index of block `niveau` (0 the outermost); -1 the innermost.
  int Indice(int niveau = -1) const;
  // A named value of the geometry (std::logic_error when it has none).
  double Valeur(std::string_view nom) const;
};

using FonctionTexte = std::string (*)(const ContextePage&);
using IndexeurCellule = int (*)(const ContextePage&);
using FonctionBorne = int (*)(const ContextePage&);
using FonctionChemin = std::filesystem::path (*)(const ContextePage&);
using TestPage = bool (*)(const ContextePage&);
using LectureVariable = double (*)(const Définitions&);
// A member's cell map (the star slots of the sight sheets): the cell the member reads in place
// of a sight cell.
using CarteCellules = int (*)(int);

// ---------------------------------------------------------------------------------------------
// Texts

// A slice of a text, by characters (not bytes): from character `debut`
// (1 the first), `longueur` characters (-1 to the end); or the last `derniers` characters; or
// all but the last `sansDerniers`. A text too short gives what it has.
struct Tranche {
  int debut = 1;
  int longueur = -1;
  int derniers = 0;
  int sansDerniers = 0;
};
inline Tranche Premiers(int n) { return {1, n}; }
inline Tranche Caracteres(int debut, int fin) { return {debut, fin - debut + 1}; }
inline Tranche Depuis(int debut) { return {debut, -1}; }
inline Tranche Derniers(int n) { return {1, -1, n}; }
inline Tranche SansDerniers(int n) { return {1, -1, 0, n}; }
// The part `t` of `texte` (UTF-8, counted in characters).
std::string Extrait(const std::string& texte, const Tranche& t);

// A literal, a cell (or a part of it) between two literals, or a text made by a function of the
// block and the page's arguments (a title from the year, a label from an index). The cell is
// `cellule` plus the blocks' cell steps (unless `celluleFixe`), or the indexer's result; then the
// member's cell map. A text that comes out empty draws nothing.
struct TextePage {
  std::string avant;
  int cellule = -1;  // -1: no cell
  bool celluleFixe = false;
  IndexeurCellule indexeur = nullptr;
  Tranche tranche;
  std::string apres;
  FonctionTexte fonction = nullptr;
  bool majuscules = false;

  bool ACellule() const { return cellule >= 0 || indexeur != nullptr; }
};
inline TextePage Lit(std::string texte) {
  TextePage t;
  t.avant = std::move(texte);
  return t;
}
inline TextePage Cel(int cellule, std::string avant = {}, std::string apres = {}) {
  TextePage t;
  t.avant = std::move(avant);
  t.cellule = cellule;
  t.apres = std::move(apres);
  return t;
}
inline TextePage Cel(int cellule, Tranche tranche) {
  TextePage t = Cel(cellule);
  t.tranche = tranche;
  return t;
}
inline TextePage CelFixe(int cellule) {
  TextePage t = Cel(cellule);
  t.celluleFixe = true;
  return t;
}
inline TextePage CelIndexee(IndexeurCellule indexeur, Tranche tranche = {}) {
  TextePage t;
  t.indexeur = indexeur;
  t.tranche = tranche;
  return t;
}
inline TextePage Fonction(FonctionTexte f) {
  TextePage t;
  t.fonction = f;
  return t;
}

// ---------------------------------------------------------------------------------------------
// Conditions

struct ConditionPage {
  enum class Genre {
    Toujours,
    Et,
    Ou,
    Non,
    Support,
    Membre,       // the page is drawn for one of `valeurs`
    Variable,     // a variable of the block compared with `valeurs`
    Argument,     // argument `numero` compared with `valeurs`
    Indice,       // index of block `numero` (-1 the innermost) compared with `valeurs`
    Dernier,      // the innermost block is at its last step
    CelluleVide,  // the cell of `texte` (a cell reference) is empty
    CelluleEgale,  // the cell of `texte` equals `egale`
    Fonction       // `test` holds
  };
  enum class Comparaison { Dans, HorsDe, Inferieur, SuperieurOuEgal };

  Genre genre = Genre::Toujours;
  std::vector<ConditionPage> sous;
  SupportPage support = SupportPage::Ecran;
  LectureVariable variable = nullptr;
  int numero = 0;
  Comparaison comparaison = Comparaison::Dans;
  std::vector<double> valeurs;
  TextePage texte;
  std::string egale;
  TestPage test = nullptr;
};

ConditionPage Et(std::vector<ConditionPage> conditions);
ConditionPage Ou(std::vector<ConditionPage> conditions);
ConditionPage Non(ConditionPage condition);
ConditionPage SurEcran();
ConditionPage SurPapier();
ConditionPage PourMembres(std::vector<int> membres);
// The variable's value is one of `valeurs`, or none of them.
ConditionPage SiVariable(LectureVariable variable, std::vector<double> valeurs);
ConditionPage SiVariableHorsDe(LectureVariable variable, std::vector<double> valeurs);
ConditionPage SiVariableInferieure(LectureVariable variable, double valeur);
ConditionPage SiVariableAuMoins(LectureVariable variable, double valeur);
ConditionPage SiArgument(int numero, std::vector<double> valeurs);
ConditionPage SiIndice(int niveau, std::vector<double> valeurs);
ConditionPage SiDernier();
ConditionPage SiCelluleVide(TextePage cellule);
ConditionPage SiCelluleEgale(TextePage cellule, std::string texte);
// A test of the page's own (a sign that disagrees with a letter, a row that holds a star).
ConditionPage SiFonction(TestPage test);

// The variables of the block that the sheets' conditions read.
double VarModeSolution(const Définitions& d);
double VarCasParticulierDieumegard(const Définitions& d);
double VarSigneIntercept(const Définitions& d);
double VarQuadrantAzimut(const Définitions& d);
double VarBordObserve(const Définitions& d);
double VarLongitudeEstimee(const Définitions& d);

// ---------------------------------------------------------------------------------------------
// Styles, colours, pens

// Font of a text: `police` nullptr is the support's reset font ("MS Sans Serif" on screen,
// "Arial" on paper); sizes are nominal (the printer prints round(n x scale)).
struct StylePage {
  const char* police = nullptr;
  double taille = 8;
  bool gras = false;
  bool italique = false;
  bool souligne = false;
  bool opaque = false;  // the text's cell painted in the background colour
  bool crenage = true;  // off: no kerning pair, figures in line down a column (plateforme::Police)
};

// A colour: the geometry's text or line colour, the surface's drawing colour when the page
// began, an entry of the colour table, or a fixed value.
struct CouleurDessin {
  enum class Genre { Texte, Trait, Courante, Role, Fixe };
  Genre genre = Genre::Texte;
  int32_t valeur = 0;
};
inline CouleurDessin CouleurTexteGeometrie() { return {CouleurDessin::Genre::Texte}; }
inline CouleurDessin CouleurTraitGeometrie() { return {CouleurDessin::Genre::Trait}; }
inline CouleurDessin CouleurCourante() { return {CouleurDessin::Genre::Courante}; }
inline CouleurDessin CouleurRole(int role) { return {CouleurDessin::Genre::Role, role}; }
inline CouleurDessin CouleurFixe(int32_t rgb) { return {CouleurDessin::Genre::Fixe, rgb}; }

// Pen of a line or a box, in printer pixels on paper (s the print scale); 1 on screen but for
// Epaisse (2) and Connecteur (3).
enum class PlumePage {
  Fine,    // 1
  Regle,   // a table's rules: round(3 s), at least 1
  Cadre,   // the worksheets' value boxes: round(3 s) + 1
  Cinq,    // round(5 s) + 1
  Six,     // round(6 s)
  Epaisse, // the thick frames of a table: round(3 s), at least 1; 2 on screen
  Connecteur,  // the worksheets' arrows: 3 on screen, round(5 s) + 1 on paper
  Double,  // a table's thick rule beside thin ones of round(3 s): round(6 s), at least 1; 2 on
           // screen
};
int LargeurPlume(PlumePage plume, SupportPage support, float echelle);

// ---------------------------------------------------------------------------------------------
// Items

// The steps of a repeated block: its index k runs from `debut` to `fin` (inclusive; the values
// of constants, of an argument, of a named value of the geometry, or of a function). Step
// t = k - debut moves the items by t x pasX across and by (t + extra) x pasY down, extra being
// (t - decalageGroupe) div groupe (truncated) when the rows go in groups of `groupe` with one
// empty row between groups; the cells move by k x pasCellule. With `arret`, the block stops at
// the first step whose `arret` cell is empty.
struct BornePage {
  int constante = 0;
  int argument = -1;        // plus argument n of the page
  const char* nom = nullptr;  // plus the named value of the geometry
  FonctionBorne fonction = nullptr;
};
inline BornePage Borne(int v) { return {v}; }
inline BornePage BorneArgument(int argument, int plus = 0, const char* nom = nullptr) {
  return {plus, argument, nom};
}
inline BornePage BorneFonction(FonctionBorne f) { return {0, -1, nullptr, f}; }

struct RepetitionPage {
  BornePage debut, fin;
  NombrePage pasX, pasY;
  int pasCellule = 0;
  int groupe = 0;
  int decalageGroupe = 0;
  bool arret = false;
  TextePage celluleArret;
  bool seul = false;  // no repeat: the items once, under the block's condition (Groupe)
};

enum class GenreElement {
  Texte,
  Titre,          // a text placed across by the geometry's title rule
  Ligne,
  Cadre,          // an outline box, unfilled
  Plein,          // a filled box
  Image,          // a picture file stretched over x, y, largeur (x2) x hauteur (y2)
  Cercle,         // centre x, y, radius x2
  CadreValeur,    // the worksheets' box around a value at x, y of width x2
  Croix,          // the two diagonals of the value box at x, y of width x2
  Reinitialise,   // the font and pen reset of the support
  Bloc,           // items repeated (or grouped under one condition)
  Fleche,         // an arrow from x, y towards `angle`: a shaft of x2, two barbs of y2
};

struct ElementPage {
  GenreElement genre = GenreElement::Texte;
  TextePage texte;
  NombrePage x, y, x2, y2;
  StylePage style;
  CouleurDessin couleur;
  bool couleurDonnee = false;  // otherwise the geometry's text or line colour
  PlumePage plume = PlumePage::Fine;
  int styleTrait = 0;  // plateforme::StyleTrait (0 solid, 1 dashes...)
  bool plein = false;  // a filled circle
  bool basCourt = false;  // the value box ends 10 twips higher (the hour boxes)
  // The value box kept inside its own line (from y + HautDansSaLigne to y + HauteurLigne -
  // BasDansSaLigne, by the support): a box between two lines of text would otherwise run along
  // the one above like an underline.
  bool dansSaLigne = false;
  double angle = 0;       // arrow: degrees, 0 pointing right, 90 up
  std::string fichier;  // picture: a path under the program folder ("\Images...\Lune00.bmp")
  FonctionChemin chemin = nullptr;  // or a path made from the block
  // Screen: a picture that cannot be read leaves its rectangle framed, naming the file, in place
  // of nothing (a page that is only its picture).
  bool cadreSiIllisible = false;
  // A text at its x on screen, placed across by the geometry's title rule on paper (a subtitle
  // centred on the printed page).
  bool centreSurPapier = false;
  // A text that follows the one drawn just before it on its line: at its own x, or right after
  // that text when it ends further right (a font wider than the one the page was laid out for).
  bool apresTextePrecedent = false;
  // The entry of a label on its line (the planets' "Saturne : Poissons"): at its own x, or
  // further right by what leaves a word space after the widest of `libelles` and of the text
  // drawn just before it (the label), each measured as that text was drawn (from its x, in its
  // font, the ink or the cell whichever ends further) with the font in use on the surface. The
  // entries of a column keep one x, whatever the label and the font.
  std::vector<std::string> libelles;
  // Screen and paper: a picture that cannot be read is drawn as a filled arrowhead pointing to
  // the right over its rectangle (its left edge whole, its tip at the middle of the right
  // edge), in the line colour, in place of the printer's error (the worksheets' arrows).
  bool pointeSiIllisible = false;
  // A text raised above its y by twice the size it is drawn at, in points taken as twips: the
  // nominal size on screen, the size the printer prints (the scaled size, rounded) on paper; the
  // y then rounded to a whole twip (the π of the Moon's worksheet and its "=").
  bool releve = false;
  // The box a text is given: from its x + gauche and its y + haut (the top-left of its cell),
  // `largeur` across and `hauteur` down (0: no bound that way). Measured with the font in use,
  // a text whose ink does not fit is drawn smaller, and then moved by the least that brings its
  // ink inside (a font wider or taller than the one the page was laid out for).
  struct BoiteTexte {
    NombrePage gauche, haut, largeur, hauteur;
  };
  std::optional<BoiteTexte> boite;
  // A leader: the text's first character (a dot) repeated from its x up to the text drawn next
  // on its line, `texte` at `x` (the cell's leading blanks counted), as many as end before that
  // text's ink by the white the dots keep between them, all measured with the leader's font.
  // Without `texte`, up to `x` itself.
  struct Conduite {
    NombrePage x;
    TextePage texte;
  };
  std::optional<Conduite> conduite;
  ConditionPage condition;
  RepetitionPage repetition;
  std::vector<ElementPage> enfants;

  // Modifiers, to write a row as Texte(...).Gras().Si(...).
  ElementPage Si(ConditionPage c) &&;
  ElementPage Gras() &&;
  ElementPage Souligne() &&;
  ElementPage Italique() &&;
  ElementPage Opaque() &&;
  ElementPage SansCrenage() &&;
  ElementPage Taille(double taille) &&;
  ElementPage Police(const char* police, double taille) &&;
  ElementPage Couleur(CouleurDessin c) &&;
  ElementPage Plume(PlumePage p) &&;
  ElementPage StyleTrait(int style) &&;
  ElementPage Court() &&;
  ElementPage DansSaLigne() &&;
  ElementPage CadreSiIllisible() &&;
  ElementPage CentreSurPapier() &&;
  ElementPage ApresTextePrecedent() &&;
  ElementPage ApresLibelles(std::vector<std::string> libelles) &&;
  ElementPage PointeSiIllisible() &&;
  ElementPage Releve() &&;
  ElementPage Boite(NombrePage largeur, NombrePage hauteur = Abs(0), NombrePage gauche = Abs(0),
                    NombrePage haut = Abs(0)) &&;
  ElementPage ConduiteJusqua(NombrePage x, TextePage texte = {}) &&;
};

ElementPage Texte(TextePage texte, NombrePage x, NombrePage y);
// The worksheets' texts: values and notes regular, labels and signs bold, headings bold and
// underlined; each at a named column of the geometry (plus `decale`) on line `ligne` of the
// line grid.
enum class StyleFeuille { Normal, Gras, GrasSouligne };
ElementPage TexteFeuille(TextePage texte, const char* colonne, double ligne,
                         StyleFeuille style = StyleFeuille::Normal, double decale = 0);
// One such text as a row of a sheet's table: its line, its column, its literal (or, nullptr,
// its cell), its style, moved `decale` twips across and `bas` twips down (a note below its
// line).
struct RangeeFeuille {
  double ligne;
  const char* colonne;
  const char* texte;
  int cellule = -1;
  StyleFeuille style = StyleFeuille::Normal;
  double decale = 0;
  double bas = 0;
};
ElementPage TexteFeuille(const RangeeFeuille& r);
// A title: bold 10 unless told otherwise, x by the title rule of the geometry.
ElementPage Titre(TextePage texte, NombrePage y = Abs(0));
ElementPage Trait(NombrePage x1, NombrePage y1, NombrePage x2, NombrePage y2);
ElementPage Cadre(NombrePage x1, NombrePage y1, NombrePage x2, NombrePage y2);
ElementPage Plein(NombrePage x1, NombrePage y1, NombrePage x2, NombrePage y2,
                  CouleurDessin couleur);
ElementPage Image(std::string fichier, NombrePage x, NombrePage y, NombrePage largeur,
                  NombrePage hauteur);
ElementPage Image(FonctionChemin chemin, NombrePage x, NombrePage y, NombrePage largeur,
                  NombrePage hauteur);
ElementPage Cercle(NombrePage x, NombrePage y, NombrePage rayon, bool plein = false);
// The value box of the worksheets around a value drawn at x, y: from (x - Marge - 25,
// y - Marge - 15) to (x + largeur + Marge, y + HauteurLigne + Marge), Marge and HauteurLigne
// from the geometry (18 and 205 on the sheets: (x - 43, y - 33) to (x + w + 18, y + 223)).
ElementPage CadreValeur(NombrePage x, NombrePage y, double largeur);
// The same with a width of the geometry (where the screen and the paper size a box apart).
ElementPage CadreValeur(NombrePage x, NombrePage y, NombrePage largeur);
// A worksheet's value box around the value at a named column on line `ligne` of the grid, with
// the value boxes' pen (PlumePage::Cadre).
ElementPage CadreFeuille(const char* colonne, double ligne, double largeur);
// A cross in the value box at x, y: its two diagonals, corner to corner.
ElementPage Croix(NombrePage x, NombrePage y, double largeur);
// An arrow: a shaft of `hampe` from x, y in the direction `angle` (degrees, 0 to the right, 90
// up, 180 left, 270 down) to its tip, and two barbs of `barbe` from the tip towards angle + 150
// and angle + 210 degrees.
ElementPage Fleche(NombrePage x, NombrePage y, double angle, double hampe = 750,
                   double barbe = 150);
ElementPage Reinitialise();
ElementPage Bloc(RepetitionPage repetition, std::vector<ElementPage> enfants);
// The steps of a table's columns: k = debut .. fin, `pas` twips across each, the cells moving by
// `pasCellule` a step.
RepetitionPage Colonnes(int debut, int fin, double pas, int pasCellule = 0);
// The steps of a table's rows: k = debut .. fin, down by the geometry's named pitch `pas`, an
// empty row after every `groupe` rows (0: none), the cells moving by `pasCellule` a step.
RepetitionPage Lignes(BornePage debut, BornePage fin, const char* pas, int groupe = 0,
                      int pasCellule = 0);
// Items grouped under one condition, drawn once.
ElementPage Groupe(ConditionPage condition, std::vector<ElementPage> enfants);

// The geometry names of a value box.
inline constexpr const char* MargeCadre = "MargeCadre";
// A value box kept inside its line starts this far under the line's top and ends this far over
// the next line's top, in twips. On paper 7 and 12; on screen 3 and 8, room inside for a value's
// figures, its comma and its prime with a white pixel over and under them (the π of the Moon's
// worksheet).
double HautDansSaLigne(SupportPage support);
double BasDansSaLigne(SupportPage support);

// The white kept between a rule and a text squeezed against it (by the box the text is given),
// from the rule's line to the text's ink, in twips: 15 on paper. On screen a rule's row and a
// text's baseline each fall on a whole pixel, each its own way: with less than 20, the page
// checker finds no white pixel between the π value of the Moon's worksheet and its box's bottom
// rule at each fraction of a pixel the sheet windows put a page at, nor between the Dieumegard
// table's units and their frame; 20 leaves one at each (the page tests draw every page there).
double BlancContreTrait(const ContextePage& c);

// A member of a family of pages (the blank sheet, the Sun's, the star's...): its name, its cell
// map, and on screen its colours: the window's (the fill colour takes the picture's drawing
// colour) or black on a white page.
struct MembrePage {
  std::string nom;
  CarteCellules cellule = nullptr;
  bool noirSurBlanc = false;
};

struct PageDessin {
  std::vector<ElementPage> elements;
  std::vector<MembrePage> membres;  // none: one plain member
};

// ---------------------------------------------------------------------------------------------
// Geometry of a support

// How a title is placed across: by its number of characters, x = c - 73 n (the screen pages),
// or centred on a width W by its measured width, x = (W - w) / 2, that x rounded half to even
// for CentreArrondi.
enum class RegleTitre { ParCaracteres, Centre, CentreArrondi };
double XTitre(RegleTitre regle, double c, int caracteres, double largeurMesuree);

struct GeometriePage {
  SupportPage support = SupportPage::Ecran;
  std::vector<std::pair<std::string, double>> valeurs;
  RegleTitre regleTitre = RegleTitre::ParCaracteres;
  double titre = 0;  // c of ParCaracteres, W of the centred rules
  CouleurDessin texte = CouleurCourante();
  CouleurDessin trait = CouleurCourante();
  bool efface = true;           // the screen copy clears the picture first
  bool arrondiYTextes = false;  // a text's y rounded half to even (before the scale)
  // The drawing begins with the support's font and pen reset; false keeps what the surface
  // holds (on paper the print frame's set-up of the page: its font and its pen).
  bool reinitialise = true;

  // The named value; a name the geometry lacks is a fault of the page (std::logic_error).
  double Valeur(std::string_view nom) const;
  GeometriePage& Fixe(std::string nom, double valeur);
  double Resout(const NombrePage& n) const;
};

// The title of a table page by the geometry's support: on screen by its characters from c
// (x = c - 73 n); on paper centred on the printed design's width, the paper copy drawn on the
// frame's page without clearing it.
void PlaceTitre(GeometriePage& g, double c, double largeurPapier);

// The geometry of the worksheets: an origin and four column offsets give the named columns
// XL (labels, left half: origine + e1 + 300), XM (minutes fields: + 1300), XH (hour fields:
// + 1740), XV (values: origine + e1 + e2), XS (signs: XV - 400), XC (check boxes: XV + 1300),
// XR (labels, right half: origine + e1 + e2 + e3 + e4 + 300), XRV (values: XR - 300 + e2), XRS
// (signs: XRV - 400); the line grid: line n at 1230 + 205 n below the title; the value boxes'
// margin 18. On screen the title stands at origine + 6032 - 73 n; on paper it is centred on the
// design width.
GeometriePage GeometrieFeuille(SupportPage support, double origine, double e1, double e2,
                               double e3, double e4, double largeurPapier = 0);
// The sights' and the route's worksheets: on screen origin 400 and offsets 0, 2800, 3000, 1000;
// on paper origin -300, offsets 0, 2800, 3000 and the gap between the halves `ecartPapier` (1000,
// or 800 on the preliminary sheets), the title centred on the design width `largeurPapier`.
GeometriePage GeometrieFeuilleVisee(SupportPage support, double ecartPapier,
                                    double largeurPapier);

// A named value of a page's geometry on each support.
struct ValeurParSupport {
  const char* nom;
  double ecran, papier;
};
// The geometry of `support` from a table of named values. On screen a title stands at
// titreEcran - 73 n (n its characters); on paper it is centred on `largeurPapier` by its
// measured width, and the page is drawn without clearing.
GeometriePage GeometrieParSupport(SupportPage support, std::span<const ValeurParSupport> valeurs,
                                  double largeurPapier, double titreEcran = 0);
