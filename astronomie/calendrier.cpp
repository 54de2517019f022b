#include "astronomie/calendrier.h"

#include <string_view>

#include "plateforme/horloge.h"
#include "plateforme/runtime.h"

using rt::Fix;
using rt::Int;

void CalculeJourJulien(Définitions& d) {
  d.TravailEntier1 = d.Annee;
  d.TravailEntier2 = d.Mois;
  d.TravailDouble1 =
      d.Jour + (static_cast<double>(d.Heure) + (d.Minute + d.Seconde / 60.0) / 60.0) / 24.0;
  if (d.Mois <= 2) {
    d.TravailEntier1 = static_cast<int16_t>(d.Annee - 1);
    d.TravailEntier2 = static_cast<int16_t>(d.Mois + 12);
  }
  const double y = d.TravailEntier1, m = d.TravailEntier2;
  if (d.Annee > 1582 || (d.Annee == 1582 && d.Mois > 10) ||
      (d.Annee == 1582 && d.Mois == 10 && d.Jour >= 15)) {
    const double a = Int(y / 100.0);
    d.TravailSimple1 = static_cast<float>(2.0 - a + Int(a / 4.0));
  } else {
    d.TravailSimple1 = 0.0f;
  }
  d.JourJulien = y > 0 ? Fix(365.25 * y) : Fix(365.25 * y - 0.75);
  d.JourJulien = d.JourJulien + Fix(30.6001 * (m + 1.0));
  d.JourJulien = d.JourJulien + d.TravailDouble1 + 1720994.5;
  d.JourJulien = d.JourJulien + d.TravailSimple1;
}

namespace {

// Steps 1 to 5 of the conversion, with the single-precision intermediates, on a copy j.
struct DateDecomposee {
  float c = 0, e = 0;
  int16_t jour = 0;
  float heure = 0;
  int32_t minute = 0;
  float x = 0;  // seconds with their fraction
  float s = 0;  // seconds rounded
};

// The Julian days the conversion takes: about the years -10 000 to 11 700. A day outside
// (a damaged date read from a file, an infinity, a NaN) is taken at the nearest end, so that
// every integer the conversion makes stays in its type.
constexpr double kJourJulienMinimum = -2.0e6;
constexpr double kJourJulienMaximum = 6.0e6;

double JourJulienBorne(double j) {
  if (!(j >= kJourJulienMinimum)) return kJourJulienMinimum;  // NaN too
  return j > kJourJulienMaximum ? kJourJulienMaximum : j;
}

// Steps 2 to 5 for the day z (an integer, the Julian day + 0.5 brought down) and the fraction f
// of it.
DateDecomposee DecomposeJour(double z, float f) {
  DateDecomposee r;
  float a;
  if (z < 2299161.0) {
    a = static_cast<float>(z);
  } else {
    const double alpha = Fix((z - 1867216.25) / 36524.25);
    a = static_cast<float>(z + 1.0 + alpha - Fix(alpha / 4.0));
  }
  // The variables are single; a decimal constant is a double, so the expressions that hold one
  // are worked in double and stored back to single.
  const float b = a + 1524.0f;
  r.c = static_cast<float>(Fix((static_cast<double>(b) - 122.1) / 365.25));
  const float dd = static_cast<float>(Fix(365.25 * static_cast<double>(r.c)));
  r.e = static_cast<float>(Fix(static_cast<double>(b - dd) / 30.6001));
  const double jour = static_cast<double>(b - dd) - Fix(30.6001 * static_cast<double>(r.e));
  float x = static_cast<float>(jour + static_cast<double>(f));
  // The day with its fraction in single precision reaches the next whole day within about a
  // tenth of a second of midnight: that is 0 h of the next day, which at the end of a month is
  // the first of the next month (never a 32 December).
  if (Int(x) > jour) return DecomposeJour(z + 1.0, 0.0f);
  r.jour = static_cast<int16_t>(Int(x));
  x = (x - r.jour) * 24.0f;
  r.heure = Int(x);
  x = (x - r.heure) * 60.0f;
  r.minute = static_cast<int32_t>(Int(x));
  x = (x - static_cast<float>(r.minute)) * 60.0f;
  r.x = x;
  r.s = rt::Arrondi(x);
  return r;
}

DateDecomposee Decompose(double j) {
  j = JourJulienBorne(j);
  const double z = Int(j + 0.5);
  return DecomposeJour(z, static_cast<float>((j + 0.5) - z));
}

}  // namespace

