// The plot of the line of position: the scale from the intercept, the estimated position, the
// azimuth line and the line of position on screen and on paper, the refusal of a plot too large,
// and the picture box of an exercise window.
#include <gtest/gtest.h>

#include <QDialog>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "canevas/fenetres/trace_droite.h"
#include "canevas/trace_droite.h"
#include "plateforme/boite_image.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/bloc.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"

using namespace plateforme;

namespace {

constexpr int32_t Rouge = RGB(200, 0, 0);
constexpr int32_t Bleu = RGB(0, 0, 150);

TEST(EchelleTrace, ExtensionDepuisLIntercept) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Cas {
    float intercept, azimut;
    int k;
  };
  const Cas cas[] = {
      {0, 45, 10},     {3.9f, 45, 10},    // 10.374: the smallest sheet
      {4.0f, 45, 11},  {-5, 300, 13},     // |intercept|
      {10, 45, 27},    {11.2f, 45, 30},   // 26.6, 29.792
      {22.7f, 45, 60}, {-22.7f, 45, 60},  // 60.382: the largest
      {22.8f, 45, 0},  {-22.8f, 45, 0},   // 60.648 gives 61: refused
      {100, 45, 0},    {nan, 45, 0},     {inf, 45, 0}, {10, nan, 0}, {10, inf, 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(ExtensionTrace(c.intercept, c.azimut), c.k) << c.intercept;
}

class Droite : public BlocNeuf {
 protected:
  void SetUp() override {
    d.MargeCarte = 100;
    d.EchelleLatitude = 200;
    d.ModeSolution = VRAI;
  }
  // The plot on a recording surface set up as the picture box is (or as the printed page at
  // 1.25, its pen round(3 x 1.25) + 1 = 5).
  void Dessine(float intercept, float azimut, bool papier = false) {
    d.Intercept = intercept;
    d.AzimutVrai = azimut;
    const int k = ExtensionTrace(intercept, azimut);
    ASSERT_NE(k, 0);
    s.imprimante = papier;
    ReinitialisePolice(s, papier);
    if (papier) s.DrawWidth = 5;
    s.Cls();
    DessineTraceDroite(d, s, papier ? SupportPapier(1.25) : SupportEcran(), k);
  }
  std::vector<const plateforme::Trace*> Genre(plateforme::Trace::Genre genre,
                                              int32_t couleur) const {
    std::vector<const plateforme::Trace*> r;
    for (const plateforme::Trace& t : s.traces)
      if (t.genre == genre && t.couleur == couleur) r.push_back(&t);
    return r;
  }
  std::vector<const plateforme::Trace*> Lignes(int32_t couleur) const {
    return Genre(plateforme::Trace::Genre::Ligne, couleur);
  }
  SurfaceEnregistreuse s;
};

TEST_F(Droite, InterceptDixMinutesAzimut45) {
  d.LatitudeEstimee = 0;
  d.LongitudeEstimee = 0;
  Dessine(10, 45);
  EXPECT_NEAR(d.EchelleLatitude, 270.37, 0.005);
  EXPECT_NEAR(d.EchelleLongitude, 270.37, 0.005);
  EXPECT_EQ(d.IndiceLigneLatitude, 27);
  EXPECT_EQ(d.IndiceLigneLongitude, 38);

  // The red dot: 40 circles on E, radii 1 … 40 twips; E on row 13 and column 19.
  const auto cercles = Genre(plateforme::Trace::Genre::Cercle, Rouge);
  ASSERT_EQ(cercles.size(), 40u);
  for (size_t i = 0; i < cercles.size(); ++i) {
    EXPECT_NEAR(cercles[i]->x1, 5237.0, 0.05);
    EXPECT_NEAR(cercles[i]->y1, 3614.8, 0.05);
    EXPECT_DOUBLE_EQ(cercles[i]->x2, i + 1.0);
  }
  EXPECT_NEAR(cercles[0]->x1, 100 + 19 * d.EchelleLongitude, 0.01);
  EXPECT_NEAR(cercles[0]->y1, 100 + 13 * d.EchelleLatitude, 0.01);

  // The cross (horizontal first) and the azimuth line out to I, in red.
  const auto rouges = Lignes(Rouge);
  ASSERT_EQ(rouges.size(), 3u);
  EXPECT_NEAR(rouges[0]->x1, 5037.0, 0.05);
  EXPECT_NEAR(rouges[0]->x2, 5437.0, 0.05);
  EXPECT_DOUBLE_EQ(rouges[0]->y1, rouges[0]->y2);
  EXPECT_NEAR(rouges[1]->y1, 3414.8, 0.05);
  EXPECT_NEAR(rouges[1]->y2, 3814.8, 0.05);
  EXPECT_NEAR(rouges[2]->x2, 7148.8, 0.05);
  EXPECT_NEAR(rouges[2]->y2, 1703.0, 0.05);

  // The line of position, blue, pen 2: from the top limit to the right limit, 8 twips inside.
  const auto bleues = Lignes(Bleu);
  ASSERT_EQ(bleues.size(), 1u);
  EXPECT_NEAR(bleues[0]->x1, 5553.8, 0.05);
  EXPECT_NEAR(bleues[0]->y1, 108, 1e-9);
  EXPECT_NEAR(bleues[0]->x2, 10499, 1e-9);
  EXPECT_NEAR(bleues[0]->y2, 5053.2, 0.05);
  EXPECT_EQ(bleues[0]->largeurTrait, 2);
  for (const auto* t : rouges) EXPECT_EQ(t->largeurTrait, 1);

  // Rows 3, 8, 13, 18 and 23 labelled, written last, opaque on white, over the marks.
  std::vector<QString> etiquettes;
  size_t premiere = s.traces.size();
  for (size_t i = 0; i < s.traces.size(); ++i)
    if (s.traces[i].genre == plateforme::Trace::Genre::Texte) {
      premiere = std::min(premiere, i);
      etiquettes.push_back(s.traces[i].texte);
      EXPECT_FALSE(s.traces[i].texteTransparent);
      EXPECT_EQ(s.traces[i].couleurFond, Blanc);
    }
  EXPECT_GT(premiere, static_cast<size_t>(&*bleues[0] - s.traces.data()));
  ASSERT_GE(etiquettes.size(), 5u);
  EXPECT_EQ(
      std::vector<QString>(etiquettes.begin(), etiquettes.begin() + 5),
      (std::vector<QString>{"  0°10' N", "  0°  5' N", "  0°  0'  ", "  0°  5' S", "  0°10' S"}));
  EXPECT_DOUBLE_EQ(s.Texte("  0°10' N")->y1, 100 + 3 * d.EchelleLatitude - 200);
}

TEST_F(Droite, LigneDePositionSelonLAzimut) {
  d.LatitudeEstimee = 47.5f;
  d.LongitudeEstimee = 3;
  // A zero intercept: k 10, the azimuth line has no length, the line passes through E.
  Dessine(0, 130);
  EXPECT_FLOAT_EQ(d.EchelleLatitude, 730);
  {
    const auto rouges = Lignes(Rouge);
    ASSERT_EQ(rouges.size(), 3u);
    EXPECT_DOUBLE_EQ(rouges[2]->x1, rouges[2]->x2);
    EXPECT_DOUBLE_EQ(rouges[2]->y1, rouges[2]->y2);
    const auto* l = Lignes(Bleu).at(0);
    const double t = (l->y2 - l->y1) / (l->x2 - l->x1);
    EXPECT_NEAR(l->y1 + t * (rouges[2]->x1 - l->x1), rouges[2]->y1, 1e-6);
  }
  // A negative intercept runs away from the body: −5' at Ze 300° puts I 5' towards 120°.
  Dessine(-5, 300);
  {
    EXPECT_NEAR(d.EchelleLatitude, 7300 / 13.0, 0.01);
    const auto* a = Lignes(Rouge).at(2);
    const double e = d.EchelleLatitude;
    EXPECT_NEAR(a->x2 - a->x1, 5 * e * std::sin(120 * M_PI / 180), 1e-3);
    EXPECT_NEAR(a->y2 - a->y1, -5 * e * std::cos(120 * M_PI / 180), 1e-3);
  }
  // Ze 0° and 180°: horizontal across the plotting area, 8 twips short of each side.
  for (float ze : {0.0f, 180.0f}) {
    Dessine(8, ze);
    const auto* a = Lignes(Rouge).at(2);
    const auto* l = Lignes(Bleu).at(0);
    EXPECT_NEAR(a->y2 - a->y1, ze == 0 ? -8 * d.EchelleLatitude : 8 * d.EchelleLatitude, 1e-3);
    EXPECT_DOUBLE_EQ(l->x1, 108);
    EXPECT_DOUBLE_EQ(l->x2, 10499);
    EXPECT_NEAR(l->y1, a->y2, 1e-6);
    EXPECT_NEAR(l->y2, a->y2, 1e-6);
    EXPECT_EQ(l->largeurTrait, 2);
  }
  // Ze 90° and 270°: vertical over the whole height, thin pen.
  for (float ze : {90.0f, 270.0f}) {
    Dessine(8, ze);
    const auto* a = Lignes(Rouge).at(2);
    const auto* l = Lignes(Bleu).at(0);
    EXPECT_NEAR(a->x2 - a->x1, ze == 90 ? 8 * d.EchelleLatitude : -8 * d.EchelleLatitude, 1e-3);
    EXPECT_DOUBLE_EQ(l->x1, a->x2);
    EXPECT_DOUBLE_EQ(l->x2, a->x2);
    EXPECT_DOUBLE_EQ(l->y1, 100);
    EXPECT_DOUBLE_EQ(l->y2, 7400);
    EXPECT_EQ(l->largeurTrait, 1);
  }
  // The largest intercept plotted: the line stays inside the plotting area whatever the azimuth.
  for (float ze = 0; ze < 360; ze += 7.5f) {
    Dessine(-22.7f, ze);
    EXPECT_EQ(d.IndiceLigneLatitude, 60);
    const auto* l = Lignes(Bleu).at(0);
    for (double x : {l->x1, l->x2}) EXPECT_TRUE(x >= 100 && x <= 10507) << ze;
    for (double y : {l->y1, l->y2}) EXPECT_TRUE(y >= 100 && y <= 7400) << ze;
  }
}

TEST_F(Droite, EnonceGrilleSeule) {
  d.ModeSolution = FAUX;
  Dessine(10, 45);
  EXPECT_TRUE(Genre(plateforme::Trace::Genre::Cercle, Rouge).empty());
  EXPECT_TRUE(Lignes(Rouge).empty());
  EXPECT_TRUE(Lignes(Bleu).empty());
  EXPECT_NE(s.Texte("  0°10' N"), nullptr);
}

TEST_F(Droite, SurPapierEchelle125) {
  d.LatitudeEstimee = 0;
  d.LongitudeEstimee = 0;
  Dessine(10, 45, true);
  EXPECT_NEAR(d.EchelleLatitude, 8285 / 27.0, 0.01);
  // The dot: circles of 1 … 50 printer twips (round(40 x 1.25)); the grid and marks pen 5.
  const auto cercles = Genre(plateforme::Trace::Genre::Cercle, Rouge);
  ASSERT_EQ(cercles.size(), 50u);
  EXPECT_DOUBLE_EQ(cercles.back()->x2 * 1.25, 50);
  const auto rouges = Lignes(Rouge);
  ASSERT_EQ(rouges.size(), 3u);
  EXPECT_NEAR(rouges[0]->x2 - rouges[0]->x1, 400, 1e-9);  // 250 printer twips each way
  for (const auto* t : rouges) EXPECT_EQ(t->largeurTrait, 5);
  for (const auto* t : Lignes(Noir)) EXPECT_EQ(t->largeurTrait, 5);
  // The oblique line of position: pen 7, ends 28 twips inside (right limit 12000 - 128).
  const auto* l = Lignes(Bleu).at(0);
  EXPECT_EQ(l->largeurTrait, 7);
  EXPECT_TRUE(std::fabs(l->y1 - 128) < 1e-9 || std::fabs(l->x1 - 128) < 1e-9);
  EXPECT_TRUE(std::fabs(l->x2 - 11872) < 1e-9 || std::fabs(l->y2 - (8485 - 128)) < 1e-9);
  // Labels in the printed font: 10 points, latitude labels at M + 40.
  EXPECT_DOUBLE_EQ(s.Texte("  0°  0'  ")->x1, 140);

  Dessine(10, 90, true);  // vertical: the ordinary pen, from M to 8485 - M
  l = Lignes(Bleu).at(0);
  EXPECT_EQ(l->largeurTrait, 5);
  EXPECT_DOUBLE_EQ(l->y1, 100);
  EXPECT_DOUBLE_EQ(l->y2, 8385);
}

TEST_F(Droite, PositionQuiNeSeTracePasDonneLeCadreSeul) {
  d.LatitudeEstimee = std::numeric_limits<float>::quiet_NaN();
  Dessine(10, 45);
  EXPECT_TRUE(Lignes(Rouge).empty());
  EXPECT_TRUE(Lignes(Bleu).empty());
  EXPECT_TRUE(s.Textes().empty());
  EXPECT_EQ(s.traces.size(), 2u);
}

// The picture box of an exercise window, 11895 x 7915 at 0, 0 until the plot moves it.
class Fenetre : public Droite {
 protected:
  void SetUp() override {
    Droite::SetUp();
    fenetre = std::make_unique<QDialog>();
    fenetre->resize(Pixels(11910), Pixels(8205));
    picture1 = new BoiteImage(fenetre.get());
    picture1->setObjectName("Picture1");
    picture1->FixeTaille(11895, 7915);
  }
  QColor Pixel(double x, double y) const {
    return picture1->Image().pixelColor(Pixels(x), Pixels(y));
  }
  std::unique_ptr<QDialog> fenetre;
  BoiteImage* picture1 = nullptr;
};

TEST_F(Fenetre, VueTroisDansLaBoiteDImage) {
  d.LatitudeEstimee = 0;
  d.LongitudeEstimee = 0;
  d.Intercept = 10;
  d.AzimutVrai = 45;
  int reinitialisations = 0;
  EXPECT_TRUE(AfficheTraceDroite(d, *picture1, [&] {
    ++reinitialisations;
    ReinitialisePolice(*picture1, false);
  }));
  EXPECT_EQ(reinitialisations, 1);
  EXPECT_EQ(picture1->pos(), QPoint(Pixels(600), Pixels(200)));
  EXPECT_EQ(picture1->size(), QSize(Pixels(10650), Pixels(7550)));
  EXPECT_EQ(picture1->BackColor, Blanc);
  // The red dot at E, the blue line of position, white paper elsewhere.
  EXPECT_EQ(Pixel(5237, 3614.8), QColor(200, 0, 0));
  EXPECT_EQ(Pixel(8026.4, 2580.6), QColor(0, 0, 150));  // the middle of the line
  EXPECT_EQ(Pixel(3000, 5000), QColor(Qt::white));
  EXPECT_EQ(Pixel(50, 50), QColor(Qt::white));  // corner of the border bands

  // Too large an intercept: the message over the window, the picture as it was.
  const QImage avant = picture1->Image();
  d.Intercept = 22.8f;
  d.ContexteAideCourant = 46;  // as the Moon exercise leaves it
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    EXPECT_FALSE(AfficheTraceDroite(d, *picture1)) << "the window passes over the plot";
    ASSERT_EQ(scenario.Demandes().size(), 1u);
    const Message& m = scenario.Demandes()[0].message;
    EXPECT_EQ(m.titre, "TRACÉ DE LA DROITE DE HAUTEUR IMPOSSIBLE");
    EXPECT_EQ(m.texte,
              "     L'intercept est supérieur à 22 milles.\n\n"
              "     Le tracé de la droite de hauteur sur un canevas de Mercator ne peut donc "
              "pas être affiché ou imprimé, car il n'est pas possible d'afficher un canevas de "
              "Mercator à cette échelle.");
    EXPECT_EQ(m.boutons, Boutons::OK);
    EXPECT_EQ(m.icone, Icone::Exclamation);
    EXPECT_FALSE(m.boutonAide);
    EXPECT_EQ(m.contexteAide, 46) << "the help of the exercise whose plot it refuses";
  }
  EXPECT_EQ(picture1->Image(), avant);
  EXPECT_EQ(d.IndiceLigneLatitude, 27);
}

class Impression : public Droite {
 protected:
  void SetUp() override {
    Droite::SetUp();
    imprimante = std::make_shared<ImprimanteEnregistreuse>();
    InstalleImprimantes({imprimante});
    PapierA4MargesDixMillimetres(d);
  }
  void TearDown() override { RetablitImprimantes(); }
  std::shared_ptr<ImprimanteEnregistreuse> imprimante;
};

TEST_F(Impression, PageImprimeeEnPaysage) {
  d.LatitudeEstimee = 0;
  d.LongitudeEstimee = 0;
  d.Intercept = 10;
  d.AzimutVrai = 45;
  ImprimeTraceDroite(d, nullptr);
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  EXPECT_FALSE(PointeurEstSablier());
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  const auto& travail = imprimante->travaux[0];
  EXPECT_EQ(travail.orientation, Paysage);
  EXPECT_EQ(travail.document, "Tracé de la droite de hauteur");
  ASSERT_EQ(travail.feuilles.size(), 1u);
  EXPECT_FLOAT_EQ(d.EchelleImpression, 1.25f);
  EXPECT_NEAR(d.EchelleLatitude, 8285 / 27.0, 0.01);
  int cercles = 0;
  bool droite = false;
  for (const plateforme::Trace& t : travail.feuilles[0]) {
    if (t.genre == plateforme::Trace::Genre::Texte) {
      EXPECT_EQ(t.police.nom, "Arial");
      EXPECT_EQ(t.police.taille, 10);
    }
    if (t.genre == plateforme::Trace::Genre::Cercle) {
      ++cercles;
      EXPECT_LE(t.x2, 50 + 1e-9);  // printer twips
    }
    if (t.genre == plateforme::Trace::Genre::Ligne && t.couleur == Bleu) {
      droite = true;
      EXPECT_EQ(t.largeurTrait, 7);
    }
    if (t.genre == plateforme::Trace::Genre::Ligne && t.couleur == Noir) {
      EXPECT_EQ(t.largeurTrait, 5);
    }
  }
  EXPECT_EQ(cercles, 50);
  EXPECT_TRUE(droite);
  const std::vector<QString> textes = travail.Textes();
  for (const char* attendu : {"  0°10' N", "  0°  0'  ", "  0°10' S"})
    EXPECT_NE(std::find(textes.begin(), textes.end(), QString::fromUtf8(attendu)), textes.end())
        << attendu;
}

TEST_F(Impression, TraceTropGrandRefuseSansTravail) {
  d.Intercept = -22.8f;
  d.AzimutVrai = 45;
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    ImprimeTraceDroite(d, nullptr);
    ASSERT_EQ(scenario.Demandes().size(), 1u);
    EXPECT_EQ(scenario.Demandes()[0].message.titre, "TRACÉ DE LA DROITE DE HAUTEUR IMPOSSIBLE");
  }
  EXPECT_TRUE(imprimante->travaux.empty());
  EXPECT_EQ(imprimante->annulations, 0);
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  EXPECT_FALSE(PointeurEstSablier());

  // A printer failure is the frame's: reported, the test panel, the run abandoned.
  d.Intercept = 5;
  imprimante->travauxAvantPanne = 0;
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    ImprimeTraceDroite(d, nullptr);
  }
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_TRUE(imprimante->travaux.empty());
}

}  // namespace
