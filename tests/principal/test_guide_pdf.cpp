// The road of a user: the guide opened from the main window's menu and printed on the PDF
// printer, then read back with poppler's pdftotext.
#include <gtest/gtest.h>

#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/mode_emploi.h"
#include "tests/principal/outils_fenetres.h"
#include "principal/fenetres/principal_fenetre.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/sortie_programme.h"

TEST_F(BlocNeuf, GuideImprimeEnPdfDepuisLeMenu) {
  DossierTemporaire sortie;
  auto pdf = std::make_shared<plateforme::ImprimantePDF>(sortie.Chemin());
  plateforme::InstalleImprimantes({pdf});
  InitialiseCouleurs(d);
  d.LargeurPage = 11906;
  d.HauteurPage = 16838;
  d.CodeFormatPapier = 9;
  d.CodeQualiteImpression = -4;
  d.ImprimanteConfiguree = VRAI;
  {
    ScenarioVerifie scenario;
    Principal p(d);
    scenario.RepondOK()  // the guide notice
        .Remplit([](QWidget& f) {
          auto& guide = static_cast<Mode_Emploi&>(f);
          guide.Command1->click();  // prints, the window stays open
          guide.Command2->click();
        })
        .LaisseFaire();  // the title page's wait window
    p.Commande(QStringLiteral("Emploi"));
  }
  plateforme::RetablitImprimantes();
  // One file: the title page, then the guide.
  const auto fichiers = FichiersPdf(sortie.Chemin());
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_EQ(fichiers[0].filename().string().rfind("Mode d'emploi ", 0), 0u) << fichiers[0];
  EXPECT_TRUE(PageMiseEnPage(fichiers[0], 1).contains(QStringLiteral("tables de navigation")));
  QString texte;
  for (int page = 2; page <= NombrePagesPdf(fichiers[0]); ++page)
    texte += PageMiseEnPage(fichiers[0], page) + QChar('\f');
  EXPECT_TRUE(texte.contains(QStringLiteral("Mode d'emploi des éphémérides et des tables de navigation")));
  EXPECT_TRUE(texte.contains(QStringLiteral("48° 53'")));        // the worked sight
  EXPECT_TRUE(texte.contains(QStringLiteral("Ze = 180° − 39,5° = 140,5°")));
  EXPECT_GE(texte.count(QChar('\f')), 2);  // several pages
}
