// The plot of the line of position refused (an intercept too large for the plotting sheet) in
// every exercise window that has a plot view: one box a request, and the window left on the sheet
// it showed, its view button, its scroll and its mode switch working as before.
#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <functional>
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

// The view button pressed while the plot cannot be drawn: exactly one box, the plot's refusal
// (its help the exercise's page, titled `pageAide`), and nothing else changed.
void RefusUneFois(FormulaireExercice& w, const char* pageAide) {
  const Etat avant = EtatDe(w);
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w.BoutonVue->click();
    const std::vector<plateforme::Message> boites = Boites(scenario);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].titre, "TRACE DE LA DROITE DE HAUTEUR IMPOSSIBLE");
    EXPECT_EQ(TitrePageAide(boites[0].contexteAide), pageAide);
  }
  EXPECT_TRUE(EtatDe(w) == avant) << "view " << w.Vue() << " at " << w.DecalagePage()
                                  << ", button " << w.BoutonVue->text().toStdString();
}

// In each window, a sight taken 30' above the altitude the body has at the estimated position:
// an intercept of some 30 miles, more than the 22.5 the plotting sheet takes (ExtensionTrace)
// and less than the 100 that would turn the sight away. In solution mode the view button goes
// to view 2, whose sheet is scrolled one Page Down; the plot is asked for: one box, view 2 stays
// as it was. Then Page Down scrolls view 2 with no box, the statement is shown on view 2 with
// no box, and the view button asks for the plot again: its box once more, and only it.
TEST_F(TracesRefuses, LaFenetreResteSurSaFeuille) {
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

    w->BoutonMode->click();
    w->BoutonVue->click();
    w->PageBas->click();
    ASSERT_EQ(w->Vue(), 2);
    const int decalage = w->DecalagePage();
    ASSERT_LT(decalage, 0);
    EXPECT_EQ(w->BoutonVue->text(), "&Tracé de la droite");
    EXPECT_EQ(w->BoutonVue->toolTip(), "Cliquez ici pour afficher le tracé de la droite de hauteur");
    EXPECT_EQ(w->Picture1->geometry(), plateforme::RectTwips(0, 0, 11895, 7915));
    ASSERT_NO_FATAL_FAILURE(RefusUneFois(*w, c.pageAide));

    // Page Down scrolls the sheet shown, and asks nothing.
    {
      ScenarioVerifie rien;
      const QImage feuille = w->Picture1->Image();
      w->PageBas->click();
      EXPECT_LT(w->DecalagePage(), decalage);
      EXPECT_NE(w->Picture1->Image(), feuille) << "the sheet drawn further down";
      w->BoutonMode->click();
      EXPECT_EQ(d.ModeSolution, FAUX);
    }
    EXPECT_EQ(w->Vue(), 2);
    EXPECT_EQ(w->BoutonMode->text(), "&Solution");
    // One box a request: the plot asked for again, in statement mode.
    ASSERT_NO_FATAL_FAILURE(RefusUneFois(*w, c.pageAide));
    EXPECT_EQ(w->BoutonVue->toolTip(), "Cliquez ici pour afficher le canevas de Mercator");
  }
}

}  // namespace
