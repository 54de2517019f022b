#include "droites/reduction.h"

#include <algorithm>
#include <cmath>

#include "astronomie/angles.h"
#include "droites/arithmetique_visee.h"
#include "droites/cellules_visee.h"
#include "commun/textes_nombres.h"
#include "droites/textes_visee.h"
#include "plateforme/runtime.h"

using astro::Degres;
using astro::Radians;

namespace {

int Signe(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// Four-decimal reading of a table value.
int64_t DixMilliemes(float x) {
  const float produit = 10000.0f * x;
  return rt::EnEntier(rt::Arrondi(produit));
}

// Table 2: -log10(cos x). A latitude or declination at the pole has a cosine of almost nothing,
// never less: the logarithm stays finite.
double Table2(double degres) { return -std::log10(std::max(std::cos(Radians(degres)), 1e-15)); }

}  // namespace

float LatitudeMoinsDeclinaisonSignee(float latitude, double declinaison) {
  const double l = std::fabs(static_cast<double>(latitude)), dd = std::fabs(declinaison);
  const bool nomsContraires = Signe(latitude) * Signe(declinaison) < 0;
  return static_cast<float>(nomsContraires ? l + dd : l - dd);
}

double AngleAuPoleDe(double angleHoraire) {
  double p = angleHoraire;
  if (p < 0) p += 360;
  if (p > 360) p -= 360;
  if (p > 180) p = 360 - p;
  return p;
}

int64_t ZEnDixiemes(double z) { return 5 * rt::EnEntier(2.0 * z); }

int64_t MinutesEntieres(float hauteur) {
  const float entiers = std::floor(hauteur);
  const float fraction = hauteur - entiers;
  const float soixantiemes = 60.0f * fraction;
  return static_cast<int64_t>(entiers) * 60 + rt::EnEntier(rt::Arrondi(soixantiemes));
}

float HauteurALaMinute(float hauteur) {
  const float entiers = std::floor(hauteur);
  const float fraction = hauteur - entiers;
  const float soixantiemes = 60.0f * fraction;
  const float minutes = rt::Arrondi(soixantiemes);
  return entiers + minutes / 60.0f;
}

ReductionTables ReduitParLesTables(float latitude, double declinaison, double angleHoraire,
                                   float table1Maximum) {
  ReductionTables r;
  const double L = latitude, D = declinaison;

  r.latitudeMoinsDeclinaisonSignee = LatitudeMoinsDeclinaisonSignee(latitude, declinaison);
  r.latitudeMoinsDeclinaison = std::fabs(r.latitudeMoinsDeclinaisonSignee);
  // The hour angle as the reduction reads it: 0 to 360, west of the meridian.
  double ah = angleHoraire;
  if (ah < 0) ah += 360;
  if (ah > 360) ah -= 360;
  r.angleAuPole = AngleAuPoleDe(angleHoraire);

  // Table 1. On the meridian 1 - cos AHag is 0 and the logarithm has no value.
  const double unMoinsCos = 1.0 - std::cos(Radians(angleHoraire));
  if (!(unMoinsCos > 0)) {
    r.culmination = true;
    return r;
  }
  const double t1 = -std::log10(unMoinsCos);
  r.table1 = static_cast<float>(t1);
  if (r.table1 > table1Maximum) {
    r.culmination = true;
    return r;
  }
  r.table1Valeur = DixMilliemes(r.table1);

  // Table 2 from the single values; S1 the sum of the three values as the sheet prints them.
  r.table2Latitude = DixMilliemes(static_cast<float>(Table2(L)));
  r.table2Declinaison = DixMilliemes(static_cast<float>(Table2(D)));
  r.s1 = r.table1Valeur + r.table2Latitude + r.table2Declinaison;

  // Table 3 and Table A, each read to four decimals; S2 their sum.
  const float t3 = static_cast<float>(std::pow(10.0, -static_cast<double>(r.s1) / 10000.0));
  r.table3 = DixMilliemes(t3);
  const float tA =
      static_cast<float>(1.0 - std::cos(Radians(static_cast<double>(r.latitudeMoinsDeclinaison))));
  r.tableA = DixMilliemes(tA);
  r.s2Valeur = r.table3 + r.tableA;
  r.s2 = static_cast<float>(static_cast<double>(r.s2Valeur) / 10000.0);

  // he. Rounded table values can push 1 - S2 just past -1 near the nadir: the sine is held at
  // -1 there, and the body is below the horizon.
  const float sinus = std::clamp(1.0f - r.s2, -1.0f, 1.0f);
  const float he = static_cast<float>(Degres(astro::ArcSinus(sinus)));
  r.sousHorizon = he < 0;
  r.hauteurCalculee = HauteurALaMinute(he);
  r.hauteurCalculeeMinutes = MinutesEntieres(he);

  // Bataille: m from P, n from D, each to the hundredth.
  const double p = Radians(r.angleAuPole);
  const int64_t mCentiemes = rt::EnEntier(100.0 * std::fabs(std::sin(Radians(L)) * std::cos(p)));
  r.mPositif = r.angleAuPole >= 90;
  r.m = mCentiemes * Signe(r.angleAuPole - 90);
  // n is positive when D lies towards the elevated pole, that of the latitude's hemisphere (the
  // north for a latitude of 0, as for the pole Z is counted from below): text and value agree.
  // tan D has no bound at a pole: n is held at 9999,99, where Z to the half degree is already
  // 0 from that pole whatever m and P are (|m| <= 1, sin P <= 1).
  const int64_t nCentiemes =
      std::min(NMaximumCentiemes,
               rt::EnEntier(100.0 * std::fabs(std::cos(Radians(L)) * std::tan(Radians(D)))));
  const int hemisphere = L >= 0 ? 1 : -1;
  r.nPositif = hemisphere * Signe(D) >= 0;
  r.n = r.nPositif ? nCentiemes : -nCentiemes;

  const float m = static_cast<float>(static_cast<double>(r.m) / 100.0);
  const float n = static_cast<float>(static_cast<double>(r.n) / 100.0);
  r.mPlusN = m + n;
  r.mPlusNValeur = r.m + r.n;

  // Z = 90° - atan(|m + n| / sin P); P = 180° gives Z = 0 unless m + n is 0 (then 90°).
  const double z = 90.0 - Degres(astro::ArcTangenteQuotient(
                              std::fabs(static_cast<double>(r.mPlusN)), std::sin(p)));
  r.z = ZEnDixiemes(z);

  // The pole Z is counted from: the elevated pole when m + n >= 0, the depressed one otherwise.
  r.depuisNord = (r.mPlusN >= 0) == (L >= 0);
  if (ah >= 180) {  // not yet at the upper meridian: towards the east
    r.quadrant = r.depuisNord ? 1 : 4;
    r.azimutVrai = r.depuisNord ? r.z : 1800 - r.z;
  } else {  // towards the west
    r.quadrant = r.depuisNord ? 2 : 3;
    r.azimutVrai = r.depuisNord ? 3600 - r.z : 1800 + r.z;
  }
  return r;
}

const MembreReduction ReductionSoleil{0, 0, 0, 4, CelluleSimple};
const MembreReduction ReductionEtoile{0, 0, 0, 2, CelluleEtoile};
const MembreReduction ReductionPlanete{2, 2, 2, 2, CelluleSimple};
const MembreReduction ReductionLune{0, 0, 0, 2, CelluleSimple};

void ReductionDieumegardBataille(Définitions& d, const AfficheMessageDroite& affiche,
                                 const MembreReduction& membre) {
  auto cellule = [&](int c) -> std::string& {
    return d.CellulesTexte[membre.cellule ? membre.cellule(c) : c];
  };
  // L, D, AHag and hv as the sheets print them: L to the whole minute, the others to the tenth.
  // The tables are entered with those values, and every line below is worked from them.
  const int64_t latitude = DixiemesPosition(d.LatitudeEstimee);
  const int64_t declinaison = DixiemesVisee(d.DeclinaisonExercice);
  const int64_t angleHoraire = DixiemesVisee(d.AngleHoraireLocalExercice);
  const int64_t hauteurVraie = DixiemesVisee(d.HauteurInstrumentaleExercice);
  const ReductionTables r = ReduitParLesTables(DegresViseeSimple(latitude),
                                               DegresVisee(declinaison), DegresVisee(angleHoraire));

  // L ± D: |L| + |D| for contrary names, else |L| - |D|, from the two printed values.
  const bool nomsContraires = Signe(static_cast<double>(latitude)) *
                                  Signe(static_cast<double>(declinaison)) < 0;
  const int64_t l = latitude < 0 ? -latitude : latitude;
  const int64_t dd = declinaison < 0 ? -declinaison : declinaison;
  const int64_t latitudeMoinsDeclinaison = nomsContraires ? l + dd : l - dd;
  const int64_t ecartLD = latitudeMoinsDeclinaison < 0 ? -latitudeMoinsDeclinaison
                                                       : latitudeMoinsDeclinaison;
  d.LatitudeMoinsDeclinaison = DegresViseeSimple(ecartLD);
  cellule(107) =
      TexteHauteurVisee(d.LatitudeMoinsDeclinaison, membre.blancsLatitudeMoinsDeclinaison);
  d.LatitudeMoinsDeclinaisonMinutes =
      static_cast<float>(DecoupeVisee(d.LatitudeMoinsDeclinaison).dixiemes);
  // P from the printed AHag.
  const int64_t angleAuPole = AngleAuPoleDixiemes(angleHoraire);
  d.AngleAuPole = DegresVisee(angleAuPole);
  cellule(108) = TexteAngleHoraireVisee(d.AngleAuPole);

  // The special case of Table 1: the sheet shows the absolute value and marks its sign; S1
  // keeps the signed value (the message's x - 2).
  d.CasParticulierDieumegard = FAUX;
  int64_t table1 = r.table1Valeur;
  if (r.table1 < 0 && d.ModeSolution != FAUX) {
    d.CasParticulierDieumegard = VRAI;
    if (affiche) affiche(MessageCasParticulierDieumegard());
    table1 = -table1;
  }
  if (r.culmination) {
    if (affiche) affiche(MessageCulmination());
    d.PointAberrant = VRAI;
    return;
  }

  cellule(200) = TexteQuatreDecimales(table1);
  cellule(201) = TexteQuatreDecimales(r.table2Latitude);
  cellule(202) = TexteQuatreDecimales(r.table2Declinaison);
  cellule(203) = TexteQuatreDecimales(r.s1);
  cellule(204) = TexteQuatreDecimales(r.table3);
  cellule(205) = TexteQuatreDecimales(r.tableA);
  cellule(206) = TexteQuatreDecimales(r.s2Valeur);

  if (r.sousHorizon) d.AstreAuDessusHorizon = FAUX;
  cellule(207) = TexteHauteurCalculee(r.hauteurCalculee, membre.blancsHauteurCalculee);
  // The intercept hv - he, from the printed hv (tenths) and he (whole minutes).
  const int64_t intercept = hauteurVraie - 10 * r.hauteurCalculeeMinutes;
  d.Intercept = static_cast<float>(static_cast<double>(intercept) / 10.0);

  // Plausibility on the tenths the sheet shows: 100,0' is refused.
  const int64_t dixiemes = intercept < 0 ? -intercept : intercept;
  if (!(dixiemes < 1000)) {
    d.PointVraisemblable = FAUX;
    return;
  }
  cellule(208) = TexteIntercept(dixiemes, membre.blancsIntercept);
  d.SigneIntercept = static_cast<int16_t>(Signe(static_cast<double>(intercept)));

  cellule(300) = TexteCentiemes(r.m, r.mPositif);
  cellule(301) = TexteCentiemes(r.n, r.nPositif);
  cellule(302) = TexteCentiemes(r.mPlusNValeur, r.mPlusN >= 0);
  cellule(303) = TexteAngleZ(r.z, membre.blancsZ);
  d.QuadrantAzimut = r.quadrant;
  d.AzimutVrai = static_cast<float>(static_cast<double>(r.azimutVrai) / 10.0);
  cellule(304) = TexteAzimutVrai(r.azimutVrai);
}
