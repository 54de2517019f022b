// The star catalogue window: the table computed once behind its wait window, the two lists and
// the two catalogue views with their paging, keys and tooltips, the star files it refuses, the
// print run on the tests' printer (single- and double-sided, stopped at any page) and on the PDF
// printer read back, the wait window of the identification cells, and the menu item.
#include <gtest/gtest.h>

#include <QTest>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "astronomie/etoiles.h"
#include "commun/fenetres/choix_annee.h"
#include "commun/fenetres/fenetre_attente.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "etoiles/catalogue_etoiles.h"
#include "etoiles/cellules_catalogue.h"
#include "etoiles/fenetres/attente_etoiles.h"
#include "etoiles/fenetres/catalogue_etoile.h"
#include "etoiles/listes_etoiles.h"
#include "plateforme/dialogues.h"
#include "plateforme/enregistrements.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/principal_fenetre.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/releve_pages.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/commun/sortie_programme.h"
#include "tests/etoiles/fichiers_etoiles.h"
#include "tests/principal/outils_fenetres.h"

using catalogue::Cellule;
using plateforme::ImprimanteEnregistreuse;
using plateforme::Scenario;
namespace champ = catalogue;

namespace {

int EtoilesInstallees() {
  return static_cast<int>(
      std::filesystem::file_size(plateforme::CheminInstalle(CheminFichierEtoiles)) / 84);
}

class FenetreCatalogue : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    d.Annee = 2026;
    d.NombreEtoiles = static_cast<int16_t>(EtoilesInstallees());
    d.BullesAideActives = VRAI;
    imprimante = std::make_shared<ImprimanteEnregistreuse>();
    plateforme::InstalleImprimantes({imprimante});
    PapierA4MargesDixMillimetres(d);
    d.OrientationPapier = 1;
  }
  void TearDown() override { plateforme::RetablitImprimantes(); }

  // A window shown and activated for the first time: the table computed in AttenteEtoiles.
  std::unique_ptr<CatalogueEtoile> Ouvre() {
    auto w = std::make_unique<CatalogueEtoile>(d, nullptr);
    w->show();
    ScenarioVerifie scenario;
    scenario.LaisseFaire();
    w->Activation();
    EXPECT_EQ(FenetresOuvertes(scenario), std::vector<QString>{"AttenteEtoiles"});
    return w;
  }

  // The job that holds `texte`, or -1.
  int Travail(const QString& texte) const {
    for (size_t i = 0; i < imprimante->travaux.size(); ++i)
      for (const QString& t : imprimante->travaux[i].Textes())
        if (t == texte) return static_cast<int>(i);
    return -1;
  }
  // What each job is: "titre", "noms 1", "noms 2", "constellations", "AV", "DEC", "point".
  std::vector<std::string> Travaux() const {
    std::vector<std::string> r;
    for (const auto& t : imprimante->travaux) {
      const std::vector<QString> textes = t.Textes();
      auto a = [&](const char* s) {
        return std::find(textes.begin(), textes.end(), s) != textes.end();
      };
      if (a("Veltaris – Année 2026"))
        r.push_back("titre");
      else if (a("CLASSEMENT PAR NOM DES ÉTOILES DÉNOMMÉES FIGURANT DANS LE FICHIER"))
        r.push_back(a("Acamar") ? "noms 1" : "noms 2");
      else if (a("CLASSEMENT PAR CONSTELLATION DES ÉTOILES FIGURANT DANS LE FICHIER"))
        r.push_back(a("Aigle") ? "constellations 1" : "constellations 2");
      else if (a("ASCENSION VERSE"))
        r.push_back("AV");
      else if (a("DÉCLINAISON"))
        r.push_back("DEC");
      else if (a("."))
        r.push_back("point");
      else
        r.push_back("?");
    }
    return r;
  }

  std::shared_ptr<ImprimanteEnregistreuse> imprimante;
};

}  // namespace

