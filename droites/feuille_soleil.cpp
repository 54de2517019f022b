/*
 * Describes the Sun's worksheet once, as a list of page items in the order FaitPage appends them:
 * the title, then one block per calculation, each opened by a Reinitialise item, then the boxes.
 * Items that differ between the blank and filled sheets carry Vierge() or Remplie(), which test
 * the member index, so the member table built in FaitPage must keep the order of
 * MembreFeuilleSoleil. FeuilleCalculsPreliminairesSoleil returns the stored list and
 * GeometrieFeuilleSoleil defers to the shared sight geometry.
 */
#include "droites/feuille_soleil.h"

#include <utility>

#include "droites/libelles_feuille.h"

namespace {

using S = StyleFeuille;

ConditionPage Vierge() { return PourMembres({FeuilleSoleilVierge}); }
ConditionPage Remplie() { return PourMembres({FeuilleSoleilRemplie}); }

PageDessin FaitPage() {
  PageDessin p;
  p.membres = {{"CanevasSoleil", nullptr, false}, {"ExoSoleil", nullptr, true}};
  auto& e = p.elements;
  auto ajoute = [&e](ElementPage x) { e.push_back(std::move(x)); };

  ajoute(Titre(Lit(TitreFeuilleSoleil)));

  // The data of the sight.
  ajoute(Reinitialise());
  Ajoute(e, LibellesDonneesVisee("Bord observé\u00A0:"));
  Ajoute(e, ValeursDonneesVisee());
  ajoute(TexteFeuille(Cel(22, "    "), "XRV", 6, S::Normal).Si(Vierge()));
  ajoute(Valeur(6, "XRV", 6).Si(Remplie()));

  // AHvg.
  ajoute(Reinitialise());
  Ajoute(e, LibellesTeteAngleHoraire("Calcul de AHvg", "AHvo pour",
                                     "(Tables d'interpolation, colonne Soleil, planètes)"));
  ajoute(Libelle("AHvo\u00A0:", "XL", 21, S::Gras));
  Ajoute(e, LibellesLignesG(24, 27));
  ajoute(Libelle("AHvg\u00A0:", "XL", 30, S::Gras));
  ajoute(Valeur(103, "XV", 15));
  ajoute(Valeur(104, "XV", 18));
  ajoute(Valeur(105, "XV", 21));
  ajoute(Valeur(105, "XV", 24).Si(Vierge()));
  ajoute(Valeur(105, "XV", 27).Si(Vierge()));
  // No Tranche is passed, so the longitude loses its last two characters (SansDerniers(2)); the
  // blank sheet shows cell 105 on both lines instead.
  Ajoute(e, ValeursLignesG(24, 27, 4, Remplie()));
  ajoute(Valeur(106, "XV", 30));

  // The declination.
  ajoute(Reinitialise());
  // The zeros put the hour note and both notes of the correction for d right on their lines (37,
  // 43 and 44), where the planet's sheet lowers them.
  Ajoute(e, LibellesDeclinaison(33, 0, NotesCorrectionDeclinaison(43, 0, 0)));
  ajoute(Valeur(15, "XV", 36));
  ajoute(Valeur(16, "XV", 39));
  ajoute(Valeur(18, "XV", 42));
  ajoute(Valeur(19, "XV", 45));

  // The true altitude.
  ajoute(Reinitialise());
  Ajoute(e, LibellesHauteurObservee(12, "(Tables de correction des hauteurs observées)"));
  ajoute(Libelle("Première correction\u00A0:", "XR", 24, S::Gras));
  ajoute(Libelle("+", "XRS", 24, S::GrasSouligne));
  ajoute(Libelle("Deuxième correction\u00A0:", "XR", 27, S::Gras));
  ajoute(Libelle("+", "XRS", 27, S::GrasSouligne));
  ajoute(Libelle("Hauteur vraie\u00A0:", "XR", 30, S::Gras));
  ajoute(Valeur(7, "XRV", 15));
  ajoute(TexteFeuille(Cel(22, "    "), "XRV", 18, S::Normal).Si(Vierge()));
  ajoute(Valeur(20, "XRV", 18).Si(Remplie()));
  ajoute(Valeur(21, "XRV", 21));
  ajoute(TexteFeuille(Cel(22, "    "), "XRV", 24, S::Normal));
  ajoute(TexteFeuille(Cel(23, "     "), "XRV", 27, S::Normal));
  ajoute(Valeur(24, "XRV", 30));

  // L ± D. The filled sheet's latitude is cell 3 from its fifth character: the degrees, the
  // minutes and the hemisphere, also under 10° (a cut at the 13th would drop the letter).
  ajoute(Reinitialise());
  Ajoute(e, LibellesLatitudeMoinsDeclinaison(33));
  Ajoute(e, ValeursLatitudeMoinsDeclinaison(36, Vierge(), 5));

  // The polar angle: its heading and rules three lines lower on the filled sheet.
  ajoute(Reinitialise());
  ajoute(Groupe(Vierge(), LibellesAngleAuPoleGauche(48, "AHvg")));
  ajoute(Groupe(Remplie(), LibellesAngleAuPoleGauche(51, "AHvg")));
  Ajoute(e, AngleAuPoleDroite("AHvg", Remplie()));

  // The boxes.
  ajoute(Reinitialise());
  ajoute(CadreFeuille("XV", 0, 3500).Si(Vierge()));
  ajoute(CadreFeuille("XV", 0, 2500).Si(Remplie()));
  ajoute(CadreFeuille("XV", 9, 3500));
  ajoute(CadreFeuille("XRV", 0, 1300));
  for (double l : {15, 18, 36, 42}) ajoute(BoiteHeure(l));
  for (double l : {3, 6, 15, 18, 21, 24, 27, 30, 36, 39, 42, 45}) ajoute(CadreFeuille("XV", l, 1060));
  for (double l : {3, 6, 9, 15, 18, 21, 24, 27, 30, 36, 39, 42, 51, 54, 57})
    ajoute(CadreFeuille("XRV", l, 1060));
  return p;
}

}  // namespace

// Built on the first call and kept; every caller gets a reference to the same object.
const PageDessin& FeuilleCalculsPreliminairesSoleil() {
  static const PageDessin p = FaitPage();
  return p;
}

GeometriePage GeometrieFeuilleSoleil(SupportPage support) {
  return GeometrieFeuilleVisee(support, 800, LargeurFeuilleSoleil);
}
