// The navigation tables printed for real on the PDF printer and
// read back with pdftotext: each printed row carries, in order, the numbers of the computation.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commun/fenetres/interface.h"
#include "navigation/bataille.h"
#include "navigation/cellules_bataille.h"
#include "navigation/cellules_dieumegard.h"
#include "navigation/cellules_facteur_cos_lat.h"
#include "navigation/cellules_tables_estime.h"
#include "navigation/dieumegard.h"
#include "navigation/fenetres/bataille_fenetre.h"
#include "navigation/fenetres/dieumegard_fenetre.h"
#include "navigation/fenetres/facteur_cos_lat_fenetre.h"
#include "navigation/fenetres/tables_destime.h"
#include "navigation/tables_estime.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/impression_pdf.h"

using namespace plateforme;
namespace fs = std::filesystem;

namespace {

class TablesNavigationPdf : public BlocNeuf {
 protected:
  void SetUp() override { ImprimantePdfA4(d, dossier.Chemin()); }
  void TearDown() override { RetablitImprimantes(); }

  // Prints through the window's "&Impression" and gives the run's one file.
  fs::path Imprime(QPushButton* impression) {
    const std::vector<fs::path> fichiers = ImprimeEnPdf(impression, dossier.Chemin());
    EXPECT_EQ(fichiers.size(), 1u);
    return fichiers.empty() ? fs::path() : fichiers[0];
  }

  DossierTemporaire dossier;
};

}  // namespace

TEST_F(TablesNavigationPdf, TablesDestime) {
  TablesDestime w(d, nullptr);
  w.show();
  w.Activation();
  const fs::path pdf = Imprime(w.Command2);
  ASSERT_EQ(NombrePagesPdf(pdf), 31);
  EXPECT_TRUE(PageMiseEnPage(pdf, 1).contains("Veltaris – Tables de navigation"));

  // Every page: its three course lines, then every row of each block: the distance and the six
  // values of the three courses.
  auto calcul = std::make_unique<Définitions>();
  int lignes = 0;
  for (int page = 0; page < tables_estime::NombrePages; ++page) {
    const int R = 3 * page;
    tables_estime::CalculeRoutes(*calcul, R);
    const QStringList texte = PageMiseEnPage(pdf, page + 2).split('\n');
    EXPECT_TRUE(LigneContient(texte, "TABLES DE POINT ESTIMÉ")) << R;
    for (int c = 0; c < 3; ++c)
      EXPECT_TRUE(LigneContient(texte, Simplifie(tables_estime::LigneRoute(R + c)))) << R + c;
    for (int k = 0; k < tables_estime::NombreBlocs; ++k)
      for (int r = 0; r < tables_estime::LignesParBloc; ++r) {
        const int n = tables_estime::LigneDeBloc(k, r);
        QString attendu = Simplifie(calcul->CellulesTexte[tables_estime::CelluleDistance(n)]);
        for (int m = 0; m < 6; ++m)
          attendu += ' ' + Simplifie(calcul->CellulesTexte[tables_estime::CelluleColonne(m, n)]);
        EXPECT_TRUE(LigneContient(texte, attendu)) << "course " << R << ": " << attendu.toStdString();
        ++lignes;
      }
  }
  EXPECT_EQ(lignes, 30 * 102);
  // Among them: distance 150 on courses 3, 4, 5; distance 200 on courses 87, 88, 89.
  EXPECT_TRUE(LigneContient(PageMiseEnPage(pdf, 3).split('\n'),
                            "150 149,8 7,9 149,6 10,5 149,4 13,1"));
  EXPECT_TRUE(LigneContient(PageMiseEnPage(pdf, 31).split('\n'),
                            "200 10,5 199,7 7,0 199,9 3,5 200,0"));
}

TEST_F(TablesNavigationPdf, FacteurCosLat) {
  FacteurCosLat w(d, nullptr);
  w.show();
  w.Activation();
  const fs::path pdf = Imprime(w.Command2);
  ASSERT_EQ(NombrePagesPdf(pdf), 2);
  EXPECT_TRUE(PageMiseEnPage(pdf, 1).contains("1/Cos(Latitude)"));
  const QStringList texte = PageMiseEnPage(pdf, 2).split('\n');
  EXPECT_TRUE(LigneContient(texte, "TABLES DONNANT Cos(Latitude) ET 1/Cos(Latitude)"));
  // Each row: the two halves of the cos table, then those of the 1/cos table.
  using namespace facteur_cos_lat;
  for (int k = 0; k < LignesParMoitie; ++k) {
    const int phi = LatitudeDeLigne(0, k), suite = LatitudeDeLigne(1, k);
    const auto c = [this](int cellule) { return Simplifie(d.CellulesTexte[cellule]); };
    const QString attendu = QStringList{c(CelluleLatitude(phi)),        c(CelluleCosinus(phi)),
                                        c(CelluleLatitude(suite)),      c(CelluleCosinus(suite)),
                                        c(CelluleLatitude(phi)),        c(CelluleInverseCosinus(phi)),
                                        c(CelluleLatitude(suite)),      c(CelluleInverseCosinus(suite))}
                                .join(' ');
    EXPECT_TRUE(LigneContient(texte, attendu)) << attendu.toStdString();
  }
  EXPECT_TRUE(LigneContient(texte, "10° 0,98 40° 0,77 10° 1,02 40° 1,31"));
  EXPECT_TRUE(LigneContient(texte, "40° 0,77 70° 0,34 40° 1,31 70° 2,92"));
}

