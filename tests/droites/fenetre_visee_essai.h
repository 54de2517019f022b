// The ground of the altitude sights' window tests (the Sun's, the planet's, the Moon's): the
// recording printer on A4 paper with 10 mm margins, the exercise window `w` and the blank-sheet
// window `c` of one body, and after the test the dialogs, the test page, the clock and the
// printers put back and the windows closed.
#pragma once

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

#include "commun/fenetres/impression.h"
#include "commun/fenetres/test_imprimante.h"
#include "plateforme/horloge.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/papier_a4.h"
#include "tests/droites/exercice_essai.h"

namespace essai_exercice {

template <class Exercice, class Canevas>
class FenetreVisee : public ExerciceEssai {
 protected:
  void SetUp() override {
    plateforme::InstalleImprimantes({imprimante});
    PapierA4MargesDixMillimetres(d);
  }
  void TearDown() override {
    InstalleMiseEnPage(nullptr);
    InstalleTestImprimante(nullptr);
    InstallePageTest(nullptr);
    plateforme::FixeHeureSysteme(std::nullopt);
    plateforme::RetablitImprimantes();
    if (w) delete w.data();
    if (c) delete c.data();
  }

  // The text cells `premiere` to `derniere`.
  std::vector<std::string> Cellules(int premiere = 1, int derniere = 600) const {
    std::vector<std::string> r;
    for (int i = premiere; i <= derniere; ++i) r.push_back(d.CellulesTexte[i]);
    return r;
  }

  std::shared_ptr<plateforme::ImprimanteEnregistreuse> imprimante =
      std::make_shared<plateforme::ImprimanteEnregistreuse>();
  QPointer<Exercice> w;
  QPointer<Canevas> c;
};

}  // namespace essai_exercice
