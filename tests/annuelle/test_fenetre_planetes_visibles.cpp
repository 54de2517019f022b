// The visible-planets window and its two pages.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "tests/principal/outils_fenetres.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "commun/fenetres/impression.h"
#include "plateforme/imprimantes.h"
#include "annuelle/fenetres/page_planetes_visibles.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/releve_pages.h"
#include "annuelle/fenetres/planetes_visibles_fenetre.h"

namespace {

using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;

// Rebuilds the interface colour of a role through plateforme::RGB from its red, green and blue
// parts, so the expected value has the same form as the colours the drawing records on the
// surface.
int32_t Couleur(const Définitions& d, int role) {
  const int32_t c = d.CouleursInterface[role];
  return plateforme::RGB(RougeDe(c), VertDe(c), BleuDe(c));
}

// Cells of a made-up year: Venus not visible at 18 h in every month, the rest in a
// constellation named after the cell, so that each text is found once.
void RemplitCellules(Définitions& d) {
  const char* const mois[12] = {"janvier", "février", "mars",      "avril",
                                "mai",     "juin",    "juillet",   "août",
                                "septembre", "octobre", "novembre", "décembre"};
  for (int m = 1; m <= 12; ++m) {
    // Cell 25 x m holds the month's heading, and cells 25 x m + 1 to 25 x m + 16 hold its entries.
    // For March (m = 3), the heading is cell 75, the entries are cells 76 to 91, and cell 82 reads
    // "C82".
    d.CellulesTexte[25 * m] = std::string("15 ") + mois[m - 1];
    for (int s = 1; s <= 16; ++s)
      d.CellulesTexte[25 * m + s] = s == 1 ? "non visible" : "C" + std::to_string(25 * m + s);
  }
}

// The pointers point into s.traces, so they are valid only while s lives and is not drawn on
// again.
std::vector<const Trace*> Lignes(const SurfaceEnregistreuse& s) {
  std::vector<const Trace*> r;
  for (const auto& t : s.traces)
    if (t.genre == Trace::Genre::Ligne) r.push_back(&t);
  return r;
}

// Matches coordinates exactly and in the given direction, so the same line recorded from its other
// end is not found.
bool ALigne(const SurfaceEnregistreuse& s, double x1, double y1, double x2, double y2) {
  for (const Trace* t : Lignes(s))
    if (t->x1 == x1 && t->y1 == y1 && t->x2 == x2 && t->y2 == y2) return true;
  return false;
}

class PagePlanetesVisibles : public BlocNeuf {
 protected:
  void SetUp() override {
    // Colours come first because the expected colours are read back from d.CouleursInterface. The
    // year 2010 is what the title "2010. - PLANÈTES VISIBLES" carries.
    InitialiseCouleurs(d);
    d.Annee = 2010;
    RemplitCellules(d);
  }
  // The text drawn, which must be there, once.
  const Trace& Texte(const SurfaceEnregistreuse& s, const QString& texte) {
    // When the text is missing, the failure is reported here and an empty static trace is returned
    // instead of a null reference, so the test goes on and its later checks fail against default
    // values.
    const Trace* t = s.Texte(texte);
    EXPECT_NE(t, nullptr) << texte.toStdString();
    static const Trace vide;
    return t ? *t : vide;
  }
};

}  // namespace

