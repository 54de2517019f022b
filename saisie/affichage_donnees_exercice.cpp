/*
 * Turns exercise values held in Définitions into the label texts of the entry windows. Angles go
 * through Retenue, which rounds the fraction to whole minutes or tenths and carries into the
 * degrees; leading places are then padded with pairs of blanks. The time, date and star texts
 * reuse the program's formatters. They load the shared fields those formatters work on
 * (JourJulien, TravailTexte1) and read the results back, so they change those fields of d.
 */
#include "saisie/affichage_donnees_exercice.h"

#include <cmath>
#include <cstdlib>

#include "astronomie/calendrier.h"
#include "astronomie/noms_etoiles.h"
#include "commun/textes_nombres.h"
#include "plateforme/runtime.h"
#include "saisie/enregistrement_exercice.h"

namespace {

// Blanks at both ends removed.
std::string SansBlancs(const std::string& s) {
  // Only the space character is trimmed: "  ab " gives "ab", and a text of blanks only gives an
  // empty text.
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string::npos) return {};
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// Whole degrees and minutes of |x|: the minutes of the fraction rounded, carried.
Sexagesimal DegresMinutesAffiches(double a) {
  // For 12.5: the integer part is 12 and 60 × 0.5 = 30, so the result is 12° 30'.
  return Retenue(static_cast<int64_t>(rt::Int(a)), rt::EnEntier(60.0 * (a - rt::Int(a))), 60);
}

std::string TexteMinutesEntieres(int64_t m) {
  return (m < 10 ? "  " : "") + rt::TexteEntier(m) + "'";
}

// Cell of the star table, or an empty text when the star lies beyond the cells.
std::string CelluleEtoile(const Définitions& d, int n, int champ) {
  // Each star has 23 text cells, so field 5 of star 3 is cell 74. An index outside CellulesTexte's
  // bounds gives an empty text instead of a read.
  const int i = 23 * n + champ;
  if (i < d.CellulesTexte.bas || i > d.CellulesTexte.haut) return {};
  return d.CellulesTexte[i];
}

}  // namespace

std::string AfficheLatitude(float latitude) {
  const Sexagesimal a = DegresMinutesAffiches(std::fabs(static_cast<double>(latitude)));
  std::string texteDegres = "  " + rt::TexteEntier(a.unites) + "°";
  // Latitude pads once for one-digit degrees, then the return adds a fixed lead: 5° becomes "
  // 5°".
  if (a.unites < 10) texteDegres = "  " + texteDegres;
  return "  " + texteDegres + " " + TexteMinutesEntieres(a.parties) +
         SigneImprime(latitude, 60 * a.unites + a.parties, " N", " S", " N");
}

std::string AfficheLongitude(float longitude) {
  const Sexagesimal a = DegresMinutesAffiches(std::fabs(static_cast<double>(longitude)));
  std::string texteDegres = "  " + rt::TexteEntier(a.unites) + "°";
  if (a.unites < 10) texteDegres = "  " + texteDegres;
  // Longitude pads for up to three digits: 4° gets two pairs of blanks ("      4°"), and 47° gets
  // one ("    47°").
  if (a.unites < 100) texteDegres = "  " + texteDegres;
  return texteDegres + " " + TexteMinutesEntieres(a.parties) +
         SigneImprime(longitude, 60 * a.unites + a.parties, " W", " E", " W");
}

std::string AfficheCollimation(float collimation) {
  const int64_t n = rt::EnEntier(collimation);
  return SigneImprime(collimation, n, "+", " -", "  ") + rt::TexteEntier(std::llabs(n)) + "'";
}

std::string AfficheOeil(float hauteurOeil) {
  // Tenths of a metre; the dialogs store multiples of 0.5 m, anything else shows its tenth.
  const int64_t dixiemes = rt::EnEntier(static_cast<double>(hauteurOeil) * 10.0);
  std::string s = rt::TexteEntier(dixiemes);
  if (dixiemes < 10) s = "0" + s;
  if (dixiemes < 100) s = " " + s;
  s = s.substr(0, 2) + "," + s.substr(2, 1) + " mètres";
  if (dixiemes < 100) s = " " + s;
  return s;
}