// Loading and the first activation: the table of the year computed once, the name list from
// its first entry, the captions that offer the other list and the hour angles, the tooltips.
TEST_F(FenetreCatalogue, ChargementEtPremiereActivation) {
  d.ImprimanteConfiguree = FAUX;
  CatalogueEtoile w(d, nullptr);
  EXPECT_EQ(w.objectName(), "CatalogueEtoile");
  EXPECT_EQ(w.windowTitle(), " Catalogue d'étoiles");
  EXPECT_EQ(d.TitreDocument, "Veltaris – Année 2026");
  EXPECT_EQ(d.LigneGarde1, "Catalogue d'étoiles");
  EXPECT_EQ(d.LigneGarde2, "");
  EXPECT_EQ(d.ModeCatalogue, "Classement");
  EXPECT_EQ(d.PageCatalogue, 1);
  EXPECT_EQ(d.LargeurColonne4, 1450);
  EXPECT_EQ(d.LargeurColonne8, 600);
  EXPECT_EQ(w.Command7->text(), "Recherche par &nom");
  EXPECT_TRUE(d.CellulesTexte[1].empty());

  w.show();
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire();
    w.Activation();
    EXPECT_EQ(FenetresOuvertes(scenario), std::vector<QString>{"AttenteEtoiles"});
  }
  EXPECT_EQ(d.CellulesTexte[1], "ÉTOILES 2026");
  EXPECT_EQ(d.PremiereActivation, FAUX);
  EXPECT_FALSE(w.Command2->isEnabled());
  EXPECT_EQ(w.Command7->text(), "&Constellations");
  EXPECT_EQ(w.Command4->text(), "&Ascensions verses");
  EXPECT_EQ(d.NombreEtoilesParNom,
            static_cast<int>(
                std::filesystem::file_size(plateforme::CheminInstalle(CheminEtoilesParNom)) / 2));
  const std::map<QPushButton*, QString> bulles = {
      {w.Command1, "Fermer la fenêtre et revenir à l'écran principal"},
      {w.Command2, "Imprimer le catalogue d'étoiles"},
      {w.Command3, "Afficher la page suivante"},
      {w.Command4, "Affichage de l'ascension verse des étoiles du catalogue"},
      {w.Command5, "Afficher la page précédente"},
      {w.Command7, "Recherche des étoiles par constellation"}};
  for (const auto& [bouton, bulle] : bulles)
    EXPECT_EQ(bouton->toolTip(), bulle) << bouton->objectName().toStdString();

  // Later activations compute nothing (no wait window: none is queued) and keep the page.
  d.CellulesTexte[Cellule(1, champ::Nom)] = "témoin";
  w.Activation();
  EXPECT_EQ(d.CellulesTexte[Cellule(1, champ::Nom)], "témoin");
  // Tooltips off: every tooltip emptied at the next activation.
  d.BullesAideActives = FAUX;
  w.Activation();
  EXPECT_EQ(w.Command3->toolTip(), "");
  QTest::keyClick(w.Command5, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

// The two views of the catalogue: hour angles from page 1, the other view on the same page,
// paging with wrap-around both ways, the tooltip of Command4 following its caption.
TEST_F(FenetreCatalogue, VuesDuCatalogue) {
  auto w = Ouvre();
  w->Command4->click();
  EXPECT_EQ(d.ModeCatalogue, "Résultats");
  EXPECT_EQ(w->Command4->text(), "&Déclinaisons");
  EXPECT_EQ(w->Command4->toolTip(), "Affichage de la déclinaison des étoiles du catalogue");
  EXPECT_EQ(d.PageCatalogue, 1);
  EXPECT_EQ(d.EtoilesParPage, 28);
  EXPECT_EQ(d.NombrePagesCatalogue, 6);  // 166 stars
  w->Command3->click();
  w->Command3->click();
  EXPECT_EQ(d.PageCatalogue, 3);
  w->Command4->click();  // declinations, same stars
  EXPECT_EQ(w->Command4->text(), "&Ascensions verses");
  EXPECT_EQ(w->Command4->toolTip(), "Affichage de l'ascension verse des étoiles du catalogue");
  EXPECT_EQ(d.PageCatalogue, 3);
  w->Command5->click();
  w->Command5->click();
  w->Command5->click();
  EXPECT_EQ(d.PageCatalogue, 6);  // from page 1 to the last
  w->Command3->click();
  EXPECT_EQ(d.PageCatalogue, 1);
  EXPECT_EQ(w->Command4->text(), "&Ascensions verses");  // still the declinations
}

// Pages of 28 stars: 56 stars make 2 pages, 57 make 3; both buttons wrap.
TEST_F(FenetreCatalogue, NombreDePagesSelonLesEtoiles) {
  for (const auto& [etoiles, pages] : std::vector<std::pair<int, int>>{{56, 2}, {57, 3}, {1, 1}}) {
    SCOPED_TRACE(etoiles);
    d.NombreEtoiles = static_cast<int16_t>(etoiles);
    auto w = Ouvre();
    w->Command4->click();
    EXPECT_EQ(d.NombrePagesCatalogue, pages);
    w->Command5->click();
    EXPECT_EQ(d.PageCatalogue, pages);
    w->Command3->click();
    EXPECT_EQ(d.PageCatalogue, 1);
    for (int k = 0; k < pages; ++k) w->Command3->click();
    EXPECT_EQ(d.PageCatalogue, 1);
  }
}

// No star at all: the catalogue keeps page 1 whichever button is pressed (it never reads the
// cells of a page 0).
TEST_F(FenetreCatalogue, SansEtoileLaPageResteUn) {
  d.NombreEtoiles = 0;
  auto w = Ouvre();
  w->Command4->click();
  EXPECT_EQ(d.NombrePagesCatalogue, 0);
  for (QPushButton* b : {w->Command5, w->Command5, w->Command3, w->Command5}) {
    b->click();
    EXPECT_EQ(d.PageCatalogue, 1);
  }
}

// The lists: the name list's two pages toggled by both buttons; the constellation list's five
// screen pages forward and back, its first page's previous being its fifth; reopened after the
// catalogue, it goes on after the page shown last.
TEST_F(FenetreCatalogue, Listes) {
  auto w = Ouvre();
  EXPECT_EQ(d.DecalageClassementNom, 0);
  EXPECT_EQ(w->Command7->toolTip(), "Recherche des étoiles par constellation");
  w->Command3->click();
  EXPECT_EQ(d.DecalageClassementNom, 74);
  w->Command3->click();
  EXPECT_EQ(d.DecalageClassementNom, 0);
  w->Command5->click();
  EXPECT_EQ(d.DecalageClassementNom, 74);
  w->Command5->click();
  EXPECT_EQ(d.DecalageClassementNom, 0);

  w->Command7->click();
  EXPECT_EQ(w->Command7->text(), "Recherche par &Nom");
  EXPECT_EQ(w->Command7->toolTip(), "Recherche des étoiles par leur nom");
  EXPECT_EQ(d.ModeCatalogue, "Classement");
  std::vector<std::string> fins = {d.ConstellationSuivante};
  for (int k = 0; k < 5; ++k) {
    w->Command3->click();
    fins.push_back(d.ConstellationSuivante);
  }
  EXPECT_EQ(fins, (std::vector<std::string>{"Ch. de Chasse", "Hercule", "Persée", "Vierge",
                                            "Voiles", "Ch. de Chasse"}));
  // Back from the first page: the fifth, then the fourth...
  w->Command5->click();
  EXPECT_EQ(d.ConstellationSuivante, "Voiles");
  w->Command5->click();
  EXPECT_EQ(d.ConstellationSuivante, "Vierge");
  w->Command5->click();
  EXPECT_EQ(d.ConstellationSuivante, "Persée");
  // The catalogue, the name list (from the page it showed last), then the constellation list
  // again: the page after "Persée".
  w->Command4->click();
  EXPECT_EQ(w->Command7->text(), "Recherche par &Nom");  // kept while the catalogue shows
  w->Command3->click();
  EXPECT_EQ(d.ConstellationSuivante, "Persée");  // the catalogue's page moved, not the list's
  w->Command7->click();
  EXPECT_EQ(w->Command7->text(), "&Constellations");
  EXPECT_EQ(d.ModeCatalogue, "Classement");
  EXPECT_EQ(d.DecalageClassementNom, 0);
  w->Command7->click();
  EXPECT_EQ(d.ConstellationSuivante, "Vierge");
}

namespace {

// The leaders of a list page as the reader meets them, each with the number that ends its row:
// the dots' ink (their advance and the white between two of them read on the first two) against
// the number's cell and its digits' ink. What is wrong is said in `fautes`.
struct Conduites {
  int rangees = 0;
  std::vector<std::string> fautes;
};

// On each row, the dots that come after the last opaque text drawn over the leader (the name or
// the constellation) lead to the number: the last of them keeps from the digits, or with
// `blancsVides` from the number's cell (its leading blanks blank), the white between two dots,
// and stands less than a dot's advance further off (none is missing); none lies over or after
// a digit.
void LitConduites(const PageRelevee& page, bool blancsVides, Conduites& r) {
  using plateforme::Trace;
  const auto estNumero = [](const QString& t) {
    return QRegularExpression(QStringLiteral("^ *[0-9]+$")).match(t).hasMatch();
  };
  for (size_t i = 0; i < page.traces.size(); ++i) {
    const Trace& points = page.traces[i];
    if (points.genre != Trace::Genre::Texte || !releve::EstPointille(points.texte)) continue;
    // The number, and the opaque cells drawn over the leader on its row (the name, the
    // constellation; the number on the constellation list).
    const Trace* numero = nullptr;
    double apresOpaques = points.x1;
    std::vector<std::pair<double, double>> cellules;
    for (size_t j = i + 1; j < page.traces.size(); ++j) {
      const Trace& t = page.traces[j];
      if (t.genre != Trace::Genre::Texte || t.y1 != points.y1) continue;
      if (!t.texteTransparent) cellules.emplace_back(t.x1, t.x1 + t.x2);
      if (estNumero(t.texte)) {
        if (!numero) numero = &t;
      } else if (!t.texteTransparent && !numero) {
        apresOpaques = std::max(apresOpaques, t.x1 + t.x2);
      }
    }
    const std::string rangee =
        "rangée y " + std::to_string(std::lround(points.y1)) +
        (numero ? " « " + numero->texte.toStdString() + " »" : std::string(" sans numéro"));
    if (!numero || points.glyphes.size() < 2 || numero->glyphes.empty()) {
      r.fautes.push_back(rangee + " : points de conduite illisibles");
      continue;
    }
    ++r.rangees;
    const double pas = points.glyphes[1].left() - points.glyphes[0].left();
    const double blanc = points.glyphes[1].left() - points.glyphes[0].right();
    const double chiffres = numero->glyphes.front().left();
    const double butee = blancsVides ? numero->x1 : chiffres;
    const QRectF* dernier = nullptr;
    for (const QRectF& g : points.glyphes) {
      if (g.left() < apresOpaques) continue;
      // A dot under an opaque cell is hidden; one that its edge cuts shows as a piece of dot.
      const auto cache = [&](const std::pair<double, double>& c) {
        return g.left() >= c.first && g.right() <= c.second;
      };
      const auto coupe = [&](const std::pair<double, double>& c) {
        return g.left() < c.second && g.right() > c.first && !cache(c);
      };
      if (std::any_of(cellules.begin(), cellules.end(), cache)) continue;
      if (std::any_of(cellules.begin(), cellules.end(), coupe))
        r.fautes.push_back(rangee + " : un point coupé par un texte, à " +
                           std::to_string(std::lround(g.left())));
      else if (g.right() > chiffres - releve::Jeu)
        r.fautes.push_back(rangee + " : un point sur ou après le nombre, à " +
                           std::to_string(std::lround(g.left())));
      else
        dernier = &g;
    }
    if (!dernier) {
      r.fautes.push_back(rangee + " : aucun point avant le nombre");
      continue;
    }
    const double ecart = butee - dernier->right();
    if (ecart < blanc - releve::Jeu || ecart > blanc + pas)
      r.fautes.push_back(rangee + " : dernier point à " + std::to_string(std::lround(ecart)) +
                         " twips (blanc entre deux points " + std::to_string(std::lround(blanc)) +
                         ", pas " + std::to_string(std::lround(pas)) + ")");
  }
}

}  // namespace

// The leaders of both lists, on screen and on paper, read on the dots and figures as drawn: on
// the name list they run over the number's leading blanks up to its digits and stop there, a
// dot's white short of them; on the constellation list they stop as far short of the number's
// cell (its blanks stay blank). No dot after a number, none over a digit.
TEST_F(FenetreCatalogue, PointsDeConduiteJusquAuNumero) {
  RelevePages releve;
  auto w = Ouvre();
  w->Command3->click();  // the name list's second page
  std::vector<PageRelevee> noms = releve.Prend();
  w->Command7->click();
  for (int k = 0; k < 4; ++k) w->Command3->click();  // the five constellation pages
  std::vector<PageRelevee> constellations = releve.Prend();
  for (const int16_t decalage : {0, 74}) {
    d.DecalageClassementNomImpression = decalage;
    w->ImprimeClassementNom();
  }
  for (PageRelevee& p : releve.Prend()) noms.push_back(std::move(p));
  for (const char* suivante : {"", "Hydre Femelle"}) {
    d.ConstellationSuivanteImpression = suivante;
    w->ImprimeClassementConstellation();
  }
  for (PageRelevee& p : releve.Prend()) constellations.push_back(std::move(p));

  for (const auto& [pages, blancsVides, rangees] :
       {std::tuple(&noms, false, 148 * 2), std::tuple(&constellations, true, 0)}) {
    SCOPED_TRACE(blancsVides ? "par constellation" : "par nom");
    int ecran = 0, papier = 0;
    Conduites r;
    for (const PageRelevee& p : *pages) {
      ++(p.imprimee ? papier : ecran);
      LitConduites(p, blancsVides, r);
    }
    EXPECT_EQ(ecran, blancsVides ? 5 : 2);
    EXPECT_EQ(papier, 2);
    // Each named star twice (148 a list), or every star of the file twice.
    EXPECT_EQ(r.rangees, rangees ? rangees : 2 * d.NombreEtoiles);
    std::string tout;
    for (const std::string& f : r.fautes) tout += f + "\n";
    EXPECT_TRUE(r.fautes.empty()) << r.fautes.size() << " fautes :\n" << tout;
  }
}

// Page Up and Page Down turn the page whichever of the six buttons has the focus.
TEST_F(FenetreCatalogue, TouchesDePageSurChaqueBouton) {
  auto w = Ouvre();
  w->Command4->click();
  int attendue = 1;
  for (QPushButton* b :
       {w->Command1, w->Command2, w->Command3, w->Command4, w->Command5, w->Command7}) {
    SCOPED_TRACE(b->objectName().toStdString());
    QTest::keyClick(b, Qt::Key_PageDown);
    attendue = attendue % 6 + 1;
    EXPECT_EQ(d.PageCatalogue, attendue);
  }
  for (QPushButton* b : {w->Command7, w->Command5, w->Command4}) {
    QTest::keyClick(b, Qt::Key_PageUp);
    attendue = attendue == 1 ? 6 : attendue - 1;
    EXPECT_EQ(d.PageCatalogue, attendue);
  }
  EXPECT_TRUE(w->isVisible());
}

// Star files the catalogue cannot take: the message, no table, the window closes.
TEST_F(FenetreCatalogue, FichiersDesEtoilesRefuses) {
  struct Cas {
    const char* quoi;
    int etoiles;  // -1: no file
    std::string message;
  };
  const Cas cas[] = {
      {"absent", -1, "     Le fichier des étoiles est introuvable ou vide."},
      {"vide", 0, "     Le fichier des étoiles est introuvable ou vide."},
      {"trop long", 283, MessageFichierEtoiles(EtatFichierEtoiles::TropDEtoiles)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    DossierProgrammeEssai dossier;
    if (c.etoiles >= 0) {
      std::vector<EnregistrementEtoile> etoiles(static_cast<size_t>(c.etoiles),
                                                EtoileFaite("Alp ", "Orion", 80, 5));
      EcritFichierEtoiles(dossier, etoiles);
    }
    d.NombreEtoiles = static_cast<int16_t>(std::max(c.etoiles, 0));
    d.CellulesTexte[Cellule(282, champ::Numero)] = "inchangée";
    CatalogueEtoile w(d, nullptr);
    w.show();
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w.Activation();
    ASSERT_EQ(Boites(scenario).size(), 1u);
    EXPECT_EQ(Boites(scenario)[0].texte.toStdString(), c.message);
    EXPECT_TRUE(FenetresOuvertes(scenario).empty());  // no table
    EXPECT_EQ(d.CellulesTexte[Cellule(282, champ::Numero)], "inchangée");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }));
  }
  EXPECT_NE(MessageFichierEtoiles(EtatFichierEtoiles::TropDEtoiles).find("282"), std::string::npos);
}

