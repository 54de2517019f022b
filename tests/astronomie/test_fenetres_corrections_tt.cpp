// The leap-second editor's windows, driven as a user would, with scripted answers: the list,
// the add, ask-to-correct, correct and delete dialogs, their keys, texts and message boxes, and
// what they leave in the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "astronomie/fenetres/ajoute_date_seconde_intercalaire.h"
#include "tests/commun/bloc.h"
#include "astronomie/corrections_tt.h"
#include "astronomie/fenetres/corrige_correction_secondes_intercalaire.h"
#include "astronomie/delta_t.h"
#include "plateforme/dialogues.h"
#include "tests/commun/dossier_temporaire.h"
#include "astronomie/fenetres/effectue_correction_secondes_intercalaire.h"
#include "tests/astronomie/fichier_corrections_tt.h"
#include "plateforme/horloge.h"
#include "plateforme/surface.h"
#include "principal/fenetres/principal_fenetre.h"
#include "astronomie/fenetres/supprime_correction_secondes_intercalaire.h"
#include "astronomie/fenetres/tableau_secondes_intercalaires.h"
#include "tests/commun/encre_texte.h"

// Failures show the texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace fs = std::filesystem;
using plateforme::Scenario;

namespace {

// Copies each item's text from the list in row order, so a whole list can be compared in one
// expectation; an empty list gives an empty QStringList.
QStringList Lignes(const QListWidget* liste) {
  QStringList l;
  for (int i = 0; i < liste->count(); ++i) l << liste->item(i)->text();
  return l;
}

// Turns the window a scripted step receives into the dialog class the step expects. When the
// window is of another class, the step throws with that window's object name instead of working on
// a null pointer, so a scenario out of step with the windows the program opens fails at once and
// says which window came.
template <typename F>
F& Comme(QWidget& w) {
  auto* f = dynamic_cast<F*>(&w);
  if (!f) throw std::runtime_error("fenêtre inattendue : " + w.objectName().toStdString());
  return *f;
}

// Sets the add dialog's month and year by their shown texts. If a text is not offered, findText
// gives -1 and setCurrentIndex(-1) leaves that box with no current item, so the caller must pass a
// month spelled as the box spells it and a year that the box lists.
void Choisit(AjouteDateSecondeIntercalaire& a, const char* mois, int annee) {
  a.Combo1->setCurrentIndex(a.Combo1->findText(mois));
  a.Combo2->setCurrentIndex(a.Combo2->findText(QString::number(annee)));
}

// Keeps, in the order they were asked, the names of the modal windows the program asked the
// scenario to show. Message boxes are left out, so a test can check the chain of dialogs apart
// from its errors.
QStringList FenetresDemandees(const Scenario& s) {
  QStringList l;
  for (const auto& d : s.Demandes())
    if (d.genre == plateforme::Demande::Genre::Modal) l << d.fenetre;
  return l;
}

// Keeps, in order, the titles of the message boxes the program asked for, leaving out the modal
// windows, so a test can check which errors were shown and how many.
QStringList BoitesDemandees(const Scenario& s) {
  QStringList l;
  for (const auto& d : s.Demandes())
    if (d.genre == plateforme::Demande::Genre::Message) l << d.message.titre;
  return l;
}

// What the list showed when it opened: its lines, and which of its three changes it offered.
struct Ouverture {
  // Stays -1 if the list's step never ran, which no real list could show, so a list that failed to
  // open does not pass for an empty one.
  int lignes = -1;
  // Whether Command1, Command2 and Command3 were enabled, in that order, read before `avant` runs
  // so that nothing the test does changes what the opening offered.
  std::vector<bool> actifs;
};

// Opens the list as the menu does and closes it by « Retour », after `avant` ran in it; its box
// at opening, when `boite`, is answered OK.
Ouverture OuvreEtFerme(Définitions& d, Scenario& s, bool boite,
                       const std::function<void(TableauSecondesIntercalaires&)>& avant = nullptr) {
  // The step queued here runs when the list appears: it records the opening state, runs the
  // caller's actions, then presses Command4 to close. The box at opening is queued after it, and
  // OuvreEditeurCorrectionsTT only starts once both are queued.
  Ouverture o;
  // The counts are read first because `avant` may call Activation again or press buttons, which
  // would change the line count and which buttons are enabled.
  s.Remplit([&](QWidget& f) {
    auto& t = Comme<TableauSecondesIntercalaires>(f);
    o.lignes = t.List1->count();
    o.actifs = {t.Command1->isEnabled(), t.Command2->isEnabled(), t.Command3->isEnabled()};
    if (avant) avant(t);
    t.Command4->click();
  });
  // Queued only when the case expects a box at opening; an extra OK left unused would show up in
  // Restantes, and a missing one would leave the box with no scripted answer.
  if (boite) s.RepondOK();
  OuvreEditeurCorrectionsTT(nullptr, d);
  return o;
}

// The fixture for every test below: each test writes its own observations file with Fichier,
// scripts the windows with a Scenario, runs them, then checks the file's bytes through Octets.
class FenetresCorrectionsTT : public AvecFichierCorrectionsTT {
 protected:
  // Colours and tooltips are set so that the windows draw and fill in as in the program; the clock
  // is fixed at 15 August 2009, 12:00 UTC, so that what the add dialog proposes is the same on
  // every run.
  void SetUp() override {
    InitialiseCouleurs(d);
    d.BullesAideActives = VRAI;
    plateforme::FixeHeureSysteme(HeureUTC{2009, 8, 15, 12, 0, 0, 0});
  }
  // Counts every entry in the program's folder, files and folders alike; the tests expect 1, the
  // observations file alone, so a temporary file left by a failed save shows up as 2.
  size_t FichiersDuDossier() const {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(programme.Chemin()), fs::directory_iterator{}));
  }
};

}  // namespace

// Adds an observation after the last one, starting from the list and going through the add dialog,
// then checks what the list shows before and after and what the file holds.
TEST_F(FenetresCorrectionsTT, AjoutDu1erJuilletALaFinDeLaListe) {
  Fichier({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}});
  QStringList avant, apres;
  int selection = -2;
  Scenario s;
  s.Remplit([&](QWidget& f) {
     auto& t = Comme<TableauSecondesIntercalaires>(f);
     avant = Lignes(t.List1);
     // With two lines the last row is 1; the list opens on its most recent observation.
     EXPECT_EQ(t.List1->currentRow(), 1) << "the last line is selected";
     t.Command1->click();
     apres = Lignes(t.List1);
     // Read after Command1 returns, so the selection already reflects the list that was read
     // again; the expected 2 is the new third line.
     selection = t.List1->currentRow();
     t.Command4->click();
   }).Remplit([&](QWidget& f) {
    auto& a = Comme<AjouteDateSecondeIntercalaire>(f);
    // 15 August 2009: the dialog proposes July 2009 and the value in force, 34.
    EXPECT_EQ(a.Combo1->currentText(), "Juillet");
    EXPECT_EQ(a.Combo2->currentText(), "2009");
    // Years 1977 to 2100 inclusive: 2100 − 1977 + 1 = 124 entries, the first at index 0 and the
    // last at index 123.
    EXPECT_EQ(a.Combo2->count(), 124);
    EXPECT_EQ(a.Combo2->itemText(0), "1977");
    EXPECT_EQ(a.Combo2->itemText(123), "2100");
    // 34 is the value of the last observation in the file, January 2009, which is still in force
    // in August 2009.
    EXPECT_EQ(a.Text1->text(), "34");
    a.Command1->click();
  });
  // Both steps are queued before this call, which runs the list and, from its Command1, the add
  // dialog; the steps are used in the order the windows open.
  OuvreEditeurCorrectionsTT(nullptr, d);

  EXPECT_EQ(FenetresDemandees(s),
            QStringList({"TableauSecondesIntercalaires", "AjouteDateSecondeIntercalaire"}));
  EXPECT_TRUE(BoitesDemandees(s).isEmpty());
  EXPECT_EQ(avant, QStringList({"Samedi 1er janvier 2005...........32 secondes",
                                "Jeudi 1er janvier 2009............34 secondes"}));
  EXPECT_EQ(apres, QStringList({"Samedi 1er janvier 2005...........32 secondes",
                                "Jeudi 1er janvier 2009............34 secondes",
                                "Mercredi 1er juillet 2009.........34 secondes"}))
      << "the list is read again when the dialog closes";
  EXPECT_EQ(selection, 2);
  // The new record is written at the end, after the existing two, with the proposed date and value
  // unchanged.
  EXPECT_EQ(Octets(), OctetsDe({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}, {k1erJuillet2009, 34}}));
  EXPECT_EQ(LitCorrectionsTT()->back().AnneeDecimale, 2009.4962158203125);
}

