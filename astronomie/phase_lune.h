// Principal phases of the Moon and its age. The mean-phase series (lunation number k counted from
// the new moon of 1900 January, with the periodic corrections of the new and full moons and of the
// quarters) gives a first estimate of each phase; the phase is then placed where the apparent
// longitudes of the Moon and the Sun of the full theories differ by its angle.
#pragma once

#include "astronomie/definitions.h"

// Instant of the phase of lunation number k by the mean-phase series alone, Julian day in
// dynamical time. The kind of phase follows the fraction of k: 0 new moon, 0.25 first quarter,
// 0.5 full moon, 0.75 last quarter (for k = -0.75 the fraction is 0.25).
// Writes: SiecleJulien (k / 1236.85), TravailDouble1 (the instant), TravailDouble2 to 4 (the
//         Sun's and the Moon's mean anomalies M, M' and the Moon's argument of latitude F).
double InstantPhaseSerieTT(Définitions& d, float k);

// Elongation of the Moon at jde (dynamical time): its apparent geocentric ecliptic longitude less
// the Sun's, degrees, 0 to 360. Moon: ELP 2000-82B less its light time; Sun: the Earth of VSOP87
// less the Sun's light time, which gives the annual aberration; both on the mean ecliptic and
// equinox of date (the nutation in longitude moves both alike).
double ElongationLune(double jde);

// Instant (dynamical time) near `estimation` at which the elongation is `angle` degrees: secant
// steps from the estimate on ElongationLune, then one on the elongation with the Moon of the
// whole series brought to DE405 (PositionLuneComplete): within 0.01 s of that one's root. On the
// theories' own places whatever interpolates on the thread, so that the last sixteen instants
// found are kept on the thread and given again for the same angle and estimate.
double InstantElongation(double angle, double estimation);

// Instant of the phase of lunation number k (dynamical time): the series, then the elongation of
// its kind (0, 90, 180 or 270 degrees) from there. Writes what InstantPhaseSerieTT writes.
double InstantPhaseTT(Définitions& d, float k);

// The series' instant of a phase is within this of the theories' (days): 7.2 min, where
// 1900-2100 gives 2.7 min at most (test PhaseLune.SerieProcheDesTheories).
inline constexpr double kEcartSerieTheories = 0.005;

// Age of the Moon and last phase passed at the instant of JourJulien (UT), from the same phase
// instants as the Moon-phase list, brought to UT with the DeltaT of the block.
// Reads:  JourJulien, DeltaT (minutes; the caller's, for the day).
// Writes: AgeLune (days since the last new moon, truncated to 0.1), Phase (0 new moon,
//         0.25 first quarter, 0.5 full moon, 0.75 last quarter); Annee, Mois, Jour, Heure,
//         Minute, Seconde (the date of JourJulien) and the scratch of CalculeDateCalendrier;
//         SiecleJulien (k / 1236.85 of the last phase computed), TravailSimple1 (k),
//         TravailDouble1 to TravailDouble4.
void CalculePhaseLune(Définitions& d);
