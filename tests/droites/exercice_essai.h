// What the tests of the exercise windows share (the Sun's, and the star's, the planet's and the
// Moon's after it): a fresh program folder holding the exercise record and the leap-second file;
// the hand-over of an entry window as its "&Appliquer" leaves it; a window of the registry opened
// as the main window opens it; the sheets printed on the PDF printer read back; the views
// grabbed to pictures.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "annuelle/fenetres/ephemerides_quotidiennes.h"
#include "astronomie/definitions.h"
#include "astronomie/delta_t.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "commun/fenetres/test_imprimante.h"
#include "droites/fenetres/fenetre_feuille.h"
#include "droites/fenetres/formulaire_exercice.h"
#include "droites/messages_droite.h"
#include "plateforme/enregistrements.h"
#include "plateforme/horloge.h"
#include "plateforme/imprimantes.h"
#include "plateforme/twips.h"
#include "principal/fenetres/controle_imprimante.h"
#include "principal/fenetres/documents.h"
#include "principal/fenetres/principal_fenetre.h"
#include "saisie/enregistrement_exercice.h"
#include "saisie/fenetres/entree_exercice.h"
#include "saisie/hauteur_aleatoire.h"
#include "tests/commun/bloc.h"
#include "tests/commun/contextes_aide.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/instant.h"
#include "tests/commun/marges_etroites.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/principal/outils_fenetres.h"

namespace essai_exercice {

// The data of a sight as the entry window takes them.
struct Saisie {
  int an, mois, jour, heure, minute, seconde;  // UT
  float latitude, longitude;                   // degrees, north and west +
  float collimation = 0;                       // arc-minutes
  float oeil = 2.5f;                           // height of eye, metres
  int16_t bord = 0;                            // 0 lower limb, 1 upper
  int16_t etoile = 1;
  int16_t planete = 0;
};

// The size of each page of a PDF file, in points, from pdfinfo.
inline std::vector<QSizeF> TaillesPagesPdf(const std::filesystem::path& pdf) {
  const QString infos = SortieDe(QStringLiteral("pdfinfo"),
                                 {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                  QStringLiteral("999"), QString::fromStdString(pdf.string())});
  static const QRegularExpression modele(
      QStringLiteral(R"(Page\s+\d+\s+size:\s+([\d.]+)\s+x\s+([\d.]+))"));
  std::vector<QSizeF> tailles;
  for (auto it = modele.globalMatch(infos); it.hasNext();) {
    const auto m = it.next();
    tailles.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
  }
  return tailles;
}

// The one PDF file a print command wrote in `dossier`: named after `document` (then the moment
// of the print), its pages in the order printed, each landscape or not as `paysage` says; the
// text of each page. Empty (and a failure) when there is not exactly one such file.
inline std::vector<QString> PagesDuSeulPdf(const std::filesystem::path& dossier,
                                           const std::string& document,
                                           const std::vector<bool>& paysage) {
  const std::vector<std::filesystem::path> fichiers = FichiersPdf(dossier);
  EXPECT_EQ(fichiers.size(), 1u) << "one file a print command";
  if (fichiers.size() != 1) return {};
  const std::string nom = fichiers[0].filename().string();
  EXPECT_EQ(nom.rfind(document + " ", 0), 0u) << nom;
  const std::vector<QSizeF> tailles = TaillesPagesPdf(fichiers[0]);
  EXPECT_EQ(tailles.size(), paysage.size()) << nom;
  if (tailles.size() != paysage.size()) return {};
  std::vector<QString> pages;
  for (size_t i = 0; i < tailles.size(); ++i) {
    EXPECT_EQ(tailles[i].width() > tailles[i].height(), paysage[i]) << "page " << i + 1;
    pages.push_back(PageMiseEnPage(fichiers[0], static_cast<int>(i) + 1));
  }
  return pages;
}

// Copies the PDF files of `dossier` under $VELTARIS_CAPTURES, when it is set, to be looked at.
inline void GardePdf(const std::filesystem::path& dossier) {
  const char* captures = std::getenv("VELTARIS_CAPTURES");
  if (!captures) return;
  std::error_code e;
  for (const auto& f : FichiersPdf(dossier))
    std::filesystem::copy_file(f, std::filesystem::path(captures) / f.filename(),
                               std::filesystem::copy_options::overwrite_existing, e);
}

// Whether a text read back from a PDF holds `attendu`, blanks aside (pdftotext keeps the words
// of a cell but not always its run of blanks, and may give a non-breaking space back as a blank).
inline bool ContientSansBlancs(QString texte, QString attendu) {
  const auto blanc = [](QChar c) { return c.isSpace(); };
  return texte.removeIf(blanc).contains(attendu.removeIf(blanc));
}

// Share of the picture's pixels that are dark (the ink of a drawn sheet).
inline double Encre(const QImage& image) {
  int sombres = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++sombres;
  return image.isNull() ? 0 : static_cast<double>(sombres) / (image.width() * image.height());
}

// A fresh block and a fresh program folder (the leap-second file copied in, so that Delta T is
// the program's), for the life of the test.
class ExerciceEssai : public BlocNeuf {
 protected:
  ExerciceEssai() {
    const std::filesystem::path installe = plateforme::DossierProgramme();
    programme_ = std::make_unique<DossierProgrammeEssai>();
    std::error_code e;
    std::filesystem::copy_file(installe / "CorrectionsTT.dat", *programme_ / "CorrectionsTT.dat",
                               e);
    InitialiseCouleurs(d);
    d.BullesAideActives = VRAI;
  }
  ~ExerciceEssai() override { plateforme::FixeHasard(nullptr); }

