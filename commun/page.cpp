/*
 * Supports a declarative page description. Elements are built by free functions and refined by
 * chained modifiers, conditions are composed with Et, Ou and Non, and NombrePage terms resolve
 * against the named values of a GeometriePage. ContextePage gives block indices and geometry
 * lookups, and throws std::logic_error on misuse. Text slices count UTF-8 characters, not bytes.
 * Pen widths and layout values depend on whether the page goes to screen or paper.
 */
#include "commun/page.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "commun/cadre_impression.h"
#include "plateforme/runtime.h"
#include "plateforme/typographie.h"

int ContextePage::Indice(int niveau) const {
  // A negative level counts from the innermost block. With niveaux 3, -1 becomes 2 and -3 becomes
  // 0, while -4 or 3 throws.
  if (niveau < 0) niveau = niveaux + niveau;
  if (niveau < 0 || niveau >= niveaux)
    throw std::logic_error("indice de bloc " + std::to_string(niveau) + " hors de la page");
  return indices[static_cast<size_t>(niveau)];
}

double ContextePage::Valeur(std::string_view nom) const {
  // A page drawn without geometry cannot resolve named values; this is treated as a programming
  // error.
  if (!geometrie)
    throw std::logic_error("pas de géométrie pour la valeur " + plateforme::Guillemets(nom));
  return geometrie->Valeur(nom);
}

// ---------------------------------------------------------------------------------------------
// Texts

namespace {

// Starts of the characters of a UTF-8 text.
std::vector<size_t> DebutsCaracteres(const std::string& s) {
  std::vector<size_t> debuts;
  for (size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) debuts.push_back(i);
  return debuts;
}

}  // namespace

std::string Extrait(const std::string& texte, const Tranche& t) {
  const std::vector<size_t> debuts = DebutsCaracteres(texte);
  const int n = static_cast<int>(debuts.size());
  int premier = 0, dernier = n;  // characters [premier, dernier)
  // derniers takes precedence: the last derniers characters are returned, and debut, longueur and
  // sansDerniers are ignored.
  if (t.derniers > 0) {
    premier = std::max(0, n - t.derniers);
  } else {
    // debut counts from 1, and 0 or less acts as 1. "abcdef" with debut 2, longueur 3 and
    // sansDerniers 1 gives premier 1, dernier 4, then 3, so the result is "bc".
    premier = std::min(n, std::max(0, t.debut - 1));
    // A negative longueur runs to the end of the text.
    if (t.longueur >= 0) dernier = std::min(n, premier + t.longueur);
    dernier = std::max(premier, dernier - t.sansDerniers);
  }
  if (premier >= dernier) return {};
  const size_t a = debuts[static_cast<size_t>(premier)];
  // debuts has no entry past the last character, so reaching n ends at the text's size.
  const size_t b = dernier < n ? debuts[static_cast<size_t>(dernier)] : texte.size();
  return texte.substr(a, b - a);
}

// ---------------------------------------------------------------------------------------------
// Conditions

namespace {

// Only the kind is set; every other field keeps its default.
ConditionPage Genre(ConditionPage::Genre g) {
  ConditionPage c;
  c.genre = g;
  return c;
}

ConditionPage Comparee(ConditionPage::Genre g, ConditionPage::Comparaison comparaison,
                       std::vector<double> valeurs) {
  ConditionPage c = Genre(g);
  c.comparaison = comparaison;
  c.valeurs = std::move(valeurs);
  return c;
}

}  // namespace

ConditionPage Et(std::vector<ConditionPage> conditions) {
  ConditionPage c = Genre(ConditionPage::Genre::Et);
  c.sous = std::move(conditions);
  return c;
}

ConditionPage Ou(std::vector<ConditionPage> conditions) {
  ConditionPage c = Genre(ConditionPage::Genre::Ou);
  c.sous = std::move(conditions);
  return c;
}

ConditionPage Non(ConditionPage condition) {
  ConditionPage c = Genre(ConditionPage::Genre::Non);
  c.sous.push_back(std::move(condition));
  return c;
}

ConditionPage SurEcran() {
  ConditionPage c = Genre(ConditionPage::Genre::Support);
  c.support = SupportPage::Ecran;
  return c;
}

ConditionPage SurPapier() {
  ConditionPage c = Genre(ConditionPage::Genre::Support);
  c.support = SupportPage::Papier;
  return c;
}

