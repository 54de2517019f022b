// The date and the time of the sight: the exercise calendar and the clock dialog.
#include <gtest/gtest.h>

#include <QTest>
#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>

#include <cmath>
#include <functional>
#include <numbers>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "commun/fenetres/interface.h"
#include "plateforme/dialogues.h"
#include "plateforme/surface.h"
#include "saisie/fenetres/calendrier_perpetuel_exercice.h"
#include "saisie/fenetres/choix_heure_exercice.h"
#include "tests/commun/barre_essai.h"
#include "tests/commun/bloc.h"
#include "tests/commun/encre_texte.h"
#include "tests/commun/instant.h"
#include "tests/principal/outils_fenetres.h"

using plateforme::Scenario;

namespace {

class DateHeureExercice : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    d.BullesAideActives = VRAI;
    d.ContexteAideCourant = 37;
  }

  // The exercise instant, and the date text the entry window leaves for the calendar.
  void Exercice(int a, int m, int j, float h, int mn, int s) {
    d.DateHeureExercice = Instant(a, m, j, h, mn, s);
    d.JourJulienMemorise = d.DateHeureExercice;
    d.JourJulien = d.DateHeureExercice;
    FormateDateHeure(d);
  }
  static double Instant(int a, int m, int j, float h = 0, int mn = 0, int s = 0) {
    auto b = std::make_unique<Définitions>();
    return JourJulienDeLaDate(*b, a, m, j, h, mn, s);
  }

  // Opens the calendar modally; `action` works in it and must close it.
  void Calendrier(const std::function<void(CalendrierPerpetuelExercice&)>& action) {
    scenario.Remplit([&](QWidget& f) { action(static_cast<CalendrierPerpetuelExercice&>(f)); });
    try {
      plateforme::OuvreModal(new CalendrierPerpetuelExercice(d, nullptr), nullptr);
    } catch (const plateforme::ReponseManquante& e) {
      ADD_FAILURE() << e.quoi;
    }
  }

  Scenario scenario;
};

int BoutonGras(const CalendrierMensuel& c) {
  int gras = -1;
  for (int i = 0; i < 42; ++i)
    if (c.Command1[i]->font().bold()) {
      EXPECT_EQ(gras, -1) << "one button in bold";
      gras = i;
    }
  return gras;
}

}  // namespace

TEST_F(DateHeureExercice, CalendrierGardeLHeureDeLExercice) {
  Exercice(2009, 5, 3, 14, 5, 30);
  const std::string texteAppelant = d.DateTexte;
  Calendrier([&](CalendrierPerpetuelExercice& c) {
    // The title is a sentence: the day name in lower case.
    EXPECT_EQ(c.windowTitle().toStdString(),
              "Date actuelle\u00A0: " + DateDansUnePhrase(texteAppelant));
    EXPECT_EQ(c.windowTitle().toStdString(), "Date actuelle\u00A0: dimanche 3 mai 2009");
    EXPECT_EQ(c.Label2->text().toStdString(), texteAppelant);
    EXPECT_EQ(c.Text2->text(), QStringLiteral("2009"));
    EXPECT_EQ(c.Combo1->currentText(), QStringLiteral("Mai"));
    EXPECT_EQ(ContexteAideDe(&c), 37);
    EXPECT_EQ(c.Command1[0]->toolTip(), QStringLiteral("Cliquez sur le jour du calcul"));
    // 1 May 2009 was a Friday: button 4; the 3rd in bold.
    EXPECT_EQ(c.PremierJourGrille(), 4);
    EXPECT_EQ(BoutonGras(c), 6);
    EXPECT_EQ(d.JourJulienAffiche, Instant(2009, 5, 3));
    c.Combo1->setCurrentIndex(5);
    c.Command1[c.PremierJourGrille() + 9]->click();
    EXPECT_EQ(c.Label2->text(), QStringLiteral("Mercredi 10 juin 2009"));
    c.Command2->click();
  });
  EXPECT_EQ(d.DateHeureExercice, Instant(2009, 6, 10, 14, 5, 30));
  EXPECT_EQ(d.JourJulienMemorise, d.DateHeureExercice);
  EXPECT_EQ(d.CalendrierValide, VRAI);
  auto b = std::make_unique<Définitions>();
  b->JourJulien = d.DateHeureExercice;
  CalculeDeltaT(*b);
  EXPECT_EQ(d.DeltaT, b->DeltaT);

  // Annuler leaves the instant.
  d.CalendrierValide = FAUX;
  Exercice(2009, 5, 3, 14, 5, 30);
  Calendrier([&](CalendrierPerpetuelExercice& c) {
    c.Command1[c.PremierJourGrille() + 20]->click();
    c.Command3->click();
  });
  EXPECT_EQ(d.DateHeureExercice, Instant(2009, 5, 3, 14, 5, 30));
  EXPECT_EQ(d.JourJulienMemorise, d.DateHeureExercice);
  EXPECT_EQ(d.CalendrierValide, FAUX);
  EXPECT_EQ(d.JourJulienAffiche, Instant(2009, 5, 21)) << "the day last selected";
}

