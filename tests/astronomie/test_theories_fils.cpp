// The theories from several threads at once: each thread's places are those computed alone, to
// the last bit, whatever the others ask meanwhile. The Moon is asked to two precisions (the
// daily page's truncated series and the phases' whole one), as a page and a year of phases do.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "astronomie/theories.h"

namespace {

constexpr CorpsTheorie kCorps[] = {CorpsTheorie::Terre, CorpsTheorie::Venus, CorpsTheorie::Mars,
                                   CorpsTheorie::Jupiter, CorpsTheorie::Saturne};
constexpr double kOrigine = 2461000.5;

// The whole lunar series at `n` instants.
std::vector<Vecteur> LuneComplete(int n) {
  std::vector<Vecteur> p;
  for (int k = 0; k < n; ++k) p.push_back(PositionLuneComplete(kOrigine + k * 0.61));
  return p;
}

// The page's places at new instants (the per-thread memory does not hold them) until `fin`, and
// at least `n` of them.
std::vector<Vecteur> PlacesDePage(int n, const std::atomic<bool>& fin) {
  std::vector<Vecteur> p;
  for (int k = 0; k < n || !fin; ++k) {
    const double t = kOrigine + 0.05 + k * 0.37;
    for (const auto c : kCorps) p.push_back(PositionHeliocentrique(c, t));
    p.push_back(PositionLune(t));
  }
  return p;
}

int Differentes(const std::vector<Vecteur>& seules, const std::vector<Vecteur>& ensemble) {
  int n = 0;
  for (std::size_t i = 0; i < ensemble.size(); ++i)
    if (i >= seules.size() || seules[i] != ensemble[i]) ++n;
  return n;
}

}  // namespace

TEST(TheoriesFils, DeuxPrecisionsALaFoisCommeSeules) {
  constexpr int kCompletes = 12, kPage = 40;
  std::vector<Vecteur> completesSeules, pageSeule, completes, page;
  std::atomic<bool> fin{false};
  std::thread([&] { completesSeules = LuneComplete(kCompletes); }).join();

  std::latch depart(2);
  std::thread phases([&] {
    depart.arrive_and_wait();
    completes = LuneComplete(kCompletes);
    fin = true;
  });
  std::thread jour([&] {
    depart.arrive_and_wait();
    page = PlacesDePage(kPage, fin);
  });
  phases.join();
  jour.join();
  // The page's places alone, as many as the thread computed.
  std::thread([&] {
    const std::atomic<bool> tout{true};
    pageSeule = PlacesDePage(static_cast<int>(page.size() / 6), tout);
  }).join();

  EXPECT_EQ(Differentes(completesSeules, completes), 0) << "of " << kCompletes << " whole series";
  EXPECT_EQ(Differentes(pageSeule, page), 0) << "of " << page.size() << " places of the page";
}
