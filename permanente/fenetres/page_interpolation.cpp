#include "permanente/fenetres/page_interpolation.h"

#include <string>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "permanente/interpolation.h"

namespace interpolation {

namespace {

// Printed design.
constexpr double LargeurPapier = 12230;
constexpr double HauteurPapier = 14762;

// Widths common to both supports: an increment column, the v column.
constexpr double b = 1150, c = 600;

// Block b (level 0), row r (level 1).
bool Papier(const ContextePage& ctx) { return ctx.support == SupportPage::Papier; }

// On screen both blocks show minute m; on paper the right block is minute m + 1.
std::string TitreMinute(const ContextePage& ctx) {
  return TitreMinuteInterpolation(ctx.d.Minute + (Papier(ctx) ? ctx.Indice() : 0));
}

// The text of column K of the row: on screen the right block holds rows 30 to 60; on paper the
// right block is the following minute.
template <int K>
std::string TexteLigne(const ContextePage& ctx) {
  const int bloc = ctx.Indice(0), r = ctx.Indice(1);
  if (Papier(ctx)) return TexteImpressionInterpolation(ctx.d, bloc, r, K);
  return ctx.d.CellulesTexte[CelluleEcranInterpolation(bloc, r, K)];
}

// x0 + a, the left edge of the Sun's column, plus dx.
NombrePage Xa(double dx) { return Col("xa", dx); }

ElementPage Regle(NombrePage x1, NombrePage y1, NombrePage x2, NombrePage y2) {
  return Trait(x1, y1, x2, y2).Plume(PlumePage::Regle);
}
ElementPage Boite(NombrePage x1, NombrePage y1, NombrePage x2, NombrePage y2) {
  return Cadre(x1, y1, x2, y2).Plume(PlumePage::Regle);
}

// The two blocks, the second w to the right of the first.
ElementPage ParBloc(std::vector<ElementPage> enfants) {
  RepetitionPage r;
  r.debut = Borne(0);
  r.fin = Borne(1);
  r.pasX = Col("w");
  return Bloc(r, std::move(enfants));
}

PageDessin Fait() {
  PageDessin p;
  auto& e = p.elements;
  e.push_back(Titre(Lit("TABLES D'INTERPOLATION GÉNÉRALES")).Si(SurPapier()));

  // Headings of each block.
  e.push_back(ParBloc({
      Texte(Fonction(TitreMinute), Xa(1745), Col("yTitre")).Gras(),
      Texte(Lit("Correction moyenne"), Xa(745), Col("yCorrection")),
      Texte(Lit("à l'angle horaire"), Xa(900), Col("yAngle")),
      Texte(Lit("v"), Xa(3 * b + 120), Col("yAngle")).Italique(),
      Texte(Lit("ou"), Xa(3 * b + 120), Col("yOu")),
      Texte(Lit("CORR."), Xa(3 * b + c), Col("yOu")),
      Texte(Lit("Soleil"), Xa(160), Col("ySoleil")),
      Texte(Lit("Point"), Xa(b + 170), Col("ySoleil")),
      Texte(Lit("d"), Xa(3 * b + 120), Col("ySoleil")).Italique(),
      Texte(Lit("Lune"), Xa(2 * b + 170), Col("yLune")),
      Texte(Lit("Planètes"), Xa(50), Col("yPlanetes")),
      Texte(Lit("vernal"), Xa(b + 120), Col("yPlanetes")),
      Texte(Lit("s"), Col("xSecondes"), Col("yS")).Police("Arial", 7),
  }));
  std::vector<ElementPage> signes;
  for (int k = 0; k < 3; ++k) {
    signes.push_back(Texte(Lit("°"), Xa(k * b + 135), Col("yUnites")).Taille(12));
    signes.push_back(Texte(Lit("'"), Xa(k * b + 495), Col("yUnites")).Taille(12));
  }
  signes.push_back(Texte(Lit("'"), Xa(3 * b + 180), Col("yUnites")).Taille(12));
  signes.push_back(Texte(Lit("'"), Xa(3 * b + c + 180), Col("yUnites")).Taille(12));
  e.push_back(ParBloc(std::move(signes)));

  // Rows 0 to 30 on screen, 0 to 60 on paper, at y0 + h (r + r div 5).
  RepetitionPage lignes;
  lignes.debut = Borne(0);
  lignes.fin = BornePage{0, -1, "derniereLigne"};
  lignes.pasY = Col("h");
  lignes.groupe = 5;
  e.push_back(ParBloc(
      {Bloc(lignes, {Texte(Fonction(TexteLigne<LibelleSeconde>), Col("xLibelle"), Col("y0")).Gras(),
                     Texte(Fonction(TexteLigne<IncrementSoleil>), Xa(0), Col("y0")),
                     Texte(Fonction(TexteLigne<IncrementPointVernal>), Xa(b), Col("y0")),
                     Texte(Fonction(TexteLigne<IncrementLune>), Xa(2 * b), Col("y0")),
                     Texte(Fonction(TexteLigne<VariationHoraire>), Xa(3 * b), Col("y0")),
                     Texte(Fonction(TexteLigne<CorrectionMoyenne>), Xa(3 * b + c), Col("y0"))})}));

  // Boxes and rules of each block, last: xL the left edge, xS the edge between the increments
  // and the corrections, xR the right edge; yT the top of the columns, y6 and y10 the rules
  // under the headings, g the gap of the double lines.
  const auto g = [](const char* nom, double n) { return Somme(nom, 1, "g", n); };
  std::vector<ElementPage> traits = {
      Boite(Col("xL"), Col("yT"), Col("xS"), Col("yB")),
      Boite(g("xS", 1), Col("yT"), Col("xR"), Col("yB")),
      Boite(Col("xL"), Col("yHautTitre"), Col("xR"), g("yT", -1)),
      Boite(g("xL", -1), g("yHautTitre", -1), g("xR", 1), g("yB", 1)),
      Regle(g("xL", 2), Col("y6"), g("xS", -2), Col("y6")),
      Regle(g("xL", 2), Col("y10"), g("xS", -2), Col("y10")),
      Regle(g("xS", 4), Col("y10"), g("xR", -2), Col("y10")),
      Regle(Xa(-255), g("yT", 2), Xa(-255), g("y6", -2)),
  };
  RepetitionPage colonnes;
  colonnes.debut = Borne(0);
  colonnes.fin = Borne(2);
  colonnes.pasX = Abs(b);
  traits.push_back(Bloc(colonnes, {Regle(Xa(-255), g("y6", 2), Xa(-255), g("y10", -2)),
                                   Regle(Xa(-255), g("y10", 3), Xa(-255), g("yB", -2))}));
  traits.push_back(Regle(Xa(3 * b + c - 120), g("yT", 2), Xa(3 * b + c - 120), g("y10", -2)));
  traits.push_back(Regle(Xa(3 * b + c - 120), g("y10", 3), Xa(3 * b + c - 120), g("yB", -2)));
  e.push_back(ParBloc(std::move(traits)));
  return p;
}

}  // namespace

const PageDessin& PageInterpolation() {
  static const PageDessin p = Fait();
  return p;
}

GeometriePage GeometrieInterpolation(SupportPage support) {
  const bool papier = support == SupportPage::Papier;
  const double x0 = papier ? 195 : 300, a = papier ? 1000 : 700;
  const double h = papier ? 160 : 157, y2 = papier ? 1120 : 157, g = papier ? 25 : 30;
  GeometriePage geo;
  geo.support = support;
  geo.Fixe("xa", x0 + a)
      .Fixe("w", a + 3 * b + c + (papier ? 1180 : 1310))
      .Fixe("h", h)
      .Fixe("g", g)
      .Fixe("xLibelle", papier ? x0 + 200 : x0)
      .Fixe("xSecondes", papier ? x0 + 375 : x0 + 175)
      .Fixe("y0", papier ? 2897 : 1900)
      .Fixe("derniereLigne", papier ? 60 : 30)
      .Fixe("yB", papier ? 14737 : 7866);
  // The headings' lines.
  geo.Fixe("yTitre", y2)
      .Fixe("yCorrection", papier ? 1600 : 628)
      .Fixe("yAngle", papier ? 1760 : 785)
      .Fixe("yOu", papier ? 2000 : 1020)
      .Fixe("ySoleil", papier ? 2240 : 1256)
      .Fixe("yLune", papier ? 2320 : 1334)
      .Fixe("yPlanetes", papier ? 2400 : 1412)
      .Fixe("yS", papier ? 2703 : 1709)
      .Fixe("yUnites", papier ? 2720 : 1726);
  // The lines' edges.
  geo.Fixe("xL", x0 - 170)
      .Fixe("xS", x0 + a + 3 * b - 280)
      .Fixe("xR", x0 + a + 3 * b + 2 * c)
      .Fixe("yT", y2 + 2 * h)
      .Fixe("yHautTitre", y2 - h / 2 - g)
      .Fixe("y6", y2 + 6 * h)
      .Fixe("y10", y2 + 10 * h);
  // Only the paper copy has a page title.
  PlaceTitre(geo, 0, LargeurPapier);
  return geo;
}

PageImprimee FormatPageInterpolation() {
  PageImprimee f;
  f.largeur = static_cast<float>(LargeurPapier);
  f.hauteur = static_cast<float>(HauteurPapier);
  f.document = "Tables d'interpolation";
  return f;
}

void AfficheInterpolation(plateforme::Surface& s, const Définitions& d) {
  DessinePage(s, d, PageInterpolation(), GeometrieInterpolation(SupportPage::Ecran));
}

void ImprimeInterpolation(Définitions& d, QWidget* fenetre) {
  ImprimePage(d, fenetre, FormatPageInterpolation(), PageInterpolation(),
              GeometrieInterpolation(SupportPage::Papier));
}

}  // namespace interpolation
