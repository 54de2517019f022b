// Time of the three documents of the permanent tables printed whole to the PDF printer, as
// their print buttons run them: the conversion tables (title page and 4 pages), the
// interpolation tables (title page and 30 pages, each computed before it prints) and the
// corrections of passage (title page and 2 pages). Pages a second: items_per_second.
#include <benchmark/benchmark.h>

#include "permanente/conversion.h"
#include "permanente/fenetres/astres.h"
#include "permanente/fenetres/conversion_fenetre.h"
#include "permanente/fenetres/interpolation_fenetre.h"
#include "permanente/interpolation.h"
#include "tests/bancs/impression_pdf.h"

namespace {

void BM_ImpressionConversionPDF(benchmark::State& etat) {
  ImpressionPDF<Conversion>(etat, 1 + NombrePagesConversion);
}
BENCHMARK(BM_ImpressionConversionPDF)->Unit(benchmark::kMillisecond);

void BM_ImpressionInterpolationPDF(benchmark::State& etat) {
  ImpressionPDF<Interpolation>(etat, 1 + NombrePagesInterpolation);
}
BENCHMARK(BM_ImpressionInterpolationPDF)->Unit(benchmark::kMillisecond);

void BM_ImpressionAstresPDF(benchmark::State& etat) { ImpressionPDF<Astres>(etat, 1 + 2); }
BENCHMARK(BM_ImpressionAstresPDF)->Unit(benchmark::kMillisecond);

}  // namespace
