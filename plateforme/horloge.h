// The program's clock (UTC) and its random numbers: one entry each, which tests can set.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

struct HeureUTC {
  int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0, milliseconde = 0;
};

namespace plateforme {

// Current date and time in UTC (never local time).
HeureUTC HeureSysteme();
// Tests: a fixed instant, or std::nullopt for the system clock again.
void FixeHeureSysteme(std::optional<HeureUTC> heure);

// Seeds the generator from the clock, as before each random draw.
void InitialiseHasard();
// Next pseudo-random number in [0, 1).
double NombreAleatoire();
// Tests: a function that supplies the numbers, or nullptr for the generator again.
void FixeHasard(std::function<double()> source);

}  // namespace plateforme
