// The pole-star window: its look, the computation and page 1 at every activation, the pages
// wrapping both ways, the tooltips and the print button at every activation, the print runs
// single- and double-sided on the recording printer, a run stopped before the paper-turn
// message, a star file without the pole star, and the way in from the main window's menu.
#include <gtest/gtest.h>

#include <QTest>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "astronomie/delta_t.h"
#include "commun/fenetres/choix_annee.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "etoiles/cellules_polaire.h"
#include "etoiles/fenetres/pages_polaire.h"
#include "etoiles/fenetres/polaire.h"
#include "etoiles/tables_polaire.h"
#include "plateforme/boite_image.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/documents.h"
#include "principal/fenetres/principal_fenetre.h"
#include "tests/commun/bloc.h"
#include "tests/commun/essai_fenetre_document.h"
#include "tests/commun/instant.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/etoiles/fichiers_etoiles.h"
#include "tests/principal/outils_fenetres.h"

using namespace plateforme;

namespace {

class FenetrePolaire : public EssaiFenetreDocument {
 protected:
  void SetUp() override {
    EssaiFenetreDocument::SetUp();
    // What the year dialog leaves: the year, today's date in it, its Delta T.
    JourJulienDeLaDate(d, 2026, 6, 15, 14.0f, 25, 10);
    CalculeDeltaT(d);
  }

  // The picture of screen page n, drawn apart.
  QImage ImageDeLaPage(const Polaire& w, int page) {
    const int16_t moitie = d.TableAMoitie;
    const QImage image =
        ImageDe(*w.Picture1, [this, page](Surface& s) { AffichePagePolaire(s, d, page); });
    d.TableAMoitie = moitie;
    return image;
  }

  // Which document page a print job holds, by its texts.
  static std::string PageDuTravail(const ImprimanteEnregistreuse::Travail& t) {
    const std::vector<QString> textes = t.Textes();
    auto a = [&](const char* texte) {
      return std::find(textes.begin(), textes.end(), QString::fromUtf8(texte)) != textes.end();
    };
    if (a("Veltaris – Année 2026") && a("Tables de l'") && a("Étoile Polaire")) return "garde";
    if (a("Table A. - Première correction à la hauteur"))
      return a("  0°") ? "A (0)" : a("360°") ? "A (360)" : "A ?";
    if (a("Table B. - Deuxième correction à la hauteur") &&
        a("Table C. - Troisième correction à la hauteur"))
      return "B et C";
    if (a("Azimut de l'Étoile Polaire")) return "azimut";
    if (textes == std::vector<QString>{"", "."}) return "point";
    return "?";
  }
  std::vector<std::string> Travaux() const { return TravauxNommes(PageDuTravail); }

};

}  // namespace

