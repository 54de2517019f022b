// The printed guide (its file and its window) and the legal notice.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>

#include "principal/fenetres/aide.h"
#include "tests/commun/bloc.h"
#include "tests/commun/scenario_verifie.h"
#include "commun/fenetres/interface.h"
#include "tests/commun/dossier_temporaire.h"
#include "plateforme/enregistrements.h"
#include "commun/fenetres/impression.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/mentions.h"
#include "principal/fenetres/mode_emploi.h"
#include "tests/principal/outils_fenetres.h"
#include "plateforme/rtf.h"

// Reads the installed guide as the window does, then checks that it parsed with no anomaly, holds
// the key phrases and a table, runs to several thousand characters, and that the word-processor
// copy has the same bytes.
TEST(Guide, FichiersInstallesLisibles) {
  const auto rtf = plateforme::CheminInstalle("\\Mode d'emploi.rtf");
  const auto doc = plateforme::CheminInstalle("\\Mode d'emploi sous Word.doc");
  QTextDocument document;
  // The result carries a read flag and a list of anomalies; on failure they are joined with "|" so
  // every one shows in the message.
  const auto r = plateforme::LitFichierRtf(QString::fromStdString(rtf.string()), document);
  EXPECT_TRUE(r.lu);
  EXPECT_TRUE(r.anomalies.isEmpty()) << r.anomalies.join("|").toStdString();
  const QString texte = document.toPlainText();
  // The phrases go through fromUtf8 because some hold accents or the degree sign, and they are
  // matched without regard to case.
  for (const char* mot : {"feuilles quotidiennes", "Interpoler", "étoile Polaire",
                          "correction des hauteurs", "Dieumegard", "Bataille", "339° 50,2'"})
    EXPECT_TRUE(texte.contains(QString::fromUtf8(mot), Qt::CaseInsensitive)) << mot;
  EXPECT_GT(texte.size(), 8000);  // a few pages
  bool tableau = false;
  // A block that lies inside a table has a non-null current table; the flag stays true once one is
  // found.
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    tableau = tableau || QTextCursor(b).currentTable() != nullptr;
  EXPECT_TRUE(tableau);
  // The word-processor copy is the same document.
  EXPECT_EQ(ContenuFichier(doc), ContenuFichier(rtf));
}

TEST_F(BlocNeuf, FenetreDuGuide) {
  InitialiseCouleurs(d);
  // 16838 twips across is wider than the window, so the checks below show the text box follows the
  // window and not the paper.
  d.LargeurPage = 16838;  // A4 landscape: wider than the window
  d.ImprimanteConfiguree = FAUX;
  {
    Mode_Emploi guide(d, nullptr);
    EXPECT_EQ(guide.windowTitle(), QStringLiteral("Mode d'emploi de Veltaris"));
    EXPECT_TRUE(guide.Anomalies().isEmpty());
    EXPECT_TRUE(guide.RichTextBox1->isReadOnly());
    EXPECT_TRUE(guide.RichTextBox1->toPlainText().contains(QStringLiteral("Dieumegard")));
    // Sized to its own window, whatever the paper.
    EXPECT_LE(guide.RichTextBox1->geometry().right(), guide.width());
    // 11835 twips at 15 twips a pixel gives 789 pixels.
    EXPECT_EQ(guide.RichTextBox1->width(), 789);  // 11835 twips
    // A margin of 283.5 twips divided by 15 gives 18.9 pixels.
    EXPECT_DOUBLE_EQ(guide.RichTextBox1->document()->rootFrame()->frameFormat().leftMargin(),
                     283.5 / 15);
    EXPECT_EQ(ContexteAideDe(&guide), 15);
    // Building the window fills the document title and the three title-page lines in the shared
    // block.
    EXPECT_EQ(d.TitreDocument, "Veltaris – Partie permanente");
    EXPECT_EQ(d.LigneGarde1, "Mode d'emploi des");
    EXPECT_EQ(d.LigneGarde2, "éphémérides et des");
    EXPECT_EQ(d.LigneGarde3, "tables de navigation");
    // No printer: no printing.
    EXPECT_FALSE(guide.Command1->isEnabled());
    guide.show();
    // Escape is sent to the text box, not the window, and must still close the window.
    QTest::keyClick(guide.RichTextBox1, Qt::Key_Escape);
    EXPECT_FALSE(guide.isVisible());
  }
  d.ImprimanteConfiguree = VRAI;
  // The first window was destroyed at the end of the block above, so this one reads the printer
  // flag afresh.
  Mode_Emploi guide(d, nullptr);
  EXPECT_TRUE(guide.Command1->isEnabled());
  d.BullesAideActives = VRAI;
  // The tooltips are checked after Activation, which runs with help bubbles turned on.
  guide.Activation();
  EXPECT_EQ(guide.Command1->toolTip(), QStringLiteral("Imprimer le mode d'emploi de Veltaris"));
  EXPECT_EQ(guide.Command2->toolTip(), QStringLiteral("Retour à l'écran principal"));
}

