// The underlined letters of the windows. Qt gives a letter that two controls of one window share
// to neither of them: Alt with it only moves the focus from one to the other. So in every window
// of the registry (documents, blank sheets, exercises, entry windows, the guide), in the dialogs
// the main window and the entry windows open, and in the menu bar, no two controls share a letter,
// in any caption they take, and Alt with each letter reaches its own control. Alt+I prints from
// the great-circle windows and from the guide. No caption of a push button of these windows
// reaches its button's edges.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTest>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commun/fenetres/fenetre_document.h"
#include "commun/fenetres/interface.h"
#include "droites/fenetres/formulaire_canevas.h"
#include "droites/fenetres/formulaire_exercice.h"
#include "orthodromie/feuilles_route.h"
#include "orthodromie/fenetres/canevas_orthodromie.h"
#include "orthodromie/fenetres/orthodromie.h"
#include "plateforme/dialogues.h"
#include "plateforme/enregistrements.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/documents.h"
#include "principal/fenetres/mode_emploi.h"
#include "principal/demarrage.h"
#include "principal/fenetres/principal_fenetre.h"
#include "saisie/fenetres/entree_exercice.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/commun/bloc.h"
#include "tests/commun/chemins_essai.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/encre_texte.h"
#include "tests/commun/instant.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/principal/outils_fenetres.h"

namespace {

// A control with an underlined letter, and every caption it can take.
struct ControleSouligne {
  QWidget* controle;
  QStringList legendes;
};

// The key of the underlined letter of `legende` (0: none).
int Lettre(const QString& legende) {
  const QKeySequence m = QKeySequence::mnemonic(legende);
  return m.isEmpty() ? 0 : m[0].key();
}

QString LegendeDe(QWidget* controle) {
  if (auto* b = qobject_cast<QAbstractButton*>(controle)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(controle)) return g->title();
  // A label's letter gives the focus to its buddy.
  if (auto* l = qobject_cast<QLabel*>(controle); l && l->buddy()) return l->text();
  return {};
}

void Ajoute(std::vector<ControleSouligne>& controles, QWidget* controle, const QString& legende) {
  if (!controle || !Lettre(legende)) return;
  for (ControleSouligne& c : controles)
    if (c.controle == controle) {
      if (!c.legendes.contains(legende)) c.legendes << legende;
      return;
    }
  controles.push_back({controle, {legende}});
}

// The controls of `fenetre` itself with an underlined letter, with the captions they show now
// and those the shells' rows give them later: the view or page button's of each view, the mode
// button's two, a document button's by its tooltips.
std::vector<ControleSouligne> ControlesSoulignes(QWidget& fenetre) {
  std::vector<ControleSouligne> c;
  for (QWidget* w : fenetre.findChildren<QWidget*>())
    if (w->window() == &fenetre) Ajoute(c, w, LegendeDe(w));
  const auto u = [](const char* t) { return QString::fromUtf8(t); };
  if (auto* e = qobject_cast<FormulaireExercice*>(&fenetre)) {
    for (const VueExercice& v : e->Membre().vues) Ajoute(c, e->BoutonVue, u(v.legendeBouton));
    Ajoute(c, e->BoutonMode, u(LegendeVersSolution));
    Ajoute(c, e->BoutonMode, u(LegendeVersEnonce));
  }
  if (auto* f = qobject_cast<FormulaireCanevas*>(&fenetre))
    for (const PageCanevas& p : f->Membre().pages) Ajoute(c, f->BoutonVue, u(p.legendePage));
  if (auto* f = qobject_cast<FenetreDocument*>(&fenetre))
    for (const BoutonDocument& b : f->Description().boutons)
      for (const auto& [legende, bulle] : b.bullesSelonLegende)
        Ajoute(c, fenetre.findChild<QWidget*>(u(b.nom)), u(legende));
  return c;
}

// A document window whose buttons' captions follow what they show (their tooltips do): each such
// button clicked until it shows a caption it has shown before (four clicks at most), in the
// window activated as the main window leaves it (its document computed); the captions they
// took.
void LegendesCliquees(FenetreDocument& w, std::vector<ControleSouligne>& controles) {
  std::vector<QPushButton*> boutons;
  for (const BoutonDocument& b : w.Description().boutons)
    if (!b.bullesSelonLegende.empty() && b.action == ActionBouton::Autre)
      boutons.push_back(w.Bouton(QString::fromUtf8(b.nom)));
  if (boutons.empty()) return;
  plateforme::Scenario scenario;  // the wait windows of the computation run by themselves
  scenario.LaisseFaire().LaisseFaire();
  w.Activation();
  for (QPushButton* bouton : boutons) {
    QStringList vues{bouton->text()};
    for (int k = 0; k < 4; ++k) {
      bouton->click();
      Ajoute(controles, bouton, bouton->text());
      if (vues.contains(bouton->text())) break;
      vues << bouton->text();
    }
  }
  EXPECT_EQ(scenario.Manque(), "") << "no box";
}

// Two controls of one window on one letter, each pair said once.
std::vector<std::string> LettresPartagees(const std::vector<ControleSouligne>& controles) {
  std::vector<std::string> fautes;
  for (size_t i = 0; i < controles.size(); ++i)
    for (size_t j = i + 1; j < controles.size(); ++j)
      for (const QString& a : controles[i].legendes)
        for (const QString& b : controles[j].legendes)
          if (Lettre(a) == Lettre(b))
            fautes.push_back("« " + a.toStdString() + " » (" +
                             controles[i].controle->objectName().toStdString() + ") et « " +
                             b.toStdString() + " » (" +
                             controles[j].controle->objectName().toStdString() + ")");
  return fautes;
}

// Records the shortcut events Qt sends, and keeps them from acting: a letter is followed to its
// control without printing, closing or opening anything.
class EspionRaccourcis : public QObject {
 public:
  EspionRaccourcis() { qApp->installEventFilter(this); }
  ~EspionRaccourcis() override { qApp->removeEventFilter(this); }

