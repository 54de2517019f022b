// The colour in which a control's text is drawn, read on its pixels. The control is grabbed with
// its text and again without it, in the same state: the pixels that differ are the text's, and
// the one farthest from what lies under it is a pixel the glyphs cover wholly, drawn in the text
// colour itself (the others are blends of it with the background).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace encre_texte {

inline QString Texte(const QWidget* w) {
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* t = qobject_cast<const QLineEdit*>(w)) return t->text();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
  throw std::logic_error("pas de texte à lire dans " + w->objectName().toStdString());
}

inline void FixeTexte(QWidget* w, const QString& texte) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->setText(texte);
  if (auto* l = qobject_cast<QLabel*>(w)) return l->setText(texte);
  if (auto* t = qobject_cast<QLineEdit*>(w)) return t->setText(texte);
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->setTitle(texte);
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->setItemText(c->currentIndex(), texte);
  throw std::logic_error("pas de texte à changer dans " + w->objectName().toStdString());
}

inline int Ecart(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
         std::abs(qBlue(a) - qBlue(b));
}

}  // namespace encre_texte

// The text colour of `w` as drawn; invalid when its text changes no pixel. The text is put back.
inline QColor EncreDuTexte(QWidget* w) {
  using namespace encre_texte;
  const QString texte = Texte(w);
  const QImage avec = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  FixeTexte(w, QString());
  const QImage sans = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  FixeTexte(w, texte);
  if (avec.size() != sans.size()) return {};
  int plusLoin = 0;
  QColor encre;
  for (int y = 0; y < avec.height(); ++y)
    for (int x = 0; x < avec.width(); ++x) {
      const int e = Ecart(avec.pixel(x, y), sans.pixel(x, y));
      if (e > plusLoin) plusLoin = e, encre = avec.pixelColor(x, y);
    }
  return encre;
}

// For failure messages.
inline std::string Rvb(const QColor& c) {
  if (!c.isValid()) return "(aucune encre)";
  return "(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " +
         std::to_string(c.blue()) + ")";
}

// Whether `encre`, read by EncreDuTexte, is the colour `attendue`, told from `autre`: the most
// covered pixel of small glyphs may still blend with what lies under it (on a button's shaded
// face, some units of colour off), so the ink must be at most a quarter of the way from
// `attendue` to `autre`.
inline testing::AssertionResult EncreDe(const QColor& encre, const QColor& attendue,
                                        const QColor& autre) {
  using encre_texte::Ecart;
  const int quart = Ecart(attendue.rgb(), autre.rgb()) / 4;
  if (quart == 0)
    return testing::AssertionFailure() << Rvb(attendue) << " cannot be told from " << Rvb(autre);
  if (!encre.isValid()) return testing::AssertionFailure() << "no ink";
  if (Ecart(encre.rgb(), attendue.rgb()) <= quart) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "ink " << Rvb(encre) << ", not " << Rvb(attendue)
                                     << " (told from " << Rvb(autre) << ")";
}

// Where `w` draws its text `texte`: the box of the pixels that change when the text is taken out
// (null when none). Its own text is put back.
inline QRect EncreDuTexteDessine(QWidget* w, const QString& texte) {
  using namespace encre_texte;
  const QString avant = Texte(w);
  FixeTexte(w, QString());
  const QImage sans = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  FixeTexte(w, texte);
  const QImage avec = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  FixeTexte(w, avant);
  QRect encre;
  if (avec.size() != sans.size()) return encre;
  for (int y = 0; y < avec.height(); ++y)
    for (int x = 0; x < avec.width(); ++x)
      if (avec.pixel(x, y) != sans.pixel(x, y)) encre |= QRect(x, y, 1, 1);
  return encre;
}

// The room the style gives a push button's caption when it sizes the button to it: inside the
// button's frame (its contents), less half the style's button margin each way across.
inline QRect PlaceDeLaLegende(QPushButton* b) {
  QStyleOptionButton option;
  option.initFrom(b);
  option.features =
      b->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
  const int marge = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b) / 2;
  return b->style()
      ->subElementRect(QStyle::SE_PushButtonContents, &option, b)
      .adjusted(marge, 0, -marge, 0);
}
