// The year dialog.
#include <gtest/gtest.h>

#include "principal/fenetres/aide.h"
#include "tests/commun/bloc.h"
#include "commun/fenetres/choix_annee.h"
#include "commun/fenetres/interface.h"
#include "plateforme/horloge.h"
#include "tests/principal/outils_fenetres.h"

namespace {
class HeureFixe {
 public:
  explicit HeureFixe(HeureUTC h) { plateforme::FixeHeureSysteme(h); }
  ~HeureFixe() { plateforme::FixeHeureSysteme(std::nullopt); }
};
}  // namespace

TEST_F(BlocNeuf, ChoixAnneeChargementEtValidation) {
  HeureFixe heure({2026, 12, 12, 13, 45, 10, 500});
  d.ContexteAideCourant = 19;
  d.SaisieValidee = VRAI;
  ChoixAnnée dialogue(d, nullptr);
  EXPECT_EQ(dialogue.windowTitle(), QStringLiteral(" Choix de l'année de calcul"));
  EXPECT_EQ(ContexteAideDe(&dialogue), 19);
  EXPECT_EQ(d.SaisieValidee, FAUX);
  EXPECT_EQ(d.Annee, 2026);
  EXPECT_EQ(dialogue.Label3->text(), QStringLiteral("2026"));
  // The bar stops at 1900 and 2100.
  dialogue.HScroll4->setValue(1850);
  EXPECT_EQ(d.Annee, 1900);
  dialogue.HScroll4->setValue(2300);
  EXPECT_EQ(d.Annee, 2100);
  dialogue.HScroll4->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(dialogue.Label3->text(), QStringLiteral("2099"));
  EXPECT_EQ(d.Annee, 2099);

  dialogue.Command1->click();
  EXPECT_EQ(d.SaisieValidee, VRAI);
  EXPECT_DOUBLE_EQ(d.JourJulien, 2488049.5);  // 12 December 2099, 0 h UT (python3-ephem)
  // Delta T of that day: the installed leap-second file gives 37 s from 2017 on.
  EXPECT_DOUBLE_EQ(d.DeltaT, (37 + 32.184) / 60);
  // The time of day is that of the loading.
  EXPECT_FLOAT_EQ(d.Heure, 13);
  EXPECT_EQ(d.Minute, 45);
  EXPECT_EQ(d.Seconde, 10);
  EXPECT_EQ(dialogue.result(), QDialog::Accepted);
}

TEST_F(BlocNeuf, ChoixAnnee29FevrierAnneeCommune) {
  HeureFixe heure({2024, 2, 29, 0, 0, 0, 0});
  ChoixAnnée dialogue(d, nullptr);
  dialogue.HScroll4->setValue(2027);
  dialogue.Command1->click();
  EXPECT_DOUBLE_EQ(d.JourJulien, 2461465.5);  // 1 March 2027
}

TEST_F(BlocNeuf, ChoixAnneeEchapEtEntree) {
  HeureFixe heure({2030, 6, 1, 8, 0, 0, 0});
  {
    ChoixAnnée dialogue(d, nullptr);
    dialogue.show();
    QTest::keyClick(dialogue.HScroll4, Qt::Key_Escape);
    EXPECT_EQ(d.SaisieValidee, FAUX);
    EXPECT_FALSE(dialogue.isVisible());
  }
  {
    ChoixAnnée dialogue(d, nullptr);
    dialogue.show();
    QTest::keyClick(dialogue.HScroll4, Qt::Key_Return);
    EXPECT_EQ(d.SaisieValidee, VRAI);
    EXPECT_EQ(d.Annee, 2030);
  }
  {
    // Enter on a button presses that button.
    ChoixAnnée dialogue(d, nullptr);
    dialogue.show();
    QTest::keyClick(dialogue.Command2, Qt::Key_Return);
    EXPECT_EQ(d.SaisieValidee, FAUX);
    EXPECT_FALSE(dialogue.isVisible());
  }
  {
    ChoixAnnée dialogue(d, nullptr);
    dialogue.show();
    dialogue.close();  // the close box
    EXPECT_EQ(d.SaisieValidee, FAUX);
  }
}

TEST_F(BlocNeuf, ChoixAnneeBulles) {
  ChoixAnnée dialogue(d, nullptr);
  d.BullesAideActives = VRAI;
  dialogue.Activation();
  EXPECT_EQ(dialogue.Command1->toolTip(), QStringLiteral("Valider la sélection"));
  EXPECT_EQ(dialogue.Command2->toolTip(), QStringLiteral("Annuler la procédure en cours"));
  EXPECT_EQ(dialogue.Label3->toolTip(), QStringLiteral("Année du calcul"));
  d.BullesAideActives = FAUX;
  dialogue.Activation();
  EXPECT_TRUE(dialogue.Command1->toolTip().isEmpty());
}
