// The window of the Mercator sheet: its value labels and the position read back from them,
// loading, redrawing at every bar change, keys, printing (on the tests' printer and on the PDF
// printer, read back), and its opening from the main window's menu.
#include <gtest/gtest.h>

#include <QTest>
#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>

#include <memory>

#include "canevas/canevas_mercator.h"
#include "canevas/fenetres/mercator.h"
#include "canevas/fenetres/trace_droite.h"
#include "commun/fenetres/interface.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/principal_fenetre.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/commun/sortie_programme.h"

using namespace plateforme;

namespace {

// The bars' value labels are padded with leading blanks to a fixed width. Latitude degrees take
// two blanks below 10. Longitude degrees take four below 10, two below 100 and none at 180.
// Minutes take two below 10. Each hemisphere bar maps 0 to N or W and 1 to S or E.
TEST(ValeursMercator, TextesDesEtiquettesDeValeur) {
  struct Cas {
    BarreMercator barre;
    int valeur;
    const char* texte;
  };
  const Cas cas[] = {
      {BarreMercator::DegresLatitude, 0, "  0°"},    {BarreMercator::DegresLatitude, 9, "  9°"},
      {BarreMercator::DegresLatitude, 70, "70°"},    {BarreMercator::MinutesLatitude, 5, "  5'"},
      {BarreMercator::MinutesLatitude, 60, "60'"},   {BarreMercator::HemisphereLatitude, 0, "N"},
      {BarreMercator::HemisphereLatitude, 1, "S"},   {BarreMercator::DegresLongitude, 5, "    5°"},
      {BarreMercator::DegresLongitude, 45, "  45°"}, {BarreMercator::DegresLongitude, 180, "180°"},
      {BarreMercator::MinutesLongitude, 10, "10'"},  {BarreMercator::HemisphereLongitude, 0, "W"},
      {BarreMercator::HemisphereLongitude, 1, "E"},  {BarreMercator::Extension, 10, "10'"},
  };
  // Each expectation streams the expected text, so a failing case names itself.
  for (const Cas& c : cas) EXPECT_EQ(TexteValeurMercator(c.barre, c.valeur), c.texte) << c.texte;
}

// Reading a position back: minutes add to degrees, south latitudes and east longitudes come out
// negative, and a label with no number reads as 0.
TEST(ValeursMercator, PositionLueDansLesEtiquettes) {
  EXPECT_DOUBLE_EQ(ValeurLegende("  5°"), 5);
  EXPECT_DOUBLE_EQ(ValeurLegende("60'"), 60);
  EXPECT_DOUBLE_EQ(ValeurLegende("--"), 0);  // before the first value
  EXPECT_DOUBLE_EQ(ValeurLegende(""), 0);
  // 10° + 60/60 gives 11°, and 45° + 30/60 gives 45.5°, negated because the hemisphere is E.
  PositionMoyenne p = LitPositionMoyenne("10°", "60'", "N", "  45°", "30'", "E");
  EXPECT_DOUBLE_EQ(p.latitude, 11);  // 10° 60' is 11° 0'
  EXPECT_DOUBLE_EQ(p.longitude, -45.5);
  p = LitPositionMoyenne("  5°", "  0'", "S", "180°", "  0'", "W");
  EXPECT_DOUBLE_EQ(p.latitude, -5);
  EXPECT_DOUBLE_EQ(p.longitude, 180);
  // A window whose labels still show "--" gives the position 0, 0.
  p = LitPositionMoyenne("--", "--", "--", "--", "--", "--");
  EXPECT_DOUBLE_EQ(p.latitude, 0);
  EXPECT_DOUBLE_EQ(p.longitude, 0);
}

// Each test installs the recording printer in place of the platform's printers and puts them back
// in TearDown, on A4 paper with 10 mm margins.
class FenetreMercator : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    imprimante = std::make_shared<ImprimanteEnregistreuse>();
    InstalleImprimantes({imprimante});
    PapierA4MargesDixMillimetres(d);
  }
  void TearDown() override { RetablitImprimantes(); }
  // Positions are given in twips and converted to pixels before the picture box's image is read.
  static QColor Pixel(const BoiteImage* b, double x, double y) {
    return b->Image().pixelColor(Pixels(x), Pixels(y));
  }
  std::shared_ptr<ImprimanteEnregistreuse> imprimante;
};

