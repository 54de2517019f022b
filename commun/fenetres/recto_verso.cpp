#include "commun/fenetres/recto_verso.h"

#include <QLabel>
#include <QPushButton>

#include "commun/fenetres/fenetres_reglages.h"

using namespace reglages;

ChoixRectoVerso::ChoixRectoVerso(Définitions& d, bool initial) : d_(d), initial_(initial) {
  setObjectName(initial ? QStringLiteral("PageRectoVersoInitiale")
                        : QStringLiteral("PageRectoVerso"));
  FixeFenetre(this, QStringLiteral(" Choix de L'impression recto verso"), 4320, 1320);
  const QColor fond = Couleur(d_, CouleurFond), texte = Couleur(d_, CouleurTexte);
  Colore(this, fond, texte);

  mode_ = new QLabel(this);
  mode_->setObjectName(QStringLiteral("Label1"));
  Place(mode_, 120, 120, 3975, 495);
  mode_->setAlignment(Qt::AlignCenter);
  mode_->setWordWrap(true);
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPointSizeF(9.75);
  mode_->setFont(f);
  Colore(mode_, fond, texte);

  auto bouton = [&](const char* nom, double x, const QString& libelle) {
    auto* b = new QPushButton(libelle, this);
    b->setObjectName(QString::fromUtf8(nom));
    Place(b, x, 840, 1935, 375);
    b->setAutoDefault(true);
    Colore(b, fond, texte);
    return b;
  };
  simple_ = bouton("Command1", 120, QStringLiteral("Impression &Simple page"));
  rectoVerso_ = bouton("Command2", 2160, QStringLiteral("Impression &Recto verso"));
  connect(simple_, &QPushButton::clicked, this, [this] { Choisit(FAUX); });
  connect(rectoVerso_, &QPushButton::clicked, this, [this] { Choisit(VRAI); });
}

void ChoixRectoVerso::Activation() {
  Bulle(d_, simple_, QStringLiteral("Cliquez ici pour passer en impression simple page"));
  Bulle(d_, rectoVerso_, QStringLiteral("Cliquer ici pour passer en impression recto verso"));
  FixeContexteAide(this, initial_ ? 976 : 716);
  if (d_.RectoVerso) {
    rectoVerso_->setFocus();
    rectoVerso_->setDefault(true);
    mode_->setText(QStringLiteral("Mode d'impression en cours : Impression recto verso."));
  } else {
    simple_->setFocus();
    simple_->setDefault(true);
    mode_->setText(QStringLiteral("Mode d'impression en cours : Impression simple page."));
  }
}

void ChoixRectoVerso::Choisit(Drapeau rectoVerso) {
  d_.RectoVerso = rectoVerso;
  if (!initial_) Enregistre(d_, this);
  accept();
}
