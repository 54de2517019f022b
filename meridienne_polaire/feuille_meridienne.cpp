#include "meridienne_polaire/feuille_meridienne.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr int Vierge = MeridienneVierge;
constexpr int Exercice = MeridienneExercice;
using S = StyleFeuille;

// The width of the value boxes. The left column's hold the times, "00 h 13 min 00 s": 1060 held
// "00h. 13m. 00s.", which the new form outgrows by 1218 / 1090 (their widths in Arial), so
// 1060 x 1218 / 1090 = 1185, rounded up.
constexpr double LargeurValeurGauche = 1200;
constexpr double LargeurValeurDroite = 1060;

// A value; in the value columns, within its box (the screen's wider font ran the "s" of a blank
// hour onto the box's edge).
ElementPage Valeur(int cellule, const char* colonne, double ligne) {
  const std::string_view c = colonne;
  ElementPage v = TexteFeuille(Cel(cellule), colonne, ligne);
  if (c == "XV") return std::move(v).Boite(Abs(LargeurValeurGauche));
  return c == "XRV" ? std::move(v).Boite(Abs(LargeurValeurDroite)) : v;
}

double VarCasLatitude(const Définitions& d) { return d.CasLatitude; }

ConditionPage Remplie() { return PourMembres({Exercice}); }
ConditionPage EnSolution() { return SiVariable(VarModeSolution, {VRAI}); }

// The data of the sight: labels bold, then the values.
constexpr RangeeFeuille Donnees[] = {
    {0, "XL", "Date\u00A0:", -1, S::Gras},
    {3, "XL", "Latitude estimée\u00A0:", -1, S::Gras},
    {6, "XL", "Longitude estimée\u00A0:", -1, S::Gras},
    {0, "XR", "Hauteur de l'œil\u00A0:", -1, S::Gras},
    {3, "XR", "Collimation\u00A0:", -1, S::Gras},
    {6, "XR", "Hauteur instrumentale\u00A0:", -1, S::Gras},
};
constexpr RangeeFeuille ValeursDonnees[] = {
    {0, "XV", nullptr, 2},  {3, "XV", nullptr, 3},  {6, "XV", nullptr, 4},
    {0, "XRV", nullptr, 5}, {3, "XRV", nullptr, 6}, {6, "XRV", nullptr, 7},
};

// The left column: the longitude in time, the time of the passage, the declination, the three
// rules; each section's headings, notes, labels and signs, then its values.
constexpr RangeeFeuille Conversion[] = {
    {9, "XL", "Conversion de la longitude en unités de temps\u00A0:", -1, S::GrasSouligne},
    {10, "XL", "(Tables de conversion de la longitude en unités de temps)", -1, S::Normal},
    {13, "XL", "(Degrés de longitude)", -1, S::Normal},
    {15, "XS", "+", -1, S::Gras},
    {16, "XL", "(Minutes de longitude)", -1, S::Normal},
};
constexpr RangeeFeuille Passage[] = {
    {21, "XL", "Temps de passage au méridien\u00A0:", -1, S::GrasSouligne},
    {22, "XL", "(Tables donnant le passage au méridien)", -1, S::Normal},
    {24, "XL", "T.pass. à Greenwich\u00A0:", -1, S::Gras},
    {27, "XL", "+ G si Ouest\u00A0:", -1, S::Gras},
    {27, "XS", "+", -1, S::Gras},
    {30, "XL", "- G si Est\u00A0:", -1, S::Gras},
    {30, "XS", "-", -1, S::Gras},
    {33, "XL", "Heure méridienne\u00A0:", -1, S::Gras},
};
constexpr RangeeFeuille Declinaison[] = {
    {36, "XL", "Calcul de la déclinaison\u00A0:", -1, S::GrasSouligne},
    {37, "XL", "(Éphémérides quotidiennes)", -1, S::Normal},
    {40, "XL", "(Heures rondes de T.U.)", -1, S::Normal},
    {42, "XL", "d = ", -1, S::Normal},
    {46, "XL", "(Tables d'interpolation ou", -1, S::Normal},
    {47, "XL", "interpolation à vue)", -1, S::Normal},
    {48, "XL", "Déclinaison au passage\u00A0:", -1, S::Gras},
};
// The rules, their statement and formula 1200 twips right of the headings.
constexpr RangeeFeuille Regles[] = {
    {51, "XL", "Calcul de la latitude\u00A0:", -1, S::GrasSouligne},
    {53, "XL", "Cas n° 1\u00A0:", -1, S::GrasSouligne},
    {53, "XL", "L et D sont de signes opposés.", -1, S::Gras, 1200},
    {54, "XL", "L = Dz - D", -1, S::Gras, 1200},
    {56, "XL", "Cas n° 2\u00A0:", -1, S::GrasSouligne},
    {56, "XL", "L et D sont de même signe et L > D.", -1, S::Gras, 1200},
    {57, "XL", "L = Dz + D", -1, S::Gras, 1200},
    {59, "XL", "Cas n° 3\u00A0:", -1, S::GrasSouligne},
    {59, "XL", "L et D sont de même signe et L < D.", -1, S::Gras, 1200},
    {60, "XL", "L = D - Dz", -1, S::Gras, 1200},
};

