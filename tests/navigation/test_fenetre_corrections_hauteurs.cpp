// The altitude-correction tables window: its look, the computation and page 1 at loading, the
// fourteen pages wrapping both ways by the buttons and the page keys, the tooltips, the print runs
// single- and double-sided on the recording printer with every printed page at one scale and
// centred by its own area, and a run abandoned at any page closing the window.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "navigation/cellules_corrections_hauteurs.h"
#include "navigation/corrections_hauteurs.h"
#include "navigation/fenetres/corrections_hauteurs_fenetre.h"
#include "navigation/fenetres/pages_corrections_hauteurs.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/essai_fenetre_document.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/principal/outils_fenetres.h"

using namespace plateforme;
using namespace corrections_hauteurs;

namespace {

class FenetreCorrectionsHauteurs : public EssaiFenetreDocument {
 protected:
  // Screen page `page` drawn apart.
  QImage PageAPart(const CorrectionsHauteurs& w, int page) {
    return ImageAPart(w, [&](Surface& s) { AffichePage(s, d, page); });
  }

  // The texts of printed page `page` as the page engine draws them.
  std::vector<QString> TextesPapier(int page) {
    SurfaceEnregistreuse s;
    s.imprimante = true;
    const PageCorrections p = PagePapier(page);
    DessinePage(s, d, *p.page, p.geometrie, p.arguments);
    std::vector<QString> r;
    for (const Trace* t : s.Textes()) r.push_back(t->texte);
    return r;
  }
  // What each print job holds: "garde", the printed page's number, "point".
  std::vector<std::string> Travaux() {
    std::vector<std::vector<QString>> pages;
    for (int p = 1; p <= NombrePagesImprimees; ++p) pages.push_back(TextesPapier(p));
    std::vector<std::string> r;
    for (const auto& t : imprimante->travaux) {
      const std::vector<QString> textes = t.Textes();
      std::string quoi = "?";
      auto a = [&](const char* texte) {
        return std::find(textes.begin(), textes.end(), QString::fromUtf8(texte)) != textes.end();
      };
      if (a("Veltaris – Tables de navigation") && a("Tables de corrections") && a("Pour les") &&
          a("Hauteurs observées"))
        quoi = "garde";
      else if (textes == std::vector<QString>{"."})
        quoi = "point";
      for (int p = 1; p <= NombrePagesImprimees; ++p)
        if (textes == pages[p - 1]) quoi = std::to_string(p);
      r.push_back(quoi);
    }
    return r;
  }
  static std::vector<std::string> Pages(std::vector<int> pages) {
    std::vector<std::string> r;
    for (int p : pages) r.push_back(std::to_string(p));
    return r;
  }
};

}  // namespace

