// The observer's horizon: apparent place (nutation and aberration), hour angles, altitude and
// azimuth, parallax, refraction and dip of the sea horizon. The common finish of every body
// procedure, and the small procedures the tables and sight solutions call on their own.
//
// Conventions: angles in degrees, but the observer's latitude and longitude in radians;
// latitudes and declinations north +, longitudes WEST + (local hour angle = Greenwich hour
// angle - longitude); azimuths from north through east, 0 to 360; heights in metres.
#pragma once

#include <array>

#include "astronomie/definitions.h"

// Which body the finish is working for: it decides the parallax shift and which of the
// rising/setting and twilight altitudes are written.
enum class GenreAstre {
  Soleil,   // parallax shift, HauteurLeverCoucher and HauteurCrepuscule
  Lune,     // parallax shift, HauteurLeverCoucher
  Planete,  // parallax shift only
  Etoile,   // no parallax shift (the star's place is geocentric)
};

// Geocentric terms of the observer (Earth's flattening 1/298.257, equatorial radius 6378140 m).
// Reads:  LatitudeObservateur (radians), HauteurObservateur (m).
// Writes: RhoSinPhi, RhoCosPhi (Earth's equatorial radii); scratch TravailDouble1, TravailDouble2.
void CalculeTermesParallaxe(Définitions& d);

// Adds to a true altitude the refraction of that altitude.
// Reads:  HauteurObservee (a true altitude, degrees).
// Writes: HauteurObservee (+ refraction), TravailDouble1 (the refraction, degrees);
//         scratch TravailDouble2, TravailDouble3.
void AjouteRefraction(Définitions& d);

// Adds the dip of the sea horizon, 0.0295 sqrt(height) degrees (a negative height counts as 0).
// Reads:  HauteurObservateur (m), HauteurObservee (degrees).
// Writes: HauteurObservee (+ dip), Depression (arc-minutes), TravailDouble1 (the dip, degrees).
void AjouteDepression(Définitions& d);

// Refraction of an observed altitude; the caller subtracts it itself.
// Reads:  HauteurObservee (an observed altitude, degrees), left unchanged.
// Writes: Refraction (arc-minutes), TravailDouble1 (the same, degrees);
//         scratch TravailDouble2, TravailDouble3.
void CalculeRefractionObservee(Définitions& d);

// Refraction of a true altitude (degrees), returned in arc-minutes. Takes the high-altitude
// constants of the observed-altitude formula and the low-altitude ones of AjouteRefraction.
// Touches nothing in the block.
double RefractionHauteurVraie(double hauteur);

// The Sun's second correction of an observed altitude, arc-minutes, by month (January first):
// the month's semi-diameter S less the mean 16' that the first correction adds, S - 16' for the
// lower limb and -S - 16' for the upper limb. One table for the navigation tables, which print
// it, and for the Sun's sight and meridian sheets, which apply it.
struct SecondeCorrection {
  float inferieur;
  float superieur;
};
extern const std::array<SecondeCorrection, 12> CorrectionMensuelleSoleil;

// Nutation and aberration (constant 20.49") of a geocentric place, all four corrections
// computed from the uncorrected place. The Moon takes the nutation alone: it shares the Earth's
// motion round the Sun, and its light time is in the place it comes with.
// Reads:  AscensionDroite, Declinaison (geocentric, mean equator of date, degrees), Obliquite,
//         NutationLongitude, NutationObliquite (degrees), LongitudeSoleil (degrees, as
//         CalculeSoleil left it; not for the Moon).
// Writes: AscensionDroite (apparent, brought into 0 to 360), Declinaison (apparent);
//         TravailDouble1 to TravailDouble4 (the nutation and aberration corrections, degrees;
//         the aberration 0 for the Moon).
void CorrigePositionApparente(Définitions& d, GenreAstre genre);

// Hour angles, altitude and azimuth of the apparent place for the observer, with the parallax
// shift (but for a star), refraction and dip.
// Reads:  AscensionDroite, Declinaison (apparent geocentric), JourJulien, DeltaT,
//         LatitudeObservateur, LongitudeObservateur (radians), HauteurObservateur (m),
//         Parallaxe, DemiDiametre (degrees).
// Writes: AngleHoraireGreenwich, AngleHoraireLocal (geocentric, 0 to 360), HauteurGeocentrique,
//         AzimutGeocentrique, HauteurObservee (topocentric, stars geocentric, + refraction + dip),
//         Azimut (topocentric, stars geocentric); HauteurLeverCoucher (Sun, Moon) and
//         HauteurCrepuscule (Sun), taken before refraction and dip; RhoSinPhi, RhoCosPhi (not
//         for a star), Depression, TravailAzimut, TravailDouble1 (the dip, degrees),
//         TravailDouble4 (the apparent geocentric declination), and all that
//         CalculeTempsSideral writes: Obliquite and the nutation are left at 0 h UT of the day.
//         AscensionDroite and Declinaison are the apparent geocentric place again on return.
void CalculeCoordonneesLocales(Définitions& d, GenreAstre genre);
