// Time of the star documents' cells: the pole-star tables of a year (26 apparent places, 1085
// cells) and the star table of 2026 (seven dates, every star of the installed file).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "astronomie/calendrier.h"
#include "astronomie/definitions.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "etoiles/catalogue_etoiles.h"
#include "etoiles/tables_polaire.h"
#include "plateforme/enregistrements.h"

namespace {

void BM_TablesPolaire(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  d->Annee = 2026;
  d->Mois = 6;
  d->Jour = 15;
  CalculeJourJulien(*d);
  CalculeDeltaT(*d);
  for (auto _ : etat) {
    d->Annee = 2026;
    d->Heure = 0;
    d->Minute = 0;
    d->Seconde = 0;
    CalculeTablesPolaire(*d);
    benchmark::DoNotOptimize(d->CellulesTexte[3170]);
  }
}
BENCHMARK(BM_TablesPolaire)->Unit(benchmark::kMillisecond);

void BM_CatalogueEtoiles2026(benchmark::State& etat) {
  auto d = std::make_unique<Définitions>();
  d->NombreEtoiles = static_cast<int16_t>(
      std::filesystem::file_size(plateforme::CheminInstalle(CheminFichierEtoiles)) / 84);
  for (auto _ : etat) {
    d->Annee = 2026;
    CalculeCatalogueEtoiles(*d);
    benchmark::DoNotOptimize(d->CellulesTexte[23 * d->NombreEtoiles + 22]);
  }
}
BENCHMARK(BM_CatalogueEtoiles2026)->Unit(benchmark::kMillisecond);

}  // namespace
