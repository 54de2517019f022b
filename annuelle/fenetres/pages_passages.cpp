#include "annuelle/fenetres/pages_passages.h"

#include "astronomie/calendrier.h"
#include "commun/fenetres/dessin_page.h"
#include "annuelle/passages_greenwich.h"

using plateforme::Surface;

namespace {

// A heading: x from x0, y in line heights under the table top. Three of them stand apart on
// paper: their x is a value of the geometry.
struct TexteEntete {
  const char* texte;
  const char* colonne;  // a named x of the geometry, or nullptr
  double x;
  double lignes;
  bool gras;
};
constexpr TexteEntete Entetes[] = {
    {"Lune", nullptr, 4500, 0, true},
    {"Date", "xDate", 0, 3, true},
    {"Point Vernal", "xPointVernal", 0, 3, true},
    {"Soleil", nullptr, 3065, 3, true},
    {"Vénus", nullptr, 5910, 3, true},
    {"Mars", nullptr, 7170, 3, true},
    {"Jupiter", nullptr, 8280, 3, true},
    {"Saturne", nullptr, 9435, 3, true},
    {"Date", "xDateDroite", 0, 3, true},
    {"Heure du", nullptr, 4135, 2, false},
    {"var. p.", nullptr, 5080, 2, false},
    {"passage", nullptr, 4175, 4, false},
    {"10°.G", nullptr, 5080, 4, false},
};

// Vertical rules down to the bottom; x of fields 1 to 8 of a row.
constexpr double VerticalesPleines[] = {20, 1460, 2660, 3860, 5560, 6760, 7960, 9160, 10360, 11830};
constexpr double XChamps[] = {1650, 2850, 4050, 5065, 5750, 6950, 8150, 9350};

NombrePage X(double x) { return Col("x0", x); }
// T + n L.
NombrePage Y(double n, double plus = 0) { return Somme("T", 1, "L", n, plus); }

std::string TitreDuMois(const ContextePage& c) { return TitreMoisPassages(c.arguments[0], c.d.Annee); }
int JoursDuMois(const ContextePage& c) { return JoursDuMoisPassages(c.d.Annee, c.Indice(0)); }
// A row's day, as the computation names it in the row's JourTexte: the block's year, the
// month of the page and the row's day.
JourNomme JourDeLaRangee(const ContextePage& c) {
  return JourDeLaDate(c.d.Annee, c.Indice(0), c.Indice(1));
}
std::string NomDuJour(const ContextePage& c) { return JourDeLaRangee(c).nom; }
// The day of the month set on the units of the two-digit days: a day of one digit comes after a
// figure space (U+2007), as wide as a digit in the page's fonts ("\u20075", "\u20071er"), and
// the text is drawn without kerning (the fonts kern "11").
std::string JourDuMois(const ContextePage& c) {
  const int jour = JourDeLaRangee(c).jour;
  return (jour < 10 ? "\u2007" : "") + TexteJourDuMois(jour);
}

PageDessin FaitPage() {
  PageDessin p;
  auto& e = p.elements;
  e.push_back(Titre(Fonction(TitreDuMois)));
  for (const TexteEntete& t : Entetes) {
    e.push_back(Reinitialise());
    ElementPage h = Texte(Lit(t.texte), t.colonne ? Col(t.colonne) : X(t.x), Y(t.lignes));
    h.style.gras = t.gras;
    e.push_back(std::move(h));
  }
  e.push_back(Reinitialise());
  // The units over the columns: h, m, s over each body, m over the Moon's variation.
  for (int c = 0; c <= 6; ++c) {
    const double x = 1800 + 1200 * c + (c >= 3 ? 500 : 0);
    int k = 0;
    for (const char* u : {"h", "m", "s"})
      e.push_back(Texte(Lit(u), X(x + 315 * k++), Y(7, -150)).Police("Arial", 7));
  }
  e.push_back(Texte(Lit("m"), X(5370), Y(7, -150)).Police("Arial", 7));
  e.push_back(Reinitialise());

  // The days: day j at T + (6 + j + (j - 1) div 5) L, the cells of the month (argument 0) and
  // day j; the rules after the last day, down to 1.5 line under it. The day of the month stands
  // 380 twips before its column's right rule in both columns: room for the "er" of "1er" after
  // units in line, clear of the rule on screen too, where the font draws wider.
  std::vector<ElementPage> jour;
  jour.push_back(Texte(Fonction(NomDuJour), X(100), Y(7)).Gras());
  jour.push_back(Texte(Fonction(JourDuMois), X(1460 - 380), Y(7)).Gras().SansCrenage());
  for (int k = 1; k <= 8; ++k) jour.push_back(Texte(Cel(k), X(XChamps[k - 1]), Y(7)));
  jour.push_back(Texte(Fonction(NomDuJour), X(10500), Y(7)).Gras());
  jour.push_back(Texte(Fonction(JourDuMois), X(11830 - 380), Y(7)).Gras().SansCrenage());
  const NombrePage haut = Y(-0.5).Fixe(), bas = Y(8.5);
  std::vector<ElementPage> regles = {
      Trait(X(20).Fixe(), haut, X(11830).Fixe(), haut),
      Trait(X(3860).Fixe(), Y(1.5).Fixe(), X(5560).Fixe(), Y(1.5).Fixe()),
      Trait(X(20).Fixe(), Y(5.5).Fixe(), X(11830).Fixe(), Y(5.5).Fixe()),
      Trait(X(20), bas, X(11830), bas),
  };
  for (double x : VerticalesPleines) regles.push_back(Trait(X(x), haut, X(x), bas));
  regles.push_back(Trait(X(5005), Y(1.5).Fixe(), X(5005), bas));
  for (ElementPage& r : regles) jour.push_back(std::move(r).Plume(PlumePage::Regle).Si(SiDernier()));

  RepetitionPage jours;
  jours.debut = Borne(1);
  jours.fin = BorneFonction(JoursDuMois);
  jours.pasY = Col("L");
  jours.groupe = 5;
  jours.pasCellule = 9;
  RepetitionPage mois;  // the month of the page: its cells 279 m + 9 j + k
  mois.debut = BorneArgument(0);
  mois.fin = BorneArgument(0);
  mois.pasCellule = 279;
  e.push_back(Bloc(mois, {Bloc(jours, std::move(jour))}));
  return p;
}

}  // namespace

