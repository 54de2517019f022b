/*
 * Builds the label and value rows that the sight worksheets share, each helper returning page
 * items placed by column name and grid line, which callers append to their page with Ajoute. Line
 * arguments are bases on one grid, so a single number moves a whole block. Conditions are composed
 * from the engine's primitives: ValeursLignesG and SoustractionAngleAuPole combine the caller's
 * filled-member condition with ModeSolution, and AngleAuPoleDroite relies on
 * SoustractionAngleAuPole, whose default test reads the hour angle in printed tenths through
 * DixiemesVisee.
 */
#include "droites/libelles_feuille.h"

#include <string>
#include <utility>

#include "droites/arithmetique_visee.h"

// Libelle fixes the style per call, while Valeur leaves it to TexteFeuille's default.
ElementPage Libelle(const char* texte, const char* colonne, double ligne, StyleFeuille style) {
  return TexteFeuille(Lit(texte), colonne, ligne, style);
}

ElementPage Valeur(int cellule, const char* colonne, double ligne) {
  return TexteFeuille(Cel(cellule), colonne, ligne);
}

ElementPage BoiteHeure(double ligne) { return CadreFeuille("XM", ligne, 1000).Court(); }

// Takes ajout by value and moves each item out, keeping their order; a temporary passed in costs
// no copy of its items.
void Ajoute(std::vector<ElementPage>& elements, std::vector<ElementPage> ajout) {
  for (ElementPage& e : ajout) elements.push_back(std::move(e));
}

std::vector<ElementPage> LibellesDonneesVisee(const char* astre) {
  using S = StyleFeuille;
  return {Libelle("Date\u00A0:", "XL", 0, S::Gras),
          Libelle("Latitude estimée\u00A0:", "XL", 3, S::Gras),
          Libelle("Longitude estimée\u00A0:", "XL", 6, S::Gras),
          Libelle(astre, "XL", 9, S::Gras),
          Libelle("Heure\u00A0:", "XR", 0, S::Gras),
          Libelle("Hauteur de l'œil\u00A0:", "XR", 3, S::Gras),
          Libelle("Collimation\u00A0:", "XR", 6, S::Gras),
          Libelle("Hauteur instrumentale\u00A0:", "XR", 9, S::Gras)};
}

std::vector<ElementPage> ValeursDonneesVisee() {
  return {Valeur(2, "XV", 0),    Valeur(3, "XV", 3),  Valeur(4, "XV", 6), Valeur(102, "XV", 9),
          Valeur(101, "XRV", 0), Valeur(5, "XRV", 3), Valeur(7, "XRV", 9)};
}

std::vector<ElementPage> LigneHeure(const char* libelle, int cellule, const char* colonne,
                                    double ligne) {
  return {Libelle(libelle, "XL", ligne, StyleFeuille::Gras),
          TexteFeuille(Cel(cellule, {}, "\u00A0:"), colonne, ligne, StyleFeuille::Gras)};
}

std::vector<ElementPage> LibellesTeteAngleHoraire(const char* calcul, const char* pour,
                                                  const char* interpolation) {
  using S = StyleFeuille;
  std::vector<ElementPage> e = {Libelle(calcul, "XL", 12, S::GrasSouligne),
                                Libelle("(Éphémérides quotidiennes)", "XL", 13, S::Normal)};
  Ajoute(e, LigneHeure(pour, 14, "XH", 15));
  // Built from the item's fields directly so the note sits 45 twips under its line, which Libelle
  // cannot pass.
  e.push_back(TexteFeuille({16, "XL", "(heure ronde de T.U.)", -1, S::Normal, 0, 45}));
  Ajoute(e, LigneHeure("Corr. pour", 17, "XM", 18));
  e.push_back(Libelle("+", "XS", 18, S::Gras));
  e.push_back(TexteFeuille({19, "XL", interpolation, -1, S::Normal, 0, 45}));
  return e;
}

