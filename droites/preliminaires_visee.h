// What the altitude sights share in their statements and preliminary calculations: the data of
// the sight as every statement and solution write it, the time of the sight split at its whole
// hour of Greenwich, the local hour angle from the hour angle at Greenwich and the estimated
// longitude, the single correction of an observed altitude for refraction and dip, and the Sun's
// second correction by month. What differs from one body to another is a row (MembreEnonce) or a
// parameter, never a copy.
// Pure C++: no Qt.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "astronomie/definitions.h"
#include "droites/textes_visee.h"

// How one body writes the data of its sight.
// The time of the sight is "09 h 05 min 07 s" for every body.
struct MembreEnonce {
  int blancsPosition;     // before the latitude and longitude texts
  int blancsCollimation;  // before both collimation texts
  int blancsHauteur;      // before the instrumental altitude
  int (*cellule)(int);    // sight cell -> cell written
};
// The Sun: "    47° 30' N", six blanks, "35°   7,4'", cells as they are.
extern const MembreEnonce EnonceSoleil;
// The star: "  47° 30' N", six blanks, "35°   7,4'", its own slots.
extern const MembreEnonce EnonceEtoile;
// The planet: "  47° 30' N", nine blanks, "  35°   7,4'", cells as they are.
extern const MembreEnonce EnoncePlanete;
// The Moon: "  47° 30' N", seven blanks, "35°   7,4'", cells as they are.
extern const MembreEnonce EnonceLune;
// The pole star: as the Moon, in the star's slots (3901 to 3907, 4002).
extern const MembreEnonce EnoncePolaire;

// Every run of a statement or a solution starts again from the validated instrumental altitude.
// Writes: HauteurInstrumentaleExercice := HauteurInstrumentaleInitiale; AstreAuDessusHorizon :=
//         False when it is negative (never True).
void RestaureHauteurInstrumentale(Définitions& d);

// The data of the sight, the same texts in the statement and in the solution: cell 101 the time,
// 2 `date`, 3 and 4 the estimated position, 5 the height of eye, 6 the collimation, 7 the
// instrumental altitude as HauteurInstrumentaleExercice holds it, 102 `astre` (each through the
// member's cell).
// Reads:  DateHeureExercice, LatitudeEstimee, LongitudeEstimee, HauteurOeil, Collimation,
//         HauteurInstrumentaleExercice.
// Writes: JourJulien := DateHeureExercice, Annee to Seconde of that instant.
void EcritDonneesVisee(Définitions& d, const MembreEnonce& membre, const std::string& date,
                       const std::string& astre);

// --- The whole hour at Greenwich ---------------------------------------------------------------

// The sheets take a body's tabulated values at the whole hour of UT of the sight and interpolate
// them for the minutes and seconds past it.
struct HeureRondeVisee {
  int minute = 0;
  int seconde = 0;
  // The minutes and seconds as a fraction of an hour: minute / 60 + seconde / 3600 (double).
  double FractionHeure() const;
  // What an angle turning `degresParHeure` gains in that fraction, in tenths of a minute as the
  // sheet prints it (rounded from the single-precision degrees).
  int64_t Increment(double degresParHeure) const;
  // The correction for the minutes and seconds of an hourly change (d, v) as the sheet prints
  // it: |`dixiemesParHeure`| (the change as printed, in tenths an hour) times these minutes and
  // seconds, rounded to the tenth (halves to even), so that it is the product of the two
  // printed numbers a student checks.
  int64_t Correction(int64_t dixiemesParHeure) const;
};

// Hourly increments of the hour angles: the Sun's (and the planets', whose v adds the rest) and
// the first point of Aries' (15° 2,5', the stars' and the pole star's).
inline constexpr double IncrementHoraireSoleil = 15.0;
inline constexpr double IncrementHorairePointVernal = 15.041666666666666;

// The instant of the sight back in JourJulien and the calendar fields.
// Reads:  DateHeureExercice.
// Writes: JourJulien := DateHeureExercice, Annee to Seconde of that instant (the scratch of
//         CalculeDateCalendrier).
void InstantDeLaVisee(Définitions& d);