  struct Recu {
    QObject* controle;
    bool ambigu;
  };
  std::vector<Recu> recus;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() != QEvent::Shortcut) return false;
    recus.push_back({objet, static_cast<QShortcutEvent*>(e)->isAmbiguous()});
    return true;
  }
};

// `fenetre` shown and made the active window, as a user finds it.
void Active(QWidget& fenetre) {
  fenetre.show();
  fenetre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre)) << fenetre.objectName().toStdString();
}

// Alt with `touche`, where the keyboard's keys go: the focused control. A button that takes it
// is pressed as Qt presses it, drawn down for a moment and clicked as it comes back up: that
// click is waited for.
void AltEt(QWidget& fenetre, Qt::Key touche) {
  const QPointer<QWidget> f(&fenetre);
  QWidget* focus = fenetre.focusWidget();
  QTest::keyClick(focus ? focus : &fenetre, touche, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&f] {
    if (f.isNull()) return true;
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
      if (b->isDown()) return false;
    return true;
  }));
}

// Alt with the letter of `legende`.
void Presse(QWidget& fenetre, const QString& legende) {
  AltEt(fenetre, static_cast<Qt::Key>(Lettre(legende)));
}

// Every letter of `fenetre` (active) pressed: each reaches its own control and it alone, plainly
// (not as a letter two controls share). A control disabled or hidden now is enabled and shown
// for its press: it takes its letter when it is enabled, and the events are held here.
std::vector<std::string> LettresSansEffet(QWidget& fenetre,
                                          const std::vector<ControleSouligne>& controles) {
  std::vector<std::string> fautes;
  for (const ControleSouligne& c : controles) {
    const bool actif = c.controle->isEnabled(), visible = c.controle->isVisible();
    c.controle->setEnabled(true);
    c.controle->setVisible(true);
    EspionRaccourcis espion;
    const QString legende = LegendeDe(c.controle);
    Presse(fenetre, legende);
    if (espion.recus.size() != 1 || espion.recus[0].controle != c.controle ||
        espion.recus[0].ambigu)
      fautes.push_back("Alt+" + QKeySequence(Lettre(legende)).toString().toStdString() +
                       " n'atteint pas « " + legende.toStdString() + " » (" +
                       c.controle->objectName().toStdString() + ")");
    c.controle->setVisible(visible);
    c.controle->setEnabled(actif);
  }
  return fautes;
}

