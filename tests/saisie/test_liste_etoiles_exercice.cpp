// The star dialog's list in its three orders: lines, the star of each line, the selected line;
// on the installed files and on a damaged index.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "astronomie/etoiles.h"
#include "etoiles/catalogue_etoiles.h"
#include "plateforme/enregistrements.h"
#include "saisie/liste_etoiles_exercice.h"
#include "tests/commun/bloc.h"

namespace {

// Fills a table of three stars by hand, so the list can be checked without the installed files;
// star 2 has no proper name.
class ListeTable : public BlocNeuf {
 protected:
  void SetUp() override {
    d.NombreEtoiles = 3;
    Etoile(1, "Alp", "Grand Chien", "Sirius");
    Etoile(2, "Alp2", "Balance", "");
    Etoile(3, "Bet", "Orion", "Rigel");
  }
  // Star n takes the 23 cells from 23n onward: its code goes in cell 23n+2, its constellation in
  // 23n+4 and its name in 23n+5. For star 1 these are cells 25, 27 and 28.
  void Etoile(int n, const char* code, const char* constellation, const char* nom) {
    d.CellulesTexte[23 * n + 2] = code;
    d.CellulesTexte[23 * n + 4] = constellation;
    d.CellulesTexte[23 * n + 5] = nom;
  }
};

class ListeInstallee : public BlocNeuf {
 protected:
  void SetUp() override {
    // The star count is the installed star file's size divided by 84.
    d.NombreEtoiles = static_cast<int16_t>(
        std::filesystem::file_size(plateforme::CheminInstalle(CheminFichierEtoiles)) / 84);
    // The lists must be computed before ListeEtoiles is called without an index. If that
    // computation fails, ASSERT stops the test here.
    ASSERT_TRUE(CalculeListesEtoiles(d));
  }
};

}  // namespace

TEST_F(ListeTable, LignesDesTroisClassements) {
  d.EtoileExercice = 2;
  const std::vector<int16_t> index = {3, 1, 2, 0};  // the last record is not listed
  const auto parNom = ListeEtoiles(d, ClassementParNom, index);
  // A star with a proper name shows the name, then a no-break space and "; ", then its
  // designation. A star with no name shows only its designation.
  EXPECT_EQ(parNom.lignes, (std::vector<std::string>{"Rigel\u00A0; Bêta Orionis",
                                                     "Sirius\u00A0; Alpha Canis Majoris",
                                                     "Alpha 2 Librae"}));
  EXPECT_EQ(parNom.etoiles, (std::vector<int16_t>{3, 1, 2}));
  EXPECT_EQ(parNom.selection, 2);
  const auto parConstellation = ListeEtoiles(d, ClassementParConstellation, index);
  // By constellation the designation comes first and the name second.
  EXPECT_EQ(parConstellation.lignes[0], "Bêta Orionis\u00A0; Rigel");
  EXPECT_EQ(parConstellation.lignes[2], "Alpha 2 Librae");
  const auto parAscension = ListeEtoiles(d, ClassementParAscensionDroite, index);
  EXPECT_EQ(parAscension.lignes, (std::vector<std::string>{"Alpha Canis Majoris\u00A0; Sirius",
                                                           "Alpha 2 Librae",
                                                           "Bêta Orionis\u00A0; Rigel"}));
  EXPECT_EQ(parAscension.etoiles, (std::vector<int16_t>{1, 2, 3}));
  EXPECT_EQ(parAscension.selection, 1);
}

TEST_F(ListeTable, LigneSelectionnee) {
  struct Cas {
    int16_t classement, etoile;
    int selection;
    const char* quoi;
  };
  const std::vector<int16_t> index = {3, 1, 3, 0};
  const Cas cas[] = {
      {ClassementParNom, 3, 2, "a star listed twice: its last line"},
      {ClassementParNom, 2, 0, "a star missing from the list: the first line"},
      {ClassementParAscensionDroite, 3, 2, "by right ascension, line EtoileExercice"},
      {ClassementParAscensionDroite, 0, 0, "star 0: the first line"},
      {ClassementParAscensionDroite, 4, 0, "beyond NombreEtoiles: the first line"},
      {0, 2, 1, "order 0 opens by right ascension"},
      {7, 2, 1, "any other order too"},
  };
  for (const Cas& c : cas) {
    d.EtoileExercice = c.etoile;
    EXPECT_EQ(ListeEtoiles(d, c.classement, index).selection, c.selection) << c.quoi;
  }
  // The order the dialog opens with: stored order 0 opens by right ascension, and stored order 2
  // keeps constellation order.
  EXPECT_EQ(ClassementOuvert(0), ClassementParAscensionDroite);
  EXPECT_EQ(ClassementOuvert(2), ClassementParConstellation);
}

TEST_F(ListeTable, IndexAbimeOuVide) {
  // A record that names no star of the table gives no line: the list never reads cells
  // outside the star table.
  d.EtoileExercice = 3;
  const auto liste = ListeEtoiles(d, ClassementParNom, {3, 0, 99, -2, 1, 2, 3, 0});
  EXPECT_EQ(liste.etoiles, (std::vector<int16_t>{3, 1, 2, 3}));
  EXPECT_EQ(liste.selection, 3);
  // Nothing to list: no selection.
  for (const std::vector<int16_t>& vide : {std::vector<int16_t>{}, std::vector<int16_t>{1}}) {
    const auto rien = ListeEtoiles(d, ClassementParConstellation, vide);
    EXPECT_TRUE(rien.lignes.empty());
    EXPECT_EQ(rien.selection, -1);
  }
  d.NombreEtoiles = 0;  // no star file
  // With no stars, the right ascension list is empty and nothing is selected, even though
  // EtoileExercice is 3.
  EXPECT_EQ(ListeEtoiles(d, ClassementParAscensionDroite, {}).selection, -1);
}

TEST_F(ListeInstallee, ListesDesFichiersInstalles) {
  d.EtoileExercice = 1;
  const auto parNom = ListeEtoiles(d, ClassementParNom);
  EXPECT_EQ(parNom.lignes.size(), 148u);
  const auto parConstellation = ListeEtoiles(d, ClassementParConstellation);
  const auto parAscension = ListeEtoiles(d, ClassementParAscensionDroite);
  ASSERT_EQ(parAscension.lignes.size(), static_cast<std::size_t>(d.NombreEtoiles));
  // The constellation list holds every star once.
  std::set<int16_t> etoiles(parConstellation.etoiles.begin(), parConstellation.etoiles.end());
  EXPECT_EQ(parConstellation.etoiles.size(), static_cast<std::size_t>(d.NombreEtoiles));
  EXPECT_EQ(etoiles.size(), static_cast<std::size_t>(d.NombreEtoiles));
  // Sirius, by name first, by designation otherwise.
  const auto sirius = std::find(parNom.lignes.begin(), parNom.lignes.end(),
                                "Sirius\u00A0; Alpha Canis Majoris");
  ASSERT_NE(sirius, parNom.lignes.end());
  // Sirius's star number comes from its place in the name list. Its right ascension line is then
  // n-1.
  const int16_t n = parNom.etoiles[static_cast<std::size_t>(sirius - parNom.lignes.begin())];
  EXPECT_EQ(parAscension.lignes[static_cast<std::size_t>(n - 1)], "Alpha Canis Majoris\u00A0; Sirius");
}
