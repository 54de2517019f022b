// The windows of the dead-reckoning tables and of the cos(latitude) tables: their look, what
// they compute and draw at loading, the paging of the courses, the keys and tooltips, the print
// runs single- and double-sided on the recording printer. For these and for the Dieumegard and
// Bataille tables: a title page that fails, and the way in from the main window's menu (the
// altitude-correction tables' too).
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "navigation/cellules_facteur_cos_lat.h"
#include "navigation/cellules_tables_estime.h"
#include "navigation/fenetres/bataille_fenetre.h"
#include "navigation/fenetres/dieumegard_fenetre.h"
#include "navigation/fenetres/facteur_cos_lat_fenetre.h"
#include "navigation/fenetres/page_facteur_cos_lat.h"
#include "navigation/fenetres/page_tables_estime.h"
#include "navigation/fenetres/tables_destime.h"
#include "navigation/tables_estime.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/documents.h"
#include "principal/fenetres/principal_fenetre.h"
#include "tests/commun/essai_fenetre_document.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/principal/outils_fenetres.h"

using namespace plateforme;

namespace {

class FenetresTablesNavigation : public EssaiFenetreDocument {
 protected:
  // Draws the traverse page that the current d holds, through tables_estime::AffichePage, so it
  // matches whatever course d.RouteEcran points at when called.
  QImage PageEstime(const FenetreDocument& w) {
    return ImageAPart(w, [this](Surface& s) { tables_estime::AffichePage(s, d); });
  }

  // What a print job holds: the title page, a traverse page by its first course, the cos page,
  // the dot sheet.
  static std::string PageDuTravail(const ImprimanteEnregistreuse::Travail& t) {
    const std::vector<QString> textes = t.Textes();
    // True when any text of the job equals the given string exactly; a partial match does not
    // count.
    auto a = [&](const std::string& texte) {
      return std::find(textes.begin(), textes.end(), QString::fromStdString(texte)) !=
             textes.end();
    };
    if (a("Veltaris – Tables de navigation")) {
      // The title page is told apart by its guard lines, the same ones loading puts in LigneGarde1
      // to 3 for each window.
      if (a("Tables de point") && a("Estimé")) return "garde estime";
      if (a("Tables donnant") && a("Cos(Latitude) et") && a("1/Cos(Latitude)")) return "garde cos";
    }
    // Each traverse page holds three courses, R to R+2, so R steps by three from 0; the page for
    // 87 is found by the lines for 87 and 89.
    if (a("TABLES DE POINT ESTIMÉ"))
      for (int R = 0; R < 90; R += 3)
        if (a(tables_estime::LigneRoute(R)) && a(tables_estime::LigneRoute(R + 2)))
          return std::to_string(R);
    if (a("TABLES DONNANT Cos(Latitude) ET 1/Cos(Latitude)") && a("0,98") && a("2,92"))
      return "cos";
    // The dot sheet of these tables is an empty line then the dot, not the single dot of the
    // half-page tables.
    if (textes == std::vector<QString>{"", "."}) return "point";
    return "?";
  }
  // Names each recorded job with PageDuTravail, so a whole run compares as one short list of
  // strings.
  std::vector<std::string> Travaux() const { return TravauxNommes(PageDuTravail); }
  // The first courses from `debut` to 87 by `pas`.
  static std::vector<std::string> Routes(int debut, int pas) {
    std::vector<std::string> r;
    // Routes(3, 6) gives 3, 9, …, 87, fifteen entries; Routes(0, 3) gives thirty.
    for (int R = debut; R < 90; R += pas) r.push_back(std::to_string(R));
    return r;
  }
};

}  // namespace

