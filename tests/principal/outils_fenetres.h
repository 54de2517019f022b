// Helpers of the window tests: answers queued for the boxes and modal windows, waiting for the
// event loop, clicks and keys without a display.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>

#include <functional>

#include "plateforme/dialogues.h"

// Runs the event loop until `condition` holds or `ms` have passed; returns the condition.
inline bool AttendsQue(const std::function<bool()>& condition, int ms = 5000) {
  QElapsedTimer chrono;
  chrono.start();
  while (!condition()) {
    if (chrono.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(1);
  }
  return true;
}

inline void Clique(QWidget* w) {
  const QPointF centre(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent appui(QEvent::MouseButtonPress, centre, w->mapToGlobal(centre), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &appui);
  QMouseEvent relache(QEvent::MouseButtonRelease, centre, w->mapToGlobal(centre), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &relache);
}

inline void Touche(QWidget* w, int touche) {
  QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
  QApplication::sendEvent(w, &appui);
  QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier);
  QApplication::sendEvent(w, &relache);
}

// Titles of the boxes asked so far, and names of the modal windows opened, in order.
inline std::vector<QString> TitresBoites(const plateforme::Scenario& s) {
  std::vector<QString> t;
  for (const auto& d : s.Demandes())
    if (d.genre == plateforme::Demande::Genre::Message) t.push_back(d.message.titre);
  return t;
}
inline std::vector<QString> FenetresOuvertes(const plateforme::Scenario& s) {
  std::vector<QString> t;
  for (const auto& d : s.Demandes())
    if (d.genre == plateforme::Demande::Genre::Modal) t.push_back(d.fenetre);
  return t;
}
inline std::vector<plateforme::Message> Boites(const plateforme::Scenario& s) {
  std::vector<plateforme::Message> t;
  for (const auto& d : s.Demandes())
    if (d.genre == plateforme::Demande::Genre::Message) t.push_back(d.message);
  return t;
}
