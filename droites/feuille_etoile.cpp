#include "droites/feuille_etoile.h"

#include <utility>

#include "droites/cellules_visee.h"
#include "droites/libelles_feuille.h"

namespace {

using S = StyleFeuille;

ConditionPage Vierge() { return PourMembres({FeuilleEtoileVierge}); }
ConditionPage Remplie() { return PourMembres({FeuilleEtoileRemplie}); }
// The blank sheet on screen and on paper: AHao on both G lines.
ConditionPage Vierges() { return PourMembres({FeuilleEtoileVierge, FeuilleEtoileViergeImprimee}); }
// The sheets that read the star slots.
ConditionPage Emplacements() { return Non(Vierge()); }

PageDessin FaitPage() {
  PageDessin p;
  p.membres = {{"CanevasEtoile", nullptr, false},
               {"ExoEtoile", CelluleEtoile, true},
               {"CanevasEtoile imprimé", CelluleEtoile, true}};
  auto& e = p.elements;
  auto ajoute = [&e](ElementPage x) { e.push_back(std::move(x)); };

  ajoute(Titre(Lit(TitreFeuilleEtoile)));

  // The data of the sight.
  ajoute(Reinitialise());
  Ajoute(e, LibellesDonneesVisee("Astre observé\u00A0:"));
  Ajoute(e, ValeursDonneesVisee());
  ajoute(Valeur(6, "XRV", 6));

  // AHag: AHso at the whole hour and its increment, AV, AHao (360° taken off), G.
  ajoute(Reinitialise());
  Ajoute(e, LibellesTeteAngleHoraire("Calcul de AHag", "AHso pour",
                                     "(Tables d'interpolation, colonne point vernal)"));
  ajoute(Libelle("AHso\u00A0:", "XL", 21, S::Gras));
  ajoute(Valeur(103, "XV", 15));
  ajoute(Valeur(104, "XV", 18));
  ajoute(Valeur(105, "XV", 21));
  ajoute(Libelle("AV\u00A0:", "XL", 24, S::Gras));
  ajoute(Libelle("+", "XS", 24, S::Gras));
  ajoute(Valeur(500, "XV", 24));
  ajoute(Libelle("(Catalogue d'étoiles)", "XL", 25, S::Normal));
  ajoute(Libelle("AHao", "XL", 27, S::Gras));
  ajoute(Valeur(501, "XV", 27));
  ajoute(Libelle("Si AHao > 360°\u00A0:", "XL", 30, S::Gras));
  ajoute(Libelle("-", "XS", 30, S::Gras));
  ajoute(Libelle("360°", "XV", 30, S::Normal).Si(Vierge()));
  ajoute(Valeur(502, "XV", 30).Si(Emplacements()));
  ajoute(Libelle("AHao\u00A0:", "XL", 33, S::Gras));
  ajoute(Valeur(503, "XV", 33));
  Ajoute(e, LibellesLignesG(36, 39));
  ajoute(Valeur(503, "XV", 36).Si(Vierges()));
  ajoute(Valeur(503, "XV", 39).Si(Vierges()));
  Ajoute(e, ValeursLignesG(36, 39, 4, Remplie(), Premiers(11)));
  ajoute(Libelle("AHag\u00A0:", "XL", 42, S::Gras));
  ajoute(Valeur(106, "XV", 42));

  // The declination, from the catalogue.
  ajoute(Reinitialise());
  ajoute(Libelle("Recherche de la déclinaison\u00A0:", "XR", 12, S::GrasSouligne));
  ajoute(Libelle("(Catalogue d'étoiles)", "XR", 13, S::Normal));
  ajoute(Libelle("Déclinaison\u00A0:", "XR", 15, S::Gras));
  ajoute(Valeur(19, "XRV", 15));

  // The true altitude: one correction, refraction and dip.
  ajoute(Reinitialise());
  Ajoute(e, LibellesHauteurObservee(18, "(Tables de correction des hauteurs observées)"));
  ajoute(Valeur(7, "XRV", 21));
  ajoute(Valeur(20, "XRV", 24));
  ajoute(Valeur(21, "XRV", 27));
  ajoute(Libelle("Première correction\u00A0:", "XR", 30, S::Gras));
  ajoute(Libelle("-", "XRS", 30, S::Gras));
  ajoute(TexteFeuille(Cel(22, "    "), "XRV", 30, S::Normal));
  ajoute(Libelle("Hauteur vraie\u00A0:", "XR", 33, S::Gras));
  ajoute(Valeur(24, "XRV", 33));

  // L ± D: the latitude of the star slot from its third character, without its two blanks.
  ajoute(Reinitialise());
  Ajoute(e, LibellesLatitudeMoinsDeclinaison(36));
  Ajoute(e, ValeursLatitudeMoinsDeclinaison(39, Vierge(), 3));

  // The polar angle: its heading and rules three lines lower on the sheets of the star slots.
  ajoute(Reinitialise());
  ajoute(Groupe(Vierge(), LibellesAngleAuPoleGauche(48, "AHag")));
  ajoute(Groupe(Emplacements(), LibellesAngleAuPoleGauche(51, "AHag")));
  Ajoute(e, LibellesAngleAuPoleDroite("AHag"));
  const ConditionPage soustraction = SoustractionAngleAuPole(Remplie());
  ajoute(Valeur(106, "XRV", 54).Si(soustraction));
  ajoute(Valeur(108, "XRV", 57));
  ajoute(Libelle("359°     60'", "XRV", 51, S::Normal).Si(Vierge()));
  ajoute(Libelle("359° 60'", "XRV", 51, S::Normal).Si(Et({Remplie(), SurEcran(), soustraction})));
  ajoute(Libelle("359°    60'", "XRV", 51, S::Normal)
             .Si(Et({Emplacements(), SurPapier(), soustraction})));

  // The boxes: date and star, time, the hour and the minutes and seconds, the values.
  ajoute(Reinitialise());
  Ajoute(e, CadresDonneesVisee());
  for (double l : {15, 18}) ajoute(BoiteHeure(l));
  for (double l : {3, 6, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42})
    ajoute(CadreFeuille("XV", l, 1060));
  for (double l : {3, 6, 9, 15, 21, 24, 27, 30, 33, 39, 42, 45, 51, 54, 57})
    ajoute(CadreFeuille("XRV", l, 1060));
  return p;
}

}  // namespace

const PageDessin& FeuilleCalculsPreliminairesEtoile() {
  static const PageDessin p = FaitPage();
  return p;
}

GeometriePage GeometrieFeuilleEtoile(SupportPage support) {
  return GeometrieFeuilleVisee(support, 800, LargeurFeuilleEtoile);
}
