// Time of the Dieumegard tables printed whole to the PDF printer, as the print button runs it:
// the title page and every page, each computed before it prints and the page on show computed
// again after it. Pages a second: items_per_second (30 pages a run).
#include "navigation/cellules_dieumegard.h"
#include "navigation/fenetres/dieumegard_fenetre.h"
#include "tests/bancs/impression_pdf.h"

namespace {

void BM_ImpressionDieumegardPDF(benchmark::State& etat) {
  bancs::ImpressionPDF<Dieumegard>(etat, 1 + dieumegard::NombrePages, &Dieumegard::Command1);
}
BENCHMARK(BM_ImpressionDieumegardPDF)->Unit(benchmark::kMillisecond);

}  // namespace
