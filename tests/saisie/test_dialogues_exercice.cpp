// The small dialogs of the exercise entry: position, height of eye, collimation, limb,
// instrumental altitude and star. Each reads the record at load, "&Valider" writes it whole with
// its value changed, "&Annuler" writes nothing.
#include <gtest/gtest.h>

#include <QTest>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>

#include <filesystem>
#include <functional>
#include <memory>

#include "astronomie/etoiles.h"
#include "commun/fenetres/interface.h"
#include "etoiles/catalogue_etoiles.h"
#include "plateforme/dialogues.h"
#include "plateforme/enregistrements.h"
#include "plateforme/typographie.h"
#include "saisie/enregistrement_exercice.h"
#include "saisie/fenetres/choix_etoile_exercice.h"
#include "saisie/fenetres/dialogue_coordonnee.h"
#include "saisie/fenetres/dialogues_observateur.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/principal/outils_fenetres.h"
#include "tests/saisie/exercice_essai.h"

namespace fs = std::filesystem;
using plateforme::Scenario;

namespace {

// Every test starts from a record file written with a known value in each field. The dialogs read
// that file, not the block, so the expected values come from these settings.
class DialoguesExercice : public ExerciceEssai {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    d.BullesAideActives = VRAI;
    d.ContexteAideCourant = 42;
    // A record with every field set.
    Stocke([](Définitions& r) {
      // The 47.5 latitude is what the cancel test expects to find unchanged in the block after six
      // cancels.
      r.LatitudeEstimee = 47.5f;
      r.LongitudeEstimee = -5.25f;
      r.LatitudeArrivee = 40;
      r.LongitudeArrivee = 60;
      r.Collimation = -3;
      r.HauteurOeil = 2.5f;
      r.BordObserve = 1;
      // Star 57 is the one the star tests expect to survive a cancel, and it opens at list index
      // 56.
      r.EtoileExercice = 57;
      r.ModeHauteur = 1;
      r.HauteurInstrumentaleSaisie = 30;
      // Order 1 is why the star dialog opens with Option1 checked unless a test stores another
      // order.
      r.ClassementEtoiles = 1;
      r.PlaneteExercice = 2;
    });
  }
};

}  // namespace

// 45.995° is 45° plus 0.995 × 60 = 59.7 minutes. The bar takes 59, so the degrees stay 45, and
// VScroll3 at 1 stands for north.
TEST_F(DialoguesExercice, LatitudeOuverteEtValidee) {
  Stocke([](Définitions& r) { r.LatitudeEstimee = 45.995f; });
  // Zeroing the block makes any 45 shown on load prove that it came from the file.
  d.LatitudeEstimee = 0;  // the dialog reads the record, not the block
  ChoixLatitudeExercice f(d, nullptr);
  EXPECT_EQ(f.objectName(), QStringLiteral("ChoixLatitudeExercice"));
  EXPECT_EQ(f.windowTitle(), QStringLiteral(" Choix de la latitude"));
  EXPECT_EQ(ContexteAideDe(&f), 42);
  EXPECT_EQ(f.size(), QSize(303, 89));
  EXPECT_EQ(f.focusWidget(), f.Command1);
  // 45° 59,7': 59 minutes, no carry into the degrees.
  EXPECT_EQ(f.VScroll1->value(), 45);
  EXPECT_EQ(f.VScroll2->value(), 59);
  EXPECT_EQ(f.VScroll3->value(), 1);
  EXPECT_EQ(f.Label1->text(), QStringLiteral("45° "));
  EXPECT_EQ(f.Label2->text(), QStringLiteral("59' "));
  EXPECT_EQ(f.Label3->text(), QStringLiteral("N "));
  EXPECT_EQ(f.VScroll1->maximum(), 70);
  EXPECT_EQ(f.Label3->toolTip(),
            QStringLiteral("Sélectionnez ici le signe de la latitude (Nord ou Sud)"));
  EXPECT_TRUE(f.VScroll1->toolTip().isEmpty());

  // The up arrow key raises a bar; the labels follow.
  f.show();
  // Each Down key lowers the bar by one and the Up key raises it, so 45 goes to 42 and back to 43.
  QTest::keyClick(f.VScroll1, Qt::Key_Down);
  QTest::keyClick(f.VScroll1, Qt::Key_Down);
  QTest::keyClick(f.VScroll1, Qt::Key_Down);
  QTest::keyClick(f.VScroll1, Qt::Key_Up);
  EXPECT_EQ(f.Label1->text(), QStringLiteral("43° "));
  // One-digit degrees and minutes get two blanks to keep the labels' width.
  f.VScroll1->setValue(5);
  EXPECT_EQ(f.Label1->text(), QStringLiteral("  5° "));
  f.VScroll2->setValue(7);
  EXPECT_EQ(f.Label2->text(), QStringLiteral("  7' "));
  f.VScroll3->setValue(0);
  EXPECT_EQ(f.Label3->text(), QStringLiteral("S "));
  // The expected bytes are built before the click, from the file as stored, so the comparison
  // shows that only the latitude changed, here to -(5 + 7/60) ≈ -5.1167.
  const std::string attendu =
      Attendu([](Définitions& r) { r.LatitudeEstimee = -static_cast<float>(5 + 7 / 60.0); });
  f.Command1->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(d.LatitudeEstimee, -static_cast<float>(5 + 7 / 60.0));
  EXPECT_EQ(ContenuFichier(Fichier()), attendu) << "the whole record, only the latitude changed";
  EXPECT_EQ(d.LongitudeEstimee, -5.25f) << "the other variables as the record holds them";
}

