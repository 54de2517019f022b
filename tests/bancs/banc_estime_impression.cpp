// Time of the dead-reckoning tables and of the cos(latitude) tables printed whole to the PDF
// printer, as their print buttons run them: the title page and the 30 traverse pages (each
// computed before it prints), the title page and the cos page. Pages a second: items_per_second.
#include <benchmark/benchmark.h>

#include "navigation/cellules_tables_estime.h"
#include "navigation/fenetres/facteur_cos_lat_fenetre.h"
#include "navigation/fenetres/tables_destime.h"
#include "tests/bancs/impression_pdf.h"

namespace {

void BM_ImpressionTablesEstimePDF(benchmark::State& etat) {
  ImpressionPDF<TablesDestime>(etat, 1 + tables_estime::NombrePages,
                                      &TablesDestime::Command2);
}
BENCHMARK(BM_ImpressionTablesEstimePDF)->Unit(benchmark::kMillisecond);

void BM_ImpressionFacteurCosLatPDF(benchmark::State& etat) {
  ImpressionPDF<FacteurCosLat>(etat, 2, &FacteurCosLat::Command2);
}
BENCHMARK(BM_ImpressionFacteurCosLatPDF)->Unit(benchmark::kMillisecond);

}  // namespace