// A date that falls between two observations is written between them, so the file and the list
// stay sorted by date even when the addition is not the latest.
TEST_F(FenetresCorrectionsTT, AjoutDe2006InsereALaPlaceDeLaDate) {
  Fichier({{k1erJanvier2005, 32}, {k1erJanvier2007, 33}});
  QStringList apres;
  Scenario s;
  s.Remplit([&](QWidget& f) {
     auto& t = Comme<TableauSecondesIntercalaires>(f);
     t.Command1->click();
     apres = Lignes(t.List1);
     t.Command4->click();
   }).Remplit([&](QWidget& f) {
    auto& a = Comme<AjouteDateSecondeIntercalaire>(f);
    // January 2006 lies between the file's 2005 and 2007 records, so it has to be inserted in the
    // middle and not added at the end.
    Choisit(a, "Janvier", 2006);
    a.Text1->setText("33");
    QTest::keyClick(a.Combo2, Qt::Key_Return);  // Enter on the year acts as "&Valider"
  });
  OuvreEditeurCorrectionsTT(nullptr, d);
  // The new record takes the second place, which pushes January 2007 to the third.
  EXPECT_EQ(Octets(), OctetsDe({{k1erJanvier2005, 32}, {k1erJanvier2006, 33}, {k1erJanvier2007, 33}}));
  ASSERT_EQ(apres.size(), 3);
  // The list shows the new date at row 1, in the same order as the file.
  EXPECT_EQ(apres[1], "Dimanche 1er janvier 2006.........33 secondes");
}

// Adding a date that the file already holds is refused with a box, the dialog stays open, and
// nothing is written.
TEST_F(FenetresCorrectionsTT, DateDejaEnregistreeRefusee) {
  Fichier({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}});
  const std::string avant = Octets();
  bool resteOuverte = false;
  Scenario s;
  s.Remplit([&](QWidget& f) {
     auto& a = Comme<AjouteDateSecondeIntercalaire>(f);
     Choisit(a, "Janvier", 2009);
     a.Text1->setText("35");
     a.Command1->click();
     // Read just after the OK button, before Command2 cancels, so it tells whether the refusal
     // left the dialog showing.
     resteOuverte = a.isVisible();
     a.Command2->click();
   }).RepondOK();
  // Opened directly, without the list, so request 0 is the add dialog and request 1 the refusal
  // box read below.
  plateforme::OuvreModal(new AjouteDateSecondeIntercalaire(d), nullptr);

  EXPECT_TRUE(resteOuverte) << "the add dialog stays open after OK";
  EXPECT_EQ(Octets(), avant);
  // Exactly two requests: the dialog and one box; a second box or a write error would add more.
  ASSERT_EQ(s.Demandes().size(), 2u);
  const plateforme::Message& m = s.Demandes()[1].message;
  EXPECT_EQ(m.titre, "Erreur dans la sélection de la date\u00A0!");
  EXPECT_EQ(m.texte, "     Une observation de T.A.I. - U.T.C. est déjà enregistrée pour cette date\u00A0!");
  EXPECT_EQ(m.boutons, plateforme::Boutons::OK);
  EXPECT_EQ(m.icone, plateforme::Icone::Exclamation);
  EXPECT_TRUE(m.boutonAide);
  EXPECT_EQ(m.contexteAide, 2000);
  EXPECT_EQ(fs::path(m.fichierAide.toStdString()),
            plateforme::DossierProgramme() / "Aide" / "Veltaris.chm");
}

// The value box of both the add and the correction dialog takes only a whole number of seconds,
// with no sign other than a leading minus and no unit.
TEST_F(FenetresCorrectionsTT, VerificationDeLaValeurDansLesDeuxDialogues) {
  Fichier({{k1erJanvier2009, 34}});
  const std::string avant = Octets();
  // Each text is refused: a leading zero, a decimal point, a decimal comma, a plus sign, an
  // exponent, a unit, and the empty text.
  const char* refusees[] = {"034", "34.0", "3,5", "+34", "1e1", "34 s", ""};

  // The add dialog: each refused text keeps the dialog open, the focus in the value box with
  // its text selected; the accepted one, with blanks around it, closes it.
  int refus = 0;
  Scenario s;
  s.Remplit([&](QWidget& f) {
    auto& a = Comme<AjouteDateSecondeIntercalaire>(f);
    Choisit(a, "Juillet", 2012);
    for (const char* texte : refusees) {
      // The focus is moved to the button before each try, so that finding it back in the value box
      // proves the dialog put it there.
      a.Command1->setFocus();
      a.Text1->setText(texte);
      a.Command1->click();
      EXPECT_TRUE(a.isVisible()) << texte;
      EXPECT_EQ(a.focusWidget(), a.Text1) << texte;
      EXPECT_EQ(a.Text1->selectedText(), a.Text1->text()) << texte;
      EXPECT_EQ(Octets(), avant) << texte;
      ++refus;
    }
    // The blanks around 34 are accepted, so the check trims the text before reading it.
    a.Text1->setText(" 34 ");
    a.Command1->click();
  });
  // One OK for each refused text: seven boxes, each answered in turn; Restantes being 0 afterwards
  // shows that each answer was used.
  for (size_t i = 0; i < std::size(refusees); ++i) s.RepondOK();
  plateforme::OuvreModal(new AjouteDateSecondeIntercalaire(d), nullptr);
  EXPECT_EQ(refus, 7);
  EXPECT_EQ(BoitesDemandees(s), QStringList(7, "Erreur dans la définition de T.A.I. - U.T.C.\u00A0!"));
  EXPECT_EQ(s.Demandes()[1].message.texte,
            "     Le nombre de secondes intercalaires doit être un nombre entier\u00A0!");
  EXPECT_EQ(s.Restantes(), 0u);
  // The accepted value is appended as the second record, with TAIMoinsUTC equal to 34.0.
  const Observations r = *LitCorrectionsTT();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[1].TAIMoinsUTC, 34.0);

  // The correction dialog: the same check; a negative value is whole.
  d.EnregistrementSelectionne = 2;
  Scenario c;
  c.Remplit([&](QWidget& f) {
     auto& e = Comme<EffectueCorrectionSecondesIntercalaire>(f);
     e.Text2->setText("33.5");
     e.Command1->click();
     EXPECT_TRUE(e.isVisible());
     EXPECT_EQ(e.focusWidget(), e.Text2);
     // After 33.5 is refused, the stored value is still the old 34; the dialog has not written
     // anything yet.
     EXPECT_EQ(LitCorrectionsTT()->at(1).TAIMoinsUTC, 34.0);
     e.Text2->setText("-1");
     QTest::keyClick(e.Text2, Qt::Key_Enter);  // Enter in the value box acts as "&Corriger"
   }).RepondOK();
  plateforme::OuvreModal(new EffectueCorrectionSecondesIntercalaire(d), nullptr);
  EXPECT_EQ(BoitesDemandees(c), QStringList({"Erreur dans la définition de T.A.I. - U.T.C.\u00A0!"}));
  // The correction keeps the record's date, the Julian day 2456109.5, and only its value becomes
  // -1, so a negative whole number is accepted.
  EXPECT_EQ(Octets(), OctetsDe({{k1erJanvier2009, 34}, {AnneeDecimaleDe(2456109.5), -1}}));
}

