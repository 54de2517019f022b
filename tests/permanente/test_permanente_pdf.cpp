// The three documents of the permanent tables printed for real on the PDF printer and read back
// with pdftotext: each printed row carries, in order, the texts of the computation.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commun/fenetres/interface.h"
#include "permanente/conversion.h"
#include "permanente/corrections_astres.h"
#include "permanente/fenetres/astres.h"
#include "permanente/fenetres/conversion_fenetre.h"
#include "permanente/fenetres/interpolation_fenetre.h"
#include "permanente/interpolation.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/papier_a4.h"

namespace fs = std::filesystem;

namespace {

// The same with the blanks left out: pdftotext runs a short blank into its neighbours (" 5 m").
bool LigneContientSansBlancs(const QStringList& lignes, QString attendu) {
  // Non-breaking spaces too: pdftotext may give them back as blanks.
  const auto blanc = [](QChar c) { return c.isSpace(); };
  attendu.removeIf(blanc);
  return std::any_of(lignes.begin(), lignes.end(),
                     [&](QString l) { return l.removeIf(blanc).contains(attendu); });
}

// The first row of a table stands close under the tall unit marks (° and '), and pdftotext
// mixes the two lines: that row's texts are looked for as words of the page, marks set apart.
bool MotsDeLaPage(const QStringList& lignes, const QStringList& mots) {
  QStringList page;
  for (QString l : lignes) {
    l.replace(QStringLiteral("°"), QStringLiteral(" ")).replace('\'', ' ');
    page << l.split(' ', Qt::SkipEmptyParts);
  }
  return std::all_of(mots.begin(), mots.end(), [&](const QString& m) { return page.contains(m); });
}

class PermanentePdf : public BlocNeuf {
 protected:
  void SetUp() override {
    plateforme::InstalleImprimantes(
        {std::make_shared<plateforme::ImprimantePDF>(dossier.Chemin())});
    InitialiseCouleurs(d);
    PapierA4MargesDixMillimetres(d);
    d.OrientationPapier = 1;
  }
  void TearDown() override { plateforme::RetablitImprimantes(); }

  // Prints through the window's "&Impression" and gives the run's one file.
  fs::path Imprime(QPushButton* impression) {
    plateforme::Scenario scenario;
    scenario.LaisseFaire();  // the title page
    impression->click();
    EXPECT_EQ(scenario.Manque(), "");
    const std::vector<fs::path> fichiers = FichiersPdf(dossier.Chemin());
    EXPECT_EQ(fichiers.size(), 1u);
    return fichiers.empty() ? fs::path() : fichiers[0];
  }
  QString C(int cellule) const { return Simplifie(d.CellulesTexte[cellule]); }

  DossierTemporaire dossier;
};

}  // namespace

TEST_F(PermanentePdf, Conversion) {
  ::Conversion w(d, nullptr);
  w.show();
  w.Activation();
  const fs::path pdf = Imprime(w.Command2);
  ASSERT_EQ(NombrePagesPdf(pdf), 5);
  EXPECT_TRUE(PageMiseEnPage(pdf, 1).contains("Tables de conversion"));

  // Page 1: the upper table's rows (five hours across), then the lower tables' rows (minutes m
  // and m + 30, as minutes of time, then as seconds).
  QStringList texte = PageMiseEnPage(pdf, 2).split('\n');
  EXPECT_TRUE(LigneContient(texte, "TRANSFORMATION DES UNITÉS DE TEMPS EN LONGITUDE"));
  for (int r = 0; r < 5; ++r) {
    QStringList l;
    for (int i = 0; i < 5; ++i)
      l << C(CelluleConversionHeure(r + 5 * i, 0)) << C(CelluleConversionHeure(r + 5 * i, 1))
        << "00";
    EXPECT_TRUE(r == 0 ? MotsDeLaPage(texte, l) : LigneContient(texte, l.join(' ')))
        << l.join(' ').toStdString();
  }
  for (int m = 0; m <= 30; ++m) {
    QStringList moitie;
    for (int n : {m, m + 30})
      for (int k = 0; k < 3; ++k) moitie << C(CelluleConversionMinuteTemps(n, k));
    const QString attendu = moitie.join(' ') + ' ' + moitie.join(' ');
    EXPECT_TRUE(m == 0 ? MotsDeLaPage(texte, moitie) : LigneContient(texte, attendu))
        << attendu.toStdString();
  }
  EXPECT_TRUE(LigneContient(texte, "39 9 45 9 2 15 39 9 45"));

  // Pages 2 and 3: the degrees from 0 and from 180, five columns of 37 across.
  for (int page = 0; page < 2; ++page) {
    texte = PageMiseEnPage(pdf, 3 + page).split('\n');
    const int S = 180 * page;
    EXPECT_TRUE(LigneContient(texte, Simplifie(EnTeteColonneDegres(S + 144)))) << S;
    for (int j = 0; j <= 36; ++j) {
      QStringList l;
      for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 3; ++k) l << C(CelluleConversionDegre(S + 36 * i + j, k));
      EXPECT_TRUE(j == 0 ? MotsDeLaPage(texte, l) : LigneContient(texte, l.join(' ')))
          << l.join(' ').toStdString();
    }
  }
  // Page 4: the minutes of arc and their quarters, m and m + 30.
  texte = PageMiseEnPage(pdf, 5).split('\n');
  for (int m = 0; m <= 30; ++m) {
    QStringList l;
    for (int n : {m, m + 30}) {
      l << C(CelluleConversionMinuteArc(n, 0));
      for (int q = 0; q < 4; ++q)
        l << C(CelluleConversionMinuteArc(n, 1)) << C(CelluleConversionMinuteArc(n, 2 + q));
    }
    EXPECT_TRUE(LigneContient(texte, l.join(' '))) << l.join(' ').toStdString();
  }
  EXPECT_TRUE(LigneContient(texte, "14 0 56 0 57 0 58 0 59 44 2 56 2 57 2 58 2 59"));
}

