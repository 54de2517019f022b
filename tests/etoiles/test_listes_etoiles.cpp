// The star lists by name and by constellation: the index files, the rows of the name pages and
// the walk of the constellation list into columns and pages.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "astronomie/etoiles.h"
#include "tests/commun/bloc.h"
#include "etoiles/catalogue_etoiles.h"
#include "etoiles/cellules_catalogue.h"
#include "etoiles/listes_etoiles.h"
#include "tests/etoiles/fichiers_etoiles.h"

using namespace listes;

namespace {

std::vector<std::string> Groupes(const PageConstellations& page) {
  std::vector<std::string> g;
  for (const auto& colonne : page.colonnes)
    for (const auto& groupe : colonne) g.push_back(groupe.constellation);
  return g;
}

// A block whose stars 1 to N have the given constellations (and names), as the table leaves them.
void PoseEtoiles(Définitions& d, const std::vector<std::string>& constellations) {
  d.NombreEtoiles = static_cast<int16_t>(constellations.size());
  for (int n = 1; n <= d.NombreEtoiles; ++n) {
    d.CellulesTexte[catalogue::Cellule(n, catalogue::Constellation)] = constellations[static_cast<std::size_t>(n - 1)];
    d.CellulesTexte[catalogue::Cellule(n, catalogue::Nom)] = "Nom " + std::to_string(n);
  }
}

Index IndexDe(Liste liste, std::vector<int16_t> numeros) { return {liste, std::move(numeros), true}; }

std::vector<int16_t> DeUnA(int n) {
  std::vector<int16_t> v;
  for (int k = 1; k <= n; ++k) v.push_back(static_cast<int16_t>(k));
  return v;
}

}  // namespace

class ListesInstallees : public BlocNeuf {
 protected:
  void SetUp() override {
    d.NombreEtoiles = static_cast<int16_t>(
        std::filesystem::file_size(plateforme::CheminInstalle(CheminFichierEtoiles)) / 84);
    ASSERT_TRUE(CalculeListesEtoiles(d));
    nom = LitIndex(d, Liste::ParNom);
    constellation = LitIndex(d, Liste::ParConstellation);
  }
  Index nom, constellation;
};

// The installed files: counts, complete indexes, the two name pages.
TEST_F(ListesInstallees, ListeParNom) {
  ASSERT_TRUE(nom.lu);
  EXPECT_EQ(d.NombreEtoilesParNom, static_cast<int>(nom.numeros.size()));
  EXPECT_EQ(d.NombreEtoilesParConstellation, static_cast<int>(constellation.numeros.size()));
  EXPECT_FALSE(IndexIncomplet(d, nom));
  EXPECT_FALSE(IndexIncomplet(d, constellation));
  const auto page1 = EtoilesPageNom(d, nom, 0);
  const auto page2 = EtoilesPageNom(d, nom, 74);
  for (int e = 0; e < EntreesPageNom; ++e) {
    EXPECT_EQ(page1[static_cast<std::size_t>(e)], nom.numeros[static_cast<std::size_t>(e)]);
    EXPECT_EQ(page2[static_cast<std::size_t>(e)], nom.numeros[static_cast<std::size_t>(e + 74)]);
  }
  // Every row names a star, in name order: the first is Acamar, the 148th the last name.
  EXPECT_EQ(d.CellulesTexte[catalogue::Cellule(page1[0], catalogue::Nom)], "Acamar");
  for (const int n : page2) EXPECT_NE(d.CellulesTexte[catalogue::Cellule(n, catalogue::Nom)], "");
}

// The constellation list's pages end with the groups the window pages by, on screen and in
// print; every star stands on exactly one screen page, no column runs past its rows.
TEST_F(ListesInstallees, ListeParConstellation) {
  const std::vector<std::string> ecran = {"Ch. de Chasse", "Hercule", "Persée", "Vierge", "Voiles"};
  EXPECT_EQ(FinsPagesConstellations(d, constellation, LignesColonneEcran), ecran);
  EXPECT_EQ(FinsPagesConstellations(d, constellation, LignesColonneImpression),
            (std::vector<std::string>{"Hydre Femelle", "Voiles"}));

  std::multiset<int> vues;
  std::string S;
  for (int p = 1; p <= 5; ++p) {
    const PageConstellations page = PageClassementConstellation(d, constellation, S, LignesColonneEcran, true);
    EXPECT_EQ(page.derniere, ecran[static_cast<std::size_t>(p - 1)]);
    for (const auto& colonne : page.colonnes) {
      int ligne = 1;
      for (const Groupe& g : colonne) {
        EXPECT_EQ(g.ligneTitre, ligne) << g.constellation;  // one empty row between groups
        EXPECT_FALSE(g.coupe);
        for (const int n : g.etoiles) {
          vues.insert(n);
          EXPECT_EQ(d.CellulesTexte[catalogue::Cellule(n, catalogue::Constellation)], g.constellation);
        }
        ligne += static_cast<int>(g.etoiles.size()) + 2;
        EXPECT_LE(ligne - 1, LignesColonneEcran) << g.constellation;
      }
    }
    S = page.derniere;
  }
  EXPECT_EQ(static_cast<int>(vues.size()), d.NombreEtoiles);
  EXPECT_EQ(static_cast<int>(std::set<int>(vues.begin(), vues.end()).size()), d.NombreEtoiles);
  // After "Voiles" the screen shows the first page again.
  EXPECT_EQ(PageClassementConstellation(d, constellation, "Voiles", LignesColonneEcran, true).derniere, "Ch. de Chasse");
  // The second printed page begins with the group after "Hydre Femelle".
  const auto imprimee = PageClassementConstellation(d, constellation, "Hydre Femelle", LignesColonneImpression, false);
  EXPECT_EQ(Groupes(imprimee).front(), "Hydre Mâle");
  EXPECT_EQ(imprimee.derniere, "Voiles");
}

