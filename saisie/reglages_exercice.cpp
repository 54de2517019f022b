/*
 * Converts between the stored exercise settings and their slider positions and displayed texts.
 * Angles are split into and built from degrees and minutes. Height of eye runs in half-metre steps
 * up to position 23 (11.5 m), then in 2 m steps. Collimation positions are the value offset by 19.
 */
#include "saisie/reglages_exercice.h"

#include <algorithm>
#include <cmath>

#include "commun/textes_nombres.h"
#include "plateforme/runtime.h"
#include "saisie/affichage_donnees_exercice.h"

DegresMinutes DecomposeDegres(float valeur) {
  const double a = std::fabs(static_cast<double>(valeur));
  const double degres = rt::Fix(a);
  int minutes = static_cast<int>(rt::EnEntier(60.0 * (a - degres)));
  // When 60 × the fraction comes out as 60 it is held at 59 instead of being carried into the
  // degrees, so the degrees stay those of Fix.
  if (minutes == 60) minutes = 59;
  return {static_cast<int>(degres), minutes};
}

float ComposeDegres(int degres, int minutes, bool negatif) {
  const double v = degres + minutes / 60.0;
  // 0° 0' south (east) is a plain zero, which opens north (west).
  return static_cast<float>(negatif && v != 0 ? -v : v);
}

std::string TexteDegresLatitude(int degres) { return TexteEntierAligne(degres, 2) + "° "; }
std::string TexteDegresLongitude(int degres) { return TexteEntierAligne(degres, 3) + "° "; }
std::string TexteMinutesPosition(int minutes) { return TexteEntierAligne(minutes, 2) + "' "; }
std::string TexteDegresHauteur(int degres) { return TexteEntierAligne(degres, 2) + "°"; }
std::string TexteMinutesHauteur(int minutes) { return TexteEntierAligne(minutes, 2) + "'"; }

float HauteurOeilPosition(int position) {
  // Position 23 gives 11.5 m, 24 gives 12 m and 25 gives 14 m.
  return position <= 23 ? position / 2.0f : static_cast<float>(2 * position - 36);
}

int PositionHauteurOeil(float hauteur) {
  const double h = hauteur;
  // This inverts HauteurOeilPosition: 11.5 m gives 23 and 14 m gives 25. Out-of-range heights are
  // clamped to the slider's ends.
  const double p = h <= 11.5 ? 2 * h : h / 2 + 18;
  return static_cast<int>(std::clamp<int64_t>(rt::EnEntier(p), 0, PositionHauteurOeilMaximale));
}

std::string TexteHauteurOeilPosition(int position) {
  const double h = HauteurOeilPosition(position);
  const std::string nombre = TexteUneDecimale(rt::EnEntier(10 * h));
  // The leading spaces keep the three widths aligned; the singular "mètre " keeps its trailing
  // space for the same width.
  if (h < 1) return "   " + nombre + " mètre ";
  if (h < 10) return "  " + nombre + " mètres";
  return nombre + " mètres";
}

int PositionCollimation(float collimation) {
  // A collimation of -19 gives position 0.
  return static_cast<int>(
      std::clamp<int64_t>(rt::EnEntier(collimation) + 19, 0, PositionCollimationMaximale));
}

std::string TexteCollimationPosition(int position) {
  return AfficheCollimation(static_cast<float>(CollimationPosition(position)));
}

std::string TexteNombreUnite(int nombre, const char* unite) {
  // Only counts above 1 take the plural, so 0 and 1 read singular.
  return std::to_string(nombre) + " " + unite + (nombre > 1 ? "s" : "");
}
