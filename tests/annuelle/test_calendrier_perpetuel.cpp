// The perpetual calendar: the grid of each month, the month list and the year box, and what OK
// leaves for the daily pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QTest>

#include <functional>

#include "tests/commun/barre_essai.h"
#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "annuelle/fenetres/calendrier_perpetuel.h"
#include "plateforme/dialogues.h"
#include "plateforme/horloge.h"

using namespace plateforme;

namespace {

class HorlogeFixee {
 public:
  explicit HorlogeFixee(HeureUTC h) { FixeHeureSysteme(h); }
  ~HorlogeFixee() { FixeHeureSysteme(std::nullopt); }
};

class Calendrier : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    d.BullesAideActives = VRAI;
  }

  // Opens the calendar on the clock's day; `action` works in it and must close it.
  void Ouvre(const HeureUTC& maintenant, const std::function<void(CalendrierPerpetuel&)>& action) {
    HorlogeFixee horloge(maintenant);
    scenario.Remplit([&](QWidget& f) { action(static_cast<CalendrierPerpetuel&>(f)); });
    try {
      OuvreModal(new CalendrierPerpetuel(d, nullptr), nullptr);
    } catch (const ReponseManquante& e) {
      ADD_FAILURE() << e.quoi;
    }
  }

  static double JourJulienDe(int a, int m, int j) {
    auto b = std::make_unique<Définitions>();
    b->Annee = static_cast<int16_t>(a), b->Mois = static_cast<int16_t>(m);
    b->Jour = static_cast<int16_t>(j);
    CalculeJourJulien(*b);
    return b->JourJulien;
  }

  Scenario scenario;
};

// Captions of the 42 day buttons, and which are enabled.
std::vector<int> Legendes(const CalendrierPerpetuel& c) {
  std::vector<int> v;
  for (auto* b : c.Command1) v.push_back(b->text().toInt());
  return v;
}
std::vector<int> Actifs(const CalendrierPerpetuel& c) {
  std::vector<int> v;
  for (int i = 0; i < 42; ++i)
    if (c.Command1[i]->isEnabled()) v.push_back(i);
  return v;
}
int BoutonGras(const CalendrierPerpetuel& c) {
  int gras = -1;
  for (int i = 0; i < 42; ++i)
    if (c.Command1[i]->font().bold()) {
      EXPECT_EQ(gras, -1) << "one button in bold";
      gras = i;
    }
  return gras;
}
std::vector<int> Suite(int de, int a) {
  std::vector<int> v;
  for (int n = de; n <= a; ++n) v.push_back(n);
  return v;
}
std::vector<int> Joins(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

}  // namespace

TEST_F(Calendrier, OuvreSurAujourdhuiEtOKDonneLeJourAZeroHeure) {
  Ouvre({2010, 1, 31, 17, 45, 12}, [&](CalendrierPerpetuel& c) {
    EXPECT_EQ(c.windowTitle(), "Date actuelle\u00A0: dimanche 31 janvier 2010");
    EXPECT_EQ(c.Label3->text(), "Dimanche 31 janvier 2010");
    EXPECT_EQ(c.Label4->text(), "1");
    EXPECT_EQ(c.Text2->text(), "2010");
    EXPECT_EQ(c.Combo1->currentText(), "Janvier");
    // 1 January 2010 was a Friday: button 4.
    EXPECT_EQ(c.PremierJourGrille(), 4);
    EXPECT_EQ(BoutonGras(c), 4 + 30);
    EXPECT_EQ(c.Command1[0]->toolTip(), "Cliquez sur le jour du calcul");
    // The weekday headers, each with its capital.
    const char* jours[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
    for (int i = 0; i < 7; ++i) {
      const auto* entete = c.findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(i));
      ASSERT_NE(entete, nullptr) << i;
      EXPECT_EQ(entete->text(), QString::fromUtf8(jours[i]));
    }
    EXPECT_EQ(d.JourJulienAffiche, JourJulienDe(2010, 1, 31) + (17 * 3600 + 45 * 60 + 12) / 86400.0);
    c.Command2->click();
  });
  EXPECT_EQ(d.CalendrierValide, VRAI);
  EXPECT_EQ(d.JourDebutCalcul, JourJulienDe(2010, 1, 31));
  EXPECT_EQ(d.JourFinCalcul, d.JourDebutCalcul);
  EXPECT_EQ(d.JourJulienAffiche, d.JourDebutCalcul);
  EXPECT_EQ(d.Annee, 2010);
  EXPECT_EQ(d.Mois, 1);
  EXPECT_EQ(d.Jour, 31);
  EXPECT_EQ(d.Heure, 0);
  EXPECT_EQ(d.Minute, 0);
  EXPECT_EQ(d.Seconde, 0);
  EXPECT_NEAR(d.DeltaT * 60, 66.184, 1e-6);  // TAI - UTC 34 s in 2010, + 32.184 s
}

