#include "plateforme/polices.h"

#include <QFont>
#include <QHash>

namespace plateforme {

void InstallePolices() {
  QFont::insertSubstitution("Arial", "Liberation Sans");
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("Verdana", "DejaVu Sans");
  QFont::insertSubstitution("Tahoma", "DejaVu Sans Condensed");
  QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
  // Symbol's Greek is a Times design: Liberation Serif's Greek letters, digits and blank have
  // about its widths, so a letter and its index digit keep within the column laid out for them.
  QFont::insertSubstitution("Symbol", "Liberation Serif");
}

QString TexteSymbole(const QString& latin) {
  // The Symbol font's code points for the Latin letters.
  static const QHash<QChar, QChar> grec = [] {
    const QString l = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QString g = QStringLiteral(u"αβχδεφγηιφκλμνοπθρστυϖωξψζΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ");
    QHash<QChar, QChar> h;
    for (int i = 0; i < l.size() && i < g.size(); ++i) h.insert(l[i], g[i]);
    return h;
  }();
  QString r;
  r.reserve(latin.size());
  for (QChar c : latin) r += grec.value(c, c);
  return r;
}

}  // namespace plateforme
