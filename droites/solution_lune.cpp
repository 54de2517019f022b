#include "droites/solution_lune.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "astronomie/horizon.h"
#include "astronomie/lune.h"
#include "astronomie/soleil.h"
#include "droites/arithmetique_visee.h"
#include "droites/cellules_visee.h"
#include "droites/preliminaires_visee.h"
#include "droites/reduction.h"
#include "droites/solution_soleil.h"
#include "droites/textes_visee.h"
#include "plateforme/runtime.h"

namespace {

// The placeholders, [6 ° 8 '] being six blanks, a degree sign, eight blanks and a minute mark.
constexpr const char* B6D8 = "      °        '";
constexpr const char* B4D8 = "    °        '";
constexpr const char* B4D7 = "    °       '";
constexpr const char* B8D5 = "        °     '";
constexpr const char* B15 = "               '";
constexpr const char* B14 = "              '";
constexpr const char* B13 = "             '";
constexpr const char* B12 = "            '";
constexpr const char* B9 = "         '";
constexpr const char* B8 = "        '";
constexpr const char* B7 = "       '";
constexpr const char* B6 = "      '";
constexpr const char* B11Degre = "           °";
constexpr const char* Vide = "";
constexpr const char* HeureVierge = "     h      min      s";
constexpr const char* HeureRondeVierge = "    h";
constexpr const char* MinutesSecondesVierges = "    min     s";
constexpr const char* OeilVierge = "        mètres";

}  // namespace

// clang-format off
const std::array<LigneCellulesVisee, 43> CellulesLune = {{
    // cell  blank sheet  statement  solution
    {2,   Vide,        nullptr,  true},   // date of the sight
    {3,   B8D5,        nullptr,  true},   // estimated latitude
    {4,   B8D5,        nullptr,  true},   // estimated longitude
    {5,   OeilVierge,  nullptr,  true},   // height of eye
    {6,   B12,         nullptr,  true},   // collimation
    {7,   B4D7,        nullptr,  true},   // instrumental altitude hi
    {14,  HeureRondeVierge, nullptr, true},   // whole hour of the tabulated values
    {15,  B4D8,        B4D8,     true},   // declination at the whole hour
    {16,  B14,         B14,      true},   // d, change of the declination over the hour
    {17,  MinutesSecondesVierges, nullptr, false},  // minutes and seconds of the sight
    {18,  B14,         B14,      true},   // correction for d
    {19,  B4D8,        B4D8,     true},   // declination at the sight
    {20,  B13,         nullptr,  true},   // collimation as a correction
    {21,  B4D8,        B4D8,     true},   // observed altitude ho
    {22,  B9,          B9,       true},   // first correction: the dip
    {23,  B8,          B8,       true},   // second correction
    {24,  B4D8,        B4D8,     true},   // true altitude hv
    {25,  B8,          B9,       true},   // diameter (third correction, upper limb)
    {26,  B8,          B8,       true},   // horizontal parallax
    {101, HeureVierge, nullptr,  true},   // time of the sight
    {102, Vide,        nullptr,  true},   // body and limb observed
    {103, B6D8,        B6D8,     true},   // AHao at the whole hour
    {104, B6D8,        B6D8,     true},   // increment for the minutes and seconds
    {105, B6D8,        B6D8,     true},   // AHao at the sight
    {106, B6D8,        B6D8,     true},   // AHag
    {107, B4D8,        B4D8,     true},   // L ± D
    {108, B6D8,        B6D8,     true},   // polar angle P
    {200, nullptr,     nullptr,  true},   // Table 1 with AHag
    {201, nullptr,     nullptr,  true},   // Table 2 with L
    {202, nullptr,     nullptr,  true},   // Table 2 with D
    {203, nullptr,     nullptr,  true},   // S1
    {204, nullptr,     nullptr,  true},   // Table 3
    {205, nullptr,     nullptr,  true},   // Table A
    {206, nullptr,     nullptr,  true},   // S2
    {207, B4D7,        B4D7,     true},   // computed altitude he
    {208, B7,          B7,       true},   // intercept
    {300, nullptr,     nullptr,  true},   // m
    {301, nullptr,     nullptr,  true},   // n
    {302, nullptr,     nullptr,  true},   // m + n
    {303, B11Degre,    B11Degre, true},   // Z
    {304, B11Degre,    B11Degre, true},   // Ze
    {500, B6,          B6,       true},   // v
    {502, B15,         B15,      true},   // correction for v
}};
// clang-format on