// The right column: the true altitude, the zenith distance, the latitude by each rule (the
// "+" of the collimation and of the corrections underlined: ±).
constexpr RangeeFeuille HauteurVraie[] = {
    {9, "XR", "Calcul de la hauteur vraie\u00A0:", -1, S::GrasSouligne},
    {10, "XR", "(Tables de correction des hauteurs observées)", -1, S::Normal},
    {12, "XR", "Hauteur instrumentale\u00A0:", -1, S::Gras},
    {15, "XR", "Collimation\u00A0:", -1, S::Gras},
    {15, "XRS", "+", -1, S::GrasSouligne},
    {18, "XR", "Hauteur observée\u00A0:", -1, S::Gras},
    {21, "XR", "Première correction\u00A0:", -1, S::Gras},
    {21, "XRS", "+", -1, S::GrasSouligne},
    {24, "XR", "Deuxième correction\u00A0:", -1, S::Gras},
    {24, "XRS", "+", -1, S::GrasSouligne},
    {27, "XR", "Hauteur vraie\u00A0:", -1, S::Gras},
};
constexpr RangeeFeuille DistanceZenithale[] = {
    {30, "XR", "Calcul de la distance zénithale\u00A0:", -1, S::GrasSouligne},
    {33, "XR", "90°\u00A0:", -1, S::Gras},
    {36, "XR", "Hauteur vraie\u00A0:", -1, S::Gras},
    {36, "XRS", "-", -1, S::Gras},
    {39, "XR", "Distance zénithale\u00A0:", -1, S::Gras},
};
constexpr RangeeFeuille Latitude[] = {
    {44, "XR", "Calcul de la latitude\u00A0:", -1, S::GrasSouligne},
    {47, "XR", "Distance zénithale\u00A0:", -1, S::Gras},
    {49, "XR", "Déclinaison\u00A0:", -1, S::Gras},
    {49, "XRS", "- ", -1, S::Gras},
    {51, "XR", "Latitude\u00A0:", -1, S::Gras},
    {54, "XR", "Distance zénithale\u00A0:", -1, S::Gras},
    {56, "XR", "Déclinaison\u00A0:", -1, S::Gras},
    {56, "XRS", "+", -1, S::Gras},
    {58, "XR", "Latitude\u00A0:", -1, S::Gras},
    {61, "XR", "Déclinaison\u00A0:", -1, S::Gras},
    {63, "XR", "Distance zénithale\u00A0:", -1, S::Gras},
    {63, "XRS", "- ", -1, S::Gras},
    {65, "XR", "Latitude\u00A0:", -1, S::Gras},
};