TEST_F(Calendrier, FevrierDepuisLe31JanvierPasseEnMars) {
  // 31 January, then "Février": 3 March, or 2 March in a leap year; the list shows "Mars".
  const struct {
    int annee, jour;
    const char* date;
  } cas[] = {{2010, 3, "Mercredi 3 mars 2010"}, {2012, 2, "Vendredi 2 mars 2012"}};
  for (const auto& k : cas) {
    Ouvre({k.annee, 1, 31, 8, 0, 0}, [&](CalendrierPerpetuel& c) {
      c.Combo1->setCurrentIndex(1);
      EXPECT_EQ(c.Combo1->currentText(), "Mars");
      EXPECT_EQ(c.Label3->text(), k.date);
      EXPECT_EQ(c.Command1[BoutonGras(c)]->text().toInt(), k.jour);
      EXPECT_EQ(BoutonGras(c), c.PremierJourGrille() + k.jour - 1);
      c.Command2->click();
    });
    EXPECT_EQ(d.JourDebutCalcul, JourJulienDe(k.annee, 3, k.jour)) << k.annee;
  }
}

TEST_F(Calendrier, GrillesDesMois) {
  struct Cas {
    int annee, mois;
    int premier;                // button of day 1
    std::vector<int> legendes;  // the 42 captions
    const char* commentaire;
  };
  const Cas cas[] = {
      // February 2010 starts on a Monday: no day of January, 28 days, then 1 to 14 March.
      {2010, 2, 0, Joins({Suite(1, 28), Suite(1, 14)}), "février 2010"},
      // August 2010 starts on a Sunday: 26 to 31 July, the 31st on button 36.
      {2010, 8, 6, Joins({Suite(26, 31), Suite(1, 31), Suite(1, 5)}), "août 2010"},
      // October 1582: the 4th (Julian) is followed by the 15th (Gregorian).
      {1582, 10, 0, Joins({Suite(1, 4), Suite(15, 31), Suite(1, 21)}), "octobre 1582"},
      // February 2012, leap year, starts on a Wednesday.
      {2012, 2, 2, Joins({Suite(30, 31), Suite(1, 29), Suite(1, 11)}), "février 2012"},
  };
  for (const Cas& k : cas) {
    // Opened in the year (1582 is no year the box takes), then the month chosen.
    Ouvre({k.annee, 6, 15, 12, 0, 0}, [&](CalendrierPerpetuel& c) {
      c.Combo1->setCurrentIndex(k.mois - 1);
      EXPECT_EQ(c.PremierJourGrille(), k.premier) << k.commentaire;
      EXPECT_EQ(Legendes(c), k.legendes) << k.commentaire;
      // The neighbouring months' days are disabled.
      std::vector<int> actifs = Actifs(c);
      ASSERT_FALSE(actifs.empty());
      EXPECT_EQ(actifs.front(), k.premier) << k.commentaire;
      EXPECT_EQ(static_cast<int>(actifs.size()), actifs.back() - actifs.front() + 1);
      c.Command3->click();
    });
  }
}

TEST_F(Calendrier, Octobre1582) {
  // Opened on a clock of 1582 (no year the box takes).
  Ouvre({1582, 6, 15, 12, 0, 0}, [&](CalendrierPerpetuel& c) {
    // From the 15th of another month, October starts again on the 1st.
    c.Combo1->setCurrentIndex(9);
    EXPECT_EQ(c.Label3->text().toStdString().find(" 1er octobre 1582") != std::string::npos, true)
        << c.Label3->text().toStdString();
    EXPECT_EQ(BoutonGras(c), 0);
    // Button 4 holds the 15th: clicking it gives 15 October.
    c.Command1[4]->click();
    EXPECT_EQ(c.Label3->text(), "Vendredi 15 octobre 1582");
    EXPECT_EQ(BoutonGras(c), 4);
    c.Command1[3]->click();
    EXPECT_EQ(c.Label3->text(), "Jeudi 4 octobre 1582");
    c.Command3->click();
  });
  EXPECT_EQ(d.CalendrierValide, FAUX);
}