  // What the entry window finds when it loads: the record written with the random altitude
  // (ModeHauteur 1), DateHeureExercice, and the random draw fixed so that the error is `erreur`
  // arc-minutes (-5 to 5).
  void Enregistre(const Saisie& s, double erreur = 0) {
    d.LatitudeEstimee = s.latitude;
    d.LongitudeEstimee = s.longitude;
    d.Collimation = s.collimation;
    d.HauteurOeil = s.oeil;
    d.BordObserve = s.bord;
    d.EtoileExercice = s.etoile;
    d.PlaneteExercice = s.planete;
    d.ModeHauteur = 1;
    ASSERT_FALSE(EcritEnregistrementExercice(d).has_value());
    d.DateHeureExercice = JourJulienDeLaDate(d, s.an, s.mois, s.jour,
                                             static_cast<float>(s.heure), s.minute, s.seconde);
    // E = (r - 0.5) x 10 / 60 degrees.
    const double r = 0.5 + erreur / 10.0;
    plateforme::FixeHasard([r] { return r; });
  }

  // The entry window's "&Appliquer" with the random altitude, as it leaves the block: the record
  // written, DateHeureExercice, Delta T of the instant and the instrumental altitude made from
  // the true altitude at the estimated position with the error `erreur`, SaisieValidee set.
  void Saisit(const Saisie& s, AstreExercice astre, double erreur = 0) {
    Enregistre(s, erreur);
    CalculeHauteurAléatoire(d, astre);
    d.HauteurInstrumentaleExercice = d.HauteurInstrumentaleAleatoire;
    d.SaisieValidee = VRAI;
  }
  // The same with a typed instrumental altitude (ModeHauteur 0), Delta T computed all the same.
  void SaisitHauteur(const Saisie& s, AstreExercice astre, float hauteur) {
    Saisit(s, astre);
    d.ModeHauteur = 0;
    d.HauteurInstrumentaleSaisie = hauteur;
    ASSERT_FALSE(EcritEnregistrementExercice(d).has_value());
    d.HauteurInstrumentaleExercice = hauteur;
  }

