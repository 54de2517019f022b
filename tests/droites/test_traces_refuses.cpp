// The plot of the line of position refused (an intercept too large for the plotting sheet) in
// every exercise window that has a plot view: one box a press of the view button, which passes
// over the plot to the first sheet, so that every sheet stays reachable.
#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "astronomie/calendrier.h"
#include "canevas/trace_droite.h"
#include "droites/fenetres/formulaire_exercice.h"
#include "saisie/hauteur_aleatoire.h"
#include "tests/commun/contextes_aide.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/droites/astres_places.h"
#include "tests/droites/exercice_essai.h"
#include "tests/droites/planete_essai.h"
#include "tests/principal/outils_fenetres.h"

using essai_exercice::Ouvre;
using essai_exercice::Saisie;

namespace {

class TracesRefuses : public essai_exercice::FenetresExerciceEssai {
 protected:
  void SetUp() override {
    // The star window reads its star from the program folder.
    ASSERT_TRUE(essai_exercice::InstalleEtoilesEssai(d, Programme()));
    FenetresExerciceEssai::SetUp();
  }
};

// What the window shows: its view, its scroll, its button, the picture box.
struct Etat {
  int vue;
  int decalage;
  QString legende;
  QString bulle;
  QRect boite;
  QImage image;
  bool operator==(const Etat&) const = default;
};
Etat EtatDe(const FormulaireExercice& w) {
  return {w.Vue(), w.DecalagePage(), w.BoutonVue->text(), w.BoutonVue->toolTip(),
          w.Picture1->geometry(), w.Picture1->Image()};
}
std::string Decrit(const Etat& e) {
  return "view " + std::to_string(e.vue) + " at " + std::to_string(e.decalage) + ", button " +
         e.legende.toStdString();
}

// The view button pressed with the plot next: exactly one box, the plot's refusal (its help the
// exercise's page, titled `pageAide`), and the window then shows `apres`.
void RefusPuis(FormulaireExercice& w, const char* pageAide, const Etat& apres) {
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w.BoutonVue->click();
    const std::vector<plateforme::Message> boites = Boites(scenario);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].titre, "TRACÉ DE LA DROITE DE HAUTEUR IMPOSSIBLE");
    EXPECT_EQ(TitrePageAide(boites[0].contexteAide), pageAide);
  }
  const Etat etat = EtatDe(w);
  EXPECT_TRUE(etat == apres) << Decrit(etat) << ", expected " << Decrit(apres);
}

// The view button pressed with no refusal to come: no box, and the window then shows `apres`.
void SansBoitePuis(FormulaireExercice& w, const Etat& apres) {
  {
    ScenarioVerifie rien;
    w.BoutonVue->click();
  }
  const Etat etat = EtatDe(w);
  EXPECT_TRUE(etat == apres) << Decrit(etat) << ", expected " << Decrit(apres);
}

