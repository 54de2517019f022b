// The sky-charts window: its look, chart 1 painted before it shows, the charts wrapping both
// ways each at its rectangle of the picture box, the tooltips at activation, no page keys; the
// print runs single- and double-sided on the recording printer, each chart one job over the
// whole scaled sheet; a printed picture that cannot be read stops the run and closes the window;
// a screen picture missing or cut short leaves a framed placeholder and a usable window; the way
// in from the main window's menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "etoiles/cartes_ciel.h"
#include "etoiles/fenetres/cartes_du_ciel.h"
#include "etoiles/fenetres/pages_cartes.h"
#include "plateforme/boite_image.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/documents.h"
#include "principal/fenetres/principal_fenetre.h"
#include "tests/commun/essai_fenetre_document.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/image_coupee.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/principal/outils_fenetres.h"

using namespace plateforme;
namespace fs = std::filesystem;

namespace {

// The pixels of a picture darker than mid-grey.
int PixelsSombres(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
  return n;
}

constexpr CarteCiel Cartes[] = {CarteCiel::PolaireNord, CarteCiel::PolaireSud,
                                CarteCiel::Mercator0, CarteCiel::Mercator180};

class FenetreCartes : public EssaiFenetreDocument {
 protected:
  // The chart of the block drawn apart, on a box like the window's.
  QImage ImageDeLaCarte(const CartesDuCiel& w) {
    return ImageDe(*w.Picture1, [this](Surface& s) { AfficheCarte(s, d); });
  }

  // What a print job holds: "garde" for the title page, the file of the picture of a chart,
  // "point" for the dot sheet.
  static std::string Contenu(const ImprimanteEnregistreuse::Travail& t) {
    if (t.Textes() == std::vector<QString>{"."}) return "point";  // no empty line before it
    const std::vector<QString> textes = t.Textes();
    if (std::find(textes.begin(), textes.end(), "Cartes du Ciel") != textes.end() &&
        std::find(textes.begin(), textes.end(), "Veltaris – Partie permanente") != textes.end())
      return "garde";
    for (const Feuille& f : t.feuilles)
      for (const Trace& trace : f)
        if (trace.genre == Trace::Genre::Image)
          return fs::path(trace.texte.toStdString()).filename().string();
    return "?";
  }
  std::vector<std::string> Travaux() const { return TravauxNommes(Contenu); }

};

}  // namespace