  // A sight that the exercise window `nom` refuses, handed over as the entry window does it
  // (`hauteurTapee` below -90: the random altitude): the window opens and closes, the texts of the
  // boxes it showed are returned (each a "POINT ASTRO ABERRANT" box, exclamation, no help button,
  // its help the exercise's page, titled `pageAide`; no other window opens), and the exercise
  // record is left as it was.
  template <class Fenetre>
  std::vector<QString> TextesDuRefus(const QString& nom, AstreExercice astre, const Saisie& s,
                                     float hauteurTapee, const char* pageAide);

  const std::filesystem::path& Programme() const { return programme_->Chemin(); }

 private:
  std::unique_ptr<DossierProgrammeEssai> programme_;
};

// The exercise windows opened by themselves on a recording printer with A4 paper; whatever a
// test installs in the print run (the margins dialog, the test panel, the test page, the clock)
// is put back after it.
class FenetresExerciceEssai : public ExerciceEssai {
 protected:
  void SetUp() override {
    plateforme::InstalleImprimantes({imprimante});
    PapierA4MargesDixMillimetres(d);
  }
  void TearDown() override {
    InstalleMiseEnPage(nullptr);
    InstalleTestImprimante(nullptr);
    InstallePageTest(nullptr);
    plateforme::FixeHeureSysteme(std::nullopt);
    plateforme::RetablitImprimantes();
  }

  // Cells `de` to `a` of the block.
  std::vector<std::string> Cellules(int de = 1, int a = 600) const {
    std::vector<std::string> r;
    for (int i = de; i <= a; ++i) r.push_back(d.CellulesTexte[i]);
    return r;
  }

  // A print from `imprimer` cancelled at the page-count question of its first sheet (the page
  // runs onto a second sheet): the margins dialog opens, and only it, and is closed at once.
  void AnnuleAuDebordement(QPushButton& imprimer) {
    imprimante->bordBas = 2000;
    bool marges = false;
    ScenarioVerifie scenario;
    scenario.RepondAnnuler().Remplit([&](QWidget& dialogue) {
      marges = true;
      FermeMargesEtroites(dialogue);
    });
    imprimer.click();
    EXPECT_TRUE(marges);
    EXPECT_EQ(FenetresOuvertes(scenario), std::vector<QString>{"MiseEnPage"});
  }

  // What an exercise window shows once a print cancelled at the overflow question has returned
  // (and the margins dialog it opened has closed): its view, its mode, its scroll offset, the
  // caption of its view button.
  struct FinImpressionAnnulee {
    int vue;
    bool solution;
    int decalage;
    QString legendeVue;
  };

  // The print cancelled at the overflow question, the same check for every exercise window `w`
  // just opened: shown on view `vue` in solution mode one Page Down down, printed and cancelled
  // at the question of its first sheet. Then: the margins dialog only, that one job cancelled
  // and nothing printed, the run given up so that no document is kept (no file on the PDF
  // printer), ImpressionAbandonnee and MiseEnPageDepuisMenu set, the window still open and
  // showing `fin`; cells `de` to `a` those of the mode shown (the statement of the first view
  // drawn as it was at opening, or the solution as it was before the print).
  void VerifieImpressionAnnulee(FormulaireExercice& w, int vue, const FinImpressionAnnulee& fin,
                                int de, int a) {
    const QPointer<FormulaireExercice> garde(&w);
    const std::vector<std::string> enonce = Cellules(de, a);
    const QImage ouverture = w.Picture1->Image();
    while (w.Vue() != vue) w.BoutonVue->click();
    w.BoutonMode->click();
    w.PageBas->click();
    const std::vector<std::string> solution = Cellules(de, a);
    const QImage avant = w.Picture1->Image();
    const int decalageAvant = w.DecalagePage();
    d.MiseEnPageDepuisMenu = FAUX;

    AnnuleAuDebordement(*w.Imprimer);
    EXPECT_TRUE(imprimante->travaux.empty());
    EXPECT_EQ(imprimante->annulations, 1);
    EXPECT_TRUE(imprimante->documentsTermines.empty()) << "nothing kept of the run";
    EXPECT_EQ(imprimante->documentsAbandonnes.size(), 1u);
    EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
    EXPECT_EQ(d.MiseEnPageDepuisMenu, VRAI);
    ASSERT_FALSE(garde.isNull()) << "the window stays open";
    EXPECT_EQ(w.Vue(), fin.vue);
    EXPECT_EQ(d.ModeSolution, fin.solution ? VRAI : FAUX);
    EXPECT_EQ(w.DecalagePage(), fin.decalage);
    EXPECT_EQ(w.BoutonMode->text(), fin.solution ? "&Énoncé" : "&Solution");
    EXPECT_EQ(w.BoutonVue->text(), fin.legendeVue);
    if (fin.solution) {
      EXPECT_EQ(Cellules(de, a), solution);
      if (fin.vue == vue && fin.decalage == decalageAvant) {
        EXPECT_EQ(w.Picture1->Image(), avant);
      }
    } else {
      EXPECT_EQ(Cellules(de, a), enonce);
      if (fin.vue == 1 && fin.decalage == 0) {
        EXPECT_EQ(w.Picture1->Image(), ouverture);
      }
    }
  }

