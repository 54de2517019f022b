// Cells of the permanent tables: the conversion tables and the passage corrections computed when
// their windows open, every page of the interpolation tables (each page is recomputed when shown
// or printed). All of them together must stay well under 50 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "astronomie/definitions.h"
#include "permanente/conversion.h"
#include "permanente/corrections_astres.h"
#include "permanente/interpolation.h"

namespace {

void BM_CalculeConversion(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  for (auto _ : etat) {
    CalculeConversion(*d);
    benchmark::DoNotOptimize(d->CellulesTexte[3365]);
  }
}
BENCHMARK(BM_CalculeConversion)->Unit(benchmark::kMicrosecond);

void BM_InterpolationSoixanteMinutes(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  for (auto _ : etat) {
    for (d->Minute = 0; d->Minute < 60; ++d->Minute) CalculeInterpolation(*d);
    benchmark::DoNotOptimize(d->CellulesTexte[725]);
  }
}
BENCHMARK(BM_InterpolationSoixanteMinutes)->Unit(benchmark::kMicrosecond);

void BM_CalculeCorrectionsAstres(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  for (auto _ : etat) {
    CalculeCorrectionsAstres(*d);
    benchmark::DoNotOptimize(d->CellulesTexte[1759]);
  }
}
BENCHMARK(BM_CalculeCorrectionsAstres)->Unit(benchmark::kMicrosecond);

// Every page of the three documents, one after the other.
void BM_PartiePermanenteEntiere(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  for (auto _ : etat) {
    CalculeConversion(*d);
    for (d->Minute = 0; d->Minute < 60; ++d->Minute) CalculeInterpolation(*d);
    CalculeCorrectionsAstres(*d);
    benchmark::DoNotOptimize(d->CellulesTexte[0]);
  }
}
BENCHMARK(BM_PartiePermanenteEntiere)->Unit(benchmark::kMillisecond);

}  // namespace
