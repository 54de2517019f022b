// The windows of the permanent tables: their look, what they compute and draw at loading and
// at activation, the paging (the conversion's cycle and page keys, the interpolation's minutes
// ±1 and ±10 round the hour, the passage corrections' switch and caption), the print runs single-
// and double-sided on the recording printer, the minute given back after a run, an abandoned
// page closing the window, and the way in from the main window's menu.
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
#include "permanente/conversion.h"
#include "permanente/corrections_astres.h"
#include "permanente/fenetres/astres.h"
#include "permanente/fenetres/conversion_fenetre.h"
#include "permanente/fenetres/interpolation_fenetre.h"
#include "permanente/fenetres/page_interpolation.h"
#include "permanente/fenetres/pages_conversion.h"
#include "permanente/fenetres/pages_corrections_astres.h"
#include "permanente/interpolation.h"
#include "plateforme/boite_image.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/documents.h"
#include "principal/fenetres/principal_fenetre.h"
#include "tests/commun/bloc.h"
#include "tests/commun/essai_fenetre_document.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/principal/outils_fenetres.h"

using plateforme::BoiteImage;
using plateforme::Boutons;
using plateforme::Icone;
using plateforme::ImprimanteEnregistreuse;
using plateforme::Message;
using plateforme::Surface;
using plateforme::Trace;

namespace {

class FenetresPermanente : public EssaiFenetreDocument {
 protected:
  // What a print job holds: a title page, a page by its content, the dot sheet (with or
  // without its empty line).
  static std::string PageDuTravail(const ImprimanteEnregistreuse::Travail& t) {
    const std::vector<QString> textes = t.Textes();
    auto a = [&](const std::string& texte) {
      return std::find(textes.begin(), textes.end(), QString::fromStdString(texte)) != textes.end();
    };
    if (a("Veltaris – Partie permanente")) {
      if (a("Tables de conversion")) return "garde conversion";
      if (a("Tables d'interpolation") && a("Générales")) return "garde interpolation";
      if (a("Tables d'interpolation") && a("Aux passages") && a("Levers et couchers"))
        return "garde astres";
    }
    if (a("TRANSFORMATION DES UNITÉS DE TEMPS EN LONGITUDE")) return "temps";
    if (a("TRANSFORMATION DE LA LONGITUDE EN UNITÉS DE TEMPS")) {
      if (a("    0° à 36°") && a("144° à 180°")) return "0°";
      if (a("180° à 216°") && a("324° à 360°")) return "180°";
      if (a("ARGUMENT\u00A0: MINUTES DE LONGITUDE")) return "minutes";
    }
    if (a("TABLES D'INTERPOLATION GÉNÉRALES"))
      for (int m = 0; m < 60; m += 2)
        if (a(TitreMinuteInterpolation(m)) && a(TitreMinuteInterpolation(m + 1)))
          return std::to_string(m);
    if (a("CORRECTION À L'HEURE DU PASSAGE POUR LES ASTRES ERRANTS") && a("par")) return "planètes";
    if (a("CORRECTION À L'HEURE DU PASSAGE ET AUX HEURES DE LEVERS ET COUCHERS DE LA LUNE") &&
        a("pour 10°"))
      return "lune";
    if (textes == std::vector<QString>{"", "."}) return "point";
    if (textes == std::vector<QString>{"."}) return "point seul";
    return "?";
  }
  std::vector<std::string> Travaux() const { return TravauxNommes(PageDuTravail); }
  // The minutes from `debut` to 58 by `pas`.
  static std::vector<std::string> Minutes(int debut, int pas) {
    std::vector<std::string> r;
    for (int m = debut; m < 60; m += pas) r.push_back(std::to_string(m));
    return r;
  }
  void VerifieMessage(const std::vector<Message>& boites, const std::string& fin) {
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].texte.toStdString(),
              "Retourner la rame de papier quand l'impression des pages impaires est terminée, "
              "c'est-à-dire après l'impression " +
                  fin);
    EXPECT_EQ(boites[0].titre, "IMPRESSION EN COURS");
    EXPECT_EQ(boites[0].boutons, Boutons::OK);
    EXPECT_EQ(boites[0].icone, Icone::Information);
    EXPECT_FALSE(boites[0].boutonAide);
    EXPECT_EQ(boites[0].contexteAide, 1000);
  }
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Conversion

