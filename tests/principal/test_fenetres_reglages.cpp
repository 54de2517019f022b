// The printer set-up windows driven headless on recording printers with scripted answers: the
// start-up check and first-run walk, refusals, the menu twins, the margins dialog and its
// preview, and the test panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "tests/commun/bloc.h"
#include "plateforme/boite_image.h"
#include "commun/fenetres/choix_reglage.h"
#include "principal/fenetres/controle_imprimante.h"
#include "plateforme/dialogues.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/saisie_clavier.h"
#include "commun/fenetres/impression.h"
#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/imprimantes.h"
#include "commun/fenetres/mise_en_page.h"
#include "commun/parametres_impression.h"
#include "commun/fenetres/recto_verso.h"
#include "commun/reglages_impression.h"
#include "tests/commun/scenario_verifie.h"
#include "commun/fenetres/test_imprimante.h"

using namespace plateforme;

namespace {

// A printer that takes any paper-size code it is not told to refuse, as some drivers do, and
// remembers every code it was given.
class ImprimanteComplaisante : public ImprimanteEnregistreuse {
 public:
  using ImprimanteEnregistreuse::ImprimanteEnregistreuse;
  // Each code is recorded before the refusal check, so a refused code still shows up in
  // codesRecus; the format-refusal test expects {40, 40, 9}. format_ changes only when the code is
  // accepted, so a refusal leaves the printer on its previous size.
  void FixeFormatPapier(int16_t code) override {
    codesRecus.push_back(code);
    if (formatsRefuses.count(code)) throw ErreurImprimante("Format de papier refusé.");
    format_ = code;
  }
  // Codes are kept in the order of the calls, repeats included, so a test can count retries as
  // well as see the final size.
  std::vector<int16_t> codesRecus;
};

// The control is looked up by object name among all of the window's descendants. A missing control
// records a non-fatal failure that names it and the window, and null comes back, so the remaining
// checks still run and report.
template <typename T = QWidget>
T* Trouve(QWidget& w, const char* nom) {
  T* r = w.findChild<T*>(QString::fromUtf8(nom));
  if (!r) ADD_FAILURE() << "pas de contrôle " << nom << " dans " << w.objectName().toStdString();
  return r;
}

// Reads the shown text of a label or a line edit. Any other kind of control, such as a list or a
// button, gives an empty string.
QString Texte(QWidget& w, const char* nom) {
  QWidget* c = Trouve(w, nom);
  if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
  if (auto* t = qobject_cast<QLineEdit*>(c)) return t->text();
  return {};
}

// A disabled button ignores click(), so clicking a greyed OK does nothing and opens nothing.
void Clique(QWidget& w, const char* nom) { Trouve<QPushButton>(w, nom)->click(); }

// Every choice window driven here keeps its rows in a list named List1. Setting the current row
// emits the list's row-change signals, and that is what refreshes the labels showing the chosen
// value.
void ChoisitLigne(QWidget& w, int rang) { Trouve<QListWidget>(w, "List1")->setCurrentRow(rang); }

// Types into a box, then leaves it.
void Saisit(QWidget& w, const char* nom, const QString& texte) {
  auto* t = Trouve<QLineEdit>(w, nom);
  t->setText(texte);
  // setText alone does not run the box's leave handling; the synthetic FocusOut does. That is why
  // "7" reads back as "07 mm" straight after Saisit.
  QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(t, &e);
}

void CliqueSouris(QWidget& w, const char* nom) {
  // This sends a real mouse press and release at (3, 3) inside the control, for controls that are
  // not push buttons, such as the test panel's setting boxes.
  QTest::mouseClick(Trouve(w, nom), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
}

// Turns the scenario's log into one name per request, in the order asked. A modal window gives its
// object name and a message box gives "boîte " followed by its title, so one vector comparison
// checks both the order and the kind of each request.
std::vector<QString> FenetresOuvertes(const Scenario& s) {
  std::vector<QString> r;
  for (const Demande& q : s.Demandes())
    r.push_back(q.genre == Demande::Genre::Modal ? q.fenetre : "boîte " + q.message.titre);
  return r;
}

// Every refusal message starts with this heading. Each "\r" becomes a line break in the message
// box, as LaBoiteDeRefusVaALaLigneAChaqueRetourChariot checks.
const QString Refus = QStringLiteral(
    "                                LE PROGRAMME A DÉTECTÉ UNE ERREUR.\r \r \r");

// Each test starts with two recording printers, "Imprimante 1" and "Imprimante 2", colours set on
// d, and the help file set to "aide-essai", which the refusal boxes report.
class Reglages : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    FixeFichierAideProgramme(QStringLiteral("aide-essai"));
    Installe(2);
  }
  void TearDown() override {
    // The platform's printer list is put back and any test-page hook is cleared, so the next test
    // starts without them. No dialog may leave the hourglass pointer showing.
    RetablitImprimantes();
    InstallePageTest(nullptr);
    EXPECT_FALSE(PointeurEstSablier());
  }
  // The list is rebuilt from scratch, with names counting from 1. Keeping the shared pointers in
  // imprimantes lets a test tune a printer's refusals or unmarked strips after handing it to the
  // platform. With n = 0 the list is empty, which the no-printer tests use.
  void Installe(int n) {
    imprimantes.clear();
    std::vector<std::shared_ptr<Imprimante>> liste;
    for (int i = 0; i < n; ++i) {
      imprimantes.push_back(
          std::make_shared<ImprimanteComplaisante>(QStringLiteral("Imprimante %1").arg(i + 1)));
      liste.push_back(imprimantes.back());
    }
    InstalleImprimantes(liste);
  }
  // An A4 set-up on printer 0, 10 mm margins, high quality, configured and stored.
  void ConfigureA4(bool stocke = true) {
    d.ImprimanteConfiguree = VRAI;
    d.NumeroImprimante = 0;
    d.CodeFormatPapier = 9;
    // This set-up's 11907 x 17010 twips differ from the 11906 x 16838 that the format window
    // writes for code 9 (see FormatRefuseNeDonneJamaisUnCodeSansLigne).
    d.LargeurPage = 11907;
    d.HauteurPage = 17010;
    d.OrientationPapier = 1;
    d.CodeQualiteImpression = -4;
    // 567 twips is 10 mm at the 56.7 twips per millimetre used by every margin check in this file.
    d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = 567;
    if (stocke) {
      // Every call in this file expects false from EnregistreParametresImpression when it writes.
      // With stocke = false the file is left as it was, so a test can alter d before storing it,
      // or not store it at all.
      EXPECT_FALSE(EnregistreParametresImpression(d));
    }
  }
  // Every variable back to zero, as before the start-up check.
  void Vide() {
    const auto neuf = std::make_unique<Définitions>();
    // Copying a freshly built block resets every field, including the printer number and the page
    // size. The colours are then set again, as SetUp did, because the copy replaced them.
    d = *neuf;
    InitialiseCouleurs(d);
  }
  // The raw bytes of the settings file. Size 0 is what the tests expect when nothing is stored,
  // and 36 once a record has been written.
  std::string Fichier() const { return ContenuFichier(*CheminParametresImpression()); }
  // The first run's question answered, then its first n windows (printer, paper, quality…)
  // accepted as they come.
  static void AccepteLesPremieres(ScenarioVerifie& s, int n) {
    // The first answer goes to the configuration question. With n = 3 the printer, paper and
    // quality windows are accepted, so the next scripted step meets the margins window.
    s.RepondOK();
    for (int i = 0; i < n; ++i) s.Remplit([](QWidget& w) { Clique(w, "Command1"); });
  }
  // The double-sided window closed by Escape, then the test panel left.
  static void FermeLesDernieres(ScenarioVerifie& s) {
    // Used after the margins window: Escape leaves the double-sided window on single-sided, and
    // Command2 leaves the test panel, which is where the record gets written.
    s.Remplit([](QWidget& w) { QTest::keyClick(&w, Qt::Key_Escape); });
    s.Remplit([](QWidget& w) { Clique(w, "Command2"); });
  }
  // The record read back into a fresh block (nullptr when the file holds none).
  std::unique_ptr<Définitions> Relu() const {
    auto b = std::make_unique<Définitions>();
    // A null result means no record could be read, so tests that need one check with ASSERT_TRUE
    // before using it.
    if (!LitParametresImpression(*b)) return nullptr;
    return b;
  }

