#include "orthodromie/feuilles_route.h"

#include <utility>

#include "droites/libelles_feuille.h"
#include "droites/textes_visee.h"
#include "orthodromie/route.h"

namespace {

using S = StyleFeuille;
constexpr int Vierge = RouteVierge;
constexpr int Exercice = RouteExercice;

ConditionPage DuCanevas() { return PourMembres({Vierge}); }
ConditionPage DeLExercice() { return PourMembres({Exercice}); }
ConditionPage Solution() { return Et({DeLExercice(), SiVariable(VarModeSolution, {VRAI})}); }
ConditionPage Enonce() { return Non(Solution()); }

double VarLongitudeArrivee(const Définitions& d) { return d.LongitudeArrivee; }
// G2 - G1 between the two single-precision longitudes, in single precision.
double VarDifferenceLongitudes(const Définitions& d) {
  return static_cast<float>(d.LongitudeArrivee - d.LongitudeEstimee);
}
// G2 - G1 of row 28 above 180°, in whole minutes from the longitudes: AngleHoraireLocal holds
// radians until the solution.
bool ArriveeAPlusDe180(const ContextePage& c) {
  return DifferenceLongitudesRouteMinutes(c.d) > 180 * 60;
}
// L1 and L2 of contrary letters as the sheet prints them (0° is N): the solution's |L1 - L2| is
// then their sum.
bool PolesContraires(const ContextePage& c) {
  return (c.d.LatitudeEstimee < 0) != (c.d.LatitudeArrivee < 0);
}
// The solution's sign between L1 and L2 reads true: a sum, or L2 taken from an L1 at least as
// far from the equator, to the whole minute the sheet prints.
bool SigneDesLatitudesVrai(const ContextePage& c) {
  const auto minutes = [](float latitude) {
    const DegresMinutesVisee a = DecoupeALaMinute(latitude);
    return 60 * a.degres + a.minutes;
  };
  return PolesContraires(c) || minutes(c.d.LatitudeEstimee) >= minutes(c.d.LatitudeArrivee);
}
// The turns the solution adds to G2 - G1 on row 24.
template <int N>
bool ToursAjoutes(const ContextePage& c) {
  return ToursAjoutesRoute(c.d) == N;
}
template <int N>
ConditionPage Tours() {
  return Et({Solution(), SiFonction(ToursAjoutes<N>)});
}

void Ajoute(std::vector<ElementPage>& e, const RangeeFeuille* debut, const RangeeFeuille* fin) {
  for (const RangeeFeuille* r = debut; r != fin; ++r) e.push_back(TexteFeuille(*r));
}
template <size_t N>
void Ajoute(std::vector<ElementPage>& e, const RangeeFeuille (&rangees)[N]) {
  Ajoute(e, rangees, rangees + N);
}

void Boites(std::vector<ElementPage>& e, const char* colonne, std::initializer_list<double> lignes,
            double largeur = 1060) {
  for (double l : lignes) e.push_back(CadreFeuille(colonne, l, largeur));
}

// ---------------------------------------------------------------------------------------------
// Page 1: the preliminary calculations.

constexpr RangeeFeuille LibellesPositions[] = {
    {0, "XL", "Latitude de départ (L1)\u00A0:", -1, S::Gras},
    {0, "XR", "Latitude d'arrivée (L2)\u00A0:", -1, S::Gras},
    {4, "XL", "Longitude de départ (G1)\u00A0:", -1, S::Gras},
    {4, "XR", "Longitude d'arrivée (G2)\u00A0:", -1, S::Gras},
};
constexpr RangeeFeuille ValeursPositions[] = {
    {0, "XV", nullptr, 3}, {0, "XRV", nullptr, 5}, {4, "XV", nullptr, 4}, {4, "XRV", nullptr, 6},
};
constexpr RangeeFeuille LibellesDifference[] = {
    {8, "XL", "Calcul de G2 - G1\u00A0:", -1, S::GrasSouligne},
    {9, "XL", "(équivalent de AHag)", -1, S::Normal},
    {12, "XL", "Longitude d'arrivée (G2)", -1, S::Gras},
    {13, "XL", "– Positif si G2 est Ouest", -1, S::Normal},
    {14, "XL", "– Négatif si G2 est Est", -1, S::Normal},
    {16, "XL", "Longitude de départ (G1)", -1, S::Gras},
    {17, "XL", "– Négatif si G1 est Ouest", -1, S::Normal},
    {18, "XL", "– Positif si G1 est Est", -1, S::Normal},
    {20, "XL", "G2 - G1\u00A0:", -1, S::Gras},
    {28, "XL", "G2 - G1\u00A0:", -1, S::Gras},
};
constexpr RangeeFeuille LibellesLatitudes[] = {
    {9, "XR", "(équivalent de L +/- D)", -1, S::Normal},
    {12, "XR", "Latitude de départ (L1)\u00A0:", -1, S::Gras},
    {16, "XR", "Latitude d'arrivée (L2)\u00A0:", -1, S::Gras},
    {20, "XR", "L1", -1, S::Gras},
    {20, "XR", "L2\u00A0:", -1, S::Gras, 600},
    {22, "XR", "– Additionner si L1 et L2 sont de pôles contraires.", -1, S::Normal},
    {23, "XR", "– Retrancher si L1 et L2 sont de même pôle.", -1, S::Normal},
};
constexpr RangeeFeuille LibellesAngleAuPole[] = {
    {32, "XL", "Calcul de l'angle au pôle (P)\u00A0:", -1, S::GrasSouligne},
    {34, "XL", "– Si G2 - G1 < 180°, P = G2 - G1.", -1, S::Normal},
    {36, "XL", "– Si G2 - G1 > 180°, P = 360° - (G2 - G1).", -1, S::Normal},
    {32, "XR", "360°\u00A0:", -1, S::Gras},
    {36, "XR", "G2 - G1\u00A0:", -1, S::Gras},
    {36, "XRS", "-", -1, S::Gras},
    {40, "XR", "Angle au Pôle\u00A0:", -1, S::Gras},
};

// A sign at `colonne` (moved `decale` across): in the statement (and on the blank sheet) an
// underlined "+" that reads as ±; in the solution the sign it used, "+" or " -", where `vrai`
// holds, and the ± where that sign would not read true.
void Signe(std::vector<ElementPage>& e, const char* colonne, double ligne, ConditionPage plus,
           double decale = 0, ConditionPage vrai = {}) {
  const ConditionPage signeDeLaSolution = Et({Solution(), std::move(vrai)});
  e.push_back(TexteFeuille(Lit("+"), colonne, ligne, S::GrasSouligne, decale)
                  .Si(Non(signeDeLaSolution)));
  e.push_back(
      TexteFeuille(Lit("+"), colonne, ligne, S::Gras, decale).Si(Et({signeDeLaSolution, plus})));
  e.push_back(TexteFeuille(Lit(" -"), colonne, ligne, S::Gras, decale)
                  .Si(Et({signeDeLaSolution, Non(plus)})));
}
// The sign of one of G2, G1 and G2 - G1 at XS, then ":" after it, past three blanks drawn over
// the sign (the last one non-breaking, before the colon).
void SigneLongitude(std::vector<ElementPage>& e, double ligne, ConditionPage plus,
                    bool deuxPoints) {
  Signe(e, "XS", ligne, std::move(plus));
  if (deuxPoints) e.push_back(TexteFeuille(Lit("  \u00A0:"), "XS", ligne, S::Gras));
}
// The sign between L1 and L2, the order of the solution's |L1 - L2|: "+" for latitudes of
// contrary poles, " -" for latitudes of one pole with L1 the larger; for L2 the larger, the ±
// and the rule beneath it, since " -" would read the larger taken from the smaller.
void SigneLatitudes(std::vector<ElementPage>& e, const char* colonne, double ligne,
                    double decale = 0) {
  Signe(e, colonne, ligne, SiFonction(PolesContraires), decale, SiFonction(SigneDesLatitudesVrai));
}

PageDessin FaitPage1() {
  PageDessin p;
  p.membres = {{"CanevasOrthodromie", nullptr, false}, {"Orthodromie", nullptr, false}};
  auto& e = p.elements;
  e.push_back(Titre(Lit(TitreCalculsPreliminaires)));
  e.push_back(Reinitialise());
  Ajoute(e, LibellesPositions);

  // The positions, then G2 - G1 with its signs.
  e.push_back(Reinitialise());
  Ajoute(e, ValeursPositions);
  Ajoute(e, LibellesDifference);
  SigneLongitude(e, 12, SiVariableAuMoins(VarLongitudeArrivee, 0), true);
  SigneLongitude(e, 16, SiVariableInferieure(VarLongitudeEstimee, 0), true);
  SigneLongitude(e, 20, SiVariableAuMoins(VarDifferenceLongitudes, 0), false);
  e.push_back(Reinitialise());
  e.push_back(TexteFeuille(Cel(7), "XV", 12));
  e.push_back(TexteFeuille(Cel(8), "XV", 16));
  e.push_back(TexteFeuille(Cel(9), "XV", 20).Si(DeLExercice()));
  e.push_back(TexteFeuille(Cel(8), "XV", 20).Si(DuCanevas()));
  // Row 24, the turns that bring G2 - G1 within 0° to 360°, so that rows 20, 24 and 28 add up:
  // 360° added to a negative difference (always on offer in the statement), 720° below -360°,
  // 0 otherwise; 360° taken off a difference above 360°, under its own rule.
  e.push_back(TexteFeuille(Lit("Si  G2 - G1 < 0°\u00A0:"), "XL", 24, S::Gras).Si(Non(Tours<-1>())));
  e.push_back(TexteFeuille(Lit("Si  G2 - G1 > 360°\u00A0:"), "XL", 24, S::Gras).Si(Tours<-1>()));
  e.push_back(TexteFeuille(Lit("+"), "XS", 24, S::Gras).Si(Non(Tours<-1>())));
  e.push_back(TexteFeuille(Lit(" -"), "XS", 24, S::Gras).Si(Tours<-1>()));
  e.push_back(TexteFeuille(Lit("359° 60'"), "XV", 24).Si(Ou({Enonce(), Tours<1>(), Tours<-1>()})));
  e.push_back(TexteFeuille(Lit("719° 60'"), "XV", 24).Si(Tours<2>()));
  e.push_back(TexteFeuille(Lit("    0° 00'"), "XV", 24).Si(Tours<0>()));
  e.push_back(TexteFeuille(Cel(10), "XV", 28));

  // L1 +/- L2, in the order of the solution's |L1 - L2|: the blank sheet shows the difference's
  // placeholder on its three rows.
  e.push_back(Reinitialise());
  e.push_back(TexteFeuille(Lit("Calcul de L1 +/- L2\u00A0:"), "XR", 8, S::GrasSouligne));
  e.push_back(Reinitialise());
  Ajoute(e, LibellesLatitudes);
  SigneLatitudes(e, "XRS", 16);
  SigneLatitudes(e, "XR", 20, 300);
  e.push_back(TexteFeuille(Cel(11), "XRV", 12).Si(DeLExercice()));
  e.push_back(TexteFeuille(Cel(12), "XRV", 16).Si(DeLExercice()));
  e.push_back(TexteFeuille(Cel(13), "XRV", 12).Si(DuCanevas()));
  e.push_back(TexteFeuille(Cel(13), "XRV", 16).Si(DuCanevas()));
  e.push_back(TexteFeuille(Cel(13), "XRV", 20));

  // The angle at the pole: 360° - (G2 - G1) offered on the blank sheet and in the statement,
  // worked in the solution only for an arrival to the east.
  e.push_back(Reinitialise());
  Ajoute(e, LibellesAngleAuPole);
  const ConditionPage versLEst =
      SoustractionAngleAuPole(DeLExercice(), SiFonction(ArriveeAPlusDe180));
  e.push_back(TexteFeuille(Lit("359° 60'"), "XRV", 32).Si(versLEst));
  e.push_back(TexteFeuille(Cel(10), "XRV", 36).Si(versLEst));
  e.push_back(TexteFeuille(Cel(108), "XRV", 40));

  e.push_back(Reinitialise());
  Boites(e, "XV", {0, 4, 12, 16, 20, 24, 28});
  Boites(e, "XRV", {0, 4, 12, 16, 20, 32, 36, 40});
  return p;
}

// ---------------------------------------------------------------------------------------------
// Page 2: distance and course.

constexpr RangeeFeuille LibellesDonnees2[] = {
    {3, "XL", "Latitude de départ (L1)\u00A0:", -1, S::Gras},
    {6, "XL", "Longitude de départ (G1)\u00A0:", -1, S::Gras},
    {9, "XL", "Latitude d'arrivée (L2)\u00A0:", -1, S::Gras},
    {3, "XR", "L1", -1, S::Gras},
    {3, "XR", "L2\u00A0:", -1, S::Gras, 600},
    {6, "XR", "G2", -1, S::Gras},
    {6, "XR", " -", -1, S::Gras, 300},
    {6, "XR", "G1\u00A0:", -1, S::Gras, 600},
    {9, "XR", "Angle au Pôle\u00A0:", -1, S::Gras},
};
constexpr RangeeFeuille ValeursDonnees2[] = {
    {3, "XV", nullptr, 3}, {6, "XV", nullptr, 4}, {9, "XV", nullptr, 5},
    {3, "XRV", nullptr, 13}, {6, "XRV", nullptr, 10}, {9, "XRV", nullptr, 108},
};
constexpr RangeeFeuille LibellesDieumegard[] = {
    {15, "XL", "CALCUL DE he - TABLES DE DIEUMEGARD.", -1, S::GrasSouligne},
    {18, "XL", "Table 1\u00A0:", -1, S::GrasSouligne},
    {20, "XL", "Avec G2 - G1\u00A0:", -1, S::Gras},
    {22, "XL", "(Degrés en haut et minutes à gauche ou", -1, S::Normal},
    {23, "XL", "degrés en bas et minutes à droite.)", -1, S::Normal},
    {25, "XL", "Table 2\u00A0:", -1, S::GrasSouligne},
    {27, "XL", "Avec L1\u00A0:", -1, S::Gras},
    {27, "XS", "+", -1, S::Gras},
    {29, "XL", "Avec L2\u00A0:", -1, S::Gras},
    {29, "XS", "+", -1, S::Gras},
    {31, "XL", "(Degrés en haut et minutes à gauche.)", -1, S::Normal},
    {33, "XL", "Somme de ces trois nombres.", -1, S::GrasSouligne},
    {35, "XL", "S1\u00A0:", -1, S::Gras},
    {37, "XL", "Table 3\u00A0:", -1, S::GrasSouligne},
    {39, "XL", "Avec S1 dans la table\u00A0:", -1, S::Gras},
    {41, "XL", "(Lire, mille et centaines en haut,", -1, S::Normal},
    {42, "XL", "dizaines et unités à gauche.)", -1, S::Normal},
    {44, "XL", "Table A\u00A0:", -1, S::GrasSouligne},
    {46, "XL", "Avec L1", -1, S::Gras},
    {46, "XL", "L2\u00A0:", -1, S::Gras, 950},
    {46, "XS", "+", -1, S::Gras},
    {48, "XL", "(Degrés en haut et minutes à gauche.)", -1, S::Normal},
    {50, "XL", "Somme de ces deux nombres.", -1, S::GrasSouligne},
    {52, "XL", "S2\u00A0:", -1, S::Gras},
    {54, "XL", "Table A\u00A0:", -1, S::GrasSouligne},
    {56, "XL", "Avec S2 dans la table he\u00A0:", -1, S::Gras},
    {58, "XL", "(Lire, degrés en bas et minutes à droite.)", -1, S::Normal},
    {60, "XL", "CALCUL DE LA DISTANCE.", -1, S::GrasSouligne},
    {62, "XL", "90°\u00A0:", -1, S::Gras},
    {64, "XL", "he\u00A0:", -1, S::Gras},
    {64, "XS", "-", -1, S::Gras},
    {66, "XL", "Distance en degrés\u00A0:", -1, S::Gras},
};
constexpr RangeeFeuille ValeursDieumegard[] = {
    {20, "XV", nullptr, 200}, {27, "XV", nullptr, 201}, {29, "XV", nullptr, 202},
    {35, "XV", nullptr, 203}, {39, "XV", nullptr, 204}, {46, "XV", nullptr, 205},
    {52, "XV", nullptr, 206}, {56, "XV", nullptr, 207}, {62, "XV", "89° 60'"},
    {64, "XV", nullptr, 207}, {66, "XV", nullptr, 208},
};
constexpr RangeeFeuille Milles[] = {
    {68, "XL", "Conversion en milles\u00A0:", -1, S::GrasSouligne},
    {70, "XL", nullptr, 209, S::Gras},
    {70, "XV", nullptr, 210},
    {72, "XL", nullptr, 211, S::Gras},
    {72, "XS", "+", -1, S::Gras},
    {72, "XV", nullptr, 212},
    {74, "XL", "Distance orthodromique\u00A0:", -1, S::Gras},
    {74, "XV", nullptr, 213},
};
constexpr RangeeFeuille LibellesBataille[] = {
    {15, "XR", "CALCUL DE LA ROUTE - TABLES DE BATAILLE.", -1, S::GrasSouligne},
    {18, "XR", "Table 1\u00A0:", -1, S::GrasSouligne},
    {20, "XR", "Avec P et L1\u00A0:", -1, S::Gras},
    {22, "XR", "– Si P > 90° m positif.", -1, S::Normal},
    {23, "XR", "– Si P < 90° m négatif.", -1, S::Normal},
    {25, "XR", "Table 2\u00A0:", -1, S::GrasSouligne},
    {27, "XR", "Avec L2 et L1\u00A0:", -1, S::Gras},
    {29, "XR", "– Si L2 et L1 de même pôle, n positif.", -1, S::Normal},
    {30, "XR", "– Si L2 et L1 de pôle contraire, n négatif.", -1, S::Normal},
    {32, "XR", "Somme de ces deux nombres.", -1, S::GrasSouligne},
    {34, "XR", "m + n\u00A0:", -1, S::Gras},
    {36, "XR", "Table 2\u00A0:", -1, S::GrasSouligne},
    {38, "XR", "Lire Z\u00A0:", -1, S::Gras},
    {40, "XR", "(Avec (m + n) dans la table", -1, S::Normal},
    {41, "XR", "et P à droite, lire Z en bas.)", -1, S::Normal},
    {43, "XR", "Calcul de la route\u00A0:", -1, S::GrasSouligne},
    {45, "XR", "– Si m + n > 0, la route est comptée du pôle élevé", -1, S::Gras},
    {47, "XR", "– Si m + n < 0, la route est comptée du pôle abaissé", -1, S::Gras},
    {49, "XR", "– Le pôle élevé est le Pôle Nord dans l'hémisphère Nord,", -1, S::Normal},
    {50, "XR", "et le Pôle Sud dans l'hémisphère Sud.", -1, S::Normal},
    {52, "XR", "– Le pôle abaissé est le Pôle Sud dans l'hémisphère Nord,", -1, S::Normal},
    {53, "XR", "et le Pôle Nord dans l'hémisphère Sud.", -1, S::Normal},
    {55, "XR", "– Porter la route vers l'Est si G2 - G1 > 180°", -1, S::Gras},
    {57, "XR", "(Le point d'arrivée est à", -1, S::Normal},
    {58, "XR", "l'Est du point de départ.)", -1, S::Normal},
    {60, "XR", "– Porter la route vers l'Ouest si G2 - G1 < 180°", -1, S::Gras},
    {62, "XR", "(Le point d'arrivée est à", -1, S::Normal},
    {63, "XR", "l'Ouest du point de départ.)", -1, S::Normal},
    {65, "XR", "Route = Z\u00A0:", -1, S::Gras},
    {67, "XR", "Route = 360° - Z\u00A0:", -1, S::Gras},
    {69, "XR", "Route = 180° + Z\u00A0:", -1, S::Gras},
    {71, "XR", "Route = 180° - Z\u00A0:", -1, S::Gras},
};
constexpr RangeeFeuille ValeursBataille[] = {
    {20, "XRV", nullptr, 300}, {27, "XRV", nullptr, 301}, {34, "XRV", nullptr, 302},
    {38, "XRV", nullptr, 303},
};
// The rows of the four course rules, by QuadrantAzimut 1 to 4.
constexpr double LignesRoute[] = {65, 67, 69, 71};

PageDessin FaitPage2() {
  PageDessin p;
  p.membres = {{"CanevasOrthodromie", nullptr, false}, {"Orthodromie", nullptr, false}};
  auto& e = p.elements;
  e.push_back(Titre(Lit(TitreDistanceEtCap)));
  e.push_back(Reinitialise());
  Ajoute(e, LibellesDonnees2);
  SigneLatitudes(e, "XR", 3, 300);

  // The positions, then the Dieumegard and distance labels with their signs: "- " before the
  // Table 1 value in the solution that met Table 1's special case.
  e.push_back(Reinitialise());
  Ajoute(e, ValeursDonnees2);
  Ajoute(e, LibellesDieumegard);
  SigneLatitudes(e, "XL", 46, 750);
  e.push_back(TexteFeuille(Lit("- "), "XS", 20, S::Gras)
                  .Si(Et({Solution(), SiVariable(VarCasParticulierDieumegard, {VRAI})})));

  // Their values, the miles, the Bataille labels and values, the course last: on each rule's
  // row on the blank sheet; on the row of its rule, or over Z for none, in the exercise.
  e.push_back(Reinitialise());
  Ajoute(e, ValeursDieumegard);
  Ajoute(e, Milles);
  Ajoute(e, LibellesBataille);
  Ajoute(e, ValeursBataille);
  for (double ligne : LignesRoute) e.push_back(TexteFeuille(Cel(304), "XRV", ligne).Si(DuCanevas()));
  for (int q = 1; q <= 4; ++q)
    e.push_back(TexteFeuille(Cel(304), "XRV", LignesRoute[q - 1])
                    .Si(Et({DeLExercice(), SiVariable(VarQuadrantAzimut, {double(q)})})));
  e.push_back(TexteFeuille(Cel(304), "XRV", 38)
                  .Si(Et({DeLExercice(), SiVariableHorsDe(VarQuadrantAzimut, {1, 2, 3, 4})})));

  e.push_back(Reinitialise());
  // Round the degrees or minutes alone: a wider box runs into the "× 60 :" after them.
  Boites(e, "XL", {70, 72}, 300);
  Boites(e, "XV", {3, 6, 9, 20, 27, 29, 35, 39, 46, 52, 56, 62, 64, 66, 70, 72, 74});
  Boites(e, "XRV", {3, 6, 9, 20, 27, 34, 38, 65, 67, 69, 71});
  return p;
}

}  // namespace

