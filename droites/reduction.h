// Reduction of a sight by the tables of Dieumegard (computed altitude) and of Bataille
// (azimuth), worked as a navigator works it: every table value rounded as the printed tables
// give it (four decimals for Dieumegard, two for m and n, Z to the half degree, he to the whole
// minute), and each step working with the rounded values read before it.
//
// With L and D signed (north +) and P the polar angle:
//   1 - sin he = [1 - cos(L ± D)] + cos L cos D (1 - cos P)
//   Table 1 = -log10(1 - cos AHag), Table 2 = -log10(cos x) for x = L and D, S1 their sum,
//   Table 3 = 10^-S1, Table A = 1 - cos(L ± D), S2 = Table 3 + Table A = 1 - sin he;
//   tan Z = sin P / (m + n), m = sin L cos P, n = cos L tan D.
// Pure C++: no Qt.
#pragma once

#include <cstdint>

#include "astronomie/definitions.h"
#include "droites/messages_droite.h"

// --- The numbers --------------------------------------------------------------------------------

// Largest Table 1 value the table holds, that of 0°01' of hour angle: nearer to the meridian
// the body is at its culmination and the tables cannot be used.
inline constexpr float Table1Maximum = 7.3736f;

// The largest n, in hundredths (9999,99): a declination at or next to a pole gives no larger
// one, the azimuth being then that of the pole to the half degree.
inline constexpr int64_t NMaximumCentiemes = 999999;

// Every value of one reduction. Table values are whole numbers in units of 10^-4, m and n in
// hundredths, Z and Ze in tenths of a degree.
struct ReductionTables {
  float latitudeMoinsDeclinaisonSignee = 0;  // |L| - |D| (same names) or |L| + |D|
  float latitudeMoinsDeclinaison = 0;        // L ± D, never negative
  double angleAuPole = 0;                    // P, degrees, 0 to 180

  float table1 = 0;            // T1, single, with its sign (negative for AHag in 90°..270°)
  bool culmination = false;    // T1 above Table1Maximum, or AHag on the meridian: nothing below
  int64_t table1Valeur = 0;    // 10^4 T1 rounded, with its sign (from the single value)
  int64_t table2Latitude = 0;  // 10^4 (-log10 cos L), from the single value
  int64_t table2Declinaison = 0;
  int64_t s1 = 0;        // the sum of the three values above, T1 signed
  int64_t table3 = 0;    // 10^4 x 10^(-S1)
  int64_t tableA = 0;    // 10^4 (1 - cos(L ± D))
  int64_t s2Valeur = 0;  // 10^4 S2: the sum of the two values above
  float s2 = 0;          // S2 (single)

  float hauteurCalculee = 0;           // he to the whole minute, degrees (single)
  int64_t hauteurCalculeeMinutes = 0;  // the same in whole minutes, signed
  bool sousHorizon = false;   // he below 0 (a 1 - S2 past -1, the nadir, counts as -90°)

  int64_t m = 0;         // hundredths, with its sign (negative for P < 90°)
  bool mPositif = true;  // the sign text of m: "+" for P >= 90°
  int64_t n = 0;         // hundredths, positive when D lies towards the elevated pole
  bool nPositif = true;
  float mPlusN = 0;          // m + n (single)
  int64_t mPlusNValeur = 0;  // m + n in hundredths, with its sign
  int64_t z = 0;             // Z to the half degree, tenths
  bool depuisNord = true;    // Z counted from the north pole (else from the south)
  int16_t quadrant = 0;      // 1 Ze = Z, 2 Ze = 360 - Z, 3 Ze = 180 + Z, 4 Ze = 180 - Z
  int64_t azimutVrai = 0;    // Ze, tenths of a degree
};

// The reduction of latitude L (single, degrees, north +), declination D (degrees, north +) and
// local hour angle AHag (degrees, west of the meridian; brought into 0..360). For the sights and
// the great-circle route alike (the route gives its departure latitude, its arrival latitude and
// its difference of longitude). Never NaN: the arcsine and the divisions are guarded.
// `table1Maximum` is the culmination limit: the route, whose refusals are counted in whole
// minutes of longitude, gives an infinite one, so that only an hour angle of exactly 0 stops it.
ReductionTables ReduitParLesTables(float latitude, double declinaison, double angleHoraire,
                                   float table1Maximum = Table1Maximum);

// The small rules, on their own.
// L ± D before its absolute value: |L| + |D| for contrary names, else |L| - |D|.
float LatitudeMoinsDeclinaisonSignee(float latitude, double declinaison);
// P: AHag brought into 0..360, then 360 - AHag above 180.
double AngleAuPoleDe(double angleHoraire);
// Z in degrees to tenths taken at the nearest half degree: 5 x rounded(2 Z), halves to even.
int64_t ZEnDixiemes(double z);
// he to the whole minute: floor + rounded(60 x rest) / 60 (single).
float HauteurALaMinute(float hauteur);
// The same counted in whole minutes: 60 x floor + rounded(60 x rest).
int64_t MinutesEntieres(float hauteur);

// --- The sight: cells and flags of the block -----------------------------------------------------

// What one member of the family writes differently: the leading blanks of L ± D, he, the
// intercept and Z, and the cells (the star keeps its items in its own slots).
struct MembreReduction {
  int blancsLatitudeMoinsDeclinaison = 0;
  int blancsHauteurCalculee = 0;
  int blancsIntercept = 0;
  int blancsZ = 4;
  int (*cellule)(int) = nullptr;  // sight cell -> cell written
};
extern const MembreReduction ReductionSoleil;
extern const MembreReduction ReductionEtoile;
extern const MembreReduction ReductionPlanete;
extern const MembreReduction ReductionLune;

// The tail of a sight's solution.
// Reads:  LatitudeEstimee (L), DeclinaisonExercice (D), AngleHoraireLocalExercice (AHag),
//         HauteurInstrumentaleExercice (hv, the true altitude), ModeSolution.
// Writes: cells 107, 108, 200 to 208, 300 to 304 (or the member's slots);
//         LatitudeMoinsDeclinaison, LatitudeMoinsDeclinaisonMinutes (the tenths of its text),
//         AngleAuPole, CasParticulierDieumegard (False, then True for the special case in
//         solution mode); sets PointAberrant (culmination), clears AstreAuDessusHorizon (he < 0)
//         and PointVraisemblable (an intercept of 100,0' or more); Intercept, SigneIntercept,
//         QuadrantAzimut, AzimutVrai.
// Shows:  MessageCasParticulierDieumegard (special case, solution mode only) and
//         MessageCulmination (either mode) through `affiche`.
// Ends early at the culmination (cells 200 to 208 and 300 to 304 untouched) and at an
// implausible intercept (cells 208 and 300 to 304, SigneIntercept, QuadrantAzimut and
// AzimutVrai untouched).
void ReductionDieumegardBataille(Définitions& d, const AfficheMessageDroite& affiche,
                                 const MembreReduction& membre = ReductionSoleil);
