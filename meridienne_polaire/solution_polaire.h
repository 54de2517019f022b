// The pole-star sight: the latitude from one altitude of the pole star by the corrections of
// Tables A, B and C, and the pole star's azimuth, worked as on the pole-star worksheet. The
// local hour angle of Aries (AHsg) comes from its Greenwich hour angle at the whole hour of UT
// (AHso, the apparent sidereal time) and the increment at 15,0417° an hour; the three
// corrections and the azimuth are computed for the instant of the sight from the mean polar
// distance p and mean right ascension a of the sight's year:
//   A = -p cos H,  B = -(90° - delta - p) cos H + p sin H (a - alpha),  C = p²/2 sin² H tan hv,
//   Z = -p sin H / cos hv,   H = AHsg - a,   latitude = hv + A + B + C.
// Cells 300 to 304 and 3900 to 4400 (CellulesPolaire).
// Pure C++: no Qt.
#pragma once

#include <array>

#include "astronomie/definitions.h"
#include "droites/messages_droite.h"
#include "droites/preliminaires_visee.h"

// The pole-star worksheet's cells: the blank sheet's and the statement's texts, and which the
// solution writes (3914 and 3917, the whole hour and the minutes and seconds, are the
// statement's only).
extern const std::array<LigneCellulesVisee, 25> CellulesPolaire;
inline constexpr int PremiereCellulePolaire = 3900;
inline constexpr int DerniereCellulePolaire = 4400;

// The texts of the corrections and the azimuth, from a whole number of tenths t (with its sign):
//   Table A: four blanks, "+" or " -", the tenths as an altitude's minutes: "     -35,2'",
//            "    +18,0'", "    +  0,5'";
//   Table B: five blanks, "+" or " -", " 0," and the tenth: "     + 0,3'", "      - 0,3'";
//   Table C: five blanks, "+" or " -", " 0," and the tenth below 1', else units, comma and
//            tenth: "     + 0,4'", "     +1,2'".
// A value beyond its room (100,0', 1,0', 10,0') is written with all its digits.
std::string TexteTableAExercicePolaire(int64_t dixiemes);
std::string TexteTableBExercicePolaire(int64_t dixiemes);
std::string TexteTableCExercicePolaire(int64_t dixiemes);

// AHso at the sight brought within one turn: 360° taken off a value above 360° (exactly 360°
// stays, and cell 4102 stays empty). Returns whether a turn was taken off.
bool RetireUnTourAHso(double& ahso);

// The 100' test of the latitude found against the estimated latitude, in single precision:
// exactly 100' is plausible.
bool LatitudePolaireVraisemblable(float latitude, float estimee);

// The apparent place of the pole star (star record 11) at JourJulien.
// Reads:  JourJulien, DeltaT, the observer; the star file.
// Writes: SiecleJulien, the Sun's results (CalculeSoleil), the star variables as LitEtoile
//         loads record 11 (NumeroEtoile is left as it was), then AscensionDroite and
//         Declinaison := the apparent place (degrees) and the rest of CalculeEtoile's results.
// Returns false when the record cannot be read.
bool CalculePolaire(Définitions& d);

// The solution. Before writing anything it checks that the star file holds the pole star as
// record 11 (EtoilePolaireDisponible); when it does not, it returns false and changes nothing
// (MessageEtoilePolaireIntrouvable). Two runs on the same data write the same cells.
// The caller sets AstreAuDessusHorizon and PointVraisemblable True first: the run only clears
// them; it sets HauteurSuffisante either way.
// Reads:  DateHeureExercice, HauteurInstrumentaleInitiale, LatitudeEstimee, LongitudeEstimee,
//         Collimation, HauteurOeil, DeltaT (not recomputed); the star file.
// Writes: cells 3901 to 3907, 3920 to 3924, 4002 to 4006, 4102, 4103 and 300 to 304 (3914 and
//         3917 keep the statement's texts); HauteurInstrumentaleExercice (hi, ho, then hv),
//         AngleHoraireLocalExercice (AHso at the sight, then AHsg), DistancePolaireMoyenne and
//         AscensionDroiteMoyenne (degrees), AstreAuDessusHorizon (cleared for a negative hi),
//         HauteurSuffisante (hv >= 7°), PointVraisemblable (cleared beyond 100'); on the way
//         LatitudeObservateur and LongitudeObservateur := 0, JourJulien := DateHeureExercice,
//         the calendar fields (the 31 December of the mean), the star variables.
bool CalculeSolutionPolaire(Définitions& d);

// The statement: cells 3900 to 4400 emptied, then the data of the sight (3901 to 3907, 3914,
// 3917, 3920, 4002) and the placeholders (4003 to 4006, 4102, 4103, 3921, 3922, 3924, 300 to
// 304). HauteurInstrumentaleExercice := HauteurInstrumentaleInitiale, AstreAuDessusHorizon :=
// False when it is negative; JourJulien := DateHeureExercice with its calendar fields and texts.
void RemplitEnoncePolaire(Définitions& d);

// The blank worksheet: cells 3900 to 4400 emptied, then its placeholders (300 to 304 are
// overwritten), the body "Alpha Ursae Minoris ; Étoile Polaire" in cell 4002.
void RemplitCanevasViergePolaire(Définitions& d);

// The star file cannot give the pole star: the window says so and closes, nothing written.
// OK and exclamation, help context 47.
MessageDroite MessageEtoilePolaireIntrouvable();