TEST_F(PagePlanetesVisibles, PageEcranPremierEtSecondSemestre) {
  SurfaceEnregistreuse s;
  DessinePlanètesVisibles(d, s, PageEcranPlanetes, 1);
  // A title of 25 characters starts at 6132 - 73 x 25.
  const Trace& titre = Texte(s, "2010. - PLANÈTES VISIBLES");
  EXPECT_EQ(titre.x1, 4307);
  EXPECT_EQ(titre.y1, 0);
  EXPECT_TRUE(titre.police.gras);
  EXPECT_EQ(titre.police.taille, 10);
  EXPECT_EQ(titre.police.nom, "MS Sans Serif");
  const Trace& sousTitre = Texte(s,
      "Visibilité des planètes pour un observateur situé sur l'équateur, au méridien de "
      "Greenwich (temps universel).");
  EXPECT_EQ(sousTitre.x1, 1400);
  EXPECT_EQ(sousTitre.y1, 575);
  EXPECT_TRUE(sousTitre.police.gras);
  // The header x values step by 2000 per hour column: 3325, 5325, 7325, 9325. The leading space on
  // the single-digit hours is part of the text looked for.
  const char* const entetes[4] = {"18 heures", "22 heures", " 2 heures", " 6 heures"};
  for (int j = 0; j < 4; ++j) {
    const Trace& e = Texte(s, entetes[j]);
    EXPECT_EQ(e.x1, 3325 + 2000 * j);
    EXPECT_EQ(e.y1, 1100);
    EXPECT_TRUE(e.police.gras);
  }
  // Six months, block i at 1450 + 1050 i; June is the last, July is not drawn.
  EXPECT_EQ(s.Texte("15 juillet"), nullptr);
  const char* const mois[6] = {"15 janvier", "15 février", "15 mars", "15 avril", "15 mai",
                               "15 juin"};
  for (int i = 0; i < 6; ++i) {
    const Trace& m = Texte(s, mois[i]);
    EXPECT_EQ(m.x1, 1400);
    EXPECT_EQ(m.y1, 1450 + 1050 * i);
    EXPECT_TRUE(m.police.gras);
    EXPECT_FALSE(m.police.souligne);
  }
  // March, 22 h, Jupiter: cell 25 x 3 + 4 x 1 + 3, row 3 of the block.
  const Trace& entree = Texte(s, "C82");
  // The entry sits 400 twips right of its header, at 3325 + 400, plus one 2000-twip column for 22
  // h. Its y is March's block (1450 + 2100) plus 3 x 175, giving 4075.
  EXPECT_EQ(entree.x1, 3725 + 2000);
  EXPECT_EQ(entree.y1, 1450 + 1050 * 2 + 175 * 3);
  EXPECT_FALSE(entree.police.gras);
  EXPECT_FALSE(entree.police.souligne);
  EXPECT_EQ(entree.couleur, Couleur(d, CouleurTexte));
  // The labels: underlined, 700 twips before their entry, grey beside "non visible" only.
  int libelles = 0;
  for (const Trace* t : s.Textes()) {
    if (t->texte != "Vénus\u00A0:" && t->texte != "Mars\u00A0:" && t->texte != "Jupiter\u00A0:" &&
        t->texte != "Saturne\u00A0:")
      continue;
    ++libelles;
    EXPECT_TRUE(t->police.souligne);
    // The only grey label is Venus at 18 h: its entry "non visible" is at 3725, and its label sits
    // 700 twips before it, at 3025.
    const bool venus18 = t->texte == "Vénus\u00A0:" && t->x1 == 3025;
    EXPECT_EQ(t->couleur, Couleur(d, venus18 ? CouleurNonVisible : CouleurTexte))
        << t->texte.toStdString() << " " << t->x1 << " " << t->y1;
  }
  // Six months of 16 labels each (four hours times four planets) gives 96 labels, so no label is
  // drawn twice or missed.
  EXPECT_EQ(libelles, 6 * 16);
  int nonVisibles = 0;
  for (const Trace* t : s.Textes()) {
    if (t->texte != "non visible") continue;
    ++nonVisibles;
    EXPECT_EQ(t->x1, 3725);
    EXPECT_EQ(t->couleur, Couleur(d, CouleurNonVisible));
  }
  // The 18 h Venus cell is "non visible" in each month, so the half-year draws it six times,
  // always in the first entry column.
  EXPECT_EQ(nonVisibles, 6);
  // The grid.
  for (double y : {1012.5, 1362.5, 2412.5, 3462.5, 4512.5, 5562.5, 6612.5, 7662.5})
    EXPECT_TRUE(ALigne(s, 1150, y, 10750, y)) << y;
  for (double x : {1150, 2750, 4750, 6750, 8750, 10750})
    EXPECT_TRUE(ALigne(s, x, 1012.5, x, 7662.5)) << x;
  // With exactly 14 lines, the grid draws nothing beyond its 8 horizontal and 6 vertical rules.
  EXPECT_EQ(Lignes(s).size(), 8u + 6u);
  for (const Trace* t : Lignes(s)) {
    EXPECT_EQ(t->couleur, Couleur(d, CouleurTexte));
    EXPECT_EQ(t->largeurTrait, 1);
  }

  // The second half-year.
  DessinePlanètesVisibles(d, s, PageEcranPlanetes, 7);
  EXPECT_EQ(s.Texte("15 janvier"), nullptr) << "the screen page is cleared first";
  EXPECT_EQ(Texte(s, "15 juillet").y1, 1450);
  EXPECT_EQ(Texte(s, "15 décembre").y1, 1450 + 1050 * 5);
  // C316 is cell 25 x 12 + 16, the last entry of December, in the 6 h column: 3725 + 3 x 2000.
  EXPECT_EQ(Texte(s, "C316").x1, 3725 + 2000 * 3);
}