// With no printer configured the print button starts disabled. Loading sets the chart margin to
// 100, sets each bar's range and value, and draws the opening sheet.
TEST_F(FenetreMercator, ChargementEtFeuilleDOuverture) {
  d.ImprimanteConfiguree = FAUX;
  d.BullesAideActives = VRAI;
  Mercator w(d, nullptr);
  EXPECT_EQ(w.objectName(), "Mercator");
  EXPECT_EQ(w.windowTitle(), " Édition de Canevas de Mercator");
  EXPECT_EQ(ContexteAideDe(&w), 31);
  EXPECT_FALSE(w.Command2->isEnabled());
  EXPECT_FLOAT_EQ(d.MargeCarte, 100);
  const std::pair<QScrollBar*, std::pair<int, int>> plages[] = {
      {w.VScroll1, {0, 70}}, {w.VScroll2, {0, 60}}, {w.VScroll3, {0, 1}},  {w.VScroll4, {0, 180}},
      {w.VScroll5, {0, 60}}, {w.VScroll6, {0, 1}},  {w.VScroll7, {10, 60}}};
  for (const auto& [barre, plage] : plages) {
    EXPECT_EQ(barre->minimum(), plage.first) << barre->objectName().toStdString();
    EXPECT_EQ(barre->maximum(), plage.second) << barre->objectName().toStdString();
  }
  EXPECT_EQ(w.Label4->text(), "  0°");
  EXPECT_EQ(w.Label5->text(), "  0'");
  EXPECT_EQ(w.Label6->text(), "N");
  EXPECT_EQ(w.Label7->text(), "    0°");
  EXPECT_EQ(w.Label8->text(), "  0'");
  EXPECT_EQ(w.Label9->text(), "W");
  EXPECT_EQ(w.Label10->text(), "10'");
  // The sheet is drawn: 10', 0° 0' N, 0° 0' W.
  EXPECT_FLOAT_EQ(d.EchelleLatitude, 730);
  EXPECT_EQ(d.IndiceLigneLongitude, 14);
  EXPECT_FLOAT_EQ(d.GraduationLongitude, 7 / 60.0f);
  EXPECT_EQ(Pixel(w.Picture1, 1000, 50), QColor(Qt::black));  // the second minute, solid
  EXPECT_EQ(Pixel(w.Picture1, 3000, 3000), QColor(Qt::white));
  EXPECT_EQ(Pixel(w.Picture2, 10600, 7530), QColor(128, 128, 128));  // the shadow
  EXPECT_EQ(w.Picture1->pos(), QPoint(Pixels(625), Pixels(30)));

  // Tooltips by the program's flag, at each activation.
  w.Activation();
  EXPECT_EQ(w.Label5->toolTip(), "Latitude moyenne (minutes)");
  EXPECT_EQ(w.Command1->toolTip(), "Retour à l'écran principal");
  EXPECT_EQ(w.VScroll1->toolTip(), "");
  d.BullesAideActives = FAUX;
  w.Activation();
  EXPECT_EQ(w.Label10->toolTip(), "");
  EXPECT_EQ(w.Command2->toolTip(), "");
}

// The sheet and its grey shadow and the controls keep apart: each control lies clear of both
// pictures, and the shadow shows whole under the sheet.
TEST_F(FenetreMercator, LaFeuilleNeCouvreAucunControle) {
  // Only the window's direct children are counted, so the parts inside a composite control are
  // not. The 19 controls exclude both pictures.
  Mercator w(d, nullptr);
  w.show();
  const QRect feuille = w.Picture1->geometry(), ombre = w.Picture2->geometry();
  int controles = 0;
  for (QWidget* c : w.findChildren<QWidget*>()) {
    if (c->parentWidget() != &w || c == w.Picture1 || c == w.Picture2) continue;
    ++controles;
    EXPECT_FALSE(c->geometry().intersects(feuille)) << c->objectName().toStdString();
    EXPECT_FALSE(c->geometry().intersects(ombre)) << c->objectName().toStdString();
  }
  EXPECT_EQ(controles, 19);
  // The shadow's band under the sheet, grey all along, cut by no caption.
  const QImage fenetre = w.grab().toImage();
  const QColor gris = w.Picture2->Image().pixelColor(10, 10);
  EXPECT_EQ(gris, QColor(128, 128, 128));
  ASSERT_GT(ombre.bottom(), feuille.bottom());
  for (int y = feuille.bottom() + 1; y <= ombre.bottom(); ++y)
    for (int x = ombre.left(); x <= ombre.right(); ++x)
      ASSERT_EQ(fenetre.pixelColor(x, y), gris) << x << " " << y;
}

