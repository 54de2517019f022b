// The star sight: its statement, its blank worksheet and its solution, written into the star's
// own slots of CellulesTexte (CelluleEtoile: 3900 to 4400), which the star worksheet and the
// star copy of the intercept-and-azimuth worksheet draw.
//
// The hour angle is built as on the worksheet: AHso, the Greenwich hour angle of the first point
// of Aries, at the whole hour of UT, plus the increment at 15° 2,5' an hour, plus the star's
// sidereal hour angle AV = 360° - its right ascension, giving AHao (360° taken off once), then
// the estimated longitude, giving AHag. One correction (refraction and dip) gives the true
// altitude; the Dieumegard and Bataille tables do the rest (reduction.h).
// Pure C++: no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "astronomie/definitions.h"
#include "droites/messages_droite.h"
#include "droites/preliminaires_visee.h"

// What the exercise window takes once, at its first activation, and gives to every statement
// and solution: a printer test page printed in between rewrites the star table, DateTexte and
// DeltaT, and a statement clears the slots where the table of a star past the 169th lies.
struct DonneesEtoileExercice {
  int16_t numero = 1;       // NumeroEtoile
  std::string designation;  // "Alpha Canis Majoris; Sirius" (slot 4002)
  std::string dateTexte;    // DateTexte as the entry window left it (slot 3902)
  double deltaT = 0;        // DeltaT of the instant of the sight, minutes
  bool lisible = false;     // the star's record was read: without it the exercise does not open
};

// Reads:  EtoileExercice, NombreEtoiles, the star table (cells 23 n + 2, + 4, + 5 of star n),
//         DateTexte, DeltaT, the star file.
// Writes: NumeroEtoile := EtoileExercice brought into 1 to NombreEtoiles (a number below 1 is
//         star 1); the star variables of LitEtoile; TravailTexte1.
// `lisible` is false when NombreEtoiles is 0 or the record cannot be read.
DonneesEtoileExercice PrendDonneesEtoile(Définitions& d);

// The hour angles of the worksheet, from AHso at the whole hour (degrees), the minutes and
// seconds of the sight, the star's apparent right ascension (degrees) and the estimated
// longitude (degrees, west +).
// Each line in tenths of a minute as the sheet prints it; a total is the sum of its printed terms.
struct AnglesHorairesEtoile {
  int64_t ahsoHeure = 0;  // AHso at the whole hour, in 0 to 360 (slot 4003)
  int64_t increment = 0;  // 15.041666666666666 x (min/60 + s/3600), single (4004)
  int64_t ahso = 0;       // AHso at the sight, the sum of the two, not reduced (4005)
  int64_t av = 0;         // 360 - right ascension, single (4100)
  int64_t ahaoBrut = 0;   // AHso + AV (4101)
  bool moins360 = false;  // AHso + AV above 360: "360°" taken off once (4102)
  int64_t ahao = 0;       // 4103
  int64_t ahag = 0;       // AHag, 0 to 360 (4006)
};
AnglesHorairesEtoile CalculeAnglesHorairesEtoile(double ahsoHeure, int minute, int seconde,
                                                 double ascensionDroite, float longitude);
// Their texts: slots 4003 to 4006 and 4100 to 4103.
void EcritAnglesHorairesEtoile(Définitions& d, const AnglesHorairesEtoile& a);

// The star's cell map: the sight cell (its slot is CelluleEtoile of it), the blank worksheet's
// placeholder, the statement's placeholder, written by the solution. Every other slot of 3900
// to 4400 stays empty after the statement.
extern const std::array<LigneCellulesVisee, 43> CellulesEtoileVisee;

// The statement.
// Reads:  DateHeureExercice, HauteurInstrumentaleInitiale, LatitudeEstimee, LongitudeEstimee,
//         HauteurOeil, Collimation; `etoile` (designation and date).
// Writes: slots 3900 to 4400 (emptied, then the data of the sight and the placeholders);
//         HauteurInstrumentaleExercice := HauteurInstrumentaleInitiale, AstreAuDessusHorizon :=
//         False when it is negative; SigneIntercept := 3, QuadrantAzimut := 5; JourJulien :=
//         DateHeureExercice with Annee to Seconde of that instant.
void RemplitEnonceEtoile(Définitions& d, const DonneesEtoileExercice& etoile);

// The blank star worksheet: cells 1 to 600 emptied, then each placeholder into its cell and
// into its star slot (the other slots keep their texts); SigneIntercept := 3, QuadrantAzimut := 5.
void RemplitCanevasViergeEtoile(Définitions& d);

// The solution. Returns false, having written nothing, when the star's record cannot be read.
// The caller sets AstreAuDessusHorizon, HauteurSuffisante and PointVraisemblable True and
// PointAberrant False first; the run clears the first three (negative hi or he, ho under 7°,
// intercept of 100' or more) and sets the last (culmination).
// Reads:  DateHeureExercice, HauteurInstrumentaleInitiale, LatitudeEstimee, LongitudeEstimee,
//         Collimation, HauteurOeil, ModeSolution; `etoile` (number, designation, date, Delta T).
// Writes: slots 3901 to 3907, 3917, 3919 to 3922, 3924, 4002 to 4008, 4100 to 4103, 4200 to
//         4208, 4300 to 4304 (3914 keeps the statement's text); NumeroEtoile and DeltaT from
//         `etoile`; HauteurInstrumentaleExercice (hi, ho, then hv); AngleHoraireLocalExercice
//         (AHag); DeclinaisonExercice (the apparent declination); HauteurSuffisante (ho >= 7°);
//         all that the reduction writes. Leaves LatitudeObservateur and LongitudeObservateur at
//         0, JourJulien = DateHeureExercice with Annee to Seconde of the sight, HauteurObservee
//         = ho, and the Sun's and the star's results of the instant.
// Shows:  the reduction's messages through `affiche`.
bool CalculeSolutionEtoile(Définitions& d, const DonneesEtoileExercice& etoile,
                           const AfficheMessageDroite& affiche);
