// Time of the Dieumegard and Bataille tables printed whole to the PDF printer, as their print
// buttons run them: the title page and every page, each computed before it prints and the page
// on show computed again after it. Pages a second: items_per_second (30 and 11 pages a run).
#include "navigation/cellules_bataille.h"
#include "navigation/cellules_dieumegard.h"
#include "navigation/fenetres/bataille_fenetre.h"
#include "navigation/fenetres/dieumegard_fenetre.h"
#include "tests/bancs/impression_pdf.h"

namespace {

void BM_ImpressionDieumegardPDF(benchmark::State& etat) {
  ImpressionPDF<Dieumegard>(etat, 1 + dieumegard::NombrePages, &Dieumegard::Command1);
}
BENCHMARK(BM_ImpressionDieumegardPDF)->Unit(benchmark::kMillisecond);

void BM_ImpressionBataillePDF(benchmark::State& etat) {
  ImpressionPDF<Bataille>(etat, 1 + bataille::NombrePages, &Bataille::Command1);
}
BENCHMARK(BM_ImpressionBataillePDF)->Unit(benchmark::kMillisecond);

}  // namespace
