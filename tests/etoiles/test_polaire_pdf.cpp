// The pole-star tables of 2026 printed for real on the PDF printer and read back with pdftotext:
// every row of the four printed pages carries, in order, the numbers the computation wrote.
#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "astronomie/delta_t.h"
#include "commun/fenetres/interface.h"
#include "etoiles/cellules_polaire.h"
#include "etoiles/fenetres/polaire.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/impression_pdf.h"
#include "tests/commun/instant.h"
#include "tests/commun/sortie_programme.h"

using namespace plateforme;
using namespace polaire;
namespace fs = std::filesystem;

namespace {

TEST_F(BlocNeuf, TablesPolaireSurPapier) {
  DossierTemporaire dossier;
  ImprimantePdfA4(d, dossier.Chemin());
  JourJulienDeLaDate(d, 2026, 6, 15);
  CalculeDeltaT(d);

  Polaire w(d, nullptr);
  w.show();
  w.Activation();
  // One file for the print run: the title page, A (0), A (360), B and C, azimuth.
  const std::vector<fs::path> fichiers = ImprimeEnPdf(w.Command2, dossier.Chemin());
  RetablitImprimantes();
  ASSERT_EQ(fichiers.size(), 1u);
  ASSERT_EQ(NombrePagesPdf(fichiers[0]), 5);
  std::vector<QStringList> pages;
  for (int p = 1; p <= 5; ++p) pages.push_back(PageMiseEnPage(fichiers[0], p).split('\n'));

  EXPECT_TRUE(pages[0].join(' ').contains("Veltaris – Année 2026"));
  const QString titre = "2026. - LATITUDE CALCULÉE PAR LA HAUTEUR DE LA POLAIRE";
  for (int p : {1, 2, 3}) EXPECT_TRUE(pages[p].join(' ').contains(titre)) << p;
  EXPECT_TRUE(pages[4].join(' ').contains("2026. - AZIMUT DE LA POLAIRE"));

  int lignes = 0;
  // Table A: each row, label, the 19 values, label.
  for (int moitie : {0, 360}) {
    const QStringList& page = pages[moitie == 0 ? 1 : 2];
    for (int r = 0; r <= 20; ++r) {
      QString attendu;
      for (int c = 0; c <= 18; ++c)
        attendu += ' ' + Simplifie(d.CellulesTexte[CelluleTableA(moitie + 20 * c + r)]);
      EXPECT_TRUE(LigneContient(page, attendu.trimmed())) << "A " << moitie << " row " << r
                                                          << ": " << attendu.toStdString();
      ++lignes;
    }
  }
  // Table B: date, the 9 values, date.
  const char* const dates[13] = {"janvier", "février", "mars",     "avril",    "mai",
                                 "juin",    "juillet", "août",     "septembre", "octobre",
                                 "novembre", "décembre", "décembre"};
  for (int m = 1; m <= NombreDatesB; ++m) {
    QString attendu = (m == 13 ? QString("31 ") : QString("1er ")) + dates[m - 1];
    for (int i = 0; i <= DernierIndiceB; ++i)
      attendu += ' ' + Simplifie(d.CellulesTexte[CelluleTableB(m, i)]);
    attendu += ' ' + QString(m == 13 ? "31 " : "1er ") + dates[m - 1];
    EXPECT_TRUE(LigneContient(pages[3], attendu)) << "B " << attendu.toStdString();
    ++lignes;
  }
  // Table C: altitude, the 7 values, altitude.
  for (int j = 1; j <= DernierIndiceHauteurC; ++j) {
    const QString h = QString::number(10 * j) + "°";
    QString attendu = h;
    for (int i = 0; i <= DernierIndiceC; i += PasIndiceC)
      attendu += ' ' + Simplifie(d.CellulesTexte[CelluleTableC(j, i)]);
    attendu += ' ' + h;
    EXPECT_TRUE(LigneContient(pages[3], attendu)) << "C " << attendu.toStdString();
    ++lignes;
  }
  // Azimuth: hour angle, the 9 values, hour angle.
  for (int i = 0; i <= DernierIndiceAzimut; ++i) {
    const QString t = QString::number(20 * i) + "°";
    QString attendu = t;
    for (int j = 0; j <= DernierIndiceLatitude; ++j)
      attendu += ' ' + Simplifie(d.CellulesTexte[CelluleAzimut(i, j)]);
    attendu += ' ' + t;
    EXPECT_TRUE(LigneContient(pages[4], attendu)) << "azimuth " << attendu.toStdString();
    ++lignes;
  }
  EXPECT_EQ(lignes, 42 + 13 + 8 + 19);
}

}  // namespace