// Each setValue redraws the sheet at once. The checks read the values that drawing left in d.
TEST_F(FenetreMercator, ChaqueBarreRedessineLaFeuille) {
  Mercator w(d, nullptr);
  EXPECT_TRUE(w.Command2->isEnabled());
  w.VScroll1->setValue(57);
  EXPECT_EQ(w.Label4->text(), "57°");
  // 730 × cos 57° ≈ 397.6: a minute of longitude is shorter than one of latitude by the cosine of
  // the latitude.
  EXPECT_NEAR(d.EchelleLongitude, 397.6, 0.05);
  // 10° 60' N draws as 11° 0' N; the label shows 60'.
  w.VScroll1->setValue(10);
  w.VScroll2->setValue(60);
  EXPECT_EQ(w.Label5->text(), "60'");
  // The top line stands half the 10' extension above 11° 0' N, at 11° 5' N.
  EXPECT_FLOAT_EQ(d.GraduationLatitude, static_cast<float>(11 + 5 / 60.0));
  w.VScroll2->setValue(0);
  w.VScroll1->setValue(5);
  w.VScroll3->setValue(1);
  EXPECT_EQ(w.Label6->text(), "S");
  // At 5° 0' S the top line is 4° 55' S, stored negative.
  EXPECT_FLOAT_EQ(d.GraduationLatitude, static_cast<float>(-(4 + 55 / 60.0)));
  w.VScroll4->setValue(180);
  EXPECT_EQ(w.Label7->text(), "180°");
  w.VScroll6->setValue(1);
  EXPECT_EQ(w.Label9->text(), "E");
  // At 180° E the left line is 179° 53' E, stored as -180 + 7'.
  EXPECT_FLOAT_EQ(d.GraduationLongitude, static_cast<float>(-180 + 7 / 60.0));
  // The Up arrow key raises the value; the extension changes the scale.
  w.VScroll7->setFocus();
  // One Up key raises the extension from 10 to 11, so the scale becomes 7300 / 11 and there are 11
  // ruled latitude rows.
  QTest::keyClick(w.VScroll7, Qt::Key_Up);
  EXPECT_EQ(w.VScroll7->value(), 11);
  EXPECT_EQ(w.Label10->text(), "11'");
  EXPECT_EQ(d.IndiceLigneLatitude, 11);
  EXPECT_FLOAT_EQ(d.EchelleLatitude, 7300 / 11.0f);
}

// The first loop sends Escape to a bar, then to a button; either one rejects the dialog. Return on
// a bar leaves the window open, and Command1 closes it.
TEST_F(FenetreMercator, EchapSurUneBarreOuUnBoutonFerme) {
  for (int i = 0; i < 2; ++i) {
    Mercator w(d, nullptr);
    w.show();
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(i == 0 ? static_cast<QWidget*>(w.VScroll4) : w.Command2, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
  }
  Mercator w(d, nullptr);
  w.show();
  QTest::keyClick(w.VScroll4, Qt::Key_Return);  // no other key
  EXPECT_TRUE(w.isVisible());
  w.Command1->click();
  EXPECT_FALSE(w.isVisible());
}

// Printing must leave both the window and its screen sheet as they were, and send exactly one
// landscape job.
TEST_F(FenetreMercator, ImprimeEnPaysageEtResteOuverte) {
  Mercator w(d, nullptr);
  w.show();
  w.VScroll1->setValue(34);
  w.VScroll2->setValue(42);
  w.VScroll7->setValue(15);
  const QImage ecran = w.Picture1->Image();
  w.Command2->click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Picture1->Image(), ecran);
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  const auto& travail = imprimante->travaux[0];
  EXPECT_EQ(travail.orientation, Paysage);
  // The PDF printer names its file after the document.
  EXPECT_EQ(travail.document, "Canevas de Mercator");
  ASSERT_EQ(travail.feuilles.size(), 1u);
  EXPECT_FLOAT_EQ(d.EchelleImpression, 1.25f);
  // The printed frame is 8485 high less two margins of 100, giving 8285 twips for 15 minutes.
  EXPECT_NEAR(d.EchelleLatitude, 8285 / 15.0, 0.01);
  // The printed labels in Arial 10, the grid with a pen of 5 (round(3 x 1.25) + 1).
  std::vector<QString> textes;
  for (const plateforme::Trace& t : travail.feuilles[0]) {
    if (t.genre == plateforme::Trace::Genre::Texte) {
      textes.push_back(t.texte);
      EXPECT_EQ(t.police.nom, "Arial");
      EXPECT_EQ(t.police.taille, 10);
      EXPECT_FALSE(t.texteTransparent);
    } else {
      EXPECT_EQ(t.largeurTrait, 5);
    }
  }
  ASSERT_FALSE(textes.empty());
  EXPECT_EQ(textes.front(), "34°45' N");  // the top line on 34° 49', row 4
  // The whole page lies inside A4 turned, within the margins.
  QRectF etendue;
  // The union of every trace's extent must fit A4 turned (16838 × 11906) inside the 567-twip
  // margins, with one twip of rounding allowed.
  for (const plateforme::Trace& t : travail.feuilles[0]) etendue = etendue.united(t.Etendue());
  EXPECT_GE(etendue.left(), 567 - 1);
  EXPECT_LE(etendue.right(), 16838 - 567 + 1);
  EXPECT_GE(etendue.top(), 567 - 1);
  EXPECT_LE(etendue.bottom(), 11906 - 567 + 1);

  // A printer failure: reported, and the window still open with its sheet.
  imprimante->travauxAvantPanne = 0;
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w.Command2->click();
  }
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.Picture1->Image(), ecran);
}

