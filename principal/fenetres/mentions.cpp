/*
 * Builds the fixed-size legal notice dialog: a word-wrapped label showing the notice text, and an
 * OK button. Both take the background and text colours from d's interface colours.
 */
#include "principal/fenetres/mentions.h"

#include "commun/fenetres/interface.h"
#include "principal/textes.h"

Mentions::Mentions(Définitions& d, QWidget* proprietaire)
    : QDialog(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Mentions"));
  setWindowTitle(QStringLiteral(" Veltaris, mentions légales"));
  // Sizes are given in twips and converted by Pixels, so the window follows the twip-to-pixel
  // factor.
  setFixedSize(Pixels(6780), Pixels(4590));
  const QColor fond = CouleurInterface(d, CouleurFond);
  const QColor texte = CouleurInterface(d, CouleurTexte);
  AppliqueCouleurs(this, fond, texte);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(RectTwips(120, 120, 6615, 3735));
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QFont police(QStringLiteral("MS Sans Serif"));
  police.setPointSizeF(8);
  Label1->setFont(police);
  Label1->setText(TexteAffiche(textes::MentionsLegales()));
  AppliqueCouleurs(Label1, fond, texte);

  Command1 = new QPushButton(QStringLiteral("&OK"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(RectTwips(2040, 4080, 2535, 375));
  AppliqueCouleurs(Command1, fond, texte);
  // Accept closes the dialog with the Accepted result.
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}