TEST_F(FenetreCartes, ChargementCartesEtBulles) {
  d.NumeroCarte = 3;
  d.CheminImage = "avant";
  d.BullesAideActives = FAUX;
  CartesDuCiel w(d, nullptr);
  EXPECT_EQ(w.objectName(), "CartesDuCiel");
  EXPECT_EQ(w.windowTitle(), " Cartes du Ciel");
  EXPECT_EQ(ContexteAideDe(&w), 24);
  EXPECT_EQ(w.size(), QSize(Pixels(11910), Pixels(8265)));
  EXPECT_EQ(w.Picture1->geometry(), RectTwips(22, 0, 11850, 7935));
  const BoutonAttendu boutons[] = {
      {w.Command2, "&Impression", RectTwips(480, 7985, 2055, 255), "Imprimer les cartes du ciel"},
      {w.Command5, "Carte &Précédente", RectTwips(3600, 7985, 1695, 255),
       "Afficher la Carte précédente"},
      {w.Command4, "Carte &Suivante", RectTwips(6600, 7985, 1695, 255),
       "Afficher la Carte suivante"},
      {w.Command1, "&Retour", RectTwips(9240, 7985, 2055, 255), "Retour à l'écran principal"},
  };
  VerifieBoutons(boutons);
  // Loading, before the window shows: chart 1 painted from its screen picture, the title-page
  // lines, the print button off without a printer set-up.
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(d.NumeroCarte, 1);
  EXPECT_EQ(d.CheminImage, CheminCarte(CarteCiel::PolaireNord, SupportCarte::Ecran).string());
  EXPECT_EQ(fs::path(d.CheminImage).filename(), "Circumpolaires Nord.bmp");
  EXPECT_EQ(w.Picture1->Image(), ImageDeLaCarte(w));
  EXPECT_GT(PixelsSombres(w.Picture1->Image()), 1000) << "the chart is on show";
  EXPECT_EQ(d.TitreDocument, "Veltaris – Partie permanente");
  EXPECT_EQ(d.LigneGarde1, "Cartes du Ciel");
  EXPECT_EQ(d.LigneGarde2, "");
  EXPECT_EQ(d.LigneGarde3, "");
  EXPECT_FALSE(w.Command2->isEnabled());

  // Activation only sets the tooltips, as the switch says.
  w.show();
  w.Activation();
  VerifieBulles(boutons, false);
  d.BullesAideActives = VRAI;
  d.ImprimanteConfiguree = VRAI;
  w.Activation();
  VerifieBulles(boutons, true);
  EXPECT_FALSE(w.Command2->isEnabled()) << "the printer is read at loading only";
  EXPECT_EQ(d.NumeroCarte, 1);

  // "Carte &Précédente" on chart 1 shows chart 4; "Carte &Suivante" on 4 shows 1, then 2, 3, 4.
  struct Pas {
    QPushButton* bouton;
    CarteCiel carte;
    const char* fichier;
    PlaceCarte place;
  } const pas[] = {
      {w.Command5, CarteCiel::Mercator180, "Mercator 180° à 360°.bmp", {25, 25, 11850, 7835}},
      {w.Command4, CarteCiel::PolaireNord, "Circumpolaires Nord.bmp", {2000, 25, 7835, 7835}},
      {w.Command4, CarteCiel::PolaireSud, "Circumpolaires Sud.bmp", {2000, 25, 7835, 7835}},
      {w.Command4, CarteCiel::Mercator0, "Mercator 0° à 180°.bmp", {25, 25, 11850, 7835}},
      {w.Command4, CarteCiel::Mercator180, "Mercator 180° à 360°.bmp", {25, 25, 11850, 7835}},
      {w.Command4, CarteCiel::PolaireNord, "Circumpolaires Nord.bmp", {2000, 25, 7835, 7835}},
      {w.Command5, CarteCiel::Mercator180, "Mercator 180° à 360°.bmp", {25, 25, 11850, 7835}},
      {w.Command5, CarteCiel::Mercator0, "Mercator 0° à 180°.bmp", {25, 25, 11850, 7835}},
  };
  QImage precedente = w.Picture1->Image();
  for (const Pas& p : pas) {
    const std::string cas = p.fichier;
    p.bouton->click();
    EXPECT_EQ(d.NumeroCarte, static_cast<int>(p.carte)) << cas;
    EXPECT_EQ(d.CheminImage, CheminCarte(p.carte, SupportCarte::Ecran).string()) << cas;
    EXPECT_EQ(fs::path(d.CheminImage).filename(), p.fichier);
    EXPECT_FALSE(PointeurEstSablier()) << cas;
    EXPECT_EQ(w.Picture1->Image(), ImageDeLaCarte(w)) << cas;
    EXPECT_NE(w.Picture1->Image(), precedente) << cas;
    precedente = w.Picture1->Image();
    // The chart's picture, stretched over its rectangle and nothing else.
    SurfaceEnregistreuse s;
    AfficheCarte(s, d);
    ASSERT_EQ(s.traces.size(), 1u) << cas;
    const Trace& t = s.traces[0];
    EXPECT_EQ(t.genre, Trace::Genre::Image);
    EXPECT_EQ(t.texte.toStdString(), d.CheminImage);
    EXPECT_EQ(t.x1, p.place.x) << cas;
    EXPECT_EQ(t.y1, p.place.y) << cas;
    EXPECT_EQ(t.x2, p.place.largeur) << cas;
    EXPECT_EQ(t.y2, p.place.hauteur) << cas;
    EXPECT_EQ(t.image.width(), EstPolaire(p.carte) ? 522 : 790) << cas;
  }
  // The polar chart leaves the box's background left of 2000 twips; the band reaches its right
  // edge, where the last 25 twips are clipped.
  w.Command5->click();
  w.Command5->click();
  EXPECT_EQ(d.NumeroCarte, 1);
  const QImage polaire = w.Picture1->Image();
  const QRgb fond = CouleurQt(w.Picture1->BackColor).rgb();
  for (int y = 0; y < polaire.height(); y += 7)
    for (int x = 0; x < Pixels(2000) - 1; x += 5)
      ASSERT_EQ(polaire.pixel(x, y), fond) << x << ", " << y;

  // No page keys; Escape on any button is "&Retour".
  QTest::keyClick(w.Command4, Qt::Key_PageDown);
  QTest::keyClick(w.Command5, Qt::Key_PageUp);
  EXPECT_EQ(d.NumeroCarte, 1);
  QTest::keyClick(w.Command4, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(miseEnPage + testImprimante, 0);
}

TEST_F(FenetreCartes, ImpressionRectoPuisRectoVerso) {
  d.ImprimanteConfiguree = VRAI;
  CartesDuCiel w(d, nullptr);
  w.show();
  w.Activation();
  w.Command4->click();  // chart 2 on screen
  const QImage ecran = w.Picture1->Image();
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire();  // the title page
    w.Command2->click();
  }
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"garde", "Polaire Nord.bmp", "Polaire Sud.bmp",
                                                 "Mercator 0.bmp", "Mercator 180.bmp"}));
  // Each chart one job: the printed picture over the whole design page scaled by the frame
  // (A4 less 10 mm margins: 7/8), portrait, the thick pen and Times New Roman 24 set up.
  EXPECT_EQ(d.EchelleImpression, 0.875f);
  for (size_t k = 1; k < imprimante->travaux.size(); ++k) {
    const auto& travail = imprimante->travaux[k];
    EXPECT_EQ(travail.orientation, Portrait);
    ASSERT_EQ(travail.feuilles.size(), 1u) << k;
    ASSERT_EQ(travail.feuilles[0].size(), 1u) << "the picture only";
    const Trace& t = travail.feuilles[0][0];
    EXPECT_EQ(t.x1, d.OrigineDessinX);
    EXPECT_EQ(t.y1, d.OrigineDessinY);
    EXPECT_DOUBLE_EQ(t.x2, 11907 * 0.875);
    EXPECT_DOUBLE_EQ(t.y2, 17010 * 0.875);
    EXPECT_EQ(t.police.nom, "Times New Roman");
    EXPECT_EQ(t.police.taille, 24);  // nominal: a text would print at round(24 x 7/8)
    EXPECT_EQ(t.largeurTrait, 3);  // round(3 x 7/8)
    EXPECT_EQ(t.image.size(), QSize(2481, 3544));
  }
  EXPECT_EQ(fs::path(d.CheminImage).filename(), "Mercator 180.bmp");
  // The run leaves the window open on the chart it showed.
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(d.NumeroCarte, 2);
  EXPECT_EQ(w.Picture1->Image(), ecran);

  imprimante->travaux.clear();
  d.RectoVerso = VRAI;
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire().RepondOK();  // the title page, the paper-turn message
    w.Command2->click();
    ASSERT_EQ(scenario.Demandes().size(), 2u);
    const Message& m = scenario.Demandes()[1].message;
    EXPECT_EQ(m.texte,
              "Retourner la rame de papier quand l'impression des pages impaires est terminée, "
              "c'est-à-dire après l'impression de la deuxième carte du Ciel, puis appuyez sur OK");
    EXPECT_EQ(m.titre, "IMPRESSION EN COURS");
    EXPECT_EQ(m.boutons, Boutons::OK);
    EXPECT_EQ(m.icone, Icone::Information);
    EXPECT_FALSE(m.boutonAide);
    EXPECT_EQ(m.contexteAide, 1000);
  }
  // Odd sheets: title, chart 2, chart 4; then chart 1, chart 3 and the dot.
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"garde", "Polaire Sud.bmp", "Mercator 180.bmp",
                                                 "Polaire Nord.bmp", "Mercator 0.bmp", "point"}));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(d.NumeroCarte, 2);
  EXPECT_EQ(miseEnPage + testImprimante, 0);

  // A print name that is no chart's prints nothing.
  imprimante->travaux.clear();
  for (const char* nom : {"Carte0", "Carte5", "carte1", ""}) {
    d.TravailTexte1 = nom;
    w.ImprimeCarte();
  }
  EXPECT_TRUE(imprimante->travaux.empty());
}