// The values of the three latitude blocks: the blank sheet shows cells 25 and 19 in all nine
// boxes; the exercise fills the block of its case, the latitude (cell 26) last.
struct ValeursCas {
  int cas;
  std::pair<int, double> valeurs[3];  // cell, line; the third is the latitude's
};
constexpr ValeursCas BlocsLatitude[] = {
    {1, {{25, 47}, {19, 49}, {19, 51}}},
    {2, {{25, 54}, {19, 56}, {19, 58}}},
    {3, {{19, 61}, {25, 63}, {19, 65}}},
};

// An arrow from a rule on the left to its block on the right: from XV + 2000 on the rule's
// line, along to XR - 1300, up or down to the line of the head, along to XR - 300, where the
// head begins (half a line wide, a line high, centred on the line).
void Fleche(std::vector<ElementPage>& e, double depart, double arrivee) {
  auto trait = [&e](NombrePage x1, NombrePage y1, NombrePage x2, NombrePage y2) {
    e.push_back(Trait(x1, y1, x2, y2).Plume(PlumePage::Connecteur));
  };
  if (depart == arrivee) {
    trait(Col("XV", 2000), Ligne(depart), Col("XR", -300), Ligne(depart));
  } else {
    trait(Col("XV", 2000), Ligne(depart), Col("XR", -1300), Ligne(depart));
    trait(Col("XR", -1300), Ligne(depart), Col("XR", -1300), Ligne(arrivee));
    trait(Col("XR", -1300), Ligne(arrivee), Col("XR", -300), Ligne(arrivee));
  }
  e.push_back(Image(CheminFlecheMeridienne, Col("XR", -300), Ligne(arrivee).Plus(-102.5),
                    Fois(0.5, HauteurLigne), Col(HauteurLigne))
                  .PointeSiIllisible());
}

