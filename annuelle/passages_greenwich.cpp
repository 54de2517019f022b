#include "annuelle/passages_greenwich.h"

#include <cmath>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/theories.h"
#include "annuelle/recherche_evenements.h"
#include "plateforme/runtime.h"
#include "commun/textes_nombres.h"

namespace {

constexpr double Pi = 3.14159265358979;

int Signe(double x) { return (x > 0) - (x < 0); }

// The value tested at the instant of the time fields: x = A - lambda, radians.
double AngleTeste(Définitions& d, const AngleHoraireCorps& corps) {
  CalculeJourJulien(d);
  return corps(d) * Pi / 180.0 - d.LongitudeObservateur;
}

// Degrees from the tested angle x (radians) to the nearest multiple of pi, where its sine
// changes sign.
double DistanceAuChangement(double x) { return std::fabs(std::remainder(x, Pi)) * 180 / Pi; }

// One step of a search: true when the sine changes sign with a positive cosine (the upper
// passage); otherwise the sine is kept for the next step, and the number of the following steps
// of `pas` seconds over which it cannot change sign is put in `sauts`.
bool PasQualifie(Définitions& d, const AngleHoraireCorps& corps, int pas, int& sauts) {
  const double x = AngleTeste(d, corps);
  const double s = std::sin(x);
  if (Signe(s) != Signe(d.SinusAngleHorairePrecedent) && std::cos(x) > 0) return true;
  d.SinusAngleHorairePrecedent = s;
  sauts = static_cast<int>(PasSansChangement(DistanceAuChangement(x), pas));
  return false;
}

// The search of field k, its hour expected from the day before's passage (`prevue`, updated).
void ChercheEtInscrit(Définitions& d, const AngleHoraireCorps& corps, int m, int j, int k,
                      int& prevue) {
  const bool trouve = CherchePassage(d, corps, 24, prevue);
  d.CellulesTexte[CellulePassage(m, j, k)] =
      trouve ? TextePassage(static_cast<int>(d.Heure), d.Minute, d.Seconde) : PassageAbsent;
  prevue = trouve ? static_cast<int>(d.Heure) : 0;
}

}  // namespace

std::string TextePassage(int heures, int minutes, int secondes) {
  return DeuxChiffres(heures) + "   " + DeuxChiffres(minutes) + "   " + DeuxChiffres(secondes);
}

std::string TexteVariationLune(int v) {
  std::string t = rt::TexteEntier(v);
  if (v < 10) t = " " + t;
  if (v < 100) t = " " + t;
  std::string champ = t.substr(0, 2) + "," + t.substr(t.size() - 1);
  if (v < 10) champ = " " + champ;
  if (v < 100) champ = " " + champ;
  return champ;
}

int JoursDuMoisPassages(int annee, int mois) {
  static const int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mois != 2) return jours[mois - 1];
  const auto multiple = [annee](int n) { return ((annee % n) + n) % n == 0; };
  const bool bissextile =
      annee <= 1582 ? multiple(4) : multiple(4) && (!multiple(100) || multiple(400));
  return bissextile ? 29 : 28;
}

std::string TitreMoisPassages(int mois, int annee) {
  static const char* const noms[] = {"JANVIER", "FÉVRIER", "MARS",      "AVRIL",
                                     "MAI",     "JUIN",    "JUILLET",   "AOÛT",
                                     "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DÉCEMBRE"};
  const std::string nom = mois >= 1 && mois <= 12 ? noms[mois - 1] : "";
  return nom + " " + rt::TexteEntier(annee) + ". - PASSAGES AU MÉRIDIEN DE GREENWICH";
}

namespace {

// The hour steps of a search from 0 h; false when no step qualifies up to heureLimite.
bool PasHoraires(Définitions& d, const AngleHoraireCorps& corps, int heureLimite, int& h) {
  d.Heure = 0;
  d.Minute = 0;
  d.Seconde = 0;
  d.SinusAngleHorairePrecedent = std::sin(AngleTeste(d, corps));
  int sauts = 0;
  for (h = 1; h <= heureLimite; h += 1 + sauts) {
    d.Heure = static_cast<float>(h);
    if (PasQualifie(d, corps, 3600, sauts)) return true;
  }
  return false;
}

// The same from the hour `debut` (1 or more) when no step before it can qualify: a step
// qualifies only once the tested angle, which only grows, has passed a multiple of 2 pi, and
// from `debut` back to 0 h it falls by at most kVitesseMaximale. Then the steps from
// `debut` on are those of the search from 0 h (the sine carried has the same sign). False when
// that cannot be shown, or when no step qualifies (the caller then searches from 0 h).
bool PasHorairesDepuis(Définitions& d, const AngleHoraireCorps& corps, int heureLimite,
                       int debut, int& h) {
  if (debut < 1 || debut >= heureLimite) return false;
  d.Heure = static_cast<float>(debut);
  d.Minute = 0;
  d.Seconde = 0;
  const double x = AngleTeste(d, corps);
  const double depuisTour = (x - 2 * Pi * std::floor(x / (2 * Pi))) * 180 / Pi;  // degrees
  if (!(depuisTour - kVitesseMaximale * 3600 * debut > kMargeSaut)) return false;
  d.SinusAngleHorairePrecedent = std::sin(x);
  int sauts = static_cast<int>(PasSansChangement(DistanceAuChangement(x), 3600));
  for (h = debut + 1 + sauts; h <= heureLimite; h += 1 + sauts) {
    d.Heure = static_cast<float>(h);
    if (PasQualifie(d, corps, 3600, sauts)) return true;
  }
  return false;
}

}  // namespace

