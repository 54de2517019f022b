// Work that other parts of the program provide to the main window and the opening screen. Each
// starts as a step that does nothing, and the program's start fills it in (tests set their own).
#pragma once

#include <functional>

#include "astronomie/definitions.h"

class QWidget;

struct Crochets {
  // The start-up printer check and first-run configuration, with its owner.
  std::function<void(Définitions&, QWidget* proprietaire)> ControleImprimante;
};
Crochets& LesCrochets();
