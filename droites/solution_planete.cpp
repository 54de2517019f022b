#include "droites/solution_planete.h"

#include <cmath>
#include <string>

#include "astronomie/calendrier.h"
#include "astronomie/planetes.h"
#include "commun/textes_nombres.h"
#include "droites/arithmetique_visee.h"
#include "droites/reduction.h"
#include "droites/solution_soleil.h"
#include "droites/textes_visee.h"
#include "plateforme/runtime.h"
#include "saisie/enregistrement_exercice.h"

namespace {

// The placeholders, [6 ° 8 '] being six blanks, a degree sign, eight blanks and a minute mark.
constexpr const char* B6D8 = "      °        '";
constexpr const char* B6D7 = "      °       '";
constexpr const char* B4D8 = "    °        '";
constexpr const char* B4D7 = "    °       '";
constexpr const char* B8D5 = "        °     '";
constexpr const char* B15 = "               '";
constexpr const char* B14 = "              '";
constexpr const char* B13 = "             '";
constexpr const char* B12 = "            '";
constexpr const char* B11 = "           '";
constexpr const char* B10 = "          '";
constexpr const char* B9 = "         '";
constexpr const char* B8 = "        '";
constexpr const char* B6 = "      '";
constexpr const char* B11Degre = "           °";
constexpr const char* Vide = "";
constexpr const char* HeureVierge = "     h      min      s";
constexpr const char* HeureRondeVierge = "    h";
constexpr const char* MinutesSecondesVierges = "    min     s";
constexpr const char* OeilVierge = "        mètres";

constexpr double Pi = 3.14159265358979;

bool EstUnePlanete(const std::string& nom) {
  for (const char* p : NomsPlanetes)
    if (nom == p) return true;
  return false;
}

}  // namespace

// clang-format off
const std::array<LigneCellulesVisee, 42> CellulesPlaneteVisee = {{
    // cell  blank sheet  statement  solution
    {2,   Vide,        nullptr,  true},  // date of the sight
    {3,   B8D5,        nullptr,  true},  // estimated latitude
    {4,   B8D5,        nullptr,  true},  // estimated longitude
    {5,   OeilVierge,  nullptr,  true},  // height of eye
    {6,   B12,         nullptr,  true},  // collimation, the data
    {7,   B4D7,        nullptr,  true},  // instrumental altitude hi
    {14,  HeureRondeVierge, nullptr, true},  // whole hour of the sight
    {15,  B4D8,        B4D8,     true},  // declination at the whole hour
    {16,  B14,         B14,      true},  // d
    {17,  MinutesSecondesVierges, nullptr, true},  // minutes and seconds of the sight
    {18,  B14,         B14,      true},  // correction for d
    {19,  B4D8,        B4D8,     true},  // declination at the sight
    {20,  B13,         nullptr,  true},  // collimation, a correction
    {21,  B4D7,        B6D7,     true},  // observed altitude ho
    {22,  B9,          B11,      true},  // first correction
    {23,  B8,          B10,      true},  // second correction
    {24,  B4D7,        B6D7,     true},  // true altitude hv
    {101, HeureVierge, nullptr,  true},  // time of the sight
    {102, Vide,        nullptr,  true},  // the planet
    {103, B6D8,        B6D8,     true},  // hour angle at the whole hour
    {104, B6D8,        B6D8,     true},  // increment for the minutes and seconds
    {105, B6D8,        B6D8,     true},  // AHao
    {106, B6D8,        B6D8,     true},  // AHag
    {107, B4D8,        B6D8,     true},  // L ± D
    {108, B6D8,        B6D8,     true},  // polar angle P
    {200, nullptr,     nullptr,  true},  // Table 1 with AHag
    {201, nullptr,     nullptr,  true},  // Table 2 with L
    {202, nullptr,     nullptr,  true},  // Table 2 with D
    {203, nullptr,     nullptr,  true},  // S1
    {204, nullptr,     nullptr,  true},  // Table 3
    {205, nullptr,     nullptr,  true},  // Table A
    {206, nullptr,     nullptr,  true},  // S2
    {207, nullptr,     B6D7,     true},  // computed altitude he
    {208, nullptr,     B9,       true},  // intercept
    {300, nullptr,     nullptr,  true},  // m
    {301, nullptr,     nullptr,  true},  // n
    {302, nullptr,     nullptr,  true},  // m + n
    {303, nullptr,     B11Degre, true},  // Z
    {304, nullptr,     B11Degre, true},  // Ze
    {500, B6,          B6,       true},  // v
    {501, nullptr,     nullptr,  true},  // the sign of v
    {502, B15,         B15,      true},  // correction for v
}};
// clang-format on

