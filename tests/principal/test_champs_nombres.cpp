// The text boxes that take a number, typed into as the user types: the four margin boxes, and
// the year box of both calendars (daily pages and exercise). A key that would leave anything
// but a number is not taken and the box says what it takes; a box left without a number is
// refused where it is; what was a number keeps the value it always had.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>

#include "annuelle/fenetres/calendrier_perpetuel.h"
#include "astronomie/calendrier.h"
#include "commun/fenetres/mise_en_page.h"
#include "commun/parametres_impression.h"
#include "commun/reglages_impression.h"
#include "plateforme/dialogues.h"
#include "plateforme/horloge.h"
#include "principal/fenetres/controle_imprimante.h"
#include "saisie/fenetres/calendrier_perpetuel_exercice.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/instant.h"
#include "tests/commun/saisie_clavier.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/principal/outils_fenetres.h"

using namespace plateforme;

namespace {

// One input typed over the box's selected text, then Tab.
struct Cas {
  const char* quoi;
  const char* touches;      // '\b' is Backspace
  const char* refusees;     // the keys the box did not take
  const char* texte;        // the box after Tab
  bool refuseeEnQuittant;   // the focus stays in the box after Tab
  double valeur;            // the value the window then holds
  int boites = 0;           // message boxes asked (the calendar's range)
};

const char* const kConsigneMarge = "Un nombre de 0 à 50 mm";
const char* const kConsigneAnnee = "Une année de 1900 à 2100";

class ChampsNombres : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    FixeFichierAideProgramme(QStringLiteral("aide-essai"));
    // An A4 set-up with 10 mm margins, stored.
    d.ImprimanteConfiguree = VRAI;
    d.CodeFormatPapier = 9;
    d.LargeurPage = 11907;
    d.HauteurPage = 17010;
    d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = 567;
    EXPECT_FALSE(EnregistreParametresImpression(d));
  }
  void TearDown() override { FixeHeureSysteme(std::nullopt); }

  // Types each case into `champ` and checks it; `valeur` reads what the window holds. `remet`,
  // typed before each case, starts it from the same number, and lets the box go after a case
  // it refused on Tab.
  void Essaie(QLineEdit* champ, const char* consigne, const std::vector<Cas>& cas,
              const std::function<double()>& valeur, const char* remet, Scenario& s) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(champ->objectName().toStdString() + " : " + c.quoi);
      EntreDans(champ);
      Tape(champ, remet);
      Quitte(champ);
      const size_t avant = Boites(s).size();
      for (int i = 0; i < c.boites; ++i) s.RepondOK();
      EntreDans(champ);
      QString mot;
      EXPECT_EQ(Tape(champ, c.touches, &mot), c.refusees);
      if (*c.refusees) {
        EXPECT_EQ(mot, QString::fromUtf8(consigne));
      }
      Quitte(champ);
      EXPECT_EQ(champ->text().toStdString(), c.texte);
      EXPECT_EQ(champ->hasFocus(), c.refuseeEnQuittant);
      if (c.refuseeEnQuittant && c.boites == 0) {
        EXPECT_EQ(ConsigneMontree(champ), QString::fromUtf8(consigne));
        EXPECT_EQ(champ->selectedText(), champ->text());
      }
      EXPECT_EQ(valeur(), c.valeur);
      EXPECT_EQ(Boites(s).size() - avant, static_cast<size_t>(c.boites));
      if (c.refuseeEnQuittant) {
        Tape(champ, remet);
        Quitte(champ);
        EXPECT_FALSE(champ->hasFocus()) << "a number typed lets the box go";
      }
    }
  }

  DossierProgrammeEssai dossier;
  QWidget proprietaire;
};

// Each case is typed over "10 mm", the whole text selected.
const std::vector<Cas> kMarges = {
    {"letters", "abc", "abc", "10 mm", false, 10},
    {"a letter among digits", "1a2", "a", "12 mm", false, 12},
    {"an exponent is a letter", "1e3", "e", "13 mm", false, 13},
    {"emptied", "\b", "", "", true, 10},
    {"the unit alone", "mm", "", "mm", true, 10},
    {"a plus sign alone", "+", "", "+", true, 10},
    {"no margin is negative: the minus sign", "-5", "-", "05 mm", false, 5},
    {"a plus sign", "+5", "", "05 mm", false, 5},
    {"the comma is the decimal sign", "12,5", "", "13 mm", false, 13},
    {"the point, rounded half away from zero", "12.5", "", "13 mm", false, 13},
    {"one decimal sign only", "1.2,5", ",", "01 mm", false, 1},
    {"above 50: 50, as before", "75", "", "50 mm", false, 50},
    {"with its unit", "15 mm", "", "15 mm", false, 15},
    {"zero is a number", "0", "", "00 mm", false, 0},
};

}  // namespace

