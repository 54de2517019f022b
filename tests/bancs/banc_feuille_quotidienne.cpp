// Time to compute the daily page: one day, and a run of 31 days (the longest the calendar
// offers), each day both halves, as the wait window runs them.
#include <benchmark/benchmark.h>

#include <memory>

#include "calendrier.h"
#include "definitions.h"
#include "feuille_quotidienne.h"

namespace {

double JourJulienDe(Définitions& d, int annee, int mois, int jour) {
  d.Annee = static_cast<int16_t>(annee);
  d.Mois = static_cast<int16_t>(mois);
  d.Jour = static_cast<int16_t>(jour);
  d.Heure = 0;
  d.Minute = 0;
  d.Seconde = 0;
  CalculeJourJulien(d);
  return d.JourJulien;
}

void BM_FeuilleQuotidienneUnJour(benchmark::State& etat) {
  auto bloc = std::make_unique<Définitions>();
  const auto methode = static_cast<MethodeEchantillons>(etat.range(0));
  const double premier = JourJulienDe(*bloc, 2024, 6, 21);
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
  const double premier = JourJulienDe(*bloc, 2024, 12, 1);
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
