#include "etoiles/fenetres/pages_listes.h"

#include <string>

#include "commun/fenetres/dessin_page.h"
#include "etoiles/cellules_catalogue.h"
#include "etoiles/fenetres/pages_catalogue.h"
#include "plateforme/surface.h"

using catalogue::Cellule;
namespace champ = catalogue;

namespace {

TextePage EnCapitales(const char* texte) {
  TextePage t = Lit(texte);
  t.majuscules = true;
  return t;
}

// An x from the column's left edge L (the column block moves it across).
NombrePage XL(double x) { return Col("L", x); }

// A star's Greek letter within its row's band, a pixel of the screen short of the row: a letter
// with a tail (β, ζ) drawn taller than the row by the font at hand is drawn smaller than meet the
// letter of the next row.
ElementPage Lettre(TextePage texte, NombrePage x, NombrePage y) {
  return Texte(std::move(texte), x, y)
      .Police("Symbol", 9)
      .Boite(Abs(0), Col("bandeLettre"), Abs(0), Abs(25));
}

// ---------------------------------------------------------------------------------------------
// Name list: the star of row r (block 1) of column k (block 0).

int EtoileNom(const ContextePage& c) {
  const auto& rangees = c.donnees.Lit<EtoilesPageNom>();
  return rangees.at(static_cast<size_t>(c.Indice(0) * listes::LignesColonneNom + c.Indice(1) - 1));
}
bool RangeeNomOccupee(const ContextePage& c) { return EtoileNom(c) != 0; }
int NomN(const ContextePage& c) { return Cellule(EtoileNom(c), champ::Nom); }
int LettreN(const ContextePage& c) { return Cellule(EtoileNom(c), champ::Lettre); }
int ChiffreN(const ContextePage& c) { return Cellule(EtoileNom(c), champ::ChiffreCode); }
int ConstellationN(const ContextePage& c) { return Cellule(EtoileNom(c), champ::Constellation); }
int NumeroN(const ContextePage& c) { return Cellule(EtoileNom(c), champ::Numero); }

// The texts of a name row; `premierePasse`: the leader, the blank run and the opaque
// backgrounds that hide it, else the same texts again, transparent. The leader runs over the
// number's leading blanks up to its digits, which it keeps a dot's white from, and stops there:
// the number, drawn over it, leaves it whole.
std::vector<ElementPage> RangeeNom(bool premierePasse) {
  std::vector<ElementPage> r;
  const NombrePage y = Col("yRangee");
  const NombrePage yLettre = Somme("yRangee", 1, "dyLettre", 1);
  auto opaque = [premierePasse](ElementPage e) {
    return premierePasse ? std::move(e).Opaque() : std::move(e);
  };
  r.push_back(Reinitialise());
  if (premierePasse)
    r.push_back(Texte(Lit("."), XL(200), y).ConduiteJusqua(Col("xNumero"), CelIndexee(NumeroN)));
  r.push_back(opaque(Texte(CelIndexee(NomN), XL(200), y).Gras()));
  if (premierePasse) {
    // Up to the constellation's cell: a dot of the leader left between the letter's index and
    // the constellation runs them together ("a2.Ch. de Chasse").
    r.push_back(Texte(Lit(std::string(6, ' ')), Col("xBlancs"), yLettre)
                    .Police("Symbol", 9)
                    .Opaque()
                    .Si(SurEcran()));
    r.push_back(Texte(Lit(std::string(7, ' ')), Col("xBlancs"), yLettre)
                    .Police("Symbol", 9)
                    .Opaque()
                    .Si(SurPapier()));
  }
  r.push_back(Lettre(CelIndexee(LettreN), Col("xLettre"), yLettre));
  r.push_back(Texte(CelIndexee(ChiffreN), Somme("xLettre", 1, "dxChiffre", 1), Col("yRangee", 50))
                  .Police("Arial", 7));
  r.push_back(Reinitialise());
  r.push_back(opaque(Texte(CelIndexee(ConstellationN), Col("xConstellation"), y)));
  r.push_back(Texte(CelIndexee(NumeroN), Col("xNumero"), y));
  for (ElementPage& e : r) e = std::move(e).Si(SiFonction(RangeeNomOccupee));
  return r;
}

PageDessin FaitPageNom() {
  PageDessin p;
  auto& e = p.elements;
  e.push_back(Titre(EnCapitales(TitreListeNom)));

  RepetitionPage colonnes;
  colonnes.debut = Borne(0);
  colonnes.fin = Borne(1);
  colonnes.pasX = Col("C");
  RepetitionPage rangees;
  rangees.debut = Borne(1);
  rangees.fin = Borne(listes::LignesColonneNom);
  rangees.pasY = Col("p");
  e.push_back(
      Bloc(colonnes, {Reinitialise(), Texte(Lit("NOM DE L'ÉTOILE"), XL(600), Somme("T", 1, "p", 1)),
                      Texte(Lit("CONSTELLATION"), XL(2800), Somme("T", 1, "p", 1)),
                      Texte(Lit("N°"), XL(4600), Somme("T", 1, "p", 1)),
                      Bloc(rangees, RangeeNom(true)), Bloc(rangees, RangeeNom(false))}));

  // The frame of each column, in black.
  e.push_back(Reinitialise());
  std::vector<ElementPage> cadre;
  for (const double rangs : {0.5, 2.5, 40.5})
    cadre.push_back(
        Trait(XL(95), Somme("T", 1, "p", rangs), Col("xDroite"), Somme("T", 1, "p", rangs))
            .Plume(PlumePage::Regle));
  for (const NombrePage x : {XL(95), Col("xDroite")})
    cadre.push_back(
        Trait(x, Somme("T", 1, "p", 0.5), x, Somme("T", 1, "p", 40.5)).Plume(PlumePage::Regle));
  e.push_back(Bloc(colonnes, std::move(cadre)));
  return p;
}

// ---------------------------------------------------------------------------------------------
// Constellation list: column k (block 0), group g (block 1), star s (block 2).

const listes::PageConstellations& Constellations(const ContextePage& c) {
  return c.donnees.Lit<listes::PageConstellations>();
}
const std::vector<listes::Groupe>& Colonne(const ContextePage& c) {
  return Constellations(c).colonnes.at(static_cast<size_t>(c.Indice(0)));
}
const listes::Groupe& GroupeC(const ContextePage& c) {
  return Colonne(c).at(static_cast<size_t>(c.Indice(1)));
}
int EtoileC(const ContextePage& c) {
  return GroupeC(c).etoiles.at(static_cast<size_t>(c.Indice(2)));
}

int DerniereColonne(const ContextePage& c) {
  const auto& colonnes = Constellations(c).colonnes;
  return colonnes[1].empty() ? (colonnes[0].empty() ? -1 : 0) : 1;
}
int DernierGroupe(const ContextePage& c) { return static_cast<int>(Colonne(c).size()) - 1; }
int DerniereEtoile(const ContextePage& c) {
  return static_cast<int>(GroupeC(c).etoiles.size()) - 1;
}

std::string TitreGroupe(const ContextePage& c) { return GroupeC(c).constellation; }
// Row r at T + r p.
double YTitre(const ContextePage& c) {
  return c.Valeur("T") + GroupeC(c).ligneTitre * c.Valeur("p");
}
double YDerniereEtoile(const ContextePage& c) {
  const listes::Groupe& g = GroupeC(c);
  return c.Valeur("T") + (g.ligneTitre + static_cast<double>(g.etoiles.size())) * c.Valeur("p");
}
double YDerniereEtoileColonne(const ContextePage& c) {
  const listes::Groupe& g = Colonne(c).back();
  return c.Valeur("T") + (g.ligneTitre + static_cast<double>(g.etoiles.size())) * c.Valeur("p");
}

int NomC(const ContextePage& c) { return Cellule(EtoileC(c), champ::Nom); }
int LettreC(const ContextePage& c) { return Cellule(EtoileC(c), champ::Lettre); }
int ChiffreC(const ContextePage& c) { return Cellule(EtoileC(c), champ::ChiffreCode); }
int NumeroC(const ContextePage& c) { return Cellule(EtoileC(c), champ::Numero); }

// f(context) + the named value + plus.
NombrePage Calculee(FonctionNombre f, const char* nom = nullptr, double plus = 0) {
  NombrePage n = nom ? Col(nom, plus) : Abs(plus);
  n.fonction = f;
  return n;
}

std::vector<ElementPage> RangeeConstellation(bool premierePasse) {
  std::vector<ElementPage> r;
  // The first star's row is the one under the heading; the block moves it down.
  const NombrePage y = Calculee(YTitre, "p");
  auto opaque = [premierePasse](ElementPage e) {
    return premierePasse ? std::move(e).Opaque() : std::move(e);
  };
  r.push_back(Reinitialise());
  if (premierePasse) {
    // Up to the number's cell, a dot's white short of it: its leading blanks stay blank.
    r.push_back(Texte(Lit("."), XL(1700), y).ConduiteJusqua(XL(3265)));
    r.push_back(Texte(Lit(std::string(5, ' ')), XL(1700), Calculee(YTitre, "p", -20))
                    .Police("Symbol", 9)
                    .Opaque());
  }
  r.push_back(opaque(Lettre(CelIndexee(LettreC), XL(1700), Calculee(YTitre, "p", -20))));
  r.push_back(
      opaque(Texte(CelIndexee(ChiffreC), XL(1830), Calculee(YTitre, "p", 50)).Police("Arial", 7)));
  r.push_back(Reinitialise());
  // The name within the room before its number's cell (a long name in a wide font ran into it).
  r.push_back(opaque(Texte(CelIndexee(NomC), XL(1915), y).Boite(Abs(3265 - 1915 - 30))));
  r.push_back(opaque(Texte(CelIndexee(NumeroC), XL(3265), y)));
  return r;
}

PageDessin FaitPageConstellation() {
  PageDessin p;
  auto& e = p.elements;
  e.push_back(Titre(EnCapitales(TitreListeConstellation)));
  e.push_back(Reinitialise());

  RepetitionPage colonnes;
  colonnes.debut = Borne(0);
  colonnes.fin = BorneFonction(DerniereColonne);
  colonnes.pasX = Col("C");
  RepetitionPage groupes;
  groupes.debut = Borne(0);
  groupes.fin = BorneFonction(DernierGroupe);
  RepetitionPage etoiles;
  etoiles.debut = Borne(0);
  etoiles.fin = BorneFonction(DerniereEtoile);
  etoiles.pasY = Col("p");

  const std::vector<ElementPage> groupe = {
      Reinitialise(),
      Texte(Fonction(TitreGroupe), XL(100), Calculee(YTitre)).Gras(),
      Bloc(etoiles, RangeeConstellation(true)),
      Bloc(etoiles, RangeeConstellation(false)),
      Reinitialise(),
      Cadre(XL(-120), Calculee(YTitre, "dyHautGroupe"), XL(3815),
            Calculee(YDerniereEtoile, "dyBasGroupe"))
          .Plume(PlumePage::Regle),
  };
  e.push_back(Bloc(colonnes, {Bloc(groupes, groupe),
                              // The column box: from the table top to the last group box's corner.
                              Cadre(XL(-150), Somme("T", 1, "dyHautColonne", 1), XL(3815 + 30),
                                    Calculee(YDerniereEtoileColonne, "dyBasColonne"))
                                  .Plume(PlumePage::Regle)}));
  return p;
}

GeometriePage Commune(SupportPage support, double largeurPapier) {
  GeometriePage g;
  const bool papier = support == SupportPage::Papier;
  g.support = support;
  g.regleTitre = papier ? RegleTitre::Centre : RegleTitre::ParCaracteres;
  g.titre = papier ? largeurPapier : 6132;  // on screen 6132 - 73 x 65 characters = 1387
  g.texte = papier ? CouleurFixe(plateforme::Noir) : CouleurCourante();
  g.trait = CouleurFixe(plateforme::Noir);  // black whatever the colours
  g.efface = !papier;
  return g;
}

}  // namespace

