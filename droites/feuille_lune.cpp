#include "droites/feuille_lune.h"

#include <utility>

#include "droites/libelles_feuille.h"

namespace {

using S = StyleFeuille;

ConditionPage Vierge() { return PourMembres({FeuilleLuneVierge}); }
ConditionPage Remplie() { return PourMembres({FeuilleLuneRemplie}); }
ConditionPage PapierRemplie() { return Et({SurPapier(), Remplie()}); }
ConditionPage Solution() { return SiVariable(VarModeSolution, {VRAI}); }

// The texts squeezed against the π box (kept inside line 28), each given a box that keeps its ink
// BlancContreTrait clear of the rules round it: the π's value inside the box, from its top to its
// bottom; the refraction note of line 29, from the box's bottom to the top of the value box of
// line 30 (MargeCadre + 15 above that line). Tops from the top of the text's line.
double HautValeurPi(const ContextePage& c) {
  return HautDansSaLigne(c.support) + BlancContreTrait(c);
}
double HauteurValeurPi(const ContextePage& c) {
  return c.Valeur(HauteurLigne) - HautDansSaLigne(c.support) - BasDansSaLigne(c.support) -
         2 * BlancContreTrait(c);
}
double HautNote(const ContextePage& c) { return BlancContreTrait(c) - BasDansSaLigne(c.support); }
double HauteurNote(const ContextePage& c) {
  return c.Valeur(HauteurLigne) - c.Valeur(MargeCadre) - 15 + BasDansSaLigne(c.support) -
         2 * BlancContreTrait(c);
}

PageDessin FaitPage() {
  PageDessin p;
  p.membres = {{"CanevasLune", nullptr, false}, {"ExoLune", nullptr, true}};
  auto& e = p.elements;
  auto ajoute = [&e](ElementPage x) { e.push_back(std::move(x)); };

  ajoute(Titre(Lit(TitreFeuilleLune)));

  // The data of the sight.
  ajoute(Reinitialise());
  Ajoute(e, LibellesDonneesVisee("Bord observé\u00A0:"));
  Ajoute(e, ValeursDonneesVisee());
  ajoute(Valeur(6, "XRV", 6));

  // AHag. The v of the hourly excess stands inside its label; its correction is always added:
  // the blank sheet's underlined "+" (±) is a plain "+" on the filled one, where the solution
  // would write the sign of cell 501 (the Moon's leaves it empty). The printed exercise puts the
  // "+" before the line and again after it, in place of the empty cell of the statement.
  ajoute(Reinitialise());
  Ajoute(e, LibellesTeteAngleHoraire("Calcul de AHag", "AHao pour",
                                     "(Tables d'interpolation, colonne Lune)"));
  ajoute(Libelle("+", "XS", 21, S::Gras).Si(PapierRemplie()));
  // Only the blank print, whose v box is narrow and starts further right, keeps three blanks
  // before v; elsewhere the screen font as the printer's needs six to put v inside its box.
  ajoute(TexteFeuille(Cel(500, "Corr. pour   v = ", "\u00A0:"), "XL", 21, S::Gras)
             .Si(Et({SurPapier(), Vierge()})));
  ajoute(TexteFeuille(Cel(500, "Corr. pour      v = ", "\u00A0:"), "XL", 21, S::Gras)
             .Si(Non(Et({SurPapier(), Vierge()}))));
  ajoute(Libelle("+", "XS", 21, S::GrasSouligne).Si(Vierge()));
  ajoute(Libelle("+", "XS", 21, S::Gras).Si(Et({Remplie(), SurEcran()})));
  ajoute(TexteFeuille(Cel(501), "XS", 21, S::Gras).Si(Et({Remplie(), Solution()})));
  ajoute(Libelle("+", "XS", 21, S::Gras).Si(Et({PapierRemplie(), Non(Solution())})));
  ajoute(TexteFeuille({22, "XL", "(Tables d'interpolation, colonne v ou d)", -1, S::Normal, 0, 45}));
  ajoute(Libelle("AHao\u00A0:", "XL", 24, S::Gras));
  Ajoute(e, LibellesLignesG(27, 30));
  ajoute(Libelle("AHag\u00A0:", "XL", 33, S::Gras));
  ajoute(Valeur(103, "XV", 15));
  ajoute(Valeur(104, "XV", 18));
  ajoute(Valeur(502, "XV", 21));
  ajoute(Valeur(105, "XV", 24));
  ajoute(Valeur(106, "XV", 27).Si(Vierge()));
  ajoute(Valeur(106, "XV", 30).Si(Vierge()));
  Ajoute(e, ValeursLignesG(27, 30, 4, Remplie()));
  ajoute(Valeur(106, "XV", 33));

  // The declination; on the printed exercise the notes of the correction for d stand 20 and 40
  // twips under their lines.
  ajoute(Reinitialise());
  Ajoute(e, LibellesDeclinaison(
                36, 45,
                {Groupe(Non(PapierRemplie()), NotesCorrectionDeclinaison(46, 40, 20)),
                 Groupe(PapierRemplie(), NotesCorrectionDeclinaison(46, 20, 40))}));
  ajoute(Valeur(15, "XV", 39));
  ajoute(Valeur(16, "XV", 42));
  ajoute(Valeur(18, "XV", 45));
  ajoute(Valeur(19, "XV", 48));

  // The true altitude: the dip, then refraction, parallax and semi-diameter for the horizontal
  // parallax π, then the diameter for the upper limb.
  ajoute(Reinitialise());
  Ajoute(e, LibellesHauteurObservee(12, "(Corrections des hauteurs observées de la Lune)"));
  ajoute(Libelle("Première correction\u00A0:", "XR", 24, S::Gras));
  ajoute(Libelle("-", "XRS", 24, S::Gras));
  ajoute(Libelle("(Dépression)", "XR", 25, S::Normal));
  ajoute(Libelle("Deuxième correction\u00A0:", "XR", 27, S::Gras));
  ajoute(Libelle("+", "XRS", 27, S::Gras));
  ajoute(Libelle("Pour", "XR", 28, S::Gras));
  ajoute(TexteFeuille(Lit("p"), "XR", 28, S::Gras, 450).Police("Symbol", 10).Releve());
  ajoute(TexteFeuille(Lit("="), "XR", 28, S::Gras, 650).Releve());
  // Between the π box and the value box of line 30 (on screen drawn smaller to fit).
  ajoute(Libelle("(Réfraction, parallaxe, demi-diamètre)", "XR", 29, S::Normal)
             .Boite(Abs(0), NombreCalcule(HauteurNote), Abs(0), NombreCalcule(HautNote)));
  ajoute(Libelle("Troisième correction\u00A0:", "XR", 30, S::Gras));
  ajoute(Libelle("-", "XRS", 30, S::Gras));
  // 15 twips under its line: on it, its parentheses all but met the value box of line 30.
  ajoute(TexteFeuille(
      RangeeFeuille{31, "XR", "(Si observation du bord supérieur)", -1, S::Normal, 0, 15}));
  ajoute(Libelle("Hauteur vraie\u00A0:", "XR", 33, S::Gras));
  ajoute(Valeur(7, "XRV", 15));
  ajoute(Valeur(20, "XRV", 18));
  ajoute(Valeur(21, "XRV", 21));
  ajoute(TexteFeuille(Cel(22, "    "), "XRV", 24, S::Normal));
  ajoute(TexteFeuille(Cel(23, "     "), "XRV", 27, S::Normal));
  // Inside the π box.
  ajoute(TexteFeuille(Cel(26), "XR", 28, S::Gras, 800)
             .Boite(Abs(0), NombreCalcule(HauteurValeurPi), Abs(0), NombreCalcule(HautValeurPi)));
  ajoute(TexteFeuille(Cel(25, "     "), "XRV", 30, S::Normal).Si(Vierge()));
  ajoute(TexteFeuille(Cel(25, "    "), "XRV", 30, S::Normal)
             .Si(Et({Remplie(), SiVariable(VarBordObserve, {1})})));
  ajoute(Valeur(24, "XRV", 33));

  // L ± D. The filled sheet's latitude is cell 3 from its third character: the two blanks of
  // the data block dropped.
  ajoute(Reinitialise());
  Ajoute(e, LibellesLatitudeMoinsDeclinaison(36));
  Ajoute(e, ValeursLatitudeMoinsDeclinaison(39, Vierge(), 3));

  // The polar angle.
  ajoute(Reinitialise());
  Ajoute(e, LibellesAngleAuPoleGauche(51, "AHag"));
  Ajoute(e, AngleAuPoleDroite("AHag", Remplie()));

  // The 38 boxes: date, body, time, the horizontal parallax, the hour fields (the blank print's
  // v box narrow, round the v alone), the left values, the right values.
  ajoute(Reinitialise());
  Ajoute(e, CadresDonneesVisee());
  ajoute(CadreValeur(Col("XR", 850), Ligne(28), 550).Plume(PlumePage::Cadre).DansSaLigne());
  ajoute(BoiteHeure(15));
  ajoute(BoiteHeure(18));
  ajoute(BoiteHeure(21).Si(Non(Et({SurPapier(), Vierge()}))));
  ajoute(CadreValeur(Col("XL", 1220), Ligne(21), 480)
             .Plume(PlumePage::Cadre)
             .Court()
             .Si(Et({SurPapier(), Vierge()})));
  ajoute(BoiteHeure(39));
  ajoute(BoiteHeure(45));
  for (double l : {3, 6, 15, 18, 21, 24, 27, 30, 33, 39, 42, 45, 48})
    ajoute(CadreFeuille("XV", l, 1060));
  for (double l : {3, 6, 9, 15, 18, 21, 24, 27, 30, 33, 39, 42, 45, 51, 54, 57})
    ajoute(CadreFeuille("XRV", l, 1060));
  return p;
}

}  // namespace

const PageDessin& FeuilleCalculsPreliminairesLune() {
  static const PageDessin p = FaitPage();
  return p;
}

GeometriePage GeometrieFeuilleLune(SupportPage support) {
  return GeometrieFeuilleVisee(support, 800, LargeurFeuilleLune);
}
