// The windows of the meridian passages and of the Moon phases: load, activation, page buttons,
// Escape, and printing on the tests' printer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <cmath>
#include <memory>

#include "tests/commun/bloc.h"
#include "plateforme/dialogues.h"
#include "annuelle/fenetres/greenwich.h"
#include "annuelle/passages_greenwich.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/papier_a4.h"
#include "annuelle/fenetres/phase_de_la_lune.h"

using plateforme::ImprimanteEnregistreuse;
using plateforme::Scenario;

namespace {

// Regular bodies: known passages, quick to compute.
CorpsPassages CorpsReguliers(int* evaluations) {
  auto regulier = [evaluations](double decalage, double vitesse) {
    return [=](Définitions& d) {
      ++*evaluations;
      const double heures = (d.JourJulien - 2455197.5) * 24.0;
      const double a = std::fmod(vitesse * (heures - decalage), 360.0);
      return a < 0 ? a + 360.0 : a;
    };
  };
  return {regulier(1.2, 15.041), regulier(12.1, 15.0), regulier(6.3, 14.49),
          regulier(9.4, 15.01)};
}

// The first activation of the passages window: the year computed in the wait window.
void PremiereActivation(Greenwich& w) {
  Scenario scenario;
  scenario.LaisseFaire();
  w.Activation();
  EXPECT_EQ(scenario.Manque(), "");
  ASSERT_EQ(scenario.Demandes().size(), 1u);
  EXPECT_EQ(scenario.Demandes()[0].fenetre, "AttenteGreenWich");
}

// A4 with margins of 10 mm on the tests' printer.
class AvecImprimante : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    d.Annee = 2010;
    imprimante = std::make_shared<ImprimanteEnregistreuse>();
    plateforme::InstalleImprimantes({imprimante});
    PapierA4MargesDixMillimetres(d);
    d.OrientationPapier = 1;
  }
  void TearDown() override { plateforme::RetablitImprimantes(); }
  // The job that holds `texte`, or -1.
  int Travail(const QString& texte) const {
    for (size_t i = 0; i < imprimante->travaux.size(); ++i)
      for (const QString& t : imprimante->travaux[i].Textes())
        if (t == texte) return static_cast<int>(i);
    return -1;
  }
  std::shared_ptr<ImprimanteEnregistreuse> imprimante;
};

TEST_F(AvecImprimante, GreenwichChargementActivationEtPages) {
  d.ImprimanteConfiguree = FAUX;
  d.BullesAideActives = VRAI;
  int evaluations = 0;
  Greenwich w(d, nullptr, CorpsReguliers(&evaluations));
  EXPECT_EQ(w.windowTitle(), " Passages au méridien de Greenwich");
  EXPECT_EQ(d.TitreDocument, "Veltaris - Année 2010");
  EXPECT_EQ(d.LigneGarde1, "Passages au");
  EXPECT_EQ(d.LigneGarde2, "Méridien de Greenwich");
  EXPECT_EQ(d.LigneGarde3, "");

  w.show();
  PremiereActivation(w);
  // Computed once only, although the wait window activates this window again as it closes:
  // exactly the evaluations of one direct computation of the same year (a second computation
  // doubles them).
  int uneFois = 0;
  {
    auto direct = std::make_unique<Définitions>();
    direct->Annee = d.Annee;
    direct->HauteurObservateur = 0;
    CalculePassagesGreenwich(*direct, CorpsReguliers(&uneFois));
  }
  ASSERT_GT(uneFois, 0);
  EXPECT_EQ(evaluations, uneFois);
  EXPECT_EQ(d.PremiereActivation, FAUX);
  EXPECT_EQ(d.MoisEcranPassages, 1);
  EXPECT_FALSE(w.Command2->isEnabled());  // no printer configured
  EXPECT_EQ(w.Command4->toolTip(), "Page suivante");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(1, 1, 0)], "Vendredi 1");

  const int apresCalcul = evaluations;
  w.Activation();  // later activations only set the tooltips
  EXPECT_EQ(evaluations, apresCalcul);

  w.Command3->click();  // January -> December
  EXPECT_EQ(d.MoisEcranPassages, 12);
  w.Command4->click();  // December -> January
  EXPECT_EQ(d.MoisEcranPassages, 1);
  w.Command4->click();
  EXPECT_EQ(d.MoisEcranPassages, 2);
  QTest::keyClick(w.Command4, Qt::Key_PageDown);  // not handled here
  EXPECT_EQ(d.MoisEcranPassages, 2);
  EXPECT_TRUE(w.isVisible());
  QTest::keyClick(w.Command3, Qt::Key_Escape);  // acts as "&Retour"
  EXPECT_FALSE(w.isVisible());
}

