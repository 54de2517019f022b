// The altitude-correction tables printed for real on the PDF printer through the window's
// "&Impression" and read back with pdftotext: the title page and the twelve pages, each printed
// row carrying, in order, the cells of the computation.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "navigation/cellules_corrections_hauteurs.h"
#include "navigation/fenetres/corrections_hauteurs_fenetre.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/impression_pdf.h"

using namespace plateforme;
using namespace corrections_hauteurs;
namespace fs = std::filesystem;

namespace {

// Whether the page shows the texts one after the other: their words follow each other in the
// page's reading order, with nothing between them but the minute and degree marks, which
// pdftotext mixes into a row printed right under them.
bool Suite(const QString& page, const QStringList& textes) {
  const QStringList mots = page.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  const QStringList attendus =
      textes.join(' ').split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  if (attendus.isEmpty()) return true;
  for (qsizetype debut = 0; debut < mots.size(); ++debut) {
    qsizetype k = 0;
    for (qsizetype m = debut; m < mots.size() && k < attendus.size(); ++m) {
      if (mots[m] == attendus[k])
        ++k;
      else if (k == 0 || (mots[m] != "'" && mots[m] != "°"))
        break;
    }
    if (k == attendus.size()) return true;
  }
  return false;
}

// The texts run together without their blanks (pdftotext closes up "0 m" in a narrow column).
bool SansBlancs(const QString& page, const QStringList& textes) {
  QString p = page, t = textes.join(QString());
  p.remove(QRegularExpression(QStringLiteral("\\s")));
  t.remove(QRegularExpression(QStringLiteral("\\s")));
  return p.contains(t);
}

}  // namespace

TEST_F(BlocNeuf, CorrectionsHauteursSurPapier) {
  DossierTemporaire dossier;
  ImprimantePdfA4(d, dossier.Chemin());
  CorrectionsHauteurs w(d, nullptr);
  w.show();
  w.Activation();
  const std::vector<fs::path> fichiers = ImprimeEnPdf(w.Command2, dossier.Chemin());
  RetablitImprimantes();
  ASSERT_EQ(fichiers.size(), 1u);
  const fs::path pdf = fichiers[0];
  EXPECT_EQ(pdf.filename().string().rfind("Corrections des hauteurs ", 0), 0u) << pdf;
  ASSERT_EQ(NombrePagesPdf(pdf), 13);
  EXPECT_TRUE(PageMiseEnPage(pdf, 1).contains("Tables de corrections"));

  const auto c = [this](int cellule) { return Simplifie(d.CellulesTexte[cellule]); };
  std::vector<QString> pages(13);
  for (int p = 1; p <= 12; ++p) pages[p] = PageMiseEnPage(pdf, p + 1);

  // Pages 1 to 8: each row, its altitude then the twelve heights of eye.
  for (int p = 1; p <= 8; ++p) {
    EXPECT_TRUE(pages[p].contains(p <= 4 ? "CORRECTION DES HAUTEURS OBSERVÉES DU SOLEIL."
                                         : "CORRECTION DES HAUTEURS OBSERVÉES DES ÉTOILES ET DES "
                                           "PLANÈTES."))
        << p;
    QStringList entetes;
    for (int col = 0; col < 12; ++col) entetes << c(CelluleEnTetePremiereCorrection(p, col));
    EXPECT_TRUE(SansBlancs(pages[p], entetes)) << p << ": " << entetes.join(' ').toStdString();
    for (int j = 0; j < NombreHauteursObservees; ++j) {
      QStringList ligne{c(CelluleHauteurObservee(j))};
      for (int col = 0; col < 12; ++col) ligne << c(CellulePremiereCorrection(p, col, j));
      EXPECT_TRUE(Suite(pages[p], ligne)) << p << ": " << ligne.join(' ').toStdString();
    }
  }
  // The worked values: 0 m and 0.5 m at 7° 00', the Sun (page 1) and the stars (page 5).
  EXPECT_TRUE(Suite(pages[1], {"7 00 + 8,8 + 7,5"}));
  EXPECT_TRUE(Suite(pages[5], {"7 00 - 7,4 - 8,6"}));

  // Page 9: the months, both Sun limbs, the planets' rows.
  QStringList mois, inferieur, superieur;
  for (int m = 1; m <= 12; ++m) {
    mois << c(CelluleNomMois(m));
    inferieur << c(CelluleSoleilBordInferieur(m));
    superieur << c(CelluleSoleilBordSuperieur(m));
  }
  EXPECT_TRUE(Suite(pages[9], mois)) << mois.join(' ').toStdString();
  EXPECT_TRUE(Suite(pages[9], inferieur)) << inferieur.join(' ').toStdString();
  EXPECT_TRUE(Suite(pages[9], superieur)) << superieur.join(' ').toStdString();
  EXPECT_TRUE(pages[9].contains("BORD SUPÉRIEUR, DEUXIÈME CORRECTION."));
  EXPECT_TRUE(SansBlancs(pages[9], {"Parallaxe pour une hauteur observée de 0° (π)"}));
  const char* hauteurs[] = {"0°", "30°", "60°", "90°"};
  for (int k = 1; k <= 4; ++k) {
    QStringList ligne{hauteurs[k - 1]};
    for (int n = 1; n <= 10; ++n) ligne << c(CelluleCorrectionPlanete(n, k));
    ligne << hauteurs[k - 1];
    EXPECT_TRUE(Suite(pages[9], ligne)) << ligne.join(' ').toStdString();
  }

  // Page 10: the four blocks of heights of eye, and their dips.
  for (int b = 0; b < 4; ++b) {
    QStringList entetes, valeurs;
    for (int col = 0; col < 12; ++col) {
      entetes << c(CelluleEnTeteDepression(b, col));
      valeurs << c(CelluleDepression(b, col));
    }
    EXPECT_TRUE(SansBlancs(pages[10], entetes)) << entetes.join(' ').toStdString();
    EXPECT_TRUE(Suite(pages[10], valeurs)) << valeurs.join(' ').toStdString();
  }

  // Pages 11 and 12: 46 altitudes each, the fifteen parallaxes, then the diameters.
  for (int p = 11; p <= 12; ++p) {
    QStringList entetes, diametres{"de la"};
    for (int hp = 1; hp <= NombreParallaxesLune; ++hp) {
      entetes << c(CelluleParallaxeLune(hp));
      diametres << c(CelluleDiametreLune(hp));
    }
    EXPECT_TRUE(Suite(pages[p], entetes)) << p;
    EXPECT_TRUE(Suite(pages[p], diametres)) << diametres.join(' ').toStdString();
    for (int r = 1; r <= LignesLuneImprimee; ++r) {
      const int h = HauteurLuneImprimee(p, r);
      QStringList ligne{c(CelluleHauteurLune(h))};
      for (int hp = 1; hp <= NombreParallaxesLune; ++hp) ligne << c(CelluleCorrectionLune(h, hp));
      EXPECT_TRUE(Suite(pages[p], ligne)) << p << ": " << ligne.join(' ').toStdString();
    }
  }
  EXPECT_TRUE(Suite(pages[11], {"5 +58,7"}));
  EXPECT_TRUE(Suite(pages[12], {"90 +14,7"}));
  EXPECT_TRUE(pages[12].contains("+16,6"));
}
