// Working a scroll bar as the user does: a click on one of its parts, and its keys one by one.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <functional>

// Where the style draws a part of the bar (an arrow, the thumb).
inline QRect PartieBarre(QScrollBar* b, QStyle::SubControl partie) {
  QStyleOptionSlider o;
  o.initFrom(b);
  o.orientation = b->orientation();
  if (b->orientation() == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
  o.minimum = b->minimum();
  o.maximum = b->maximum();
  o.sliderPosition = b->sliderPosition();
  o.sliderValue = b->value();
  o.singleStep = b->singleStep();
  o.pageStep = b->pageStep();
  o.upsideDown = b->invertedAppearance();
  return b->style()->subControlRect(QStyle::CC_ScrollBar, &o, partie, b);
}

// A press and release of the left button at `p` in `w`.
inline void ClicBarre(QScrollBar* w, QPoint p) {
  const QPointF q(p);
  QMouseEvent appui(QEvent::MouseButtonPress, q, w->mapToGlobal(q), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &appui);
  QMouseEvent relache(QEvent::MouseButtonRelease, q, w->mapToGlobal(q), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &relache);
}

// The keys of a horizontal bar whose value grows to the right, as on every such bar: → and ↓
// raise the value by one, ← and ↑ lower it, Pg Suiv raises it by a page (one, as the form kit
// sets it) and Pg Préc lowers it, Début gives the least value and Fin the greatest. Each key is
// pressed once from `depart` (inside the range), from the least and from the greatest value; the
// value stays within the range and `etiquette` shows texte(value) after each. `cible` receives
// the keys: the bar, or the window's focus when that is the bar.
inline void VerifieTouchesBarreH(QScrollBar* barre, QWidget* cible, const QLabel* etiquette,
                                 const std::function<QString(int)>& texte, int depart) {
  struct Touche {
    Qt::Key touche;
    const char* nom;
    int pas;    // one step up (+1) or down (-1)
    bool bout;  // to the end that way
  };
  const Touche touches[] = {
      {Qt::Key_Right, "→", +1, false},
      {Qt::Key_Left, "←", -1, false},
      {Qt::Key_Down, "↓", +1, false},
      {Qt::Key_Up, "↑", -1, false},
      {Qt::Key_PageDown, "Pg Suiv", +1, false},
      {Qt::Key_PageUp, "Pg Préc", -1, false},
      {Qt::Key_End, "Fin", +1, true},
      {Qt::Key_Home, "Début", -1, true},
  };
  ASSERT_EQ(barre->orientation(), Qt::Horizontal);
  const int mini = barre->minimum(), maxi = barre->maximum();
  ASSERT_LT(mini, depart);
  ASSERT_LT(depart, maxi);
  for (const int v : {depart, mini, maxi}) {
    for (const Touche& t : touches) {
      SCOPED_TRACE(testing::Message() << barre->objectName().toStdString() << " à " << v << ", "
                                      << t.nom);
      barre->setValue(v);
      QTest::keyClick(cible, t.touche);
      const int attendu = t.bout ? (t.pas > 0 ? maxi : mini) : std::clamp(v + t.pas, mini, maxi);
      EXPECT_EQ(barre->value(), attendu);
      EXPECT_EQ(etiquette->text().toStdString(), texte(attendu).toStdString());
    }
  }
}
