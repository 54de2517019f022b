// The great-circle entry window EntreeOrtho (a member of the exercise entry window) and the two
// arrival dialogs (members of the coordinate dialog): the four positions of the route, their
// texts, their dialogs, the keys, and the hand-over by "&Appliquer".
#include <gtest/gtest.h>

#include <QTest>
#include <QAction>
#include <QApplication>
#include <QScrollBar>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "commun/fenetres/interface.h"
#include "orthodromie/fenetres/entree_ortho.h"
#include "plateforme/dialogues.h"
#include "plateforme/twips.h"
#include "principal/fenetres/documents.h"
#include "principal/fenetres/principal_fenetre.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/principal/outils_fenetres.h"
#include "tests/saisie/exercice_essai.h"

namespace fs = std::filesystem;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// Each test opens its windows through Ouvre or Arrivee, and both use the fixture's d. The tests
// use scenario as a queue: each Remplit handler is queued before the action that opens a window,
// and the handlers are consumed in the order the windows open.
class EntreeOrtho : public ExerciceEssai {
 protected:
  // Help context 51 is set here because every window and dialog under test is expected to report
  // 51 from ContexteAideDe. Tooltips are switched on so that the tooltip texts can be compared.
  void SetUp() override {
    InitialiseCouleurs(d);
    d.BullesAideActives = VRAI;
    d.ContexteAideCourant = 51;
  }
  // Undoes any factory set by FixeFabrique. It then delivers pending DeferredDelete events, so
  // widgets scheduled with deleteLater are destroyed before the next test starts.
  void TearDown() override {
    ReinitialiseFabriques();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The window has no parent. The unique_ptr destroys it at the end of its scope, which lets a
  // test open it afresh and compare.
  std::unique_ptr<EntreeExercice> Ouvre() {
    return std::make_unique<EntreeExercice>(MembreEntreeOrtho(), d, nullptr);
  }
  std::unique_ptr<DialogueCoordonnee> Arrivee(const MembreCoordonnee& m) {
    return std::make_unique<DialogueCoordonnee>(m, d, nullptr);
  }

  ScenarioVerifie scenario;
};

// A scenario handler that closes the opened window without choosing anything. It lets a test count
// openings without changing any value.
void Ferme(QWidget& w) { w.close(); }

// A picture of the window, to look at, when VELTARIS_CAPTURES names a folder.
void Capture(QWidget& f) {
  // When the variable is unset, nothing is shown or saved, so a normal run stays headless.
  if (const char* dossier = std::getenv("VELTARIS_CAPTURES")) {
    f.show();
    // The file is named after objectName. A later capture of the same window, such as one per loop
    // turn, overwrites the earlier one.
    f.grab().save(QString::fromUtf8(dossier) + QLatin1Char('/') + f.objectName() +
                  QStringLiteral(".png"));
  }
}

}  // namespace

