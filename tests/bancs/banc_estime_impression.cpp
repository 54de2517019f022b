// Time of the dead-reckoning tables and of the cos(latitude) tables printed whole to the PDF
// printer, as their print buttons run them: the title page and the 30 traverse pages (each
// computed before it prints), the title page and the cos page. Pages a second: items_per_second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>

#include "commun/fenetres/interface.h"
#include "navigation/cellules_tables_estime.h"
#include "navigation/fenetres/facteur_cos_lat_fenetre.h"
#include "navigation/fenetres/tables_destime.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "plateforme/polices.h"
#include "tests/commun/papier_a4.h"

namespace {

// The program's application object, made once for the benchmarks that draw or print.
void Application() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char nom[] = "bancs";
  static char* argv[] = {nom, nullptr};
  static QApplication application(argc, argv);
  plateforme::InstallePolices();
}

// Prints the document of window F through its "&Impression", `pages` pages a run.
template <class F>
void ImpressionPDF(benchmark::State& etat, int pages) {
  Application();
  std::string modele =
      (std::filesystem::temp_directory_path() / "veltaris-banc-XXXXXX").string();
  if (!::mkdtemp(modele.data())) {
    etat.SkipWithError("mkdtemp");
    return;
  }
  const std::filesystem::path dossier = modele;
  plateforme::InstalleImprimantes({std::make_shared<plateforme::ImprimantePDF>(dossier)});

  auto d = std::make_unique<Définitions>();
  InitialiseCouleurs(*d);
  PapierA4MargesDixMillimetres(*d);
  d->OrientationPapier = 1;
  {
    F fenetre(*d, nullptr);
    fenetre.show();
    fenetre.Activation();
    for (auto _ : etat) {
      plateforme::Scenario scenario;
      scenario.LaisseFaire();  // the title page
      fenetre.Command2->click();
    }
  }
  etat.SetItemsProcessed(etat.iterations() * pages);
  plateforme::RetablitImprimantes();
  std::error_code e;
  std::filesystem::remove_all(dossier, e);
}

void BM_ImpressionTablesEstimePDF(benchmark::State& etat) {
  ImpressionPDF<TablesDestime>(etat, 1 + tables_estime::NombrePages);
}
BENCHMARK(BM_ImpressionTablesEstimePDF)->Unit(benchmark::kMillisecond);

void BM_ImpressionFacteurCosLatPDF(benchmark::State& etat) {
  ImpressionPDF<FacteurCosLat>(etat, 2);
}
BENCHMARK(BM_ImpressionFacteurCosLatPDF)->Unit(benchmark::kMillisecond);

}  // namespace