TEST_F(DateHeureExercice, CalendrierGrillesEtReports) {
  Exercice(2010, 2, 17, 8, 0, 0);
  Calendrier([&](CalendrierPerpetuelExercice& c) {
    // February 2010 starts on a Monday: 1 to 28 enabled, then 1 to 14 March greyed.
    EXPECT_EQ(c.PremierJourGrille(), 0);
    for (int i = 0; i < 42; ++i) {
      EXPECT_EQ(c.Command1[i]->text().toInt(), i < 28 ? i + 1 : i - 27) << i;
      EXPECT_EQ(c.Command1[i]->isEnabled(), i < 28) << i;
    }
    // On the pixels: March's days greyed as the platform greys a disabled button, February's in
    // the window's text colour.
    const QColor grise =
        QApplication::palette(c.Command1[28]).color(QPalette::Disabled, QPalette::ButtonText);
    const QColor noir = plateforme::CouleurQt(d.CouleursInterface[CouleurTexte]);
    EXPECT_TRUE(EncreDe(EncreDuTexte(c.Command1[27]), noir, grise)) << "28 February";
    EXPECT_TRUE(EncreDe(EncreDuTexte(c.Command1[28]), grise, noir)) << "1 March";
    // August 2010 starts on a Sunday: the seventh cell, after six greyed days of July.
    c.Combo1->setCurrentIndex(7);
    EXPECT_EQ(c.PremierJourGrille(), 6);
    EXPECT_EQ(c.Command1[0]->text(), QStringLiteral("26"));
    EXPECT_FALSE(c.Command1[5]->isEnabled());
    // 31 January, then February: 3 March 2009, the list on "Mars".
    c.Text2->setText(QStringLiteral("2009"));
    c.Combo1->setCurrentIndex(0);
    c.Command1[c.PremierJourGrille() + 30]->click();
    c.Combo1->setCurrentIndex(1);
    EXPECT_EQ(c.Combo1->currentText(), QStringLiteral("Mars"));
    EXPECT_EQ(c.Label2->text(), QStringLiteral("Mardi 3 mars 2009"));
    // 29 February 2008, then 2009: 1 March 2009.
    c.Text2->setText(QStringLiteral("2008"));
    c.Combo1->setCurrentIndex(1);
    c.Command1[c.PremierJourGrille() + 28]->click();
    EXPECT_EQ(c.Label2->text(), QStringLiteral("Vendredi 29 février 2008"));
    c.Text2->setText(QStringLiteral("2009"));
    EXPECT_EQ(c.Label2->text(), QStringLiteral("Dimanche 1er mars 2009"));
    c.Command2->click();
  });
  EXPECT_EQ(d.DateHeureExercice, Instant(2009, 3, 1, 8, 0, 0));
}