const PageDessin& PageListeNom() {
  static const PageDessin p = FaitPageNom();
  return p;
}

GeometriePage GeometrieListeNom(SupportPage support) {
  const bool papier = support == SupportPage::Papier;
  GeometriePage g = Commune(support, LargeurPageListeNom);
  const double L = papier ? 0 : 400;
  // The x of the letter, the constellation, the number and the right rule follow the
  // catalogue's first three column widths.
  const double w12 = LargeursColonnesCatalogue[0] + LargeursColonnesCatalogue[1];
  const double w123 = w12 + LargeursColonnesCatalogue[2];
  const double T = papier ? 3700 : 300, p = papier ? 200 : 180;
  g.Fixe("L", L)
      .Fixe("T", T)
      .Fixe("p", p)
      .Fixe("bandeLettre", papier ? p : p - plateforme::TwipsParPixel)
      .Fixe("C", papier ? 5000 : 6000)
      .Fixe("yRangee", T + 3 * p)  // row r at T + (r + 2) p
      .Fixe("xBlancs", L + w12 + 870)
      .Fixe("xLettre", L + w12 + 900)
      .Fixe("dyLettre", papier ? -30 : 0)
      .Fixe("dxChiffre", papier ? 115 : 130)
      .Fixe("xConstellation", L + w123 + 900)
      .Fixe("xNumero", L + w123 + 2900)
      .Fixe("xDroite", L + w123 + 3280);
  return g;
}

