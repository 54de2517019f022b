// The two window shells as rows: what the later worksheet and exercise windows set in their rows
// (two pages or views with their own scroll limits, other steps, other button places, a sizable
// border, the work done at the first activation only, flags reset, cells emptied at load, the
// window closing after an abandoned print, checks before the statement, the record read again
// on the switch to the solution), each on a row made for the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

#include "commun/fenetres/interface.h"
#include "droites/cellules_visee.h"
#include "droites/fenetres/canevas_soleil.h"
#include "droites/fenetres/exo_soleil.h"
#include "droites/fenetres/formulaire_canevas.h"
#include "droites/fenetres/formulaire_exercice.h"
#include "droites/feuille_intercept_azimut.h"
#include "droites/feuille_soleil.h"
#include "droites/solution_soleil.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "plateforme/twips.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/droites/exercice_essai.h"
#include "tests/principal/outils_fenetres.h"

using plateforme::RectTwips;

namespace {

PageFeuille FeuilleSoleil(int membre) {
  return PageFeuille::De(FeuilleCalculsPreliminairesSoleil(), membre, GeometrieFeuilleSoleil,
                         LargeurFeuilleSoleil, HauteurFeuilleSoleil);
}

PageFeuille FeuilleIntercept(int membre) {
  return PageFeuille::De(FeuilleInterceptAzimut(), membre, GeometrieInterceptAzimut,
                         LargeurInterceptAzimut, HauteurInterceptAzimut);
}

template <class Fenetre>
void Montre(Fenetre* w) {
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->show();
  w->Activation();
  QApplication::processEvents();
}

class Formulaires : public essai_exercice::ExerciceEssai {
 protected:
  void SetUp() override {
    plateforme::InstalleImprimantes({imprimante});
    PapierA4MargesDixMillimetres(d);
  }
  void TearDown() override {
    InstalleTestImprimante(nullptr);
    plateforme::RetablitImprimantes();
  }
  std::shared_ptr<plateforme::ImprimanteEnregistreuse> imprimante =
      std::make_shared<plateforme::ImprimanteEnregistreuse>();
};

// A worksheet window of two pages (as the great-circle one), with its own buttons, a sizable
// border, 22-line steps, limits by page, cells emptied and flags reset.
MembreCanevas CanevasDeuxPages(int* remplissages) {
  MembreCanevas m;
  m.fenetre.nom = "CanevasEssai";
  m.fenetre.legende = " Canevas d'essai";
  m.fenetre.contexteAide = 52;
  m.fenetre.largeur = 11880;
  m.fenetre.hauteur = 8235;
  m.fenetre.redimensionnable = true;
  m.fenetre.boutons = {{RoleBouton::Imprimer, "Command2", 240, 1935},
                       {RoleBouton::PageHaut, "Command4", 2400, 1935},
                       {RoleBouton::Vue, "Command7", 4680, 1575},
                       {RoleBouton::PageBas, "Command5", 7320, 1935},
                       {RoleBouton::Retour, "Command3", 9600, 2055}};
  m.contexteAideCourant = true;
  m.premiereCelluleVideeAuChargement = 1;
  m.derniereCelluleVideeAuChargement = 100;
  m.fauxAuChargement = {&Définitions::PointVraisemblable};
  m.fauxALActivation = {&Définitions::ModeSolution, &Définitions::CasParticulierDieumegard};
  m.premierePageALActivation = true;
  m.remplit = [remplissages](Définitions& d) {
    ++*remplissages;
    RemplitCanevasViergeSoleil(d);
  };
  m.pages = {{FeuilleSoleil(FeuilleSoleilVierge), -4510, "&Intercept et azimut", "Vers la page 2"},
             {FeuilleIntercept(InterceptAzimutVierge), -9020, "&Calculs préliminaires",
              "Vers la page 1"}};
  m.pasDefilement = 22 * 205;
  m.fermeApresAbandon = true;
  return m;
}

TEST_F(Formulaires, CanevasDeDeuxPages) {
  int remplissages = 0;
  d.CellulesTexte[50] = "avant";
  d.CellulesTexte[101] = "gardée";
  d.ModeSolution = VRAI;
  d.CasParticulierDieumegard = VRAI;
  d.PageAffichee = 3;
  d.PointVraisemblable = VRAI;
  auto* w = new FormulaireCanevas(d, nullptr, CanevasDeuxPages(&remplissages));
  QPointer<FormulaireCanevas> garde(w);
  // Load: the cells of its range emptied, its flags, its help context made the current one.
  EXPECT_EQ(d.CellulesTexte[50], "");
  EXPECT_EQ(d.CellulesTexte[101], "gardée");
  EXPECT_EQ(d.PointVraisemblable, FAUX);
  EXPECT_EQ(d.ContexteAideCourant, 52);
  Montre(w);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(d.CasParticulierDieumegard, FAUX);
  EXPECT_EQ(d.PageAffichee, 1);
  EXPECT_EQ(remplissages, 1);
  // A sizable border, the buttons where the row puts them.
  EXPECT_NE(w->minimumSize(), w->maximumSize());
  EXPECT_EQ(w->size(), QSize(plateforme::Pixels(11880), plateforme::Pixels(8235)));
  EXPECT_EQ(w->PageHaut->geometry(), RectTwips(2400, 7960, 1935, 255));
  EXPECT_EQ(w->PageHaut->objectName(), "Command4");
  EXPECT_EQ(w->Retour->geometry(), RectTwips(9600, 7960, 2055, 255));
  EXPECT_EQ(w->BoutonVue->text(), "&Intercept et azimut");
  EXPECT_EQ(w->BoutonVue->toolTip(), "Vers la page 2");

  // Page 1: one step of 22 lines, then its bottom; the keys step alike.
  std::vector<int> suite;
  w->PageBas->click();
  suite.push_back(w->DecalagePage());
  QTest::keyClick(w->Retour, Qt::Key_PageDown);
  suite.push_back(w->DecalagePage());
  QTest::keyClick(w->Imprimer, Qt::Key_PageUp);
  suite.push_back(w->DecalagePage());
  EXPECT_EQ(suite, (std::vector<int>{-4510, -4510, 0}));
  // Page 2 from its top, down to -9020.
  w->PageBas->click();
  w->BoutonVue->click();
  EXPECT_EQ(w->PageCourante(), 1);
  EXPECT_EQ(d.PageAffichee, 2);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(w->BoutonVue->text(), "&Calculs préliminaires");
  EXPECT_EQ(w->BoutonVue->toolTip(), "Vers la page 1");
  suite.clear();
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(w->BoutonVue, Qt::Key_PageDown);
    suite.push_back(w->DecalagePage());
  }
  EXPECT_EQ(suite, (std::vector<int>{-4510, -9020, -9020}));