// An index file missing: its list keeps its title and frame, one message names the file, once.
TEST_F(FenetreCatalogue, IndexAbsent) {
  const auto installe = plateforme::CheminInstalle(CheminFichierEtoiles);
  DossierProgrammeEssai dossier;  // the star file alone
  const auto copie = plateforme::JointCheminDonnees(dossier.Chemin(), CheminFichierEtoiles);
  std::filesystem::create_directories(copie.parent_path());
  std::filesystem::copy_file(installe, copie);
  std::unique_ptr<CatalogueEtoile> w;
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire().RepondOK();  // the table, the message of the name index
    w = std::make_unique<CatalogueEtoile>(d, nullptr);
    w->show();
    w->Activation();
    ASSERT_EQ(Boites(scenario).size(), 1u);
    EXPECT_NE(Boites(scenario)[0].texte.indexOf("«\u00A0Etoiles par nom.dat\u00A0»"), -1);
  }
  EXPECT_EQ(d.NombreEtoilesParNom, 0);
  w->Command3->click();  // said once
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w->Command7->click();
    ASSERT_EQ(Boites(scenario).size(), 1u);
    EXPECT_NE(Boites(scenario)[0].texte.indexOf("«\u00A0Etoiles par constellation.dat\u00A0»"), -1);
  }
  w->Command3->click();
  w->Command5->click();
  EXPECT_EQ(d.ConstellationSuivante, "");
  EXPECT_TRUE(w->isVisible());
}