std::string AfficheBord(int16_t bordObserve) {
  return BordSuperieur(bordObserve) ? "Bord supérieur" : "Bord inférieur";
}

std::string AfficheHeure(Définitions& d, FormeHeure forme) {
  // The shared JourJulien is overwritten before either formatter runs, so whatever it held before
  // is lost.
  d.JourJulien = d.DateHeureExercice;
  if (forme == FormeHeure::Horloge) {
    FormateDateHeure(d);
    return d.HeureTexte;
  }
  CalculeDateCalendrier(d);
  return TexteHeureMinuteSeconde(static_cast<int64_t>(d.Heure), d.Minute, d.Seconde);
}

std::string AfficheDate(Définitions& d) {
  d.JourJulien = d.DateHeureExercice;
  FormateDateHeure(d);
  return d.DateTexte;
}

std::string AfficheAngle(float hauteur) {
  // The test is negated so that a NaN, for which every comparison is false, also gives the
  // below-horizon text.
  if (!(hauteur >= 0)) return "Astre sous l'horizon";
  const double x = hauteur;
  const double entiers = rt::Int(x);
  // Tenths of a minute, carried: 12° 59,96' is 13° 00,0'.
  const Sexagesimal a = Retenue(static_cast<int64_t>(entiers), rt::EnEntier(600.0 * (x - entiers)), 600);
  const int64_t degres = a.unites, t = a.parties;
  std::string texteDegres = rt::TexteEntier(degres) + "° ";
  if (degres < 10) texteDegres = "  " + texteDegres;
  if (degres < 100) texteDegres = "  " + texteDegres;

  // For tenths of a minute, t = 7 becomes "07", then " 07", which is cut into " 0", "," and "7";
  // one more blank gives "  0,7'".
  std::string chiffres = rt::TexteEntier(t);
  if (t < 10) chiffres = "0" + chiffres;
  if (t < 100) chiffres = " " + chiffres;
  std::string minutes = chiffres.substr(0, 2) + "," + chiffres.substr(2, 1) + "'";
  if (t < 100) minutes = " " + minutes;
  return texteDegres + minutes;
}

std::string DesignationEtoile(Définitions& d, int n) {
  const std::string code = SansBlancs(CelluleEtoile(d, n, 2));
  const std::string constellation = SansBlancs(CelluleEtoile(d, n, 4));
  if (code.empty() && constellation.empty()) return {};

  // TravailTexte1 carries each text into its lookup and the result back out. The letter must be
  // read out before the same field is loaded with the constellation.
  d.TravailTexte1 = code;
  LettreGrecqueEnClair(d);
  // The code's fourth character is the index. SansBlancs removes the blank left over when either
  // the letter or the index is empty.
  const std::string lettre =
      SansBlancs(d.TravailTexte1 + " " + (code.size() > 3 ? code.substr(3, 1) : std::string()));
  d.TravailTexte1 = constellation;
  ConstellationEnLatin(d);
  return lettre + " " + d.TravailTexte1;
}

std::string NomPropreEtoile(const Définitions& d, int n) { return SansBlancs(CelluleEtoile(d, n, 5)); }

std::string LigneEtoile(Définitions& d, int n, bool nomDAbord) {
  const std::string designation = DesignationEtoile(d, n);
  const std::string nom = NomPropreEtoile(d, n);
  if (nom.empty()) return designation;
  return nomDAbord ? nom + "\u00A0; " + designation : designation + "\u00A0; " + nom;
}

std::string AfficheEtoile(Définitions& d) {
  const int n = NumeroEtoileExercice(d);
  // The bounded number is stored in NumeroEtoile before the check. Nothing is shown when the star
  // has neither code nor constellation.
  d.NumeroEtoile = static_cast<int16_t>(n);
  if (DesignationEtoile(d, n).empty()) return {};
  return LigneEtoile(d, n, false);
}
