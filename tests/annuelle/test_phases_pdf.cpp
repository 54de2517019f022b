// The Moon-phase page printed for real on the PDF printer and read back with poppler's
// pdftotext and pdfimages: the year's phases as the navigator gets them on paper.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <QRegularExpression>

#include "tests/commun/bloc.h"
#include "plateforme/dialogues.h"
#include "tests/commun/dossier_temporaire.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/papier_a4.h"
#include "annuelle/fenetres/phase_de_la_lune.h"
#include "tests/commun/sortie_programme.h"

using namespace plateforme;

namespace {

// The page of `annee` printed on the PDF printer: its file.
QString ImprimePhases(Définitions& d, int annee, const std::filesystem::path& dossier) {
  auto pdf = std::make_shared<ImprimantePDF>(dossier);
  InstalleImprimantes({pdf});
  InitialiseCouleurs(d);
  d.Annee = static_cast<int16_t>(annee);
  PapierA4MargesDixMillimetres(d);
  d.OrientationPapier = 1;

  PhaseDeLaLune w(d, nullptr);
  w.show();
  w.Activation();
  {
    Scenario scenario;
    scenario.LaisseFaire();  // the title page
    w.Command2->click();
    EXPECT_EQ(scenario.Manque(), "");
  }
  RetablitImprimantes();
  return QString::fromStdString(pdf->DernierFichier().string());
}

TEST_F(BlocNeuf, PhasesDeLaLuneSurPapier) {
  DossierTemporaire dossier;
  const QString fichier = ImprimePhases(d, 2010, dossier.Chemin());
  ASSERT_FALSE(fichier.isEmpty());
  const QString texte = SortieDe("pdftotext", {"-layout", fichier, "-"}).simplified();
  EXPECT_TRUE(texte.contains("2010. - PHASES DE LA LUNE")) << texte.toStdString();
  // January 2010 (ERFA, whose Moon is good to a few seconds of arc: last quarter on the 7th at
  // 10 h 39.5 min, new moon on the 15th at 7 h 11.4 min, full moon on the 30th at 6 h 17.5 min
  // UT; the listing, within a second of DE405, rounds them to 39, 11 and 18).
  for (const char* attendu : {"Janvier", "D.Q. Jeudi 7", "10 h 39 min", "N.L. Vendredi 15",
                              "07 h 11 min", "P.L. Samedi 30", "06 h 18 min", "Décembre"})
    EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu;
  // One picture for each of the 49 phases.
  const QStringList images =
      SortieDe("pdfimages", {"-list", fichier}).split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(images.size() - 2, 49);  // two header lines
}

// A phase on the first of the month is dated « 1er », as every date of the program. 2026
// (python3-ephem): full moons on Sunday 1 February at 22 h 09 min 10 s and Friday 1 May at
// 17 h 23 min 07 s UT, last quarters on Sunday 1 November and Tuesday 1 December.
TEST_F(BlocNeuf, PhasesDuPremierDuMoisSurPapier) {
  DossierTemporaire dossier;
  const QString fichier = ImprimePhases(d, 2026, dossier.Chemin());
  ASSERT_FALSE(fichier.isEmpty());
  const QString texte = SortieDe("pdftotext", {"-layout", fichier, "-"}).simplified();
  for (const char* attendu : {"P.L. Dimanche 1er", "22 h 09 min", "P.L. Vendredi 1er",
                              "17 h 23 min", "D.Q. Dimanche 1er", "D.Q. Mardi 1er"})
    EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();
  static const QRegularExpression premierSansEr(
      "(Lundi|Mardi|Mercredi|Jeudi|Vendredi|Samedi|Dimanche) 1(?![0-9]|er)");
  EXPECT_FALSE(texte.contains(premierSansEr)) << texte.toStdString();
}

}  // namespace
