// The Moon: ELP 2000-82B carried to the mean equator and equinox of date, then the common finish
// of the horizon procedures.
#pragma once

#include "astronomie/definitions.h"

// Apparent place of the Moon for the instant of the block, and its local coordinates: the
// place of ELP 2000-82B at the instant less the light time, the nutation (no annual aberration:
// the Moon goes round the Sun with the Earth), the observer's horizon with the parallax shift.
// Reads:  JourJulien (UT), DeltaT (minutes), LatitudeObservateur, LongitudeObservateur
//         (radians, west +), HauteurObservateur (m).
// Writes: LongitudeEcliptique, LatitudeEcliptique (geocentric, mean ecliptic of date, no
//         nutation, degrees), Parallaxe (equatorial horizontal parallax, for an equatorial
//         radius of 6378.14 km), DemiDiametre (0.2725 times it, degrees);
//         AscensionDroite, Declinaison (apparent geocentric), AngleHoraireGreenwich,
//         AngleHoraireLocal, HauteurGeocentrique, HauteurObservee, Azimut, AzimutGeocentrique,
//         HauteurLeverCoucher (degrees; HauteurCrepuscule is left alone);
//         SiecleJulien (T of the instant), TravailDouble1 to TravailDouble4, RhoSinPhi,
//         RhoCosPhi, Depression and all that CalculeTempsSideral writes: Obliquite, the
//         nutation and its five mean elements (radians) are left at their values for 0 h UT of
//         the day.
void CalculeLune(Définitions& d);