// Each row sets the three bars to a limit value, validates, and checks the stored field through a
// pointer to member. It then reopens the dialog to check that loading gives the same bars back.
TEST_F(DialoguesExercice, PositionsExtremesEtZeroSud) {
  struct Cas {
    std::function<DialogueCoordonnee*()> ouvre;
    int degres, minutes, hemisphere;
    float Définitions::*champ;
    float stocke;
    const char* quoi;
  };
  const Cas cas[] = {
      {[&] { return new ChoixLatitudeExercice(d, nullptr); }, 70, 59, 1,
       &Définitions::LatitudeEstimee, static_cast<float>(70 + 59 / 60.0), "70° 59' N"},
      {[&] { return new ChoixLongitudeExercice(d, nullptr); }, 180, 59, 0,
       &Définitions::LongitudeEstimee, -static_cast<float>(180 + 59 / 60.0), "180° 59' E"},
      {[&] { return new ChoixLatitudeExercice(d, nullptr); }, 0, 0, 0,
       &Définitions::LatitudeEstimee, 0.0f, "0° 0' S is zero"},
  };
  for (const Cas& c : cas) {
    {
      // The dialog lives in its own block, so it is destroyed before the file is read back.
      std::unique_ptr<DialogueCoordonnee> f(c.ouvre());
      f->VScroll1->setValue(c.degres);
      f->VScroll2->setValue(c.minutes);
      f->VScroll3->setValue(c.hemisphere);
      f->Command1->click();
    }
    EXPECT_EQ(Lu().get()->*c.champ, c.stocke) << c.quoi;
    std::unique_ptr<DialogueCoordonnee> f(c.ouvre());
    EXPECT_EQ(f->VScroll1->value(), c.degres) << c.quoi;
    EXPECT_EQ(f->VScroll2->value(), c.minutes) << c.quoi;
    // A stored zero opens north (west).
    EXPECT_EQ(f->VScroll3->value(), c.stocke == 0 ? 1 : c.hemisphere) << c.quoi;
  }
}

// Longitude degrees are padded to three digits: 5 gets four blanks, 45 gets two and 145 none. The
// 0.5 fraction shows as 30', and a positive value shows W.
TEST_F(DialoguesExercice, LongitudeEtSesBlancs) {
  Stocke([](Définitions& r) { r.LongitudeEstimee = 5.5f; });
  ChoixLongitudeExercice f(d, nullptr);
  EXPECT_EQ(f.windowTitle(), QStringLiteral(" Choix de la longitude"));
  EXPECT_EQ(f.size(), QSize(303, 97));
  EXPECT_EQ(f.VScroll1->maximum(), 180);
  EXPECT_EQ(f.Label1->text(), QStringLiteral("    5° "));
  EXPECT_EQ(f.Label2->text(), QStringLiteral("30' "));
  EXPECT_EQ(f.Label3->text(), QStringLiteral("W "));
  f.VScroll1->setValue(45);
  EXPECT_EQ(f.Label1->text(), QStringLiteral("  45° "));
  f.VScroll1->setValue(145);
  EXPECT_EQ(f.Label1->text(), QStringLiteral("145° "));
  f.VScroll3->setValue(0);
  EXPECT_EQ(f.Label3->text(), QStringLiteral("E "));
}

