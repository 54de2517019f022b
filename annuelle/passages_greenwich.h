// Upper meridian passages at Greenwich for a year: the first point of Aries, the Sun, the Moon
// with its variation for 10 degrees of longitude, Venus, Mars, Jupiter and Saturn, day by day,
// as texts in the cells 279 x month + 9 x day + field.
#pragma once

#include <functional>
#include <string>

#include "astronomie/definitions.h"

// Greenwich hour angle, in degrees, of one body at the instant of the block (JourJulien set,
// DeltaT of the day in force).
using AngleHoraireCorps = std::function<double(Définitions&)>;

// The bodies searched, in the order of the fields. The planet function reads NomPlanete.
struct CorpsPassages {
  AngleHoraireCorps pointVernal, soleil, lune, planete;
};

// The bodies as the astronomy procedures compute them.
CorpsPassages CorpsDuCiel();

// Cell of month m (1 to 12), day j (1 to 31) and field k (0 to 8).
inline int CellulePassage(int m, int j, int k) { return 279 * m + 9 * j + k; }

// Number of days of month m of year `annee`, as the computation counts them (31 for December,
// otherwise the day before the 1st of the next month): the Julian calendar's leap years up to
// 1582, the Gregorian calendar's after (October 1582 counts 31, the ten days dropped
// included). The page of a month draws that many rows.
int JoursDuMoisPassages(int annee, int mois);

// Texts of a field without a passage in the day: the passage time and the Moon's variation.
inline constexpr const char* PassageAbsent = "         -";
inline constexpr const char* VariationAbsente = "    -";

// Passage time "06   05   09": hours, minutes and seconds on two digits, three blanks apart.
std::string TextePassage(int heures, int minutes, int secondes);

// Moon's variation v in tenths of a minute: v = 14 gives "  1,4", v = 5 gives "    ,5".
std::string TexteVariationLune(int v);

// Title of a month page: "JUILLET 2010. - PASSAGES AU MÉRIDIEN DE GREENWICH".
std::string TitreMoisPassages(int mois, int annee);

// Search of the first upper passage after 0 h UT of the day Annee, Mois, Jour: steps of an
// hour up to heureLimite, then of a minute, then of a second, until the sine of
// (hour angle - LongitudeObservateur) changes sign while its cosine is positive. Leaves in
// Heure, Minute, Seconde the last whole second before the passage. The steps over which the
// sine cannot change sign (the tested angle grows by at most 15.2 degrees an hour) are not
// computed: the same step qualifies. heurePrevue, the hour a passage is expected in (the day
// before's, for instance), only saves work: the hour steps start an hour before it when no
// earlier step can qualify (the result is the same as from 0 h).
// Returns false when no passage lies before heureLimite h; the time fields are then set
// back to 0 h, so that nothing downstream reads a time outside the day.
// Reads:  Annee, Mois, Jour, LongitudeObservateur (radians, west +), DeltaT.
// Writes: Heure, Minute, Seconde, JourJulien, SinusAngleHorairePrecedent and what the body
//         function writes.
bool CherchePassage(Définitions& d, const AngleHoraireCorps& corps, int heureLimite,
                    int heurePrevue = 0);

// The year Annee into the cells (0 to 4000 emptied first). Delta T is computed once a day; the
// bodies' places are interpolated from places days apart (PlacesEspacees).
// progression(m) is called after each month m. The days without a passage of a body read
// PassageAbsent (and VariationAbsente for the Moon's variation).
// Reads:  Annee, HauteurObservateur.
// Writes: the cells, Mois, Jour, Heure, Minute, Seconde, JourJulien, DeltaT, JourTexte,
//         LatitudeObservateur, LongitudeObservateur, NomPlanete, MoisAffiche, NombreJoursMois,
//         SinusAngleHorairePrecedent and the results of the body procedures.
void CalculePassagesGreenwich(Définitions& d, const std::function<void(int)>& progression = {});
void CalculePassagesGreenwich(Définitions& d, const CorpsPassages& corps,
                              const std::function<void(int)>& progression = {});
