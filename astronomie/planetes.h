// The four navigational planets: Vénus, Mars, Jupiter, Saturne.
#pragma once

#include "astronomie/definitions.h"

// Names accepted in NomPlanete, in the order of the planet choices elsewhere (index 0 to 3).
extern const char* const NomsPlanetes[4];

// Apparent place of a planet for the instant of the block: the Sun of the instant (computed once,
// it gives the Earth's place and the Sun's longitude for the aberration), the planet's VSOP87
// place where it was when its light left it (two passes: the first gives the distance), then
// the precession, the nutation and the aberration to the apparent place, and the observer's
// horizon with the parallax shift.
// Reads:  NomPlanete, JourJulien (UT), DeltaT (minutes), LatitudeObservateur,
//         LongitudeObservateur (radians, west +), HauteurObservateur (m).
// Writes: LongitudeEcliptique (0 to 360), LatitudeEcliptique (geocentric, mean ecliptic of date,
//         at the time the light left the planet), AscensionDroite, Declinaison (apparent
//         geocentric), the hour angles, HauteurGeocentrique, HauteurObservee, Azimut,
//         AzimutGeocentrique (degrees), Parallaxe (8.794" / distance, degrees), DemiDiametre (0),
//         Phase (phase angle, degrees), Magnitude; everything
//         CalculeSoleil writes (LongitudeSoleil and RayonVecteurSoleil for the instant,
//         HauteurLeverCoucher and HauteurCrepuscule the Sun's); SiecleJulien, TravailDouble1 to 4,
//         Obliquite and the nutation (0 h UT of the day), RhoSinPhi, RhoCosPhi, Depression.
// The magnitude is that of Mallama and Hilton (2018), Saturn's with its rings.
// Returns false, and changes nothing, when NomPlanete is none of the four names.
bool CalculePlanete(Définitions& d);

// Visual magnitude of planet p (0 to 3, as NomsPlanetes) at r au from the Sun and delta au from
// the Earth, at phase angle `phase` (degrees): Mallama and Hilton (2018), "Computing apparent
// planetary magnitudes for The Astronomical Almanac", their formulas for the phase angles seen
// from the Earth. Saturn's is that of the globe with its rings, from the Saturnicentric latitudes
// of the Sun and the Earth over the ring plane (degrees; the rings' effective tilt is the square
// root of their product, 0 when the Sun and the Earth are on either side). Mars without the
// corrections for the face it shows and its season (0.06 at most), as Skyfield leaves them.
double MagnitudePlanete(int p, double r, double delta, double phase, double latitudeSoleil,
                        double latitudeTerre);
