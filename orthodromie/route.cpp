#include "orthodromie/route.h"

#include <cmath>
#include <limits>

#include "commun/textes_nombres.h"
#include "droites/reduction.h"
#include "plateforme/runtime.h"

namespace {

// The placeholders, [6 ° 5 '] being six blanks, a degree sign, five blanks and a minute mark.
constexpr const char* B6D5 = "      °     '";
constexpr const char* B4D5 = "    °     '";
constexpr const char* B11Degre = "           °";
// The whole degrees of the distance and what follows them ("36°   × 60 :"): on the blank sheet,
// two blanks for each of their two digits.
constexpr const char* Fois60 = "    °   × 60\u00A0:";
constexpr const char* ApresDegresDistance = Fois60 + 4;
constexpr const char* Milles = "         milles";
constexpr const char* Minutes = "    '";

}  // namespace

// clang-format off
const std::array<LigneCellulesVisee, 31> CellulesOrthodromie = {{
    // cell  blank sheet  statement  solution
    {3,   B6D5,     nullptr,  false},  // L1
    {4,   B6D5,     nullptr,  false},  // G1
    {5,   B6D5,     nullptr,  false},  // L2
    {6,   B6D5,     nullptr,  false},  // G2
    {7,   B6D5,     B6D5,     true},   // G2 without its letter
    {8,   B6D5,     B6D5,     true},   // G1 without its letter
    {9,   nullptr,  nullptr,  true},   // |G2 - G1|
    {10,  B6D5,     B6D5,     true},   // G2 - G1 within 0° to 360°
    {11,  nullptr,  nullptr,  true},   // L1
    {12,  nullptr,  nullptr,  true},   // L2
    {13,  B6D5,     B6D5,     true},   // |L1 - L2|
    {108, B6D5,     B6D5,     true},   // P, the angle at the pole
    {200, nullptr,  nullptr,  true},   // Table 1 with G2 - G1
    {201, nullptr,  nullptr,  true},   // Table 2 with L1
    {202, nullptr,  nullptr,  true},   // Table 2 with L2
    {203, nullptr,  nullptr,  true},   // S1
    {204, nullptr,  nullptr,  true},   // Table 3
    {205, nullptr,  nullptr,  true},   // Table A
    {206, nullptr,  nullptr,  true},   // S2
    {207, B4D5,     B4D5,     true},   // he
    {208, B4D5,     B4D5,     true},   // distance 90° - he
    {209, Fois60,   Fois60,   true},   // whole degrees of the distance
    {210, Milles,   Milles,   true},   // those degrees in miles
    {211, Minutes,  Minutes,  true},   // minutes of the distance
    {212, Milles,   Milles,   true},   // those minutes in miles
    {213, Milles,   Milles,   true},   // the distance in miles
    {300, nullptr,  nullptr,  true},   // m
    {301, nullptr,  nullptr,  true},   // n
    {302, nullptr,  nullptr,  true},   // m + n
    {303, B11Degre, B11Degre, true},   // Z
    {304, B11Degre, B11Degre, true},   // initial course
}};
// clang-format on

namespace {

constexpr double Pi = 3.14159265358979;
constexpr int64_t MinutesParTour = 21600;

// The minutes in two digits, as a navigator writes them ("05'"); the leading zero takes the
// width of the two blanks that stand for a digit, so the columns stay.
std::string TexteMinutesRoute(int64_t minutes) { return DeuxChiffres(minutes) + "'"; }

// G2 - G1 in whole minutes of arc.
int64_t DifferenceLongitudeMinutes(const Définitions& d) {
  return rt::EnEntier(60.0 * (static_cast<double>(d.LongitudeArrivee) - d.LongitudeEstimee));
}

}  // namespace

std::string TexteAngleRoute(double degres) {
  const DegresMinutesVisee a = DecoupeALaMinute(degres);
  return TexteEntierAligne(a.degres, 3) + "° " + TexteMinutesRoute(a.minutes);
}

std::string TextePositionRoute(float valeur, Coordonnee genre) {
  const char* hemisphere =
      genre == Coordonnee::Latitude ? (valeur < 0 ? " S" : " N") : (valeur < 0 ? " E" : " W");
  return TexteAngleRoute(valeur) + hemisphere;
}

std::string TexteLatitudeRoute(float latitude) {
  const DegresMinutesVisee a = DecoupeALaMinute(latitude);
  return "  " + DeuxChiffres(a.degres) + "° " + TexteMinutesRoute(a.minutes) +
         (latitude < 0 ? " S" : " N");
}