  // The activation brings page 1 back, at the top, filled again.
  w->Activation();
  EXPECT_EQ(w->PageCourante(), 0);
  EXPECT_EQ(w->BoutonVue->text(), "&Intercept et azimut");
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(remplissages, 2);

  // Printed: both pages in their order.
  w->Imprimer->click();
  ASSERT_EQ(imprimante->travaux.size(), 2u);
  EXPECT_EQ(imprimante->travaux[0].Textes().front(), TitreFeuilleSoleil);
  EXPECT_EQ(imprimante->travaux[1].Textes().front(), TitreInterceptAzimut);
  EXPECT_FALSE(garde.isNull());

  // A print abandoned on page 1: page 2 not printed, and this window closes.
  imprimante->travauxAvantPanne = 2;
  InstalleTestImprimante([](Définitions&, QWidget*) {});
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w->Imprimer->click();
  }
  EXPECT_EQ(imprimante->travaux.size(), 2u);
  EXPECT_TRUE(QTest::qWaitFor([&] { return garde.isNull(); }));
}

// A worksheet window that fills and draws at its first activation only (the star's): the later
// activations set the tooltips and keep the scroll.
TEST_F(Formulaires, CanevasRempliUneFois) {
  int remplissages = 0;
  MembreCanevas m = CanevasDeuxPages(&remplissages);
  m.premiereActivationSeulement = true;
  auto* w = new FormulaireCanevas(d, nullptr, m);
  QPointer<FormulaireCanevas> garde(w);
  Montre(w);
  w->PageBas->click();
  d.ModeSolution = VRAI;
  d.BullesAideActives = FAUX;
  w->Activation();
  EXPECT_EQ(remplissages, 1);
  EXPECT_EQ(w->DecalagePage(), -4510);
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->Imprimer->toolTip(), "");
  delete w;
}