// The menu action keeps its spelling "CannevasMercator". The scenario checks the opened window's
// extension label, then closes it with Command1. Exactly one window must have been asked for.
TEST_F(FenetreMercator, OuverteParLeMenuCanevas) {
  Principal p(d);
  ASSERT_TRUE(p.Action(QStringLiteral("CannevasMercator"))->isEnabled());
  ScenarioVerifie scenario;
  scenario.Remplit([](QWidget& f) {
    auto& w = dynamic_cast<Mercator&>(f);
    EXPECT_EQ(w.Label10->text(), "10'");
    w.Command1->click();
  });
  p.Commande(QStringLiteral("CannevasMercator"));
  ASSERT_EQ(scenario.Demandes().size(), 1u);
  EXPECT_EQ(scenario.Demandes()[0].fenetre, "Mercator");
}

// The sheet and a plot printed for real on the PDF printer and read back.
class SurPDF : public BlocNeuf {
 protected:
  // Each test writes a real PDF into a temporary folder, and DernierFichier gives the path of the
  // last one written.
  void SetUp() override {
    InitialiseCouleurs(d);
    pdf = std::make_shared<ImprimantePDF>(dossier.Chemin());
    InstalleImprimantes({pdf});
    PapierA4MargesDixMillimetres(d);
  }
  void TearDown() override { RetablitImprimantes(); }
  QString Fichier() const { return QString::fromStdString(pdf->DernierFichier().string()); }
  // Landscape: the page wider than high.
  void VerifiePaysage() const {
    // The pdfinfo tool reports the page size in points. The first capture is the width and the
    // second the height, and 841.9 pt is the long side of A4.
    const QString info = SortieDe("pdfinfo", {Fichier()});
    const QRegularExpressionMatch m =
        QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
    ASSERT_TRUE(m.hasMatch()) << info.toStdString();
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
    EXPECT_NEAR(m.captured(1).toDouble(), 841.9, 1);
  }
  DossierTemporaire dossier;
  std::shared_ptr<ImprimantePDF> pdf;
};

TEST_F(SurPDF, FeuilleDeMercator) {
  Mercator w(d, nullptr);
  w.VScroll4->setValue(180);  // 180° 0' W: labels on both sides of the date line
  w.Command2->click();
  ASSERT_FALSE(pdf->DernierFichier().empty());
  VerifiePaysage();
  // pdftotext with -layout writes the page's text to standard output ("-"), which holds the labels
  // on both sides of 180°.
  const QString texte = SortieDe("pdftotext", {"-layout", Fichier(), "-"});
  for (const char* attendu : {"0° 5' N", "0° 0'", "0° 5' S", "179°55' E", "180° 0' W", "179°55' W"})
    EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n"
                                                            << texte.toStdString();
}

// The plot is printed with no parent window. Longitude -3.25 is 3° 15' E, so the labels read east.
TEST_F(SurPDF, TraceDeLaDroite) {
  d.MargeCarte = 100;
  d.LatitudeEstimee = 47.5f;
  d.LongitudeEstimee = -3.25f;
  d.Intercept = 7.3f;
  d.AzimutVrai = 232;
  d.ModeSolution = VRAI;
  ImprimeTraceDroite(d, nullptr);
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  ASSERT_FALSE(pdf->DernierFichier().empty());
  VerifiePaysage();
  const QString texte = SortieDe("pdftotext", {"-layout", Fichier(), "-"});
  for (const char* attendu : {"47°30' N", "47°25' N", "3°15' E", "3°10' E"})
    EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n"
                                                            << texte.toStdString();
}

}  // namespace