PageDessin FaitPage() {
  PageDessin p;
  p.membres = {{"CanevasLatitudeMeridienne", nullptr, false}, {"ExoMeridienne", nullptr, true}};
  auto& e = p.elements;
  auto ajoute = [&e](ElementPage x) { e.push_back(std::move(x)); };
  auto groupe = [&ajoute](const auto& rangees) {
    for (const RangeeFeuille& r : rangees) ajoute(TexteFeuille(r));
  };

  // The title: the exercise names the limb observed.
  ajoute(Titre(Lit(TitreMeridienne)).Si(PourMembres({Vierge})));
  ajoute(Titre(Lit(std::string(TitreMeridienne) + " (bord inférieur)."))
             .Si(Et({Remplie(), SiVariable(VarBordObserve, {0})})));
  ajoute(Titre(Lit(std::string(TitreMeridienne) + " (bord supérieur)."))
             .Si(Et({Remplie(), SiVariableHorsDe(VarBordObserve, {0})})));

  // The data of the sight: labels, then values.
  ajoute(Reinitialise());
  groupe(Donnees);
  ajoute(Reinitialise());
  groupe(ValeursDonnees);

  // Longitude in time. The longitude's label of line 18 is cell 4 whole on the blank sheet and
  // on paper; the exercise's screen drops its two leading blanks.
  ajoute(Reinitialise());
  groupe(Conversion);
  ajoute(TexteFeuille(Cel(8, "", "\u00A0:"), "XL", 12, S::Gras));
  ajoute(TexteFeuille(Cel(9, "", "\u00A0:"), "XL", 15, S::Gras));
  TextePage longitudeCourte = Cel(4, Depuis(3));
  longitudeCourte.apres = "\u00A0:";
  ajoute(TexteFeuille(Cel(4, "", "\u00A0:"), "XL", 18, S::Gras)
             .Si(Ou({PourMembres({Vierge}), SurPapier()})));
  ajoute(TexteFeuille(longitudeCourte, "XL", 18, S::Gras).Si(Et({Remplie(), SurEcran()})));
  ajoute(Reinitialise());
  ajoute(Valeur(10, "XV", 12));
  ajoute(Valeur(11, "XV", 15));
  ajoute(Valeur(12, "XV", 18));

  // Time of the passage. The longitude in time beside "+ G si Ouest :" and "- G si Est :": on
  // both lines on the blank sheet; in the exercise's solution only, on the line of its side
  // (a longitude of 0 is west).
  ajoute(Reinitialise());
  groupe(Passage);
  ajoute(Reinitialise());
  ajoute(Valeur(27, "XL", 25));
  ajoute(Valeur(1, "XV", 24));
  ajoute(Valeur(12, "XV", 27)
             .Si(Ou({PourMembres({Vierge}),
                     Et({EnSolution(), SiVariableAuMoins(VarLongitudeEstimee, 0)})})));
  ajoute(Valeur(12, "XV", 30)
             .Si(Ou({PourMembres({Vierge}),
                     Et({EnSolution(), SiVariableInferieure(VarLongitudeEstimee, 0)})})));
  ajoute(Valeur(13, "XV", 33));
  ajoute(Valeur(28, "XL", 34));

  // The declination: the hour and the minutes and seconds stand inside their labels. On the
  // screen's solution their figures, wider than the blanks they replace, start a blank later,
  // inside their boxes.
  ajoute(Reinitialise());
  groupe(Declinaison);
  const ConditionPage chiffresALEcran = Et({Remplie(), EnSolution(), SurEcran()});
  ajoute(TexteFeuille(Cel(14, "D pour ", "\u00A0:"), "XL", 39, S::Gras).Si(Non(chiffresALEcran)));
  ajoute(TexteFeuille(Cel(14, "D pour  ", "\u00A0:"), "XL", 39, S::Gras).Si(chiffresALEcran));
  ajoute(TexteFeuille(Cel(17, "Correction pour  ", "\u00A0:"), "XL", 45, S::Gras)
             .Si(Non(chiffresALEcran)));
  ajoute(TexteFeuille(Cel(17, "Correction pour   ", "\u00A0:"), "XL", 45, S::Gras).Si(chiffresALEcran));
  ajoute(Reinitialise());
  ajoute(Valeur(15, "XV", 39));
  ajoute(Valeur(16, "XV", 42));
  ajoute(Valeur(18, "XV", 45));
  ajoute(Valeur(19, "XV", 48));

  // The three rules.
  ajoute(Reinitialise());
  groupe(Regles);

  // The right column, section by section, the values after the labels.
  auto labels = [&](const auto& lignes) {
    ajoute(Reinitialise());
    groupe(lignes);
    ajoute(Reinitialise());
  };
  labels(HauteurVraie);
  ajoute(Valeur(7, "XRV", 12));
  ajoute(Valeur(20, "XRV", 15));
  ajoute(Valeur(21, "XRV", 18));
  ajoute(TexteFeuille(Cel(22, "    "), "XRV", 21));
  ajoute(TexteFeuille(Cel(23, "      "), "XRV", 24).Si(PourMembres({Vierge})));
  ajoute(TexteFeuille(Cel(23, "    "), "XRV", 24).Si(Remplie()));
  ajoute(Valeur(24, "XRV", 27));
  labels(DistanceZenithale);
  ajoute(TexteFeuille(Lit("89° 60,0'"), "XRV", 33));
  ajoute(Valeur(24, "XRV", 36));
  ajoute(Valeur(25, "XRV", 39));
  labels(Latitude);
  for (const ValeursCas& b : BlocsLatitude) {
    const ConditionPage cas = Et({Remplie(), SiVariable(VarCasLatitude, {double(b.cas)})});
    for (int k = 0; k < 3; ++k) {
      const auto [cellule, ligne] = b.valeurs[k];
      ajoute(Valeur(cellule, "XRV", ligne).Si(PourMembres({Vierge})));
      ajoute(Valeur(k == 2 ? 26 : cellule, "XRV", ligne).Si(cas));
    }
  }

  // The boxes: the date's (narrower on the exercise), the five around the fields inside labels,
  // the left values, the right values.
  ajoute(Reinitialise());
  // The label boxes whose place and width the screen and the paper give apart.
  auto boite = [](NombrePage x, double ligne, NombrePage largeur) {
    return CadreValeur(x, Ligne(ligne), largeur).Plume(PlumePage::Cadre);
  };
  ajoute(CadreFeuille("XV", 0, 3500).Si(PourMembres({Vierge})));
  ajoute(CadreFeuille("XV", 0, 2500).Si(Remplie()));
  ajoute(boite(Col("XL"), 12, Col("LargeurDegres")).Court());
  ajoute(boite(Col("XL"), 15, Col("LargeurDegres")).Court());
  ajoute(CadreFeuille("XL", 18, 1000).Court().Si(Ou({PourMembres({Vierge}), SurPapier()})));
  ajoute(CadreFeuille("XL", 18, 1100).Court().Si(Et({Remplie(), SurEcran()})));
  ajoute(boite(Col("XBoiteHeure"), 39, Col("LargeurBoiteHeure")).Court());
  ajoute(boite(Col("XBoiteMinutes"), 45, Col("LargeurBoiteMinutes")).Court());
  for (double l : {3, 6, 12, 15, 18, 24, 27, 30, 33, 39, 42, 45, 48})
    ajoute(CadreFeuille("XV", l, LargeurValeurGauche));
  for (double l : {0, 3, 6, 12, 15, 18, 21, 24, 27, 33, 36, 39, 47, 49, 51, 54, 56, 58, 61, 63, 65})
    ajoute(CadreFeuille("XRV", l, LargeurValeurDroite));

  // The arrows, whatever the case.
  ajoute(Reinitialise());
  Fleche(e, 54, 50);
  Fleche(e, 57, 57);
  Fleche(e, 60, 64);
  return p;
}

}  // namespace

