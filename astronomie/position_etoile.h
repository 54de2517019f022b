// Apparent place of a star for an instant, from its mean place at the catalogue epoch.
#pragma once

#include "astronomie/definitions.h"

// Julian day (UT) of the catalogue epoch of the star file, 2000 January 8.0.
inline constexpr double EpoqueCatalogueEtoiles = 2451551.5;

// Proper motion from the catalogue epoch, light deflection by the Sun, annual aberration from
// the Earth's velocity, precession and nutation to the true equator and equinox of date
// (ERFA: IAU 2006/2000A), all taken rigorously, so that a star near the pole keeps its right
// ascension to the second of arc; then the observer's horizon without parallax shift.
// Reads:  AscensionDroite, Declinaison (mean place at the catalogue epoch, degrees, as LitEtoile
//         leaves it), MouvementPropreAD (seconds of arc of right ascension a year),
//         MouvementPropreDec (seconds of arc a year), JourJulien (UT), DeltaT (minutes),
//         LatitudeObservateur, LongitudeObservateur (radians, west +), HauteurObservateur (m).
//         (The Sun, the obliquity and the nutation left in the block are not read.)
// Writes: AscensionDroite (apparent, 0 to 360), Declinaison (apparent), AngleHoraireGreenwich,
//         AngleHoraireLocal, HauteurGeocentrique, HauteurObservee (geocentric altitude +
//         refraction + dip), Azimut, AzimutGeocentrique (degrees); Depression; scratch
//         TravailDouble1 to TravailDouble4, TravailAzimut, and all that CalculeTempsSideral
//         writes (SiecleJulien and JourJulien are back to their values on entry).
// The mean place is consumed: a second call needs LitEtoile again.
void CalculeEtoile(Définitions& d);

// A star's mean place made ready for its apparent places at many instants: brought back to the
// mean equator and equinox and to the epoch of J2000.0 (radians), with its proper motion
// (radians a year). A set of landmarks prepares its stars once for all its instants.
struct PlaceMoyenneJ2000 {
  double alpha = 0, delta = 0, mouvementAD = 0, mouvementDec = 0;
};
// From the mean place at the catalogue epoch (degrees) and the proper motion (seconds of arc a
// year), as LitEtoile leaves them.
PlaceMoyenneJ2000 EtoileVersJ2000(double ascensionDroite, double declinaison,
                                  double mouvementAD, double mouvementDec);

// The apparent right ascension (0 to 360) and declination, degrees, of the star for the instant
// jourJulien (UT) and deltaT (minutes): to the last bit those CalculeEtoile leaves, without the
// observer's horizon. Touches nothing in the block.
void PlaceApparenteEtoile(const PlaceMoyenneJ2000& e, double jourJulien, double deltaT,
                          double& ascensionDroite, double& declinaison);

// An upper bound (radians) of the angle between the direction alpha, delta of a star without
// proper motion and its apparent place at the instant (the precession and nutation since J2000.0,
// the equation of the origins, the annual aberration, the light deflection by the Sun).
double EcartMaximalPlaceApparente(double jourJulien, double deltaT);