TEST_F(FenetresTablesNavigation, TablesDestimeChargementPagesEtTouches) {
  // Every cell is marked first, so the checks below show which cells loading wrote: 1 to 800
  // change, 0 and 801 keep "x".
  for (int k = 0; k <= 6510; ++k) d.CellulesTexte[k] = "x";
  // Set before construction to show that loading resets the course to 0.
  d.RouteEcran = 45;
  TablesDestime w(d, nullptr);
  EXPECT_EQ(w.objectName(), "TablesDestime");
  EXPECT_EQ(w.windowTitle(), " Tables de point estimé");
  EXPECT_EQ(ContexteAideDe(&w), 29);
  EXPECT_EQ(w.Picture1->geometry(), QRect(0, 0, 800, 528));
  EXPECT_FALSE(w.Picture1->isEnabled());
  // Each row pairs a button with its caption, place and tooltip; VerifieBulles checks the tooltip
  // column shown or empty.
  const BoutonAttendu boutons[] = {
      {w.Command2, "&Impression", QRect(16, 532, 120, 17), "Imprimer les tables de point estimé"},
      {w.Command3, "<<  R&etour rapide", QRect(144, 532, 120, 17), "Retour rapide (12 degrés)"},
      {w.Command4, "< Page &Précédente", QRect(272, 532, 120, 17), "Page précédente"},
      {w.Command5, "Page &Suivante >", QRect(400, 532, 120, 17), "Page suivante"},
      {w.Command6, "&Avance Rapide >>", QRect(528, 532, 120, 17), "Avance rapide (12 degrés)"},
      {w.Command1, "&Retour", QRect(656, 532, 120, 17), "Retour à l'écran principal"},
  };
  VerifieBoutons(boutons);
  // Loading: courses 0, 1, 2 computed (cells 1 to 800 only) and drawn, the title-page lines.
  EXPECT_EQ(d.RouteEcran, 0);
  EXPECT_EQ(d.CellulesTexte[tables_estime::CelluleNordSud(0, 1)], "    1,0");
  EXPECT_EQ(d.CellulesTexte[tables_estime::CelluleEstOuest(0, 1)], "    0,0");
  EXPECT_EQ(d.CellulesTexte[800], "");
  EXPECT_EQ(d.CellulesTexte[0], "x");
  EXPECT_EQ(d.CellulesTexte[801], "x");
  EXPECT_EQ(d.TitreDocument, "Veltaris – Tables de navigation");
  EXPECT_EQ(d.LigneGarde1, "Tables de point");
  EXPECT_EQ(d.LigneGarde2, "Estimé");
  EXPECT_EQ(d.LigneGarde3, "");
  EXPECT_FALSE(w.Command2->isEnabled()) << "no printer set up";
  // The loaded page already matches a fresh drawing before the window is shown.
  EXPECT_EQ(w.Picture1->Image(), PageEstime(w));

  w.show();
  // The first activation sets the tooltips, which the fixture's d expects shown.
  w.Activation();
  VerifieBulles(boutons, true);
  EXPECT_FALSE(PointeurEstSablier());

  // Paging: each step computes the new page and draws it, wrapping modulo 90.
  struct Pas {
    QPushButton* bouton;
    int route;
  } const pas[] = {{w.Command4, 87}, {w.Command5, 0},  {w.Command6, 12}, {w.Command6, 24},
                   {w.Command6, 36}, {w.Command6, 48}, {w.Command6, 60}, {w.Command6, 72},
                   {w.Command6, 84}, {w.Command6, 6},  {w.Command4, 3},  {w.Command3, 81}};
  // Traced from 0: back 3 wraps to 87, forward to 0, seven fast steps of 12 reach 84, the next
  // gives 96 mod 90 = 6, back to 3, fast back 3 − 12 = −9, that is 81.
  for (const Pas& p : pas) {
    p.bouton->click();
    EXPECT_EQ(d.RouteEcran, p.route) << p.bouton->text().toStdString();
    // Checks one cell of the page's third course against a value computed directly for course
    // route + 2, so a page left uncomputed after a step fails here.
    EXPECT_EQ(d.CellulesTexte[tables_estime::CelluleNordSud(2, 102)],
              tables_estime::TexteValeur(tables_estime::NordSud(p.route + 2, 200)))
        << p.route;
    EXPECT_EQ(w.Picture1->Image(), PageEstime(w)) << p.route;
  }
  EXPECT_FALSE(PointeurEstSablier());
  // No key but Escape does anything.
  for (int touche : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down})
    QTest::keyClick(w.Command5, static_cast<Qt::Key>(touche));
  // Still 81 after the five keys: none of them turned the page.
  EXPECT_EQ(d.RouteEcran, 81);
  EXPECT_TRUE(w.isVisible());

  // Every activation sets the tooltips as BullesAideActives says.
  d.BullesAideActives = FAUX;
  // With BullesAideActives off, this activation must clear the tooltips and leave the course
  // alone.
  w.Activation();
  VerifieBulles(boutons, false);
  EXPECT_EQ(d.RouteEcran, 81) << "an activation keeps the page";

  // Escape on any button hides the window.
  QTest::keyClick(w.Command6, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(FenetresTablesNavigation, TablesDestimeImpressionRectoPuisRectoVerso) {
  d.ImprimanteConfiguree = VRAI;
  TablesDestime w(d, nullptr);
  w.show();
  w.Activation();
  EXPECT_TRUE(w.Command2->isEnabled());
  w.Command5->click();
  // Two steps forward from 0 give course 6, which both runs must leave on screen.
  w.Command5->click();
  const QImage avant = w.Picture1->Image();
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire();  // the title page
    w.Command2->click();
  }
  std::vector<std::string> attendus = {"garde estime"};
  for (const std::string& r : Routes(0, 3)) attendus.push_back(r);
  EXPECT_EQ(Travaux(), attendus);
  // Thirty pages from Routes(0, 3) plus the title page.
  EXPECT_EQ(imprimante->travaux.size(), 31u);
  for (size_t k = 1; k < imprimante->travaux.size(); ++k)
    EXPECT_EQ(imprimante->travaux[k].feuilles.size(), 1u) << "page " << k << " fits one sheet";
  // The scale left in d after the single-sided run.
  EXPECT_EQ(d.EchelleImpression, 0.875f);
  // The screen keeps its page.
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(d.RouteEcran, 6);
  EXPECT_EQ(w.Picture1->Image(), avant);
  // The last page printed holds its cells: course 89, distance 200.
  const auto textes = imprimante->travaux.back().Textes();
  EXPECT_NE(std::find(textes.begin(), textes.end(), QStringLiteral("200,0")), textes.end());

  imprimante->travaux.clear();
  d.RectoVerso = VRAI;
  {
    ScenarioVerifie scenario;
    // The answers are queued in the order the boxes come: the title page first, then the
    // paper-turn message.
    scenario.LaisseFaire().RepondOK();  // the title page, the paper-turn message
    w.Command2->click();
    const std::vector<Message> boites = Boites(scenario);
    ASSERT_EQ(boites.size(), 1u);
    // The message names 84, 85 and 86 because the odd pages, Routes(0, 6), end with the page
    // starting at 84.
    EXPECT_EQ(boites[0].texte,
              "Retourner la rame de papier quand l'impression des pages impaires est terminée, "
              "c'est-à-dire après l'impression des tables pour les routes au 84, 85 et 86, puis "
              "appuyez sur OK");
    EXPECT_EQ(boites[0].titre, "IMPRESSION EN COURS");
    EXPECT_EQ(boites[0].boutons, Boutons::OK);
    EXPECT_EQ(boites[0].icone, Icone::Information);
    EXPECT_FALSE(boites[0].boutonAide);
    EXPECT_EQ(boites[0].contexteAide, 1000);
  }
  // The title page and the 15 odd pages, the message, the dot sheet after an empty line, the
  // 15 even pages.
  attendus = {"garde estime"};
  for (const std::string& r : Routes(0, 6)) attendus.push_back(r);
  attendus.push_back("point");
  for (const std::string& r : Routes(3, 6)) attendus.push_back(r);
  EXPECT_EQ(Travaux(), attendus);
  // Sixteen jobs before the turn, the dot sheet, fifteen after: thirty-two.
  EXPECT_EQ(imprimante->travaux.size(), 16u + 1 + 15);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(d.RouteEcran, 6);
  EXPECT_EQ(w.Picture1->Image(), avant);
  // Neither fixture counter moved: no page setup and no printer test was opened in either run.
  EXPECT_EQ(miseEnPage + testImprimante, 0);
}