TEST_F(AvecImprimante, GreenwichImprimeLAnneeRectoPuisRectoVerso) {
  int evaluations = 0;
  Greenwich w(d, nullptr, CorpsReguliers(&evaluations));
  w.show();
  PremiereActivation(w);
  ASSERT_TRUE(w.Command2->isEnabled());
  w.Command4->click();
  w.Command4->click();  // March on screen
  {
    Scenario scenario;
    scenario.LaisseFaire();  // the title page
    w.Command2->click();
    EXPECT_EQ(scenario.Restantes(), 0u);
    EXPECT_EQ(scenario.Manque(), "");
  }
  // Title page, then January to December, one job each.
  ASSERT_EQ(imprimante->travaux.size(), 13u);
  EXPECT_EQ(Travail("JANVIER 2010. - PASSAGES AU MERIDIEN DE GREENWICH"), 1);
  EXPECT_EQ(Travail("DECEMBRE 2010. - PASSAGES AU MERIDIEN DE GREENWICH"), 12);
  EXPECT_EQ(d.MoisEcranPassages, 3);  // the screen keeps its month
  EXPECT_TRUE(w.isVisible());

  imprimante->travaux.clear();
  d.RectoVerso = VRAI;
  {
    Scenario scenario;
    scenario.LaisseFaire().RepondOK();  // the title page, the paper-turn message
    w.Command2->click();
    EXPECT_EQ(scenario.Manque(), "");
    ASSERT_EQ(scenario.Demandes().size(), 2u);
    EXPECT_EQ(scenario.Demandes()[1].message.titre, "IMPRESSION EN COURS");
  }
  // Title, the odd months, the dot sheet, the even months.
  ASSERT_EQ(imprimante->travaux.size(), 14u);
  EXPECT_EQ(Travail("JANVIER 2010. - PASSAGES AU MERIDIEN DE GREENWICH"), 1);
  EXPECT_EQ(Travail("NOVEMBRE 2010. - PASSAGES AU MERIDIEN DE GREENWICH"), 6);
  EXPECT_EQ(imprimante->travaux[7].Textes(), std::vector<QString>{"."});
  EXPECT_EQ(Travail("FEVRIER 2010. - PASSAGES AU MERIDIEN DE GREENWICH"), 8);
  EXPECT_EQ(Travail("DECEMBRE 2010. - PASSAGES AU MERIDIEN DE GREENWICH"), 13);
}

TEST_F(AvecImprimante, GreenwichFermeeQuandUnMoisEchoue) {
  int evaluations = 0;
  Greenwich w(d, nullptr, CorpsReguliers(&evaluations));
  w.show();
  PremiereActivation(w);
  imprimante->travauxAvantPanne = 3;  // the title page, January, February; then March fails
  {
    Scenario scenario;
    scenario.LaisseFaire().RepondOK();  // the title page, the printer-error message
    w.Command2->click();
    EXPECT_EQ(scenario.Manque(), "");
  }
  EXPECT_EQ(imprimante->travaux.size(), 3u);
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_FALSE(w.isVisible());  // the run is abandoned: the window closes before April
}

TEST_F(AvecImprimante, PhasesCalculeesAChaqueActivationEtImprimees) {
  d.BullesAideActives = VRAI;
  PhaseDeLaLune w(d, nullptr);
  EXPECT_EQ(w.windowTitle(), " Phases de la Lune");
  EXPECT_EQ(d.AnnéePhases, 2010);
  EXPECT_EQ(d.LigneGarde1, "Phases de la Lune");
  EXPECT_EQ(d.TitreDocument, "Veltaris - Année 2010");
  w.show();
  w.Activation();
  EXPECT_EQ(d.Annee, 2011);  // the computation leaves the year after
  EXPECT_TRUE(w.Command2->isEnabled());
  EXPECT_EQ(w.Command2->toolTip(), "Imprimer les tables donnant les phases de la Lune");
  EXPECT_FALSE(d.CellulesTexte[7].empty());

  // The cells are computed again on every activation.
  d.CellulesTexte[7] = "effacé";
  w.Activation();
  EXPECT_NE(d.CellulesTexte[7], "effacé");

  {
    Scenario scenario;
    scenario.LaisseFaire();
    w.Command2->click();
    EXPECT_EQ(scenario.Manque(), "");
  }
  ASSERT_EQ(imprimante->travaux.size(), 2u);  // the title page, then the page
  EXPECT_EQ(Travail("2010. - PHASES DE LA LUNE"), 1);
  int images = 0;
  for (const auto& feuille : imprimante->travaux[1].feuilles)
    for (const auto& t : feuille)
      if (t.genre == plateforme::Trace::Genre::Image) ++images;
  EXPECT_EQ(images, 49);  // the phases of 2010 (ERFA: 49)
  EXPECT_TRUE(w.isVisible());

  d.ImprimanteConfiguree = FAUX;
  w.Activation();
  EXPECT_FALSE(w.Command2->isEnabled());
  QTest::keyClick(w.Command1, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