const PageDessin& PageListeConstellation() {
  static const PageDessin p = FaitPageConstellation();
  return p;
}

GeometriePage GeometrieListeConstellation(SupportPage support) {
  const bool papier = support == SupportPage::Papier;
  GeometriePage g = Commune(support, LargeurPageListeConstellation);
  g.Fixe("L", papier ? 150 : 1100)
      .Fixe("T", papier ? 1500 : 800)
      .Fixe("p", papier ? 200 : 180)
      .Fixe("bandeLettre", papier ? 200 : 180 - plateforme::TwipsParPixel)
      .Fixe("C", 6000)
      .Fixe("dyHautGroupe", papier ? -80 : -50)
      .Fixe("dyBasGroupe", papier ? 290 : 285)
      .Fixe("dyHautColonne", papier ? 95 : 100)
      .Fixe("dyBasColonne", papier ? 290 + 25 : 285 + 20);
  return g;
}

void DessinePageListeNom(plateforme::Surface& s, const Définitions& d,
                         const EtoilesPageNom& rangees, SupportPage support, double echelle) {
  ArgumentsPage a;
  a.echelle = echelle;
  a.donnees = DonneesPage(rangees);
  DessinePage(s, d, PageListeNom(), GeometrieListeNom(support), a);
}

void DessinePageListeConstellation(plateforme::Surface& s, const Définitions& d,
                                   const listes::PageConstellations& page, SupportPage support,
                                   double echelle) {
  ArgumentsPage a;
  a.echelle = echelle;
  a.donnees = DonneesPage(page);
  DessinePage(s, d, PageListeConstellation(), GeometrieListeConstellation(support), a);
}