TEST_F(ChampsNombres, CasesDesMarges) {
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    auto& m = static_cast<MiseEnPage&>(w);
    const char* noms[] = {"Text1", "Text2", "Text3", "Text4"};
    float MargesMm::*marges[] = {&MargesMm::gauche, &MargesMm::droite, &MargesMm::enTete,
                                 &MargesMm::piedDePage};
    for (int i = 0; i < 4; ++i) {
      auto* champ = w.findChild<QLineEdit*>(QString::fromUtf8(noms[i]));
      ASSERT_TRUE(champ);
      Essaie(champ, kConsigneMarge, kMarges, [&, i] { return m.Marges().*marges[i]; }, "10", s);
      // No margin left at zero for « Retour ».
      EntreDans(champ);
      Tape(champ, "10");
      Quitte(champ);
    }
    w.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  });
  OuvreMenuMarges(d, &proprietaire);
}

// A letter typed in « Marge gauche » is not read as 0: no zero-margin box follows, on leaving
// the box or on « Appliquer ».
TEST_F(ChampsNombres, LettreDansLaMargeGaucheSansBoiteDeMargeNulle) {
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    auto* gauche = w.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* appliquer = w.findChild<QPushButton*>(QStringLiteral("Command1"));
    EntreDans(gauche);
    EXPECT_EQ(Tape(gauche, "a"), "a");
    EXPECT_EQ(gauche->text(), QStringLiteral("10 mm"));
    EXPECT_EQ(ConsigneMontree(gauche), QString::fromUtf8(kConsigneMarge));
    // Emptied, then a letter: still refused; « Appliquer » leaves the dialog open on the box.
    EXPECT_EQ(Tape(gauche, "\ba"), "a");
    appliquer->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(gauche->hasFocus());
    EXPECT_EQ(ConsigneMontree(gauche), QString::fromUtf8(kConsigneMarge));
    EXPECT_EQ(Boites(s).size(), 0u);
    // Enter is refused the same way and moves on to nothing.
    QTest::keyClick(gauche, Qt::Key_Return);
    EXPECT_TRUE(gauche->hasFocus());
    // A number, and « Appliquer » stores it.
    EXPECT_EQ(Tape(gauche, "12"), "");
    EXPECT_TRUE(ConsigneMontree(gauche).isEmpty()) << "a key taken puts the word away";
    appliquer->click();
  });
  OuvreMenuMarges(d, &proprietaire);
  EXPECT_EQ(d.MargeGauche, static_cast<float>(12 * 56.7));
  EXPECT_EQ(d.MargeDroite, 567.0f);
  EXPECT_EQ(TitresBoites(s), std::vector<QString>{});
}

// « Retour » keeps nothing: a box left empty takes back the value the dialog holds, and the
// dialog closes without asking.
TEST_F(ChampsNombres, RetourAvecUneMargeVide) {
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    auto* droite = w.findChild<QLineEdit*>(QStringLiteral("Text2"));
    EntreDans(droite);
    Tape(droite, "\b");
    QTest::keyClick(droite, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(droite->text(), QStringLiteral("10 mm"));
  });
  OuvreMenuMarges(d, &proprietaire);
  EXPECT_EQ(d.MargeDroite, 567.0f);
}

namespace {

// Each case is typed over "2009". A box left without a whole year from 1900 to 2100 is refused
// by the calendar's own message box and the focus stays; the year in force is the last whole
// year the box held.
const std::vector<Cas> kAnnees = {
    {"letters", "abc", "abc", "2009", false, 2009},
    {"a letter among digits", "19a85", "a", "1985", false, 1985},
    {"an exponent is a letter", "19e85", "e", "1985", false, 1985},
    {"no comma in a year: refused at the key", "19,85", ",", "1985", false, 1985},
    {"nor the point", "201.5", ".", "2015", false, 2015},
    {"a comma over the year", ",", ",", "2009", false, 2009},
    {"no minus sign: no year before 1900", "-5", "-", "5", true, 2009, 1},
    {"a year before 1900", "1850", "", "1850", true, 2009, 1},
    {"emptied", "\b", "", "", true, 2009, 1},
    {"a sign alone", "+", "", "+", true, 2009, 1},
};

}  // namespace

