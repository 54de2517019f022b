#include "meridienne_polaire/solution_meridienne.h"

#include <cmath>
#include <string>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "astronomie/soleil.h"
#include "commun/textes_nombres.h"
#include "droites/arithmetique_visee.h"
#include "droites/preliminaires_visee.h"
#include "droites/solution_soleil.h"
#include "droites/textes_visee.h"
#include "plateforme/runtime.h"
#include "saisie/passage_meridien.h"

namespace {

// The placeholders, [4 ° 8 '] being four blanks, a degree sign, eight blanks and a minute mark.
constexpr const char* B4D8 = "    °        '";
constexpr const char* B13 = "             '";
constexpr const char* B11 = "           '";
constexpr const char* B9 = "         '";
constexpr const char* B8 = "        '";
constexpr const char* B6 = "      '";
constexpr const char* Vide = "";
constexpr const char* Heure = "    h     min     s";
constexpr const char* HeureRonde = "    h";
constexpr const char* MinutesSecondesVierges = "   min   s";
constexpr const char* MinutesSecondesEnonce = "   min    s";
constexpr const char* OeilVierge = "             m";
constexpr const char* DegresVierges = "      °";
constexpr const char* DateVierge = "(le                           )";

}  // namespace

// clang-format off
const std::array<LigneCellulesVisee, 28> CellulesMeridienne = {{
    // cell  blank sheet  statement  solution
    {1,   Heure,      Heure,      true},   // passage at Greenwich (the search writes it)
    {2,   Vide,       nullptr,    true},   // date of the exercise
    {3,   B4D8,       nullptr,    true},   // estimated latitude
    {4,   B4D8,       nullptr,    true},   // estimated longitude
    {5,   OeilVierge, nullptr,    true},   // height of eye
    {6,   B13,        nullptr,    true},   // collimation
    {7,   B4D8,       nullptr,    true},   // instrumental altitude
    {8,   DegresVierges, nullptr, true},   // degrees of the longitude
    {9,   B6,         nullptr,    true},   // minutes of the longitude
    {10,  Heure,      Heure,      true},   // those degrees in time
    {11,  Heure,      Heure,      true},   // those minutes in time
    {12,  Heure,      Heure,      true},   // the longitude in time
    {13,  Heure,      Heure,      true},   // time of the passage at the estimated longitude
    {14,  HeureRonde, HeureRonde, true},   // its whole hour
    {15,  B4D8,       B4D8,       true},   // declination at that hour
    {16,  B13,        B13,        true},   // d
    {17,  MinutesSecondesVierges, MinutesSecondesEnonce, true},  // minutes and seconds
    {18,  B4D8,       B4D8,       true},   // correction of the declination
    {19,  B4D8,       B4D8,       true},   // declination at the passage
    {20,  B13,        B11,        true},   // collimation as a correction
    {21,  B4D8,       B4D8,       true},   // observed altitude
    {22,  B9,         B9,         true},   // first correction
    {23,  B8,         B9,         true},   // second correction
    {24,  B4D8,       B4D8,       true},   // true altitude
    {25,  B4D8,       B4D8,       true},   // zenith distance
    {26,  nullptr,    nullptr,    true},   // the latitude (the statement leaves it)
    {27,  DateVierge, DateVierge, true},   // date of the passage at Greenwich used
    {28,  DateVierge, DateVierge, true},   // date of the passage at the estimated longitude
}};

// clang-format on