// Changing a value from the list goes through two dialogs, the question and then the correction,
// and changes only the value, never the date.
TEST_F(FenetresCorrectionsTT, CorrectionParLaListeGardeLaDate) {
  Fichier({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}, {k1erJuillet2009, 34}});
  QStringList apres;
  Scenario s;
  s.Remplit([&](QWidget& f) {
     auto& t = Comme<TableauSecondesIntercalaires>(f);
     // Row 1 is the second record, January 2009, which the question dialog sees as
     // EnregistrementSelectionne 2.
     t.List1->setCurrentRow(1);
     t.Command2->click();
     apres = Lignes(t.List1);
     t.Command4->click();
   })
      .Remplit([&](QWidget& f) {
        auto& q = Comme<CorrigeCorrectionSecondesIntercalaire>(f);
        EXPECT_EQ(d.EnregistrementSelectionne, 2);
        EXPECT_EQ(q.Label1->text(),
                  "Voulez-vous modifier la correction observée pour le jeudi 1er janvier 2009 "
                  "(34 secondes)\u00A0?");
        q.Command1->click();
        // It closes with the correction dialog.
      })
      .Remplit([&](QWidget& f) {
        auto& e = Comme<EffectueCorrectionSecondesIntercalaire>(f);
        EXPECT_EQ(e.Label1->text(), "Modification de la correction observée pour le jeudi 1er janvier 2009.");
        // Label5 shows the value stored so far and Text2 starts with the same value, so editing
        // starts from what is in the file.
        EXPECT_EQ(e.Label5->text(), "34");
        EXPECT_EQ(e.Text2->text(), "34");
        e.Text2->setText("33");
        e.Command1->click();
      });
  OuvreEditeurCorrectionsTT(nullptr, d);
  EXPECT_EQ(FenetresDemandees(s),
            QStringList({"TableauSecondesIntercalaires", "CorrigeCorrectionSecondesIntercalaire",
                         "EffectueCorrectionSecondesIntercalaire"}));
  // The list is read again after the dialogs close and shows the corrected 33 on the same row,
  // with the other lines unchanged.
  EXPECT_EQ(apres, QStringList({"Samedi 1er janvier 2005...........32 secondes",
                                "Jeudi 1er janvier 2009............33 secondes",
                                "Mercredi 1er juillet 2009.........34 secondes"}));
  EXPECT_EQ(Octets(), OctetsDe({{k1erJanvier2005, 32}, {k1erJanvier2009, 33}, {k1erJuillet2009, 34}}));
}

// Deleting the only observation leaves an empty list and a file that exists but has zero bytes.
TEST_F(FenetresCorrectionsTT, SuppressionDeLaDerniereObservation) {
  Fichier({{k1erJanvier2009, 34}});
  int lignes = -1, selection = -2;
  bool modifier = true, supprimer = true;
  Scenario s;
  s.Remplit([&](QWidget& f) {
     auto& t = Comme<TableauSecondesIntercalaires>(f);
     EXPECT_TRUE(t.Command2->isEnabled());
     EXPECT_TRUE(t.Command3->isEnabled());
     // Command3 opens the delete dialog, whose step below confirms; the lines read after the click
     // show the list once it has been read again.
     t.Command3->click();
     lignes = t.List1->count();
     // With no line left the current row is -1, and the buttons that need a selected line, Modify
     // and Delete, are off.
     selection = t.List1->currentRow();
     modifier = t.Command2->isEnabled();
     supprimer = t.Command3->isEnabled();
     t.Command4->click();
   }).Remplit([&](QWidget& f) {
    auto& x = Comme<SupprimeCorrectionSecondesIntercalaire>(f);
    EXPECT_EQ(x.Label1->text(),
              "Voulez-vous supprimer du fichier la correction observée pour le jeudi 1er janvier "
              "2009 (34 secondes)\u00A0?");
    x.Command1->click();
  });
  OuvreEditeurCorrectionsTT(nullptr, d);
  EXPECT_EQ(lignes, 0);
  EXPECT_EQ(selection, -1);
  EXPECT_FALSE(modifier);
  EXPECT_FALSE(supprimer);
  // The file is kept, empty, rather than removed; opening it again gives an empty list and no read
  // error.
  EXPECT_TRUE(fs::exists(programme / "CorrectionsTT.dat"));
  EXPECT_EQ(Octets(), "");
  EXPECT_TRUE(BoitesDemandees(s).isEmpty()) << "an empty file is a file, not an error";
}

// The value column lines up: each date is padded with dots so that the value ends just before
// column 36.
TEST_F(FenetresCorrectionsTT, LignesAlignees) {
  Fichier({{k1erJanvier2006, 9}, {k1erJanvier2009, 10}, {k1erJuillet2009, -1}});
  // Built directly, without a Scenario, so the list is only shown and filled and never opened as a
  // modal window.
  TableauSecondesIntercalaires t(d);
  t.show();
  // Activation is what fills the list from the file; show alone leaves it empty.
  t.Activation();
  const QStringList l = Lignes(t.List1);
  EXPECT_EQ(l, QStringList({"Dimanche 1er janvier 2006..........9 secondes",
                            "Jeudi 1er janvier 2009............10 secondes",
                            "Mercredi 1er juillet 2009.........-1 secondes"}));
  // Units in one column, in a font whose characters all have one width.
  for (const QString& ligne : l) EXPECT_EQ(ligne.indexOf(" secondes"), 36) << ligne.toStdString();
  // Same column index is the same screen position only in a fixed-pitch font.
  EXPECT_TRUE(QFontInfo(t.List1->font()).fixedPitch()) << QFontInfo(t.List1->font()).family().toStdString();
}

