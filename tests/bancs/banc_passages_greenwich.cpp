// Time of a whole year of meridian passages at Greenwich (eight searches a day, every step a
// full position computation), of a year of Moon phases, and of a year of visible planets.
// The passages and the visible planets are computed each time on a new thread: the places the
// theories keep per thread would otherwise make every iteration after the first a repeat.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>

#include "astronomie/definitions.h"
#include "annuelle/passages_greenwich.h"
#include "annuelle/phases_lune.h"
#include "annuelle/planetes_visibles.h"

namespace {

template <class Calcul>
void SurUnFilNeuf(Calcul calcul) {
  std::thread fil(calcul);
  fil.join();
}

void BM_PassagesGreenwichAnnee(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  for (auto _ : etat) {
    SurUnFilNeuf([&] {
      d->Annee = 2010;
      d->HauteurObservateur = 0;
      CalculePassagesGreenwich(*d);
    });
    benchmark::DoNotOptimize(d->CellulesTexte[3635]);
  }
}
BENCHMARK(BM_PassagesGreenwichAnnee)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->MeasureProcessCPUTime();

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
    SurUnFilNeuf([&] {
      d->Annee = 2010;
      CalculePlanètesVisibles(*d, nullptr);
    });
    benchmark::DoNotOptimize(d->CellulesTexte[CellulePlaneteVisible(12, 3, 4)]);
  }
}
BENCHMARK(BM_PlanetesVisiblesAnnee)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
