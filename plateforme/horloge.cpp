/*
 * Keeps the program's clock and random source as function-local statics that a test can replace.
 * HeureSysteme returns the fixed instant while one is set; otherwise it reads the system clock and
 * breaks it down in UTC. NombreAleatoire returns values from the installed source while one is
 * set; otherwise it draws from a 64-bit Mersenne Twister. InitialiseHasard reseeds that generator
 * from the clock, and does nothing while a source is installed.
 */
#include "plateforme/horloge.h"

#include <chrono>
#include <ctime>
#include <random>

namespace plateforme {
namespace {
std::optional<HeureUTC>& HeureFixee() {
  static std::optional<HeureUTC> h;
  return h;
}
std::function<double()>& SourceHasard() {
  static std::function<double()> s;
  return s;
}
std::mt19937_64& Generateur() {
  // Fixed seed: until InitialiseHasard runs, every run draws the same sequence.
  static std::mt19937_64 g(12345u);
  return g;
}
}  // namespace

HeureUTC HeureSysteme() {
  if (HeureFixee()) return *HeureFixee();
  const auto maintenant = std::chrono::system_clock::now();
  // The milliseconds within the second, taken from the same reading as the seconds below so that
  // both parts describe one instant.
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      maintenant.time_since_epoch()).count() % 1000;
  const std::time_t t = std::chrono::system_clock::to_time_t(maintenant);
  std::tm tm{};
  gmtime_r(&t, &tm);
  HeureUTC h;
  h.annee = tm.tm_year + 1900;
  h.mois = tm.tm_mon + 1;
  h.jour = tm.tm_mday;
  h.heure = tm.tm_hour;
  h.minute = tm.tm_min;
  h.seconde = tm.tm_sec > 59 ? 59 : tm.tm_sec;  // a leap second reads as 59
  h.milliseconde = static_cast<int>(ms);
  return h;
}

void FixeHeureSysteme(std::optional<HeureUTC> heure) { HeureFixee() = heure; }

void InitialiseHasard() {
  if (SourceHasard()) return;
  const auto n = std::chrono::system_clock::now().time_since_epoch().count();
  Generateur().seed(static_cast<uint64_t>(n));
}

double NombreAleatoire() {
  if (SourceHasard()) return SourceHasard()();
  return std::uniform_real_distribution<double>(0.0, 1.0)(Generateur());
}

void FixeHasard(std::function<double()> source) { SourceHasard() = std::move(source); }

}  // namespace plateforme