// The captions of the window's push buttons that reach their button's edges, in any caption
// they take, as drawn: the button grabbed with the caption and without it, the pixels that
// differ are the caption's ink. It keeps within the button's contents (inside its frame) by half
// the style's button margin each way across, the room the style gives a caption when it sizes a
// button to it (a caption that runs out of its button is cut at its edge, so reaches it too).
std::vector<std::string> LegendesAuBord(QWidget& fenetre,
                                        const std::vector<ControleSouligne>& controles) {
  std::vector<std::string> fautes;
  for (QPushButton* b : fenetre.findChildren<QPushButton*>()) {
    if (b->window() != &fenetre) continue;
    QStringList legendes{b->text()};
    for (const ControleSouligne& c : controles)
      if (c.controle == b)
        for (const QString& l : c.legendes)
          if (!legendes.contains(l)) legendes << l;
    const bool visible = b->isVisible();
    b->setVisible(true);
    const QRect place = PlaceDeLaLegende(b);
    for (const QString& legende : legendes) {
      if (legende.isEmpty()) continue;
      const QRect encre = EncreDuTexteDessine(b, legende);
      if (!encre.isNull() && !place.contains(encre))
        fautes.push_back("« " + legende.toStdString() + " » (" + b->objectName().toStdString() +
                         ", " + std::to_string(b->width()) + " x " +
                         std::to_string(b->height()) + " pixels) : encre de " +
                         std::to_string(encre.left()) + " à " + std::to_string(encre.right()) +
                         " x " + std::to_string(encre.top()) + " à " +
                         std::to_string(encre.bottom()) + ", place de " +
                         std::to_string(place.left()) + " à " + std::to_string(place.right()) +
                         " x " + std::to_string(place.top()) + " à " +
                         std::to_string(place.bottom()));
    }
    b->setVisible(visible);
  }
  return fautes;
}

// The checks on a window, shown and active: its letters, and its buttons' captions.
void VerifieLettres(QWidget& fenetre) {
  SCOPED_TRACE(fenetre.objectName().toStdString());
  ASSERT_NO_FATAL_FAILURE(Active(fenetre));
  std::vector<ControleSouligne> controles = ControlesSoulignes(fenetre);
  EXPECT_EQ(LettresSansEffet(fenetre, controles), std::vector<std::string>{});
  if (auto* document = qobject_cast<FenetreDocument*>(&fenetre))
    LegendesCliquees(*document, controles);
  EXPECT_EQ(LettresPartagees(controles), std::vector<std::string>{});
  EXPECT_EQ(LegendesAuBord(fenetre, controles), std::vector<std::string>{});
}

class Raccourcis : public BlocNeuf {
 protected:
  Raccourcis() {
    // The data tree in a program folder of the test's own, which takes the exercise record.
    std::filesystem::copy(std::filesystem::path(VELTARIS_SOURCES) / "donnees", programme_.Chemin(),
                          std::filesystem::copy_options::recursive);
    InitialiseCouleurs(d);
    d.BullesAideActives = VRAI;
    PapierA4MargesDixMillimetres(d);
    plateforme::InstalleImprimantes({imprimante});
    // A sight and a route that every exercise window opens on: 45° N 10° W on 1 June 2026 at
    // noon, bound for 40° N 60° W; the Sun's lower limb, star 1, Venus.
    d.LatitudeEstimee = 45;
    d.LongitudeEstimee = 10;
    d.LatitudeArrivee = 40;
    d.LongitudeArrivee = 60;
    d.HauteurOeil = 2.5f;
    d.EtoileExercice = 1;
    d.ModeHauteur = 1;
    EXPECT_FALSE(EcritEnregistrementExercice(d).has_value());
    d.DateHeureExercice = JourJulienDeLaDate(d, 2026, 6, 1, 12, 0, 0);
    d.SaisieValidee = VRAI;
    EXPECT_FALSE(demarrage::CompteEtoiles(d).has_value());  // as the start-up counts them
  }
  ~Raccourcis() override { plateforme::RetablitImprimantes(); }

  // The window `nom` of the registry, as the main window opens it.
  std::unique_ptr<QDialog> Ouvre(const char* nom) {
    const FabriqueFenetre fabrique = FabriqueDe(QString::fromUtf8(nom));
    EXPECT_TRUE(fabrique) << nom;
    return fabrique ? fabrique(d, nullptr) : nullptr;
  }
  // The same as a window of class F, shown, active and activated, held by `garde`; nullptr (and
  // a failure) when it is not one.
  template <class F>
  F* OuvreActive(const char* nom, std::unique_ptr<QDialog>& garde) {
    garde = Ouvre(nom);
    auto* f = dynamic_cast<F*>(garde.get());
    EXPECT_NE(f, nullptr) << nom;
    if (!f) return nullptr;
    Active(*f);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    f->Activation();
    return f;
  }

  DossierProgrammeEssai programme_;
  std::shared_ptr<plateforme::ImprimanteEnregistreuse> imprimante =
      std::make_shared<plateforme::ImprimanteEnregistreuse>();
};

}  // namespace