bool CherchePassage(Définitions& d, const AngleHoraireCorps& corps, int heureLimite,
                    int heurePrevue) {
  // The steps whose sine keeps its sign (PasQualifie) are passed over: the same steps qualify.
  int h = 0;
  const bool heureTrouvee = PasHorairesDepuis(d, corps, heureLimite, heurePrevue - 1, h) ||
                            PasHoraires(d, corps, heureLimite, h);
  if (!heureTrouvee) h = heureLimite + 1;
  d.Heure = static_cast<float>(h - 1);

  int sauts = 0;
  int m = 0;
  if (heureTrouvee) {
    for (; m <= 60; m += 1 + sauts) {
      d.Minute = m;
      if (PasQualifie(d, corps, 60, sauts)) break;
    }
    if (m > 60) m = 61;
  }
  d.Minute = m - 1;
  int s = 0;
  if (heureTrouvee && m <= 60) {
    for (; s <= 60; s += 1 + sauts) {
      d.Seconde = s;
      if (PasQualifie(d, corps, 1, sauts)) break;
    }
    if (s > 60) s = 61;
  }
  d.Seconde = s - 1;

  // A passage is a time of the searched span, every field in its range.
  const bool trouve = heureTrouvee && d.Minute >= 0 && d.Minute <= 59 && d.Seconde >= 0 &&
                      d.Seconde <= 59;
  if (!trouve) {
    d.Heure = 0;
    d.Minute = 0;
    d.Seconde = 0;
  }
  return trouve;
}

void CalculePassagesGreenwich(Définitions& d, const CorpsPassages& corps,
                              const std::function<void(int)>& progression) {
  static const char* const planetes[] = {"Vénus", "Mars", "Jupiter", "Saturne"};
  for (int i = 0; i <= 4000; ++i) d.CellulesTexte[i].clear();
  d.LongitudeObservateur = 0;
  d.LatitudeObservateur = 0;
  d.Heure = 0;
  d.Minute = 0;
  d.Seconde = 0;
  // Each body's passage hour of the day before, where its search may start.
  int prevues[9] = {};
  // The bodies' places interpolated from places days apart: the year asks for each of them.
  const PlacesEspacees places;

  for (int m = 1; m <= 12; ++m) {
    d.MoisAffiche = static_cast<int16_t>(m);
    d.NombreJoursMois = static_cast<int16_t>(JoursDuMoisPassages(d.Annee, m));
    d.Mois = static_cast<int16_t>(m);

    for (int j = 1; j <= d.NombreJoursMois; ++j) {
      d.Jour = static_cast<int16_t>(j);
      CalculeJourJulien(d);
      CalculeDeltaT(d);  // one Delta T serves every search of the day
      FormateDateHeure(d);
      d.CellulesTexte[CellulePassage(m, j, 0)] = d.JourTexte;

      ChercheEtInscrit(d, corps.pointVernal, m, j, 1, prevues[1]);
      ChercheEtInscrit(d, corps.soleil, m, j, 2, prevues[2]);

      // The Moon, then again 10 degrees West for its variation of passage time.
      if (CherchePassage(d, corps.lune, 24, prevues[3])) {
        prevues[3] = static_cast<int>(d.Heure);
        d.CellulesTexte[CellulePassage(m, j, 3)] =
            TextePassage(static_cast<int>(d.Heure), d.Minute, d.Seconde);
        const int tG = 3600 * static_cast<int>(d.Heure) + 60 * d.Minute + d.Seconde;
        d.LongitudeObservateur = static_cast<float>(10 * 3.14159265358979 / 180);
        if (CherchePassage(d, corps.lune, 26, prevues[3])) {
          const int t10 = d.Seconde + 60 * (d.Minute + 60 * static_cast<int>(d.Heure));
          const int v = static_cast<int>(rt::Arrondi((t10 - tG - 2400) / 6.0));
          d.CellulesTexte[CellulePassage(m, j, 4)] = TexteVariationLune(v);
        } else {
          d.CellulesTexte[CellulePassage(m, j, 4)] = VariationAbsente;
        }
      } else {
        prevues[3] = 0;
        d.CellulesTexte[CellulePassage(m, j, 3)] = PassageAbsent;
        d.CellulesTexte[CellulePassage(m, j, 4)] = VariationAbsente;
      }

      d.LongitudeObservateur = 0;
      for (int p = 0; p < 4; ++p) {
        d.NomPlanete = planetes[p];
        ChercheEtInscrit(d, corps.planete, m, j, 5 + p, prevues[5 + p]);
      }
    }
    if (progression) progression(d.Mois);
  }
}
