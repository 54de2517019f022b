#include "droites/solution_etoile.h"

#include <string>

#include "astronomie/calendrier.h"
#include "astronomie/etoiles.h"
#include "astronomie/position_etoile.h"
#include "astronomie/soleil.h"
#include "astronomie/temps_sideral.h"
#include "droites/arithmetique_visee.h"
#include "droites/cellules_visee.h"
#include "droites/reduction.h"
#include "droites/textes_visee.h"
#include "saisie/affichage_donnees_exercice.h"

namespace {

// The placeholders, named by their length.
constexpr const char* P16 = "      °        '";
constexpr const char* P15 = "              '";
constexpr const char* P14 = "    °        '";
constexpr const char* P13 = "    °       '";
constexpr const char* P12 = "           °";
constexpr const char* P10 = "         '";
constexpr const char* P9 = "        '";
constexpr const char* P8 = "       '";
// Only on the blank worksheet.
constexpr const char* Vide = "";
constexpr const char* HeureVierge = "      h     min     s";
constexpr const char* HeureRondeVierge = "   h";
constexpr const char* MinutesSecondesVierges = "    min    s";
constexpr const char* OeilVierge = "         mètres";
constexpr const char* CollimationVierge = "            '";
constexpr const char* TroisCentSoixanteVierge = "360°        '";

}  // namespace

// clang-format off
const std::array<LigneCellulesVisee, 43> CellulesEtoileVisee = {{
    // cell  blank sheet  statement  solution
    {101, HeureVierge,      nullptr, true},   // time of the sight
    {2,   Vide,             nullptr, true},   // date of the sight
    {3,   P16,              nullptr, true},   // estimated latitude
    {4,   P16,              nullptr, true},   // estimated longitude
    {5,   OeilVierge,       nullptr, true},   // height of eye
    {6,   CollimationVierge, nullptr, true},  // collimation, the data
    {7,   P13,              nullptr, true},   // instrumental altitude hi
    {14,  HeureRondeVierge, nullptr, false},  // whole hour of the sight
    {15,  P14,              P14,     false},  // drawn by no star page
    {16,  P15,              P15,     false},  // drawn by no star page
    {17,  MinutesSecondesVierges, nullptr, true},  // minutes and seconds of the sight
    {18,  P15,              P15,     false},  // drawn by no star page
    {19,  P13,              P14,     true, P14},   // declination D
    {20,  CollimationVierge, nullptr, true},  // collimation, a correction
    {21,  P13,              P14,     true},   // observed altitude ho
    {22,  P10,              P10,     true},   // correction for refraction and dip
    {23,  P9,               P9,      false},  // drawn by no star page
    {24,  P13,              P13,     true},   // true altitude hv
    {102, Vide,             nullptr, true},   // the star's designation
    {103, P16,              P16,     true},   // AHso at the whole hour
    {104, P16,              P16,     true},   // increment for the minutes and seconds
    {105, P16,              P16,     true},   // AHso at the sight
    {106, P16,              P16,     true},   // AHag
    {107, P14,              P14,     true},   // L ± D
    {108, P16,              P16,     true},   // polar angle P
    {200, nullptr,          nullptr, true},   // Table 1 with AHag
    {201, nullptr,          nullptr, true},   // Table 2 with L
    {202, nullptr,          nullptr, true},   // Table 2 with D
    {203, nullptr,          nullptr, true},   // S1
    {204, nullptr,          nullptr, true},   // Table 3
    {205, nullptr,          nullptr, true},   // Table A
    {206, nullptr,          nullptr, true},   // S2
    {207, P13,              P13,     true},   // computed altitude he
    {208, P8,               P8,      true},   // intercept
    {300, nullptr,          nullptr, true},   // m
    {301, nullptr,          nullptr, true},   // n
    {302, nullptr,          nullptr, true},   // m + n
    {303, P12,              P12,     true},   // Z
    {304, P12,              P12,     true},   // Ze
    {500, P16,              P16,     true},   // AV
    {501, P16,              P16,     true},   // AHao before the 360° is taken off
    {502, TroisCentSoixanteVierge, P16, true},  // the 360° taken off
    {503, P16,              P16,     true},   // AHao
}};
// clang-format on

DonneesEtoileExercice PrendDonneesEtoile(Définitions& d) {
  DonneesEtoileExercice e;
  e.designation = AfficheEtoile(d);  // sets NumeroEtoile, brought into 1 to NombreEtoiles
  e.numero = d.NumeroEtoile;
  e.dateTexte = d.DateTexte;
  e.deltaT = d.DeltaT;
  e.lisible = d.NombreEtoiles >= 1 && LitEtoile(d);
  return e;
}

AnglesHorairesEtoile CalculeAnglesHorairesEtoile(double ahsoHeure, int minute, int seconde,
                                                 double ascensionDroite, float longitude) {
  AnglesHorairesEtoile a;
  // The sidereal time just below a whole turn is never shown as a negative angle.
  a.ahsoHeure = DixiemesVisee(ahsoHeure < 0 ? ahsoHeure + 360 : ahsoHeure);
  a.increment = HeureRondeVisee{minute, seconde}.Increment(IncrementHorairePointVernal);
  a.ahso = a.ahsoHeure + a.increment;
  a.av = DixiemesVisee(static_cast<double>(static_cast<float>(360.0 - ascensionDroite)));
  a.ahaoBrut = a.ahso + a.av;
  a.moins360 = a.ahaoBrut > DixiemesParTour;
  a.ahao = a.moins360 ? a.ahaoBrut - DixiemesParTour : a.ahaoBrut;
  a.ahag = AngleHoraireLocalDixiemes(a.ahao, DixiemesPosition(longitude));
  return a;
}

