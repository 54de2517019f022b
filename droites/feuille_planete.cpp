#include "droites/feuille_planete.h"

#include <utility>

#include "droites/libelles_feuille.h"

namespace {

using S = StyleFeuille;

ConditionPage Vierge() { return PourMembres({FeuillePlaneteVierge}); }
ConditionPage Remplie() { return PourMembres({FeuillePlaneteRemplie}); }

PageDessin FaitPage() {
  PageDessin p;
  p.membres = {{"CanevasPlanete", nullptr, false}, {"ExoPlanete", nullptr, true}};
  auto& e = p.elements;
  auto ajoute = [&e](ElementPage x) { e.push_back(std::move(x)); };

  ajoute(Titre(Lit(TitreFeuillePlanete)));

  // The data of the sight.
  ajoute(Reinitialise());
  Ajoute(e, LibellesDonneesVisee("Planète observée\u00A0:"));
  Ajoute(e, ValeursDonneesVisee());
  ajoute(Valeur(6, "XRV", 6));

  // AHag, with the correction for v on line 21: the label holds v (cell 500); its sign is the
  // solution's (cell 501), or an underlined "+" to be filled in.
  ajoute(Reinitialise());
  Ajoute(e, LibellesTeteAngleHoraire("Calcul de AHag", "AHao pour",
                                     "(Tables d'interpolation, colonne Soleil, planètes)"));
  ajoute(Valeur(103, "XV", 15));
  ajoute(Valeur(104, "XV", 18));
  const ConditionPage solution = SiVariable(VarModeSolution, {VRAI});
  // Six blanks before v on screen as on paper: with three, the hour box's edge runs through the
  // v in our screen font.
  ajoute(TexteFeuille(Cel(500, "Corr. pour      v = ", "\u00A0:"), "XL", 21, S::Gras));
  ajoute(TexteFeuille(Cel(501), "XS", 21, S::Gras).Si(solution));
  ajoute(Libelle("+", "XS", 21, S::GrasSouligne).Si(Non(solution)));
  ajoute(TexteFeuille({22, "XL", "(Tables d'interpolation, colonne v ou d)", -1, S::Normal, 0, 45}));
  ajoute(Valeur(502, "XV", 21));
  ajoute(Libelle("AHao\u00A0:", "XL", 24, S::Gras));
  Ajoute(e, LibellesLignesG(27, 30));
  ajoute(Libelle("AHag\u00A0:", "XL", 33, S::Gras));
  ajoute(Valeur(105, "XV", 24));
  ajoute(Valeur(105, "XV", 27).Si(Vierge()));
  ajoute(Valeur(105, "XV", 30).Si(Vierge()));
  Ajoute(e, ValeursLignesG(27, 30, 4, Remplie(), Premiers(11)));
  ajoute(Valeur(106, "XV", 33));

  // The declination, its notes lower than the Sun's.
  ajoute(Reinitialise());
  Ajoute(e, LibellesDeclinaison(36, 45, NotesCorrectionDeclinaison(46, 40, 20)));
  ajoute(Valeur(15, "XV", 39));
  ajoute(Valeur(16, "XV", 42));
  ajoute(Valeur(18, "XV", 45));
  ajoute(Valeur(19, "XV", 48));

  // The true altitude: the first correction taken off, the second (the parallax) added.
  ajoute(Reinitialise());
  Ajoute(e, LibellesHauteurObservee(12, "(Tables de correction des hauteurs observées)"));
  ajoute(Libelle("Première correction\u00A0:", "XR", 24, S::Gras));
  ajoute(Libelle("-", "XRS", 24, S::Gras));
  ajoute(Libelle("(dépression, réfraction)", "XR", 25, S::Normal));
  ajoute(Libelle("Deuxième correction\u00A0:", "XR", 27, S::Gras));
  ajoute(Libelle("+", "XRS", 27, S::Gras));
  ajoute(Libelle("(parallaxe, facultative)", "XR", 28, S::Normal));
  ajoute(Libelle("Hauteur vraie\u00A0:", "XR", 30, S::Gras));
  ajoute(Valeur(7, "XRV", 15));
  ajoute(Valeur(21, "XRV", 21));
  ajoute(TexteFeuille(Cel(22, "    "), "XRV", 24, S::Normal));
  ajoute(TexteFeuille(Cel(23, "     "), "XRV", 27, S::Normal));
  ajoute(Valeur(24, "XRV", 30));
  ajoute(Valeur(20, "XRV", 18));

  // L ± D. The filled sheet's latitude is cell 3 without the two blanks that begin it.
  ajoute(Reinitialise());
  Ajoute(e, LibellesLatitudeMoinsDeclinaison(33));
  Ajoute(e, ValeursLatitudeMoinsDeclinaison(36, Vierge(), 3));

  // The polar angle.
  ajoute(Reinitialise());
  Ajoute(e, LibellesAngleAuPoleGauche(51, "AHag"));
  Ajoute(e, AngleAuPoleDroite("AHag", Remplie()));

  // The boxes: the date and the planet, the time, the hour fields (the v label's among them),
  // the values.
  ajoute(Reinitialise());
  Ajoute(e, CadresDonneesVisee());
  for (double l : {15, 18, 21, 39, 45}) ajoute(BoiteHeure(l));
  for (double l : {3, 6, 15, 18, 21, 24, 27, 30, 33, 39, 42, 45, 48})
    ajoute(CadreFeuille("XV", l, 1060));
  for (double l : {3, 6, 9, 15, 18, 21, 24, 27, 30, 36, 39, 42, 51, 54, 57})
    ajoute(CadreFeuille("XRV", l, 1060));
  return p;
}

}  // namespace

const PageDessin& FeuilleCalculsPreliminairesPlanete() {
  static const PageDessin p = FaitPage();
  return p;
}

GeometriePage GeometrieFeuillePlanete(SupportPage support) {
  return GeometrieFeuilleVisee(support, 800, LargeurFeuillePlanete);
}
