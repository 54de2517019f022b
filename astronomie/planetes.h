// The four navigational planets: Vénus, Mars, Jupiter, Saturne.
#pragma once

#include "astronomie/definitions.h"

// Names accepted in NomPlanete, in the order of the planet choices elsewhere (index 0 to 3).
extern const char* const NomsPlanetes[4];

// Apparent place of a planet for the instant of the block, from the 1900 mean elements of
// Meeus's Astronomical Formulae for Calculators (Mars without perturbations, Jupiter and Saturn
// with their mutual ones), corrected once for light time (always two passes), then the
// observer's horizon with the parallax shift.
// Reads:  NomPlanete, JourJulien (UT), DeltaT (minutes), LatitudeObservateur,
//         LongitudeObservateur (radians, west +), HauteurObservateur (m).
// Writes: LongitudeEcliptique (0 to 360), LatitudeEcliptique (geocentric, at the time the light
//         left the planet), AscensionDroite, Declinaison (apparent geocentric), the hour angles,
//         HauteurGeocentrique, HauteurObservee, Azimut, AzimutGeocentrique (degrees),
//         Parallaxe (8.794" / distance, degrees), DemiDiametre (0), Phase (phase angle,
//         degrees), Magnitude; TempsLumiere (0 on return); everything CalculeSoleil writes
//         (LongitudeSoleil and RayonVecteurSoleil for the instant, HauteurLeverCoucher and
//         HauteurCrepuscule the Sun's); SiecleJulien, ElementsPlanete, TravailDouble1 to 4,
//         TravailSimple1 to 4 (the magnitude coefficients), Obliquite and the nutation (0 h UT
//         of the day), RhoSinPhi, RhoCosPhi, Depression.
// Returns false, and changes nothing, when NomPlanete is none of the four names.
bool CalculePlanete(Définitions& d);

// Orbital elements of planet k (index in NomsPlanetes) at T Julian centuries of dynamical time
// from 1900 January 0.5, each angle reduced by whole turns (degrees, a in astronomical units);
// with the perturbations of Jupiter and Saturn when `perturbes`. One pass of CalculePlanete
// starts from them.
struct ElementsOrbitaux {
  double L, a, e, i, omega, noeud, M;
};
ElementsOrbitaux ElementsPlaneteA(int planete, double T, bool perturbes);

// Eccentric anomaly E (degrees) of Kepler's equation E - e (180/pi) sin E = M, by Newton's
// method from E = M until two values differ by less than 1e-11 degree, at most 50 steps (the
// planets need a handful; the cap ends an iteration that would never settle).
double AnomalieExcentrique(double M, double e);