void CalculeDateCalendrier(Définitions& d) {
  double j = JourJulienBorne(d.JourJulien);
  DateDecomposee r = Decompose(j);
  // Less than half a second before a whole minute: move to that minute. The single-precision
  // day holds the seconds to 0.16 s at most, so the missing fraction alone may land short of
  // the minute again: each further try goes a tenth of a second further.
  for (int essai = 0; r.s == 60.0f && essai < 8; ++essai) {
    j = j + (60.0 - static_cast<double>(r.x) + 0.1 * essai) / 86400.0;
    r = Decompose(j);
  }
  d.TravailDouble1 = j;
  d.TravailSimple1 = r.c;
  d.TravailSimple2 = r.e;
  d.TravailSimple3 = r.x;
  d.Jour = r.jour;
  d.Heure = r.heure;
  d.Minute = r.minute;
  d.Seconde = static_cast<int32_t>(r.s);
  d.Mois = static_cast<int16_t>(r.e < 13.5f ? r.e - 1.0f : r.e - 13.0f);
  d.Annee = static_cast<int16_t>(d.Mois > 2.5 ? r.c - 4716.0f : r.c - 4715.0f);
}

void LitHeureSysteme(Définitions& d) {
  const HeureUTC h = plateforme::HeureSysteme();
  d.Annee = static_cast<int16_t>(h.annee);
  d.Mois = static_cast<int16_t>(h.mois);
  d.Jour = static_cast<int16_t>(h.jour);
  d.Heure = static_cast<float>(h.heure);
  d.Minute = h.minute;
  d.Seconde = h.seconde;
}

void CalculeSiecleJulien(Définitions& d) {
  d.SiecleJulien = (d.JourJulien - 2415020.0) / 36525.0;
  d.SiecleJulien = d.SiecleJulien + d.DeltaT / 52596000.0;
}

const char* NomJourSemaine(int w) {
  static const char* const noms[] = {"Dimanche", "Lundi",    "Mardi", "Mercredi",
                                     "Jeudi",    "Vendredi", "Samedi"};
  return (w >= 0 && w <= 6) ? noms[w] : "";
}

std::string TexteHeureMinuteSeconde(std::optional<int64_t> heures, std::optional<int64_t> minutes,
                                    std::optional<int64_t> secondes) {
  std::string texte;
  for (const auto& [valeur, unite] : {std::pair{heures, " h"}, std::pair{minutes, " min"},
                                     std::pair{secondes, " s"}}) {
    if (!valeur) continue;
    if (!texte.empty()) texte += ' ';
    texte += (*valeur >= 0 && *valeur < 10 ? "0" : "") + rt::TexteEntier(*valeur) + unite;
  }
  return texte;
}

std::string DateDansUnePhrase(const std::string& date) {
  for (int w = 0; w <= 6; ++w) {
    const std::string_view nom = NomJourSemaine(w);
    if (date.compare(0, nom.size(), nom) != 0) continue;
    std::string phrase = date;
    phrase[0] = static_cast<char>(phrase[0] - 'A' + 'a');  // the day names are ASCII
    return phrase;
  }
  return date;
}

const char* NomMois(int m) {
  static const char* const noms[] = {"janvier", "février", "mars",      "avril",
                                     "mai",     "juin",    "juillet",   "août",
                                     "septembre", "octobre", "novembre", "décembre"};
  return (m >= 1 && m <= 12) ? noms[m - 1] : "";
}

void FormateDateHeure(Définitions& d) {
  double j = JourJulienBorne(d.JourJulien);
  int w = 0;
  DateDecomposee r;
  for (int essai = 0; essai < 4; ++essai) {
    const double d0 = Int(j - 0.5) + 0.5;
    w = static_cast<int>(rt::Mod(d0 + 1.5, 7.0));
    if (w < 0) w += 7;  // days before the era
    r = Decompose(j);
    if (r.s != 60.0f) break;
    j = j + (60.0 - static_cast<double>(r.x)) / 86400.0;
  }
  d.TravailDouble1 = j;
  d.TravailEntier1 = static_cast<int16_t>(w);
  d.HeureTexte = TexteHeureMinuteSeconde(static_cast<int>(r.heure), r.minute,
                                         static_cast<int>(r.s)) +
                 " U.T.C.";
  const int mois = static_cast<int>(r.e < 13.5f ? r.e - 1.0f : r.e - 13.0f);
  int annee = static_cast<int>(mois > 2.5 ? r.c - 4716.0f : r.c - 4715.0f);
  if (annee <= 0) annee = -(annee - 1);
  const std::string nomJour = NomJourSemaine(w);
  d.TravailTexte1 = nomJour;
  d.TravailTexte2 = rt::TexteEntier(r.jour);
  // The first of the month is written "1er", as French dates are.
  const std::string jourDuMois = r.jour == 1 ? "1er" : d.TravailTexte2;
  d.DateTexte = nomJour + " " + jourDuMois + " " + NomMois(mois) + " " + rt::TexteEntier(annee);
  std::string nomPadde = nomJour;
  while (nomPadde.size() < 8) nomPadde += ' ';
  d.JourTexte = nomPadde + " " + jourDuMois;
}