namespace {

// Only 1 is the upper limb: any other value (a damaged record) is the lower limb.
bool BordSuperieurLune(int16_t bord) { return bord == 1; }

// The Moon at the instant of JourJulien, after the Sun of the same instant (the Moon's place does
// not read it: no Sun of another instant, whatever window ran last, can move it).
void LuneALInstant(Définitions& d) {
  CalculeSoleil(d);
  CalculeLune(d);
}

// The Moon at the instant of the calendar fields.
void LuneALHeure(Définitions& d) {
  CalculeJourJulien(d);
  LuneALInstant(d);
}

int64_t Arrondi(float x) { return rt::EnEntier(rt::Arrondi(x)); }

// The data of the sight, the same texts in the statement and in the solution: cells 101, 2, 3
// to 7 and 102, with the instrumental altitude as HauteurInstrumentaleExercice holds it.
void EcritDonneesLune(Définitions& d) {
  d.JourJulien = d.DateHeureExercice;
  FormateDateHeure(d);
  EcritDonneesVisee(d, EnonceLune, d.DateTexte,
                    BordSuperieurLune(d.BordObserve) ? "Lune, bord supérieur" : "Lune, bord inférieur");
}

}  // namespace

void RemplitEnonceLune(Définitions& d) {
  VideCellulesVisee(d, PremiereCelluleLune, DerniereCelluleLune);
  RestaureHauteurInstrumentale(d);
  EcritDonneesLune(d);
  EcritHeureRondeEnonce(d, EnonceLune);
  d.CellulesTexte[20] = TexteLigneCollimation(d.Collimation, 6);
  EcritColonneCellules(d, CellulesLune, ColonneCellules::Enonce);
  d.SigneIntercept = 3;
  d.QuadrantAzimut = 5;
}

void RemplitCanevasViergeLune(Définitions& d) {
  VideCellulesVisee(d, PremiereCelluleLune, DerniereCelluleLune);
  EcritColonneCellules(d, CellulesLune, ColonneCellules::Vierge);
  d.SigneIntercept = 3;
  d.QuadrantAzimut = 5;
}