// The Sun's worksheet window on its row: its buttons, its focus, its tooltips.
TEST_F(Formulaires, CanevasSoleilLigne) {
  auto* w = new CanevasSoleil(d, nullptr);
  QPointer<CanevasSoleil> garde(w);
  Montre(w);
  EXPECT_EQ(w->objectName(), "CanevasSoleil");
  EXPECT_EQ(w->windowTitle(),
            " Canevas pour le calcul de la droite de hauteur. Soleil, calculs préliminaires");
  EXPECT_EQ(plateforme::ContexteAideDe(w), 38);
  EXPECT_FALSE(w->testAttribute(Qt::WA_Moved)) << "centred on its owner";
  EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "a fixed border";
  const struct {
    QPushButton* bouton;
    const char* nom;
    const char* legende;
    const char* bulle;
    double x;
  } boutons[] = {{w->Imprimer, "Command2", "&Imprimer", "Imprimer le canevas", 360},
                 {w->PageHaut, "Command3", "Pg &Up", "Aller vers le haut de la page", 3600},
                 {w->PageBas, "Command6", "Pg &Down", "Aller vers le bas de la page", 6840},
                 {w->Retour, "Command1", "&Retour", "Retour à l'écran principal", 9960}};
  for (const auto& b : boutons) {
    ASSERT_NE(b.bouton, nullptr);
    EXPECT_EQ(b.bouton->objectName(), b.nom);
    EXPECT_EQ(b.bouton->text(), QString::fromUtf8(b.legende));
    EXPECT_EQ(b.bouton->toolTip(), QString::fromUtf8(b.bulle));
    EXPECT_EQ(b.bouton->geometry(), RectTwips(b.x, 7960, 1575, 255));
  }
  EXPECT_EQ(w->BoutonVue, nullptr);
  EXPECT_EQ(w->focusWidget(), w->Imprimer);
  // Scrolled from any button; the activation writes the cells and goes back to the top.
  std::vector<int> suite;
  for (QPushButton* b : {w->Retour, w->Imprimer, w->PageHaut}) {
    QTest::keyClick(b, Qt::Key_PageDown);
    suite.push_back(w->DecalagePage());
  }
  EXPECT_EQ(suite, (std::vector<int>{-4100, -8200, -8200}));
  d.CellulesTexte[101] = "une page du jour";
  w->Activation();
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(d.CellulesTexte[101], GabaritVisee('k'));
  d.BullesAideActives = FAUX;
  w->Activation();
  EXPECT_EQ(w->Imprimer->toolTip(), "");
  QTest::keyClick(w->PageBas, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return garde.isNull(); }));

  // Without a printer set-up: "&Imprimer" greyed, the focus on "Pg &Up".
  d.ImprimanteConfiguree = FAUX;
  CanevasSoleil sans(d, nullptr);
  EXPECT_FALSE(sans.Imprimer->isEnabled());
  EXPECT_EQ(sans.focusWidget(), sans.PageHaut);
}

// An exercise window of two views as the great-circle one: centred, the program's colours, no
// solution at the activation but checks before the statement, 22-line steps for the buttons and
// 20 for the keys, limits by view, the record read again for the solution.
struct Compteurs {
  int prises = 0, solutions = 0, enonces = 0, verifications = 0;
  bool refuse = false;
  std::vector<double> deltaT;  // Delta T seen by each solution and statement
};

