// Typing into a text box as the user does: the focus in it, its text selected, one key at a time,
// then Tab to leave it. A key the box does not take leaves its text as it was and brings up the
// word of its window (the label "Consigne") that says what the box takes.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <string>

// The word shown in the box's window, empty when none shows.
inline QString ConsigneMontree(const QWidget* champ) {
  const auto* l = champ->window()->findChild<QLabel*>(QStringLiteral("Consigne"));
  return l && l->isVisible() ? l->text() : QString();
}

// The focus in the box, its window active, its text selected.
inline void EntreDans(QLineEdit* champ) {
  champ->window()->activateWindow();
  champ->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  champ->selectAll();
}

// Types `touches` one key at a time ('\b' is Backspace) and returns those the box refused: its
// text stayed as it was and the word showed (kept in `consigne`, the last one seen).
inline std::string Tape(QLineEdit* champ, const std::string& touches, QString* consigne = nullptr) {
  std::string refusees;
  for (const char c : touches) {
    const QString avant = champ->text();
    if (c == '\b')
      QTest::keyClick(champ, Qt::Key_Backspace);
    else
      QTest::keyClick(champ, c);
    const QString mot = ConsigneMontree(champ);
    if (champ->text() == avant && !mot.isEmpty()) {
      refusees += c;
      if (consigne) *consigne = mot;
    }
  }
  return refusees;
}

// Tab, as the user leaves the box, and what the window does after it.
inline void Quitte(QLineEdit* champ) {
  QTest::keyClick(champ, Qt::Key_Tab);
  QApplication::processEvents();
}