  // A print from `imprimer` failing on its first sheet: the printer-error box, then the test
  // panel, whose "test page" button prints the page (`pendant` runs right after it) before the
  // panel closes. The test page is all that is printed.
  void ImprimeEnPanneAvecPageTest(QPushButton& imprimer,
                                  const std::function<void()>& pendant = {}) {
    imprimante->travauxAvantPanne = 0;
    {
      ScenarioVerifie scenario;
      scenario.RepondOK().Remplit([&](QWidget& panneau) {
        imprimante->travauxAvantPanne = -1;
        scenario.LaisseFaire();
        panneau.findChild<QPushButton*>("Command1")->click();
        if (pendant) pendant();
        panneau.findChild<QPushButton*>("Command2")->click();
      });
      imprimer.click();
      EXPECT_EQ(TitresBoites(scenario),
                std::vector<QString>{"Paramètres d'impression incompatibles avec le système"});
    }
    ASSERT_EQ(imprimante->travaux.size(), 1u) << "the test page only";
  }

  // Delta T on 12 December 2026, the day the tests of the test page set the clock to.
  static double DeltaTAujourdhui() {
    auto b = std::make_unique<Définitions>();
    b->JourJulien = JourJulienDeLaDate(*b, 2026, 12, 12);
    CalculeDeltaT(*b);
    return b->DeltaT;
  }

  // `s` (a sight long before today) entered at the first second of its minute where the
  // solution worked with today's Delta T differs from the sight's own (else at the first second
  // of its minute on the days 1 to 28 of its month and the three hours after its own: a sheet
  // that adds its printed lines takes Delta T only through the values of the whole hour):
  // `enonce` then `solution`
  // worked as the window shows them, cells `de` to `a` of that solution returned. The block is
  // left as the entry window hands it over.
  std::vector<std::string> SaisitOuDeltaTSeVoit(Saisie s, AstreExercice astre,
                                                const std::function<void(Définitions&)>& enonce,
                                                const std::function<void(Définitions&)>& solution,
                                                int de, int a) {
    const double aujourdhui = DeltaTAujourdhui();
    std::vector<std::string> cellules;
    bool trouvee = false;
    const int heure = s.heure;
    for (int k = 0; k < 60 + 28 * 4 && !trouvee; ++k) {
      if (k < 60) {
        s.seconde = k;
      } else {
        s.seconde = 0;
        s.jour = 1 + (k - 60) / 4;
        s.heure = heure + (k - 60) % 4;
      }
      Saisit(s, astre);
      EXPECT_LT(d.DeltaT, aujourdhui - 0.5);
      d.HauteurInstrumentaleInitiale = d.HauteurInstrumentaleExercice;
      enonce(d);
      d.ModeSolution = VRAI;
      solution(d);
      cellules = Cellules(de, a);
      const double deltaT = d.DeltaT;
      d.DeltaT = aujourdhui;
      solution(d);
      trouvee = Cellules(de, a) != cellules;
      d.DeltaT = deltaT;
    }
    EXPECT_TRUE(trouvee) << "no second of the minute where Delta T shows";
    d.ModeSolution = FAUX;
    d.HauteurInstrumentaleExercice = d.HauteurInstrumentaleInitiale;
    return cellules;
  }