// Every window of the registry, as it opens (not activated: no document is computed).
TEST_F(Raccourcis, FenetresDuRegistre) {
  const QStringList noms = NomsFenetres();
  ASSERT_GE(noms.size(), 40);
  for (const QString& nom : noms) {
    SCOPED_TRACE(nom.toStdString());
    std::unique_ptr<QDialog> w;
    {
      // The wait windows of a load run by themselves (the star lists of EntreeEtoile); no box.
      plateforme::Scenario scenario;
      scenario.LaisseFaire().LaisseFaire();
      w = Ouvre(nom.toUtf8().constData());
      EXPECT_EQ(scenario.Manque(), "");
    }
    ASSERT_NE(w, nullptr);
    VerifieLettres(*w);
  }
}

// The menu bar as the user finds it: the titles shown take one letter each, and so do the items
// shown in each menu; Alt with a title's letter opens its menu.
TEST_F(Raccourcis, BarreDeMenus) {
  for (const Drapeau configuree : {VRAI, FAUX}) {
    SCOPED_TRACE(configuree == VRAI ? "imprimante configurée" : "sans imprimante");
    d.ImprimanteConfiguree = configuree;
    Principal p(d);
    p.Activation();
    ASSERT_NO_FATAL_FAILURE(Active(p));
    QMenuBar* barre = p.menuBar();
    // Every menu, the bar first: its items shown with a letter.
    std::vector<std::pair<QString, QList<QAction*>>> listes{{"barre", barre->actions()}};
    for (QMenu* menu : p.findChildren<QMenu*>()) listes.emplace_back(menu->title(), menu->actions());
    for (const auto& [liste, actions] : listes) {
      std::map<int, QString> lettres;
      for (QAction* a : actions) {
        if (!a->isVisible() || !Lettre(a->text())) continue;
        const auto [it, nouvelle] = lettres.emplace(Lettre(a->text()), a->text());
        EXPECT_TRUE(nouvelle) << liste.toStdString() << " : « " << it->second.toStdString()
                              << " » et « " << a->text().toStdString() << " »";
      }
    }
    // A title that is a command: its press counted, and the command itself kept from running.
    std::map<QAction*, int> commandes;
    for (QAction* titre : barre->actions())
      if (!titre->menu()) {
        QObject::disconnect(titre, nullptr, &p, nullptr);
        QObject::connect(titre, &QAction::triggered, [&commandes, titre] { ++commandes[titre]; });
      }
    for (QAction* titre : barre->actions()) {
      if (!titre->isVisible() || !titre->isEnabled()) continue;
      SCOPED_TRACE(titre->text().toStdString());
      commandes.clear();
      Presse(p, titre->text());
      if (QMenu* menu = titre->menu()) {
        EXPECT_EQ(barre->activeAction(), titre);
        EXPECT_TRUE(menu->isVisible());
        EXPECT_TRUE(commandes.empty());
        menu->hide();
      } else {
        EXPECT_EQ(commandes, (std::map<QAction*, int>{{titre, 1}}));
      }
      QTest::keyClick(barre, Qt::Key_Escape);
      ASSERT_NO_FATAL_FAILURE(Active(p));
    }
  }
}

// The printer settings' dialogs, from their menu, and the year's, each checked as it opens.
TEST_F(Raccourcis, DialoguesDeLaFenetrePrincipale) {
  Principal p(d);
  p.Activation();
  QStringList commandes{QStringLiteral("Méridien")};
  for (QAction* a : p.Menu(QStringLiteral("Imprimante"))->actions()) commandes << a->objectName();
  ASSERT_EQ(commandes.size(), 7);
  for (const QString& commande : commandes) {
    SCOPED_TRACE(commande.toStdString());
    ScenarioVerifie scenario;
    scenario.Remplit([](QWidget& f) {
      VerifieLettres(f);
      static_cast<QDialog&>(f).reject();
    });
    p.Commande(commande);
  }
}

