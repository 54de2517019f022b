// The windows of the tables shown by halves (Dieumegard, Bataille): their look, the first page
// computed at the first activation, the pages stepped with wrap-around, the half kept across
// pages and tables, Page Up and Page Down, the print runs single- and double-sided on the
// recording printer, the screen page computed again after each printed page, a page that fails
// and a missing picture on paper. (Their title page that fails and the way in from the menu are
// tested with the other navigation tables.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "navigation/bataille.h"
#include "navigation/dieumegard.h"
#include "navigation/fenetres/bataille_fenetre.h"
#include "navigation/fenetres/dieumegard_fenetre.h"
#include "navigation/fenetres/pages_bataille.h"
#include "navigation/fenetres/pages_dieumegard.h"
#include "plateforme/boite_image.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/commun/essai_fenetre_document.h"
#include "tests/principal/outils_fenetres.h"

using namespace plateforme;

namespace {

// A click and what follows: the page and the offset of the half.
struct Pas {
  const char* bouton;
  int page, decalage;
};

// What a test needs to know of each document.
struct Document {
  const char* nom;
  int pages;
  int aide;
  const char* titre;
  const char* ligneGarde;
  const char* bulleDefilement;
  // The title and the first column heading of a page, as its printed job shows them.
  std::string (*tete)(int page);
  void (*calcule)(Définitions& d, int page);
  void (*affiche)(Surface& s, Définitions& d);
  FenetreTableDemiPages* (*ouvre)(Définitions& d);
  // The double-sided run after the title page: page numbers, "M" the paper-turn message (not a
  // job), "." a dot sheet.
  std::vector<std::string> rectoVerso;
  const char* finMessage;
  // Clicks from the first page, first half.
  std::vector<Pas> parcours;
};

// "1 3 … 29": the pages from `debut` to `fin` by two.
std::vector<std::string> ParDeux(int debut, int fin) {
  std::vector<std::string> r;
  for (int p = debut; p <= fin; p += 2) r.push_back(std::to_string(p));
  return r;
}
std::vector<std::string> Suite(std::vector<std::vector<std::string>> morceaux) {
  std::vector<std::string> r;
  for (const auto& m : morceaux) r.insert(r.end(), m.begin(), m.end());
  return r;
}

std::string TeteDieumegard(int page) {
  static const char* titres[] = {"TABLE 1", "TABLE 2", "TABLE 3", "TABLE A"};
  return std::string(titres[static_cast<int>(dieumegard::TableDePage(page))]) + " " +
         dieumegard::EtiquetteDegres(dieumegard::ArgumentDebutDePage(page));
}

std::string TeteBataille(int page) {
  const int A = bataille::ArgumentDebutDePage(page);
  return bataille::PageTable1(page) ? "TABLE 1 " + bataille::EnTeteTable1(bataille::AnglePolaire(A, 1))
                                    : "TABLE 2 " + bataille::EnTeteTable2(A);
}

const Document Dieumegard_ = {
    "Dieumegard", 29, 27, " Tables de Dieumegard", "Tables de Dieumegard",
    "Défilement Vertical (PgUp/PgDn)", TeteDieumegard, dieumegard::CalculePage,
    dieumegard::AffichePage,
    [](Définitions& d) -> FenetreTableDemiPages* { return new Dieumegard(d, nullptr); },
    Suite({ParDeux(1, 29), {"M", "."}, ParDeux(2, 28), {"."}}),
    "de la table A pour les valeurs de 75° à 89°, puis appuyez sur OK",
    // Table A and Table 1 from row 30, Table 3 from row 25, Table 2 from row 30 again.
    {{"Command4", 29, 0},  {"Command5", 1, 0},   {"Command3", 1, 30}, {"Command4", 29, 30},
     {"Command4", 28, 30}, {"Command4", 27, 30}, {"Command4", 26, 30}, {"Command4", 25, 30},
     {"Command4", 24, 30}, {"Command4", 23, 25}, {"Command3", 23, 0},  {"Command3", 23, 25},
     {"Command4", 22, 25}, {"Command4", 21, 25}, {"Command4", 20, 25}, {"Command4", 19, 25},
     {"Command4", 18, 25}, {"Command4", 17, 30}, {"Command5", 18, 25}, {"Command3", 18, 0}}};

const Document Bataille_ = {
    "Bataille", 10, 28, " Tables de Bataille", "Tables de Bataille", "Défilement Vertical",
    TeteBataille, bataille::CalculePage, bataille::AffichePage,
    [](Définitions& d) -> FenetreTableDemiPages* { return new Bataille(d, nullptr); },
    Suite({ParDeux(2, 10), {"M"}, ParDeux(1, 9), {"."}}),
    "de la table 2 pour les valeurs de 75° à 89°, puis appuyez sur OK",
    // Rows 31 to 60 kept from Table 1 to Table 2 and back.
    {{"Command4", 10, 0}, {"Command5", 1, 0}, {"Command3", 1, 30}, {"Command5", 2, 30},
     {"Command5", 3, 30}, {"Command5", 4, 30}, {"Command5", 5, 30}, {"Command3", 5, 0},
     {"Command3", 5, 30}, {"Command4", 4, 30}, {"Command4", 3, 30}, {"Command3", 3, 0}}};

const Document* const Documents[] = {&Dieumegard_, &Bataille_};

class FenetresDemiPages : public EssaiFenetreDocument {
 protected:
  // The screen page drawn apart, from its cells computed afresh, on a box like the window's.
  QImage PageAttendue(const Document& doc, const FenetreDocument& w) {
    auto calcul = std::make_unique<Définitions>(d);
    doc.calcule(*calcul, calcul->PageAffichee);
    BoiteImage boite;
    boite.resize(w.Picture1->size());
    boite.BackColor = w.Picture1->BackColor;
    boite.ForeColor = w.Picture1->ForeColor;
    doc.affiche(boite, *calcul);
    return boite.Image();
  }
  // The cells of the page on show are its own (cells 1 to 4000, which every page empties first).
  void CellulesDeLaPageAffichee(const Document& doc, const std::string& quoi) {
    auto calcul = std::make_unique<Définitions>();
    doc.calcule(*calcul, d.PageAffichee);
    for (int c = 1; c <= 4000; ++c)
      if (d.CellulesTexte[c] != calcul->CellulesTexte[c]) {
        ADD_FAILURE() << quoi << ": cell " << c << " « " << d.CellulesTexte[c] << " »";
        return;
      }
  }