// A title page that fails closes the window and prints no table page, in each of the
// navigation tables that print one.
TEST_F(FenetresTablesNavigation, PageDeGardeManqueeFermeLaFenetre) {
  d.ImprimanteConfiguree = VRAI;
  // With no job allowed before the failure, the first job, the title page, fails.
  imprimante->travauxAvantPanne = 0;
  using Ouverture = FenetreDocument* (*)(Définitions&);
  struct Cas {
    Ouverture ouvre;
    const char* impression;  // the print button
  } const cas[] = {
      {[](Définitions& d) -> FenetreDocument* { return new TablesDestime(d, nullptr); },
       "Command2"},
      {[](Définitions& d) -> FenetreDocument* { return new FacteurCosLat(d, nullptr); },
       "Command2"},
      {[](Définitions& d) -> FenetreDocument* { return new Dieumegard(d, nullptr); }, "Command1"},
      {[](Définitions& d) -> FenetreDocument* { return new Bataille(d, nullptr); }, "Command1"},
  };
  for (const Cas& c : cas) {
    ScenarioVerifie scenario;
    // A QPointer becomes null when its window is deleted, which is how the closing is seen after
    // the modal run.
    QPointer<FenetreDocument> w = c.ouvre(d);
    const std::string nom = w->objectName().toStdString();
    // The callback gets the opened window; it queues the answers, then presses print, all while
    // the window runs modal.
    scenario.Remplit([&scenario, &c](QWidget& f) {
      scenario.LaisseFaire();  // the title page, which fails
      scenario.RepondOK();     // the printer error
      // Looked up by object name, since the print button is Command2 in two windows and Command1
      // in the other two.
      f.findChild<QPushButton*>(QString::fromUtf8(c.impression))->click();
    });
    OuvreModal(w, nullptr);
    EXPECT_TRUE(w.isNull()) << nom << ": the abandoned run closed the window";
    EXPECT_EQ(TitresBoites(scenario),
              std::vector<QString>{"Paramètres d'impression incompatibles avec le système"});
  }
  EXPECT_TRUE(imprimante->travaux.empty());
  // One printer test per case, four in all.
  EXPECT_EQ(testImprimante, 4);
}