namespace {
// Prints to a recording printer, counts each call to the printer-test hook, and sets A4 portrait
// paper with a configured printer, so the print button is enabled.
class ImpressionGuide : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    plateforme::InstalleImprimantes({imprimante});
    InstalleTestImprimante([this](Définitions&, QWidget*) { ++testImprimante; });
    d.LargeurPage = 11906;
    d.HauteurPage = 16838;
    d.CodeFormatPapier = 9;
    d.CodeQualiteImpression = -4;
    d.ImprimanteConfiguree = VRAI;
  }
  void TearDown() override {
    InstalleTestImprimante(nullptr);
    plateforme::RetablitImprimantes();
  }
  std::shared_ptr<plateforme::ImprimanteEnregistreuse> imprimante =
      std::make_shared<plateforme::ImprimanteEnregistreuse>();
  int testImprimante = 0;
  ScenarioVerifie scenario;
};
}  // namespace

// One click gives two jobs: the title page first, then the guide itself.
TEST_F(ImpressionGuide, PageDeGardePuisLeGuideEntier) {
  Mode_Emploi guide(d, nullptr);
  guide.show();
  scenario.LaisseFaire();  // the title page's wait window
  guide.Command1->click();
  ASSERT_EQ(imprimante->travaux.size(), 2u);
  const auto titre = imprimante->travaux[0].Textes();
  EXPECT_NE(std::find(titre.begin(), titre.end(), QStringLiteral("Mode d'emploi des")), titre.end());
  // The guide: one job of several sheets, holding the whole text in order.
  const auto& travail = imprimante->travaux[1];
  EXPECT_GE(travail.feuilles.size(), 3u);  // a few pages
  QString tout;
  for (const QString& t : travail.Textes()) tout += t + QLatin1Char(' ');
  EXPECT_TRUE(tout.contains(QStringLiteral("Mode d'emploi des éphémérides")));
  // The name that comes earlier in the guide must also come earlier in the printed text.
  EXPECT_LT(tout.indexOf(QStringLiteral("Dieumegard")), tout.indexOf(QStringLiteral("Bataille")));
  EXPECT_TRUE(tout.contains(QStringLiteral("339° 50,2'")));  // a table cell
  // Every text lies inside the printable area of its sheet.
  const QRectF zone = imprimante->ZoneImprimable();
  for (const auto& feuille : travail.feuilles)
    for (const auto& t : feuille) {
      // One unit of slack on each edge allows for rounding.
      EXPECT_GE(t.x1, zone.left() - 1);
      EXPECT_LE(t.x1 + t.x2, zone.right() + 1) << t.texte.toStdString();
      EXPECT_LE(t.y1 + t.y2, zone.bottom() + 1) << t.texte.toStdString();
    }
  EXPECT_TRUE(guide.isVisible());
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  // The pointer must not be left as an hourglass once printing ends.
  EXPECT_FALSE(plateforme::PointeurEstSablier());
}