TEST_F(DateHeureExercice, CalendrierOctobre1582EtAnneesZero) {
  // An exercise dated in 1582 (no year the box takes) opens the calendar there.
  Exercice(1582, 5, 20, 12, 0, 0);
  Calendrier([&](CalendrierPerpetuelExercice& c) {
    c.Combo1->setCurrentIndex(9);
    EXPECT_TRUE(c.Label2->text().endsWith(QStringLiteral(" 1er octobre 1582")));
    std::vector<int> jours;
    for (int i = 0; i < 42; ++i)
      if (c.Command1[i]->isEnabled()) jours.push_back(c.Command1[i]->text().toInt());
    ASSERT_EQ(jours.size(), 21u);
    EXPECT_EQ(jours[3], 4);
    EXPECT_EQ(jours[4], 15);
    c.Command1[c.PremierJourGrille() + 4]->click();
    EXPECT_EQ(c.Label2->text(), QStringLiteral("Vendredi 15 octobre 1582"));
    // A year the box does not take leaves the date as it was, years before 0 among them: no
    // year before our era is typed.
    for (const char* t : {"-5", "-50000", "0", "-1"}) {
      c.Text2->setText(QString::fromUtf8(t));
      EXPECT_EQ(d.Annee, 1582) << t;
      EXPECT_EQ(c.Label2->text(), QStringLiteral("Vendredi 15 octobre 1582")) << t;
    }
    c.Command3->click();
  });
  // Year 0 is written -1.
  Exercice(0, 3, 1, 0, 0, 0);
  Calendrier([&](CalendrierPerpetuelExercice& c) {
    EXPECT_EQ(c.Text2->text(), QStringLiteral("-1"));
    c.Command3->click();
  });
}

TEST_F(DateHeureExercice, CalendrierAnneeTapeeEtRefusee) {
  Exercice(2009, 5, 3, 14, 5, 30);
  Calendrier([&](CalendrierPerpetuelExercice& c) {
    // Typing 2200 over the year: 2, 22, 220 leave the date as it was, then the message at the
    // fourth digit, and 2009, the year in force, wholly selected.
    scenario.RepondOK();
    for (const char* t : {"2", "22", "220"}) {
      c.Text2->setText(QString::fromUtf8(t));
      EXPECT_EQ(c.Label2->text(), QStringLiteral("Dimanche 3 mai 2009")) << t;
    }
    c.Text2->setText(QStringLiteral("2200"));
    EXPECT_EQ(c.Text2->text(), QStringLiteral("2009"));
    EXPECT_EQ(c.Text2->selectedText(), QStringLiteral("2009"));
    EXPECT_EQ(d.Annee, 2009);
    // 1850 and Enter: OK refuses it, the message, and the calendar stays open.
    c.Text2->setText(QStringLiteral("1850"));
    c.Text2->setFocus();
    scenario.RepondOK();
    QTest::keyClick(c.Text2, Qt::Key_Return);
    EXPECT_TRUE(c.isVisible());
    // The focus is back in the year box: leaving it by "&Annuler" checks the year once more.
    if (c.Text2->hasFocus()) scenario.RepondOK();
    c.Command3->click();
  });
  EXPECT_EQ(d.DateHeureExercice, Instant(2009, 5, 3, 14, 5, 30));
  EXPECT_EQ(d.CalendrierValide, FAUX);
  const auto boites = Boites(scenario);
  ASSERT_GE(boites.size(), 2u);
  EXPECT_EQ(boites[0].titre, QStringLiteral("FORMAT DE DATE INVALIDE\u00A0!"));
  EXPECT_EQ(boites[1].texte, QStringLiteral("     L'année doit être comprise entre 1900 et 2100."));
  EXPECT_EQ(boites[1].contexteAide, 5);
}

TEST_F(DateHeureExercice, CalendrierAnnulerALaSourisDepuisLAnnee) {
  Exercice(2009, 5, 3, 14, 5, 30);
  d.SaisieValidee = FAUX;
  Calendrier([&](CalendrierPerpetuelExercice& c) {
    c.activateWindow();
    c.Text2->setFocus();
    QApplication::processEvents();
    c.Text2->setText(QStringLiteral("1850"));
    const QPointF centre(c.Command3->width() / 2.0, c.Command3->height() / 2.0);
    QMouseEvent appui(QEvent::MouseButtonPress, centre, c.Command3->mapToGlobal(centre),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c.Command3, &appui);
  });
  EXPECT_EQ(Boites(scenario).size(), 0u) << "closed without the year message";
  EXPECT_EQ(d.DateHeureExercice, Instant(2009, 5, 3, 14, 5, 30));
  EXPECT_EQ(d.SaisieValidee, FAUX) << "the exercise calendar's flag is its own";
}