// The block at the whole hour of the sight, the observer at Greenwich (a body's local hour angle
// is then its Greenwich hour angle), for the body's procedure the caller runs next. Returns the
// minutes and seconds past that hour.
// Reads:  DateHeureExercice.
// Writes: Annee to Heure of the sight, Minute := Seconde := 0, JourJulien of that whole hour,
//         LatitudeObservateur := LongitudeObservateur := 0 (the scratch of CalculeDateCalendrier
//         and CalculeJourJulien).
HeureRondeVisee PlaceALHeureRondeGreenwich(Définitions& d);

// The declination at the whole hour of the sight as the sheet prints it: the body's procedure
// `calculeAstre` run at that hour (PlaceALHeureRondeGreenwich, the calendar fields read back from
// its Julian day), cell 14 that hour ("09h.") and cell 15 the declination. Returns the declination
// in signed tenths (DixiemesVisee). The Sun, the planet and the Moon.
// Writes: what PlaceALHeureRondeGreenwich and `calculeAstre` write, Annee to Seconde of the
//         whole hour, cells 14 and 15.
int64_t DeclinaisonALHeureRonde(Définitions& d, void (*calculeAstre)(Définitions&));

// The statement's split of the time of the sight: cell 14 its whole hour ("09h."), cell 17 the
// minutes and seconds ("05m. 07s."), each through the member's cell.
// Reads:  Heure, Minute, Seconde (the sight's, as EcritDonneesVisee leaves them).
void EcritHeureRondeEnonce(Définitions& d, const MembreEnonce& membre);

// --- The Sun's second correction ---------------------------------------------------------------

// The second correction as a Sun sheet applies it (cell 23): the value of
// CorrectionMensuelleSoleil (astronomie/horizon.h) for the month (1 to 12, brought into that
// range) and the limb (0 lower, any other value upper), the tenths of a minute the true altitude
// adds, and the text of those tenths (TexteSecondeCorrection: `blancs` 1 on the sight sheet, 2 on
// the meridian's).
struct LigneSecondeCorrection {
  float minutes;
  int64_t dixiemes;  // rounded(10 x minutes), halves to even, from the single value
  std::string texte;
};
LigneSecondeCorrection SecondeCorrectionSoleil(int mois, int16_t bord, int blancs);

// One row of a body's cell map: what the blank worksheet, the statement and the solution write
// in a sight cell. A null text writes nothing (the cell keeps what the clearing left); the
// statement's data cells have a null `enonce`: it writes them from the data of the sight.
struct LigneCellulesVisee {
  int cellule;
  const char* vierge;                       // the blank worksheet, in the cell (and in its slot)
  const char* enonce;                       // the statement's placeholder
  bool solution;                            // written by the solution
  const char* viergeEmplacement = nullptr;  // the blank worksheet's slot, when it differs
};

// The local hour angle AHag = AHao - G (G west +), brought once into 0 to 360: 360 added to a
// negative value, then 360 taken from a value above 360 (360 itself stays).
double AngleHoraireLocalVisee(double ahao, float longitude);

// The correction of an observed altitude ho for the refraction R of ho and the dip of the sea
// horizon, c = -R - 0.0295 sqrt(HauteurOeil) degrees, single precision, unrounded (a negative
// height of eye counts as 0). The star's only correction, the planet's first.
// Reads:  HauteurOeil.
// Writes: HauteurObservee := ho, and what CalculeRefractionObservee writes.
float CorrectionRefractionDepression(Définitions& d, float ho);

// The two steps of a filler: a range of cells emptied, then one column of a cell map written (a
// null text, and the statement's data cells, leave the cell as it is). Each cell is written as
// numbered (no slot).
void VideCellulesVisee(Définitions& d, int premiere, int derniere);
enum class ColonneCellules { Vierge, Enonce };
void EcritColonneCellules(Définitions& d, std::span<const LigneCellulesVisee> lignes,
                          ColonneCellules colonne);
