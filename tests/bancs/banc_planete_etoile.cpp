// Cost of one planet and one star computation (the daily pages make four planets an hour, the
// star catalogue seven dates for every star).
#include <benchmark/benchmark.h>

#include <memory>

#include "astronomie/definitions.h"
#include "astronomie/etoiles.h"
#include "astronomie/planetes.h"
#include "astronomie/position_etoile.h"
#include "astronomie/soleil.h"

namespace {

std::unique_ptr<Définitions> BlocObservateurPlanete() {
  auto d = std::make_unique<Définitions>();
  d->DeltaT = 69.2 / 60.0;
  d->LatitudeObservateur = 0.8203047f;   // 47 degrees N
  d->LongitudeObservateur = 0.0872665f;  // 5 degrees W
  return d;
}

void BM_CalculePlanete(benchmark::State& etat) {
  auto d = BlocObservateurPlanete();
  double jj = 2461386.5;
  int k = 0;
  for (auto _ : etat) {
    d->JourJulien = jj;
    d->NomPlanete = NomsPlanetes[k];
    CalculePlanete(*d);
    benchmark::DoNotOptimize(d->HauteurObservee);
    jj += 1.0 / 24.0;
    k = (k + 1) % 4;
  }
}
BENCHMARK(BM_CalculePlanete);

// The star alone, from a mean place already loaded (the Sun of the instant computed once, as
// the catalogue does for all the stars of a date).
void BM_CalculeEtoile(benchmark::State& etat) {
  auto d = BlocObservateurPlanete();
  d->JourJulien = 2461386.5;
  CalculeSoleil(*d);
  for (auto _ : etat) {
    d->AscensionDroite = 101.2872;  // Sirius at the catalogue epoch
    d->Declinaison = -16.7161;
    d->MouvementPropreAD = -0.5701;
    d->MouvementPropreDec = -1.2231;
    CalculeEtoile(*d);
    benchmark::DoNotOptimize(d->HauteurObservee);
  }
}
BENCHMARK(BM_CalculeEtoile);

// LitEtoile then CalculeEtoile: what each star of the catalogue costs (the file is read again).
void BM_LitEtoileCalculeEtoile(benchmark::State& etat) {
  auto d = BlocObservateurPlanete();
  d->JourJulien = 2461386.5;
  CalculeSoleil(*d);
  for (auto _ : etat) {
    d->NumeroEtoile = 11;
    LitEtoile(*d);
    CalculeEtoile(*d);
    benchmark::DoNotOptimize(d->HauteurObservee);
  }
}
BENCHMARK(BM_LitEtoileCalculeEtoile);

}  // namespace