std::vector<ElementPage> LibellesDeclinaison(double ligne, double basHeures,
                                             std::vector<ElementPage> notes) {
  using S = StyleFeuille;
  // Every row is an offset from ligne: with 33 (the Sun) the heading falls on 33, D pour on 36, d
  // = on 39, Corr. pour on 42 and Déclinaison on 45, the lines where that sheet writes cells 15,
  // 16, 18 and 19.
  std::vector<ElementPage> e = {Libelle("Calcul de la déclinaison\u00A0:", "XL", ligne, S::GrasSouligne),
                                Libelle("(Éphémérides quotidiennes)", "XL", ligne + 1, S::Normal)};
  Ajoute(e, LigneHeure("D pour", 14, "XH", ligne + 3));
  e.push_back(TexteFeuille({ligne + 4, "XL", "(heures rondes de T.U.)", -1, S::Normal, 0, basHeures}));
  e.push_back(Libelle("d = ", "XL", ligne + 6, S::Normal));
  Ajoute(e, LigneHeure("Corr. pour ", 17, "XM", ligne + 9));
  // The notes go in after Corr. pour but keep the line the caller chose: the Sun passes 43 (ligne
  // + 10), the planet 46 (36 + 10).
  Ajoute(e, std::move(notes));
  e.push_back(Libelle("Déclinaison\u00A0:", "XL", ligne + 12, S::Gras));
  return e;
}

std::vector<ElementPage> NotesCorrectionDeclinaison(double ligne, double bas1, double bas2) {
  return {TexteFeuille({ligne, "XL", "(Tables d'interpolation ou", -1, StyleFeuille::Normal, 0, bas1}),
          TexteFeuille({ligne + 1, "XL", "interpolation à vue)", -1, StyleFeuille::Normal, 0, bas2})};
}

std::vector<ElementPage> LibellesHauteurObservee(double ligne, const char* note) {
  using S = StyleFeuille;
  // With ligne 12 the rows fall on 12, 13, 15, 18 and 21, where the sheets put cell 7 on 15, the
  // collimation on 18 and cell 21 on 21.
  return {Libelle("Calcul de la hauteur vraie\u00A0:", "XR", ligne, S::GrasSouligne),
          Libelle(note, "XR", ligne + 1, S::Normal),
          Libelle("Hauteur instrumentale\u00A0:", "XR", ligne + 3, S::Gras),
          Libelle("Collimation\u00A0:", "XR", ligne + 6, S::Gras),
          Libelle("+", "XRS", ligne + 6, S::GrasSouligne),
          Libelle("Hauteur observée\u00A0:", "XR", ligne + 9, S::Gras)};
}

std::vector<ElementPage> LibellesLignesG(double ligneOuest, double ligneEst) {
  using S = StyleFeuille;
  return {Libelle("- G si Ouest\u00A0:", "XL", ligneOuest, S::Gras),
          Libelle("-", "XS", ligneOuest, S::Gras),
          Libelle("+ G si Est\u00A0:", "XL", ligneEst, S::Gras),
          Libelle("+", "XS", ligneEst, S::Gras)};
}

std::vector<ElementPage> ValeursLignesG(double ligneOuest, double ligneEst, int longitude,
                                        const ConditionPage& remplie, Tranche tranche) {
  const ConditionPage solution = SiVariable(VarModeSolution, {VRAI});
  // Each of the two items needs all three conditions at once: the filled member, solution mode and
  // its side of the longitude.
  auto partieLongitude = [&](double ligne, ConditionPage cote) {
    return TexteFeuille(Cel(longitude, tranche), "XV", ligne, StyleFeuille::Normal)
        .Si(Et({remplie, solution, std::move(cote)}));
  };
  // The west line takes LongitudeEstimee >= 0 and the east line < 0, so at most one shows; a
  // longitude of exactly 0 goes on the west line.
  return {partieLongitude(ligneOuest, SiVariableAuMoins(VarLongitudeEstimee, 0)),
          partieLongitude(ligneEst, SiVariableInferieure(VarLongitudeEstimee, 0))};
}

std::vector<ElementPage> LibellesLatitudeMoinsDeclinaison(double ligne) {
  using S = StyleFeuille;
  return {Libelle("Calcul de L +/- D\u00A0:", "XR", ligne, S::GrasSouligne),
          Libelle("Latitude\u00A0:", "XR", ligne + 3, S::Gras),
          Libelle("Déclinaison\u00A0:", "XR", ligne + 6, S::Gras),
          Libelle("+", "XRS", ligne + 6, S::GrasSouligne),
          Libelle("L", "XR", ligne + 9, S::Gras),
          TexteFeuille(Lit("+"), "XR", ligne + 9, S::GrasSouligne, 300),
          TexteFeuille(Lit("D\u00A0:"), "XR", ligne + 9, S::Gras, 600),
          Libelle("– Additionner si L et D sont de pôles contraires.", "XR", ligne + 11, S::Normal),
          Libelle("– Retrancher si L et D sont de même pôle.", "XR", ligne + 12, S::Normal)};
}