MembreExercice ExerciceDeuxVues(Compteurs* c) {
  MembreExercice m;
  m.fenetre.nom = "ExoEssai";
  m.fenetre.legende = " Exercice d'essai";
  m.fenetre.contexteAide = 51;
  m.fenetre.couleursProgramme = true;
  m.fenetre.boutons = BoutonsExercice();
  VueExercice v1 = VuePage(FeuilleSoleil(FeuilleSoleilRemplie));
  v1.decalageMinimum = -7380;
  v1.legendeBouton = "&Intercept et azimut";
  v1.bulleEnonce = "page 1";
  v1.bulleSolution = "page 1";
  VueExercice v2 = VuePage(FeuilleIntercept(InterceptAzimutPlanete));
  v2.decalageMinimum = -13530;
  v2.legendeBouton = "&Calculs préliminaires";
  v2.bulleEnonce = "page 2";
  v2.bulleSolution = "page 2, solution";
  m.vues = {v1, v2};
  m.pasBoutons = 22 * 205;
  m.pasTouches = 20 * 205;
  m.relitEnregistrementAuBasculement = true;
  m.prend = [c](Définitions&) {
    ++c->prises;
    TravailExercice t;
    t.resout = [c](Définitions& d, const AfficheMessageDroite&) {
      ++c->solutions;
      c->deltaT.push_back(d.DeltaT);
      d.CellulesTexte[207] = "solution";
    };
    t.remplitEnonce = [c](Définitions& d) {
      ++c->enonces;
      c->deltaT.push_back(d.DeltaT);
      d.CellulesTexte[207] = "énoncé";
    };
    t.verifie = [c](Définitions&) -> std::optional<MessageDroite> {
      ++c->verifications;
      if (!c->refuse) return std::nullopt;
      MessageDroite m;
      m.titre = "CALCUL IMPOSSIBLE AVEC LES TABLES DE DIEUMEGARD";
      m.texte = "     Refus.";
      m.style = 16432;
      m.contexteAide = 50;
      return m;
    };
    return t;
  };
  return m;
}

TEST_F(Formulaires, ExerciceDeDeuxVues) {
  Saisit({2024, 6, 21, 14, 35, 42, 47.5f, 3.25f}, AstreExercice::Soleil);
  const double deltaT = d.DeltaT;
  Compteurs c;
  auto* w = new FormulaireExercice(d, nullptr, ExerciceDeuxVues(&c));
  QPointer<FormulaireExercice> garde(w);
  Montre(w);
  EXPECT_FALSE(w->testAttribute(Qt::WA_Moved)) << "centred on its owner";
  EXPECT_EQ(w->Imprimer->palette().color(QPalette::Button), CouleurInterface(d, CouleurFond));
  EXPECT_EQ(c.prises, 1);
  EXPECT_EQ(c.verifications, 1);
  EXPECT_EQ(c.solutions, 0) << "no tests: no solution at the activation";
  EXPECT_EQ(c.enonces, 1);
  EXPECT_EQ(d.CellulesTexte[207], "énoncé");

  // View 1: buttons step 22 lines down to -7380, keys 20 lines.
  std::vector<int> suite;
  for (int i = 0; i < 3; ++i) {
    w->PageBas->click();
    suite.push_back(w->DecalagePage());
  }
  QTest::keyClick(w->Retour, Qt::Key_PageUp);
  suite.push_back(w->DecalagePage());
  EXPECT_EQ(suite, (std::vector<int>{-4510, -7380, -7380, -3280}));
  // View 2 from its top, down to -13530; its tooltip by mode; back to view 1 at the top.
  w->BoutonVue->click();
  EXPECT_EQ(w->Vue(), 2);
  EXPECT_EQ(w->DecalagePage(), 0);
  EXPECT_EQ(w->BoutonVue->text(), "&Calculs préliminaires");
  suite.clear();
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(w->BoutonVue, Qt::Key_PageDown);
    suite.push_back(w->DecalagePage());
  }
  EXPECT_EQ(suite, (std::vector<int>{-4100, -8200, -12300, -13530}));

  // The solution reads the record again: a value changed in the file shows; Delta T is the
  // sight's whatever the block holds.
  d.DeltaT = 1.5;
  d.Collimation = 12;
  ASSERT_FALSE(EcritEnregistrementExercice(d).has_value());
  d.Collimation = 0;
  w->BoutonMode->click();
  EXPECT_EQ(d.Collimation, 12);
  EXPECT_FALSE(plateforme::PointeurEstSablier());
  EXPECT_EQ(c.solutions, 1);
  EXPECT_EQ(w->BoutonVue->toolTip(), "page 2, solution");
  EXPECT_EQ(w->DecalagePage(), -13530) << "the mode switch keeps the scroll";
  for (double v : c.deltaT) EXPECT_EQ(v, deltaT);
  w->BoutonVue->click();
  EXPECT_EQ(w->Vue(), 1);
  EXPECT_EQ(w->DecalagePage(), 0);

  // A refusal at a later activation: its box (with its Help button), then the window closes.
  c.refuse = true;
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w->Activation();
    const auto boites = Boites(scenario);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].contexteAide, 50);
    EXPECT_TRUE(boites[0].boutonAide);
    EXPECT_EQ(boites[0].icone, plateforme::Icone::Exclamation);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return garde.isNull(); }));
  EXPECT_EQ(c.enonces, 1);
}

