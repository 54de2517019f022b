// The page engine: pages given as data only, drawn on the recording surface and through the
// print frame, land where the sheets and tables put their texts, boxes and rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/commun/bloc.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/releve_pages.h"
#include "tests/commun/traces_page.h"
#include "commun/cadre_impression.h"
#include "commun/fenetres/dessin_page.h"
#include "commun/page.h"
#include "plateforme/boite_image.h"
#include "plateforme/dialogues.h"
#include "plateforme/enregistrements.h"
#include "plateforme/imprimantes.h"
#include "plateforme/surface.h"

using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;

namespace {

// The traces of one kind.
std::vector<const Trace*> DeGenre(const SurfaceEnregistreuse& s, Trace::Genre genre) {
  std::vector<const Trace*> r;
  for (const Trace& t : s.traces)
    if (t.genre == genre) r.push_back(&t);
  return r;
}

// The texts of a page as it was drawn.
std::vector<const Trace*> Textes(const PageRelevee& page) {
  std::vector<const Trace*> r;
  for (const Trace& t : page.traces)
    if (t.genre == Trace::Genre::Texte) r.push_back(&t);
  return r;
}

const Trace* TexteA(const SurfaceEnregistreuse& s, const QString& texte, double x, double y) {
  for (const Trace* t : s.Textes())
    if (t->texte == texte && t->x1 == x && t->y1 == y) return t;
  return nullptr;
}

bool ABoite(const SurfaceEnregistreuse& s, double x1, double y1, double x2, double y2) {
  for (const Trace* t : DeGenre(s, Trace::Genre::Boite))
    if (t->x1 == x1 && t->y1 == y1 && t->x2 == x2 && t->y2 == y2) return true;
  return false;
}

// Rows of a Sun preliminary worksheet and one row of the Moon's, as a new sheet would be
// described: a label and an hour field with its box, a note 45 twips under its line, the
// longitude cut to 11 characters on the line its sign chooses in solution mode only, the
// latitude's characters 5 to 13, v inside its label, and π raised by twice its size.
PageDessin PageEssai() {
  PageDessin p;
  auto& e = p.elements;
  e.push_back(Titre(Lit("DROITE DE HAUTEUR : SOLEIL. CALCULS PRELIMINAIRES.")));
  e.push_back(Reinitialise());
  e.push_back(Texte(Lit("AHvo pour"), Col("XL"), Ligne(15)).Gras());
  e.push_back(Texte(Cel(14, "", " :"), Col("XH"), Ligne(15)).Gras());
  e.push_back(Texte(Lit("(heure ronde de T.U.)"), Col("XL"), Ligne(16, 45)));
  const ConditionPage solution = SiVariable(VarModeSolution, {VRAI});
  e.push_back(Texte(Cel(4, Premiers(11)), Col("XV"), Ligne(24))
                  .Si(Et({solution, SiVariableAuMoins(VarLongitudeEstimee, 0)})));
  e.push_back(Texte(Cel(4, Premiers(11)), Col("XV"), Ligne(27))
                  .Si(Et({solution, SiVariableInferieure(VarLongitudeEstimee, 0)})));
  e.push_back(Texte(Cel(3, Caracteres(5, 13)), Col("XRV"), Ligne(36)));
  e.push_back(Texte(Cel(500, "Corr. pour   v = ", "  :"), Col("XL"), Ligne(21)).Gras());
  e.push_back(Texte(Lit("p"), Col("XR", 450), Ligne(28, ReleveDeDeuxFoisLaTaille(10)))
                  .Police("Symbol", 10)
                  .Gras());
  e.push_back(Texte(Lit("="), Col("XR", 650), Ligne(28, ReleveDeDeuxFoisLaTaille(8))).Gras());
  e.push_back(Reinitialise());
  e.push_back(CadreValeur(Col("XM"), Ligne(15), 1000).Court().Plume(PlumePage::Cadre));
  e.push_back(CadreValeur(Col("XV"), Ligne(24), 1060).Plume(PlumePage::Cadre));
  e.push_back(CadreValeur(Col("XR", 850), Ligne(28), 550).Plume(PlumePage::Cadre));
  return p;
}

class MoteurPages : public BlocNeuf {
 protected:
  void SetUp() override {
    d.CellulesTexte[14] = "   9h.";
    d.CellulesTexte[4] = "  3°   6' W et la suite";
    d.CellulesTexte[3] = "Le: 47° 30' N";
    d.CellulesTexte[500] = "12,3'";
    d.ModeSolution = VRAI;
    d.LongitudeEstimee = 3.1f;
  }
  const GeometriePage ecran = GeometrieFeuille(SupportPage::Ecran, 400, 0, 2800, 3000, 1000);
  const GeometriePage papier = GeometrieFeuille(SupportPage::Papier, -300, 0, 2800, 3000, 800, 10378);
};

TEST_F(MoteurPages, PageDonneeSeulementAuxPlacesDesFeuilles) {
  SurfaceEnregistreuse s;
  DessinePage(s, d, PageEssai(), ecran);
  // Screen: title at 400 + 6032 - 73 x 50; line n at 1230 + 205 n.
  EXPECT_NE(TexteA(s, "DROITE DE HAUTEUR : SOLEIL. CALCULS PRELIMINAIRES.", 2782, 0), nullptr);
  EXPECT_NE(TexteA(s, "AHvo pour", 700, 4305), nullptr);
  const Trace* heure = TexteA(s, "   9h. :", 2140, 4305);
  ASSERT_NE(heure, nullptr);
  EXPECT_TRUE(heure->police.gras);
  EXPECT_EQ(heure->police.nom, "MS Sans Serif");
  EXPECT_NE(TexteA(s, "(heure ronde de T.U.)", 700, 4555), nullptr);
  // Solution, longitude West: the first 11 characters on line 24 only.
  EXPECT_NE(TexteA(s, "  3°   6' W", 3200, 6150), nullptr);
  EXPECT_EQ(TexteA(s, "  3°   6' W", 3200, 6765), nullptr);
  EXPECT_NE(TexteA(s, "47° 30' N", 10000, 8610), nullptr);
  EXPECT_NE(TexteA(s, "Corr. pour   v = 12,3'  :", 700, 5535), nullptr);
  const Trace* pi = TexteA(s, "p", 7950, 6950);
  ASSERT_NE(pi, nullptr);
  EXPECT_EQ(pi->police.nom, "Symbol");
  EXPECT_EQ(pi->police.taille, 10);
  EXPECT_NE(TexteA(s, "=", 8150, 6954), nullptr);
  // Boxes: the hour box ends 10 twips higher; the parallax box at 8307 to 8918.
  EXPECT_TRUE(ABoite(s, 1657, 4272, 2718, 4518));
  EXPECT_TRUE(ABoite(s, 3157, 6117, 4278, 6373));
  EXPECT_TRUE(ABoite(s, 8307, 6937, 8918, 7193));
  for (const Trace* b : DeGenre(s, Trace::Genre::Boite)) EXPECT_EQ(b->largeurTrait, 1);

  // Statement: nothing on either line; East in the solution: line 27.
  d.ModeSolution = FAUX;
  SurfaceEnregistreuse enonce;
  DessinePage(enonce, d, PageEssai(), ecran);
  for (const Trace* t : enonce.Textes()) EXPECT_NE(t->texte, "  3°   6' W");
  d.ModeSolution = VRAI;
  d.LongitudeEstimee = -3.1f;
  SurfaceEnregistreuse est;
  DessinePage(est, d, PageEssai(), ecran);
  EXPECT_NE(TexteA(est, "  3°   6' W", 3200, 6765), nullptr);
  EXPECT_EQ(TexteA(est, "  3°   6' W", 3200, 6150), nullptr);
}

TEST_F(MoteurPages, LaMemePageSurPapier) {
  d.EchelleImpression = 1.25f;
  SurfaceEnregistreuse s;
  s.imprimante = true;
  s.Print("avant");  // the frame's surface is never cleared
  DessinePage(s, d, PageEssai(), papier);
  EXPECT_NE(s.Texte("avant"), nullptr);
  // The print grid: origin -300 and fourth offset 800 (XL 0, XM 1000, XH 1440, XV 2500,
  // XR 6600, XRV 9100); the same lines.
  const Trace* titre = s.Texte("DROITE DE HAUTEUR : SOLEIL. CALCULS PRELIMINAIRES.");
  ASSERT_NE(titre, nullptr);
  EXPECT_NEAR(titre->x1 + titre->x2 / 2, 10378 / 2.0, 0.5);
  EXPECT_EQ(titre->police.nom, "Arial");
  EXPECT_NE(TexteA(s, "AHvo pour", 0, 4305), nullptr);
  EXPECT_NE(TexteA(s, "   9h. :", 1440, 4305), nullptr);
  EXPECT_NE(TexteA(s, "(heure ronde de T.U.)", 0, 4555), nullptr);
  EXPECT_NE(TexteA(s, "  3°   6' W", 2500, 6150), nullptr);
  EXPECT_NE(TexteA(s, "47° 30' N", 9100, 8610), nullptr);
  EXPECT_NE(TexteA(s, "p", 7050, 6950), nullptr);
  // The hour box at XM: (957, y - 33) to (2018, y + 213); pens round(3 x 1.25) + 1 = 5.
  EXPECT_TRUE(ABoite(s, 957, 4272, 2018, 4518));
  for (const Trace* b : DeGenre(s, Trace::Genre::Boite)) EXPECT_EQ(b->largeurTrait, 5);
}

TEST_F(MoteurPages, RangeesEnGroupesEtYArrondi) {
  // Rows r = 1 to 26 at 918 + 153 (r + (r - 2) div 5 + 7), the first group of six; a label
  // from the index; its y rounded half to even, the rule under it not.
  PageDessin p;
  RepetitionPage r = Lignes(Borne(1), Borne(26), "h", 5, 16);
  r.decalageGroupe = 1;
  p.elements.push_back(Bloc(r, {Texte(Cel(5036), Abs(550), Fois(8, "h", 918)),
                                Texte(Lit("x"), Abs(100), Fois(0.5, "h", 10)),
                                Trait(Abs(0), Fois(0.5, "h", 10), Abs(50), Fois(0.5, "h", 10))}));
  GeometriePage g;
  g.Fixe("h", 153);
  g.arrondiYTextes = true;
  for (int r = 1; r <= 26; ++r) d.CellulesTexte[5036 + 16 * r] = std::to_string(r);
  SurfaceEnregistreuse s;
  DessinePage(s, d, p, g);
  EXPECT_NE(TexteA(s, "1", 550, 2142), nullptr);
  EXPECT_NE(TexteA(s, "6", 550, 918 + 153 * 13), nullptr);
  EXPECT_NE(TexteA(s, "7", 550, 918 + 153 * 15), nullptr);
  EXPECT_NE(TexteA(s, "26", 550, 6579), nullptr);
  EXPECT_NE(TexteA(s, "x", 100, 86), nullptr);  // 10 + 76.5 = 86.5, to the even 86
  const auto lignes = DeGenre(s, Trace::Genre::Ligne);
  ASSERT_EQ(lignes.size(), 26u);
  EXPECT_EQ(lignes[0]->y1, 86.5);
}

// A subtitle at its own x on screen and centred on paper, by the title rule of each support's
// geometry, itself made from named values by support.
TEST_F(MoteurPages, CentreSurPapierEtGeometrieParSupport) {
  PageDessin p;
  p.elements = {Titre(Lit("TITRE")),
                Texte(Lit("(sous-titre)"), Abs(4030), Col("y")).CentreSurPapier(),
                Texte(Lit("à sa place"), Col("x0", 100), Col("y"))};
  constexpr ValeurParSupport valeurs[] = {{"x0", 162, 0}, {"y", 195, 360}};
  const GeometriePage ecran = GeometrieParSupport(SupportPage::Ecran, valeurs, 11476, 6362);
  const GeometriePage papier = GeometrieParSupport(SupportPage::Papier, valeurs, 11476, 6362);
  EXPECT_TRUE(ecran.efface);
  EXPECT_FALSE(papier.efface);

  SurfaceEnregistreuse s;
  DessinePage(s, d, p, ecran);
  EXPECT_NE(TexteA(s, "TITRE", 6362 - 73 * 5, 0), nullptr);
  EXPECT_NE(TexteA(s, "(sous-titre)", 4030, 195), nullptr);
  EXPECT_NE(TexteA(s, "à sa place", 262, 195), nullptr);

  SurfaceEnregistreuse f;
  f.imprimante = true;
  DessinePage(f, d, p, papier);
  for (const char* texte : {"TITRE", "(sous-titre)"}) {
    const Trace* t = f.Texte(QString::fromUtf8(texte));
    ASSERT_NE(t, nullptr) << texte;
    EXPECT_NEAR(t->x1 + t->x2 / 2, 11476 / 2.0, 1e-9) << texte << " centred";
  }
  EXPECT_EQ(f.Texte("(sous-titre)")->y1, 360);
  EXPECT_FALSE(f.Texte("(sous-titre)")->police.gras);
  EXPECT_NE(TexteA(f, "à sa place", 100, 360), nullptr);
}

// A text that follows the one before it: at its own x when that one ends before, right after
// it when it runs further (a wider font).
TEST_F(MoteurPages, TexteApresLePrecedent) {
  PageDessin p;
  p.elements = {Texte(Cel(1), Abs(1000), Abs(100)),
                Texte(Lit("p"), Abs(3000), Abs(80)).Police("Symbol", 12).ApresTextePrecedent(),
                Texte(Lit(")"), Abs(3165), Abs(100)).ApresTextePrecedent()};
  GeometriePage g;
  d.CellulesTexte[1] = "court (";
  SurfaceEnregistreuse s;
  DessinePage(s, d, p, g);
  EXPECT_NE(TexteA(s, "p", 3000, 80), nullptr);
  EXPECT_NE(TexteA(s, ")", 3165, 100), nullptr);

  d.CellulesTexte[1] = "un texte bien plus long que la place qui lui est faite (";
  SurfaceEnregistreuse l;
  DessinePage(l, d, p, g);
  const Trace* texte = l.Texte(QString::fromStdString(d.CellulesTexte[1]));
  const Trace* pi = l.Texte("p");
  const Trace* parenthese = l.Texte(")");
  ASSERT_TRUE(texte && pi && parenthese);
  ASSERT_GT(texte->x1 + texte->x2, 3000);
  EXPECT_EQ(pi->x1, texte->x1 + texte->x2);
  EXPECT_EQ(pi->y1, 80);
  EXPECT_EQ(parenthese->x1, std::max(3165.0, pi->x1 + pi->x2));
}

// The entries of a column of labels ("Saturne : Poissons"), on the screen: all at one x, a word
// space of the labels' font at least past the ink of every label, at their own x when the
// labels leave that room; whatever the font of the labels (the one the screen is laid out for,
// a wider one a screen may draw instead) and whatever the label (a wider one the page does not
// list still keeps its entry a word space off).
TEST_F(MoteurPages, EntreesUneEspaceApresLeLibelleLePlusLarge) {
  struct Cas {
    const char* police;
    double pas;            // from a label's x to its entry's own x
    const char* libelle3;  // the third row's label
    bool aSaPlace;         // the entries at their own x
  };
  const Cas cas[] = {
      {"MS Sans Serif", 700, "Mars\u00A0:", false},
      {"DejaVu Sans", 700, "Mars\u00A0:", false},
      {"MS Sans Serif", 1200, "Mars\u00A0:", true},
      {"MS Sans Serif", 700, "Neptune lointain\u00A0:", false},
  };
  const std::vector<std::string> libelles = {"Vénus\u00A0:", "Saturne\u00A0:", "Mars\u00A0:"};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.police << ", pas " << c.pas << ", " << c.libelle3);
    RepetitionPage lignes;
    lignes.debut = Borne(1);
    lignes.fin = Borne(3);
    lignes.pasY = Abs(200);
    lignes.pasCellule = 1;
    PageDessin p;
    p.elements = {Bloc(lignes, {Texte(Cel(100), Abs(1000), Abs(300)).Police(c.police, 8).Souligne(),
                                Texte(Cel(200), Abs(1000 + c.pas), Abs(300)).ApresLibelles(libelles)})};
    d.CellulesTexte[101] = libelles[0];
    d.CellulesTexte[102] = libelles[1];
    d.CellulesTexte[103] = c.libelle3;
    d.CellulesTexte[201] = "Poissons";
    d.CellulesTexte[202] = "Ophiuchus";
    d.CellulesTexte[203] = "non visible";
    RelevePages releve;
    {
      plateforme::BoiteImage ecran;
      ecran.FixeTaille(6000, 1500);
      DessinePage(ecran, d, p, GeometriePage{});
    }
    const std::vector<PageRelevee> pages = releve.Prend();
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<const Trace*> t = Textes(pages[0]);
    ASSERT_EQ(t.size(), 6u);
    double blancMinimal = 1e9;
    for (size_t k = 0; k < 6; k += 2) {
      const Trace& libelle = *t[k];
      const Trace& entree = *t[k + 1];
      const std::optional<releve::Blanc> blanc = releve::BlancApresLibelle(libelle, entree);
      ASSERT_TRUE(blanc) << entree.texte.toStdString();
      EXPECT_GE(blanc->blanc + releve::Jeu, blanc->espace) << entree.texte.toStdString();
      blancMinimal = std::min(blancMinimal, blanc->blanc - blanc->espace);
      if (c.aSaPlace) {
        EXPECT_EQ(entree.x1, 1000 + c.pas);
      } else {
        EXPECT_GT(entree.x1, 1000 + c.pas);
      }
      // One x down the column; a wider label the page does not list moves its own entry only.
      if (libelle.texte == QString::fromStdString(libelles[k / 2])) {
        EXPECT_EQ(entree.x1, t[1]->x1) << entree.texte.toStdString();
      } else {
        EXPECT_GT(entree.x1, t[1]->x1) << entree.texte.toStdString();
      }
    }
    // Pushed no further than the widest label asks: its cell ends at its ink (the underline),
    // and the entry's first letter stands off its cell by less than a pixel.
    if (!c.aSaPlace) {
      EXPECT_LT(blancMinimal, plateforme::TwipsParPixel);
    }
    EXPECT_TRUE(releve::Defauts(pages[0]).empty());
  }
}