// A write that fails leaves the file as it was, and the window says so and stays open.
TEST_F(FenetresCorrectionsTT, EchecDEcritureSimuleDansLesTroisDialogues) {
  // Every save is made to fail through the check before the rename, in the add, correction and
  // delete dialogs alike; each save must leave the old file and no temporary one.
  const Observations depart{{k1erJanvier2005, 32}, {k1erJanvier2009, 34}};
  Fichier(depart);
  const std::string avant = Octets();
  // The check is called with the path about to replace the file; returning false makes each save
  // in this test fail before it can replace anything.
  plateforme::FixeControleAvantRenommage([](const fs::path&) { return false; });

  QStringList lignes;
  std::vector<bool> ouvertes;
  // Presses the save button, records whether the dialog is still showing, then cancels it, so each
  // dialog is checked for staying open and still closed before the next one opens.
  auto resteOuverte = [&](QDialog& f, QPushButton* valide, QPushButton* annule) {
    valide->click();
    ouvertes.push_back(f.isVisible());
    annule->click();
  };
  Scenario s;
  s.Remplit([&](QWidget& f) {
     auto& t = Comme<TableauSecondesIntercalaires>(f);
     t.Command1->click();
     // The list is read again after each dialog closes, so the first row is selected again before
     // Modify and before Delete so that both act on a known record.
     t.List1->setCurrentRow(0);
     t.Command2->click();
     t.List1->setCurrentRow(0);
     t.Command3->click();
     lignes = Lignes(t.List1);
     t.Command4->click();
   })
      .Remplit([&](QWidget& f) {
        auto& a = Comme<AjouteDateSecondeIntercalaire>(f);
        Choisit(a, "Juillet", 2009);
        resteOuverte(a, a.Command1, a.Command2);
      })
      .RepondOK()
      .Remplit([&](QWidget& f) { Comme<CorrigeCorrectionSecondesIntercalaire>(f).Command1->click(); })
      .Remplit([&](QWidget& f) {
        auto& e = Comme<EffectueCorrectionSecondesIntercalaire>(f);
        e.Text2->setText("31");
        resteOuverte(e, e.Command1, e.Command2);
      })
      .RepondOK()
      .Remplit([&](QWidget& f) {
        auto& x = Comme<SupprimeCorrectionSecondesIntercalaire>(f);
        resteOuverte(x, x.Command1, x.Command2);
      })
      .RepondOK();
  OuvreEditeurCorrectionsTT(nullptr, d);

  // Zero remaining answers shows that all three dialogs and all three boxes appeared in that
  // order; Manque tells which did not.
  EXPECT_EQ(s.Restantes(), 0u) << s.Manque();
  EXPECT_EQ(ouvertes, std::vector<bool>(3, true));
  const QStringList boites = BoitesDemandees(s);
  EXPECT_EQ(boites, QStringList(3, "Erreur d'enregistrement de T.A.I. - U.T.C.\u00A0!"));
  // Each message box has to say both that the file was not saved and that the old file is kept;
  // modal requests are skipped.
  for (const auto& dem : s.Demandes()) {
    if (dem.genre != plateforme::Demande::Genre::Message) continue;
    EXPECT_TRUE(dem.message.texte.contains("n'a pas pu être enregistré")) << dem.message.texte.toStdString();
    EXPECT_TRUE(dem.message.texte.contains("L'ancien fichier est conservé")) << dem.message.texte.toStdString();
  }
  EXPECT_EQ(Octets(), avant);
  // The list still shows the two original lines, since no change reached the file.
  EXPECT_EQ(lignes, QStringList({"Samedi 1er janvier 2005...........32 secondes",
                                 "Jeudi 1er janvier 2009............34 secondes"}));
  EXPECT_EQ(FichiersDuDossier(), 1u) << "no temporary file left beside it";
}

// Real failures of the system: a folder that cannot be written, a disk that is full.
TEST_F(FenetresCorrectionsTT, EchecDEcritureReelGardeLeFichier) {
  // A real system failure: how to bring it about, what the message has to name as its cause, and
  // how to undo it; installe returns false where this process cannot bring the failure about.
  struct Panne {
    const char* quoi;
    const char* cause;               // what the message must say of it
    std::function<bool()> installe;  // false: this failure cannot be made here
    std::function<void()> retire;
  };
  // The current file-size limit, read once, so the disk-full case can give it back after lowering
  // it.
  rlimit limite{};
  getrlimit(RLIMIT_FSIZE, &limite);
  const fs::path dossier = programme.Chemin();
  const Panne pannes[] = {
      {"dossier en lecture seule", "(accès refusé)",
       [&] {
         // Read and traverse only, no write: files in the folder can still be read but not
         // created, so the save's new file cannot be made.
         fs::permissions(dossier, fs::perms::owner_read | fs::perms::owner_exec);
         // The super-user writes anyway: then this failure cannot be made.
         const fs::path essai = dossier / "essai";
         // If a file can still be created, as it can for the super-user, the folder is given back
         // its rights and the case is skipped.
         if (FILE* f = std::fopen(essai.c_str(), "w")) {
           std::fclose(f);
           fs::remove(essai);
           fs::permissions(dossier, fs::perms::owner_all);
           return false;
         }
         return true;
       },
       [&] { fs::permissions(dossier, fs::perms::owner_all); }},
      {"disque plein", "(fichier trop grand pour la limite de taille du système)",
       [&] {
         // Files of this process cannot grow past 40 bytes: the old file (32) fits, the new one
         // (48) does not. SIGXFSZ is ignored by the tests' start-up, as by the program's.
         rlimit petite = limite;
         // 40 bytes lets the existing file stay as it is while any file written larger fails;
         // beyond the limit the system sends SIGXFSZ, which would end the process unless it is
         // ignored.
         petite.rlim_cur = 40;
         return setrlimit(RLIMIT_FSIZE, &petite) == 0;
       },
       [&] { setrlimit(RLIMIT_FSIZE, &limite); }},
  };
  int essayees = 0;
  for (const auto& panne : pannes) {
    // The file is written before installe runs, so it is in place at full size before either
    // failure is set up, and each case starts from the same two records.
    Fichier({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}});
    const std::string avant = Octets();
    // A case that cannot be set up here is skipped without counting; the test is skipped only if
    // neither could be tried.
    if (!panne.installe()) continue;
    ++essayees;
    bool ouverte = false;
    Scenario s;
    s.Remplit([&](QWidget& f) {
       auto& a = Comme<AjouteDateSecondeIntercalaire>(f);
       Choisit(a, "Juillet", 2009);
       a.Command1->click();
       ouverte = a.isVisible();
       a.Command2->click();
     }).RepondOK();
    plateforme::OuvreModal(new AjouteDateSecondeIntercalaire(d), nullptr);
    // Undone before the checks, so that a failing ASSERT below does not leave the folder read-only
    // or the size limit lowered for later tests.
    panne.retire();
    EXPECT_TRUE(ouverte) << panne.quoi;
    ASSERT_EQ(BoitesDemandees(s).size(), 1) << panne.quoi;
    // Demandes()[1] is the box, since request 0 is the add dialog itself.
    EXPECT_TRUE(s.Demandes()[1].message.texte.contains("L'ancien fichier est conservé"))
        << panne.quoi << ": " << s.Demandes()[1].message.texte.toStdString();
    // The cause in French, never a bare system number.
    EXPECT_TRUE(s.Demandes()[1].message.texte.contains(QString::fromUtf8(panne.cause)))
        << panne.quoi << ": " << s.Demandes()[1].message.texte.toStdString();
    // The message must not fall back on the generic wording; the cause has to be one of the French
    // texts given above.
    EXPECT_FALSE(s.Demandes()[1].message.texte.contains("erreur système")) << panne.quoi;
    EXPECT_EQ(Octets(), avant) << panne.quoi;
    EXPECT_EQ(FichiersDuDossier(), 1u) << panne.quoi;
  }
  // The skip comes after the loop, so whatever case could run has already been checked.
  if (essayees == 0) GTEST_SKIP() << "no real write failure can be made here";
}

// The road of a user: the main window's "&Secondes intercalaires", the question when the file is
// up to date, then the list, where an observation is added.
TEST_F(FenetresCorrectionsTT, DepuisLeMenuPrincipal) {
  // The editor reached from the main window: one question box, the list owned by the main window,
  // and the add dialog owned by the list.
  Fichier({{k1erJanvier2009, 34}});
  Principal p(d);
  // With the file marked up to date, the command first asks its question; Repond(Oui) answers it
  // before the list opens.
  d.CorrectionsTTAJour = VRAI;
  QStringList lignes;
  Scenario s;
  s.Repond(plateforme::Reponse::Oui)
      .Remplit([&](QWidget& f) {
        auto& t = Comme<TableauSecondesIntercalaires>(f);
        // The list's parent is the main window, and the add dialog's parent is that list, which
        // findChild finds among the main window's children.
        EXPECT_EQ(t.parentWidget(), &p) << "owned by the main window";
        t.Command1->click();
        lignes = Lignes(t.List1);
        // Escape closes the list as Command4 would, after the lines read after the addition are
        // kept.
        QTest::keyClick(t.List1, Qt::Key_Escape);
      })
      .Remplit([&](QWidget& f) {
        auto& a = Comme<AjouteDateSecondeIntercalaire>(f);
        EXPECT_EQ(a.parentWidget(), p.findChild<TableauSecondesIntercalaires*>());
        // Nothing is chosen: on 15 August 2009 the dialog proposes July 2009 and 34, the January
        // 2009 value.
        a.Command1->click();  // July 2009, 34: what it proposes on 15 August 2009
      });
  p.Commande(QStringLiteral("PaletteTemps"));
  EXPECT_EQ(s.Restantes(), 0u) << s.Manque();
  // The only box is the up-to-date question; the list and the add dialog raise none.
  EXPECT_EQ(BoitesDemandees(s), QStringList({"VOTRE PROGRAMME EST À JOUR\u00A0!"}));
  EXPECT_EQ(lignes, QStringList({"Jeudi 1er janvier 2009............34 secondes",
                                 "Mercredi 1er juillet 2009.........34 secondes"}));
  EXPECT_EQ(Octets(), OctetsDe({{k1erJanvier2009, 34}, {k1erJuillet2009, 34}}));
  // The flag set before the command is the same afterwards, so adding an observation does not
  // change it.
  EXPECT_EQ(d.CorrectionsTTAJour, VRAI) << "the editor leaves the start-up check alone";
}