TEST_F(Calendrier, AnneeFrappeeTouchePartouche) {
  Ouvre({2010, 3, 10, 12, 0, 0}, [&](CalendrierPerpetuel& c) {
    // A partial year is no year: the date shown stays; 2101 exceeds the limit: the message, and
    // the year in force comes back.
    scenario.RepondOK();
    for (const char* t : {"2", "21", "210"}) {
      c.Text2->setText(t);
      EXPECT_EQ(c.Label3->text(), "Mercredi 10 mars 2010") << t;
    }
    c.Text2->setText("2101");
    EXPECT_EQ(c.Text2->text(), "2010");
    EXPECT_EQ(d.Annee, 2010);
    EXPECT_EQ(c.Label3->text(), "Mercredi 10 mars 2010");
    c.Text2->setText("2009");
    EXPECT_EQ(c.Label3->text(), "Mardi 10 mars 2009");
    // 29 February of a common year becomes 1 March.
    c.Text2->setText("2012");
    c.Combo1->setCurrentIndex(1);
    c.Command1[c.PremierJourGrille() + 28]->click();
    EXPECT_EQ(c.Label3->text(), "Mercredi 29 février 2012");
    c.Text2->setText("2013");
    EXPECT_EQ(c.Label3->text(), "Vendredi 1er mars 2013");
    EXPECT_EQ(c.Combo1->currentText(), "Mars");
    c.Command3->click();
  });
  ASSERT_EQ(scenario.Demandes().size(), 2u);  // the calendar and one message
  const Message& m = scenario.Demandes()[1].message;
  EXPECT_EQ(m.titre, "FORMAT DE DATE INVALIDE\u00A0!");
  EXPECT_EQ(m.texte, "     L'année doit être comprise entre 1900 et 2100.");
  EXPECT_EQ(m.icone, Icone::Exclamation);
  EXPECT_EQ(m.contexteAide, 5);
  EXPECT_TRUE(m.boutonAide);
}

TEST_F(Calendrier, AnneeHorsLimitesSignaleeEnQuittantLaCase) {
  Ouvre({2010, 3, 10, 12, 0, 0}, [&](CalendrierPerpetuel& c) {
    c.Text2->setText("1850");
    EXPECT_EQ(scenario.Demandes().size(), 1u) << "below 1900: no message while typing";
    EXPECT_EQ(c.Label3->text(), "Mercredi 10 mars 2010") << "no year the box takes: the date stays";
    scenario.RepondOK();
    QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(c.Text2, &sortie);
    EXPECT_EQ(scenario.Demandes().size(), 2u);
    EXPECT_EQ(c.Text2->text(), "1850") << "the typed year stays";
    // Leaving with a year in range says nothing.
    c.Text2->setText("1900");
    QApplication::sendEvent(c.Text2, &sortie);
    EXPECT_EQ(scenario.Demandes().size(), 2u);
    c.Command3->click();
  });
}

TEST_F(Calendrier, AnnulerJusteApresLaSaisieFermeSansMessage) {
  Ouvre({2010, 3, 10, 12, 0, 0}, [&](CalendrierPerpetuel& c) {
    c.activateWindow();
    c.Text2->setFocus();
    QApplication::processEvents();
    c.Text2->setText("1850");
    // The press on "&Annuler" while the year box is being left: no message, closed at once.
    QTest::mousePress(c.Command3, Qt::LeftButton);
  });
  EXPECT_EQ(scenario.Demandes().size(), 1u);
  EXPECT_EQ(d.CalendrierValide, FAUX);
  EXPECT_EQ(d.SaisieValidee, VRAI);
}

TEST_F(Calendrier, DureeDuCalcul) {
  Ouvre({2010, 3, 10, 12, 0, 0}, [&](CalendrierPerpetuel& c) {
    c.HScroll1->setValue(31);
    EXPECT_EQ(c.Label4->text(), "31");
    c.Command2->click();
  });
  EXPECT_EQ(d.JourFinCalcul, d.JourDebutCalcul + 30);
  EXPECT_EQ(d.JourDebutCalcul, JourJulienDe(2010, 3, 10));
}

// The day-count bar's keys go the way they point, its label following; two → from one day, then
// OK, give a run of three days.
TEST_F(Calendrier, DureeDuCalculAuClavier) {
  Ouvre({2010, 3, 10, 12, 0, 0}, [&](CalendrierPerpetuel& c) {
    c.HScroll1->setFocus(Qt::TabFocusReason);
    VerifieTouchesBarreH(c.HScroll1, c.HScroll1, c.Label4,
                         [](int v) { return QString::number(v); }, 15);
    c.HScroll1->setValue(1);
    QTest::keyClick(c.HScroll1, Qt::Key_Right);
    QTest::keyClick(c.HScroll1, Qt::Key_Right);
    c.Command2->click();
  });
  EXPECT_EQ(d.CalendrierValide, VRAI);
  EXPECT_EQ(d.JourDebutCalcul, JourJulienDe(2010, 3, 10));
  EXPECT_EQ(d.JourFinCalcul, d.JourDebutCalcul + 2);
}