TEST_F(MoteurPages, CouleursPlumesEtMembres) {
  InitialiseCouleurs(d);
  PageDessin p;
  p.membres = {{"vierge", nullptr, false}, {"exercice", [](int c) { return c + 4000; }, true}};
  p.elements = {
      Texte(Cel(200), Abs(0), Abs(0)),
      Plein(Abs(0), Abs(0), Abs(10), Abs(10), CouleurRole(CouleurTrame)).Si(SurEcran()),
      Trait(Abs(0), Abs(20), Abs(10), Abs(20)).Plume(PlumePage::Regle),
      Trait(Abs(0), Abs(30), Abs(10), Abs(30)).Plume(PlumePage::Cinq),
      Trait(Abs(0), Abs(40), Abs(10), Abs(40)).Plume(PlumePage::Six),
      Texte(Lit("opaque"), Abs(0), Abs(50)).Opaque(),
  };
  d.CellulesTexte[200] = "simple";
  d.CellulesTexte[4200] = "case";
  GeometriePage g;
  g.trait = CouleurFixe(plateforme::RGB(1, 2, 3));
  SurfaceEnregistreuse vierge;
  vierge.ForeColor = plateforme::RGB(0, 0, 128);
  DessinePage(vierge, d, p, g);
  ASSERT_NE(vierge.Texte("simple"), nullptr);
  EXPECT_EQ(vierge.Texte("simple")->couleur, plateforme::RGB(0, 0, 128));
  EXPECT_EQ(vierge.ForeColor, plateforme::RGB(0, 0, 128)) << "the drawing colour is given back";
  EXPECT_EQ(DeGenre(vierge, Trace::Genre::BoitePleine)[0]->couleur,
            d.CouleursInterface[CouleurTrame]);
  EXPECT_FALSE(vierge.Texte("opaque")->texteTransparent);
  for (const Trace* t : DeGenre(vierge, Trace::Genre::Ligne)) {
    EXPECT_EQ(t->largeurTrait, 1);
    EXPECT_EQ(t->couleur, plateforme::RGB(1, 2, 3));
  }
  // The exercise member reads its own cells, black on white.
  SurfaceEnregistreuse exercice;
  ArgumentsPage a;
  a.membre = 1;
  DessinePage(exercice, d, p, g, a);
  EXPECT_EQ(exercice.Texte("simple"), nullptr);
  ASSERT_NE(exercice.Texte("case"), nullptr);
  EXPECT_EQ(exercice.Texte("case")->couleur, plateforme::Noir);
  EXPECT_EQ(exercice.BackColor, plateforme::Blanc);
  // On paper at scale 1.25: 4, 7 and 8 printer pixels; no band.
  g.support = SupportPage::Papier;
  d.EchelleImpression = 1.25f;
  SurfaceEnregistreuse papier;
  DessinePage(papier, d, p, g);
  const auto lignes = DeGenre(papier, Trace::Genre::Ligne);
  ASSERT_EQ(lignes.size(), 3u);
  EXPECT_EQ(lignes[0]->largeurTrait, 4);
  EXPECT_EQ(lignes[1]->largeurTrait, 7);
  EXPECT_EQ(lignes[2]->largeurTrait, 8);
  EXPECT_TRUE(DeGenre(papier, Trace::Genre::BoitePleine).empty());
}