TEST_F(FenetreCorrectionsHauteurs, ChargementPagesTouchesEtBulles) {
  for (int k = 0; k <= 6510; ++k) d.CellulesTexte[k] = "x";
  d.PageAffichee = 7;
  CorrectionsHauteurs w(d, nullptr);
  EXPECT_EQ(w.objectName(), "CorrectionsHauteurs");
  EXPECT_EQ(w.windowTitle(), " Tables de correction des hauteurs observées");
  EXPECT_EQ(ContexteAideDe(&w), 26);
  EXPECT_EQ(w.Picture1->geometry(), QRect(0, 0, 793, 528));
  EXPECT_FALSE(w.Picture1->isEnabled());
  const BoutonAttendu boutons[] = {
      {w.Command2, "&Impression", QRect(40, 531, 121, 18), "Imprimer les tables"},
      {w.Command4, "Page &Précédente", QRect(232, 531, 121, 18), "Page précédente"},
      {w.Command3, "Page &Suivante", QRect(440, 531, 121, 18), "Page suivante"},
      {w.Command1, "&Retour", QRect(632, 531, 121, 18), "Retour à l'écran principal"},
  };
  VerifieBoutons(boutons);
  // Loading: every cell computed, the cells above 5500 that no page reads left as they were,
  // page 1 drawn, the title-page lines, no printer.
  EXPECT_EQ(d.PageAffichee, 1);
  EXPECT_EQ(d.CellulesTexte[CelluleSoleil(0, 41)], "+16,0");
  EXPECT_EQ(d.CellulesTexte[CelluleCorrectionLune(15, 15)], "+72,0");
  EXPECT_EQ(d.CellulesTexte[5004], "");
  EXPECT_EQ(d.CellulesTexte[6510], "x");
  EXPECT_EQ(d.HauteurObservateur, 46.0f);
  EXPECT_EQ(d.TitreDocument, "Veltaris – Tables de navigation");
  EXPECT_EQ(d.LigneGarde1, "Tables de corrections");
  EXPECT_EQ(d.LigneGarde2, "Pour les");
  EXPECT_EQ(d.LigneGarde3, "Hauteurs observées");
  EXPECT_FALSE(w.Command2->isEnabled()) << "no printer set up";
  EXPECT_FALSE(PointeurEstSablier());
  EXPECT_EQ(w.Picture1->Image(), PageAPart(w, 1));

  w.show();
  w.Activation();
  VerifieBulles(boutons, true);

  // Paging only redraws: a cell changed after loading stays as it is.
  d.CellulesTexte[CelluleHauteurOeil(0)] = "témoin";
  // Backwards from page 1 wraps to 14, forwards from 14 to 1; each page as drawn apart.
  w.Command4->click();
  EXPECT_EQ(d.PageAffichee, 14);
  EXPECT_EQ(w.Picture1->Image(), PageAPart(w, 14));
  std::vector<QImage> images(NombrePagesEcran + 1);
  for (int page = 1; page <= NombrePagesEcran; ++page) {
    w.Command3->click();
    EXPECT_EQ(d.PageAffichee, page);
    images[page] = PageAPart(w, page);
    EXPECT_EQ(w.Picture1->Image(), images[page]) << page;
  }
  for (int page = 1; page <= NombrePagesEcran; ++page)
    if (page > 1) {
      EXPECT_NE(images[page], images[page - 1]) << page;
    }
  EXPECT_EQ(d.CellulesTexte[CelluleHauteurOeil(0)], "témoin");
  // Page Up and Page Down on each of the four buttons.
  d.PageAffichee = 1;
  w.Dessine();
  for (QPushButton* b : {w.Command1, w.Command2, w.Command3, w.Command4}) {
    QTest::keyClick(b, Qt::Key_PageUp);
    EXPECT_EQ(d.PageAffichee, 14) << b->objectName().toStdString();
    QTest::keyClick(b, Qt::Key_PageDown);
    EXPECT_EQ(d.PageAffichee, 1) << b->objectName().toStdString();
  }
  QTest::keyClick(w.Command1, Qt::Key_PageDown);
  QTest::keyClick(w.Command2, Qt::Key_PageDown);
  EXPECT_EQ(d.PageAffichee, 3);
  EXPECT_EQ(w.Picture1->Image(), images[3]);
  EXPECT_TRUE(w.isVisible());

  // Every activation sets the tooltips as BullesAideActives says, and keeps the page.
  d.BullesAideActives = FAUX;
  w.Activation();
  VerifieBulles(boutons, false);
  EXPECT_EQ(d.PageAffichee, 3);
  d.BullesAideActives = VRAI;
  w.Activation();
  EXPECT_EQ(w.Command3->toolTip(), "Page suivante");
}

TEST_F(FenetreCorrectionsHauteurs, EchapSurChaqueBoutonFerme) {
  for (int k = 0; k < 4; ++k) {
    CorrectionsHauteurs w(d, nullptr);
    w.show();
    w.Activation();
    QPushButton* b[] = {w.Command1, w.Command2, w.Command3, w.Command4};
    QTest::keyClick(b[k], Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible()) << k;
  }
}

