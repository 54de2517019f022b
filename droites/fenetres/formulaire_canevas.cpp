#include "droites/fenetres/formulaire_canevas.h"

#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

#include "commun/fenetres/dessin_page.h"
#include "commun/fenetres/fenetre_annuelle.h"
#include "commun/fenetres/interface.h"
#include "droites/feuille_intercept_azimut.h"

FormulaireCanevas::FormulaireCanevas(Définitions& d, QWidget* proprietaire, MembreCanevas membre)
    : QDialog(proprietaire, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      d_(d), membre_(std::move(membre)) {
  setObjectName(QString::fromUtf8(membre_.nom));
  setWindowTitle(QString::fromUtf8(membre_.legende));
  setFixedSize(Pixels(11910), Pixels(8265));
  FixeContexteAide(this, membre_.contexteAide);
  AppliqueCouleurs(this, CouleurInterface(d, CouleurFond), CouleurInterface(d, CouleurTexte));
  Picture1 = BoiteDePage(this, d, LargeurBoiteFeuille, HauteurBoiteFeuille);
  // In tab order.
  Command2 = BoutonDePage(this, d, "Command2", QStringLiteral("&Imprimer"),
                          RectTwips(360, 7960, 1575, 255));
  Command3 = BoutonDePage(this, d, "Command3", QStringLiteral("Pg &Up"),
                          RectTwips(membre_.xPageHaut, 7960, 1575, 255));
  Command6 = BoutonDePage(this, d, "Command6", QStringLiteral("Pg &Down"),
                          RectTwips(6840, 7960, 1575, 255));
  Command1 = BoutonDePage(this, d, "Command1", QStringLiteral("&Retour"),
                          RectTwips(9960, 7960, 1575, 255));
  setTabOrder(Command2, Command3);
  setTabOrder(Command3, Command6);
  setTabOrder(Command6, Command1);
  connect(Command1, &QPushButton::clicked, this, &QDialog::close);
  connect(Command2, &QPushButton::clicked, this, [this] { Imprime(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Defile(PasDefilementFeuille); });
  connect(Command6, &QPushButton::clicked, this, [this] { Defile(-PasDefilementFeuille); });
  // Read at load only: the set-up is not looked at again while the window is open.
  Command2->setEnabled(d.ImprimanteConfiguree != FAUX);
  (Command2->isEnabled() ? Command2 : Command3)->setFocus();
}

void FormulaireCanevas::Activation() {
  AfficheBullesAide();
  if (membre_.hautAvantRemplissage) decalage_ = 0;
  if (membre_.remplit) membre_.remplit(d_);
  decalage_ = 0;
  Affiche();
}

void FormulaireCanevas::AfficheBullesAide() {
  const bool bulles = d_.BullesAideActives == VRAI;
  auto bulle = [bulles](const char* texte) {
    return bulles ? QString::fromUtf8(texte) : QString();
  };
  Command1->setToolTip(bulle("Retour à l'écran principal"));
  Command2->setToolTip(bulle("Imprimer le canevas"));
  Command3->setToolTip(bulle("Aller vers le haut de la page"));
  Command6->setToolTip(bulle("Aller vers le bas de la page"));
}

void FormulaireCanevas::Affiche() {
  ArgumentsPage a;
  a.membre = membre_.membre;
  a.decalageY = decalage_;
  DessinePage(*Picture1, d_, *membre_.page, membre_.geometrie(SupportPage::Ecran), a);
  Picture1->update();
}

void FormulaireCanevas::Defile(int pas) {
  // Each press draws the page again, also when the offset stays at its bound.
  decalage_ = std::clamp(decalage_ + pas, membre_.decalageMinimum, 0);
  Affiche();
}

void FormulaireCanevas::Imprime() {
  ArgumentsPage a;
  a.membre = membre_.membre;
  ImprimePage(d_, this, membre_.format, *membre_.page, membre_.geometrie(SupportPage::Papier), a);
  repaint();
  if (membre_.fermeApresAbandon && d_.ImpressionAbandonnee != FAUX)
    QTimer::singleShot(0, this, &QDialog::close);
}

bool FormulaireCanevas::eventFilter(QObject* objet, QEvent* evenement) {
  // On any button: Page Up and Page Down scroll, Escape acts as "&Retour"; no other key.
  if (evenement->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(evenement)->key()) {
      case Qt::Key_PageUp: Defile(PasDefilementFeuille); return true;
      case Qt::Key_PageDown: Defile(-PasDefilementFeuille); return true;
      case Qt::Key_Escape: close(); return true;
      default: break;
    }
  }
  return QDialog::eventFilter(objet, evenement);
}