namespace {

// 100' of latitude, as the single-precision constant of the test.
constexpr float CentMinutes = 1.6666666f;

int Signe(double x) { return (x > 0) - (x < 0); }


// A time of day in whole seconds (0 to 86399): "11 h 56 min 00 s".
std::string TexteSecondes(int64_t secondes) {
  return TexteHeureMinuteSeconde(secondes / 3600, secondes / 60 % 60, secondes % 60);
}

// The seconds of time of the printed longitude, 4 s a minute of arc.
int64_t SecondesDeLongitude(const DegresMinutesPosition& g) { return 240 * g.degres + 4 * g.minutes; }

// Format D: six blanks, the sign of d ("+" or " -"), the tenths on two digits.
std::string TexteVariationMeridienne(int64_t dixiemes, bool positive) {
  return TexteVariationHoraire(dixiemes, positive, 6);
}

// Cells 2 to 9, as the statement and the solution write them.
void EcritDonneesMeridienne(Définitions& d) {
  auto& cellules = d.CellulesTexte;
  d.JourJulien = d.DateHeureExercice;
  FormateDateHeure(d);
  cellules[2] = d.DateTexte;
  cellules[3] = TextePosition(d.LatitudeEstimee, Coordonnee::Latitude, 2);
  cellules[4] = TextePosition(d.LongitudeEstimee, Coordonnee::Longitude, 2);
  cellules[5] = TexteHauteurOeil(d.HauteurOeil);
  cellules[6] = TexteCollimation(d.Collimation, 6);
  cellules[7] = TexteHauteurVisee(d.HauteurInstrumentaleExercice);
  const DegresMinutesPosition g = DecoupePosition(d.LongitudeEstimee);
  cellules[8] = TexteEntierAligne(g.degres, 3) + "°";
  cellules[9] = "  " + TexteEntierAligne(g.minutes, 2) + "'";
}

// The sight's passage: the Sun's passage at the estimated longitude on the exercise date as the
// entry window's search finds it (the first of the date; the nearest when the date holds none),
// the random altitude of the exercise being the altitude at that instant; Delta T as it stands.
// JourJulienAffiche is left as it was.
double PassageDeLaVisee(Définitions& d) {
  const double affiche = d.JourJulienAffiche;
  d.LatitudeObservateur = 0;
  d.LongitudeObservateur = static_cast<float>(d.LongitudeEstimee * astro::PI / 180.0);
  d.JourJulien = d.DateHeureExercice;
  CalculeDateCalendrier(d);
  CalculePassageMeridien(d, false);
  const double instant = d.JourJulienAffiche;
  d.JourJulienAffiche = affiche;
  d.LongitudeObservateur = 0;
  return instant;
}

// 0 h UT of the date of a Julian day.
double ZeroHeure(Définitions& d, double jourJulien) {
  d.JourJulien = jourJulien;
  CalculeDateCalendrier(d);
  d.Heure = 0;
  d.Minute = 0;
  d.Seconde = 0;
  CalculeJourJulien(d);
  return d.JourJulien;
}

// The Sun's declination at a time of the calendar date already in the fields.
double DeclinaisonA(Définitions& d, float heure) {
  d.Heure = heure;
  d.Minute = 0;
  d.Seconde = 0;
  CalculeJourJulien(d);
  CalculeSoleil(d);
  return d.Declinaison;
}

}  // namespace

int16_t CasLatitudeMeridienne(float latitudeEstimee, double declinaison) {
  if (Signe(latitudeEstimee) != Signe(declinaison)) return 1;
  return std::fabs(latitudeEstimee) >= static_cast<float>(std::fabs(declinaison)) ? 2 : 3;
}

bool CalculePassageMeridienGreenwich(Définitions& d) {
  d.LatitudeObservateur = 0;
  d.LongitudeObservateur = 0;
  d.JourJulien = d.JourJulienAffiche;
  CalculeDateCalendrier(d);
  if (!ChercheMeridienDansLaDate(d, false)) return false;
  d.TempsPassageGreenwich = (d.Heure + d.Minute / 60.0 + d.Seconde / 3600.0) * 15.0;
  d.CellulesTexte[1] = TexteHeureMinuteSeconde(static_cast<int>(d.Heure), d.Minute, d.Seconde);
  d.JourJulienAffiche = d.JourJulien;
  return true;
}

bool CalculeJourPassageMeridienne(Définitions& d) {
  // The Greenwich passage of the sight's own day: the one that the longitude in time brings onto
  // the sight's passage, searched on the date of that passage less the longitude in time (a
  // Greenwich passage keeps within a quarter of an hour of noon, so that date holds it).
  const double visee = PassageDeLaVisee(d);
  d.JourJulienAffiche = visee - static_cast<double>(d.LongitudeEstimee) / 360.0;
  return CalculePassageMeridienGreenwich(d);
}

