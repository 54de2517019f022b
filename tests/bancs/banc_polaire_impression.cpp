// Time of the pole-star document printed whole to the PDF printer, as the print button runs it:
// the title page, then the four pages (Table A twice, Tables B and C, azimuth), each a PDF file
// of its own; the title page's window activates the document again, which computes the tables
// once more. Pages a second: items_per_second (five pages a run).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>

#include "astronomie/delta_t.h"
#include "commun/fenetres/interface.h"
#include "etoiles/fenetres/pages_polaire.h"
#include "etoiles/fenetres/polaire.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "plateforme/polices.h"
#include "tests/commun/instant.h"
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

void BM_ImpressionPolairePDF(benchmark::State& etat) {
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
  JourJulienDeLaDate(*d, 2026, 6, 15);
  CalculeDeltaT(*d);
  {
    Polaire fenetre(*d, nullptr);
    fenetre.show();
    fenetre.Activation();
    for (auto _ : etat) {
      plateforme::Scenario scenario;
      scenario.LaisseFaire();  // the title page
      fenetre.Command2->click();
    }
  }
  etat.SetItemsProcessed(etat.iterations() * (1 + NombrePagesImprimeesPolaire));
  plateforme::RetablitImprimantes();
  std::error_code e;
  std::filesystem::remove_all(dossier, e);
}
BENCHMARK(BM_ImpressionPolairePDF)->Unit(benchmark::kMillisecond);

}  // namespace
