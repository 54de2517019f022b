// Cell numbers of the star table in CellulesTexte: one numbering, shared by the computation that
// writes the cells (catalogue_etoiles.h), the catalogue pages and the star lists that draw them,
// and the star-sight exercise that reads a star's identification.
//   Cell 1: the title, "ÉTOILES 2026".
//   Star n (1 to 282, the record number in the star file): the 23 cells 23 n + 0 to 23 n + 22.
//   Cells 0 and 2 to 22 belong to no star and stay empty.
#pragma once

namespace catalogue {

inline constexpr int CelluleTitre = 1;

// The most stars the cells hold: 23 x 282 + 22 = 6508, the last cell 6510.
inline constexpr int CapaciteEtoiles = 282;
inline constexpr int CellulesParEtoile = 23;

// The seven dates of the year, all at 12 h UT: 1 January, 1 March, 1 May, 1 July, 1 September,
// 1 November, 31 December.
inline constexpr int NombreDates = 7;
struct DateCatalogue {
  int jour;
  int mois;
};
inline constexpr DateCatalogue Dates[NombreDates] = {{1, 1}, {1, 3}, {1, 5},  {1, 7},
                                                     {1, 9}, {1, 11}, {31, 12}};
inline constexpr float HeureDates = 12;

// The fields of a star, +0 to +22.
enum Champ : int {
  Numero = 0,               // "    7", "  42", "123"
  AscensionDroite = 1,      // date 1: "  5 07" (hours, a blank, minutes, carried: "  6 00")
  Lettre = 2,               // Symbol-font letter and index digit ("a1"); the code as stored
                            // ("Alp1") after the reduced fill
  ChiffreCode = 3,          // leading digit 1 to 9 of the code, or empty
  Constellation = 4,        // French name, without surrounding blanks
  Nom = 5,                  // proper name, or empty
  Magnitude = 6,            // "+1,2", " -1,5", "  0,0"
  DegresAngleHoraire = 7,   // date 1: "  45", "    5", "313"
  MinutesAngleHoraire = 8,  // +8 to +14, dates 1 to 7: "45,3", "00,5"; with the date's own
                            // degree when it is not that of date 1: "314 00,8"
  DegresDeclinaison = 15,   // date 1: "N  45", "S    5"
  MinutesDeclinaison = 16,  // +16 to +22, dates 1 to 7: sign of that date's declination, then
                            // minutes: "+45,3", "-30,0"; with the date's own degree when it is
                            // not that of date 1: "+10 00,3"
};

inline constexpr int Cellule(int n, Champ champ) { return CellulesParEtoile * n + champ; }
// Minutes of date k = 1 to 7.
inline constexpr int CelluleMinutesAngleHoraire(int n, int k) {
  return CellulesParEtoile * n + MinutesAngleHoraire + k - 1;
}
inline constexpr int CelluleMinutesDeclinaison(int n, int k) {
  return CellulesParEtoile * n + MinutesDeclinaison + k - 1;
}

// Catalogue pages: 28 stars a screen page, 45 a printed page. Page p (from 1) holds the stars
// (p - 1) x par + 1 to p x par, the last page stopping at the last star.
inline constexpr int EtoilesParPageEcran = 28;
inline constexpr int EtoilesParPageImprimee = 45;
inline constexpr int NombrePages(int nombreEtoiles, int parPage) {
  return nombreEtoiles <= 0 ? 0 : (nombreEtoiles + parPage - 1) / parPage;
}
inline constexpr int PremiereEtoilePage(int page, int parPage) { return (page - 1) * parPage + 1; }
inline constexpr int DerniereEtoilePage(int page, int parPage, int nombreEtoiles) {
  return page * parPage < nombreEtoiles ? page * parPage : nombreEtoiles;
}

}  // namespace catalogue
