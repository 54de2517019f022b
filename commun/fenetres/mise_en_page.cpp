#include "commun/fenetres/mise_en_page.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "plateforme/boite_image.h"
#include "plateforme/dialogues.h"
#include "commun/fenetres/fenetres_reglages.h"
#include "plateforme/surface.h"

using namespace reglages;

void DessineFeuille(plateforme::Surface& s, const Définitions& d, const ApercuFeuille& a,
                    const MargesMm& m, double pixel) {
  s.Cls();
  if (a.echelle <= 0) return;
  const double e = a.echelle, x0 = a.origineX, y0 = a.origineY;
  const double l = e * d.LargeurPage, h = e * d.HauteurPage;
  const double px = pixel, py = pixel;
  s.BoxFilled(x0, y0, x0 + l, y0 + h, plateforme::RGB(250, 250, 250));
  s.Line(x0, y0, x0 - px + l, y0);
  s.Line(x0 - px + l, y0, x0 - px + l, y0 - py + h);
  s.Line(x0 - px + l, y0 - py + h, x0, y0 - py + h);
  s.Line(x0, y0 - py + h, x0, y0);
  // The shadow, 45 twips thick, along the right and bottom edges.
  s.BoxFilled(x0 + l, y0 + 45, x0 + 45 + l, y0 + 45 + h, s.ForeColor);
  s.BoxFilled(x0 + 45 + l, y0 + 45 + h, x0 + 45, y0 + h, s.ForeColor);
  s.FillStyle = plateforme::HachuresHorizontales;
  s.FillColor = s.ForeColor;
  const double k = TwipsParMillimetre * e;
  s.Box(x0 + k * m.gauche, y0 + k * m.enTete, x0 - px + l - k * m.droite,
        y0 - py + h - k * m.piedDePage, CouleurSurface(d, CouleurZoneImprimable));
}

float MetAJourCase(QLineEdit* boite) {
  const CaseMarge r = MetAJourCaseMarge(boite->text().toStdString());
  boite->setText(QString::fromStdString(r.texte));
  return r.millimetres;
}

namespace {

QString NombreSimple(float v) { return QString::number(static_cast<double>(v), 'g', 7); }

}  // namespace

MiseEnPage::MiseEnPage(Définitions& d, bool premiereConfiguration)
    : d_(d), premiereConfiguration_(premiereConfiguration) {
  setObjectName(QStringLiteral("MiseEnPage"));
  FixeFenetre(this, QStringLiteral(" Définition des marges, en-têtes, et pieds de page."), 5820,
              5910);
  FixeContexteAide(this, d_.MiseEnPageDepuisMenu ? 714 : 975);
  const QColor fond = Couleur(d_, CouleurFond), texte = Couleur(d_, CouleurTexte);
  Colore(this, fond, texte);

  auto cadre = [&](const char* nom, double x, double y, double l, double h) {
    auto* c = new QGroupBox(this);
    c->setObjectName(QString::fromUtf8(nom));
    Place(c, x, y, l, h);
    Colore(c, fond, texte);
    return c;
  };
  QGroupBox* cadre2 = cadre("Frame2", 30, 0, 5775, 4815);
  image_ = new plateforme::BoiteImage(cadre2);
  image_->setObjectName(QStringLiteral("Picture1"));
  image_->move(Pixels(100), Pixels(150));
  image_->FixeTaille(LargeurApercu, HauteurApercu);
  image_->setEnabled(false);
  image_->BackColor = CouleurSurface(d_, CouleurPage);
  image_->ForeColor = CouleurSurface(d_, CouleurTexte);

  QGroupBox* cadre1 = cadre("Frame1", 30, 4680, 5775, 735);
  const char* legendes[] = {"Marge gauche", "Marge droite", "En-tête", "Pied de page"};
  const char* bulles[] = {"Valeur de la marge gauche", "Valeur de la marge droite",
                          "Valeur de l'en-tête", "Valeur du pied de page"};
  for (int i = 0; i < 4; ++i) {
    auto* l = new QLabel(QString::fromUtf8(legendes[i]), cadre1);
    l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    Place(l, 120 + 1440 * i, 120, 1215, 255);
    l->setAlignment(Qt::AlignCenter);
    Colore(l, fond, texte, false);
    Bulle(d_, l, QString::fromUtf8(bulles[i]));
    auto* t = new QLineEdit(cadre1);
    t->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    Place(t, 360 + 1440 * i, 360, 735, 285);
    t->setAlignment(Qt::AlignCenter);
    t->setCursor(Qt::ArrowCursor);
    Colore(t, Couleur(d_, CouleurChamp), texte);
    Bulle(d_, t, QString::fromUtf8(bulles[i]));
    t->installEventFilter(this);
    cases_[i] = t;
  }

  QGroupBox* cadre3 = cadre("Frame3", 30, 5280, 5775, 615);
  auto bouton = [&](const char* nom, double x, const QString& libelle, const QString& bulle) {
    auto* b = new QPushButton(libelle, cadre3);
    b->setObjectName(QString::fromUtf8(nom));
    Place(b, x, 240, 1695, 255);
    b->setAutoDefault(false);
    Colore(b, fond, texte);
    Bulle(d_, b, bulle);
    return b;
  };
  appliquer_ = bouton("Command1", 480, QStringLiteral("&Appliquer"),
                      QStringLiteral("Enregistrer les modifications"));
  retour_ = bouton("Command2", 3360, QStringLiteral("&Retour"), QStringLiteral("Retour au programme"));
  // The frames overlap by a few twips: the margin boxes stay whole above the buttons' frame.
  cadre1->raise();
  connect(appliquer_, &QPushButton::clicked, this, [this] { Appliquer(); });
  connect(retour_, &QPushButton::clicked, this, [this] { Retour(); });

  // Loading: the shared margins in millimetres, the preview, then each box's update.
  marges_ = MargesEnMillimetres(d_);
  const float valeurs[] = {marges_.gauche, marges_.droite, marges_.enTete, marges_.piedDePage};
  for (int i = 0; i < 4; ++i) cases_[i]->setText(NombreSimple(valeurs[i]));
  apercu_ = CalculeApercu(LargeurApercu, HauteurApercu, d_.LargeurPage, d_.HauteurPage);
  image_->DrawStyle = plateforme::TraitPlein;
  image_->DrawWidth = 1;
  Dessine();
  MetAJourTout();
}

