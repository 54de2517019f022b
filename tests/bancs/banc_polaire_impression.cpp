// Time of the pole-star document printed whole to the PDF printer, as the print button runs it:
// the title page, then the four pages (Table A twice, Tables B and C, azimuth); the title page's
// window activates the document again, which computes the tables once more. Pages a second:
// items_per_second (five pages a run).
#include <benchmark/benchmark.h>

#include "astronomie/delta_t.h"
#include "etoiles/fenetres/pages_polaire.h"
#include "etoiles/fenetres/polaire.h"
#include "tests/bancs/impression_pdf.h"
#include "tests/commun/instant.h"

namespace {

void BM_ImpressionPolairePDF(benchmark::State& etat) {
  ImpressionPDF<Polaire>(etat, 1 + NombrePagesImprimeesPolaire, [](Définitions& d) {
    JourJulienDeLaDate(d, 2026, 6, 15);
    CalculeDeltaT(d);
  });
}
BENCHMARK(BM_ImpressionPolairePDF)->Unit(benchmark::kMillisecond);

}  // namespace
