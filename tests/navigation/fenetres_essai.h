// The set-up of the navigation-table window tests: the colours, the recording printer on A4
// with margins of 10 mm, no printer configured until a test says otherwise, tooltips on, and
// the margins dialog and printer test panel counted instead of shown.
#pragma once

#include <memory>

#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/bloc.h"
#include "tests/commun/papier_a4.h"

class FenetresNavigationEssai : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    plateforme::InstalleImprimantes({imprimante});
    PapierA4MargesDixMillimetres(d);
    d.OrientationPapier = 1;
    d.ImprimanteConfiguree = FAUX;
    d.BullesAideActives = VRAI;
    InstalleMiseEnPage([this](Définitions&, QWidget*) { ++miseEnPage; });
    InstalleTestImprimante([this](Définitions&, QWidget*) { ++testImprimante; });
  }
  void TearDown() override {
    InstalleMiseEnPage(nullptr);
    InstalleTestImprimante(nullptr);
    plateforme::RetablitImprimantes();
  }

  std::shared_ptr<plateforme::ImprimanteEnregistreuse> imprimante =
      std::make_shared<plateforme::ImprimanteEnregistreuse>();
  int miseEnPage = 0;
  int testImprimante = 0;
};