  DossierProgrammeEssai dossier;
  std::vector<std::shared_ptr<ImprimanteComplaisante>> imprimantes;
  // The owner passed to every window. After the first run its contexteAide property is 6.
  QWidget proprietaire;
};

// ---------------------------------------------------------------------------------------------
// Start-up check and first-run configuration

TEST_F(Reglages, PremiereConfigurationParcourtChaqueDialogueEtEcritUneFoisALaFin) {
  ScenarioVerifie s;
  s.RepondOK();  // the question
  s.Remplit([&](QWidget& w) {
    // No printer stored: the first one is proposed and made current.
    EXPECT_EQ(Texte(w, "Label2"), "Imprimante 1");
    EXPECT_EQ(Texte(w, "Label4"), "Imprimante 1");
    EXPECT_EQ(Texte(w, "Label3"), "Imprimante proposée par le programme");
    EXPECT_EQ(w.windowTitle(), " Sélection de l'imprimante");
    EXPECT_EQ(d.ImprimanteConfiguree, FAUX);
    // Choosing a row changes only Label4, the chosen printer. Label2 keeps the proposed one.
    ChoisitLigne(w, 1);
    EXPECT_EQ(Texte(w, "Label4"), "Imprimante 2");
    EXPECT_EQ(Texte(w, "Label2"), "Imprimante 1");
    Clique(w, "Command1");
  });
  s.Remplit([&](QWidget& w) {
    // The printer accepted at the first step is already current when the paper window opens, so
    // the sizes offered are the second printer's.
    EXPECT_EQ(PositionImprimanteCourante(), 1);
    // The printer's own size, A4, is proposed.
    EXPECT_EQ(Texte(w, "Label3"), "A4 (21 × 29,7 cm)");
    // Row 18 comes back in the record as code 40, and its 12240 x 17280 twips are 8.5 x 12 inches
    // at 1440 twips an inch.
    ChoisitLigne(w, 18);
    EXPECT_EQ(Texte(w, "Label4"), "Fanfold German (21,59 × 30,48 cm)");
    Clique(w, "Command1");
  });
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(Texte(w, "Label3"), "Qualité proposée par le programme");
    EXPECT_EQ(Texte(w, "Label2"), "Haute résolution");
    // Row 1 ends as code -3, both in the record and on the printer.
    ChoisitLigne(w, 1);
    Clique(w, "Command1");
  });
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(w.property("contexteAide").toInt(), 975);
    // Each whole-millimetre margin becomes mm x 56.7 twips: 10 gives 567, 12 gives 680.4, 15 gives
    // 850.5 and 20 gives 1134. The final checks compare against the same product cast to float.
    Saisit(w, "Text1", "10");
    Saisit(w, "Text2", "12");
    Saisit(w, "Text3", "15");
    Saisit(w, "Text4", "20");
    Clique(w, "Command1");
  });
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(Fichier().size(), 0u) << "nothing written before the end";
    EXPECT_EQ(w.windowTitle(), " Choix de l'impression recto verso");
    EXPECT_EQ(Texte(w, "Label1"), "Mode d'impression en cours\u00A0: Impression simple page.");
    // Command2 here makes the job double-sided (RectoVerso is VRAI in the record), yet the file is
    // still empty after it.
    Clique(w, "Command2");
    EXPECT_EQ(Fichier().size(), 0u) << "nothing written before the end";
  });
  s.Remplit([&](QWidget& w) {
    // The record is written when the test panel opens.
    EXPECT_EQ(Fichier().size(), 36u);
    EXPECT_EQ(Texte(w, "FormatPage"), "Fanfold German (21,59 × 30,48 cm)");
    Clique(w, "Command2");
  });
  // Each scripted fill runs inside its window's modal loop, so by the time this call returns every
  // window of the walk has closed.
  ContrôleImprimante(d, &proprietaire);

  EXPECT_EQ(s.Manque(), "");
  EXPECT_EQ(FenetresOuvertes(s),
            (std::vector<QString>{"boîte AVERTISSEMENT IMPORTANT", "SélectionImprimante",
                                  "FormatPapier", "QualitéImpression", "MiseEnPage",
                                  "PageRectoVersoInitiale", "TestImprimante"}));
  // The first request is the configuration question box: text from TexteQuestionConfiguration, OK
  // and Annuler, a question icon and a help button.
  const Message& q = s.Demandes()[0].message;
  EXPECT_EQ(q.texte.toStdString(), TexteQuestionConfiguration());
  EXPECT_EQ(q.contexteAide, 971);
  EXPECT_EQ(q.icone, Icone::Question);
  EXPECT_EQ(q.boutons, Boutons::OKAnnuler);
  EXPECT_TRUE(q.boutonAide);
  EXPECT_EQ(proprietaire.property("contexteAide").toInt(), 6);

  EXPECT_EQ(d.ImprimanteConfiguree, VRAI);
  const auto r = Relu();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->NumeroImprimante, 1);
  EXPECT_EQ(r->CodeFormatPapier, 40);
  EXPECT_EQ(r->LargeurPage, 12240);  // the sheet's 8.5 x 12 in
  EXPECT_EQ(r->HauteurPage, 17280);
  EXPECT_EQ(r->CodeQualiteImpression, -3);
  EXPECT_EQ(r->RectoVerso, VRAI);
  EXPECT_EQ(r->MargeGauche, 567.0f);
  EXPECT_EQ(r->MargeDroite, static_cast<float>(12 * 56.7));
  EXPECT_EQ(r->MargeEnTete, static_cast<float>(15 * 56.7));
  EXPECT_EQ(r->MargePiedDePage, static_cast<float>(20 * 56.7));
  // The choices reached the printer itself as well as the record.
  EXPECT_EQ(imprimantes[1]->FormatPapier(), 40);
  EXPECT_EQ(imprimantes[1]->Qualite(), -3);
}

TEST_F(Reglages, PremiereConfigurationNePrendPasDeMargeNegative) {
  // -5 typed in the first run: the minus sign is not taken, so neither a negative margin nor the
  // zero it was once read as reaches the record, and no zero-margin question is asked.
  ScenarioVerifie s;
  // The question, printer, paper and quality steps are accepted as proposed, so the fill below
  // meets the margins window.
  AccepteLesPremieres(s, 3);
  s.Remplit([&](QWidget& w) {
    auto* gauche = Trouve<QLineEdit>(w, "Text1");
    EntreDans(gauche);
    EXPECT_EQ(Tape(gauche, "-5"), "-");
    Quitte(gauche);
    // After leaving the box it reads "05 mm": the 5 was kept and no sign was.
    EXPECT_EQ(Texte(w, "Text1"), "05 mm");
    Saisit(w, "Text2", "50");
    Saisit(w, "Text3", "50");
    Saisit(w, "Text4", "50");
    Clique(w, "Command1");
  });
  FermeLesDernieres(s);
  ContrôleImprimante(d, &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  const auto r = Relu();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->MargeGauche, static_cast<float>(5 * 56.7));
  // 50 x 56.7 = 2835 exactly. 50 mm is the widest a box keeps: 75 becomes "50 mm" in
  // CasesDesMarges.
  EXPECT_EQ(r->MargeDroite, 2835.0f);  // exactly 50 mm stays
  EXPECT_EQ(r->MargeEnTete, 2835.0f);
  EXPECT_EQ(r->RectoVerso, FAUX) << "Escape keeps single-sided";
}