// Both calendars share the year box: the daily pages' one opens on the clock's day, the
// exercises' one on the exercise's.
TEST_F(ChampsNombres, AnneeDesDeuxCalendriers) {
  FixeHeureSysteme(HeureUTC{2009, 5, 3, 10, 0, 0});
  d.ContexteAideCourant = 37;
  d.DateHeureExercice = JourJulienDeLaDate(d, 2009, 5, 3, 14, 5, 30);
  d.JourJulien = d.DateHeureExercice;
  FormateDateHeure(d);
  const std::function<CalendrierMensuel*()> calendriers[] = {
      [&] { return new CalendrierPerpetuel(d, &proprietaire); },
      [&] { return new CalendrierPerpetuelExercice(d, &proprietaire); },
  };
  for (const auto& calendrier : calendriers) {
    Scenario s;
    s.Remplit([&](QWidget& w) {
      SCOPED_TRACE(w.objectName().toStdString());
      auto& c = static_cast<CalendrierMensuel&>(w);
      ASSERT_EQ(c.Text2->text(), QStringLiteral("2009"));
      Essaie(c.Text2, kConsigneAnnee, kAnnees, [&] { return static_cast<double>(d.Annee); },
             "2009", s);
      c.Command3->click();
    });
    OuvreModal(calendrier(), &proprietaire);
    EXPECT_EQ(s.Manque(), "");
  }
}

// While the year is typed, the date the calendar shows stays as it was until the box holds a
// whole year from 1900 to 2100, keystroke by keystroke: emptied, a sign alone, a fraction, a
// year out of range or the first digits of a year; then the year typed, the day kept.
TEST_F(ChampsNombres, DateAfficheePendantLaFrappeDeLAnnee) {
  FixeHeureSysteme(HeureUTC{2009, 5, 3, 10, 0, 0});
  struct Calendrier {
    std::function<CalendrierMensuel*()> ouvre;
    const char* date;  // the label of the chosen date
  };
  const Calendrier calendriers[] = {
      {[&] { return new CalendrierPerpetuel(d, &proprietaire); }, "Label3"},
      {[&] { return new CalendrierPerpetuelExercice(d, &proprietaire); }, "Label2"},
  };
  const QString avant = QStringLiteral("Dimanche 3 mai 2009");
  const char* const sansAnnee[] = {"\b", "+", "12,5", "1850", "-3", "201"};
  for (const Calendrier& calendrier : calendriers) {
    // The exercise dated on the clock's day, its date text as the exercise window leaves it.
    d.DateHeureExercice = JourJulienDeLaDate(d, 2009, 5, 3, 14, 5, 30);
    d.JourJulien = d.DateHeureExercice;
    FormateDateHeure(d);
    ScenarioVerifie s;
    s.Remplit([&](QWidget& w) {
      SCOPED_TRACE(w.objectName().toStdString());
      auto& c = static_cast<CalendrierMensuel&>(w);
      const QLabel* date = w.findChild<QLabel*>(QString::fromUtf8(calendrier.date));
      ASSERT_NE(date, nullptr);
      ASSERT_EQ(date->text(), avant);
      for (const char* touches : sansAnnee) {
        EntreDans(c.Text2);
        for (const char touche : std::string(touches)) {
          Tape(c.Text2, std::string(1, touche));
          EXPECT_EQ(date->text(), avant) << touches << " : « " << c.Text2->text().toStdString() << " »";
          EXPECT_EQ(d.Annee, 2009) << touches;
        }
      }
      // A year, at its last digit; the box left with it says nothing.
      EntreDans(c.Text2);
      Tape(c.Text2, "2010");
      EXPECT_EQ(date->text(), QStringLiteral("Lundi 3 mai 2010"));
      Quitte(c.Text2);
      c.Command3->click();
    });
    OuvreModal(calendrier.ouvre(), &proprietaire);
  }
}
