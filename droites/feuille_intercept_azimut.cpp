#include "droites/feuille_intercept_azimut.h"

#include <utility>

#include "droites/cellules_visee.h"

namespace {

constexpr int Vierge = InterceptAzimutVierge;
constexpr int Soleil = InterceptAzimutSoleil;
constexpr int Planete = InterceptAzimutPlanete;
constexpr int Etoile = InterceptAzimutEtoile;
constexpr int Lune = InterceptAzimutLune;

enum class Style { R, B, BU };

ElementPage Ecrit(TextePage t, const char* colonne, double ligne, Style style,
                  double decale = 0) {
  ElementPage e = Texte(std::move(t), Col(colonne, decale), Ligne(ligne));
  e.style.gras = style != Style::R;
  e.style.souligne = style == Style::BU;
  return e;
}
ElementPage Libelle(const char* texte, const char* colonne, double ligne, Style style) {
  return Ecrit(Lit(texte), colonne, ligne, style);
}
ElementPage Valeur(int cellule, const char* colonne, double ligne) {
  return Ecrit(Cel(cellule), colonne, ligne, Style::R);
}

ConditionPage Remplie() { return Non(PourMembres({Vierge})); }
ConditionPage LesDeuxDrapeaux() {
  return Et({SiVariable(VarCasParticulierDieumegard, {VRAI}), SiVariable(VarModeSolution, {VRAI})});
}

// The left block: Dieumegard, then the intercept (x XL; signs at XS).
struct LigneGauche {
  double ligne;
  const char* texte;
  Style style;
  const char* signe;  // nullptr: none
};
constexpr LigneGauche Gauche[] = {
    {15, "CALCUL DE he - TABLES DE DIEUMEGARD.", Style::BU, nullptr},
    {18, "Table 1 :", Style::BU, nullptr},
    {20, "Avec AHag :", Style::B, nullptr},
    {22, "(Degrés en haut et minutes à gauche ou", Style::R, nullptr},
    {23, "degrés en bas et minutes à droite.)", Style::R, nullptr},
    {25, "Table 2 :", Style::BU, nullptr},
    {27, "Avec Le :", Style::B, "+"},
    {29, "Avec D  :", Style::B, "+"},
    {31, "(Degrés en haut et minutes à gauche.)", Style::R, nullptr},
    {33, "Somme de ces trois nombres.", Style::BU, nullptr},
    {35, "S1 :", Style::B, nullptr},
    {37, "Table 3 :", Style::BU, nullptr},
    {39, "Avec S1 dans la table :", Style::B, nullptr},
    {41, "(Lire, mille et centaines en haut,", Style::R, nullptr},
    {42, "dizaines et unités à gauche.)", Style::R, nullptr},
    {44, "Table A :", Style::BU, nullptr},
    {46, "Avec L", Style::B, "+"},
    {48, "(Degrés en haut et minutes à gauche.)", Style::R, nullptr},
    {50, "Somme de ces deux nombres.", Style::BU, nullptr},
    {52, "S2 :", Style::B, nullptr},
    {54, "Table A :", Style::BU, nullptr},
    {56, "Avec S2 dans la table he :", Style::B, nullptr},
    {58, "(Lire, degrés en bas et minutes à droite.)", Style::R, nullptr},
    {60, "CALCUL DE L'INTERCEPT.", Style::BU, nullptr},
    {62, "hv :", Style::B, nullptr},
    {64, "he :", Style::B, "-"},
    {66, "Intercept :", Style::B, nullptr},
    {68, "-Si hv > he, porter l'intercept vers l'astre", Style::R, nullptr},
    {70, "-Si hv < he, porter l'intercept à l'opposé de l'astre", Style::R, nullptr},
};

// The right block: Bataille (x XR).
struct LigneDroite {
  double ligne;
  const char* texte;
  Style style;
};
constexpr LigneDroite Droite[] = {
    {15, "CALCUL DE Ze - TABLES DE BATAILLE.", Style::BU},
    {18, "Table 1 :", Style::BU},
    {20, "Avec P et Le :", Style::B},
    {22, "-Si P > 90° m positif.", Style::R},
    {23, "-Si P < 90° m négatif.", Style::R},
    {25, "Table 2 :", Style::BU},
    {27, "Avec D et Le :", Style::B},
    {29, "-Si D et Le de même pôle, n positif.", Style::R},
    {30, "-Si D et Le de pôle contraire, n négatif.", Style::R},
    {32, "Somme de ces deux nombres.", Style::BU},
    {34, "m + n :", Style::B},
    {36, "Table 2 :", Style::BU},
    {38, "Lire Z :", Style::B},
    {40, "(Avec (m + n) dans la table", Style::R},
    {41, "et P à droite, lire Z en bas.)", Style::R},
    {43, "Calcul de Ze :", Style::BU},
    {45, "-Si m + n > 0, Ze est compté du pôle élevé", Style::B},
    {47, "-Si m + n < 0, Ze est compté du pôle abaissé", Style::B},
    {49, "-Le pôle élevé est le Pôle Nord dans l'hémisphère Nord,", Style::R},
    {50, "et le Pôle Sud dans l'hémisphère Sud.", Style::R},
    {52, "-Le pôle abaissé est le Pôle Sud dans l'hémisphère Nord,", Style::R},
    {53, "et le Pôle Nord dans l'hémisphère Sud.", Style::R},
    {55, "-Porter Ze vers l'Est si AHag > 180°", Style::B},
    {57, "(L'astre n'est pas encore passé", Style::R},
    {58, "au méridien supérieur.)", Style::R},
    {60, "-Porter Ze vers l'Ouest si AHag < 180°", Style::B},
    {62, "(L'astre est déjà passé", Style::R},
    {63, "au méridien supérieur.)", Style::R},
    {65, "Ze = Z :", Style::B},
    {67, "Ze = 360° - Z :", Style::B},
    {69, "Ze = 180° + Z :", Style::B},
    {71, "Ze = 180° - Z :", Style::B},
};
// The rows of Ze by QuadrantAzimut 1 to 4.
constexpr double LignesZe[] = {65, 67, 69, 71};

PageDessin FaitPage() {
  PageDessin p;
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
  const struct {
    double ligne;
    const char* gauche;
    const char* droite;
  } donnees[] = {{0, "Date :", "Heure :"},
                 {3, "Astre observé :", "L"},
                 {6, "Latitude estimée :", "AHag :"},
                 {9, "Longitude estimée :", "Angle au Pôle :"},
                 {12, "Déclinaison :", "Hauteur vraie :"}};
  for (const auto& l : donnees) {
    ajoute(Libelle(l.gauche, "XL", l.ligne, Style::B));
    ajoute(Libelle(l.droite, "XR", l.ligne, Style::B));
    if (l.ligne == 3) {
      ajoute(Ecrit(Lit("+"), "XR", 3, Style::BU, 300));
      ajoute(Ecrit(Lit("D :"), "XR", 3, Style::B, 600));
    }
  }

  // Its values; the Moon's sheet puts two blanks before L ± D and hv. Then the labels, signs
  // and notes of the Dieumegard and intercept sections.
  ajoute(Reinitialise());
  ajoute(Valeur(2, "XV", 0));
  ajoute(Valeur(101, "XRV", 0));
  ajoute(Valeur(102, "XV", 3));
  ajoute(Valeur(107, "XRV", 3).Si(Non(PourMembres({Lune}))));
  ajoute(Ecrit(Cel(107, "  "), "XRV", 3, Style::R).Si(PourMembres({Lune})));
  ajoute(Valeur(3, "XV", 6));
  ajoute(Valeur(106, "XRV", 6));
  ajoute(Valeur(4, "XV", 9));
  ajoute(Valeur(108, "XRV", 9));
  ajoute(Valeur(19, "XV", 12));
  ajoute(Valeur(24, "XRV", 12).Si(Non(PourMembres({Lune}))));
  ajoute(Ecrit(Cel(24, "  "), "XRV", 12, Style::R).Si(PourMembres({Lune})));
  for (const LigneGauche& l : Gauche) {
    ajoute(Libelle(l.texte, "XL", l.ligne, l.style));
    if (l.ligne == 46) {
      ajoute(Ecrit(Lit("+"), "XL", 46, Style::BU, 680));
      ajoute(Ecrit(Lit("D :"), "XL", 46, Style::B, 880));
    }
    if (l.signe) ajoute(Libelle(l.signe, "XS", l.ligne, Style::B));
  }
  // The sign before the Table 1 value: "- " in the special case shown as the solution; "+"
  // otherwise on the Sun's sheet; nothing on the blank sheet.
  ajoute(Libelle("- ", "XS", 20, Style::B).Si(Et({Remplie(), LesDeuxDrapeaux()})));
  ajoute(Libelle("+", "XS", 20, Style::B).Si(Et({PourMembres({Soleil}), Non(LesDeuxDrapeaux())})));

  // The values of the two sections.
  ajoute(Reinitialise());
  const std::pair<int, double> valeursGauche[] = {{200, 20}, {201, 27}, {202, 29}, {203, 35},
                                                  {204, 39}, {205, 46}, {206, 52}, {207, 56},
                                                  {24, 62},  {207, 64}};
  for (const auto& [cellule, ligne] : valeursGauche) ajoute(Valeur(cellule, "XV", ligne));
  ajoute(Ecrit(Cel(208, "      "), "XV", 66, Style::R));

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
  for (double ligne : LignesZe) ajoute(Valeur(303, "XRV", ligne).Si(PourMembres({Vierge})));
  for (int q = 1; q <= 4; ++q)
    ajoute(Valeur(304, "XRV", LignesZe[q - 1])
               .Si(Et({Remplie(), SiVariable(VarQuadrantAzimut, {static_cast<double>(q)})})));
  ajoute(Valeur(304, "XRV", 38).Si(Et({Remplie(), SiVariableHorsDe(VarQuadrantAzimut, {1, 2, 3, 4})})));

  // The boxes.
  ajoute(Reinitialise());
  auto boite = [&ajoute](const char* colonne, double ligne, double largeur) {
    ajoute(CadreValeur(Col(colonne), Ligne(ligne), largeur).Plume(PlumePage::Cadre));
  };
  boite("XV", 0, 3500);
  boite("XV", 3, 3500);
  boite("XRV", 0, 1300);
  boite("XC", 68, 200);
  boite("XC", 70, 200);
  for (double l : {6, 9, 12, 20, 27, 29, 35, 39, 46, 52, 56, 62, 64, 66}) boite("XV", l, 1060);
  for (double l : {3, 6, 9, 12, 20, 27, 34, 38, 65, 67, 69, 71}) boite("XRV", l, 1060);
  return p;
}

}  // namespace

const PageDessin& FeuilleInterceptAzimut() {
  static const PageDessin p = FaitPage();
  return p;
}

GeometriePage GeometrieInterceptAzimut(SupportPage support) {
  return support == SupportPage::Ecran
             ? GeometrieFeuille(SupportPage::Ecran, 400, 0, 2800, 3000, 1000)
             : GeometrieFeuille(SupportPage::Papier, -300, 0, 2800, 3000, 1000,
                                LargeurInterceptAzimut);
}

void RemplitCanevasViergeInterceptAzimut(Définitions& d) {
  for (int i = 1; i <= 6510; ++i) d.CellulesTexte[i].clear();
  d.CellulesTexte[101] = GabaritHeureInterceptAzimut;
  for (int c : {3, 4, 19, 24, 106, 107, 108, 207}) d.CellulesTexte[c] = GabaritAngleInterceptAzimut;
  d.CellulesTexte[208] = GabaritInterceptInterceptAzimut;
  d.CellulesTexte[303] = GabaritAzimutInterceptAzimut;
}
