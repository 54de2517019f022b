#include "saisie/passage_meridien.h"

#include <cmath>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/soleil.h"

namespace {

int Signe(double x) { return (x > 0) - (x < 0); }

// One sample at the time of the calendar fields: the Sun computed for that instant. True when
// the sine of its local hour angle has changed sign from the previous sample's with a positive
// cosine; otherwise the sine is kept for the next sample.
bool Echantillon(Définitions& d, bool recalculeDeltaT) {
  CalculeJourJulien(d);
  if (recalculeDeltaT) {
    CalculeDeltaT(d);
    CalculeSiecleJulien(d);
  }
  CalculeSoleil(d);
  const double x = d.AngleHoraireLocal * astro::PI / 180.0;
  const double sinus = std::sin(x);
  if (Signe(sinus) != Signe(d.SinusAngleHorairePrecedent) && std::cos(x) > 0) return true;
  d.SinusAngleHorairePrecedent = sinus;
  return false;
}

}  // namespace

bool ChercheMeridienDansLaDate(Définitions& d, bool recalculeDeltaT) {
  d.Heure = 0;
  d.Minute = 0;
  d.Seconde = -1;
  CalculeJourJulien(d);
  if (recalculeDeltaT) {
    CalculeDeltaT(d);
    CalculeSiecleJulien(d);
  }
  CalculeSoleil(d);
  d.SinusAngleHorairePrecedent = std::sin(d.AngleHoraireLocal * astro::PI / 180.0);

  d.Seconde = 0;
  int h = 1;
  for (; h <= 24; ++h) {
    d.Heure = static_cast<float>(h);
    if (Echantillon(d, recalculeDeltaT)) break;
  }
  if (h > 24) return false;
  d.Heure = static_cast<float>(h - 1);

  // Within the hour found the change lies by the sample at 60 minutes at the latest (the
  // hour's own sample), and within the minute found by the sample at 60 seconds.
  int m = 0;
  for (; m <= 60; ++m) {
    d.Minute = m;
    if (Echantillon(d, recalculeDeltaT)) break;
  }
  d.Minute = m - 1;

  int s = 0;
  for (; s <= 60; ++s) {
    d.Seconde = s;
    if (Echantillon(d, recalculeDeltaT)) break;
  }
  d.Seconde = s - 1;

  CalculeJourJulien(d);
  return true;
}

namespace {

// The date of 0 h UT Julian day `jour0` in the calendar fields.
void PoseDate(Définitions& d, double jour0) {
  d.JourJulien = jour0;
  CalculeDateCalendrier(d);
}

// What a search leaves in the calendar fields and the Julian day.
struct Instant {
  int16_t annee, mois, jour;
  float heure;
  int32_t minute, seconde;
  double jourJulien;
};
Instant Releve(const Définitions& d) {
  return {d.Annee, d.Mois, d.Jour, d.Heure, d.Minute, d.Seconde, d.JourJulien};
}
void Remet(Définitions& d, const Instant& i) {
  d.Annee = i.annee;
  d.Mois = i.mois;
  d.Jour = i.jour;
  d.Heure = i.heure;
  d.Minute = i.minute;
  d.Seconde = i.seconde;
  d.JourJulien = i.jourJulien;
}

}  // namespace

void CalculePassageMeridien(Définitions& d, bool recalculeDeltaT) {
  if (!ChercheMeridienDansLaDate(d, recalculeDeltaT)) {
    // No upper passage on the date: its neighbours hold one each, just outside it; the nearer
    // to the date is taken.
    d.Heure = 0;
    d.Minute = 0;
    d.Seconde = 0;
    CalculeJourJulien(d);
    const Instant minuit = Releve(d);
    const double debut = d.JourJulien, fin = debut + 1.0;

    PoseDate(d, debut - 1.0);
    const bool avantTrouve = ChercheMeridienDansLaDate(d, recalculeDeltaT);
    const Instant avant = Releve(d);

    PoseDate(d, fin);
    const bool apresTrouve = ChercheMeridienDansLaDate(d, recalculeDeltaT);
    const Instant apres = Releve(d);

    if (avantTrouve && (!apresTrouve || debut - avant.jourJulien <= apres.jourJulien - fin))
      Remet(d, avant);
    else if (apresTrouve)
      Remet(d, apres);
    else
      Remet(d, minuit);  // never met: a solar day is far shorter than two days
  }
  d.JourJulienAffiche = d.JourJulien;
}