TEST_F(FenetreCorrectionsHauteurs, ImpressionRectoPuisRectoVerso) {
  d.ImprimanteConfiguree = VRAI;
  CorrectionsHauteurs w(d, nullptr);
  w.show();
  w.Activation();
  EXPECT_TRUE(w.Command2->isEnabled());
  w.Command3->click();
  w.Command3->click();
  const QImage avant = w.Picture1->Image();
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire();  // the title page
    w.Command2->click();
  }
  std::vector<std::string> attendus = {"garde"};
  for (const std::string& p : Pages({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})) attendus.push_back(p);
  EXPECT_EQ(Travaux(), attendus);
  EXPECT_EQ(d.PageImprimee, 12);
  // Every page at the scale of 11636 x 13338 on A4 less 567 twips a side, 7/8, centred by its
  // own drawn area: its outer frame, the last box drawn, lies where that centring puts it.
  ASSERT_EQ(imprimante->travaux.size(), 13u);
  struct Cadre {
    double x1, y1, x2, y2;  // the outer frame in design twips
    double largeur, hauteur;  // the drawn area
  };
  auto cadre = [](int page) -> Cadre {
    if (page <= 8) return {0, 1602, 11476, 11538, 11476, 11538};
    if (page == 9) return {368, 7092, 10254, 9468, 10632, 9468};
    if (page == 10) return {0, 9000 - 18, 10596, 9000 + 1458, 10596, 10458};
    return {0, 1062, 11636, 13338, 11636, 13338};
  };
  for (int page = 1; page <= 12; ++page) {
    const auto& travail = imprimante->travaux[static_cast<size_t>(page)];
    ASSERT_EQ(travail.feuilles.size(), 1u) << "page " << page << " fits one sheet";
    EXPECT_EQ(travail.orientation, 1) << "portrait";
    const Trace* dernier = nullptr;
    for (const Trace& t : travail.feuilles[0])
      if (t.genre == Trace::Genre::Boite) dernier = &t;
    ASSERT_NE(dernier, nullptr);
    const Cadre c = cadre(page);
    const double s = 0.875;
    const double ox = (11906 - 2 * 567 - c.largeur * s) / 2 + 567;
    const double oy = (16838 - 2 * 567 - c.hauteur * s) / 2 + 567;
    EXPECT_NEAR(dernier->x1, ox + s * c.x1, 1e-3) << page;
    EXPECT_NEAR(dernier->y1, oy + s * c.y1, 1e-3) << page;
    EXPECT_NEAR(dernier->x2, ox + s * c.x2, 1e-3) << page;
    EXPECT_NEAR(dernier->y2, oy + s * c.y2, 1e-3) << page;
    EXPECT_EQ(dernier->largeurTrait, 1) << page;
    // Titles at round(10 x 7/8) = 9 points, values at 7.
    const Trace& titre = travail.feuilles[0].front();
    EXPECT_EQ(titre.police.taille, 9) << page;
    EXPECT_TRUE(titre.police.gras) << page;
    EXPECT_EQ(titre.police.nom, "Arial") << page;
  }
  EXPECT_EQ(d.EchelleImpression, 0.875f);
  const auto valeur = [&](int job, const QString& texte) -> const Trace* {
    for (const Trace& t : imprimante->travaux[static_cast<size_t>(job)].feuilles[0])
      if (t.texte == texte) return &t;
    return nullptr;
  };
  ASSERT_NE(valeur(11, "+72,0"), nullptr);
  EXPECT_EQ(valeur(11, "+72,0")->police.taille, 7);
  // The diameters stand 20 twips of the paper left of their column.
  const double ox = (11906 - 2 * 567 - 11636 * 0.875) / 2 + 567;
  ASSERT_NE(valeur(11, " 29,5"), nullptr);
  EXPECT_NEAR(valeur(11, " 29,5")->x1, ox + 0.875 * 1238 - 20, 1e-3);
  EXPECT_NEAR(valeur(11, "+58,7")->x1, ox + 0.875 * 1238, 1e-3);
  // The screen keeps its page.
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(d.PageAffichee, 3);
  EXPECT_EQ(w.Picture1->Image(), avant);

  imprimante->travaux.clear();
  d.RectoVerso = VRAI;
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire().RepondOK();  // the title page, the paper-turn message
    w.Command2->click();
    const std::vector<Message> boites = Boites(scenario);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].texte,
              "Retourner la rame de papier quand l'impression des pages impaires est terminée, "
              "c'est-à-dire après l'impression de la deuxième correction pour la Lune, puis "
              "appuyez sur OK");
    EXPECT_EQ(boites[0].titre, "IMPRESSION EN COURS");
    EXPECT_EQ(boites[0].boutons, Boutons::OK);
    EXPECT_EQ(boites[0].icone, Icone::Information);
    EXPECT_FALSE(boites[0].boutonAide);
    EXPECT_EQ(boites[0].contexteAide, 1000);
    EXPECT_EQ(boites[0].fichierAide, FichierAideProgramme());
  }
  // Even pages, the message, odd pages, the dot sheet (a dot alone, no empty line).
  attendus = {"garde"};
  for (const std::string& p : Pages({2, 4, 6, 8, 10, 12, 1, 3, 5, 7, 9, 11})) attendus.push_back(p);
  attendus.push_back("point");
  EXPECT_EQ(Travaux(), attendus);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(d.PageAffichee, 3);
  EXPECT_EQ(w.Picture1->Image(), avant);
  EXPECT_EQ(miseEnPage + testImprimante, 0);
}

