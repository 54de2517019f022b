// The main window: its menus, its commands' hand-overs, the start-up sequence and the shut-down.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <filesystem>

#include "principal/fenetres/aide.h"
#include "tests/commun/bloc.h"
#include "tests/commun/scenario_verifie.h"
#include "commun/fenetres/choix_annee.h"
#include "commun/fenetres/interface.h"
#include "principal/fenetres/crochets.h"
#include "principal/fenetres/documents.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/image_coupee.h"
#include "plateforme/horloge.h"
#include "tests/principal/outils_fenetres.h"
#include "principal/fenetres/mentions.h"
#include "principal/fenetres/mode_emploi.h"
#include "principal/fenetres/page_de_garde.h"
#include "principal/fenetres/principal_fenetre.h"

namespace fs = std::filesystem;

namespace {

// A stand-in for a document window that another part of the program will build: it records
// its opening and what the block held then.
struct Ouverture {
  QString nom;
  int16_t contexte;
  int16_t annee;
  Drapeau saisie;
};
std::vector<Ouverture>& Ouvertures() {
  static std::vector<Ouverture> o;
  return o;
}
FabriqueFenetre Temoin(const QString& nom, std::function<void(Définitions&)> effet = nullptr) {
  return [nom, effet](Définitions& d, QWidget* p) -> std::unique_ptr<QDialog> {
    Ouvertures().push_back({nom, d.ContexteAideCourant, d.Annee, d.SaisieValidee});
    if (effet) effet(d);
    auto f = std::make_unique<QDialog>(p);
    f->setObjectName(nom);
    return f;
  };
}

class FenetrePrincipale : public BlocNeuf {
 protected:
  void SetUp() override {
    Ouvertures().clear();
    InitialiseCouleurs(d);
  }
  void TearDown() override {
    ReinitialiseFabriques();
    LesCrochets() = Crochets{};
    FixeFichierAideApplication(QString());
    if (FenetreAide* a = FenetreAide::Ouverte()) a->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ScenarioVerifie scenario_;
};

void ClicValider(QWidget& f) { static_cast<ChoixAnnée&>(f).Command1->click(); }
void ClicRetour(QWidget& f) { static_cast<ChoixAnnée&>(f).Command2->click(); }
void Ferme(QWidget& f) { f.close(); }

}  // namespace

TEST_F(FenetrePrincipale, MenusEtAides) {
  Principal p(d);
  EXPECT_EQ(p.windowTitle(), QStringLiteral("Veltaris"));
  // Titles of the bar, in order; the printer's two, hidden until the activation says which is
  // shown, without their letter.
  QStringList titres;
  for (QAction* a : p.menuBar()->actions()) titres << a->text();
  EXPECT_EQ(titres, (QStringList{"Partie &Annuelle", "Partie &Permanente", "Tables de &Navigation",
                                 "&Canevas", "&Exercices", "Contrôle de l'Imprimante",
                                 "Paramètres d'Impression", "&Didacticiel",
                                 "&Secondes intercalaires", "&Quitter", "&?"}));
  // The worksheet submenu sits inside "&Canevas".
  QMenu* calcul = p.Menu(QStringLiteral("CanevasCalcul"));
  ASSERT_NE(calcul, nullptr);
  EXPECT_EQ(calcul->actions().size(), 8);
  EXPECT_EQ(calcul->actions().last()->text(), QStringLiteral("&Route orthodromique"));
  EXPECT_EQ(p.NomsActions().size(), 55);
  EXPECT_EQ(ContexteAideDe(p.Action(QStringLiteral("Méridien"))), 12);
  EXPECT_EQ(ContexteAideDe(p.Action(QStringLiteral("HelpMe"))), 4);
  EXPECT_EQ(ContexteAideDe(p.Action(QStringLiteral("Fin"))), std::nullopt);
  EXPECT_EQ(ContexteAideDe(p.Action(QStringLiteral("PaletteTemps"))), 2001);
  // Every window of the program is there: no item is left disabled, and each exercise has the
  // window that works it out, not only its entry window.
  // (A menu hidden while no printer is set up counts as disabled, its items are checked; the
  // printer check waits for the hook the program installs at start.)
  for (const QString& nom : p.NomsActions()) {
    if (!p.Action(nom)->isVisible() || nom == QStringLiteral("Réimpressionant")) continue;
    EXPECT_TRUE(p.Action(nom)->isEnabled()) << nom.toStdString();
  }
  for (const char* exercice : {"ExoMeridienne", "ExoSoleil", "ExoEtoile", "ExoPolaire",
                               "ExoPlanete", "ExoLune", "Orthodromie"})
    EXPECT_TRUE(FenetreDisponible(QString::fromUtf8(exercice))) << exercice;
  // Registering a window enables the items that open it: from an item disabled for lack of its
  // window (whichever windows the program has by now).
  FixeFabrique(QStringLiteral("Conversion"), nullptr);
  Principal sans(d);
  EXPECT_FALSE(sans.Action(QStringLiteral("Convert"))->isEnabled());
  FixeFabrique(QStringLiteral("Conversion"), Temoin(QStringLiteral("Conversion")));
  Principal avec(d);
  EXPECT_TRUE(avec.Action(QStringLiteral("Convert"))->isEnabled());
  scenario_.Remplit(Ferme);
  avec.Commande(QStringLiteral("Convert"));
  ASSERT_EQ(Ouvertures().size(), 1u);
  EXPECT_EQ(Ouvertures()[0].nom, QStringLiteral("Conversion"));
}

TEST_F(FenetrePrincipale, ActivationSelonImprimante) {
  Principal p(d);
  d.ModeSolution = VRAI;
  d.ImprimanteConfiguree = FAUX;
  p.Activation();
  EXPECT_EQ(ContexteAideDe(&p), 6);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_TRUE(p.Action(QStringLiteral("Réimpressionant"))->isVisible());
  EXPECT_FALSE(p.Action(QStringLiteral("Imprimante"))->isVisible());
  EXPECT_FALSE(p.Action(QStringLiteral("GardeAnnuelle"))->isVisible());
  EXPECT_FALSE(p.Action(QStringLiteral("GardeStationnée"))->isVisible());
  d.ImprimanteConfiguree = VRAI;
  p.Activation();
  EXPECT_FALSE(p.Action(QStringLiteral("Réimpressionant"))->isVisible());
  EXPECT_TRUE(p.Action(QStringLiteral("Imprimante"))->isVisible());
  EXPECT_TRUE(p.Action(QStringLiteral("GardeAnnuelle"))->isVisible());
  EXPECT_TRUE(p.Action(QStringLiteral("GardeStationnée"))->isVisible());
}

TEST_F(FenetrePrincipale, CommandesAnnee) {
  FixeFabrique(QStringLiteral("Greenwich"), Temoin(QStringLiteral("Greenwich")));
  FixeFabrique(QStringLiteral("Polaire"), Temoin(QStringLiteral("Polaire")));
  Principal p(d);
  // Validated: the document opens and reads the year.
  scenario_.Remplit([](QWidget& f) {
    static_cast<ChoixAnnée&>(f).HScroll4->setValue(2031);
    ClicValider(f);
  });
  scenario_.Remplit(Ferme);
  p.Commande(QStringLiteral("Méridien"));
  ASSERT_EQ(Ouvertures().size(), 1u);
  EXPECT_EQ(Ouvertures()[0].nom, QStringLiteral("Greenwich"));
  EXPECT_EQ(Ouvertures()[0].contexte, 12);
  EXPECT_EQ(Ouvertures()[0].annee, 2031);
  // Not validated: nothing opens.
  scenario_.Remplit(ClicRetour);
  p.Commande(QStringLiteral("Polaris"));
  EXPECT_EQ(Ouvertures().size(), 1u);
  EXPECT_EQ(d.ContexteAideCourant, 20);
  EXPECT_EQ(FenetresOuvertes(scenario_),
            (std::vector<QString>{"ChoixAnnée", "Greenwich", "ChoixAnnée"}));
  EXPECT_EQ(scenario_.Manque(), "");
}

TEST_F(FenetrePrincipale, CommandesExercice) {
  FixeFabrique(QStringLiteral("EntreeSoleil"),
               Temoin(QStringLiteral("EntreeSoleil"), [](Définitions& b) { b.SaisieValidee = VRAI; }));
  FixeFabrique(QStringLiteral("ExoSoleil"), Temoin(QStringLiteral("ExoSoleil"),
                                                   [](Définitions& b) { b.ModeSolution = VRAI; }));
  FixeFabrique(QStringLiteral("EntreeOrtho"), Temoin(QStringLiteral("EntreeOrtho")));
  FixeFabrique(QStringLiteral("Orthodromie"), Temoin(QStringLiteral("Orthodromie")));
  Principal p(d);
  d.SaisieValidee = VRAI;
  scenario_.Remplit(Ferme).Remplit(Ferme).Remplit(Ferme);
  p.Commande(QStringLiteral("Droite_Soleil"));
  ASSERT_EQ(Ouvertures().size(), 2u);
  EXPECT_EQ(Ouvertures()[0].nom, QStringLiteral("EntreeSoleil"));
  EXPECT_EQ(Ouvertures()[0].contexte, 37);
  EXPECT_EQ(Ouvertures()[0].saisie, FAUX);  // cleared before the entry window
  EXPECT_EQ(Ouvertures()[1].nom, QStringLiteral("ExoSoleil"));
  // Back on the main window: context 6, statement mode.
  EXPECT_EQ(ContexteAideDe(&p), 6);
  EXPECT_EQ(d.ModeSolution, FAUX);
  // An entry window closed without applying opens no exercise.
  p.Commande(QStringLiteral("Ortho"));
  ASSERT_EQ(Ouvertures().size(), 3u);
  EXPECT_EQ(Ouvertures()[2].nom, QStringLiteral("EntreeOrtho"));
  EXPECT_EQ(Ouvertures()[2].contexte, 51);
  // Applied, but no exercise window yet: back to the main window.
  FixeFabrique(QStringLiteral("EntreeLune"),
               Temoin(QStringLiteral("EntreeLune"), [](Définitions& b) { b.SaisieValidee = VRAI; }));
  FixeFabrique(QStringLiteral("ExoLune"), nullptr);
  Principal q(d);
  EXPECT_TRUE(q.Action(QStringLiteral("Droite_Lune"))->isEnabled());
  scenario_.Remplit(Ferme);
  q.Commande(QStringLiteral("Droite_Lune"));
  ASSERT_EQ(Ouvertures().size(), 4u);
  EXPECT_EQ(Ouvertures()[3].nom, QStringLiteral("EntreeLune"));
  EXPECT_EQ(d.SaisieValidee, VRAI);
  EXPECT_EQ(FenetresOuvertes(scenario_).back(), QStringLiteral("EntreeLune"));
  // Without its entry window an exercise stays disabled.
  FixeFabrique(QStringLiteral("EntreeLune"), nullptr);
  Principal r(d);
  EXPECT_FALSE(r.Action(QStringLiteral("Droite_Lune"))->isEnabled());
}

TEST_F(FenetrePrincipale, QuotidiennesSelonCalendrier) {
  FixeFabrique(QStringLiteral("CalendrierPerpetuel"),
               Temoin(QStringLiteral("CalendrierPerpetuel"),
                      [](Définitions& b) { b.CalendrierValide = VRAI; }));
  FixeFabrique(QStringLiteral("Ephémérides_quotidiennes"),
               Temoin(QStringLiteral("Ephémérides_quotidiennes")));
  Principal p(d);
  scenario_.Remplit(Ferme).Remplit(Ferme);
  p.Commande(QStringLiteral("Quotidiennes"));
  ASSERT_EQ(Ouvertures().size(), 2u);
  EXPECT_EQ(Ouvertures()[1].nom, QStringLiteral("Ephémérides_quotidiennes"));
  EXPECT_EQ(d.CalendrierValide, FAUX);
}

TEST_F(FenetrePrincipale, SecondesIntercalaires) {
  // The list is kept in the user's data folder for an account that may not write in the program
  // folder (the build tree, run by another account than its owner): no box of a list it cannot
  // keep.
  const DossierUtilisateurEssai donnees;
  FixeFabrique(QStringLiteral("TableauSecondesIntercalaires"),
               Temoin(QStringLiteral("TableauSecondesIntercalaires")));
  Principal p(d);
  d.CorrectionsTTAJour = VRAI;
  scenario_.Repond(plateforme::Reponse::Non);
  p.Commande(QStringLiteral("PaletteTemps"));
  EXPECT_TRUE(Ouvertures().empty());
  ASSERT_EQ(Boites(scenario_).size(), 1u);
  const plateforme::Message q = Boites(scenario_)[0];
  EXPECT_EQ(q.titre, QStringLiteral("VOTRE PROGRAMME EST À JOUR\u00A0!"));
  EXPECT_EQ(q.boutons, plateforme::Boutons::OuiNon);
  EXPECT_EQ(q.icone, plateforme::Icone::Question);
  EXPECT_TRUE(q.boutonAide);
  EXPECT_EQ(q.contexteAide, 2000);
  EXPECT_EQ(q.fichierAide, FichierAideApplication());
  scenario_.Repond(plateforme::Reponse::Oui).Remplit(Ferme);
  p.Commande(QStringLiteral("PaletteTemps"));
  EXPECT_EQ(Ouvertures().size(), 1u);
  // Not up to date: straight to the list.
  d.CorrectionsTTAJour = FAUX;
  scenario_.Remplit(Ferme);
  p.Commande(QStringLiteral("PaletteTemps"));
  EXPECT_EQ(Ouvertures().size(), 2u);
  EXPECT_EQ(Boites(scenario_).size(), 2u);
}

TEST_F(FenetrePrincipale, AProposEtNoticeDuGuide) {
  Principal p(d);
  scenario_.RepondOK();
  p.Commande(QStringLiteral("Version_Copy"));
  ASSERT_EQ(Boites(scenario_).size(), 1u);
  const plateforme::Message a = Boites(scenario_)[0];
  EXPECT_EQ(a.texte, QStringLiteral("Veltaris, version 5.00"));
  EXPECT_EQ(a.titre, QStringLiteral("À propos de Veltaris"));
  EXPECT_EQ(a.icone, plateforme::Icone::Information);
  EXPECT_EQ(a.boutons, plateforme::Boutons::OK);
  EXPECT_FALSE(a.boutonAide);
  EXPECT_EQ(a.contexteAide, 0);

  // The notice: "Annuler" opens nothing, OK opens the guide.
  scenario_.RepondAnnuler();
  p.Commande(QStringLiteral("Emploi"));
  EXPECT_TRUE(FenetresOuvertes(scenario_).empty());
  const plateforme::Message n = Boites(scenario_)[1];
  EXPECT_EQ(n.titre, QStringLiteral("Veltaris 5.00"));
  EXPECT_EQ(n.contexteAide, 15);
  EXPECT_TRUE(n.boutonAide);
  EXPECT_EQ(n.boutons, plateforme::Boutons::OKAnnuler);
  const QString dossier = QString::fromStdString(plateforme::DossierProgramme().string());
  EXPECT_TRUE(n.texte.contains(QStringLiteral("\n    ") + dossier + QStringLiteral("/Mode d'emploi.rtf\n")));
  EXPECT_TRUE(n.texte.endsWith(QStringLiteral("\n    ") + dossier +
                               QStringLiteral("/Mode d'emploi sous Word.doc")));
  bool guideVu = false;
  scenario_.RepondOK().Remplit([&](QWidget& f) {
    guideVu = static_cast<Mode_Emploi&>(f).RichTextBox1->toPlainText().contains(
        QStringLiteral("Dieumegard"));
    static_cast<Mode_Emploi&>(f).Command2->click();
  });
  p.Commande(QStringLiteral("Emploi"));
  EXPECT_EQ(FenetresOuvertes(scenario_), (std::vector<QString>{"Mode_Emploi"}));
  EXPECT_TRUE(guideVu);

  scenario_.Remplit([](QWidget& f) { static_cast<Mentions&>(f).Command1->click(); });
  p.Commande(QStringLiteral("Lois"));
  EXPECT_EQ(FenetresOuvertes(scenario_).back(), QStringLiteral("Mentions"));
  EXPECT_EQ(scenario_.Manque(), "");
  EXPECT_EQ(scenario_.Restantes(), 0u);
}

TEST_F(FenetrePrincipale, AideEtDidacticiel) {
  Principal p(d);
  FixeFichierAideApplication(FichierAideDuProgramme());
  p.Commande(QStringLiteral("HelpMe"));
  ASSERT_NE(FenetreAide::Ouverte(), nullptr);
  EXPECT_EQ(FenetreAide::Ouverte()->ContexteAffiche(), 6);
  p.Commande(QStringLiteral("Cours"));
  EXPECT_EQ(FenetreAide::Ouverte()->ContexteAffiche(), 200);
}

TEST_F(FenetrePrincipale, QuitterSansEtAvecAide) {
  {
    Principal p(d);
    int fins = 0;
    p.FinProgramme = [&] { ++fins; };
    p.show();
    p.Commande(QStringLiteral("Fin"));
    EXPECT_EQ(fins, 1);
    EXPECT_FALSE(p.isVisible());
  }
  {
    Principal p(d);
    int fins = 0;
    p.FinProgramme = [&] { ++fins; };
    p.show();
    FenetreAide::Montre(FichierAideDuProgramme(), 6);
    QPointer<FenetreAide> aide = FenetreAide::Ouverte();
    p.Commande(QStringLiteral("Fin"));
    // The unload waits for the viewer to be closed.
    EXPECT_EQ(fins, 0);
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(p.Timer1->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fins == 1; }, 2000));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aide.isNull());
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(p.Timer1->isActive());
  }
}

