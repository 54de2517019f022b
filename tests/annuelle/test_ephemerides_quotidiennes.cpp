// The daily pages window on the recording printer: the two views, the day buttons within 1900 to
// 2100, the print run single- and double-sided, an abandoned run, and the printer test page.
// A quick stand-in computation writes each day's date and a mark into the cells, so that every
// printed page says which day it holds and every computation is counted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>

#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/pages_pdf.h"
#include "astronomie/calendrier.h"
#include "plateforme/dialogues.h"
#include "annuelle/fenetres/ephemerides_quotidiennes.h"
#include "plateforme/horloge.h"
#include "commun/fenetres/impression.h"
#include "tests/commun/papier_a4.h"
#include "tests/principal/outils_fenetres.h"
#include "commun/fenetres/test_imprimante.h"
#include "plateforme/imprimantes.h"

using namespace plateforme;

namespace {

double JourJulienDe(int a, int m, int j) {
  auto b = std::make_unique<Définitions>();
  b->Annee = static_cast<int16_t>(a), b->Mois = static_cast<int16_t>(m);
  b->Jour = static_cast<int16_t>(j);
  CalculeJourJulien(*b);
  return b->JourJulien;
}

std::string DateDe(double jj) {
  auto b = std::make_unique<Définitions>();
  b->JourJulien = jj;
  FormateDateHeure(*b);
  return b->DateTexte;
}

class FenetreQuotidienne : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    InstalleImprimantes({imprimante});
    InstalleTestImprimante([this](Définitions&, QWidget*) { ++testImprimante; });
    InstalleMiseEnPage([this](Définitions&, QWidget*) { ++miseEnPage; });
    FixeCalculJourQuotidien([this](Définitions& b, const SuiviFeuilleQuotidienne& suivi) {
      calculs.push_back(b.JourJulienAffiche);
      for (int n = 1; n <= 2000; ++n) b.CellulesTexte[n].clear();
      b.CellulesTexte[1] = DateDe(b.JourJulienAffiche);
      b.CellulesTexte[24 + 2] = "jour " + std::to_string(static_cast<long>(b.JourJulienAffiche));
      b.CellulesTexte[1001] = "vernal";
      if (suivi.ActualiseProgression) suivi.ActualiseProgression(33);
    });
    PapierA4MargesDixMillimetres(d);
    // The calendar's hand-over: 3 March 2010 to 5 March 2010.
    d.Annee = 2010;
    d.JourDebutCalcul = d.JourJulienAffiche = JourJulienDe(2010, 3, 3);
    d.JourFinCalcul = d.JourDebutCalcul + 2;
  }
  void TearDown() override {
    FixeCalculJourQuotidien(nullptr);
    InstalleTestImprimante(nullptr);
    InstalleMiseEnPage(nullptr);
    RetablitImprimantes();
  }

  // Opens the window (its first activation computes the first day); `action` works in it.
  void Ouvre(const std::function<void(Ephémérides_quotidiennes&)>& action) {
    scenario.Remplit([&](QWidget& f) {
      ouverte = true;
      QPointer<Ephémérides_quotidiennes> fenetre(static_cast<Ephémérides_quotidiennes*>(&f));
      action(*fenetre);
      if (fenetre && fenetre->isVisible()) fenetre->Command5->click();
    });
    scenario.LaisseFaire();  // AttenteQuotidienne of the first activation
    try {
      OuvreModal(new Ephémérides_quotidiennes(d, nullptr), nullptr);
    } catch (const ReponseManquante& e) {
      ADD_FAILURE() << e.quoi;
    }
  }

  // Each job: the title page's first line, a page's date, or ".".
  std::vector<std::string> Travaux() const {
    std::vector<std::string> r;
    for (const auto& t : imprimante->travaux) {
      std::string s;
      for (const QString& x : t.Textes()) {
        if (x == "." || x.startsWith("Veltaris")) {
          s = x.toStdString();
          break;
        }
        static const QRegularExpression jour(
            QStringLiteral("^(LUNDI|MARDI|MERCREDI|JEUDI|VENDREDI|SAMEDI|DIMANCHE) "));
        if (x.contains(jour)) {
          s = x.toStdString();
          break;
        }
      }
      r.push_back(s);
    }
    return r;
  }
  static std::string Titre(double jj) { return QString::fromStdString(DateDe(jj)).toUpper().toStdString(); }

  std::shared_ptr<ImprimanteEnregistreuse> imprimante = std::make_shared<ImprimanteEnregistreuse>();
  Scenario scenario;
  std::vector<double> calculs;
  int testImprimante = 0, miseEnPage = 0;
  bool ouverte = false;
};

}  // namespace

