#include "principal/demarrage.h"

#include <algorithm>
#include <filesystem>

#include "astronomie/calendrier.h"
#include "astronomie/corrections_tt.h"
#include "astronomie/editeur_corrections_tt.h"
#include "astronomie/etoiles.h"
#include "etoiles/cellules_catalogue.h"
#include "principal/textes.h"

namespace demarrage {

std::optional<plateforme::ErreurFichier> VideFichierTemp() {
  const auto chemin = plateforme::CheminModifiable(kFichierTemp);
  if (!chemin) return chemin.Erreur();
  return plateforme::EcritFichierEntier(*chemin, {});
}

std::optional<plateforme::ErreurFichier> VideFichierTempASignaler() {
  auto erreur = VideFichierTemp();
  if (erreur && !ListeEditeurCorrectionsTT().Modifiable()) return std::nullopt;
  // A scratch file that its owner protected is left so, and not said at every start: the list
  // is written whole through a temporary file of its own, so its changes do not need this one.
  // Anything else that stops it (a FIFO in its place) is said while the list can be changed.
  if (erreur && plateforme::RefusEcritureFichier(erreur->chemin) != 0) return std::nullopt;
  return erreur;
}

std::optional<plateforme::ErreurFichier> CompteEtoiles(Définitions& d) {
  const auto chemin = plateforme::CheminInstalle(kFichierEtoiles);
  d.NombreEtoiles = 0;
  const auto octets = plateforme::LitFichier(chemin, TailleMaximaleFichierEtoiles);
  if (!octets) {
    plateforme::ErreurFichier e = octets.Erreur();
    e.message = e.nature == plateforme::ErreurFichier::Nature::Absent
                    ? "Le fichier des étoiles est introuvable\u00A0: " + chemin.string()
                    : "     " + e.message;
    return e;
  }
  const plateforme::FichierEnregistrements f(*octets, TailleEnregistrementEtoile);
  const std::size_t nombre = f.Nombre();
  const std::size_t utilisees =
      std::min(nombre, static_cast<std::size_t>(catalogue::CapaciteEtoiles));
  d.NombreEtoiles = static_cast<int16_t>(utilisees);

  // Every star the documents will read is checked once here, so that the user hears of a
  // damaged record at the start; LitEtoile refuses it again wherever it is asked for.
  std::size_t premier = 0, endommages = 0;
  for (std::size_t n = 1; n <= utilisees; ++n) {
    auto champs = *f.Enregistrement(n);
    if (EnregistrementEtoileValide(DecodeEnregistrementEtoile(champs))) continue;
    if (premier == 0) premier = n;
    ++endommages;
  }
  std::string message;
  if (nombre == 0) message = textes::FichierEtoilesVide(chemin.string());
  if (nombre > utilisees) message += textes::FichierEtoilesTropDEtoiles(chemin.string(), nombre);
  if (endommages > 0) {
    if (!message.empty()) message += "\r\n\n";
    message += textes::FichierEtoilesEndommage(chemin.string(), premier, endommages);
  }
  if (message.empty()) return std::nullopt;
  return plateforme::ErreurFichier{plateforme::ErreurFichier::Nature::Lecture, chemin, message, {}};
}

bool DerniereObservation::Endommage() const { return lecture && lecture->Endommage(); }

DerniereObservation LitDerniereObservation() {
  DerniereObservation r;
  const auto lu = LectureCorrectionsTTCourante();
  r.liste = ListeEditeurCorrectionsTT(lu);
  r.chemin = (lu ? lu->chemin : lu.Erreur().chemin).string();
  if (!lu) {
    if (lu.Erreur().nature != plateforme::ErreurFichier::Nature::Absent) {
      r.etat = DerniereObservation::Etat::Illisible;
      r.erreur = lu.Erreur().message;
    }
    return r;
  }
  r.lecture = lu->lecture;
  if (r.lecture->observations.empty()) {
    r.etat = DerniereObservation::Etat::Vide;
    return r;
  }
  r.etat = DerniereObservation::Etat::Presente;
  r.anneeDecimale = r.lecture->observations.back().AnneeDecimale;
  return r;
}

std::string DateObservation(Définitions& d, double anneeDecimale) {
  d.JourJulien = ::JourJulienObservation(anneeDecimale);
  FormateDateHeure(d);
  return d.DateTexte;
}

}  // namespace demarrage