TEST_F(PermanentePdf, Interpolation) {
  ::Interpolation w(d, nullptr);
  w.show();
  w.Activation();
  const fs::path pdf = Imprime(w.Command2);
  ASSERT_EQ(NombrePagesPdf(pdf), 31);
  EXPECT_TRUE(PageMiseEnPage(pdf, 1).contains("Générales"));
  // Every page: the two minute titles, then each row of minute m beside the same row of m + 1.
  // The document is read once, its pages parted by form feeds.
  const QStringList pages = TexteMisEnPage(pdf).split('\f');
  ASSERT_GE(pages.size(), 31);
  auto calcul = std::make_unique<Définitions>();
  int lignes = 0;
  for (int page = 1; page <= NombrePagesInterpolation; ++page) {
    calcul->Minute = MinutePageImpressionInterpolation(page);
    CalculeInterpolation(*calcul);
    const QStringList texte = pages[page].split('\n');
    EXPECT_TRUE(LigneContient(texte, "TABLES D'INTERPOLATION GÉNÉRALES")) << page;
    const QString titres = Simplifie(TitreMinuteInterpolation(calcul->Minute)) + " " +
                           Simplifie(TitreMinuteInterpolation(calcul->Minute + 1));
    EXPECT_TRUE(LigneContientSansBlancs(texte, titres)) << titres.toStdString();
    for (int r = 0; r <= 60; ++r) {
      QStringList l;
      for (int bloc = 0; bloc < 2; ++bloc)
        for (int k = 0; k <= CorrectionMoyenne; ++k)
          l << Simplifie(TexteImpressionInterpolation(*calcul, bloc, r, k));
      EXPECT_TRUE(LigneContient(texte, l.join(' '))) << page << ": " << l.join(' ').toStdString();
      ++lignes;
    }
  }
  EXPECT_EQ(lignes, 30 * 61);
  // The last row of the last page: 59 min 60 s is the whole hour, 15°, 15° 02,5' and 14° 19'.
  EXPECT_TRUE(LigneContient(pages[30].split('\n'), "60 15 00,0 15 02,5 14 19,0 18,0"));
}

TEST_F(PermanentePdf, Astres) {
  ::Astres w(d, nullptr);
  w.show();
  w.Activation();
  const fs::path pdf = Imprime(w.Command2);
  ASSERT_EQ(NombrePagesPdf(pdf), 3);
  EXPECT_TRUE(PageMiseEnPage(pdf, 1).contains("Levers et couchers"));
  // Page 2 the planets, page 3 the Moon: each row, its variation and its 18 corrections.
  struct Table {
    int page, lignes;
    int (*cellule)(int, int);
    const char* titre;
  } const tables[] = {
      {2, DerniereLignePlanetes, CelluleCorrectionPlanetes,
       "CORRECTION À L'HEURE DU PASSAGE POUR LES ASTRES ERRANTS"},
      {3, DerniereLigneLune, CelluleCorrectionLune,
       "CORRECTION À L'HEURE DU PASSAGE ET AUX HEURES DE LEVERS ET COUCHERS DE LA LUNE"},
  };
  for (const Table& t : tables) {
    const QStringList texte = PageMiseEnPage(pdf, t.page).split('\n');
    EXPECT_TRUE(LigneContient(texte, QString::fromUtf8(t.titre))) << t.page;
    QStringList longitudes;
    for (int k = 1; k <= 18; ++k) longitudes << Simplifie(EtiquetteLongitudeCorrections(k));
    EXPECT_TRUE(LigneContient(texte, longitudes.join(' '))) << t.page;
    int lues = 0;
    for (int r = 1; r <= t.lignes; ++r) {
      if (d.CellulesTexte[t.cellule(r, 0)].empty()) continue;
      QStringList l;
      for (int j = 0; j <= 18; ++j) l << C(t.cellule(r, j));
      EXPECT_TRUE(LigneContient(texte, l.join(' '))) << t.page << ": " << l.join(' ').toStdString();
      ++lues;
    }
    EXPECT_EQ(lues, t.page == 2 ? 30 : 37);
  }
  EXPECT_TRUE(LigneContient(PageMiseEnPage(pdf, 2).split('\n'),
                            "2,4 0,1 0,1 0,2 0,3 0,3 0,4 0,5 0,5 0,6 0,7"));
  EXPECT_TRUE(LigneContient(PageMiseEnPage(pdf, 3).split('\n'),
                            "1,5 1,5 3,0 4,5 6,0 7,5 9,0 10,5 12,0 13,5 15,0 16,5 18,0 19,5 21,0 "
                            "22,5 24,0 25,5 27,0"));
}
