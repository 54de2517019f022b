// The six exercise entry windows, members of one class: loading from the exercise record, the
// altitude mode and the random altitude, the dialogs of the items, the planet list, the keys, the
// hand-over to the exercise by "&Appliquer", and a user who goes from the main menu to it.
#include <gtest/gtest.h>

#include <QTest>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "astronomie/calendrier.h"
#include "astronomie/etoiles.h"
#include "commun/fenetres/interface.h"
#include "etoiles/catalogue_etoiles.h"
#include "plateforme/dialogues.h"
#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/horloge.h"
#include "plateforme/twips.h"
#include "plateforme/typographie.h"
#include "principal/fenetres/documents.h"
#include "principal/fenetres/principal_fenetre.h"
#include "saisie/affichage_donnees_exercice.h"
#include "saisie/enregistrement_exercice.h"
#include "saisie/fenetres/calendrier_perpetuel_exercice.h"
#include "saisie/fenetres/choix_etoile_exercice.h"
#include "saisie/fenetres/choix_heure_exercice.h"
#include "saisie/fenetres/dialogue_coordonnee.h"
#include "saisie/fenetres/dialogues_observateur.h"
#include "saisie/fenetres/entree_exercice.h"
#include "saisie/hauteur_aleatoire.h"
#include "tests/commun/aide_f1.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/instant.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/principal/outils_fenetres.h"
#include "tests/saisie/exercice_essai.h"

namespace fs = std::filesystem;