TEST_F(FenetresPermanente, ConversionChargementPagesEtTouches) {
  for (int k = 0; k <= 6510; ++k) d.CellulesTexte[k] = "x";
  d.PageAffichee = 3;
  ::Conversion w(d, nullptr);
  EXPECT_EQ(w.objectName(), "Conversion");
  EXPECT_EQ(w.windowTitle(),
            " Conversion des unités de temps en longitude et des unités de longitude en temps");
  EXPECT_EQ(ContexteAideDe(&w), 21);
  EXPECT_EQ(w.size(), QSize(794, 551));
  EXPECT_EQ(w.Picture1->geometry(), QRect(0, 0, 793, 529));
  EXPECT_FALSE(w.Picture1->isEnabled());
  const std::vector<BoutonAttendu> boutons = {
      {w.Command2, "&Impression", QRect(40, 532, 113, 17), "Imprimer les tables de conversion"},
      {w.Command3, "Page &Précédente", QRect(232, 532, 113, 17), "Page précédente"},
      {w.Command4, "Page &Suivante", QRect(424, 532, 113, 17), "Page suivante"},
      {w.Command1, "&Retour", QRect(600, 532, 153, 17), "Retour à l'écran principal"},
  };
  VerifieBoutons(boutons);
  // Loading: every cell of the four pages, page 1 drawn, the title-page lines.
  EXPECT_EQ(d.CellulesTexte[CelluleConversionHeure(7, 1)], "105");
  EXPECT_EQ(d.CellulesTexte[CelluleConversionMinuteArc(60, 5)], "03");
  EXPECT_EQ(d.CellulesTexte[3366], "x");
  EXPECT_EQ(d.PageAffichee, 1);
  EXPECT_EQ(w.Degres().DegreDebutEcran, 0);
  EXPECT_EQ(w.Picture1->Image(),
            ImageDe(*w.Picture1, [this](Surface& s) { conversion::AfficheConversionTemps(s, d); }));
  EXPECT_EQ(d.TitreDocument, "Veltaris – Partie permanente");
  EXPECT_EQ(d.LigneGarde1, "Tables de conversion");
  EXPECT_EQ(d.LigneGarde2, "");
  EXPECT_EQ(d.LigneGarde3, "");
  EXPECT_FALSE(w.Command2->isEnabled()) << "no printer set up";

  w.show();
  w.Activation();
  VerifieBulles(boutons, true);
  EXPECT_FALSE(plateforme::PointeurEstSablier());

  const QImage degres0 = ImageDe(
      *w.Picture1, [this](Surface& s) { conversion::AfficheConversionDegreLongitude(s, d, 0); });
  const QImage degres180 = ImageDe(
      *w.Picture1, [this](Surface& s) { conversion::AfficheConversionDegreLongitude(s, d, 180); });
  const QImage minutes = ImageDe(
      *w.Picture1, [this](Surface& s) { conversion::AfficheConversionMinuteLongitude(s, d); });
  const QImage temps = w.Picture1->Image();
  const QImage* images[] = {nullptr, &temps, &degres0, &degres180, &minutes};
  // The pages in a cycle both ways; pages 2 and 3 set their first degree each time.
  struct Pas {
    QPushButton* bouton;
    int page;
  } const pas[] = {{w.Command4, 2}, {w.Command4, 3}, {w.Command4, 4}, {w.Command4, 1},
                   {w.Command3, 4}, {w.Command3, 3}, {w.Command3, 2}, {w.Command3, 1}};
  for (const Pas& p : pas) {
    p.bouton->click();
    EXPECT_EQ(d.PageAffichee, p.page) << p.bouton->text().toStdString();
    EXPECT_EQ(w.Picture1->Image(), *images[p.page]) << p.page;
    if (p.page == 2 || p.page == 3) {
      EXPECT_EQ(w.Degres().DegreDebutEcran, p.page == 2 ? 0 : 180);
    }
  }
  // Page Down and Page Up on any button turn the page; other keys do nothing.
  QTest::keyClick(w.Command1, Qt::Key_PageDown);
  EXPECT_EQ(d.PageAffichee, 2);
  QTest::keyClick(w.Command3, Qt::Key_PageDown);
  EXPECT_EQ(d.PageAffichee, 3);
  EXPECT_EQ(w.Picture1->Image(), degres180);
  QTest::keyClick(w.Command4, Qt::Key_PageUp);
  QTest::keyClick(w.Command4, Qt::Key_PageUp);
  QTest::keyClick(w.Command4, Qt::Key_PageUp);
  EXPECT_EQ(d.PageAffichee, 4);
  for (int touche : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up})
    QTest::keyClick(w.Command4, static_cast<Qt::Key>(touche));
  EXPECT_EQ(d.PageAffichee, 4);

  // An activation sets the tooltips only: nothing is computed or drawn again.
  d.CellulesTexte[CelluleConversionHeure(7, 1)] = "y";
  d.BullesAideActives = FAUX;
  w.Activation();
  VerifieBulles(boutons, false);
  EXPECT_EQ(d.CellulesTexte[CelluleConversionHeure(7, 1)], "y");
  EXPECT_EQ(w.Picture1->Image(), minutes);

  QTest::keyClick(w.Command3, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(FenetresPermanente, ConversionImpressionRectoPuisRectoVerso) {
  d.ImprimanteConfiguree = VRAI;
  ::Conversion w(d, nullptr);
  w.show();
  w.Activation();
  EXPECT_TRUE(w.Command2->isEnabled());
  w.Command4->click();
  w.Command4->click();
  ASSERT_EQ(d.PageAffichee, 3);
  const QImage avant = w.Picture1->Image();
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire();  // the title page
    w.Command2->click();
  }
  EXPECT_EQ(Travaux(),
            (std::vector<std::string>{"garde conversion", "temps", "0°", "180°", "minutes"}));
  // Every page at page 1's scale, centred by its own size.
  ASSERT_EQ(imprimante->travaux.size(), 5u);
  EXPECT_EQ(d.EchelleImpression, 0.875f);
  const double s = 0.875, zoneX = 11906 - 2 * 567, zoneY = 16838 - 2 * 567;
  const double tailles[][2] = {{11045, 12060}, {9536, 11538}, {9536, 11538}, {7336, 10188}};
  for (size_t k = 1; k < 5; ++k) {
    const auto& feuilles = imprimante->travaux[k].feuilles;
    ASSERT_EQ(feuilles.size(), 1u) << "page " << k << " fits one sheet";
    double gauche = 1e9, droite = -1e9, bas = -1e9;
    for (const Trace& t : feuilles[0])
      if (t.genre == Trace::Genre::Boite) {
        gauche = std::min({gauche, t.x1, t.x2});
        droite = std::max({droite, t.x1, t.x2});
        bas = std::max({bas, t.y1, t.y2});
      } else if (t.genre == Trace::Genre::Texte && t.texte.startsWith("ARGUMENT")) {
        EXPECT_EQ(t.police.taille, 7) << "8 points at 0,875";
      }
    const double largeur = tailles[k - 1][0] * s, hauteur = tailles[k - 1][1] * s;
    EXPECT_EQ(gauche, (zoneX - largeur) / 2 + 567) << "page " << k;
    EXPECT_EQ(droite, (zoneX - largeur) / 2 + 567 + largeur) << "page " << k;
    EXPECT_EQ(bas, (zoneY - hauteur) / 2 + 567 + hauteur) << "page " << k;
  }
  // The screen keeps its page and its first degree.
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(d.PageAffichee, 3);
  EXPECT_EQ(w.Degres().DegreDebutEcran, 180);
  EXPECT_EQ(w.Picture1->Image(), avant);

  imprimante->travaux.clear();
  d.RectoVerso = VRAI;
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire().RepondOK();  // the title page, the paper-turn message
    w.Command2->click();
    VerifieMessage(Boites(scenario),
                   "des transformations des degrés de longitude, puis appuyez sur OK");
  }
  // Title, time, 180°, the message, the dot sheet after an empty line, 0°, minutes.
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"garde conversion", "temps", "180°", "point", "0°",
                                                 "minutes"}));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(d.PageAffichee, 3);
  EXPECT_EQ(w.Degres().DegreDebutEcran, 180);
  EXPECT_EQ(w.Degres().DegreDebutImpression, 0) << "the printed first degree is its own";
  EXPECT_EQ(w.Picture1->Image(), avant);
  EXPECT_EQ(miseEnPage + testImprimante, 0);
}