void CalculeSolutionLune(Définitions& d, const AfficheMessageDroite& affiche) {
  auto& cellules = d.CellulesTexte;
  RestaureHauteurInstrumentale(d);
  const float hi = d.HauteurInstrumentaleExercice;
  EcritDonneesLune(d);

  // GHA at the whole hour h, the observer at Greenwich.
  const HeureRondeVisee heure = PlaceALHeureRondeGreenwich(d);
  LuneALInstant(d);
  const int64_t ghaHeure = DixiemesVisee(d.AngleHoraireLocal);
  cellules[103] = TexteAngleHoraireVisee(DegresVisee(ghaHeure));

  // Increment for the minutes and seconds, 14°19' an hour.
  InstantDeLaVisee(d);
  const int64_t increment = heure.Increment(IncrementHoraireLune);
  cellules[104] = TexteIncrementVisee(DegresViseeSimple(increment));

  // v, from GHA at h and h + 1 (an hour of 24 is 0 h of the next day). The hour in which the
  // hour angle passes 360° gives a difference below -180: a turn is added.
  PlaceALHeureRondeGreenwich(d);
  LuneALInstant(d);
  const double gha0 = d.AngleHoraireLocal;
  d.Heure = d.Heure + 1;
  LuneALHeure(d);
  const double gha1 = d.AngleHoraireLocal;
  float v = static_cast<float>(gha1 - IncrementHoraireLune - gha0);
  if (v < -180) v = v + 360;
  const float minutesV = std::fabs(60.0f * v);
  const int64_t dixiemesV = Arrondi(10.0f * minutesV);
  cellules[500] = TexteMinutesHauteur(dixiemesV);

  // Correction for v, from the rounded v, always added.
  InstantDeLaVisee(d);
  const int64_t correction = heure.Correction(dixiemesV);
  cellules[502] = TexteMinutesHauteur(correction, 8);

  // AHao, the sum of the three lines (not reduced: it may pass 360°), then AHag within 0 to 360.
  const int64_t ahao = ghaHeure + increment + correction;
  cellules[105] = TexteAngleHoraireVisee(DegresVisee(ahao));
  const int64_t ahag = AngleHoraireLocalDixiemes(ahao, DixiemesPosition(d.LongitudeEstimee));
  d.AngleHoraireLocalExercice = DegresVisee(ahag);
  cellules[106] = TexteAngleHoraireVisee(d.AngleHoraireLocalExercice);

  const int64_t declinaisonHeure = DeclinaisonALHeureRonde(d, LuneALInstant);

  // d, from the declinations at h and h + 1.
  PlaceALHeureRondeGreenwich(d);
  LuneALInstant(d);
  d.DeclinaisonMemorisee = d.Declinaison;
  d.Heure = d.Heure + 1;
  LuneALHeure(d);
  const double dec1 = d.Declinaison;

  // Correction for d, from d as printed; |D| grows or falls as taken at the whole hour.
  InstantDeLaVisee(d);
  const VariationDeclinaison var = VariationDeclinaisonHoraire(
      d.DeclinaisonMemorisee, dec1, 600.0, heure.minute, heure.seconde, declinaisonHeure);
  cellules[16] = TexteVariationHoraire(var.d, var.croissante);
  cellules[18] = TexteVariationHoraire(var.correction, var.croissante);
  d.DeclinaisonExercice = DegresVisee(var.aLaVisee);
  cellules[19] = TexteDeclinaisonVisee(d.DeclinaisonExercice);

  // Observed altitude.
  cellules[20] = TexteLigneCollimation(d.Collimation, 6);
  const int64_t ho = DixiemesVisee(hi) + DixiemesCollimation(d.Collimation);
  d.HauteurInstrumentaleExercice = DegresViseeSimple(ho);
  cellules[21] = TexteHauteurVisee(d.HauteurInstrumentaleExercice);

  // Horizontal parallax of the instant, for the estimated position.
  d.LatitudeObservateur = static_cast<float>(d.LatitudeEstimee * astro::PI / 180.0);
  d.LongitudeObservateur = static_cast<float>(d.LongitudeEstimee * astro::PI / 180.0);
  d.JourJulien = d.DateHeureExercice;
  LuneALInstant(d);
  const double parallaxe = d.Parallaxe;

  // First correction: the dip alone (a negative height counts as 0), taken off.
  const float depression = static_cast<float>(
      0.0295 * std::sqrt(std::max(0.0, static_cast<double>(d.HauteurOeil))));
  const int64_t dixiemesDepression = Arrondi(600.0f * depression);
  const int64_t ha = ho - dixiemesDepression;
  d.HauteurInstrumentaleExercice = DegresViseeSimple(ha);
  cellules[22] = TexteMinutesHauteur(dixiemesDepression, 2);

  // Second correction: minus the refraction, plus the parallax in altitude, plus the
  // semi-diameter, the diameter taken as 30/55 of the horizontal parallax.
  d.HauteurObservee = DegresViseeSimple(ha);
  CalculeRefractionObservee(d);
  const double refraction = d.TravailDouble1;
  const float hp = static_cast<float>(60.0 * std::fabs(parallaxe));
  cellules[26] = TexteDixiemesDeMinute(Arrondi(10.0f * hp), 2);
  d.ParallaxeEnHauteur =
      static_cast<float>(parallaxe * std::cos(astro::Radians(DegresViseeSimple(ha))));
  d.DiametreLune = static_cast<float>(hp * 30.0 / 55.0 / 60.0);
  const int64_t diametre = Arrondi(600.0f * d.DiametreLune);
  cellules[25] = TexteDixiemesDeMinute(diametre, 2);
  d.SecondeCorrectionLune =
      static_cast<float>(60.0 * (-refraction + d.ParallaxeEnHauteur + d.DiametreLune / 2.0));
  const int64_t secondeCorrection = Arrondi(10.0f * d.SecondeCorrectionLune);
  cellules[23] = TexteDixiemesDeMinute(secondeCorrection, 1);

  // True altitude, the sum of the lines above; the upper limb loses the diameter. The 7° test
  // is made on hv.
  int64_t hv = ha + secondeCorrection;
  if (BordSuperieurLune(d.BordObserve)) hv -= diametre;
  d.HauteurInstrumentaleExercice = DegresViseeSimple(hv);
  cellules[24] = TexteHauteurVisee(d.HauteurInstrumentaleExercice);
  d.HauteurSuffisante = d.HauteurInstrumentaleExercice < 7 ? FAUX : VRAI;

  InstantDeLaVisee(d);
  ReductionDieumegardBataille(d, affiche, ReductionLune);
}
