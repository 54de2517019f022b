// The Sun's upper meridian passage at the observer's longitude on a date, to the second: the
// instant of the sight of a latitude by the Sun at the meridian.
// Pure C++ (no Qt).
#pragma once

#include "astronomie/definitions.h"

// Searches, from one second before 0 h UT of the date, for the change of sign of the sine of
// the Sun's local hour angle with a positive cosine (the upper passage, not the lower): by
// hours, then by minutes, then by seconds. The result is truncated: the last whole second before
// the passage, which it precedes by less than a second. A passage in the very last second of an
// hour or minute is found through the sample at 60; one in the second before 0 h gives the
// previous day's 23 h 59 min 59 s.
// Near 180° of longitude, where a solar day can run past 24 h, a date may hold no upper passage;
// the passage nearest to the date is then taken, at the end of the day before or the start of
// the day after (never an instant where none lies).
// Reads:  Annee, Mois, Jour (UT date), LatitudeObservateur, LongitudeObservateur (radians,
//         west +), HauteurObservateur.
// Writes: Heure, Minute, Seconde (the time found; Minute is -1 for a passage in the second
//         before 0 h), Annee, Mois, Jour changed only when a neighbouring date holds the passage
//         taken, JourJulien and JourJulienAffiche (that instant,
//         UT), SinusAngleHorairePrecedent, DeltaT, SiecleJulien and the Sun's results of its
//         last sample.
// With `recalculeDeltaT` false, Delta T is taken as it stands (and not written): the meridian
// exercise works with its entry window's.
void CalculePassageMeridien(Définitions& d, bool recalculeDeltaT = true);

// One member of the family on its own: the search within the date of the calendar fields, by
// hours, minutes and seconds, with Delta T recomputed at each sample (`recalculeDeltaT`, as
// above) or taken as it stands (the meridian exercise, which works with its entry window's).
// Returns false when the date holds no upper passage (the hour search ran past 24 h: possible
// only near 180° of longitude); the time fields are then meaningless.
// Reads and writes as CalculePassageMeridien, but for JourJulienAffiche (untouched) and the
// calendar date (kept): on success Heure, Minute, Seconde and JourJulien are the time found.
bool ChercheMeridienDansLaDate(Définitions& d, bool recalculeDeltaT);