namespace {

using Membre = MembreEntree (*)();

// Decodes a UTF-8 literal into a QString, so that accented names such as "Vénus", "œ" and
// "données" compare equal to the windows' own texts.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Fixture for every entry-window test: each test opens windows over the shared block d and the
// record reached through Fichier(), and the random source is replaced so that each draw is counted
// and its value can be replayed.
class EntreesExercice : public ExerciceEssai {
 protected:
  // The fixed date, 21 June 2024 at 9 h 30, is what makes the labels "Vendredi 21 juin 2024" and
  // "09 h 30 min 00 s" that later tests expect; help bubbles start on and the help context starts
  // at 37.
  void SetUp() override {
    InitialiseCouleurs(d);
    d.BullesAideActives = VRAI;
    d.ContexteAideCourant = 37;
    d.DateHeureExercice = Instant(2024, 6, 21, 9, 30, 0);
    // Installed last, so that no setup step above consumes or counts a draw.
    Tirages();
  }
  // Each draw gives another number, and is counted.
  void Tirages() {
    // Each call adds one to tirages and returns 0.05 + 0.09 × (tirages mod 11): the first draw
    // gives 0.14, the second 0.23, the tenth 0.95 and the eleventh 0.05. Two draws in a row always
    // differ, so a test can see a new draw in a changed label, and the value is kept in
    // dernierTirage for HauteurAttendue.
    plateforme::FixeHasard([this] {
      ++tirages;
      return dernierTirage = 0.05 + 0.09 * (tirages % 11);
    });
  }
  void TearDown() override {
    // The default random source is put back so that no later test sees this counter.
    plateforme::FixeHasard(nullptr);
    ReinitialiseFabriques();
    // Deletes the widgets scheduled with deleteLater during the test before the next test starts.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Julian day of a calendar date, computed on a fresh block so that d is not touched; h is a
  // float, so Instant(2024, 7, 10, 15, 42, 5) gives 15 h 42 min 5 s.
  static double Instant(int a, int m, int j, float h = 0, int mn = 0, int s = 0) {
    auto b = std::make_unique<Définitions>();
    return JourJulienDeLaDate(*b, a, m, j, h, mn, s);
  }

  // A window built directly (the star window's wait window answered).
  std::unique_ptr<EntreeExercice> Ouvre(Membre membre) {
    // Only the star windows open a wait window first; LaisseFaire is queued only for them, so the
    // scenario steps a test has queued still go to the windows the test expects.
    const MembreEntree m = membre();
    if (m.etoile) scenario.LaisseFaire();
    return std::make_unique<EntreeExercice>(m, d, nullptr);
  }

  // The random altitude that a fresh block with the stored record makes with the same number.
  float HauteurAttendue(AstreExercice astre) {
    // Rebuilds what the window computed: the stored record is read into a fresh block, and the
    // date, star count and planet name come from d.
    auto b = std::make_unique<Définitions>();
    LitEnregistrementExercice(*b);
    b->DateHeureExercice = d.DateHeureExercice;
    b->NombreEtoiles = d.NombreEtoiles;
    b->NomPlanete = d.NomPlanete;
    // The window's last number is replayed as a constant source, which does not count, so calling
    // this helper leaves tirages as it was; it must run before any other draw, or dernierTirage no
    // longer matches the shown altitude.
    const double r = dernierTirage;
    plateforme::FixeHasard([r] { return r; });
    CalculeHauteurAléatoire(*b, astre);
    // The counting source is put back; tirages keeps its value, so the sequence goes on where it
    // stopped.
    Tirages();
    return b->HauteurInstrumentaleAleatoire;
  }

  // The text of the named label; Etiquette throws std::logic_error for a label the window lacks,
  // which MeridienneAuPassageSansHeure relies on.
  static QString Texte(EntreeExercice& f, const char* etiquette) {
    return f.Etiquette(Q(etiquette))->text();
  }
  // Formats an altitude the way the altitude labels show it, so a computed value can be compared
  // with a label as text.
  static std::string Angle(float h) { return AfficheAngle(h); }

  // Scripts the modal windows and message boxes the code under test opens, and records their names
  // and titles in order.
  ScenarioVerifie scenario;
  // Number of counting draws since SetUp.
  int tirages = 0;
  // Value returned by the latest counting draw.
  double dernierTirage = 0;
};

// The controls that Tab reaches, in order, from "&Appliquer".
std::vector<QString> Tabulation(QWidget& f) {
  // Walks the window's focus chain once around, back to f, and keeps only the widgets Tab can stop
  // at that are enabled, named and inside f itself. A disabled control, such as the typed-altitude
  // button in random mode, is therefore left out.
  std::vector<QString> noms;
  for (QWidget* w = f.nextInFocusChain(); w != &f; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->objectName().isEmpty() &&
        w->window() == &f)
      noms.push_back(w->objectName());
  return noms;
}

// A scenario step that closes a dialog without answering it, so that a test sees only which dialog
// was opened.
void Ferme(QWidget& w) { w.close(); }

}  // namespace

TEST_F(EntreesExercice, SansFichierLeSoleilMontreDesZerosEtEcritUnEnregistrementComplet) {
  // With no record, loading shows zeros, and Retour leaves both the block and the file as they
  // were.
  ASSERT_FALSE(fs::exists(Fichier()));
  auto f = Ouvre(MembreEntreeSoleil);
  EXPECT_EQ(f->objectName(), QStringLiteral("EntreeSoleil"));
  EXPECT_EQ(f->windowTitle(), QStringLiteral(" Droite de hauteur - Soleil\u00A0: saisie des données"));
  EXPECT_EQ(ContexteAideDe(f.get()), 37);
  EXPECT_EQ(f->size(), QSize(482, 413));
  EXPECT_EQ(f->focusWidget(), f->Command1);

  // A block holding only the date, so that AfficheHeure formats the same instant the window shows.
  auto b = std::make_unique<Définitions>();
  b->DateHeureExercice = d.DateHeureExercice;
  EXPECT_EQ(Texte(*f, "Label1"), QStringLiteral("Vendredi 21 juin 2024"));
  EXPECT_EQ(Texte(*f, "Label2").toStdString(), AfficheHeure(*b, FormeHeure::Horloge));
  EXPECT_EQ(Texte(*f, "Label3"), QStringLiteral("      0°   0' N"));
  EXPECT_EQ(Texte(*f, "Label4"), QStringLiteral("      0°   0' W"));
  EXPECT_EQ(Texte(*f, "Label5"), QStringLiteral("  0'"));
  EXPECT_EQ(Texte(*f, "Label6"), QStringLiteral("  0,0 mètres"));
  EXPECT_EQ(Texte(*f, "Label8"), QStringLiteral("Bord inférieur"));
  EXPECT_EQ(Texte(*f, "Label7"), QStringLiteral("    0°   0,0'"));
  EXPECT_TRUE(f->Option1->isChecked());
  EXPECT_FALSE(f->Option2->isChecked());
  EXPECT_TRUE(f->BoutonHauteur->isEnabled());
  // The load rewrote the record whole: 38 bytes, all zero.
  EXPECT_EQ(ContenuFichier(Fichier()), std::string(38, '\0'));

  // Set to FAUX first, so the check after Retour shows that Retour did not set it.
  d.SaisieValidee = FAUX;
  f->Command2->click();
  EXPECT_EQ(f->result(), QDialog::Rejected);
  EXPECT_EQ(d.SaisieValidee, FAUX);
  EXPECT_EQ(ContenuFichier(Fichier()), std::string(38, '\0'));
}

// For each of the six windows: title, size, help context, first focus, Tab order and the twips
// geometry of every item.
TEST_F(EntreesExercice, PlacesTabulationEtPremierFocusDesSixFenetres) {
  InstalleEtoiles();
  struct Cas {
    Membre membre;
    const char* titre;
    QSize taille;
    int aide;
    std::vector<QString> tabulation;
  };
  // Tab order shared by the Sun, star and Moon windows; the planet window has Combo1 where these
  // have Command9, and the meridian and Polaris windows have their own orders.
  const std::vector<QString> modele = {"Command1", "Command2", "Command3", "Command4",
                                       "Command5", "Command6", "Command7", "Command8",
                                       "Command9", "Command10", "Option1", "Option2"};
  const Cas cas[] = {
      {MembreEntreeSoleil, " Droite de hauteur - Soleil\u00A0: saisie des données", {482, 413}, 37,
       modele},
      {MembreEntreeEtoile, " Droite de hauteur - étoile\u00A0: saisie des données", {482, 403}, 42,
       modele},
      {MembreEntreePlanete, " Droite de hauteur - Planète\u00A0: saisie des données", {482, 420},
       43,
       {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
        "Command8", "Combo1", "Command10", "Option1", "Option2"}},
      {MembreEntreeLune, " Droite de hauteur - Lune\u00A0: saisie des données", {482, 420}, 46,
       modele},
      {MembreEntreeMeridienne,
       " Calcul de la latitude par l'observation du Soleil\u00A0: saisie des données",
       {482, 334},
       36,
       {"Command1", "Command2", "Command3", "Option1", "Option2", "Command4", "Command5",
        "Command6", "Command7", "Command8", "Command10"}},
      {MembreEntreePolaire, "Le point par l'observation de l'Étoile Polaire\u00A0: saisie des données",
       {482, 329},
       47,
       {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
        "Command8", "Command10", "Option1", "Option2"}},
  };
  for (const Cas& c : cas) {
    auto f = Ouvre(c.membre);
    const QString nom = f->objectName();
    EXPECT_EQ(f->windowTitle(), Q(c.titre)) << nom.toStdString();
    EXPECT_EQ(f->size(), c.taille) << nom.toStdString();
    EXPECT_EQ(ContexteAideDe(f.get()), c.aide) << nom.toStdString();
    EXPECT_EQ(f->focusWidget(), f->Command1) << nom.toStdString();
    EXPECT_EQ(Tabulation(*f), c.tabulation) << nom.toStdString();
    // Every item: its rectangle, its label 120 in and 120 down, its button 480 down.
    int rang = 0;
    // Items are numbered from 1 in the member's order, and item n is drawn by the shape "Shape<n>"
    // with a fixed height of 855 twips.
    for (const ItemEntree& item : f->Membre().items) {
      ++rang;
      const plateforme::RectT& r = item.cadre;
      const QString forme = QStringLiteral("Shape%1").arg(rang);
      EXPECT_EQ(f->Forme(forme)->geometry(), plateforme::RectTwips(r.x, r.y, r.largeur, 855))
          << nom.toStdString() << " " << rang;
      // The label or Option1 sits 120 twips inside the item on each side and 120 down; the button
      // or Option2 sits 480 down. For an item at x 600, y 1200, width 2000: the label is (720,
      // 1320, 1760, 255) and the button is (720, 1680, 1760, 255).
      const QRect haut = plateforme::RectTwips(r.x + 120, r.y + 120, r.largeur - 240, 255);
      const QRect bas = plateforme::RectTwips(r.x + 120, r.y + 480, r.largeur - 240, 255);
      // Value and altitude items have a boxed, centred label on a pale yellow ground above their
      // button; the mode item holds the two options in those same two places.
      if (item.genre == GenreItem::Valeur || item.genre == GenreItem::Hauteur) {
        QLabel* l = f->Etiquette(Q(item.etiquette));
        EXPECT_EQ(l->geometry(), haut) << item.etiquette;
        EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_EQ(l->frameShape(), QFrame::Box);
        EXPECT_EQ(l->palette().color(QPalette::Window), QColor(255, 255, 200));
        EXPECT_EQ(f->Bouton(Q(item.bouton))->geometry(), bas) << item.bouton;
      }
      if (item.genre == GenreItem::Mode) {
        EXPECT_EQ(f->Option1->geometry(), haut) << nom.toStdString();
        // A positive largeurOption2 in the member replaces the default width of Option2, which is
        // the item width less 240.
        const double largeur =
            f->Membre().largeurOption2 > 0 ? f->Membre().largeurOption2 : r.largeur - 240;
        EXPECT_EQ(f->Option2->geometry(), plateforme::RectTwips(r.x + 120, r.y + 480, largeur, 255))
            << nom.toStdString();
      }
    }
  }
}

TEST_F(EntreesExercice, BoutonsEtLeursDialogues) {
  // Every item button of the Sun window opens its dialog; the captions are the window's.
  InstalleEtoiles();
  struct Cas {
    const char* bouton;
    const char* legende;
    const char* dialogue;
  };
  const Cas cas[] = {
      {"Command3", "&Date", "CalendrierPerpetuelExercice"},
      {"Command4", "H&eure", "ChoixHeureExercice"},
      {"Command5", "&Latitude estimée", "ChoixLatitudeExercice"},
      {"Command6", "Lon&gitude estimée", "ChoixLongitudeExercice"},
      {"Command7", "&Collimation", "ChoixCollimationExercice"},
      {"Command8", "Hauteur de l'œ&il", "ChoixOeilExercice"},
      {"Command9", "&Bord observé", "ChoixBordExercice"},
      {"Command10", "&Hauteur instrumentale", "ChoixHauteurInstrumentaleExercice"},
  };
  auto f = Ouvre(MembreEntreeSoleil);
  std::vector<QString> attendu;
  // A Ferme step is queued before each click, so each modal dialog closes at once and the buttons
  // can be clicked one after another; FenetresOuvertes then lists the dialogs in click order.
  for (const Cas& c : cas) {
    EXPECT_EQ(f->Bouton(Q(c.bouton))->text(), Q(c.legende));
    scenario.Remplit(Ferme);
    f->Bouton(Q(c.bouton))->click();
    attendu.push_back(Q(c.dialogue));
  }
  EXPECT_EQ(FenetresOuvertes(scenario), attendu);
  // The star window's star button: the star dialog.
  auto e = Ouvre(MembreEntreeEtoile);
  // The star button is Command5 in the star window, where the Sun window has latitude on Command5.
  scenario.Remplit(Ferme);
  e->Bouton(QStringLiteral("Command5"))->click();
  EXPECT_EQ(FenetresOuvertes(scenario).back(), QStringLiteral("ChoixEtoileExercice"));
}

TEST_F(EntreesExercice, ModeAleatoireRemetLaHauteurAfficheeEtReouvrirTireAutrement) {
  // Stored mode 1, with a typed altitude of 12°: the window opens in random mode with the
  // typed-altitude button disabled.
  Stocke([](Définitions& r) {
    r.LatitudeEstimee = 47.5f;
    r.LongitudeEstimee = 3;
    r.HauteurOeil = 2.5f;
    r.ModeHauteur = 1;
    r.HauteurInstrumentaleSaisie = 12;
  });
  auto f = Ouvre(MembreEntreeSoleil);
  EXPECT_FALSE(f->Option1->isChecked());
  EXPECT_TRUE(f->Option2->isChecked());
  EXPECT_FALSE(f->BoutonHauteur->isEnabled());
  // The label shows the drawn altitude, not the stored 12°, and Appliquer hands over that same
  // float unchanged.
  const float attendue = HauteurAttendue(AstreExercice::Soleil);
  EXPECT_EQ(d.HauteurInstrumentaleAleatoire, attendue);
  const QString montree = Texte(*f, "Label7");
  EXPECT_EQ(montree.toStdString(), Angle(attendue));
  EXPECT_NE(montree, QStringLiteral("  12°   0,0'"));
  f->Command1->click();
  EXPECT_EQ(f->result(), QDialog::Accepted);
  EXPECT_EQ(d.SaisieValidee, VRAI);
  EXPECT_EQ(d.HauteurInstrumentaleExercice, attendue) << "exactly the altitude shown";

  // Each opening draws again, and with the counting source two draws in a row always differ, so
  // the label changes.
  auto g = Ouvre(MembreEntreeSoleil);
  EXPECT_NE(Texte(*g, "Label7"), montree) << "a new draw at each opening";
  EXPECT_EQ(Texte(*g, "Label7").toStdString(), Angle(HauteurAttendue(AstreExercice::Soleil)));
}

// Option2 draws a new altitude only in the Sun, Moon and meridian windows; the star, planet and
// Polaris windows show the altitude drawn at loading. Each option writes the mode to the record at
// once, and Option1 never draws.
TEST_F(EntreesExercice, Option2TireOuNonSelonLaFenetre) {
  InstalleEtoiles();
  Stocke([](Définitions& r) {
    r.LatitudeEstimee = 40;
    r.HauteurInstrumentaleSaisie = 20;
    r.EtoileExercice = 144;
  });
  struct Cas {
    Membre membre;
    bool tire;
  };
  for (const Cas c : {Cas{MembreEntreeSoleil, true}, Cas{MembreEntreeEtoile, false},
                      Cas{MembreEntreePlanete, false}, Cas{MembreEntreeLune, true},
                      Cas{MembreEntreeMeridienne, true}, Cas{MembreEntreePolaire, false}}) {
    // Each window opens in typed mode, whatever the previous case wrote when clicking the options.
    Stocke([](Définitions& r) { r.ModeHauteur = 0; });
    auto f = Ouvre(c.membre);
    const std::string nom = f->objectName().toStdString();
    EXPECT_EQ(f->EtiquetteHauteur->text(), QStringLiteral("  20°   0,0'")) << nom;
    // Counter and altitude taken before the click, to tell a new draw from a reused one.
    const int avant = tirages;
    const float aleatoire = d.HauteurInstrumentaleAleatoire;
    f->Option2->click();
    EXPECT_EQ(tirages, avant + (c.tire ? 1 : 0)) << nom;
    EXPECT_EQ(d.HauteurInstrumentaleAleatoire == aleatoire, !c.tire) << nom;
    EXPECT_EQ(f->EtiquetteHauteur->text().toStdString(), Angle(d.HauteurInstrumentaleAleatoire))
        << nom;
    EXPECT_FALSE(f->BoutonHauteur->isEnabled()) << nom;
    EXPECT_EQ(Lu()->ModeHauteur, 1) << nom;
    f->Option1->click();
    EXPECT_EQ(tirages, avant + (c.tire ? 1 : 0)) << nom;
    EXPECT_TRUE(f->BoutonHauteur->isEnabled()) << nom;
    EXPECT_EQ(f->EtiquetteHauteur->text(), QStringLiteral("  20°   0,0'")) << nom;
    EXPECT_EQ(Lu()->ModeHauteur, 0) << nom;
  }
}

TEST_F(EntreesExercice, EtoileLatitudeEnModeSaisiePuisOption2SansNouveauTirage) {
  InstalleEtoiles();
  Stocke([](Définitions& r) {
    r.EtoileExercice = 144;
    r.HauteurInstrumentaleSaisie = 20;
  });
  auto f = Ouvre(MembreEntreeEtoile);
  // The latitude dialog answers 35 on its degree scroll bar and validates, which gives 35° 0' N.
  scenario.Remplit([](QWidget& w) {
    auto& c = static_cast<DialogueCoordonnee&>(w);
    c.VScroll1->setValue(35);
    c.Command1->click();
  });
  const int avant = tirages;
  // A latitude change draws a new random altitude even in typed mode; the typed label stays, and
  // Option2 then shows the altitude already drawn without drawing again.
  f->Bouton(QStringLiteral("Command6"))->click();
  EXPECT_EQ(Texte(*f, "Label4"), QStringLiteral("    35°   0' N"));
  EXPECT_EQ(Texte(*f, "Label8"), QStringLiteral("  20°   0,0'")) << "typed mode: unchanged";
  EXPECT_EQ(tirages, avant + 1) << "but drawn anew";
  const float apresLatitude = d.HauteurInstrumentaleAleatoire;
  EXPECT_EQ(apresLatitude, HauteurAttendue(AstreExercice::Etoile));
  f->Option2->click();
  EXPECT_EQ(tirages, avant + 1);
  EXPECT_EQ(Texte(*f, "Label8").toStdString(), Angle(apresLatitude));
  f->Command1->click();
  EXPECT_EQ(d.HauteurInstrumentaleExercice, apresLatitude);
}

TEST_F(EntreesExercice, ModeDeuxSansOptionAvecLaHauteurSaisie) {
  // Mode 2 selects neither option: the typed altitude is shown, the button stays enabled, and
  // loading writes nothing.
  Stocke([](Définitions& r) {
    r.ModeHauteur = 2;
    r.HauteurInstrumentaleSaisie = static_cast<float>(30.5);
  });
  const std::string avant = ContenuFichier(Fichier());
  auto f = Ouvre(MembreEntreeSoleil);
  EXPECT_FALSE(f->Option1->isChecked());
  EXPECT_FALSE(f->Option2->isChecked());
  EXPECT_TRUE(f->BoutonHauteur->isEnabled());
  EXPECT_EQ(Texte(*f, "Label7"), QStringLiteral("  30° 30,0'"));
  EXPECT_EQ(ContenuFichier(Fichier()), avant) << "nothing rewritten at loading";
  f->Command1->click();
  EXPECT_EQ(d.HauteurInstrumentaleExercice, 30.5f);
  EXPECT_EQ(d.SaisieValidee, VRAI);
}

// The Moon window raises a typed altitude below 1° to 1° for the display and for Appliquer, while
// the record keeps 0.5 and the Sun window still shows 0° 30'.
TEST_F(EntreesExercice, LuneMonteUneHauteurSaisieSousUnDegreSansLEcrire) {
  Stocke([](Définitions& r) { r.HauteurInstrumentaleSaisie = 0.5f; });
  auto f = Ouvre(MembreEntreeLune);
  EXPECT_EQ(f->windowTitle(), QStringLiteral(" Droite de hauteur - Lune\u00A0: saisie des données"));
  EXPECT_EQ(Texte(*f, "Label7"), QStringLiteral("    1°   0,0'"));
  EXPECT_EQ(Lu()->HauteurInstrumentaleSaisie, 0.5f) << "the file keeps the stored value";
  f->Command1->click();
  EXPECT_EQ(d.HauteurInstrumentaleExercice, 1.0f);
  // The Sun window keeps it.
  auto s = Ouvre(MembreEntreeSoleil);
  // The same stored 0.5° shown unchanged by the Sun window.
  EXPECT_EQ(Texte(*s, "Label7"), QStringLiteral("    0° 30,0'"));
}

TEST_F(EntreesExercice, HauteurDeLOeilChangeeAuSoleilVueALEtoile) {
  // A height of eye validated in the Sun window is in the record before Retour, so the star window
  // opened next shows it; the change costs one draw.
  InstalleEtoiles();
  {
    auto f = Ouvre(MembreEntreeSoleil);
    const int avant = tirages;
    scenario.Remplit([](QWidget& w) {
      auto& o = static_cast<ChoixOeilExercice&>(w);
      o.VScroll1->setValue(8);  // 4 m
      o.Command1->click();
    });
    f->Bouton(QStringLiteral("Command8"))->click();
    EXPECT_EQ(Texte(*f, "Label6"), QStringLiteral("  4,0 mètres"));
    EXPECT_EQ(tirages, avant + 1);
    f->Command2->click();
  }
  auto e = Ouvre(MembreEntreeEtoile);
  EXPECT_EQ(Texte(*e, "Label7"), QStringLiteral("  4,0 mètres"));
}

// Stocke after opening plays another window writing the record: the latitude dialog, closed
// without an answer, still makes the label show what the record holds, -10.5 as 10° 30' S, and
// costs one draw.
TEST_F(EntreesExercice, UnDialogueAnnuleMontreCeQueLEnregistrementTient) {
  auto f = Ouvre(MembreEntreeSoleil);
  // Another window changed the record meanwhile: the dialog reads it, Annuler keeps it.
  Stocke([](Définitions& r) { r.LatitudeEstimee = -10.5f; });
  const int avant = tirages;
  scenario.Remplit(Ferme);
  f->Bouton(QStringLiteral("Command5"))->click();
  EXPECT_EQ(Texte(*f, "Label3"), QStringLiteral("    10° 30' S"));
  EXPECT_EQ(tirages, avant + 1);
  // The typed altitude's dialog: the label follows, no new draw.
  scenario.Remplit([](QWidget& w) {
    auto& h = static_cast<ChoixHauteurInstrumentaleExercice&>(w);
    h.VScroll1->setValue(25);
    h.VScroll2->setValue(7);
    h.Command1->click();
  });
  // The typed-altitude dialog answers 25 and 7 on its two scroll bars, shown as 25° 7,0', and does
  // not draw.
  f->BoutonHauteur->click();
  EXPECT_EQ(tirages, avant + 1);
  EXPECT_EQ(Texte(*f, "Label7"), QStringLiteral("  25°   7,0'"));
}

TEST_F(EntreesExercice, ListeDesPlanetes) {
  // The entries are padded with spaces so that each name stands centred in the list.
  EXPECT_EQ(EntreesPlanetes(),
            (QStringList{"          Vénus          ", "           Mars           ",
                         "         Jupiter         ", "         Saturne         "}));
  Stocke([](Définitions& r) {
    r.PlaneteExercice = 2;
    r.ModeHauteur = 1;
  });
  // Stored planet 2 selects the third entry, Jupiter, and its name goes into d.NomPlanete.
  auto f = Ouvre(MembreEntreePlanete);
  EXPECT_EQ(Texte(*f, "Label8"), QStringLiteral("Planète observée"));
  EXPECT_TRUE(f->Etiquette(QStringLiteral("Label8"))->font().underline());
  EXPECT_TRUE(f->Combo1->isEditable());
  EXPECT_EQ(f->Combo1->geometry(), plateforme::RectTwips(1200, 3900, 1575, 315));
  EXPECT_EQ(f->Combo1->currentIndex(), 2);
  EXPECT_EQ(d.NomPlanete, "Jupiter");
  EXPECT_EQ(Texte(*f, "Label7").toStdString(), Angle(HauteurAttendue(AstreExercice::Planete)));
  // The time, spelled out.
  EXPECT_EQ(Texte(*f, "Label2"), QStringLiteral("09 h 30 min 00 s"));
  EXPECT_EQ(f->Bouton(QStringLiteral("Command4"))->text(), QStringLiteral("H&eure"));
  // Shown, so that the later Escape has a visible window to hide.
  f->show();

  // Text typed in the list: no entry, the planet stays, the record is rewritten, a new draw.
  EcritContenu(Fichier(), std::string(38, '\0'));
  // The record was just set to 38 zero bytes, so a planet 2 read back after the key shows that the
  // list rewrote the record; the counter and label are taken before the key.
  const int avant = tirages;
  const QString avantTexte = Texte(*f, "Label7");
  // Text typed in the editable list matches no entry: the planet stays Jupiter, but the change
  // still draws again.
  QTest::keyClicks(f->Combo1, QStringLiteral("x"));
  EXPECT_EQ(d.PlaneteExercice, 2);
  EXPECT_EQ(d.NomPlanete, "Jupiter");
  EXPECT_EQ(Lu()->PlaneteExercice, 2) << "rewritten";
  EXPECT_EQ(Lu()->ModeHauteur, 1);
  EXPECT_GT(tirages, avant);
  EXPECT_NE(Texte(*f, "Label7"), avantTexte);
  EXPECT_EQ(Texte(*f, "Label7").toStdString(), Angle(HauteurAttendue(AstreExercice::Planete)));

  // An entry chosen in the list.
  f->Combo1->setCurrentIndex(3);
  // setCurrentIndex does not emit activated, so the signal a user's choice sends is emitted by
  // hand.
  emit f->Combo1->activated(3);
  EXPECT_EQ(d.NomPlanete, "Saturne");
  EXPECT_EQ(Lu()->PlaneteExercice, 3);
  EXPECT_EQ(Texte(*f, "Label7").toStdString(), Angle(HauteurAttendue(AstreExercice::Planete)));

  // Escape in the list: "&Retour".
  QTest::keyClick(f->Combo1, Qt::Key_Escape);
  // Escape in the list closes the window as Retour does.
  EXPECT_EQ(f->result(), QDialog::Rejected);
  EXPECT_FALSE(f->isVisible());

  // A planet outside the four: Vénus, written at loading.
  Stocke([](Définitions& r) { r.PlaneteExercice = 7; });
  // Reading the record already turns 7 into 0, and the window opened next selects Vénus.
  EXPECT_EQ(Lu()->PlaneteExercice, 0) << "read as Vénus";
  auto g = Ouvre(MembreEntreePlanete);
  EXPECT_EQ(g->Combo1->currentIndex(), 0);
  EXPECT_EQ(d.NomPlanete, "Vénus");
}

// In the star window any key on an item button opens that button's dialog, once; Escape rejects
// the window.
TEST_F(EntreesExercice, ToucheSurLesBoutonsDeLEtoile) {
  InstalleEtoiles();
  Stocke([](Définitions& r) { r.EtoileExercice = 144; });
  auto f = Ouvre(MembreEntreeEtoile);
  f->show();
  const char* dialogues[] = {"CalendrierPerpetuelExercice", "ChoixHeureExercice",
                             "ChoixEtoileExercice", "ChoixLatitudeExercice",
                             "ChoixLongitudeExercice", "ChoixCollimationExercice",
                             "ChoixOeilExercice", "ChoixHauteurInstrumentaleExercice"};
  std::vector<QString> attendu = FenetresOuvertes(scenario);
  for (int i = 3; i <= 10; ++i) {
    scenario.Remplit(Ferme);
    // Command3 to Command10 map onto dialogues[0] to dialogues[7], so the button number less 3 is
    // the index.
    QTest::keyClick(f->Bouton(QStringLiteral("Command%1").arg(i)), Qt::Key_5);
    attendu.push_back(Q(dialogues[i - 3]));
  }
  // Space and Enter open the dialog once.
  for (Qt::Key touche : {Qt::Key_Space, Qt::Key_Return}) {
    scenario.Remplit(Ferme);
    QTest::keyClick(f->Bouton(QStringLiteral("Command6")), touche);
    attendu.push_back(QStringLiteral("ChoixLatitudeExercice"));
  }
  EXPECT_EQ(FenetresOuvertes(scenario), attendu);
  // Tab moves on; Escape is "&Retour".
  QTest::keyClick(f->Bouton(QStringLiteral("Command6")), Qt::Key_Escape);
  EXPECT_EQ(f->result(), QDialog::Rejected);
  EXPECT_EQ(d.SaisieValidee, FAUX);

  // In the Sun window a key on a button is the toolkit's: a digit does nothing.
  auto s = Ouvre(MembreEntreeSoleil);
  // In the Sun window a digit on the date button opens nothing and leaves the window open.
  s->show();
  const auto ouvertes = FenetresOuvertes(scenario).size();
  QTest::keyClick(s->Bouton(QStringLiteral("Command3")), Qt::Key_5);
  EXPECT_EQ(FenetresOuvertes(scenario).size(), ouvertes);
  EXPECT_TRUE(s->isVisible());
}

TEST_F(EntreesExercice, ToucheSurLaPlaneteEtLaMeridienne) {
  // The planet window: every key on the date button is a click; every key in the list draws.
  auto p = Ouvre(MembreEntreePlanete);
  p->show();
  scenario.Remplit(Ferme);
  // Any key on the planet window's date button works as a click; Down in the list draws at least
  // once.
  QTest::keyClick(p->Bouton(QStringLiteral("Command3")), Qt::Key_A);
  EXPECT_EQ(FenetresOuvertes(scenario).back(), QStringLiteral("CalendrierPerpetuelExercice"));
  const int avant = tirages;
  QTest::keyClick(p->Combo1, Qt::Key_Down);
  EXPECT_GE(tirages, avant + 1);
  // The meridian window: longitude, collimation and height of eye.
  auto m = Ouvre(MembreEntreeMeridienne);
  // In the meridian window a digit on Command5, Command6 or Command7 opens the longitude,
  // collimation or eye dialog; on Command4 it opens nothing.
  m->show();
  const char* dialogues[] = {"ChoixLongitudeExercice", "ChoixCollimationExercice",
                             "ChoixOeilExercice"};
  for (int i = 5; i <= 7; ++i) {
    scenario.Remplit(Ferme);
    QTest::keyClick(m->Bouton(QStringLiteral("Command%1").arg(i)), Qt::Key_7);
    EXPECT_EQ(FenetresOuvertes(scenario).back(), Q(dialogues[i - 5]));
  }
  const auto ouvertes = FenetresOuvertes(scenario).size();
  QTest::keyClick(m->Bouton(QStringLiteral("Command4")), Qt::Key_7);
  EXPECT_EQ(FenetresOuvertes(scenario).size(), ouvertes);
}

TEST_F(EntreesExercice, EtiquettesQuiOuvrentLeurDialogue) {
  auto s = Ouvre(MembreEntreeSoleil);
  s->show();
  scenario.Remplit(Ferme);
  // A click on the Sun window's latitude label opens the latitude dialog; a click on its longitude
  // label opens nothing, and in the meridian window Label4 opens the collimation dialog.
  QTest::mouseClick(s->Etiquette(QStringLiteral("Label3")), Qt::LeftButton);
  EXPECT_EQ(FenetresOuvertes(scenario), std::vector<QString>{"ChoixLatitudeExercice"});
  QTest::mouseClick(s->Etiquette(QStringLiteral("Label4")), Qt::LeftButton);
  EXPECT_EQ(FenetresOuvertes(scenario).size(), 1u);
  auto m = Ouvre(MembreEntreeMeridienne);
  m->show();
  scenario.Remplit(Ferme);
  QTest::mouseClick(m->Etiquette(QStringLiteral("Label4")), Qt::LeftButton);
  EXPECT_EQ(FenetresOuvertes(scenario).back(), QStringLiteral("ChoixCollimationExercice"));
}

TEST_F(EntreesExercice, EchapEtCaseDeFermetureValentRetour) {
  // Rounds 0 to 2 press Escape on Apply, the limb button and Option2; round 3 uses the close box.
  // Each closes the window as rejected and leaves SaisieValidee at FAUX.
  for (int i = 0; i < 4; ++i) {
    auto g = Ouvre(MembreEntreeSoleil);
    g->show();
    d.SaisieValidee = FAUX;
    QWidget* controles[] = {g->Command1, g->Bouton(QStringLiteral("Command9")), g->Option2};
    if (i < 3)
      QTest::keyClick(controles[i], Qt::Key_Escape);
    else
      g->close();
    EXPECT_FALSE(g->isVisible()) << i;
    EXPECT_EQ(g->result(), QDialog::Rejected) << i;
    EXPECT_EQ(d.SaisieValidee, FAUX) << i;
  }
}

TEST_F(EntreesExercice, BullesAChaqueActivationSelonLeDrapeau) {
  struct Cas {
    const char* controle;
    const char* bulle;
  };
  const Cas cas[] = {
      {"Command1", "Cliquez ici pour valider les saisies"},
      {"Command2", "Cliquez ici pour fermer la fenêtre et revenir à l'écran principal"},
      {"Command3", "Cliquez ici pour modifier la date"},
      {"Command4", "Cliquez ici pour régler l'heure"},
      {"Command5", "Cliquez ici pour entrer la latitude estimée"},
      {"Command6", "Cliquez ici pour entrer la longitude estimée"},
      {"Command7", "Cliquez ici pour saisir la valeur de la collimation"},
      {"Command8", "Cliquez ici pour saisir l'élévation de l'œil"},
      {"Command10", "Cliquez ici pour saisir la hauteur instrumentale"},
      {"Combo1", "Sélectionnez ici la planète observée"},
      {"Option1", "Si cette option est cochée, il faut saisir la hauteur instrumentale"},
      {"Option2",
       "Si cette option est cochée, le programme génère automatiquement des exercices complets"},
  };
  // Tooltips follow BullesAideActives as it stands when the window is activated: with bubbles off
  // every control has an empty tooltip, and Label7 never has one.
  for (const bool bulles : {true, false}) {
    d.BullesAideActives = bulles ? VRAI : FAUX;
    scenario.Remplit([&](QWidget& w) {
      auto& f = static_cast<EntreeExercice&>(w);
      for (const Cas& c : cas)
        EXPECT_EQ(f.Widget(Q(c.controle))->toolTip(), bulles ? Q(c.bulle) : QString())
            << c.controle;
      EXPECT_TRUE(f.Etiquette(QStringLiteral("Label7"))->toolTip().isEmpty());
      f.Command2->click();
    });
    // The planet window is run modally; the scenario step checks the tooltips while it is open,
    // then closes it with Command2.
    plateforme::OuvreModal(new EntreeExercice(MembreEntreePlanete(), d, nullptr), nullptr);
  }
  // The star and limb buttons of their windows.
  auto s = Ouvre(MembreEntreeSoleil);
  // Here BullesAideActives is still FAUX from the last round, so the tooltip is empty; after
  // setting it to VRAI, calling Activation again fills it in.
  EXPECT_TRUE(s->Bouton(QStringLiteral("Command9"))->toolTip().isEmpty());
  d.BullesAideActives = VRAI;
  s->Activation();
  EXPECT_EQ(s->Bouton(QStringLiteral("Command9"))->toolTip(),
            QStringLiteral("Cliquez ici pour sélectionner le bord observé"));
}

TEST_F(EntreesExercice, EtoilesHorsDuFichier) {
  InstalleEtoiles();
  // Beyond the last star: the last one, the stored number kept.
  Stocke([](Définitions& r) { r.EtoileExercice = 500; });
  {
    // A stored star past the last one shows the last star while the record keeps 500.
    auto f = Ouvre(MembreEntreeEtoile);
    EXPECT_EQ(d.NumeroEtoile, d.NombreEtoiles);
    EXPECT_EQ(Texte(*f, "Label3").toStdString(), LigneEtoile(d, d.NombreEtoiles, false));
    EXPECT_FALSE(Texte(*f, "Label3").isEmpty());
    EXPECT_EQ(Lu()->EtoileExercice, 500);
  }
  // Below 1: the first; 0 becomes 1 in the record.
  Stocke([](Définitions& r) { r.EtoileExercice = -3; });
  {
    // A negative star shows star 1 and stays -3 in the record.
    auto f = Ouvre(MembreEntreeEtoile);
    EXPECT_EQ(Texte(*f, "Label3").toStdString(), LigneEtoile(d, 1, false));
    EXPECT_EQ(Lu()->EtoileExercice, -3);
  }
  // Zero, unlike a negative star, is replaced by 1 both in the record and in the block.
  Stocke([](Définitions& r) { r.EtoileExercice = 0; });
  {
    auto f = Ouvre(MembreEntreeEtoile);
    EXPECT_EQ(Lu()->EtoileExercice, 1);
    EXPECT_EQ(d.EtoileExercice, 1);
  }
  // The wait window at every opening, before the window itself.
  EXPECT_EQ(FenetresOuvertes(scenario),
            (std::vector<QString>{"AttenteListesEtoiles", "AttenteListesEtoiles",
                                  "AttenteListesEtoiles"}));
}

TEST_F(EntreesExercice, SansFichierDEtoilesLaFenetreSOuvreQuandMeme) {
  // With no star file the label stays empty, the star dialog cannot validate, and the stored star
  // 57 is left as it is.
  d.NombreEtoiles = 0;  // the length of a missing file
  Stocke([](Définitions& r) {
    r.EtoileExercice = 57;
    r.ModeHauteur = 1;
  });
  auto f = Ouvre(MembreEntreeEtoile);
  EXPECT_TRUE(Texte(*f, "Label3").isEmpty());
  EXPECT_EQ(Texte(*f, "Label8"), QStringLiteral("Astre sous l'horizon"));
  scenario.Remplit([](QWidget& w) {
    auto& e = static_cast<ChoixEtoileExercice&>(w);
    EXPECT_FALSE(e.Command1->isEnabled()) << "nothing to validate";
    e.Command2->click();
  });
  f->Bouton(QStringLiteral("Command5"))->click();
  EXPECT_EQ(Lu()->EtoileExercice, 57);
}

// "Pratique.dat" made a folder: the window says once, at loading, that the record cannot be read
// and why; a later change says that it cannot be written and why; the folder stays. The same in
// an installed copy (program folder not writable), where nothing is written for the user either.
TEST_F(EntreesExercice, EnregistrementQuiEstUnDossierDitEtLaisseTelQuel) {
  // Run once with a writable program folder and once as an installed copy; in both, the folder in
  // the record's place stays empty and untouched.
  DossierUtilisateurEssai utilisateur;
  fs::create_directories(Fichier());
  const std::string cause = "(" + plateforme::CauseErreurSysteme(EISDIR) + ")";
  for (const bool inscriptible : {true, false}) {
    SCOPED_TRACE(inscriptible ? "dossier du programme inscriptible" : "copie installée");
    plateforme::FixeDossierProgrammeInscriptible(inscriptible);
    // Boxes counted before the round, so that each round's boxes are found by index.
    const std::size_t avant = Boites(scenario).size();
    d.HauteurOeil = 3.0f;
    d.ModeHauteur = 0;  // the record is not read: the window opens in the mode the block holds
    // The answer for the read-error box, which appears while the window is being built.
    scenario.RepondOK();
    auto f = Ouvre(MembreEntreeSoleil);
    ASSERT_EQ(Boites(scenario).size(), avant + 1) << "said once at loading";
    const auto lecture = Boites(scenario)[avant];
    EXPECT_EQ(lecture.titre, QStringLiteral("ERREUR DE LECTURE\u00A0!"));
    EXPECT_EQ(lecture.icone, plateforme::Icone::Exclamation);
    EXPECT_TRUE(lecture.texte.contains(
        QString::fromStdString(plateforme::Guillemets(Fichier().string()) + " " + cause)))
        << lecture.texte.toStdString();
    EXPECT_EQ(Texte(*f, "Label6"), QString::fromStdString(AfficheOeil(3.0f)))
        << "the values of this run are kept";

    scenario.RepondOK();
    // Changing the mode writes the record, which fails, and shows the write-error box.
    f->Option2->setChecked(true);
    ASSERT_EQ(Boites(scenario).size(), avant + 2);
    EXPECT_EQ(Boites(scenario)[avant + 1].titre, QStringLiteral("ERREUR D'ENREGISTREMENT\u00A0!"));
    EXPECT_EQ(Boites(scenario)[avant + 1].texte.toStdString(),
              "     Impossible d'enregistrer les données de l'exercice\u00A0: " +
                  plateforme::Guillemets(Fichier().string()) + " " + cause + ".");
    EXPECT_TRUE(fs::is_directory(Fichier()) && fs::is_empty(Fichier()));
    EXPECT_TRUE(fs::is_empty(utilisateur.Chemin())) << "nothing written for the user";
    f.reset();
  }
  plateforme::FixeDossierProgrammeInscriptible(true);
}

// F1 in the record's two boxes opens the exercises' page at its section on the record, not the
// page of the window beneath nor the top of the exercises' page. The section says what each box
// means and what to do for each cause a box can give: every cause of a system error the file
// functions name (CauseErreurSysteme), and what is not a regular file.
TEST_F(EntreesExercice, F1DansLesBoitesDuFichierDesExercices) {
  // Each box is answered by pressing F1 in it; the page that opens is kept, then the box is
  // answered OK.
  AideDesSources aide;
  DossierUtilisateurEssai utilisateur;
  fs::create_directories(Fichier());
  std::vector<AideDesSources::Page> pages;
  const auto f1 = [&](const plateforme::Message& m) {
    pages.push_back(AideDesSources::F1DansLaBoite(m));
    return plateforme::Reponse::OK;
  };
  d.ModeHauteur = 0;
  scenario.RepondAvec(f1);
  auto f = Ouvre(MembreEntreeSoleil);
  scenario.RepondAvec(f1);
  f->Option2->setChecked(true);
  EXPECT_EQ(TitresBoites(scenario),
            (std::vector<QString>{"ERREUR DE LECTURE\u00A0!", "ERREUR D'ENREGISTREMENT\u00A0!"}));
  ASSERT_EQ(pages.size(), 2u);
  // Every cause the help must cover: the fixed ones, and every text CauseErreurSysteme gives for
  // error numbers 1 to 255, leaving out the generic "erreur système …" fallback.
  std::set<std::string> causes = {"ce n'est pas un fichier ordinaire", "erreur système",
                                   plateforme::kCausePasUnDossier, plateforme::kCauseLienSansBout,
                                   plateforme::kCauseSansDossierPersonnel};
  for (int numero = 1; numero < 256; ++numero) {
    const std::string cause = plateforme::CauseErreurSysteme(numero);
    if (!cause.starts_with("erreur système ")) causes.insert(cause);
  }
  for (const AideDesSources::Page& p : pages) {
    EXPECT_EQ(p.fichier, "exercices.html");
    EXPECT_EQ(p.ancre, "fichier");
    EXPECT_EQ(p.titre, "Les exercices");
    EXPECT_EQ(p.enHaut.toStdString(), "Le fichier des exercices") << "opened at its section";
    // The help names the boxes by their titles, whatever blank it sets before « ! ».
    const auto blancs = [](QString t) { return t.replace(QChar(0x00A0), u' '); };
    // The section starts at its heading, and no-break spaces are turned into plain ones on both
    // sides, so the help may use either before « ! ».
    const QString section =
        blancs(p.texte.mid(p.texte.indexOf(QStringLiteral("Le fichier des exercices"))));
    EXPECT_TRUE(section.contains(blancs(QStringLiteral("ERREUR DE LECTURE\u00A0!"))) &&
                section.contains(blancs(QStringLiteral("ERREUR D'ENREGISTREMENT\u00A0!"))));
    for (const std::string& cause : causes)
      EXPECT_TRUE(section.contains(QString::fromStdString(cause).replace(QChar::Nbsp, u' ')))
          << "no advice for « " << cause << " »";
  }
  f.reset();
}

TEST_F(EntreesExercice, MeridienneAuPassageSansHeure) {
  Stocke([](Définitions& r) {
    r.LatitudeEstimee = 45;
    r.ModeHauteur = 1;
  });
  auto f = Ouvre(MembreEntreeMeridienne);
  // The meridian window has no time item, so it has no Label8; the latitude is in Label2 and the
  // limb in Label6.
  EXPECT_THROW(f->Etiquette(QStringLiteral("Label8")), std::logic_error);
  EXPECT_EQ(Texte(*f, "Label2"), QStringLiteral("    45°   0' N"));
  EXPECT_EQ(Texte(*f, "Label6"), QStringLiteral("Bord inférieur"));
  const float attendue = HauteurAttendue(AstreExercice::Meridienne);
  EXPECT_EQ(Texte(*f, "Label7").toStdString(), Angle(attendue));
  // The lower limb at noon on 21 June at 45° N: 90° - 45° + 23° 26' - 16', about 68° 10'.
  EXPECT_NEAR(attendue, 68.17, 0.15);
  // Appliquer hands over the drawn meridian altitude unchanged.
  f->Command1->click();
  EXPECT_EQ(d.HauteurInstrumentaleExercice, attendue);
}

TEST_F(EntreesExercice, TextesEntiersDansLeursControles) {
  // The longest texts each control can show fit in it (nothing cut): the longest star line, a
  // long date, the spelled-out time, the widest positions and altitudes.
  InstalleEtoiles();
  // The longest texts: a long weekday and month, the last second of the day, latitude 70° 58' S,
  // longitude 178° 58' W, collimation -19', and an altitude of 88° 58,8'.
  d.DateHeureExercice = Instant(2024, 9, 25, 23, 59, 59);  // "Mercredi 25 septembre 2024"
  Stocke([](Définitions& r) {
    r.LatitudeEstimee = -static_cast<float>(70 + 58 / 60.0);
    r.LongitudeEstimee = -static_cast<float>(178 + 58 / 60.0);
    r.Collimation = -19;
    r.HauteurOeil = 11.5f;
    r.BordObserve = 1;
    r.HauteurInstrumentaleSaisie = static_cast<float>(88 + 58.8 / 60);
    r.EtoileExercice = 144;
  });
  for (Membre membre : {MembreEntreeSoleil, MembreEntreeEtoile, MembreEntreePlanete,
                        MembreEntreeLune, MembreEntreeMeridienne, MembreEntreePolaire}) {
    auto f = Ouvre(membre);
    const std::string nom = f->objectName().toStdString();
    for (QLabel* l : f->findChildren<QLabel*>()) {
      if (l->text().isEmpty()) continue;
      EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
          << nom << " " << l->objectName().toStdString() << " " << l->text().toStdString();
    }
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
      QString texte = b->text();
      texte.remove(QLatin1Char('&'));
      // A button's text may use its width less 8 pixels; a radio button's text may use its width
      // less the indicator and 6 pixels.
      int utile = b->width() - 8;
      if (qobject_cast<QRadioButton*>(b))
        utile = b->width() - b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) - 6;
      EXPECT_LE(b->fontMetrics().horizontalAdvance(texte), utile)
          << nom << " " << b->objectName().toStdString();
    }
    if (f->objectName() == QStringLiteral("EntreeEtoile")) {
      QLabel* etoile = f->Etiquette(QStringLiteral("Label3"));
      int plusLongue = 0;
      // Every star line in the catalogue is measured, not only the one shown, so any stored star
      // fits.
      for (int n = 1; n <= d.NombreEtoiles; ++n)
        plusLongue = std::max(plusLongue, etoile->fontMetrics().horizontalAdvance(
                                              Q(LigneEtoile(d, n, false).c_str())));
      EXPECT_LE(plusLongue, etoile->contentsRect().width());
    }
    if (f->Combo1) {
      // List entries are measured without their centring spaces, against the width of the edit
      // field.
      for (int i = 0; i < f->Combo1->count(); ++i) {
        EXPECT_LE(f->Combo1->fontMetrics().horizontalAdvance(f->Combo1->itemText(i).trimmed()),
                  f->Combo1->lineEdit()->width());
      }
    }
    // When VELTARIS_CAPTURES names a folder, each window is also saved there as <objectName>.png.
    if (const char* ecran = std::getenv("VELTARIS_CAPTURES")) {
      f->show();
      f->grab().save(QString::fromUtf8(ecran) + QLatin1Char('/') + f->objectName() +
                     QStringLiteral(".png"));
    }
  }
}