namespace {

// The face hands drawn (pen of the face colour, from the centre), by pen width: 3 hour,
// 2 minute, 1 second; their angles in degrees clockwise from twelve.
std::map<int, double> AnglesAiguilles(double heure, int minute, int seconde) {
  plateforme::SurfaceEnregistreuse s;
  DessineAiguilles(s, 2775, heure, minute, seconde);
  std::map<int, double> angles;
  for (const auto& t : s.traces)
    if (t.genre == plateforme::Trace::Genre::Ligne && t.couleur == CouleurTrait &&
        t.x1 == 2775 / 2.0 && t.y1 == 2775 / 2.0) {
      double a = std::atan2(t.x2 - t.x1, t.y1 - t.y2) * 180 / std::numbers::pi;
      if (a < 0) a += 360;
      angles[t.largeurTrait] = a;
    }
  return angles;
}

}  // namespace

TEST(Horloge, AiguillesEtCadran) {
  auto a = AnglesAiguilles(14, 5, 30);
  EXPECT_NEAR(a[3], (2 + 5.5 / 60) * 30, 1e-9);
  EXPECT_NEAR(a[2], 5.5 * 6, 1e-9);
  EXPECT_NEAR(a[1], 30 * 6 % 360, 1e-9);
  // A 12-hour dial: 13 h to 23 h as 1 h to 11 h; 0 h and 12 h both at twelve.
  for (int h = 13; h <= 23; ++h) EXPECT_NEAR(AnglesAiguilles(h, 0, 0)[3], (h - 12) * 30, 1e-9);
  EXPECT_NEAR(std::fmod(AnglesAiguilles(12, 0, 0)[3], 360), 0, 1e-9);
  EXPECT_NEAR(AnglesAiguilles(0, 0, 0)[3], 0, 1e-9);

  plateforme::SurfaceEnregistreuse s;
  DessineCadran(s, 2775);
  int points = 0, traits = 0;
  for (const auto& t : s.traces) {
    points += t.genre == plateforme::Trace::Genre::Cercle;
    traits += t.genre == plateforme::Trace::Genre::Ligne;
  }
  EXPECT_EQ(points, 24);   // 12 dots, shadow and face
  EXPECT_EQ(traits, 120);  // 60 ticks, shadow and face
  const auto textes = s.Textes();
  ASSERT_EQ(textes.size(), 24u);
  EXPECT_EQ(textes[0]->texte, QStringLiteral("12"));
  EXPECT_EQ(textes[0]->x1, 1240 + 30);
  EXPECT_EQ(textes[0]->couleur, CouleurOmbre);
  EXPECT_EQ(textes[15]->texte, QStringLiteral("3"));
  EXPECT_EQ(textes[15]->x1, 2510);
  EXPECT_EQ(textes[15]->y1, 1260);
  EXPECT_EQ(textes[15]->couleur, CouleurTrait);
  EXPECT_EQ(textes[15]->police.nom, QStringLiteral("Tahoma"));
  EXPECT_TRUE(textes[15]->police.gras);
}

TEST_F(DateHeureExercice, HeureChargeeEtValidee) {
  Exercice(2009, 5, 3, 14, 5, 30);
  const double instant = d.DateHeureExercice;
  {
    ChoixHeureExercice f(d, nullptr);
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Choix de l'heure"));
    EXPECT_EQ(ContexteAideDe(&f), 37);
    EXPECT_EQ(f.focusWidget(), f.Command1);
    EXPECT_EQ(f.HScroll2->value(), 14);
    EXPECT_EQ(f.HScroll3->value(), 5);
    EXPECT_EQ(f.HScroll4->value(), 30);
    EXPECT_EQ(f.Label1[0]->text(), QStringLiteral("14 heures"));
    EXPECT_EQ(f.Label1[1]->text(), QStringLiteral("5 minutes"));
    EXPECT_EQ(f.Label1[2]->text(), QStringLiteral("30 secondes"));
    d.DateHeureExercice = 0;
    f.Command1->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }
  EXPECT_EQ(d.DateHeureExercice, instant) << "14:05:30 exactly";

  // The seconds bar from 59 to 0 leaves the minutes; Annuler leaves the instant.
  Exercice(2009, 5, 3, 14, 5, 59);
  const double avant = d.DateHeureExercice;
  {
    ChoixHeureExercice f(d, nullptr);
    f.HScroll4->setValue(0);
    EXPECT_EQ(d.Minute, 5);
    EXPECT_EQ(d.JourJulien, Instant(2009, 5, 3, 14, 5, 0));
    f.HScroll2->setValue(1);
    EXPECT_EQ(f.Label1[0]->text(), QStringLiteral("1 heure"));
    f.HScroll2->setValue(0);
    EXPECT_EQ(f.Label1[0]->text(), QStringLiteral("0 heure"));
    f.show();
    QTest::keyClick(f.HScroll3, Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Rejected);
  }
  EXPECT_EQ(d.DateHeureExercice, avant);
  // Enter on a bar validates.
  {
    ChoixHeureExercice f(d, nullptr);
    f.HScroll3->setValue(42);
    f.show();
    QTest::keyClick(f.HScroll4, Qt::Key_Return);
  }
  EXPECT_EQ(d.DateHeureExercice, Instant(2009, 5, 3, 14, 42, 59));
}