// In each window, a sight taken 30' above the altitude the body has at the estimated position:
// an intercept of some 30 miles, more than the 22.5 the plotting sheet takes (ExtensionTrace)
// and less than the 100 that would turn the sight away. From view 2 the view button asks for
// the plot: one box, then view 1 at the top of its sheet, its caption and tooltip naming view 2;
// the next press goes to view 2 with no box, the next gives the box once more and view 1 again.
// In the statement and in the solution, from view 2 at its top or scrolled down, and after
// view 1 was scrolled.
TEST_F(TracesRefuses, LeTraceRefuseMeneALaPremiereFeuille) {
  struct Cas {
    const char* fenetre;
    AstreExercice astre;
    std::function<Saisie()> saisie;
    const char* pageAide;
  };
  const Cas cas[] = {
      // An afternoon Sun of the summer solstice, some 55° high.
      {"ExoSoleil", AstreExercice::Soleil,
       [] { return Saisie{2024, 6, 21, 14, 35, 42, 47.5f, 3.25f, -3, 2.5f, 0}; },
       "Exercice de droite de hauteur du Soleil"},
      // Véga (star 144) some 40° high in the east on a June evening.
      {"ExoEtoile", AstreExercice::Etoile,
       [this] {
         return essai_exercice::LEtoileA(d, {2024, 6, 21, 21, 30, 0, 47.5f, 0, 0, 2.5f, 0, 144},
                                         40, true);
       },
       "Exercice de droite de hauteur d'étoile"},
      // Jupiter some 35° high in the west from 20° S.
      {"ExoPlanete", AstreExercice::Planete,
       [this] {
         Saisie s{2023, 12, 15, 21, 40, 0, -20.0f, 0, 2, 4};
         s.planete = 2;
         EXPECT_TRUE(essai_planete::PlaceLaPlanete(d, s, 35, false));
         return s;
       },
       "Exercice de droite de hauteur de planète"},
      // The Moon some 35° high in the west on a June evening.
      {"ExoLune", AstreExercice::Lune,
       [] {
         return essai_exercice::LaLuneA({2024, 6, 14, 21, 17, 42, 47.5f, 0, 2, 2.5f, 0}, 35,
                                        false);
       },
       "Exercice de droite de hauteur de Lune"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fenetre);
    const Saisie s = c.saisie();
    Saisit(s, c.astre);
    SaisitHauteur(s, c.astre, d.HauteurInstrumentaleAleatoire + 0.5f);
    FormateDateHeure(d);
    QPointer<FormulaireExercice> w = Ouvre<FormulaireExercice>(d, QString::fromUtf8(c.fenetre));
    ASSERT_FALSE(w.isNull());
    struct Ferme {
      QPointer<FormulaireExercice>& w;
      ~Ferme() { delete w.data(); }
    } ferme{w};
    ASSERT_EQ(ExtensionTrace(d.Intercept, d.AzimutVrai), 0) << "intercept " << d.Intercept;

    // The statement: view 1 as opened, view 2 as the view button brings it; then the plot
    // asked for: its box, and view 1 again.
    const Etat enonce1 = EtatDe(*w);
    ASSERT_EQ(enonce1.vue, 1);
    EXPECT_EQ(enonce1.decalage, 0);
    EXPECT_EQ(enonce1.legende, "Intercept et &azimut");
    EXPECT_EQ(enonce1.bulle,
              "Cliquez ici pour afficher le canevas pour les calculs de l'intercept et de "
              "l'azimut");
    EXPECT_EQ(enonce1.boite, plateforme::RectTwips(0, 0, 11895, 7915));
    {
      ScenarioVerifie rien;
      w->BoutonVue->click();
    }
    const Etat enonce2 = EtatDe(*w);
    ASSERT_EQ(enonce2.vue, 2);
    EXPECT_EQ(enonce2.legende, "&Tracé de la droite");
    EXPECT_EQ(enonce2.bulle, "Cliquez ici pour afficher le canevas de Mercator");
    ASSERT_NO_FATAL_FAILURE(RefusPuis(*w, c.pageAide, enonce1));

    // The solution, on view 1 with no box; view 2 as the view button brings it.
    {
      ScenarioVerifie rien;
      w->BoutonMode->click();
    }
    EXPECT_EQ(d.ModeSolution, VRAI);
    const Etat solution1 = EtatDe(*w);
    EXPECT_EQ(solution1.vue, 1);
    EXPECT_EQ(solution1.legende, enonce1.legende);
    EXPECT_EQ(solution1.bulle, enonce1.bulle);
    EXPECT_NE(solution1.image, enonce1.image) << "the solution's cells filled";
    {
      ScenarioVerifie rien;
      w->BoutonVue->click();
    }
    const Etat solution2 = EtatDe(*w);
    ASSERT_EQ(solution2.vue, 2);
    EXPECT_EQ(solution2.decalage, 0);
    EXPECT_EQ(solution2.legende, "&Tracé de la droite");
    EXPECT_EQ(solution2.bulle, "Cliquez ici pour afficher le tracé de la droite de hauteur");

    // View 2 scrolled, then the plot asked for: its box, and the first sheet at its top.
    w->PageBas->click();
    ASSERT_LT(w->DecalagePage(), 0);
    ASSERT_NO_FATAL_FAILURE(RefusPuis(*w, c.pageAide, solution1));
    // Page Down scrolls the sheet shown, and asks nothing.
    {
      ScenarioVerifie rien;
      w->PageBas->click();
      EXPECT_LT(w->DecalagePage(), 0);
      EXPECT_NE(w->Picture1->Image(), solution1.image) << "the sheet drawn further down";
    }
    EXPECT_EQ(w->Vue(), 1);
    // Every sheet reachable, the box once a press.
    ASSERT_NO_FATAL_FAILURE(SansBoitePuis(*w, solution2));
    ASSERT_NO_FATAL_FAILURE(RefusPuis(*w, c.pageAide, solution1));
    ASSERT_NO_FATAL_FAILURE(SansBoitePuis(*w, solution2));

    // Back to the statement on view 2, with no box; the plot asked for again.
    {
      ScenarioVerifie rien;
      w->BoutonMode->click();
    }
    EXPECT_EQ(w->BoutonMode->text(), "&Solution");
    EXPECT_TRUE(EtatDe(*w) == enonce2) << Decrit(EtatDe(*w));
    ASSERT_NO_FATAL_FAILURE(RefusPuis(*w, c.pageAide, enonce1));
  }
}

}  // namespace