// An exercise window of one view (the pole star's buttons), working at its first activation
// only (the star's), with tests of its own and closing after an abandoned print (the meridian's).
TEST_F(Formulaires, ExerciceDUneVue) {
  Saisit({2024, 6, 21, 14, 35, 42, 47.5f, 3.25f}, AstreExercice::Soleil);
  Compteurs c;
  MembreExercice m = ExerciceDeuxVues(&c);
  m.fenetre.x = 45;
  m.fenetre.y = 285;
  m.fenetre.boutons = {{RoleBouton::Imprimer, "Command2", 240, 1815},
                       {RoleBouton::PageHaut, "Command3", 2640, 1815},
                       {RoleBouton::Mode, "Command5", 5040, 1815},
                       {RoleBouton::PageBas, "Command6", 7440, 1815},
                       {RoleBouton::Retour, "Command1", 9840, 1815}};
  m.vues.resize(1);
  m.premiereActivationSeulement = true;
  m.fermeApresAbandon = true;
  MessageDroite bas;
  bas.titre = "POINT ASTRO ABERRANT";
  bas.texte = "     Trop bas.";
  m.tests = {{&Définitions::HauteurSuffisante, false, bas}};
  auto* w = new FormulaireExercice(d, nullptr, m);
  QPointer<FormulaireExercice> garde(w);
  Montre(w);
  EXPECT_EQ(w->BoutonVue, nullptr);
  EXPECT_EQ(w->BoutonMode->geometry(), RectTwips(5040, 7960, 1815, 255));
  EXPECT_EQ(w->pos(), QPoint(plateforme::Pixels(45), plateforme::Pixels(285)));
  EXPECT_EQ(c.solutions, 1) << "tests: the solution in statement mode first";
  EXPECT_EQ(c.enonces, 1);
  // A later activation keeps mode and scroll and works nothing.
  w->BoutonMode->click();
  w->PageBas->click();
  w->Activation();
  EXPECT_EQ(d.ModeSolution, VRAI);
  EXPECT_EQ(w->BoutonMode->text(), "&Énoncé");
  EXPECT_EQ(w->DecalagePage(), -4510);
  EXPECT_EQ(c.solutions, 2);
  EXPECT_EQ(c.enonces, 1);
  // An abandoned print closes it.
  imprimante->travauxAvantPanne = 0;
  InstalleTestImprimante([](Définitions&, QWidget*) {});
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w->Imprimer->click();
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return garde.isNull(); }));

  // The same window whose first test fails: no box (that test has none, the second is not
  // made), no statement, and it closes at its first activation.
  m.tests = {{&Définitions::PointVraisemblable, true, std::nullopt},
             {&Définitions::HauteurSuffisante, true, bas}};
  auto* refusee = new FormulaireExercice(d, nullptr, m);
  QPointer<FormulaireExercice> garde2(refusee);
  {
    ScenarioVerifie scenario;
    Montre(refusee);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return garde2.isNull(); }));
  EXPECT_EQ(c.enonces, 1);
}

