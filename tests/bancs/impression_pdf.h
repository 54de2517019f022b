// What the print benchmarks share: a document printed whole to the PDF printer through its window's "&Impression", as the user runs it (the title
// page, then every page), into a folder of its own removed afterwards. Pages a second:
// items_per_second.
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QPushButton>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "astronomie/definitions.h"
#include "commun/fenetres/interface.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/papier_a4.h"

// Prints the document of window F through its print button `impression`, `pages` pages a run,
// the title page counted; `prepare` sets the block up before the window opens (a year, a date).
// The windows of a run (the title page's, the wait windows of the pages computed for it: at
// most `fenetres`) run by themselves.
template <class F>
void ImpressionPDF(benchmark::State& etat, int pages, QPushButton* F::*impression,
                   const std::function<void(Définitions&)>& prepare = {}, int fenetres = 1) {
  std::string modele = (std::filesystem::temp_directory_path() / "veltaris-banc-XXXXXX").string();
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
    {
      plateforme::Scenario scenario;
      scenario.LaisseFaire();  // a wait window of the first activation, if any
      fenetre.Activation();
    }
    for (auto _ : etat) {
      plateforme::Scenario scenario;
      for (int k = 0; k < fenetres; ++k) scenario.LaisseFaire();
      (fenetre.*impression)->click();
    }
  }
  etat.SetItemsProcessed(etat.iterations() * pages);
  plateforme::RetablitImprimantes();
  std::error_code e;
  std::filesystem::remove_all(dossier, e);
}

// The same through the print button Command2.
template <class F>
void ImpressionPDF(benchmark::State& etat, int pages,
                   const std::function<void(Définitions&)>& prepare = {}) {
  ImpressionPDF<F>(etat, pages, &F::Command2, prepare);
}
