// The random instrumental altitude of a practice sight: the sextant reading that an observer at
// the estimated position would make at the instant of the sight, with the exercise's
// collimation, height of eye and limb, plus a random error of at most 5' either way. Reduced
// back by the navigator (collimation, dip, refraction, semi-diameter), it gives the body's
// altitude at the estimated position, off by that error.
// Pure C++ (no Qt).
#pragma once

#include "astronomie/definitions.h"

// The body of each entry window.
enum class AstreExercice {
  Soleil,      // EntreeSoleil
  Etoile,      // EntreeEtoile
  Planete,     // EntreePlanete
  Lune,        // EntreeLune
  Meridienne,  // EntreeMéridienne: the Sun at its meridian passage on the exercise date
  Polaire,     // EntreePolaire: star record 11
};

// HauteurInstrumentaleAleatoire := base + R + D - C + S + E (degrees, single precision; the
// terms added in double in that order, each held in single): base the body's geocentric
// altitude (the Moon: its topocentric altitude with parallax and refraction, HauteurObservee),
// R the refraction of the base altitude (not for the Moon), D = 0.0295 sqrt(HauteurOeil) the
// dip, C = Collimation / 60, S the semi-diameter, minus for the lower limb (Sun, Moon and the
// meridian Sun only), and E = (r - 0.5) x 10 / 60 from the program's random number r in [0, 1),
// drawn after a fresh seeding.
// The star is NumeroEtoileExercice (EtoileExercice as its readers take it) and the planet
// NomPlanete. When the star cannot be read (no star file), record 11 is not the pole star
// (EtoilePolaireDisponible) or NomPlanete names no planet, the result is -1, shown as "Astre
// sous l'horizon", never an altitude of an empty record or of another star.
// The Moon is computed for a height of 0 (HauteurObservateur := 0): only the exercise's own dip
// counts; and after the Sun of the same instant.
// Reads:  LatitudeEstimee, LongitudeEstimee, Collimation, HauteurOeil, BordObserve,
//         DateHeureExercice; EtoileExercice and NombreEtoiles (star), NomPlanete (planet).
// Writes: HauteurInstrumentaleAleatoire; on the way LatitudeObservateur, LongitudeObservateur
//         (radians), JourJulien, DeltaT, SiecleJulien, the body's results, JourJulienMemorise
//         (the instant computed: DateHeureExercice, or the meridian passage), NumeroEtoile and
//         the star variables (star, pole star), HauteurObservateur (Moon), the calendar fields,
//         JourJulienAffiche and SinusAngleHorairePrecedent (meridian).
void CalculeHauteurAléatoire(Définitions& d, AstreExercice astre);
