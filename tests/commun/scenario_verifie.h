// A scripted run of boxes and windows that fails the test when the code asked for an answer
// that was not queued, or left a queued answer unused.
#pragma once

#include <gtest/gtest.h>

#include "plateforme/dialogues.h"

class ScenarioVerifie : public plateforme::Scenario {
 public:
  ~ScenarioVerifie() {
    EXPECT_TRUE(Manque().empty()) << Manque();
    EXPECT_EQ(Restantes(), 0u) << "des réponses prévues n'ont pas servi";
  }
};
