// Cost of one Sun and one Moon computation (the daily pages make several thousand a day).
#include <benchmark/benchmark.h>

#include <memory>

#include "astronomie/definitions.h"
#include "astronomie/lune.h"
#include "astronomie/soleil.h"

namespace {

std::unique_ptr<Définitions> BlocObservateur() {
  auto d = std::make_unique<Définitions>();
  d->DeltaT = 69.2 / 60.0;
  d->LatitudeObservateur = 0.8203047f;   // 47 degrees N
  d->LongitudeObservateur = 0.0872665f;  // 5 degrees W
  d->HauteurObservateur = 0.0f;
  return d;
}

void BM_CalculeSoleil(benchmark::State& etat) {
  auto d = BlocObservateur();
  double jj = 2461386.5;
  for (auto _ : etat) {
    d->JourJulien = jj;
    CalculeSoleil(*d);
    benchmark::DoNotOptimize(d->HauteurObservee);
    jj += 1.0 / 24.0;
  }
}
BENCHMARK(BM_CalculeSoleil);

void BM_CalculeLune(benchmark::State& etat) {
  auto d = BlocObservateur();
  d->JourJulien = 2461386.5;
  CalculeSoleil(*d);
  double jj = 2461386.5;
  for (auto _ : etat) {
    d->JourJulien = jj;
    CalculeLune(*d);
    benchmark::DoNotOptimize(d->HauteurObservee);
    jj += 1.0 / 24.0;
  }
}
BENCHMARK(BM_CalculeLune);

}  // namespace