// Paging back through the constellation list: the window's table.
TEST_F(ListesInstallees, PagePrecedente) {
  const auto fins = FinsPagesConstellations(d, constellation, LignesColonneEcran);
  struct Cas {
    const char *avant, *apres;
  };
  for (const Cas c : {Cas{"Ch. de Chasse", "Vierge"}, Cas{"Hercule", ""}, Cas{"Persée", "Ch. de Chasse"},
                      Cas{"Vierge", "Hercule"}, Cas{"Voiles", "Persée"}, Cas{"Lyre", "Lyre"}, Cas{"", ""}})
    EXPECT_EQ(SuivantePagePrecedente(fins, c.avant), c.apres) << c.avant;
}

// A missing index: no entry, counted 0, incomplete, and a message naming the file.
TEST(ListesEntrees, IndexAbsentOuCourt) {
  auto d = std::make_unique<Définitions>();
  PoseEtoiles(*d, std::vector<std::string>(10, "Lyre"));
  {
    DossierProgrammeEssai dossier;
    d->NombreEtoilesParNom = 99;
    const Index absent = LitIndex(*d, Liste::ParNom);
    EXPECT_FALSE(absent.lu);
    EXPECT_TRUE(absent.numeros.empty());
    EXPECT_EQ(d->NombreEtoilesParNom, 0);
    EXPECT_TRUE(IndexIncomplet(*d, absent));
    EXPECT_EQ(EtoilesPageNom(*d, absent, 0), (std::array<int, EntreesPageNom>{}));
    EXPECT_TRUE(Groupes(PageClassementConstellation(*d, LitIndex(*d, Liste::ParConstellation), "", 36, true)).empty());

    // A short file: read as far as it goes.
    EcritIndex(dossier, CheminEtoilesParNom, {3, 1, 2});
    const Index court = LitIndex(*d, Liste::ParNom);
    EXPECT_EQ(court.numeros, (std::vector<int16_t>{3, 1, 2}));
    EXPECT_EQ(d->NombreEtoilesParNom, 3);
    EXPECT_TRUE(IndexIncomplet(*d, court));  // ten named stars, three listed
    const auto page = EtoilesPageNom(*d, court, 0);
    EXPECT_EQ(page[0], 3);
    EXPECT_EQ(page[2], 2);
    EXPECT_EQ(page[3], 0);
  }
  EXPECT_EQ(MessageIndex(Liste::ParNom),
            "     Le fichier «\u00A0Etoiles par nom.dat\u00A0» est introuvable ou incomplet\u00A0: la liste ne peut être "
            "affichée en entier.");
  EXPECT_NE(MessageIndex(Liste::ParConstellation).find("Etoiles par constellation.dat"), std::string::npos);
}

