#include <QApplication>
#include <QMainWindow>
#include <memory>

#include "definitions.h"
#include "polices.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  plateforme::InstallePolices();
  auto d = std::make_unique<Définitions>();
  InitialiseCouleurs(*d);
  QMainWindow fenetre;
  fenetre.setWindowTitle(QStringLiteral("Veltaris"));
  fenetre.resize(800, 600);
  fenetre.show();
  return app.exec();
}