// A solution that can fail (the meridian's passage search, the pole star's star file): its
// refusal at the activation shows its box before any test and closes the window, no statement
// written; at the switch to the solution (the record read again under the hourglass) it shows
// its box with the normal pointer, draws nothing and closes the window.
TEST_F(Formulaires, SolutionQuiPeutEchouer) {
  Saisit({2024, 6, 21, 14, 35, 42, 47.5f, 3.25f}, AstreExercice::Soleil);
  Compteurs c;
  MembreExercice m = ExerciceDeuxVues(&c);
  m.vues.resize(1);
  m.fenetre.boutons = {{RoleBouton::Imprimer, "Command2", 120, 1935},
                       {RoleBouton::PageHaut, "Command4", 2400, 1935},
                       {RoleBouton::Mode, "Command1", 4680, 2295},
                       {RoleBouton::PageBas, "Command5", 7320, 1935},
                       {RoleBouton::Retour, "Command3", 9600, 2055}};
  MessageDroite bas;
  bas.titre = "POINT ASTRO ABERRANT";
  bas.texte = "     Trop bas.";
  m.tests = {{&Définitions::HauteurSuffisante, false, bas}};
  MessageDroite introuvable;
  introuvable.titre = "INTROUVABLE";
  introuvable.texte = "     Rien trouvé.";
  int refusAu = 1;  // the call that refuses (1: the activation's)
  int appels = 0;
  bool sablier = false;
  const auto prend = m.prend;
  m.prend = [&, prend](Définitions& d) {
    TravailExercice t = prend(d);
    t.resout = nullptr;
    t.resoutOuRefuse = [&](Définitions& b,
                           const AfficheMessageDroite&) -> std::optional<MessageDroite> {
      ++appels;
      sablier = plateforme::PointeurEstSablier();
      if (appels == refusAu) {
        b.HauteurSuffisante = FAUX;  // the tests are not made after a refusal
        return introuvable;
      }
      b.CellulesTexte[207] = "solution";
      return std::nullopt;
    };
    return t;
  };
  m.relitEnregistrementAuBasculement = true;

  for (const int refus : {1, 2}) {
    SCOPED_TRACE(refus == 1 ? "at the activation" : "at the switch to the solution");
    refusAu = refus;
    appels = 0;
    c.enonces = 0;
    d.CellulesTexte[207] = "avant";
    auto* w = new FormulaireExercice(d, nullptr, m);
    QPointer<FormulaireExercice> garde(w);
    {
      ScenarioVerifie scenario;
      if (refus == 1) scenario.RepondOK();
      Montre(w);
      if (refus == 1) {
        EXPECT_EQ(TitresBoites(scenario), std::vector<QString>{"INTROUVABLE"});
        EXPECT_EQ(d.CellulesTexte[207], "avant");
        EXPECT_EQ(c.enonces, 0);
      }
    }
    if (refus == 2) {
      ASSERT_FALSE(garde.isNull());
      EXPECT_EQ(c.enonces, 1);
      const QImage enonce = w->Picture1->Image();
      ScenarioVerifie scenario;
      scenario.RepondAvec([](const plateforme::Message&) {
        EXPECT_FALSE(plateforme::PointeurEstSablier()) << "the box with the normal pointer";
        return plateforme::Reponse::OK;
      });
      w->BoutonMode->click();
      EXPECT_TRUE(sablier) << "worked under the hourglass";
      EXPECT_EQ(TitresBoites(scenario), std::vector<QString>{"INTROUVABLE"});
      EXPECT_EQ(w->Picture1->Image(), enonce) << "nothing drawn";
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return garde.isNull(); }));
    EXPECT_FALSE(plateforme::PointeurEstSablier());
  }
}

}  // namespace