// The 29 pages: every row of each, its label, its values and (Tables 1 and A) its label read
// from the right, in order on one line; the headings of the columns.
TEST_F(TablesNavigationPdf, Dieumegard) {
  Dieumegard w(d, nullptr);
  w.show();
  w.Activation();
  const fs::path pdf = Imprime(w.Command1);
  ASSERT_EQ(NombrePagesPdf(pdf), 1 + dieumegard::NombrePages);
  EXPECT_TRUE(PageMiseEnPage(pdf, 1).contains("Tables de Dieumegard"));
  using namespace dieumegard;
  auto calcul = std::make_unique<Définitions>();
  int lignes = 0;
  for (int page = 1; page <= NombrePages; ++page) {
    CalculePage(*calcul, page);
    const TableDieumegard t = TableDePage(page);
    const int A = calcul->ArgumentDebutPage;
    const QStringList texte = PageMiseEnPage(pdf, page + 1).split('\n');
    QStringList entetes;
    for (int i = 0; i < NombreColonnes(t); ++i) entetes << QString::number(A + i);
    EXPECT_TRUE(LigneContient(texte, entetes.join(' '))) << page;
    for (int r = 0; r < NombreLignes(t); ++r) {
      const int ligne = ArgumentLigne(t, r);
      QStringList attendu{QString::number(ligne)};
      for (int i = 0; i < NombreColonnes(t); ++i) {
        const std::string& v = calcul->CellulesTexte[CelluleTable(t, i, ligne)];
        if (!v.empty()) attendu << QString::fromStdString(v);
      }
      if (t == TableDieumegard::Table1 || t == TableDieumegard::TableA)
        attendu << QString::number(MinuteDroite(ligne));
      EXPECT_TRUE(LigneContient(texte, attendu.join(' '))) << page << ": " << attendu.join(' ').toStdString();
      ++lignes;
    }
  }
  EXPECT_EQ(lignes, 12 * 61 + 5 * 61 + 6 * 50 + 6 * 61);
  // The last row of Table 1: 359° 60' cannot be worked.
  EXPECT_TRUE(LigneContient(PageMiseEnPage(pdf, 13).split('\n'), "#####"));
}

// The ten pages: the headings, then every row: its label, its values and the labels on the
// right, in order on one line; the footings.
TEST_F(TablesNavigationPdf, Bataille) {
  Bataille w(d, nullptr);
  w.show();
  w.Activation();
  const fs::path pdf = Imprime(w.Command1);
  ASSERT_EQ(NombrePagesPdf(pdf), 1 + bataille::NombrePages);
  EXPECT_TRUE(PageMiseEnPage(pdf, 1).contains("Tables de Bataille"));
  using namespace bataille;
  auto calcul = std::make_unique<Définitions>();
  const auto c = [&calcul](int cellule) { return Simplifie(calcul->CellulesTexte[cellule]); };
  int lignes = 0;
  for (int page = 1; page <= NombrePages; ++page) {
    CalculePage(*calcul, page);
    const bool un = PageTable1(page);
    const QStringList texte = PageMiseEnPage(pdf, page + 1).split('\n');
    EXPECT_TRUE(LigneContient(texte, un ? "TABLE 1" : "TABLE 2")) << page;
    QStringList entetes, pieds;
    for (int i = 1; i <= NombreColonnes(page); ++i) {
      entetes << c(un ? CelluleEnTeteTable1(i) : CelluleEnTeteTable2(i));
      pieds << c(un ? CellulePiedTable1(i) : CellulePiedTable2(i));
    }
    EXPECT_TRUE(LigneContient(texte, entetes.join(' '))) << page;
    EXPECT_TRUE(LigneContient(texte, pieds.join(' '))) << page;
    for (int j = 1; j <= NombreLignes; ++j) {
      QStringList attendu{c(un ? CelluleLatitudeTable1(j) : CelluleAngleTable2(j))};
      for (int i = 1; i <= NombreColonnes(page); ++i)
        attendu << c(un ? CelluleValeurTable1(i, j) : CelluleValeurTable2(i, j));
      if (un) {
        attendu << c(CelluleComplementTable1(j));
      } else {
        attendu << c(CelluleComplementTable2(j)) << c(CelluleSupplementTable2(j));
      }
      EXPECT_TRUE(LigneContient(texte, attendu.join(' ')))
          << page << ": " << attendu.join(' ').toStdString();
      ++lignes;
    }
  }
  EXPECT_EQ(lignes, 10 * 60);
  // Each picture is stored once in the file, whatever the number of places it is printed at:
  // 98 placements of the labels share their pictures.
  const QStringList images =
      SortieDe("pdfimages", {"-list", QString::fromStdString(pdf.string())}).split('\n');
  std::set<QString> objets;
  int placements = 0, bitsParPixel = 0;
  for (const QString& ligne : images) {
    const QStringList champs = ligne.simplified().split(' ');
    if (champs.size() < 12 || !champs[0].toInt()) continue;  // a page number first
    ++placements;
    objets.insert(champs[10]);  // the object number
    // The table titles (two-colour pictures of 2057 and 2258 x 300) kept at one bit a pixel:
    // stored three bytes a pixel, they cost each printed document a tenth of a second.
    if (champs[4] == "300" && champs[3].toInt() > 2000)
      bitsParPixel = champs[6].toInt() * champs[7].toInt();  // components x bits
  }
  EXPECT_EQ(placements, 98);
  EXPECT_LE(objets.size(), 13u) << "the labels, and the title page's sextant";
  EXPECT_EQ(bitsParPixel, 1);
  // Page 10, b = 16: a 86 reads 13,7 (one rounding, to tenths).
  EXPECT_TRUE(LigneContient(PageMiseEnPage(pdf, 11).split('\n'),
                            "16 3,59 3,86 4,16 4,52 4,95 5,45 6,07 6,84 7,83 9,15 11,0 13,7 18,3 27,5 55,1 74 106"));
}
