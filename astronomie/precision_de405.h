// How far the positions computed here stand from JPL DE405 (apparent geocentric places, at the
// reference's Delta T, over the years of the reference file): for each body, the largest error
// of its Greenwich hour angle and of its declination, in tenths of a second of arc, rounded up.
// The start-up warning is written from this table; the help and the README give the same
// figures. The test against DE405 (tests/astronomie/test_positions_de405.cpp) holds each figure
// to what it measures: the error <= the figure < the error + 0.1".
// Pure C++: no Qt.
#pragma once

enum class CorpsPrecision { Soleil, Lune, Venus, Mars, Jupiter, Saturne, PointVernal };

struct PrecisionDE405 {
  CorpsPrecision corps;
  int dixiemes;  // tenths of a second of arc
};

inline constexpr int kPremiereAnneeDE405 = 1961;
inline constexpr int kDerniereAnneeDE405 = 2059;

inline constexpr PrecisionDE405 kPrecisionsDE405[] = {
    {CorpsPrecision::PointVernal, 3}, {CorpsPrecision::Soleil, 6},  {CorpsPrecision::Venus, 6},
    {CorpsPrecision::Saturne, 7},     {CorpsPrecision::Jupiter, 8}, {CorpsPrecision::Mars, 12},
    {CorpsPrecision::Lune, 15},
};

// The figure of a body in the table (tenths of a second of arc); 0 for a body not in it.
constexpr int DixiemesPrecisionDE405(CorpsPrecision corps) {
  for (const PrecisionDE405& p : kPrecisionsDE405)
    if (p.corps == corps) return p.dixiemes;
  return 0;
}