// A file that cannot be read is said in French, not shown as a silent empty list; the first
// observation added begins it.
TEST_F(FenetresCorrectionsTT, FichierAbsent) {
  // No Fichier call: the test starts with no observations file in the folder.
  int lignes = -1;
  bool modifier = true;
  QStringList apres;
  Scenario s;
  s.Remplit([&](QWidget& f) {
     auto& t = Comme<TableauSecondesIntercalaires>(f);
     lignes = t.List1->count();
     modifier = t.Command2->isEnabled();
     // Command1 stays usable with no file; adding is what creates the file.
     t.Command1->click();
     apres = Lignes(t.List1);
     t.Command4->click();
   })
      .RepondOK()
      .Remplit([&](QWidget& f) {
        auto& a = Comme<AjouteDateSecondeIntercalaire>(f);
        // With no observation to start from, the proposed value is 0, while the proposed date
        // still follows the fixed clock, July 2009.
        EXPECT_EQ(a.Text1->text(), "0") << "no observation to propose a value from";
        a.Text1->setText("34");
        a.Command1->click();
      });
  OuvreEditeurCorrectionsTT(nullptr, d);
  EXPECT_EQ(lignes, 0);
  EXPECT_FALSE(modifier);
  // A missing file gives a read-error box, request 1 after the list, whose text says the file was
  // not found.
  ASSERT_EQ(BoitesDemandees(s), QStringList({"Erreur de lecture de T.A.I. - U.T.C.\u00A0!"}));
  EXPECT_TRUE(s.Demandes()[1].message.texte.contains("introuvable"))
      << s.Demandes()[1].message.texte.toStdString();
  EXPECT_EQ(apres, QStringList({"Mercredi 1er juillet 2009.........34 secondes"}));
  // The file now exists with the single record added.
  EXPECT_EQ(Octets(), OctetsDe({{k1erJuillet2009, 34}}));
}

// When the list opens, it says what the file allows: a damaged file is shown as far as it is
// whole, with the record that is damaged; a file that cannot be read shows nothing, says why,
// and proposes no observation to add as if it could be written. Neither can be changed: nothing
// that the file would refuse is offered, and what is not offered is drawn greyed. Said once, not
// at each activation.
TEST_F(FenetresCorrectionsTT, LOuvertureDitCeQueLaListePermet) {
  // The path as it appears in the boxes, inside the French quotation marks with no-break spaces.
  const std::string chemin = (programme / "CorrectionsTT.dat").string();
  const std::string finEndommage =
      "\r\n\n     L'éditeur des secondes intercalaires ne modifiera pas ce fichier tant qu'il "
      "n'aura pas été remplacé par un fichier intact.";
  // A record dated 1800, earlier than the dates the program takes, so the reader counts it as
  // damaged.
  const EnregistrementCorrectionTT abime{1800.0, 33};  // before the dates the program handles
  struct Cas {
    const char* quoi;
    std::function<void()> pose;
    int lignes;
    bool modifiable;
    const char* titre;  // of the box at opening; nullptr: none
    std::string texte;
  };
  // One case for each kind of file: for each, the lines shown, whether the three changes are
  // offered, the title of the box at opening if any, and its full text.
  const Cas cas[] = {
      {"intact", [&] { Fichier({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}}); }, 2, true, nullptr, ""},
      {"endommagé au n° 3",
       [&] { Fichier({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}, abime, {k1erJuillet2009, 34}}); },
       2, false, "Fichier de T.A.I. - U.T.C. endommagé\u00A0!",
       "     Le fichier des secondes intercalaires «\u00A0" + chemin +
           "\u00A0» est endommagé\u00A0: son enregistrement n° 3 n'est pas une observation valable.\r\n\n"
           "     La liste ne montre que les 2 observations qui le précèdent." + finEndommage},
      {"endommagé au n° 2", [&] { Fichier({{k1erJanvier2009, 34}, abime}); }, 1, false,
       "Fichier de T.A.I. - U.T.C. endommagé\u00A0!",
       "     Le fichier des secondes intercalaires «\u00A0" + chemin +
           "\u00A0» est endommagé\u00A0: son enregistrement n° 2 n'est pas une observation valable.\r\n\n"
           "     La liste ne montre que l'observation qui le précède." + finEndommage},
      {"endommagé au n° 1", [&] { Fichier({abime, {k1erJanvier2009, 34}}); }, 0, false,
       "Fichier de T.A.I. - U.T.C. endommagé\u00A0!",
       "     Le fichier des secondes intercalaires «\u00A0" + chemin +
           "\u00A0» est endommagé\u00A0: son enregistrement n° 1 n'est pas une observation valable.\r\n\n"
           "     Aucune observation ne le précède\u00A0: la liste est vide." + finEndommage},
      // 7 bytes short of three records: the third, cut, is damaged as any other.
      {"coupé dans son n° 3",
       [&] {
         // Three whole records, then the last 7 bytes cut off, so the first two records are whole
         // and the third is incomplete.
         const std::string trois =
             OctetsDe({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}, {k1erJuillet2009, 34}});
         EcritContenu(programme / "CorrectionsTT.dat", trois.substr(0, trois.size() - 7));
       },
       2, false, "Fichier de T.A.I. - U.T.C. endommagé\u00A0!",
       "     Le fichier des secondes intercalaires «\u00A0" + chemin +
           "\u00A0» est endommagé\u00A0: son enregistrement n° 3 n'est pas une observation valable.\r\n\n"
           "     La liste ne montre que les 2 observations qui le précèdent." + finEndommage},
      {"illisible (un dossier porte son nom)",
       [&] { fs::create_directory(programme / "CorrectionsTT.dat"); }, 0, false,
       "Erreur de lecture de T.A.I. - U.T.C.\u00A0!",
       "     Le fichier «\u00A0" + chemin + "\u00A0» ne peut pas être lu (un dossier porte ce nom).\r\n\n"
           "     Ce fichier est laissé tel quel\u00A0: les observations ne pourront pas être modifiées "
           "tant qu'il ne pourra pas être lu."},
  };
  // The bytes of the file, or that a folder stands in its place.
  const auto contenu = [&] {
    // A folder has no bytes, so its presence is named instead; this is what lets "nothing changed"
    // be checked in the folder case too.
    return fs::is_directory(programme / "CorrectionsTT.dat") ? std::string("(dossier)") : Octets();
  };
  for (const Cas& c : cas) {
    // remove_all removes the folder left by the last case as well as a file, so each case starts
    // with nothing at that path.
    fs::remove_all(programme / "CorrectionsTT.dat");
    c.pose();
    const std::string avant = contenu();
    // -1 until the step runs; after a second Activation it must still be the count of boxes asked
    // so far, 1 or 0.
    int boitesALaReouverture = -1;
    std::vector<QColor> encres;  // the captions' ink: Ajouter, Modifier, Supprimer, Retour
    QColor grise;
    Scenario s;
    const Ouverture o = OuvreEtFerme(d, s, c.titre != nullptr, [&](TableauSecondesIntercalaires& t) {
      // The ink is read on each caption's pixels while the list is showing, in the order Add,
      // Modify, Delete, Return.
      for (QPushButton* b : {t.Command1, t.Command2, t.Command3, t.Command4})
        encres.push_back(EncreDuTexte(b));
      // The platform's disabled text colour for a button, which is what a greyed caption should be
      // drawn in.
      grise = QApplication::palette(t.Command1).color(QPalette::Disabled, QPalette::ButtonText);
      // As when one of its dialogs closes.
      t.Activation();
      boitesALaReouverture = static_cast<int>(BoitesDemandees(s).size());
    });
    const int lignes = o.lignes;
    const std::vector<bool>& actifs = o.actifs;
    EXPECT_EQ(s.Restantes(), 0u) << c.quoi << " : " << s.Manque();
    EXPECT_EQ(lignes, c.lignes) << c.quoi;
    // All three changes are offered only for the sound file; a damaged or unreadable one offers
    // none, even when it shows lines.
    EXPECT_EQ(actifs, std::vector<bool>({c.modifiable, c.modifiable, c.modifiable})) << c.quoi;
    // The ink of each caption on its pixels: the window's text colour (black) on a button that
    // can be pressed, the platform's greyed text on one that cannot.
    const QColor noir = plateforme::CouleurQt(d.CouleursInterface[CouleurTexte]);
    ASSERT_EQ(encres.size(), 4u) << c.quoi;
    for (size_t i = 0; i < encres.size(); ++i) {
      // Command4, index 3, is always enabled, so that the list can always be closed.
      const bool actif = i == 3 || c.modifiable;
      // EncreDe is given the expected colour first and the other second, for example black then
      // grey for a button that can be pressed.
      EXPECT_TRUE(actif ? EncreDe(encres[i], noir, grise) : EncreDe(encres[i], grise, noir))
          << c.quoi << ", Command" << i + 1 << (actif ? " enabled" : " disabled");
    }
    EXPECT_EQ(BoitesDemandees(s), c.titre ? QStringList({QString::fromUtf8(c.titre)}) : QStringList())
        << c.quoi;
    EXPECT_EQ(boitesALaReouverture, c.titre ? 1 : 0) << c.quoi << " : said once";
    // The text is read only if a box was actually asked, so a missing box fails on the line above
    // and not on an out-of-range index.
    if (c.titre && s.Demandes().size() > 1) {
      EXPECT_EQ(s.Demandes()[1].message.texte.toStdString(), c.texte) << c.quoi;
    }
    // Neither a damaged file nor a folder in its place is changed by opening and closing the list.
    EXPECT_EQ(contenu(), avant) << c.quoi;
  }
}