TEST_F(EntreeOrtho, FenetreSesGroupesEtSonOrdre) {
  auto f = Ouvre();
  EXPECT_EQ(f->objectName(), QStringLiteral("EntreeOrtho"));
  EXPECT_EQ(f->windowTitle(),
            QStringLiteral(" Calcul de route orthodromique\u00A0: saisie des données"));
  // The groups form a two-by-two grid: x is 360 or 3360 and y is 360 or 1320. The label sits 120
  // inside its shape and the button 480 below the shape's top. For example, Shape6 at (3360, 360)
  // gives Label2 at (3480, 480) and Command4 at (3480, 840).
  EXPECT_EQ(f->size(), QSize(401, 203));
  EXPECT_EQ(ContexteAideDe(f.get()), 51);
  // The focus starts on "&Appliquer", which is why a bare Enter in the next tests validates.
  EXPECT_EQ(f->focusWidget(), f->Command1);
  // The great-circle window builds none of the sight controls, so these members stay null.
  EXPECT_EQ(f->Option1, nullptr);
  EXPECT_EQ(f->EtiquetteHauteur, nullptr);
  struct Groupe {
    const char* forme;
    const char* etiquette;
    const char* bouton;
    int x, y;
    const char* legende;
    const char* bulle;
  };
  const Groupe groupes[] = {
      {"Shape3", "Label1", "Command3", 360, 360, "&Latitude de départ - L 1",
       "Cliquez ici pour entrer la latitude de départ"},
      {"Shape6", "Label2", "Command4", 3360, 360, "La&titude d'arrivée - L 2",
       "Cliquez ici pour entrer la latitude d'arrivée"},
      {"Shape5", "Label3", "Command5", 360, 1320, "Lon&gitude de départ - G 1",
       "Cliquez ici pour entrer la longitude de départ"},
      {"Shape4", "Label4", "Command6", 3360, 1320, "L&ongitude d'arrivée - G 2",
       "Cliquez ici pour entrer la longitude d'arrivée"},
  };
  for (const Groupe& g : groupes) {
    EXPECT_EQ(f->Forme(Q(g.forme))->geometry(), plateforme::RectTwips(g.x, g.y, 2295, 855));
    QLabel* l = f->Etiquette(Q(g.etiquette));
    EXPECT_EQ(l->geometry(), plateforme::RectTwips(g.x + 120, g.y + 120, 2055, 255));
    EXPECT_EQ(l->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(l->toolTip().isEmpty());
    QPushButton* b = f->Bouton(Q(g.bouton));
    EXPECT_EQ(b->geometry(), plateforme::RectTwips(g.x + 120, g.y + 480, 2055, 255));
    EXPECT_EQ(b->text(), Q(g.legende));
    EXPECT_EQ(b->toolTip(), Q(g.bulle));
  }
  EXPECT_EQ(f->Command1->geometry(), plateforme::RectTwips(360, 2400, 2175, 375));
  EXPECT_EQ(f->Command2->geometry(), plateforme::RectTwips(3480, 2400, 2175, 375));
  EXPECT_EQ(f->Command1->text(), QStringLiteral("&Appliquer"));
  EXPECT_EQ(f->Command2->text(), QStringLiteral("&Retour"));
  EXPECT_EQ(f->Command2->toolTip(),
            QStringLiteral("Cliquez ici pour fermer la fenêtre et revenir à l'écran principal"));
  std::vector<QString> ordre;
  // Only tab-focusable widgets are kept. The labels are NoFocus, so only the six buttons appear,
  // starting with the two commands.
  for (QWidget* w = f->nextInFocusChain(); w != f.get(); w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus) ordre.push_back(w->objectName());
  EXPECT_EQ(ordre, (std::vector<QString>{"Command1", "Command2", "Command3", "Command4",
                                         "Command5", "Command6"}));
  Capture(*f);
  // Tooltips follow the flag at each activation.
  d.BullesAideActives = FAUX;
  // Tooltips are read from BullesAideActives again at each activation. With the flag cleared, the
  // button's tooltip comes back empty.
  f->Activation();
  EXPECT_TRUE(f->Bouton(QStringLiteral("Command6"))->toolTip().isEmpty());
}

TEST_F(EntreeOrtho, TextesDesQuatrePositions) {
  struct Cas {
    float valeur;
    bool longitude;
    const char* texte;
  };
  // Positive longitudes read W and negative ones E. Zero latitude reads N. Minutes are the
  // fraction times 60, rounded: -5.1 gives 0.1 × 60 = 6, so "5°   6' S". For 45.995, the minutes
  // come to 59.7, which rounds to 60 and carries to 46° 0'.
  const Cas cas[] = {
      {45.5f, false, "    45° 30' N"},
      {-5.1f, false, "      5°   6' S"},
      {0.0f, false, "      0°   0' N"},
      {-0.5f, false, "      0° 30' S"},
      {45.995f, false, "    46°   0' N"},  // 45° 59,7': carried
      {3.25f, true, "      3° 15' W"},
      {45.5f, true, "    45° 30' W"},
      {-static_cast<float>(123 + 5 / 60.0), true, "  123°   5' E"},
      {static_cast<float>(180 + 59 / 60.0), true, "  180° 59' W"},
  };
  for (const Cas& c : cas) {
    // The same value goes into both the departure and the arrival field, so each pair of labels
    // must read alike.
    Stocke([&](Définitions& r) {
      (c.longitude ? r.LongitudeEstimee : r.LatitudeEstimee) = c.valeur;
      (c.longitude ? r.LongitudeArrivee : r.LatitudeArrivee) = c.valeur;
    });
    auto f = Ouvre();
    // Only the 180° 59' case is captured, since it has the widest longitude text.
    if (c.valeur > 180) Capture(*f);
    // Departure and arrival, the same text.
    EXPECT_EQ(f->Etiquette(c.longitude ? "Label3" : "Label1")->text(), Q(c.texte)) << c.valeur;
    EXPECT_EQ(f->Etiquette(c.longitude ? "Label4" : "Label2")->text(), Q(c.texte)) << c.valeur;
    // Twice in a row, the same.
    auto g = Ouvre();
    EXPECT_EQ(g->Etiquette(c.longitude ? "Label4" : "Label2")->text(), Q(c.texte)) << c.valeur;
  }
}

TEST_F(EntreeOrtho, AppliquerNeFixeQueLeDrapeauEtRienNEstEcrit) {
  d.HauteurInstrumentaleExercice = 12.5f;
  {
    // The inner block destroys the window before the checks, so they see only what remains in d
    // and on disk.
    auto f = Ouvre();
    f->show();
    // Enter at once: "&Appliquer" has the focus.
    QTest::keyClick(f->Command1, Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted);
  }
  EXPECT_EQ(d.SaisieValidee, VRAI);
  // The altitude is set to a non-default value beforehand, so any rewrite of the exercise fields
  // by validation would show here.
  EXPECT_EQ(d.HauteurInstrumentaleExercice, 12.5f);
  EXPECT_FALSE(fs::exists(Fichier())) << "the window writes no file";
}

TEST_F(EntreeOrtho, RetourEchapEtCaseDeFermeture) {
  for (int i = 0; i < 8; ++i) {
    // SaisieValidee is cleared at each turn, so every way of leaving is checked on its own.
    d.SaisieValidee = FAUX;
    auto f = Ouvre();
    f->show();
    // Turns 0 to 5 press Escape on each of the six buttons. Turn 6 clicks "&Retour", and turn 7
    // uses the close box.
    if (i < 6)
      QTest::keyClick(f->Bouton(QStringLiteral("Command%1").arg(i + 1)), Qt::Key_Escape);
    else if (i == 6)
      f->Command2->click();
    else
      f->close();
    EXPECT_FALSE(f->isVisible()) << i;
    EXPECT_EQ(f->result(), QDialog::Rejected) << i;
    EXPECT_EQ(d.SaisieValidee, FAUX) << i;
  }
}

TEST_F(EntreeOrtho, BoutonsOuvrentLeursDialoguesEtLesLabelsSuivent) {
  // Whole degrees are stored, so each dialog opens with 0 minutes. It also opens in the stored
  // hemisphere: N for the latitudes, and W for the longitudes, since both are positive.
  Stocke([](Définitions& r) {
    r.LatitudeEstimee = 45;
    r.LongitudeEstimee = 10;
    r.LatitudeArrivee = 40;
    r.LongitudeArrivee = 60;
  });
  auto f = Ouvre();
  struct Cas {
    const char* bouton;
    const char* dialogue;
    const char* etiquette;
    int degres;
    const char* texte;
  };
  const Cas cas[] = {
      {"Command3", "ChoixLatitudeExercice", "Label1", 47, "    47°   0' N"},
      {"Command4", "ChoixLatitudeArrivee", "Label2", 20, "    20°   0' N"},
      {"Command5", "ChoixLongitudeExercice", "Label3", 3, "      3°   0' W"},
      {"Command6", "ChoixLongitudeArrivee", "Label4", 130, "  130°   0' W"},
  };
  std::vector<QString> ouverts;
  for (const Cas& c : cas) {
    // The handler changes only the degree bar. Minutes and hemisphere stay as opened, so Command5
    // set to 3 reads "3°   0' W".
    scenario.Remplit([&](QWidget& w) {
      auto& dlg = static_cast<DialogueCoordonnee&>(w);
      EXPECT_EQ(ContexteAideDe(&dlg), 51);
      dlg.VScroll1->setValue(c.degres);
      dlg.Command1->click();
    });
    // The handler must already be queued here, because this click is what opens the dialog.
    f->Bouton(Q(c.bouton))->click();
    ouverts.push_back(Q(c.dialogue));
    EXPECT_EQ(f->Etiquette(Q(c.etiquette))->text(), Q(c.texte)) << c.bouton;
  }
  EXPECT_EQ(FenetresOuvertes(scenario), ouverts);
  // Lu reads the record back. Each dialog's "&Valider" has written its own field.
  auto r = Lu();
  EXPECT_EQ(r->LatitudeEstimee, 47.0f);
  EXPECT_EQ(r->LatitudeArrivee, 20.0f);
  EXPECT_EQ(r->LongitudeEstimee, 3.0f);
  EXPECT_EQ(r->LongitudeArrivee, 130.0f);
  // Cancelled: the label shows the stored value again.
  Stocke([](Définitions& x) { x.LatitudeArrivee = -33.5f; });
  scenario.Remplit([](QWidget& w) {
    auto& dlg = static_cast<DialogueCoordonnee&>(w);
    dlg.VScroll1->setValue(5);
    dlg.Command2->click();
  });
  f->Bouton(QStringLiteral("Command4"))->click();
  EXPECT_EQ(f->Etiquette(QStringLiteral("Label2"))->text(), QStringLiteral("    33° 30' S"));
  // "&Retour" keeps what the dialogs wrote: the next sight starts from the new departure.
  f->Command2->click();
  EXPECT_EQ(d.SaisieValidee, FAUX);
  EXPECT_EQ(Lu()->LatitudeEstimee, 47.0f);
}

TEST_F(EntreeOrtho, UneToucheSurLaLongitudeDArriveeOuvreSonDialogueUneFois) {
  auto f = Ouvre();
  f->show();
  std::vector<QString> attendu;
  for (Qt::Key touche : {Qt::Key_5, Qt::Key_Space, Qt::Key_Return, Qt::Key_A}) {
    // A digit, a space, Enter and a letter on Command6 must each open the longitude dialog exactly
    // once. Ferme closes the dialog at once, so the next key finds the window again.
    scenario.Remplit(Ferme);
    QTest::keyClick(f->Bouton(QStringLiteral("Command6")), touche);
    attendu.push_back(QStringLiteral("ChoixLongitudeArrivee"));
    EXPECT_EQ(FenetresOuvertes(scenario), attendu) << touche;
  }
  // The same key on the other coordinate buttons does nothing.
  for (const char* bouton : {"Command3", "Command4", "Command5"})
    QTest::keyClick(f->Bouton(Q(bouton)), Qt::Key_5);
  EXPECT_EQ(FenetresOuvertes(scenario), attendu);
  EXPECT_TRUE(f->isVisible());
}

TEST_F(EntreeOrtho, DialoguesDArrivee) {
  struct Cas {
    const MembreCoordonnee* membre;
    const char* nom;
    const char* titre;
    int maximum;
    Qt::Alignment alignement;
    const char* bulles[5];
  };
  // Degree maximums are 70 for latitude and 180 for longitude. Minutes go to 59. The hemisphere
  // bar has two positions, 0 and 1.
  const Cas cas[] = {
      {&MembreLatitudeArrivee, "ChoixLatitudeArrivee", "Choix de la latitude du lieu d'arrivée",
       70, Qt::AlignRight,
       {"Sélectionnez ici les degrés de latitude", "Sélectionnez ici les minutes de latitude",
        "Sélectionnez ici le signe de la latitude (Nord ou Sud)",
        "Valide la latitude sélectionnée",
        "Annule la sélection et revient à l'écran précédent"}},
      {&MembreLongitudeArrivee, "ChoixLongitudeArrivee",
       "Choix de la longitude du lieu d'arrivée", 180, Qt::AlignLeft,
       {"Sélectionnez ici les degrés de longitude", "Sélectionnez ici les minutes de longitude",
        "Sélectionnez ici le signe de la longitude (Est ou Ouest)",
        "Valide la longitude sélectionnée",
        "Annule la sélection et revient à l'écran précédent"}},
  };
  for (const Cas& c : cas) {
    auto f = Arrivee(*c.membre);
    EXPECT_EQ(f->objectName(), Q(c.nom));
    EXPECT_EQ(f->windowTitle(), Q(c.titre));
    EXPECT_EQ(f->size(), QSize(303, 89));
    EXPECT_EQ(ContexteAideDe(f.get()), 51);
    EXPECT_EQ(f->focusWidget(), f->Command1);
    EXPECT_EQ(f->VScroll1->maximum(), c.maximum);
    EXPECT_EQ(f->VScroll2->maximum(), 59);
    EXPECT_EQ(f->VScroll3->maximum(), 1);
    // While the thumb is dragged the label keeps its text.
    EXPECT_FALSE(f->VScroll1->hasTracking());
    EXPECT_FALSE(f->VScroll3->hasTracking());
    EXPECT_EQ(f->Label1->geometry(), plateforme::RectTwips(1440, 240, 495, 255));
    EXPECT_EQ(f->Label2->geometry(), plateforme::RectTwips(2040, 240, 375, 255));
    EXPECT_EQ(f->Label3->geometry(), plateforme::RectTwips(2520, 240, 255, 255));
    EXPECT_EQ(f->VScroll1->geometry(), plateforme::RectTwips(1920, 240, 135, 265));
    EXPECT_EQ(f->Command1->geometry(), plateforme::RectTwips(480, 720, 1455, 375));
    EXPECT_EQ(f->Command2->geometry(), plateforme::RectTwips(2520, 720, 1455, 375));
    // Degree and minute labels align right for latitude and left for longitude. The hemisphere
    // label is centred in both.
    EXPECT_EQ(f->Label1->alignment() & Qt::AlignHorizontal_Mask, c.alignement);
    EXPECT_EQ(f->Label2->alignment() & Qt::AlignHorizontal_Mask, c.alignement);
    EXPECT_EQ(f->Label3->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QWidget* controles[] = {f->Label1, f->Label2, f->Label3, f->Command1, f->Command2};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(controles[i]->toolTip(), Q(c.bulles[i])) << i;
    EXPECT_TRUE(f->VScroll1->toolTip().isEmpty());
    std::vector<QString> ordre;
    for (QWidget* w = f->nextInFocusChain(); w != f.get(); w = w->nextInFocusChain())
      if (w->focusPolicy() & Qt::TabFocus) ordre.push_back(w->objectName());
    EXPECT_EQ(ordre, (std::vector<QString>{"Command1", "Command2", "VScroll1", "VScroll2",
                                           "VScroll3"}));
    // The bars are set to their largest values so the capture shows the widest texts.
    f->VScroll1->setValue(c.maximum);
    f->VScroll2->setValue(59);
    Capture(*f);
  }
}

TEST_F(EntreeOrtho, CasDesDialoguesDArrivee) {
  struct Cas {
    const MembreCoordonnee* membre;
    float stocke;
    int degres, minutes, hemisphere;
    const char* textes[3];
  };
  // Hemisphere 1 reads N or W, and 0 reads S or E. Longitude degrees are padded to three places ("
  // 75° ", "    5° ") and latitude degrees to two ("  5° "). Minutes are padded to two ("  7' ", "
  // 0' ").
  const Cas ouvertures[] = {
      {&MembreLatitudeArrivee, 45.5f, 45, 30, 1, {"45° ", "30' ", "N "}},
      {&MembreLatitudeArrivee, -12.25f, 12, 15, 0, {"12° ", "15' ", "S "}},
      {&MembreLongitudeArrivee, -75.5f, 75, 30, 0, {"  75° ", "30' ", "E "}},
      // Less than half a minute short of 46°: 45° 59', no carry.
      {&MembreLatitudeArrivee, 45.995f, 45, 59, 1, {"45° ", "59' ", "N "}},
      // A fraction of a minute opens rounded.
      {&MembreLongitudeArrivee, static_cast<float>(5 + 7.4 / 60), 5, 7, 1,
       {"    5° ", "  7' ", "W "}},
      {&MembreLongitudeArrivee, 145.5f, 145, 30, 1, {"145° ", "30' ", "W "}},
      {&MembreLatitudeArrivee, 5.0f, 5, 0, 1, {"  5° ", "  0' ", "N "}},
  };
  for (const Cas& c : ouvertures) {
    float Définitions::*champ = c.membre->valeur;
    Stocke([&](Définitions& r) { r.*champ = c.stocke; });
    auto f = Arrivee(*c.membre);
    EXPECT_EQ(f->VScroll1->value(), c.degres) << c.stocke;
    EXPECT_EQ(f->VScroll2->value(), c.minutes) << c.stocke;
    EXPECT_EQ(f->VScroll3->value(), c.hemisphere) << c.stocke;
    EXPECT_EQ(f->Label1->text(), Q(c.textes[0])) << c.stocke;
    EXPECT_EQ(f->Label2->text(), Q(c.textes[1])) << c.stocke;
    EXPECT_EQ(f->Label3->text(), Q(c.textes[2])) << c.stocke;
    // Validated untouched: the record rewritten with the value as the bars show it, the other
    // fields as they were.
    const float montre =
        static_cast<float>((c.degres + c.minutes / 60.0) * (c.hemisphere ? 1 : -1));
    // Attendu gives the expected file bytes with only this one field changed.
    const std::string attendu = Attendu([&](Définitions& r) { r.*champ = montre; });
    f->Command1->click();
    EXPECT_EQ(ContenuFichier(Fichier()), attendu) << c.stocke;
  }

  // The extremes, and 0° 0' South, which is zero and reopens North.
  struct Extreme {
    const MembreCoordonnee* membre;
    int degres, minutes, hemisphere;
    float stocke;
    std::size_t decalage;  // the field's offset in the record
  };
  // Offsets 8 and 12 are where LatitudeArrivee and LongitudeArrivee sit in the record. 0° 0' S
  // stores 0.0, and that value has no sign left to reopen as South.
  const Extreme extremes[] = {
      {&MembreLatitudeArrivee, 70, 59, 1, static_cast<float>(70 + 59 / 60.0), 8},
      {&MembreLongitudeArrivee, 180, 59, 1, static_cast<float>(180 + 59 / 60.0), 12},
      {&MembreLatitudeArrivee, 0, 0, 0, 0.0f, 8},
  };
  for (const Extreme& e : extremes) {
    {
      auto f = Arrivee(*e.membre);
      f->VScroll1->setValue(e.degres);
      f->VScroll2->setValue(e.minutes);
      f->VScroll3->setValue(e.hemisphere);
      f->Command1->click();
    }
    // unique_ptr does not overload ->*, so the pointer-to-member is applied to the raw pointer
    // from get().
    EXPECT_EQ(Lu().get()->*(e.membre->valeur), e.stocke) << e.degres;
    const std::string octets = ContenuFichier(Fichier());
    float lu = 0;
    // memcpy reads the 4 raw bytes into a float without an unaligned or type-punned access.
    std::memcpy(&lu, octets.data() + e.decalage, 4);  // little-endian host
    EXPECT_EQ(lu, e.stocke) << "at offset " << e.decalage;
    auto f = Arrivee(*e.membre);
    // Every extreme reopens in hemisphere 1, including the 0° 0' S case.
    EXPECT_EQ(f->VScroll3->value(), 1) << e.degres;
    EXPECT_EQ(f->Label3->text(), e.membre == &MembreLongitudeArrivee ? QStringLiteral("W ")
                                                                       : QStringLiteral("N "));
  }
}

TEST_F(EntreeOrtho, AnnulerEchapEtEntreeDesDialoguesDArrivee) {
  Stocke([](Définitions& r) {
    r.LatitudeArrivee = 40;
    r.LongitudeArrivee = 60;
  });
  // The record's bytes are taken before any dialog opens. None of the seven cancellations may
  // change them.
  const std::string avant = ContenuFichier(Fichier());
  for (int i = 0; i < 7; ++i) {
    // d is set to 0 before each opening. Reading 40 after the rejection shows the opening loaded
    // the record into d, and that cancelling left it there.
    d.LatitudeArrivee = 0;
    auto f = Arrivee(MembreLatitudeArrivee);
    f->show();
    f->VScroll1->setValue(12);
    QWidget* controles[] = {f->Command1, f->Command2, f->VScroll1, f->VScroll2, f->VScroll3};
    // Turns 0 to 4 press Escape on each of the five controls. Turn 5 clicks "Annuler", and turn 6
    // uses the close box.
    if (i < 5)
      QTest::keyClick(controles[i], Qt::Key_Escape);
    else if (i == 5)
      f->Command2->click();
    else
      f->close();
    EXPECT_EQ(f->result(), QDialog::Rejected) << i;
    EXPECT_EQ(d.LatitudeArrivee, 40.0f) << "the variables hold what the opening read";
  }
  EXPECT_EQ(ContenuFichier(Fichier()), avant);
  // Enter on a bar validates; Enter at once presses "&Valider".
  for (const char* barre : {"VScroll1", "VScroll2", "VScroll3"}) {
    auto f = Arrivee(MembreLongitudeArrivee);
    f->show();
    // The minutes bar set to 15 gives 60 + 15/60 = 60.25. The same value must come out whichever
    // bar receives the Enter.
    f->VScroll2->setValue(15);
    QTest::keyClick(f->Barre(Q(barre)), Qt::Key_Return);
    EXPECT_EQ(f->result(), QDialog::Accepted) << barre;
    EXPECT_EQ(Lu()->LongitudeArrivee, 60.25f) << barre;
  }
  auto f = Arrivee(MembreLatitudeArrivee);
  f->show();
  // The latitude dialog is validated untouched, so it keeps 40. The longitude keeps the 60.25
  // written by the loop above.
  QTest::keyClick(f->Command1, Qt::Key_Return);
  EXPECT_EQ(f->result(), QDialog::Accepted);
  EXPECT_EQ(Lu()->LatitudeArrivee, 40.0f);
  EXPECT_EQ(Lu()->LongitudeArrivee, 60.25f);
}

TEST_F(EntreeOrtho, DuMenuPrincipalParLesQuatreDialogues) {
  // With no great-circle exercise window, "&Appliquer" brings the main window back.
  FixeFabrique(QStringLiteral("Orthodromie"), nullptr);
  Principal p(d);
  QAction* ortho = p.Action(QStringLiteral("Ortho"));
  ASSERT_TRUE(ortho->isEnabled());
  EXPECT_EQ(ortho->text(), QStringLiteral("&Calcul de route orthodromique"));
  scenario.Remplit([](QWidget& w) {
    auto& f = static_cast<EntreeExercice&>(w);
    // The buttons are clicked in this order, so the dialogs open as departure latitude, departure
    // longitude, arrival latitude, then arrival longitude.
    for (const char* b : {"Command3", "Command5", "Command4", "Command6"})
      f.Bouton(Q(b))->click();
    EXPECT_EQ(f.Etiquette(QStringLiteral("Label1"))->text(), QStringLiteral("    45°   0' N"));
    EXPECT_EQ(f.Etiquette(QStringLiteral("Label3"))->text(), QStringLiteral("    10°   0' W"));
    EXPECT_EQ(f.Etiquette(QStringLiteral("Label2"))->text(), QStringLiteral("    40°   0' N"));
    EXPECT_EQ(f.Etiquette(QStringLiteral("Label4"))->text(), QStringLiteral("    60°   0' W"));
    f.Command1->click();
  });
  // These four handlers are queued after the window's handler. They are consumed as the dialogs
  // open, giving 45, 10, 40 and 60 in that order. Hemisphere 1 makes the latitudes N and the
  // longitudes W.
  for (int degres : {45, 10, 40, 60})
    scenario.Remplit([degres](QWidget& w) {
      auto& c = static_cast<DialogueCoordonnee&>(w);
      c.VScroll1->setValue(degres);
      c.VScroll3->setValue(1);
      c.Command1->click();
    });
  ortho->trigger();
  EXPECT_EQ(FenetresOuvertes(scenario),
            (std::vector<QString>{"EntreeOrtho", "ChoixLatitudeExercice", "ChoixLongitudeExercice",
                                  "ChoixLatitudeArrivee", "ChoixLongitudeArrivee"}));
  EXPECT_EQ(d.SaisieValidee, VRAI);
  // After the whole chain of windows, the help context is back at 51.
  EXPECT_EQ(d.ContexteAideCourant, 51);
  auto r = Lu();
  EXPECT_EQ(r->LatitudeEstimee, 45.0f);
  EXPECT_EQ(r->LongitudeEstimee, 10.0f);
  EXPECT_EQ(r->LatitudeArrivee, 40.0f);
  EXPECT_EQ(r->LongitudeArrivee, 60.0f);
}