// "Annuler" at the page-count question of page 1: nothing more is printed, the margins dialog
// opens and the window closes.
TEST_F(FenetresPermanente, ConversionAnnuleeALaPremierePageFermeLaFenetre) {
  d.ImprimanteConfiguree = VRAI;
  imprimante->bordBas = 3700;  // page 1 runs past the printable foot; the title page does not
  ScenarioVerifie scenario;
  QPointer<::Conversion> w = new ::Conversion(d, nullptr);
  scenario.Remplit([&scenario](QWidget& f) {
    scenario.LaisseFaire();    // the title page
    scenario.RepondAnnuler();  // the page-count question of page 1
    f.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  });
  OuvreModal(w, nullptr);
  EXPECT_TRUE(w.isNull()) << "the abandoned run closed the window";
  EXPECT_EQ(TitresBoites(scenario),
            std::vector<QString>{"Paramètres d'impression incompatibles avec le système"});
  EXPECT_EQ(Travaux(), std::vector<std::string>{"garde conversion"});
  EXPECT_EQ(miseEnPage, 1);
  EXPECT_EQ(testImprimante, 0);
}

// ---------------------------------------------------------------------------------------------
// Interpolation

TEST_F(FenetresPermanente, InterpolationActivationPagesEtTouches) {
  for (int k = 0; k <= 6510; ++k) d.CellulesTexte[k] = "x";
  d.Minute = 37;
  ::Interpolation w(d, nullptr);
  EXPECT_EQ(w.objectName(), "Interpolation");
  EXPECT_EQ(w.windowTitle(), " Tables d'interpolation générales");
  EXPECT_EQ(ContexteAideDe(&w), 22);
  EXPECT_EQ(w.size(), QSize(794, 551));
  EXPECT_EQ(w.Picture1->geometry(), QRect(0, 0, 800, 529));
  EXPECT_FALSE(w.Picture1->isEnabled());
  const std::vector<BoutonAttendu> boutons = {
      {w.Command2, "&Impression", QRect(32, 532, 113, 17),
       "Imprimer les tables d'interpolation générales"},
      {w.Command3, "<<  R&etour Rapide", QRect(152, 532, 113, 17), "Retour rapide (10 minutes)"},
      {w.Command4, "< Page &Précédente", QRect(272, 532, 113, 17), "Page précédente"},
      {w.Command5, "Page &Suivante >", QRect(392, 532, 113, 17), "Page suivante"},
      {w.Command6, "&Avance Rapide >>", QRect(512, 532, 113, 17), "Avance rapide (10 minutes)"},
      {w.Command1, "&Retour", QRect(632, 532, 129, 17), "Retour à l'écran principal"},
  };
  VerifieBoutons(boutons);
  // Loading sets the minute only; the first activation computes and draws it.
  EXPECT_EQ(d.Minute, 0);
  EXPECT_EQ(d.CellulesTexte[CelluleInterpolation(1, IncrementSoleil)], "x");
  w.show();
  w.Activation();
  VerifieBulles(boutons, true);
  EXPECT_FALSE(w.Command2->isEnabled()) << "no printer set up";
  EXPECT_EQ(d.CellulesTexte[CelluleInterpolation(1, IncrementSoleil)], "  0   00,2");
  EXPECT_EQ(d.CellulesTexte[2000], "");
  EXPECT_EQ(d.TitreDocument, "Veltaris – Partie permanente");
  EXPECT_EQ(d.LigneGarde1, "Tables d'interpolation");
  EXPECT_EQ(d.LigneGarde2, "Générales");
  EXPECT_EQ(d.LigneGarde3, "");
  const auto page = [&] {
    return ImageDe(*w.Picture1, [this](Surface& s) { interpolation::AfficheInterpolation(s, d); });
  };
  EXPECT_EQ(w.Picture1->Image(), page());
  EXPECT_FALSE(plateforme::PointeurEstSablier());

  // ±1 turn round the hour; ±10 past the ends give m - 50 and m + 50. Each page is computed.
  auto calcul = std::make_unique<Définitions>();
  struct Pas {
    QPushButton* bouton;
    int minute;
  } const pas[] = {{w.Command4, 59}, {w.Command5, 0},  {w.Command4, 59}, {w.Command3, 49},
                   {w.Command6, 59}, {w.Command4, 58}, {w.Command4, 57}, {w.Command4, 56},
                   {w.Command4, 55}, {w.Command6, 5},  {w.Command4, 4},  {w.Command3, 54},
                   {w.Command6, 4},  {w.Command3, 54}};
  for (const Pas& p : pas) {
    p.bouton->click();
    ASSERT_EQ(d.Minute, p.minute) << p.bouton->text().toStdString();
    calcul->Minute = p.minute;
    CalculeInterpolation(*calcul);
    for (int r : {0, 37, 120})
      EXPECT_EQ(d.CellulesTexte[CelluleInterpolation(r, IncrementLune)],
                calcul->CellulesTexte[CelluleInterpolation(r, IncrementLune)])
          << p.minute << " " << r;
    EXPECT_EQ(w.Picture1->Image(), page()) << p.minute;
  }
  EXPECT_FALSE(plateforme::PointeurEstSablier());
  // No key but Escape does anything.
  for (int touche : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Right, Qt::Key_Left})
    QTest::keyClick(w.Command5, static_cast<Qt::Key>(touche));
  EXPECT_EQ(d.Minute, 54);

  // Every activation sets the tooltips, the print button and the title-page lines again, and
  // computes and draws the page of Minute.
  d.BullesAideActives = FAUX;
  d.ImprimanteConfiguree = VRAI;
  d.LigneGarde1 = "autre";
  d.CellulesTexte[CelluleInterpolation(0, IncrementSoleil)] = "y";
  w.Activation();
  VerifieBulles(boutons, false);
  EXPECT_TRUE(w.Command2->isEnabled());
  EXPECT_EQ(d.LigneGarde1, "Tables d'interpolation");
  EXPECT_EQ(d.CellulesTexte[CelluleInterpolation(0, IncrementSoleil)], "13   30,0");
  EXPECT_EQ(d.Minute, 54);

  QTest::keyClick(w.Command6, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(FenetresPermanente, InterpolationImpressionRendLaMinuteAffichee) {
  d.ImprimanteConfiguree = VRAI;
  ::Interpolation w(d, nullptr);
  w.show();
  w.Activation();
  w.Command6->click();
  w.Command4->click();
  w.Command4->click();
  w.Command4->click();
  ASSERT_EQ(d.Minute, 7);
  const QImage avant = w.Picture1->Image();
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire();  // the title page
    w.Command2->click();
  }
  std::vector<std::string> attendus = {"garde interpolation"};
  for (const std::string& m : Minutes(0, 2)) attendus.push_back(m);
  EXPECT_EQ(Travaux(), attendus);
  EXPECT_EQ(imprimante->travaux.size(), 31u);
  for (size_t k = 1; k < imprimante->travaux.size(); ++k)
    EXPECT_EQ(imprimante->travaux[k].feuilles.size(), 1u) << "page " << k << " fits one sheet";
  // The minute shown before is shown again, and the page buttons go on from it.
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(d.Minute, 7);
  EXPECT_EQ(d.MinuteMemorisee, 7);
  EXPECT_EQ(w.Picture1->Image(), avant);
  w.Command5->click();
  EXPECT_EQ(d.Minute, 8);
  w.Command4->click();
  EXPECT_EQ(w.Picture1->Image(), avant);

  imprimante->travaux.clear();
  d.RectoVerso = VRAI;
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire().RepondOK();  // the title page, the paper-turn message
    w.Command2->click();
    VerifieMessage(Boites(scenario), "des corrections pour 59 minutes, puis appuyez sur OK");
  }
  // The title page and minutes 2, 6 … 58; the message; 0, 4 … 56; the dot after an empty line.
  attendus = {"garde interpolation"};
  for (const std::string& m : Minutes(2, 4)) attendus.push_back(m);
  for (const std::string& m : Minutes(0, 4)) attendus.push_back(m);
  attendus.push_back("point");
  EXPECT_EQ(Travaux(), attendus);
  EXPECT_EQ(imprimante->travaux.size(), 16u + 15 + 1);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(d.Minute, 7);
  EXPECT_EQ(w.Picture1->Image(), avant);
  EXPECT_EQ(miseEnPage + testImprimante, 0);
}

