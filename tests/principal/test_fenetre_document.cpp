// The document window: page stepping, the activation protocol, keys on the buttons, tooltips
// that follow a caption, and the print run, on two small documents described as the table
// documents are.
#include <gtest/gtest.h>

#include <QTest>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <vector>

#include "commun/fenetres/fenetre_document.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/bloc.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/principal/outils_fenetres.h"

using namespace plateforme;

namespace {

// What the documents' callbacks saw.
struct Journal {
  // Counts the calls to the document's calcule callback, so the tests can tell which moments
  // (loading, activation, page step) trigger a computation.
  int calculs = 0;
  std::vector<int> dessins;  // the page drawn each time
};

// A document of five pages computed at every activation, drawn from page 1 after each
// computation, printed as four pages even first (the pole-star tables' layout and row).
DescriptionDocument TablesPolaires(Journal& j) {
  DescriptionDocument f;
  f.nom = "Polaire";
  f.titre = " Tables spéciales pour l'étoile polaire";
  f.aide = 20;
  f.boutons = {
      {.nom = "Command2", .legende = "&Impression", .place = {1200, 7975, 1575, 255},
       .bulle = "Imprimer les tables de l'Étoile Polaire", .action = ActionBouton::Impression},
      {.nom = "Command4", .legende = "Page &Précédente", .place = {3840, 7975, 1575, 255},
       .bulle = "Page précédente", .action = ActionBouton::Page, .pas = -1},
      {.nom = "Command5", .legende = "Page &Suivante", .place = {6240, 7975, 1575, 255},
       .bulle = "Page suivante", .action = ActionBouton::Page, .pas = +1},
      {.nom = "Command1", .legende = "&Retour", .place = {8880, 7975, 1815, 255},
       .bulle = "Retour à l'écran principal", .action = ActionBouton::Retour},
  };
  // With ChaqueActivation nothing is computed when the window is built (calculs stays 0) and each
  // Activation call computes once.
  f.calcul = Moment::ChaqueActivation;
  f.calcule = [&j](FenetreDocument&) { ++j.calculs; };
  // The printer set-up is read again at each activation, which is why the print button follows
  // d.ImprimanteConfiguree only after the next Activation.
  f.lectureImprimante = Moment::ChaqueActivation;
  // With avecAnnee the year is appended, so d.Annee 2026 gives d.TitreDocument "Veltaris – Année
  // 2026" at construction.
  f.titreDocument = "Veltaris – Année ";
  f.avecAnnee = true;
  f.lignesGarde[0] = "Tables de l'";
  f.lignesGarde[1] = "Étoile Polaire";
  // Pages are held in d.PageAffichee, starting at 1 with five values, so stepping wraps between 5
  // and 1.
  f.pages = VariablePage<&Définitions::PageAffichee>(1, 5);
  f.pages.auChargement = 1;
  // apresCalcul puts the page back to 1 after every computation, which is why a later activation
  // leaves page 5 for page 1.
  f.pages.apresCalcul = 1;
  f.dessine = [&j](FenetreDocument& w) { j.dessins.push_back(w.Bloc().PageAffichee); };
  // n is the page being printed; in the recto-verso test each call shows up as its own recorded
  // job holding only the text "Page n".
  f.imprimePage = [](FenetreDocument& w, int n) {
    Définitions& d = w.Bloc();
    PageImprimee page;
    page.largeur = 11830;
    page.hauteur = 14700;
    CadreImpression(d, &w, page, [n](SurfaceImprimante& s) {
      // The print position is set before Print so the text lands at 500,500 inside the frame.
      s.CurrentX = 500;
      s.CurrentY = 500;
      s.Print(QStringLiteral("Page %1").arg(n));
    });
  };
  return f;
}

// A document of courses 0 to 87 computed a page at a time (at loading and at each step), with a
// half-page toggle that Page Up and Page Down both press, and a button whose tooltip follows
// its caption.
DescriptionDocument TablesRoutes(Journal& j) {
  DescriptionDocument f;
  f.nom = "TablesDestime";
  f.titre = " Tables de point estimé";
  f.aide = 29;
  // Page buttons step by -12, -3, +3 and +12 courses; the Bascule button flips the half-page
  // variable instead of the page.
  f.boutons = {
      {.nom = "Command3", .legende = "<<  R&etour rapide", .place = {2160, 7975, 1800, 255},
       .bulle = "Retour rapide (12 degrés)", .action = ActionBouton::Page, .pas = -12},
      {.nom = "Command4", .legende = "< Page &Précédente", .place = {4080, 7975, 1800, 255},
       .bulle = "Page précédente", .action = ActionBouton::Page, .pas = -3},
      {.nom = "Command5", .legende = "Page &Suivante >", .place = {6000, 7975, 1800, 255},
       .bulle = "Page suivante", .action = ActionBouton::Page, .pas = +3},
      {.nom = "Command6", .legende = "&Avance Rapide >>", .place = {7920, 7975, 1800, 255},
       .bulle = "Avance rapide (12 degrés)", .action = ActionBouton::Page, .pas = +12},
      {.nom = "Command7", .legende = "Défilt. &Vertical", .place = {240, 7975, 1800, 255},
       .bulle = "Défilement Vertical (PgUp/PgDn)", .action = ActionBouton::Bascule},
      {.nom = "Command8", .legende = "&Lune", .place = {240, 7700, 1800, 255},
       .bulle = "Afficher les corrections pour les couchers, levers et passages de la Lune",
       .clic = [](FenetreDocument& w) {
         // The click swaps the caption between the two values; FixeLegende is used so that the
         // tooltip is looked up again from bullesSelonLegende, with the plain bulle serving the
         // "&Lune" caption.
         QPushButton* b = w.Bouton(QStringLiteral("Command8"));
         w.FixeLegende(b, b->text() == "&Lune" ? QStringLiteral("&Astres errants")
                                                : QStringLiteral("&Lune"));
       },
       .bullesSelonLegende = {{"&Astres errants",
                               "Afficher les corrections pour les passages des astres errants"}}},
      {.nom = "Command1", .legende = "&Retour", .place = {9840, 7975, 1800, 255},
       .bulle = "Retour à l'écran principal", .action = ActionBouton::Retour},
  };
  // Both page keys point at the same toggle button, so Page Up and Page Down both flip the half
  // rather than moving in opposite directions.
  f.pageHaut = "Command7";
  f.pageBas = "Command7";
  // Computed once at loading and again at each page step, but not at activation: after
  // construction and five clicks the count is 1 + 5 = 6.
  f.calcul = Moment::Chargement;
  f.calculAChaquePage = true;
  f.calcule = [&j](FenetreDocument&) { ++j.calculs; };
  f.titreDocument = "Veltaris – Tables de navigation";
  f.lignesGarde[0] = "Tables de point";
  f.lignesGarde[1] = "Estimé";
  // Courses live in d.RouteEcran, 90 values from 0, so 87 + 3 wraps to 0.
  f.pages = VariablePage<&Définitions::RouteEcran>(0, 90);
  f.pages.auChargement = 0;
  // The half is d.DecalageVertical with two values; auChargement 0 overrides any value already in
  // the block, as the test presetting 1 checks.
  f.moitie = VariablePage<&Définitions::DecalageVertical>(0, 2);
  f.moitie.auChargement = 0;
  f.dessine = [&j](FenetreDocument& w) { j.dessins.push_back(w.Bloc().RouteEcran); };
  return f;
}

// Each test gets a fresh block, a recording printer, A4 paper with 10 mm margins, orientation 1,
// year 2026 and tooltips switched on.
class FenetreDocumentEssai : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    InstalleImprimantes({imprimante});
    PapierA4MargesDixMillimetres(d);
    d.OrientationPapier = 1;
    d.Annee = 2026;
    d.BullesAideActives = VRAI;
  }
  // Restores the printer list so the recording printer does not leak into other tests.
  void TearDown() override { RetablitImprimantes(); }
  std::shared_ptr<ImprimanteEnregistreuse> imprimante =
      std::make_shared<ImprimanteEnregistreuse>();
  // The descriptions' lambdas capture this journal by reference, so it must outlive every window
  // built from them; as a fixture member it does.
  Journal j;
};

}  // namespace