std::string NomPlaneteVisee(const std::string& nom, int16_t planeteExercice) {
  return EstUnePlanete(nom) ? nom : std::string(NomPlaneteExercice(planeteExercice));
}

DonneesPlaneteExercice PrendDonneesPlanete(const Définitions& d) {
  return {NomPlaneteVisee(d.NomPlanete, d.PlaneteExercice), d.DeltaT};
}

float ExcesHoraire(double angleHoraire0h, double angleHoraire24h) {
  float difference = static_cast<float>(angleHoraire24h - angleHoraire0h);
  if (difference < -180) {
    difference += 360;
  } else if (difference > 180) {
    difference -= 360;
  }
  return difference * 60.0f / 24.0f;
}

AnglesHorairesPlanete CalculeAnglesHorairesPlanete(double angleHoraireHeure, double angleHoraire0h,
                                                   double angleHoraire24h, int minute, int seconde,
                                                   float longitude) {
  AnglesHorairesPlanete a;
  a.angleHoraireHeure = DixiemesVisee(angleHoraireHeure);
  const HeureRondeVisee heure{minute, seconde};
  a.increment = heure.Increment(IncrementHoraireSoleil);
  a.v = ExcesHoraire(angleHoraire0h, angleHoraire24h);
  // From v as printed, not its unrounded value: the printed v times the printed time.
  a.correctionV = heure.Correction(DixiemesExcesHoraire(a.v));
  a.ahao = a.angleHoraireHeure + a.increment + (a.v < 0 ? -a.correctionV : a.correctionV);
  a.ahag = AngleHoraireLocalDixiemes(a.ahao, DixiemesPosition(longitude));
  return a;
}

void EcritAnglesHorairesPlanete(Définitions& d, const AnglesHorairesPlanete& a) {
  auto& cellules = d.CellulesTexte;
  cellules[104] = TexteIncrementVisee(DegresViseeSimple(a.increment));
  cellules[500] = TexteExcesHoraire(a.v);
  // The sign of the correction as printed beside it: none reads "-" beside "0,0'".
  cellules[501] = SigneImprime(a.v, a.correctionV, "+", "-", "+");
  cellules[502] = TexteCorrectionExcesHoraire(a.correctionV);
  cellules[105] = TexteAngleHoraireVisee(DegresVisee(a.ahao));
  cellules[106] = TexteAngleHoraireVisee(DegresVisee(a.ahag));
}

float DeuxiemeCorrectionPlanete(float hauteur, double parallaxe) {
  return static_cast<float>(std::cos(hauteur * Pi / 180.0) * parallaxe * 60.0);
}

namespace {

void VideCellules(Définitions& d) {
  for (int c = 1; c <= 600; ++c) d.CellulesTexte[c].clear();
}

// The data of the sight, with the date formatted afresh and the planet kept by the window.
void EcritDonneesPlanete(Définitions& d, const DonneesPlaneteExercice& planete) {
  d.NomPlanete = NomPlaneteVisee(planete.planete, d.PlaneteExercice);
  d.JourJulien = d.DateHeureExercice;
  FormateDateHeure(d);
  EcritDonneesVisee(d, EnoncePlanete, d.DateTexte, d.NomPlanete);
}

// The planet at 0 h or 24 h UT of the day of the sight (24: 0 h of the next day), the observer
// at Greenwich: its local hour angle is then its Greenwich hour angle.
void PlaneteAHeureDuJour(Définitions& d, float heure) {
  d.Heure = heure;
  d.Minute = 0;
  d.Seconde = 0;
  CalculeJourJulien(d);
  CalculePlanete(d);
}

}  // namespace

void RemplitEnoncePlanete(Définitions& d, const DonneesPlaneteExercice& planete) {
  VideCellules(d);
  RestaureHauteurInstrumentale(d);
  EcritDonneesPlanete(d, planete);
  auto& cellules = d.CellulesTexte;
  EcritHeureRondeEnonce(d, EnoncePlanete);
  cellules[20] = TexteLigneCollimation(d.Collimation, EnoncePlanete.blancsCollimation);
  for (const LigneCellulesVisee& l : CellulesPlaneteVisee)
    if (l.enonce) cellules[l.cellule] = l.enonce;
  d.SigneIntercept = 3;
  d.QuadrantAzimut = 5;
}

