/*
 * Describes the altitude-correction tables as page drawings and pairs each drawing with the
 * measures of the support it is shown on. Pages 1 to 8 share one drawing of the first correction
 * (the Sun on pages 1 to 4, stars and planets on pages 5 to 8). Page 9 holds the Sun's second
 * correction and the planets, page 10 the depression blocks, and every higher page the Moon's
 * second correction. Each drawing is built once into a function-local static and takes its rows
 * and the screen shift x0 by name; a ValeurParSupport table gives each name a screen value and a
 * paper value. Page picks the drawing, the geometry and argument 0, PageEcran and PagePapier check
 * the range first, and AffichePage and ImprimePageCorrections pass the result to the shared
 * drawing and printing routines.
 */
#include "navigation/fenetres/pages_corrections_hauteurs.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "commun/textes_nombres.h"
#include "navigation/cellules_corrections_hauteurs.h"
#include "plateforme/twips.h"

namespace corrections_hauteurs {

namespace {

// Texts of the titles.
constexpr const char* TitreSoleil = "CORRECTION DES HAUTEURS OBSERVÉES DU SOLEIL.";
constexpr const char* TitreEtoiles =
    "CORRECTION DES HAUTEURS OBSERVÉES DES ÉTOILES ET DES PLANÈTES.";
constexpr const char* TitrePlanetes = "CORRECTION DES HAUTEURS OBSERVÉES DES PLANÈTES.";
constexpr const char* TitreLune = "CORRECTION DES HAUTEURS OBSERVÉES DE LA LUNE.";
constexpr const char* Elevation = "ÉLÉVATION DE L'ŒIL";

// Printed drawn areas.
constexpr float LargeurPremiereCorrection = 11476, HauteurPremiereCorrection = 11538;
constexpr float LargeurSoleilPlanetes = 10632, HauteurSoleilPlanetes = 9468;
constexpr float LargeurDepression = 10596, HauteurDepression = 10458;

// ---------------------------------------------------------------------------------------------
// Helpers

// x0 + dx: every x of a page lies x0 to the right of its printed place on screen.
NombrePage X(double dx) { return Col("x0", dx); }
// Vertical positions are taken by name from the support's table, so one element serves both screen
// and paper.
NombrePage Y(const char* nom) { return Col(nom); }

// A text bold on screen and regular on paper.
void GrasSurEcran(std::vector<ElementPage>& e, const ElementPage& texte) {
  // The two copies carry opposite conditions, so exactly one of them is drawn on either support.
  e.push_back(ElementPage(texte).Gras().Si(SurEcran()));
  e.push_back(ElementPage(texte).Si(SurPapier()));
}

// The outlined box (x1, y1)-(x2, y2), x from x0, y named.
ElementPage Boite(double x1, const char* y1, double x2, const char* y2) {
  // Box edges are written the same way as texts: x as an offset from x0, y as a named row.
  return Cadre(X(x1), Y(y1), X(x2), Y(y2));
}

// ---------------------------------------------------------------------------------------------
// Pages 1 to 8: argument 0 is the page; rows j (level 0), columns c (level 1).

ConditionPage PagesSoleil() { return SiArgument(0, {1, 2, 3, 4}); }
// On pages 1 to 8 argument 0 is the page number (see Page), so these two conditions split the
// shared drawing into its Sun half and its star half.
ConditionPage PagesEtoiles() { return SiArgument(0, {5, 6, 7, 8}); }

int CelluleEnTete(const ContextePage& c) {
  // The heading cell depends on the page and on the column index of the enclosing repetition, so
  // each of the eight pages shows its own column headings.
  return CelluleEnTetePremiereCorrection(c.arguments[0], c.Indice());
}
int CelluleValeur(const ContextePage& c) {
  // Level 1 is the column and level 0 is the row of the Lignes repetition, and the page number
  // picks which block of cells that pair indexes.
  return CellulePremiereCorrection(c.arguments[0], c.Indice(1), c.Indice(0));
}
// The two-metre labels stand 70 twips further right.
double DecalageEnTete(const ContextePage& c) { return (c.arguments[0] - 1) % 4 >= 2 ? 70 : 0; }
// Page 4 (the Sun from 24 m to 46 m, the only Sun page with negative values) draws them bold.
bool NegatifEnGras(const ContextePage& c) {
  // Only page 4 can make this true. The bold variant it selects is drawn at X(1098), 20 twips left
  // of the regular 1118, in the same row band.
  return c.arguments[0] == 4 && c.d.CellulesTexte[CelluleValeur(c)].starts_with('-');
}

// Titles and subtitles come in a Sun version and a star version chosen by PagesSoleil and
// PagesEtoiles; every other element is common to the eight pages.
PageDessin FaitPremiereCorrection() {
  PageDessin p;
  auto& e = p.elements;
  e.push_back(Titre(Lit(TitreSoleil)).Si(PagesSoleil()));
  e.push_back(Titre(Lit(TitreEtoiles)).Si(PagesEtoiles()));
  e.push_back(Reinitialise());
  // Abs takes 4030 as it stands, without the x0 shift that X adds.
  e.push_back(Texte(Lit("(- réfraction moyenne - dépression + parallaxe + demi-diamètre)"),
                    Abs(4030), Y("ySousTitre"))
                  .CentreSurPapier()
                  .Si(PagesSoleil()));
  e.push_back(Texte(Lit("(- réfraction moyenne - dépression)"), Abs(5060), Y("ySousTitre"))
                  .CentreSurPapier()
                  .Si(PagesEtoiles()));
  e.push_back(Titre(Lit("BORD INFÉRIEUR, PREMIÈRE CORRECTION."), Y("yTroisieme"))
                  .Si(PagesSoleil()));
  e.push_back(Titre(Lit("PREMIÈRE CORRECTION."), Y("yTroisieme")).Si(PagesEtoiles()));
  // The shaded bands behind columns 1, 3 ... 11, on screen only.
  e.push_back(Bloc(Colonnes(1, 6, 1760), {Plein(X(36 + 1760), Y("yCorps"), X(880 + 1760),
                                                Y("yBas"), CouleurRole(CouleurTrame))})
                  .Si(SurEcran()));
  e.push_back(Reinitialise());
  e.push_back(Texte(Lit(Elevation), X(5118), Y("yElevation")).Gras());
  // These two headings take their x directly from named values (290 on screen and 153 on paper for
  // Hauteur) instead of going through x0.
  e.push_back(Texte(Lit("Hauteur"), Col("xHauteur"), Y("yHauteur")).Gras());
  e.push_back(Texte(Lit("Observée"), Col("xObservee"), Y("yEnTetes")).Gras());
  // Column headers and their minute marks.
  NombrePage xEnTete = X(1008);
  // DecalageEnTete adds to 1008: pages 3, 4, 7 and 8 give (page - 1) % 4 = 2 or 3 and move 70
  // twips right, while pages 1, 2, 5 and 6 stay at 1008.
  xEnTete.fonction = DecalageEnTete;
  e.push_back(Bloc(Colonnes(0, 11, 880),
                   {Texte(CelIndexee(CelluleEnTete), xEnTete, Y("yEnTetes")).Gras(),
                    Texte(Lit("     '"), X(1118), Y("yMarques")).Taille(12).Si(SurEcran()),
                    Texte(Lit("    '"), X(1118), Y("yMarques")).Taille(12).Si(SurPapier())}));
  e.push_back(Reinitialise());
  // The degree-and-minute mark over the label column is bold 9-point Arial on screen and plain on
  // paper, and its spacing is set for each.
  e.push_back(
      Texte(Lit("   °    '"), X(268), Y("yMarques")).Police("Arial", 9).Gras().Si(SurEcran()));
  e.push_back(Texte(Lit("  °   '"), X(268), Y("yMarques")).Si(SurPapier()));
  // The 42 rows in groups of six.
  const RepetitionPage lignes = Lignes(Borne(0), Borne(NombreHauteursObservees - 1), "P", 6, 1);
  std::vector<ElementPage> ligne = {Reinitialise()};
  // The bold labels, their band a pixel short of the row on screen: drawn 8 high they would meet
  // the next row's wherever the rows fall 8 pixels apart.
  GrasSurEcran(ligne, Texte(Cel(CelluleHauteurObservee(0)), X(238), Y("yLignes"))
                          .Police("Arial", 8)
                          .Boite(Abs(0), Col("bandeEtiquette"), Abs(0), Col("hautRangee")));
  // Each value within its row's band (the screen's rows are closer than the font is tall: the
  // comma of a row would run onto the figures of the next).
  ligne.push_back(Bloc(Colonnes(0, 11, 880),
                       {Texte(CelIndexee(CelluleValeur), X(1118), Y("yLignes"))
                            .Police("Arial", 8)
                            .Boite(Abs(0), Col("P"), Abs(0), Col("hautRangee"))
                            .Si(Non(SiFonction(NegatifEnGras))),
                        Texte(CelIndexee(CelluleValeur), X(1098), Y("yLignes"))
                            .Police("Arial", 8)
                            .Gras()
                            .Boite(Abs(0), Col("P"), Abs(0), Col("hautRangee"))
                            .Si(SiFonction(NegatifEnGras))}));
  // The row repetition wraps both the label and the column repetition, so each value sees its row
  // at level 0 and its column at level 1, as CelluleValeur reads them.
  e.push_back(Bloc(lignes, std::move(ligne)));
  // Boxes: the label column, the header row, the twelve columns, the outer frame.
  e.push_back(Boite(36, "yHaut", 880, "yBas"));
  e.push_back(Boite(916, "yHaut", 11440, "yEnTeteBas"));
  e.push_back(Bloc(Colonnes(1, 12, 880), {Boite(36 + 880, "yCorps", 880 + 880, "yBas")}));
  e.push_back(Boite(0, "yCadre", LargeurPremiereCorrection, "yCadreBas"));
  return p;
}

// Each entry holds a name, its screen value, then its paper value. The double lines come from
// 36-twip gaps: yCadre 632 and yHaut 668 on screen, or yEnTeteBas 2052 and yCorps 2088 on paper.
// The paper yCadreBas, 11538, equals HauteurPremiereCorrection.
constexpr ValeurParSupport ValeursPremiereCorrection[] = {
    {"x0", 162, 0},           {"xHauteur", 290, 153},    {"xObservee", 215, 88},
    {"ySousTitre", 195, 360}, {"yTroisieme", 390, 720},  {"yElevation", 715, 1710},
    {"yHauteur", 780, 1800},  {"yEnTetes", 1040, 2160},  {"yMarques", 1310, 2530},
    {"yLignes", 1430, 2700},  {"P", 130, 180},           {"yHaut", 668, 1638},
    {"hautRangee", 25, 25},  // a row's band: P high, from 25 twips under the top of its cells
    {"bandeEtiquette", 130 - plateforme::TwipsParPixel, 180},
    {"yEnTeteBas", 957, 2052}, {"yCorps", 993, 2088},    {"yBas", 7782, 11502},
    {"yCadre", 632, 1602},    {"yCadreBas", 7818, 11538},
};

// ---------------------------------------------------------------------------------------------
// Page 9: the two Sun sections (level 0: 0 the lower limb, 1 the upper), then the planets.

int CelluleNom(const ContextePage& c) { return CelluleNomMois(c.Indice()); }

// "  0°", "30°", "60°", "90°" for rows g = 1 to 4.
std::string EtiquettePlanete(const ContextePage& c) {
  // Rows g start at 1 in the planet repetition, which is why 30 is subtracted.
  return TexteEntierAligne(30 * c.Indice() - 30, 2) + "°";
}

// Builds page 9: one repetition draws both Sun sections from the same elements, then the planet
// table follows at fixed named rows.
PageDessin FaitSoleilPlanetes() {
  PageDessin p;
  auto& e = p.elements;
  // The Sun: the second section lies "pasSection" lower and reads the upper limb's cells, 12
  // further on.
  RepetitionPage sections;
  // There are two sections, 0 and 1; the second stands 2310 twips lower on screen and 3060 twips
  // lower on paper.
  sections.debut = Borne(0);
  sections.fin = Borne(1);
  sections.pasY = Col("pasSection");
  sections.pasCellule = 12;
  // Month names fill twelve columns 880 apart, and the separators use columns 1 to 11, which gives
  // the 11 lines between them.
  e.push_back(Bloc(
      sections,
      {Titre(Lit(TitreSoleil)),
       Titre(Lit("BORD INFÉRIEUR, DEUXIÈME CORRECTION."), Y("yLigne2")).Si(SiIndice(-1, {0})),
       Titre(Lit("BORD SUPÉRIEUR, DEUXIÈME CORRECTION."), Y("yLigne2")).Si(SiIndice(-1, {1})),
       Reinitialise(),
       Bloc(Colonnes(1, 12, 880), {Texte(CelIndexee(CelluleNom), X(36), Y("yNoms"))}),
       Bloc(Colonnes(1, 12, 880), {Texte(Lit("     '"), X(226), Y("yMarquesMois"))}),
       Bloc(Colonnes(1, 12, 880, 1),
            {Texte(Cel(CelluleSoleilBordInferieur(0)), X(226), Y("yValeursMois"))}),
       Boite(36, "yNomsHaut", 10596, "yNomsBas"),
       Boite(36, "yValeursHaut", 10596, "yValeursBas"),
       Bloc(Colonnes(1, 11, 880),
            {Trait(X(36 + 880), Y("yNomsHaut"), X(36 + 880), Y("yValeursBas"))}),
       Boite(0, "ySectionHaut", LargeurSoleilPlanetes, "ySectionBas")}));
  // The planets.
  e.push_back(Titre(Lit(TitrePlanetes), Y("yPlanetes")));
  e.push_back(Reinitialise());
  e.push_back(Texte(Lit("(+ parallaxe)"), Abs(5470), Y("yPlusParallaxe")).CentreSurPapier());
  e.push_back(Titre(Lit("DEUXIÈME CORRECTION."), Y("yDeuxiemeCorrection")));
  e.push_back(Reinitialise());
  // The altitude headings repeat on the left and on the right, each right copy 8550 twips from the
  // left one, as are the row labels at 916 and 9466.
  for (double x : {681, 9231}) e.push_back(Texte(Lit("Hauteur"), X(x), Y("yHauteurP")).Gras());
  for (double x : {621, 9171}) e.push_back(Texte(Lit("Observée"), X(x), Y("yEnTetesP")).Gras());
  e.push_back(Reinitialise());
  e.push_back(Texte(Lit("Parallaxe pour une hauteur observée de 0° ("), X(3616), Y("yHauteurP")));
  // The screen's font may run the text past the place of pi: pi and ")" then follow it.
  e.push_back(Texte(Lit("p"), X(6776), Y("yPi")).Police("Symbol", 12).ApresTextePrecedent());
  e.push_back(Texte(Lit(")"), X(6941), Y("yHauteurP")).ApresTextePrecedent());
  e.push_back(Reinitialise());
  // Column k = 0 to 10 headed by the parallax n = k; k = 0 stays empty.
  e.push_back(Bloc(Colonnes(0, NombreParallaxesPlanetes, 720, 5),
                   {Texte(Cel(CelluleParallaxePlanete(0)), X(1116), Y("yEnTetesP"))}));
  e.push_back(Bloc(Colonnes(1, NombreParallaxesPlanetes, 720),
                   {Texte(Lit("     '"), X(1116 + 720), Y("yMarquesP"))}));
  // Rows run from 1 to NombreHauteursPlanetes at pitch PP (165 on screen, 180 on paper); the same
  // repetition places both the labels and the values, so they stay in line.
  const RepetitionPage lignes = Lignes(Borne(1), Borne(NombreHauteursPlanetes), "PP", 0, 1);
  e.push_back(Reinitialise());
  e.push_back(Bloc(lignes, {Texte(Fonction(EtiquettePlanete), X(916), Y("yLignesP")).Gras(),
                            Texte(Fonction(EtiquettePlanete), X(9466), Y("yLignesP")).Gras()}));
  e.push_back(Reinitialise());
  // The values nest the parallax columns inside the rows, with the same start and 720-twip step as
  // their headings.
  e.push_back(Bloc(lignes, {Bloc(Colonnes(0, NombreParallaxesPlanetes, 720, 5),
                                 {Texte(Cel(CelluleCorrectionPlanete(0, 0)), X(1116),
                                        Y("yLignesP"))})}));
  // The boxes keep the 36-twip gaps: left and right altitude columns (404 to 1668 and 8904 to
  // 10218), a parallax heading split at yP2/yP2b, the body from yP4, and a frame from 368 to 10254
  // around them all.
  e.push_back(Boite(404, "yP1", 1668, "yP3"));
  e.push_back(Boite(8904, "yP1", 10218, "yP3"));
  e.push_back(Boite(404, "yP4", 1668, "yP5"));
  e.push_back(Boite(8904, "yP4", 10218, "yP5"));
  e.push_back(Boite(1704, "yP1", 8868, "yP2"));
  e.push_back(Boite(1704, "yP2b", 8868, "yP3"));
  e.push_back(Boite(1704, "yP4", 8868, "yP5"));
  e.push_back(Bloc(Colonnes(2, NombreParallaxesPlanetes, 720),
                   {Trait(X(966 + 1440), Y("yP2b"), X(966 + 1440), Y("yP5"))}));
  e.push_back(Boite(368, "yP0", 10254, "yP6"));
  return p;
}

// yPi sits 55 twips above yHauteurP on both supports, to line up the Symbol pi with the text. On
// paper yP6 is 9468, which equals HauteurSoleilPlanetes.
constexpr ValeurParSupport ValeursSoleilPlanetes[] = {
    {"x0", 564, 0},
    {"yLigne2", 330, 360},
    {"pasSection", 2310, 3060},
    {"yNoms", 825, 900},
    {"yMarquesMois", 1337, 1457},
    {"yValeursMois", 1485, 1620},
    {"ySectionHaut", 706.5, 774},
    {"yNomsHaut", 742.5, 810},
    {"yNomsBas", 1137, 1242},
    {"yValeursHaut", 1173, 1278},
    {"yValeursBas", 1732.5, 1890},
    {"ySectionBas", 1768.5, 1926},
    {"yPlanetes", 4620, 6120},
    {"yPlusParallaxe", 4868, 6390},
    {"yDeuxiemeCorrection", 5115, 6660},
    {"yHauteurP", 5693, 7290},
    {"yPi", 5638, 7235},
    {"yEnTetesP", 6188, 7830},
    {"yMarquesP", 6700, 8387},
    {"yLignesP", 6848, 8550},
    {"PP", 165, 180},
    {"yP0", 5510, 7092},
    {"yP1", 5546, 7128},
    {"yP2", 6005, 7632},
    {"yP2b", 6041, 7668},
    {"yP3", 6500, 8172},
    {"yP4", 6536, 8208},
    {"yP5", 7655, 9432},
    {"yP6", 7691, 9468},
};

// ---------------------------------------------------------------------------------------------
// Page 10: blocks b (level 0) of twelve heights of eye c (level 1).

int CelluleEnTeteBloc(const ContextePage& c) {
  // Level 0 is block b from the outer repetition and level 1 is the column within that block.
  return CelluleEnTeteDepression(c.Indice(0), c.Indice(1));
}
int CelluleDepressionBloc(const ContextePage& c) {
  return CelluleDepression(c.Indice(0), c.Indice(1));
}

// Page 10 has four blocks, b = 0 to 3, stacked pasBloc apart; each block has its own heading, mark
// and value rows and its own boxes, all set as offsets from YEcran or YPapier.
PageDessin FaitDepression() {
  PageDessin p;
  auto& e = p.elements;
  e.push_back(Titre(Lit(TitreLune)));
  e.push_back(Reinitialise());
  e.push_back(Texte(Lit("(- dépression)"), Abs(5230), Y("ySousTitre")).CentreSurPapier());
  e.push_back(Titre(Lit("BORD INFÉRIEUR, PREMIÈRE CORRECTION."), Y("yTroisieme")));
  RepetitionPage blocs;
  blocs.debut = Borne(0);
  blocs.fin = Borne(3);
  blocs.pasY = Col("pasBloc");
  e.push_back(Bloc(
      blocs,
      {Reinitialise(),
       Texte(Lit(Elevation), X(4313), Y("yElevation")).Gras(),
       Bloc(Colonnes(0, 11, 880),
            {Texte(CelIndexee(CelluleEnTeteBloc), X(198), Y("yEnTetes")).Gras()}),
       Reinitialise(),
       Bloc(Colonnes(0, 11, 880), {Texte(Lit("     '"), X(238), Y("yMarques")).Taille(12)}),
       Reinitialise(),
       Bloc(Colonnes(0, 11, 880),
            {Texte(CelIndexee(CelluleDepressionBloc), X(238), Y("yValeurs")).Police("Arial", 8)}),
       Boite(36, "yEnTeteHaut", 10560, "yEnTeteBas"),
       Bloc(Colonnes(1, 12, 880), {Boite(36, "yColonnes", 880, "yColonnesBas")}),
       Boite(0, "yBlocHaut", LargeurDepression, "yBlocBas")}));
  return p;
}

// Block b's top Y lies at 1040 + 1430 b on screen and 1980 + 2340 b on paper; its items stand at
// these offsets from it.
constexpr double YEcran = 1040, YPapier = 1980;
// Worked check: on paper block 3 ends at 1980 + 3 x 2340 + 1458 = 10458, which is
// HauteurDepression; on screen it ends at 1040 + 3 x 1430 + 1058 = 6388.
constexpr ValeurParSupport ValeursDepression[] = {
    {"x0", 542, 0},
    {"ySousTitre", 195, 360},
    {"yTroisieme", 390, 720},
    {"pasBloc", 1430, 2340},
    {"yElevation", YEcran + 65, YPapier + 90},
    {"yEnTetes", YEcran + 390, YPapier + 540},
    {"yMarques", YEcran + 667, YPapier + 910},
    {"yValeurs", YEcran + 780, YPapier + 1080},
    {"yBlocHaut", YEcran - 18, YPapier - 18},
    {"yEnTeteHaut", YEcran + 18, YPapier + 18},
    {"yEnTeteBas", YEcran + 307, YPapier + 432},
    {"yColonnes", YEcran + 343, YPapier + 468},
    {"yColonnesBas", YEcran + 1022, YPapier + 1422},
    {"yBlocBas", YEcran + 1058, YPapier + 1458},
};

// ---------------------------------------------------------------------------------------------
// The Moon's second correction: argument 0 is the first altitude; rows h (level 0), parallaxes
// p (level 1).

// The diameters stand 20 twips left of the values' column, 20 twips of the paper when printed.
double DecalageDiametre(const ContextePage& c) {
  // On screen the 20 twips are design twips and are used as they stand.
  if (c.support == SupportPage::Ecran) return -20;
  // A zero or negative scale falls back to 1, which keeps the division defined. For example, at
  // EchelleImpression 0.8 the shift is -25 design twips, which comes to 20 twips once scaled by
  // 0.8.
  const double echelle = c.d.EchelleImpression > 0 ? c.d.EchelleImpression : 1;
  return -20 / echelle;
}

// This is the drawing for every page from 11 on; argument 0, the page's first altitude, bounds its
// rows.
PageDessin FaitSecondeCorrectionLune() {
  PageDessin p;
  auto& e = p.elements;
  e.push_back(Titre(Lit(TitreLune)));
  e.push_back(Reinitialise());
  e.push_back(Texte(Lit("(- réfraction moyenne + parallaxe + demi-diamètre)"), Abs(3975),
                    Y("ySousTitre"))
                  .CentreSurPapier());
  e.push_back(Titre(Lit("BORD INFÉRIEUR, DEUXIÈME CORRECTION."), Y("yTroisieme")));
  e.push_back(Reinitialise());
  e.push_back(Texte(Lit("PARALLAXE HORIZONTALE"), X(5338), Y("yParallaxe")));
  GrasSurEcran(e, Texte(Lit("Hauteur"), X(243), Y("yParallaxe")));
  GrasSurEcran(e, Texte(Lit("apparente"), X(158), Y("yEnTetes")));
  e.push_back(Texte(Lit("°"), X(623), Y("yMarques")).Gras().Taille(12));
  // The rows: the first six, then groups of five after an empty row (r + (r - 2) div 5).
  RepetitionPage lignes =
      Lignes(BorneArgument(0), BorneArgument(0, 0, "DernierRang"), "P", 5, 16);
  lignes.decalageGroupe = 1;
  std::vector<ElementPage> etiquette = {Reinitialise()};
  GrasSurEcran(etiquette, Texte(Cel(CelluleHauteurLune(0)), X(438), Y("yLignes")));
  e.push_back(Bloc(lignes, std::move(etiquette)));
  e.push_back(Reinitialise());
  // Parallax columns run from 1 to NombreParallaxesLune, 700 twips apart; this one repetition
  // places the headings, marks, values, diameters and boxes, so they line up.
  const RepetitionPage parallaxes = Colonnes(1, NombreParallaxesLune, 700, 1);
  e.push_back(Bloc(parallaxes, {Texte(Cel(CelluleParallaxeLune(0)), X(1238), Y("yEnTetes"))}));
  e.push_back(Bloc(parallaxes, {Texte(Lit(" '"), X(1428), Y("yMarques")).Taille(12)}));
  e.push_back(Bloc(lignes, {Bloc(parallaxes, {Texte(Cel(CelluleCorrectionLune(0, 0)), X(1238),
                                                    Y("yLignes"))})}));
  e.push_back(Reinitialise());
  GrasSurEcran(e, Texte(Lit("Diamètre"), X(223), Y("yDiametre0")));
  GrasSurEcran(e, Texte(Lit("de la"), X(358), Y("yDiametre1")));
  GrasSurEcran(e, Texte(Lit("Lune"), X(338), Y("yDiametre2")));
  // This mark is drawn on paper only, which is why the screen value of yMarqueDiametre is 0.
  e.push_back(Bloc(parallaxes, {Texte(Lit("'"), X(1428), Y("yMarqueDiametre")).Taille(12)})
                  .Si(SurPapier()));
  NombrePage xDiametre = X(1238);
  // DecalageDiametre moves the diameters 20 twips left of the value column at 1238.
  xDiametre.fonction = DecalageDiametre;
  std::vector<ElementPage> diametre;
  GrasSurEcran(diametre, Texte(Cel(CelluleDiametreLune(0)), xDiametre, Y("yDiametre1")));
  e.push_back(Bloc(parallaxes, std::move(diametre)));
  // Boxes: the altitude column's three, the parallax title, each parallax's three, the frame.
  e.push_back(Boite(36, "yHaut", 1100, "yEnTeteBas"));
  e.push_back(Boite(36, "yCorps", 1100, "yCorpsBas"));
  e.push_back(Boite(36, "yDiametreHaut", 1100, "yDiametreBas"));
  e.push_back(Boite(1136, "yHaut", 11600, "yTitreBas"));
  e.push_back(Bloc(Colonnes(1, NombreParallaxesLune, 700),
                   {Boite(1136, "yEnTeteHaut", 1800, "yEnTeteBas"),
                    Boite(1136, "yCorps", 1800, "yCorpsBas"),
                    Boite(1136, "yDiametreHaut", 1800, "yDiametreBas")}));
  // The frame's right edge is LargeurEchelle, the same width that FormatPagePapier gives these
  // pages.
  e.push_back(Boite(0, "yCadre", LargeurEchelle, "yCadreBas"));
  return p;
}

// yLignes lies eight row pitches below 918 on screen and 1080 on paper, which gives 2142 and 2520.
constexpr ValeurParSupport ValeursSecondeCorrectionLune[] = {
    {"x0", 112, 0},
    {"ySousTitre", 230, 270},
    {"yTroisieme", 459, 540},
    {"yParallaxe", 1071, 1260},
    {"yEnTetes", 1530, 1800},
    {"yMarques", 2006, 2357},
    {"yLignes", 918 + 153 * 8, 1080 + 180 * 8},
    {"P", 153, 180},
    {"DernierRang", LignesLuneEcran - 1, LignesLuneImprimee - 1},
    {"yDiametre0", 7038, 12600},
    {"yDiametre1", 7191, 12780},
    {"yDiametre2", 7344, 12960},
    {"yMarqueDiametre", 0, 12617},  // paper only
    {"yCadre", 900, 1062},
    {"yHaut", 936, 1098},
    {"yTitreBas", 1359, 1602},
    {"yEnTeteHaut", 1395, 1638},
    {"yEnTeteBas", 1818, 2142},
    {"yCorps", 1854, 2178},
    {"yCorpsBas", 6867, 12402},
    {"yDiametreHaut", 6903, 12438},
    {"yDiametreBas", 7632, 13302},
    {"yCadreBas", 7668, 13338},
};

const PageDessin& PagePremiereCorrection() {
  // Each drawing is built on the first call and kept for the life of the program, with the static
  // initialised once even across threads, so the pointer stored by Page stays valid.
  static const PageDessin p = FaitPremiereCorrection();
  return p;
}
const PageDessin& PageSoleilPlanetes() {
  static const PageDessin p = FaitSoleilPlanetes();
  return p;
}
const PageDessin& PageDepression() {
  static const PageDessin p = FaitDepression();
  return p;
}
const PageDessin& PageSecondeCorrectionLune() {
  static const PageDessin p = FaitSecondeCorrectionLune();
  return p;
}

// The screen titles stand at c - 73 n: c is 6362 on pages 1 to 8, 6032 on the others.
PageCorrections Page(SupportPage support, int page, int premiereLune) {
  // Only the Moon pages use premiereLune: pages 1 to 8 pass their own number as argument 0, and
  // pages 9 and 10 pass 0. Any page above 10 takes the last branch, so callers check the range
  // first.
  PageCorrections r;
  int argument = 0;
  if (page <= 8) {
    r.page = &PagePremiereCorrection();
    r.geometrie = GeometrieParSupport(support, ValeursPremiereCorrection,
                                      LargeurPremiereCorrection, 6362);
    argument = page;
  } else if (page == 9) {
    r.page = &PageSoleilPlanetes();
    r.geometrie = GeometrieParSupport(support, ValeursSoleilPlanetes, LargeurSoleilPlanetes, 6032);
  } else if (page == 10) {
    r.page = &PageDepression();
    r.geometrie = GeometrieParSupport(support, ValeursDepression, LargeurDepression, 6032);
  } else {
    r.page = &PageSecondeCorrectionLune();
    r.geometrie =
        GeometrieParSupport(support, ValeursSecondeCorrectionLune, LargeurEchelle, 6032);
    argument = premiereLune;
  }
  // Argument 0 is what the page conditions, CelluleEnTete, CelluleValeur and the Moon row bounds
  // read; the other two arguments stay 0.
  r.arguments.arguments = {argument, 0, 0};
  return r;
}

}  // namespace

PageCorrections PageEcran(int page) {
  // The range is checked before Page, whose last branch would accept any number.
  if (page < 1 || page > NombrePagesEcran)
    throw std::out_of_range("page d'écran " + std::to_string(page) + " des corrections");
  // On Moon pages the first altitude is HauteurLuneEcran for row 1 of that page; other pages pass
  // 0, which Page ignores.
  return Page(SupportPage::Ecran, page, page >= 11 ? HauteurLuneEcran(page, 1) : 0);
}

PageCorrections PagePapier(int page) {
  if (page < 1 || page > NombrePagesImprimees)
    throw std::out_of_range("page imprimée " + std::to_string(page) + " des corrections");
  // Same as PageEcran, but with the printed page count and with the Moon altitude taken from the
  // printed layout.
  return Page(SupportPage::Papier, page, page >= 11 ? HauteurLuneImprimee(page, 1) : 0);
}

// There is no range check here, so any page above 10 gets the scale size. Every format carries
// LargeurEchelle x HauteurEchelle as its reference size, whatever its drawn area.
PageImprimee FormatPagePapier(int page) {
  PageImprimee f;
  if (page <= 8) {
    f.largeur = LargeurPremiereCorrection;
    f.hauteur = HauteurPremiereCorrection;
  } else if (page == 9) {
    f.largeur = LargeurSoleilPlanetes;
    f.hauteur = HauteurSoleilPlanetes;
  } else if (page == 10) {
    f.largeur = LargeurDepression;
    f.hauteur = HauteurDepression;
  } else {
    f.largeur = LargeurEchelle;
    f.hauteur = HauteurEchelle;
  }
  f.largeurEchelle = LargeurEchelle;
  f.hauteurEchelle = HauteurEchelle;
  return f;
}

void AffichePage(plateforme::Surface& s, const Définitions& d, int page) {
  // PageEcran throws std::out_of_range for a page outside 1 to NombrePagesEcran, before anything
  // is drawn.
  const PageCorrections p = PageEcran(page);
  DessinePage(s, d, *p.page, p.geometrie, p.arguments);
}

void ImprimePageCorrections(Définitions& d, QWidget* fenetre, int page) {
  // PagePapier validates the number first, so FormatPagePapier only ever receives a valid page
  // here.
  const PageCorrections p = PagePapier(page);
  ImprimePage(d, fenetre, FormatPagePapier(page), *p.page, p.geometrie, p.arguments);
}

}  // namespace corrections_hauteurs