void MiseEnPage::MetAJour(int i) {
  const float mm = MetAJourCase(cases_[i]);
  switch (i) {
    case 0: marges_.gauche = mm; break;
    case 1: marges_.droite = mm; break;
    case 2: marges_.enTete = mm; break;
    case 3: marges_.piedDePage = mm; break;
  }
}

void MiseEnPage::MetAJourTout() {
  for (int i = 0; i < 4; ++i) MetAJour(i);
}

void MiseEnPage::Dessine() { DessineFeuille(*image_, d_, apercu_, marges_); }

plateforme::Reponse MiseEnPage::MessageMargeNulle(int contexte) {
  return plateforme::BoiteMessage(QString::fromStdString(TexteMargeNulle()),
                                  plateforme::Boutons::OKAnnuler, plateforme::Icone::Question,
                                  QString::fromUtf8(TitreMargeNulle),
                                  plateforme::FichierAideProgramme(), contexte, true, this);
}

void MiseEnPage::Appliquer() {
  // A click takes the focus from the box being edited, which updates it first.
  MetAJourTout();
  Dessine();
  if (UneMargeNulle(marges_) && MessageMargeNulle(975) != plateforme::Reponse::OK) return;
  FixeMarges(d_, marges_);
  if (!premiereConfiguration_) Enregistre(d_, this);
  Ferme();
}

void MiseEnPage::Retour() {
  MetAJourTout();
  Dessine();
  if (UneMargeNulle(marges_) &&
      MessageMargeNulle(d_.MiseEnPageDepuisMenu ? 714 : 975) != plateforme::Reponse::OK)
    return;
  Ferme();
}

void MiseEnPage::Ferme() {
  fermeture_ = true;
  done(QDialog::Accepted);
}

void MiseEnPage::reject() {
  if (fermeture_) {
    QDialog::reject();
    return;
  }
  Retour();
}

void MiseEnPage::closeEvent(QCloseEvent* e) {
  if (fermeture_) {
    e->accept();
    return;
  }
  e->ignore();
  Retour();
}

bool MiseEnPage::eventFilter(QObject* objet, QEvent* e) {
  for (int i = 0; i < 4; ++i) {
    if (objet != cases_[i]) continue;
    switch (e->type()) {
      case QEvent::FocusIn:
        QTimer::singleShot(0, cases_[i], &QLineEdit::selectAll);
        break;
      case QEvent::FocusOut:
        MetAJour(i);
        Dessine();
        break;
      case QEvent::KeyPress: {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
          MetAJour(i);
          Dessine();
          if (i < 3)
            cases_[i + 1]->setFocus();
          else
            appliquer_->setFocus();
          return true;
        }
        break;
      }
      default: break;
    }
  }
  return QDialog::eventFilter(objet, e);
}
