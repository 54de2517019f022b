// Helpers of the window tests: what the boxes and modal windows were asked. Clicks, keys and
// waits for the event loop are QTest's (keyClick, mouseClick, qWaitFor).
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <vector>

#include "plateforme/dialogues.h"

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

// The answers of a start with no installed file: a click on the opening screen, then OK to the
// three boxes that follow (leap-second list missing, accuracy warning, star file missing).
inline void DemarrageSansFichiers(plateforme::Scenario& s) {
  s.Remplit([](QWidget& ecran) {
    QTest::mouseClick(ecran.findChild<QWidget*>(QStringLiteral("Picture1")), Qt::LeftButton);
  });
  s.RepondOK();
  s.RepondOK();
  s.RepondOK();
}
