// The dead-reckoning tables and the cos(latitude) tables printed for real on the PDF printer and
// read back with pdftotext: each printed row carries, in order, the numbers of the computation.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commun/fenetres/interface.h"
#include "navigation/cellules_facteur_cos_lat.h"
#include "navigation/cellules_tables_estime.h"
#include "navigation/fenetres/facteur_cos_lat_fenetre.h"
#include "navigation/fenetres/tables_destime.h"
#include "navigation/tables_estime.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/papier_a4.h"

using namespace plateforme;
namespace fs = std::filesystem;

namespace {

class TablesNavigationPdf : public BlocNeuf {
 protected:
  void SetUp() override {
    InstalleImprimantes({std::make_shared<ImprimantePDF>(dossier.Chemin())});
    InitialiseCouleurs(d);
    PapierA4MargesDixMillimetres(d);
    d.OrientationPapier = 1;
  }
  void TearDown() override { RetablitImprimantes(); }

  // Prints through the window's "&Impression" and gives the run's one file.
  fs::path Imprime(QPushButton* impression) {
    Scenario scenario;
    scenario.LaisseFaire();  // the title page
    impression->click();
    EXPECT_EQ(scenario.Manque(), "");
    const std::vector<fs::path> fichiers = FichiersPdf(dossier.Chemin());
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
  EXPECT_TRUE(PageMiseEnPage(pdf, 1).contains("Veltaris - Tables de navigation"));

  // Every page: its three course lines, then every row of each block: the distance and the six
  // values of the three courses.
  auto calcul = std::make_unique<Définitions>();
  int lignes = 0;
  for (int page = 0; page < tables_estime::NombrePages; ++page) {
    const int R = 3 * page;
    tables_estime::CalculeRoutes(*calcul, R);
    const QStringList texte = PageMiseEnPage(pdf, page + 2).split('\n');
    EXPECT_TRUE(LigneContient(texte, "TABLES DE POINT ESTIME")) << R;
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
