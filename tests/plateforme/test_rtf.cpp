// Our RTF reader, on small hand-written documents, and on random bytes.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>

#include <random>

#include "tests/commun/temps_processeur.h"
#include "plateforme/enregistrements.h"
#include "plateforme/rtf.h"
#include "tests/commun/fuzz.h"

using plateforme::LitRtf;

namespace {

QTextCharFormat FormatDe(const QTextDocument& doc, const QString& mot) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().text().contains(mot)) return it.fragment().charFormat();
  ADD_FAILURE() << "pas de fragment " << mot.toStdString();
  return {};
}

QTextBlock BlocDe(const QTextDocument& doc, const QString& mot) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (b.text().contains(mot)) return b;
  ADD_FAILURE() << "pas de paragraphe " << mot.toStdString();
  return {};
}

}  // namespace

TEST(Rtf, ParagraphesEtStylesDeCaracteres) {
  QTextDocument doc;
  const auto r = LitRtf(
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}{\\colortbl;\\red0\\green0\\blue0;}"
      "\\pard\\fs24 Un {\\b gras} et {\\i italique} et {\\ul souligne\\ulnone  fin}.\\par "
      "{\\fs40 Grand}\\par Dernier}",
      doc);
  EXPECT_TRUE(r.lu);
  EXPECT_TRUE(r.anomalies.isEmpty()) << r.anomalies.join("|").toStdString();
  // The font table and colour table are not text.
  EXPECT_EQ(doc.toPlainText(), QString("Un gras et italique et souligne fin.\nGrand\nDernier"));
  EXPECT_EQ(FormatDe(doc, "gras").fontWeight(), QFont::Bold);
  EXPECT_EQ(FormatDe(doc, "Un ").fontWeight(), QFont::Normal);
  EXPECT_TRUE(FormatDe(doc, "italique").fontItalic());
  EXPECT_TRUE(FormatDe(doc, "souligne").fontUnderline());
  EXPECT_FALSE(FormatDe(doc, "fin").fontUnderline());
  EXPECT_DOUBLE_EQ(FormatDe(doc, "Grand").fontPointSize(), 20.0);
  EXPECT_DOUBLE_EQ(FormatDe(doc, "Un ").fontPointSize(), 12.0);
  // \b0 and \i0 switch off.
  QTextDocument doc2;
  LitRtf("{\\rtf1 \\b a\\b0 b\\i c\\i0 d}", doc2);
  EXPECT_EQ(FormatDe(doc2, "b").fontWeight(), QFont::Normal);
  EXPECT_EQ(FormatDe(doc2, "a").fontWeight(), QFont::Bold);
  EXPECT_FALSE(FormatDe(doc2, "d").fontItalic());
}

