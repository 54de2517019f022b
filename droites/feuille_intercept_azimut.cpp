/*
 * Builds once the page description shared by the intercept-and-azimuth sheet's five members, and
 * fills the blank member's cells. FaitPage appends its elements in groups, each opened by a
 * Reinitialise element (two of them only on paper): title, data labels, data values, the
 * Dieumegard and intercept labels from the Gauche table and their values, the check-box crosses,
 * the Bataille labels from Droite with the Ze values, then the boxes. Each member draws only the
 * elements whose conditions, on the member, the support or a variable, hold for it.
 * RemplitCanevasViergeInterceptAzimut supplies the placeholders the blank member shows in its
 * cells.
 */
#include "droites/feuille_intercept_azimut.h"

#include <utility>

#include "droites/cellules_visee.h"
#include "droites/libelles_feuille.h"

namespace {

// Short names for the member numbers, which conditions such as PourMembres test against the
// position in p.membres.
constexpr int Vierge = InterceptAzimutVierge;
constexpr int Soleil = InterceptAzimutSoleil;
constexpr int Planete = InterceptAzimutPlanete;
constexpr int Etoile = InterceptAzimutEtoile;
constexpr int Lune = InterceptAzimutLune;

using S = StyleFeuille;

// Any member but the blank sheet: the four exercises.
ConditionPage Remplie() { return Non(PourMembres({Vierge})); }
// True only when both CasParticulierDieumegard and ModeSolution equal VRAI; the Table 1 sign below
// depends on it.
ConditionPage LesDeuxDrapeaux() {
  return Et({SiVariable(VarCasParticulierDieumegard, {VRAI}), SiVariable(VarModeSolution, {VRAI})});
}

// The left block: Dieumegard, then the intercept (x XL; signs at XS).
struct LigneGauche {
  double ligne;
  const char* texte;
  StyleFeuille style;
  const char* signe;  // nullptr: none
};
constexpr LigneGauche Gauche[] = {
    {15, "CALCUL DE he - TABLES DE DIEUMEGARD.", S::GrasSouligne, nullptr},
    {18, "Table 1\u00A0:", S::GrasSouligne, nullptr},
    {20, "Avec AHag\u00A0:", S::Gras, nullptr},
    {22, "(Degrés en haut et minutes à gauche ou", S::Normal, nullptr},
    {23, "degrés en bas et minutes à droite.)", S::Normal, nullptr},
    {25, "Table 2\u00A0:", S::GrasSouligne, nullptr},
    {27, "Avec Le\u00A0:", S::Gras, "+"},
    {29, "Avec D\u00A0:", S::Gras, "+"},
    {31, "(Degrés en haut et minutes à gauche.)", S::Normal, nullptr},
    {33, "Somme de ces trois nombres.", S::GrasSouligne, nullptr},
    {35, "S1\u00A0:", S::Gras, nullptr},
    {37, "Table 3\u00A0:", S::GrasSouligne, nullptr},
    {39, "Avec S1 dans la table\u00A0:", S::Gras, nullptr},
    {41, "(Lire, mille et centaines en haut,", S::Normal, nullptr},
    {42, "dizaines et unités à gauche.)", S::Normal, nullptr},
    {44, "Table A\u00A0:", S::GrasSouligne, nullptr},
    {46, "Avec L", S::Gras, "+"},
    {48, "(Degrés en haut et minutes à gauche.)", S::Normal, nullptr},
    {50, "Somme de ces deux nombres.", S::GrasSouligne, nullptr},
    {52, "S2\u00A0:", S::Gras, nullptr},
    {54, "Table A\u00A0:", S::GrasSouligne, nullptr},
    {56, "Avec S2 dans la table he\u00A0:", S::Gras, nullptr},
    {58, "(Lire, degrés en bas et minutes à droite.)", S::Normal, nullptr},
    {60, "CALCUL DE L'INTERCEPT.", S::GrasSouligne, nullptr},
    {62, "hv\u00A0:", S::Gras, nullptr},
    {64, "he\u00A0:", S::Gras, "-"},
    {66, "Intercept\u00A0:", S::Gras, nullptr},
    {68, "– Si hv > he, porter l'intercept vers l'astre", S::Normal, nullptr},
    {70, "– Si hv < he, porter l'intercept à l'opposé de l'astre", S::Normal, nullptr},
};

// The right block: Bataille (x XR).
struct LigneDroite {
  double ligne;
  const char* texte;
  StyleFeuille style;
};
// Labels only; the loop in FaitPage places them at XR, and the values, Ze included, are added
// after them.
constexpr LigneDroite Droite[] = {
    {15, "CALCUL DE Ze - TABLES DE BATAILLE.", S::GrasSouligne},
    {18, "Table 1\u00A0:", S::GrasSouligne},
    {20, "Avec P et Le\u00A0:", S::Gras},
    {22, "– Si P > 90° m positif.", S::Normal},
    {23, "– Si P < 90° m négatif.", S::Normal},
    {25, "Table 2\u00A0:", S::GrasSouligne},
    {27, "Avec D et Le\u00A0:", S::Gras},
    {29, "– Si D et Le de même pôle, n positif.", S::Normal},
    {30, "– Si D et Le de pôle contraire, n négatif.", S::Normal},
    {32, "Somme de ces deux nombres.", S::GrasSouligne},
    {34, "m + n\u00A0:", S::Gras},
    {36, "Table 2\u00A0:", S::GrasSouligne},
    {38, "Lire Z\u00A0:", S::Gras},
    {40, "(Avec (m + n) dans la table", S::Normal},
    {41, "et P à droite, lire Z en bas.)", S::Normal},
    {43, "Calcul de Ze\u00A0:", S::GrasSouligne},
    {45, "– Si m + n > 0, Ze est compté du pôle élevé", S::Gras},
    {47, "– Si m + n < 0, Ze est compté du pôle abaissé", S::Gras},
    {49, "– Le pôle élevé est le Pôle Nord dans l'hémisphère Nord,", S::Normal},
    {50, "et le Pôle Sud dans l'hémisphère Sud.", S::Normal},
    {52, "– Le pôle abaissé est le Pôle Sud dans l'hémisphère Nord,", S::Normal},
    {53, "et le Pôle Nord dans l'hémisphère Sud.", S::Normal},
    {55, "– Porter Ze vers l'Est si AHag > 180°", S::Gras},
    {57, "(L'astre n'est pas encore passé", S::Normal},
    {58, "au méridien supérieur.)", S::Normal},
    {60, "– Porter Ze vers l'Ouest si AHag < 180°", S::Gras},
    {62, "(L'astre est déjà passé", S::Normal},
    {63, "au méridien supérieur.)", S::Normal},
    {65, "Ze = Z\u00A0:", S::Gras},
    {67, "Ze = 360° - Z\u00A0:", S::Gras},
    {69, "Ze = 180° + Z\u00A0:", S::Gras},
    {71, "Ze = 180° - Z\u00A0:", S::Gras},
};
// The rows of Ze by QuadrantAzimut 1 to 4.
constexpr double LignesZe[] = {65, 67, 69, 71};

PageDessin FaitPage() {
  PageDessin p;
  // This table's order must match MembreInterceptAzimut, since the conditions name members by
  // number; only the star member reads its cells through CelluleEtoile.
  p.membres = {{"CanevasAzimutIntercept", nullptr, false},
               {"ExoSoleil", nullptr, true},
               {"ExoPlanete", nullptr, true},
               {"ExoEtoile", CelluleEtoile, true},
               {"ExoLune", nullptr, true}};
  auto& e = p.elements;
  auto ajoute = [&e](ElementPage x) { e.push_back(std::move(x)); };

  ajoute(Titre(Lit(TitreInterceptAzimut)));

  // The data block's labels.
  ajoute(Reinitialise());
  // Each row puts one label at XL and one at XR on the same line.
  const struct {
    double ligne;
    const char* gauche;
    const char* droite;
  } donnees[] = {{0, "Date\u00A0:", "Heure\u00A0:"},
                 {3, "Astre observé\u00A0:", "L"},
                 {6, "Latitude estimée\u00A0:", "AHag\u00A0:"},
                 {9, "Longitude estimée\u00A0:", "Angle au Pôle\u00A0:"},
                 {12, "Déclinaison\u00A0:", "Hauteur vraie\u00A0:"}};
  for (const auto& l : donnees) {
    ajoute(Libelle(l.gauche, "XL", l.ligne, S::Gras));
    ajoute(Libelle(l.droite, "XR", l.ligne, S::Gras));
    if (l.ligne == 3) {
      ajoute(TexteFeuille(Lit("+"), "XR", 3, S::GrasSouligne, 300));
      ajoute(TexteFeuille(Lit("D\u00A0:"), "XR", 3, S::Gras, 600));
    }
  }

  // Its values; the Moon's sheet puts two blanks before L ± D and hv. Then the labels, signs
  // and notes of the Dieumegard and intercept sections.
  ajoute(Reinitialise());
  ajoute(Valeur(2, "XV", 0));
  ajoute(Valeur(101, "XRV", 0));
  ajoute(Valeur(102, "XV", 3));
  // Of each pair, exactly one element holds for a given member: the Moon's draws the cell with two
  // leading blanks, every other member draws the plain value.
  ajoute(Valeur(107, "XRV", 3).Si(Non(PourMembres({Lune}))));
  ajoute(TexteFeuille(Cel(107, "  "), "XRV", 3, S::Normal).Si(PourMembres({Lune})));
  ajoute(Valeur(3, "XV", 6));
  ajoute(Valeur(106, "XRV", 6));
  ajoute(Valeur(4, "XV", 9));
  ajoute(Valeur(108, "XRV", 9));
  ajoute(Valeur(19, "XV", 12));
  ajoute(Valeur(24, "XRV", 12).Si(Non(PourMembres({Lune}))));
  ajoute(TexteFeuille(Cel(24, "  "), "XRV", 12, S::Normal).Si(PourMembres({Lune})));
  for (const LigneGauche& l : Gauche) {
    ajoute(Libelle(l.texte, "XL", l.ligne, l.style));
    if (l.ligne == 46) {
      ajoute(TexteFeuille(Lit("+"), "XL", 46, S::GrasSouligne, 680));
      ajoute(TexteFeuille(Lit("D\u00A0:"), "XL", 46, S::Gras, 880));
    }
    if (l.signe) ajoute(Libelle(l.signe, "XS", l.ligne, S::Gras));
  }
  // The sign before the Table 1 value: "- " in the special case shown as the solution; "+"
  // otherwise on the Sun's sheet; nothing on the blank sheet.
  ajoute(Libelle("- ", "XS", 20, S::Gras).Si(Et({Remplie(), LesDeuxDrapeaux()})));
  ajoute(Libelle("+", "XS", 20, S::Gras).Si(Et({PourMembres({Soleil}), Non(LesDeuxDrapeaux())})));

  // The values of the two sections.
  ajoute(Reinitialise());
  const std::pair<int, double> valeursGauche[] = {{200, 20}, {201, 27}, {202, 29}, {203, 35},
                                                  {204, 39}, {205, 46}, {206, 52}, {207, 56},
                                                  {24, 62},  {207, 64}};
  for (const auto& [cellule, ligne] : valeursGauche) ajoute(Valeur(cellule, "XV", ligne));
  // The intercept, cell 208, drawn after six blanks.
  ajoute(TexteFeuille(Cel(208, "      "), "XV", 66, S::Normal));

  // The cross in the check box of the rule that applies (the printer resets first).
  ajoute(Reinitialise().Si(SurPapier()));
  ajoute(Croix(Col("XC"), Ligne(68), 200)
             .Plume(PlumePage::Cadre)
             .Si(Et({Remplie(), SiVariable(VarSigneIntercept, {1, 0})})));
  ajoute(Croix(Col("XC"), Ligne(70), 200)
             .Plume(PlumePage::Cadre)
             .Si(Et({Remplie(), SiVariable(VarSigneIntercept, {-1})})));

  // The Bataille section: labels and notes, then the values, Ze last: on the blank sheet the
  // placeholder of Z on each Ze row, on the others cell 304 on the row QuadrantAzimut names
  // (on the Z row for any other value).
  ajoute(Reinitialise().Si(SurPapier()));
  for (const LigneDroite& l : Droite) ajoute(Libelle(l.texte, "XR", l.ligne, l.style));
  const std::pair<int, double> valeursDroite[] = {{300, 20}, {301, 27}, {302, 34}, {303, 38}};
  for (const auto& [cellule, ligne] : valeursDroite) ajoute(Valeur(cellule, "XRV", ligne));
  // The blank sheet repeats cell 303, the azimuth placeholder, on all four Ze rows.
  for (double ligne : LignesZe) ajoute(Valeur(303, "XRV", ligne).Si(PourMembres({Vierge})));
  for (int q = 1; q <= 4; ++q)
    ajoute(Valeur(304, "XRV", LignesZe[q - 1])
               .Si(Et({Remplie(), SiVariable(VarQuadrantAzimut, {static_cast<double>(q)})})));
  ajoute(Valeur(304, "XRV", 38).Si(Et({Remplie(), SiVariableHorsDe(VarQuadrantAzimut, {1, 2, 3, 4})})));

  // The boxes.
  ajoute(Reinitialise());
  // Every box here is drawn by CadreFeuille with the given column, line and width.
  auto boite = [&ajoute](const char* colonne, double ligne, double largeur) {
    ajoute(CadreFeuille(colonne, ligne, largeur));
  };
  boite("XV", 0, 3500);
  boite("XV", 3, 3500);
  boite("XRV", 0, 1300);
  boite("XC", 68, 200);
  boite("XC", 70, 200);
  for (double l : {6, 9, 12, 20, 27, 29, 35, 39, 46, 52, 56, 62, 64, 66}) boite("XV", l, 1060);
  // Right value boxes: the data block's lines, the Bataille values and the four Ze rows.
  for (double l : {3, 6, 9, 12, 20, 27, 34, 38, 65, 67, 69, 71}) boite("XRV", l, 1060);
  return p;
}

}  // namespace

