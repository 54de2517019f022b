// Time of every page's cells of each navigation-table document: the altitude corrections
// (computed once for the whole document), the 29 Dieumegard pages, the 10 Bataille pages, the
// 30 dead-reckoning pages and the cos(latitude) table. Each document is to compute in under
// 50 ms in all.
#include <benchmark/benchmark.h>

#include <memory>

#include "astronomie/definitions.h"
#include "navigation/bataille.h"
#include "navigation/corrections_hauteurs.h"
#include "navigation/dieumegard.h"
#include "navigation/facteur_cos_lat.h"
#include "navigation/tables_estime.h"

namespace {

void BM_CorrectionsHauteursDocument(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  for (auto _ : etat) {
    corrections_hauteurs::CalculeTablesCorrections(*d);
    benchmark::DoNotOptimize(d->CellulesTexte[6507]);
  }
}
BENCHMARK(BM_CorrectionsHauteursDocument)->Unit(benchmark::kMillisecond);

void BM_DieumegardDocument(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  for (auto _ : etat) {
    for (int page = 1; page <= dieumegard::NombrePages; ++page) dieumegard::CalculePage(*d, page);
    benchmark::DoNotOptimize(d->CellulesTexte[914]);
  }
}
BENCHMARK(BM_DieumegardDocument)->Unit(benchmark::kMillisecond);

void BM_BatailleDocument(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  for (auto _ : etat) {
    for (int page = 1; page <= bataille::NombrePages; ++page) bataille::CalculePage(*d, page);
    benchmark::DoNotOptimize(d->CellulesTexte[1007]);
  }
}
BENCHMARK(BM_BatailleDocument)->Unit(benchmark::kMillisecond);

void BM_TablesEstimeDocument(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  for (auto _ : etat) {
    for (int route = 0; route < 90; route += 3) tables_estime::CalculeRoutes(*d, route);
    benchmark::DoNotOptimize(d->CellulesTexte[726]);
  }
}
BENCHMARK(BM_TablesEstimeDocument)->Unit(benchmark::kMillisecond);

void BM_FacteurCosLatDocument(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  for (auto _ : etat) {
    facteur_cos_lat::CalculeTable(*d);
    benchmark::DoNotOptimize(d->CellulesTexte[270]);
  }
}
BENCHMARK(BM_FacteurCosLatDocument)->Unit(benchmark::kMillisecond);

}  // namespace