TEST(Rtf, AlignementRetraitsEtTabulations) {
  QTextDocument doc;
  LitRtf("{\\rtf1 \\pard\\qc Centre\\par\\pard\\qr Droite\\par\\pard\\qj Justifie\\par"
         "\\pard\\li567\\ri300\\fi-283\\sb240\\sa120 Retrait\\par\\pard\\tx1134 A\\tab B\\par"
         "\\pard Normal\\par}",
         doc);
  EXPECT_EQ(BlocDe(doc, "Centre").blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
  EXPECT_EQ(BlocDe(doc, "Droite").blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  EXPECT_EQ(BlocDe(doc, "Justifie").blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignJustify);
  const QTextBlockFormat r = BlocDe(doc, "Retrait").blockFormat();
  EXPECT_DOUBLE_EQ(r.leftMargin(), 567 / 15.0);
  EXPECT_DOUBLE_EQ(r.rightMargin(), 300 / 15.0);
  EXPECT_DOUBLE_EQ(r.textIndent(), -283 / 15.0);
  EXPECT_DOUBLE_EQ(r.topMargin(), 240 / 15.0);
  EXPECT_DOUBLE_EQ(r.bottomMargin(), 120 / 15.0);
  const QTextBlock t = BlocDe(doc, "A\tB");
  ASSERT_EQ(t.blockFormat().tabPositions().size(), 1);
  EXPECT_DOUBLE_EQ(t.blockFormat().tabPositions()[0].position, 1134 / 15.0);
  // \pard puts everything back.
  const QTextBlockFormat n = BlocDe(doc, "Normal").blockFormat();
  EXPECT_EQ(n.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_DOUBLE_EQ(n.leftMargin(), 0.0);
  EXPECT_DOUBLE_EQ(n.topMargin(), 0.0);
}

TEST(Rtf, CaracteresAccentues) {
  // Each case: RTF body, expected text.
  const struct {
    const char* rtf;
    const char16_t* texte;
  } cas[] = {
      {"{\\rtf1 \\'e9t\\'e9}", u"été"},                        // Latin-1 part of Windows-1252
      {"{\\rtf1 \\'80 \\'9c\\'92}", u"€ œ’"},                   // the 0x80–0x9F zone
      {"{\\rtf1 \\u233?t\\u233?}", u"été"},                     // \uN with a one-character fallback
      {"{\\rtf1 \\uc2\\u8364 EU suite}", u"€ suite"},           // \ucN: N fallback characters
      {"{\\rtf1 \\u-4064?}", u"\uF020"},                        // negative code: N + 65536
      {"{\\rtf1 \\u339\\'9cuvre}", u"œuvre"},                   // fallback given as \'xx
      {"{\\rtf1 a\\~b\\-c\\{d\\}e\\\\f}", u"a\u00A0bc{d}e\\f"},  // control symbols
      {"{\\rtf1 Caf\xe9}", u"Café"},                            // a raw 8-bit byte
      {"{\\rtf1 \\ldblquote x\\rdblquote \\emdash}", u"“x”—"},
  };
  for (const auto& c : cas) {
    QTextDocument doc;
    const auto r = LitRtf(QByteArray(c.rtf), doc);
    EXPECT_TRUE(r.anomalies.isEmpty()) << c.rtf;
    EXPECT_EQ(doc.toRawText(), QString::fromUtf16(c.texte)) << c.rtf;  // keeps the no-break space
  }
}

TEST(Rtf, DestinationsEtMotsInconnusSautes) {
  QTextDocument doc;
  const auto r = LitRtf(
      "{\\rtf1{\\info{\\title Titre cache}{\\author X}}{\\*\\generator Y;}"
      "{\\*\\motinconnu contenu cache}\\motbizarre123 Visible"
      "{\\pict\\pngblip 89504e47}\\bin3 {}} suite}",
      doc);
  EXPECT_TRUE(r.lu);
  EXPECT_EQ(doc.toPlainText(), QString("Visible suite"));
}

TEST(Rtf, TableauSimple) {
  QTextDocument doc;
  const auto r = LitRtf(
      "{\\rtf1 Avant\\par"
      "\\trowd\\cellx2000\\cellx4000\\intbl {\\b Nom}\\cell Valeur\\cell\\row"
      "\\trowd\\cellx2000\\cellx4000\\intbl Soleil\\cell 16\\'27\\cell\\row"
      "\\pard Apr\\'e8s\\par}",
      doc);
  EXPECT_TRUE(r.anomalies.isEmpty()) << r.anomalies.join("|").toStdString();
  QTextTable* table = nullptr;
  for (QTextBlock b = doc.begin(); b.isValid() && !table; b = b.next())
    table = QTextCursor(b).currentTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows(), 2);
  EXPECT_EQ(table->columns(), 2);
  auto texte = [&](int l, int c) {
    QTextCursor a = table->cellAt(l, c).firstCursorPosition();
    a.setPosition(table->cellAt(l, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return a.selectedText();
  };
  EXPECT_EQ(texte(0, 0), "Nom");
  EXPECT_EQ(texte(0, 1), "Valeur");
  EXPECT_EQ(texte(1, 0), "Soleil");
  EXPECT_EQ(texte(1, 1), "16'");
  EXPECT_EQ(FormatDe(doc, "Nom").fontWeight(), QFont::Bold);
  // The text before and after stays outside the table, in order.
  const QString tout = doc.toPlainText();
  EXPECT_LT(tout.indexOf("Avant"), tout.indexOf("Nom"));
  EXPECT_GT(tout.indexOf("Après"), tout.indexOf("16'"));
  EXPECT_EQ(QTextCursor(BlocDe(doc, "Après")).currentTable(), nullptr);
}

TEST(Rtf, AccoladesDeseQuilibreesSignalees) {
  {
    QTextDocument doc;
    const auto r = LitRtf("{\\rtf1 {\\b ouvert sans fin", doc);
    EXPECT_TRUE(r.lu);
    ASSERT_EQ(r.anomalies.size(), 1);
    EXPECT_TRUE(r.anomalies[0].contains("non fermé"));
    EXPECT_EQ(doc.toPlainText(), QString("ouvert sans fin"));  // what was read is kept
  }
  {
    QTextDocument doc;
    const auto r = LitRtf("{\\rtf1 un}} deux}", doc);
    ASSERT_FALSE(r.anomalies.isEmpty());
    EXPECT_TRUE(r.anomalies[0].contains("Accolade fermante"));
  }
  {
    QTextDocument doc;
    const auto r = LitRtf("Pas du tout du RTF", doc);
    EXPECT_FALSE(r.lu);
    EXPECT_EQ(doc.toPlainText(), QString("Pas du tout du RTF"));
    EXPECT_FALSE(r.anomalies.isEmpty());
  }
  {
    QTextDocument doc;
    const auto r = LitRtf("{\\rtf1 a\\'e", doc);  // \' cut short, then end of text
    EXPECT_GE(r.anomalies.size(), 1);
  }
}

TEST(Rtf, OctetsAleatoiresSansPlantage) {
  // Random bytes, and random mixtures of RTF tokens: the reader must return every time.
  // VELTARIS_FUZZ_ITERATIONS sets a longer run.
  std::mt19937 gen(12345);
  const char* jetons[] = {"{", "}", "\\", "\\par ", "\\b ", "\\u-1?", "\\'", "\\'zz", "\\cell ",
                          "\\row ", "\\trowd", "\\cellx99999999999 ", "\\intbl ", "\\bin99 ",
                          "\\*", "\\fs-5 ", "\\li9999999 ", "\\tx", "a", "\xe9", "\\uc9 ",
                          "{\\fonttbl ", "\\tab", "\\line", "\r\n", "\\pard", "\\cellx2000 ",
                          "{{{{{{{{", "}}}}", "\\u99999999 ", "\\b0 ", "\\qc "};
  const int essais = IterationsFuzz(400);
  for (int essai = 0; essai < essais; ++essai) {
    QByteArray texte = "{\\rtf1 ";
    const int longueur = std::uniform_int_distribution<int>(0, 300)(gen);
    for (int i = 0; i < longueur; ++i) {
      if (essai % 2 == 0)
        texte += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(gen));
      else
        texte += jetons[std::uniform_int_distribution<int>(0, std::size(jetons) - 1)(gen)];
    }
    QTextDocument doc;
    const auto r = LitRtf(texte, doc);
    EXPECT_TRUE(r.lu);
  }
}

namespace {

// A table of `lignes` rows of three cells, between two paragraphs.
QByteArray TableauDe(int lignes) {
  QByteArray t = "{\\rtf1 Avant\\par";
  for (int l = 0; l < lignes; ++l)
    t += "\\trowd\\cellx2000\\cellx4000\\cellx6000\\intbl " + QByteArray::number(l) +
         "\\cell Soleil\\cell {\\b " + QByteArray::number(2 * l) + "}\\cell\\row";
  return t + "\\pard Apr\\'e8s\\par}";
}

double SecondesPourLire(const QByteArray& rtf, QTextDocument& doc) {
  const double debut = SecondesProcesseur();
  LitRtf(rtf, doc);
  return SecondesProcesseur() - debut;
}

}  // namespace

TEST(Rtf, GrandTableauLuEnTempsProportionnel) {
  // Laid out row by row, a table took a time in the square of its rows (20 000 rows: 34 s).
  QTextDocument petit, grand;
  const double t2000 = SecondesPourLire(TableauDe(2000), petit);
  const double t20000 = SecondesPourLire(TableauDe(20000), grand);
  QTextTable* table = nullptr;
  for (QTextBlock b = grand.begin(); b.isValid() && !table; b = b.next())
    table = QTextCursor(b).currentTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows(), 20000);
  EXPECT_EQ(table->columns(), 3);
  QTextCursor c = table->cellAt(19999, 2).firstCursorPosition();
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  EXPECT_EQ(c.selectedText(), "39998");
  const QString tout = grand.toPlainText();
  EXPECT_LT(tout.indexOf("Avant"), tout.indexOf("Soleil"));
  EXPECT_GT(tout.indexOf("Après"), tout.lastIndexOf("39998"));
  // Ten times the rows: about ten times the time (a square law would give a hundred).
  EXPECT_LT(t20000, 25 * t2000 + 0.5) << t2000 << " s for 2 000 rows, " << t20000 << " s for 20 000";
}

namespace {

// One paragraph of `paires` runs of bold and plain text, "\b x\b0 y" repeated: one word
// without a place to break.
QByteArray ParagrapheAlterne(int paires) {
  QByteArray rtf = "{\\rtf1\\ansi\\fs20 ";
  for (int i = 0; i < paires; ++i) rtf += "\\b x\\b0 y";
  return rtf + "\\par}";
}

// Processor seconds to lay `rtf` out at the width of the guide window's text box, once read.
double SecondesPourMettreEnPage(const QByteArray& rtf, QTextDocument& doc) {
  LitRtf(rtf, doc);
  const double debut = SecondesProcesseur();
  doc.setTextWidth(789);
  (void)doc.documentLayout()->documentSize();
  return SecondesProcesseur() - debut;
}

}  // namespace

TEST(Rtf, MotSansFinMisEnPageEnTempsProportionnel) {
  // Qt lays out a word without a place to break in the square of its length: a paragraph of
  // 50 000 pairs of bold and plain runs took 20 s (50 s in the sanitized build) with the main
  // window frozen meanwhile; a word of 400 000 characters, 5 s.
  QTextDocument court, long_;
  const QByteArray x = "{\\rtf1\\ansi\\fs20 ";
  const double t40000 = SecondesPourMettreEnPage(x + QByteArray(40000, 'x') + "\\par}", court);
  const double t400000 = SecondesPourMettreEnPage(x + QByteArray(400000, 'x') + "\\par}", long_);
  // Ten times the text: about ten times the time (a square law gives a hundred).
  EXPECT_LT(t400000, 20 * t40000 + 0.2) << t40000 << " s for 40 000 characters, " << t400000
                                          << " s for 400 000";
  EXPECT_EQ(long_.toPlainText().remove(QChar(0x200B)), QString(400000, u'x'));
  // Text that is not RTF: the same.
  QTextDocument brut;
  const double tBrut = SecondesPourMettreEnPage(QByteArray(400000, 'x'), brut);
  EXPECT_LT(tBrut, 20 * t40000 + 0.2) << tBrut << " s for 400 000 characters of plain text";
  EXPECT_EQ(brut.toPlainText().remove(QChar(0x200B)), QString(400000, u'x'));

  // The runs of bold and plain text: every character is there, in its run; only invisible places
  // to break were added, one every 200 characters.
  QTextDocument alterne;
  LitRtf(ParagrapheAlterne(20000), alterne);
  ASSERT_EQ(alterne.blockCount(), 1);
  QString texte = alterne.toPlainText();
  EXPECT_EQ(texte.count(QChar(0x200B)), 40000 / 200);
  texte.remove(QChar(0x200B));
  EXPECT_EQ(texte, QString("xy").repeated(20000));
  int gras = 0;
  for (auto it = alterne.begin().begin(); !it.atEnd(); ++it)
    if (it.fragment().charFormat().fontWeight() == QFont::Bold)
      gras += static_cast<int>(it.fragment().text().count(u'x'));
    else
      EXPECT_EQ(it.fragment().text().count(u'x'), 0);
  EXPECT_EQ(gras, 20000);
}

// The installed guide has no such word: nothing is added to it, it is laid out as it always was.
TEST(Rtf, GuideInstalleSansCoupureAjoutee) {
  QTextDocument guide;
  const auto r = plateforme::LitFichierRtf(
      QString::fromStdString(plateforme::CheminInstalle("\\Mode d'emploi.rtf").string()), guide);
  ASSERT_TRUE(r.lu);
  EXPECT_GT(guide.characterCount(), 10000);
  EXPECT_FALSE(guide.toPlainText().contains(QChar(0x200B)));
  // Words of 199 and 200 characters: the first kept whole, the second given its place to break at
  // its end; a blank, a tab or a hyphen starts the count again.
  QTextDocument doc;
  LitRtf("{\\rtf1 " + QByteArray(199, 'a') + " " + QByteArray(150, 'b') + "-" +
             QByteArray(150, 'c') + "\\tab " + QByteArray(200, 'd') + "e\\par}",
         doc);
  EXPECT_EQ(doc.toPlainText(), QString(199, u'a') + " " + QString(150, u'b') + "-" +
                                   QString(150, u'c') + "\t" + QString(200, u'd') +
                                   QChar(0x200B) + "e");
}

TEST(Rtf, ImbricationProfondeRefusee) {
  // 10 MB of "{": each group copied the state, 1.2 GB in all. Past the cap the text is damaged:
  // reading stops there and keeps what came before.
  QByteArray rtf = "{\\rtf1 Avant {\\b gras} ";
  rtf += QByteArray(10 * 1000 * 1000, '{');
  rtf += "jamais lu";
  QTextDocument doc;
  const double debut = SecondesProcesseur();
  const auto r = LitRtf(rtf, doc);
  const double secondes = SecondesProcesseur() - debut;
  EXPECT_TRUE(r.lu);
  EXPECT_TRUE(r.interrompu);
  ASSERT_FALSE(r.anomalies.isEmpty());
  EXPECT_TRUE(r.anomalies.back().contains("groupes imbriqués")) << r.anomalies.back().toStdString();
  EXPECT_EQ(doc.toPlainText(), QString("Avant gras "));
  EXPECT_LT(secondes, 1.0) << "reading stops at the cap, not at the end of the text";

  // At the cap exactly the text is still read whole.
  QByteArray juste = "{\\rtf1 ";
  juste += QByteArray(plateforme::ProfondeurMaximaleRtf - 1, '{') + "fond" +
           QByteArray(plateforme::ProfondeurMaximaleRtf, '}');
  QTextDocument doc2;
  const auto r2 = LitRtf(juste, doc2);
  EXPECT_FALSE(r2.interrompu);
  EXPECT_TRUE(r2.anomalies.isEmpty()) << r2.anomalies.join("|").toStdString();
  EXPECT_EQ(doc2.toPlainText(), QString("fond"));
}