ConditionPage PourMembres(std::vector<int> membres) {
  // Member numbers are stored as doubles so that every Dans comparison shares one value list.
  return Comparee(ConditionPage::Genre::Membre, ConditionPage::Comparaison::Dans,
                  std::vector<double>(membres.begin(), membres.end()));
}

ConditionPage SiVariable(LectureVariable variable, std::vector<double> valeurs) {
  ConditionPage c = Comparee(ConditionPage::Genre::Variable, ConditionPage::Comparaison::Dans,
                             std::move(valeurs));
  c.variable = variable;
  return c;
}

ConditionPage SiVariableHorsDe(LectureVariable variable, std::vector<double> valeurs) {
  ConditionPage c = Comparee(ConditionPage::Genre::Variable, ConditionPage::Comparaison::HorsDe,
                             std::move(valeurs));
  c.variable = variable;
  return c;
}

ConditionPage SiVariableInferieure(LectureVariable variable, double valeur) {
  ConditionPage c = Comparee(ConditionPage::Genre::Variable,
                             ConditionPage::Comparaison::Inferieur, {valeur});
  c.variable = variable;
  return c;
}

ConditionPage SiVariableAuMoins(LectureVariable variable, double valeur) {
  ConditionPage c = Comparee(ConditionPage::Genre::Variable,
                             ConditionPage::Comparaison::SuperieurOuEgal, {valeur});
  c.variable = variable;
  return c;
}

ConditionPage SiArgument(int numero, std::vector<double> valeurs) {
  ConditionPage c = Comparee(ConditionPage::Genre::Argument, ConditionPage::Comparaison::Dans,
                             std::move(valeurs));
  c.numero = numero;
  return c;
}

ConditionPage SiIndice(int niveau, std::vector<double> valeurs) {
  ConditionPage c = Comparee(ConditionPage::Genre::Indice, ConditionPage::Comparaison::Dans,
                             std::move(valeurs));
  c.numero = niveau;
  return c;
}

ConditionPage SiDernier() { return Genre(ConditionPage::Genre::Dernier); }

ConditionPage SiCelluleVide(TextePage cellule) {
  ConditionPage c = Genre(ConditionPage::Genre::CelluleVide);
  c.texte = std::move(cellule);
  return c;
}

ConditionPage SiCelluleEgale(TextePage cellule, std::string texte) {
  ConditionPage c = Genre(ConditionPage::Genre::CelluleEgale);
  c.texte = std::move(cellule);
  c.egale = std::move(texte);
  return c;
}

ConditionPage SiFonction(TestPage test) {
  ConditionPage c = Genre(ConditionPage::Genre::Fonction);
  c.test = test;
  return c;
}

double HautDansSaLigne(SupportPage support) { return support == SupportPage::Ecran ? 3 : 7; }
double BasDansSaLigne(SupportPage support) { return support == SupportPage::Ecran ? 8 : 12; }

double BlancContreTrait(const ContextePage& c) { return c.support == SupportPage::Ecran ? 20 : 15; }

double VarModeSolution(const Définitions& d) { return d.ModeSolution; }
double VarCasParticulierDieumegard(const Définitions& d) { return d.CasParticulierDieumegard; }
double VarSigneIntercept(const Définitions& d) { return d.SigneIntercept; }
double VarQuadrantAzimut(const Définitions& d) { return d.QuadrantAzimut; }
double VarBordObserve(const Définitions& d) { return d.BordObserve; }
double VarLongitudeEstimee(const Définitions& d) { return d.LongitudeEstimee; }

