// Writes the installed leap-second file "CorrectionsTT.dat": the observations built into the
// program (CorrectionsTTInstallees), one for every 1 January and 1 July from 1972 to 1 January
// 2027, dated as the program dates them.
//
//   genere_corrections_tt [fichier]      (default: donnees/CorrectionsTT.dat)
#include <cstdio>

#include "astronomie/corrections_tt.h"
#include "plateforme/enregistrements.h"

int main(int argc, char** argv) {
  const char* sortie = argc > 1 ? argv[1] : "donnees/CorrectionsTT.dat";
  const auto& observations = CorrectionsTTInstallees();
  if (const auto erreur = plateforme::EcritFichierEntier(sortie, CodeCorrectionsTT(observations))) {
    std::fprintf(stderr, "%s\n", erreur->message.c_str());
    return 1;
  }
  std::printf("%s\u00A0: %zu observations\n", sortie, observations.size());
  return 0;
}