// Single-sided: the title page, the two name pages, the two constellation pages (the second
// after "Hydre Femelle"), then hour angles and declinations of each 45 stars: 13 jobs; the
// window keeps its page. Double-sided: the odd sheets (7 jobs), the message, the even sheets
// (6 jobs), the dot sheet.
TEST_F(FenetreCatalogue, ImpressionRectoPuisRectoVerso) {
  auto w = Ouvre();
  ASSERT_TRUE(w->Command2->isEnabled());
  w->Command4->click();
  w->Command4->click();
  w->Command3->click();  // declinations, page 2
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire();  // the title page
    w->Command2->click();
  }
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"titre", "noms 1", "noms 2", "constellations 1",
                                                 "constellations 2", "AV", "DEC", "AV", "DEC", "AV",
                                                 "DEC", "AV", "DEC"}));
  // The first constellation page ends with "Hydre Femelle", the second begins after it.
  const auto textes3 = imprimante->travaux[3].Textes();
  const auto textes4 = imprimante->travaux[4].Textes();
  EXPECT_NE(std::find(textes3.begin(), textes3.end(), "Hydre Femelle"), textes3.end());
  EXPECT_EQ(std::find(textes4.begin(), textes4.end(), "Hydre Femelle"), textes4.end());
  EXPECT_NE(std::find(textes4.begin(), textes4.end(), "Voiles"), textes4.end());
  EXPECT_EQ(d.ConstellationSuivanteImpression, "Voiles");
  // Pages of 45 stars: 1 to 45, 46 to 90... the last from 136 to 166.
  struct Page {
    size_t travail;
    const char* premiere;
    const char* derniere;
    const char* apres;
  };
  for (const Page& p : {Page{5, "    1", "  45", "  46"}, Page{6, "    1", "  45", "  46"},
                        Page{7, "  46", "  90", "  91"}, Page{12, "136", "166", "  1"}}) {
    const auto t = imprimante->travaux[p.travail].Textes();
    EXPECT_NE(std::find(t.begin(), t.end(), p.premiere), t.end()) << p.travail;
    EXPECT_NE(std::find(t.begin(), t.end(), p.derniere), t.end()) << p.travail;
    EXPECT_EQ(std::find(t.begin(), t.end(), p.apres), t.end()) << p.travail;
  }
  EXPECT_EQ(d.EtoilesParPageImprimee, 45);
  // The screen keeps its page.
  EXPECT_EQ(d.PageCatalogue, 2);
  EXPECT_EQ(d.ModeCatalogue, "Résultats");
  EXPECT_EQ(w->Command4->text(), "&Ascensions verses");
  EXPECT_TRUE(w->isVisible());

  imprimante->travaux.clear();
  d.RectoVerso = VRAI;
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire().RepondAvec([this](const plateforme::Message&) {
      EXPECT_EQ(imprimante->travaux.size(), 7u);  // the odd sheets printed before it
      return plateforme::Reponse::OK;
    });
    w->Command2->click();
    ASSERT_EQ(Boites(scenario).size(), 1u);
    const plateforme::Message m = Boites(scenario)[0];
    EXPECT_EQ(m.texte,
              "Retourner la rame de papier quand l'impression des pages impaires est "
              "terminée, c'est-à-dire après l'impression de la déclinaison de Markab, "
              "puis appuyez sur OK");
    EXPECT_EQ(m.titre, "IMPRESSION EN COURS");
    EXPECT_EQ(m.icone, plateforme::Icone::Information);
    EXPECT_EQ(m.contexteAide, 1000);
  }
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"titre", "noms 2", "constellations 2", "DEC",
                                                 "DEC", "DEC", "DEC", "noms 1", "constellations 1",
                                                 "AV", "AV", "AV", "AV", "point"}));
  EXPECT_EQ(imprimante->travaux.back().Textes(), (std::vector<QString>{"", "."}));
  EXPECT_TRUE(w->isVisible());
}