const PageDessin& FeuilleCalculsPreliminaires() {
  static const PageDessin p = FaitPage1();
  return p;
}

const PageDessin& FeuilleDistanceEtCap() {
  static const PageDessin p = FaitPage2();
  return p;
}

GeometriePage GeometrieCalculsPreliminaires(SupportPage support) {
  return GeometrieFeuilleVisee(support, 1000, LargeurRoute).Fixe(LigneZero, 8 * 205);
}

GeometriePage GeometrieDistanceEtCap(SupportPage support, int membre) {
  if (support == SupportPage::Ecran) return GeometrieFeuille(SupportPage::Ecran, 400, 0, 2800, 3000, 1000);
  GeometriePage g = GeometrieFeuille(SupportPage::Papier, -300, 0, 2800, 3000, 1000, LargeurRoute);
  if (membre == Vierge) {
    // The blank page's title keeps the screen's rule, from the paper's origin.
    g.regleTitre = RegleTitre::ParCaracteres;
    g.titre = -300 + 6032;
  }
  return g.Fixe(LigneZero, 3 * 205);
}

GeometriePage GeometrieDistanceEtCapVierge(SupportPage support) {
  return GeometrieDistanceEtCap(support, Vierge);
}

GeometriePage GeometrieDistanceEtCapExercice(SupportPage support) {
  return GeometrieDistanceEtCap(support, Exercice);
}