// Indices 0 to 4 press Escape on each of the five focusable controls, and index 5 closes the
// window. Every path must reject and leave the file byte for byte as before.
TEST_F(DialoguesExercice, ToutesLesTouchesDAnnulationEtDeValidation) {
  const std::string avant = ContenuFichier(Fichier());
  // Escape on every control that takes the focus, and the close box: nothing written.
  for (int i = 0; i < 6; ++i) {
    ChoixLatitudeExercice f(d, nullptr);
    f.show();
    f.VScroll1->setValue(12);
    QWidget* controles[] = {f.Command1, f.Command2, f.VScroll1, f.VScroll2, f.VScroll3};
    if (i < 5)
      QTest::keyClick(controles[i], Qt::Key_Escape);
    else
      f.close();
    EXPECT_FALSE(f.isVisible()) << i;
    EXPECT_EQ(f.result(), QDialog::Rejected) << i;
  }
  EXPECT_EQ(ContenuFichier(Fichier()), avant);
  EXPECT_EQ(d.LatitudeEstimee, 47.5f) << "the block holds the record as read";
  // Enter on a bar validates with the values shown.
  for (const char* barre : {"VScroll1", "VScroll2", "VScroll3"}) {
    ChoixLatitudeExercice f(d, nullptr);
    f.show();
    f.VScroll2->setValue(15);
    QTest::keyClick(f.Barre(barre), Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted) << barre;
    EXPECT_EQ(Lu()->LatitudeEstimee, 47.25f) << barre;
  }
}

// The rows imply half-metre steps up to position 24 (12 m), then 2 m per position up to 46 m at
// position 41. Zero metres takes the singular "mètre" plus a blank.
TEST_F(DialoguesExercice, HauteurDeLOeil) {
  struct Cas {
    int position;
    float stocke;
    const char* texte;
  };
  const Cas cas[] = {{23, 11.5f, "11,5 mètres"}, {24, 12.0f, "12,0 mètres"},
                     {41, 46.0f, "46,0 mètres"}, {0, 0.0f, "   0,0 mètre "},
                     {2, 1.0f, "  1,0 mètres"}};
  for (const Cas& c : cas) {
    ChoixOeilExercice f(d, nullptr);
    f.VScroll1->setValue(c.position);
    EXPECT_EQ(f.Label1->text(), QString::fromUtf8(c.texte));
    f.Command1->click();
    EXPECT_EQ(Lu()->HauteurOeil, c.stocke) << c.position;
  }
  // A stored 13 m lies between two positions: it opens at 12 m, which Valider stores.
  Stocke([](Définitions& r) { r.HauteurOeil = 13; });
  ChoixOeilExercice f(d, nullptr);
  EXPECT_EQ(f.windowTitle(), QStringLiteral(" Choix de la hauteur de l'œil"));
  EXPECT_EQ(ContexteAideDe(&f), 3001);
  EXPECT_EQ(f.VScroll1->maximum(), 41);
  EXPECT_EQ(f.VScroll1->value(), 24);
  EXPECT_EQ(f.Label1->text(), QStringLiteral("12,0 mètres"));
  f.Command1->click();
  EXPECT_EQ(Lu()->HauteurOeil, 12.0f);
}

