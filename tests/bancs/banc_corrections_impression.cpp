// Time of the altitude-correction tables printed whole to the PDF printer, as the print button
// runs them: the title page and the twelve pages, from the cells computed when the window
// opened. Pages a second: items_per_second (thirteen pages a run).
#include <benchmark/benchmark.h>

#include "navigation/fenetres/corrections_hauteurs_fenetre.h"
#include "navigation/fenetres/pages_corrections_hauteurs.h"
#include "tests/bancs/impression_pdf.h"

namespace {

void BM_ImpressionCorrectionsHauteursPDF(benchmark::State& etat) {
  ImpressionPDF<CorrectionsHauteurs>(etat, 1 + corrections_hauteurs::NombrePagesImprimees);
}
BENCHMARK(BM_ImpressionCorrectionsHauteursPDF)->Unit(benchmark::kMillisecond);

}  // namespace
