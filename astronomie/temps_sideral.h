// Obliquity of the ecliptic, nutation (epoch 1900 theory: T in Julian centuries from JD 2415020)
// and apparent Greenwich sidereal time.
#pragma once

#include "astronomie/definitions.h"

// Mean obliquity of the ecliptic.
// Reads:  SiecleJulien (T).
// Writes: Obliquite (degrees).
void CalculeObliquite(Définitions& d);

// The same, degrees, for T Julian centuries from JD 2415020 (dynamical time).
double ObliquiteMoyenne(double T);

// Nutation in longitude and in obliquity (13 and 9 terms), with the mean elements they use.
// Reads:  SiecleJulien (T).
// Writes: NutationLongitude, NutationObliquite (degrees);
//         LongitudeMoyenneSoleil, LongitudeMoyenneLune, AnomalieMoyenneSoleil,
//         AnomalieMoyenneLune, NoeudLune (radians, not reduced to one turn).
void CalculeNutation(Définitions& d);

// Apparent Greenwich sidereal time (the Greenwich hour angle of Aries) of the instant.
// The mean sidereal time of 0 h UT of the day (of the next day when the instant lies less than
// half a second before midnight; IAU 1982, a function of UT alone), plus the elapsed UT hours
// turned into sidereal hours, plus the equation of the equinoxes with the nutation of that 0 h
// (T including Delta T). Within 0.25" of IAU 2006/2000A over 1961-2059.
// Reads:  JourJulien (UT), DeltaT (minutes).
// Writes: TempsSideralGreenwich (degrees, 0 <= x < 360), TempsSideralZeroHeure (hours),
//         JourJulienMemorise, SiecleJulienMemorise, TravailDouble2, TravailEntier4;
//         leaves Obliquite, the nutation and the five mean elements at their values for that
//         0 h UT. JourJulien and SiecleJulien are as on entry.
void CalculeTempsSideral(Définitions& d);