TEST(MoteurPagesTextes, TranchesDeTexte) {
  struct Cas {
    const char* texte;
    Tranche tranche;
    const char* attendu;
  };
  const Cas cas[] = {
      {"  3°   6' W", Premiers(11), "  3°   6' W"},
      {"  3° 6' W", Premiers(11), "  3° 6' W"},      // shorter: what it has
      {"  47° 30' N", Caracteres(5, 13), "° 30' N"},
      {"abc", Caracteres(5, 13), ""},
      {"Mercredi 14", SansDerniers(2), "Mercredi "},
      {"Mercredi 14", Derniers(2), "14"},
      {"é", Derniers(2), "é"},
      {"Lune", Depuis(3), "ne"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Extrait(c.texte, c.tranche), c.attendu) << c.texte;
  EXPECT_EQ(XTitre(RegleTitre::ParCaracteres, 6432, 40, 0), 3512);
  EXPECT_EQ(XTitre(RegleTitre::CentreArrondi, 12000, 0, 5001), 3500);  // 3499.5 to the even
  EXPECT_EQ(XTitre(RegleTitre::Centre, 11810, 0, 5000), 3405);
}

TEST_F(BlocNeuf, UneValeurAbsenteDeLaGeometrieEstUneFauteDeLaPage) {
  PageDessin p;
  p.elements.push_back(Texte(Lit("x"), Col("XQ"), Abs(0)));
  SurfaceEnregistreuse s;
  EXPECT_THROW(DessinePage(s, d, p, GeometriePage{}), std::logic_error);
}

// A page laid out by a walk just before it is drawn: groups of rows whose places the walk chose
// (not a fixed step), read through the drawing's data by numbers, texts and tests of the page.
struct GroupesEssai {
  std::vector<int> lignes;       // the first row of each group
  std::vector<int> hauteurs;     // its rows
  std::vector<std::string> noms;
};
const GroupesEssai& Groupes(const ContextePage& c) { return c.donnees.Lit<GroupesEssai>(); }
int IndiceGroupe(const ContextePage& c) { return c.Indice(0); }
double YGroupe(const ContextePage& c) {
  return c.Valeur("p") * Groupes(c).lignes[static_cast<size_t>(IndiceGroupe(c))];
}
double YFinGroupe(const ContextePage& c) {
  const auto g = static_cast<size_t>(IndiceGroupe(c));
  return c.Valeur("p") * (Groupes(c).lignes[g] + Groupes(c).hauteurs[g] - 1);
}
int DernierGroupe(const ContextePage& c) { return static_cast<int>(Groupes(c).noms.size()) - 1; }
int DerniereRangee(const ContextePage& c) {
  return Groupes(c).hauteurs[static_cast<size_t>(IndiceGroupe(c))] - 1;
}
std::string NomGroupe(const ContextePage& c) {
  return Groupes(c).noms[static_cast<size_t>(IndiceGroupe(c))];
}
bool Pair(const ContextePage& c) { return c.Indice(-1) % 2 == 0; }

TEST_F(BlocNeuf, PageDisposeeParUneMarcheAvantLeDessin) {
  PageDessin p;
  RepetitionPage groupes;
  groupes.debut = Borne(0);
  groupes.fin = BorneFonction(DernierGroupe);
  RepetitionPage rangees;
  rangees.debut = Borne(0);
  rangees.fin = BorneFonction(DerniereRangee);
  rangees.pasY = Col("p");
  p.elements.push_back(Bloc(
      groupes,
      {Texte(Fonction(NomGroupe), Abs(50), NombreCalcule(YGroupe)),
       Bloc(rangees, {Texte(Lit("pair"), Abs(500), NombreCalcule(YGroupe, 100)).Si(SiFonction(Pair)),
                      Texte(Lit("impair"), Abs(500), NombreCalcule(YGroupe, 100))
                          .Si(Non(SiFonction(Pair)))}),
       Cadre(Abs(0), NombreCalcule(YGroupe, -20), Abs(900), NombreCalcule(YFinGroupe, 120))}));
  const GroupesEssai donnees{{1, 5}, {3, 1}, {"Orion", "Lyre"}};
  ArgumentsPage a;
  a.donnees = DonneesPage(donnees);
  GeometriePage g;
  g.Fixe("p", 100);  // the row pitch, read by the page's functions too
  SurfaceEnregistreuse s;
  DessinePage(s, d, p, g, a);
  EXPECT_NE(TexteA(s, "Orion", 50, 100), nullptr);
  EXPECT_NE(TexteA(s, "Lyre", 50, 500), nullptr);
  // Orion's rows 200, 300, 400, moved by the block's step from the group's own place.
  EXPECT_NE(TexteA(s, "pair", 500, 200), nullptr);
  EXPECT_NE(TexteA(s, "impair", 500, 300), nullptr);
  EXPECT_NE(TexteA(s, "pair", 500, 400), nullptr);
  EXPECT_NE(TexteA(s, "pair", 500, 600), nullptr);
  EXPECT_EQ(s.Textes().size(), 6u);
  EXPECT_TRUE(ABoite(s, 0, 80, 900, 420));
  EXPECT_TRUE(ABoite(s, 0, 480, 900, 620));

  // Data of another kind, or none, is a fault of the page.
  const int autre = 3;
  a.donnees = DonneesPage(autre);
  EXPECT_THROW(DessinePage(s, d, p, g, a), std::logic_error);
  EXPECT_THROW(DessinePage(s, d, p, g), std::logic_error);
}

// The frame can take a page's scale from another size than the one it centres: the pages of a
// document printed at the scale of its largest one.
TEST_F(BlocNeuf, EchelleDUneAutreTaille) {
  auto imprimante = std::make_shared<plateforme::ImprimanteEnregistreuse>();
  plateforme::InstalleImprimantes({imprimante});
  PapierA4MargesDixMillimetres(d);
  d.LargeurPage = 11907;
  d.HauteurPage = 17010;
  PageImprimee format;
  format.largeur = 9536;
  format.hauteur = 11538;
  format.largeurEchelle = 11045;
  format.hauteurEchelle = 12060;
  PageDessin p;
  p.elements.push_back(Texte(Lit("0° à 36°"), Abs(0), Abs(0)));
  GeometriePage g;
  g.support = SupportPage::Papier;
  try {
    ImprimePage(d, nullptr, format, p, g);
  } catch (const plateforme::ReponseManquante& r) {
    ADD_FAILURE() << r.quoi;
  }
  plateforme::RetablitImprimantes();
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  EXPECT_EQ(d.EchelleImpression, 0.875f);  // from 11045 x 12060
  EXPECT_EQ(d.LargeurDessin, 8344);
  EXPECT_EQ(d.OrigineDessinX, 1781.5f);
  EXPECT_EQ(d.OrigineDessinY, 3457.125f);
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  const Trace& t = imprimante->travaux[0].feuilles.at(0).at(0);
  EXPECT_EQ(t.x1, 1781.5);
  EXPECT_EQ(t.police.taille, 7);
}

std::filesystem::path ImageAbsente(const ContextePage&) {
  return "/chemin/qui/n/existe/pas/Images et fichiers Pack 1/Absente.bmp";
}

// A page that is only its picture: on screen, a picture that cannot be read leaves its rectangle
// framed with the file named in its middle (only when the item asks for it); on paper it is the
// frame's error. A geometry that keeps the surface's set-up draws with the frame's font and pen.
TEST_F(BlocNeuf, ImageIllisibleEtReglagesDuCadreGardes) {
  PageDessin p;
  p.elements = {Image(ImageAbsente, Abs(100), Abs(200), Abs(3000), Abs(1500)).CadreSiIllisible()};
  GeometriePage g;
  SurfaceEnregistreuse ecran;
  DessinePage(ecran, d, p, g);
  EXPECT_TRUE(ABoite(ecran, 100, 200, 3100, 1700));
  const Trace* absente = ecran.Texte("Image absente ou illisible\u00A0:");
  const Trace* fichier = ecran.Texte("Images et fichiers Pack 1/Absente.bmp");
  ASSERT_NE(absente, nullptr);
  ASSERT_NE(fichier, nullptr);
  for (const Trace* t : {absente, fichier}) {
    EXPECT_NEAR(t->x1 + t->x2 / 2, 1600, 0.5) << "centred across";
    EXPECT_GT(t->x1, 100);
  }
  EXPECT_EQ(fichier->y1, absente->y1 + absente->y2);
  EXPECT_NEAR(absente->y1 + absente->y2, 950, 0.5) << "the two lines about the middle";
  EXPECT_EQ(absente->police.nom, "MS Sans Serif");
  // Without the frame, nothing; on paper, the print frame's error.
  p.elements[0].cadreSiIllisible = false;
  SurfaceEnregistreuse rien;
  DessinePage(rien, d, p, g);
  EXPECT_TRUE(rien.traces.empty());
  p.elements[0].cadreSiIllisible = true;
  g.support = SupportPage::Papier;
  SurfaceEnregistreuse papier;
  papier.imprimante = true;
  EXPECT_THROW(DessinePage(papier, d, p, g), plateforme::ErreurImage);
  EXPECT_TRUE(papier.traces.empty());

  // A picture that can be read, on a surface set up as the frame sets a sky chart up.
  PageDessin lune;
  lune.elements = {Image("\\Images et fichiers Pack 1\\Lune00.bmp", Abs(0), Abs(0), Abs(500),
                         Abs(400))};
  auto Imprime = [&](bool reinitialise) {
    SurfaceEnregistreuse s;
    s.imprimante = true;
    s.FontName = QStringLiteral("Times New Roman");
    s.FontSize = 21;
    s.DrawWidth = 3;
    g.reinitialise = reinitialise;
    DessinePage(s, d, lune, g);
    EXPECT_EQ(s.traces.size(), 1u);
    return s.traces.empty() ? Trace{} : s.traces[0];
  };
  const Trace garde = Imprime(false);
  EXPECT_EQ(garde.genre, Trace::Genre::Image);
  EXPECT_EQ(garde.police.nom, "Times New Roman");
  EXPECT_EQ(garde.police.taille, 21);
  EXPECT_EQ(garde.largeurTrait, 3);
  EXPECT_EQ(garde.x2, 500);
  EXPECT_FALSE(garde.image.isNull());
  const Trace reinitialisee = Imprime(true);
  EXPECT_EQ(reinitialisee.police.nom, "Arial");
  EXPECT_EQ(reinitialisee.police.taille, 8);
  EXPECT_EQ(reinitialisee.largeurTrait, 1);
}

// The thick frames of the tables: 2 pixels on screen, where every other pen is 1; on paper
// round(3 s), at least 1. The thick rule set among thin ones: 2 on screen too, round(6 s) on
// paper, at least 1.
TEST_F(MoteurPages, PlumeEpaisseDesTables) {
  PageDessin p;
  p.elements = {Cadre(Abs(0), Abs(0), Abs(10), Abs(10)).Plume(PlumePage::Epaisse),
                Cadre(Abs(0), Abs(0), Abs(20), Abs(20)).Plume(PlumePage::Regle),
                Cadre(Abs(0), Abs(0), Abs(30), Abs(30)).Plume(PlumePage::Double)};
  GeometriePage g;
  SurfaceEnregistreuse ecran;
  DessinePage(ecran, d, p, g);
  const auto cadres = DeGenre(ecran, Trace::Genre::Boite);
  ASSERT_EQ(cadres.size(), 3u);
  EXPECT_EQ(cadres[0]->largeurTrait, 2);
  EXPECT_EQ(cadres[1]->largeurTrait, 1);
  EXPECT_EQ(cadres[2]->largeurTrait, 2);
  g.support = SupportPage::Papier;
  struct Cas {
    float echelle;
    int epaisse, double_;
  } const cas[] = {{0.875f, 3, 5}, {1.25f, 4, 8}, {1, 3, 6}, {0.125f, 1, 1}};
  for (const Cas& c : cas) {
    d.EchelleImpression = c.echelle;
    SurfaceEnregistreuse papier;
    papier.imprimante = true;
    DessinePage(papier, d, p, g);
    const auto boites = DeGenre(papier, Trace::Genre::Boite);
    ASSERT_EQ(boites.size(), 3u);
    EXPECT_EQ(boites[0]->largeurTrait, c.epaisse) << c.echelle;
    EXPECT_EQ(boites[2]->largeurTrait, c.double_) << c.echelle;
  }
}

// The worksheets' arrows: the connector's pen, 3 on screen and round(5 s) + 1 on paper; a head
// whose picture cannot be read drawn as a filled arrowhead over the picture's rectangle on
// screen and on paper, and printed through the frame with no printer error; a head whose
// picture can be read is the picture.
TEST_F(BlocNeuf, FlecheDesFeuillesEtSaPointeDessinee) {
  PageDessin p;
  p.elements = {Trait(Abs(1000), Abs(2000), Abs(4000), Abs(2000)).Plume(PlumePage::Connecteur),
                Image(ImageAbsente, Abs(4000), Abs(1897.5), Abs(102.5), Abs(205)).PointeSiIllisible()};
  GeometriePage g;
  SurfaceEnregistreuse ecran;
  ecran.ForeColor = plateforme::RGB(0, 0, 128);
  DessinePage(ecran, d, p, g);
  ASSERT_EQ(DeGenre(ecran, Trace::Genre::Ligne).size(), 1u);
  EXPECT_EQ(DeGenre(ecran, Trace::Genre::Ligne)[0]->largeurTrait, 3);
  EXPECT_TRUE(DeGenre(ecran, Trace::Genre::Image).empty());
  const auto bandes = DeGenre(ecran, Trace::Genre::BoitePleine);
  ASSERT_GE(bandes.size(), 16u);
  // Strips side by side from the left edge to the tip, each centred on the line, as high as the
  // triangle at its left side: the head covers the triangle, and by less than a strip beyond.
  double x = 4000;
  for (const Trace* b : bandes) {
    EXPECT_DOUBLE_EQ(b->x1, x);
    x = b->x2;
    EXPECT_DOUBLE_EQ(b->y1 + b->y2, 2 * 2000);
    const double demi = 102.5 * (1 - (b->x1 - 4000) / 102.5);
    EXPECT_NEAR(b->y2 - 2000, demi, 1e-9);
    EXPECT_EQ(b->couleur, plateforme::RGB(0, 0, 128)) << "the line colour";
  }
  EXPECT_DOUBLE_EQ(x, 4102.5);
  EXPECT_LT(bandes.back()->y2 - bandes.back()->y1, 205.0 / 8);

  // On paper: the pen, and the same head instead of the frame's error.
  g.support = SupportPage::Papier;
  for (const auto& [echelle, plume] : {std::pair{1.0f, 6}, {1.125f, 7}, {0.875f, 5}}) {
    d.EchelleImpression = echelle;
    SurfaceEnregistreuse papier;
    papier.imprimante = true;
    EXPECT_NO_THROW(DessinePage(papier, d, p, g));
    EXPECT_EQ(DeGenre(papier, Trace::Genre::Ligne).at(0)->largeurTrait, plume) << echelle;
    EXPECT_EQ(DeGenre(papier, Trace::Genre::BoitePleine).size(), bandes.size());
  }
  auto imprimante = std::make_shared<plateforme::ImprimanteEnregistreuse>();
  plateforme::InstalleImprimantes({imprimante});
  PapierA4MargesDixMillimetres(d);
  {
    plateforme::Scenario scenario;
    PageImprimee format;
    format.largeur = 10378;
    format.hauteur = 15000;
    ImprimePage(d, nullptr, format, p, g);
    EXPECT_TRUE(scenario.Demandes().empty()) << "no printer error";
  }
  plateforme::RetablitImprimantes();
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  int pleines = 0;
  for (const Trace& t : imprimante->travaux[0].feuilles.at(0)) pleines += t.genre == Trace::Genre::BoitePleine;
  EXPECT_EQ(pleines, static_cast<int>(bandes.size()));

  // A picture that can be read is painted as it is.
  p.elements[1] = Image("\\Images et fichiers Pack 3\\Flèche.bmp", Abs(4000), Abs(1897.5), Abs(102.5),
                        Abs(205))
                      .PointeSiIllisible();
  g.support = SupportPage::Ecran;
  SurfaceEnregistreuse lue;
  DessinePage(lue, d, p, g);
  const auto images = DeGenre(lue, Trace::Genre::Image);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_FALSE(images[0]->image.isNull());
  EXPECT_TRUE(DeGenre(lue, Trace::Genre::BoitePleine).empty());
}

// A table's title by the support: by its characters from c on screen, centred on the design's
// width on paper, where the frame's page is not cleared.
TEST_F(MoteurPages, TitreDUneTableSelonLeSupport) {
  PageDessin p;
  p.elements = {Titre(Lit("TABLE"))};
  GeometriePage ecran;
  PlaceTitre(ecran, 6232, 9000);
  EXPECT_TRUE(ecran.efface);
  SurfaceEnregistreuse s;
  DessinePage(s, d, p, ecran);
  EXPECT_NE(TexteA(s, "TABLE", 6232 - 73 * 5, 0), nullptr);

  GeometriePage papier;
  papier.support = SupportPage::Papier;
  PlaceTitre(papier, 6232, 9000);
  EXPECT_FALSE(papier.efface);
  SurfaceEnregistreuse feuille;
  feuille.imprimante = true;
  feuille.Print(QStringLiteral("déjà là"));
  d.EchelleImpression = 1;
  DessinePage(feuille, d, p, papier);
  ASSERT_EQ(feuille.Textes().size(), 2u) << "nothing cleared";
  const Trace* titre = feuille.Texte(QStringLiteral("TABLE"));
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->x1, (9000 - titre->x2) / 2);
}


