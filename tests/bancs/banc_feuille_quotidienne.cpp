// Time to compute the daily page: one day, and a run of 31 days (the longest the calendar
// offers), each day both halves, as the wait window runs them.
#include <benchmark/benchmark.h>

#include <memory>

#include "astronomie/calendrier.h"
#include "astronomie/definitions.h"
#include "annuelle/feuille_quotidienne.h"
#include "tests/commun/instant.h"

namespace {


void BM_FeuilleQuotidienneUnJour(benchmark::State& etat) {
  auto bloc = std::make_unique<Définitions>();
  const auto methode = static_cast<MethodeEchantillons>(etat.range(0));
  const double premier = JourJulienDeLaDate(*bloc, 2024, 6, 21);
  for (auto _ : etat) {
    bloc->JourJulienAffiche = premier;
    CalculeFeuilleQuotidienne(*bloc, {}, methode);
    benchmark::DoNotOptimize(bloc->CellulesTexte[821]);
  }
}
BENCHMARK(BM_FeuilleQuotidienneUnJour)
    ->Arg(static_cast<int>(MethodeEchantillons::Partagee))
    ->Arg(static_cast<int>(MethodeEchantillons::Directe))
    ->Unit(benchmark::kMillisecond);

void BM_FeuilleQuotidienneTrenteEtUnJours(benchmark::State& etat) {
  auto bloc = std::make_unique<Définitions>();
  const double premier = JourJulienDeLaDate(*bloc, 2024, 12, 1);
  for (auto _ : etat) {
    for (int jour = 0; jour < 31; ++jour) {
      bloc->JourJulienAffiche = premier + jour;
      CalculeFeuilleQuotidienne(*bloc);
      benchmark::DoNotOptimize(bloc->CellulesTexte[821]);
    }
  }
}
BENCHMARK(BM_FeuilleQuotidienneTrenteEtUnJours)->Unit(benchmark::kMillisecond);

}  // namespace