TEST_F(EntreesExercice, DuMenuPrincipalALaHauteurRemise) {
  // A user opens "Droite de hauteur &Soleil", sets the date, the time and the latitude, chooses
  // the random altitude and applies; with no Sun exercise window, the main window is back.
  FixeFabrique(QStringLiteral("ExoSoleil"), nullptr);
  // No factory for ExoSoleil, so after Appliquer no exercise window opens and control goes back to
  // the main window.
  Principal p(d);
  QAction* soleil = p.Action(QStringLiteral("Droite_Soleil"));
  ASSERT_TRUE(soleil->isEnabled());
  EXPECT_EQ(soleil->text(), QStringLiteral("Droite de hauteur &Soleil"));
  QString montree;
  // Scenario steps are used in the order the windows open: the entry window first, then from
  // inside it the calendar, time and latitude dialogs.
  scenario.Remplit([&](QWidget& w) {
    auto& f = static_cast<EntreeExercice&>(w);
    EXPECT_EQ(f.objectName(), QStringLiteral("EntreeSoleil"));
    EXPECT_EQ(d.ContexteAideCourant, 37);
    f.Bouton(QStringLiteral("Command3"))->click();
    EXPECT_EQ(f.Etiquette(QStringLiteral("Label1"))->text(),
              QStringLiteral("Mercredi 10 juillet 2024"));
    f.Bouton(QStringLiteral("Command4"))->click();
    f.Bouton(QStringLiteral("Command5"))->click();
    EXPECT_EQ(f.Etiquette(QStringLiteral("Label3"))->text(), QStringLiteral("    47°   8' N"));
    f.Option2->click();
    montree = f.EtiquetteHauteur->text();
    f.Command1->click();
  });
  scenario.Remplit([](QWidget& w) {
    auto& c = static_cast<CalendrierPerpetuelExercice&>(w);
    // Index 6 is July in the 0-based month list; the grid button at PremierJourGrille() + 9 is the
    // 10th.
    c.Combo1->setCurrentIndex(6);  // July
    c.Command1[c.PremierJourGrille() + 9]->click();
    c.Command2->click();
  });
  scenario.Remplit([](QWidget& w) {
    auto& h = static_cast<ChoixHeureExercice&>(w);
    // Hours 15, minutes 42 and seconds 5 on the time dialog's scroll bars give the 15 h 42 min 5 s
    // checked below.
    h.HScroll2->setValue(15);
    h.HScroll3->setValue(42);
    h.HScroll4->setValue(5);
    h.Command1->click();
  });
  scenario.Remplit([](QWidget& w) {
    auto& c = static_cast<DialogueCoordonnee&>(w);
    c.VScroll1->setValue(47);
    c.VScroll2->setValue(8);
    c.Command1->click();
  });
  // Triggering the menu action runs the whole modal sequence scripted above before returning.
  soleil->trigger();
  EXPECT_EQ(FenetresOuvertes(scenario),
            (std::vector<QString>{"EntreeSoleil", "CalendrierPerpetuelExercice",
                                  "ChoixHeureExercice", "ChoixLatitudeExercice"}));
  EXPECT_EQ(d.SaisieValidee, VRAI);
  EXPECT_EQ(d.DateHeureExercice, Instant(2024, 7, 10, 15, 42, 5));
  EXPECT_EQ(Angle(d.HauteurInstrumentaleExercice), montree.toStdString());
  // The handed-over altitude is both the one shown and the one the stored record and the last draw
  // give.
  EXPECT_EQ(d.HauteurInstrumentaleExercice, HauteurAttendue(AstreExercice::Soleil));
  EXPECT_EQ(Lu()->ModeHauteur, 1);
  EXPECT_EQ(Lu()->LatitudeEstimee, static_cast<float>(47 + 8 / 60.0));
  // Help context 6 is the main window's, set again when it is activated.
  EXPECT_EQ(ContexteAideDe(&p), 6) << "the main window is back, activated";
}
