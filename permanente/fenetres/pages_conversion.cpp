#include "permanente/fenetres/pages_conversion.h"

#include <string>
#include <utility>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "permanente/conversion.h"
#include "plateforme/runtime.h"

namespace conversion {

namespace {

// Printed designs: each page's own size centres it; page 1's gives the scale of all four.
constexpr double LargeurTemps = 11045, HauteurTemps = 12060;
constexpr double LargeurDegres = 9536, HauteurDegres = 11538;
constexpr double LargeurMinutes = 7336, HauteurMinutes = 10188;

// The unit marks: the letters in Arial 7, "°" and "'" in the page's font at 12.
ElementPage Lettre(const char* unite, NombrePage x, NombrePage y) {
  return Texte(Lit(unite), x, y).Police("Arial", 7);
}
ElementPage Signe(const char* unite, NombrePage x, NombrePage y) {
  return Texte(Lit(unite), x, y).Taille(12);
}

RepetitionPage Repete(int debut, int fin, NombrePage pasX, NombrePage pasY, int pasCellule = 0,
                      int groupe = 0) {
  RepetitionPage r;
  r.debut = Borne(debut);
  r.fin = Borne(fin);
  r.pasX = pasX;
  r.pasY = pasY;
  r.pasCellule = pasCellule;
  r.groupe = groupe;
  return r;
}
// Columns debut .. fin across, `pas` twips apart.
RepetitionPage Colonnes(int debut, int fin, double pas) {
  return Repete(debut, fin, Abs(pas), Abs(0));
}
// Rows 0 .. fin, one row height apart, an empty row after every `groupe`.
RepetitionPage Lignes(int fin, int pasCellule, int groupe) {
  return Repete(0, fin, Abs(0), Col("H"), pasCellule, groupe);
}

// base + k H (a base line of the geometry).
NombrePage Y(const char* base, double k, double plus = 0) { return Somme(base, 1, "H", k, plus); }
// The left reference plus dx, moved by k H (the boxes' quarter rows across).
NombrePage XH(double dx, double k = 0, const char* reference = "X") {
  return k == 0 ? Col(reference, dx) : Somme(reference, 1, "H", k, dx);
}

ElementPage Boite(NombrePage x1, NombrePage y1, NombrePage x2, NombrePage y2) {
  return Cadre(x1, y1, x2, y2).Plume(PlumePage::Regle);
}

// ---------------------------------------------------------------------------------------------
// Page 1, time into arc.

namespace temps {

constexpr double a = 940, b = 600, c = 1600, d = 1850, e = 800, f = 1250, g = 4000;

// A row of the lower tables: the whole degrees (or minutes), three blanks, the minutes (or
// seconds) of arc: cells base and base + 1 of the row.
template <int Base>
std::string DegresEtMinutes(const ContextePage& ctx) {
  const auto& cellules = ctx.d.CellulesTexte;
  return cellules[ctx.decalageCellule + Base] + "   " + cellules[ctx.decalageCellule + Base + 1];
}

PageDessin Fait() {
  PageDessin p;
  auto& el = p.elements;
  el.push_back(Titre(Lit("TRANSFORMATION DES UNITÉS DE TEMPS EN LONGITUDE")));

  // Upper table: hours 0 to 24 in five columns of five rows. Its texts stand on B1a (headings)
  // and B1b (units and rows), both B1 on screen, a quarter and a half row lower on paper.
  el.push_back(Texte(Lit("ARGUMENT\u00A0: HEURE DE TEMPS"), XH(a + 3800), Y("B1a", 1)));
  el.push_back(Bloc(Colonnes(0, 4, b + c), {Texte(Lit("heure      degrés"), XH(a), Y("B1a", 3)),
                                            Lettre("h", XH(a + 290), Y("B1b", 5, 17)),
                                            Signe("°", XH(a + b + 260), Y("B1b", 5, 17)),
                                            Signe("'", XH(a + b + 580), Y("B1b", 5, 17))}));
  // Column i, row r: hour n = r + 5 i, cells 2n and 2n + 1.
  el.push_back(Bloc(
      Repete(0, 4, Abs(b + c), Abs(0), 10),
      {Bloc(Lignes(4, 2, 0),
            {Texte(Cel(CelluleConversionHeure(0, 0)), XH(a + 120), Y("B1b", 6)),
             Texte(Cel(CelluleConversionHeure(0, 1), "", "   00"), XH(a + b), Y("B1b", 6))})}));

  // Lower tables: minutes of time (K = 0) and seconds of time (K = e + g), the same cells, each
  // in two column pairs, 0 to 30 and 30 to 60.
  el.push_back(Texte(Lit("ARGUMENT\u00A0: MINUTES DE TEMPS"), XH(d + 350), Y("B2a", 1)));
  el.push_back(Texte(Lit("ARGUMENT\u00A0: SECONDES DE TEMPS"), XH(d + e + g + 320), Y("B2a", 1)));
  const char* entetes[4][3] = {{"Minutes", "    de    ", "  temps"},
                               {"Degrés", "minutes", "d'angle"},
                               {" Secondes", "       de    ", "     temps"},
                               {"  Minutes", "secondes", "   d'angle"}};
  const double xEntetes[4] = {d - 170, d + e + 50, d + e + g - 255, d + 2 * e + g - 85};
  std::vector<ElementPage> paire;
  for (int k = 0; k < 4; ++k)
    for (int ligne = 0; ligne < 3; ++ligne) {
      // On paper a quarter row lower, as the upper headings: half a row put the descenders of
      // the last heading line on the rule under it.
      ElementPage entete = Texte(Lit(entetes[k][ligne]), XH(xEntetes[k]), Y("B2a", 3 + ligne));
      // Above another heading, in its band of H (on screen the "g" of "Degrés" ran onto
      // "minutes" under it).
      if (ligne < 2) entete = std::move(entete).Boite(Abs(0), Col("H"), Abs(0), Abs(20));
      paire.push_back(std::move(entete));
    }
  paire.push_back(Lettre("m", XH(d + 165), Y("B2b", 7, 17)));
  paire.push_back(Signe("°", XH(d + 975), Y("B2b", 7, 17)));
  paire.push_back(Signe("'", XH(d + 1285), Y("B2b", 7, 17)));
  paire.push_back(Lettre("s", XH(d + e + g + 165), Y("B2b", 7, 17)));
  // The mark of seconds of arc: two "'" 40 twips apart.
  for (double dx : {530, 835, 875})
    paire.push_back(Signe("'", XH(d + f + g + dx), Y("B2b", 7, 17)));
  el.push_back(Bloc(Colonnes(0, 1, e + f), std::move(paire)));
  // Row m at B2b + (m + 8 + m \ 10) H: cells of m, then of m + 30.
  const int m30 = CelluleConversionMinuteTemps(30, 0) - CelluleConversionMinuteTemps(0, 0);
  el.push_back(
      Bloc(Colonnes(0, 1, e + g),
           {Bloc(Lignes(30, 3, 10),
                 {Texte(Cel(CelluleConversionMinuteTemps(0, 0)), XH(d), Y("B2b", 8)),
                  Texte(Fonction(DegresEtMinutes<CelluleConversionMinuteTemps(0, 1)>), XH(d + e),
                        Y("B2b", 8)),
                  Texte(Cel(CelluleConversionMinuteTemps(0, 0) + m30), XH(d + e + f), Y("B2b", 8)),
                  Texte(Fonction(DegresEtMinutes<CelluleConversionMinuteTemps(30, 1)>),
                        XH(d + 2 * e + f), Y("B2b", 8))})}));

  // Boxes of the upper table: the heading band, the heading and data boxes of each column, the
  // frame.
  el.push_back(Boite(XH(a - 500), Y("B1", 0.75), XH(a + 5 * (b + c) - 500, -0.25), Y("B1", 2.5)));
  el.push_back(
      Bloc(Colonnes(0, 4, b + c),
           {Boite(XH(a - 500), Y("B1", 2.75), XH(a + (b + c) - 500, -0.25), Y("B1", 4.5)),
            Boite(XH(a - 500), Y("B1", 4.75), XH(a + (b + c) - 500, -0.25), Y("B1", 11.5))}));
  el.push_back(Boite(XH(a - 500, -0.25), Y("B1", 0.5), XH(a + 5 * (b + c) - 500), Y("B1", 11.75)));
  // Boxes of each lower table.
  el.push_back(
      Bloc(Colonnes(0, 1, e + g),
           {Boite(XH(d - 420, 0.25), Y("B2", 0.5), XH(d + 2 * (e + f) - 420), Y("B2", 2.75)),
            Bloc(Colonnes(0, 1, e + f),
                 {Boite(XH(d - 420, 0.25), Y("B2", 3), XH(d + (e + f) - 420), Y("B2", 6.5)),
                  Boite(XH(d - 420, 0.25), Y("B2", 6.75), XH(d + (e + f) - 420), Y("B2", 42.75))}),
            Boite(XH(d - 420), Y("B2", 0.25), XH(d + 2 * (e + f) - 420, 0.25), Y("B2", 43))}));
  return p;
}

}  // namespace temps

// ---------------------------------------------------------------------------------------------
// Pages 2 and 3, degrees of longitude into time, from the first degree S (argument 0).

namespace degres {

constexpr double a = 1550, b = 650, c = 350, d = 900, D = 18;
constexpr double pas = b + c + d;

// Column i (level 0), row j (level 1): degree S + 36 i + j.
int Degre(const ContextePage& ctx) { return ctx.arguments[0] + 36 * ctx.Indice(0) + ctx.Indice(1); }
template <int K>
int CelluleDegre(const ContextePage& ctx) {
  return CelluleConversionDegre(Degre(ctx), K);
}
std::string EnTete(const ContextePage& ctx) {
  return EnTeteColonneDegres(ctx.arguments[0] + 36 * ctx.Indice());
}

PageDessin Fait() {
  PageDessin p;
  auto& el = p.elements;
  el.push_back(Titre(Lit("TRANSFORMATION DE LA LONGITUDE EN UNITÉS DE TEMPS")));
  el.push_back(Texte(Lit("ARGUMENT\u00A0: DEGRÉS DE LONGITUDE"), XH(a + 3000), Col("B")));
  el.push_back(Bloc(Colonnes(0, 4, pas), {Texte(Fonction(EnTete), XH(a + 170), Y("B", 2.5)),
                                          Signe("°", XH(a + 240), Y("B", 4.5, 17)),
                                          Lettre("h", XH(a + b + 150), Y("B", 4.5, 17)),
                                          Lettre("m", XH(a + b + c + 150), Y("B", 4.5, 17))}));
  // 37 degrees a column, the last repeated at the head of the next; an empty row after six.
  el.push_back(Bloc(
      Colonnes(0, 4, pas),
      {Bloc(Lignes(36, 0, 6), {Texte(CelIndexee(CelluleDegre<0>), XH(a), Y("B", 5.5)),
                               Texte(CelIndexee(CelluleDegre<1>), XH(a + b), Y("B", 5.5)),
                               Texte(CelIndexee(CelluleDegre<2>), XH(a + b + c), Y("B", 5.5))})}));
  el.push_back(
      Bloc(Colonnes(0, 4, pas),
           {Boite(XH(a + D - 370), Y("B", 4.25, D), XH(a + pas - D - 370), Y("B", 49, -D)),
            Boite(XH(a + D - 370), Y("B", 1.75, D), XH(a + pas - D - 370), Y("B", 4.25, -D))}));
  el.push_back(
      Boite(XH(a + D - 370), Y("B", -0.5, D), XH(a + 5 * pas - D - 370), Y("B", 1.75, -D)));
  el.push_back(Boite(XH(a - D - 370), Y("B", -0.5, -D), XH(a + 5 * pas + D - 370), Y("B", 49, D)));
  return p;
}

}  // namespace degres

// ---------------------------------------------------------------------------------------------
// Page 4, minutes of longitude into time: two groups (K) of the minutes of arc and their four
// quarters. Xa is the left reference plus the offset a, which changes on paper.

namespace minutes {

constexpr double b = 600, c = 200, d = 500, e = 400, D = 18;
constexpr double cd = c + d;
constexpr double G = b + 4 * cd + e;

// Group K (level 0), row m (level 1): minutes of arc m + 30 K; quarter q (level 2).
int Minute(const ContextePage& ctx) { return ctx.Indice(0) * 30 + ctx.Indice(1); }
int CelluleMinuteArc(const ContextePage& ctx) { return CelluleConversionMinuteArc(Minute(ctx), 0); }
int CelluleMinuteTemps(const ContextePage& ctx) {
  return CelluleConversionMinuteArc(Minute(ctx), 1);
}
int CelluleSecondes(const ContextePage& ctx) {
  return CelluleConversionMinuteArc(Minute(ctx), 2 + ctx.Indice(2));
}

NombrePage Xa(double dx) { return Col("Xa", dx); }

PageDessin Fait() {
  PageDessin p;
  auto& el = p.elements;
  el.push_back(Titre(Lit("TRANSFORMATION DE LA LONGITUDE EN UNITÉS DE TEMPS")));
  el.push_back(Texte(Lit("ARGUMENT\u00A0: MINUTES DE LONGITUDE"), Xa(2000), Col("B")));
  el.push_back(
      Bloc(Colonnes(0, 1, G),
           {Texte(Lit("0,00"), Xa(b + 70), Y("B", 3)), Texte(Lit("0,25"), Xa(b + cd), Y("B", 3)),
            Texte(Lit("0,50"), Xa(b + 2 * cd), Y("B", 3)),
            Texte(Lit("0,75"), Xa(b + 3 * cd), Y("B", 3)), Signe("'", Xa(215), Y("B", 5.5, 17)),
            Bloc(Colonnes(0, 3, cd), {Lettre("m", Xa(b + 80), Y("B", 5.5, 17)),
                                      Lettre("s", Xa(b + c + 170), Y("B", 5.5, 17))})}));
  el.push_back(Bloc(Colonnes(0, 1, G),
                    {Bloc(Lignes(30, 0, 10),
                          {Texte(CelIndexee(CelluleMinuteArc), Xa(0), Y("B", 7)).Gras(),
                           Bloc(Colonnes(0, 3, cd),
                                {Texte(CelIndexee(CelluleMinuteTemps), Xa(b), Y("B", 7)),
                                 Texte(CelIndexee(CelluleSecondes), Xa(b + c), Y("B", 7))})})}));
  el.push_back(
      Boite(Xa(b - cd + D - 150), Y("B", -1, D), Xa(2 * b + 8 * cd + e - D - 150), Y("B", 2, -D)));
  // Columns q = -1 (the minutes of arc) to 3 of each group.
  el.push_back(
      Bloc(Colonnes(0, 1, G),
           {Bloc(Colonnes(-1, 3, cd),
                 {Boite(Xa(b - cd + D - 150), Y("B", 2, D), Xa(b - D - 150), Y("B", 5, -D)),
                  Boite(Xa(b - cd + D - 150), Y("B", 5, D), Xa(b - D - 150), Y("B", 41.5, -D))})}));
  el.push_back(Boite(Xa(b + 4 * cd + D - 150), Y("B", 2, D), Xa(2 * b + 3 * cd + e - D - 150),
                     Y("B", 41.5, -D)));
  el.push_back(Boite(Xa(b - cd - D - 150), Y("B", -1, -D), Xa(2 * b + 8 * cd + e + D - 150),
                     Y("B", 41.5, D)));
  return p;
}

}  // namespace minutes

}  // namespace

const PageDessin& PageConversion(int page) {
  static const PageDessin pages[] = {temps::Fait(), degres::Fait(), minutes::Fait()};
  return pages[page <= 1 ? 0 : (page >= 4 ? 2 : 1)];
}

GeometriePage GeometrieConversion(int page, SupportPage support) {
  const bool papier = support == SupportPage::Papier;
  GeometriePage g;
  g.support = support;
  // A text's y is rounded to the whole twip, half to even; the lines keep theirs.
  g.arrondiYTextes = true;
  if (page <= 1) {
    // On screen H = 140 (not 146) keeps both lower tables within the picture: their frame
    // ends at 7910 of 7935.
    const double X = papier ? -395 : 0, H = papier ? 180 : 140;
    const double B1 = papier ? 8.5 * H : static_cast<double>(rt::Arrondi(1.5 * H));
    // The lower base line: 2 rows below the upper table's last row on screen, 5 on paper.
    const double B2 = papier ? B1 + 10.5 * H + 5 * H : B1 + 10 * H + 2 * H;
    g.Fixe("X", X).Fixe("H", H).Fixe("B1", B1).Fixe("B2", B2);
    // On paper the texts stand lower in their boxes: the headings a quarter row, the units and
    // rows half a row.
    g.Fixe("B1a", B1 + (papier ? 0.25 * H : 0))
        .Fixe("B1b", B1 + (papier ? 0.5 * H : 0))
        .Fixe("B2a", B2 + (papier ? 0.25 * H : 0))
        .Fixe("B2b", B2 + (papier ? 0.5 * H : 0));
    PlaceTitre(g, X + 6232, LargeurTemps);
  } else if (page <= 3) {
    const double X = papier ? -1162 : 0, H = papier ? 180 : 150;
    g.Fixe("X", X).Fixe("H", H).Fixe("B", (papier ? 15 : 3) * H);
    PlaceTitre(g, X + 6232, LargeurDegres);
  } else {
    const double X = papier ? -2032 : 0, H = papier ? 180 : 157;
    g.Fixe("Xa", X + (papier ? 2300 : 2600)).Fixe("H", H).Fixe("B", (papier ? 15 : 3) * H);
    PlaceTitre(g, X + 6232, LargeurMinutes);
  }
  return g;
}

PageImprimee FormatPageConversion(int page) {
  PageImprimee f;
  f.largeur =
      static_cast<float>(page <= 1 ? LargeurTemps : (page <= 3 ? LargeurDegres : LargeurMinutes));
  f.hauteur =
      static_cast<float>(page <= 1 ? HauteurTemps : (page <= 3 ? HauteurDegres : HauteurMinutes));
  f.largeurEchelle = static_cast<float>(LargeurTemps);
  f.hauteurEchelle = static_cast<float>(HauteurTemps);
  f.document = "Tables de conversion";
  return f;
}

namespace {

void Affiche(plateforme::Surface& s, const Définitions& d, int page, int degreDebut) {
  ArgumentsPage a;
  a.arguments = {degreDebut, 0, 0};
  DessinePage(s, d, PageConversion(page), GeometrieConversion(page, SupportPage::Ecran), a);
}

void Imprime(Définitions& d, QWidget* fenetre, int page, int degreDebut) {
  ArgumentsPage a;
  a.arguments = {degreDebut, 0, 0};
  ImprimePage(d, fenetre, FormatPageConversion(page), PageConversion(page),
              GeometrieConversion(page, SupportPage::Papier), a);
}

}  // namespace

void AfficheConversionTemps(plateforme::Surface& s, const Définitions& d) { Affiche(s, d, 1, 0); }
void AfficheConversionDegreLongitude(plateforme::Surface& s, const Définitions& d, int degreDebut) {
  Affiche(s, d, 2, degreDebut);
}
void AfficheConversionMinuteLongitude(plateforme::Surface& s, const Définitions& d) {
  Affiche(s, d, 4, 0);
}

void ImprimeConversionTemps(Définitions& d, QWidget* fenetre) { Imprime(d, fenetre, 1, 0); }
void ImprimeConversionDegreLongitude(Définitions& d, QWidget* fenetre, int degreDebut) {
  Imprime(d, fenetre, 2, degreDebut);
}
void ImprimeConversionMinuteLongitude(Définitions& d, QWidget* fenetre) {
  Imprime(d, fenetre, 4, 0);
}

}  // namespace conversion