std::string TexteDifferenceLatitudeRoute(double degres) {
  const DegresMinutesVisee a = DecoupeALaMinute(degres);
  return "  " + TexteEntierAligne(a.degres, 2) + "° " + TexteMinutesRoute(a.minutes);
}

std::string TexteAltitudeRoute(double degres) {
  const DegresMinutesVisee a = DecoupeALaMinute(degres);
  return SigneImprime(degres, 60 * a.degres + a.minutes, "", "-", "") +
         TexteEntierAligne(a.degres, 2) + "° " + TexteMinutesRoute(a.minutes);
}

TextesMilles TextesDistanceEnMilles(double distance) {
  const DegresMinutesVisee a = DecoupeALaMinute(distance);
  return {TexteEntierAligne(a.degres, 2) + ApresDegresDistance,
          TexteEntierAligne(60 * a.degres, 4) + " milles",
          TexteMinutesRoute(a.minutes),
          TexteEntierAligne(a.minutes, 4) + " milles",
          TexteEntierAligne(60 * a.degres + a.minutes, 4) + " milles"};
}

int ToursAjoutesRoute(const Définitions& d) {
  const int64_t difference = DifferenceLongitudeMinutes(d);
  if (difference <= -MinutesParTour) return 2;
  if (difference < 0) return 1;
  if (difference >= MinutesParTour) return -1;
  return 0;
}

int64_t DifferenceLongitudesRouteMinutes(const Définitions& d) {
  return DifferenceLongitudeMinutes(d) + ToursAjoutesRoute(d) * MinutesParTour;
}

RefusRoute VerifieRouteOrthodromie(Définitions& d) {
  const double g = std::fabs(static_cast<double>(d.LongitudeArrivee) - d.LongitudeEstimee);
  d.AngleHoraireLocal = g * Pi / 180.0;
  // Differences are whole minutes: only 0' and 360° 0' have no Table 1 value.
  const int64_t minutes = rt::EnEntier(60.0 * g);
  if (minutes == 0 || minutes == MinutesParTour) return RefusRoute::MemeMeridien;

  const double l1 = d.LatitudeEstimee * Pi / 180.0, l2 = d.LatitudeArrivee * Pi / 180.0;
  d.TravailDouble1 = std::sin(l1) * std::sin(l2) + std::cos(l1) * std::cos(l2) *
                                                       std::cos(d.AngleHoraireLocal);
  // A route over 90° of arc; a value a hair below -1 (antipodes) is one too. Just under 90°
  // the four-decimal tables can still give a negative he: that route is refused as well.
  if (!(d.TravailDouble1 >= 0)) return RefusRoute::PlusDe90Degres;
  const ReductionTables r =
      ReduitParLesTables(d.LatitudeEstimee, d.LatitudeArrivee, static_cast<double>(minutes) / 60.0,
                         std::numeric_limits<float>::infinity());
  if (r.hauteurCalculee < 0) return RefusRoute::PlusDe90Degres;
  return RefusRoute::Aucun;
}

MessageDroite MessageCalculImpossible(RefusRoute refus) {
  constexpr const char* titre = "CALCUL IMPOSSIBLE AVEC LES TABLES DE DIEUMEGARD";
  constexpr int styleExclamationAide = 48 + 16384;
  switch (refus) {
    case RefusRoute::MemeMeridien:
      return {titre,
              "     Le point de départ et le point d'arrivée sont sur le même méridien\u00A0!\r\n\n"
              "     Les Tables de Dieumegard ne peuvent être utilisées dans ce cas. En effet la "
              "Table 1 ne donne pas de solution pour AHao = 0°.\r\n\n"
              "     La route orthodromique se confond avec le méridien qui est un arc de grand "
              "cercle.",
              styleExclamationAide, 50};
    case RefusRoute::PlusDe90Degres:
      return {titre,
              "     La distance orthodromique est supérieure à 90° (5400 milles)\u00A0!\r\n\n"
              "     Ce logiciel ne prend pas en compte cette utilisation particulière des tables "
              "de navigation.",
              styleExclamationAide, 27};
    case RefusRoute::Aucun:
      break;
  }
  return {};
}

void PrepareEnonceOrthodromie(Définitions& d) {
  VideCellulesVisee(d, PremiereCelluleOrthodromie, DerniereCelluleOrthodromie);
  d.CellulesTexte[3] = TextePositionRoute(d.LatitudeEstimee, Coordonnee::Latitude);
  d.CellulesTexte[4] = TextePositionRoute(d.LongitudeEstimee, Coordonnee::Longitude);
  d.CellulesTexte[5] = TextePositionRoute(d.LatitudeArrivee, Coordonnee::Latitude);
  d.CellulesTexte[6] = TextePositionRoute(d.LongitudeArrivee, Coordonnee::Longitude);
  EcritColonneCellules(d, CellulesOrthodromie, ColonneCellules::Enonce);
  d.QuadrantAzimut = 5;
}