// A page that fails stops the run and closes the window; the minute stays on that page.
TEST_F(FenetresPermanente, InterpolationPageManqueeFermeLaFenetre) {
  d.ImprimanteConfiguree = VRAI;
  imprimante->travauxAvantPanne = 3;  // the title page, minutes 0 and 2; minute 4 fails
  ScenarioVerifie scenario;
  QPointer<::Interpolation> w = new ::Interpolation(d, nullptr);
  scenario.Remplit([&scenario](QWidget& f) {
    auto* fenetre = static_cast<::Interpolation*>(&f);
    fenetre->Command5->click();
    scenario.LaisseFaire();  // the title page
    scenario.RepondOK();     // the printer error
    fenetre->Command2->click();
  });
  OuvreModal(w, nullptr);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"garde interpolation", "0", "2"}));
  EXPECT_EQ(testImprimante, 1);
  EXPECT_EQ(d.Minute, 4);
}

// ---------------------------------------------------------------------------------------------
// Corrections of passage, rising and setting

TEST_F(FenetresPermanente, AstresChargementBasculeEtTouches) {
  for (int k = 0; k <= 6510; ++k) d.CellulesTexte[k] = "x";
  d.ImprimanteConfiguree = VRAI;
  ::Astres w(d, nullptr);
  EXPECT_EQ(w.objectName(), "Astres");
  EXPECT_EQ(w.windowTitle(),
            " Corrections à l'heure de passage, levers et couchers pour la "
            "Lune et les astres errants");
  EXPECT_EQ(ContexteAideDe(&w), 23);
  EXPECT_EQ(w.size(), QSize(794, 556));
  EXPECT_EQ(w.Picture1->geometry(), QRect(0, 0, 793, 529));
  const std::vector<BoutonAttendu> boutons = {
      {w.Command2, "&Impression", QRect(104, 532, 97, 17), "Imprimer les tables"},
      {w.Command3, "&Astres errants", QRect(320, 532, 145, 17),
       "Afficher les corrections pour les passages des astres errants"},
      {w.Command1, "&Retour", QRect(584, 532, 105, 17), "Retour à l'écran principal"},
  };
  VerifieBoutons(boutons);
  EXPECT_TRUE(w.Command2->isEnabled());
  // Loading: both tables (cells 0 to 2000) and the Moon page.
  EXPECT_EQ(d.CellulesTexte[0], "0,2");
  EXPECT_EQ(d.CellulesTexte[CelluleCorrectionLune(40, 18)], "180,0");
  EXPECT_EQ(d.CellulesTexte[2000], "");
  EXPECT_EQ(d.CellulesTexte[2001], "x");
  EXPECT_EQ(d.TitreDocument, "Veltaris – Partie permanente");
  EXPECT_EQ(d.LigneGarde1, "Tables d'interpolation");
  EXPECT_EQ(d.LigneGarde2, "Aux passages");
  EXPECT_EQ(d.LigneGarde3, "Levers et couchers");
  const QImage lune = ImageDe(
      *w.Picture1, [this](Surface& s) { corrections_astres::AfficheCorrectionsLune(s, d); });
  const QImage planetes = ImageDe(*w.Picture1, [this](Surface& s) {
    corrections_astres::AfficheCorrectionsAstresErrants(s, d);
  });
  EXPECT_EQ(w.Picture1->Image(), lune);
  EXPECT_NE(lune, planetes);

  w.show();
  w.Activation();
  VerifieBulles(boutons, true);
  // The switch names the other page, and its tooltip follows.
  w.Command3->click();
  EXPECT_EQ(w.Command3->text(), "&Lune");
  EXPECT_EQ(w.Command3->toolTip(),
            "Afficher les corrections pour les couchers, levers et passages de la Lune");
  EXPECT_EQ(w.Picture1->Image(), planetes);
  w.Activation();
  EXPECT_EQ(w.Command3->toolTip(),
            "Afficher les corrections pour les couchers, levers et passages de la Lune");
  w.Command3->click();
  EXPECT_EQ(w.Command3->text(), "&Astres errants");
  EXPECT_EQ(w.Command3->toolTip(), "Afficher les corrections pour les passages des astres errants");
  EXPECT_EQ(w.Picture1->Image(), lune) << "the Moon page again, unchanged";

  // No page keys; an activation computes nothing.
  for (int touche : {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Right})
    QTest::keyClick(w.Command3, static_cast<Qt::Key>(touche));
  EXPECT_EQ(w.Command3->text(), "&Astres errants");
  d.CellulesTexte[0] = "y";
  d.BullesAideActives = FAUX;
  w.Activation();
  VerifieBulles(boutons, false);
  EXPECT_EQ(d.CellulesTexte[0], "y");

  // Escape on "&Impression" closes the window without printing.
  QTest::keyClick(w.Command2, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(imprimante->travaux.empty());
}

TEST_F(FenetresPermanente, AstresImpressionRectoPuisRectoVerso) {
  d.ImprimanteConfiguree = VRAI;
  ::Astres w(d, nullptr);
  w.show();
  w.Activation();
  w.Command3->click();
  const QImage avant = w.Picture1->Image();
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire();  // the title page
    w.Command2->click();
  }
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"garde astres", "planètes", "lune"}));
  for (size_t k = 1; k < imprimante->travaux.size(); ++k)
    EXPECT_EQ(imprimante->travaux[k].feuilles.size(), 1u);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Command3->text(), "&Lune");
  EXPECT_EQ(w.Picture1->Image(), avant);

  imprimante->travaux.clear();
  d.RectoVerso = VRAI;
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire().RepondOK();  // the title page, the paper-turn message
    w.Command2->click();
    VerifieMessage(Boites(scenario), "des corrections pour la Lune, puis appuyez sur OK");
  }
  // Title, Moon, the message, planets, the dot with no empty line before it.
  EXPECT_EQ(Travaux(),
            (std::vector<std::string>{"garde astres", "lune", "planètes", "point seul"}));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Command3->text(), "&Lune");
  EXPECT_EQ(w.Picture1->Image(), avant);
  EXPECT_EQ(miseEnPage + testImprimante, 0);
}