  // Each job: "garde", "point", or the title and first heading of a table page.
  std::vector<std::string> Travaux() const {
    std::vector<std::string> r;
    for (const auto& t : imprimante->travaux) {
      const std::vector<QString> textes = t.Textes();
      if (std::find(textes.begin(), textes.end(), "Veltaris – Tables de navigation") != textes.end())
        r.push_back("garde");
      else if (textes == std::vector<QString>{"."})
        r.push_back("point");
      else if (textes.size() > 1)
        r.push_back((textes[0] + " " + textes[1]).toStdString());
      else
        r.push_back("?");
    }
    return r;
  }
  static std::vector<std::string> Pages(const Document& doc, int debut, int pas) {
    std::vector<std::string> r;
    for (int p = debut; p <= doc.pages; p += pas) r.push_back(doc.tete(p));
    return r;
  }

};

struct BoutonNomme {
  const char* nom;
  const char* legende;
  QRect place;
  const char* bulle;
};

}  // namespace

TEST_F(FenetresDemiPages, ChargementEtPremiereActivation) {
  for (const Document* document : Documents) {
  const Document& doc = *document;
  SCOPED_TRACE(doc.nom);
  for (int k = 0; k <= 6510; ++k) d.CellulesTexte[k] = "x";
  d.BullesAideActives = VRAI;
  d.PageAffichee = 7;
  d.DecalageVertical = 30;
  std::unique_ptr<FenetreTableDemiPages> w(doc.ouvre(d));
  EXPECT_EQ(w->objectName(), doc.nom);
  EXPECT_EQ(w->windowTitle(), doc.titre);
  EXPECT_EQ(ContexteAideDe(w.get()), doc.aide);
  EXPECT_EQ(w->size(), QSize(794, 551));
  EXPECT_EQ(w->Picture1->geometry(), QRect(0, 0, 793, 529));
  EXPECT_FALSE(w->Picture1->isEnabled());
  const BoutonNomme boutons[] = {
      {"Command1", "&Imprimer", QRect(40, 532, 105, 17), nullptr},
      {"Command4", "<<   Pg. &Préc.", QRect(192, 532, 105, 17), "Page précédente"},
      {"Command3", "Défilt. &Vertical", QRect(344, 532, 105, 17), doc.bulleDefilement},
      {"Command5", "Pg. &Suiv   >>", QRect(496, 532, 105, 17), "Page suivante"},
      {"Command2", "&Retour", QRect(648, 532, 105, 17), "Retour à l'écran principal"},
  };
  for (const BoutonNomme& b : boutons) {
    EXPECT_EQ(w->Bouton(b.nom)->text(), QString::fromUtf8(b.legende));
    EXPECT_EQ(w->Bouton(b.nom)->geometry(), b.place) << b.legende;
  }
  // Loading: page 1, first half, the title-page lines; nothing computed yet.
  EXPECT_EQ(d.PageAffichee, 1);
  EXPECT_EQ(d.DecalageVertical, 0);
  EXPECT_EQ(d.PremiereActivation, VRAI);
  EXPECT_EQ(d.CellulesTexte[1], "x");
  EXPECT_EQ(d.TitreDocument, "Veltaris – Tables de navigation");
  EXPECT_EQ(d.LigneGarde1, doc.ligneGarde);
  EXPECT_EQ(d.LigneGarde2, "");
  EXPECT_EQ(d.LigneGarde3, "");
  EXPECT_FALSE(w->Command1->isEnabled()) << "no printer set up";

  w->show();
  w->Activation();
  EXPECT_EQ(d.PremiereActivation, FAUX);
  CellulesDeLaPageAffichee(doc, "first activation");
  EXPECT_EQ(w->Picture1->Image(), PageAttendue(doc, *w));
  EXPECT_FALSE(PointeurEstSablier());
  EXPECT_EQ(w->Command1->toolTip(), QString("Imprimer les tables de ") + (doc.nom));
  for (const BoutonNomme& b : boutons) {
    if (b.bulle) {
      EXPECT_EQ(w->Bouton(b.nom)->toolTip(), QString::fromUtf8(b.bulle)) << b.legende;
    }
  }

  // A later activation (a modal child closing) computes nothing and keeps the page.
  w->Command5->click();
  d.CellulesTexte[1] = "y";
  d.BullesAideActives = FAUX;
  w->Activation();
  EXPECT_EQ(d.PageAffichee, 2);
  EXPECT_EQ(d.CellulesTexte[1], "y");
  for (const BoutonNomme& b : boutons) EXPECT_TRUE(w->Bouton(b.nom)->toolTip().isEmpty());
  }
}

