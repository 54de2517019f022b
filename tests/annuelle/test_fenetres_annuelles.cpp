// The windows of the meridian passages and of the Moon phases: load, activation, page buttons,
// Escape, and printing on the tests' printer.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

// Evaluations of the body functions by search: month, day and field of the search (the Moon
// again 10° West is field 4, each planet its own field 5 to 8).
using EvaluationsParRecherche = std::map<std::array<int, 3>, int>;

// Regular bodies: known passages, quick to compute. Every evaluation is counted in
// `evaluations` and, when given, under its search in `parRecherche`.
CorpsPassages CorpsReguliers(int* evaluations, EvaluationsParRecherche* parRecherche = nullptr) {
  static const std::string planetes[] = {"Vénus", "Mars", "Jupiter", "Saturne"};
  auto regulier = [=](int champ, double decalage, double vitesse) {
    return [=](Définitions& d) {
      ++*evaluations;
      if (parRecherche) {
        int k = champ;
        if (champ == 3 && d.LongitudeObservateur != 0) k = 4;
        if (champ == 5)
          k += static_cast<int>(std::find(std::begin(planetes), std::end(planetes), d.NomPlanete) -
                                std::begin(planetes));
        ++(*parRecherche)[{d.Mois, d.Jour, k}];
      }
      const double heures = (d.JourJulien - 2455197.5) * 24.0;
      const double a = std::fmod(vitesse * (heures - decalage), 360.0);
      return a < 0 ? a + 360.0 : a;
    };
  };
  return {regulier(1, 1.2, 15.041), regulier(2, 12.1, 15.0), regulier(3, 6.3, 14.49),
          regulier(5, 9.4, 15.01)};
}

// One search of the year: its day, its field, the hour it expects the passage in (the day
// before's passage hour in the field, for the Moon 10° West the day's Greenwich passage; 0 when
// none) and the hour it searches up to.
struct RecherchePassage {
  int mois, jour, champ, prevue, limite;
};

// The searches the year `d` made, read back from its cells.
std::vector<RecherchePassage> RecherchesDeLAnnee(const Définitions& d) {
  std::vector<RecherchePassage> r;
  int veille[9] = {};
  for (int m = 1; m <= 12; ++m)
    for (int j = 1; j <= JoursDuMoisPassages(d.Annee, m); ++j)
      for (int k : {1, 2, 3, 5, 6, 7, 8}) {
        const std::string& passage = d.CellulesTexte[CellulePassage(m, j, k)];
        const bool trouve = passage != PassageAbsent;
        r.push_back({m, j, k, veille[k], 24});
        veille[k] = trouve ? std::stoi(passage.substr(0, 2)) : 0;
        if (k == 3 && trouve) r.push_back({m, j, 4, veille[k], 26});
      }
  return r;
}

// The evaluations of one search run alone, with the day, longitude and expected hour it had in
// the year.
int EvaluationsSeule(int annee, const RecherchePassage& r) {
  auto d = std::make_unique<Définitions>();
  d->Annee = static_cast<int16_t>(annee);
  d->Mois = static_cast<int16_t>(r.mois);
  d->Jour = static_cast<int16_t>(r.jour);
  d->LongitudeObservateur = r.champ == 4 ? static_cast<float>(10 * 3.14159265358979 / 180) : 0;
  int n = 0;
  const CorpsPassages corps = CorpsReguliers(&n);
  const AngleHoraireCorps& corpsDuChamp = r.champ == 1   ? corps.pointVernal
                                          : r.champ == 2 ? corps.soleil
                                          : r.champ <= 4 ? corps.lune
                                                         : corps.planete;
  CherchePassage(*d, corpsDuChamp, r.limite, r.prevue);
  return n;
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
  EXPECT_EQ(d.TitreDocument, "Veltaris – Année 2010");
  EXPECT_EQ(d.LigneGarde1, "Passages au");
  EXPECT_EQ(d.LigneGarde2, "Méridien de Greenwich");
  EXPECT_EQ(d.LigneGarde3, "");

  w.show();
  PremiereActivation(w);
  // Computed once only, although the wait window activates this window again as it closes:
  // exactly the evaluations of one direct computation of the same year (a second computation
  // doubles them).
  int uneFois = 0;
  EvaluationsParRecherche parRecherche;
  std::vector<RecherchePassage> recherches;
  {
    auto direct = std::make_unique<Définitions>();
    direct->Annee = d.Annee;
    direct->HauteurObservateur = 0;
    CalculePassagesGreenwich(*direct, CorpsReguliers(&uneFois, &parRecherche));
    recherches = RecherchesDeLAnnee(*direct);
  }
  ASSERT_GT(uneFois, 0);
  EXPECT_EQ(evaluations, uneFois);
  // And the year runs each search once: each day and field takes the evaluations of its search
  // run alone (a body searched twice takes twice as many). Nothing evaluated outside the
  // searches of the year.
  EXPECT_EQ(parRecherche.size(), recherches.size());
  int fautes = 0;
  for (const RecherchePassage& r : recherches) {
    const int seule = EvaluationsSeule(d.Annee, r);
    const int vues = parRecherche[{r.mois, r.jour, r.champ}];
    if (vues != seule && ++fautes <= 10)
      ADD_FAILURE() << "day " << r.jour << "/" << r.mois << ", field " << r.champ << ": " << vues
                    << " evaluations in the year, " << seule << " for the search alone";
  }
  EXPECT_EQ(fautes, 0);
  // One coarse bound, from the steps of a search rather than its constants: the searches pass
  // over the steps where no passage can be. Stepping through the minutes and then the seconds of
  // a passage one by one would take some 30 + 30 evaluations a search on average (60 measured
  // with the skips taken out); the skips leave a few a stage (17.5 measured). 30 a search, half
  // the first, fails when the skips are lost.
  const std::size_t plafond = 30 * recherches.size();
  EXPECT_LE(static_cast<std::size_t>(uneFois), plafond) << "the searches no longer skip";
  std::printf("  %d evaluations of the bodies for the year in %zu searches, ceiling %zu\n",
              uneFois, recherches.size(), plafond);
  EXPECT_EQ(d.PremiereActivation, FAUX);
  EXPECT_EQ(d.MoisEcranPassages, 1);
  EXPECT_FALSE(w.Command2->isEnabled());  // no printer configured
  EXPECT_EQ(w.Command4->toolTip(), "Page suivante");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(1, 1, 0)], "Vendredi 1er");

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
  EXPECT_EQ(Travail("JANVIER 2010. - PASSAGES AU MÉRIDIEN DE GREENWICH"), 1);
  EXPECT_EQ(Travail("DÉCEMBRE 2010. - PASSAGES AU MÉRIDIEN DE GREENWICH"), 12);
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
  EXPECT_EQ(Travail("JANVIER 2010. - PASSAGES AU MÉRIDIEN DE GREENWICH"), 1);
  EXPECT_EQ(Travail("NOVEMBRE 2010. - PASSAGES AU MÉRIDIEN DE GREENWICH"), 6);
  EXPECT_EQ(imprimante->travaux[7].Textes(), std::vector<QString>{"."});
  EXPECT_EQ(Travail("FÉVRIER 2010. - PASSAGES AU MÉRIDIEN DE GREENWICH"), 8);
  EXPECT_EQ(Travail("DÉCEMBRE 2010. - PASSAGES AU MÉRIDIEN DE GREENWICH"), 13);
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
  EXPECT_EQ(d.TitreDocument, "Veltaris – Année 2010");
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
