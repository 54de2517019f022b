// Time of the star documents' cells: the pole-star tables of a year (26 apparent places, 1085
// cells) and the star table of 2026 (seven dates, every star of the installed file); and the
// whole star catalogue printed on the PDF printer (title page, lists, catalogue pages).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "astronomie/calendrier.h"
#include "astronomie/definitions.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "commun/fenetres/interface.h"
#include "etoiles/catalogue_etoiles.h"
#include "etoiles/fenetres/catalogue_etoile.h"
#include "etoiles/tables_polaire.h"
#include "plateforme/dialogues.h"
#include "plateforme/enregistrements.h"
#include "plateforme/imprimantes.h"
#include "tests/bancs/impression_pdf.h"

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

// The print command of the catalogue window, its table computed: every page one job on the PDF
// printer (13 with the installed files). The counter gives the pages a second.
void BM_CatalogueImprimePDF(benchmark::State& etat) {
  const auto dossier = std::filesystem::temp_directory_path() / "veltaris-banc-catalogue";
  std::filesystem::remove_all(dossier);
  plateforme::InstalleImprimantes({std::make_shared<plateforme::ImprimantePDF>(dossier)});

  auto d = std::make_unique<Définitions>();
  InitialiseCouleurs(*d);
  d->Annee = 2026;
  d->NombreEtoiles = static_cast<int16_t>(
      std::filesystem::file_size(plateforme::CheminInstalle(CheminFichierEtoiles)) / 84);
  d->ImprimanteConfiguree = VRAI;
  d->LargeurPage = 11906;
  d->HauteurPage = 16838;
  d->CodeFormatPapier = 9;
  d->CodeQualiteImpression = -4;
  d->OrientationPapier = 1;
  d->MargeGauche = d->MargeDroite = d->MargeEnTete = d->MargePiedDePage = 567;
  CatalogueEtoile fenetre(*d, nullptr);
  fenetre.show();
  {
    plateforme::Scenario scenario;
    scenario.LaisseFaire();  // the star table
    fenetre.Activation();
  }
  const int pages = static_cast<int>(fenetre.OrdreImpression().size()) + 1;  // and the title page
  for (auto _ : etat) {
    plateforme::Scenario scenario;
    scenario.LaisseFaire();  // the title page
    fenetre.Command2->click();
  }
  etat.counters["pages/s"] =
      benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
  plateforme::RetablitImprimantes();
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_CatalogueImprimePDF)->Unit(benchmark::kMillisecond);

}  // namespace