  // A printer failure on sheet 1 of the exercise window `nom` opens the test panel, whose test
  // page computes today's daily page (Delta T, the date, the cells). Once the panel closes the
  // exercise is the one entered: the statement as before, and the solution as before, worked
  // with the sight's Delta T. `s` is entered as SaisitOuDeltaTSeVoit does; cells `de` to `a`
  // are compared.
  void VerifiePageTestSansEffet(const QString& nom, const Saisie& s, AstreExercice astre,
                                const std::function<void(Définitions&)>& enonce,
                                const std::function<void(Définitions&)>& solution, int de,
                                int a);

  // A sight the exercise window turns away (`hauteurTapee` below -90: the random altitude), and
  // the one box it must say.
  struct CasRefus {
    const char* nom;
    Saisie saisie;
    float hauteurTapee;
    MessageDroite message;
  };
  // Each case handed to the window `nom` (TextesDuRefus): its one box alone speaks, its help
  // the page titled `pageAide`, and nothing is printed.
  template <class Fenetre>
  void VerifieRefus(const QString& nom, AstreExercice astre, const char* pageAide,
                    std::span<const CasRefus> cas) {
    for (const CasRefus& c : cas) {
      SCOPED_TRACE(c.nom);
      EXPECT_EQ(TextesDuRefus<Fenetre>(nom, astre, c.saisie, c.hauteurTapee, pageAide),
                std::vector<QString>{TexteAffiche(c.message.texte)});
      EXPECT_TRUE(imprimante->travaux.empty());
    }
  }

  std::shared_ptr<plateforme::ImprimanteEnregistreuse> imprimante =
      std::make_shared<plateforme::ImprimanteEnregistreuse>();
};

// The exercise reached from the program's main window, the sheets printed on the PDF printer
// into `impressions`, A4 with margins of 10 mm.
class BoutEnBoutEssai : public ExerciceEssai {
 protected:
  void SetUp() override {
    plateforme::InstalleImprimantes({pdf});
    PapierA4MargesDixMillimetres(d);
    principal = std::make_unique<Principal>(d);
  }
  void TearDown() override {
    principal.reset();
    plateforme::RetablitImprimantes();
  }

  // The main window's menu item `nom`, with its caption, enabled; null when it is missing.
  QAction* Item(const char* nom, const char* legende) {
    QAction* item = principal->Action(QString::fromUtf8(nom));
    EXPECT_NE(item, nullptr) << nom;
    if (!item) return nullptr;
    EXPECT_EQ(item->text(), QString::fromUtf8(legende));
    EXPECT_TRUE(item->isEnabled()) << nom;
    return item;
  }

