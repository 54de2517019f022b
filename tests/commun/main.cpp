// The main of every test program: a QApplication (offscreen) for the windows, then the tests.
#include <gtest/gtest.h>

#include <QApplication>

#include "plateforme/polices.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  plateforme::InstallePolices();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
