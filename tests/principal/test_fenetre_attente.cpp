// The wait window: the job runs once from the activation, the bar grows as it reports, the
// window closes itself.
#include <gtest/gtest.h>

#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <cmath>

#include "tests/commun/bloc.h"
#include "tests/commun/scenario_verifie.h"
#include "commun/fenetres/interface.h"
#include "commun/fenetres/fenetre_attente.h"
#include "tests/principal/outils_fenetres.h"

namespace {
QColor CouleurA(const BarreProgression* barre, int x) {
  return QColor(barre->Image().pixel(x, barre->Image().height() / 2));
}
}  // namespace

TEST_F(BlocNeuf, AttenteTravailUneSeuleFoisPuisFermeture) {
  ScenarioVerifie scenario;
  scenario.LaisseFaire();
  InitialiseCouleurs(d);
  int executions = 0;
  bool visiblePendant = false;
  QString legende;
  auto* fenetre = new FenetreAttente(d, nullptr, FenetreAttente::AttenteGreenWich(2027),
                                     [&](FenetreAttente& f) {
                                       ++executions;
                                       visiblePendant = f.isVisible();
                                       legende = f.windowTitle();
                                       // A dialog of the job closing activates the window again.
                                       f.Activation();
                                     });
  QPointer<FenetreAttente> garde(fenetre);
  plateforme::OuvreModal(fenetre, nullptr);
  EXPECT_EQ(executions, 1);
  EXPECT_TRUE(visiblePendant);
  EXPECT_EQ(legende, QStringLiteral("2027. Passages au méridien de Greenwich"));
  EXPECT_TRUE(garde.isNull());  // closed and unloaded
  EXPECT_EQ(FenetresOuvertes(scenario), (std::vector<QString>{"AttenteGreenWich"}));
}

// The window is on the screen, painted, before the job takes the thread: the window system has
// exposed it and what the screen shows of it holds the label on the window's colour and the
// empty bar. The title-page windows, which print from their activation, are shown the same way.
TEST_F(BlocNeuf, AttenteAfficheeAvantLeTravail) {
  ScenarioVerifie scenario;
  scenario.LaisseFaire();
  InitialiseCouleurs(d);
  bool exposee = false;
  QImage ecran;
  FenetreAttente::Execute(d, nullptr, FenetreAttente::AttenteGreenWich(2027),
                          [&](FenetreAttente& f) {
                            exposee = f.windowHandle() && f.windowHandle()->isExposed();
                            ecran = f.screen()->grabWindow(f.winId()).toImage();
                          });
  EXPECT_TRUE(exposee);
  ASSERT_FALSE(ecran.isNull());
  // The empty bar, in its background colour, at 360,840 twips (24,56 pixels) for 4455 twips.
  const QColor fondBarre = CouleurInterface(d, CouleurFondProgression);
  EXPECT_EQ(QColor(ecran.pixel(30, 60)), fondBarre);
  EXPECT_EQ(QColor(ecran.pixel(310, 60)), fondBarre);
  // The label's text: pixels of the text colour on the window's colour.
  const QColor fond = CouleurInterface(d, CouleurFond);
  int texte = 0, fenetre = 0;
  for (int y = 16; y < 48; ++y)
    for (int x = 24; x < 320; ++x) {
      const QColor c(ecran.pixel(x, y));
      texte += c.lightness() < 80;
      fenetre += c == fond;
    }
  EXPECT_GT(texte, 100);
  EXPECT_GT(fenetre, 5000);
}

TEST_F(BlocNeuf, AttenteBarreDeProgression) {
  ScenarioVerifie scenario;
  scenario.LaisseFaire();
  InitialiseCouleurs(d);
  const QColor fond = CouleurInterface(d, CouleurFondProgression);
  const QColor barre = CouleurInterface(d, CouleurProgression);
  std::vector<std::pair<QColor, QColor>> releves;  // (just inside, just outside) the bar
  FenetreAttente::Execute(d, nullptr, FenetreAttente::AttenteGreenWich(2027),
                          [&](FenetreAttente& f) {
                            BarreProgression* b = f.Barre();
                            ASSERT_NE(b, nullptr);
                            const int L = b->width();
                            EXPECT_EQ(L, 297);  // 4455 twips
                            f.ActualiseProgression(0);  // step 0 draws nothing
                            EXPECT_EQ(CouleurA(b, 0), fond);
                            for (int mois = 1; mois <= 12; ++mois) {
                              f.ActualiseProgression(mois);
                              // The box ends at L / 12 x mois, between two pixels.
                              const double bord = static_cast<double>(L) / 12 * mois;
                              const int dedans = static_cast<int>(bord) - 1;
                              const int dehors = static_cast<int>(std::ceil(bord));
                              releves.emplace_back(CouleurA(b, dedans),
                                                   dehors < L ? CouleurA(b, dehors) : barre);
                            }
                          });
  ASSERT_EQ(releves.size(), 12u);
  for (size_t i = 0; i < releves.size(); ++i) {
    EXPECT_EQ(releves[i].first, barre) << "mois " << i + 1;
    EXPECT_EQ(releves[i].second, i + 1 < 12 ? fond : barre) << "mois " << i + 1;
  }
}

TEST_F(BlocNeuf, AttenteSansBarreNiEtapes) {
  ScenarioVerifie scenario;
  scenario.LaisseFaire();
  InitialiseCouleurs(d);
  bool fait = false;
  FenetreAttente::Execute(d, nullptr, FenetreAttente::AttenteEtoiles(1999), [&](FenetreAttente& f) {
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Catalogue d'étoiles 1999"));
    f.ActualiseProgression(5);  // draws nothing: no steps for this job
    EXPECT_EQ(QColor(f.Barre()->Image().pixel(0, 0)), CouleurInterface(d, CouleurFondProgression));
    fait = true;
  });
  EXPECT_TRUE(fait);
  FenetreAttente titre(d, nullptr, FenetreAttente::ImpressionPageDeGarde(), nullptr);
  EXPECT_EQ(titre.Barre(), nullptr);
  EXPECT_EQ(titre.windowTitle(), QStringLiteral("Veltaris"));
  EXPECT_EQ(FenetreAttente(d, nullptr, FenetreAttente::AttentePlanète(2030), nullptr).windowTitle(),
            QStringLiteral("Planètes 2030"));
}