TEST_F(FenetreQuotidienne, PremiereActivationCalculeLePremierJour) {
  Ouvre([&](Ephémérides_quotidiennes& f) {
    EXPECT_EQ(f.windowTitle(), " Éphémérides quotidiennes");
    EXPECT_EQ(calculs, std::vector<double>{d.JourDebutCalcul});
    EXPECT_EQ(d.PremiereActivation, FAUX);
    EXPECT_TRUE(f.VueSoleilLune());
    EXPECT_EQ(f.Command2->text(), "&Point Vernal, Planètes");
    EXPECT_TRUE(f.Command1->isEnabled());
    EXPECT_FALSE(f.Picture1->isEnabled());
    // Switching the view twice computes nothing and comes back to the Sun and Moon.
    f.Command2->click();
    EXPECT_FALSE(f.VueSoleilLune());
    EXPECT_EQ(f.Command2->text(), "&Soleil, Lune");
    f.Command2->click();
    EXPECT_TRUE(f.VueSoleilLune());
    EXPECT_EQ(calculs.size(), 1u);
  });
  EXPECT_TRUE(ouverte);
  // The title page's lines; the almanac is for Greenwich at sea level.
  EXPECT_EQ(d.TitreDocument, "Veltaris – Année 2010");
  EXPECT_EQ(d.LigneGarde1, "Feuilles quotidiennes");
  EXPECT_EQ(d.HauteurObservateur, 0);
  ASSERT_GE(scenario.Demandes().size(), 2u);
  EXPECT_EQ(scenario.Demandes()[1].fenetre, "AttenteQuotidienne");
}

TEST_F(FenetreQuotidienne, ImpressionDesactiveeSansImprimante) {
  d.ImprimanteConfiguree = FAUX;
  Ouvre([&](Ephémérides_quotidiennes& f) { EXPECT_FALSE(f.Command1->isEnabled()); });
}

TEST_F(FenetreQuotidienne, JoursSuivantEtPrecedentDansLesBornes) {
  struct Cas {
    int a, m, j;
    bool suivant;
    const char* titre;  // the refusal, or "" when the day changes
  };
  const Cas cas[] = {
      {2100, 12, 31, true, "DATE SÉLECTIONNÉE INCORRECTE"},
      {1900, 1, 1, false, "DATE SÉLECTIONNÉE INCORRECTE\u00A0!"},
      {2100, 12, 30, true, ""},
      {1900, 1, 2, false, ""},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.a);
    calculs.clear();
    const double jour = JourJulienDe(k.a, k.m, k.j);
    d.JourDebutCalcul = d.JourFinCalcul = d.JourJulienAffiche = jour;
    const bool refuse = *k.titre != 0;
    Scenario local;
    local.Remplit([&](QWidget& w) {
      auto& f = static_cast<Ephémérides_quotidiennes&>(w);
      if (refuse)
        local.RepondOK();
      else
        local.LaisseFaire();
      (k.suivant ? f.Command4 : f.Command3)->click();
      f.Command5->click();
    });
    local.LaisseFaire();
    OuvreModal(new Ephémérides_quotidiennes(d, nullptr), nullptr);
    if (refuse) {
      EXPECT_EQ(d.JourJulienAffiche, jour);
      EXPECT_EQ(calculs.size(), 1u);
      const Message& m = local.Demandes().back().message;
      EXPECT_EQ(m.titre, k.titre);
      EXPECT_EQ(m.texte, "     Les dates doivent être comprises entre 1900 et 2100.");
      EXPECT_EQ(m.icone, Icone::Exclamation);
      EXPECT_TRUE(m.boutonAide);
      EXPECT_EQ(m.contexteAide, 5);
    } else {
      EXPECT_EQ(d.JourJulienAffiche, jour + (k.suivant ? 1 : -1));
      EXPECT_EQ(calculs.size(), 2u);
      EXPECT_EQ(d.CellulesTexte[1], DateDe(d.JourJulienAffiche));
    }
  }
}

TEST_F(FenetreQuotidienne, ImpressionRectoDansLOrdreDesJours) {
  const double j1 = d.JourDebutCalcul;
  Ouvre([&](Ephémérides_quotidiennes& f) {
    // The title page; days 2 and 3 are computed again without a wait window.
    scenario.LaisseFaire();
    f.Command1->click();
    EXPECT_EQ(scenario.Restantes(), 0u);
    EXPECT_TRUE(f.isVisible()) << "a complete run leaves the window open";
    // The window shows the last day printed, and the day buttons step from it.
    EXPECT_EQ(d.JourJulienAffiche, j1 + 2);
    scenario.LaisseFaire();
    f.Command4->click();
    EXPECT_EQ(d.JourJulienAffiche, j1 + 3);
  });
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"Veltaris – Année 2010", Titre(j1), Titre(j1 + 1),
                                                 Titre(j1 + 2)}));
  // The first day was printed as shown; the others were computed before they were printed.
  EXPECT_EQ(calculs, (std::vector<double>{j1, j1 + 1, j1 + 2, j1 + 3}));
  ASSERT_EQ(imprimante->travaux.size(), 4u);
  EXPECT_EQ(imprimante->travaux[1].orientation, Portrait);
}

