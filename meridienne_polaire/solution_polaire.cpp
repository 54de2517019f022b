#include "meridienne_polaire/solution_polaire.h"

#include <cmath>
#include <string>

#include "astronomie/calendrier.h"
#include "astronomie/etoiles.h"
#include "astronomie/position_etoile.h"
#include "astronomie/soleil.h"
#include "astronomie/temps_sideral.h"
#include "commun/textes_nombres.h"
#include "droites/arithmetique_visee.h"
#include "droites/textes_visee.h"
#include "etoiles/tables_polaire.h"
#include "plateforme/runtime.h"

namespace {

// The placeholders, [6 ° 8 '] being six blanks, a degree sign, eight blanks and a minute mark.
constexpr const char* B6D8 = "      °        '";
constexpr const char* B4D8 = "    °        '";
constexpr const char* B4D7 = "    °       '";
constexpr const char* B8D5 = "        °     '";
constexpr const char* B13 = "             '";
constexpr const char* B12 = "            '";
constexpr const char* B9 = "         '";
constexpr const char* Vide = "";
constexpr const char* HeureVierge = "     h      min      s";
constexpr const char* HeureRondeVierge = "    h";
constexpr const char* MinutesSecondesVierges = "    min     s";
constexpr const char* OeilVierge = "        mètres";
constexpr const char* AzimutVierge = "        °     ";
constexpr const char* AzimutEnonce = "         °     ";
constexpr const char* EtoileVierge = "Alpha Ursae Minoris\u00A0; Étoile Polaire";

}  // namespace

// clang-format off
const std::array<LigneCellulesVisee, 25> CellulesPolaire = {{
    // cell   blank sheet  statement  solution
    {3901, HeureVierge, nullptr,  true},   // time of the sight
    {3902, Vide,        nullptr,  true},   // date of the sight
    {3903, B8D5,        nullptr,  true},   // estimated latitude
    {3904, B8D5,        nullptr,  true},   // estimated longitude
    {3905, OeilVierge,  nullptr,  true},   // height of eye
    {3906, B12,         nullptr,  true},   // collimation
    {3907, B4D7,        nullptr,  true},   // instrumental altitude hi
    {3914, HeureRondeVierge, nullptr, false},        // whole hour of the sight
    {3917, MinutesSecondesVierges, nullptr, false},  // minutes and seconds of the sight
    {3920, B12,         nullptr,  true},   // collimation as a correction
    {3921, B4D7,        B4D8,     true},   // observed altitude ho
    {3922, B9,          B9,       true},   // first correction (refraction, dip)
    {3924, B4D7,        B4D8,     true},   // true altitude hv
    {4002, EtoileVierge, nullptr, true},   // body observed
    {4003, B6D8,        B6D8,     true},   // AHso at the whole hour
    {4004, B6D8,        B6D8,     true},   // increment for the minutes and seconds
    {4005, B6D8,        B6D8,     true},   // AHso at the sight
    {4102, B6D8,        B6D8,     true},   // 360° taken off
    {4103, B6D8,        B6D8,     true},   // AHso within one turn
    {4006, B6D8,        B6D8,     true},   // AHsg
    {300,  B12,         B13,      true},   // Table A
    {301,  B12,         B13,      true},   // Table B
    {302,  B12,         B13,      true},   // Table C
    {303,  B4D7,        B4D8,     true},   // latitude
    {304,  AzimutVierge, AzimutEnonce, true},  // azimuth of the pole star
}};
// clang-format on

namespace {

constexpr double Pi = 3.14159265358979;
constexpr double PiSur2 = 1.570796326794895;

double EnRadians(double degres) { return degres * Pi / 180.0; }

std::string Blancs(int n) { return std::string(static_cast<size_t>(n), ' '); }
const char* SigneTable(int64_t t) { return t < 0 ? " -" : "+"; }

int64_t Dixiemes(float minutesFoisDix) { return rt::EnEntier(rt::Arrondi(minutesFoisDix)); }

// Cells 3901 to 3907 and 4002, as the statement and the solution write them.
void EcritDonneesPolaire(Définitions& d) {
  d.JourJulien = d.DateHeureExercice;
  FormateDateHeure(d);
  EcritDonneesVisee(d, EnoncePolaire, d.DateTexte, "ÉTOILE POLAIRE");
}

}  // namespace