TEST_F(PagePlanetesVisibles, PageImprimeeToutLAnneeSurUnePage) {
  SurfaceEnregistreuse s;
  s.imprimante = true;
  d.EchelleImpression = 0.875f;  // rules 3 x 0.875 = 2.625, rounded to 3 pixels
  DessinePlanètesVisibles(d, s, PageImpriméePlanetes, 1);
  const Trace& titre = Texte(s, "2010. - PLANÈTES VISIBLES");
  // The title's centre must fall at 4800, half of the 9600-twip width the rules span on the
  // printed page.
  EXPECT_NEAR(titre.x1 + titre.x2 / 2, 4800, 0.5) << "centred across the design width";
  EXPECT_EQ(titre.police.nom, "Arial");
  EXPECT_EQ(titre.police.taille, 10);
  // The subtitle is taken by position as the second text drawn, right after the title.
  const Trace& sousTitre = *s.Textes()[1];
  EXPECT_EQ(sousTitre.x1, 650);
  EXPECT_EQ(sousTitre.y1, 600);
  // Printed columns start at 2175 and step by 2000, so the 6 h column is at 8175.
  EXPECT_EQ(Texte(s, "18 heures").x1, 2175);
  EXPECT_EQ(Texte(s, " 6 heures").x1, 2175 + 6000);
  EXPECT_EQ(Texte(s, " 6 heures").y1, 1200);
  for (int m = 1; m <= 12; ++m) {
    const Trace& e = Texte(s, QString::fromStdString(d.CellulesTexte[25 * m]));
    EXPECT_EQ(e.x1, 250);
    // The printed months step by 1200 twips, so December's heading is at 1600 + 13200 = 14800.
    EXPECT_EQ(e.y1, 1600 + 1200 * (m - 1));
    EXPECT_EQ(e.police.nom, "Arial");
  }
  EXPECT_EQ(Texte(s, "C316").x1, 2575 + 6000);
  // The last entry row of December is 4 x 200 below the heading: 14800 + 800 = 15600.
  EXPECT_EQ(Texte(s, "C316").y1, 1600 + 1200 * 11 + 200 * 4);
  EXPECT_EQ(Texte(s, "non visible").couleur, Couleur(d, CouleurNonVisible));
  // Rules: black, 3 x scale wide, on the design's 9600 x 15900.
  std::vector<double> horizontales = {1100, 1500};
  // Twelve month rules at 2700, 3900, and so on up to 15900, after the top rule at 1100 and the
  // header rule at 1500.
  for (int k = 1; k <= 12; ++k) horizontales.push_back(1500 + 1200 * k);
  for (double y : horizontales) EXPECT_TRUE(ALigne(s, 0, y, 9600, y)) << y;
  for (double x : {0, 1600, 3600, 5600, 7600, 9600})
    EXPECT_TRUE(ALigne(s, x, 1100, x, 15900)) << x;
  EXPECT_EQ(Lignes(s).size(), 14u + 6u);
  for (const Trace* t : Lignes(s)) {
    EXPECT_EQ(t->couleur, plateforme::Noir);
    EXPECT_EQ(t->largeurTrait, 3);
  }
  // A small scale still draws rules one pixel wide.
  d.EchelleImpression = 0.125f;
  SurfaceEnregistreuse petite;
  petite.imprimante = true;
  DessinePlanètesVisibles(d, petite, PageImpriméePlanetes, 1);
  // 3 x 0.125 = 0.375 would round to 0, and the width is held at one pixel at least.
  for (const Trace* t : Lignes(petite)) EXPECT_EQ(t->largeurTrait, 1);
}