// The planet page abandoned: double-sided, no dot sheet after it; single-sided, the Moon page
// is not printed. Both close the window.
TEST_F(FenetresPermanente, AstresPagePlanetesAbandonnee) {
  d.ImprimanteConfiguree = VRAI;
  {
    d.RectoVerso = VRAI;
    imprimante->travauxAvantPanne = 2;  // the title page and the Moon; the planets fail
    ScenarioVerifie scenario;
    QPointer<::Astres> w = new ::Astres(d, nullptr);
    scenario.Remplit([&scenario](QWidget& f) {
      scenario.LaisseFaire();  // the title page
      scenario.RepondOK();     // the paper-turn message
      scenario.RepondOK();     // the printer error
      f.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    OuvreModal(w, nullptr);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(Travaux(), (std::vector<std::string>{"garde astres", "lune"}));
    EXPECT_EQ(testImprimante, 1);
  }
  imprimante->travaux.clear();
  imprimante->travauxAvantPanne = -1;
  {
    d.RectoVerso = FAUX;
    imprimante->bordBas = 4700;  // the planet table runs past the printable foot
    ScenarioVerifie scenario;
    QPointer<::Astres> w = new ::Astres(d, nullptr);
    scenario.Remplit([&scenario](QWidget& f) {
      scenario.LaisseFaire();    // the title page
      scenario.RepondAnnuler();  // the page-count question of the planet page
      f.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    OuvreModal(w, nullptr);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(Travaux(), std::vector<std::string>{"garde astres"});
    EXPECT_EQ(miseEnPage, 1);
  }
}

// ---------------------------------------------------------------------------------------------
// The menu

TEST_F(FenetresPermanente, DepuisLeMenu) {
  ReinitialiseFabriques();
  Principal p(d);
  struct Cas {
    const char* commande;
    const char* legende;
    const char* fenetre;
  } const cas[] = {
      {"Convert",
       "Conversion des unités de &Temps en longitude et des unités de longitude en temps",
       "Conversion"},
      {"interpol", "Tables d'&Interpolation générales", "Interpolation"},
      {"Desastres",
       "Corrections à l'&Heure de passage, levers et couchers pour la Lune et les astres errants",
       "Astres"},
  };
  for (const Cas& c : cas) {
    QAction* action = p.Action(QString::fromUtf8(c.commande));
    ASSERT_NE(action, nullptr) << c.commande;
    EXPECT_TRUE(action->isEnabled()) << c.commande;
    EXPECT_EQ(action->text(), QString::fromUtf8(c.legende));
    ScenarioVerifie scenario;
    bool vu = false;
    scenario.Remplit([&vu](QWidget& f) {
      vu = true;
      EXPECT_NE(f.parentWidget(), nullptr) << "owned by the main window";
      f.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    p.Commande(QString::fromUtf8(c.commande));
    EXPECT_TRUE(vu) << c.commande;
    EXPECT_EQ(FenetresOuvertes(scenario), std::vector<QString>{c.fenetre});
  }
}
