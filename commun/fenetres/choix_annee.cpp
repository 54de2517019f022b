#include "commun/fenetres/choix_annee.h"

#include <QKeyEvent>

#include <cmath>

#include "astronomie/calendrier.h"
#include "commun/fenetres/interface.h"
#include "astronomie/delta_t.h"

namespace {
QFont PoliceGras(double taille) {
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPointSizeF(taille);
  f.setBold(true);
  return f;
}
}  // namespace

ChoixAnnée::ChoixAnnée(Définitions& d, QWidget* proprietaire)
    : QDialog(proprietaire, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), d_(d) {
  setObjectName(QStringLiteral("ChoixAnnée"));
  setWindowTitle(QStringLiteral(" Choix de l'année de calcul"));
  setFixedSize(Pixels(4455), Pixels(2175));

  // 1. Help context and colours.
  FixeContexteAide(this, d.ContexteAideCourant);
  const QColor fond = CouleurInterface(d, CouleurFond);
  const QColor texte = CouleurInterface(d, CouleurTexte);
  AppliqueCouleurs(this, fond, texte);

  auto* cadre1 = new QGroupBox(this);
  cadre1->setObjectName(QStringLiteral("Frame1"));
  cadre1->setGeometry(RectTwips(40, -40, 4335, 1695));
  AppliqueCouleurs(cadre1, fond, CouleurInterface(d, CouleurBordure));
  auto* cadre2 = new QGroupBox(this);
  cadre2->setObjectName(QStringLiteral("Frame2"));
  cadre2->setGeometry(RectTwips(40, 1500, 4335, 615));
  AppliqueCouleurs(cadre2, fond, CouleurInterface(d, CouleurBordure));

  Label2 = new QLabel(
      QStringLiteral("Saisissez l'année de calcul à l'aide du curseur et validez votre choix."),
      cadre1);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(PoliceGras(8.25));
  Label2->setWordWrap(true);
  Label2->setGeometry(RectTwips(240, 240, 3855, 375));
  AppliqueCouleurs(Label2, fond, texte);

  Label1 = new QLabel(QStringLiteral("ANNEE"), cadre1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(PoliceGras(8.25));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setGeometry(RectTwips(1560, 720, 1215, 255));
  AppliqueCouleurs(Label1, fond, texte);

  Label3 = new QLabel(cadre1);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label3->setFont(PoliceGras(9.75));
  Label3->setAlignment(Qt::AlignCenter);
  Label3->setGeometry(RectTwips(1320, 960, 1695, 300));
  AppliqueCouleurs(Label3, CouleurInterface(d, CouleurChamp), texte);

  HScroll4 = new QScrollBar(Qt::Horizontal, cadre1);
  HScroll4->setObjectName(QStringLiteral("HScroll4"));
  HScroll4->setGeometry(RectTwips(360, 1380, 3615, 180));

  Command1 = new QPushButton(QStringLiteral("&Valider"), cadre2);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(RectTwips(360, 240, 1575, 255));
  Command2 = new QPushButton(QStringLiteral("&Retour au menu"), cadre2);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setGeometry(RectTwips(2280, 240, 1695, 255));
  // Enter on a button presses it; on the scroll bar it validates (below).
  Command1->setAutoDefault(true);
  Command2->setAutoDefault(true);

  // 2. Not validated until "&Valider".
  d.SaisieValidee = FAUX;
  // 3. Range 1900 to 2100, a year a step.
  HScroll4->setRange(1900, 2100);
  HScroll4->setSingleStep(1);
  HScroll4->setPageStep(1);
  // 4. Today's date and time, UTC.
  LitHeureSysteme(d);
  // 5. The bar shows the current year.
  HScroll4->setValue(d.Annee);
  AnneeChangee(HScroll4->value());

  connect(HScroll4, &QScrollBar::valueChanged, this, &ChoixAnnée::AnneeChangee);
  connect(Command1, &QPushButton::clicked, this, &ChoixAnnée::Valide);
  connect(Command2, &QPushButton::clicked, this, &ChoixAnnée::Retour);
  HScroll4->installEventFilter(this);
  HScroll4->setFocus();
}

bool ChoixAnnée::Demande(Définitions& d, QWidget* proprietaire) {
  plateforme::OuvreModal(new ChoixAnnée(d, proprietaire), proprietaire);
  return d.SaisieValidee != FAUX;
}

void ChoixAnnée::Activation() {
  const bool bulles = d_.BullesAideActives != FAUX;
  Label3->setToolTip(bulles ? QStringLiteral("Année du calcul") : QString());
  Command1->setToolTip(bulles ? QStringLiteral("Valider la sélection") : QString());
  Command2->setToolTip(bulles ? QStringLiteral("Annuler la procédure en cours") : QString());
}

void ChoixAnnée::AnneeChangee(int valeur) {
  Label3->setText(QString::number(valeur));
  d_.Annee = static_cast<int16_t>(Label3->text().toInt());
}

void ChoixAnnée::Valide() {
  d_.SaisieValidee = VRAI;
  d_.SecondeConservee = static_cast<float>(d_.Seconde);
  d_.MinuteConservee = d_.Minute;
  d_.HeureConservee = d_.Heure;
  d_.Seconde = 0;
  d_.Minute = 0;
  d_.Heure = 0;
  CalculeJourJulien(d_);
  d_.Seconde = static_cast<int32_t>(std::nearbyint(d_.SecondeConservee));
  d_.Minute = d_.MinuteConservee;
  d_.Heure = d_.HeureConservee;
  CalculeDeltaT(d_);
  done(QDialog::Accepted);
}

void ChoixAnnée::Retour() {
  d_.SaisieValidee = FAUX;
  done(QDialog::Rejected);
}

void ChoixAnnée::reject() { Retour(); }

bool ChoixAnnée::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == HScroll4 && evenement->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      Valide();
      return true;
    }
  }
  return QDialog::eventFilter(objet, evenement);
}