// The first run proposes margins that fit every printer of the list, so that accepting them
// prints every full page without the overflow question: 10 mm, or more when a printer cannot mark
// a wider strip along an edge (the margins count from the sheet's edge).
TEST_F(Reglages, PremiereConfigurationProposeDesMargesQuiTiennent) {
  struct Cas {
    const char* quoi;
    // Only the second printer gets strips, so the proposal must follow the widest strip across the
    // whole list. Top and bottom get half, at most 300 twips (5.3 mm), which stays under 10 mm, so
    // the left and right strips decide.
    double bord;  // twips the second printer cannot mark on its left and right edges (half that
                  // at the top and bottom)
    const char* proposee;
    float twips;
  };
  const Cas cas[] = {
      {"printers that mark the whole sheet", 0, "10 mm", 567.0f},
      {"a laser printer's 4.2 mm border", 240, "10 mm", 567.0f},
      {"a 9.9 mm strip", 564, "10 mm", 567.0f},
      {"a 10.6 mm strip, rounded up", 600, "11 mm", static_cast<float>(11 * 56.7)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    Installe(2);
    imprimantes[1]->bordGauche = imprimantes[1]->bordDroit = c.bord;
    imprimantes[1]->bordHaut = imprimantes[1]->bordBas = c.bord / 2;
    // Each case starts from an empty block, so the start-up check finds no stored printer and asks
    // the question again.
    Vide();
    ScenarioVerifie s;
    AccepteLesPremieres(s, 3);
    s.Remplit([&](QWidget& w) {
      for (const char* marge : {"Text1", "Text2", "Text3", "Text4"})
        EXPECT_EQ(Texte(w, marge), c.proposee) << marge;
      Clique(w, "Command1");  // accepted as proposed
    });
    FermeLesDernieres(s);
    ContrôleImprimante(d, &proprietaire);
    EXPECT_EQ(s.Manque(), "");
    const auto r = Relu();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->MargeGauche, c.twips);
    EXPECT_EQ(r->MargeDroite, c.twips);
    EXPECT_EQ(r->MargeEnTete, c.twips);
    EXPECT_EQ(r->MargePiedDePage, c.twips);
    // The record is removed so the next case's check finds none and runs the first-run walk again.
    std::filesystem::remove(*CheminParametresImpression());
  }
}

TEST_F(Reglages, SansImprimanteRienNEstDemande) {
  Installe(0);
  {
    ScenarioVerifie s;
    ContrôleImprimante(d, &proprietaire);
    // With an empty list nothing is asked, not even the configuration question.
    EXPECT_TRUE(s.Demandes().empty());
    EXPECT_EQ(d.ImprimanteConfiguree, FAUX);
  }
  // A stored record and no printer: printing stays off and the record is forgotten.
  ConfigureA4();
  // A record is on disk while memory says not configured. With no printer the check still asks
  // nothing, and the file ends empty.
  d.ImprimanteConfiguree = FAUX;
  {
    ScenarioVerifie s;
    ContrôleImprimante(d, &proprietaire);
    EXPECT_TRUE(s.Demandes().empty());
    EXPECT_EQ(d.ImprimanteConfiguree, FAUX);
    EXPECT_EQ(Fichier().size(), 0u);
  }
}

TEST_F(Reglages, ParametresStockesAppliquesSansRienDemander) {
  ConfigureA4();
  Vide();
  // The printer is moved off the stored code 9 and quality -4 before the check, so the values
  // below show that the record was applied, not that the printer kept its own.
  imprimantes[0]->FixeQualite(-1);
  imprimantes[0]->FixeFormatPapier(8);
  ScenarioVerifie s;
  ContrôleImprimante(d, &proprietaire);
  EXPECT_TRUE(s.Demandes().empty());
  EXPECT_EQ(d.ImprimanteConfiguree, VRAI);
  EXPECT_EQ(imprimantes[0]->FormatPapier(), 9);
  EXPECT_EQ(imprimantes[0]->Qualite(), -4);
  EXPECT_EQ(Fichier().size(), 36u);
}

TEST_F(Reglages, ParametresStockesRefusesDemandentUneNouvelleConfiguration) {
  // Each case spoils one field of an otherwise valid A4 block before storing it. Printer number 5
  // lies past the two installed printers.
  struct Cas { const char* quoi; std::function<void(Définitions&)> abime; };
  const Cas cas[] = {
      {"printer removed", [](Définitions& b) { b.NumeroImprimante = 5; }},
      {"no page size (a record written by a faulty run)", [](Définitions& b) { b.HauteurPage = 0; }},
      {"a paper code without a row", [](Définitions& b) { b.CodeFormatPapier = 0; }},
      {"quality refused", [](Définitions& b) { b.CodeQualiteImpression = 0; }},
  };
  for (const Cas& c : cas) {
    ConfigureA4(false);
    c.abime(d);
    ASSERT_FALSE(EnregistreParametresImpression(d));
    Vide();
    ScenarioVerifie s;
    // Annuler to the question ends the walk at once. The only request is the question box, the
    // printer number ends at -1, and the file is emptied.
    s.RepondAnnuler();
    ContrôleImprimante(d, &proprietaire);
    EXPECT_EQ(FenetresOuvertes(s), std::vector<QString>{"boîte AVERTISSEMENT IMPORTANT"})
        << c.quoi;
    EXPECT_EQ(d.ImprimanteConfiguree, FAUX) << c.quoi;
    EXPECT_EQ(d.NumeroImprimante, -1) << c.quoi;
    EXPECT_EQ(Fichier().size(), 0u) << c.quoi;
  }
}

TEST_F(Reglages, RenoncerArreteLaConfiguration) {
  // Give up in each first-run dialog in turn, by its button, Escape or the close box.
  struct Cas { int etape; std::function<void(QWidget&)> renonce; const char* quoi; };
  // etape counts the first-run windows accepted before the one given up on. Escape is sent to the
  // list, the control with focus.
  const Cas cas[] = {
      {0, [](QWidget& w) { Clique(w, "Command2"); }, "printer, Renoncer"},
      {0, [](QWidget& w) { w.close(); }, "printer, close box"},
      {1, [](QWidget& w) { QTest::keyClick(Trouve(w, "List1"), Qt::Key_Escape); }, "format, Escape"},
      {1, [](QWidget& w) { w.close(); }, "format, close box"},
      {2, [](QWidget& w) { Clique(w, "Command2"); }, "quality, Renoncer"},
  };
  for (const Cas& c : cas) {
    // Storing the current block makes sure a file exists, so the final size check shows that
    // giving up empties it.
    EXPECT_FALSE(EnregistreParametresImpression(d));  // something to empty
    Vide();
    ScenarioVerifie s;
    AccepteLesPremieres(s, c.etape);
    s.Remplit(c.renonce);
    ContrôleImprimante(d, &proprietaire);
    EXPECT_EQ(s.Manque(), "") << c.quoi;
    // The requests are the question, etape accepted windows and the one given up on: 2, 2, 3, 3
    // and 4 for the cases in order, so nothing opens after giving up.
    EXPECT_EQ(s.Demandes().size(), static_cast<size_t>(c.etape + 2)) << c.quoi;
    EXPECT_EQ(d.ImprimanteConfiguree, FAUX) << c.quoi;
    EXPECT_EQ(Fichier().size(), 0u) << c.quoi;
  }
}

