// The Sun: the Earth's place of VSOP87 seen from the Sun, carried to the mean equator and
// equinox of date, then the common finish of the horizon procedures.
#pragma once

#include "astronomie/definitions.h"

// Apparent place of the Sun for the instant of the block, and its local coordinates.
// Reads:  JourJulien (UT), DeltaT (minutes), LatitudeObservateur, LongitudeObservateur
//         (radians, west +), HauteurObservateur (m).
// Writes: LongitudeSoleil (geometric longitude on the mean ecliptic of date, degrees),
//         RayonVecteurSoleil (au), DemiDiametre, Parallaxe (degrees); AscensionDroite,
//         Declinaison (apparent geocentric), AngleHoraireGreenwich, AngleHoraireLocal,
//         HauteurGeocentrique, HauteurObservee, Azimut, AzimutGeocentrique, HauteurLeverCoucher,
//         HauteurCrepuscule (degrees);
//         SiecleJulien (T of the instant, dynamical time), TravailDouble1 to TravailDouble4,
//         RhoSinPhi, RhoCosPhi, Depression and all that CalculeTempsSideral writes: Obliquite,
//         the nutation and the mean elements are left at their values for 0 h UT of the day.
void CalculeSoleil(Définitions& d);

// Semi-diameter of the Sun at R astronomical units: arcsin(0.0046524726 / R), degrees.
float DemiDiametreSoleil(double rayonVecteur);

// Equatorial horizontal parallax of the Sun at R astronomical units: 8.794" / R, degrees.
float ParallaxeSoleil(double rayonVecteur);
