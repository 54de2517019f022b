// The main of the benchmark program: the application object that the benchmarks which draw or
// print need, made before them and destroyed when they are done, before Qt's own global objects
// go (a static one outlived them and crashed the program at its exit), then the benchmarks.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "plateforme/polices.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  plateforme::InstallePolices();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