std::vector<ElementPage> ValeursLatitudeMoinsDeclinaison(double ligneLatitude,
                                                         const ConditionPage& vierge,
                                                         int debutLatitude) {
  // The first two items carry vierge and Non(vierge), so exactly one is drawn on the latitude's
  // line: cell 19 on the blank sheet, cell 3 from character debutLatitude on the filled one (3 for
  // the planet, 5 for the Sun). Cells 19 and 107 follow on both.
  return {Valeur(19, "XRV", ligneLatitude).Si(vierge),
          TexteFeuille(Cel(3, Depuis(debutLatitude)), "XRV", ligneLatitude, StyleFeuille::Normal)
              .Si(Non(vierge)),
          Valeur(19, "XRV", ligneLatitude + 3), Valeur(107, "XRV", ligneLatitude + 6)};
}

std::vector<ElementPage> LibellesAngleAuPoleGauche(double ligneGauche, const char* angle) {
  using S = StyleFeuille;
  // Held as a std::string so the literals can be joined with +; with "AHvg" the second rule reads
  // "– Si AHvg > 180°, P = 360° - AHvg.".
  const std::string a = angle;
  return {Libelle("Calcul de l'angle au pôle (P)\u00A0:", "XL", ligneGauche, S::GrasSouligne),
          TexteFeuille(Lit("– Si " + a + " < 180°, P = " + a + "."), "XL", ligneGauche + 3, S::Normal),
          TexteFeuille(Lit("– Si " + a + " > 180°, P = 360° - " + a + "."), "XL", ligneGauche + 6,
                S::Normal)};
}

std::vector<ElementPage> LibellesAngleAuPoleDroite(const char* angle) {
  using S = StyleFeuille;
  // These lines stay at 51, 54 and 57 whatever ligneGauche the left half uses, the lines of the
  // XRV boxes that each sheet draws for them.
  return {Libelle("360°\u00A0:", "XR", 51, S::Gras),
          TexteFeuille(Lit(std::string(angle) + "\u00A0:"), "XR", 54, S::Gras),
          Libelle("-", "XRS", 54, S::Gras),
          Libelle("Angle au Pôle\u00A0:", "XR", 57, S::Gras)};
}

namespace {

// The hour angle as printed (to the tenth) above 180°: P is then 360° less it.
bool AngleHoraireAuDelaDe180(const ContextePage& c) {
  // The test is strict, so an angle whose printed tenths equal half of DixiemesParTour counts as
  // not above 180° and P is the angle itself.
  return DixiemesVisee(c.d.AngleHoraireLocalExercice) > DixiemesParTour / 2;
}

}  // namespace

ConditionPage SoustractionAngleAuPole(const ConditionPage& remplie) {
  return SoustractionAngleAuPole(remplie, SiFonction(AngleHoraireAuDelaDe180));
}

// The result is false only when all three hold: the filled member, solution mode, and an angle not
// above 180°. So the blank sheet and the statement always show the subtraction rows; in a solution
// with AHag of 120° they stay empty and only P is written.
ConditionPage SoustractionAngleAuPole(const ConditionPage& remplie, ConditionPage auDelaDe180) {
  // A solution whose P is the hour angle itself would otherwise print 359° 60' - AHag = AHag.
  return Non(Et({remplie, SiVariable(VarModeSolution, {VRAI}), Non(std::move(auDelaDe180))}));
}

std::vector<ElementPage> AngleAuPoleDroite(const char* angle, const ConditionPage& remplie) {
  // One condition serves both subtraction rows, so 360° and the hour angle appear or vanish
  // together, while P (cell 108) is drawn in every case.
  const ConditionPage soustraction = SoustractionAngleAuPole(remplie);
  std::vector<ElementPage> e = LibellesAngleAuPoleDroite(angle);
  e.push_back(TexteFeuille(Lit("359° 60'"), "XRV", 51, StyleFeuille::Normal).Si(soustraction));
  e.push_back(Valeur(106, "XRV", 54).Si(soustraction));
  e.push_back(Valeur(108, "XRV", 57));
  return e;
}

std::vector<ElementPage> CadresDonneesVisee() {
  // The date box is fixed at 3500 wide here; the Sun's sheet draws its own boxes instead, as its
  // date box narrows to 2500 on the filled sheet.
  return {CadreFeuille("XV", 0, 3500), CadreFeuille("XV", 9, 3500), CadreFeuille("XRV", 0, 1300)};
}
