// The printed guide (its file and its window) and the legal notice.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include "aide.h"
#include "bloc.h"
#include "commun.h"
#include "dossier_temporaire.h"
#include "enregistrements.h"
#include "mentions.h"
#include "mode_emploi.h"
#include "outils_fenetres.h"
#include "rtf.h"

TEST(Guide, FichiersInstallesLisibles) {
  const auto rtf = plateforme::CheminInstalle("\\Mode d'emploi.rtf");
  const auto doc = plateforme::CheminInstalle("\\Mode d'emploi sous Word.doc");
  QTextDocument document;
  const auto r = plateforme::LitFichierRtf(QString::fromStdString(rtf.string()), document);
  EXPECT_TRUE(r.lu);
  EXPECT_TRUE(r.anomalies.isEmpty()) << r.anomalies.join("|").toStdString();
  const QString texte = document.toPlainText();
  for (const char* mot : {"feuilles quotidiennes", "Interpoler", "étoile Polaire",
                          "correction des hauteurs", "Dieumegard", "Bataille", "339° 50,2'"})
    EXPECT_TRUE(texte.contains(QString::fromUtf8(mot), Qt::CaseInsensitive)) << mot;
  EXPECT_GT(texte.size(), 8000);  // a few pages
  bool tableau = false;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
    tableau = tableau || QTextCursor(b).currentTable() != nullptr;
  EXPECT_TRUE(tableau);
  // The word-processor copy is the same document.
  EXPECT_EQ(ContenuFichier(doc), ContenuFichier(rtf));
}

TEST_F(BlocNeuf, FenetreDuGuide) {
  InitialiseCouleurs(d);
  d.LargeurPage = 16838;  // A4 landscape: wider than the window
  d.ImprimanteConfiguree = FAUX;
  int impressions = 0;
  LesCrochets().ImprimeGuide = [&](Définitions&, QWidget*) { ++impressions; };
  {
    Mode_Emploi guide(d, nullptr);
    EXPECT_EQ(guide.windowTitle(), QStringLiteral("Mode d'emploi des Veltaris"));
    EXPECT_TRUE(guide.Anomalies().isEmpty());
    EXPECT_TRUE(guide.RichTextBox1->isReadOnly());
    EXPECT_TRUE(guide.RichTextBox1->toPlainText().contains(QStringLiteral("Dieumegard")));
    // Sized to its own window, whatever the paper.
    EXPECT_LE(guide.RichTextBox1->geometry().right(), guide.width());
    EXPECT_EQ(guide.RichTextBox1->width(), 789);  // 11835 twips
    EXPECT_DOUBLE_EQ(guide.RichTextBox1->document()->rootFrame()->frameFormat().leftMargin(),
                     283.5 / 15);
    EXPECT_EQ(ContexteAideDe(&guide), 15);
    EXPECT_EQ(d.TitreDocument, "Veltaris - Partie permanente");
    EXPECT_EQ(d.LigneGarde1, "Mode d'emploi des");
    EXPECT_EQ(d.LigneGarde2, "éphémérides et des");
    EXPECT_EQ(d.LigneGarde3, "tables de navigation");
    // No printer: no printing.
    EXPECT_FALSE(guide.Command1->isEnabled());
    guide.show();
    Touche(guide.RichTextBox1, Qt::Key_Escape);
    EXPECT_FALSE(guide.isVisible());
  }
  d.ImprimanteConfiguree = VRAI;
  Mode_Emploi guide(d, nullptr);
  EXPECT_TRUE(guide.Command1->isEnabled());
  d.BullesAideActives = VRAI;
  guide.Activation();
  EXPECT_EQ(guide.Command1->toolTip(), QStringLiteral("Imprimer le mode d'emploi des Veltaris"));
  EXPECT_EQ(guide.Command2->toolTip(), QStringLiteral("Retour à l'écran principal"));
  guide.Command1->click();
  EXPECT_EQ(impressions, 1);
  LesCrochets() = Crochets{};
}

TEST_F(BlocNeuf, GuideAbsentDitPourquoi) {
  DossierProgrammeEssai dossier;
  d.ImprimanteConfiguree = VRAI;
  LesCrochets().ImprimeGuide = [](Définitions&, QWidget*) {};
  Mode_Emploi guide(d, nullptr);
  EXPECT_FALSE(guide.Anomalies().isEmpty());
  EXPECT_TRUE(guide.RichTextBox1->toPlainText().contains(QStringLiteral("n'a pas pu être chargé")));
  EXPECT_FALSE(guide.Command1->isEnabled());
  LesCrochets() = Crochets{};
}

TEST_F(BlocNeuf, MentionsLegales) {
  InitialiseCouleurs(d);
  Mentions m(d, nullptr);
  EXPECT_EQ(m.windowTitle(), QStringLiteral(" Veltaris, mentions légales"));
  EXPECT_TRUE(m.Label1->text().startsWith(QStringLiteral("\n")));
  EXPECT_TRUE(m.Label1->text().endsWith(
      QStringLiteral("\n\nBonnes navigations, et évitez de vous perdre en route.")));
  m.show();
  Touche(m.Command1, Qt::Key_Escape);  // the notice handles no key of its own
  EXPECT_TRUE(m.isVisible());
  m.Command1->click();
  EXPECT_FALSE(m.isVisible());
}