TEST_F(Calendrier, OKRefuseUnCalculHorsDe1900a2100) {
  // The first and the last day of the run must lie from 1 January 1900 to 31 December 2100;
  // otherwise the message, and the calendar stays open. A year out of 1900 to 2100 in the box is
  // refused first, as a year.
  struct Cas {
    int annee, mois, jour, jours;
    bool accepte;
  };
  const Cas cas[] = {
      {1850, 3, 10, 1, false}, {-2100, 3, 10, 1, false}, {1899, 12, 31, 5, false},
      {1900, 1, 1, 1, true},   {2100, 12, 31, 1, true},  {2100, 12, 31, 2, false},
      {2100, 12, 1, 31, true},   {2100, 12, 2, 31, false},  // the year is in range, the run not
  };
  for (const Cas& k : cas) {
    d.CalendrierValide = FAUX;
    Scenario local;
    HorlogeFixee horloge({2010, 6, 15, 12, 0, 0});
    bool resteOuvert = false;
    const bool anneeDansLesLimites = k.annee >= 1900 && k.annee <= 2100;
    local.Remplit([&](QWidget& f) {
      auto& c = static_cast<CalendrierPerpetuel&>(f);
      c.Text2->setText(QString::number(k.annee));
      c.Combo1->setCurrentIndex(k.mois - 1);
      c.Command1[c.PremierJourGrille() + k.jour - 1]->click();
      c.HScroll1->setValue(k.jours);
      if (!k.accepte) local.RepondOK();
      c.Command2->click();
      resteOuvert = c.isVisible();
      // The refusal puts the focus in the year box: "&Annuler" then checks the year as it leaves
      // the box.
      if (resteOuvert && !anneeDansLesLimites) local.RepondOK();
      if (resteOuvert) c.Command3->click();
    });
    try {
      OuvreModal(new CalendrierPerpetuel(d, nullptr), nullptr);
    } catch (const ReponseManquante& e) {
      ADD_FAILURE() << e.quoi;
    }
    EXPECT_EQ(resteOuvert, !k.accepte) << k.annee << "-" << k.mois << "-" << k.jour;
    EXPECT_EQ(d.CalendrierValide, k.accepte ? VRAI : FAUX) << k.annee;
    if (!k.accepte) {
      ASSERT_EQ(local.Demandes().size(), anneeDansLesLimites ? 2u : 3u) << k.annee;
      EXPECT_EQ(local.Demandes()[1].message.titre, "FORMAT DE DATE INVALIDE\u00A0!");
      // The range of the run is named for a year in range, that of the year otherwise.
      EXPECT_EQ(local.Demandes()[1].message.texte,
                anneeDansLesLimites
                    ? "     La première page doit tomber le 1er janvier 1900 ou après, et la "
                      "dernière page le 31 décembre 2100 ou avant."
                    : "     L'année doit être comprise entre 1900 et 2100.")
          << k.annee;
    } else {
      EXPECT_EQ(d.JourDebutCalcul, JourJulienDe(k.annee, k.mois, k.jour));
    }
  }
}

TEST_F(Calendrier, ToucheEntreeValideEtEchapAnnule) {
  Ouvre({2010, 3, 10, 12, 0, 0}, [&](CalendrierPerpetuel& c) {
    c.Command1[c.PremierJourGrille() + 11]->click();
    QTest::keyClick(c.Command1[c.PremierJourGrille() + 11], Qt::Key_Return);
  });
  EXPECT_EQ(d.CalendrierValide, VRAI);
  EXPECT_EQ(d.JourDebutCalcul, JourJulienDe(2010, 3, 12));

  d.CalendrierValide = FAUX;
  Ouvre({2010, 3, 10, 12, 0, 0}, [&](CalendrierPerpetuel& c) {
    c.Command1[c.PremierJourGrille() + 3]->click();
    QTest::keyClick(c.Combo1, Qt::Key_Escape);
  });
  EXPECT_EQ(d.CalendrierValide, FAUX);
  // Closed otherwise: the day last shown stays, at the time of the opening.
  EXPECT_EQ(d.JourJulienAffiche, JourJulienDe(2010, 3, 4) + 0.5);
}
