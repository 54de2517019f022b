#include "droites/cellules_visee.h"

#include <stdexcept>
#include <string>

const char* GabaritVisee(char marque) {
  // clang-format off
  switch (marque) {
    case 'a': return "      °        '";
    case 'b': return "    °        '";
    case 'c': return "    °       '";
    case 'd': return "              '";
    case 'e': return "          '";
    case 'f': return "         '";
    case 'g': return "        '";
    case 'h': return "       '";
    case 'i': return "           °";
    case 'j': return "         mètres";
    case 'k': return "      h     min     s";
    case 'l': return "   h";
    case 'm': return "     min   s";
    default: return "";
  }
  // clang-format on
}

// clang-format off
const std::array<CelluleSoleil, 39> CellulesSoleil = {{
    // cell  blank sheet  statement    solution
    {2,   EcritRien, EcritDonnee, true},   // date of the sight
    {3,   'a',       EcritDonnee, true},   // estimated latitude
    {4,   'a',       EcritDonnee, true},   // estimated longitude
    {5,   'j',       EcritDonnee, true},   // height of eye
    {6,   'f',       EcritDonnee, true},   // collimation
    {7,   'c',       EcritDonnee, true},   // instrumental altitude hi
    {14,  'l',       EcritDonnee, true},   // whole hour of the tabulated values
    {15,  'b',       'b',         true},   // declination at the whole hour
    {16,  'd',       'd',         true},   // d, hourly change of the declination
    {17,  'm',       EcritDonnee, false},  // minutes and seconds of the sight
    {18,  'd',       'd',         true},   // correction of the declination
    {19,  'b',       'b',         true},   // declination at the sight
    {20,  EcritRien, 'e',         true},   // collimation as a correction
    {21,  'c',       'b',         true},   // observed altitude ho
    {22,  'f',       'f',         true},   // first correction
    {23,  'g',       'g',         true},   // second correction
    {24,  'c',       'b',         true},   // true altitude hv
    {101, 'k',       EcritDonnee, true},   // time of the sight
    {102, EcritRien, EcritDonnee, true},   // body and limb observed
    {103, 'a',       'a',         true},   // AHvo at the whole hour
    {104, 'a',       'a',         true},   // increment for the minutes and seconds
    {105, 'a',       'a',         true},   // AHvo at the sight
    {106, 'a',       'a',         true},   // AHvg
    {107, 'b',       'b',         true},   // L ± D
    {108, 'a',       'a',         true},   // polar angle P
    {200, EcritRien, EcritRien,   true},   // Table 1 with AHag
    {201, EcritRien, EcritRien,   true},   // Table 2 with L
    {202, EcritRien, EcritRien,   true},   // Table 2 with D
    {203, EcritRien, EcritRien,   true},   // S1
    {204, EcritRien, EcritRien,   true},   // Table 3
    {205, EcritRien, EcritRien,   true},   // Table A
    {206, EcritRien, EcritRien,   true},   // S2
    {207, EcritRien, 'c',         true},   // computed altitude he
    {208, EcritRien, 'h',         true},   // intercept
    {300, EcritRien, EcritRien,   true},   // m
    {301, EcritRien, EcritRien,   true},   // n
    {302, EcritRien, EcritRien,   true},   // m + n
    {303, EcritRien, 'i',         true},   // Z
    {304, EcritRien, 'i',         true},   // Ze
}};
// clang-format on

int CelluleEtoile(int c) {
  if (c >= 2 && c <= 24) return c + 3900;
  if (c == 101) return 3901;
  if (c >= 102 && c <= 108) return c + 3900;
  if ((c >= 200 && c <= 208) || (c >= 300 && c <= 304)) return c + 4000;
  if (c >= 500 && c <= 503) return c + 3600;
  throw std::out_of_range("la cellule " + std::to_string(c) +
                          " n'a pas de place dans les cellules de l'étoile");
}
