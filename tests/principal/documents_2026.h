// The documents of 2026 as the document-window tests open them: A4 with 10 mm margins, upright,
// the installed star file, and the calendar's hand-over to the daily pages: three days from 20
// June.
#pragma once

#include <cstdint>
#include <filesystem>

#include "astronomie/definitions.h"
#include "astronomie/etoiles.h"
#include "plateforme/enregistrements.h"
#include "tests/commun/instant.h"
#include "tests/commun/papier_a4.h"

inline void PrepareDocuments2026(Définitions& d) {
  InitialiseCouleurs(d);
  PapierA4MargesDixMillimetres(d);
  d.OrientationPapier = 1;
  d.Annee = 2026;
  d.NombreEtoiles = static_cast<int16_t>(
      std::filesystem::file_size(plateforme::CheminInstalle(CheminFichierEtoiles)) / 84);
  d.JourDebutCalcul = d.JourJulienAffiche = JourJulienDeLaDate(d, 2026, 6, 20);
  d.JourFinCalcul = d.JourDebutCalcul + 2;
}
