// Every screen page and every printed page of the documents, as the user meets them: each
// document window opened from the registry, every page of each of its views shown, then the
// document printed; no two texts of a page may overlap, a label keeps a word space before the
// text after it on its line, and no text may leave its page or its box, or lie under a rule,
// measured with the fonts each surface draws with.
//
// Overlaps meant by the pages (not counted): a leader of dots under the texts whose opaque cells
// hide it, and a text drawn again over itself (the second, transparent pass of the star lists).
#include <gtest/gtest.h>

#include <QPushButton>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "astronomie/etoiles.h"
#include "commun/fenetres/fenetre_document.h"
#include "commun/fenetres/interface.h"
#include "canevas/fenetres/mercator.h"
#include "droites/fenetres/formulaire_canevas.h"
#include "plateforme/dialogues.h"
#include "plateforme/enregistrements.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/documents.h"
#include "tests/commun/bloc.h"
#include "tests/principal/documents_2026.h"
#include "tests/commun/instant.h"
#include "tests/commun/releve_pages.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/droites/vues_feuille.h"

using namespace plateforme;

namespace {

// A document window: its name in the registry, the wait windows of its first activation, the
// button that shows the next page, the buttons that switch its view (each view walked), and how
// many pages a view shows at most (the daily pages run on day after day: three are enough).
struct DocumentVu {
  const char* fenetre;
  int attentes;
  const char* suivante;
  std::vector<const char*> vues;
  int pages = 120;  // the pages shown at most in each view
};

const DocumentVu Documents[] = {
    {"Greenwich", 1, "Command4", {}},
    {"Ephémérides_quotidiennes", 1, "Command4", {"Command2"}, 3},
    {"PlanètesVisibles", 1, "Command4", {}},
    {"PhaseDeLaLune", 0, nullptr, {}},
    {"Polaire", 0, "Command5", {}},
    {"CartesDuCiel", 0, "Command4", {}},
    {"CatalogueEtoile", 1, "Command3", {"Command7", "Command4"}},
    {"TablesDestime", 0, "Command5", {}},
    {"FacteurCosLat", 0, nullptr, {}},
    {"Bataille", 0, "Command5", {"Command3"}},
    {"Dieumegard", 0, "Command5", {"Command3"}},
    {"CorrectionsHauteurs", 0, "Command3", {}},
    {"Astres", 0, nullptr, {"Command3"}},
    {"Interpolation", 0, "Command5", {}},
    {"Conversion", 0, "Command4", {}},
};

// The blank worksheets.
const char* const Canevas[] = {
    "CanevasAzimutIntercept", "CanevasSoleil",    "CanevasPlanete",     "CanevasEtoile",
    "CanevasLatitudeMeridienne", "CanevasPolaire", "CanevasLune", "CanevasOrthodromie",
};

// The texts of a page, in order: two pages showing the same texts are the same page.
QString Signature(const PageRelevee& p) {
  QString s;
  for (const Trace& t : p.traces)
    if (t.genre == Trace::Genre::Texte) s += t.texte + u'\x1f';
  return s;
}

class Chevauchements : public BlocNeuf {
 protected:
  void SetUp() override {
    PrepareDocuments2026(d);
    d.RectoVerso = FAUX;
    d.ImprimanteConfiguree = VRAI;
    // VELTARIS_CAPTURES names a folder to look at the pages in: every screen page as a picture,
    // the print runs on the PDF printer.
    if (const char* dossier = std::getenv("VELTARIS_CAPTURES")) {
      captures = dossier;
      InstalleImprimantes({std::make_shared<ImprimantePDF>(captures)});
    } else {
      InstalleImprimantes({imprimante});
    }
    InstalleMiseEnPage([](Définitions&, QWidget*) {});
    InstalleTestImprimante([](Définitions&, QWidget*) {});
  }
  void TearDown() override {
    InstalleMiseEnPage(nullptr);
    InstalleTestImprimante(nullptr);
    RetablitImprimantes();
  }