// Arrows: a shaft from the anchor towards the angle (0 right, 90 up, y downwards) and two barbs
// from the tip at the angle plus 150 and 210 degrees, moved by the blocks, with the item's pen.
TEST_F(MoteurPages, FlechesEnDeuxTraitsDePointe) {
  RepetitionPage deux;
  deux.debut = Borne(0);
  deux.fin = Borne(1);
  deux.pasX = Abs(1000);
  PageDessin p;
  p.elements = {Fleche(Abs(100), Abs(1000), 90),
                Bloc(deux, {Fleche(Abs(2000), Abs(500), 180, 400, 100)
                                .Plume(PlumePage::Regle)
                                .StyleTrait(plateforme::TraitTirets)})};
  GeometriePage g;
  struct Segment {
    double x1, y1, x2, y2;
  };
  const double r3 = std::sqrt(3.0) / 2;
  const Segment attendus[] = {
      // Up from (100, 1000): the tip 750 higher, the barbs 150 long down-left and down-right.
      {100, 1000, 100, 250},
      {100, 250, 100 - 75, 250 + 150 * r3},
      {100, 250, 100 + 75, 250 + 150 * r3},
      // Left from (2000, 500), then the same 1000 twips further right.
      {2000, 500, 1600, 500},
      {1600, 500, 1600 + 100 * r3, 500 + 50},
      {1600, 500, 1600 + 100 * r3, 500 - 50},
      {3000, 500, 2600, 500},
      {2600, 500, 2600 + 100 * r3, 500 + 50},
      {2600, 500, 2600 + 100 * r3, 500 - 50},
  };
  for (SupportPage support : {SupportPage::Ecran, SupportPage::Papier}) {
    g.support = support;
    d.EchelleImpression = 1.25f;
    SurfaceEnregistreuse s;
    s.imprimante = support == SupportPage::Papier;
    DessinePage(s, d, p, g);
    const auto traits = DeGenre(s, Trace::Genre::Ligne);
    ASSERT_EQ(traits.size(), std::size(attendus));
    for (size_t k = 0; k < traits.size(); ++k) {
      EXPECT_NEAR(traits[k]->x1, attendus[k].x1, 1e-9) << k;
      EXPECT_NEAR(traits[k]->y1, attendus[k].y1, 1e-9) << k;
      EXPECT_NEAR(traits[k]->x2, attendus[k].x2, 1e-9) << k;
      EXPECT_NEAR(traits[k]->y2, attendus[k].y2, 1e-9) << k;
      const bool epais = k >= 3 && support == SupportPage::Papier;
      EXPECT_EQ(traits[k]->largeurTrait, epais ? 4 : 1) << k;
      EXPECT_EQ(traits[k]->styleTrait, k >= 3 ? plateforme::TraitTirets : plateforme::TraitPlein)
          << k;
    }
  }
}

