// The planet sight: its statement, its blank worksheet and its solution, written into the sight
// cells 1 to 600 of CellulesTexte, which the planet worksheet and the intercept-and-azimuth
// worksheet draw.
//
// The hour angle is built as on the worksheet: the Greenwich hour angle at the whole hour of UT,
// the increment at 15° an hour, and the correction for v, the excess of the planet's hourly
// change of hour angle over 15°, taken from the hour angles at 0 h and 24 h of the day; the
// declination at the whole hour is corrected by its hourly change d, as for the Sun. The first
// correction (refraction and dip) and the second (the parallax in altitude) give the true
// altitude; the Dieumegard and Bataille tables do the rest (reduction.h).
// Pure C++: no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "astronomie/definitions.h"
#include "droites/messages_droite.h"
#include "droites/preliminaires_visee.h"

// The planet that a name stands for: `nom` when it is one of "Vénus", "Mars", "Jupiter",
// "Saturne", else the planet of the exercise record (PlaneteExercice, 0 to 3; any other number
// is Vénus). Never a name that CalculePlanete refuses.
std::string NomPlaneteVisee(const std::string& nom, int16_t planeteExercice);

// What the exercise window takes once, at its load, and gives to every statement and solution:
// a printer test page printed in between computes today's planets (NomPlanete "Saturne" and
// today's DeltaT at its end).
struct DonneesPlaneteExercice {
  std::string planete;  // NomPlaneteVisee(NomPlanete, PlaneteExercice)
  double deltaT = 0;    // DeltaT of the instant of the sight, minutes
};
// Reads: NomPlanete, PlaneteExercice, DeltaT.
DonneesPlaneteExercice PrendDonneesPlanete(const Définitions& d);

// v, arc-minutes an hour, single: the change of the Greenwich hour angle from 0 h to 24 h,
// brought within ±180° (it passed 360° or went back across 0° during the day), x 60 / 24.
float ExcesHoraire(double angleHoraire0h, double angleHoraire24h);

// The hour angles of the worksheet, from the Greenwich hour angle at the whole hour and at 0 h
// and 24 h of the day (degrees), the minutes and seconds of the sight and the estimated
// longitude (degrees, west +).
// The lines in tenths of a minute as the sheet prints them; AHao is the sum of its printed terms.
struct AnglesHorairesPlanete {
  int64_t angleHoraireHeure = 0;  // at the whole hour (103)
  int64_t increment = 0;          // 15 x (min/60 + s/3600), single (104)
  float v = 0;                    // ExcesHoraire (500, its sign 501)
  int64_t correctionV = 0;        // printed |v| x the time past the whole hour, tenths (502)
  int64_t ahao = 0;               // whole hour + increment ± correction for v, not reduced (105)
  int64_t ahag = 0;               // AHag, 0 to 360 (106)
};
AnglesHorairesPlanete CalculeAnglesHorairesPlanete(double angleHoraireHeure, double angleHoraire0h,
                                                   double angleHoraire24h, int minute, int seconde,
                                                   float longitude);
// Their texts: cells 104 to 106 and 500 to 502 (the solution writes cell 103 from its first
// call).
void EcritAnglesHorairesPlanete(Définitions& d, const AnglesHorairesPlanete& a);

// The second correction c2 = cos(h) x parallax x 60 arc-minutes, single, of the altitude h = ho
// + first correction (degrees) and the equatorial horizontal parallax (degrees).
float DeuxiemeCorrectionPlanete(float hauteur, double parallaxe);

// The planet's cell map: the sight cell, the blank worksheet's placeholder, the statement's
// placeholder, written by the solution. Every other cell of 1 to 600 stays empty.
extern const std::array<LigneCellulesVisee, 42> CellulesPlaneteVisee;

// The statement.
// Reads:  DateHeureExercice, HauteurInstrumentaleInitiale, LatitudeEstimee, LongitudeEstimee,
//         HauteurOeil, Collimation; `planete`.
// Writes: cells 1 to 600 (emptied, then the data of the sight and the placeholders);
//         NomPlanete := planete.planete; HauteurInstrumentaleExercice :=
//         HauteurInstrumentaleInitiale, AstreAuDessusHorizon := False when it is negative;
//         SigneIntercept := 3, QuadrantAzimut := 5; JourJulien := DateHeureExercice with Annee
//         to Seconde of that instant, and the texts of FormateDateHeure.
void RemplitEnoncePlanete(Définitions& d, const DonneesPlaneteExercice& planete);

// The blank planet worksheet: cells 1 to 600 emptied, then its placeholders. Nothing else.
void RemplitCanevasViergePlanete(Définitions& d);

// The solution: seven CalculePlanete calls (whole hour, 0 h and 24 h for v, whole hour, whole
// hour for the declination, 0 h and 24 h for d), then the reduction. The caller sets
// AstreAuDessusHorizon, HauteurSuffisante and PointVraisemblable True and PointAberrant False
// first; the run clears the first three (negative hi or he, ho under 7°, intercept of 100' or
// more) and sets the last (culmination).
// Reads:  DateHeureExercice, HauteurInstrumentaleInitiale, LatitudeEstimee, LongitudeEstimee,
//         Collimation, HauteurOeil, ModeSolution; `planete` (name, Delta T).
// Writes: cells 2 to 7, 14 to 24, 101 to 108, 200 to 208, 300 to 304, 500 to 502; NomPlanete
//         and DeltaT from `planete`; HauteurInstrumentaleExercice (hi, ho, ho + c1, then hv);
//         AngleHoraireLocalExercice (AHag); DeclinaisonExercice (D at the sight);
//         DeclinaisonMemorisee (D at 0 h UT); HauteurSuffisante (ho >= 7°); all that the
//         reduction writes. Leaves LatitudeObservateur and LongitudeObservateur at 0, JourJulien
//         = DateHeureExercice with Annee to Seconde of the sight, HauteurObservee = ho, the
//         planet's results of 24 h UT of the day of the sight.
// Shows:  the reduction's messages through `affiche`.
void CalculeSolutionPlanete(Définitions& d, const DonneesPlaneteExercice& planete,
                            const AfficheMessageDroite& affiche);