// The printed picture of chart 3 is damaged (no picture in the file): a box named after the
// picture, no test panel, the run stopped after chart 2 and the window left open to print again.
TEST_F(FenetreCartes, CarteImprimeeIllisibleArreteLImpression) {
  d.ImprimanteConfiguree = VRAI;
  std::vector<std::pair<fs::path, std::string>> images;
  for (CarteCiel carte : Cartes)
    for (SupportCarte support : {SupportCarte::Ecran, SupportCarte::Papier})
      images.emplace_back(CheminCarte(carte, support), FichierCarte(carte, support));
  DossierProgrammeEssai dossier;
  const fs::path pack = dossier / "Images et fichiers Pack 1";
  fs::create_directories(pack);
  for (const auto& [source, nom] : images)
    if (nom != "Mercator 0.bmp") fs::copy_file(source, pack / nom);
  {
    std::ofstream f(pack / "Mercator 0.bmp");
    f << "pas une image";
  }
  ScenarioVerifie scenario;
  QPointer<CartesDuCiel> w = new CartesDuCiel(d, nullptr);
  bool ouverte = false;
  scenario.Remplit([&scenario, &ouverte](QWidget& f) {
    scenario.LaisseFaire();  // the title page
    scenario.RepondOK();     // the picture's message
    static_cast<CartesDuCiel&>(f).Command2->click();
    QApplication::processEvents();
    ouverte = f.isVisible();
    f.close();
  });
  OuvreModal(w, nullptr);
  EXPECT_TRUE(ouverte) << "the window stays open after the picture's message";
  EXPECT_EQ(Travaux(), (std::vector<std::string>{"garde", "Polaire Nord.bmp", "Polaire Sud.bmp"}));
  EXPECT_EQ(testImprimante, 0);
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  const std::vector<Message> boites = Boites(scenario);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].titre, "Image illisible");
  EXPECT_TRUE(boites[0].texte.startsWith(
      QString::fromStdString("     L'image «\u00A0" + (pack / "Mercator 0.bmp").string() + "\u00A0»")))
      << boites[0].texte.toStdString();
  EXPECT_EQ(boites[0].contexteAide, ContexteEchecImpression);
}