// ---------------------------------------------------------------------------------------------
// Refusals

TEST_F(Reglages, ImprimanteRefuseeChoisirAutreOuRenoncer) {
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    ChoisitLigne(w, 1);
    // The platform's list now holds one printer while the dialog still shows two rows, so OK on
    // row 1 is refused.
    Installe(1);  // the second printer is unplugged while the dialog is open
    Clique(w, "Command1");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Texte(w, "Label4"), Texte(w, "Label2")) << "OK: the proposed printer again";
    Clique(w, "Command1");  // the same printer again
  });
  // The two refusal boxes arise inside the fill above, while the window is open. They take these
  // answers in turn and are logged after the window, at positions 1 and 2; Annuler in the second
  // box ends the dialog with nothing configured.
  s.RepondOK();
  s.RepondAnnuler();
  OuvreModal(new SélectionImprimante(d), &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  ASSERT_EQ(s.Demandes().size(), 3u);
  for (int i : {1, 2}) {
    const Message& m = s.Demandes()[i].message;
    EXPECT_EQ(m.titre, "Imprimante inconnue");
    EXPECT_EQ(m.texte,
              Refus +
                  "      Ceci indique que l'imprimante sélectionnée n'est pas reconnue par le "
                  "logiciel, ou qu'elle n'est pas correctement connectée.\r \r      Vérifiez que "
                  "l'imprimante est correctement connectée, puis sélectionnez une autre "
                  "imprimante dans la liste.");
    EXPECT_EQ(m.contexteAide, 972);
    EXPECT_EQ(m.icone, Icone::Exclamation);
    EXPECT_EQ(m.boutons, Boutons::OKAnnuler);
    EXPECT_EQ(m.fichierAide, "aide-essai");
  }
  EXPECT_EQ(d.ImprimanteConfiguree, FAUX);
  EXPECT_EQ(Fichier().size(), 0u);
}

TEST_F(Reglages, LaBoiteDeRefusVaALaLigneAChaqueRetourChariot) {
  Message m;
  // The given paragraphs follow the heading, and FenetreMessage turns each "\r" into "\n". The
  // three separators after the heading and the one between A and B each break a line.
  m.texte = QString::fromStdString(TexteMessageParametreRefuse({"A", "B"}));
  m.boutons = Boutons::OKAnnuler;
  FenetreMessage boite(m);
  EXPECT_EQ(Texte(boite, "Texte"),
            "                                LE PROGRAMME A DÉTECTÉ UNE ERREUR.\n \n \nA\n \nB");
}

TEST_F(Reglages, FormatRefuseNeDonneJamaisUnCodeSansLigne) {
  // First run: CodeFormatPapier is still 0. After OK in the refusal box the choice stays on the
  // refused row (never code 0); the user then picks A4.
  imprimantes[0]->formatsRefuses = {40};
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    ChoisitLigne(w, 18);
    Clique(w, "Command1");
    EXPECT_TRUE(w.isVisible());
    // After OK in the refusal box the refused row stays chosen and OK stays enabled, so clicking
    // again just meets the same refusal.
    EXPECT_EQ(static_cast<ChoixReglage&>(w).Choisi(), 40);
    EXPECT_TRUE(Trouve<QPushButton>(w, "Command1")->isEnabled());
    Clique(w, "Command1");  // the same format again: refused again
    ChoisitLigne(w, 8);
    Clique(w, "Command1");
  });
  s.RepondOK();
  // One OK answers each of the two refusals of code 40.
  s.RepondOK();
  OuvreModal(new FormatPapier(d), &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  ASSERT_EQ(s.Demandes().size(), 3u);
  const Message& m = s.Demandes()[1].message;
  EXPECT_EQ(m.titre, "Votre Système ne supporte pas ce format de papier");
  EXPECT_EQ(m.texte, Refus +
                         "      Ceci indique que l'imprimante sélectionnée ne supporte pas ce "
                         "format de feuille, ou qu'elle n'est pas correctement connectée.\r \r"
                         "      Vérifiez que l'imprimante Imprimante 1 est correctement "
                         "connectée, puis sélectionnez un autre format de feuille.\r \r"
                         "      Cliquez sur «\u00A0Renoncer\u00A0» pour renoncer à utiliser une imprimante.");
  EXPECT_EQ(m.contexteAide, 973);
  // The printer received two tries at 40, then 9. The A4 size written is 11906 x 16838 twips.
  EXPECT_EQ(imprimantes[0]->codesRecus, (std::vector<int16_t>{40, 40, 9}));
  EXPECT_EQ(d.ImprimanteConfiguree, VRAI);
  EXPECT_EQ(d.CodeFormatPapier, 9);
  EXPECT_EQ(d.LargeurPage, 11906);
  EXPECT_EQ(d.HauteurPage, 16838);
}

TEST_F(Reglages, FormatRefuseAnnulerRenonceAImprimer) {
  imprimantes[0]->formatsRefuses = {8};
  // The empty block is stored first, and the start-up check then asks the configuration question,
  // answered OK below.
  EXPECT_FALSE(EnregistreParametresImpression(d));
  ScenarioVerifie s;
  s.RepondOK();
  s.Remplit([](QWidget& w) { Clique(w, "Command1"); });
  s.Remplit([](QWidget& w) {
    ChoisitLigne(w, 7);
    Clique(w, "Command1");
  });
  s.RepondAnnuler();
  ContrôleImprimante(d, &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  // The four requests are the question, printer, format and refusal box. Annuler in the box stops
  // the walk before the quality window.
  EXPECT_EQ(s.Demandes().size(), 4u) << "the sequence stops at the format";
  EXPECT_EQ(d.ImprimanteConfiguree, FAUX);
  // No size was accepted, so the page width stays 0.
  EXPECT_EQ(d.LargeurPage, 0);
  EXPECT_EQ(Fichier().size(), 0u);
}

TEST_F(Reglages, FormatsEtQualitesProposes) {
  // A printer on A4 small (no row) is offered A4; one that gives its quality in dots an inch is
  // offered draft.
  imprimantes[0]->FixeFormatPapier(10);
  imprimantes[0]->FixeQualite(600);
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(Texte(w, "Label3"), "A4 (21 × 29,7 cm)");
    // Return in the list accepts the proposed row, which sends code 9 to the printer.
    QTest::keyClick(Trouve(w, "List1"), Qt::Key_Return);
  });
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(Texte(w, "Label2"), "Résolution brouillon");
    EXPECT_EQ(Texte(w, "Label4"), "Résolution brouillon");
    Clique(w, "Command1");
  });
  OuvreModal(new FormatPapier(d), &proprietaire);
  OuvreModal(new QualitéImpression(d), &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  EXPECT_EQ(imprimantes[0]->FormatPapier(), 9);
  EXPECT_EQ(imprimantes[0]->Qualite(), -1);
  EXPECT_EQ(d.CodeQualiteImpression, -1);
}

TEST_F(Reglages, SelectionSansImprimante) {
  Installe(0);
  // A file is stored first so the final check shows it emptied. Printer number -1 means none is
  // stored.
  EXPECT_FALSE(EnregistreParametresImpression(d));
  d.NumeroImprimante = -1;
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(Trouve<QListWidget>(w, "List1")->count(), 0);
    EXPECT_EQ(Texte(w, "Label2"), "--------------");
    EXPECT_EQ(Texte(w, "Label4"), "--------------");
    EXPECT_FALSE(Trouve<QPushButton>(w, "Command1")->isEnabled());
    // Escape sent to the Renoncer button closes the window as giving up.
    QTest::keyClick(Trouve(w, "Command2"), Qt::Key_Escape);
  });
  OuvreModal(new SélectionImprimante(d), &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  EXPECT_EQ(d.ImprimanteConfiguree, FAUX);
  EXPECT_EQ(Fichier().size(), 0u);
}