// Star numbers outside the table are skipped (they would read cells of no star); an entry 0
// ends the list.
TEST(ListesEntrees, NumerosHorsDuFichier) {
  auto d = std::make_unique<Définitions>();
  PoseEtoiles(*d, {"Lyre", "Lyre", "Aigle", "Aigle", "Cygne"});
  const Index parNom = IndexDe(Liste::ParNom, {2, 500, -3, 6, 1, 0, 4});
  const auto page = EtoilesPageNom(*d, parNom, 0);
  EXPECT_EQ(std::vector<int>(page.begin(), page.begin() + 8), (std::vector<int>{2, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_TRUE(IndexIncomplet(*d, parNom));

  const Index parConstellation = IndexDe(Liste::ParConstellation, {1, 2, 32767, 3, 4, -1, 0, 5});
  const auto p = PageClassementConstellation(*d, parConstellation, "", 36, true);
  ASSERT_EQ(p.colonnes[0].size(), 2u);
  EXPECT_EQ(p.colonnes[0][0].etoiles, (std::vector<int>{1, 2}));
  EXPECT_EQ(p.colonnes[0][1].etoiles, (std::vector<int>{3, 4}));
  EXPECT_EQ(p.colonnes[0][1].ligneTitre, 5);
  EXPECT_TRUE(p.colonnes[1].empty());
  EXPECT_EQ(p.derniere, "Aigle");
  EXPECT_TRUE(IndexIncomplet(*d, parConstellation));  // star 5 is never reached
  EXPECT_FALSE(IndexIncomplet(*d, IndexDe(Liste::ParConstellation, {1, 2, 3, 4, 5, 0})));
}

// Groups compare without surrounding blanks and without regard to case; the heading is the
// first star's text.
TEST(ListesEntrees, ComparaisonDesConstellations) {
  auto d = std::make_unique<Définitions>();
  PoseEtoiles(*d, {"Hydre Mâle", "HYDRE MÂLE ", " hydre mâle", "Lyre"});
  const auto p = PageClassementConstellation(*d, IndexDe(Liste::ParConstellation, {1, 2, 3, 4}), "", 36, true);
  ASSERT_EQ(p.colonnes[0].size(), 2u);
  EXPECT_EQ(p.colonnes[0][0].constellation, "Hydre Mâle");
  EXPECT_EQ(p.colonnes[0][0].etoiles.size(), 3u);
  // A page after " LYRE" (the last group, another case) on screen starts again from the first.
  EXPECT_EQ(Groupes(PageClassementConstellation(*d, IndexDe(Liste::ParConstellation, {1, 2, 3, 4}), " LYRE", 36, true)).front(),
            "Hydre Mâle");
}

// Filling the columns: a group that does not fit in the rows left starts the next column, even
// with rows free; a group of 34 fills an empty screen column; one taller than an empty column is
// cut at the column's foot and the next page moves on.
TEST(ListesEntrees, GroupesEtColonnes) {
  struct Cas {
    const char* quoi;
    std::vector<std::pair<std::string, int>> groupes;  // constellation, number of stars
    std::vector<std::vector<std::string>> colonnesPage1;
    std::vector<std::string> fins;
  };
  const Cas cas[] = {
      {"34 stars fill an empty column", {{"A", 2}, {"B", 34}, {"C", 1}}, {{"A"}, {"B"}}, {"B", "C"}},
      {"35 stars: all shown, no room left for the empty row", {{"A", 35}, {"B", 1}}, {{"A"}, {"B"}}, {"B"}},
      {"a group left with free rows", {{"A", 20}, {"B", 15}, {"C", 1}}, {{"A"}, {"B", "C"}}, {"C"}},
      {"two giants", {{"A", 50}, {"B", 50}, {"C", 50}}, {{"A"}, {"B"}}, {"B", "C"}},
  };
  for (const Cas& c : cas) {
    auto d = std::make_unique<Définitions>();
    std::vector<std::string> constellations;
    for (const auto& [nom, n] : c.groupes) constellations.insert(constellations.end(), static_cast<std::size_t>(n), nom);
    PoseEtoiles(*d, constellations);
    const Index index = IndexDe(Liste::ParConstellation, DeUnA(d->NombreEtoiles));
    const auto page = PageClassementConstellation(*d, index, "", LignesColonneEcran, true);
    for (int k = 0; k < 2; ++k) {
      std::vector<std::string> noms;
      for (const Groupe& g : page.colonnes[static_cast<std::size_t>(k)]) {
        noms.push_back(g.constellation);
        EXPECT_LE(g.ligneTitre + static_cast<int>(g.etoiles.size()), LignesColonneEcran) << c.quoi;
        EXPECT_EQ(g.coupe, g.etoiles.size() < static_cast<std::size_t>(std::count(constellations.begin(), constellations.end(), g.constellation))) << c.quoi;
      }
      EXPECT_EQ(noms, c.colonnesPage1[static_cast<std::size_t>(k)]) << c.quoi << " column " << k + 1;
    }
    EXPECT_EQ(FinsPagesConstellations(*d, index, LignesColonneEcran), c.fins) << c.quoi;
  }
  // The cut group shows its first 35 stars, heading on row 1.
  auto d = std::make_unique<Définitions>();
  PoseEtoiles(*d, std::vector<std::string>(40, "Grand"));
  const auto page = PageClassementConstellation(*d, IndexDe(Liste::ParConstellation, DeUnA(40)), "", 36, false);
  ASSERT_EQ(page.colonnes[0].size(), 1u);
  const auto trenteCinq = DeUnA(35);
  EXPECT_EQ(page.colonnes[0][0].etoiles, std::vector<int>(trenteCinq.begin(), trenteCinq.end()));
  EXPECT_TRUE(page.colonnes[0][0].coupe);
}