// The entry windows' dialogs, each opened by the letter of its button (the typed altitude's once
// the option for it is chosen by its letter), and checked as it opens.
TEST_F(Raccourcis, DialoguesDesFenetresDeSaisie) {
  int entrees = 0;
  for (const QString& nom : NomsFenetres()) {
    std::unique_ptr<QDialog> w;
    {
      plateforme::Scenario scenario;
      scenario.LaisseFaire();
      w = Ouvre(nom.toUtf8().constData());
    }
    auto* entree = dynamic_cast<EntreeExercice*>(w.get());
    if (!entree) continue;
    SCOPED_TRACE(nom.toStdString());
    ++entrees;
    ASSERT_NO_FATAL_FAILURE(Active(*entree));
    if (entree->Option1) {
      Presse(*entree, entree->Option1->text());
      EXPECT_TRUE(entree->Option1->isChecked());
    }
    for (const ItemEntree& item : entree->Membre().items) {
      if (!item.bouton || !item.dialogue) continue;
      SCOPED_TRACE(item.legende);
      ScenarioVerifie scenario;
      bool ouvert = false;
      scenario.Remplit([&ouvert](QWidget& f) {
        ouvert = true;
        VerifieLettres(f);
        static_cast<QDialog&>(f).reject();
      });
      Presse(*entree, QString::fromUtf8(item.legende));
      EXPECT_TRUE(ouvert);
      ASSERT_NO_FATAL_FAILURE(Active(*entree));
    }
  }
  EXPECT_EQ(entrees, 7);
}

namespace {

// The first text of each sheet printed from job `de` on.
std::vector<std::string> Titres(const plateforme::ImprimanteEnregistreuse& imprimante,
                                size_t de = 0) {
  std::vector<std::string> t;
  for (size_t k = de; k < imprimante.travaux.size(); ++k)
    t.push_back(imprimante.travaux[k].Textes().empty()
                    ? std::string()
                    : imprimante.travaux[k].Textes().front().toStdString());
  return t;
}

}  // namespace

// Alt+I prints both sheets of the route, as "&Imprimer" does, from either page; Alt+C turns the
// page either way: the blank sheet, then the exercise in statement and solution.
TEST_F(Raccourcis, AltIImprimeLaRoute) {
  const std::vector<std::string> feuilles{TitreCalculsPreliminaires, TitreDistanceEtCap};
  {
    std::unique_ptr<QDialog> garde;
    auto* c = OuvreActive<CanevasOrthodromie>("CanevasOrthodromie", garde);
    ASSERT_NE(c, nullptr);
    AltEt(*c, Qt::Key_I);
    EXPECT_EQ(Titres(*imprimante), feuilles);
    AltEt(*c, Qt::Key_C);
    EXPECT_EQ(c->PageCourante(), 1);
    EXPECT_EQ(c->BoutonVue->text().toStdString(), LegendeVersCalculsPreliminaires);
    AltEt(*c, Qt::Key_I);
    EXPECT_EQ(Titres(*imprimante, 2), feuilles);
    AltEt(*c, Qt::Key_C);
    EXPECT_EQ(c->PageCourante(), 0);
    EXPECT_EQ(c->BoutonVue->text().toStdString(), "Distance et &cap");
    EXPECT_EQ(imprimante->documentsTermines.size(), 2u);
  }
  imprimante->travaux.clear();
  {
    ScenarioVerifie scenario;  // no box: the route is one the tables work
    std::unique_ptr<QDialog> garde;
    auto* w = OuvreActive<Orthodromie>("Orthodromie", garde);
    ASSERT_NE(w, nullptr);
    AltEt(*w, Qt::Key_I);
    EXPECT_EQ(Titres(*imprimante), feuilles);
    AltEt(*w, Qt::Key_S);
    EXPECT_EQ(d.ModeSolution, VRAI);
    AltEt(*w, Qt::Key_C);
    EXPECT_EQ(w->Vue(), 2);
    AltEt(*w, Qt::Key_I);
    EXPECT_EQ(Titres(*imprimante, 2), feuilles);
    // The solution on paper: the distance worked out on the second sheet.
    ASSERT_EQ(imprimante->travaux.size(), 4u);
    EXPECT_NE(imprimante->travaux[3].Textes(), imprimante->travaux[1].Textes());
  }
}

// Alt+I prints the guide from its window, after its title page.
TEST_F(Raccourcis, AltIImprimeLeModeDEmploi) {
  std::unique_ptr<QDialog> garde;
  auto* guide = OuvreActive<Mode_Emploi>("Mode_Emploi", garde);
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->Command1->isEnabled());
  ScenarioVerifie scenario;
  scenario.LaisseFaire();  // the title page's wait window
  AltEt(*guide, Qt::Key_I);
  // The title page, then the guide, one job of several sheets.
  ASSERT_EQ(imprimante->travaux.size(), 2u);
  EXPECT_GE(imprimante->travaux[1].feuilles.size(), 2u);
  EXPECT_EQ(imprimante->documentsTermines.size(), 1u);
}