  // The exercise menu item `nom`: its entry window `entree` loads the record of `s` (nothing
  // validated yet, help context `contexte`; `saisie` looks at it) and is applied with the random
  // altitude, then `exercice` works the exercise window `fenetre` while it is open and closes it.
  template <class Fenetre = FormulaireExercice>
  void ExerciceDuMenu(const char* nom, const char* legende, int contexte, const char* entree,
                      const char* fenetre, const Saisie& s,
                      const std::function<void(std::type_identity_t<Fenetre>&)>& exercice,
                      const std::function<void(EntreeExercice&)>& saisie = {}) {
    Enregistre(s);
    QAction* item = Item(nom, legende);
    ASSERT_NE(item, nullptr);
    ScenarioVerifie scenario;
    scenario
        .Remplit([&](QWidget& f) {
          auto& e = dynamic_cast<EntreeExercice&>(f);
          EXPECT_EQ(d.SaisieValidee, FAUX);
          EXPECT_EQ(d.ContexteAideCourant, contexte);
          EXPECT_TRUE(e.Option2->isChecked()) << "the random altitude";
          if (saisie) saisie(e);
          e.Command1->click();
        })
        .Remplit([&](QWidget& f) {
          auto& w = dynamic_cast<Fenetre&>(f);
          exercice(w);
          w.Retour->click();
        });
    item->trigger();
    EXPECT_EQ(FenetresOuvertes(scenario),
              (std::vector<QString>{QString::fromUtf8(entree), QString::fromUtf8(fenetre)}));
  }

  // The blank sheet of the menu item `nom` (window `fenetre`): inked at its top and after each
  // of three Page Downs (the window grabbed, more than 1 % dark, as `capture`-K.png under
  // $VELTARIS_CAPTURES; its picture box more than `encre`), scrolled back up to `decalage`,
  // printed from there, still open there after the print, closed.
  void CanevasDuMenu(const char* nom, const char* legende, const char* fenetre,
                     const char* capture, int decalage, double encre = 0.01) {
    QAction* item = Item(nom, legende);
    ASSERT_NE(item, nullptr);
    bool ouvert = false;
    ScenarioVerifie scenario;
    scenario.Remplit([&](QWidget& f) {
      auto& w = dynamic_cast<FenetreFeuille&>(f);
      const char* dossier = std::getenv("VELTARIS_CAPTURES");
      for (int k = 0; k < 3; ++k) {
        const QImage image = w.grab().toImage();
        EXPECT_GT(Encre(image), 0.01) << k;
        EXPECT_GT(Encre(w.Picture1->Image()), encre) << k;
        if (dossier)
          image.save(QString::fromUtf8(dossier) + "/" + capture + "-" + QString::number(k) +
                     ".png");
        w.PageBas->click();
      }
      for (int k = 0; k < 3 && w.DecalagePage() < decalage; ++k) w.PageHaut->click();
      w.Imprimer->click();
      ouvert = w.isVisible() && w.DecalagePage() == decalage;
      w.Retour->click();
    });
    item->trigger();
    EXPECT_EQ(FenetresOuvertes(scenario), std::vector<QString>{QString::fromUtf8(fenetre)});
    EXPECT_TRUE(ouvert);
  }

  // The only PDF printed: one page, its text.
  QString SeulPdf() {
    GardePdf(impressions.Chemin());
    const auto fichiers = FichiersPdf(impressions.Chemin());
    EXPECT_EQ(fichiers.size(), 1u);
    if (fichiers.size() != 1) return {};
    EXPECT_EQ(NombrePagesPdf(fichiers[0]), 1);
    return TexteMisEnPage(fichiers[0]);
  }

  // The only PDF printed, one page holding each of `libelles`.
  void LibellesImprimes(std::initializer_list<const char*> libelles) {
    const QString texte = SeulPdf();
    for (const char* libelle : libelles)
      EXPECT_TRUE(ContientSansBlancs(texte, QString::fromUtf8(libelle))) << libelle;
  }