const PageDessin& FeuilleMeridienne() {
  static const PageDessin p = FaitPage();
  return p;
}

GeometriePage GeometrieMeridienne(SupportPage support, int membre) {
  const bool exercice = membre == Exercice;
  if (support == SupportPage::Ecran) {
    GeometriePage g = GeometrieFeuille(SupportPage::Ecran, 400, 0, 2800, 3000, 1000);
    // Titles of 84 and 91 characters' room: 400 + 73 (84 - n) - 100, 400 + 73 (91 - n) - 100.
    g.titre = exercice ? 400 + 6543 : 400 + 6032;
    return g.Fixe(LigneZero, 615)
        .Fixe("LargeurDegres", 600)
        // The hour's box a pixel wider on its left, its right edge kept: its left edge left no
        // white pixel before the figures of the solution's hour.
        .Fixe("XBoiteHeure", 1350 - 15)
        .Fixe("LargeurBoiteHeure", 500 + 15)
        .Fixe("XBoiteMinutes", 2085)
        // Two pixels wider on its right than for "14m.55s.": the ink of "14 min 55 s :" ends 12
        // twips short of the former edge, which left no white pixel between them.
        .Fixe("LargeurBoiteMinutes", 970 + 30);
  }
  GeometriePage g = GeometrieFeuille(SupportPage::Papier, -300, 0, 2800, 3000,
                                     exercice ? 1000 : 800, LargeurMeridienne);
  return g.Fixe("LargeurDegres", 440)
      // The hour's box as clear of the "pour" before it as of its hour inside (24 twips each
      // side, measured on the print), its right edge kept.
      .Fixe("XBoiteHeure", 580 + 7)
      .Fixe("LargeurBoiteHeure", 450 - 7)
      // The left edge of the minutes' box clear of the "pour" before it; its right edge 110
      // further than for "14m.55s. :": 85 took the colon of "14 min 55 s :" back inside, 24
      // twips from the edge (measured on the print); 25 more leave it half the white it had.
      .Fixe("XBoiteMinutes", 1265 + 25)
      .Fixe("LargeurBoiteMinutes", 910 - 25 + 110);
}

GeometriePage GeometrieMeridienneVierge(SupportPage support) {
  return GeometrieMeridienne(support, Vierge);
}

GeometriePage GeometrieMeridienneExercice(SupportPage support) {
  return GeometrieMeridienne(support, Exercice);
}