// A printer that fails at any page of the run: the error is said, the test panel opens, the run
// stops there and the window closes; the pages before it stay printed.
TEST_F(FenetreCorrectionsHauteurs, AbandonAChaquePageFermeLaFenetre) {
  d.ImprimanteConfiguree = VRAI;
  for (int page = 1; page <= NombrePagesImprimees; ++page) {
    imprimante->travaux.clear();
    imprimante->travauxAvantPanne = page;  // the title page and pages 1 .. page - 1 print
    testImprimante = 0;
    ScenarioVerifie scenario;
    QPointer<CorrectionsHauteurs> w = new CorrectionsHauteurs(d, nullptr);
    scenario.Remplit([&scenario](QWidget& f) {
      scenario.LaisseFaire();  // the title page
      scenario.RepondOK();     // the printer error
      f.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    OuvreModal(w, nullptr);
    EXPECT_TRUE(w.isNull()) << page << ": the abandoned run closed the window";
    EXPECT_EQ(TitresBoites(scenario),
              std::vector<QString>{"Paramètres d'impression incompatibles avec le système"});
    EXPECT_EQ(imprimante->travaux.size(), static_cast<size_t>(page)) << page;
    EXPECT_EQ(testImprimante, 1) << page;
  }
}

// Double-sided, with a printer that cannot mark the last 3000 twips of the sheet: page 12, the
// tallest and the last of the first pass, runs onto a second sheet; "Annuler" at the question
// opens the margins dialog and closes the window.
TEST_F(FenetreCorrectionsHauteurs, DebordementAnnuleFermeLaFenetre) {
  d.ImprimanteConfiguree = VRAI;
  d.RectoVerso = VRAI;
  imprimante->bordBas = 3000;
  ScenarioVerifie scenario;
  QPointer<CorrectionsHauteurs> w = new CorrectionsHauteurs(d, nullptr);
  scenario.Remplit([&scenario](QWidget& f) {
    scenario.LaisseFaire();     // the title page
    scenario.RepondAnnuler();   // the page-count question
    f.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
  });
  OuvreModal(w, nullptr);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"garde", "2", "4", "6", "8", "10"}));
  EXPECT_EQ(miseEnPage, 1);
  EXPECT_EQ(testImprimante, 0);
}
