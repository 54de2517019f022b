// Writes the installed leap-second file "CorrectionsTT.dat": one observation of TAI - UTC for
// every 1 January and 1 July from 1972 to 1 January 2027, dated as the program dates them
// (decimal year of 0 h UT in single precision, stored as a double).
//
//   genere_corrections_tt [fichier]      (default: donnees/CorrectionsTT.dat)
#include <cstdio>
#include <memory>
#include <vector>

#include "astronomie/corrections_tt.h"
#include "astronomie/definitions.h"
#include "plateforme/enregistrements.h"

namespace {

// TAI - UTC from the date on (IERS Bulletin C: the leap seconds since 1972).
struct Saut {
  int annee, mois;
  int secondes;
};
constexpr Saut kSauts[] = {
    {1972, 1, 10}, {1972, 7, 11}, {1973, 1, 12}, {1974, 1, 13}, {1975, 1, 14}, {1976, 1, 15},
    {1977, 1, 16}, {1978, 1, 17}, {1979, 1, 18}, {1980, 1, 19}, {1981, 7, 20}, {1982, 7, 21},
    {1983, 7, 22}, {1985, 7, 23}, {1988, 1, 24}, {1990, 1, 25}, {1991, 1, 26}, {1992, 7, 27},
    {1993, 7, 28}, {1994, 7, 29}, {1996, 1, 30}, {1997, 7, 31}, {1999, 1, 32}, {2006, 1, 33},
    {2009, 1, 34}, {2012, 7, 35}, {2015, 7, 36}, {2017, 1, 37},
};

constexpr int kDerniereAnnee = 2027;  // the last observation is 1 January of that year

}  // namespace

int main(int argc, char** argv) {
  const char* sortie = argc > 1 ? argv[1] : "donnees/CorrectionsTT.dat";
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;

  std::vector<EnregistrementCorrectionTT> observations;
  int secondes = 0;
  for (int annee = 1972; annee <= kDerniereAnnee; ++annee) {
    for (int mois : {1, 7}) {
      if (annee == kDerniereAnnee && mois == 7) break;
      for (const Saut& s : kSauts)
        if (s.annee * 12 + s.mois <= annee * 12 + mois) secondes = s.secondes;
      const double jourJulien = JourJulienPremierDuMois(d, annee, mois);
      observations.push_back({AnneeDecimaleDe(jourJulien), static_cast<double>(secondes)});
    }
  }

  if (const auto erreur = plateforme::EcritFichierEntier(sortie, CodeCorrectionsTT(observations))) {
    std::fprintf(stderr, "%s\n", erreur->message.c_str());
    return 1;
  }
  std::printf("%s : %zu observations\n", sortie, observations.size());
  return 0;
}