  // The faults of the pages, each named by its document, support and page, the screen pages
  // looked at where their window may put them (`decalages`); the pages counted.
  void Verifie(const char* document, const std::vector<PageRelevee>& pages,
               std::span<const double> decalages = releve::DecalagesDocument) {
    int ecran = 0, papier = 0;
    for (const PageRelevee& p : pages) {
      const int numero = p.imprimee ? ++papier : ++ecran;
      for (const QString& defaut : releve::Defauts(p, decalages))
        defauts.push_back(QStringLiteral("%1, %2 %3 : %4")
                              .arg(QString::fromUtf8(document),
                                   p.imprimee ? QStringLiteral("papier") : QStringLiteral("écran"))
                              .arg(numero)
                              .arg(defaut));
    }
    pagesEcran += ecran;
    pagesPapier += papier;
  }

  std::shared_ptr<ImprimanteEnregistreuse> imprimante =
      std::make_shared<ImprimanteEnregistreuse>();
  // Every page of the document on screen, then its print run.
  void Parcours(const DocumentVu& document);

  std::vector<QString> defauts;
  int pagesEcran = 0, pagesPapier = 0;
  std::filesystem::path captures;
};
using ChevauchementsLent = Chevauchements;

// The picture of the page on show, under `captures` when it is set.
void Capture(const std::filesystem::path& captures, FenetreDocument& w) {
  if (captures.empty()) return;
  static int numero = 0;
  w.Picture1->Image().save(QString::fromStdString(
      (captures / (w.objectName().toStdString() + "-" + std::to_string(++numero) + ".png"))
          .string()));
}

// Clicks `suivante` until the first page comes back (or `maximum` clicks); the pages drawn.
std::vector<PageRelevee> Parcourt(RelevePages& releve, FenetreDocument& w, const char* suivante,
                                  int maximum, const std::filesystem::path& captures) {
  Capture(captures, w);
  std::vector<PageRelevee> pages = releve.Prend();
  if (!suivante || pages.empty()) return pages;
  auto* bouton = w.findChild<QPushButton*>(QString::fromUtf8(suivante));
  EXPECT_NE(bouton, nullptr) << suivante;
  if (!bouton) return pages;
  const QString premiere = Signature(pages.back());
  for (int k = 0; k < maximum; ++k) {
    {
      // A page computed on demand may run behind a wait window (a day of the daily pages).
      Scenario attente;
      attente.LaisseFaire().LaisseFaire();
      bouton->click();
    }
    std::vector<PageRelevee> nouvelles = releve.Prend();
    if (nouvelles.empty() || Signature(nouvelles.back()) == premiere) break;
    Capture(captures, w);
    for (PageRelevee& p : nouvelles) pages.push_back(std::move(p));
  }
  return pages;
}

}  // namespace

TEST_F(ChevauchementsLent, DocumentsALEcranEtSurPapier) {
  for (const DocumentVu& document : Documents) {
    SCOPED_TRACE(document.fenetre);
    try {
      Parcours(document);
    } catch (const std::exception& e) {
      ADD_FAILURE() << document.fenetre << " : " << e.what();
    }
  }
  std::cout << pagesEcran << " pages à l'écran, " << pagesPapier << " pages imprimées\n";
  EXPECT_GT(pagesEcran, 100);
  EXPECT_GT(pagesPapier, 100);
  QString tout;
  for (const QString& defaut : defauts) tout += defaut + u'\n';
  EXPECT_TRUE(defauts.empty()) << defauts.size() << " défauts :\n" << tout.toStdString();
}

void Chevauchements::Parcours(const DocumentVu& document) {
  {
    RelevePages releve;
    const FabriqueFenetre fabrique = FabriqueDe(QString::fromUtf8(document.fenetre));
    ASSERT_TRUE(fabrique);
    std::unique_ptr<FenetreDocument> w(
        dynamic_cast<FenetreDocument*>(fabrique(d, nullptr).release()));
    ASSERT_NE(w, nullptr);
    {
      ScenarioVerifie scenario;
      for (int k = 0; k < document.attentes; ++k) scenario.LaisseFaire();
      w->show();
      w->Activation();
    }
    std::vector<PageRelevee> pages =
        Parcourt(releve, *w, document.suivante, document.pages, captures);
    for (const char* vue : document.vues) {
      auto* bouton = w->findChild<QPushButton*>(QString::fromUtf8(vue));
      ASSERT_NE(bouton, nullptr) << vue;
      bouton->click();
      for (PageRelevee& p : Parcourt(releve, *w, document.suivante, document.pages, captures))
        pages.push_back(std::move(p));
    }
    {
      ScenarioVerifie scenario;
      scenario.LaisseFaire();  // the title page
      ASSERT_NE(w->BoutonImpression(), nullptr);
      w->BoutonImpression()->click();
    }
    for (PageRelevee& p : releve.Prend()) pages.push_back(std::move(p));
    Verifie(document.fenetre, pages);
  }
}