namespace {

using namespace plateforme;

class FenetrePlanetesVisibles : public BlocNeuf {
 protected:
  void SetUp() override {
    // A printer is installed but marked as not configured, so each test chooses whether printing
    // is possible. The page-setup hook only counts its calls.
    InitialiseCouleurs(d);
    d.Annee = 2010;
    d.BullesAideActives = VRAI;
    InstalleImprimantes({imprimante});
    PapierA4MargesDixMillimetres(d);
    d.ImprimanteConfiguree = FAUX;  // until a test says otherwise
    InstalleMiseEnPage([this](Définitions&, QWidget*) { ++miseEnPage; });
  }
  void TearDown() override {
    // Removes the hooks so that later tests get the normal page setup and printers.
    InstalleMiseEnPage(nullptr);
    RetablitImprimantes();
  }
  // Opens the window as the main window does; `action` runs once it is up and must close it.
  QPointer<PlanètesVisibles> Ouvre(Scenario& scenario, std::function<void(PlanètesVisibles&)> action) {
    // The window has no parent and is held by a QPointer, so a test can check that closing the
    // window deleted it.
    QPointer<PlanètesVisibles> fenetre = new PlanètesVisibles(d, nullptr);
    // The action is queued in the scenario and runs when the window appears, with the widget cast
    // back to the window's type.
    scenario.Remplit([action](QWidget& f) { action(static_cast<PlanètesVisibles&>(f)); });
    scenario.LaisseFaire();  // the wait window computes and closes by itself
    return fenetre;
  }
  std::shared_ptr<ImprimanteEnregistreuse> imprimante =
      std::make_shared<ImprimanteEnregistreuse>();
  int miseEnPage = 0;
};

}  // namespace

TEST_F(FenetrePlanetesVisibles, CalculeAuPremierAffichageEtTourneLesPages) {
  Scenario scenario;
  bool vu = false;
  auto fenetre = Ouvre(scenario, [&](PlanètesVisibles& f) {
    vu = true;
    EXPECT_EQ(f.windowTitle(), " Planètes visibles");
    // These cells are filled by the window's own computation, since this fixture never calls
    // RemplitCellules.
    EXPECT_EQ(d.CellulesTexte[25], "15 janvier");
    EXPECT_EQ(d.CellulesTexte[300], "15 décembre");
    EXPECT_FALSE(d.CellulesTexte[316].empty());
    EXPECT_EQ(d.PremiereActivation, FAUX);
    EXPECT_FALSE(f.Command2->isEnabled()) << "no configured printer";
    EXPECT_EQ(f.Command2->toolTip(), "Imprimer les tables de visibilité des planètes");
    EXPECT_EQ(f.Command1->toolTip(), "Retour à l'écran principal");
    EXPECT_EQ(d.PremierMoisAffiché, 1);
    const QImage premier = f.Picture1->Image();
    f.Command4->click();
    EXPECT_EQ(d.PremierMoisAffiché, 7);
    EXPECT_NE(f.Picture1->Image(), premier);
    f.Command4->click();
    EXPECT_EQ(d.PremierMoisAffiché, 1);
    // Turning back to January reproduces the first image pixel for pixel, so a page turn only
    // redraws from the cells and does not compute them again.
    EXPECT_EQ(f.Picture1->Image(), premier) << "drawn again from the same cells";
    // From the first half-year, Command3 also goes to July: with two pages, both buttons reach the
    // other one.
    f.Command3->click();
    EXPECT_EQ(d.PremierMoisAffiché, 7);
    // A later activation does not compute again.
    d.CellulesTexte[25] = "gardé";
    f.Activation();
    EXPECT_EQ(d.CellulesTexte[25], "gardé");
    EXPECT_GT(d.NombreReperes, 1000);
    QTest::keyClick(f.Command3, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible()) << "Escape on a button is Retour";
  });
  // These titles are already set before the window is shown, so they come from the window's
  // construction.
  EXPECT_EQ(d.TitreDocument, "Veltaris – Année 2010");
  EXPECT_EQ(d.LigneGarde1, "Planètes Visibles");
  EXPECT_EQ(d.LigneGarde2, "et");
  EXPECT_EQ(d.LigneGarde3, "constellation proche");
  OuvreModal(fenetre, nullptr);
  EXPECT_TRUE(vu);
  EXPECT_TRUE(scenario.Manque().empty()) << scenario.Manque();
  // The second request, after the window itself, is the wait window; a message box would have made
  // a third.
  ASSERT_EQ(scenario.Demandes().size(), 2u) << "no message box";
  EXPECT_EQ(scenario.Demandes()[1].fenetre, "AttentePlanète");
  EXPECT_TRUE(fenetre.isNull()) << "closed and unloaded";
  // Unloaded: the landmark arrays are down to two elements.
  EXPECT_EQ(d.AbreviationRepere.Haut(), 2);
  EXPECT_EQ(d.AscensionDroiteRepere.Haut(), 2);
  EXPECT_EQ(d.DeclinaisonRepere.Haut(), 2);
}