std::filesystem::path ImageSelonArgument(const ContextePage& c) {
  return c.arguments[0] == 0 ? plateforme::CheminInstalle("\\Images et fichiers Pack 1\\Lune00.bmp")
                             : std::filesystem::path("/nulle/part/Absente.bmp");
}

// The caller's CheminImage takes the full path of each picture just before it is read, whether
// the picture can be read or not; without it the drawing writes nothing.
TEST_F(BlocNeuf, CheminDeChaqueImageAvantSaLecture) {
  PageDessin p;
  p.elements = {Image("\\Images et fichiers Pack 1\\Lune07.bmp", Abs(0), Abs(0), Abs(10), Abs(10)),
                Image(ImageSelonArgument, Abs(0), Abs(0), Abs(10), Abs(10))};
  GeometriePage g;
  d.CheminImage = "avant";
  ArgumentsPage a;
  SurfaceEnregistreuse sans;
  DessinePage(sans, d, p, g, a);
  EXPECT_EQ(d.CheminImage, "avant");
  EXPECT_EQ(DeGenre(sans, Trace::Genre::Image).size(), 2u);

  a.cheminImage = &d.CheminImage;
  SurfaceEnregistreuse lues;
  DessinePage(lues, d, p, g, a);
  EXPECT_EQ(d.CheminImage,
            plateforme::CheminInstalle("\\Images et fichiers Pack 1\\Lune00.bmp").string());
  // The second picture missing: left out on screen, its path kept all the same.
  a.arguments[0] = 1;
  SurfaceEnregistreuse une;
  DessinePage(une, d, p, g, a);
  EXPECT_EQ(d.CheminImage, "/nulle/part/Absente.bmp");
  ASSERT_EQ(DeGenre(une, Trace::Genre::Image).size(), 1u);
  EXPECT_EQ(DeGenre(une, Trace::Genre::Image)[0]->texte.toStdString(),
            plateforme::CheminInstalle("\\Images et fichiers Pack 1\\Lune07.bmp").string());
}

}  // namespace