std::string TexteTableAExercicePolaire(int64_t dixiemes) {
  return Blancs(4) + SigneTable(dixiemes) + TexteMinutesHauteur(dixiemes < 0 ? -dixiemes : dixiemes);
}

std::string TexteTableBExercicePolaire(int64_t dixiemes) {
  const int64_t v = dixiemes < 0 ? -dixiemes : dixiemes;
  const std::string chiffres = v < 10 ? " 0," + std::to_string(v) : TexteDeuxChiffres(v);
  return Blancs(5) + SigneTable(dixiemes) + chiffres + "'";
}

std::string TexteTableCExercicePolaire(int64_t dixiemes) { return TexteTableBExercicePolaire(dixiemes); }

bool CalculePolaire(Définitions& d) {
  CalculeSiecleJulien(d);
  CalculeSoleil(d);
  const int16_t numero = d.NumeroEtoile;
  d.NumeroEtoile = NumeroEtoilePolaire;
  const bool lue = LitEtoile(d);
  d.NumeroEtoile = numero;
  if (!lue) return false;
  CalculeEtoile(d);
  return true;
}

bool CalculeSolutionPolaire(Définitions& d) {
  if (!EtoilePolaireDisponible()) return false;
  auto& cellules = d.CellulesTexte;

  RestaureHauteurInstrumentale(d);
  const float hi = d.HauteurInstrumentaleExercice;
  EcritDonneesPolaire(d);

  // AHso at the whole hour: the apparent sidereal time at Greenwich.
  const HeureRondeVisee heure = PlaceALHeureRondeGreenwich(d);
  CalculeSiecleJulien(d);
  CalculeTempsSideral(d);
  const int64_t ahsoHeure = DixiemesVisee(d.TempsSideralGreenwich);
  cellules[4003] = TexteAngleHoraireVisee(DegresVisee(ahsoHeure));

  // Increment for the minutes and seconds, 361/24 degrees an hour.
  InstantDeLaVisee(d);
  const int64_t increment = heure.Increment(IncrementHorairePointVernal);
  cellules[4004] = TexteIncrementVisee(DegresViseeSimple(increment));

  // AHso at the sight, the sum of the two lines, one turn taken off when it passes 360° (360°
  // itself stays), then AHsg.
  double ahso = DegresVisee(ahsoHeure + increment);
  cellules[4005] = TexteAngleHoraireVisee(ahso);
  const bool unTour = RetireUnTourAHso(ahso);
  cellules[4102] = unTour ? "360°" : "";
  const int64_t ahsoTour = ahsoHeure + increment - (unTour ? DixiemesParTour : 0);
  cellules[4103] = TexteAngleHoraireVisee(DegresVisee(ahsoTour));
  const int64_t ahsgDixiemes =
      AngleHoraireLocalDixiemes(ahsoTour, DixiemesPosition(d.LongitudeEstimee));
  d.AngleHoraireLocalExercice = DegresVisee(ahsgDixiemes);
  const float ahsg = static_cast<float>(d.AngleHoraireLocalExercice);
  cellules[4006] = TexteAngleHoraireVisee(d.AngleHoraireLocalExercice);

  // Observed altitude, then the first correction (refraction and dip), taken off: the true
  // altitude.
  cellules[3920] = TexteLigneCollimation(d.Collimation, 7);
  const int64_t ho = DixiemesVisee(hi) + DixiemesCollimation(d.Collimation);
  d.HauteurInstrumentaleExercice = DegresViseeSimple(ho);
  cellules[3921] = TexteHauteurVisee(d.HauteurInstrumentaleExercice);
  const float u = CorrectionRefractionDepression(d, d.HauteurInstrumentaleExercice);
  const int64_t correction = Dixiemes(600.0f * std::fabs(u));
  const int64_t hvDixiemes = ho - correction;
  const float hv = DegresViseeSimple(hvDixiemes);
  d.HauteurInstrumentaleExercice = hv;
  d.HauteurSuffisante = hv < 7 ? FAUX : VRAI;
  cellules[3922] = TexteMinutesHauteur(correction, 2);
  cellules[3924] = TexteHauteurVisee(hv);

  // Mean polar distance and right ascension of the year: the 1st of each month and 31
  // December, at the sight's time of day, with the Delta T handed over.
  d.LatitudeObservateur = 0;
  d.LongitudeObservateur = 0;
  d.JourJulien = d.DateHeureExercice;
  CalculeDateCalendrier(d);
  float p = 0, a = 0;
  for (int date = 1; date <= 13; ++date) {
    d.Mois = static_cast<int16_t>(date <= 12 ? date : 12);
    d.Jour = static_cast<int16_t>(date <= 12 ? 1 : 31);
    CalculeJourJulien(d);
    CalculePolaire(d);
    p = static_cast<float>(p + 90.0 - d.Declinaison);
    a = static_cast<float>(a + d.AscensionDroite);
  }
  p = p / 13.0f;
  a = a / 13.0f;
  d.DistancePolaireMoyenne = p;
  d.AscensionDroiteMoyenne = a;

  // Tables A, B and C, all entered with the same H; the latitude is the sum of the four lines.
  const float h = ahsg - a;
  const double hr = EnRadians(h);
  const float tableA = static_cast<float>(-p * std::cos(hr));
  const int64_t dixiemesA = Dixiemes(600.0f * tableA);
  cellules[300] = TexteTableAExercicePolaire(dixiemesA);

  d.JourJulien = d.DateHeureExercice;
  CalculePolaire(d);
  const double delta = EnRadians(d.Declinaison), alpha = EnRadians(d.AscensionDroite);
  const double pr = EnRadians(p), ar = EnRadians(a);
  const double b = -(PiSur2 - delta - pr) * std::cos(hr) + pr * std::sin(hr) * (ar - alpha);
  const float tableB = static_cast<float>(b * 180.0 / Pi);
  const int64_t dixiemesB = Dixiemes(10.0f * 60.0f * tableB);
  cellules[301] = TexteTableBExercicePolaire(dixiemesB);

  const double sinH = std::sin(hr);
  const double c = pr * pr / 2.0 * sinH * sinH * std::tan(EnRadians(hv));
  const float tableC = static_cast<float>(c * 180.0 / Pi);
  const int64_t dixiemesC = Dixiemes(10.0f * 60.0f * tableC);
  cellules[302] = TexteTableCExercicePolaire(dixiemesC);

  const float latitude = DegresViseeSimple(hvDixiemes + dixiemesA + dixiemesB + dixiemesC);
  if (!LatitudePolaireVraisemblable(latitude, d.LatitudeEstimee)) d.PointVraisemblable = FAUX;
  cellules[303] = TexteHauteurVisee(latitude) + "N";

  // Azimuth of the pole star, east of north positive, as a true azimuth.
  float z = static_cast<float>(-p * std::sin(hr) / std::cos(EnRadians(hv)));
  if (z < 0) z = z + 360.0f;
  cellules[304] = TexteAzimutVrai(Dixiemes(10.0f * z));
  return true;
}

