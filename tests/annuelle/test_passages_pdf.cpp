// The twelve months of meridian passages printed for real on the PDF printer and read back with
// pdftotext: every figure of every day on paper is the figure the computation wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "tests/commun/bloc.h"
#include "plateforme/dialogues.h"
#include "tests/commun/dossier_temporaire.h"
#include "annuelle/fenetres/greenwich.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/papier_a4.h"
#include "annuelle/passages_greenwich.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/sortie_programme.h"

using namespace plateforme;
namespace fs = std::filesystem;

namespace {

TEST_F(BlocNeuf, PassagesDeLAnneeSurPapier) {
  DossierTemporaire dossier;
  auto pdf = std::make_shared<ImprimantePDF>(dossier.Chemin());
  InstalleImprimantes({pdf});
  InitialiseCouleurs(d);
  d.Annee = 2010;
  PapierA4MargesDixMillimetres(d);
  d.OrientationPapier = 1;

  Greenwich w(d, nullptr);  // the astronomy procedures
  w.show();
  {
    Scenario scenario;
    scenario.LaisseFaire();  // the wait window
    w.Activation();
    EXPECT_EQ(scenario.Manque(), "");
  }
  {
    Scenario scenario;
    scenario.LaisseFaire();  // the title page
    w.Command2->click();
    EXPECT_EQ(scenario.Manque(), "");
  }
  RetablitImprimantes();

  // One file for the run, named after the document: the title page, then January to December.
  const std::vector<fs::path> fichiers = FichiersPdf(dossier.Chemin());
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_EQ(fichiers[0].filename().string().rfind("Passages au méridien 2010 ", 0), 0u)
      << fichiers[0];
  ASSERT_EQ(NombrePagesPdf(fichiers[0]), 13);
  EXPECT_TRUE(PageMiseEnPage(fichiers[0], 1).contains("Veltaris – Année 2010"));

  int jours = 0;
  for (int mois = 1; mois <= 12; ++mois) {
    const QStringList lignes = PageMiseEnPage(fichiers[0], mois + 1).split('\n');
    if (mois == 1) {
      EXPECT_TRUE(lignes.join(' ').contains("JANVIER 2010. - PASSAGES AU MÉRIDIEN DE GREENWICH"));
    }
    if (mois == 12) {
      EXPECT_TRUE(lignes.join(' ').contains("DÉCEMBRE 2010. - PASSAGES AU MÉRIDIEN DE GREENWICH"));
    }
    // Each day is one printed line holding its label and its passage figures, in order.
    for (int jour = 1; jour <= 31; ++jour) {
      const QString etiquette = Simplifie(d.CellulesTexte[CellulePassage(mois, jour, 0)]);
      if (etiquette.isEmpty()) continue;
      QString attendu = etiquette;
      for (int k = 1; k <= 8; ++k) {
        const QString cellule = Simplifie(d.CellulesTexte[CellulePassage(mois, jour, k)]);
        if (!cellule.isEmpty()) attendu += ' ' + cellule;
      }
      const bool trouve = std::any_of(lignes.begin(), lignes.end(), [&](const QString& l) {
        return l.simplified().contains(attendu);
      });
      EXPECT_TRUE(trouve) << "month " << mois << ", day " << jour << ": "
                          << attendu.toStdString();
      ++jours;
    }
  }
  EXPECT_EQ(jours, 365);
}

}  // namespace