// The pages wrap both ways; the half stays across pages and tables (30 rows on, or 25 in
// Dieumegard's Table 3); both page keys toggle it on any button; each page is computed as shown.
TEST_F(FenetresDemiPages, PagesEtMoities) {
  for (const Document* document : Documents) {
  const Document& doc = *document;
  SCOPED_TRACE(doc.nom);
  std::unique_ptr<FenetreTableDemiPages> w(doc.ouvre(d));
  w->show();
  w->Activation();
  std::set<std::pair<std::string, int>> vues;  // the drawing looked at once a table and half
  for (const Pas& p : doc.parcours) {
    w->Bouton(p.bouton)->click();
    EXPECT_EQ(d.PageAffichee, p.page) << p.bouton;
    EXPECT_EQ(d.DecalageVertical, p.decalage) << p.page;
    CellulesDeLaPageAffichee(doc, "page " + std::to_string(p.page));
    if (vues.insert({doc.tete(p.page).substr(0, 7), p.decalage}).second) {
      EXPECT_EQ(w->Picture1->Image(), PageAttendue(doc, *w)) << p.page;
    }
  }
  // Page Up and Page Down each toggle the half, on every button; neither turns the page.
  const int page = d.PageAffichee;
  int decalage = d.DecalageVertical;
  Qt::Key touche = Qt::Key_PageUp;
  for (const char* bouton : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command1"}) {
    QTest::keyClick(w->Bouton(bouton), touche);
    EXPECT_NE(d.DecalageVertical, decalage) << bouton;
    decalage = d.DecalageVertical;
    EXPECT_EQ(d.PageAffichee, page);
    touche = touche == Qt::Key_PageUp ? Qt::Key_PageDown : Qt::Key_PageUp;
  }
  EXPECT_EQ(w->Picture1->Image(), PageAttendue(doc, *w));
  QTest::keyClick(w->Command4, Qt::Key_Escape);
  EXPECT_FALSE(w->isVisible());
  }
}

