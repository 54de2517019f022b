#include "astronomie/fenetres/fenetre_corrections_tt.h"

#include "plateforme/surface.h"
#include "plateforme/twips.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "plateforme/enregistrements.h"

namespace editeur_tt {

namespace {

QRect Rect(double x, double y, double l, double h) { return plateforme::RectTwips(x, y, l, h); }

// The windows are laid out for 96 dots an inch (15 twips a pixel): their fonts are sized in
// pixels of that screen, so that a text fits its control whatever the display says.
QFont PoliceFenetre(const QString& nom, double points, bool gras) {
  QFont f(nom);
  f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  f.setBold(gras);
  return f;
}

QColor Couleur(const Définitions& d, int role) {
  return plateforme::CouleurQt(d.CouleursInterface[role]);
}

}  // namespace
}  // namespace editeur_tt

using namespace editeur_tt;

FenetreCorrectionsTT::FenetreCorrectionsTT(Définitions& d, const char* nom, const QString& titre,
                                           double largeur, double hauteur, double taillePolice)
    : d_(d) {
  setObjectName(QString::fromUtf8(nom));
  setWindowTitle(titre);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFixedSize(plateforme::Pixels(largeur), plateforme::Pixels(hauteur));
  setFont(PoliceFenetre(QStringLiteral("MS Sans Serif"), taillePolice, false));
  Colore(this, CouleurFond, CouleurTexte);
}

void FenetreCorrectionsTT::Colore(QWidget* w, int fond, int texte) const {
  QPalette p = w->palette();
  const QColor f = Couleur(d_, fond);
  const QColor t = Couleur(d_, texte);
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, f);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, t);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QGroupBox* FenetreCorrectionsTT::Cadre(QWidget* parent, const char* nom, double x, double y,
                                       double l, double h) {
  auto* cadre = new QGroupBox(parent);
  cadre->setObjectName(QString::fromUtf8(nom));
  cadre->setGeometry(Rect(x, y, l, h));
  // Frames have no caption here; their colour 3 is the frame's own.
  Colore(cadre, CouleurFond, CouleurBordure);
  return cadre;
}

QLabel* FenetreCorrectionsTT::Etiquette(QWidget* parent, const char* nom, const QString& texte,
                                        double x, double y, double l, double h, double taille,
                                        bool gras, bool centre, Genre genre) {
  auto* e = new QLabel(texte, parent);
  e->setObjectName(QString::fromUtf8(nom));
  e->setGeometry(Rect(x, y, l, h));
  e->setFont(PoliceFenetre(QStringLiteral("MS Sans Serif"), taille, gras));
  e->setTextFormat(Qt::PlainText);
  e->setWordWrap(genre != Genre::Valeur);
  e->setAlignment((centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                  (genre == Genre::Valeur ? Qt::AlignVCenter : Qt::AlignTop));
  // Plain and highlighted labels have the background of the window (colour 1): they let it
  // show through, also inside a frame that the style shades.
  switch (genre) {
    case Genre::Simple:
      Colore(e, CouleurFond, CouleurTexte);
      e->setAutoFillBackground(false);
      break;
    case Genre::EnValeur:
      Colore(e, CouleurFond, CouleurLegende);
      e->setAutoFillBackground(false);
      break;
    case Genre::Valeur:
      Colore(e, CouleurChamp, CouleurTexte);
      e->setFrameStyle(QFrame::Box | QFrame::Plain);
      e->setLineWidth(1);
      break;
  }
  return e;
}

QPushButton* FenetreCorrectionsTT::Bouton(QWidget* parent, const char* nom, const QString& texte,
                                          double x, double y, double l, double h,
                                          const char* bulle) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(QString::fromUtf8(nom));
  b->setGeometry(Rect(x, y, l, h));
  b->setFont(PoliceFenetre(QStringLiteral("MS Sans Serif"), 8.25, false));
  Colore(b, CouleurFond, CouleurTexte);
  bulles_.emplace_back(b, QString::fromUtf8(bulle));
  return b;
}

void FenetreCorrectionsTT::PlaceChamp(QWidget* champ, QWidget* parent, const char* nom, double x,
                                      double y, double l, double h, const char* bulle) {
  champ->setParent(parent);
  champ->setObjectName(QString::fromUtf8(nom));
  champ->setGeometry(Rect(x, y, l, h));
  Colore(champ, CouleurChamp, CouleurTexte);
  bulles_.emplace_back(champ, QString::fromUtf8(bulle));
  champ->installEventFilter(this);
}

void FenetreCorrectionsTT::DoubleClicActive(QWidget* controle, QPushButton* bouton) {
  doublesClics_[controle] = bouton;
  controle->installEventFilter(this);
}

void FenetreCorrectionsTT::SelectionneAuFocus(QLineEdit* champ) { champ->installEventFilter(this); }

void FenetreCorrectionsTT::RendLaMain(QLineEdit* champ) {
  champ->setFocus(Qt::OtherFocusReason);
  champ->selectAll();
}

void FenetreCorrectionsTT::Activation() {
  const bool actives = d_.BullesAideActives != FAUX;
  for (auto& [controle, bulle] : bulles_) controle->setToolTip(actives ? bulle : QString());
}

void FenetreCorrectionsTT::reject() {
  if (annulation_ && annulation_->isEnabled()) annulation_->click();
}

void FenetreCorrectionsTT::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    // Enter acts only where the window says so, or on the button that has the focus.
    QWidget* focus = focusWidget();
    if (const auto it = entrees_.find(focus); it != entrees_.end()) {
      it->second->click();
    } else if (auto* b = qobject_cast<QPushButton*>(focus)) {
      b->click();
    }
    return;
  }
  QDialog::keyPressEvent(e);
}

bool FenetreCorrectionsTT::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    if (const auto it = doublesClics_.find(objet); it != doublesClics_.end()) {
      it->second->click();
      return true;
    }
  } else if (e->type() == QEvent::FocusIn) {
    if (auto* champ = qobject_cast<QLineEdit*>(objet)) {
      champ->selectAll();
      // After the click that gave the focus has placed the cursor.
      QTimer::singleShot(0, champ, [champ] { champ->selectAll(); });
    }
  }
  return QDialog::eventFilter(objet, e);
}

void FenetreCorrectionsTT::Signale(const CompteRenduEditionTT& compteRendu) {
  plateforme::Message m;
  m.texte = QString::fromStdString(compteRendu.message);
  m.titre = QString::fromStdString(compteRendu.titre);
  m.boutons = plateforme::Boutons::OK;
  m.icone = plateforme::Icone::Exclamation;
  m.fichierAide = QString::fromStdString(plateforme::CheminInstalle("\\Aide\\Veltaris.chm").string());
  m.contexteAide = 2000;
  m.boutonAide = true;
  plateforme::BoiteMessage(m, this);
}

std::optional<EnregistrementCorrectionTT> FenetreCorrectionsTT::LitObservation(
    int numero, CompteRenduEditionTT& erreur) {
  const auto lu = LitCorrectionsTT();
  if (!lu) {
    erreur = {IssueEditionTT::ErreurFichier, "Erreur de lecture de T.A.I. - U.T.C.!",
              "     " + lu.Erreur().message};
    return std::nullopt;
  }
  if (numero < 1 || static_cast<std::size_t>(numero) > lu->size()) {
    erreur = {IssueEditionTT::ObservationAbsente, kTitreObservationAbsente, kTexteObservationAbsente};
    return std::nullopt;
  }
  return (*lu)[static_cast<std::size_t>(numero) - 1];
}