TEST_F(FenetrePlanetesVisibles, ImprimeLaPageDeTitrePuisLAnneeEtResteOuverte) {
  d.ImprimanteConfiguree = VRAI;
  Scenario scenario;
  auto fenetre = Ouvre(scenario, [&](PlanètesVisibles& f) {
    EXPECT_TRUE(f.Command2->isEnabled());
    // Read at the first activation only.
    d.ImprimanteConfiguree = FAUX;
    f.Activation();
    EXPECT_TRUE(f.Command2->isEnabled());
    scenario.LaisseFaire();  // the text title page
    f.Command2->click();
    EXPECT_TRUE(f.isVisible()) << "a complete run leaves the window open";
    f.Command1->click();
  });
  OuvreModal(fenetre, nullptr);
  EXPECT_TRUE(scenario.Manque().empty()) << scenario.Manque();
  // A complete run makes exactly two jobs: the title page and the one page of the year.
  ASSERT_EQ(imprimante->travaux.size(), 2u);
  // The page: the title, then the year's twelve months.
  const auto textes = imprimante->travaux[1].Textes();
  ASSERT_FALSE(textes.empty());
  EXPECT_EQ(textes[0], "2010. - PLANÈTES VISIBLES");
  EXPECT_NE(std::find(textes.begin(), textes.end(), "15 janvier"), textes.end());
  EXPECT_NE(std::find(textes.begin(), textes.end(), "15 décembre"), textes.end());
  EXPECT_EQ(imprimante->travaux[1].feuilles.size(), 1u) << "the year fits one sheet";
  // Printing never calls the page-setup hook installed in SetUp.
  EXPECT_EQ(miseEnPage, 0);
}

TEST_F(FenetrePlanetesVisibles, ImpressionAbandonneeFermeLaFenetre) {
  d.ImprimanteConfiguree = VRAI;
  imprimante->travauxAvantPanne = 1;  // the title page prints, the page fails
  // The printer-test hook is replaced by one that does nothing, so only the failing job decides
  // the outcome.
  InstalleTestImprimante([](Définitions&, QWidget*) {});
  Scenario scenario;
  auto fenetre = Ouvre(scenario, [&](PlanètesVisibles& f) {
    scenario.LaisseFaire().RepondOK();  // the title page; the printer-error message
    f.Command2->click();
  });
  OuvreModal(fenetre, nullptr);
  // The hook is restored before the checks, so a failed assertion cannot leave it installed for
  // later tests.
  InstalleTestImprimante(nullptr);
  EXPECT_TRUE(scenario.Manque().empty()) << scenario.Manque();
  EXPECT_TRUE(fenetre.isNull()) << "an abandoned run closes the window";
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
}

