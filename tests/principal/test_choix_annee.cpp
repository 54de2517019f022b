// The year dialog.
#include <gtest/gtest.h>

#include <QWheelEvent>

#include <functional>

#include "principal/fenetres/aide.h"
#include "tests/commun/barre_essai.h"
#include "tests/commun/bloc.h"
#include "commun/fenetres/choix_annee.h"
#include "commun/fenetres/interface.h"
#include "plateforme/dialogues.h"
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

// The dialog opens with the focus on its bar, and its keys go the way they point: from this
// year, → and Enter give next year.
TEST_F(BlocNeuf, ChoixAnneeAuClavier) {
  HeureFixe heure({2026, 5, 20, 10, 0, 0, 0});
  plateforme::Scenario scenario;
  scenario.Remplit([&](QWidget& f) {
    auto& dialogue = static_cast<ChoixAnnée&>(f);
    QWidget* focus = dialogue.focusWidget();
    ASSERT_EQ(focus, dialogue.HScroll4);
    VerifieTouchesBarreH(dialogue.HScroll4, focus, dialogue.Label3,
                         [](int v) { return QString::number(v); }, 2026);
    dialogue.HScroll4->setValue(2026);
    QTest::keyClick(focus, Qt::Key_Right);
    QTest::keyClick(focus, Qt::Key_Return);
  });
  try {
    EXPECT_TRUE(ChoixAnnée::Demande(d, nullptr));
  } catch (const plateforme::ReponseManquante& e) {
    ADD_FAILURE() << e.quoi;
  }
  EXPECT_EQ(d.Annee, 2027);
}

// The arrow buttons, the track and the wheel of the bar: the left arrow, a click left of the
// thumb and the wheel turned away from the user give the year before; the right arrow, a click
// right of the thumb and the wheel turned toward the user the year after.
TEST_F(BlocNeuf, ChoixAnneeBoutonsPisteEtMolette) {
  HeureFixe heure({2026, 5, 20, 10, 0, 0, 0});
  ChoixAnnée dialogue(d, nullptr);
  dialogue.show();
  QScrollBar* b = dialogue.HScroll4;
  const auto molette = [b](int vers) {
    const QPointF p(PartieBarre(b, QStyle::SC_ScrollBarSlider).center());
    QWheelEvent e(p, b->mapToGlobal(p), QPoint(), QPoint(0, vers), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(b, &e);
  };
  struct Cas {
    const char* nom;
    std::function<void()> geste;
    int annee;
  };
  const Cas cas[] = {
      {"flèche de gauche",
       [&] { ClicBarre(b, PartieBarre(b, QStyle::SC_ScrollBarSubLine).center()); }, 2025},
      {"flèche de droite",
       [&] { ClicBarre(b, PartieBarre(b, QStyle::SC_ScrollBarAddLine).center()); }, 2027},
      {"piste à gauche du curseur",
       [&] {
         const QRect r = PartieBarre(b, QStyle::SC_ScrollBarSlider);
         ClicBarre(b, {r.left() - 3, r.center().y()});
       },
       2025},
      {"piste à droite du curseur",
       [&] {
         const QRect r = PartieBarre(b, QStyle::SC_ScrollBarSlider);
         ClicBarre(b, {r.right() + 3, r.center().y()});
       },
       2027},
      {"molette vers l'avant", [&] { molette(120); }, 2025},
      {"molette vers soi", [&] { molette(-120); }, 2027},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    b->setValue(2026);
    c.geste();
    EXPECT_EQ(b->value(), c.annee);
    EXPECT_EQ(dialogue.Label3->text(), QString::number(c.annee));
  }
}
