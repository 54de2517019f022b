// Time of a whole year of meridian passages at Greenwich (eight searches a day, every step a
// full position computation), of a year of Moon phases, and of a year of visible planets.
#include <benchmark/benchmark.h>

#include <memory>

#include "astronomie/definitions.h"
#include "annuelle/passages_greenwich.h"
#include "annuelle/phases_lune.h"
#include "annuelle/planetes_visibles.h"

namespace {

void BM_PassagesGreenwichAnnee(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  for (auto _ : etat) {
    d->Annee = 2010;
    d->HauteurObservateur = 0;
    CalculePassagesGreenwich(*d);
    benchmark::DoNotOptimize(d->CellulesTexte[3635]);
  }
}
BENCHMARK(BM_PassagesGreenwichAnnee)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PhasesLuneAnnee(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  for (auto _ : etat) {
    d->AnnéePhases = 2010;
    CalculePhasesLune(*d);
    benchmark::DoNotOptimize(d->CellulesTexte[149]);
  }
}
BENCHMARK(BM_PhasesLuneAnnee)->Unit(benchmark::kMillisecond);

void BM_PlanetesVisiblesAnnee(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  for (auto _ : etat) {
    d->Annee = 2010;
    CalculePlanètesVisibles(*d, nullptr);
    benchmark::DoNotOptimize(d->CellulesTexte[CellulePlaneteVisible(12, 3, 4)]);
  }
}
BENCHMARK(BM_PlanetesVisiblesAnnee)->Unit(benchmark::kMillisecond);

}  // namespace