TEST_F(FenetrePrincipale, DemarrageComplet) {
  DossierProgrammeEssai dossier;
  // No star file, no leap-second file, no "Vide.dat"; a scratch file with old contents.
  EcritContenu(dossier / "Temp.dat", std::string(32, 'z'));
  plateforme::FixeHeureSysteme(HeureUTC{2026, 12, 12, 6, 30, 0, 0});
  std::vector<std::string> ordre;
  LesCrochets().ControleImprimante = [&](Définitions&, QWidget* proprietaire) {
    ordre.push_back("imprimante:" + proprietaire->objectName().toStdString());
  };
  Principal p(d);
  p.FinProgramme = [] {};
  DemarrageSansFichiers(scenario_);
  p.Demarre();
  plateforme::FixeHeureSysteme(std::nullopt);

  EXPECT_EQ(ordre, (std::vector<std::string>{"imprimante:PageDeGarde"}));
  EXPECT_EQ(FenetresOuvertes(scenario_), (std::vector<QString>{"PageDeGarde"}));
  EXPECT_EQ(TitresBoites(scenario_), (std::vector<QString>{"Fichier introuvable",
                                                          "AVERTISSEMENT IMPORTANT",
                                                          "Fichier introuvable"}));
  EXPECT_TRUE(Boites(scenario_)[0].texte.contains(QStringLiteral("secondes intercalaires")));
  EXPECT_TRUE(Boites(scenario_)[2].texte.contains(QStringLiteral("Etoiles.dat")));
  EXPECT_EQ(scenario_.Manque(), "");
  EXPECT_EQ(fs::file_size(dossier / "Temp.dat"), 0u);
  EXPECT_FALSE(fs::exists(dossier / "Images et fichiers Pack 1" / "Etoiles.dat"));
  EXPECT_FALSE(fs::exists(dossier / "CorrectionsTT.dat"));
  EXPECT_EQ(d.NombreEtoiles, 0);
  EXPECT_EQ(d.BullesAideActives, VRAI);
  EXPECT_EQ(d.PageDeGardeTerminee, VRAI);
  EXPECT_DOUBLE_EQ(d.DateHeureExercice, 2461386.5 + 6.5 / 24);
  EXPECT_TRUE(p.isVisible());
  EXPECT_EQ(ContexteAideDe(&p), 6);
  EXPECT_EQ(FichierAideApplication(),
            QString::fromStdString((dossier.Chemin() / "Aide" / "Veltaris.chm").string()));
}