// Built on the first call and kept in a function-local static; every later call returns the same
// object, whose initialisation C++ runs once even across threads.
const PageDessin& FeuilleInterceptAzimut() {
  static const PageDessin p = FaitPage();
  return p;
}

GeometriePage GeometrieInterceptAzimut(SupportPage support) {
  // Passes 1000 and the page width to the geometry shared with the other sight sheets.
  return GeometrieFeuilleVisee(support, 1000, LargeurInterceptAzimut);
}

void RemplitCanevasViergeInterceptAzimut(Définitions& d) {
  // The clearing must come before the placeholders, or it would erase them; cell 0 is left as it
  // was, and any cell beyond 6510 is not touched.
  for (int i = 1; i <= 6510; ++i) d.CellulesTexte[i].clear();
  d.CellulesTexte[101] = GabaritHeureInterceptAzimut;
  // The angle placeholder goes to the latitude, longitude, declination, true altitude, AHag, L ± D
  // and polar angle cells and to 207.
  for (int c : {3, 4, 19, 24, 106, 107, 108, 207}) d.CellulesTexte[c] = GabaritAngleInterceptAzimut;
  d.CellulesTexte[208] = GabaritInterceptInterceptAzimut;
  d.CellulesTexte[303] = GabaritAzimutInterceptAzimut;
}
