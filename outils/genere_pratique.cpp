// Writes the installed exercise record "Pratique.dat": the exercise a new user finds in every
// entry window. Estimated position 47° 30' N, 3° 0' W (arrival of the great-circle route
// 40° N, 60° W), collimation 0, height of eye 2,5 m, lower limb, star 1, random instrumental
// altitude (typed altitude 30°), star list by name, Vénus.
//
//   genere_pratique [dossier donnees]      (default: ./donnees)
#include <cstdio>
#include <filesystem>
#include <memory>

#include "astronomie/definitions.h"
#include "plateforme/enregistrements.h"
#include "saisie/enregistrement_exercice.h"

int main(int argc, char** argv) {
  const std::filesystem::path donnees = argc > 1 ? argv[1] : "donnees";
  const std::filesystem::path sortie =
      plateforme::JointCheminDonnees(donnees, CheminFichierExercice);
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  d.LatitudeEstimee = 47.5f;
  d.LongitudeEstimee = 3.0f;
  d.LatitudeArrivee = 40.0f;
  d.LongitudeArrivee = 60.0f;
  d.Collimation = 0.0f;
  d.HauteurOeil = 2.5f;
  d.BordObserve = 0;
  d.EtoileExercice = 1;
  d.ModeHauteur = 1;
  d.HauteurInstrumentaleSaisie = 30.0f;
  d.ClassementEtoiles = 1;
  d.PlaneteExercice = 0;

  std::error_code e;
  std::filesystem::create_directories(sortie.parent_path(), e);
  if (const auto erreur = plateforme::EcritFichierEntier(sortie, CodeEnregistrementExercice(d))) {
    std::fprintf(stderr, "%s\n", erreur->message.c_str());
    return 1;
  }
  std::printf("%s\u00A0: %zu octets\n", sortie.c_str(), TailleEnregistrementExercice);
  return 0;
}