// No screen picture at all, or each one cut short in its pixel data (its headers whole, the
// rest of its rows lost, which Qt alone decodes as a whole picture: only ImageEntiere refuses
// it): each chart's rectangle framed with the file named, and the window goes on stepping.
TEST_F(FenetreCartes, ImageEcranAbsenteOuCoupee) {
  for (const bool coupee : {false, true}) {
    SCOPED_TRACE(coupee ? "cut in their pixel data" : "missing");
    std::vector<std::pair<fs::path, std::string>> images;
    for (CarteCiel carte : Cartes)
      images.emplace_back(CheminCarte(carte, SupportCarte::Ecran),
                          FichierCarte(carte, SupportCarte::Ecran));
    DossierProgrammeEssai dossier;
    if (coupee) {
      const fs::path pack = dossier / "Images et fichiers Pack 1";
      fs::create_directories(pack);
      for (const auto& [source, nom] : images) {
        fs::copy_file(source, pack / nom);
        fs::resize_file(pack / nom, fs::file_size(source) / 2);
        ASSERT_TRUE(LueParQtSeul(pack / nom)) << nom << ": a cut that Qt alone refuses tests nothing";
      }
    }
    d.NumeroCarte = 1;
    CartesDuCiel w(d, nullptr);
    w.show();
    w.Activation();
    for (CarteCiel carte : {CarteCiel::PolaireNord, CarteCiel::PolaireSud, CarteCiel::Mercator0}) {
      EXPECT_EQ(d.NumeroCarte, static_cast<int>(carte));
      EXPECT_EQ(w.Picture1->Image(), ImageDeLaCarte(w));
      SurfaceEnregistreuse s;
      AfficheCarte(s, d);
      const PlaceCarte p = PlaceEcran(carte);
      ASSERT_FALSE(s.traces.empty());
      EXPECT_EQ(s.traces[0].genre, Trace::Genre::Boite);
      EXPECT_EQ(s.traces[0].x1, p.x);
      EXPECT_EQ(s.traces[0].y2, p.y + p.hauteur);
      EXPECT_TRUE(std::none_of(s.traces.begin(), s.traces.end(), [](const Trace& t) {
        return t.genre == Trace::Genre::Image;
      }));
      EXPECT_NE(s.Texte("Image absente ou illisible\u00A0:"), nullptr);
      EXPECT_NE(s.Texte(QString::fromStdString("Images et fichiers Pack 1/" +
                                               FichierCarte(carte, SupportCarte::Ecran))),
                nullptr);
      w.Command4->click();
    }
    EXPECT_EQ(d.NumeroCarte, 4);
    QTest::keyClick(w.Command1, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  }
}

TEST_F(FenetreCartes, DepuisLeMenu) {
  ReinitialiseFabriques();
  Principal p(d);
  ASSERT_TRUE(p.Action(QStringLiteral("Cartes"))->isEnabled());
  EXPECT_EQ(p.Action(QStringLiteral("Cartes"))->text(), "&Cartes du Ciel");
  d.NumeroCarte = 4;
  ScenarioVerifie scenario;
  bool vu = false;
  scenario.Remplit([this, &vu](QWidget& f) {
    vu = true;
    auto& w = dynamic_cast<CartesDuCiel&>(f);
    EXPECT_EQ(d.NumeroCarte, 1);
    EXPECT_EQ(w.Command1->toolTip(), "Retour à l'écran principal");
    w.Command1->click();
  });
  p.Commande(QStringLiteral("Cartes"));
  EXPECT_TRUE(vu);
  EXPECT_EQ(FenetresOuvertes(scenario), std::vector<QString>{"CartesDuCiel"});
}