// The bar position is the minutes plus 19. Position 21 shows +2 from the stored 2.5 and position 0
// shows -19; a new value reaches the file only after Valider.
TEST_F(DialoguesExercice, Collimation) {
  Stocke([](Définitions& r) { r.Collimation = 2.5f; });
  ChoixCollimationExercice f(d, nullptr);
  EXPECT_EQ(f.windowTitle(), QStringLiteral(" Choix de la collimation"));
  EXPECT_EQ(ContexteAideDe(&f), 3000);
  EXPECT_EQ(f.VScroll1->value(), 21);
  EXPECT_EQ(f.Label1->text(), QStringLiteral("+2'"));
  f.VScroll1->setValue(19);
  EXPECT_EQ(f.Label1->text(), QStringLiteral("  0'"));
  f.VScroll1->setValue(0);
  EXPECT_EQ(f.Label1->text(), QStringLiteral(" -19'"));
  f.Command1->click();
  EXPECT_EQ(Lu()->Collimation, -19.0f);
}

TEST_F(DialoguesExercice, BordObserve) {
  struct Cas {
    int16_t stocke;
    bool superieur;
  };
  // Any stored value other than 1, including 7 and -1, opens on the lower limb and is stored back
  // as 0. AfficheBord treats the same values the other way round.
  for (const Cas c : {Cas{1, true}, Cas{0, false}, Cas{7, false}, Cas{-1, false}}) {
    Stocke([&](Définitions& r) { r.BordObserve = c.stocke; });
    ChoixBordExercice f(d, nullptr);
    EXPECT_EQ(f.Option1->isChecked(), c.superieur) << c.stocke;
    EXPECT_EQ(f.Option2->isChecked(), !c.superieur) << c.stocke;
    f.Command1->click();
    EXPECT_EQ(Lu()->BordObserve, c.superieur ? 1 : 0) << c.stocke;
  }
  ChoixBordExercice f(d, nullptr);
  EXPECT_EQ(f.windowTitle(), QStringLiteral(" Choix du bord observé"));
  EXPECT_EQ(ContexteAideDe(&f), 3003);
  EXPECT_EQ(f.Option2->toolTip(),
            QStringLiteral("Cochez cette option si vous avez observé le bord inférieur"));
  f.show();
  f.Option1->setChecked(true);
  // Enter on an option validates.
  QTest::keyClick(f.Option1, Qt::Key_Return);
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(Lu()->BordObserve, 1);
}

// The stored 30 opens as 30° 0'. Setting 90° 59' stores 90 + 59/60, and ModeHauteur keeps the
// record's 1.
TEST_F(DialoguesExercice, HauteurInstrumentale) {
  {
    ChoixHauteurInstrumentaleExercice f(d, nullptr);
    EXPECT_EQ(f.windowTitle(), QStringLiteral(" Entrée de la hauteur instrumentale (hi)"));
    EXPECT_EQ(ContexteAideDe(&f), 3002);
    EXPECT_EQ(f.Label1->text(), QStringLiteral("30°"));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("  0'"));
    f.VScroll1->setValue(90);
    f.VScroll2->setValue(59);
    EXPECT_EQ(f.Label1->text(), QStringLiteral("90°"));
    f.Command1->click();
  }
  auto r = Lu();
  EXPECT_EQ(r->HauteurInstrumentaleSaisie, static_cast<float>(90 + 59 / 60.0));
  EXPECT_EQ(r->ModeHauteur, 1) << "the mode is not the dialog's";
  // Less than half a minute below 30°: 29° 59'.
  Stocke([](Définitions& x) { x.HauteurInstrumentaleSaisie = static_cast<float>(30 - 0.2 / 60); });
  ChoixHauteurInstrumentaleExercice f(d, nullptr);
  EXPECT_EQ(f.VScroll1->value(), 29);
  EXPECT_EQ(f.VScroll2->value(), 59);
  EXPECT_EQ(f.Label1->text(), QStringLiteral("29°"));
}

