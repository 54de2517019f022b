#include "droites/fenetres/formulaire_canevas.h"

#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

#include "commun/fenetres/dessin_page.h"
#include "astronomie/fenetres/habillage.h"
#include "commun/fenetres/interface.h"
#include "droites/feuille_intercept_azimut.h"

namespace {

using plateforme::GenreControle;

plateforme::Formulaire FormulaireDe(const MembreCanevas& m) {
  auto bouton = [](const char* nom, const char* texte, double x, const char* bulle) {
    return plateforme::Controle{.genre = GenreControle::Bouton,
                                .nom = nom,
                                .place = {x, 7960, 1575, 255},
                                .texte = texte,
                                .bulle = bulle};
  };
  plateforme::Formulaire f{.nom = m.nom,
                           .titre = m.legende,
                           .largeur = 11910,
                           .hauteur = 8265,
                           .aide = m.contexteAide,
                           .cadre = plateforme::CadreFenetre::Outil};
  f.controles = {
      {.genre = GenreControle::Image,
       .nom = "Picture1",
       .place = {0, 0, LargeurBoiteFeuille, HauteurBoiteFeuille}},
      // In tab order.
      bouton("Command2", "&Imprimer", 360, "Imprimer le canevas"),
      bouton("Command3", "Pg &Up", m.xPageHaut, "Aller vers le haut de la page"),
      bouton("Command6", "Pg &Down", 6840, "Aller vers le bas de la page"),
      bouton("Command1", "&Retour", 9960, "Retour à l'écran principal"),
  };
  // Escape and the close box: "&Retour".
  f.controles.back().role = plateforme::Role::Annulation;
  return f;
}

}  // namespace

FormulaireCanevas::FormulaireCanevas(Définitions& d, QWidget* proprietaire, MembreCanevas membre)
    : plateforme::Dialogue(FormulaireDe(membre), HabillageProgramme(d), proprietaire),
      d_(d), membre_(std::move(membre)) {
  Picture1 = Image(QStringLiteral("Picture1"));
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command3 = Bouton(QStringLiteral("Command3"));
  Command6 = Bouton(QStringLiteral("Command6"));
  connect(Command1, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  connect(Command2, &QPushButton::clicked, this, [this] { Imprime(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Defile(PasDefilementFeuille); });
  connect(Command6, &QPushButton::clicked, this, [this] { Defile(-PasDefilementFeuille); });
  // Read at load only: the set-up is not looked at again while the window is open.
  Command2->setEnabled(d.ImprimanteConfiguree != FAUX);
  (Command2->isEnabled() ? Command2 : Command3)->setFocus();
}

void FormulaireCanevas::Activation() {
  plateforme::Dialogue::Activation();  // the tooltips
  if (membre_.hautAvantRemplissage) decalage_ = 0;
  if (membre_.remplit) membre_.remplit(d_);
  decalage_ = 0;
  Affiche();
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
    QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
}

bool FormulaireCanevas::eventFilter(QObject* objet, QEvent* evenement) {
  // On any button: Page Up and Page Down scroll; Escape is the kit's "&Retour"; no other key.
  if (evenement->type() == QEvent::KeyPress) {
    switch (static_cast<QKeyEvent*>(evenement)->key()) {
      case Qt::Key_PageUp: Defile(PasDefilementFeuille); return true;
      case Qt::Key_PageDown: Defile(-PasDefilementFeuille); return true;
      default: break;
    }
  }
  return plateforme::Dialogue::eventFilter(objet, evenement);
}