TEST_F(FenetreQuotidienne, ImpressionRectoVersoJoursImpairsPuisPairs) {
  d.RectoVerso = VRAI;
  const double j1 = d.JourDebutCalcul;
  Ouvre([&](Ephémérides_quotidiennes& f) {
    // Title page, the paper-turn message (days 3 and 2 computed without a window).
    scenario.LaisseFaire().RepondOK();
    f.Command1->click();
    EXPECT_EQ(scenario.Restantes(), 0u);
    EXPECT_EQ(d.JourJulienAffiche, j1 + 1);
  });
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"Veltaris – Année 2010", Titre(j1), Titre(j1 + 2),
                                                 ".", Titre(j1 + 1), "."}));
  EXPECT_EQ(calculs, (std::vector<double>{j1, j1 + 2, j1 + 1}));
  // The message names the last page printed, day 3; OK only, no Help button.
  const Message* m = nullptr;
  for (const auto& q : scenario.Demandes())
    if (q.genre == Demande::Genre::Message) m = &q.message;
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->titre, "IMPRESSION EN COURS");
  EXPECT_EQ(m->texte.toStdString(),
            "Retourner la rame de papier quand l'impression des pages impaires est terminée, "
            "c'est-à-dire après l'impression des résultats du " +
                DateDansUnePhrase(DateDe(j1 + 2)) + ", puis appuyez sur OK");
  EXPECT_NE(m->texte.indexOf(QStringLiteral("des résultats du vendredi 5 mars 2010")), -1);
  EXPECT_EQ(m->icone, Icone::Information);
  EXPECT_FALSE(m->boutonAide);
}

// Double-sided on the PDF printer, which prints both sides itself: the whole run is one file
// named after the document, every page once in reading order (the title page, days 1, 2 and 3),
// no paper-turn message and no dot sheet.
TEST_F(FenetreQuotidienne, ImpressionPdfRectoVersoDansLOrdreDeLecture) {
  d.RectoVerso = VRAI;
  DossierTemporaire dossier;
  InstalleImprimantes({std::make_shared<ImprimantePDF>(dossier.Chemin())});
  const double j1 = d.JourDebutCalcul;
  Ouvre([&](Ephémérides_quotidiennes& f) {
    scenario.LaisseFaire();  // the title page
    f.Command1->click();
    EXPECT_EQ(scenario.Restantes(), 0u);
  });
  EXPECT_TRUE(Boites(scenario).empty());
  const auto fichiers = FichiersPdf(dossier.Chemin());
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_EQ(fichiers[0].filename().string().rfind("Feuilles quotidiennes ", 0), 0u) << fichiers[0];
  ASSERT_EQ(NombrePagesPdf(fichiers[0]), 4);
  auto page = [&](int n) { return PageMiseEnPage(fichiers[0], n).simplified().toStdString(); };
  EXPECT_NE(page(1).find("Veltaris – Année 2010"), std::string::npos);
  EXPECT_NE(page(2).find(Titre(j1)), std::string::npos);
  EXPECT_NE(page(3).find(Titre(j1 + 1)), std::string::npos);
  EXPECT_NE(page(4).find(Titre(j1 + 2)), std::string::npos);
}

TEST_F(FenetreQuotidienne, RectoVersoDeUnDeuxEtQuatreJours) {
  d.RectoVerso = VRAI;
  const double j1 = d.JourDebutCalcul;
  const struct {
    int jours;
    std::vector<int> ordre;  // day offsets in print order; -1 the dot sheet
    bool message;            // the paper-turn message after the title page
  } cas[] = {
      // One day: one page, no paper-turn message, no dot sheet.
      {1, {0}, false},
      {2, {0, -1, 1}, true},
      // Four days: no second dot sheet.
      {4, {0, 2, -1, 1, 3}, true},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.jours);
    imprimante->travaux.clear();
    d.JourJulienAffiche = d.JourDebutCalcul = j1;
    d.JourFinCalcul = j1 + k.jours - 1;
    Scenario local;
    local.Remplit([&](QWidget& w) {
      auto& f = static_cast<Ephémérides_quotidiennes&>(w);
      local.LaisseFaire();  // the title page (the days computed without a window)
      if (k.message) local.RepondOK();
      f.Command1->click();
      EXPECT_EQ(local.Restantes(), 0u);
      f.Command5->click();
    });
    local.LaisseFaire();
    OuvreModal(new Ephémérides_quotidiennes(d, nullptr), nullptr);
    std::vector<std::string> attendu{"Veltaris – Année 2010"};
    for (int o : k.ordre) attendu.push_back(o == -1 ? std::string(".") : Titre(j1 + o));
    EXPECT_EQ(Travaux(), attendu);
  }
}