void RemplitCanevasViergeOrthodromie(Définitions& d) {
  VideCellulesVisee(d, PremiereCelluleOrthodromie, DerniereCelluleOrthodromie);
  EcritColonneCellules(d, CellulesOrthodromie, ColonneCellules::Vierge);
  d.QuadrantAzimut = 5;
}

bool CalculeSolutionOrthodromie(Définitions& d, const AfficheMessageDroite& affiche) {
  auto& cellules = d.CellulesTexte;
  const float l1 = d.LatitudeEstimee, l2 = d.LatitudeArrivee;

  cellules[7] = TexteAngleRoute(d.LongitudeArrivee);
  cellules[8] = TexteAngleRoute(d.LongitudeEstimee);
  const int64_t difference = DifferenceLongitudeMinutes(d);
  cellules[9] = TexteAngleRoute(static_cast<double>(difference) / 60.0);

  // G2 - G1 within one turn, the turns the sheet adds or takes off on its own line: west of the
  // departure below 180°.
  const int64_t ahl = DifferenceLongitudesRouteMinutes(d);
  d.AngleHoraireLocal = static_cast<double>(ahl) / 60.0;
  cellules[10] = TexteAngleRoute(d.AngleHoraireLocal);

  cellules[11] = TexteLatitudeRoute(l1);
  cellules[12] = TexteLatitudeRoute(l2);
  d.LatitudeMoinsDeclinaison = std::fabs(l1 - l2);
  cellules[13] = TexteDifferenceLatitudeRoute(d.LatitudeMoinsDeclinaison);

  // The angle at the pole, radians.
  double p = d.AngleHoraireLocal * Pi / 180.0;
  if (p < 0) p += 2 * Pi;
  if (p > 2 * Pi) p -= 2 * Pi;
  if (p > Pi) p = 2 * Pi - p;
  d.AngleAuPole = p;
  cellules[108] = TexteAngleRoute(static_cast<float>(p * 180.0 / Pi));

  // Dieumegard: he, with no culmination limit (the window refuses only 0' and 360°).
  const ReductionTables r = ReduitParLesTables(l1, l2, d.AngleHoraireLocal,
                                               std::numeric_limits<float>::infinity());
  if (r.culmination) return false;
  int64_t table1 = r.table1Valeur;
  if (r.table1 < 0 && d.ModeSolution != FAUX) {
    d.CasParticulierDieumegard = VRAI;
    if (affiche) affiche(MessageCasParticulierDieumegard());
    table1 = -table1;
  }
  cellules[200] = TexteQuatreDecimales(table1);
  cellules[201] = TexteQuatreDecimales(r.table2Latitude);
  cellules[202] = TexteQuatreDecimales(r.table2Declinaison);
  cellules[203] = TexteQuatreDecimales(r.s1);
  cellules[204] = TexteQuatreDecimales(r.table3);
  cellules[205] = TexteQuatreDecimales(r.tableA);
  cellules[206] = TexteQuatreDecimales(r.s2Valeur);

  // The distance, 90° - he, in degrees and in miles.
  const float he = r.hauteurCalculee;
  const float distance = 90.0f - he;
  cellules[207] = TexteAltitudeRoute(he);
  cellules[208] = TexteAltitudeRoute(distance);
  const TextesMilles milles = TextesDistanceEnMilles(distance);
  cellules[209] = milles.degres;
  cellules[210] = milles.degresMilles;
  cellules[211] = milles.minutes;
  cellules[212] = milles.minutesMilles;
  cellules[213] = milles.milles;

  // Bataille: m, n (positive when L2 lies towards the departure's elevated pole), Z, the course.
  cellules[300] = TexteCentiemes(r.m, r.mPositif);
  cellules[301] = TexteCentiemes(r.n, r.nPositif);
  cellules[302] = TexteCentiemes(r.mPlusNValeur, r.mPlusN >= 0);
  cellules[303] = TexteAngleZ(r.z, 2);
  d.QuadrantAzimut = r.quadrant;
  d.AzimutVrai = static_cast<float>(static_cast<double>(r.azimutVrai) / 10.0);
  cellules[304] = TexteAzimutVrai(r.azimutVrai);
  return true;
}