TEST_F(FenetrePolaire, ActivationsPagesBullesEtImpression) {
  for (int k = 0; k <= 3170; ++k) d.CellulesTexte[k] = "x";
  d.PageAffichee = 4;
  Polaire w(d, nullptr);
  EXPECT_EQ(w.objectName(), "Polaire");
  EXPECT_EQ(w.windowTitle(), " Tables spéciales pour l'étoile polaire");
  EXPECT_EQ(ContexteAideDe(&w), 20);
  EXPECT_EQ(w.Picture1->geometry(), QRect(0, 0, 800, 528));
  const BoutonAttendu boutons[] = {
      {w.Command2, "&Impression", QRect(80, 532, 105, 17), "Imprimer les tables de l'Étoile Polaire"},
      {w.Command4, "Page &Précédente", QRect(256, 532, 105, 17), "Page précédente"},
      {w.Command5, "Page &Suivante", QRect(416, 532, 105, 17), "Page suivante"},
      {w.Command1, "&Retour", QRect(592, 532, 121, 17), "Retour à l'écran principal"},
  };
  VerifieBoutons(boutons);
  // Loading: page 1, every date at 0 h UT, the title-page lines; nothing computed yet.
  EXPECT_EQ(d.PageAffichee, 1);
  EXPECT_EQ(d.Jour, 1);
  EXPECT_EQ(d.Mois, 1);
  EXPECT_EQ(d.Heure, 0);
  EXPECT_EQ(d.Minute, 0);
  EXPECT_EQ(d.Seconde, 0);
  EXPECT_EQ(d.TitreDocument, "Veltaris – Année 2026");
  EXPECT_EQ(d.LigneGarde1, "Tables de l'");
  EXPECT_EQ(d.LigneGarde2, "Étoile Polaire");
  EXPECT_EQ(d.LigneGarde3, "");
  EXPECT_EQ(d.CellulesTexte[0], "x");

  w.show();
  w.Activation();
  // Computed: Table A in cell 0, the unused cells emptied, the azimuth's last cell written.
  EXPECT_NE(d.CellulesTexte[0], "x");
  EXPECT_EQ(d.CellulesTexte[1500], "");
  EXPECT_NE(d.CellulesTexte[polaire::CelluleAzimut(18, 8)], "x");
  EXPECT_EQ(d.Mois, 12);
  EXPECT_EQ(d.Jour, 31);
  EXPECT_FALSE(w.Command2->isEnabled()) << "no printer set up";
  EXPECT_FALSE(PointeurEstSablier()) << "the hourglass only while computing";
  VerifieBulles(boutons, true);
  EXPECT_EQ(d.PageAffichee, 1);
  EXPECT_EQ(w.Picture1->Image(), ImageDeLaPage(w, 1));

  // Five pages, wrapping both ways, drawn without computing.
  d.CellulesTexte[1500] = "gardé";
  w.Command4->click();
  EXPECT_EQ(d.PageAffichee, 5);
  EXPECT_EQ(w.Picture1->Image(), ImageDeLaPage(w, 5));
  w.Command5->click();
  EXPECT_EQ(d.PageAffichee, 1);
  for (int page = 2; page <= 5; ++page) {
    w.Command5->click();
    EXPECT_EQ(d.PageAffichee, page);
    EXPECT_EQ(w.Picture1->Image(), ImageDeLaPage(w, page)) << page;
  }
  EXPECT_EQ(d.TableAMoitie, 360) << "page 2 showed the second half";
  EXPECT_NE(ImageDeLaPage(w, 1), ImageDeLaPage(w, 2));
  w.Command5->click();
  EXPECT_EQ(d.PageAffichee, 1);
  EXPECT_EQ(d.TableAMoitie, 0);
  EXPECT_EQ(d.CellulesTexte[1500], "gardé");
  // Page Up and Page Down do nothing here.
  QTest::keyClick(w.Command5, Qt::Key_PageDown);
  QTest::keyClick(w.Command4, Qt::Key_PageUp);
  EXPECT_EQ(d.PageAffichee, 1);

  // Every activation: the tooltips as BullesAideActives says, the print button as
  // ImprimanteConfiguree says, the tables computed again, page 1 drawn.
  w.Command5->click();
  w.Command5->click();
  d.BullesAideActives = FAUX;
  d.ImprimanteConfiguree = VRAI;
  w.Activation();
  EXPECT_EQ(d.CellulesTexte[1500], "") << "computed again";
  EXPECT_EQ(d.PageAffichee, 1);
  EXPECT_EQ(w.Picture1->Image(), ImageDeLaPage(w, 1));
  EXPECT_TRUE(w.Command2->isEnabled());
  VerifieBulles(boutons, false);
  d.BullesAideActives = VRAI;
  d.ImprimanteConfiguree = FAUX;
  w.Activation();
  EXPECT_FALSE(w.Command2->isEnabled());
  VerifieBulles(boutons, true);
  // The page buttons step from page 1 again.
  w.Command5->click();
  EXPECT_EQ(d.PageAffichee, 2);

  // Escape on any button is "&Retour".
  QTest::keyClick(w.Command4, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(FenetrePolaire, ImpressionRectoPuisRectoVerso) {
  d.ImprimanteConfiguree = VRAI;
  Polaire w(d, nullptr);
  w.show();
  w.Activation();
  w.Command5->click();
  w.Command5->click();
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire();  // the title page
    w.Command2->click();
  }
  EXPECT_EQ(Travaux(),
            (std::vector<std::string>{"garde", "A (0)", "A (360)", "B et C", "azimut"}));
  for (size_t k = 1; k < imprimante->travaux.size(); ++k)
    EXPECT_EQ(imprimante->travaux[k].feuilles.size(), 1u) << "page " << k << " fits one sheet";
  EXPECT_EQ(d.EchelleImpression, 0.875f);
  EXPECT_TRUE(w.isVisible()) << "a complete run leaves the window open";
  // The title page's window activated the document again: page 1.
  EXPECT_EQ(d.PageAffichee, 1);
  EXPECT_EQ(w.Picture1->Image(), ImageDeLaPage(w, 1));
  // The printed values are the cells'.
  const auto textes = imprimante->travaux[4].Textes();
  EXPECT_NE(std::find(textes.begin(), textes.end(),
                      QString::fromStdString(d.CellulesTexte[polaire::CelluleAzimut(18, 8)])),
            textes.end());

  imprimante->travaux.clear();
  d.RectoVerso = VRAI;
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire().RepondOK();  // the title page, the paper-turn message
    w.Command2->click();
    ASSERT_EQ(scenario.Demandes().size(), 2u);
    const Message& m = scenario.Demandes()[1].message;
    EXPECT_EQ(m.texte,
              "Retourner la rame de papier quand l'impression des pages impaires est terminée, "
              "c'est-à-dire après l'impression de la table des azimuts de l'Étoile Polaire, puis "
              "appuyez sur OK");
    EXPECT_EQ(m.titre, "IMPRESSION EN COURS");
    EXPECT_EQ(m.boutons, Boutons::OK);
    EXPECT_EQ(m.icone, Icone::Information);
    EXPECT_FALSE(m.boutonAide);
    EXPECT_EQ(m.contexteAide, 1000);
  }
  // The odd sheets (title, A from 180 degrees, azimuth), the message, then A from 0 degrees,
  // B and C, and the dot sheet after an empty line.
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"garde", "A (360)", "azimut", "A (0)", "B et C",
                                                 "point"}));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(miseEnPage + testImprimante, 0);
}