// A run stopped at any page (the printer fails at it) closes the window.
TEST_F(FenetreCatalogue, ImpressionArreteeFermeLaFenetre) {
  d.RectoVerso = FAUX;
  for (int panne = 0; panne < 13; ++panne) {
    SCOPED_TRACE(panne);
    imprimante->travaux.clear();
    imprimante->travauxAvantPanne = -1;
    auto w = Ouvre();
    imprimante->travauxAvantPanne = panne;
    {
      Scenario scenario;
      scenario.LaisseFaire().RepondOK();  // the title page, the printer-error message
      w->Command2->click();
      EXPECT_EQ(scenario.Manque(), "");
    }
    EXPECT_EQ(static_cast<int>(imprimante->travaux.size()), panne);
    EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
    EXPECT_FALSE(w->isVisible());
  }
}

// The wait window of the identification cells: number, code as stored, constellation, name of
// every star, nothing else; its caption and its bar, star after star.
TEST_F(FenetreCatalogue, AttenteListesEtoiles) {
  for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = "x";
  QWidget proprietaire;
  ScenarioVerifie scenario;
  scenario.LaisseFaire();
  EXPECT_TRUE(AttenteListesEtoiles(d, &proprietaire));
  EXPECT_EQ(FenetresOuvertes(scenario), std::vector<QString>{"AttenteListesEtoiles"});
  EXPECT_EQ(d.CellulesTexte[Cellule(89, champ::Lettre)], "Alp2");
  EXPECT_EQ(d.CellulesTexte[Cellule(89, champ::Nom)], "Cor Caroli");
  EXPECT_EQ(d.CellulesTexte[Cellule(89, champ::Constellation)], "Ch. de Chasse");
  EXPECT_EQ(d.CellulesTexte[Cellule(7, champ::Numero)], "    7");
  EXPECT_EQ(d.CellulesTexte[Cellule(89, champ::Magnitude)], "x");
  EXPECT_EQ(d.CellulesTexte[1], "x");

  // Their models: the captions, and a bar that fills star after star, month after month.
  const FenetreAttente::Modele listes = ModeleAttenteListesEtoiles(d);
  EXPECT_EQ(listes.nom, "AttenteListesEtoiles");
  EXPECT_EQ(listes.legende, "Droite de hauteur, étoile");
  EXPECT_EQ(listes.etapes, EtoilesInstallees());
  const FenetreAttente::Modele table = ModeleAttenteEtoiles(d);
  EXPECT_EQ(table.legende, "Catalogue d'étoiles 2026");
  EXPECT_EQ(table.etapes, 12);

  // The catalogue's own.
  ScenarioVerifie autre;
  autre.LaisseFaire();
  EXPECT_TRUE(AttenteEtoiles(d, &proprietaire));
  EXPECT_EQ(d.CellulesTexte[Cellule(89, champ::Lettre)], "a2");
}

