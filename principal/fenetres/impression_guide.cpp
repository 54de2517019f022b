/*
 * Turns a rich-text guide into pages of text draws for the platform printer, and runs the guide
 * window's print command. FeuillesDuTexte lays out a clone of the document on a 96 dpi measuring
 * image, with the page size of the printable zone. It walks every line of every block and emits
 * one Trace per run between tabs or line breaks, positioned in twips on its sheet.
 * ImprimeModeEmploi shows the title-page dialog and stops there if printing was abandoned.
 * Otherwise it prints all sheets in one call, sends failures to SignaleErreurImpression, and calls
 * DocumentImprime::Termine on every path.
 */
#include "principal/fenetres/impression_guide.h"

#include <QImage>
#include <QRegularExpression>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QWidget>

#include <cmath>

#include "plateforme/dialogues.h"
#include "plateforme/twips.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/pages_de_garde.h"
#include "commun/ordre_impression.h"

namespace {
// The guide is laid out at 96 pixels an inch: 15 twips a pixel, the unit of its indents.
const QString kPoliceGuide = QStringLiteral("Times New Roman");
}  // namespace

// The zone is given in twips and divided by TwipsParPixel to get layout pixels. At 15 twips a
// pixel, a zone 9000 twips wide gives a 600 px page width.
std::vector<plateforme::Feuille> FeuillesDuTexte(const QTextDocument& document,
                                                 const QRectF& zone) {
  // Works on a clone so that the view's font, margin and page size stay untouched; the unique_ptr
  // deletes the clone on return.
  std::unique_ptr<QTextDocument> copie(document.clone());
  QImage mesure(1, 1, QImage::Format_RGB32);
  // 96 / 0.0254 ≈ 3779.5, rounded to 3780 dots per metre, so fonts are measured at 96 dpi whatever
  // the screen.
  mesure.setDotsPerMeterX(static_cast<int>(std::lround(96 / 0.0254)));
  mesure.setDotsPerMeterY(static_cast<int>(std::lround(96 / 0.0254)));
  copie->documentLayout()->setPaintDevice(&mesure);
  copie->setDefaultFont(QFont(kPoliceGuide, 12));
  // No margin, so layout coordinates start at the zone's top-left corner.
  copie->setDocumentMargin(0);
  const double largeur = zone.width() / plateforme::TwipsParPixel;
  const double hauteur = zone.height() / plateforme::TwipsParPixel;
  copie->setPageSize(QSizeF(largeur, hauteur));
  QAbstractTextDocumentLayout* mise = copie->documentLayout();

  // Forces layout of the whole document before block rectangles and lines are read below.
  mise->documentSize();  // the whole layout, not only its first part
  // Starts with one sheet, so an empty document still yields one empty page.
  std::vector<plateforme::Feuille> feuilles(1);
  for (QTextBlock b = copie->begin(); b.isValid(); b = b.next()) {
    const QRectF cadre = mise->blockBoundingRect(b);
    QTextLayout* l = b.layout();
    for (int i = 0; i < l->lineCount(); ++i) {
      const QTextLine ligne = l->lineAt(i);
      const double y = cadre.top() + ligne.y();
      // A line the layout moved to the top of a page stands on its edge (to 1/64 pixel).
      const int page = std::max(0, static_cast<int>(std::floor((y + 0.05) / hauteur)));
      // Pages with no lines in between are filled with empty sheets.
      if (static_cast<size_t>(page) >= feuilles.size()) feuilles.resize(page + 1);
      const int debutLigne = b.position() + ligne.textStart();
      const int finLigne = debutLigne + ligne.textLength();
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const int debut = std::max(f.position(), debutLigne);
        const int fin = std::min(f.position() + f.length(), finLigne);
        if (debut >= fin) continue;
        const QString texte = f.text().mid(debut - f.position(), fin - debut);
        const QTextCharFormat format = f.charFormat();
        plateforme::Police police;
        police.nom = kPoliceGuide;
        // A size of zero or less, meaning none was set, falls back to the 12-point default font.
        police.taille = format.fontPointSize() > 0 ? format.fontPointSize() : 12;
        // Weights below QFont::Bold, such as DemiBold, print as regular.
        police.gras = format.fontWeight() >= QFont::Bold;
        police.italique = format.fontItalic();
        police.souligne = format.fontUnderline();
        // Runs between tabs and line breaks, each at its own place on the line.
        int pos = debut;
        for (const QString& morceau : texte.split(QRegularExpression(QStringLiteral("[\t\u2028]")))) {
          if (!morceau.trimmed().isEmpty()) {
            // cursorToX wants a position relative to its block, hence the subtraction of
            // b.position().
            const double x0 = ligne.cursorToX(pos - b.position());
            const double x1 = ligne.cursorToX(pos + static_cast<int>(morceau.size()) - b.position());
            plateforme::Trace t;
            t.genre = plateforme::Trace::Genre::Texte;
            t.texte = morceau;
            t.police = police;
            t.x1 = zone.left() + (cadre.left() + x0) * plateforme::TwipsParPixel;
            // y is made relative to its own page. With a page height of 1000 px, a line at 1500
            // sits 500 px, or 7500 twips, below the zone's top.
            t.y1 = zone.top() + (y - page * hauteur) * plateforme::TwipsParPixel;
            // x2 and y2 carry the run's width and height, not end coordinates.
            t.x2 = (x1 - x0) * plateforme::TwipsParPixel;
            t.y2 = ligne.height() * plateforme::TwipsParPixel;
            feuilles[page].push_back(t);
          }
          // The +1 steps over the tab or break that split the text. pos advances for blank runs
          // too, so later runs stay aligned.
          pos += static_cast<int>(morceau.size()) + 1;
        }
      }
    }
  }
  return feuilles;
}

void ImprimeModeEmploi(Définitions& d, QWidget* fenetreGuide, const QTextDocument& guide) {
  plateforme::PointeurSablier();
  // Cleared before the title page, so that an abandonment from an earlier print does not stop this
  // one.
  d.ImpressionAbandonnee = FAUX;
  // The title page and the guide: one document.
  const MembreImpression* membre = MembreOrdreImpression("Mode_Emploi");
  // Built before the title page so that every exit path below can call Termine on it.
  DocumentImprime document(d, fenetreGuide, NomDocumentImprime(*membre, d.TitreDocument));
  plateforme::OuvreModal(new ImpressionPageDeGarde(d, fenetreGuide), fenetreGuide);
  if (d.ImpressionAbandonnee != FAUX) {
    plateforme::PointeurNormal();
    document.Termine();
    // The guide window closes only when FermeApresAbandon says so; otherwise it stays open after
    // the abandonment.
    if (FermeApresAbandon(d)) fenetreGuide->close();
    return;
  }
  try {
    plateforme::Imprimante& imprimante = plateforme::ImprimanteCourante();
    // The whole guide goes to the printer as one call, laid out on that printer's own printable
    // zone.
    imprimante.Imprime(FeuillesDuTexte(guide, imprimante.ZoneImprimable()));
    plateforme::PointeurNormal();
  } catch (const plateforme::ErreurImprimante& e) {
    // The printer-error message, the test panel; the guide window stays open.
    SignaleErreurImpression(d, fenetreGuide, true, EchecDe(e));
  } catch (const std::exception&) {
    // Any other standard exception gets the message with SignaleErreurImpression's default
    // arguments, not the printer-error path.
    SignaleErreurImpression(d, fenetreGuide);
  }
  document.Termine();
}
