// The theories from several threads at once: each thread's places are those computed alone, to
// the last bit, whatever the others ask meanwhile, and libnova is never entered by two threads
// at once. The Moon is asked to two precisions (the daily page's truncated series and the
// phases' whole one), as a page and a year of phases do, while two pages of different days ask
// the planets.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/lunar.h>
#include <libnova/mars.h>
#include <libnova/saturn.h>
#include <libnova/venus.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <cstddef>
#include <iterator>
#include <latch>
#include <thread>
#include <vector>

#include "astronomie/theories.h"

namespace {

// libnova's calls under way in this program, and how many began while another was. libnova
// keeps each theory's last place in statics, by instant: a thread that asks, without the lock,
// the instant whose place another thread is writing takes a place half of one instant and half
// of another. That window is a few nanoseconds in a call of some 100 µs, and at different
// instants it never opens: comparing the places alone could not show a lock gone. The calls
// that overlap show it at once.
std::atomic<int> appels{0};
std::atomic<int> appelsEnCours{0};
std::atomic<int> chevauchements{0};

struct AppelLibnova {
  AppelLibnova() {
    appels.fetch_add(1);
    if (appelsEnCours.fetch_add(1) > 0) chevauchements.fetch_add(1);
  }
  ~AppelLibnova() { appelsEnCours.fetch_sub(1); }
  AppelLibnova(const AppelLibnova&) = delete;
  AppelLibnova& operator=(const AppelLibnova&) = delete;
};

// A name as a template argument.
template <std::size_t N>
struct Nom {
  char texte[N];
  constexpr Nom(const char (&s)[N]) { std::copy_n(s, N, texte); }
};

// libnova itself, opened by its own name: this program's definitions below stand in front of
// its functions, so a link that keeps only the libraries a program needs drops libnova, and the
// next library in the search order would have none of them. Null, with `pourquoi` said, when
// it cannot be opened.
void* BibliothequeLibnova(std::string& pourquoi) {
  static std::string erreur;
  static void* const bibliotheque = [] {
    void* b = ::dlopen(VELTARIS_LIBNOVA, RTLD_NOW | RTLD_LOCAL);
    if (!b) erreur = ::dlerror();
    return b;
  }();
  pourquoi = erreur;
  return bibliotheque;
}

// libnova's own function `nom` of type F, or null with why.
template <class F>
F FonctionLibnova(const char* nom, std::string& pourquoi) {
  void* const bibliotheque = BibliothequeLibnova(pourquoi);
  if (!bibliotheque) return nullptr;
  ::dlerror();
  void* const f = ::dlsym(bibliotheque, nom);
  if (!f) pourquoi = "no " + std::string(nom) + " in " VELTARIS_LIBNOVA;
  return reinterpret_cast<F>(f);
}

// Calls libnova's own function `nom`, counted. When it cannot be found, the test that asked
// fails with why, and the place is left as the caller set it.
template <Nom nom, class... Arguments>
void Libnova(Arguments... a) {
  using Fonction = void (*)(Arguments...);
  static std::string pourquoi;
  static const Fonction f = FonctionLibnova<Fonction>(nom.texte, pourquoi);
  if (!f) {
    ADD_FAILURE() << "libnova's " << nom.texte << " cannot be called: " << pourquoi;
    return;
  }
  const AppelLibnova appel;
  f(a...);
}

// Every test of this program reaches libnova through the definitions below: without libnova,
// none runs, and each program run says why once.
class LibnovaPresente : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string pourquoi;
    ASSERT_NE(BibliothequeLibnova(pourquoi), nullptr) << "libnova cannot be opened: " << pourquoi;
  }
};
[[maybe_unused]] ::testing::Environment* const kLibnovaPresente =
    ::testing::AddGlobalTestEnvironment(new LibnovaPresente);

}  // namespace

