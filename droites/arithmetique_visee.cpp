/*
 * Converts sheet angles between degrees and signed whole tenths of a minute of arc, as positions
 * printed to the whole minute, as collimation in whole minutes, and back to degrees. It also
 * reduces a Greenwich hour angle to the local hour angle and that to the polar angle, all in
 * tenths.
 */
#include "droites/arithmetique_visee.h"

#include <cmath>

#include "commun/textes_nombres.h"
#include "plateforme/runtime.h"

DegresMinutesPosition DecoupePosition(float degres) {
  // As the position texts split it: whole degrees, then the minutes of the rest rounded.
  const float a = std::fabs(degres);
  // The sign is dropped here and put back by the callers. For example, 12.51° gives 12 whole
  // degrees and a fraction of 0.51, which is 30.6 minutes.
  const float entiers = std::floor(a);
  const float fraction = a - entiers;
  const float soixantiemes = 60.0f * fraction;
  const Sexagesimal m =
      Retenue(static_cast<int64_t>(entiers), rt::EnEntier(rt::Arrondi(soixantiemes)), 60);
  return {m.unites, m.parties};
}

int64_t DixiemesPosition(float degres) {
  const DegresMinutesPosition p = DecoupePosition(degres);
  // For example, -12.51° splits into 12° and 31', giving (60 x 12 + 31) x 10 = 7510, returned as
  // -7510.
  return (degres < 0 ? -10 : 10) * (60 * p.degres + p.minutes);
}

int64_t DixiemesCollimation(float minutes) {
  const int64_t n = rt::EnEntier(rt::Arrondi(std::fabs(minutes)));
  // For example, -2.4' rounds to 2 and gives -20 tenths; -0.4' gives 0.
  return (minutes < 0 ? -10 : 10) * n;
}

double DegresVisee(int64_t dixiemes) {
  return static_cast<double>(dixiemes) / static_cast<double>(DixiemesParDegre);
}

float DegresViseeSimple(int64_t dixiemes) { return static_cast<float>(DegresVisee(dixiemes)); }

int64_t AngleHoraireLocalDixiemes(int64_t angleHoraireGreenwich, int64_t longitude) {
  int64_t ahag = angleHoraireGreenwich - longitude;
  // Only one turn is added or taken off. For example, AHao 6000 with G 12000 gives -6000 + 216000
  // = 210000 (350°).
  if (ahag < 0) ahag += DixiemesParTour;
  if (ahag > DixiemesParTour) ahag -= DixiemesParTour;
  return ahag;
}

int64_t AngleAuPoleDixiemes(int64_t angleHoraireLocal) {
  // For example, 210000 (350°) gives 6000 (10°); exactly 108000 (180°) stays as it is.
  return angleHoraireLocal > DixiemesParTour / 2 ? DixiemesParTour - angleHoraireLocal
                                                 : angleHoraireLocal;
}