void CalculeSolutionMeridienne(Définitions& d) {
  auto& cellules = d.CellulesTexte;
  const float hi = d.HauteurInstrumentaleInitiale;
  d.HauteurInstrumentaleExercice = hi;
  EcritDonneesMeridienne(d);

  // Longitude in time: its whole degrees, its minutes, and their sum, as cells 8 and 9 print
  // them.
  const DegresMinutesPosition g = DecoupePosition(d.LongitudeEstimee);
  const int64_t longitudeTemps = SecondesDeLongitude(g);
  cellules[10] = TexteSecondes(240 * g.degres);
  cellules[11] = TexteSecondes(4 * g.minutes);
  cellules[12] = TexteSecondes(longitudeTemps);

  // Time of the passage at the estimated longitude: the Greenwich passage of cell 1 plus the
  // longitude in time (west) or minus it (east). Past 24 h (or below 0 h) it is the time of the
  // next (or previous) day: each time is labelled with its date, that of the Greenwich passage
  // used (cell 27) and that of the passage at the estimated longitude (cell 28), the instant
  // the declination, the month and the culmination are worked for.
  const int64_t passageGreenwich = rt::EnEntier(d.TempsPassageGreenwich * 240.0);
  const int64_t somme =
      passageGreenwich + (d.LongitudeEstimee >= 0 ? longitudeTemps : -longitudeTemps);
  const int64_t secondes = (somme % 86400 + 86400) % 86400;
  d.HeureMeridienne = static_cast<double>(secondes) / 240.0;
  cellules[13] = TexteSecondes(secondes);
  d.JourJulien = d.JourJulienAffiche;
  FormateDateHeure(d);
  cellules[27] = "(le " + DateDansUnePhrase(d.DateTexte) + ")";
  const double jour = ZeroHeure(d, d.JourJulienAffiche) + static_cast<double>((somme - secondes) / 86400);
  const double instant = jour + static_cast<double>(secondes) / 86400.0;
  d.JourJulien = jour;
  FormateDateHeure(d);
  cellules[28] = "(le " + DateDansUnePhrase(d.DateTexte) + ")";

  // d, from 0 h and 24 h UT of that day, truncated to the tenth.
  d.JourJulien = jour;
  CalculeDateCalendrier(d);
  const double dec0 = DeclinaisonA(d, 0);
  const double dec24 = DeclinaisonA(d, 24);
  d.TravailSimple7 = static_cast<float>(rt::Fix(25.0 * (dec24 - dec0)));
  const float variation = d.TravailSimple7;
  const bool positive = variation >= 0;
  cellules[16] = TexteVariationMeridienne(rt::EnEntier(std::fabs(variation)), positive);

  // The sheet's whole hour (cell 14) and the minutes and seconds past it (cell 17) are cell
  // 13's.
  const int64_t heureRonde = secondes / 3600;
  const int64_t apres = secondes - 3600 * heureRonde;

  // Declination at the whole hour of the passage.
  d.DeclinaisonMemorisee = DeclinaisonA(d, static_cast<float>(heureRonde));
  cellules[14] = TexteHeureMinuteSeconde(heureRonde, {}, {});

  // Interpolated for the minutes and seconds past that hour: the declination at the passage is
  // the declination at the whole hour plus (or minus, by the sign of d) the correction printed.
  const HeureRondeVisee minutesSecondes{static_cast<int>(apres / 60), static_cast<int>(apres % 60)};
  const int64_t correction = minutesSecondes.Correction(rt::EnEntier(variation));
  const int64_t declinaisonHeure = DixiemesVisee(d.DeclinaisonMemorisee);
  d.Declinaison = DegresVisee(declinaisonHeure + (positive ? correction : -correction));
  const double declinaison = d.Declinaison;
  cellules[15] = TexteDeclinaisonVisee(DegresVisee(declinaisonHeure));
  cellules[18] = TexteVariationMeridienne(correction, positive);

  // The minutes and seconds of the passage, and its month.
  cellules[17] = TexteHeureMinuteSeconde({}, apres / 60, apres % 60);
  d.JourJulien = instant;
  CalculeDateCalendrier(d);
  const int mois = d.Mois;

  cellules[19] = TexteDeclinaisonVisee(declinaison);
  cellules[20] = TexteLigneCollimation(d.Collimation, 7);

  // Observed altitude, then the two corrections: the true altitude, the sum of the lines.
  const int64_t ho = DixiemesVisee(hi) + DixiemesCollimation(d.Collimation);
  d.HauteurInstrumentaleExercice = DegresViseeSimple(ho);
  cellules[21] = TexteHauteurVisee(d.HauteurInstrumentaleExercice);
  const int64_t c1 = DixiemesVisee(PremiereCorrectionSoleil(d, d.HauteurInstrumentaleExercice));
  cellules[22] = TextePremiereCorrection(DegresVisee(c1));
  const LigneSecondeCorrection c2 = SecondeCorrectionSoleil(mois, d.BordObserve, 2);
  const int64_t hvDixiemes = ho + c1 + c2.dixiemes;
  const float hv = DegresViseeSimple(hvDixiemes);
  d.HauteurInstrumentaleExercice = hv;
  cellules[23] = c2.texte;
  cellules[24] = TexteHauteurVisee(hv);

  // Zenith distance, 89° 60,0' - hv, and the latitude by its case, from the printed values.
  const int64_t zDixiemes = 90 * DixiemesParDegre - (hvDixiemes < 0 ? -hvDixiemes : hvDixiemes);
  const float z = DegresViseeSimple(zDixiemes);
  d.HauteurInstrumentaleExercice = z;
  cellules[25] = TexteHauteurVisee(z);
  const float absLe = std::fabs(d.LatitudeEstimee);
  const int64_t declinaisonDixiemes = DixiemesVisee(declinaison);
  const int64_t absD = std::llabs(declinaisonDixiemes);
  d.CasLatitude = CasLatitudeMeridienne(d.LatitudeEstimee, declinaison);
  // Near the equator the latitude found can lie across it from the estimate: Dz - D (case 1) or
  // D - Dz (case 3) would take the larger from the smaller. The other of the two cases reads
  // true, the latitude on the declination's side (3) or across from it (1).
  if (d.CasLatitude == 1 && zDixiemes < absD) d.CasLatitude = 3;
  else if (d.CasLatitude == 3 && zDixiemes > absD) d.CasLatitude = 1;
  const int64_t latitudeDixiemes = d.CasLatitude == 2 ? zDixiemes + absD : std::llabs(zDixiemes - absD);
  const float latitude = DegresViseeSimple(latitudeDixiemes);
  d.TravailSimple7 = latitude;
  // Named as its case says: across from the declination in case 1, on its side in case 3 (both
  // the estimate's but across the equator), the estimate's in case 2 and beside a declination
  // of 0.
  bool sud = d.LatitudeEstimee < 0;
  if (absD != 0 && d.CasLatitude == 1) sud = declinaisonDixiemes > 0;
  if (absD != 0 && d.CasLatitude == 3) sud = declinaisonDixiemes < 0;
  cellules[26] = TexteHauteurVisee(latitude) + (sud ? " S" : " N");

  // The culmination at the estimated position, above the sea horizon seen from the exercise's
  // height of eye.
  d.LatitudeObservateur = static_cast<float>(d.LatitudeEstimee * astro::PI / 180.0);
  d.LongitudeObservateur = static_cast<float>(d.LongitudeEstimee * astro::PI / 180.0);
  d.JourJulien = instant;
  const float hauteurObservateur = d.HauteurObservateur;
  d.HauteurObservateur = d.HauteurOeil;
  CalculeSoleil(d);
  d.HauteurObservateur = hauteurObservateur;
  d.HauteurSuffisante = d.HauteurObservee >= 7 ? VRAI : FAUX;
  d.AstreAuDessusHorizon = d.HauteurObservee > 0 ? VRAI : FAUX;
  d.PointVraisemblable = std::fabs(absLe - latitude) > CentMinutes ? FAUX : VRAI;

  d.HauteurInstrumentaleExercice = hi;
}

