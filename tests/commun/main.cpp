// The main of every test program: a QApplication (offscreen) for the windows, then the tests.
#include <gtest/gtest.h>

#include <QApplication>

#include "plateforme/enregistrements.h"
#include "plateforme/polices.h"

int main(int argc, char** argv) {
  // As the program: a write past the file-size limit fails, it does not end the process.
  plateforme::IgnoreSignalTailleFichier();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  plateforme::InstallePolices();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
