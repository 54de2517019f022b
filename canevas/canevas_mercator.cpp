/*
 * Turns each bar's integer into the text of its value label, and reads a mean position back from
 * those texts, so that the labels, not the bars, hold the position the drawings use.
 */
#include "canevas/canevas_mercator.h"

#include "plateforme/runtime.h"

std::string TexteValeurMercator(BarreMercator barre, int valeur) {
  const std::string n = rt::TexteEntier(valeur);
  // Values under 10 get two leading blanks, longitudes under 100 two more: 5 gives four blanks
  // before "5°", 95 gives "  95°" and 123 gives "123°".
  const std::string blancs = valeur < 10 ? "  " : "";
  switch (barre) {
    case BarreMercator::DegresLatitude: return blancs + n + "°";
    case BarreMercator::MinutesLatitude:
    case BarreMercator::MinutesLongitude: return blancs + n + "'";
    // A hemisphere bar shows N or W for 0 and S or E for any other value.
    case BarreMercator::HemisphereLatitude: return valeur == 0 ? "N" : "S";
    case BarreMercator::DegresLongitude: return blancs + (valeur < 100 ? "  " : "") + n + "°";
    case BarreMercator::HemisphereLongitude: return valeur == 0 ? "W" : "E";
    case BarreMercator::Extension: return n + "'";
  }
  return n;
}

// Steps back over UTF-8 continuation bytes to the first byte of the last character: for "45°",
// bytes 4 5 C2 B0, fin goes from 4 to 3, then to 2, leaving "45".
double ValeurLegende(const std::string& legende) {
  // The last character, UTF-8 ("°" takes two bytes).
  size_t fin = legende.size();
  while (fin > 0 && (static_cast<unsigned char>(legende[fin - 1]) & 0xC0) == 0x80) --fin;
  if (fin > 0) --fin;
  return rt::Val(legende.substr(0, fin));
}

PositionMoyenne LitPositionMoyenne(const std::string& degresLatitude,
                                   const std::string& minutesLatitude,
                                   const std::string& hemisphereLatitude,
                                   const std::string& degresLongitude,
                                   const std::string& minutesLongitude,
                                   const std::string& hemisphereLongitude) {
  PositionMoyenne p;
  // Minutes count a sixtieth of a degree: 45°, 30' and S give -45.5. East longitudes come out
  // negative.
  p.latitude = ValeurLegende(degresLatitude) + ValeurLegende(minutesLatitude) / 60;
  if (hemisphereLatitude == "S") p.latitude = -p.latitude;
  p.longitude = ValeurLegende(degresLongitude) + ValeurLegende(minutesLongitude) / 60;
  if (hemisphereLongitude == "E") p.longitude = -p.longitude;
  return p;
}