// On screen the scale is ignored. On paper it applies: with echelle 2, Cinq and Connecteur give 10
// + 1 = 11, and Six gives 12.
int LargeurPlume(PlumePage plume, SupportPage support, float echelle) {
  if (support == SupportPage::Ecran) {
    if (plume == PlumePage::Epaisse || plume == PlumePage::Double) return 2;
    return plume == PlumePage::Connecteur ? 3 : 1;
  }
  switch (plume) {
    case PlumePage::Fine: return 1;
    case PlumePage::Regle: return LargeurTraitInitiale(GenreTrait::Epais, echelle);
    case PlumePage::Cadre: return LargeurTraitInitiale(GenreTrait::Paysage, echelle);
    case PlumePage::Cinq: return static_cast<int>(rt::Arrondi(5.0 * echelle)) + 1;
    case PlumePage::Six: return static_cast<int>(rt::Arrondi(6.0 * echelle));
    case PlumePage::Epaisse: return LargeurTraitInitiale(GenreTrait::Epais, echelle);
    case PlumePage::Connecteur: return static_cast<int>(rt::Arrondi(5.0 * echelle)) + 1;
    // Double is kept at least 1 pixel wide.
    case PlumePage::Double: return std::max(1, static_cast<int>(rt::Arrondi(6.0 * echelle)));
  }
  // Reached only by a value outside the enumerators listed.
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Items

ElementPage ElementPage::Si(ConditionPage c) && {
  // A second Si combines with the first through Et, so every condition chained on an element must
  // hold. The first Si simply replaces Toujours.
  condition = condition.genre == ConditionPage::Genre::Toujours
                  ? std::move(c)
                  : ::Et({std::move(condition), std::move(c)});
  // These modifiers are rvalue-qualified and move the element out, so they chain on temporaries,
  // as in Texte(...).Gras().Si(c).
  return std::move(*this);
}
ElementPage ElementPage::Gras() && {
  style.gras = true;
  return std::move(*this);
}
ElementPage ElementPage::SansCrenage() && {
  style.crenage = false;
  return std::move(*this);
}
ElementPage ElementPage::Souligne() && {
  style.souligne = true;
  return std::move(*this);
}
ElementPage ElementPage::Italique() && {
  style.italique = true;
  return std::move(*this);
}
ElementPage ElementPage::Opaque() && {
  style.opaque = true;
  return std::move(*this);
}
ElementPage ElementPage::Taille(double taille) && {
  style.taille = taille;
  return std::move(*this);
}
ElementPage ElementPage::Police(const char* police, double taille) && {
  style.police = police;
  style.taille = taille;
  return std::move(*this);
}
ElementPage ElementPage::Couleur(CouleurDessin c) && {
  couleur = c;
  // couleurDonnee records that a colour was set explicitly, so a default colour can be told apart.
  couleurDonnee = true;
  return std::move(*this);
}
ElementPage ElementPage::Plume(PlumePage p) && {
  plume = p;
  return std::move(*this);
}
ElementPage ElementPage::StyleTrait(int style) && {
  styleTrait = style;
  return std::move(*this);
}
ElementPage ElementPage::Court() && {
  basCourt = true;
  return std::move(*this);
}
ElementPage ElementPage::DansSaLigne() && {
  dansSaLigne = true;
  return std::move(*this);
}
ElementPage ElementPage::CadreSiIllisible() && {
  cadreSiIllisible = true;
  return std::move(*this);
}
ElementPage ElementPage::CentreSurPapier() && {
  centreSurPapier = true;
  return std::move(*this);
}
ElementPage ElementPage::ApresTextePrecedent() && {
  apresTextePrecedent = true;
  return std::move(*this);
}
ElementPage ElementPage::ApresLibelles(std::vector<std::string> l) && {
  libelles = std::move(l);
  return std::move(*this);
}
ElementPage ElementPage::PointeSiIllisible() && {
  pointeSiIllisible = true;
  return std::move(*this);
}
ElementPage ElementPage::Releve() && {
  releve = true;
  return std::move(*this);
}
ElementPage ElementPage::ConduiteJusqua(NombrePage x, TextePage texte) && {
  conduite = Conduite{x, std::move(texte)};
  return std::move(*this);
}
ElementPage ElementPage::Boite(NombrePage largeur, NombrePage hauteur, NombrePage gauche,
                               NombrePage haut) && {
  boite = BoiteTexte{gauche, haut, largeur, hauteur};
  return std::move(*this);
}

namespace {

// x2 and y2 default to an empty NombrePage. Some kinds reuse them for a radius, a width or a shaft
// and barb length.
ElementPage Element(GenreElement genre, NombrePage x, NombrePage y, NombrePage x2 = {},
                    NombrePage y2 = {}) {
  ElementPage e;
  e.genre = genre;
  e.x = x;
  e.y = y;
  e.x2 = x2;
  e.y2 = y2;
  return e;
}

}  // namespace

ElementPage Texte(TextePage texte, NombrePage x, NombrePage y) {
  ElementPage e = Element(GenreElement::Texte, x, y);
  e.texte = std::move(texte);
  return e;
}

ElementPage TexteFeuille(TextePage texte, const char* colonne, double ligne, StyleFeuille style,
                         double decale) {
  ElementPage e = Texte(std::move(texte), Col(colonne, decale), Ligne(ligne));
  // Any style other than Normal is bold; only GrasSouligne also underlines.
  e.style.gras = style != StyleFeuille::Normal;
  e.style.souligne = style == StyleFeuille::GrasSouligne;
  return e;
}

ElementPage TexteFeuille(const RangeeFeuille& r) {
  ElementPage e =
      TexteFeuille(r.texte ? Lit(r.texte) : Cel(r.cellule), r.colonne, r.ligne, r.style, r.decale);
  // y is set again with r.bas, replacing the Ligne(ligne) set by the call above.
  e.y = Ligne(r.ligne, r.bas);
  return e;
}

ElementPage Titre(TextePage texte, NombrePage y) {
  ElementPage e = Element(GenreElement::Titre, {}, y);
  e.texte = std::move(texte);
  e.style.gras = true;
  e.style.taille = 10;
  return e;
}

ElementPage Trait(NombrePage x1, NombrePage y1, NombrePage x2, NombrePage y2) {
  return Element(GenreElement::Ligne, x1, y1, x2, y2);
}

ElementPage Cadre(NombrePage x1, NombrePage y1, NombrePage x2, NombrePage y2) {
  return Element(GenreElement::Cadre, x1, y1, x2, y2);
}

ElementPage Plein(NombrePage x1, NombrePage y1, NombrePage x2, NombrePage y2,
                  CouleurDessin couleur) {
  // The colour goes through Couleur, so couleurDonnee is set as well.
  return Element(GenreElement::Plein, x1, y1, x2, y2).Couleur(couleur);
}

ElementPage Image(std::string fichier, NombrePage x, NombrePage y, NombrePage largeur,
                  NombrePage hauteur) {
  ElementPage e = Element(GenreElement::Image, x, y, largeur, hauteur);
  e.fichier = std::move(fichier);
  return e;
}

ElementPage Image(FonctionChemin chemin, NombrePage x, NombrePage y, NombrePage largeur,
                  NombrePage hauteur) {
  ElementPage e = Element(GenreElement::Image, x, y, largeur, hauteur);
  e.chemin = chemin;
  return e;
}

ElementPage Cercle(NombrePage x, NombrePage y, NombrePage rayon, bool plein) {
  ElementPage e = Element(GenreElement::Cercle, x, y, rayon);
  e.plein = plein;
  return e;
}

ElementPage CadreValeur(NombrePage x, NombrePage y, double largeur) {
  return Element(GenreElement::CadreValeur, x, y, Abs(largeur));
}

ElementPage CadreValeur(NombrePage x, NombrePage y, NombrePage largeur) {
  return Element(GenreElement::CadreValeur, x, y, largeur);
}

ElementPage CadreFeuille(const char* colonne, double ligne, double largeur) {
  return CadreValeur(Col(colonne), Ligne(ligne), largeur).Plume(PlumePage::Cadre);
}

ElementPage Croix(NombrePage x, NombrePage y, double largeur) {
  return Element(GenreElement::Croix, x, y, Abs(largeur));
}

ElementPage Fleche(NombrePage x, NombrePage y, double angle, double hampe, double barbe) {
  ElementPage e = Element(GenreElement::Fleche, x, y, Abs(hampe), Abs(barbe));
  e.angle = angle;
  return e;
}

ElementPage Reinitialise() {
  ElementPage e;
  e.genre = GenreElement::Reinitialise;
  return e;
}

ElementPage Bloc(RepetitionPage repetition, std::vector<ElementPage> enfants) {
  ElementPage e;
  e.genre = GenreElement::Bloc;
  e.repetition = std::move(repetition);
  e.enfants = std::move(enfants);
  return e;
}

RepetitionPage Colonnes(int debut, int fin, double pas, int pasCellule) {
  RepetitionPage r;
  r.debut = Borne(debut);
  r.fin = Borne(fin);
  r.pasX = Abs(pas);
  r.pasCellule = pasCellule;
  return r;
}

RepetitionPage Lignes(BornePage debut, BornePage fin, const char* pas, int groupe,
                      int pasCellule) {
  RepetitionPage r;
  r.debut = debut;
  r.fin = fin;
  r.pasY = Col(pas);
  r.groupe = groupe;
  r.pasCellule = pasCellule;
  return r;
}

ElementPage Groupe(ConditionPage condition, std::vector<ElementPage> enfants) {
  RepetitionPage une;
  une.seul = true;
  // A block repeated just once, so its children appear together and only when the condition holds.
  return Bloc(std::move(une), std::move(enfants)).Si(std::move(condition));
}

// ---------------------------------------------------------------------------------------------
// Geometry

double XTitre(RegleTitre regle, double c, int caracteres, double largeurMesuree) {
  switch (regle) {
    // ParCaracteres steps back 73 per character from c. Centre halves the space left: c 10000 with
    // width 4000 gives 3000, and CentreArrondi rounds that result.
    case RegleTitre::ParCaracteres: return c - 73.0 * caracteres;
    case RegleTitre::Centre: return (c - largeurMesuree) / 2;
    case RegleTitre::CentreArrondi: return rt::Arrondi((c - largeurMesuree) / 2);
  }
  return 0;
}

double GeometriePage::Valeur(std::string_view nom) const {
  // Linear search through the names; a missing name throws with the name quoted.
  for (const auto& [n, v] : valeurs)
    if (n == nom) return v;
  throw std::logic_error("valeur " + plateforme::Guillemets(nom) +
                         " absente de la géométrie de la page");
}

GeometriePage& GeometriePage::Fixe(std::string nom, double valeur) {
  // An existing name is overwritten, so the last call wins. Returning *this lets the calls chain.
  for (auto& [n, v] : valeurs)
    if (n == nom) {
      v = valeur;
      return *this;
    }
  valeurs.emplace_back(std::move(nom), valeur);
  return *this;
}

double GeometriePage::Resout(const NombrePage& n) const {
  // The value is constante plus facteur1 × nom1 plus facteur2 × nom2, each name term used only
  // when given. With constante 100, facteur1 2 and XL 700, the result is 1500.
  double v = n.constante;
  if (n.nom1) v += n.facteur1 * Valeur(n.nom1);
  if (n.nom2) v += n.facteur2 * Valeur(n.nom2);
  return v;
}

void PlaceTitre(GeometriePage& g, double c, double largeurPapier) {
  // On paper the title is centred across largeurPapier and efface is cleared; on screen it is
  // placed by character count from c.
  if (g.support == SupportPage::Papier) {
    g.regleTitre = RegleTitre::Centre;
    g.titre = largeurPapier;
    g.efface = false;
  } else {
    g.regleTitre = RegleTitre::ParCaracteres;
    g.titre = c;
  }
}

GeometriePage GeometrieFeuille(SupportPage support, double origine, double e1, double e2,
                               double e3, double e4, double largeurPapier) {
  GeometriePage g;
  g.support = support;
  // Example with origine 400, e1 0, e2 2800, e3 3000 and e4 1000: base 400, XV 3200, XS 2800, XR
  // 7500, XRV 10000 and XRS 9600.
  const double base = origine + e1;
  const double xv = base + e2;
  const double xr = base + e2 + e3 + e4 + 300;
  const double xrv = xr - 300 + e2;
  g.Fixe("XL", base + 300)
      .Fixe("XM", base + 1300)
      .Fixe("XH", base + 1740)
      .Fixe("XV", xv)
      .Fixe("XS", xv - 400)
      .Fixe("XC", xv + 1300)
      .Fixe("XR", xr)
      .Fixe("XRV", xrv)
      .Fixe("XRS", xrv - 400)
      .Fixe(LigneZero, 1230)
      .Fixe(HauteurLigne, 205)
      .Fixe(MargeCadre, 18);
  PlaceTitre(g, origine + 6032, largeurPapier);
  return g;
}

GeometriePage GeometrieFeuilleVisee(SupportPage support, double ecartPapier,
                                    double largeurPapier) {
  // The screen branch uses its fixed values and leaves largeurPapier at its default; on paper, the
  // caller's gap takes the e4 place.
  return support == SupportPage::Ecran
             ? GeometrieFeuille(SupportPage::Ecran, 400, 0, 2800, 3000, 1000)
             : GeometrieFeuille(SupportPage::Papier, -300, 0, 2800, 3000, ecartPapier,
                                largeurPapier);
}

GeometriePage GeometrieParSupport(SupportPage support, std::span<const ValeurParSupport> valeurs,
                                  double largeurPapier, double titreEcran) {
  GeometriePage g;
  g.support = support;
  const bool papier = support == SupportPage::Papier;
  // Each named value takes its paper or screen column; a name repeated in the list keeps its last
  // value through Fixe.
  for (const ValeurParSupport& v : valeurs) g.Fixe(v.nom, papier ? v.papier : v.ecran);
  PlaceTitre(g, titreEcran, largeurPapier);
  return g;
}