// The PDF printer's name in the printer boxes: a long folder keeps the name's head and both ends
// of the folder, shortened in its middle to fit the box (never cut at both sides, as a centred
// text is); a printer without a folder says why. The selection window's two boxes and the test
// panel's.
TEST_F(Reglages, NomDeLImprimantePDFEntierDansLesBoites) {
  const std::filesystem::path long_ = "/srv/partage des documents de bord/navigateur principal/"
                                      "Documents/Veltaris/Impressions";
  // The second printer has no folder. Its DossierSur carries a folder and
  // kCauseSansDossierPersonnel, so its name gives the cause instead of a path.
  InstalleImprimantes({std::make_shared<ImprimantePDF>(long_),
                       std::make_shared<ImprimantePDF>(DossierSur{
                           "~/Documents/Veltaris/Impressions", kCauseSansDossierPersonnel})});
  ConfigureA4();
  // Returns the faults found in one box, empty when there are none. The text must start with the
  // name's head and the folder's first part, end with the folder's last part, hold an ellipsis,
  // and fit the box's inner width in the box's own font. Joining two boxes' results lets one check
  // report both.
  const auto tientEntier = [](QWidget& w, const char* nom) -> std::string {
    auto* boite = Trouve(w, nom);
    const QString t = Texte(w, nom);
    std::string fautes;
    if (!t.startsWith(QStringLiteral("PDF\u00A0: /srv/")) || !t.endsWith(QStringLiteral("/Impressions")) ||
        !t.contains(u'…'))
      fautes += std::string(nom) + " : « " + t.toStdString() + " »\n";
    if (QFontMetrics(boite->font()).horizontalAdvance(t) > boite->contentsRect().width())
      fautes += std::string(nom) + " : plus large que sa boîte\n";
    return fautes;
  };
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(tientEntier(w, "Label2") + tientEntier(w, "Label4"), "");
    ChoisitLigne(w, 1);
    EXPECT_EQ(Texte(w, "Label4"), "PDF\u00A0: aucun dossier personnel");
    // Command2 leaves without applying, so printer 0 from ConfigureA4 stays current for the test
    // panel.
    Clique(w, "Command2");
  });
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(tientEntier(w, "ControleNumeroImprimante"), "");
    Clique(w, "Command2");
  });
  OuvreMenuSelectionImprimante(d, &proprietaire);
  OuvreMenuTestImpression(d, &proprietaire);
  EXPECT_EQ(s.Manque(), "");
}

// ---------------------------------------------------------------------------------------------
// Menu twins

TEST_F(Reglages, DialoguesDuMenuAppliquentEtEcrivent) {
  ConfigureA4();
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(Texte(w, "Label2"), "Imprimante 1");
    ChoisitLigne(w, 1);
    EXPECT_EQ(Texte(w, "Label4"), "Imprimante 2");
    Clique(w, "Command1");
  });
  s.Remplit([&](QWidget& w) {
    // In the menu's format window Label4 shows the stored size and Label5 the chosen row. Row 7 is
    // code 8, written as 16838 x 23811 twips.
    EXPECT_EQ(Texte(w, "Label4"), "A4 (21 × 29,7 cm)");
    ChoisitLigne(w, 7);
    EXPECT_EQ(Texte(w, "Label5"), "A3 (29,7 × 42 cm)");
    Clique(w, "Command1");
  });
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(Texte(w, "Label2"), "Haute résolution");
    ChoisitLigne(w, 2);
    Clique(w, "Command1");
  });
  s.Remplit([&](QWidget& w) {
    // Command2 makes the job double-sided, as in the first run, and here it is applied and stored
    // at once.
    EXPECT_EQ(w.property("contexteAide").toInt(), 716);
    Clique(w, "Command2");
  });
  // Each menu window applies and writes on OK, so the record read back holds all four changes
  // without passing through a test panel.
  OuvreMenuSelectionImprimante(d, &proprietaire);
  OuvreMenuFormatPapier(d, &proprietaire);
  OuvreMenuQualiteImpression(d, &proprietaire);
  OuvreMenuRectoVerso(d, &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  // The menu windows carry their own names, distinct from the first-run windows'.
  EXPECT_EQ(FenetresOuvertes(s),
            (std::vector<QString>{"ContrôleSélectionImprimante", "ContrôleFormatPapier",
                                  "ContrôleQualitéImpression", "PageRectoVerso"}));
  EXPECT_EQ(PositionImprimanteCourante(), 1);
  EXPECT_EQ(imprimantes[1]->FormatPapier(), 8);
  EXPECT_EQ(imprimantes[1]->Qualite(), -2);
  const auto r = Relu();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->NumeroImprimante, 1);
  EXPECT_EQ(r->CodeFormatPapier, 8);
  EXPECT_EQ(r->LargeurPage, 16838);  // 297 x 420 mm
  EXPECT_EQ(r->HauteurPage, 23811);
  EXPECT_EQ(r->CodeQualiteImpression, -2);
  EXPECT_EQ(r->RectoVerso, VRAI);
}

TEST_F(Reglages, RetourRedonneLaValeurStockee) {
  ConfigureA4();
  const std::string avant = Fichier();
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    // Each window is left after a choice without accepting it: by Renoncer, Escape in the list,
    // the close box, and Escape on Command2.
    ChoisitLigne(w, 1);
    Clique(w, "Command2");
  });
  s.Remplit([&](QWidget& w) {
    ChoisitLigne(w, 9);
    QTest::keyClick(Trouve(w, "List1"), Qt::Key_Escape);
  });
  s.Remplit([&](QWidget& w) {
    ChoisitLigne(w, 3);
    w.close();
  });
  s.Remplit([&](QWidget& w) { QTest::keyClick(Trouve(w, "Command2"), Qt::Key_Escape); });
  // Something else moved the printer away from the stored values meanwhile.
  ChoisitImprimante(1);
  imprimantes[0]->FixeFormatPapier(11);
  imprimantes[0]->FixeQualite(-2);
  OuvreMenuSelectionImprimante(d, &proprietaire);
  OuvreMenuFormatPapier(d, &proprietaire);
  OuvreMenuQualiteImpression(d, &proprietaire);
  OuvreMenuRectoVerso(d, &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  EXPECT_EQ(PositionImprimanteCourante(), 0);
  EXPECT_EQ(imprimantes[0]->FormatPapier(), 9);
  EXPECT_EQ(imprimantes[0]->Qualite(), -4);
  EXPECT_EQ(d.NumeroImprimante, 0);
  EXPECT_EQ(d.CodeFormatPapier, 9);
  EXPECT_EQ(d.CodeQualiteImpression, -4);
  EXPECT_EQ(d.RectoVerso, FAUX);
  // The file is unchanged byte for byte.
  EXPECT_EQ(Fichier(), avant);
}