void EcritAnglesHorairesEtoile(Définitions& d, const AnglesHorairesEtoile& a) {
  auto& cellules = d.CellulesTexte;
  cellules[CelluleEtoile(103)] = TexteAngleHoraireVisee(DegresVisee(a.ahsoHeure));
  cellules[CelluleEtoile(104)] = TexteIncrementVisee(DegresViseeSimple(a.increment));
  cellules[CelluleEtoile(105)] = TexteAngleHoraireVisee(DegresVisee(a.ahso));
  cellules[CelluleEtoile(500)] = TexteAngleHoraireVisee(DegresVisee(a.av));
  cellules[CelluleEtoile(501)] = TexteAngleHoraireVisee(DegresVisee(a.ahaoBrut));
  cellules[CelluleEtoile(502)] = a.moins360 ? "360°" : "";
  cellules[CelluleEtoile(503)] = TexteAngleHoraireVisee(DegresVisee(a.ahao));
  cellules[CelluleEtoile(106)] = TexteAngleHoraireVisee(DegresVisee(a.ahag));
}

void RemplitEnonceEtoile(Définitions& d, const DonneesEtoileExercice& etoile) {
  for (int c = 3900; c <= 4400; ++c) d.CellulesTexte[c].clear();
  RestaureHauteurInstrumentale(d);
  EcritDonneesVisee(d, EnonceEtoile, etoile.dateTexte, etoile.designation);
  auto& cellules = d.CellulesTexte;
  EcritHeureRondeEnonce(d, EnonceEtoile);
  cellules[CelluleEtoile(20)] =
      TexteLigneCollimation(d.Collimation, EnonceEtoile.blancsCollimation);
  for (const LigneCellulesVisee& l : CellulesEtoileVisee)
    if (l.enonce) cellules[CelluleEtoile(l.cellule)] = l.enonce;
  d.SigneIntercept = 3;
  d.QuadrantAzimut = 5;
}

void RemplitCanevasViergeEtoile(Définitions& d) {
  for (int c = 1; c <= 600; ++c) d.CellulesTexte[c].clear();
  for (const LigneCellulesVisee& l : CellulesEtoileVisee) {
    if (!l.vierge) continue;
    d.CellulesTexte[l.cellule] = l.vierge;
    d.CellulesTexte[CelluleEtoile(l.cellule)] =
        l.viergeEmplacement ? l.viergeEmplacement : l.vierge;
  }
  d.SigneIntercept = 3;
  d.QuadrantAzimut = 5;
}

bool CalculeSolutionEtoile(Définitions& d, const DonneesEtoileExercice& etoile,
                           const AfficheMessageDroite& affiche) {
  auto& cellules = d.CellulesTexte;
  d.NumeroEtoile = etoile.numero;
  d.DeltaT = etoile.deltaT;
  if (!LitEtoile(d)) return false;

  RestaureHauteurInstrumentale(d);
  EcritDonneesVisee(d, EnonceEtoile, etoile.dateTexte, etoile.designation);

  // AHso at the whole hour of UT, the observer at Greenwich.
  const HeureRondeVisee heure = PlaceALHeureRondeGreenwich(d);
  CalculeTempsSideral(d);
  const double ahsoHeure = d.TempsSideralGreenwich;

  // The apparent place at the sight: aberration and nutation take the Sun of the same instant.
  InstantDeLaVisee(d);
  CalculeSiecleJulien(d);
  CalculeSoleil(d);
  LitEtoile(d);
  CalculeEtoile(d);
  d.DeclinaisonExercice = d.Declinaison;

  const AnglesHorairesEtoile a = CalculeAnglesHorairesEtoile(
      ahsoHeure, heure.minute, heure.seconde, d.AscensionDroite, d.LongitudeEstimee);
  EcritAnglesHorairesEtoile(d, a);
  d.AngleHoraireLocalExercice = DegresVisee(a.ahag);

  InstantDeLaVisee(d);
  cellules[CelluleEtoile(17)] = TexteHeureMinuteSeconde({}, heure.minute, heure.seconde);
  d.DeclinaisonExercice = DegresVisee(DixiemesVisee(d.DeclinaisonExercice));
  cellules[CelluleEtoile(19)] = TexteDeclinaisonVisee(d.DeclinaisonExercice);
  cellules[CelluleEtoile(20)] =
      TexteLigneCollimation(d.Collimation, EnonceEtoile.blancsCollimation);

  // Observed altitude, then the one correction, always taken off: the sheet prints its sign
  // before the line and the value alone.
  const int64_t ho =
      DixiemesVisee(d.HauteurInstrumentaleExercice) + DixiemesCollimation(d.Collimation);
  d.HauteurInstrumentaleExercice = DegresViseeSimple(ho);
  cellules[CelluleEtoile(21)] = TexteHauteurVisee(d.HauteurInstrumentaleExercice);
  d.HauteurSuffisante = d.HauteurInstrumentaleExercice < 7 ? FAUX : VRAI;
  const int64_t c = DixiemesVisee(CorrectionRefractionDepression(d, d.HauteurInstrumentaleExercice));
  cellules[CelluleEtoile(22)] = TexteCorrectionRetranchee(c, 2);
  d.HauteurInstrumentaleExercice = DegresViseeSimple(ho + c);
  cellules[CelluleEtoile(24)] = TexteHauteurVisee(d.HauteurInstrumentaleExercice);

  ReductionDieumegardBataille(d, affiche, ReductionEtoile);
  return true;
}
