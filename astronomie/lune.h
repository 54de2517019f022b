// The Moon: 1900-epoch lunar theory (mean elements with their additive terms, 50 terms in
// longitude, 45 in latitude, 30 in parallax), then the common finish of the horizon procedures.
#pragma once

#include "astronomie/definitions.h"

// Apparent place of the Moon for the instant of the block, and its local coordinates.
// The Sun must have been computed for the same instant first: the aberration uses the Sun's
// longitude it left.
// Reads:  JourJulien (UT), DeltaT (minutes), LatitudeObservateur, LongitudeObservateur
//         (radians, west +), HauteurObservateur (m), LongitudeSoleil (degrees).
// Writes: LongitudeEcliptique, LatitudeEcliptique (geocentric, no nutation, degrees),
//         Parallaxe (equatorial horizontal parallax, 0 to 360), DemiDiametre (degrees);
//         AscensionDroite, Declinaison (apparent geocentric), AngleHoraireGreenwich,
//         AngleHoraireLocal, HauteurGeocentrique, HauteurObservee, Azimut, AzimutGeocentrique,
//         HauteurLeverCoucher (degrees; HauteurCrepuscule is left alone);
//         ElongationMoyenneLune, ArgumentLatitudeLune (the Moon's D and F, degrees, reduced),
//         LongitudeMoyenneLune, AnomalieMoyenneSoleil, AnomalieMoyenneLune, NoeudLune (the
//         values CalculeNutation left for 0 h UT, turned into degrees and reduced);
//         SiecleJulien (T of the instant), TravailDouble1 to TravailDouble4, RhoSinPhi,
//         RhoCosPhi, Depression and all that CalculeTempsSideral writes: Obliquite and the
//         nutation are left at their values for 0 h UT of the day.
void CalculeLune(Définitions& d);
