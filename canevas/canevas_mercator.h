// The Mercator sheet's window keeps its mean position in its value labels: the texts the seven
// bars write there, and the position read back from them by every drawing. Pure C++.
#pragma once

#include <string>

// The seven bars of the window, in their order.
enum class BarreMercator {
  DegresLatitude = 1,   // 0 to 70
  MinutesLatitude,      // 0 to 60: 60 is the next whole degree
  HemisphereLatitude,   // 0 N, 1 S
  DegresLongitude,      // 0 to 180
  MinutesLongitude,     // 0 to 60
  HemisphereLongitude,  // 0 W, 1 E
  Extension,            // 10 to 60 minutes of latitude
};

// The value label's text for a bar's value: "  5°", "45°", "  7'", "N", "  5°" … "  95°",
// "123°", "W", "10'".
std::string TexteValeurMercator(BarreMercator barre, int valeur);

// The number a value label holds: its caption without the last character (the "°" or "'"),
// as a decimal number; a caption that is not a number ("--" before the first value) counts 0.
double ValeurLegende(const std::string& legende);

// The mean position in degrees (latitude north positive, longitude west positive) held by the
// six labels of the position.
struct PositionMoyenne {
  double latitude = 0;
  double longitude = 0;
};
PositionMoyenne LitPositionMoyenne(const std::string& degresLatitude,
                                   const std::string& minutesLatitude,
                                   const std::string& hemisphereLatitude,
                                   const std::string& degresLongitude,
                                   const std::string& minutesLongitude,
                                   const std::string& hemisphereLongitude);
