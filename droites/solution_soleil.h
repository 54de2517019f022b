// The Sun sight: its statement, its blank worksheet and its solution, written into the sight
// cells (cellules_visee.h) for the preliminary worksheet and the intercept-and-azimuth worksheet.
// Pure C++: no Qt.
#pragma once

#include <cstdint>

#include "astronomie/definitions.h"
#include "droites/messages_droite.h"

// Hourly change of the declination from the declinations at 0 h and 24 h UT of the day, and its
// correction for the minutes and seconds past the whole hour, from the declination printed at
// that whole hour.
struct VariationDeclinaison {
  int64_t d = 0;           // |rounded(25 (D24 - D0))|, tenths of a minute an hour (cell 16)
  bool croissante = true;  // |D| grows from the whole hour on: the sign text of cells 16 and 18
  int64_t correction = 0;  // rounded(d x (min + s/60)/60), tenths: the printed d x the time
  int sens = 0;            // Sgn(D24 - D0): how the correction moves the signed declination
  int64_t aLHeure = 0;     // D at the whole hour as printed (cell 15), signed tenths
  int64_t aLaVisee = 0;    // D at the sight (cell 19): aLHeure + sens x correction
};
// `aLHeure`: the declination at the whole hour in signed tenths (DixiemesVisee). Whether |D|
// grows is taken at that hour: on the day the declination changes name, |D| falls until the
// change and grows after it, whatever |D24| - |D0| says.
VariationDeclinaison VariationDeclinaisonSoleil(double d0, double d24, int minute, int seconde,
                                                int64_t aLHeure);
// The same rule for any interval: the declinations at its start and end, and the tenths of a
// minute an hour per degree of change (25 for the Sun's day, 600 for the Moon's hour).
VariationDeclinaison VariationDeclinaisonHoraire(double debut, double fin, double dixiemesParDegre,
                                                 int minute, int seconde, int64_t aLHeure);

// First correction of an observed altitude ho of the Sun's limb, in degrees, to the tenth of a
// minute: mean semi-diameter 16' (0.26666668°), less the refraction of ho, less the dip
// 0.0295 sqrt(HauteurOeil), plus the parallax in altitude cos(ho) x 6367 / 149597906 rad.
// Reads:  HauteurOeil (m; a negative height counts as 0).
// Writes: HauteurObservee := ho, and what CalculeRefractionObservee writes.
double PremiereCorrectionSoleil(Définitions& d, float ho);

// The statement of the Sun exercise.
// Reads:  DateHeureExercice, HauteurInstrumentaleInitiale, LatitudeEstimee, LongitudeEstimee,
//         HauteurOeil, Collimation, BordObserve.
// Writes: cells 1 to 400 (emptied, then the data of the sight and the statement's
//         placeholders); HauteurInstrumentaleExercice := HauteurInstrumentaleInitiale, and
//         AstreAuDessusHorizon := False when it is negative; QuadrantAzimut := 5 and
//         SigneIntercept := 3 (no result); JourJulien := DateHeureExercice with Annee to
//         Seconde, DateTexte, JourTexte and HeureTexte of that instant.
void RemplitEnonceSoleil(Définitions& d);

// The blank Sun worksheet: cells 1 to 400 emptied, then its placeholders. Nothing else.
void RemplitCanevasViergeSoleil(Définitions& d);

// The solution of the Sun exercise: the preliminary calculation, then the reduction
// (ReductionDieumegardBataille). Runs any number of times on the same data with the same
// result. The caller sets AstreAuDessusHorizon and PointVraisemblable True and PointAberrant
// False first: the run only clears the first two and sets the third.
// Reads:  DateHeureExercice, HauteurInstrumentaleInitiale, LatitudeEstimee, LongitudeEstimee,
//         Collimation, HauteurOeil, BordObserve, DeltaT, ModeSolution.
// Writes: cells 2 to 7, 14 to 16, 18 to 24, 101 to 108, 200 to 208, 300 to 304 (cell 17 keeps
//         the statement's text); HauteurInstrumentaleExercice (hi, then ho, then hv);
//         AngleHoraireLocalExercice (AHvg), DeclinaisonExercice (D at the sight),
//         DeclinaisonMemorisee (D at 0 h UT), HauteurSuffisante (ho >= 7°), AstreAuDessusHorizon
//         (cleared for a negative hi), and all that the reduction writes. Leaves
//         LatitudeObservateur and LongitudeObservateur at 0, JourJulien = DateHeureExercice with
//         Annee to Seconde of the sight, HauteurObservee = ho.
// Shows:  the reduction's messages through `affiche`.
void CalculeSolutionSoleil(Définitions& d, const AfficheMessageDroite& affiche);