TEST_F(Reglages, ImprimanteStockeeAbsenteDeLaListe) {
  // A printer removed since: no row, nothing to apply until a row is clicked. Enter on
  // "&Retour" validates, as the dialog's default button.
  ConfigureA4();
  // 4 lies past the two rows, so no row is selected when the window opens.
  d.NumeroImprimante = 4;
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    EXPECT_TRUE(Trouve<QListWidget>(w, "List1")->selectedItems().isEmpty());
    EXPECT_EQ(Texte(w, "Label2"), "--------------");
    EXPECT_EQ(Texte(w, "Label4"), "--------------");
    EXPECT_FALSE(Trouve<QPushButton>(w, "Command1")->isEnabled());
    ChoisitLigne(w, 1);
    EXPECT_TRUE(Trouve<QPushButton>(w, "Command1")->isEnabled());
    // Return reaches "&Retour" as the default button, which applies row 1, the second printer, and
    // stores it.
    QTest::keyClick(Trouve(w, "Command2"), Qt::Key_Return);
  });
  OuvreMenuSelectionImprimante(d, &proprietaire);
  EXPECT_EQ(d.NumeroImprimante, 1);
  EXPECT_EQ(PositionImprimanteCourante(), 1);
  const auto r = Relu();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->NumeroImprimante, 1);
}

TEST_F(Reglages, QualiteRefuseeDansLeDialogueDuMenu) {
  ConfigureA4();
  const std::string avant = Fichier();
  // Only quality -2 is refused, and row 2 is -2.
  imprimantes[0]->qualitesRefusees = {-2};
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    ChoisitLigne(w, 2);
    Clique(w, "Command1");
    EXPECT_TRUE(w.isVisible());
    // After OK in the refusal box the chosen label shows the stored high quality again.
    EXPECT_EQ(Texte(w, "Label4"), "Haute résolution");
    Clique(w, "Command1");
  });
  s.RepondOK();
  // Annuler in the second refusal box ends the window, so d keeps -4 and the file is unchanged.
  s.RepondAnnuler();
  OuvreMenuQualiteImpression(d, &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  const Message& m = s.Demandes()[1].message;
  EXPECT_EQ(m.titre, "Votre Système ne supporte pas cette qualité d'impression");
  EXPECT_EQ(m.texte, Refus +
                         "      Ceci indique que l'imprimante sélectionnée ne supporte pas cette "
                         "qualité d'impression, ou qu'elle n'est pas correctement connectée.\r \r"
                         "      Vérifiez que l'imprimante Imprimante 1 est correctement "
                         "connectée, puis sélectionnez une autre qualité d'impression.");
  EXPECT_EQ(m.contexteAide, 715);
  EXPECT_EQ(d.CodeQualiteImpression, -4);
  EXPECT_EQ(Fichier(), avant);
}

TEST_F(Reglages, FormatStockeSansLigneNeSePropose) {
  ConfigureA4(false);
  // Code 10 has no row and the block is not stored, so the window opens with no selection and OK
  // disabled.
  d.CodeFormatPapier = 10;
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    EXPECT_TRUE(Trouve<QListWidget>(w, "List1")->selectedItems().isEmpty());
    EXPECT_EQ(Texte(w, "Label4"), "");
    EXPECT_EQ(Texte(w, "Label5"), "");
    EXPECT_FALSE(Trouve<QPushButton>(w, "Command1")->isEnabled());
    ChoisitLigne(w, 8);
    EXPECT_TRUE(Trouve<QPushButton>(w, "Command1")->isEnabled());
    Clique(w, "Command1");
  });
  OuvreMenuFormatPapier(d, &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  EXPECT_EQ(d.CodeFormatPapier, 9);
  // Only the accepted 9 reached the printer; opening the window sent nothing.
  EXPECT_EQ(imprimantes[0]->codesRecus, std::vector<int16_t>{9});
}

// ---------------------------------------------------------------------------------------------
// Margins dialog

TEST_F(Reglages, CasesDesMarges) {
  ConfigureA4();
  struct Cas { const char* saisie; const char* texte; };
  // What is not a number is typed in test_champs_nombres.cpp.
  const Cas cas[] = {{"7", "07 mm"},    {"12.6", "13 mm"}, {"75", "50 mm"},
                     {"12,5", "13 mm"}, {"12.5", "13 mm"}, {"0", "00 mm"}};
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    auto& m = static_cast<MiseEnPage&>(w);
    EXPECT_EQ(w.windowTitle(), " Définition des marges, en-têtes et pieds de page");
    EXPECT_EQ(w.property("contexteAide").toInt(), 714);
    for (const char* nom : {"Text1", "Text2", "Text3", "Text4"}) EXPECT_EQ(Texte(w, nom), "10 mm");
    for (const Cas& c : cas) {
      Saisit(w, "Text2", c.saisie);
      EXPECT_EQ(Texte(w, "Text2"), c.texte) << c.saisie;
    }
    // The last case left 0 in the right box, and Marges() already holds it before any OK.
    EXPECT_EQ(m.Marges().droite, 0);
    Saisit(w, "Text2", "75");
    // Enter moves on and updates too.
    Trouve<QLineEdit>(w, "Text3")->setText("0");
    // Return leaves the box as Tab would, and the box is reformatted at once.
    QTest::keyClick(Trouve(w, "Text3"), Qt::Key_Return);
    EXPECT_EQ(Texte(w, "Text3"), "00 mm");
    Trouve<QLineEdit>(w, "Text4")->setText("30");
    Clique(w, "Command1");  // the box being edited is updated first
  });
  // Only the zero top margin is asked about: the right box was set back to 75, which became 50 mm.
  s.RepondOK();  // the top margin is 0: keep it
  OuvreMenuMarges(d, &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  EXPECT_EQ(d.MiseEnPageDepuisMenu, VRAI);
  // A zero-margin question raised by applying carries help context 975; one raised by leaving
  // carries 714 (see MargesRetourNeStockeRien).
  EXPECT_EQ(s.Demandes()[1].message.contexteAide, 975);
  EXPECT_EQ(s.Demandes()[1].message.texte.toStdString(), TexteMargeNulle());
  EXPECT_EQ(d.MargeGauche, 567.0f);
  // The right margin is 50 mm = 2835 and the top is 0. The foot box, typed without leaving, is
  // taken on OK as 30 x 56.7 = 1701 twips.
  EXPECT_EQ(d.MargeDroite, 2835.0f);
  EXPECT_EQ(d.MargeEnTete, 0);
  EXPECT_EQ(d.MargePiedDePage, static_cast<float>(30 * 56.7));
  const auto r = Relu();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->MargeDroite, 2835.0f);
  EXPECT_EQ(r->MargeEnTete, 0);
}

TEST_F(Reglages, MargesRetourNeStockeRien) {
  ConfigureA4();
  const std::string avant = Fichier();
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    // A zero left margin raises the zero-margin question on Retour. Annuler keeps the window open;
    // Escape then asks again, and OK leaves without storing.
    Saisit(w, "Text1", "0");
    Clique(w, "Command2");
    EXPECT_TRUE(w.isVisible()) << "Annuler: the dialog stays open";
    QTest::keyClick(Trouve(w, "Text2"), Qt::Key_Escape);
  });
  s.RepondAnnuler();
  s.RepondOK();
  OuvreMenuMarges(d, &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  EXPECT_EQ(s.Demandes()[1].message.contexteAide, 714);
  EXPECT_EQ(d.MargeGauche, 567.0f);
  EXPECT_EQ(Fichier(), avant);
}

