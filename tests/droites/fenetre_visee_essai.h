// The ground of the altitude sights' window tests (the Sun's, the planet's, the Moon's): the
// exercise windows' ground (essai_exercice::FenetresExerciceEssai) with the exercise window `w`
// and the blank-sheet window `c` of one body, closed after the test.
#pragma once

#include <QPointer>

#include "tests/droites/exercice_essai.h"

namespace essai_exercice {

template <class Exercice, class Canevas>
class FenetreVisee : public FenetresExerciceEssai {
 protected:
  void TearDown() override {
    FenetresExerciceEssai::TearDown();
    if (w) delete w.data();
    if (c) delete c.data();
  }

  QPointer<Exercice> w;
  QPointer<Canevas> c;
};

}  // namespace essai_exercice