TEST_F(FenetrePolaire, AbandonAvantLeMessageFermeLaFenetre) {
  d.ImprimanteConfiguree = VRAI;
  d.RectoVerso = VRAI;
  // The printer cannot mark the right-hand 850 twips of the sheet: each table page runs onto a
  // second sheet, the title page does not.
  imprimante->bordDroit = 850;
  ScenarioVerifie scenario;
  QPointer<Polaire> w = new Polaire(d, nullptr);
  scenario.Remplit([&scenario](QWidget& f) {
    scenario.LaisseFaire();     // the title page
    scenario.RepondAnnuler();   // "Annuler" at the page-count question of Table A (360)
    static_cast<Polaire&>(f).Command2->click();
  });
  OuvreModal(w, nullptr);
  EXPECT_TRUE(w.isNull()) << "the abandoned run closed the window";
  EXPECT_EQ(Travaux(), std::vector<std::string>{"garde"});
  EXPECT_EQ(imprimante->annulations, 1);
  EXPECT_EQ(miseEnPage, 1);
  // No paper-turn message, no other page, no dot sheet.
  for (const Demande& dm : scenario.Demandes())
    EXPECT_NE(dm.message.titre, "IMPRESSION EN COURS");
}

TEST_F(FenetrePolaire, FichierSansEtoilePolaire) {
  DossierProgrammeEssai dossier;
  std::vector<EnregistrementEtoile> dix;
  for (int k = 0; k < 10; ++k) dix.push_back(EtoileFaite("Alp ", "Essai", 10.0 * k, 20.0));
  EcritFichierEtoiles(dossier, dix);
  for (int k = 0; k <= 3170; ++k) d.CellulesTexte[k] = "x";
  ScenarioVerifie scenario;
  QPointer<Polaire> w = new Polaire(d, nullptr);
  scenario.Remplit([](QWidget& f) {
    // Closes by itself once the message is answered.
    EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.isVisible(); }));
  });
  scenario.RepondOK();
  OuvreModal(w, nullptr);
  EXPECT_TRUE(w.isNull());
  const std::vector<Message> boites = Boites(scenario);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "     Le fichier des étoiles ne contient pas l'Étoile Polaire.");
  EXPECT_EQ(boites[0].boutons, Boutons::OK);
  EXPECT_EQ(boites[0].icone, Icone::Exclamation);
  EXPECT_TRUE(boites[0].boutonAide);
  EXPECT_EQ(boites[0].contexteAide, 20);
  // Nothing computed.
  EXPECT_EQ(d.CellulesTexte[0], "x");
  EXPECT_EQ(d.CellulesTexte[1500], "x");
  EXPECT_EQ(d.CellulesTexte[3170], "x");
}

TEST_F(FenetrePolaire, DepuisLeMenuApresLeChoixDeLAnnee) {
  ReinitialiseFabriques();
  Principal p(d);
  ASSERT_TRUE(p.Action(QStringLiteral("Polaris"))->isEnabled());
  ScenarioVerifie scenario;
  scenario.Remplit([](QWidget& f) {
    auto& choix = static_cast<ChoixAnnée&>(f);
    choix.HScroll4->setValue(1950);
    choix.Command1->click();
  });
  bool vu = false;
  scenario.Remplit([this, &vu](QWidget& f) {
    vu = true;
    auto& w = dynamic_cast<Polaire&>(f);
    EXPECT_EQ(d.TitreDocument, "Veltaris – Année 1950");
    EXPECT_EQ(d.PageAffichee, 1);
    EXPECT_FALSE(d.CellulesTexte[polaire::CelluleTableB(13, 8)].empty());
    w.Command1->click();
  });
  p.Commande(QStringLiteral("Polaris"));
  EXPECT_TRUE(vu);
  EXPECT_EQ(d.ContexteAideCourant, 20);
  EXPECT_EQ(FenetresOuvertes(scenario), (std::vector<QString>{"ChoixAnnée", "Polaire"}));
}