TEST_F(DialoguesExercice, EnregistrementImpossible) {
  const std::string avant = ContenuFichier(Fichier());
  Scenario scenario;
  scenario.RepondOK();
  // The hook refuses the rename, so the write fails after the temporary file is written. The
  // scenario answers the one message box this raises.
  plateforme::FixeControleAvantRenommage([](const fs::path&) { return false; });
  {
    ChoixCollimationExercice f(d, nullptr);
    // Position 24 is 24 - 19 = 5 minutes, which is the value the block keeps.
    f.VScroll1->setValue(24);
    f.Command1->click();
    EXPECT_EQ(f.result(), QDialog::Accepted) << "the dialog closes after the message";
  }
  // The hook is removed again so that later writes in the run are not refused.
  plateforme::FixeControleAvantRenommage(nullptr);
  ASSERT_EQ(Boites(scenario).size(), 1u);
  EXPECT_EQ(Boites(scenario)[0].texte.toStdString(),
            "     Impossible d'enregistrer les données de l'exercice\u00A0: " +
                plateforme::Guillemets(Fichier().string()) +
                " (écriture interrompue). L'ancien fichier est conservé.");
  EXPECT_EQ(Boites(scenario)[0].icone, plateforme::Icone::Exclamation);
  EXPECT_EQ(d.Collimation, 5.0f) << "the value chosen stays for this run";
  EXPECT_EQ(ContenuFichier(Fichier()), avant) << "the file keeps its old record";
}

// With the flag off, opening through OuvreModal must leave every tooltip empty. Position 10, in
// half-metre steps, stores 5 m.
TEST_F(DialoguesExercice, OuvertsParLeModalAvecLeursBulles) {
  // Through the program's modal entry: the tooltips are set at activation, by the flag.
  d.BullesAideActives = FAUX;
  Scenario scenario;
  scenario.Remplit([](QWidget& w) {
    auto& f = static_cast<ChoixOeilExercice&>(w);
    EXPECT_TRUE(f.Label1->toolTip().isEmpty());
    EXPECT_TRUE(f.Command2->toolTip().isEmpty());
    f.VScroll1->setValue(10);
    f.Command1->click();
  });
  plateforme::OuvreModal(new ChoixOeilExercice(d, nullptr), nullptr);
  EXPECT_EQ(FenetresOuvertes(scenario), std::vector<QString>{"ChoixOeilExercice"});
  EXPECT_EQ(Lu()->HauteurOeil, 5.0f);
}

namespace {

// The star dialog: the star table filled as the star entry window fills it, and the installed
// index files in the test's program folder.
class DialogueEtoile : public DialoguesExercice {
 protected:
  // The program folder is cleared for a moment so the installed star file sizes the table (84
  // bytes per star) and the lists are built. The folder is then restored before the two index
  // files are copied. The base SetUp runs last, so the record is stored once these files exist.
  void SetUp() override {
    const fs::path installe = plateforme::DossierProgramme();
    plateforme::FixeDossierProgramme(std::nullopt);
    d.NombreEtoiles = static_cast<int16_t>(
        fs::file_size(plateforme::CheminInstalle(CheminFichierEtoiles)) / 84);
    ASSERT_TRUE(CalculeListesEtoiles(d));
    const fs::path pack = plateforme::DossierProgramme() / "Images et fichiers Pack 1";
    plateforme::FixeDossierProgramme(installe);
    fs::create_directories(programme / "Images et fichiers Pack 1");
    for (const char* nom : {"Etoiles par nom.dat", "Etoiles par constellation.dat"})
      fs::copy_file(pack / nom, programme / "Images et fichiers Pack 1" / nom);
    DialoguesExercice::SetUp();
  }
};

}  // namespace

// Order 0 and star 0 open in the third order on the first line, and loading already writes order 3
// to the file. In this order, index 143 is star 144.
TEST_F(DialogueEtoile, OrdreZeroParAscensionDroiteEtEtoileZeroSurLaPremiereLigne) {
  Stocke([](Définitions& r) {
    r.ClassementEtoiles = 0;
    r.EtoileExercice = 0;
  });
  ChoixEtoileExercice f(d, nullptr);
  EXPECT_EQ(f.windowTitle(), QStringLiteral(" Choix de l'étoile observée"));
  EXPECT_EQ(ContexteAideDe(&f), 42);
  EXPECT_EQ(f.focusWidget(), f.Combo1);
  EXPECT_TRUE(f.Option3->isChecked());
  EXPECT_EQ(f.Combo1->count(), d.NombreEtoiles);
  EXPECT_EQ(f.Combo1->currentIndex(), 0);
  // Filling the list at load wrote the order it opened in.
  EXPECT_EQ(Lu()->ClassementEtoiles, 3);
  f.Combo1->setCurrentIndex(143);
  f.Command1->click();
  EXPECT_EQ(d.EtoileExercice, 144);
  EXPECT_EQ(d.NumeroEtoile, 144);
  EXPECT_EQ(Lu()->EtoileExercice, 144);
}