void RemplitCanevasViergePlanete(Définitions& d) {
  VideCellules(d);
  for (const LigneCellulesVisee& l : CellulesPlaneteVisee)
    if (l.vierge) d.CellulesTexte[l.cellule] = l.vierge;
}

void CalculeSolutionPlanete(Définitions& d, const DonneesPlaneteExercice& planete,
                            const AfficheMessageDroite& affiche) {
  auto& cellules = d.CellulesTexte;
  d.DeltaT = planete.deltaT;
  RestaureHauteurInstrumentale(d);
  EcritDonneesPlanete(d, planete);

  // Greenwich hour angle at the whole hour.
  const HeureRondeVisee heure = PlaceALHeureRondeGreenwich(d);
  CalculePlanete(d);
  cellules[103] = TexteAngleHoraireVisee(DegresVisee(DixiemesVisee(d.AngleHoraireLocal)));

  // The minutes and seconds of the sight.
  InstantDeLaVisee(d);
  cellules[17] = TexteHeureMinuteSeconde({}, heure.minute, heure.seconde);

  // v, from 0 h and 24 h UT of the day.
  PlaneteAHeureDuJour(d, 0);
  const double angleHoraire0h = d.AngleHoraireLocal;
  PlaneteAHeureDuJour(d, 24);
  const double angleHoraire24h = d.AngleHoraireLocal;

  // The whole hour again for AHao.
  PlaceALHeureRondeGreenwich(d);
  CalculePlanete(d);
  const AnglesHorairesPlanete a =
      CalculeAnglesHorairesPlanete(d.AngleHoraireLocal, angleHoraire0h, angleHoraire24h,
                                   heure.minute, heure.seconde, d.LongitudeEstimee);
  EcritAnglesHorairesPlanete(d, a);
  d.AngleHoraireLocalExercice = DegresVisee(a.ahag);

  const int64_t declinaisonHeure =
      DeclinaisonALHeureRonde(d, [](Définitions& b) { CalculePlanete(b); });

  // d, from 0 h and 24 h UT of the day, and its correction: the Sun's rule.
  InstantDeLaVisee(d);
  PlaneteAHeureDuJour(d, 0);
  const double d0 = d.Declinaison;
  d.DeclinaisonMemorisee = d0;
  PlaneteAHeureDuJour(d, 24);
  const double d24 = d.Declinaison;
  const double parallaxe = d.Parallaxe;  // of the last call, 24 h
  InstantDeLaVisee(d);
  const VariationDeclinaison v =
      VariationDeclinaisonSoleil(d0, d24, heure.minute, heure.seconde, declinaisonHeure);
  cellules[16] = TexteVariationHoraire(v.d, v.croissante);
  cellules[18] = TexteVariationHoraire(v.correction, v.croissante);
  d.DeclinaisonExercice = DegresVisee(v.aLaVisee);
  cellules[19] = TexteDeclinaisonVisee(d.DeclinaisonExercice);

  // Observed altitude, then the two corrections: the first always taken off (its "-" printed
  // before the line, the value alone), the second added.
  cellules[20] = TexteLigneCollimation(d.Collimation, EnoncePlanete.blancsCollimation);
  const int64_t ho =
      DixiemesVisee(d.HauteurInstrumentaleExercice) + DixiemesCollimation(d.Collimation);
  d.HauteurInstrumentaleExercice = DegresViseeSimple(ho);
  cellules[21] = TexteHauteurVisee(d.HauteurInstrumentaleExercice, EnoncePlanete.blancsHauteur);
  d.HauteurSuffisante = d.HauteurInstrumentaleExercice < 7 ? FAUX : VRAI;

  const int64_t c1 =
      DixiemesVisee(CorrectionRefractionDepression(d, d.HauteurInstrumentaleExercice));
  d.HauteurInstrumentaleExercice = DegresViseeSimple(ho + c1);
  cellules[22] = TexteCorrectionRetranchee(c1, 4);
  const float c2 = DeuxiemeCorrectionPlanete(d.HauteurInstrumentaleExercice, parallaxe);
  cellules[23] = TexteDeuxiemeCorrectionPlanete(c2);
  const int64_t hv = ho + c1 + rt::EnEntier(rt::Arrondi(10.0f * c2));
  d.HauteurInstrumentaleExercice = DegresViseeSimple(hv);
  cellules[24] = TexteHauteurVisee(d.HauteurInstrumentaleExercice, EnoncePlanete.blancsHauteur);

  ReductionDieumegardBataille(d, affiche, ReductionPlanete);
}
