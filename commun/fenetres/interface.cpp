#include "commun/fenetres/interface.h"

#include <QPalette>
#include <QVariant>

#include "plateforme/surface.h"

namespace {
constexpr const char* kProprieteAide = "contexteAide";
}  // namespace

QColor CouleurInterface(const Définitions& d, int role) {
  return plateforme::CouleurQt(d.CouleursInterface[role]);
}

int32_t CouleurSurface(const Définitions& d, int role) {
  const int32_t c = d.CouleursInterface[role];
  return plateforme::RGB(RougeDe(c), VertDe(c), BleuDe(c));
}

void AppliqueCouleurs(QWidget* w, const QColor& fond, const QColor& texte) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, fond);
  p.setColor(QPalette::Button, fond);
  p.setColor(QPalette::WindowText, texte);
  p.setColor(QPalette::ButtonText, texte);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void FixeContexteAide(QObject* objet, int contexte) {
  if (objet) objet->setProperty(kProprieteAide, contexte);
}

std::optional<int> ContexteAideDe(const QObject* objet) {
  if (!objet) return std::nullopt;
  const QVariant v = objet->property(kProprieteAide);
  if (!v.isValid()) return std::nullopt;
  return v.toInt();
}

QString TexteAffiche(const std::string& texte) {
  QString t = QString::fromStdString(texte);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

plateforme::Message MessageProgramme(const std::string& texte, const QString& titre,
                                     plateforme::Boutons boutons, plateforme::Icone icone,
                                     int contexte, bool boutonAide) {
  plateforme::Message m;
  m.texte = TexteAffiche(texte);
  m.titre = titre;
  m.boutons = boutons;
  m.icone = icone;
  m.fichierAide = plateforme::FichierAideProgramme();
  m.contexteAide = contexte;
  m.boutonAide = boutonAide;
  return m;
}