bool RetireUnTourAHso(double& ahso) {
  if (!(ahso > 360)) return false;
  ahso -= 360;
  return true;
}

bool LatitudePolaireVraisemblable(float latitude, float estimee) {
  return !(std::fabs(latitude - estimee) * 60.0f > 100.0f);
}

void RemplitEnoncePolaire(Définitions& d) {
  VideCellulesVisee(d, PremiereCellulePolaire, DerniereCellulePolaire);
  RestaureHauteurInstrumentale(d);
  EcritDonneesPolaire(d);
  EcritHeureRondeEnonce(d, EnoncePolaire);
  d.CellulesTexte[3920] = TexteLigneCollimation(d.Collimation, 7);
  EcritColonneCellules(d, CellulesPolaire, ColonneCellules::Enonce);
}

void RemplitCanevasViergePolaire(Définitions& d) {
  VideCellulesVisee(d, PremiereCellulePolaire, DerniereCellulePolaire);
  EcritColonneCellules(d, CellulesPolaire, ColonneCellules::Vierge);
}

MessageDroite MessageEtoilePolaireIntrouvable() {
  return {"FICHIER DES ÉTOILES INCOMPLET",
          "     Le fichier des étoiles «\u00A0Etoiles.dat\u00A0» est absent, ou ne contient pas l'Étoile "
          "Polaire à sa place (enregistrement 11).\r\n\n"
          "     Le calcul de la latitude par l'Étoile Polaire est impossible.",
          48, 47};
}
