// A fresh shared block for each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "astronomie/definitions.h"

class BlocNeuf : public ::testing::Test {
 protected:
  std::unique_ptr<Définitions> bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
};