// The main window fits a screen of 1024 pixels: widened only as far as the menu bar needs, its
// frame within the screen.
TEST_F(FenetrePrincipale, TientDansLEcran) {
  struct Cas { int barre, ecran, cadre, largeur; const char* quoi; };
  const Cas cas[] = {
      {975, 1024, 0, 975, "the bar's need, which fits with room for a frame"},
      {1029, 1024, 10, 1014, "a need wider than the screen: the frame ends at its edge"},
      {1029, 1024, 0, 1008, "frame not known yet: a usual one is allowed for"},
      {700, 1024, 8, 792, "never narrower than the design"},
      {975, 800, 0, 792, "a screen narrower than the design: the design"},
      {975, 0, 0, 975, "no screen known: the bar's need"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(LargeurFenetrePrincipale(792, c.barre, c.ecran, c.cadre), c.largeur) << c.quoi;

  Principal p(d);
  d.ImprimanteConfiguree = VRAI;
  p.Activation();
  const int ecran = p.screen()->availableGeometry().width();
  EXPECT_EQ(p.width(), LargeurFenetrePrincipale(792, p.menuBar()->sizeHint().width(), ecran, 0));
  EXPECT_LE(p.frameGeometry().width(), std::max(792, ecran));
}

// The pictures of the main window and of the opening screen (PNG files), whole, missing, or cut
// short: a cut one is left out as a missing one is (the main window's label holds no picture,
// the opening screen paints none). Cut by up to 4 bytes, inside the CRC of the end chunk, a PNG
// is decoded by Qt alone as a whole picture: only ImageEntiere refuses it. Cut half way, inside
// its pixel data, Qt refuses it by itself.
TEST_F(FenetrePrincipale, ImagesCoupeesCommeAbsentes) {
  const fs::path installe = plateforme::DossierProgramme() / "Images et fichiers Pack 1";
  const struct {
    const char* quoi;
    bool presente;
    int coupe;         // bytes cut off the end; -1: half the file
    bool lueParQtSeul;  // what Qt's decoder alone makes of the file
  } cas[] = {{"whole", true, 0, true},
             {"missing", false, 0, false},
             {"cut half way, in its pixel data", true, -1, false},
             {"cut by its last byte", true, 1, true},
             {"cut by the 4 bytes of its end chunk's CRC", true, 4, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.quoi);
    DossierProgrammeEssai dossier;
    const fs::path pack = dossier / "Images et fichiers Pack 1";
    fs::create_directories(pack);
    if (c.presente)
      for (const char* nom : {"Tables anciennes.png", "Page de garde.png"}) {
        fs::copy_file(installe / nom, pack / nom);
        const std::uintmax_t taille = fs::file_size(installe / nom);
        fs::resize_file(pack / nom, c.coupe < 0 ? taille / 2 : taille - c.coupe);
        // Else the case would not show what it says (ImageEntiere at work, or Qt alone).
        ASSERT_EQ(LueParQtSeul(pack / nom), c.lueParQtSeul) << nom;
      }
    const bool montree = c.presente && c.coupe == 0;
    Principal p(d);
    EXPECT_EQ(p.Image1->pixmap().isNull(), !montree);
    PageDeGarde ecran(d, nullptr);
    EXPECT_EQ(ecran.Image1.isNull(), !montree);
  }
}
