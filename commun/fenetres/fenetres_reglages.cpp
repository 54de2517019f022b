#include "commun/fenetres/fenetres_reglages.h"

#include "commun/fenetres/interface.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QVariant>

#include "commun/parametres_impression.h"
#include "commun/reglages_impression.h"
#include "plateforme/surface.h"

namespace reglages {

void Place(QWidget* w, double x, double y, double largeur, double hauteur) {
  w->setGeometry(RectTwips(x, y, largeur, hauteur));
}

void FixeFenetre(QWidget* w, const QString& titre, double largeur, double hauteur) {
  w->setWindowTitle(titre);
  w->setFixedSize(Pixels(largeur), Pixels(hauteur));
  w->setWindowFlags((w->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowCloseButtonHint) &
                    ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                      Qt::WindowContextHelpButtonHint));
  w->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
}

QColor Couleur(const Définitions& d, int role) { return CouleurInterface(d, role); }

void Colore(QWidget* w, const QColor& fond, const QColor& texte, bool remplit) {
  QPalette p = w->palette();
  for (auto r : {QPalette::Window, QPalette::Button, QPalette::Base})
    p.setColor(r, fond);
  for (auto r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    p.setColor(r, texte);
  w->setPalette(p);
  w->setAutoFillBackground(remplit);
}

void Bulle(const Définitions& d, QWidget* w, const QString& texte) {
  w->setToolTip(d.BullesAideActives ? texte : QString());
}

QLabel* Legende(QWidget* parent, const char* nom, const QString& texte) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(QString::fromUtf8(nom));
  l->setAlignment(Qt::AlignCenter);
  QFont f(QStringLiteral("MS Sans Serif"), 8);
  f.setPointSizeF(8.25);
  f.setBold(true);
  l->setFont(f);
  return l;
}

plateforme::Reponse MessageParametreRefuse(const char* titre, int contexte,
                                           const std::vector<std::string>& paragraphes,
                                           QWidget* proprietaire) {
  plateforme::Message m;
  m.texte = QString::fromStdString(TexteMessageParametreRefuse(paragraphes));
  m.boutons = plateforme::Boutons::OKAnnuler;
  m.icone = plateforme::Icone::Exclamation;
  m.titre = QString::fromUtf8(titre);
  m.fichierAide = plateforme::FichierAideProgramme();
  m.contexteAide = contexte;
  m.boutonAide = true;
  return plateforme::BoiteMessage(m, proprietaire);
}

namespace {
void SignaleErreur(const plateforme::ErreurFichier& e, QWidget* proprietaire) {
  plateforme::BoiteMessage(QString::fromStdString(e.message), plateforme::Boutons::OK,
                           plateforme::Icone::Exclamation,
                           QStringLiteral("Paramètres d'impression"), {}, 0, false, proprietaire);
}
}  // namespace

void Enregistre(const Définitions& d, QWidget* proprietaire) {
  if (auto e = EnregistreParametresImpression(d)) SignaleErreur(*e, proprietaire);
}

void Efface(QWidget* proprietaire) {
  if (auto e = EffaceParametresImpression()) SignaleErreur(*e, proprietaire);
}

}  // namespace reglages