// A margin narrower than what the current printer cannot mark along its edge is said when the
// dialog is applied or left, as a zero margin is: OK keeps it, "Annuler" goes back to the boxes.
// A zero margin is said by its own box alone. The strips are the printer's for the paper of the
// settings; this printer's strips stay on the sheet's edges as it lies, so a landscape page
// puts its left strip under the footer (the margins turn with the sheet).
TEST_F(Reglages, MargePlusEtroiteQueLeBordDeLImprimante) {
  ConfigureA4();
  imprimantes[0]->bordGauche = 300;  // 5.3 mm
  imprimantes[0]->bordHaut = 240;    // 4.2 mm
  imprimantes[0]->bordDroit = imprimantes[0]->bordBas = 100;
  const BordsFeuille bords = BordsNonImprimables(*imprimantes[0], 9);
  // 300 twips is 300 / 56.7 = 5.29 mm, shown as "5,3"; 240 is 4.23 mm, shown as "4,2". The foot's
  // 300 is the printer's left strip, not its bottom 100.
  EXPECT_EQ(bords.gauche, 300);
  EXPECT_EQ(bords.droite, 100);
  EXPECT_EQ(bords.enTete, 240);
  EXPECT_EQ(bords.piedDePage, 300);
  {
    // 5 mm on the left: said; "Annuler" leaves the dialog open; 6 mm fits.
    ScenarioVerifie s;
    s.Remplit([&](QWidget& w) {
      // 5 mm is 283.5 twips, under the 300 strip, so OK raises the narrow-margin box. 6 mm is
      // 340.2 twips, which passes and is stored.
      Saisit(w, "Text1", "5");
      Clique(w, "Command1");
      EXPECT_TRUE(w.isVisible());
      Saisit(w, "Text1", "6");
      Clique(w, "Command1");
    });
    s.RepondAnnuler();
    OuvreMenuMarges(d, &proprietaire);
    EXPECT_EQ(s.Manque(), "");
    ASSERT_EQ(s.Demandes().size(), 2u);
    const Message& m = s.Demandes()[1].message;
    EXPECT_EQ(m.titre, "Une des marges est trop étroite pour l'imprimante");
    EXPECT_EQ(m.texte.toStdString(),
              TexteMargeEtroite("Imprimante 1", {5, 10, 10, 10}, bords));
    EXPECT_TRUE(m.texte.contains("la marge gauche de 5\u00A0mm, pour un bord de 5,3\u00A0mm"));
    EXPECT_EQ(m.boutons, Boutons::OKAnnuler);
    EXPECT_EQ(m.icone, Icone::Question);
    EXPECT_EQ(m.contexteAide, 975);
    EXPECT_EQ(d.MargeGauche, static_cast<float>(6 * 56.7));
    ASSERT_TRUE(Relu());
    EXPECT_EQ(Relu()->MargeGauche, static_cast<float>(6 * 56.7));
  }
  {
    // 4 mm at the top and the foot: one box names both; OK keeps them.
    ScenarioVerifie s;
    s.Remplit([&](QWidget& w) {
      // 4 mm is 226.8 twips, under both the 240 top strip and the 300 foot strip, and OK in the
      // box stores both.
      Saisit(w, "Text3", "4");
      Saisit(w, "Text4", "4");
      Clique(w, "Command1");
    });
    s.RepondOK();
    OuvreMenuMarges(d, &proprietaire);
    EXPECT_EQ(s.Manque(), "");
    ASSERT_EQ(s.Demandes().size(), 2u);
    EXPECT_TRUE(s.Demandes()[1].message.texte.contains(
        "l'en-tête de 4\u00A0mm, pour un bord de 4,2\u00A0mm\u00A0; le pied de page de 4\u00A0mm, "
        "pour un bord de 5,3\u00A0mm."));
    EXPECT_EQ(Relu()->MargeEnTete, static_cast<float>(4 * 56.7));
    EXPECT_EQ(Relu()->MargePiedDePage, static_cast<float>(4 * 56.7));
  }
  {
    // A zero margin: its own box only. Then "&Retour" on the narrow ones: said at the menu's
    // context.
    ScenarioVerifie s;
    s.Remplit([&](QWidget& w) {
      // A zero right margin raises only the zero-margin box, though top and foot are still 4 mm.
      // Retour stores nothing, so they stay at 4 mm for the next block.
      Saisit(w, "Text2", "0");
      Clique(w, "Command2");
    });
    s.RepondOK();
    OuvreMenuMarges(d, &proprietaire);
    ASSERT_EQ(s.Demandes().size(), 2u);
    EXPECT_EQ(s.Demandes()[1].message.titre, "Une des marges est nulle");
  }
  {
    ScenarioVerifie s;
    // Retour with the top and foot still narrow raises the narrow-margin box on leaving, at help
    // context 714.
    s.Remplit([&](QWidget& w) { Clique(w, "Command2"); });
    s.RepondOK();
    OuvreMenuMarges(d, &proprietaire);
    ASSERT_EQ(s.Demandes().size(), 2u);
    EXPECT_EQ(s.Demandes()[1].message.titre, "Une des marges est trop étroite pour l'imprimante");
    EXPECT_EQ(s.Demandes()[1].message.contexteAide, 714);
  }
  // Wide enough for the printer: nothing said.
  imprimantes[0]->bordGauche = imprimantes[0]->bordHaut = 0;
  imprimantes[0]->bordDroit = imprimantes[0]->bordBas = 0;
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) { Clique(w, "Command1"); });
  OuvreMenuMarges(d, &proprietaire);
  EXPECT_EQ(s.Demandes().size(), 1u);
}

TEST_F(Reglages, ApercuDeLaFeuille) {
  ConfigureA4(false);
  d.MargeGauche = 567;                              // 10 mm
  d.MargeDroite = static_cast<float>(20 * 56.7);    // 20 mm
  d.MargeEnTete = static_cast<float>(5 * 56.7);     // 5 mm
  d.MargePiedDePage = static_cast<float>(50 * 56.7);
  // The window is built without a modal loop, so its preview is read with no scripted fills.
  MiseEnPage m(d);
  const ApercuFeuille& a = m.Apercu();
  // A4 in the 5535 x 4575 picture: the height limits; see the arithmetic's own test.
  EXPECT_EQ(a.echelle, static_cast<float>(0.8 * 4575 / 17010));
  EXPECT_EQ(a.origineX, 1486);
  EXPECT_EQ(a.origineY, 457);
  EXPECT_EQ(m.Image()->ScaleWidth(), 5535);
  EXPECT_EQ(m.Image()->ScaleHeight(), 4575);

  // The recording surface keeps each drawing call as a Trace, in the order drawn.
  SurfaceEnregistreuse s;
  s.ForeColor = RGB(0, 0, 0);
  DessineFeuille(s, d, a, m.Marges());
  ASSERT_EQ(s.traces.size(), 8u);
  const double e = a.echelle, l = e * 11907, h = e * 17010;
  auto verifie = [](const Trace& t, Trace::Genre g, double x1, double y1, double x2, double y2) {
    EXPECT_EQ(t.genre, g);
    EXPECT_NEAR(t.x1, x1, 1e-3);
    EXPECT_NEAR(t.y1, y1, 1e-3);
    EXPECT_NEAR(t.x2, x2, 1e-3);
    EXPECT_NEAR(t.y2, y2, 1e-3);
  };
  // The sheet 2562 x 3660 twips, its outline a screen pixel (15 twips) inside, its shadow.
  verifie(s.traces[0], Trace::Genre::BoitePleine, 1486, 457, 1486 + l, 457 + h);
  EXPECT_EQ(s.traces[0].couleur, RGB(250, 250, 250));
  EXPECT_NEAR(l, 2562, 1e-3);
  EXPECT_NEAR(h, 3660, 1e-3);
  // The outline runs 15 twips in on the right and bottom edges only; the left and top lines sit on
  // the sheet's own edge.
  verifie(s.traces[1], Trace::Genre::Ligne, 1486, 457, 1471 + l, 457);
  verifie(s.traces[2], Trace::Genre::Ligne, 1471 + l, 457, 1471 + l, 442 + h);
  verifie(s.traces[3], Trace::Genre::Ligne, 1471 + l, 442 + h, 1486, 442 + h);
  verifie(s.traces[4], Trace::Genre::Ligne, 1486, 442 + h, 1486, 457);
  // The two shadow boxes lie 45 twips right of and below the sheet: 1531 - 1486 and 502 - 457.
  verifie(s.traces[5], Trace::Genre::BoitePleine, 1486 + l, 502, 1531 + l, 502 + h);
  verifie(s.traces[6], Trace::Genre::BoitePleine, 1531 + l, 502 + h, 1531, 457 + h);
  // The printable area: each margin is 56.7 x mm x scale inside the sheet.
  const double k = 56.7 * e;
  // k is screen twips per millimetre. The printable area sits 10 mm right of the left edge and 5
  // mm below the top, and 20 mm and 50 mm back from the outline's inner right and bottom edges.
  verifie(s.traces[7], Trace::Genre::Boite, 1486 + 10 * k, 457 + 5 * k, 1471 + l - 20 * k,
          442 + h - 50 * k);
  EXPECT_EQ(s.traces[7].remplissage, HachuresHorizontales);
  EXPECT_EQ(s.traces[7].couleur, RGB(128, 128, 128));  // the printable-area colour
  EXPECT_EQ(s.FillStyle, HachuresHorizontales);
}