// The keys of the three bars go the way they point, each label following; then → on the hours,
// ← on the minutes and → on the seconds from 14 h 5 min 30 s, and Valider, give 15 h 4 min 31 s.
TEST_F(DateHeureExercice, HeureAuClavier) {
  Exercice(2009, 5, 3, 14, 5, 30);
  const auto unite = [](const char* mot) {
    return [mot](int v) {
      return QStringLiteral("%1 %2").arg(v).arg(QString::fromUtf8(mot) + (v > 1 ? "s" : ""));
    };
  };
  scenario.Remplit([&](QWidget& w) {
    auto& f = static_cast<ChoixHeureExercice&>(w);
    VerifieTouchesBarreH(f.HScroll2, f.HScroll2, f.Label1[0], unite("heure"), 14);
    VerifieTouchesBarreH(f.HScroll3, f.HScroll3, f.Label1[1], unite("minute"), 5);
    VerifieTouchesBarreH(f.HScroll4, f.HScroll4, f.Label1[2], unite("seconde"), 30);
    f.HScroll2->setValue(14);
    f.HScroll3->setValue(5);
    f.HScroll4->setValue(30);
    QTest::keyClick(f.HScroll2, Qt::Key_Right);
    QTest::keyClick(f.HScroll3, Qt::Key_Left);
    QTest::keyClick(f.HScroll4, Qt::Key_Right);
    f.Command1->click();
  });
  try {
    plateforme::OuvreModal(new ChoixHeureExercice(d, nullptr), nullptr);
  } catch (const plateforme::ReponseManquante& e) {
    ADD_FAILURE() << e.quoi;
  }
  EXPECT_EQ(d.DateHeureExercice, Instant(2009, 5, 3, 15, 4, 31));
}

TEST_F(DateHeureExercice, HeureAMinuitEtALaSecondePres) {
  // Within half a second of midnight: 0 h 0 min 0 s of the next day. Nothing moved, Valider
  // stores the loaded instant itself; a bar moved composes the time with that next day.
  const double presDeMinuit = Instant(2009, 5, 3, 23, 59, 59) + 0.7 / 86400;
  d.JourJulienMemorise = presDeMinuit;
  {
    ChoixHeureExercice f(d, nullptr);
    EXPECT_EQ(f.HScroll2->value(), 0);
    EXPECT_EQ(f.HScroll3->value(), 0);
    EXPECT_EQ(f.HScroll4->value(), 0);
    EXPECT_EQ(d.Jour, 4);
    f.Command1->click();
  }
  EXPECT_EQ(d.DateHeureExercice, presDeMinuit);
  {
    ChoixHeureExercice f(d, nullptr);
    f.HScroll3->setValue(1);
    f.Command1->click();
  }
  EXPECT_EQ(d.DateHeureExercice, Instant(2009, 5, 4, 0, 1, 0));
  // A fraction of a second is dropped at load.
  d.JourJulienMemorise = Instant(2009, 5, 3, 10, 20, 30) + 0.3 / 86400;
  {
    ChoixHeureExercice f(d, nullptr);
    f.Command1->click();
  }
  EXPECT_EQ(d.DateHeureExercice, Instant(2009, 5, 3, 10, 20, 30));
}