// The observation chosen in the list is gone from the file when a dialog opens: the dialog says
// so and closes by itself, writing nothing.
TEST_F(FenetresCorrectionsTT, ObservationDisparue) {
  // One record only, while record 2 is selected, so every dialog opened below finds its
  // observation missing.
  Fichier({{k1erJanvier2009, 34}});
  const std::string avant = Octets();
  d.EnregistrementSelectionne = 2;
  for (auto fabrique : std::initializer_list<std::function<QWidget*()>>{
           [&] { return new CorrigeCorrectionSecondesIntercalaire(d); },
           [&] { return new EffectueCorrectionSecondesIntercalaire(d); },
           [&] { return new SupprimeCorrectionSecondesIntercalaire(d); }}) {
    Scenario s;
    // The window is not scripted; its own opening must see that the record is missing, show the
    // box, answered OK, and close by itself.
    s.LaisseFaire().RepondOK();
    // OuvreModal returning means the dialog closed without anyone pressing a button.
    EXPECT_NO_THROW(plateforme::OuvreModal(fabrique(), nullptr));
    // One box, with the same title for all three dialogs, and the file unchanged.
    EXPECT_EQ(BoitesDemandees(s), QStringList({"Erreur dans la sélection de l'observation\u00A0!"}));
    EXPECT_EQ(Octets(), avant);
  }
}

TEST_F(FenetresCorrectionsTT, DeltaTSuitLaNouvelleObservation) {
  // After one observation is added, ΔT follows it from the instant it takes effect.
  Fichier({{k1erJanvier2009, 34}});
  Scenario s;
  s.Remplit([&](QWidget& f) {
    auto& a = Comme<AjouteDateSecondeIntercalaire>(f);
    Choisit(a, "Juillet", 2012);
    a.Text1->setText("35");
    a.Command1->click();
  });
  plateforme::OuvreModal(new AjouteDateSecondeIntercalaire(d), nullptr);

  // Each case is a Julian day and the number of leap seconds in force on that day.
  struct Cas { double jourJulien; double secondes; const char* quoi; };
  const Cas cas[] = {
      {2456109.5 + 31, 35, "1 August 2012: the new observation"},
      {2456109.5, 35, "1 July 2012, 0 h: from that instant on"},
      {2456109.5 - 1, 34, "30 June 2012: the one before"},
  };
  // ΔT here is in minutes: TT − UTC is TAI − UTC plus 32.184 s; for example 35 s gives (35 +
  // 32.184) / 60 = 1.119733... minutes.
  for (const auto& c : cas) {
    // The cases surround 2456109.5, 1 July 2012 at 0 h: from that instant the new 35 applies, the
    // day before still has 34.
    d.JourJulien = c.jourJulien;
    CalculeDeltaT(d);
    EXPECT_DOUBLE_EQ(d.DeltaT, (c.secondes + 32.184) / 60) << c.quoi;
  }
}

