#include "annuelle/phases_lune.h"

#include <cmath>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/phase_lune.h"
#include "plateforme/enregistrements.h"
#include "plateforme/runtime.h"

namespace {

void EffaceCellulesMois(Définitions& d, int mois) {
  for (int n = 1; n <= 5; ++n) {
    d.CellulesTexte[CellulePhase(mois, n)].clear();
    d.CellulesTexte[CelluleHeurePhase(mois, n)].clear();
  }
}

}  // namespace

GenrePhase GenreDePhase(float k) {
  const float phi = k - rt::Int(k);
  if (phi == 0.25f) return GenrePhase::PremierQuartier;
  if (phi == 0.5f) return GenrePhase::PleineLune;
  if (phi == 0.75f) return GenrePhase::DernierQuartier;
  return GenrePhase::NouvelleLune;
}

const char* LibellePhase(GenrePhase g) {
  switch (g) {
    case GenrePhase::NouvelleLune: return "N.L.";
    case GenrePhase::PremierQuartier: return "P.Q.";
    case GenrePhase::PleineLune: return "P.L.";
    case GenrePhase::DernierQuartier: return "D.Q.";
  }
  return "";
}

void CalculeInstantPhase(Définitions& d, float k) {
  // The theories give dynamical time; the lists are in UT.
  d.JourJulien = InstantPhaseTT(d, k);
  CalculeDeltaT(d);
  d.JourJulien = d.JourJulien - d.DeltaT / 1440.0;
}

std::string TexteHeurePhase(int heures, int minutes) {
  return TexteHeureMinuteSeconde(heures, minutes, {});
}

std::string TitrePhasesLune(int annee) {
  return rt::TexteEntier(annee) + ". - PHASES DE LA LUNE";
}

const char* NomMoisPhases(int mois) {
  static const char* const noms[] = {"Janvier", "Février", "Mars",      "Avril",
                                     "Mai",     "Juin",    "Juillet",   "Août",
                                     "Septembre", "Octobre", "Novembre", "Décembre"};
  return mois >= 1 && mois <= 12 ? noms[mois - 1] : "";
}

bool InscritPhase(Définitions& d, GenrePhase g) {
  // The instant is rounded to the minute before its date is computed, so that a phase in the
  // last half-minute of an hour, a day or a month is listed with the minute, the day and the
  // month it is printed with. The day and its fraction are apart so that the fraction keeps the
  // instant's full precision.
  const double jour = std::floor(d.JourJulien + 0.5);
  const double minutes = rt::Arrondi(((d.JourJulien + 0.5) - jour) * 1440.0);
  d.JourJulien = jour - 0.5 + minutes / 1440.0;
  CalculeDateCalendrier(d);
  if (d.Annee > d.AnnéePhases) return false;

  if (d.Mois == d.MoisAffiche) {
    d.TravailEntier5 = static_cast<int16_t>(d.TravailEntier5 + 1);
  } else {
    d.TravailEntier5 = 1;
    d.MoisAffiche = d.Mois;
    // December is listed first for the year before; its list starts afresh.
    EffaceCellulesMois(d, d.Mois);
  }
  const int n = d.TravailEntier5;
  if (n > 5) return true;  // never more than five phases in a month
  FormateDateHeure(d);
  d.CellulesTexte[CellulePhase(d.Mois, n)] = std::string(LibellePhase(g)) + " " + d.JourTexte;
  d.CellulesTexte[CelluleHeurePhase(d.Mois, n)] = TexteHeurePhase(static_cast<int>(d.Heure), d.Minute);
  return true;
}

void CalculePhasesLune(Définitions& d) {
  for (int i = 0; i <= 4000; ++i) d.CellulesTexte[i].clear();

  // From 1 December of the year before, the new moon nearest to the date; when it falls in
  // November (or, by the same test, in the chosen year) look again twenty days later.
  d.Annee = static_cast<int16_t>(d.AnnéePhases - 1);
  d.Mois = 12;
  d.Jour = 1;
  d.Heure = 0;
  d.Minute = 0;
  d.Seconde = 0;
  for (;;) {
    const float e = static_cast<float>(
        (d.Annee + (d.Mois - 1) / 12.0 + (d.Jour - 1) / 365.25 - 1900.0) * 12.3685);
    d.NumeroLunaison = rt::Arrondi(e);
    CalculeInstantPhase(d, d.NumeroLunaison);
    CalculeDateCalendrier(d);
    if (d.Mois != 11 && d.Annee != d.AnnéePhases) break;
    d.JourJulien = d.JourJulien + 20;
    CalculeDateCalendrier(d);
  }
  d.MoisAffiche = 1;
  d.TravailEntier5 = 0;

  for (;;) {
    d.NumeroLunaison = d.NumeroLunaison + 0.25f;
    CalculeInstantPhase(d, d.NumeroLunaison);
    if (!InscritPhase(d, GenreDePhase(d.NumeroLunaison))) break;
  }
  // The year after is reached: Annee is AnnéePhases + 1, as the page titles expect.
}

std::string CodeImagePhase(const std::string& libelle, const std::string& precedent) {
  const std::string debut = libelle.substr(0, 4);
  if (debut == "N.L.") return "00";
  if (debut == "P.Q.") return "07";
  if (debut == "P.L.") return "14";
  if (debut == "D.Q.") return "21";
  return precedent;
}

std::string CodeImagePhaseDe(const Définitions& d, int mois, int n) {
  // The page draws month by month, each month up to its first empty label.
  std::string code;
  for (int m = 1; m <= mois; ++m)
    for (int k = 1; k <= 5 && (m < mois || k <= n); ++k) {
      const std::string& libelle = d.CellulesTexte[CellulePhase(m, k)];
      if (libelle.empty()) break;
      code = CodeImagePhase(libelle, code);
    }
  return code;
}

std::filesystem::path CheminImagePhase(const std::string& code) {
  return plateforme::CheminInstalle("\\Images et fichiers Pack 1\\Lune" + code + ".bmp");
}
