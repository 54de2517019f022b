// The Moon sight: its statement, its blank preliminary worksheet and its solution, written into
// the sight cells (CellulesLune) for the Moon's preliminary worksheet and the
// intercept-and-azimuth worksheet.
//
// The navigator reads the Moon's Greenwich hour angle and declination in the daily pages at the
// whole hours of UT before and after the sight, and interpolates: the increment at 14°19' an
// hour for the minutes and seconds, the correction for v (the excess of the hour's change over
// 14°19', always added) and the correction for d. The instrumental altitude is corrected for the
// collimation, then the dip, then refraction, parallax in altitude and semi-diameter together,
// and the diameter for the upper limb; the reduction by the tables follows.
// Pure C++: no Qt.
#pragma once

#include <array>

#include "astronomie/definitions.h"
#include "droites/messages_droite.h"
#include "droites/preliminaires_visee.h"

// The Moon's sight cells: the blank sheet's placeholders (its own), the statement's, and which
// the solution writes (cell 17 is the statement's only, 501 nobody's). Every other cell from 1
// to 600 stays empty after either filler.
extern const std::array<LigneCellulesVisee, 43> CellulesLune;
inline constexpr int PremiereCelluleLune = 1;
inline constexpr int DerniereCelluleLune = 600;

// The increment of the Moon's hour angle in the interpolation tables: 14°19' an hour.
inline constexpr double IncrementHoraireLune = 14.316666666666666;

// The statement of the Moon exercise.
// Reads:  DateHeureExercice, HauteurInstrumentaleInitiale, LatitudeEstimee, LongitudeEstimee,
//         HauteurOeil, Collimation, BordObserve.
// Writes: cells 1 to 600 (emptied, then the data of the sight, cell 17 and the statement's
//         placeholders); HauteurInstrumentaleExercice := HauteurInstrumentaleInitiale, and
//         AstreAuDessusHorizon := False when it is negative; SigneIntercept := 3 and
//         QuadrantAzimut := 5 (no result); JourJulien := DateHeureExercice with Annee to
//         Seconde and the date texts of that instant.
void RemplitEnonceLune(Définitions& d);

// The blank Moon worksheet: cells 1 to 600 emptied, then its placeholders; SigneIntercept := 3,
// QuadrantAzimut := 5.
void RemplitCanevasViergeLune(Définitions& d);

// The solution of the Moon exercise: the preliminary calculation, then the reduction
// (ReductionDieumegardBataille, the Moon's member). Two runs on the same data give the same
// cells and values. The caller sets AstreAuDessusHorizon, HauteurSuffisante and
// PointVraisemblable True and PointAberrant False first: the run sets HauteurSuffisante, only
// clears the other two and only sets the last.
// Every Moon is computed after the Sun of the same instant.
// Reads:  DateHeureExercice, HauteurInstrumentaleInitiale, LatitudeEstimee, LongitudeEstimee,
//         Collimation, HauteurOeil, BordObserve (1 the upper limb, any other value the lower),
//         DeltaT (not recomputed), ModeSolution.
// Writes: cells 2 to 7, 14 to 16, 18 to 26, 101 to 108, 200 to 208, 300 to 304, 500 and 502
//         (cells 17 and 501 keep their text); HauteurInstrumentaleExercice (hi, ho, ha, then
//         hv); AngleHoraireLocalExercice (AHag), DeclinaisonExercice (D at the sight),
//         DeclinaisonMemorisee (D at the whole hour), ParallaxeEnHauteur, DiametreLune
//         (degrees), SecondeCorrectionLune (arc-minutes), HauteurSuffisante (hv >= 7°),
//         AstreAuDessusHorizon (cleared for a negative hi), and all that the reduction writes.
//         Leaves JourJulien = DateHeureExercice with Annee to Seconde of the sight,
//         LatitudeObservateur and LongitudeObservateur at the estimated position (radians).
// Shows:  the reduction's messages through `affiche`.
void CalculeSolutionLune(Définitions& d, const AfficheMessageDroite& affiche);