// Single-sided: the title page and every page in order; double-sided as the document's row
// says. After each run the window stays on its page, whose cells are its own again.
TEST_F(FenetresDemiPages, Impressions) {
  d.ImprimanteConfiguree = VRAI;
  for (const Document* document : Documents) {
    const Document& doc = *document;
    SCOPED_TRACE(doc.nom);
    imprimante->travaux.clear();
    d.RectoVerso = FAUX;
    std::unique_ptr<FenetreTableDemiPages> w(doc.ouvre(d));
    w->show();
    w->Activation();
    EXPECT_TRUE(w->Command1->isEnabled());
    for (int k = 0; k < 3; ++k) w->Command4->click();  // the third page from the end
    const int page = doc.pages - 2;
    w->Command3->click();
    const QImage avant = w->Picture1->Image();
    {
      ScenarioVerifie scenario;
      scenario.LaisseFaire();  // the title page
      w->Command1->click();
    }
    std::vector<std::string> attendus = {"garde"};
    for (const std::string& p : Pages(doc, 1, 1)) attendus.push_back(p);
    EXPECT_EQ(Travaux(), attendus);
    for (size_t k = 1; k < imprimante->travaux.size(); ++k) {
      EXPECT_EQ(imprimante->travaux[k].feuilles.size(), 1u) << "page " << k << " fits one sheet";
      EXPECT_EQ(imprimante->travaux[k].orientation, 1) << "portrait";
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(d.PageAffichee, page);
    EXPECT_EQ(w->Picture1->Image(), avant) << "the screen is not drawn again";
    CellulesDeLaPageAffichee(doc, "after the run");
    // The other half of the same page, with its own values.
    w->Command3->click();
    EXPECT_EQ(w->Picture1->Image(), PageAttendue(doc, *w));
    EXPECT_FALSE(PointeurEstSablier());

    imprimante->travaux.clear();
    d.RectoVerso = VRAI;
    {
      ScenarioVerifie scenario;
      scenario.LaisseFaire().RepondOK();  // the title page, the paper-turn message
      w->Command1->click();
      const std::vector<Message> boites = Boites(scenario);
      ASSERT_EQ(boites.size(), 1u);
      EXPECT_EQ(boites[0].texte,
                QString("Retourner la rame de papier quand l'impression des pages impaires est "
                        "terminée, c'est-à-dire après l'impression ") + doc.finMessage);
      EXPECT_EQ(boites[0].titre, "IMPRESSION EN COURS");
      EXPECT_EQ(boites[0].boutons, Boutons::OK);
      EXPECT_EQ(boites[0].icone, Icone::Information);
      EXPECT_FALSE(boites[0].boutonAide);
      EXPECT_EQ(boites[0].contexteAide, 1000);
    }
    attendus = {"garde"};
    for (const std::string& etape : doc.rectoVerso)
      if (etape == ".")
        attendus.push_back("point");
      else if (etape != "M")
        attendus.push_back(doc.tete(std::stoi(etape)));
    EXPECT_EQ(Travaux(), attendus);
    EXPECT_TRUE(w->isVisible());
    CellulesDeLaPageAffichee(doc, "after the double-sided run");
  }
  EXPECT_EQ(miseEnPage + testImprimante, 0);
}

// A page that fails stops the run on the frame's error path; the pages after it are not printed.
// The printer failing: its message and test panel, the window closed. A picture that cannot be
// read: a box named after it, no test panel, the window left open.
TEST_F(FenetresDemiPages, DieumegardAbandons) {
  d.ImprimanteConfiguree = VRAI;
  imprimante->travauxAvantPanne = 3;  // the title page and pages 1 and 2
  {
    ScenarioVerifie scenario;
    QPointer<FenetreTableDemiPages> w = Dieumegard_.ouvre(d);
    scenario.Remplit([&scenario](QWidget& f) {
      scenario.LaisseFaire();  // the title page
      scenario.RepondOK();     // the printer error
      static_cast<FenetreTableDemiPages&>(f).Command1->click();
    });
    OuvreModal(w, nullptr);
    EXPECT_TRUE(w.isNull()) << "the abandoned run closed the window";
    EXPECT_EQ(TitresBoites(scenario),
              std::vector<QString>{"Paramètres d'impression incompatibles avec le système"});
  }
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"garde", TeteDieumegard(1), TeteDieumegard(2)}));
  EXPECT_EQ(testImprimante, 1);

  // No pictures installed: Table 3's first page cannot print.
  imprimante->travaux.clear();
  imprimante->travauxAvantPanne = -1;
  DossierProgrammeEssai dossier;
  {
    ScenarioVerifie scenario;
    QPointer<FenetreTableDemiPages> w = Dieumegard_.ouvre(d);
    bool ouverte = false;
    scenario.Remplit([&scenario, &ouverte](QWidget& f) {
      scenario.LaisseFaire();
      scenario.RepondOK();
      static_cast<FenetreTableDemiPages&>(f).Command1->click();
      QApplication::processEvents();
      ouverte = f.isVisible();
      f.close();
    });
    OuvreModal(w, nullptr);
    EXPECT_TRUE(ouverte) << "the window stays open after the picture's message";
    const std::vector<Message> boites = Boites(scenario);
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].titre, "Image illisible");
    EXPECT_EQ(boites[0].contexteAide, ContexteEchecImpression);
  }
  std::vector<std::string> attendus = {"garde"};
  for (int p = 1; p <= 17; ++p) attendus.push_back(TeteDieumegard(p));
  EXPECT_EQ(Travaux(), attendus);
  EXPECT_EQ(testImprimante, 1);
  EXPECT_EQ(std::filesystem::path(d.CheminImage).filename(), "Dizaines.bmp");
}
