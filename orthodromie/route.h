// The great-circle route from a departure (L1, G1) to an arrival (L2, G2), worked as a sight is
// worked with the tables of Dieumegard and Bataille: the arrival latitude plays the
// declination, the difference of longitude G2 - G1 the local hour angle. The computed altitude
// he gives the distance 90° - he (a minute of arc a mile), Bataille's m and n the angle Z and
// the initial course. Every value is written as text into cells 1 to 400 for the two pages of
// the route worksheet (CellulesOrthodromie).
//
// Positions are whole degrees and minutes (the dialogs'): every difference is taken to the
// whole minute, so that the sheet shows and the tables are entered with 4° 0' where two
// single-precision longitudes differ by 3,9999998°.
// Pure C++: no Qt.
#pragma once

#include <array>
#include <string>

#include "astronomie/definitions.h"
#include "droites/messages_droite.h"
#include "droites/preliminaires_visee.h"
#include "droites/textes_visee.h"

// The route worksheet's cells. Both fillers empty cells 1 to 400 first; the solution writes
// over them without emptying and keeps the statement's cells 3 to 6.
extern const std::array<LigneCellulesVisee, 31> CellulesOrthodromie;
inline constexpr int PremiereCelluleOrthodromie = 1;
inline constexpr int DerniereCelluleOrthodromie = 400;

// --- Texts -------------------------------------------------------------------------------
// Each splits its value with DecoupeALaMinute (never 60 minutes, never a degree lost); two
// blanks stand for a missing digit of the degrees; the minutes have two digits.

// Angle (cells 7 to 10, 108), degrees on three digits' room: "  45° 30'", "    5° 00'",
// "123° 07'".
std::string TexteAngleRoute(double degres);
// Position of the statement (cells 3 to 6): the Angle, then " N"/" S" (latitude) or " W"/" E"
// (longitude, west +): "  45° 00' N", "  10° 00' W", "    0° 00' N".
std::string TextePositionRoute(float valeur, Coordonnee genre);
// Latitude of the solution (cells 11, 12): two blanks, two-digit degrees, minutes, hemisphere:
// "  45° 00' N", "  05° 30' S".
std::string TexteLatitudeRoute(float latitude);
// Difference of latitude (cell 13): two blanks, degrees (two more blanks below 10), minutes:
// "    5° 00'", "  12° 30'".
std::string TexteDifferenceLatitudeRoute(double degres);
// Computed altitude and distance (cells 207, 208): "53° 23'", "  0° 00'".
std::string TexteAltitudeRoute(double degres);
// The distance in miles (cells 209 to 213) from the distance in degrees.
struct TextesMilles {
  std::string degres;         // 209: "36°   × 60 :"
  std::string degresMilles;   // 210: "2160 milles"
  std::string minutes;        // 211: "37'"
  std::string minutesMilles;  // 212: "    37 milles"
  std::string milles;         // 213: "2197 milles"
};
TextesMilles TextesDistanceEnMilles(double distance);

// --- The route ---------------------------------------------------------------------------

// The two routes the tables cannot work, refused by the exercise window before the statement.
enum class RefusRoute {
  Aucun,
  MemeMeridien,    // G2 - G1 of 0' or 360° 0' (to the whole minute)
  PlusDe90Degres,  // longer than 90° of arc (antipodes included), or a negative he of the tables
};
// Reads:  LatitudeEstimee, LongitudeEstimee, LatitudeArrivee, LongitudeArrivee.
// Writes: AngleHoraireLocal := |G2 - G1| in radians (what page 1 reads until the solution);
//         TravailDouble1 := sin L1 sin L2 + cos L1 cos L2 cos(G2 - G1).
RefusRoute VerifieRouteOrthodromie(Définitions& d);

// The refusal boxes: "CALCUL IMPOSSIBLE AVEC LES TABLES DE DIEUMEGARD", OK, Help and the
// exclamation icon; context 50 (same meridian) or 27 (over 90°). Aucun gives an empty message.
MessageDroite MessageCalculImpossible(RefusRoute refus);

// The statement: cells 1 to 400 emptied, the four positions in cells 3 to 6, the statement's
// placeholders; QuadrantAzimut := 5.
void PrepareEnonceOrthodromie(Définitions& d);

// The blank worksheet: cells 1 to 400 emptied, the blank placeholders; QuadrantAzimut := 5.
void RemplitCanevasViergeOrthodromie(Définitions& d);

// The turns added to G2 - G1 (to the whole minute) to bring it within 0° to 360°, the line
// "Si G2 - G1 < 0°" of page 1: 1 for a negative difference, 2 below -360° (longitudes beyond 180°,
// which the dialogs accept: 180° 30' W to 180° 30' E is -361° 0'), -1 for one taken off a
// difference above 360° (180° 30' E to 180° 30' W is 361° 0'), 0 otherwise.
// Reads:  LongitudeEstimee (G1), LongitudeArrivee (G2).
int ToursAjoutesRoute(const Définitions& d);
// G2 - G1 to the whole minute with those turns, 0° to 360° in minutes of arc: page 1's row 28,
// from the two longitudes alone, whatever the mode left in AngleHoraireLocal.
int64_t DifferenceLongitudesRouteMinutes(const Définitions& d);

// The solution (solution mode; the window sets ModeSolution True first). With G2 - G1 (to the
// whole minute, one turn taken off a difference of 360° or more: 180° 30' E to 180° 30' W is
// 1° 0' to the west) as the hour angle, L1 as the latitude and L2 as the declination, through
// the sights' reduction (ReduitParLesTables).
// Reads:  LatitudeEstimee (L1), LongitudeEstimee (G1), LatitudeArrivee (L2),
//         LongitudeArrivee (G2), ModeSolution.
// Writes: cells 7 to 13, 108, 200 to 213, 300 to 304 (3 to 6 are the statement's);
//         AngleHoraireLocal (G2 - G1, degrees, 0 to 360), AngleAuPole (P, radians, 0 to pi),
//         LatitudeMoinsDeclinaison (|L1 - L2|), CasParticulierDieumegard (set True for the
//         special case of Table 1 in solution mode; never cleared), QuadrantAzimut (the course
//         rule, 1 to 4), AzimutVrai (the course, degrees).
// Shows:  MessageCasParticulierDieumegard through `affiche` (G2 - G1 between 90° and 270°, in
//         solution mode).
// Returns false, after cells 7 to 13 and 108, for a difference of longitude of 0 (a route the
// window refuses): the tables have no value there.
bool CalculeSolutionOrthodromie(Définitions& d, const AfficheMessageDroite& affiche);
