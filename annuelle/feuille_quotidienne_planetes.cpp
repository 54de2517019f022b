// First point of Aries and planets half of the daily page.
#include <cmath>
#include <string>

#include "astronomie/calendrier.h"
#include "annuelle/feuille_quotidienne.h"
#include "astronomie/planetes.h"
#include "plateforme/runtime.h"
#include "astronomie/temps_sideral.h"
#include "astronomie/theories.h"
#include "commun/textes_nombres.h"

namespace {

constexpr const char* kPlanetes[4] = {"Vénus", "Mars", "Jupiter", "Saturne"};

// Sets planet p at the whole hour `heure` of the day PoseJourAffiche put in the date fields, then
// computes its Julian day and its place.
void Planete(Définitions& d, int p, float heure) {
  d.NomPlanete = kPlanetes[p];
  d.Heure = heure;
  d.Minute = 0;
  d.Seconde = 0;
  CalculeJourJulien(d);
  CalculePlanete(d);
}

}  // namespace

void CalculeFeuilleQuotidiennePointVernalPlanètes(Définitions& d) {
  PoseJourAffiche(d);
  // The hour places stay alive until this function returns, so the call below runs with them in
  // force.
  const PlacesHoraires heures(InstantsHorairesDuJour(d));
  CalculeFeuilleQuotidiennePointVernalPlanètesAvec(d);
}

void CalculeFeuilleQuotidiennePointVernalPlanètesAvec(Définitions& d) {
  PoseJourAffiche(d);
  for (int i = 1000; i <= 2000; ++i) d.CellulesTexte[i].clear();
  d.LongitudeObservateur = 0;

  auto cellule = [&](int q, int k) -> std::string& { return d.CellulesTexte[1000 + 15 * q + k]; };
  LettresHemisphere lettres[4];
  for (int q = 0; q <= 28; ++q) {
    // Each seventh row is blank, so the hour is the row less the blank rows before it: q = 7 gives
    // 6 h, q = 28 gives 24 h.
    const int h = q - q / 7;
    if (q % 7 == 6) {
      cellule(q, 0) = "   ";
      continue;
    }
    cellule(q, 0) = DeuxChiffres(h);
    d.Heure = static_cast<float>(h);
    d.Minute = 0;
    d.Seconde = 0;
    CalculeJourJulien(d);
    CalculeTempsSideral(d);
    d.TravailSimple1 = static_cast<float>(d.TempsSideralGreenwich);
    cellule(q, 1) = TexteAngle(d.TravailSimple1, ChampDegres::AngleHoraire);
    for (int p = 0; p < 4; ++p) {
      d.NomPlanete = kPlanetes[p];
      CalculePlanete(d);
      d.TravailSimple1 = static_cast<float>(d.AngleHoraireGreenwich);
      cellule(q, 2 + 3 * p) = TexteAngle(d.TravailSimple1, ChampDegres::AngleHoraire);
      // The flag is true on the first row of each group, q = 0, 7, 14, 21 and 28.
      lettres[p].Pose(cellule(q, 3 + 3 * p), q % 7 == 0, d.Declinaison);
      d.TravailSimple1 = static_cast<float>(std::fabs(d.Declinaison));
      cellule(q, 4 + 3 * p) = TexteAngle(d.TravailSimple1, ChampDegres::Declinaison);
    }
  }

  // v and d of the day: mean hourly excess of the hour angle's change over 15°, and mean hourly
  // change of declination.
  for (int p = 0; p < 4; ++p) {
    Planete(d, p, 0);
    d.AngleHoraireReference = static_cast<float>(d.AngleHoraireGreenwich);
    d.DeclinaisonReference = static_cast<float>(d.Declinaison);
    Planete(d, p, 24);
    const float v = VPlanete(d.AngleHoraireReference, static_cast<float>(d.AngleHoraireGreenwich));
    const float ecart = std::fabs(d.DeclinaisonReference - static_cast<float>(d.Declinaison));
    // Degrees over 24 h to tenths of a minute an hour: a change of 0.8° gives 0.8 × 600 / 24 = 20
    // tenths.
    const int64_t d10 = rt::EnEntier(rt::Arrondi(ecart * 600 / 24));
    const std::string texteD = TexteUneDecimale(d10);
    d.CellulesTexte[1451 + 4 * p] = "v=" + TexteVPlanete(p, v) + "              d=" + texteD;
    d.CellulesTexte[1452 + 4 * p] = texteD;
  }

  for (int p = 0; p < 4; ++p) {
    // Magnitude and parallax are taken at 12 h; the parallax is scaled by 600 and rounded like d.
    Planete(d, p, 12);
    d.CellulesTexte[1453 + 4 * p] = TexteMagnitudePlanete(d.Magnitude);
    d.CellulesTexte[1454 + 4 * p] =
        TexteUneDecimale(rt::EnEntier(rt::Arrondi(d.Parallaxe * 600)));
  }
}

// Brings the day's change into -180 to 180 before the hour rate: 359° at 0 h and 0.5° at 24 h give
// -358.5 + 360 = 1.5, so 1.5 × 60 / 24 = 3.75.
float VPlanete(float angleHoraire0, float angleHoraire24) {
  float delta = angleHoraire24 - angleHoraire0;
  if (delta < -180) delta = delta + 360;
  if (delta > 180) delta = delta - 360;
  return delta * 60 / 24;
}

std::string TexteVPlanete(int planete, float v) {
  // Both texts round ten times the absolute value, so 3.75 gives 38 tenths; here zero prints "+".
  const int64_t n = rt::EnEntier(rt::Arrondi(10 * std::fabs(v)));
  return SigneImprime(v, n, "+", planete == 0 ? " -" : "-", "+") + TexteUneDecimale(n);
}

std::string TexteMagnitudePlanete(float m) {
  const int64_t n = rt::EnEntier(rt::Arrondi(10 * std::fabs(m)));
  return SigneImprime(m, n, "+", " -", "  ") + TexteUneDecimale(n);
}