const PageDessin& PagePassages() {
  static const PageDessin p = FaitPage();
  return p;
}

GeometriePage GeometriePassages(const MisePagePassages& m) {
  GeometriePage g;
  g.support = m.imprimee ? SupportPage::Papier : SupportPage::Ecran;
  g.Fixe("x0", m.x0).Fixe("L", m.L).Fixe("T", m.T);
  g.Fixe("xDate", m.x0 + (m.imprimee ? 590 : 530))
      .Fixe("xPointVernal", m.x0 + (m.imprimee ? 1590 : 1545))
      .Fixe("xDateDroite", m.x0 + (m.imprimee ? 10880 : 10930));
  // On screen the title is centred on the picture's width, its x rounded; on paper on the
  // design width.
  g.regleTitre = m.imprimee ? RegleTitre::Centre : RegleTitre::CentreArrondi;
  g.titre = m.largeur;
  g.texte = CouleurCourante();
  g.trait = CouleurCourante();
  g.efface = false;  // the window clears its picture
  return g;
}

void ReinitialisePolicePassages(Surface& s, const MisePagePassages& m) {
  plateforme::ReinitialisePolice(s, m.imprimee);
}

void DessinePagePassages(Surface& s, const Définitions& d, int mois, const MisePagePassages& m,
                         int32_t couleur, double echelle) {
  const int32_t avant = s.ForeColor;
  s.ForeColor = couleur;
  ArgumentsPage a;
  a.arguments[0] = mois;
  a.echelle = echelle;
  DessinePage(s, d, PagePassages(), GeometriePassages(m), a);
  s.ForeColor = avant;
}

void DessinePagePassages(Surface& s, Définitions& d, int mois, const MisePagePassages& m,
                         int32_t couleur, double echelle) {
  d.MoisAffiche = static_cast<int16_t>(mois);
  d.NombreJoursMois = static_cast<int16_t>(JoursDuMoisPassages(d.Annee, mois));
  DessinePagePassages(s, static_cast<const Définitions&>(d), mois, m, couleur, echelle);
}
