// The Moon-phase page printed for real on the PDF printer and read back with poppler's
// pdftotext and pdfimages: the year's phases as the navigator gets them on paper.
#include <gtest/gtest.h>

#include <memory>

#include "tests/commun/bloc.h"
#include "plateforme/dialogues.h"
#include "tests/commun/dossier_temporaire.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/papier_a4.h"
#include "annuelle/fenetres/phase_de_la_lune.h"
#include "tests/commun/sortie_programme.h"

using namespace plateforme;

namespace {

TEST_F(BlocNeuf, PhasesDeLaLuneSurPapier) {
  DossierTemporaire dossier;
  auto pdf = std::make_shared<ImprimantePDF>(dossier.Chemin());
  InstalleImprimantes({pdf});
  InitialiseCouleurs(d);
  d.Annee = 2010;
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
  ASSERT_FALSE(pdf->DernierFichier().empty());
  const QString fichier = QString::fromStdString(pdf->DernierFichier().string());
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

}  // namespace
