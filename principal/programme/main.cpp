#include <QApplication>
#include <memory>

#include "aide.h"
#include "commun.h"
#include "controle_imprimante.h"
#include "definitions.h"
#include "ephemerides_quotidiennes.h"
#include "polices.h"
#include "principal_fenetre.h"
#include "test_imprimante.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  plateforme::InstallePolices();
  // The program ends from the main window's shut-down, not when its last window closes (the
  // help viewer may still be open then).
  app.setQuitOnLastWindowClosed(false);
  InstalleAideProgramme();
  // The printer check of the opening screen and the print frame's set-up dialogs.
  InstalleReglagesImpression();
  LesCrochets().ControleImprimante = [](Définitions& d, QWidget* proprietaire) {
    ContrôleImprimante(d, proprietaire);
  };
  // The test panel's test page is today's daily page.
  InstallePageTest(ImprimePageTestQuotidienne);
  auto d = std::make_unique<Définitions>();
  Principal principal(*d);
  principal.Demarre();
  return app.exec();
}