void RemplitEnonceMeridienne(Définitions& d) {
  d.HauteurInstrumentaleExercice = d.HauteurInstrumentaleInitiale;
  EcritDonneesMeridienne(d);
  EcritColonneCellules(d, CellulesMeridienne, ColonneCellules::Enonce);
  d.CasLatitude = 0;
}

void RemplitCanevasViergeMeridienne(Définitions& d) {
  VideCellulesVisee(d, 1, DerniereCelluleMeridienneVidee);
  EcritColonneCellules(d, CellulesMeridienne, ColonneCellules::Vierge);
  d.CasLatitude = 0;
}

MessageDroite MessageSoleilSousHorizonToutLeJour() {
  return MessageAstreSousHorizon("     Le Soleil est sous l'horizon tout le jour\u00A0!");
}

MessageDroite MessageSoleilCulmineTropBas() {
  return MessageHauteurInsuffisante("     Le Soleil culmine à moins de 7° au-dessus de l'horizon\u00A0!");
}

MessageDroite MessagePassageIntrouvable() {
  return {"POINT ASTRO ABERRANT",
          "     Le passage du Soleil au méridien n'a pas été trouvé ce jour-là\u00A0!\r\n\n"
          "     Le calcul de la latitude méridienne est impossible.\r\n\n"
          "     Veuillez reprendre les données du point.",
          48, 36};
}
