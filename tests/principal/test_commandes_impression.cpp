// The main window's title-page commands, and the title-page windows' print run done once.
#include <gtest/gtest.h>

#include <QPointer>

#include "tests/commun/bloc.h"
#include "tests/commun/scenario_verifie.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "tests/principal/outils_fenetres.h"
#include "commun/fenetres/pages_de_garde.h"
#include "principal/fenetres/principal_fenetre.h"

#include <QPushButton>
#include <QScrollBar>

using namespace plateforme;

namespace {

class CommandesImpression : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    InstalleImprimantes({imprimante});
    d.LargeurPage = 11906;
    d.HauteurPage = 16838;
    d.CodeFormatPapier = 9;
    d.CodeQualiteImpression = -4;
    d.ImprimanteConfiguree = VRAI;
  }
  void TearDown() override { RetablitImprimantes(); }
  // Looks through the texts of print run `travail`; `at` throws when that run does not exist, so
  // each test checks `travaux.size()` before calling this.
  bool TexteImprime(size_t travail, const QString& texte) const {
    for (const QString& t : imprimante->travaux.at(travail).Textes())
      if (t == texte) return true;
    return false;
  }
  std::shared_ptr<ImprimanteEnregistreuse> imprimante = std::make_shared<ImprimanteEnregistreuse>();
  // Shared by a test's successive commands: its answers are used in the order the boxes and
  // windows appear, and `Manque()` names any box that found no answer left.
  ScenarioVerifie scenario;
};

}  // namespace

TEST_F(CommandesImpression, PageDeGardePermanente) {
  Principal p(d);
  p.Activation();
  ASSERT_TRUE(p.Action(QStringLiteral("GardeStationnée"))->isVisible());
  // OK answers the question; the next window, the print window, is then left to run on its own.
  scenario.RepondOK().LaisseFaire();
  p.Commande(QStringLiteral("GardeStationnée"));
  const Message q = Boites(scenario).at(0);
  EXPECT_EQ(q.texte, QStringLiteral("    Voulez-vous imprimer une page de garde\u00A0?"));
  EXPECT_EQ(q.titre, QStringLiteral("Impression de la page de garde"));
  EXPECT_EQ(q.contexteAide, 101);
  EXPECT_EQ(q.boutons, Boutons::OKAnnuler);
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  EXPECT_TRUE(TexteImprime(0, QStringLiteral("Veltaris")));
  EXPECT_TRUE(TexteImprime(0, QStringLiteral("Partie permanente")));
  // The permanent cover leaves the second cover line empty.
  EXPECT_EQ(d.LigneGarde2, "");
  EXPECT_EQ(scenario.Manque(), "");
  // A print run of its own, named after the cover.
  EXPECT_EQ(imprimante->documentsTermines,
            std::vector<QString>{QStringLiteral("Page de garde - Partie permanente")});
}

TEST_F(CommandesImpression, PageDeGardeAnnuelleEtRenoncements) {
  Principal p(d);
  // "Annuler" at the question: nothing printed, no year asked.
  scenario.RepondAnnuler();
  // Cancel at the question: no window opens, so the year dialog is never asked for.
  p.Commande(QStringLiteral("GardeAnnuelle"));
  EXPECT_TRUE(FenetresOuvertes(scenario).empty());
  // The year dialog given up: nothing printed.
  scenario.RepondOK().Remplit([](QWidget& f) { f.close(); });
  p.Commande(QStringLiteral("GardeAnnuelle"));
  EXPECT_TRUE(imprimante->travaux.empty());
  // A validated year: the cover of that year.
  scenario.RepondOK()
      .Remplit([](QWidget& f) {
        // The callback gets a plain QWidget, so the bar and the button are found by object name;
        // 2031 lies inside the bar's 1900–2100 range.
        auto* b = f.findChild<QScrollBar*>(QStringLiteral("HScroll4"));
        b->setValue(2031);
        f.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
      })
      .LaisseFaire();
  p.Commande(QStringLiteral("GardeAnnuelle"));
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  EXPECT_TRUE(TexteImprime(0, QStringLiteral("Veltaris – Année 2031")));
  EXPECT_TRUE(TexteImprime(0, QStringLiteral("Partie annuelle")));
  EXPECT_EQ(imprimante->travaux[0].document, QStringLiteral("Page de garde - Partie annuelle 2031"));
  EXPECT_EQ(d.ContexteAideCourant, 100);
  // The list covers all three commands: a year dialog for each of the last two, and a print window
  // only for the validated one.
  EXPECT_EQ(FenetresOuvertes(scenario),
            (std::vector<QString>{"ChoixAnnée", "ChoixAnnée", "ImprimePageDeGarde"}));
}

TEST_F(CommandesImpression, PageDeGardeImprimeeUneSeuleFois) {
  d.TitreDocument = "Veltaris – Partie permanente";
  d.LigneGarde1 = "Tables de conversion";
  QWidget proprietaire;
  {
    // Each window is deleted inside its block, which also takes it off `proprietaire`'s children,
    // so the owner does not delete it a second time.
    auto* f = new ImpressionPageDeGarde(d, &proprietaire);
    f->show();
    f->Activation();
    // A dialog of the run closing activates the window again: nothing more is printed.
    f->Activation();
    EXPECT_EQ(imprimante->travaux.size(), 1u);
    delete f;
  }
  {
    auto* f = new ImprimePageDeGarde(d, &proprietaire);
    f->show();
    f->Activation();
    f->Activation();
    // The recorder counts across both blocks: 2 means this window printed once more, not twice.
    EXPECT_EQ(imprimante->travaux.size(), 2u);
    delete f;
  }
}