TEST_F(ImpressionGuide, PanneDuGuideLaFenetreResteOuverte) {
  // The recording printer accepts one job, then fails on the next.
  imprimante->travauxAvantPanne = 1;  // the title page prints, the guide fails
  Mode_Emploi guide(d, nullptr);
  guide.show();
  scenario.LaisseFaire().RepondOK();  // title page, then the printer-error message
  guide.Command1->click();
  EXPECT_EQ(imprimante->travaux.size(), 1u);
  // After the failure the printer-test hook runs once.
  EXPECT_EQ(testImprimante, 1);
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_TRUE(guide.isVisible());
  // An empty result means every scripted answer was used.
  EXPECT_EQ(scenario.Manque(), "");
  EXPECT_FALSE(plateforme::PointeurEstSablier());
}

TEST_F(ImpressionGuide, PageDeGardeAbandonneeFermeLeGuide) {
  // The first job already fails, so the print is given up at the title page and the guide window
  // closes with it.
  imprimante->travauxAvantPanne = 0;  // the title page already fails
  Mode_Emploi guide(d, nullptr);
  guide.show();
  scenario.LaisseFaire().RepondOK();
  guide.Command1->click();
  EXPECT_TRUE(imprimante->travaux.empty());
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_FALSE(guide.isVisible());
  EXPECT_FALSE(plateforme::PointeurEstSablier());
}

// The program folder has no installed files copied into it, so the guide cannot be read; the
// window says so and keeps printing off even with a printer set up.
TEST_F(BlocNeuf, GuideAbsentDitPourquoi) {
  DossierProgrammeEssai dossier;
  d.ImprimanteConfiguree = VRAI;
  Mode_Emploi guide(d, nullptr);
  EXPECT_FALSE(guide.Anomalies().isEmpty());
  EXPECT_TRUE(guide.RichTextBox1->toPlainText().contains(QStringLiteral("n'a pas pu être chargé")));
  EXPECT_FALSE(guide.Command1->isEnabled());
}

TEST_F(BlocNeuf, MentionsLegales) {
  InitialiseCouleurs(d);
  Mentions m(d, nullptr);
  EXPECT_EQ(m.windowTitle(), QStringLiteral(" Veltaris, mentions légales"));
  EXPECT_TRUE(m.Label1->text().startsWith(QStringLiteral("\n")));
  EXPECT_TRUE(m.Label1->text().endsWith(
      QStringLiteral("\n\nBonnes navigations, et évitez de vous perdre en route.")));
  m.show();
  // The whole notice fits its label.
  EXPECT_LE(m.Label1->heightForWidth(m.Label1->width()), m.Label1->height());
  // OK closes it, and Escape too, as every other window.
  m.Command1->click();
  EXPECT_FALSE(m.isVisible());
  m.show();
  ASSERT_TRUE(m.isVisible());
  QTest::keyClick(m.Command1, Qt::Key_Escape);
  EXPECT_FALSE(m.isVisible());
}

// The guide is read only: with the focus in it, no text caret is drawn.
TEST_F(BlocNeuf, GuideSansCurseurDeTexte) {
  InitialiseCouleurs(d);
  Mode_Emploi guide(d, nullptr);
  guide.show();
  // The window is made active and the text box given focus, since a caret is only drawn in a
  // focused widget.
  QApplication::setActiveWindow(&guide);
  guide.RichTextBox1->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(guide.RichTextBox1->hasFocus());
  // The caret after the last letter of the first line, where nothing else is drawn.
  QTextCursor curseur = guide.RichTextBox1->textCursor();
  // End of the first block, past its last letter, where no glyph can darken the pixels.
  curseur.movePosition(QTextCursor::EndOfBlock);
  guide.RichTextBox1->setTextCursor(curseur);
  const QRect place = guide.RichTextBox1->cursorRect();
  const QImage vue = guide.RichTextBox1->viewport()->grab().toImage();
  // Counts pixels with lightness under 128 in the two columns at the caret's left edge; any such
  // pixel would be a drawn caret.
  int sombres = 0;
  for (int y = place.top(); y <= place.bottom(); ++y)
    for (int x = place.left(); x <= place.left() + 1; ++x)
      sombres += QColor(vue.pixel(x, y)).lightness() < 128;
  EXPECT_EQ(sombres, 0);
}
