/*
 * Turns colour-table entries into Qt colours and packed surface colours, normalises line breaks
 * for display, and fills a program message record with its text, title, buttons, icon, the
 * program's help file and a help context.
 */
#include "commun/fenetres/interface.h"


#include "plateforme/surface.h"

QColor CouleurInterface(const Définitions& d, int role) {
  return plateforme::CouleurQt(d.CouleursInterface[role]);
}

int32_t CouleurSurface(const Définitions& d, int role) {
  const int32_t c = d.CouleursInterface[role];
  return plateforme::RGB(RougeDe(c), VertDe(c), BleuDe(c));
}

QString TexteAffiche(const std::string& texte) {
  QString t = QString::fromStdString(texte);
  // CR LF must go first: replacing lone CRs first would turn each CR LF into two breaks;
  // "a\r\nb\rc" becomes "a\nb\nc".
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
