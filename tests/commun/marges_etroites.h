// The margins dialog that a page running past the printable area opened, closed at once with
// "&Retour" (Escape). The margins are narrower than what the printer cannot mark (which is what
// made the page run over), and the dialog says so once before it closes: its question answered
// OK, the margins kept.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QWidget>

#include "commun/reglages_impression.h"
#include "tests/commun/scenario_verifie.h"

inline void FermeMargesEtroites(QWidget& dialogue) {
  ScenarioVerifie question;
  question.RepondOK();
  static_cast<QDialog&>(dialogue).reject();
  ASSERT_EQ(question.Demandes().size(), 1u);
  EXPECT_EQ(question.Demandes()[0].message.titre, QString::fromUtf8(TitreMargeEtroite));
}
