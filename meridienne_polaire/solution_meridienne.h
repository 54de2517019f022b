// Latitude by the Sun's altitude at its upper meridian passage: the passage at Greenwich, the
// longitude in time, the time of the passage at the estimated longitude, the declination
// interpolated for that time, the true altitude by two corrections, the zenith distance and the
// latitude by one of three cases. Every value is written as text into cells 1 to 28 for the
// meridian-latitude worksheet (CellulesMeridienne).
// Pure C++: no Qt.
#pragma once

#include <array>

#include "astronomie/definitions.h"
#include "droites/messages_droite.h"
#include "droites/preliminaires_visee.h"

// The meridian worksheet's cells: 1 to 28. The blank filler empties 1 to 4000 first; the
// statement empties nothing (the window empties 1 to 100 when it loads) and leaves cell 26.
extern const std::array<LigneCellulesVisee, 28> CellulesMeridienne;
inline constexpr int DerniereCelluleMeridienneVidee = 4000;

// The latitude's case, by the names (signs -1, 0, +1) of the estimated latitude and the
// declination, |Le| against |D| in single precision: 1 contrary names (L = |z - |D||), 2 the same
// name and |Le| >= |D| (L = z + |D|), 3 the same name and |Le| < |D| (L = |z - |D||). An
// estimated latitude of 0 with a declination is case 1; both 0 is case 2. The solution turns
// case 1 into 3, or 3 into 1, when the latitude found lies across the equator from the estimate.
int16_t CasLatitudeMeridienne(float latitudeEstimee, double declinaison);

// The Sun's passage at Greenwich on the date of JourJulienAffiche, to the last whole second
// before it, Delta T as it stands (the entry window's), the observer at Greenwich.
// Reads:  JourJulienAffiche (its calendar date), DeltaT, HauteurObservateur.
// Writes: JourJulienAffiche := the passage instant, TempsPassageGreenwich (UT as an angle,
//         15° an hour), cell 1 ("11h. 47m. 05s."), LatitudeObservateur and
//         LongitudeObservateur := 0, SinusAngleHorairePrecedent, JourJulien, the calendar
//         fields and the Sun's results of the last sample.
// Returns false, writing none of the three results, when the date holds no upper passage at
// Greenwich (never met: the equation of time keeps it near noon).
bool CalculePassageMeridienGreenwich(Définitions& d);

// The day of the passage: the Greenwich passage that the longitude in time brings onto the
// sight's passage (the passage at the estimated longitude that the entry window's search finds
// in the exercise date, at which the random altitude is taken). It is searched on the date of
// that passage less the longitude in time: near 180° W the day before the exercise date (its
// passage plus 11 h 58 min falls on the exercise date), near 180° E the day after.
// Reads:  DateHeureExercice (its calendar date), LongitudeEstimee, DeltaT.
// Writes: JourJulienAffiche, TempsPassageGreenwich and cell 1 of the passage kept; on the way
//         the observer (0, 0), JourJulien, the calendar fields, SinusAngleHorairePrecedent and
//         the Sun's results of the last search.
// Returns false when a search found no passage (MessagePassageIntrouvable).
bool CalculeJourPassageMeridienne(Définitions& d);

// The solution, after CalculeJourPassageMeridienne. Every total is the sum of the values the
// sheet prints above it. The time of the passage at the estimated longitude is the Greenwich
// passage (cell 1) plus or minus the longitude in time (cell 12), shown within the day (cell
// 13) with its own date (cell 28) beside the Greenwich passage's (cell 27): past 24 h it is the
// next day's. The declination (its d, its whole hour and its interpolation), the minutes and
// seconds of cell 17, the month of the second correction and the culmination are all taken at
// that one instant. The culmination is computed for the exercise's own height of eye.
// Reads:  TempsPassageGreenwich, JourJulienAffiche (the passage used), DateHeureExercice,
//         LatitudeEstimee, LongitudeEstimee, Collimation, HauteurOeil, BordObserve,
//         HauteurInstrumentaleInitiale, DeltaT.
// Writes: cells 2 to 28 (cell 1 is the passage's); CasLatitude (1, 2 or 3), HeureMeridienne,
//         DeclinaisonMemorisee (at the whole hour), Declinaison (at the passage, then the last
//         Sun), TravailSimple7 (the latitude found, without sign), AstreAuDessusHorizon
//         (culmination above 0°), HauteurSuffisante (culmination at 7° or more),
//         PointVraisemblable (the latitude found within 100' of the estimate), all three set
//         either way; LatitudeObservateur and LongitudeObservateur at the estimated position
//         (radians), JourJulien and the calendar fields of the instant above, HauteurObservee
//         (the culmination). HauteurInstrumentaleExercice ends as HauteurInstrumentaleInitiale
//         (the run works in it: hi, ho, ho + c1, hv, z), so a solve never leaves the zenith
//         distance where the next one reads the altitude; HauteurObservateur is left as found.
void CalculeSolutionMeridienne(Définitions& d);

// The statement.
// Reads:  DateHeureExercice, HauteurInstrumentaleInitiale, LatitudeEstimee, LongitudeEstimee,
//         HauteurOeil, Collimation.
// Writes: cells 2 to 9 (the data), the placeholders of cells 1, 10 to 25, 27 and 28 (cell 26 is
//         left as it is); CasLatitude := 0; HauteurInstrumentaleExercice :=
//         HauteurInstrumentaleInitiale; JourJulien := DateHeureExercice and its date texts.
void RemplitEnonceMeridienne(Définitions& d);

// The blank worksheet: cells 1 to 4000 emptied, then its placeholders; CasLatitude := 0.
void RemplitCanevasViergeMeridienne(Définitions& d);

// The refusals of the window, the Sun's own first paragraphs in the first two, in this order of
// precedence: AstreAuDessusHorizon, HauteurSuffisante, PointVraisemblable False.
MessageDroite MessageSoleilSousHorizonToutLeJour();
MessageDroite MessageSoleilCulmineTropBas();
// (The third is MessagePointInvraisemblable() of messages_droite.h.)

// A search that found no passage: "POINT ASTRO ABERRANT", OK and exclamation, context 36; the
// window closes after it.
MessageDroite MessagePassageIntrouvable();