TEST_F(FenetresCorrectionsTT, ToucheEchapEtEntree) {
  // Escape cancels every window, Enter on the list does nothing, and Enter or a double click
  // validates the add dialog.
  Fichier({{k1erJanvier2009, 34}});
  const std::string avant = Octets();
  // Record 1 exists, so the question, correction and delete dialogs open normally and do not close
  // because their observation is missing.
  d.EnregistrementSelectionne = 1;

  // Escape acts as "&Retour" or "&Annuler" wherever the focus is; nothing is written.
  struct Echap {
    // Builds a fresh window for each case, since OuvreModal takes a new window each time.
    std::function<QWidget*()> fabrique;
    // The control given the focus before Escape, to show that it closes whichever control has the
    // focus.
    std::function<QWidget*(QWidget&)> controle;
  };
  const Echap echaps[] = {
      {[&] { return new TableauSecondesIntercalaires(d); },
       [](QWidget& f) { return Comme<TableauSecondesIntercalaires>(f).List1; }},
      {[&] { return new AjouteDateSecondeIntercalaire(d); },
       [](QWidget& f) { return Comme<AjouteDateSecondeIntercalaire>(f).Combo2; }},
      {[&] { return new AjouteDateSecondeIntercalaire(d); },
       [](QWidget& f) { return Comme<AjouteDateSecondeIntercalaire>(f).Text1; }},
      {[&] { return new CorrigeCorrectionSecondesIntercalaire(d); },
       [](QWidget& f) { return Comme<CorrigeCorrectionSecondesIntercalaire>(f).Command1; }},
      {[&] { return new EffectueCorrectionSecondesIntercalaire(d); },
       [](QWidget& f) { return Comme<EffectueCorrectionSecondesIntercalaire>(f).Text2; }},
      {[&] { return new SupprimeCorrectionSecondesIntercalaire(d); },
       [](QWidget& f) { return Comme<SupprimeCorrectionSecondesIntercalaire>(f).Command1; }},
  };
  for (const auto& e : echaps) {
    Scenario s;
    // The step presses nothing but Escape, so Escape alone has to close the window for OuvreModal
    // to return.
    s.Remplit([&](QWidget& f) {
      QWidget* c = e.controle(f);
      c->setFocus();
      QTest::keyClick(c, Qt::Key_Escape);
    });
    EXPECT_NO_THROW(plateforme::OuvreModal(e.fabrique(), nullptr)) << "Escape did not close it";
    // Cancelling by Escape never writes.
    EXPECT_EQ(Octets(), avant);
  }

  // Enter on the list does nothing; on the month or a double click on the year or the value box
  // validates the add dialog.
  {
    Scenario s;
    bool ouverte = false;
    s.Remplit([&](QWidget& f) {
      auto& t = Comme<TableauSecondesIntercalaires>(f);
      t.List1->setFocus();
      // Return in the list does not open anything; the list stays showing until Command4 closes
      // it.
      QTest::keyClick(t.List1, Qt::Key_Return);
      ouverte = t.isVisible();
      t.Command4->click();
    });
    OuvreEditeurCorrectionsTT(nullptr, d);
    EXPECT_TRUE(ouverte);
    // Only the list was asked for: Return on it opened no dialog.
    EXPECT_EQ(FenetresDemandees(s).size(), 1);
  }
  struct Validation {
    int annee;
    std::function<void(AjouteDateSecondeIntercalaire&)> geste;
  };
  // The three gestures each add a January of a different year, none in the file, so none is
  // refused as a duplicate date.
  const Validation validations[] = {
      {2010, [](AjouteDateSecondeIntercalaire& a) { QTest::keyClick(a.Combo1, Qt::Key_Enter); }},
      {2011, [](AjouteDateSecondeIntercalaire& a) {
         QTest::mouseDClick(a.Combo2, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
       }},
      {2012, [](AjouteDateSecondeIntercalaire& a) {
         QTest::mouseDClick(a.Text1, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
       }},
  };
  // The file starts with one record; each accepted gesture adds one, so the expected size goes 2,
  // 3, 4.
  size_t n = 1;
  for (const auto& v : validations) {
    Scenario s;
    s.Remplit([&](QWidget& f) {
      auto& a = Comme<AjouteDateSecondeIntercalaire>(f);
      Choisit(a, "Janvier", v.annee);
      v.geste(a);
    });
    EXPECT_NO_THROW(plateforme::OuvreModal(new AjouteDateSecondeIntercalaire(d), nullptr)) << v.annee;
    // The size grows only if the gesture really validated; a gesture that did nothing would leave
    // the size unchanged.
    EXPECT_EQ(LitCorrectionsTT()->size(), ++n) << v.annee;
  }
}

// Captions, sizes, tooltips, and every text inside its control: nothing clipped.
TEST_F(FenetresCorrectionsTT, LegendesBullesEtTextesEntiers) {
  // The longest date of the list and a negative value.
  Fichier({{k1erJanvier2009, 34}, {k1erJuillet2009, -1}});
  // Record 2 is July 2009 with -1, the longest date and a negative value, so the question,
  // correction and delete dialogs show their longest texts.
  d.EnregistrementSelectionne = 2;

  // For each window: its title, its size in twips as the numbers are given, and the tooltip of
  // each named control.
  struct Cas {
    std::function<FenetreCorrectionsTT*()> fabrique;
    const char* titre;
    int largeur, hauteur;  // twips
    std::vector<std::pair<const char*, const char*>> bulles;
  };
  // The sizes are converted at 15 twips per pixel: the list's 6870 × 4080 twips must give 458 ×
  // 272 pixels.
  const Cas cas[] = {
      {[&] { return new TableauSecondesIntercalaires(d); }, " Observations de T.A.I. - U.T.C.", 6870, 4080,
       {{"List1", "Sélectionnez ici l'entrée à éditer"},
        {"Command1", "Cliquez ici pour ajouter une nouvelle entrée au tableau"},
        {"Command2", "Cliquez ici pour modifier l'entrée sélectionnée"},
        {"Command3", "Cliquez ici pour supprimer l'entrée sélectionnée"},
        {"Command4", "Cliquez ici pour revenir à l'écran principal"}}},
      {[&] { return new AjouteDateSecondeIntercalaire(d); }, " Nouvelle observation de T.A.I. - U.T.C.",
       4500, 2670,
       {{"Combo1", "Sélectionnez ici le mois de la nouvelle entrée"},
        {"Combo2", "Sélectionnez ici l'année de la nouvelle entrée"},
        {"Text1", "Entrez ici la valeur de T.A.I. - U.T.C."},
        {"Command1", "Cliquez ici pour valider la saisie"},
        {"Command2", "Cliquez ici pour annuler la saisie"}}},
      {[&] { return new CorrigeCorrectionSecondesIntercalaire(d); }, " Ajustement de T.A.I. - U.T.C.", 4485,
       1815,
       {{"Command1", "Cliquez ici pour corriger l'observation"},
        {"Command2", "Cliquez ici pour fermer la fenêtre et revenir à l'écran précédent"}}},
      {[&] { return new EffectueCorrectionSecondesIntercalaire(d); },
       " Correction des valeurs de T.A.I. - U.T.C.", 4575, 2880,
       {{"Text2", "Saisissez ici la valeur corrigée de T.A.I. - U.T.C."},
        {"Command1", "Valide la correction"},
        {"Command2", "Annule la correction"}}},
      {[&] { return new SupprimeCorrectionSecondesIntercalaire(d); },
       "Suppression d'une observation de T.A.I. - U.T.C.", 4230, 1590,
       {{"Command1", "Confirme la suppression"}, {"Command2", "Annule la suppression"}}},
  };
  for (const auto& c : cas) {
    // Built without a modal, owned here, and freed at the end of each loop.
    std::unique_ptr<FenetreCorrectionsTT> f(c.fabrique());
    const std::string nom = f->objectName().toStdString();
    f->show();
    d.BullesAideActives = VRAI;
    // Activation sets the tooltips from BullesAideActives, so it is called again after each change
    // of the flag.
    f->Activation();
    EXPECT_EQ(f->windowTitle(), c.titre);
    EXPECT_EQ(f->size(), QSize(c.largeur / 15, c.hauteur / 15)) << nom;
    for (const auto& [controle, bulle] : c.bulles) {
      auto* w = f->findChild<QWidget*>(controle);
      ASSERT_NE(w, nullptr) << nom << " " << controle;
      EXPECT_EQ(w->toolTip(), QString::fromUtf8(bulle)) << nom << " " << controle;
    }
    d.BullesAideActives = FAUX;
    // With tooltips turned off, Activation must clear every control's tooltip, not just stop
    // adding new ones.
    f->Activation();
    for (auto* w : f->findChildren<QWidget*>())
      EXPECT_TRUE(w->toolTip().isEmpty()) << nom << " " << w->objectName().toStdString();

    // Every control lies inside its window; texts fit their controls.
    for (auto* w : f->findChildren<QWidget*>()) {
      // Hidden and unnamed widgets, such as the internal parts of combo boxes and lists, are left
      // out; only the window's own named controls are checked.
      if (!w->isVisible() || w->objectName().isEmpty()) continue;
      const QRect dans(w->mapTo(f.get(), QPoint(0, 0)), w->size());
      // Group boxes are only frames, so they are not checked against the window's rectangle.
      if (!qobject_cast<QGroupBox*>(w)) {
        EXPECT_TRUE(f->rect().contains(dans)) << nom << " " << w->objectName().toStdString();
      }
    }
    for (auto* e : f->findChildren<QLabel*>()) {
      if (e->text().isEmpty()) continue;
      const QFontMetrics m(e->font());
      const QRect r = e->contentsRect();
      // The text is measured in the label's own rectangle with its alignment, and with wrapping
      // when the label wraps, so a wrapped text is checked by its height as well as its width.
      const QRect besoin = m.boundingRect(r, int(e->alignment()) | (e->wordWrap() ? Qt::TextWordWrap : 0),
                                          e->text());
      EXPECT_LE(besoin.width(), r.width()) << nom << " " << e->objectName().toStdString() << ": "
                                           << e->text().toStdString();
      EXPECT_LE(besoin.height(), r.height()) << nom << " " << e->objectName().toStdString() << ": "
                                             << e->text().toStdString();
    }
    for (auto* b : f->findChildren<QPushButton*>()) {
      const QFontMetrics m(b->font());
      // The & that marks a shortcut is not drawn, so it is removed before measuring; 8 pixels are
      // left for the button's edges.
      EXPECT_LE(m.horizontalAdvance(QString(b->text()).remove('&')) + 8, b->width())
          << nom << " " << b->objectName().toStdString();
      EXPECT_LE(m.height(), b->height()) << nom << " " << b->objectName().toStdString();
    }
    // Only the list has lines to measure; each, in the list's font, must fit its visible width.
    if (auto* t = dynamic_cast<TableauSecondesIntercalaires*>(f.get())) {
      const QFontMetrics m(t->List1->font());
      for (const QString& ligne : Lignes(t->List1))
        EXPECT_LE(m.horizontalAdvance(ligne), t->List1->viewport()->width()) << ligne.toStdString();
    }
  }
}

// In a read-only installation, the list's opening reads where the list is once, and its box
// names the file it read: a second look could find the user's copy writable where the read
// found it not, and make it while the editor only opens. Nothing in the user's data folder
// changes. The user's copy is already there (made at start-up), sound or damaged; or, not yet
// there, it fails to be written once, as a full disk that is freed at once would make it.
TEST_F(FenetresCorrectionsTT, LOuvertureLitLaListeUneFoisEtNEcritRien) {
  // A no-break space, used where the expected texts put one around the French quotation marks.
  const std::string nb = "\u00a0";
  // The installed file cannot be written, so the list has to read the user's copy if there is one
  // and must never write beside the program.
  plateforme::FixeDossierProgrammeInscriptible(false);
  Fichier({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}});
  // The installed file keeps two records through all the cases; the final check proves that it is
  // never rewritten.
  const fs::path installee = programme / "CorrectionsTT.dat";
  struct Cas {
    const char* quoi;
    // When it is set, this copy is written before the opening; when it is not, there is no user's
    // copy and the read tries to make one.
    std::optional<Observations> copie;  // the user's copy before the opening; none: not there
    int lignes;
    const char* titre;                  // of the box at opening; nullptr: none
    std::function<std::string(const fs::path& copie)> texte;
  };
  const Cas cas[] = {
      {"sound user's copy", Observations{{k1erJanvier2009, 34}}, 1, nullptr, nullptr},
      {"damaged user's copy", Observations{{k1erJanvier2009, 34}, {1800.0, 33}}, 1,
       "Fichier de T.A.I. - U.T.C. endommagé\u00A0!",
       [](const fs::path& copie) {
         return "     Le fichier des secondes intercalaires «\u00A0" + copie.string() +
                "\u00A0» est endommagé\u00A0: son enregistrement n° 2 n'est pas une observation valable.";
       }},
      {"user's copy that cannot be made, once", std::nullopt, 2,
       "Erreur d'enregistrement de T.A.I. - U.T.C.\u00A0!",
       [&](const fs::path& copie) {
         return "     Les observations de T.A.I. - U.T.C. sont lues dans le fichier installé avec "
                "le programme" + nb + ": «" + nb + installee.string() + nb +
                "».\r\n\n     Elles ne pourront pas être modifiées, faute de pouvoir être "
                "enregistrées dans «" + nb + copie.string() + nb + "» (écriture interrompue).";
       }},
  };
  for (const Cas& c : cas) {
    DossierUtilisateurEssai utilisateur;
    // A fresh user's data folder for each case, so that one case's copy is never seen by the next.
    const fs::path copie = utilisateur / "Veltaris" / "CorrectionsTT.dat";
    fs::create_directories(copie.parent_path());
    if (c.copie) {
      // The copy is written with the observations file's own encoding, so that the reader takes it
      // as a real file.
      const auto o = CodeCorrectionsTT(*c.copie);
      EcritContenu(copie, std::string(o.begin(), o.end()));
    }
    // Called after the copy is put in place, so that this case's opening does its own read of the
    // folders as they now are.
    OublieCorrectionsTT();
    // What the user's data folder holds: every name, and each file's size and date (a folder's
    // date moves with a temporary file made and removed in it, which writes nothing).
    const auto etat = [&] {
      // Folders are listed with an empty size and date; only regular files have their size and
      // date recorded, since a folder's date moves with a temporary file made and removed inside
      // it.
      std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> r;
      for (const auto& f : fs::recursive_directory_iterator(utilisateur.Chemin()))
        r[f.path().string()] = {};
      for (auto& [chemin, fichier] : r)
        if (fs::is_regular_file(chemin))
          fichier = {fs::file_size(chemin), fs::last_write_time(chemin)};
      return r;
    };
    const auto avant = etat();
    // Every write of a file is counted; the first one fails.
    int ecritures = 0;
    // ++ecritures > 1 refuses the first save and lets later ones through, as with a disk that is
    // full once and then freed; any second try would succeed, and would change the folder.
    plateforme::FixeControleAvantRenommage([&](const fs::path&) { return ++ecritures > 1; });
    Scenario s;
    const Ouverture o = OuvreEtFerme(d, s, c.titre != nullptr);
    // The check is removed before the checks below, so a later case or test does not keep a
    // counting hook that refers to this loop's variables.
    plateforme::FixeControleAvantRenommage(nullptr);
    EXPECT_EQ(s.Restantes(), 0u) << c.quoi << " : " << s.Manque();
    // The folder is compared name by name, size and date: reading, even after a failed write, must
    // leave nothing there.
    EXPECT_TRUE(etat() == avant) << c.quoi << " : the user's data folder changed";
    // With a copy there, nothing tries to write; without one, exactly one write is tried, by the
    // read, and its failure is not retried by a second look.
    EXPECT_EQ(ecritures, c.copie ? 0 : 1) << c.quoi << " : the user's copy tried once, by the read";
    // A sound copy shows its one line, a damaged one the line before its damaged record, and a
    // copy that could not be made shows the two installed lines.
    EXPECT_EQ(o.lignes, c.lignes) << c.quoi;
    // Changes are offered only when the opening raised no box.
    EXPECT_EQ(o.actifs, std::vector<bool>(3, c.titre == nullptr)) << c.quoi;
    EXPECT_EQ(BoitesDemandees(s), c.titre ? QStringList({QString::fromUtf8(c.titre)}) : QStringList())
        << c.quoi;
    if (c.titre && s.Demandes().size() > 1) {
      // Only the start of the text is compared; the message names the file that was actually read:
      // the user's copy, or the installed file when the copy could not be made.
      EXPECT_TRUE(s.Demandes()[1].message.texte.toStdString().starts_with(c.texte(copie)))
          << c.quoi << " : " << s.Demandes()[1].message.texte.toStdString();
    }
  }
  // The installed file, in the read-only program folder, still holds its original two records
  // after every case.
  EXPECT_EQ(Octets(), OctetsDe({{k1erJanvier2005, 32}, {k1erJanvier2009, 34}}));
}