namespace {

// A text raised above its line by twice the size it is drawn at: the nominal size on screen, the
// size the printer prints on paper, read back after the scale (the π of the Moon's worksheet and
// its "=").
TEST_F(MoteurPages, TexteReleveDeDeuxFoisSaTailleDessinee) {
  PageDessin p;
  p.elements = {Texte(Lit("p"), Col("XR", 450), Ligne(28)).Police("Symbol", 10).Gras().Releve(),
                Texte(Lit("="), Col("XR", 650), Ligne(28)).Gras().Releve(),
                Texte(Lit("Pour"), Col("XR"), Ligne(28)).Gras()};
  SurfaceEnregistreuse s;
  ArgumentsPage a;
  a.decalageY = -4100;
  DessinePage(s, d, p, ecran, a);
  EXPECT_NE(TexteA(s, "p", 7950, 6950 - 4100), nullptr);
  EXPECT_NE(TexteA(s, "=", 8150, 6954 - 4100), nullptr);
  EXPECT_NE(TexteA(s, "Pour", 7500, 6970 - 4100), nullptr);

  // On A4 with margins 0, 10 and 20 mm: the scale 1.125, 1 and 0.875; π prints at 11, 10 and 9
  // points and "=" at 9, 8 and 7, so they stand 22, 20 and 18 and 18, 16 and 14 twips of the
  // design above the line.
  const struct {
    float marge;
    double pi, egal;
  } cas[] = {{0, 6948, 6952}, {567, 6950, 6954}, {1134, 6952, 6956}};
  PageImprimee format;
  format.largeur = 10378;
  format.hauteur = 13138;
  for (const auto& c : cas) {
    const traces_page::PageImprimeeEssai imprimee =
        traces_page::Imprime(d, format, p, papier, 0, 11907, 17010, c.marge);
    const float e = d.EchelleImpression;
    const double y0 = d.OrigineDessinY;
    const Trace* pi = traces_page::Texte(imprimee.traces, "p");
    const Trace* egal = traces_page::Texte(imprimee.traces, "=");
    ASSERT_TRUE(pi && egal) << c.marge;
    EXPECT_EQ(pi->police.taille, std::nearbyint(10 * e)) << c.marge;
    EXPECT_EQ(pi->y1, y0 + e * c.pi) << c.marge;
    EXPECT_EQ(egal->y1, y0 + e * c.egal) << c.marge;
    EXPECT_EQ(traces_page::Texte(imprimee.traces, "Pour")->y1, y0 + e * 6970) << c.marge;
  }
}

// A text given a box, measured with the font in use: one that fits is drawn as it is; one too
// wide is drawn smaller until it fits, its cell keeping its left edge and its middle; one too
// wide even at two thirds of its size stays at that size with its ink from the box's left edge;
// one too tall for a band is drawn smaller and put inside it; one whose ink runs above a band
// is moved down by the least. Each keeps its box for the tests of whole pages; the next text
// without a box has none.
TEST_F(MoteurPages, TexteAjusteASaBoite) {
  const QString court = "Véga", long_ = "Ras Elased Australis",
                trop = "Ras Elased Australis et la suite";
  SurfaceEnregistreuse mesure;
  plateforme::ReinitialisePolice(mesure, false);
  const double largeurLongue = mesure.EncreTexte(long_).width();
  const double hauteur8 = mesure.TextHeight(long_);
  const double boite = std::floor(largeurLongue * 0.9);
  const QRectF virgule = mesure.EncreTexte("12,3");
  ASSERT_GT(virgule.height(), 100);
  PageDessin p;
  p.elements = {Texte(Lit(court.toStdString()), Abs(1000), Abs(100)).Boite(Abs(boite)),
                Texte(Lit(long_.toStdString()), Abs(1000), Abs(400)).Boite(Abs(boite)),
                Texte(Lit(trop.toStdString()), Abs(1000), Abs(700)).Boite(Abs(boite)),
                Texte(Lit("12,3"), Abs(1000), Abs(1000)).Boite(Abs(0), Abs(100)),
                Texte(Lit("12,3"), Abs(1000), Abs(1300))
                    .Boite(Abs(0), Abs(virgule.height() + 20), Abs(0), Abs(virgule.top() + 10)),
                Texte(Lit("sans boîte"), Abs(1000), Abs(1600))};
  GeometriePage g;
  SurfaceEnregistreuse s;
  RelevePages releve;
  DessinePage(s, d, p, g);
  const std::vector<PageRelevee> pages = releve.Prend();
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<const Trace*> t = Textes(pages[0]);
  ASSERT_EQ(t.size(), 6u);

  EXPECT_EQ(t[0]->police.taille, 8);
  EXPECT_EQ(t[0]->x1, 1000);
  EXPECT_EQ(t[0]->y1, 100);
  EXPECT_EQ(t[0]->boite, QRectF(1000, -5e8, boite, 1e9));

  EXPECT_LT(t[1]->police.taille, 8);
  EXPECT_GE(t[1]->police.taille, 7);  // a tenth narrower: about a tenth smaller
  EXPECT_LE(t[1]->encre.width(), boite);
  EXPECT_EQ(t[1]->x1, 1000);
  EXPECT_NEAR(t[1]->y1 + t[1]->y2 / 2, 400 + hauteur8 / 2, 1e-9);

  EXPECT_EQ(t[2]->police.taille, 5.5);  // 8 less quarters, not below two thirds of 8
  EXPECT_GT(t[2]->encre.width(), boite);
  EXPECT_NEAR(t[2]->encre.left(), 1000, 1e-9);

  EXPECT_LT(t[3]->police.taille, 8);
  EXPECT_LE(t[3]->encre.height(), 100);
  EXPECT_TRUE(releve::Contient(t[3]->boite, t[3]->encre));
  EXPECT_EQ(t[3]->boite, QRectF(-5e8, 1000, 1e9, 100));

  EXPECT_EQ(t[4]->police.taille, 8);
  EXPECT_NEAR(t[4]->encre.top(), 1300 + virgule.top() + 10, 1e-9);
  EXPECT_EQ(t[4]->x1, 1000);

  EXPECT_TRUE(t[5]->boite.isNull());
}

}  // namespace
