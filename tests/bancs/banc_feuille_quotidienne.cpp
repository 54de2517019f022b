// Time to compute the daily page: one day, and a run of 31 days (the longest the calendar
// offers), each day both halves, as the wait window runs them; and 31 days against PyEphem
// computing the same contents.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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

double Mediane(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// PyEphem's time (seconds) for the same 31 days, as its script reports it (its own computation,
// without Python's start), run by its own first line (the system's Python, which has the ephem
// module); negative when it cannot run.
double TempsPyEphem() {
  const std::string commande =
      "'" VELTARIS_SOURCES "/tests/bancs/pyephem_page_quotidienne.py' 2026-12-12 31 2>&1";
  FILE* f = popen(commande.c_str(), "r");
  if (!f) return -1;
  char ligne[512];
  double secondes = -1;
  while (std::fgets(ligne, sizeof ligne, f))
    if (const char* dans = std::strstr(ligne, " in ")) std::sscanf(dans, " in %lf", &secondes);
  pclose(f);
  return secondes;
}

// 31 pages from 12 December 2026 and PyEphem's hourly places of the same bodies and Aries and
// its rising, setting, twilight, moonrise and moonset at the page's 28 latitudes: one of each
// per iteration, in turn (which comes first alternates). The iteration time is ours; counters
// `rapport` (ours / PyEphem's), `nous_ms`, `pyephem_ms` are medians over the iterations.
void BM_TrenteEtUnePagesContrePyEphem(benchmark::State& etat) {
  auto bloc = std::make_unique<Définitions>();
  const double premier = JourJulienDeLaDate(*bloc, 2026, 12, 12);
  std::vector<double> nous, pyephem, rapports;
  bool pyephemDAbord = false;
  for (auto _ : etat) {
    double tPyEphem = -1;
    if (pyephemDAbord) tPyEphem = TempsPyEphem();
    // On a new thread, as PyEphem in a new process: nothing kept from the iteration before.
    const auto debut = std::chrono::steady_clock::now();
    std::thread fil([&] {
      for (int jour = 0; jour < 31; ++jour) {
        bloc->JourJulienAffiche = premier + jour;
        CalculeFeuilleQuotidienne(*bloc);
        benchmark::DoNotOptimize(bloc->CellulesTexte[821]);
      }
    });
    fil.join();
    const double tNous =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    if (!pyephemDAbord) tPyEphem = TempsPyEphem();
    pyephemDAbord = !pyephemDAbord;
    if (tPyEphem <= 0) {
      etat.SkipWithError("PyEphem ne tourne pas (python3 et le module ephem)");
      return;
    }
    etat.SetIterationTime(tNous);
    nous.push_back(tNous);
    pyephem.push_back(tPyEphem);
    rapports.push_back(tNous / tPyEphem);
  }
  etat.counters["rapport"] = Mediane(rapports);
  etat.counters["nous_ms"] = 1000 * Mediane(nous);
  etat.counters["pyephem_ms"] = 1000 * Mediane(pyephem);
}
BENCHMARK(BM_TrenteEtUnePagesContrePyEphem)
    ->UseManualTime()
    ->Iterations(9)
    ->Unit(benchmark::kMillisecond);

}  // namespace