// Each case steps from page by pas within nombre values starting at premiere and wraps; e.g. 84 +
// 12 = 96 is past 89, giving 96 - 90 = 6, and 7 + 6 = 13 past 12 gives 1.
TEST(PageVoisine, RepliAuxDeuxBouts) {
  struct Cas {
    int page, pas, premiere, nombre, attendu;
    const char* quoi;
  } const cas[] = {
      {12, +1, 1, 12, 1, "December, next: January"},
      {1, -1, 1, 12, 12, "January, previous: December"},
      {87, +3, 0, 90, 0, "courses: 87 + 3 gives 0"},
      {0, -3, 0, 90, 87, "courses: 0 - 3 gives 87"},
      {84, +12, 0, 90, 6, "courses: 84 + 12 gives 6"},
      {6, -12, 0, 90, 84, "courses: 6 - 12 gives 84"},
      {55, +10, 0, 60, 5, "minutes: above 59, m - 50"},
      {5, -10, 0, 60, 55, "minutes: below 0, m + 50"},
      {59, +1, 0, 60, 0, "minutes: 59 goes to 0"},
      {7, +6, 1, 12, 1, "half-years: 7 turns to 1"},
      {1, -6, 1, 12, 7, "half-years: 1 turns to 7"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PageVoisine(c.page, c.pas, c.premiere, c.nombre), c.attendu) << c.quoi;
}

TEST_F(FenetreDocumentEssai, ChaqueActivationCalculeEtMontreLaPremierePage) {
  d.ImprimanteConfiguree = FAUX;
  FenetreDocument w(d, TablesPolaires(j), nullptr);
  EXPECT_EQ(w.objectName(), "Polaire");
  EXPECT_EQ(w.windowTitle(), " Tables spéciales pour l'étoile polaire");
  // The window is 794 by 551 pixels while the picture is wider, at 800 by 528.
  EXPECT_EQ(w.size(), QSize(794, 551));
  EXPECT_EQ(ContexteAideDe(&w), 20);
  EXPECT_EQ(w.Picture1->geometry(), QRect(0, 0, 800, 528));
  // Button places are in twips at 15 per pixel: 6240/15 = 416, 7975/15 ≈ 531.7 rounds to 532,
  // 1575/15 = 105, 255/15 = 17.
  EXPECT_EQ(w.Bouton("Command5")->geometry(), QRect(416, 532, 105, 17));
  EXPECT_EQ(d.TitreDocument, "Veltaris – Année 2026");
  EXPECT_EQ(d.LigneGarde1, "Tables de l'");
  EXPECT_EQ(d.LigneGarde2, "Étoile Polaire");
  EXPECT_EQ(d.LigneGarde3, "");
  EXPECT_EQ(j.calculs, 0);
  // With no printer configured the print button starts disabled.
  EXPECT_FALSE(w.Bouton("Command2")->isEnabled());

  w.show();
  w.Activation();
  EXPECT_EQ(j.calculs, 1);
  EXPECT_EQ(j.dessins, std::vector<int>{1});
  // Five pages, wrapping both ways.
  for (int i = 0; i < 5; ++i) w.Bouton("Command5")->click();
  w.Bouton("Command4")->click();
  EXPECT_EQ(j.dessins, (std::vector<int>{1, 2, 3, 4, 5, 1, 5}));
  // No page keys here.
  QTest::keyClick(w.Bouton("Command5"), Qt::Key_PageDown);
  QTest::keyClick(w.Bouton("Command5"), Qt::Key_PageUp);
  EXPECT_EQ(d.PageAffichee, 5);

  // Every activation computes again, draws page 1 and reads the printer set-up.
  d.ImprimanteConfiguree = VRAI;
  w.Activation();
  EXPECT_EQ(j.calculs, 2);
  EXPECT_EQ(d.PageAffichee, 1);
  EXPECT_TRUE(w.Bouton("Command2")->isEnabled());
  EXPECT_EQ(w.Bouton("Command1")->toolTip(), "Retour à l'écran principal");
  // Tooltips are set at activation from d.BullesAideActives, so turning it off empties them only
  // once Activation runs again.
  d.BullesAideActives = FAUX;
  w.Activation();
  for (const char* nom : {"Command1", "Command2", "Command4", "Command5"})
    EXPECT_TRUE(w.Bouton(nom)->toolTip().isEmpty()) << nom;

  // Escape on any button is "&Retour".
  QTest::keyClick(w.Bouton("Command4"), Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST_F(FenetreDocumentEssai, ImprimeRectoVersoParLaLigneDuDocument) {
  d.ImprimanteConfiguree = VRAI;
  d.RectoVerso = VRAI;
  FenetreDocument w(d, TablesPolaires(j), nullptr);
  w.show();
  w.Activation();
  {
    ScenarioVerifie scenario;
    // Two answers are consumed: the title-page window and the OK of the paper-turn message.
    scenario.LaisseFaire().RepondOK();  // the title page, the paper-turn message
    w.Bouton("Command2")->click();
    ASSERT_EQ(scenario.Demandes().size(), 2u);
    EXPECT_EQ(scenario.Demandes()[0].fenetre, "ImpressionPageDeGarde");
    EXPECT_EQ(scenario.Demandes()[1].message.texte,
              "Retourner la rame de papier quand l'impression des pages impaires est terminée, "
              "c'est-à-dire après l'impression de la table des azimuts de l'Étoile Polaire, puis "
              "appuyez sur OK");
  }
  // Title page, pages 2 and 4, then 1 and 3, then the dot sheet after an empty line.
  ASSERT_EQ(imprimante->travaux.size(), 6u);
  const auto garde = imprimante->travaux[0].Textes();
  EXPECT_NE(std::find(garde.begin(), garde.end(), "Veltaris – Année 2026"), garde.end());
  const char* pages[] = {"Page 2", "Page 4", "Page 1", "Page 3"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(imprimante->travaux[i + 1].Textes(), std::vector<QString>{pages[i]}) << i;
  EXPECT_EQ(imprimante->travaux[5].Textes(), (std::vector<QString>{"", "."}));
  // The title page's window activated the document again when it closed.
  EXPECT_EQ(j.calculs, 2);
  EXPECT_TRUE(w.isVisible());
}

TEST_F(FenetreDocumentEssai, PagesParPasCalculeesEtMoitieParLesTouchesDePage) {
  d.ImprimanteConfiguree = FAUX;
  // Both values are preset to non-zero so the test shows loading resets them to course 0 and the
  // first half.
  d.RouteEcran = 42;
  d.DecalageVertical = 1;
  FenetreDocument w(d, TablesRoutes(j), nullptr);
  // Computed and drawn at loading, from course 0 and the first half.
  EXPECT_EQ(j.calculs, 1);
  EXPECT_EQ(j.dessins, std::vector<int>{0});
  EXPECT_EQ(d.DecalageVertical, 0);
  EXPECT_EQ(d.TitreDocument, "Veltaris – Tables de navigation");
  w.show();
  w.Activation();
  EXPECT_EQ(j.calculs, 1) << "activation only sets the tooltips";

  for (const char* b : {"Command4", "Command6", "Command6", "Command3", "Command5"})
    w.Bouton(b)->click();
  // Trace from 0: -3 wraps to 87, +12 gives 99 - 90 = 9, +12 gives 21, -12 gives 9, +3 gives 12.
  EXPECT_EQ(j.dessins, (std::vector<int>{0, 87, 9, 21, 9, 12}));
  EXPECT_EQ(j.calculs, 6);

  // Page Up and Page Down toggle the half on any button, without computing.
  QTest::keyClick(w.Bouton("Command1"), Qt::Key_PageDown);
  EXPECT_EQ(d.DecalageVertical, 1);
  QTest::keyClick(w.Bouton("Command4"), Qt::Key_PageUp);
  EXPECT_EQ(d.DecalageVertical, 0);
  EXPECT_EQ(j.calculs, 6);
  EXPECT_EQ(d.RouteEcran, 12);

  // The tooltip follows the caption.
  QPushButton* astres = w.Bouton("Command8");
  EXPECT_EQ(astres->toolTip(),
            "Afficher les corrections pour les couchers, levers et passages de la Lune");
  astres->click();
  EXPECT_EQ(astres->text(), "&Astres errants");
  EXPECT_EQ(astres->toolTip(), "Afficher les corrections pour les passages des astres errants");
  astres->click();
  EXPECT_EQ(astres->toolTip(),
            "Afficher les corrections pour les couchers, levers et passages de la Lune");

  // The close box is "&Retour" too.
  w.close();
  EXPECT_FALSE(w.isVisible());
}