// The name list has 148 lines, fewer than the stars, while the constellation list has one line per
// star. Validating after switching to the constellation order stores order 2 with the star.
TEST_F(DialogueEtoile, ListesParNomEtParConstellation) {
  Stocke([](Définitions& r) { r.EtoileExercice = 144; });
  ChoixEtoileExercice f(d, nullptr);
  EXPECT_TRUE(f.Option1->isChecked());
  EXPECT_EQ(f.Combo1->count(), 148);
  // The line of the exercise star is selected, and validating it keeps that star.
  EXPECT_EQ(f.EtoilesDeLaListe()[static_cast<std::size_t>(f.Combo1->currentIndex())], 144);
  EXPECT_TRUE(f.Combo1->currentText().startsWith(QStringLiteral("Véga\u00A0; Alpha Lyrae")))
      << f.Combo1->currentText().toStdString();
  f.Option2->setChecked(true);
  EXPECT_EQ(f.Combo1->count(), d.NombreEtoiles);
  EXPECT_TRUE(f.Combo1->currentText().startsWith(QStringLiteral("Alpha Lyrae\u00A0; Véga")))
      << f.Combo1->currentText().toStdString();
  f.show();
  // Enter in the list validates the line shown, found by its place in the list.
  f.Combo1->setCurrentIndex(0);
  const int16_t premiere = f.EtoilesDeLaListe()[0];
  QTest::keyClick(f.Combo1, Qt::Key_Return);
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_EQ(Lu()->EtoileExercice, premiere);
  EXPECT_EQ(Lu()->ClassementEtoiles, 2);
}

// Enter on an option leaves the dialog open, and Escape then writes nothing more. The star stays
// 57 and the order stays 3, as written at load.
TEST_F(DialogueEtoile, NouvelOrdrePuisAnnulerGardeLEtoileEtLOrdre) {
  Stocke([](Définitions& r) { r.EtoileExercice = 57; });
  {
    ChoixEtoileExercice f(d, nullptr);
    f.show();
    f.Option3->setChecked(true);
    f.Combo1->setCurrentIndex(3);
    QTest::keyClick(f.Option3, Qt::Key_Return);  // Enter on an option does nothing
    EXPECT_TRUE(f.isVisible());
    QTest::keyClick(f.Option3, Qt::Key_Escape);
    EXPECT_EQ(f.result(), QDialog::Rejected);
  }
  EXPECT_EQ(d.EtoileExercice, 57);
  EXPECT_EQ(Lu()->EtoileExercice, 57);
  EXPECT_EQ(Lu()->ClassementEtoiles, 3);
  ChoixEtoileExercice f(d, nullptr);
  EXPECT_TRUE(f.Option3->isChecked()) << "reopens in the last order used";
  EXPECT_EQ(f.Combo1->currentIndex(), 56);
}

// Without the name index, the name list is empty and both Valider and Enter do nothing. Switching
// to the constellation order fills the list and enables Valider again.
TEST_F(DialogueEtoile, ListeVideSansValider) {
  fs::remove(programme / "Images et fichiers Pack 1" / "Etoiles par nom.dat");
  ChoixEtoileExercice f(d, nullptr);
  EXPECT_TRUE(f.Option1->isChecked());
  EXPECT_EQ(f.Combo1->count(), 0);
  EXPECT_FALSE(f.Command1->isEnabled());
  f.show();
  QTest::keyClick(f.Combo1, Qt::Key_Return);
  EXPECT_TRUE(f.isVisible());
  f.Option2->setChecked(true);
  EXPECT_TRUE(f.Command1->isEnabled());
  f.Option1->setChecked(true);
  f.Command2->click();
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_EQ(Lu()->EtoileExercice, 57);
}