// Each page of each blank worksheet, whole (the window shows it a part at a time, scrolled) and
// looked at where the window may put it on the screen, then its print command, then as the
// window shows it scrolled; and the plotting sheet for three extensions.
TEST_F(Chevauchements, FeuillesACompleterEtCanevasDeTrace) {
  for (const char* nom : Canevas) {
    SCOPED_TRACE(nom);
    RelevePages releve;
    const FabriqueFenetre fabrique = FabriqueDe(QString::fromUtf8(nom));
    ASSERT_TRUE(fabrique);
    std::unique_ptr<FormulaireCanevas> w(
        dynamic_cast<FormulaireCanevas*>(fabrique(d, nullptr).release()));
    ASSERT_NE(w, nullptr);
    w->show();
    w->Activation();
    releve.Prend();  // the part of the first page the window shows
    std::vector<PageRelevee> pages;
    for (const PageCanevas& page : w->Membre().pages) {
      BoiteImage entiere;
      entiere.BackColor = w->Picture1->BackColor;
      entiere.ForeColor = w->Picture1->ForeColor;
      entiere.FixeTaille(LargeurImageFeuille, HauteurImageFeuille - page.decalageMinimum);
      page.feuille.Affiche(d, entiere, 0);
      if (!captures.empty())
        entiere.Image().save(QString::fromStdString(
            (captures / (std::string(nom) + "-" + std::to_string(pages.size() + 1) + ".png"))
                .string()));
      for (PageRelevee& p : releve.Prend()) pages.push_back(std::move(p));
    }
    ASSERT_EQ(pages.size(), w->Membre().pages.size());
    ASSERT_TRUE(w->Imprimer->isEnabled());
    w->Imprimer->click();
    const std::vector<PageRelevee> imprimees = releve.Prend();
    EXPECT_EQ(imprimees.size(), w->Membre().pages.size());
    pages.insert(pages.end(), imprimees.begin(), imprimees.end());
    Verifie(nom, pages, releve::DecalagesFeuille);

    // Its scroll steps and lowest offsets, whence DecalagesFeuille; then the window itself, each
    // page shown as the user scrolls it.
    EXPECT_EQ(w->Membre().pasDefilement % releve::MultipleDuDecalage, 0);
    std::vector<PageRelevee> vues;
    for (size_t page = 0; page < w->Membre().pages.size(); ++page) {
      EXPECT_EQ(w->Membre().pages[page].decalageMinimum % releve::MultipleDuDecalage, 0);
      if (page > 0) w->BoutonVue->click();
      ASSERT_EQ(w->PageCourante(), static_cast<int>(page));
      for (PageRelevee& p : vues_feuille::VuesDefilees(releve, *w)) vues.push_back(std::move(p));
    }
    EXPECT_GE(vues.size(), 2 * w->Membre().pages.size());
    Verifie((std::string(nom) + " (fenêtre)").c_str(), vues);
  }

  RelevePages releve;
  Mercator w(d, nullptr);
  w.show();
  for (const int extension : {w.VScroll7->minimum(), (w.VScroll7->minimum() + w.VScroll7->maximum()) / 2,
                              w.VScroll7->maximum()}) {
    w.VScroll7->setValue(extension);
    w.DessineCanevas();
    w.ImprimeCanevas();
  }
  Verifie("Mercator", releve.Prend());
  EXPECT_GE(pagesEcran, 12);
  EXPECT_GE(pagesPapier, 12);
  QString tout;
  for (const QString& defaut : defauts) tout += defaut + u'\n';
  EXPECT_TRUE(defauts.empty()) << defauts.size() << " défauts :\n" << tout.toStdString();
}