  DossierTemporaire impressions;
  std::shared_ptr<plateforme::ImprimantePDF> pdf =
      std::make_shared<plateforme::ImprimantePDF>(impressions.Chemin());
  std::unique_ptr<Principal> principal;
};

// A window of the registry, shown and activated as the modal entry does it, without an owner
// (the tests act on it while it is open). Null once it has closed (a refused sight).
template <class Fenetre>
QPointer<Fenetre> Ouvre(Définitions& d, const QString& nom) {
  const FabriqueFenetre fabrique = FabriqueDe(nom);
  if (!fabrique) return nullptr;
  auto* w = dynamic_cast<Fenetre*>(fabrique(d, nullptr).release());
  if (!w) return nullptr;
  QPointer<Fenetre> garde(w);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->show();
  w->Activation();
  QApplication::processEvents();  // a deferred close
  return garde;
}

inline void FenetresExerciceEssai::VerifiePageTestSansEffet(
    const QString& nom, const Saisie& s, AstreExercice astre,
    const std::function<void(Définitions&)>& enonce,
    const std::function<void(Définitions&)>& solution, int de, int a) {
  const std::vector<std::string> resolue = SaisitOuDeltaTSeVoit(s, astre, enonce, solution, de, a);
  const double deltaTVisee = d.DeltaT;

  InstalleReglagesImpression();
  InstallePageTest(ImprimePageTestQuotidienne);
  plateforme::FixeHeureSysteme(HeureUTC{2026, 12, 12, 10, 0, 0});
  QPointer<FormulaireExercice> w = Ouvre<FormulaireExercice>(d, nom);
  ASSERT_FALSE(w.isNull());
  // Closed at the end, whichever way the test leaves (null if it has closed itself).
  struct Ferme {
    QPointer<FormulaireExercice>& w;
    ~Ferme() { delete w.data(); }
  } ferme{w};
  const std::vector<std::string> enonceVu = Cellules(de, a);
  w->BoutonMode->click();
  ASSERT_EQ(Cellules(de, a), resolue);

  double deltaTPageTest = 0;
  ASSERT_NO_FATAL_FAILURE(
      ImprimeEnPanneAvecPageTest(*w->Imprimer, [&] { deltaTPageTest = d.DeltaT; }));
  EXPECT_NEAR(deltaTPageTest, DeltaTAujourdhui(), 0.01);
  EXPECT_NEAR(d.DeltaT, deltaTVisee, 1e-12);
  // Back in the exercise: the statement of view 1, as before the failure.
  ASSERT_FALSE(w.isNull());
  EXPECT_EQ(w->Vue(), 1);
  EXPECT_EQ(d.ModeSolution, FAUX);
  EXPECT_EQ(Cellules(de, a), enonceVu);
  // And its solution as before.
  w->BoutonMode->click();
  EXPECT_EQ(Cellules(de, a), resolue);
}

template <class Fenetre>
std::vector<QString> ExerciceEssai::TextesDuRefus(const QString& nom, AstreExercice astre,
                                                 const Saisie& s, float hauteurTapee,
                                                 const char* pageAide) {
  if (hauteurTapee < -90)
    Saisit(s, astre);
  else
    SaisitHauteur(s, astre, hauteurTapee);
  const std::string record = ContenuFichier(*CheminEnregistrementExercice());
  ScenarioVerifie scenario;
  scenario.RepondOK();
  const QPointer<Fenetre> w = Ouvre<Fenetre>(d, nom);
  EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
  std::vector<QString> textes;
  for (const plateforme::Message& m : Boites(scenario)) {
    textes.push_back(m.texte);
    EXPECT_EQ(m.titre, "POINT ASTRO ABERRANT");
    EXPECT_EQ(m.icone, plateforme::Icone::Exclamation);
    EXPECT_FALSE(m.boutonAide);
    EXPECT_EQ(TitrePageAide(m.contexteAide), pageAide) << m.contexteAide;
  }
  EXPECT_TRUE(FenetresOuvertes(scenario).empty());
  EXPECT_EQ(ContenuFichier(*CheminEnregistrementExercice()), record);
  return textes;
}

// The six foot buttons of a sheet window with views and modes, in tab order: their names, their
// captions (`vue` on the view button, the statement's on the mode button), their places on the
// foot row.
inline void VerifieSixBoutons(FenetreFeuille& w, const QString& vue) {
  const struct {
    QPushButton* bouton;
    const char* nom;
    QString legende;
    double x;
  } boutons[] = {{w.Imprimer, "Command2", "&Imprimer", 360},
                 {w.PageHaut, "Command3", "Pg &Up", 2280},
                 {w.BoutonVue, "Command4", vue, 4200},
                 {w.BoutonMode, "Command5", "&Solution", 6120},
                 {w.PageBas, "Command6", "Pg &Down", 8040},
                 {w.Retour, "Command1", "&Retour", 9960}};
  for (size_t i = 0; i < std::size(boutons); ++i) {
    const auto& b = boutons[i];
    ASSERT_NE(b.bouton, nullptr) << b.nom;
    EXPECT_EQ(b.bouton->objectName(), b.nom);
    EXPECT_EQ(b.bouton->text(), b.legende);
    EXPECT_EQ(b.bouton->geometry(), plateforme::RectTwips(b.x, 7960, 1575, 255)) << b.nom;
    if (i + 1 < std::size(boutons)) {
      EXPECT_EQ(b.bouton->nextInFocusChain(), boutons[i + 1].bouton) << b.nom;
    }
  }
}

// Each view of an exercise window in statement and in solution mode, the window grabbed at
// every scroll position of the view from its top down: returned in the order view 1 statement
// (top, then lower), view 1 solution, view 2 statement... and saved as PNG files under
// $VELTARIS_CAPTURES, when it is set, named `prefixe`-vN-enonce-K.png and
// `prefixe`-vN-solution-K.png (K from 0 at the top). The window is left on view 1 in statement
// mode, at the top.
inline std::vector<QImage> CaptureVues(FormulaireExercice& w, const std::string& prefixe) {
  std::vector<QImage> images;
  const char* dossier = std::getenv("VELTARIS_CAPTURES");
  const int vues = static_cast<int>(w.Membre().vues.size());
  for (int v = 1; v <= vues; ++v) {
    for (int mode = 0; mode < 2; ++mode) {
      for (int k = 0;; ++k) {
        QApplication::processEvents();
        const QImage image = w.grab().toImage();
        images.push_back(image);
        if (dossier)
          image.save(QString::fromStdString(std::string(dossier) + "/" + prefixe + "-v" +
                                            std::to_string(v) +
                                            (mode == 0 ? "-enonce-" : "-solution-") +
                                            std::to_string(k) + ".png"));
        const int avant = w.DecalagePage();
        w.PageBas->click();
        // The plot takes no offset: its one picture.
        if (w.DecalagePage() == avant || !w.Membre().vues[v - 1].hautEnArrivant) break;
      }
      while (w.DecalagePage() < 0) w.PageHaut->click();
      w.BoutonMode->click();
    }
    if (w.BoutonVue) w.BoutonVue->click();
  }
  return images;
}

// A print of the exercise window `w` with margins that leave no room for the page (a scale of
// 0): the frame's printer-error box once, the test panel once over the window, no sheet printed
// (`imprimante` holds no job), the run abandoned, the window still open.
inline void VerifieEchelleNulle(Définitions& d, FormulaireExercice& w,
                                const plateforme::ImprimanteEnregistreuse& imprimante) {
  int panneaux = 0;
  InstalleTestImprimante([&](Définitions&, QWidget* proprietaire) {
    ++panneaux;
    EXPECT_EQ(proprietaire, &w);
  });
  QPointer<FormulaireExercice> garde(&w);
  d.MargeGauche = d.MargeDroite = 5900;
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w.Imprimer->click();
    EXPECT_EQ(TitresBoites(scenario),
              std::vector<QString>{"Paramètres d'impression incompatibles avec le système"});
  }
  InstalleTestImprimante(nullptr);
  EXPECT_EQ(panneaux, 1);
  EXPECT_TRUE(imprimante.travaux.empty());
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_FALSE(garde.isNull());
}

}  // namespace essai_exercice
