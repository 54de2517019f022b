// What the benchmarks that draw or print share: the program's application object, and the whole
// print command of a document window run to the PDF printer.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "astronomie/definitions.h"
#include "commun/fenetres/interface.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "plateforme/polices.h"
#include "tests/commun/papier_a4.h"

// The program's application object, made once for the benchmarks that draw or print.
inline void Application() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char nom[] = "bancs";
  static char* argv[] = {nom, nullptr};
  static QApplication application(argc, argv);
  plateforme::InstallePolices();
}

// Prints the document of window F through its "&Impression" (Command2) on the PDF printer, A4
// with margins of 10 mm, into a folder of its own removed afterwards: `pages` pages a run, title
// page included, so that items_per_second gives the pages a second. `prepare` sets what the
// window reads from the block before it opens (a year, a date).
template <class F>
void ImpressionPDF(benchmark::State& etat, int pages,
                   const std::function<void(Définitions&)>& prepare = {}) {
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
  if (prepare) prepare(*d);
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
