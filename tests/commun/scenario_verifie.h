// A scripted run of boxes and windows that fails the test when the code asked for an answer
// that was not queued, or left a queued answer unused, or gave a box or a file dialog a title
// that ends in a full stop (a title is no sentence, in this program none ends so).
#pragma once

#include <gtest/gtest.h>

#include "plateforme/dialogues.h"

class ScenarioVerifie : public plateforme::Scenario {
 public:
  ~ScenarioVerifie() {
    EXPECT_TRUE(Manque().empty()) << Manque();
    EXPECT_EQ(Restantes(), 0u) << "des réponses prévues n'ont pas servi";
    for (const plateforme::Demande& d : Demandes()) {
      if (d.genre == plateforme::Demande::Genre::Modal) continue;
      const QString& titre =
          d.genre == plateforme::Demande::Genre::Fichier ? d.fenetre : d.message.titre;
      EXPECT_FALSE(titre.endsWith(u'.')) << "titre terminé par un point : " << titre.toStdString();
    }
  }
};