// Every libnova function that the theories call.
extern "C" {
void ln_get_earth_rect_helio(double jd, ln_rect_posn* p) { Libnova<"ln_get_earth_rect_helio">(jd, p); }
void ln_get_venus_rect_helio(double jd, ln_rect_posn* p) { Libnova<"ln_get_venus_rect_helio">(jd, p); }
void ln_get_mars_rect_helio(double jd, ln_rect_posn* p) { Libnova<"ln_get_mars_rect_helio">(jd, p); }
void ln_get_jupiter_rect_helio(double jd, ln_rect_posn* p) {
  Libnova<"ln_get_jupiter_rect_helio">(jd, p);
}
void ln_get_saturn_rect_helio(double jd, ln_rect_posn* p) {
  Libnova<"ln_get_saturn_rect_helio">(jd, p);
}
void ln_get_lunar_geo_posn(double jd, ln_rect_posn* p, double precision) {
  Libnova<"ln_get_lunar_geo_posn">(jd, p, precision);
}
}

namespace {

constexpr CorpsTheorie kCorps[] = {CorpsTheorie::Terre, CorpsTheorie::Venus, CorpsTheorie::Mars,
                                   CorpsTheorie::Jupiter, CorpsTheorie::Saturne};
// The places of one instant of a page: the bodies above, then the Moon.
constexpr std::size_t kPlacesParInstant = std::size(kCorps) + 1;
constexpr double kOrigine = 2461000.5;

// The whole lunar series at `n` instants.
std::vector<Vecteur> LuneComplete(int n) {
  std::vector<Vecteur> p;
  for (int k = 0; k < n; ++k) p.push_back(PositionLuneComplete(kOrigine + k * 0.61));
  return p;
}

// A page's places at new instants from `debut` (the per-thread memory does not hold them) until
// `fin`, and at least `n` of them.
std::vector<Vecteur> PlacesDePage(double debut, int n, const std::atomic<bool>& fin) {
  std::vector<Vecteur> p;
  for (int k = 0; k < n || !fin; ++k) {
    const double t = debut + k * 0.37;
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

TEST(TheoriesFils, PlanetesEtDeuxPrecisionsALaFoisCommeSeules) {
  constexpr int kCompletes = 12, kPage = 40;
  // Two days' pages: 0.16 day apart, so that no instant of one is an instant of the other.
  const double debuts[] = {kOrigine + 0.05, kOrigine + 0.21};
  std::vector<Vecteur> completesSeules, completes;
  std::vector<Vecteur> pagesSeules[2], pages[2];
  std::atomic<bool> fin{false};
  std::thread([&] { completesSeules = LuneComplete(kCompletes); }).join();

  const int avant = chevauchements, appelsAvant = appels;
  std::latch depart(3);
  std::thread phases([&] {
    depart.arrive_and_wait();
    completes = LuneComplete(kCompletes);
    fin = true;
  });
  std::vector<std::thread> jours;
  for (int j = 0; j < 2; ++j)
    jours.emplace_back([&, j] {
      depart.arrive_and_wait();
      pages[j] = PlacesDePage(debuts[j], kPage, fin);
    });
  phases.join();
  for (auto& t : jours) t.join();
  const int ensemble = chevauchements - avant, vus = appels - appelsAvant;

  // Each page's places alone, as many as its thread computed.
  for (int j = 0; j < 2; ++j)
    std::thread([&, j] {
      const std::atomic<bool> tout{true};
      pagesSeules[j] = PlacesDePage(debuts[j], static_cast<int>(pages[j].size() / kPlacesParInstant), tout);
    }).join();

  EXPECT_GT(vus, 0) << "the count does not see libnova's calls";
  EXPECT_EQ(ensemble, 0) << "libnova calls begun while another thread was in libnova, of " << vus;
  EXPECT_EQ(Differentes(completesSeules, completes), 0) << "of " << kCompletes << " whole series";
  for (int j = 0; j < 2; ++j)
    EXPECT_EQ(Differentes(pagesSeules[j], pages[j]), 0)
        << "of " << pages[j].size() << " places of page " << j + 1;
}
