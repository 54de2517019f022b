#include "principal/fenetres/mode_emploi.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>

#include "commun/fenetres/interface.h"
#include "plateforme/enregistrements.h"
#include "plateforme/rtf.h"
#include "plateforme/typographie.h"
#include "principal/fenetres/aide.h"
#include "principal/fenetres/impression_guide.h"

Mode_Emploi::Mode_Emploi(Définitions& d, QWidget* proprietaire)
    : QDialog(proprietaire, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), d_(d) {
  setObjectName(QStringLiteral("Mode_Emploi"));
  setWindowTitle(QStringLiteral("Mode d'emploi de Veltaris"));
  setFixedSize(Pixels(11880), Pixels(8220));
  const QColor fond = CouleurInterface(d, CouleurFond);
  const QColor texte = CouleurInterface(d, CouleurTexte);
  AppliqueCouleurs(this, fond, texte);

  // The view keeps the width of its own window, whatever the paper: the text wraps inside it
  // and never runs past the window's edge.
  RichTextBox1 = new QTextEdit(this);
  RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
  RichTextBox1->setGeometry(RectTwips(0, 0, 11835, 7695));
  RichTextBox1->setReadOnly(true);
  RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // Read only: the keys scroll and select, but no caret is drawn as if one could type.
  RichTextBox1->setCursorWidth(0);
  {
    QPalette p = RichTextBox1->palette();
    p.setColor(QPalette::Base, CouleurInterface(d, CouleurPage));
    p.setColor(QPalette::Text, texte);
    RichTextBox1->setPalette(p);
  }

  Command1 = new QPushButton(QStringLiteral("&Imprimer"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(RectTwips(2040, 7860, 1455, 255));
  Command2 = new QPushButton(QStringLiteral("&Retour"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setGeometry(RectTwips(8160, 7860, 1455, 255));
  AppliqueCouleurs(Command1, fond, texte);
  AppliqueCouleurs(Command2, fond, texte);
  Command1->setAutoDefault(false);
  Command2->setAutoDefault(false);

  // The guide itself.
  const auto chemin = plateforme::CheminInstalle("\\Mode d'emploi.rtf");
  QTextDocument* document = RichTextBox1->document();
  document->setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));  // the guide's font
  const auto lu = plateforme::LitFichierRtf(QString::fromStdString(chemin.string()), *document);
  anomalies_ = lu.anomalies;
  if (!lu.lu) {
    document->setPlainText(
        QStringLiteral("Le mode d'emploi n'a pas pu être chargé.\n\nLe fichier attendu est\u00A0:\n%1")
            .arg(QString::fromStdString(chemin.string())) +
        (lu.anomalies.isEmpty() ? QString() : QStringLiteral("\n\n") + lu.anomalies.front()));
  }
  if (lu.interrompu)
    endommage_ = "     Le fichier du mode d'emploi " + plateforme::Guillemets(chemin.string()) +
                 " est endommagé\u00A0: seul le texte qui précède l'endroit endommagé est affiché.";
  // Half a centimetre of margin on the left and on the right of the whole text.
  QTextFrameFormat cadre = document->rootFrame()->frameFormat();
  cadre.setLeftMargin(283.5 / plateforme::TwipsParPixel);
  cadre.setRightMargin(283.5 / plateforme::TwipsParPixel);
  document->rootFrame()->setFrameFormat(cadre);
  RichTextBox1->moveCursor(QTextCursor::Start);

  d.TitreDocument = "Veltaris – Partie permanente";
  d.LigneGarde1 = "Mode d'emploi des";
  d.LigneGarde2 = "éphémérides et des";
  d.LigneGarde3 = "tables de navigation";
  FixeContexteAide(this, 15);

  // Printing needs a configured printer and something to print.
  Command1->setEnabled(d.ImprimanteConfiguree != FAUX && lu.lu);
  connect(Command1, &QPushButton::clicked, this, &Mode_Emploi::Imprime);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void Mode_Emploi::Activation() {
  const bool bulles = d_.BullesAideActives != FAUX;
  Command1->setToolTip(bulles ? QStringLiteral("Imprimer le mode d'emploi de Veltaris") : QString());
  Command2->setToolTip(bulles ? QStringLiteral("Retour à l'écran principal") : QString());
  // A damaged guide is said once, over the part that could be read.
  if (!endommage_.empty()) {
    const std::string texte = std::move(endommage_);
    endommage_.clear();
    plateforme::BoiteMessage(MessageProgramme(texte, QStringLiteral("Mode d'emploi endommagé"),
                                              plateforme::Boutons::OK,
                                              plateforme::Icone::Exclamation, 15),
                             this);
  }
}

void Mode_Emploi::Imprime() {
  RichTextBox1->moveCursor(QTextCursor::Start);
  ImprimeModeEmploi(d_, this, *RichTextBox1->document());
}