// ---------------------------------------------------------------------------------------------
// Test panel

TEST_F(Reglages, PanneauDeTestMontreChaqueReglageEtOuvreChaqueDialogue) {
  ConfigureA4();
  // These values cannot be held by a box: the panel shows 50 mm and 00 mm for them.
  d.MargeDroite = static_cast<float>(75 * 56.7);  // stored elsewhere, above 50 mm
  d.MargePiedDePage = -100;                       // and negative
  d.RectoVerso = VRAI;
  int pagesTest = 0;
  // The hook stands in for printing the test page. It counts calls and checks that it is handed
  // the panel.
  InstallePageTest([&](Définitions&, QWidget* panneau) {
    ++pagesTest;
    EXPECT_EQ(panneau->objectName(), "TestImprimante");
  });
  ScenarioVerifie s;
  s.Remplit([&](QWidget& w) {
    auto& p = static_cast<TestImprimante&>(w);
    EXPECT_EQ(w.windowTitle(), " Test d'impression");
    EXPECT_EQ(Texte(w, "ControleNumeroImprimante"), "Imprimante 1");
    EXPECT_EQ(Texte(w, "FormatPage"), "A4 (21 × 29,7 cm)");
    EXPECT_EQ(Texte(w, "Qualite"), "Haute résolution");
    EXPECT_EQ(Texte(w, "ControleRectoverso"), "Impression recto verso");
    EXPECT_EQ(Texte(w, "Text1"), "10 mm");
    EXPECT_EQ(Texte(w, "Text2"), "50 mm");
    EXPECT_EQ(Texte(w, "Text3"), "10 mm");
    EXPECT_EQ(Texte(w, "Text4"), "00 mm");
    EXPECT_EQ(p.Apercu().origineX, 1486);

    // Each click opens the matching menu window as a nested modal, filled by the next scripted
    // step in order: format (row 3, code 4), printer (row 1), quality (row 3, code -1),
    // double-sided (Command1, single page), then margins (top 25 mm). Each label shows the result
    // once its window closes.
    CliqueSouris(w, "FormatPage");
    EXPECT_EQ(Texte(w, "FormatPage"), "Ledger US (43,18 × 27,94 cm)");
    // Ledger, 17 x 11 in (24480 x 15840 twips): the width limits.
    EXPECT_EQ(p.Apercu().echelle, static_cast<float>(0.8 * 5535 / 24480));
    CliqueSouris(w, "ControleNumeroImprimante");
    EXPECT_EQ(Texte(w, "ControleNumeroImprimante"), "Imprimante 2");
    // Space on the quality box opens its window, as the mouse does on the others.
    QTest::keyClick(Trouve(w, "Qualite"), Qt::Key_Space);
    EXPECT_EQ(Texte(w, "Qualite"), "Résolution brouillon");
    CliqueSouris(w, "ControleRectoverso");
    EXPECT_EQ(Texte(w, "ControleRectoverso"), "Impression simple page");
    CliqueSouris(w, "Text3");
    EXPECT_EQ(Texte(w, "Text3"), "25 mm");
    // Command1 prints the test page once through the hook, and Escape then closes the panel.
    Clique(w, "Command1");
    QTest::keyClick(Trouve(w, "Text1"), Qt::Key_Escape);
  });
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(w.objectName(), "ContrôleFormatPapier");
    ChoisitLigne(w, 3);
    Clique(w, "Command1");
  });
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(w.objectName(), "ContrôleSélectionImprimante");
    ChoisitLigne(w, 1);
    Clique(w, "Command1");
  });
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(w.objectName(), "ContrôleQualitéImpression");
    ChoisitLigne(w, 3);
    Clique(w, "Command1");
  });
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(w.objectName(), "PageRectoVerso");
    Clique(w, "Command1");
  });
  s.Remplit([&](QWidget& w) {
    EXPECT_EQ(w.objectName(), "MiseEnPage");
    EXPECT_EQ(d.MiseEnPageDepuisMenu, VRAI);
    Saisit(w, "Text3", "25");
    Saisit(w, "Text4", "15");
    Clique(w, "Command1");
  });
  OuvreMenuTestImpression(d, &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  // Every scripted step was used.
  EXPECT_EQ(s.Restantes(), 0u);
  EXPECT_EQ(pagesTest, 1);
  const auto r = Relu();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->CodeFormatPapier, 4);
  EXPECT_EQ(r->NumeroImprimante, 1);
  EXPECT_EQ(r->CodeQualiteImpression, -1);
  EXPECT_EQ(r->RectoVerso, FAUX);
  EXPECT_EQ(r->MargeEnTete, static_cast<float>(25 * 56.7));
  // The stored 75 mm right margin comes back as 50 mm, 2835 twips, once the margins window
  // applies.
  EXPECT_EQ(r->MargeDroite, 2835.0f);
}

TEST_F(Reglages, PanneauDeTestSansImprimanteConfigureeSeFerme) {
  ScenarioVerifie s;
  bool rempli = false;
  // No printer is configured, so the panel closes without showing and this fill is never called.
  s.Remplit([&](QWidget&) { rempli = true; });
  OuvreMenuTestImpression(d, &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  EXPECT_FALSE(rempli);
}

TEST_F(Reglages, LeCadreDImpressionOuvreNosFenetres) {
  ConfigureA4();
  // This routes the print frame's set-up entries to the program's windows; OuvreMiseEnPage and
  // OuvreTestImprimante then open them.
  InstalleReglagesImpression();
  ScenarioVerifie s;
  s.Remplit([](QWidget& w) {
    EXPECT_EQ(w.objectName(), "MiseEnPage");
    Clique(w, "Command2");
  });
  s.Remplit([](QWidget& w) {
    EXPECT_EQ(w.objectName(), "TestImprimante");
    Clique(w, "Command2");
  });
  // MiseEnPageDepuisMenu is set by hand here. The menu and test-panel paths set it themselves, as
  // CasesDesMarges and the panel test check.
  d.MiseEnPageDepuisMenu = VRAI;
  OuvreMiseEnPage(d, &proprietaire);
  OuvreTestImprimante(d, &proprietaire);
  EXPECT_EQ(s.Manque(), "");
  EXPECT_EQ(s.Demandes().size(), 2u);
  // TearDown does not clear these hooks, so they are reset here before the next test.
  InstalleMiseEnPage(nullptr);
  InstalleTestImprimante(nullptr);
}

}  // namespace