TEST_F(FenetreQuotidienne, ApresUnAutreJourLImpressionReprendLePremier) {
  const double j1 = d.JourDebutCalcul;
  d.JourFinCalcul = j1 + 1;
  Ouvre([&](Ephémérides_quotidiennes& f) {
    scenario.LaisseFaire().LaisseFaire();  // the wait windows of the two days stepped
    f.Command4->click();
    f.Command4->click();  // beyond the run
    scenario.LaisseFaire();  // the title page
    f.Command1->click();
    EXPECT_EQ(scenario.Restantes(), 0u);
  });
  EXPECT_EQ(Travaux(),
            (std::vector<std::string>{"Veltaris – Année 2010", Titre(j1), Titre(j1 + 1)}));
  EXPECT_EQ(calculs, (std::vector<double>{j1, j1 + 1, j1 + 2, j1, j1 + 1}));
}

TEST_F(FenetreQuotidienne, ImpressionAbandonneeFermeLaFenetre) {
  imprimante->travauxAvantPanne = 2;  // the title page and day 1 print; day 2 fails
  const double j1 = d.JourDebutCalcul;
  bool visibleApres = true;
  Ouvre([&](Ephémérides_quotidiennes& f) {
    scenario.LaisseFaire().RepondOK();  // title, the error box
    f.Command1->click();
    visibleApres = f.isVisible();
  });
  EXPECT_FALSE(visibleApres);
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"Veltaris – Année 2010", Titre(j1)}));
  EXPECT_EQ(testImprimante, 1);
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
}

TEST_F(FenetreQuotidienne, PageTestDuJourSansPageDeTitre) {
  FixeHeureSysteme(HeureUTC{2026, 12, 12, 0, 30, 0});
  QWidget panneau;
  d.RectoVerso = VRAI;  // ignored: one page, one job
  d.JourJulienAffiche = 0;
  for (int fois = 0; fois < 2; ++fois) {
    Scenario local;
    local.LaisseFaire();
    ImprimePageTestQuotidienne(d, &panneau);
    EXPECT_EQ(local.Demandes().size(), 1u);
  }
  const double aujourdhui = JourJulienDe(2026, 12, 12);
  EXPECT_EQ(d.JourJulienAffiche, aujourdhui);
  EXPECT_EQ(Travaux(), (std::vector<std::string>{Titre(aujourdhui), Titre(aujourdhui)}));
  EXPECT_EQ(calculs, (std::vector<double>{aujourdhui, aujourdhui}));

  // A failure is reported and does not reopen the test panel.
  imprimante->travauxAvantPanne = 0;
  {
    Scenario local;
    local.LaisseFaire().RepondOK();
    ImprimePageTestQuotidienne(d, &panneau);
    EXPECT_EQ(local.Demandes().back().message.titre,
              "Paramètres d'impression incompatibles avec le système");
  }
  EXPECT_EQ(testImprimante, 0);
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  FixeHeureSysteme(std::nullopt);
}

// The test panel's button "&Imprimer une page test" prints today's page; an error there reports
// and leaves the panel open without opening it again.
TEST_F(FenetreQuotidienne, BoutonDuPanneauDeTest) {
  FixeHeureSysteme(HeureUTC{2026, 12, 12, 23, 59, 0});
  InstallePageTest(ImprimePageTestQuotidienne);
  bool ouvertApres = false;
  scenario.Remplit([&](QWidget& panneau) {
    auto* bouton = panneau.findChild<QPushButton*>("Command1");
    ASSERT_NE(bouton, nullptr);
    EXPECT_EQ(bouton->text(), "&Imprimer une page test");
    scenario.LaisseFaire();
    bouton->click();
    imprimante->travauxAvantPanne = 1;
    scenario.LaisseFaire().RepondOK();
    bouton->click();
    ouvertApres = panneau.isVisible();
    panneau.findChild<QPushButton*>("Command2")->click();
  });
  OuvreModal(new TestImprimante(d), nullptr);
  InstallePageTest(nullptr);
  FixeHeureSysteme(std::nullopt);
  EXPECT_TRUE(ouvertApres);
  const double aujourdhui = JourJulienDe(2026, 12, 12);
  EXPECT_EQ(Travaux(), std::vector<std::string>{Titre(aujourdhui)});
  EXPECT_EQ(calculs, (std::vector<double>{aujourdhui, aujourdhui}));
  EXPECT_EQ(testImprimante, 0);
  EXPECT_EQ(scenario.Restantes(), 0u);
}
