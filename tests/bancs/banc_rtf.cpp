// Time of the guide's reader and layout: the installed guide, and one paragraph of alternating
// bold and plain runs ("\b x\b0 y" repeated), read into a document and laid out at the guide
// window's width as the window shows it. Its time must grow in proportion to the text: 50 000
// pairs (under the reader's 4 MB cap) within a second.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QTextDocument>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "plateforme/enregistrements.h"
#include "plateforme/rtf.h"
#include "plateforme/twips.h"
#include "tests/bancs/impression_pdf.h"

namespace {

// One paragraph of `paires` runs of bold and plain text.
QByteArray ParagrapheAlterne(int paires) {
  QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
  rtf.reserve(rtf.size() + 9 * paires + 8);
  for (int i = 0; i < paires; ++i) rtf += "\\b x\\b0 y";
  rtf += "\\par}";
  return rtf;
}

// Read and laid out at the width of the guide window's text box.
void LitEtMetEnPage(const QByteArray& rtf) {
  QTextDocument document;
  plateforme::LitRtf(rtf, document);
  document.setTextWidth(plateforme::Pixels(11835));
  benchmark::DoNotOptimize(document.documentLayout()->documentSize());
}

void BM_RtfParagrapheAlterne(benchmark::State& etat) {
  Application();
  const QByteArray rtf = ParagrapheAlterne(static_cast<int>(etat.range(0)));
  for (auto _ : etat) LitEtMetEnPage(rtf);
  etat.SetComplexityN(etat.range(0));
  etat.counters["octets"] = static_cast<double>(rtf.size());
}
BENCHMARK(BM_RtfParagrapheAlterne)
    ->Arg(6250)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_RtfGuideInstalle(benchmark::State& etat) {
  Application();
  std::ifstream f(plateforme::CheminInstalle("\\Mode d'emploi.rtf"), std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (octets.empty()) {
    etat.SkipWithError("guide introuvable");
    return;
  }
  const QByteArray rtf(octets.data(), static_cast<qsizetype>(octets.size()));
  for (auto _ : etat) LitEtMetEnPage(rtf);
}
BENCHMARK(BM_RtfGuideInstalle)->Unit(benchmark::kMillisecond);

}  // namespace