TEST_F(FenetrePlanetesVisibles, FichierDeReperesAbsentSignale) {
  DossierProgrammeEssai programme;  // a program folder without the landmark file
  Scenario scenario;
  auto fenetre = Ouvre(scenario, [&](PlanètesVisibles& f) { f.Command1->click(); });
  // This OK answers the message about the missing landmark file, which is the third request.
  scenario.RepondOK();
  OuvreModal(fenetre, nullptr);
  EXPECT_TRUE(scenario.Manque().empty()) << scenario.Manque();
  ASSERT_EQ(scenario.Demandes().size(), 3u);
  const Message& m = scenario.Demandes()[2].message;
  EXPECT_TRUE(m.texte.contains("Repères Constellation.dat")) << m.texte.toStdString();
  EXPECT_TRUE(m.texte.contains("introuvable"));
  EXPECT_TRUE(m.texte.contains("sans leur constellation"));
  // The message carries help context 16 and the exclamation icon.
  EXPECT_EQ(m.contexteAide, 16);
  EXPECT_EQ(m.icone, Icone::Exclamation);
}

// Each label and its entry as the window shows both half-years and prints the year: a word space
// of the label's font at least between their inks (« Saturne : », the widest, included), and the
// entries of a column at one x, the layout's own (its labels' x + 700) or further right.
TEST_F(FenetrePlanetesVisibles, UneEspaceEntreChaqueLibelleEtSonEntree) {
  d.ImprimanteConfiguree = VRAI;
  RelevePages releve;
  Scenario scenario;
  auto fenetre = Ouvre(scenario, [&](PlanètesVisibles& f) {
    // Showing the second half-year puts both screen pages in the record before printing.
    f.Command4->click();
    scenario.LaisseFaire();  // the title page
    f.Command2->click();
    f.Command1->click();
  });
  OuvreModal(fenetre, nullptr);
  EXPECT_TRUE(scenario.Manque().empty()) << scenario.Manque();
  const QStringList Libelles = {"Vénus\u00A0:", "Mars\u00A0:", "Jupiter\u00A0:", "Saturne\u00A0:"};
  int pagesEcran = 0, pagesPapier = 0;
  for (const PageRelevee& page : releve.Prend()) {
    std::vector<const Trace*> textes;
    for (const Trace& t : page.traces)
      if (t.genre == Trace::Genre::Texte) textes.push_back(&t);
    // The entries' x by their labels' x (a column).
    std::map<double, std::set<double>> colonnes;
    int paires = 0;
    // A label is paired with the text drawn right after it, so the check relies on each entry
    // being drawn immediately after its label.
    for (size_t k = 0; k + 1 < textes.size(); ++k) {
      const Trace& libelle = *textes[k];
      const Trace& entree = *textes[k + 1];
      if (!Libelles.contains(libelle.texte)) continue;
      ++paires;
      SCOPED_TRACE(releve::Decrit(libelle).toStdString() + " " +
                   releve::Decrit(entree).toStdString());
      const std::optional<releve::Blanc> blanc = releve::BlancApresLibelle(libelle, entree);
      ASSERT_TRUE(blanc);
      // releve::Jeu is the tolerance allowed on the measured blank before it must reach a word
      // space.
      EXPECT_GE(blanc->blanc + releve::Jeu, blanc->espace);
      EXPECT_GE(entree.x1, libelle.x1 + 700);
      colonnes[libelle.x1].insert(entree.x1);
    }
    if (paires == 0) continue;  // the title page
    ++(page.imprimee ? pagesPapier : pagesEcran);
    // 16 pairs for each month: 96 on a screen page, 192 on the printed year.
    EXPECT_EQ(paires, 16 * (page.imprimee ? 12 : 6));
    EXPECT_EQ(colonnes.size(), 4u);
    // Four label columns, each with its entries at a single x, so the widest label never pushes
    // its own entry out of line.
    for (const auto& [x, entrees] : colonnes) EXPECT_EQ(entrees.size(), 1u) << x;
  }
  EXPECT_EQ(pagesEcran, 2);
  EXPECT_EQ(pagesPapier, 1);
}