// The menu item "&Catalogue d'étoiles": help context 19, the year dialog, then the catalogue
// of the chosen year.
TEST_F(FenetreCatalogue, CommandeDuMenu) {
  Principal p(d);
  QAction* item = p.Action(QStringLiteral("Etoiles"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), "&Catalogue d'étoiles");
  EXPECT_TRUE(item->isEnabled());
  ScenarioVerifie scenario;
  scenario.Remplit([](QWidget& f) {
    static_cast<ChoixAnnée&>(f).HScroll4->setValue(2031);
    static_cast<ChoixAnnée&>(f).Command1->click();
  });
  std::string titre;
  scenario.Remplit([&](QWidget& f) {
    titre = d.CellulesTexte[1];
    static_cast<CatalogueEtoile&>(f).Command1->click();
  });
  scenario.LaisseFaire();  // AttenteEtoiles, inside the catalogue's activation
  p.Commande(QStringLiteral("Etoiles"));
  EXPECT_EQ(d.ContexteAideCourant, 19);
  EXPECT_EQ(FenetresOuvertes(scenario),
            (std::vector<QString>{"ChoixAnnée", "CatalogueEtoile", "AttenteEtoiles"}));
  EXPECT_EQ(titre, "ÉTOILES 2031");
}

// The whole catalogue printed on the PDF printer and read back: every star's name, hour-angle
// and declination minutes on the pages, the names and constellations of both lists.
TEST_F(FenetreCatalogue, CatalogueImprimeEnPDF) {
  DossierTemporaire dossier;
  auto pdf = std::make_shared<plateforme::ImprimantePDF>(dossier / "Impressions");
  plateforme::InstalleImprimantes({pdf});
  d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = 567;
  auto w = Ouvre();
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire();
    w->Command2->click();
  }
  QString texte;
  std::vector<std::filesystem::path> fichiers;
  for (const auto& f : std::filesystem::directory_iterator(dossier / "Impressions"))
    fichiers.push_back(f.path());
  std::sort(fichiers.begin(), fichiers.end());
  ASSERT_FALSE(fichiers.empty());
  for (const auto& f : fichiers) texte += TexteMisEnPage(f) + "\n";
  const QStringList mots =
      texte.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  const std::multiset<QString> presents(mots.begin(), mots.end());
  const int N = d.NombreEtoiles;
  for (int n = 1; n <= N; ++n) {
    SCOPED_TRACE(n);
    for (int k = 1; k <= 7; ++k) {
      // A date in another degree than 1 January's prints that degree before its minutes.
      const QString av =
          QString::fromStdString(d.CellulesTexte[catalogue::CelluleMinutesAngleHoraire(n, k)]);
      for (const QString& mot : av.split(' ', Qt::SkipEmptyParts))
        EXPECT_TRUE(presents.count(mot)) << av.toStdString();
      const std::string dec = d.CellulesTexte[catalogue::CelluleMinutesDeclinaison(n, k)];
      EXPECT_TRUE(presents.count(QString::fromStdString(dec.substr(dec.size() - 4)))) << dec;
    }
    EXPECT_TRUE(presents.count(
        QString::fromStdString(d.CellulesTexte[Cellule(n, champ::DegresAngleHoraire)]).trimmed()));
    EXPECT_TRUE(presents.count(QString::number(n)));
    const QString nom = QString::fromStdString(d.CellulesTexte[Cellule(n, champ::Nom)]);
    // Every name stands on its catalogue page and on the name list (a name of several words
    // word by word).
    for (const QString& mot : nom.split(' ', Qt::SkipEmptyParts))
      EXPECT_GE(presents.count(mot), 1u) << mot.toStdString();
  }
  EXPECT_TRUE(texte.contains("ÉTOILES 2026"));
  EXPECT_TRUE(texte.contains("Hydre Femelle"));
  EXPECT_TRUE(w->isVisible());
}
