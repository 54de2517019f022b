/*
 * Builds the pole-star worksheet once as a flat list of page elements, in drawing order: the
 * title, the sight's labels and values, the AHsg column and azimuth on the left, the true altitude
 * and latitude on the right, then the 29 boxes. FeuillePolaire keeps the built page in a
 * function-local static, so FaitPage runs only on the first call and every caller shares that one
 * page. The blank and exercise members share every element except the two longitude lines, which
 * only the exercise's solution shows. GeometriePolaire hands the placing to GeometrieFeuilleVisee
 * with an offset of 800 and the printed page's width.
 */
#include "meridienne_polaire/feuille_polaire.h"

#include <utility>

namespace {

using S = StyleFeuille;

// The data of the sight: labels bold, then the values.
constexpr RangeeFeuille LibellesDonnees[] = {
    {0, "XL", "Date\u00A0:", 0, S::Gras},
    {3, "XL", "Latitude estimée\u00A0:", 0, S::Gras},
    {6, "XL", "Longitude estimée\u00A0:", 0, S::Gras},
    {9, "XL", "Astre observé\u00A0:", 0, S::Gras},
    {0, "XR", "Heure\u00A0:", 0, S::Gras},
    {3, "XR", "Hauteur de l'œil\u00A0:", 0, S::Gras},
    {6, "XR", "Collimation\u00A0:", 0, S::Gras},
    {9, "XR", "Hauteur instrumentale\u00A0:", 0, S::Gras},
};
// Value rows carry no text of their own: the fourth field names the cell whose text is drawn,
// where the label rows above hold 0. Row 9's cell 4002 is the body observed.
constexpr RangeeFeuille ValeursDonnees[] = {
    {0, "XV", nullptr, 3902, S::Normal},  {3, "XV", nullptr, 3903, S::Normal},
    {6, "XV", nullptr, 3904, S::Normal},  {9, "XV", nullptr, 4002, S::Normal},
    {0, "XRV", nullptr, 3901, S::Normal}, {3, "XRV", nullptr, 3905, S::Normal},
    {6, "XRV", nullptr, 3906, S::Normal}, {9, "XRV", nullptr, 3907, S::Normal},
};

// The left column: AHsg (the hour and the minutes and seconds stand in their labels' fields;
// two notes 45 twips below their lines), then the azimuth.
constexpr RangeeFeuille LibellesAHsg[] = {
    {12, "XL", "Calcul de AHsg", 0, S::GrasSouligne},
    {13, "XL", "(Éphémérides quotidiennes)", 0, S::Normal},
    {15, "XL", "AHso pour", 0, S::Gras},
    {16, "XL", "(heure ronde de T.U.)", 0, S::Normal, 0, 45},
    {18, "XL", "Corr. pour", 0, S::Gras},
    {18, "XS", "+", 0, S::Gras},
    {19, "XL", "(Tables d'interpolation, colonne point vernal)", 0, S::Normal, 0, 45},
    {21, "XL", "AHso\u00A0:", 0, S::Gras},
    {24, "XL", "Si AHso > 360°\u00A0:", 0, S::Gras},
    {24, "XS", "-", 0, S::Gras},
    {27, "XL", "AHso\u00A0:", 0, S::Gras},
    {30, "XL", "- G si Ouest\u00A0:", 0, S::Gras},
    {30, "XS", "-", 0, S::Gras},
    {33, "XL", "+ G si Est\u00A0:", 0, S::Gras},
    {33, "XS", "+", 0, S::Gras},
    {36, "XL", "AHsg\u00A0:", 0, S::Gras},
};
constexpr RangeeFeuille ValeursAHso[] = {
    {15, "XV", nullptr, 4003, S::Normal}, {18, "XV", nullptr, 4004, S::Normal},
    {21, "XV", nullptr, 4005, S::Normal}, {24, "XV", nullptr, 4102, S::Normal},
    {27, "XV", nullptr, 4103, S::Normal},
};
constexpr RangeeFeuille LibellesAzimut[] = {
    {39, "XL", "Calcul de l'azimut de l'Étoile Polaire", 0, S::GrasSouligne},
    {40, "XL", "(Tables spéciales pour l'Étoile Polaire)", 0, S::Normal},
    {42, "XL", "Azimut de la Polaire\u00A0:", 0, S::Gras},
    {43, "XL", "(Table des azimuts de la polaire)", 0, S::Normal},
};

// The right column: the true altitude, then the latitude (the "+" of Table C not underlined).
constexpr RangeeFeuille LibellesHauteurVraie[] = {
    {12, "XR", "Calcul de la hauteur vraie\u00A0:", 0, S::GrasSouligne},
    {13, "XR", "(Tables de correction des hauteurs observées ", 0, S::Normal},
    {14, "XR", "des étoiles et des planètes.)", 0, S::Normal},
    {15, "XR", "Hauteur instrumentale\u00A0:", 0, S::Gras},
    {18, "XR", "Collimation\u00A0:", 0, S::Gras},
    {18, "XRS", "+", 0, S::GrasSouligne},
    {21, "XR", "Hauteur observée\u00A0:", 0, S::Gras},
    {24, "XR", "Première correction\u00A0:", 0, S::Gras},
    {24, "XRS", "-", 0, S::Gras},
    {25, "XR", "(réfraction, dépression)", 0, S::Normal},
    {27, "XR", "Hauteur vraie\u00A0:", 0, S::Gras},
};
// Tables B and C are marked optional, but their cells 301 and 302 are still drawn and boxed like
// the others.
constexpr RangeeFeuille LibellesLatitude[] = {
    {30, "XR", "Calcul de la Latitude\u00A0:", 0, S::GrasSouligne},
    {31, "XR", "(Tables spéciales pour l'Étoile Polaire)", 0, S::Normal},
    {33, "XR", "Hauteur vraie\u00A0:", 0, S::Gras},
    {36, "XR", "Table A\u00A0:", 0, S::Gras},
    {36, "XRS", "+", 0, S::GrasSouligne},
    {39, "XR", "Table B\u00A0:", 0, S::Gras},
    {39, "XRS", "+", 0, S::GrasSouligne},
    {40, "XR", "(facultative)", 0, S::Normal},
    {42, "XR", "Table C\u00A0:", 0, S::Gras},
    {42, "XRS", "+", 0, S::Gras},
    {43, "XR", "(facultative)", 0, S::Normal},
    {45, "XR", "Latitude\u00A0:", 0, S::Gras},
};
constexpr RangeeFeuille ValeursLatitude[] = {
    {33, "XRV", nullptr, 3924, S::Normal}, {36, "XRV", nullptr, 300, S::Normal},
    {39, "XRV", nullptr, 301, S::Normal},  {42, "XRV", nullptr, 302, S::Normal},
    {45, "XRV", nullptr, 303, S::Normal},
};

PageDessin FaitPage() {
  PageDessin p;
  // The member order must follow MembrePolaire (0 blank, 1 exercise); only the second member's
  // flag is set.
  p.membres = {{"CanevasPolaire", nullptr, false}, {"ExoPolaire", nullptr, true}};
  auto& e = p.elements;
  auto ajoute = [&e](ElementPage x) { e.push_back(std::move(x)); };
  auto groupe = [&ajoute](const auto& lignes) {
    for (const RangeeFeuille& l : lignes) ajoute(TexteFeuille(l));
  };

  ajoute(Titre(Lit(TitrePolaire)));
  ajoute(Reinitialise());
  groupe(LibellesDonnees);
  ajoute(Reinitialise());
  groupe(ValeursDonnees);

  // AHsg. The estimated longitude's first 11 characters stand on the line of its side (a
  // longitude of 0 is west) in the exercise's solution only.
  ajoute(Reinitialise());
  groupe(LibellesAHsg);
  // The hour (cell 3914) and the minutes and seconds (cell 3917) fill the fields left open after
  // "AHso pour" and "Corr. pour", each followed by its own colon.
  ajoute(TexteFeuille(Cel(3914, "", "\u00A0:"), "XH", 15, S::Gras));
  ajoute(TexteFeuille(Cel(3917, "", "\u00A0:"), "XM", 18, S::Gras));
  ajoute(Reinitialise());
  groupe(ValeursAHso);
  // True only for the exercise member while ModeSolution is VRAI, so the blank sheet and the
  // statement never show the longitude.
  const ConditionPage solution =
      Et({PourMembres({PolaireExercice}), SiVariable(VarModeSolution, {VRAI})});
  ajoute(TexteFeuille(Cel(3904, Premiers(11)), "XV", 30)
             .Si(Et({solution, SiVariableAuMoins(VarLongitudeEstimee, 0)})));
  ajoute(TexteFeuille(Cel(3904, Premiers(11)), "XV", 33)
             .Si(Et({solution, SiVariableInferieure(VarLongitudeEstimee, 0)})));
  ajoute(TexteFeuille(Cel(4006), "XV", 36));
  ajoute(Reinitialise());
  groupe(LibellesAzimut);
  ajoute(Reinitialise());
  ajoute(TexteFeuille(Cel(304), "XV", 42));

  // The true altitude, then the latitude.
  ajoute(Reinitialise());
  groupe(LibellesHauteurVraie);
  ajoute(Reinitialise());
  ajoute(TexteFeuille(Cel(3907), "XRV", 15));
  ajoute(TexteFeuille(Cel(3920), "XRV", 18));
  ajoute(TexteFeuille(Cel(3921), "XRV", 21));
  // The four leading blanks push the first correction to the right within its box, beside the "-"
  // placed on the same line.
  ajoute(TexteFeuille(Cel(3922, "    "), "XRV", 24));
  ajoute(TexteFeuille(Cel(3924), "XRV", 27));
  ajoute(Reinitialise());
  groupe(LibellesLatitude);
  ajoute(Reinitialise());
  groupe(ValeursLatitude);

  // The 29 boxes: date and body, time, the two fields inside labels, the left values, the
  // right values.
  ajoute(Reinitialise());
  // The date and the body get boxes 3500 wide, the hour one 1300 wide; the remaining value boxes
  // are 1060.
  ajoute(CadreFeuille("XV", 0, 3500));
  ajoute(CadreFeuille("XV", 9, 3500));
  ajoute(CadreFeuille("XRV", 0, 1300));
  ajoute(CadreFeuille("XM", 15, 1000).Court());
  ajoute(CadreFeuille("XM", 18, 1000).Court());
  for (double l : {3, 6, 15, 18, 21, 24, 27, 30, 33, 36, 42}) ajoute(CadreFeuille("XV", l, 1060));
  for (double l : {3, 6, 9, 15, 18, 21, 24, 27, 33, 36, 39, 42, 45})
    ajoute(CadreFeuille("XRV", l, 1060));
  return p;
}

}  // namespace

// A local static is initialised once, even with concurrent first calls, so the returned reference
// stays valid for the whole run.
const PageDessin& FeuillePolaire() {
  static const PageDessin p = FaitPage();
  return p;
}

GeometriePage GeometriePolaire(SupportPage support) {
  return GeometrieFeuilleVisee(support, 800, LargeurPolaire);
}
