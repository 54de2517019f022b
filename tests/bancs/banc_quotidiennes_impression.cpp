// Time of 31 daily pages printed whole to the PDF printer through the window's "&Imprimer", as
// the user runs it: the title page, then each day computed (the window shows the last day
// printed, so every day of a run is computed again) and printed. Pages a second:
// items_per_second (32 pages a run).
#include "annuelle/fenetres/ephemerides_quotidiennes.h"
#include "tests/bancs/impression_pdf.h"
#include "tests/commun/instant.h"

namespace {

void BM_ImpressionFeuillesQuotidiennesPDF(benchmark::State& etat) {
  constexpr int jours = 31;
  ImpressionPDF<Ephémérides_quotidiennes>(
      etat, 1 + jours, &Ephémérides_quotidiennes::Command1,
      [](Définitions& d) {
        d.JourDebutCalcul = d.JourJulienAffiche = JourJulienDeLaDate(d, 2026, 12, 1);
        d.JourFinCalcul = d.JourDebutCalcul + jours - 1;
      },
      1 + jours);
}
BENCHMARK(BM_ImpressionFeuillesQuotidiennesPDF)->Unit(benchmark::kMillisecond);

}  // namespace
