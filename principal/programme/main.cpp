#include <QApplication>
#include <memory>

#include "principal/fenetres/aide.h"
#include "commun/fenetres/interface.h"
#include "principal/fenetres/crochets.h"
#include "principal/fenetres/controle_imprimante.h"
#include "astronomie/definitions.h"
#include "annuelle/fenetres/ephemerides_quotidiennes.h"
#include "plateforme/enregistrements.h"
#include "plateforme/polices.h"
#include "principal/fenetres/principal_fenetre.h"
#include "commun/fenetres/test_imprimante.h"

int main(int argc, char* argv[]) {
  // A file-size limit makes a write fail with its message, never end the program.
  plateforme::IgnoreSignalTailleFichier();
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
