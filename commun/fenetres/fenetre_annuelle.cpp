/*
 * Builds the pieces that the year-table windows share. These are a page box sized in twips and
 * coloured from the block, foot buttons in the interface colours whose keys pass through the
 * window's filter, and the Escape test that filter uses.
 */
#include "commun/fenetres/fenetre_annuelle.h"

#include <QKeyEvent>

#include "commun/fenetres/interface.h"

plateforme::BoiteImage* BoiteDePage(QWidget* fenetre, const Définitions& d, double largeur,
                                    double hauteur) {
  auto* boite = new plateforme::BoiteImage(fenetre);
  boite->setObjectName(QStringLiteral("Picture1"));
  boite->move(0, 0);
  boite->BackColor = CouleurSurface(d, CouleurPage);
  boite->ForeColor = CouleurSurface(d, CouleurTexte);
  boite->FixeTaille(largeur, hauteur);
  // Disabled, so clicks and focus go to the window and its buttons and never to the picture.
  boite->setEnabled(false);
  return boite;
}

QPushButton* BoutonDePage(QWidget* fenetre, const Définitions& d, const char* nom,
                          const QString& legende, QRect place) {
  auto* b = new QPushButton(legende, fenetre);
  b->setObjectName(QString::fromUtf8(nom));
  b->setGeometry(place);
  b->setAutoDefault(false);
  AppliqueCouleurs(b, CouleurInterface(d, CouleurFond), CouleurInterface(d, CouleurTexte));
  b->installEventFilter(fenetre);
  return b;
}

bool ToucheEchap(const QEvent* evenement) {
  return evenement->type() == QEvent::KeyPress &&
         static_cast<const QKeyEvent*>(evenement)->key() == Qt::Key_Escape;
}