TEST_F(FenetresTablesNavigation, FacteurCosLatChargementEtImpression) {
  // Marking every cell shows that loading writes cells 1 to 1000 only: 1000 is emptied, 1001 keeps
  // "x".
  for (int k = 0; k <= 6510; ++k) d.CellulesTexte[k] = "x";
  FacteurCosLat w(d, nullptr);
  EXPECT_EQ(w.objectName(), "FacteurCosLat");
  EXPECT_EQ(w.windowTitle(), " Tables donnant Cos (Latitude) et 1/Cos (Latitude)");
  EXPECT_EQ(ContexteAideDe(&w), 30);
  EXPECT_EQ(w.Picture1->geometry(), QRect(0, 0, 2018, 528));
  const BoutonAttendu boutons[] = {
      {w.Command2, "&Impression", QRect(200, 531, 97, 18), "Impression des tables"},
      {w.Command1, "&Retour", QRect(504, 531, 89, 18), "Retour à l'écran principal"},
  };
  VerifieBoutons(boutons);
  // Computed (cells 1 to 1000) and drawn at loading.
  EXPECT_EQ(d.CellulesTexte[facteur_cos_lat::CelluleCosinus(45)], "0,71");
  EXPECT_EQ(d.CellulesTexte[facteur_cos_lat::CelluleInverseCosinus(45)], "1,41");
  EXPECT_EQ(d.CellulesTexte[1000], "");
  EXPECT_EQ(d.CellulesTexte[1001], "x");
  EXPECT_EQ(d.TitreDocument, "Veltaris – Tables de navigation");
  EXPECT_EQ(d.LigneGarde1, "Tables donnant");
  EXPECT_EQ(d.LigneGarde2, "Cos(Latitude) et");
  EXPECT_EQ(d.LigneGarde3, "1/Cos(Latitude)");
  EXPECT_FALSE(w.Command2->isEnabled());
  // Drawn once after loading and reused at the end to show that printing leaves the screen as it
  // was.
  const QImage page = ImageAPart(w, [this](Surface& s) { facteur_cos_lat::AfficheTable(s, d); });
  EXPECT_EQ(w.Picture1->Image(), page);

  w.show();
  w.Activation();
  VerifieBulles(boutons, true);
  d.BullesAideActives = FAUX;
  w.Activation();
  VerifieBulles(boutons, false);

  // The title page then the one page; no double-sided order even when asked.
  w.Command2->setEnabled(true);
  // The button is forced on because no printer is configured in d; double-sided is asked for, yet
  // the run must stay the title page and one page.
  d.RectoVerso = VRAI;
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire();  // the title page
    w.Command2->click();
  }
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"garde cos", "cos"}));
  ASSERT_EQ(imprimante->travaux.size(), 2u);
  EXPECT_EQ(imprimante->travaux[1].feuilles.size(), 1u);
  EXPECT_EQ(imprimante->travaux[1].orientation, 1) << "portrait";
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Picture1->Image(), page);

  QTest::keyClick(w.Command2, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(FenetresTablesNavigation, DepuisLeMenu) {
  ReinitialiseFabriques();
  // The main window shares the fixture's d with every table window it opens.
  Principal p(d);
  struct Cas {
    const char* commande;
    const char* legende;
    const char* fenetre;
    const char* retour;  // the "&Retour" button
  } const cas[] = {
      {"Estime", "Tables d'&Estime", "TablesDestime", "Command1"},
      {"Cosselatte", "&Tables donnant Cos(Latitude) et 1/Cos(Latitude)", "FacteurCosLat",
       "Command1"},
      {"Hauteur", "&Correction des hauteurs observées", "CorrectionsHauteurs", "Command1"},
      {"TablesDeDieumegard", "Tables de &Dieumegard", "Dieumegard", "Command2"},
      {"TablesDeBatailles", "Tables de &Bataille", "Bataille", "Command2"},
  };
  for (const Cas& c : cas) {
    // The command is found by name; the ASSERT ends this test if it is missing, before Commande is
    // called.
    QAction* action = p.Action(QString::fromUtf8(c.commande));
    ASSERT_NE(action, nullptr) << c.commande;
    EXPECT_TRUE(action->isEnabled()) << c.commande;
    EXPECT_EQ(action->text(), QString::fromUtf8(c.legende));
    ScenarioVerifie scenario;
    bool vu = false;
    // Runs when the opened window comes up; it records that it came and closes it with its own
    // return button.
    scenario.Remplit([&vu, &c](QWidget& f) {
      vu = true;
      EXPECT_EQ(f.parentWidget() != nullptr, true) << "owned by the main window";
      f.findChild<QPushButton*>(QString::fromUtf8(c.retour))->click();
    });
    p.Commande(QString::fromUtf8(c.commande));
    EXPECT_TRUE(vu) << c.commande;
    // Each command opens exactly one window, the one named in its row.
    EXPECT_EQ(FenetresOuvertes(scenario), std::vector<QString>{c.fenetre});
  }
}
