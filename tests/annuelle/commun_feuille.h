// Helpers of the daily-page tests: a day's page computed into a fresh block, and the number
// texts read back.
#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "astronomie/calendrier.h"
#include "astronomie/definitions.h"
#include "annuelle/feuille_quotidienne.h"
#include "tests/commun/instant.h"

struct JourDeTest {
  int annee, mois, jour;
  const char* quoi;
};

// The three days of the golden pages: a northern summer (midnight sun, no twilight night), a
// northern winter (polar night), and a day whose moonrise is missing at twelve latitudes while
// it falls after midnight (24 h 00 to 24 h 05) at three others.
inline constexpr JourDeTest kJoursDeTest[] = {
    {2024, 6, 21, "solstice de juin"},
    {2024, 12, 21, "solstice de décembre"},
    {2024, 1, 3, "lever de Lune absent et après minuit"},
};

inline double JourJulienDe(int annee, int mois, int jour) {
  auto bloc = std::make_unique<Définitions>();  // the block is too large for the stack
  return JourJulienDeLaDate(*bloc, annee, mois, jour);
}

inline std::unique_ptr<Définitions> PageDuJour(const JourDeTest& j,
                                               MethodeEchantillons m = MethodeEchantillons::Partagee) {
  auto bloc = std::make_unique<Définitions>();
  bloc->JourJulienAffiche = JourJulienDe(j.annee, j.mois, j.jour);
  CalculeFeuilleQuotidienne(*bloc, {}, m);
  return bloc;
}

// "345  12,3" -> 345.205; "  5  02,0" -> 5.0333.
inline double LitAngle(const std::string& t) {
  const auto virgule = t.find(',');
  const auto blancs = t.rfind("  ", virgule);
  const double degres = std::atof(t.substr(0, blancs).c_str());
  const std::string minutes = t.substr(blancs + 2, virgule - blancs - 2) + "." + t.substr(virgule + 1);
  return degres + std::atof(minutes.c_str()) / 60;
}

// "  6  05" -> 21900 s; a label (no digits) -> nothing.
inline std::optional<double> LitHeure(const std::string& t) {
  if (t.find_first_of("0123456789") == std::string::npos) return std::nullopt;
  const auto blancs = t.rfind("  ");
  return 3600.0 * std::atof(t.substr(0, blancs).c_str()) + 60.0 * std::atof(t.substr(blancs + 2).c_str());
}

// Every cell of a computed page, one line a cell that holds a text ("cell|text|"), as the golden
// pages keep them: two pages are the same page when these texts are equal.
inline std::string TextePage(const Définitions& d) {
  std::string t;
  for (int i = 1; i <= 2000; ++i)
    if (!d.CellulesTexte[i].empty()) t += std::to_string(i) + '|' + d.CellulesTexte[i] + "|\n";
  return t;
}
