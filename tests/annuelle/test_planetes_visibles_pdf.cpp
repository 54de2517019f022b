// The road of a user: "Planètes &Visibles" from the main window's menu, the year chosen, the
// table computed and printed on the PDF printer, and the page read back with pdftotext.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>

#include "tests/commun/bloc.h"
#include "commun/fenetres/choix_annee.h"
#include "plateforme/dialogues.h"
#include "tests/commun/dossier_temporaire.h"
#include "commun/fenetres/impression.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/papier_a4.h"
#include "annuelle/fenetres/planetes_visibles_fenetre.h"
#include "principal/fenetres/principal_fenetre.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/sortie_programme.h"

using namespace plateforme;

namespace {

QStringList LignesPDF(const std::filesystem::path& pdf, int page) {
  QStringList lignes;
  for (QString l : PageMiseEnPage(pdf, page).split('\n')) {
    l = l.simplified();
    if (!l.isEmpty()) lignes << l;
  }
  return lignes;
}

}  // namespace

TEST_F(BlocNeuf, PlanetesVisiblesDuMenuAuPapier) {
  DossierTemporaire dossier;
  auto pdf = std::make_shared<ImprimantePDF>(dossier / "Impressions");
  InstalleImprimantes({pdf});
  InitialiseCouleurs(d);
  PapierA4MargesDixMillimetres(d);
  {
    Principal principal(d);
    Scenario scenario;
    scenario.Remplit([](QWidget& f) {
      static_cast<ChoixAnnée&>(f).HScroll4->setValue(2010);
      static_cast<ChoixAnnée&>(f).Command1->click();
    });
    scenario.Remplit([&](QWidget& f) {
      auto& fenetre = static_cast<PlanètesVisibles&>(f);
      scenario.LaisseFaire();  // the text title page
      fenetre.Command2->click();
      fenetre.Command1->click();
    });
    scenario.LaisseFaire();  // AttentePlanète
    principal.Commande(QStringLiteral("Planètes_visibles"));
    EXPECT_EQ(scenario.Manque(), "");
    EXPECT_EQ(scenario.Restantes(), 0u);
  }
  RetablitImprimantes();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // One file: the title page, then the year.
  const std::vector<std::filesystem::path> fichiers = FichiersPdf(dossier / "Impressions");
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_EQ(fichiers[0].filename().string().rfind("Planètes visibles 2010 ", 0), 0u)
      << fichiers[0];
  ASSERT_EQ(NombrePagesPdf(fichiers[0]), 2);
  EXPECT_TRUE(LignesPDF(fichiers[0], 1).contains("Veltaris – Année 2010"));
  const QStringList page = LignesPDF(fichiers[0], 2);
  ASSERT_FALSE(page.isEmpty());
  EXPECT_EQ(page[0], "2010. - PLANÈTES VISIBLES");
  EXPECT_TRUE(page.contains("18 heures 22 heures 2 heures 6 heures"));
  // January 2010, row by row across the four instants. PyEphem (tests/annuelle/donnees) has
  // Venus in Sagittarius at +3.5 degrees at 18 h and below the horizon after; Mars in Cancer,
  // below at 18 h and up from 22 h; Jupiter in Aquarius, up at 18 h only; Saturn in Virgo,
  // up at 2 h and 6 h.
  const qsizetype janvier = page.indexOf("15 janvier");
  ASSERT_GE(janvier, 0);
  ASSERT_LT(janvier + 4, page.size());
  EXPECT_EQ(page[janvier + 1],
            "Vénus : Sagittaire Vénus : non visible Vénus : non visible Vénus : non visible");
  EXPECT_EQ(page[janvier + 2], "Mars : non visible Mars : Cancer Mars : Cancer Mars : Cancer");
  EXPECT_EQ(page[janvier + 3],
            "Jupiter : Verseau Jupiter : non visible Jupiter : non visible Jupiter : non visible");
  EXPECT_EQ(page[janvier + 4],
            "Saturne : non visible Saturne : non visible Saturne : Vierge Saturne : Vierge");
  EXPECT_TRUE(page.contains("15 décembre"));
}
