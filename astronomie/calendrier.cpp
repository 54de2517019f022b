#include "astronomie/calendrier.h"

#include <string_view>

#include "plateforme/horloge.h"
#include "plateforme/runtime.h"

using rt::Fix;
using rt::Int;

namespace {

// The steps of CalculeJourJulien: the Julian day and the scratch values it leaves in the block.
struct CalculJourJulien {
  int16_t annee, mois;  // January and February counted as months 13 and 14 of the year before
  double jour;          // with the fraction of the time
  float correction;     // of the Gregorian calendar
  double jourJulien;
};

CalculJourJulien JourJulienDe(int16_t annee, int16_t mois, int16_t jour, float heure,
                              int32_t minute, int32_t seconde) {
  CalculJourJulien c;
  c.annee = annee;
  c.mois = mois;
  c.jour = jour + (static_cast<double>(heure) + (minute + seconde / 60.0) / 60.0) / 24.0;
  if (mois <= 2) {
    c.annee = static_cast<int16_t>(annee - 1);
    c.mois = static_cast<int16_t>(mois + 12);
  }
  const double y = c.annee, m = c.mois;
  if (annee > 1582 || (annee == 1582 && mois > 10) || (annee == 1582 && mois == 10 && jour >= 15)) {
    const double a = Int(y / 100.0);
    c.correction = static_cast<float>(2.0 - a + Int(a / 4.0));
  } else {
    c.correction = 0.0f;
  }
  c.jourJulien = y > 0 ? Fix(365.25 * y) : Fix(365.25 * y - 0.75);
  c.jourJulien = c.jourJulien + Fix(30.6001 * (m + 1.0));
  c.jourJulien = c.jourJulien + c.jour + 1720994.5;
  c.jourJulien = c.jourJulien + c.correction;
  return c;
}

}  // namespace

void CalculeJourJulien(Définitions& d) {
  const CalculJourJulien c = JourJulienDe(d.Annee, d.Mois, d.Jour, d.Heure, d.Minute, d.Seconde);
  d.TravailEntier1 = c.annee;
  d.TravailEntier2 = c.mois;
  d.TravailDouble1 = c.jour;
  d.TravailSimple1 = c.correction;
  d.JourJulien = c.jourJulien;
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

namespace {

// The instant FormateDateHeure writes: the Julian day, moved on to the next whole minute when its
// seconds round to 60, its day of the week (0 Sunday) and its date.
struct InstantFormate {
  double j;
  int semaine;
  DateDecomposee r;
};

InstantFormate InstantAFormater(double jourJulien) {
  InstantFormate f{JourJulienBorne(jourJulien), 0, {}};
  for (int essai = 0; essai < 4; ++essai) {
    const double d0 = Int(f.j - 0.5) + 0.5;
    f.semaine = static_cast<int>(rt::Mod(d0 + 1.5, 7.0));
    if (f.semaine < 0) f.semaine += 7;  // days before the era
    f.r = Decompose(f.j);
    if (f.r.s != 60.0f) break;
    f.j = f.j + (60.0 - static_cast<double>(f.r.x)) / 86400.0;
  }
  return f;
}

}  // namespace

std::string TexteJourDuMois(int jour) {
  // The first of the month is written "1er", as French dates are.
  return jour == 1 ? "1er" : rt::TexteEntier(jour);
}

JourNomme JourDeLaDate(int annee, int mois, int jour) {
  const InstantFormate f = InstantAFormater(
      JourJulienDe(static_cast<int16_t>(annee), static_cast<int16_t>(mois),
                   static_cast<int16_t>(jour), 0.0f, 0, 0)
          .jourJulien);
  return {NomJourSemaine(f.semaine), f.r.jour};
}

void FormateDateHeure(Définitions& d) {
  const InstantFormate f = InstantAFormater(d.JourJulien);
  const DateDecomposee& r = f.r;
  d.TravailDouble1 = f.j;
  d.TravailEntier1 = static_cast<int16_t>(f.semaine);
  d.HeureTexte = TexteHeureMinuteSeconde(static_cast<int>(r.heure), r.minute,
                                         static_cast<int>(r.s)) +
                 " U.T.C.";
  const int mois = static_cast<int>(r.e < 13.5f ? r.e - 1.0f : r.e - 13.0f);
  int annee = static_cast<int>(mois > 2.5 ? r.c - 4716.0f : r.c - 4715.0f);
  if (annee <= 0) annee = -(annee - 1);
  const JourNomme jour{NomJourSemaine(f.semaine), r.jour};
  d.TravailTexte1 = jour.nom;
  d.TravailTexte2 = rt::TexteEntier(r.jour);
  const std::string jourDuMois = TexteJourDuMois(jour.jour);
  d.DateTexte = std::string(jour.nom) + " " + jourDuMois + " " + NomMois(mois) + " " +
                rt::TexteEntier(annee);
  std::string nomPadde = jour.nom;
  while (nomPadde.size() < 8) nomPadde += ' ';
  d.JourTexte = nomPadde + " " + jourDuMois;
}
