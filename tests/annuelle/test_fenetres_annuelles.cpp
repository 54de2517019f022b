// The windows of the meridian passages and of the Moon phases: load, activation, page buttons,
// Escape, and printing on the tests' printer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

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

// The most evaluations of the body functions that the searches of the year `d` computed with
// CorpsReguliers can take, summed over the searches the year made (read back from its cells).
// From the search's constants (annuelle/recherche_evenements.h: kVitesseMaximale, V = 16° an
// hour; kMargeSaut, μ = 0.05°) and these bodies, whose tested angles turn at constant speeds of
// 14.49°/h to 15.041°/h, so that a passage comes 0.07 h earlier to 0.85 h later than the day
// before's. A sample that stands δ from the next change of sign skips floor((δ - μ) / (V p))
// steps of p; the slowest body then leaves at most ρ = 1 - 14.49 / 16 < 0.095 of δ - μ. Hence:
// - seconds, from the minute before the passage (δ <= 15.041° / 60 = 0.251°): two samples bring
//   δ - μ under V x 1 s, then single seconds of at least 14.49° / 3600 pass the passage within
//   ceil((μ + V x 1 s) / (14.49° / 3600)) = 14 samples: 16 in all;
// - minutes, from the hour before it (δ <= 15.041°): two samples, then
//   ceil((μ + V x 1 min) / (14.49° / 60)) = 2: 4 in all;
// - hours, from the hour before the hour H of the day before's passage, when H is 2 h to 20 h
//   (for the Moon 10° West, H is the hour of the day's Greenwich passage): the passage lies
//   0.93 h to 2.85 h after that hour (West: 1.69 h to 2.69 h), under 42° ahead, so the angle has
//   not turned since 0 h (past 318°, above 16°/h x 19 h) and the search starts there: that
//   hour, one skip to within ρ x 42° + μ < 4°, the hour that passes it: 3;
// - hours otherwise (the first day, no passage the day before, H at 0 h, 1 h or from 21 h):
//   the hour before H and at most the two hours after it up to the limit (past them lies no
//   passage), then every hour from 0 h to the limit (26 h at most): 3 + 27 = 30.
int64_t PlafondEvaluations(const Définitions& d) {
  constexpr int Secondes = 16, Minutes = 4, HeuresDepuisLaVeille = 3, HeuresDepuisZero = 30;
  const auto heures = [&](int veille) {
    return veille >= 2 && veille <= 20 ? HeuresDepuisLaVeille : HeuresDepuisZero;
  };
  const auto recherche = [&](int veille, bool trouve) {
    return heures(veille) + (trouve ? Minutes + Secondes : 0);
  };
  // Hour of each field's passage the day before; -1: none, or no day before.
  int veille[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  int64_t plafond = 0;
  for (int m = 1; m <= 12; ++m)
    for (int j = 1; j <= JoursDuMoisPassages(d.Annee, m); ++j)
      for (int k : {1, 2, 3, 5, 6, 7, 8}) {
        const std::string& passage = d.CellulesTexte[CellulePassage(m, j, k)];
        const int heure = passage == PassageAbsent ? -1 : std::stoi(passage.substr(0, 2));
        plafond += recherche(veille[k], heure >= 0);
        // The Moon again 10° West, from the hour of the day's passage.
        if (k == 3 && heure >= 0)
          plafond += recherche(heure, d.CellulesTexte[CellulePassage(m, j, 4)] != VariationAbsente);
        veille[k] = heure;
      }
  return plafond;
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
  int64_t plafond = 0;
  {
    auto direct = std::make_unique<Définitions>();
    direct->Annee = d.Annee;
    direct->HauteurObservateur = 0;
    CalculePassagesGreenwich(*direct, CorpsReguliers(&uneFois));
    plafond = PlafondEvaluations(*direct);
  }
  ASSERT_GT(uneFois, 0);
  // And one computation evaluates each search once: within what the searches can take.
  EXPECT_LE(uneFois, plafond);
  std::printf("  %d evaluations of the bodies for the year, ceiling %lld\n", uneFois,
              static_cast<long long>(plafond));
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
